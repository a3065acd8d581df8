// Help texts whose rows do not follow the plain one-row-per-language rule
// (fewer own languages, a firmware-dependent text, a text that fills itself),
// and the basic settings page's notes.
#include "text/SettingHelpTexts.h"

#include "text/CommonTexts.h"
#include "text/LocalizedText.h"
#include "text/MakerIdentity.h"

namespace DeviceSettingPageText {

namespace {

// A text that has its own rows only for languages 1..N-1 (rows[0] is English);
// every other language, also one out of range, reads English.
template <int N>
CString RowOrEnglish(const wchar_t* const (&rows)[N], int uiLanguage) {
    // N is deduced from the array, so it equals the row count. For example, HELP_AUTO_OFF has 8
    // rows, so languages 1 to 7 read their own row, while 0, 8 to 12, and any negative or larger
    // number read the row at UI_LANG_ENGLISH. Appending a row widens the range with no other
    // change, as long as rows stay in UI language order with no gaps.
    return rows[uiLanguage >= 1 && uiLanguage < N ? uiLanguage : UI_LANG_ENGLISH];
}

}  // namespace

// --- Page notes

constexpr LocalizedText EDR_NOTE(
    L"If you use Krael Bluetooth onboard audio system (e.g. Krael T770XR/XRL), please disable this option.",
    L"Si vous utilisez le système audio Bluetooth embarqué Krael (p. ex. Krael T770XR/XRL), veuillez désactiver cette option.",
    L"Wenn Sie das integrierte Bluetooth-Audiosystem von Krael verwenden (z. B. Krael T770XR/XRL), deaktivieren Sie bitte diese Option.",
    L"Se si utilizza il sistema audio Bluetooth di bordo Krael (ad es. Krael T770XR/XRL), disattivare questa opzione.",
    L"Krael の車載 Bluetooth オーディオシステム (例: Krael T770XR/XRL) をご使用の場合は、このオプションを無効にしてください。",
    L"Krael 차량 탑재 블루투스 오디오 시스템(예: Krael T770XR/XRL)을 사용하는 경우 이 옵션을 비활성화하십시오.",
    L"Si utiliza el sistema de audio Bluetooth integrado de Krael (p. ej., Krael T770XR/XRL), desactive esta opción.",
    L"Als u het ingebouwde Bluetooth-audiosysteem van Krael gebruikt (bijv. Krael T770XR/XRL), schakel deze optie dan uit.",
    L"Если вы используете бортовую аудиосистему Bluetooth Krael (например, Krael T770XR/XRL), отключите этот параметр.",
    L"如果您使用 Krael 车载蓝牙音频系统（例如 Krael T770XR/XRL），请禁用此选项。",
    L"Jos käytät Kraelin sisäänrakennettua Bluetooth-äänijärjestelmää (esim. Krael T770XR/XRL), poista tämä asetus käytöstä.",
    L"Pokud používáte palubní zvukový systém Bluetooth Krael (např. Krael T770XR/XRL), tuto možnost vypněte.",
    L"Jeśli korzystasz z pokładowego systemu audio Bluetooth Krael (np. Krael T770XR/XRL), wyłącz tę opcję.");

// Unlike the help arrays further down, this note, EDR_NOTE and the Enhanced Data Rate text each
// have a row for all thirteen languages. They therefore use LocalizedText, where the language
// number passes through the clamp in Row instead of RowOrEnglish.
constexpr LocalizedText RESTART_NOTE(
    L"NOTE: Changes will be applied after device restarts.",
    L"REMARQUE : les modifications seront appliquées après le redémarrage de l'appareil.",
    L"HINWEIS: Die Änderungen werden nach dem Neustart des Geräts übernommen.",
    L"NOTA: le modifiche verranno applicate al riavvio del dispositivo.",
    L"注意: 変更はデバイスの再起動後に適用されます。",
    L"참고: 변경 사항은 장치를 다시 시작한 후에 적용됩니다.",
    L"NOTA: los cambios se aplicarán después de reiniciar el dispositivo.",
    L"OPMERKING: wijzigingen worden toegepast nadat het apparaat opnieuw is opgestart.",
    L"ПРИМЕЧАНИЕ. Изменения вступят в силу после перезапуска устройства.",
    L"注意：更改将在设备重新启动后生效。",
    L"HUOMAA: Muutokset otetaan käyttöön, kun laite käynnistyy uudelleen.",
    L"POZNÁMKA: Změny se projeví po restartování zařízení.",
    L"UWAGA: Zmiany zostaną zastosowane po ponownym uruchomieniu urządzenia.");

// Returns the note whole; its rows hold no %s, so unlike the Enhanced Data Rate text it does not
// go through FillPlaceholder.
CString GetEdrNoteText(int uiLanguage) { return EDR_NOTE.In(uiLanguage); }

// Like GetEdrNoteText, it returns a full sentence for every language and needs no value filled in.
CString GetRestartNoteText(int uiLanguage) { return RESTART_NOTE.In(uiLanguage); }

// The bounds are those the page's edit box and spin control accept.
CString GetAudioChannelTimeoutRangeText(int uiLanguage) {
    // One format serves every language, so only the unit word changes and "(3 ~ 60)" reads the
    // same in all thirteen. Any literal percent sign added to this format would have to be written
    // as "%%".
    return FillPlaceholder(L"%s (3 ~ 60)", GetSecondsText(uiLanguage));
}

// --- Enhanced Data Rate: filled with the support address here, because the
// help box that shows it also offers to mail that address.

constexpr LocalizedText HELP_ENHANCED_DATA_RATE(
    L"[Enhanced Data Rate]\nIt is highly recommended to enable this option unless there are any Bluetooth compatibility problems. If there are such problems, please contact technical support (%s) to disable the EDR setting.\n",
    L"[Débit de données amélioré]\nIl est vivement recommandé d'activer cette option, sauf en cas de problèmes de compatibilité Bluetooth. En cas de tels problèmes, contactez l'assistance technique (%s) pour désactiver le réglage EDR.",
    L"[Erweiterte Datenrate]\nEs wird dringend empfohlen, diese Option zu aktivieren, sofern keine Bluetooth-Kompatibilitätsprobleme auftreten. Bei solchen Problemen wenden Sie sich bitte an den technischen Support (%s), um die EDR-Einstellung zu deaktivieren.",
    L"[Velocità dati avanzata]\nSi consiglia vivamente di attivare questa opzione, a meno che non vi siano problemi di compatibilità Bluetooth. In caso di tali problemi, contattare l'assistenza tecnica (%s) per disattivare l'impostazione EDR.",
    L"[拡張データレート]\nBluetooth の互換性に問題がない限り、このオプションを有効にすることを強くお勧めします。互換性の問題がある場合は、テクニカルサポート (%s) にお問い合わせのうえ、EDR 設定を無効にしてください。",
    L"[향상된 데이터 전송률]\n블루투스 호환성 문제가 없는 한 이 옵션을 활성화할 것을 적극 권장합니다. 그러한 문제가 있는 경우 기술 지원(%s)에 문의하여 EDR 설정을 비활성화하십시오.",
    L"[Velocidad de datos mejorada]\nSe recomienda encarecidamente activar esta opción, a menos que haya problemas de compatibilidad Bluetooth. Si existen tales problemas, póngase en contacto con el servicio técnico (%s) para desactivar el ajuste EDR.",
    L"[Verbeterde gegevenssnelheid]\nHet wordt sterk aanbevolen deze optie in te schakelen, tenzij er Bluetooth-compatibiliteitsproblemen zijn. Neem bij zulke problemen contact op met de technische ondersteuning (%s) om de EDR-instelling uit te schakelen.",
    L"[Улучшенная скорость передачи данных]\nНастоятельно рекомендуется включить этот параметр, если нет проблем совместимости Bluetooth. При наличии таких проблем обратитесь в службу технической поддержки (%s), чтобы отключить параметр EDR.",
    L"[增强数据速率]\n除非存在蓝牙兼容性问题，否则强烈建议启用此选项。如果存在此类问题，请联系技术支持 (%s) 以禁用 EDR 设置。",
    L"[Parannettu tiedonsiirtonopeus]\nTämä asetus kannattaa ehdottomasti pitää käytössä, ellei esiinny Bluetooth-yhteensopivuusongelmia. Jos tällaisia ongelmia esiintyy, ota yhteyttä tekniseen tukeen (%s) EDR-asetuksen poistamiseksi käytöstä.",
    L"[Rozšířená datová rychlost]\nDůrazně doporučujeme tuto možnost zapnout, pokud nemáte potíže s kompatibilitou Bluetooth. V případě takových potíží se obraťte na technickou podporu (%s) a nastavení EDR vypněte.",
    L"[Zwiększona szybkość danych]\nZdecydowanie zaleca się włączenie tej opcji, chyba że występują problemy ze zgodnością Bluetooth. W razie takich problemów skontaktuj się z pomocą techniczną (%s), aby wyłączyć ustawienie EDR.");

// The format is taken through Row because FillPlaceholder takes it as a raw pointer. The address
// goes into each row's single %s, so every row must keep exactly one %s and write any other
// percent sign as "%%".
CString GetHelpTextEnhancedDataRate(int uiLanguage) {
    return FillPlaceholder(HELP_ENHANCED_DATA_RATE.Row(uiLanguage), MAKER_SUPPORT_EMAIL);
}

// --- Video mode: firmware 2.0 added loop recording.

constexpr LocalizedText HELP_VIDEO_MODE_TWO_MODES(
    L"[Video Mode]\nYou can select the video mode to be either video mode or timelapse mode. Video mode records a standard video while timelapse mode records series of photos at timed intervals and makes it into a video.",
    L"[Mode vidéo]\nVous pouvez choisir le mode vidéo ou le mode accéléré. Le mode vidéo enregistre une vidéo standard, tandis que le mode accéléré enregistre une série de photos à intervalles réguliers et en fait une vidéo.",
    L"[Videomodus]\nSie können den Videomodus oder den Zeitraffermodus wählen. Der Videomodus nimmt ein normales Video auf, der Zeitraffermodus nimmt in festen Abständen eine Reihe von Fotos auf und erstellt daraus ein Video.",
    L"[Modalità video]\nÈ possibile scegliere tra modalità video e modalità timelapse. La modalità video registra un video standard, mentre la modalità timelapse registra una serie di foto a intervalli regolari e le trasforma in un video.",
    L"[ビデオモード]\nビデオモードまたはタイムラプスモードを選択できます。ビデオモードでは通常のビデオを録画し、タイムラプスモードでは一定間隔で連続写真を撮影してビデオにします。",
    L"[비디오 모드]\n비디오 모드 또는 타임랩스 모드를 선택할 수 있습니다. 비디오 모드는 일반 비디오를 녹화하고, 타임랩스 모드는 일정한 간격으로 연속 사진을 촬영하여 비디오로 만듭니다.",
    L"[Modo vídeo]\nPuede elegir entre el modo vídeo y el modo timelapse. El modo vídeo graba un vídeo estándar, mientras que el modo timelapse graba una serie de fotos a intervalos regulares y las convierte en un vídeo.",
    L"[Videomodus]\nU kunt kiezen tussen videomodus en timelapsemodus. De videomodus neemt een standaardvideo op, terwijl de timelapsemodus met vaste tussenpozen een reeks foto's maakt en daar een video van maakt.",
    L"[Режим видео]\nМожно выбрать режим видео или режим таймлапс. В режиме видео записывается обычное видео, а в режиме таймлапс через заданные интервалы делается серия фотографий, из которых создаётся видео.",
    L"[视频模式]\n您可以选择视频模式或延时摄影模式。视频模式录制标准视频，延时摄影模式按设定的时间间隔拍摄一系列照片并将其制作成视频。",
    L"[Videotila]\nVoit valita videotilan tai aikaviivetilan. Videotila tallentaa tavallisen videon, kun taas aikaviivetila ottaa sarjan valokuvia tietyin väliajoin ja tekee niistä videon.",
    L"[Režim videa]\nMůžete zvolit režim videa nebo režim časosběru. Režim videa nahrává standardní video, zatímco režim časosběru pořizuje v nastavených intervalech sérii fotografií a vytvoří z nich video.",
    L"[Tryb wideo]\nMożesz wybrać tryb wideo lub tryb poklatkowy. Tryb wideo nagrywa standardowy film, a tryb poklatkowy wykonuje serię zdjęć w określonych odstępach czasu i tworzy z nich film.");

// It differs from the two-mode text by adding the third mode and the sentence about replacing old
// video files when memory is full.
constexpr LocalizedText HELP_VIDEO_MODE_THREE_MODES(
    L"[Video Mode]\nYou can select the video mode to be video mode, timelapse mode, or loop recording mode. Video mode records a normal video. Timelaspe mode records series of photos at timed intervals and makes it into a video. Loop recording mode constantly records videos at timed intervals, replacing old video files when memory is full.",
    L"[Mode vidéo]\nVous pouvez choisir le mode vidéo, le mode accéléré ou le mode enregistrement en boucle. Le mode vidéo enregistre une vidéo normale. Le mode accéléré enregistre une série de photos à intervalles réguliers et en fait une vidéo. Le mode enregistrement en boucle enregistre des vidéos en continu par intervalles et remplace les anciens fichiers vidéo lorsque la mémoire est pleine.",
    L"[Videomodus]\nSie können den Videomodus, den Zeitraffermodus oder den Endlosaufnahmemodus wählen. Der Videomodus nimmt ein normales Video auf. Der Zeitraffermodus nimmt in festen Abständen eine Reihe von Fotos auf und erstellt daraus ein Video. Der Endlosaufnahmemodus nimmt fortlaufend Videos in festen Abschnitten auf und überschreibt alte Videodateien, wenn der Speicher voll ist.",
    L"[Modalità video]\nÈ possibile scegliere tra modalità video, modalità timelapse e modalità registrazione in loop. La modalità video registra un video normale. La modalità timelapse registra una serie di foto a intervalli regolari e le trasforma in un video. La modalità registrazione in loop registra continuamente video a intervalli regolari, sostituendo i file video meno recenti quando la memoria è piena.",
    L"[ビデオモード]\nビデオモード、タイムラプスモード、ループ録画モードから選択できます。ビデオモードでは通常のビデオを録画します。タイムラプスモードでは一定間隔で連続写真を撮影してビデオにします。ループ録画モードでは一定間隔でビデオを常に録画し、メモリーがいっぱいになると古いビデオファイルを上書きします。",
    L"[비디오 모드]\n비디오 모드, 타임랩스 모드 또는 루프 녹화 모드를 선택할 수 있습니다. 비디오 모드는 일반 비디오를 녹화합니다. 타임랩스 모드는 일정한 간격으로 연속 사진을 촬영하여 비디오로 만듭니다. 루프 녹화 모드는 일정한 간격으로 비디오를 계속 녹화하며, 메모리가 가득 차면 오래된 비디오 파일을 덮어씁니다.",
    L"[Modo vídeo]\nPuede elegir entre el modo vídeo, el modo timelapse y el modo grabación en bucle. El modo vídeo graba un vídeo normal. El modo timelapse graba una serie de fotos a intervalos regulares y las convierte en un vídeo. El modo grabación en bucle graba vídeos continuamente por intervalos y sustituye los archivos de vídeo antiguos cuando la memoria está llena.",
    L"[Videomodus]\nU kunt kiezen tussen videomodus, timelapsemodus en lusopnamemodus. De videomodus neemt een normale video op. De timelapsemodus maakt met vaste tussenpozen een reeks foto's en maakt daar een video van. De lusopnamemodus neemt doorlopend video's op in vaste intervallen en vervangt oude videobestanden wanneer het geheugen vol is.",
    L"[Режим видео]\nМожно выбрать режим видео, режим таймлапс или режим циклической записи. В режиме видео записывается обычное видео. В режиме таймлапс через заданные интервалы делается серия фотографий, из которых создаётся видео. В режиме циклической записи видео записывается непрерывно фрагментами заданной длины, а при заполнении памяти старые видеофайлы заменяются новыми.",
    L"[视频模式]\n您可以选择视频模式、延时摄影模式或循环录制模式。视频模式录制普通视频。延时摄影模式按设定的时间间隔拍摄一系列照片并将其制作成视频。循环录制模式按设定的时间间隔持续录制视频，存储空间已满时会替换旧的视频文件。",
    L"[Videotila]\nVoit valita videotilan, aikaviivetilan tai silmukkatallennustilan. Videotila tallentaa tavallisen videon. Aikaviivetila ottaa sarjan valokuvia tietyin väliajoin ja tekee niistä videon. Silmukkatallennustila tallentaa videota jatkuvasti tietyin välein ja korvaa vanhat videotiedostot, kun muisti on täynnä.",
    L"[Režim videa]\nMůžete zvolit režim videa, režim časosběru nebo režim smyčkového nahrávání. Režim videa nahrává běžné video. Režim časosběru pořizuje v nastavených intervalech sérii fotografií a vytvoří z nich video. Režim smyčkového nahrávání nepřetržitě nahrává videa v nastavených intervalech a po zaplnění paměti nahrazuje staré videosoubory.",
    L"[Tryb wideo]\nMożesz wybrać tryb wideo, tryb poklatkowy lub tryb nagrywania w pętli. Tryb wideo nagrywa zwykły film. Tryb poklatkowy wykonuje serię zdjęć w określonych odstępach czasu i tworzy z nich film. Tryb nagrywania w pętli stale nagrywa filmy w określonych odcinkach, zastępując stare pliki wideo, gdy pamięć jest pełna.");

// The caller makes the version test. True picks the text that offers only video and timelapse;
// false picks the three-mode text, which adds loop recording.
CString GetHelpTextVideoMode(bool firmwareBefore2_0, int uiLanguage) {
    return firmwareBefore2_0 ? HELP_VIDEO_MODE_TWO_MODES.In(uiLanguage)
                             : HELP_VIDEO_MODE_THREE_MODES.In(uiLanguage);
}

// --- Texts with own rows for French to Finnish (1..10) only; Czech and
// Polish read English. Where a row below repeats an English text, that
// language shows the English text.

#define SMART_NAVI_SYSTEM_ENGLISH L"[Smart Navi System]\nIf Smart Navi System is enabled, the audio Intercom or FM Radio is interrupted to allow the transmission of the smartphone's navigator directions and automatically starts again when the directions are finished."

// The array has eleven rows, indices 0 to 10. Japanese (4), Korean (5), Russian (8), Chinese (9)
// and Finnish (10) repeat the English text through the macro. Czech (11) and Polish (12) fall
// outside the array and read English through RowOrEnglish. Every row keeps the English feature
// name in its header.
constexpr const wchar_t* HELP_SMART_NAVI_SYSTEM[] = {
    SMART_NAVI_SYSTEM_ENGLISH,
    L"[Smart Navi System]\nSi Smart Navi System est activé, l'audio de l'interphone ou de la radio FM est interrompu pour permettre la diffusion des indications du navigateur du smartphone, puis reprend automatiquement à la fin des indications.",
    L"[Smart Navi System]\nIst Smart Navi System aktiviert, wird der Ton von Intercom oder UKW-Radio unterbrochen, damit die Anweisungen der Smartphone-Navigation durchgegeben werden können, und nach Ende der Anweisungen automatisch fortgesetzt.",
    L"[Smart Navi System]\nSe Smart Navi System è attivato, l'audio dell'interfono o della radio FM viene interrotto per consentire la trasmissione delle indicazioni del navigatore dello smartphone e riprende automaticamente al termine delle indicazioni.",
    SMART_NAVI_SYSTEM_ENGLISH,
    SMART_NAVI_SYSTEM_ENGLISH,
    L"[Smart Navi System]\nSi Smart Navi System está activado, el audio del intercomunicador o de la radio FM se interrumpe para permitir la transmisión de las indicaciones del navegador del smartphone y se reanuda automáticamente cuando estas terminan.",
    L"[Smart Navi System]\nAls Smart Navi System is ingeschakeld, wordt de audio van de intercom of FM-radio onderbroken om de aanwijzingen van de navigatie op de smartphone door te geven, en daarna automatisch hervat zodra de aanwijzingen zijn afgelopen.",
    SMART_NAVI_SYSTEM_ENGLISH,
    SMART_NAVI_SYSTEM_ENGLISH,
    SMART_NAVI_SYSTEM_ENGLISH,
};

#undef SMART_NAVI_SYSTEM_ENGLISH

// The array also has eleven rows. The Japanese, Korean, Russian, Chinese and Finnish rows add a
// default-setting line with the value 2 that the other six rows lack. In every row, the level
// range runs from 5, the most sensitive, down to 1.
constexpr const wchar_t* HELP_VOX_SENSITIVITY_LEVELS[] = {
    L"[VOX Sensitivity]\nSetting of the sensitivity level for phone VOX and intercom VOX, from 5 (highest level of sensitivity) to 1 (lowest level).",
    L"[Sensibilité VOX]\nRéglage du niveau de sensibilité du VOX du téléphone et du VOX de l'interphone, de 5 (niveau de sensibilité le plus élevé) à 1 (niveau le plus faible).",
    L"[VOX-Empfindlichkeit]\nEinstellung der Empfindlichkeitsstufe für Telefon-VOX und Intercom-VOX, von 5 (höchste Empfindlichkeit) bis 1 (niedrigste Stufe).",
    L"[Sensibilità VOX]\nImpostazione del livello di sensibilità per il VOX telefono e il VOX interfono, da 5 (livello di sensibilità più alto) a 1 (livello più basso).",
    L"[VOX 感度]\n電話 VOX とインターコム VOX の感度レベルを 5 (最も高い感度) から 1 (最も低いレベル) までの範囲で設定します。\n初期設定: 2",
    L"[VOX 감도]\n전화 VOX와 인터콤 VOX의 감도 레벨을 5(가장 높은 감도)부터 1(가장 낮은 레벨)까지 설정합니다.\n기본 설정: 2",
    L"[Sensibilidad VOX]\nAjuste del nivel de sensibilidad del VOX del teléfono y del VOX del intercomunicador, de 5 (nivel de sensibilidad más alto) a 1 (nivel más bajo).",
    L"[VOX-gevoeligheid]\nInstelling van het gevoeligheidsniveau voor telefoon-VOX en intercom-VOX, van 5 (hoogste gevoeligheid) tot 1 (laagste niveau).",
    L"[Чувствительность VOX]\nНастройка уровня чувствительности VOX телефона и VOX интеркома от 5 (самая высокая чувствительность) до 1 (самый низкий уровень).\nПо умолчанию: 2",
    L"[VOX 灵敏度]\n设置电话 VOX 和对讲 VOX 的灵敏度级别，从 5（最高灵敏度）到 1（最低级别）。\n默认设置：2",
    L"[VOX-herkkyys]\nPuhelimen VOX- ja sisäpuhelimen VOX-toiminnon herkkyystason asetus välillä 5 (suurin herkkyys) – 1 (pienin taso).\nOletusasetus: 2",
};

// The Japanese, Korean, Russian, Chinese and Finnish rows show a second
// English text, one that names a helmet system.
#define AUTO_ON_OFF_QX71_ENGLISH \
    L"[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, the QX71 system goes into “deep sleep” mode."

// The shared English text fills slots 4, 5, 8, 9 and 10. The translated rows give an idle time of
// 60 or 120 seconds depending on the model, while the shared text gives 60 seconds only. The macro
// is undefined right after, so the text cannot reach any other array.
constexpr const wchar_t* HELP_AUTO_ON_OFF[] = {
    L"[Auto On-Off]\nIf the helmet is not in use for more than 60 seconds (or 120 seconds, according to the model), the system enters deep sleep mode. ",
    L"[Auto On-Off]\nSi le casque n'est pas utilisé pendant plus de 60 secondes (ou 120 secondes, selon le modèle), le système passe en mode veille profonde.",
    L"[Auto On-Off]\nWird der Helm länger als 60 Sekunden (bzw. 120 Sekunden, je nach Modell) nicht benutzt, wechselt das System in den Tiefschlafmodus.",
    L"[Auto On-Off]\nSe il casco non viene utilizzato per più di 60 secondi (o 120 secondi, a seconda del modello), il sistema entra in modalità di sospensione profonda.",
    AUTO_ON_OFF_QX71_ENGLISH,
    AUTO_ON_OFF_QX71_ENGLISH,
    L"[Auto On-Off]\nSi el casco no se utiliza durante más de 60 segundos (o 120 segundos, según el modelo), el sistema entra en modo de reposo profundo.",
    L"[Auto On-Off]\nAls de helm langer dan 60 seconden (of 120 seconden, afhankelijk van het model) niet wordt gebruikt, gaat het systeem in de diepe slaapstand.",
    AUTO_ON_OFF_QX71_ENGLISH,
    AUTO_ON_OFF_QX71_ENGLISH,
    AUTO_ON_OFF_QX71_ENGLISH,
};

#undef AUTO_ON_OFF_QX71_ENGLISH

// Defined once so that the six English rows of the array below are the same literal text.
#define ESS_CONFIGURATION_ENGLISH L"[ESS Configuration]\nFrom the drop down menu select the desired operating mode."

// Same layout as the other eleven-row arrays: French, German, Italian, Spanish and Dutch have
// translated rows, and every other slot holds English.
constexpr const wchar_t* HELP_ESS_CONFIGURATION[] = {
    ESS_CONFIGURATION_ENGLISH,
    L"[Configuration ESS]\nDans le menu déroulant, sélectionnez le mode de fonctionnement souhaité.",
    L"[ESS-Konfiguration]\nWählen Sie im Dropdown-Menü die gewünschte Betriebsart aus.",
    L"[Configurazione ESS]\nSelezionare dal menu a discesa la modalità di funzionamento desiderata.",
    ESS_CONFIGURATION_ENGLISH,
    ESS_CONFIGURATION_ENGLISH,
    L"[Configuración ESS]\nSeleccione en el menú desplegable el modo de funcionamiento deseado.",
    L"[ESS-configuratie]\nSelecteer in het vervolgkeuzemenu de gewenste bedrijfsmodus.",
    ESS_CONFIGURATION_ENGLISH,
    ESS_CONFIGURATION_ENGLISH,
    ESS_CONFIGURATION_ENGLISH,
};

#undef ESS_CONFIGURATION_ENGLISH

// The two levels are separated by \n, so the help box shows low and high on separate lines; each
// translated row keeps the same split.
#define ESS_SENSITIVITY_ENGLISH L"[ESS Sensitivity]\nLow level: the brake light is activated only if you brake hard.\nHigh level: the brake light  is activated even if you brake softly."

// Eleven rows; slots 4, 5, 8, 9 and 10 repeat this English text, and Czech and Polish reach
// English through the fallback.
constexpr const wchar_t* HELP_ESS_SENSITIVITY[] = {
    ESS_SENSITIVITY_ENGLISH,
    L"[Sensibilité ESS]\nNiveau faible : le feu stop s'allume uniquement en cas de freinage brusque.\nNiveau élevé : le feu stop s'allume même en cas de freinage léger.",
    L"[ESS-Empfindlichkeit]\nNiedrige Stufe: Das Bremslicht leuchtet nur bei starkem Bremsen auf.\nHohe Stufe: Das Bremslicht leuchtet auch bei sanftem Bremsen auf.",
    L"[Sensibilità ESS]\nLivello basso: la luce di stop si attiva solo in caso di frenata brusca.\nLivello alto: la luce di stop si attiva anche in caso di frenata leggera.",
    ESS_SENSITIVITY_ENGLISH,
    ESS_SENSITIVITY_ENGLISH,
    L"[Sensibilidad ESS]\nNivel bajo: la luz de freno solo se activa si frena con fuerza.\nNivel alto: la luz de freno se activa incluso si frena suavemente.",
    L"[ESS-gevoeligheid]\nLaag niveau: het remlicht gaat alleen aan als u hard remt.\nHoog niveau: het remlicht gaat ook aan als u zacht remt.",
    ESS_SENSITIVITY_ENGLISH,
    ESS_SENSITIVITY_ENGLISH,
    ESS_SENSITIVITY_ENGLISH,
};

#undef ESS_SENSITIVITY_ENGLISH

// Passing the array itself lets the template see its length of 11, so languages 1 to 10 are looked
// up in the array and Czech and Polish read English.
CString GetHelpTextSmartNaviSystem(int uiLanguage) {
    return RowOrEnglish(HELP_SMART_NAVI_SYSTEM, uiLanguage);
}

// Here too N is 11, so Czech and Polish read the English row, which has no default-setting line.
CString GetHelpTextVoxSensitivityLevels(int uiLanguage) {
    return RowOrEnglish(HELP_VOX_SENSITIVITY_LEVELS, uiLanguage);
}

// The fallback row is index 0, the model-neutral English text, not the shared text that names a
// helmet system. Czech, Polish and out-of-range numbers therefore see different English wording
// than Japanese or Finnish.
CString GetHelpTextAutoOnOff(int uiLanguage) { return RowOrEnglish(HELP_AUTO_ON_OFF, uiLanguage); }

// Same eleven-row range as GetHelpTextSmartNaviSystem; slots 4, 5 and 8 to 10 return the macro
// text stored in the array.
CString GetHelpTextEssConfiguration(int uiLanguage) {
    return RowOrEnglish(HELP_ESS_CONFIGURATION, uiLanguage);
}

// The same rule applies: an out-of-range number such as -1 or 13 also reads the English row.
CString GetHelpTextEssSensitivity(int uiLanguage) {
    return RowOrEnglish(HELP_ESS_SENSITIVITY, uiLanguage);
}

// --- Texts with own rows for French to Dutch (1..7) only, where Japanese
// and Korean read English as well.

#define AUTO_OFF_EXPLANATION \
    L"If enabled, this feature will shut the system down automatically after 5 minutes with no active Bluetooth connection.  To turn the system on again, simply press the appropriate button."
// The English header and the shared explanation are joined by literal concatenation. The Dutch row
// reuses the explanation under its own header "[AUTO UIT]", the same word as the Dutch row of
// g_strAutoOff.
#define AUTO_OFF_ENGLISH L"[AUTO OFF]\n" AUTO_OFF_EXPLANATION

// Only eight rows, so Russian (8) and every later language read English. Japanese (4) and Korean
// (5) hold the English text explicitly.
constexpr const wchar_t* HELP_AUTO_OFF[] = {
    AUTO_OFF_ENGLISH,
    L"[AUTO OFF]\nSi cette fonction est activée, le système s'éteint automatiquement après 5 minutes sans connexion Bluetooth active. Pour rallumer le système, appuyez simplement sur le bouton approprié.",
    L"[AUTO OFF]\nWenn diese Funktion aktiviert ist, schaltet sich das System nach 5 Minuten ohne aktive Bluetooth-Verbindung automatisch aus. Um das System wieder einzuschalten, drücken Sie einfach die entsprechende Taste.",
    L"[AUTO OFF]\nSe attivata, questa funzione spegne automaticamente il sistema dopo 5 minuti senza connessioni Bluetooth attive. Per riaccendere il sistema, è sufficiente premere il pulsante appropriato.",
    AUTO_OFF_ENGLISH,
    AUTO_OFF_ENGLISH,
    L"[AUTO OFF]\nSi está activada, esta función apaga el sistema automáticamente tras 5 minutos sin ninguna conexión Bluetooth activa. Para volver a encender el sistema, basta con pulsar el botón correspondiente.",
    L"[AUTO UIT]\n" AUTO_OFF_EXPLANATION,
};

#undef AUTO_OFF_ENGLISH
#undef AUTO_OFF_EXPLANATION

#define SIMPLE_MODE_EXPLANATION \
    L"If enabled, this function allows you to use the system in simple mode (please see the instruction manual)."
// Header plus shared explanation. The Dutch row below puts a translated header above the English
// explanation, so Dutch users see mixed languages.
#define SIMPLE_MODE_ENGLISH L"[Simple Mode]\n" SIMPLE_MODE_EXPLANATION

// Eight rows with the same fallback as HELP_AUTO_OFF. French, German, Italian and Spanish have
// full translations, Dutch has the mixed row, and every other language reads English.
constexpr const wchar_t* HELP_SIMPLE_MODE[] = {
    SIMPLE_MODE_ENGLISH,
    L"[Mode simplifié]\nSi cette fonction est activée, elle vous permet d'utiliser le système en mode simplifié (veuillez consulter le mode d'emploi).",
    L"[Einfacher Modus]\nWenn diese Funktion aktiviert ist, können Sie das System im einfachen Modus verwenden (siehe Bedienungsanleitung).",
    L"[Modalità semplice]\nSe attivata, questa funzione consente di utilizzare il sistema in modalità semplice (consultare il manuale di istruzioni).",
    SIMPLE_MODE_ENGLISH,
    SIMPLE_MODE_ENGLISH,
    L"[Modo simple]\nSi está activada, esta función le permite utilizar el sistema en modo simple (consulte el manual de instrucciones).",
    L"[Vereenvoudigde gebruikersinterface]\n" SIMPLE_MODE_EXPLANATION,
};

#undef SIMPLE_MODE_ENGLISH
#undef SIMPLE_MODE_EXPLANATION

// N is 8, so language 7 (Dutch) is the last one with its own row, and 8 (Russian) already falls
// back to English.
CString GetHelpTextAutoOff(int uiLanguage) { return RowOrEnglish(HELP_AUTO_OFF, uiLanguage); }

// Same eight-row range as GetHelpTextAutoOff; Japanese and Korean return the English row stored at
// their index.
CString GetHelpTextSimpleMode(int uiLanguage) { return RowOrEnglish(HELP_SIMPLE_MODE, uiLanguage); }

// --- Automatic Power Off exists only in Japanese and Chinese besides English.

CString GetHelpTextAutomaticPowerOff(int uiLanguage) {
    // There is no table: the language number is compared directly. Only these two constants get
    // their own text, and every other value, including out-of-range ones, falls through to
    // English.
    if (uiLanguage == UI_LANG_JAPANESE)
        return L"[自動電源オフ]\n自動電源オフを有効にすると、メッシュインターコムがオフで、Bluetooth デバイスが接続されておらず、ボタン操作もない場合に、30 分後にヘッドセットの電源が自動的に切れます。";
    // The Chinese body is translated, but the header and the feature name stay in English,
    // matching the Chinese row of g_strAutomaticPowerOff.
    if (uiLanguage == UI_LANG_CHINESE)
        return L"[Automatic Power Off]\n启用 Automatic Power Off 后，如果网状对讲已关闭、未连接任何蓝牙设备且未检测到按键输入，耳机将在 30 分钟后自动关机。";
    // The 30-minute figure and the three conditions are written separately in each of the three
    // texts, so a change must be made in all three.
    return L"[Automatic Power Off]\nWhen Automatic Power Off is enabled, the headset will automatically power off after 30 minutes if the mesh intercom is off, no Bluetooth device is connected, and no button input is detected.";
}

}  // namespace DeviceSettingPageText
