// Help texts of the intercom, background-audio and Davi intercom settings:
// one own row per UI language.
#include "text/LocalizedText.h"
#include "text/SettingHelpTexts.h"

namespace DeviceSettingPageText {

// --- Intercom and background audio

// Some languages name the feature through the caller's argument.
constexpr LocalizedText HELP_HD_INTERCOM(
    L"[HD Intercom]\nIf enabled, this function turns the audio quality of the coupled  intercom from standard to HD (High Definition)",
    L"[Interphone HD]\nSi cette fonction est activée, la qualité audio de l'interphone couplé passe de standard à HD (haute définition).",
    L"[HD-Intercom]\nWenn diese Funktion aktiviert ist, wechselt die Audioqualität des gekoppelten Intercoms von Standard zu HD (High Definition).",
    L"[Interfono HD]\nSe attivata, questa funzione porta la qualità audio dell'interfono accoppiato da standard a HD (alta definizione).",
    L"[HD インターコム]\n%s を有効にすると、ペアリングしたインターコムの音質が標準から HD (高精細) に切り替わります。",
    L"[HD 인터콤]\n%s을(를) 활성화하면 연결된 인터콤의 음질이 표준에서 HD(고화질)로 바뀝니다.",
    L"[Intercomunicador HD]\nSi está activada, esta función cambia la calidad de audio del intercomunicador emparejado de estándar a HD (alta definición).",
    L"[HD-intercom]\nAls deze functie is ingeschakeld, gaat de audiokwaliteit van de gekoppelde intercom van standaard naar HD (High Definition).",
    L"[HD-интерком]\nЕсли функция %s включена, качество звука сопряжённого интеркома меняется со стандартного на HD (высокая чёткость).",
    L"[HD 对讲]\n启用 %s 后，已配对对讲的音质将从标准提升为 HD（高清）。",
    L"[HD-sisäpuhelin]\nKun %s on käytössä, pariliitetyn sisäpuhelimen äänenlaatu muuttuu tavallisesta HD-laatuiseksi (High Definition).",
    L"[HD interkom]\nJe-li funkce %s zapnutá, kvalita zvuku spárovaného interkomu se změní ze standardní na HD (vysoké rozlišení).",
    L"[Interkom HD]\nPo włączeniu funkcja %s zmienia jakość dźwięku sparowanego interkomu ze standardowej na HD (wysoka rozdzielczość).");

// Every one of the thirteen rows carries exactly two %s placeholders, one in the sentence about
// the disabled state and one in the sentence about the enabled state. A caller that formats this
// text therefore passes two string arguments, and the same argument order fits every language. The
// rows follow the order used by every constant in this file: English, French, German, Italian,
// Japanese, Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish. Inserting, dropping
// or reordering one row would shift every later language onto the wrong text.
constexpr LocalizedText HELP_EIGHT_WAY_INTERCOM(
    L"[Eight-way Intercom]\nIf %s is disabled, the default settings are optimized for four-way intercom transmission. When %s is enabled, the intercom settings are enhanced.",
    L"[Interphone à huit]\nSi %s est désactivé, les réglages par défaut sont optimisés pour une transmission par interphone à quatre. Lorsque %s est activé, les réglages de l'interphone sont améliorés.",
    L"[Acht-Wege-Intercom]\nIst %s deaktiviert, sind die Standardeinstellungen für die Intercom-Übertragung mit vier Teilnehmern optimiert. Ist %s aktiviert, werden die Intercom-Einstellungen erweitert.",
    L"[Interfono a otto]\nSe %s è disattivato, le impostazioni predefinite sono ottimizzate per la trasmissione interfono a quattro. Quando %s è attivato, le impostazioni dell'interfono vengono potenziate.",
    L"[8ウェイインターコム]\n%s を無効にすると、初期設定は 4 ウェイインターコム通信用に最適化されます。%s を有効にすると、インターコムの設定が強化されます。",
    L"[8방향 인터콤]\n%s을(를) 비활성화하면 기본 설정이 4방향 인터콤 전송에 최적화됩니다. %s을(를) 활성화하면 인터콤 설정이 향상됩니다.",
    L"[Intercomunicador de ocho vías]\nSi %s está desactivado, los ajustes predeterminados están optimizados para la transmisión por intercomunicador de cuatro vías. Cuando %s está activado, los ajustes del intercomunicador se mejoran.",
    L"[Achtweg-intercom]\nAls %s is uitgeschakeld, zijn de standaardinstellingen geoptimaliseerd voor intercomverbindingen met vier personen. Als %s is ingeschakeld, worden de intercominstellingen uitgebreid.",
    L"[Интерком на восемь участников]\nЕсли функция %s отключена, настройки по умолчанию оптимизированы для связи по интеркому с четырьмя участниками. Если функция %s включена, настройки интеркома расширяются.",
    L"[八方对讲]\n禁用 %s 时，默认设置针对四方对讲传输进行了优化。启用 %s 后，对讲设置将得到增强。",
    L"[Kahdeksan hengen sisäpuhelin]\nKun %s ei ole käytössä, oletusasetukset on optimoitu neljän hengen sisäpuhelinyhteydelle. Kun %s on käytössä, sisäpuhelinasetuksia on parannettu.",
    L"[Interkom pro osm účastníků]\nJe-li funkce %s vypnutá, výchozí nastavení je optimalizováno pro přenos interkomu se čtyřmi účastníky. Je-li funkce %s zapnutá, nastavení interkomu se rozšíří.",
    L"[Interkom ośmioosobowy]\nGdy funkcja %s jest wyłączona, ustawienia domyślne są zoptymalizowane pod kątem transmisji interkomu czterech osób. Gdy funkcja %s jest włączona, ustawienia interkomu są rozszerzone.");

// Each row carries exactly two %s placeholders. The first stands as the subject of the opening
// sentence, and the second sits in the list of audio sources between music and GPS. A caller that
// formats this text must pass two string arguments in that order in every language. The titles
// contain no placeholder, so formatting only touches the body. The French and Spanish rows put an
// article before the second placeholder ("la %s"), and the Finnish row glues a suffix to it
// ("%s-lähetystä"). The inserted string must therefore read correctly next to that fixed wording.
constexpr LocalizedText HELP_INTERCOM_MUSIC_MIX(
    L"[Duoflow™]\n%s enables you to have an intercom conversation while listening to music, %s, or GPS instructions. Other audio sources are played in the background at a lower volume whenever an intercom conversation starts. When the conversation ends, the other audio resumes at normal volume. If this feature is disabled, any incoming or outgoing intercom transmissions will interrupt audio playback.",
    L"[Duoflow™]\n%s vous permet d'avoir une conversation par interphone tout en écoutant de la musique, la %s ou les instructions GPS. Les autres sources audio sont lues en arrière-plan à un volume plus faible dès qu'une conversation par interphone commence. À la fin de la conversation, les autres sources audio reprennent leur volume normal. Si cette fonction est désactivée, toute transmission par interphone entrante ou sortante interrompt la lecture audio.",
    L"[Duoflow™]\n%s ermöglicht Ihnen ein Intercom-Gespräch, während Sie Musik, %s oder GPS-Anweisungen hören. Andere Audioquellen werden mit geringerer Lautstärke im Hintergrund wiedergegeben, sobald ein Intercom-Gespräch beginnt. Nach dem Gespräch wird die andere Audioquelle wieder mit normaler Lautstärke wiedergegeben. Ist diese Funktion deaktiviert, unterbricht jede ein- oder ausgehende Intercom-Übertragung die Audiowiedergabe.",
    L"[Duoflow™]\n%s consente di conversare via interfono mentre si ascolta musica, %s o le indicazioni GPS. Le altre sorgenti audio vengono riprodotte in sottofondo a volume ridotto ogni volta che inizia una conversazione via interfono. Al termine della conversazione, l'altro audio riprende al volume normale. Se questa funzione è disattivata, qualsiasi trasmissione interfono in entrata o in uscita interrompe la riproduzione audio.",
    L"[Duoflow™]\n%s を使用すると、音楽、%s、GPS 案内を聴きながらインターコムで会話できます。インターコムでの会話が始まると、他のオーディオソースは小さな音量でバックグラウンド再生されます。会話が終わると、他のオーディオは通常の音量に戻ります。この機能を無効にすると、インターコムの着信・発信のたびにオーディオ再生が中断されます。",
    L"[Duoflow™]\n%s을(를) 사용하면 음악, %s 또는 GPS 안내를 들으면서 인터콤 대화를 할 수 있습니다. 인터콤 대화가 시작되면 다른 오디오 소스는 낮은 볼륨으로 백그라운드에서 재생됩니다. 대화가 끝나면 다른 오디오가 정상 볼륨으로 돌아갑니다. 이 기능을 비활성화하면 인터콤 송수신 시 오디오 재생이 중단됩니다.",
    L"[Duoflow™]\n%s le permite mantener una conversación por intercomunicador mientras escucha música, la %s o las instrucciones del GPS. Las demás fuentes de audio se reproducen en segundo plano a un volumen más bajo cuando empieza una conversación por intercomunicador. Cuando termina la conversación, el resto del audio vuelve al volumen normal. Si esta función está desactivada, cualquier transmisión de intercomunicador entrante o saliente interrumpirá la reproducción de audio.",
    L"[Duoflow™]\nMet %s kunt u een intercomgesprek voeren terwijl u naar muziek, %s of GPS-instructies luistert. Andere audiobronnen worden met een lager volume op de achtergrond afgespeeld zodra een intercomgesprek begint. Na afloop van het gesprek keert de andere audio terug naar het normale volume. Als deze functie is uitgeschakeld, onderbreekt elke inkomende of uitgaande intercomverbinding het afspelen van audio.",
    L"[Duoflow™]\n%s позволяет разговаривать по интеркому, слушая музыку, %s или указания GPS. Когда начинается разговор по интеркому, другие источники звука воспроизводятся в фоновом режиме с пониженной громкостью. По окончании разговора громкость другого звука возвращается к обычной. Если эта функция отключена, любая входящая или исходящая передача по интеркому прерывает воспроизведение звука.",
    L"[Duoflow™]\n%s 让您可以在收听音乐、%s 或 GPS 指示的同时进行对讲通话。对讲通话开始时，其他音频源将以较低音量在后台播放。通话结束后，其他音频恢复正常音量。如果禁用此功能，任何呼入或呼出的对讲传输都会中断音频播放。",
    L"[Duoflow™]\n%s mahdollistaa sisäpuhelinkeskustelun samalla, kun kuuntelet musiikkia, %s-lähetystä tai GPS-ohjeita. Muut äänilähteet toistetaan taustalla pienemmällä äänenvoimakkuudella aina, kun sisäpuhelinkeskustelu alkaa. Kun keskustelu päättyy, muu ääni palaa normaaliin voimakkuuteen. Jos toiminto ei ole käytössä, kaikki saapuvat ja lähtevät sisäpuhelinyhteydet keskeyttävät äänentoiston.",
    L"[Duoflow™]\n%s vám umožňuje vést hovor přes interkom a přitom poslouchat hudbu, %s nebo pokyny GPS. Jakmile začne hovor přes interkom, ostatní zdroje zvuku se přehrávají na pozadí se sníženou hlasitostí. Po skončení hovoru se ostatní zvuk vrátí na normální hlasitost. Je-li tato funkce vypnutá, jakýkoli příchozí nebo odchozí přenos interkomu přeruší přehrávání zvuku.",
    L"[Duoflow™]\n%s umożliwia prowadzenie rozmowy przez interkom podczas słuchania muzyki, %s lub wskazówek GPS. Gdy rozpoczyna się rozmowa przez interkom, inne źródła dźwięku są odtwarzane w tle z mniejszą głośnością. Po zakończeniu rozmowy pozostały dźwięk wraca do normalnej głośności. Jeśli ta funkcja jest wyłączona, każda przychodząca lub wychodząca transmisja interkomu przerywa odtwarzanie dźwięku.");

// The Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish rows show
// the English text.
#define INTERCOM_MUSIC_MIX_BASIC_ENGLISH L"[Duoflow]\nThe Duoflow function allows you to simultaneously listen to audio coming from different sources."

// No row contains a placeholder, so the text needs no formatting arguments. The English macro
// fills the first row and the Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish rows,
// so editing that one literal changes eight rows at once. The French, German, Italian, Spanish and
// Dutch rows are separate literals and must be edited by hand. The title here carries no ™ sign,
// unlike the other Duoflow titles in this group. The French row also uses its own translated
// title. The macro is undefined right after this constant, so later constants cannot pick it up.
constexpr LocalizedText HELP_INTERCOM_MUSIC_MIX_BASIC(
    INTERCOM_MUSIC_MIX_BASIC_ENGLISH,
    L"[Double flux]\nLa fonction Double flux vous permet d'écouter simultanément l'audio provenant de différentes sources.",
    L"[Duoflow]\nMit der Duoflow-Funktion können Sie gleichzeitig Audio aus verschiedenen Quellen hören.",
    L"[Duoflow]\nLa funzione Duoflow consente di ascoltare contemporaneamente l'audio proveniente da sorgenti diverse.",
    INTERCOM_MUSIC_MIX_BASIC_ENGLISH,
    INTERCOM_MUSIC_MIX_BASIC_ENGLISH,
    L"[Duoflow]\nLa función Duoflow le permite escuchar simultáneamente audio procedente de distintas fuentes.",
    L"[Duoflow]\nMet de Duoflow-functie kunt u tegelijkertijd luisteren naar audio uit verschillende bronnen.",
    INTERCOM_MUSIC_MIX_BASIC_ENGLISH,
    INTERCOM_MUSIC_MIX_BASIC_ENGLISH,
    INTERCOM_MUSIC_MIX_BASIC_ENGLISH,
    INTERCOM_MUSIC_MIX_BASIC_ENGLISH,
    INTERCOM_MUSIC_MIX_BASIC_ENGLISH);

#undef INTERCOM_MUSIC_MIX_BASIC_ENGLISH

// The Duoflow and Velmix features explain the same mix of intercom, music,
// FM radio and GPS directions under their own names.
#define MIX_WITH_FM_AND_GPS(name)                                                                  \
    LocalizedText(                                                                                 \
        L"[" name L"]\n" name L" enables you to have an intercom conversation and listen to music, the FM radio and GPS directions without interruption. It also allows you to hear GPS directions while listening to music or the FM radio without interruption. If it is disabled, GPS directions will interrupt the intercom, music and the FM radio and talking over the intercom will interrupt music and the FM radio.", \
        L"[" name L"]\n" name L" vous permet d'avoir une conversation par interphone et d'écouter de la musique, la radio FM et les indications GPS sans interruption. Il vous permet aussi d'entendre les indications GPS pendant l'écoute de musique ou de la radio FM sans interruption. S'il est désactivé, les indications GPS interrompent l'interphone, la musique et la radio FM, et parler par l'interphone interrompt la musique et la radio FM.", \
        L"[" name L"]\nMit " name L" können Sie ohne Unterbrechung ein Intercom-Gespräch führen und Musik, UKW-Radio und GPS-Anweisungen hören. Außerdem hören Sie GPS-Anweisungen ohne Unterbrechung, während Sie Musik oder UKW-Radio hören. Ist " name L" deaktiviert, unterbrechen GPS-Anweisungen das Intercom, die Musik und das UKW-Radio, und Sprechen über das Intercom unterbricht Musik und UKW-Radio.", \
        L"[" name L"]\n" name L" consente di conversare via interfono e di ascoltare musica, radio FM e indicazioni GPS senza interruzioni. Consente inoltre di ascoltare le indicazioni GPS mentre si ascolta musica o la radio FM senza interruzioni. Se è disattivato, le indicazioni GPS interrompono l'interfono, la musica e la radio FM, e parlare tramite l'interfono interrompe la musica e la radio FM.", \
        L"[" name L"]\n" name L" を使用すると、インターコムで会話しながら、音楽、FM ラジオ、GPS 案内を途切れることなく聴くことができます。また、音楽や FM ラジオを聴きながら GPS 案内を途切れることなく聞くこともできます。無効にすると、GPS 案内によってインターコム、音楽、FM ラジオが中断され、インターコムで話すと音楽と FM ラジオが中断されます。", \
        L"[" name L"]\n" name L"를 사용하면 인터콤 대화를 하면서 음악, FM 라디오, GPS 안내를 끊김 없이 들을 수 있습니다. 또한 음악이나 FM 라디오를 들으면서 GPS 안내를 끊김 없이 들을 수 있습니다. 비활성화하면 GPS 안내가 인터콤, 음악, FM 라디오를 중단시키고, 인터콤으로 말하면 음악과 FM 라디오가 중단됩니다.", \
        L"[" name L"]\n" name L" le permite mantener una conversación por intercomunicador y escuchar música, la radio FM y las indicaciones del GPS sin interrupciones. También le permite oír las indicaciones del GPS mientras escucha música o la radio FM sin interrupciones. Si está desactivado, las indicaciones del GPS interrumpirán el intercomunicador, la música y la radio FM, y hablar por el intercomunicador interrumpirá la música y la radio FM.", \
        L"[" name L"]\nMet " name L" kunt u zonder onderbreking een intercomgesprek voeren en naar muziek, de FM-radio en GPS-aanwijzingen luisteren. Ook hoort u GPS-aanwijzingen zonder onderbreking terwijl u naar muziek of de FM-radio luistert. Als " name L" is uitgeschakeld, onderbreken GPS-aanwijzingen de intercom, muziek en de FM-radio, en onderbreekt praten via de intercom muziek en de FM-radio.", \
        L"[" name L"]\n" name L" позволяет без перерывов разговаривать по интеркому и слушать музыку, FM-радио и указания GPS. Также можно без перерывов слышать указания GPS во время прослушивания музыки или FM-радио. Если функция отключена, указания GPS прерывают интерком, музыку и FM-радио, а разговор по интеркому прерывает музыку и FM-радио.", \
        L"[" name L"]\n" name L" 让您可以进行对讲通话，同时不间断地收听音乐、FM 收音机和 GPS 导航指示。您还可以在收听音乐或 FM 收音机时不间断地听到 GPS 导航指示。如果禁用此功能，GPS 导航指示会中断对讲、音乐和 FM 收音机，而通过对讲讲话会中断音乐和 FM 收音机。", \
        L"[" name L"]\n" name L" mahdollistaa sisäpuhelinkeskustelun sekä musiikin, FM-radion ja GPS-ohjeiden kuuntelun keskeytyksettä. Voit myös kuulla GPS-ohjeet keskeytyksettä musiikkia tai FM-radiota kuunnellessasi. Jos toiminto ei ole käytössä, GPS-ohjeet keskeyttävät sisäpuhelimen, musiikin ja FM-radion, ja sisäpuhelimeen puhuminen keskeyttää musiikin ja FM-radion.", \
        L"[" name L"]\n" name L" vám umožňuje vést hovor přes interkom a bez přerušení poslouchat hudbu, rádio FM a pokyny GPS. Pokyny GPS také uslyšíte bez přerušení při poslechu hudby nebo rádia FM. Je-li funkce vypnutá, pokyny GPS přeruší interkom, hudbu a rádio FM a mluvení přes interkom přeruší hudbu a rádio FM.", \
        L"[" name L"]\n" name L" umożliwia prowadzenie rozmowy przez interkom oraz słuchanie muzyki, radia FM i wskazówek GPS bez przerw. Pozwala też słyszeć wskazówki GPS bez przerw podczas słuchania muzyki lub radia FM. Gdy funkcja jest wyłączona, wskazówki GPS przerywają interkom, muzykę i radio FM, a mówienie przez interkom przerywa muzykę i radio FM.")

// The macro splices its argument between adjacent wide string literals, and the compiler joins
// them into one literal per row. The argument must therefore itself be a wide string literal; a
// CString or pointer variable would not compile here. Worked example: with L"Duoflow™" the English
// row begins "[Duoflow™]\nDuoflow™ enables you to have an intercom conversation…". The German and
// Dutch rows use the name a third time in the disabled-state sentence, so one argument fills two
// spots in most rows and three in those two. No %s is produced, so this text takes no format
// arguments.
constexpr LocalizedText HELP_INTERCOM_MUSIC_MIX_FM_GPS = MIX_WITH_FM_AND_GPS(L"Duoflow™");
// This constant and the one above come from the same macro body and differ only in the name
// literal spliced in. A wording change inside the macro therefore reaches both help texts in all
// thirteen languages at once. The #undef that follows confines the macro to these two constants. A
// third variant has to be added before it.
constexpr LocalizedText HELP_OVERLAY_FM_GPS = MIX_WITH_FM_AND_GPS(L"Velmix™");

#undef MIX_WITH_FM_AND_GPS

// The feature name is written out in the title and the body of every row, and no row contains a %s
// placeholder. Unlike the two-argument text above, this one needs no format arguments. Its wording
// covers only the intercom-plus-music case, without FM radio or GPS. Keep it in step with the
// other Duoflow variants if the feature description changes.
constexpr LocalizedText HELP_INTERCOM_MUSIC_MIX_MUSIC_ONLY(
    L"[Duoflow™]\nDuoflow™ enables you to have an intercom conversation and listen to music without interruption.",
    L"[Duoflow™]\nDuoflow™ vous permet d'avoir une conversation par interphone et d'écouter de la musique sans interruption.",
    L"[Duoflow™]\nMit Duoflow™ können Sie ohne Unterbrechung ein Intercom-Gespräch führen und Musik hören.",
    L"[Duoflow™]\nDuoflow™ consente di conversare via interfono e di ascoltare musica senza interruzioni.",
    L"[Duoflow™]\nDuoflow™ を使用すると、インターコムで会話しながら音楽を途切れることなく聴くことができます。",
    L"[Duoflow™]\nDuoflow™를 사용하면 인터콤 대화를 하면서 음악을 끊김 없이 들을 수 있습니다.",
    L"[Duoflow™]\nDuoflow™ le permite mantener una conversación por intercomunicador y escuchar música sin interrupciones.",
    L"[Duoflow™]\nMet Duoflow™ kunt u zonder onderbreking een intercomgesprek voeren en naar muziek luisteren.",
    L"[Duoflow™]\nDuoflow™ позволяет без перерывов разговаривать по интеркому и слушать музыку.",
    L"[Duoflow™]\nDuoflow™ 让您可以进行对讲通话，同时不间断地收听音乐。",
    L"[Duoflow™]\nDuoflow™ mahdollistaa sisäpuhelinkeskustelun ja musiikin kuuntelun keskeytyksettä.",
    L"[Duoflow™]\nDuoflow™ vám umožňuje vést hovor přes interkom a bez přerušení poslouchat hudbu.",
    L"[Duoflow™]\nDuoflow™ umożliwia prowadzenie rozmowy przez interkom i słuchanie muzyki bez przerw.");

// No row contains a placeholder, so the text is returned ready to show. The title names the
// Bluetooth intercom variant of the feature. The body describes the overlaid audio being lowered
// during a conversation and restored afterwards. The English row is the only one that ends with a
// trailing space after the final sentence, so the rows are not byte-for-byte parallel at their
// ends.
constexpr LocalizedText HELP_BT_INTERCOM_MUSIC_MIX(
    L"[Bluetooth Intercom Duoflow™]\nDuoflow™ allows you to have an intercom conversation while simultaneously listening to music, FM radio, or GPS smartphone app instructions. The overlaid audio is played in the background with reduced volume whenever there is an intercom conversation and will return to normal volume once the conversation is finished. ",
    L"[Duoflow™ de l'interphone Bluetooth]\nDuoflow™ vous permet d'avoir une conversation par interphone tout en écoutant de la musique, la radio FM ou les instructions d'une application GPS pour smartphone. L'audio superposé est lu en arrière-plan à un volume réduit pendant toute conversation par interphone et retrouve son volume normal une fois la conversation terminée.",
    L"[Bluetooth-Intercom-Duoflow™]\nMit Duoflow™ können Sie ein Intercom-Gespräch führen und gleichzeitig Musik, UKW-Radio oder die Anweisungen einer GPS-App auf dem Smartphone hören. Das überlagerte Audio wird während eines Intercom-Gesprächs mit verringerter Lautstärke im Hintergrund wiedergegeben und kehrt nach Ende des Gesprächs zur normalen Lautstärke zurück.",
    L"[Duoflow™ interfono Bluetooth]\nDuoflow™ consente di conversare via interfono ascoltando contemporaneamente musica, radio FM o le indicazioni di un'app GPS per smartphone. L'audio sovrapposto viene riprodotto in sottofondo a volume ridotto durante una conversazione via interfono e torna al volume normale al termine della conversazione.",
    L"[Bluetoothインターコム Duoflow™]\nDuoflow™ を使用すると、音楽、FM ラジオ、スマートフォンの GPS アプリの案内を聴きながら、同時にインターコムで会話できます。インターコムで会話している間、重ねて再生されるオーディオは音量を下げてバックグラウンドで再生され、会話が終わると通常の音量に戻ります。",
    L"[블루투스 인터콤 Duoflow™]\nDuoflow™를 사용하면 음악, FM 라디오 또는 스마트폰 GPS 앱 안내를 들으면서 동시에 인터콤 대화를 할 수 있습니다. 인터콤 대화 중에는 겹쳐 재생되는 오디오가 낮은 볼륨으로 백그라운드에서 재생되며, 대화가 끝나면 정상 볼륨으로 돌아갑니다.",
    L"[Duoflow™ del intercomunicador Bluetooth]\nDuoflow™ le permite mantener una conversación por intercomunicador mientras escucha a la vez música, la radio FM o las instrucciones de una aplicación GPS del smartphone. El audio superpuesto se reproduce en segundo plano con el volumen reducido mientras haya una conversación por intercomunicador y vuelve al volumen normal cuando esta termina.",
    L"[Bluetooth-intercom Duoflow™]\nMet Duoflow™ kunt u een intercomgesprek voeren terwijl u tegelijkertijd naar muziek, de FM-radio of de instructies van een GPS-app op uw smartphone luistert. De overlappende audio wordt tijdens een intercomgesprek met een lager volume op de achtergrond afgespeeld en keert na afloop van het gesprek terug naar het normale volume.",
    L"[Duoflow™ Bluetooth-интеркома]\nDuoflow™ позволяет разговаривать по интеркому, одновременно слушая музыку, FM-радио или указания GPS-приложения на смартфоне. Во время разговора по интеркому наложенный звук воспроизводится в фоновом режиме с пониженной громкостью, а после окончания разговора громкость возвращается к обычной.",
    L"[蓝牙对讲 Duoflow™]\nDuoflow™ 让您可以在进行对讲通话的同时收听音乐、FM 收音机或智能手机 GPS 应用的指示。对讲通话期间，叠加的音频会以较低音量在后台播放，通话结束后恢复正常音量。",
    L"[Bluetooth-sisäpuhelimen Duoflow™]\nDuoflow™ mahdollistaa sisäpuhelinkeskustelun samalla, kun kuuntelet musiikkia, FM-radiota tai älypuhelimen GPS-sovelluksen ohjeita. Päällekkäinen ääni toistetaan sisäpuhelinkeskustelun ajan taustalla pienemmällä äänenvoimakkuudella, ja se palaa normaaliin voimakkuuteen keskustelun päätyttyä.",
    L"[Duoflow™ interkomu Bluetooth]\nDuoflow™ vám umožňuje vést hovor přes interkom a současně poslouchat hudbu, rádio FM nebo pokyny aplikace GPS v chytrém telefonu. Překrývaný zvuk se během hovoru přes interkom přehrává na pozadí se sníženou hlasitostí a po skončení hovoru se vrátí na normální hlasitost.",
    L"[Duoflow™ interkomu Bluetooth]\nDuoflow™ umożliwia prowadzenie rozmowy przez interkom przy jednoczesnym słuchaniu muzyki, radia FM lub wskazówek aplikacji GPS w smartfonie. Nakładany dźwięk jest odtwarzany w tle ze zmniejszoną głośnością podczas rozmowy przez interkom i wraca do normalnej głośności po jej zakończeniu.");

// Every row contains exactly one %s, standing where a setting name would go in the opening
// condition. A caller that formats this text passes one string argument. The body states a
// sensitivity range of level 1 to level 10. That range is wording only: nothing in this file ties
// it to the setting's real range. The two sensitivity texts below state level 1 to level 5 and
// have no placeholder, so switching a caller between them also changes how many format arguments
// it needs.
constexpr LocalizedText HELP_OVERLAY_SENSITIVITY(
    L"[Intercom-velmix Sensitivity]\nWhen the %s setting is enabled, if you talk over the intercom while music is playing, then the music volume will be lowered to play in the background. You can adjust the intercom sensitivity to activate this background music mode. Level 1 has the lowest sensitivity and level 10 has the highest.",
    L"[Sensibilité de l'interphone-velmix]\nLorsque le réglage %s est activé, si vous parlez par l'interphone pendant la lecture de musique, le volume de la musique est baissé pour qu'elle soit lue en arrière-plan. Vous pouvez régler la sensibilité de l'interphone qui active ce mode musique d'arrière-plan. Le niveau 1 correspond à la sensibilité la plus faible et le niveau 10 à la plus élevée.",
    L"[Intercom-Velmix-Empfindlichkeit]\nWenn die Einstellung %s aktiviert ist und Sie während der Musikwiedergabe über das Intercom sprechen, wird die Musik leiser im Hintergrund wiedergegeben. Sie können die Intercom-Empfindlichkeit einstellen, mit der dieser Hintergrundmusikmodus aktiviert wird. Stufe 1 hat die niedrigste und Stufe 10 die höchste Empfindlichkeit.",
    L"[Sensibilità interfono-velmix]\nQuando l'impostazione %s è attivata, se si parla tramite l'interfono durante la riproduzione di musica, il volume della musica viene abbassato e la musica passa in sottofondo. È possibile regolare la sensibilità dell'interfono che attiva questa modalità di musica di sottofondo. Il livello 1 ha la sensibilità più bassa e il livello 10 la più alta.",
    L"[インターコム-velmix感度]\n%s 設定が有効な場合、音楽の再生中にインターコムで話すと、音楽の音量が下がってバックグラウンドで再生されます。このバックグラウンドミュージックモードを作動させるインターコムの感度を調整できます。レベル 1 が最も感度が低く、レベル 10 が最も感度が高くなります。",
    L"[인터콤-velmix 감도]\n%s 설정이 활성화된 상태에서 음악 재생 중에 인터콤으로 말하면 음악 볼륨이 낮아져 백그라운드에서 재생됩니다. 이 배경 음악 모드를 작동시키는 인터콤 감도를 조정할 수 있습니다. 레벨 1이 가장 낮은 감도이고 레벨 10이 가장 높은 감도입니다.",
    L"[Sensibilidad del intercomunicador-velmix]\nCuando el ajuste %s está activado, si habla por el intercomunicador mientras se reproduce música, el volumen de la música se reducirá para que suene en segundo plano. Puede ajustar la sensibilidad del intercomunicador que activa este modo de música de fondo. El nivel 1 tiene la sensibilidad más baja y el nivel 10, la más alta.",
    L"[Gevoeligheid intercom-velmix]\nAls de instelling %s is ingeschakeld en u via de intercom praat terwijl er muziek speelt, wordt het muziekvolume verlaagd en speelt de muziek op de achtergrond. U kunt de intercomgevoeligheid instellen waarmee deze achtergrondmuziekmodus wordt geactiveerd. Niveau 1 heeft de laagste gevoeligheid en niveau 10 de hoogste.",
    L"[Чувствительность интеркома-velmix]\nЕсли параметр %s включён и вы говорите по интеркому во время воспроизведения музыки, громкость музыки понижается и она звучит в фоновом режиме. Можно настроить чувствительность интеркома, при которой включается этот режим фоновой музыки. Уровень 1 соответствует самой низкой чувствительности, уровень 10 — самой высокой.",
    L"[对讲-velmix 灵敏度]\n启用 %s 设置后，如果在播放音乐时通过对讲讲话，音乐音量会降低并在后台播放。您可以调整激活此背景音乐模式的对讲灵敏度。级别 1 灵敏度最低，级别 10 灵敏度最高。",
    L"[Sisäpuhelin-velmix-herkkyys]\nKun %s-asetus on käytössä ja puhut sisäpuhelimeen musiikin soidessa, musiikin äänenvoimakkuus laskee ja musiikki soi taustalla. Voit säätää sisäpuhelimen herkkyyttä, jolla tämä taustamusiikkitila aktivoituu. Tasolla 1 herkkyys on pienin ja tasolla 10 suurin.",
    L"[Citlivost interkomu-velmix]\nJe-li nastavení %s zapnuté a během přehrávání hudby mluvíte přes interkom, hlasitost hudby se sníží a hudba hraje na pozadí. Můžete nastavit citlivost interkomu, při které se tento režim hudby na pozadí aktivuje. Úroveň 1 má nejnižší citlivost a úroveň 10 nejvyšší.",
    L"[Czułość interkomu-velmix]\nGdy ustawienie %s jest włączone i mówisz przez interkom podczas odtwarzania muzyki, głośność muzyki zostaje obniżona i muzyka gra w tle. Możesz dostosować czułość interkomu, przy której włącza się ten tryb muzyki w tle. Poziom 1 ma najniższą czułość, a poziom 10 najwyższą.");

// No row contains a placeholder. This text covers the music, FM radio and GPS case and states a
// range of level 1 to level 5. The stated range is plain wording, so if the setting's range
// changes, all thirteen rows here must be edited. The music-only text below must be edited the
// same way, since it repeats the same level sentence.
constexpr LocalizedText HELP_OVERLAY_SENSITIVITY_MUSIC_FM_GPS(
    L"[Intercom-velmix Sensitivity]\nThe music, FM radio and GPS volume will be lowered to play in the background if you talk over the intercom while the overlaid audio is playing. You can adjust the intercom sensitivity to activate this background audio mode. Level 1 has the lowest sensitivity and level 5 has the highest sensitivity.",
    L"[Sensibilité de l'interphone-velmix]\nLe volume de la musique, de la radio FM et du GPS est baissé pour qu'ils soient lus en arrière-plan si vous parlez par l'interphone pendant la lecture de l'audio superposé. Vous pouvez régler la sensibilité de l'interphone qui active ce mode audio d'arrière-plan. Le niveau 1 correspond à la sensibilité la plus faible et le niveau 5 à la sensibilité la plus élevée.",
    L"[Intercom-Velmix-Empfindlichkeit]\nDie Lautstärke von Musik, UKW-Radio und GPS wird verringert und im Hintergrund wiedergegeben, wenn Sie über das Intercom sprechen, während das überlagerte Audio läuft. Sie können die Intercom-Empfindlichkeit einstellen, mit der dieser Hintergrund-Audiomodus aktiviert wird. Stufe 1 hat die niedrigste Empfindlichkeit und Stufe 5 die höchste Empfindlichkeit.",
    L"[Sensibilità interfono-velmix]\nIl volume di musica, radio FM e GPS viene abbassato e l'audio passa in sottofondo se si parla tramite l'interfono mentre è in riproduzione l'audio sovrapposto. È possibile regolare la sensibilità dell'interfono che attiva questa modalità audio di sottofondo. Il livello 1 ha la sensibilità più bassa e il livello 5 la sensibilità più alta.",
    L"[インターコム-velmix感度]\n重ねて再生されるオーディオの再生中にインターコムで話すと、音楽、FM ラジオ、GPS の音量が下がってバックグラウンドで再生されます。このバックグラウンドオーディオモードを作動させるインターコムの感度を調整できます。レベル 1 が最も感度が低く、レベル 5 が最も感度が高くなります。",
    L"[인터콤-velmix 감도]\n겹쳐 재생되는 오디오가 재생되는 동안 인터콤으로 말하면 음악, FM 라디오, GPS 볼륨이 낮아져 백그라운드에서 재생됩니다. 이 배경 오디오 모드를 작동시키는 인터콤 감도를 조정할 수 있습니다. 레벨 1이 가장 낮은 감도이고 레벨 5가 가장 높은 감도입니다.",
    L"[Sensibilidad del intercomunicador-velmix]\nEl volumen de la música, la radio FM y el GPS se reducirá para que suenen en segundo plano si habla por el intercomunicador mientras se reproduce el audio superpuesto. Puede ajustar la sensibilidad del intercomunicador que activa este modo de audio de fondo. El nivel 1 tiene la sensibilidad más baja y el nivel 5, la sensibilidad más alta.",
    L"[Gevoeligheid intercom-velmix]\nHet volume van muziek, FM-radio en GPS wordt verlaagd en op de achtergrond afgespeeld als u via de intercom praat terwijl de overlappende audio speelt. U kunt de intercomgevoeligheid instellen waarmee deze achtergrondaudiomodus wordt geactiveerd. Niveau 1 heeft de laagste gevoeligheid en niveau 5 de hoogste gevoeligheid.",
    L"[Чувствительность интеркома-velmix]\nЕсли вы говорите по интеркому во время воспроизведения наложенного звука, громкость музыки, FM-радио и GPS понижается и они звучат в фоновом режиме. Можно настроить чувствительность интеркома, при которой включается этот фоновый аудиорежим. Уровень 1 соответствует самой низкой чувствительности, уровень 5 — самой высокой.",
    L"[对讲-velmix 灵敏度]\n在播放叠加音频时，如果通过对讲讲话，音乐、FM 收音机和 GPS 的音量会降低并在后台播放。您可以调整激活此背景音频模式的对讲灵敏度。级别 1 灵敏度最低，级别 5 灵敏度最高。",
    L"[Sisäpuhelin-velmix-herkkyys]\nMusiikin, FM-radion ja GPS:n äänenvoimakkuus laskee ja ääni soi taustalla, jos puhut sisäpuhelimeen päällekkäisen äänen toiston aikana. Voit säätää sisäpuhelimen herkkyyttä, jolla tämä taustaäänitila aktivoituu. Tasolla 1 herkkyys on pienin ja tasolla 5 suurin.",
    L"[Citlivost interkomu-velmix]\nPokud během přehrávání překrývaného zvuku mluvíte přes interkom, hlasitost hudby, rádia FM a GPS se sníží a zvuk hraje na pozadí. Můžete nastavit citlivost interkomu, při které se tento režim zvuku na pozadí aktivuje. Úroveň 1 má nejnižší citlivost a úroveň 5 nejvyšší.",
    L"[Czułość interkomu-velmix]\nJeśli mówisz przez interkom podczas odtwarzania nakładanego dźwięku, głośność muzyki, radia FM i GPS zostaje obniżona i dźwięk jest odtwarzany w tle. Możesz dostosować czułość interkomu, przy której włącza się ten tryb dźwięku w tle. Poziom 1 ma najniższą czułość, a poziom 5 najwyższą.");

// This is the music-only counterpart of the text above. Each row differs from its sibling only in
// naming music alone, and it keeps the same level 1 to level 5 sentence and the same lack of
// placeholders. A wording change to the shared sentences has to be made in both constants,
// language by language, because nothing generates them from a common source.
constexpr LocalizedText HELP_OVERLAY_SENSITIVITY_MUSIC(
    L"[Intercom-velmix Sensitivity]\nThe music volume will be lowered to play in the background if you talk over the intercom while the overlaid audio is playing. You can adjust the intercom sensitivity to activate this background audio mode. Level 1 has the lowest sensitivity and level 5 has the highest sensitivity.",
    L"[Sensibilité de l'interphone-velmix]\nLe volume de la musique est baissé pour qu'elle soit lue en arrière-plan si vous parlez par l'interphone pendant la lecture de l'audio superposé. Vous pouvez régler la sensibilité de l'interphone qui active ce mode audio d'arrière-plan. Le niveau 1 correspond à la sensibilité la plus faible et le niveau 5 à la sensibilité la plus élevée.",
    L"[Intercom-Velmix-Empfindlichkeit]\nDie Musiklautstärke wird verringert und die Musik im Hintergrund wiedergegeben, wenn Sie über das Intercom sprechen, während das überlagerte Audio läuft. Sie können die Intercom-Empfindlichkeit einstellen, mit der dieser Hintergrund-Audiomodus aktiviert wird. Stufe 1 hat die niedrigste Empfindlichkeit und Stufe 5 die höchste Empfindlichkeit.",
    L"[Sensibilità interfono-velmix]\nIl volume della musica viene abbassato e la musica passa in sottofondo se si parla tramite l'interfono mentre è in riproduzione l'audio sovrapposto. È possibile regolare la sensibilità dell'interfono che attiva questa modalità audio di sottofondo. Il livello 1 ha la sensibilità più bassa e il livello 5 la sensibilità più alta.",
    L"[インターコム-velmix感度]\n重ねて再生されるオーディオの再生中にインターコムで話すと、音楽の音量が下がってバックグラウンドで再生されます。このバックグラウンドオーディオモードを作動させるインターコムの感度を調整できます。レベル 1 が最も感度が低く、レベル 5 が最も感度が高くなります。",
    L"[인터콤-velmix 감도]\n겹쳐 재생되는 오디오가 재생되는 동안 인터콤으로 말하면 음악 볼륨이 낮아져 백그라운드에서 재생됩니다. 이 배경 오디오 모드를 작동시키는 인터콤 감도를 조정할 수 있습니다. 레벨 1이 가장 낮은 감도이고 레벨 5가 가장 높은 감도입니다.",
    L"[Sensibilidad del intercomunicador-velmix]\nEl volumen de la música se reducirá para que suene en segundo plano si habla por el intercomunicador mientras se reproduce el audio superpuesto. Puede ajustar la sensibilidad del intercomunicador que activa este modo de audio de fondo. El nivel 1 tiene la sensibilidad más baja y el nivel 5, la sensibilidad más alta.",
    L"[Gevoeligheid intercom-velmix]\nHet muziekvolume wordt verlaagd en de muziek op de achtergrond afgespeeld als u via de intercom praat terwijl de overlappende audio speelt. U kunt de intercomgevoeligheid instellen waarmee deze achtergrondaudiomodus wordt geactiveerd. Niveau 1 heeft de laagste gevoeligheid en niveau 5 de hoogste gevoeligheid.",
    L"[Чувствительность интеркома-velmix]\nЕсли вы говорите по интеркому во время воспроизведения наложенного звука, громкость музыки понижается и она звучит в фоновом режиме. Можно настроить чувствительность интеркома, при которой включается этот фоновый аудиорежим. Уровень 1 соответствует самой низкой чувствительности, уровень 5 — самой высокой.",
    L"[对讲-velmix 灵敏度]\n在播放叠加音频时，如果通过对讲讲话，音乐的音量会降低并在后台播放。您可以调整激活此背景音频模式的对讲灵敏度。级别 1 灵敏度最低，级别 5 灵敏度最高。",
    L"[Sisäpuhelin-velmix-herkkyys]\nMusiikin äänenvoimakkuus laskee ja musiikki soi taustalla, jos puhut sisäpuhelimeen päällekkäisen äänen toiston aikana. Voit säätää sisäpuhelimen herkkyyttä, jolla tämä taustaäänitila aktivoituu. Tasolla 1 herkkyys on pienin ja tasolla 5 suurin.",
    L"[Citlivost interkomu-velmix]\nPokud během přehrávání překrývaného zvuku mluvíte přes interkom, hlasitost hudby se sníží a hudba hraje na pozadí. Můžete nastavit citlivost interkomu, při které se tento režim zvuku na pozadí aktivuje. Úroveň 1 má nejnižší citlivost a úroveň 5 nejvyšší.",
    L"[Czułość interkomu-velmix]\nJeśli mówisz przez interkom podczas odtwarzania nakładanego dźwięku, głośność muzyki zostaje obniżona i muzyka jest odtwarzana w tle. Możesz dostosować czułość interkomu, przy której włącza się ten tryb dźwięku w tle. Poziom 1 ma najniższą czułość, a poziom 5 najwyższą.");

// No row contains a placeholder. The text tells the user that background volume can be adjusted
// only while the mixing feature is on. This file only supplies that wording and does not enforce
// the dependency. Every row names the feature literally with the ™ sign, so renaming it means
// editing all thirteen literals.
constexpr LocalizedText HELP_BACKGROUND_VOLUME(
    L"[Background Volume]\nThe Background Volume can be adjustable only when the Velmix™ turns on.",
    L"[Volume d'arrière-plan]\nLe volume d'arrière-plan n'est réglable que lorsque Velmix™ est activé.",
    L"[Hintergrundlautstärke]\nDie Hintergrundlautstärke lässt sich nur einstellen, wenn Velmix™ eingeschaltet ist.",
    L"[Volume di sottofondo]\nIl volume di sottofondo è regolabile solo quando Velmix™ è attivo.",
    L"[バックグラウンド音量]\nバックグラウンド音量は、Velmix™ がオンのときにのみ調整できます。",
    L"[배경 볼륨]\n배경 볼륨은 Velmix™가 켜져 있을 때만 조정할 수 있습니다.",
    L"[Volumen de fondo]\nEl volumen de fondo solo se puede ajustar cuando Velmix™ está activado.",
    L"[Achtergrondvolume]\nHet achtergrondvolume kan alleen worden aangepast als Velmix™ is ingeschakeld.",
    L"[Фоновая громкость]\nФоновую громкость можно настроить, только когда Velmix™ включён.",
    L"[背景音量]\n只有在 Velmix™ 开启时才能调节背景音量。",
    L"[Taustan äänenvoimakkuus]\nTaustan äänenvoimakkuutta voi säätää vain, kun Velmix™ on päällä.",
    L"[Hlasitost pozadí]\nHlasitost pozadí lze nastavit pouze tehdy, když je zapnutý Velmix™.",
    L"[Głośność tła]\nGłośność tła można regulować tylko wtedy, gdy funkcja Velmix™ jest włączona.");

// No row contains a placeholder. This is the music-and-GPS variant of the mixing help text. It is
// written out per language rather than produced by the splicing macro above, because its sentences
// drop the intercom and FM radio parts that the macro body hard-codes. Edits to the shared
// sentences here do not propagate from that macro.
constexpr LocalizedText HELP_OVERLAY_MUSIC_GPS(
    L"[Velmix™]\nVelmix™ enables you to listen to music and GPS directions without interruption. It also allows you to hear GPS directions while listening to music without interruption. If it is disabled, GPS directions will interrupt the music.",
    L"[Velmix™]\nVelmix™ vous permet d'écouter de la musique et les indications GPS sans interruption. Il vous permet aussi d'entendre les indications GPS pendant l'écoute de musique sans interruption. S'il est désactivé, les indications GPS interrompent la musique.",
    L"[Velmix™]\nMit Velmix™ können Sie ohne Unterbrechung Musik und GPS-Anweisungen hören. Außerdem hören Sie GPS-Anweisungen ohne Unterbrechung, während Sie Musik hören. Ist Velmix™ deaktiviert, unterbrechen GPS-Anweisungen die Musik.",
    L"[Velmix™]\nVelmix™ consente di ascoltare musica e indicazioni GPS senza interruzioni. Consente inoltre di ascoltare le indicazioni GPS mentre si ascolta musica senza interruzioni. Se è disattivato, le indicazioni GPS interrompono la musica.",
    L"[Velmix™]\nVelmix™ を使用すると、音楽と GPS 案内を途切れることなく聴くことができます。また、音楽を聴きながら GPS 案内を途切れることなく聞くこともできます。無効にすると、GPS 案内によって音楽が中断されます。",
    L"[Velmix™]\nVelmix™를 사용하면 음악과 GPS 안내를 끊김 없이 들을 수 있습니다. 또한 음악을 들으면서 GPS 안내를 끊김 없이 들을 수 있습니다. 비활성화하면 GPS 안내가 음악을 중단시킵니다.",
    L"[Velmix™]\nVelmix™ le permite escuchar música e indicaciones del GPS sin interrupciones. También le permite oír las indicaciones del GPS mientras escucha música sin interrupciones. Si está desactivado, las indicaciones del GPS interrumpirán la música.",
    L"[Velmix™]\nMet Velmix™ kunt u zonder onderbreking naar muziek en GPS-aanwijzingen luisteren. Ook hoort u GPS-aanwijzingen zonder onderbreking terwijl u naar muziek luistert. Als Velmix™ is uitgeschakeld, onderbreken GPS-aanwijzingen de muziek.",
    L"[Velmix™]\nVelmix™ позволяет без перерывов слушать музыку и указания GPS. Также можно без перерывов слышать указания GPS во время прослушивания музыки. Если функция отключена, указания GPS прерывают музыку.",
    L"[Velmix™]\nVelmix™ 让您可以不间断地收听音乐和 GPS 导航指示。您还可以在收听音乐时不间断地听到 GPS 导航指示。如果禁用此功能，GPS 导航指示会中断音乐。",
    L"[Velmix™]\nVelmix™ mahdollistaa musiikin ja GPS-ohjeiden kuuntelun keskeytyksettä. Voit myös kuulla GPS-ohjeet keskeytyksettä musiikkia kuunnellessasi. Jos toiminto ei ole käytössä, GPS-ohjeet keskeyttävät musiikin.",
    L"[Velmix™]\nVelmix™ vám umožňuje bez přerušení poslouchat hudbu a pokyny GPS. Pokyny GPS také uslyšíte bez přerušení při poslechu hudby. Je-li funkce vypnutá, pokyny GPS přeruší hudbu.",
    L"[Velmix™]\nVelmix™ umożliwia słuchanie muzyki i wskazówek GPS bez przerw. Pozwala też słyszeć wskazówki GPS bez przerw podczas słuchania muzyki. Gdy funkcja jest wyłączona, wskazówki GPS przerywają muzykę.");

// No row contains a placeholder. The text explains that overlaid music, FM radio and GPS audio is
// lowered during an intercom conversation, and that turning this setting on keeps the overlaid
// volume unchanged. The titles here write the feature name without the ™ sign while the body does
// not use it either. The music-only variant below mixes both spellings.
constexpr LocalizedText HELP_OVERLAY_VOLUME_MANAGEMENT(
    L"[Velmix Volume Management]\nThe music, FM radio and GPS overlaid audio reduce in volume whenever there is an ongoing intercom conversation. If Velmix Volume Management is enabled, the volume level of the overlaid audio will not be reduced during an intercom conversation.",
    L"[Gestion du volume Velmix]\nLe volume de l'audio superposé de la musique, de la radio FM et du GPS baisse pendant toute conversation par interphone en cours. Si la gestion du volume Velmix est activée, le volume de l'audio superposé n'est pas réduit pendant une conversation par interphone.",
    L"[Velmix-Lautstärkeverwaltung]\nDie Lautstärke des überlagerten Audios von Musik, UKW-Radio und GPS wird während eines laufenden Intercom-Gesprächs verringert. Ist die Velmix-Lautstärkeverwaltung aktiviert, wird die Lautstärke des überlagerten Audios während eines Intercom-Gesprächs nicht verringert.",
    L"[Gestione volume Velmix]\nIl volume dell'audio sovrapposto di musica, radio FM e GPS si abbassa durante una conversazione via interfono in corso. Se la gestione volume Velmix è attivata, il volume dell'audio sovrapposto non viene ridotto durante una conversazione via interfono.",
    L"[Velmix 音量管理]\nインターコムで会話している間は、音楽、FM ラジオ、GPS の重ねて再生されるオーディオの音量が下がります。Velmix 音量管理を有効にすると、インターコムでの会話中も重ねて再生されるオーディオの音量は下がりません。",
    L"[Velmix 볼륨 관리]\n인터콤 대화가 진행되는 동안에는 음악, FM 라디오, GPS의 겹쳐 재생되는 오디오 볼륨이 낮아집니다. Velmix 볼륨 관리를 활성화하면 인터콤 대화 중에도 겹쳐 재생되는 오디오의 볼륨이 낮아지지 않습니다.",
    L"[Gestión del volumen Velmix]\nEl volumen del audio superpuesto de la música, la radio FM y el GPS se reduce mientras haya una conversación por intercomunicador en curso. Si la gestión del volumen Velmix está activada, el volumen del audio superpuesto no se reducirá durante una conversación por intercomunicador.",
    L"[Velmix-volumebeheer]\nHet volume van de overlappende audio van muziek, FM-radio en GPS wordt verlaagd zolang er een intercomgesprek gaande is. Als Velmix-volumebeheer is ingeschakeld, wordt het volume van de overlappende audio tijdens een intercomgesprek niet verlaagd.",
    L"[Управление громкостью Velmix]\nВо время разговора по интеркому громкость наложенного звука музыки, FM-радио и GPS понижается. Если управление громкостью Velmix включено, громкость наложенного звука во время разговора по интеркому не понижается.",
    L"[Velmix 音量管理]\n进行对讲通话时，音乐、FM 收音机和 GPS 叠加音频的音量会降低。启用 Velmix 音量管理后，对讲通话期间叠加音频的音量不会降低。",
    L"[Velmix-äänenvoimakkuuden hallinta]\nMusiikin, FM-radion ja GPS:n päällekkäisen äänen voimakkuus laskee aina, kun sisäpuhelinkeskustelu on käynnissä. Kun Velmix-äänenvoimakkuuden hallinta on käytössä, päällekkäisen äänen voimakkuutta ei lasketa sisäpuhelinkeskustelun aikana.",
    L"[Správa hlasitosti Velmix]\nBěhem probíhajícího hovoru přes interkom se hlasitost překrývaného zvuku hudby, rádia FM a GPS snižuje. Je-li správa hlasitosti Velmix zapnutá, hlasitost překrývaného zvuku se během hovoru přes interkom nesnižuje.",
    L"[Zarządzanie głośnością Velmix]\nPodczas trwającej rozmowy przez interkom głośność nakładanego dźwięku muzyki, radia FM i GPS jest zmniejszana. Gdy zarządzanie głośnością Velmix jest włączone, głośność nakładanego dźwięku nie jest zmniejszana podczas rozmowy przez interkom.");

// This is the music-only counterpart of the text above, with no placeholder. Its titles omit the ™
// sign while the body sentences include it. Any search-and-replace on the feature name must cover
// both spellings to keep the rows consistent.
constexpr LocalizedText HELP_OVERLAY_VOLUME_MANAGEMENT_MUSIC(
    L"[Velmix Volume Management]\nThe music overlaid audio reduce in volume whenever there is an ongoing intercom conversation. If Velmix™ Volume Management is enabled, the volume level of the overlaid audio will not be reduced during an intercom conversation.",
    L"[Gestion du volume Velmix]\nLe volume de la musique superposée baisse pendant toute conversation par interphone en cours. Si la gestion du volume Velmix™ est activée, le volume de l'audio superposé n'est pas réduit pendant une conversation par interphone.",
    L"[Velmix-Lautstärkeverwaltung]\nDie Lautstärke der überlagerten Musik wird während eines laufenden Intercom-Gesprächs verringert. Ist die Velmix™-Lautstärkeverwaltung aktiviert, wird die Lautstärke des überlagerten Audios während eines Intercom-Gesprächs nicht verringert.",
    L"[Gestione volume Velmix]\nIl volume della musica sovrapposta si abbassa durante una conversazione via interfono in corso. Se la gestione volume Velmix™ è attivata, il volume dell'audio sovrapposto non viene ridotto durante una conversazione via interfono.",
    L"[Velmix 音量管理]\nインターコムで会話している間は、重ねて再生される音楽の音量が下がります。Velmix™ 音量管理を有効にすると、インターコムでの会話中も重ねて再生されるオーディオの音量は下がりません。",
    L"[Velmix 볼륨 관리]\n인터콤 대화가 진행되는 동안에는 겹쳐 재생되는 음악의 볼륨이 낮아집니다. Velmix™ 볼륨 관리를 활성화하면 인터콤 대화 중에도 겹쳐 재생되는 오디오의 볼륨이 낮아지지 않습니다.",
    L"[Gestión del volumen Velmix]\nEl volumen de la música superpuesta se reduce mientras haya una conversación por intercomunicador en curso. Si la gestión del volumen Velmix™ está activada, el volumen del audio superpuesto no se reducirá durante una conversación por intercomunicador.",
    L"[Velmix-volumebeheer]\nHet volume van de overlappende muziek wordt verlaagd zolang er een intercomgesprek gaande is. Als Velmix™-volumebeheer is ingeschakeld, wordt het volume van de overlappende audio tijdens een intercomgesprek niet verlaagd.",
    L"[Управление громкостью Velmix]\nВо время разговора по интеркому громкость наложенной музыки понижается. Если управление громкостью Velmix™ включено, громкость наложенного звука во время разговора по интеркому не понижается.",
    L"[Velmix 音量管理]\n进行对讲通话时，叠加音乐的音量会降低。启用 Velmix™ 音量管理后，对讲通话期间叠加音频的音量不会降低。",
    L"[Velmix-äänenvoimakkuuden hallinta]\nPäällekkäisen musiikin äänenvoimakkuus laskee aina, kun sisäpuhelinkeskustelu on käynnissä. Kun Velmix™-äänenvoimakkuuden hallinta on käytössä, päällekkäisen äänen voimakkuutta ei lasketa sisäpuhelinkeskustelun aikana.",
    L"[Správa hlasitosti Velmix]\nBěhem probíhajícího hovoru přes interkom se hlasitost překrývané hudby snižuje. Je-li správa hlasitosti Velmix™ zapnutá, hlasitost překrývaného zvuku se během hovoru přes interkom nesnižuje.",
    L"[Zarządzanie głośnością Velmix]\nPodczas trwającej rozmowy przez interkom głośność nakładanej muzyki jest zmniejszana. Gdy zarządzanie głośnością Velmix™ jest włączone, głośność nakładanego dźwięku nie jest zmniejszana podczas rozmowy przez interkom.");

// No row contains a placeholder. The text describes a two-way choice: intercom priority mutes
// music during a conversation, and music priority blocks intercom conversation while music plays.
// Only the wording lives here; the setting's actual values and behaviour are defined elsewhere.
constexpr LocalizedText HELP_AUDIO_SOURCE_PRIORITY(
    L"[Audio Source Priority]\nAudio Source Priority enables you to select either intercom or music as a priority. If intercom is selected as the audio source priority, music will be muted during an intercom conversation. If music is selected as the audio source priority, you cannot have an intercom conversation while playing music.",
    L"[Priorité de la source audio]\nLa priorité de la source audio vous permet de donner la priorité soit à l'interphone, soit à la musique. Si l'interphone est prioritaire, la musique est coupée pendant une conversation par interphone. Si la musique est prioritaire, vous ne pouvez pas avoir de conversation par interphone pendant la lecture de musique.",
    L"[Audioquellen-Priorität]\nMit der Audioquellen-Priorität können Sie entweder das Intercom oder die Musik als Priorität festlegen. Hat das Intercom Priorität, wird die Musik während eines Intercom-Gesprächs stummgeschaltet. Hat die Musik Priorität, können Sie während der Musikwiedergabe kein Intercom-Gespräch führen.",
    L"[Priorità sorgente audio]\nLa priorità della sorgente audio consente di scegliere come prioritario l'interfono oppure la musica. Se l'interfono è prioritario, la musica viene silenziata durante una conversazione via interfono. Se la musica è prioritaria, non è possibile conversare via interfono durante la riproduzione della musica.",
    L"[オーディオソース優先度]\nオーディオソース優先度では、インターコムと音楽のどちらを優先するかを選択できます。インターコムを優先すると、インターコムでの会話中は音楽がミュートされます。音楽を優先すると、音楽の再生中はインターコムで会話できません。",
    L"[오디오 소스 우선순위]\n오디오 소스 우선순위에서는 인터콤과 음악 중 하나를 우선으로 선택할 수 있습니다. 인터콤을 우선으로 선택하면 인터콤 대화 중에는 음악이 음소거됩니다. 음악을 우선으로 선택하면 음악을 재생하는 동안에는 인터콤 대화를 할 수 없습니다.",
    L"[Prioridad de la fuente de audio]\nLa prioridad de la fuente de audio le permite elegir como prioritario el intercomunicador o la música. Si se elige el intercomunicador, la música se silenciará durante una conversación por intercomunicador. Si se elige la música, no podrá mantener una conversación por intercomunicador mientras se reproduce música.",
    L"[Prioriteit audiobron]\nMet Prioriteit audiobron kiest u of de intercom of de muziek voorrang krijgt. Als de intercom voorrang heeft, wordt de muziek tijdens een intercomgesprek gedempt. Als de muziek voorrang heeft, kunt u tijdens het afspelen van muziek geen intercomgesprek voeren.",
    L"[Приоритет источника звука]\nПриоритет источника звука позволяет выбрать приоритетным интерком или музыку. Если приоритет отдан интеркому, во время разговора по интеркому музыка отключается. Если приоритет отдан музыке, во время её воспроизведения разговаривать по интеркому невозможно.",
    L"[音频源优先级]\n音频源优先级让您可以选择对讲或音乐作为优先项。如果选择对讲优先，对讲通话期间音乐将静音。如果选择音乐优先，播放音乐时将无法进行对讲通话。",
    L"[Äänilähteen prioriteetti]\nÄänilähteen prioriteetilla voit valita, onko sisäpuhelin vai musiikki etusijalla. Jos sisäpuhelin on etusijalla, musiikki mykistetään sisäpuhelinkeskustelun ajaksi. Jos musiikki on etusijalla, et voi käydä sisäpuhelinkeskustelua musiikin soidessa.",
    L"[Priorita zdroje zvuku]\nPriorita zdroje zvuku vám umožňuje zvolit jako prioritní buď interkom, nebo hudbu. Je-li prioritou interkom, hudba se během hovoru přes interkom ztlumí. Je-li prioritou hudba, nemůžete během přehrávání hudby vést hovor přes interkom.",
    L"[Priorytet źródła dźwięku]\nPriorytet źródła dźwięku pozwala wybrać jako priorytet interkom lub muzykę. Jeśli priorytetem jest interkom, muzyka jest wyciszana podczas rozmowy przez interkom. Jeśli priorytetem jest muzyka, nie można prowadzić rozmowy przez interkom podczas odtwarzania muzyki.");

// The Finnish text names the feature once.
constexpr LocalizedText HELP_NAVIGATION_APP_SUPPORT(
    L"[Navigation App Support]\nWhen %s is enabled, this feature allows you to hear audible instructions from the smartphone's GPS app without lowering the volume. %s must be enabled to use this feature.",
    L"[Prise en charge des applis de navigation]\nLorsque %s est activé, cette fonction vous permet d'entendre les instructions vocales de l'application GPS du smartphone sans baisser le volume. %s doit être activé pour utiliser cette fonction.",
    L"[Unterstützung für Navigations-Apps]\nWenn %s aktiviert ist, hören Sie mit dieser Funktion die Sprachanweisungen der GPS-App Ihres Smartphones, ohne dass die Lautstärke verringert wird. Für diese Funktion muss %s aktiviert sein.",
    L"[Supporto app di navigazione]\nQuando %s è attivato, questa funzione consente di ascoltare le istruzioni vocali dell'app GPS dello smartphone senza abbassare il volume. Per utilizzare questa funzione è necessario attivare %s.",
    L"[ナビアプリ対応]\n%s が有効な場合、この機能により、スマートフォンの GPS アプリの音声案内を音量を下げずに聞くことができます。この機能を使用するには %s を有効にする必要があります。",
    L"[내비게이션 앱 지원]\n%s이(가) 활성화되어 있으면 이 기능을 통해 볼륨을 낮추지 않고 스마트폰 GPS 앱의 음성 안내를 들을 수 있습니다. 이 기능을 사용하려면 %s을(를) 활성화해야 합니다.",
    L"[Compatibilidad con apps de navegación]\nCuando %s está activado, esta función le permite oír las instrucciones de voz de la aplicación GPS del smartphone sin bajar el volumen. Para usar esta función, %s debe estar activado.",
    L"[Ondersteuning navigatie-app]\nAls %s is ingeschakeld, hoort u met deze functie de gesproken instructies van de GPS-app op uw smartphone zonder dat het volume wordt verlaagd. %s moet zijn ingeschakeld om deze functie te gebruiken.",
    L"[Поддержка навигационных приложений]\nЕсли функция %s включена, эта функция позволяет слышать голосовые указания GPS-приложения смартфона без понижения громкости. Для использования этой функции необходимо включить %s.",
    L"[导航应用支持]\n启用 %s 后，此功能可让您在不降低音量的情况下听到智能手机 GPS 应用的语音指示。要使用此功能，必须启用 %s。",
    L"[Navigointisovellusten tuki]\nTämän toiminnon avulla kuulet älypuhelimen GPS-sovelluksen ääniohjeet ilman, että äänenvoimakkuutta lasketaan. Toiminnon käyttäminen edellyttää, että %s on käytössä.",
    L"[Podpora navigačních aplikací]\nJe-li funkce %s zapnutá, umožňuje vám tato funkce slyšet hlasové pokyny aplikace GPS v chytrém telefonu bez snížení hlasitosti. Pro použití této funkce musí být funkce %s zapnutá.",
    L"[Obsługa aplikacji nawigacyjnych]\nGdy funkcja %s jest włączona, ta funkcja pozwala słyszeć komunikaty głosowe aplikacji GPS w smartfonie bez obniżania głośności. Aby korzystać z tej funkcji, musi być włączona funkcja %s.");

// --- Davi intercom

constexpr LocalizedText HELP_MESH_REACH_OUT(
    L"[Davi Reach-Out]\nWhen the Davi Reach-Out is enabled, Davi Reach-Out request messages can be sent or received. If the Davi Reach-Out is disabled, Davi Reach-Out request messages cannot be sent or received.",
    L"[Demande de contact Davi]\nLorsque la demande de contact Davi est activée, des messages de demande de contact Davi peuvent être envoyés ou reçus. Si elle est désactivée, ces messages ne peuvent être ni envoyés ni reçus.",
    L"[Davi-Kontaktanfrage]\nWenn die Davi-Kontaktanfrage aktiviert ist, können Davi-Kontaktanfragen gesendet und empfangen werden. Ist sie deaktiviert, können Davi-Kontaktanfragen weder gesendet noch empfangen werden.",
    L"[Richiesta di contatto Davi]\nQuando la richiesta di contatto Davi è attivata, è possibile inviare o ricevere messaggi di richiesta di contatto Davi. Se è disattivata, tali messaggi non possono essere inviati né ricevuti.",
    L"[Davi リーチアウト]\nDavi リーチアウトを有効にすると、Davi リーチアウトのリクエストメッセージを送受信できます。無効にすると、Davi リーチアウトのリクエストメッセージを送受信できません。",
    L"[Davi 리치아웃]\nDavi 리치아웃을 활성화하면 Davi 리치아웃 요청 메시지를 보내거나 받을 수 있습니다. 비활성화하면 Davi 리치아웃 요청 메시지를 보내거나 받을 수 없습니다.",
    L"[Solicitud de contacto Davi]\nCuando la solicitud de contacto Davi está activada, se pueden enviar o recibir mensajes de solicitud de contacto Davi. Si está desactivada, estos mensajes no se pueden enviar ni recibir.",
    L"[Davi-contactverzoek]\nAls Davi-contactverzoek is ingeschakeld, kunnen Davi-contactverzoeken worden verzonden en ontvangen. Als het is uitgeschakeld, kunnen Davi-contactverzoeken niet worden verzonden of ontvangen.",
    L"[Запрос связи Davi]\nЕсли запрос связи Davi включён, можно отправлять и получать сообщения с запросом связи Davi. Если он отключён, такие сообщения нельзя ни отправить, ни получить.",
    L"[Davi 联络请求]\n启用 Davi 联络请求后，可以发送或接收 Davi 联络请求消息。禁用后，将无法发送或接收 Davi 联络请求消息。",
    L"[Davi-yhteyspyyntö]\nKun Davi-yhteyspyyntö on käytössä, Davi-yhteyspyyntöviestejä voi lähettää ja vastaanottaa. Kun se ei ole käytössä, Davi-yhteyspyyntöviestejä ei voi lähettää eikä vastaanottaa.",
    L"[Žádost o kontakt Davi]\nKdyž je žádost o kontakt Davi zapnutá, lze odesílat a přijímat zprávy s žádostí o kontakt Davi. Když je vypnutá, tyto zprávy nelze odesílat ani přijímat.",
    L"[Prośba o kontakt Davi]\nGdy prośba o kontakt Davi jest włączona, można wysyłać i odbierać wiadomości z prośbą o kontakt Davi. Gdy jest wyłączona, takich wiadomości nie można wysyłać ani odbierać.");

// No row contains a placeholder. The text advises changing the channel when other groups on the
// same intercom network cause interference. The network name appears literally in each row, so
// renaming it requires editing every literal in this Davi section.
constexpr LocalizedText HELP_CHANNEL_SETTING(
    L"[Channel Setting]\nIf the Davi intercom communication experiences interference because other groups are also using Davi, change the channel.",
    L"[Réglage du canal]\nSi la communication par interphone Davi subit des interférences parce que d'autres groupes utilisent aussi Davi, changez de canal.",
    L"[Kanaleinstellung]\nWenn die Davi-Intercom-Verbindung gestört wird, weil auch andere Gruppen Davi verwenden, wechseln Sie den Kanal.",
    L"[Impostazione canale]\nSe la comunicazione via interfono Davi subisce interferenze perché anche altri gruppi utilizzano Davi, cambiare canale.",
    L"[チャンネル設定]\n他のグループも Davi を使用しているために Davi インターコムの通信に干渉が発生する場合は、チャンネルを変更してください。",
    L"[채널 설정]\n다른 그룹도 Davi를 사용하여 Davi 인터콤 통신에 간섭이 발생하면 채널을 변경하십시오.",
    L"[Ajuste de canal]\nSi la comunicación por intercomunicador Davi sufre interferencias porque otros grupos también utilizan Davi, cambie de canal.",
    L"[Kanaalinstelling]\nAls de Davi-intercomverbinding storing ondervindt doordat andere groepen ook Davi gebruiken, kies dan een ander kanaal.",
    L"[Настройка канала]\nЕсли связь по интеркому Davi испытывает помехи из-за того, что Davi используют и другие группы, смените канал.",
    L"[频道设置]\n如果因其他群组也在使用 Davi 而导致 Davi 对讲通信受到干扰，请更换频道。",
    L"[Kanava-asetus]\nJos Davi-sisäpuhelinyhteydessä on häiriöitä, koska myös muut ryhmät käyttävät Davia, vaihda kanavaa.",
    L"[Nastavení kanálu]\nPokud komunikaci přes interkom Davi ruší jiné skupiny, které také používají Davi, změňte kanál.",
    L"[Ustawienie kanału]\nJeśli komunikacja przez interkom Davi jest zakłócana, ponieważ inne grupy również używają Davi, zmień kanał.");

// No row contains a placeholder. The title of every row embeds the default level 3, and the body
// states five sensitivity levels. Both numbers are plain text, not taken from any setting.
// Changing the real default or the number of levels therefore means rewriting all thirteen rows.
constexpr LocalizedText HELP_MESH_INTERCOM_VOX_SENSITIVITY(
    L"[Davi Intercom Vox Sensitivity (Default: 3)]\nThe adjustable Davi Intercom Vox Sensitivity activates voice transmission between 5 levels of voice sensitivity. The lower the sensitivity, the louder you need to speak.",
    L"[Sensibilité Vox de l'interphone Davi (par défaut : 3)]\nLa sensibilité Vox réglable de l'interphone Davi déclenche la transmission de la voix selon 5 niveaux de sensibilité. Plus la sensibilité est faible, plus vous devez parler fort.",
    L"[Davi-Intercom-Vox-Empfindlichkeit (Standard: 3)]\nDie einstellbare Davi-Intercom-Vox-Empfindlichkeit aktiviert die Sprachübertragung in 5 Empfindlichkeitsstufen. Je niedriger die Empfindlichkeit, desto lauter müssen Sie sprechen.",
    L"[Sensibilità Vox interfono Davi (predefinita: 3)]\nLa sensibilità Vox regolabile dell'interfono Davi attiva la trasmissione vocale con 5 livelli di sensibilità. Più bassa è la sensibilità, più forte è necessario parlare.",
    L"[Davi インターコム Vox 感度 (初期値: 3)]\n調整可能な Davi インターコム Vox 感度は、5 段階の音声感度で音声送信を作動させます。感度が低いほど、大きな声で話す必要があります。",
    L"[Davi 인터콤 Vox 감도(기본값: 3)]\n조정 가능한 Davi 인터콤 Vox 감도는 5단계의 음성 감도로 음성 전송을 작동시킵니다. 감도가 낮을수록 더 크게 말해야 합니다.",
    L"[Sensibilidad Vox del intercomunicador Davi (predeterminada: 3)]\nLa sensibilidad Vox ajustable del intercomunicador Davi activa la transmisión de voz con 5 niveles de sensibilidad. Cuanto menor sea la sensibilidad, más alto tendrá que hablar.",
    L"[Vox-gevoeligheid Davi-intercom (standaard: 3)]\nDe instelbare Vox-gevoeligheid van de Davi-intercom activeert spraakoverdracht met 5 gevoeligheidsniveaus. Hoe lager de gevoeligheid, hoe luider u moet spreken.",
    L"[Чувствительность Vox интеркома Davi (по умолчанию: 3)]\nРегулируемая чувствительность Vox интеркома Davi включает передачу голоса с 5 уровнями чувствительности. Чем ниже чувствительность, тем громче нужно говорить.",
    L"[Davi 对讲 Vox 灵敏度（默认：3）]\n可调节的 Davi 对讲 Vox 灵敏度提供 5 个语音灵敏度级别来激活语音传输。灵敏度越低，您需要说话的声音就越大。",
    L"[Davi-sisäpuhelimen Vox-herkkyys (oletus: 3)]\nSäädettävä Davi-sisäpuhelimen Vox-herkkyys aktivoi puheen lähetyksen 5 herkkyystasolla. Mitä pienempi herkkyys, sitä kovempaa sinun on puhuttava.",
    L"[Citlivost Vox interkomu Davi (výchozí: 3)]\nNastavitelná citlivost Vox interkomu Davi aktivuje přenos hlasu v 5 úrovních citlivosti. Čím nižší citlivost, tím hlasitěji musíte mluvit.",
    L"[Czułość Vox interkomu Davi (domyślnie: 3)]\nRegulowana czułość Vox interkomu Davi uruchamia transmisję głosu na 5 poziomach czułości. Im niższa czułość, tym głośniej trzeba mówić.");

// No row contains a placeholder. The text lays out an order the user must follow: guest mode has
// to be enabled by the group's creator before the group is created. It can only be turned on while
// the guest is in public mode and with the network connection information removed. This file only
// states those conditions and does not check them.
constexpr LocalizedText HELP_GUEST_MODE(
    L"[Guest Mode]\nGuest Mode allows a guest to listen to a closed Davi conversation. The creator of the Davi needs to enable Guest Mode before creating the Davi to allow guests. Guest Mode can be enabled when the guest is in Public Mode and the Davi Network connection information has been removed. The guest needs to be within range of the Davi to listen to the closed Davi conversation.",
    L"[Mode invité]\nLe mode invité permet à un invité d'écouter une conversation Davi fermée. Le créateur du Davi doit activer le mode invité avant de créer le Davi pour autoriser les invités. Le mode invité peut être activé lorsque l'invité est en mode public et que les informations de connexion au réseau Davi ont été supprimées. L'invité doit se trouver à portée du Davi pour écouter la conversation Davi fermée.",
    L"[Gastmodus]\nIm Gastmodus kann ein Gast ein geschlossenes Davi-Gespräch mithören. Der Ersteller des Davi muss den Gastmodus vor dem Erstellen des Davi aktivieren, um Gäste zuzulassen. Der Gastmodus kann aktiviert werden, wenn sich der Gast im öffentlichen Modus befindet und die Verbindungsinformationen des Davi-Netzwerks gelöscht wurden. Der Gast muss sich in Reichweite des Davi befinden, um das geschlossene Davi-Gespräch mitzuhören.",
    L"[Modalità ospite]\nLa modalità ospite consente a un ospite di ascoltare una conversazione Davi chiusa. Il creatore del Davi deve attivare la modalità ospite prima di creare il Davi per ammettere ospiti. La modalità ospite può essere attivata quando l'ospite è in modalità pubblica e le informazioni di connessione alla rete Davi sono state rimosse. L'ospite deve trovarsi nel raggio d'azione del Davi per ascoltare la conversazione Davi chiusa.",
    L"[ゲストモード]\nゲストモードを使用すると、ゲストがクローズドの Davi の会話を聞くことができます。ゲストを許可するには、Davi の作成者が Davi を作成する前にゲストモードを有効にする必要があります。ゲストモードは、ゲストがパブリックモードで、Davi ネットワークの接続情報が削除されている場合に有効にできます。クローズドの Davi の会話を聞くには、ゲストが Davi の通信範囲内にいる必要があります。",
    L"[게스트 모드]\n게스트 모드를 사용하면 게스트가 비공개 Davi 대화를 들을 수 있습니다. 게스트를 허용하려면 Davi 생성자가 Davi를 만들기 전에 게스트 모드를 활성화해야 합니다. 게스트 모드는 게스트가 공개 모드에 있고 Davi 네트워크 연결 정보가 삭제된 경우에 활성화할 수 있습니다. 비공개 Davi 대화를 들으려면 게스트가 Davi의 범위 안에 있어야 합니다.",
    L"[Modo invitado]\nEl modo invitado permite a un invitado escuchar una conversación Davi cerrada. El creador del Davi debe activar el modo invitado antes de crear el Davi para admitir invitados. El modo invitado se puede activar cuando el invitado está en modo público y se ha eliminado la información de conexión de la red Davi. El invitado debe estar dentro del alcance del Davi para escuchar la conversación Davi cerrada.",
    L"[Gastmodus]\nMet de gastmodus kan een gast meeluisteren naar een gesloten Davi-gesprek. De maker van de Davi moet de gastmodus inschakelen voordat de Davi wordt aangemaakt om gasten toe te laten. De gastmodus kan worden ingeschakeld als de gast in de openbare modus staat en de verbindingsgegevens van het Davi-netwerk zijn verwijderd. De gast moet zich binnen het bereik van de Davi bevinden om naar het gesloten Davi-gesprek te luisteren.",
    L"[Гостевой режим]\nГостевой режим позволяет гостю слушать закрытый разговор Davi. Чтобы допустить гостей, создатель Davi должен включить гостевой режим до создания Davi. Гостевой режим можно включить, когда гость находится в открытом режиме, а данные подключения к сети Davi удалены. Чтобы слушать закрытый разговор Davi, гость должен находиться в зоне действия Davi.",
    L"[访客模式]\n访客模式允许访客收听封闭的 Davi 对话。Davi 的创建者需要在创建 Davi 之前启用访客模式才能允许访客加入。当访客处于公共模式且 Davi 网络连接信息已被删除时，可以启用访客模式。访客必须位于 Davi 的范围内才能收听封闭的 Davi 对话。",
    L"[Vierastila]\nVierastilassa vieras voi kuunnella suljettua Davi-keskustelua. Davin luojan on otettava vierastila käyttöön ennen Davin luomista, jotta vieraat sallitaan. Vierastilan voi ottaa käyttöön, kun vieras on julkisessa tilassa ja Davi-verkon yhteystiedot on poistettu. Vieraan on oltava Davin kantaman sisällä voidakseen kuunnella suljettua Davi-keskustelua.",
    L"[Režim hosta]\nRežim hosta umožňuje hostovi poslouchat uzavřený hovor Davi. Aby mohli být hosté připuštěni, musí tvůrce Davi zapnout režim hosta před vytvořením Davi. Režim hosta lze zapnout, když je host ve veřejném režimu a informace o připojení k síti Davi byly odstraněny. Host musí být v dosahu Davi, aby mohl uzavřený hovor Davi poslouchat.",
    L"[Tryb gościa]\nTryb gościa pozwala gościowi słuchać zamkniętej rozmowy Davi. Aby dopuścić gości, twórca Davi musi włączyć tryb gościa przed utworzeniem Davi. Tryb gościa można włączyć, gdy gość jest w trybie publicznym, a informacje o połączeniu z siecią Davi zostały usunięte. Aby słuchać zamkniętej rozmowy Davi, gość musi znajdować się w zasięgu Davi.");

// Like every getter below, this passes uiLanguage unchanged to the constant's In and returns the
// result as a CString. What happens for a language code without a row is decided inside In. For
// this text the English, French, German, Italian, Spanish and Dutch rows contain no %s, and the
// other seven rows contain one. A caller that formats the result must therefore always pass one
// argument: the seven rows consume it, and printf-style formatting ignores a surplus argument for
// the six rows that have no placeholder.
CString GetHelpTextHdIntercom(int uiLanguage) { return HELP_HD_INTERCOM.In(uiLanguage); }
// Every row of this text has two %s placeholders. The returned string is a format needing two
// string arguments in all languages: the first for the disabled-state sentence and the second for
// the enabled-state sentence.
CString GetHelpTextEightWayIntercom(int uiLanguage) { return HELP_EIGHT_WAY_INTERCOM.In(uiLanguage); }
// All rows carry two %s placeholders. Callers that format the result supply two string arguments:
// first the subject of the opening sentence, then the item listed between music and GPS.
CString GetHelpTextIntercomMusicMix(int uiLanguage) { return HELP_INTERCOM_MUSIC_MIX.In(uiLanguage); }
// The result needs no formatting. For eight of the thirteen languages it is the same English
// literal, so a caller cannot tell from the returned text alone which of those languages was asked
// for.
CString GetHelpTextIntercomMusicMixBasic(int uiLanguage) { return HELP_INTERCOM_MUSIC_MIX_BASIC.In(uiLanguage); }
// The result contains no placeholder, because the feature name was spliced in at compile time by
// the macro. It can be shown as returned. Its body text is shared word for word with the getter
// for HELP_OVERLAY_FM_GPS, except for the name.
CString GetHelpTextIntercomMusicMixFmGps(int uiLanguage) { return HELP_INTERCOM_MUSIC_MIX_FM_GPS.In(uiLanguage); }
// The result needs no format arguments. It is the music-only description, with the feature name
// written into each row.
CString GetHelpTextIntercomMusicMixMusicOnly(int uiLanguage) { return HELP_INTERCOM_MUSIC_MIX_MUSIC_ONLY.In(uiLanguage); }
// The result needs no format arguments and can be displayed directly. Unlike the other rows, the
// English row carries a trailing space.
CString GetHelpTextBtIntercomMusicMix(int uiLanguage) { return HELP_BT_INTERCOM_MUSIC_MIX.In(uiLanguage); }
// Every row of this text has exactly one %s. Callers that format the result pass one string
// argument, the setting name used in the opening condition. The text states a level range of 1 to
// 10.
CString GetHelpTextOverlaySensitivity(int uiLanguage) { return HELP_OVERLAY_SENSITIVITY.In(uiLanguage); }
// The result has no placeholder and states a level range of 1 to 5, with music, FM radio and GPS
// all named.
CString GetHelpTextOverlaySensitivityMusicFmGps(int uiLanguage) { return HELP_OVERLAY_SENSITIVITY_MUSIC_FM_GPS.In(uiLanguage); }
// The result has no placeholder. It is the music-only wording with the same 1 to 5 level sentence
// as the getter above.
CString GetHelpTextOverlaySensitivityMusic(int uiLanguage) { return HELP_OVERLAY_SENSITIVITY_MUSIC.In(uiLanguage); }
// The result has no placeholder. It carries the rule that the background volume is adjustable only
// while the mixing feature is on.
CString GetHelpTextBackgroundVolume(int uiLanguage) { return HELP_BACKGROUND_VOLUME.In(uiLanguage); }
// The result has no placeholder. Its body comes from the same macro as
// GetHelpTextIntercomMusicMixFmGps, with only the spliced name differing.
CString GetHelpTextOverlayFmGps(int uiLanguage) { return HELP_OVERLAY_FM_GPS.In(uiLanguage); }
// The result has no placeholder. It is the music-and-GPS wording, without the intercom and FM
// radio sentences.
CString GetHelpTextOverlayMusicGps(int uiLanguage) { return HELP_OVERLAY_MUSIC_GPS.In(uiLanguage); }
// The result has no placeholder. It describes the volume-management setting for overlaid music, FM
// radio and GPS audio.
CString GetHelpTextOverlayVolumeManagement(int uiLanguage) { return HELP_OVERLAY_VOLUME_MANAGEMENT.In(uiLanguage); }
// The result has no placeholder. It is the music-only volume-management wording, which mixes
// feature-name spellings with and without the ™ sign.
CString GetHelpTextOverlayVolumeManagementMusic(int uiLanguage) { return HELP_OVERLAY_VOLUME_MANAGEMENT_MUSIC.In(uiLanguage); }
// The result has no placeholder. It describes the two priority choices, intercom or music.
CString GetHelpTextAudioSourcePriority(int uiLanguage) { return HELP_AUDIO_SOURCE_PRIORITY.In(uiLanguage); }
// In twelve rows the returned text has two %s placeholders, but the Finnish row has one. A caller
// passing two arguments gets both consumed in most languages. In Finnish only the first is
// consumed, and printf-style formatting ignores the second. That first argument lands in the
// Finnish sentence that corresponds to the requirement sentence of the other rows.
CString GetHelpTextNavigationAppSupport(int uiLanguage) { return HELP_NAVIGATION_APP_SUPPORT.In(uiLanguage); }
// The result has no placeholder. It states that request messages can be sent and received only
// while the setting is enabled.
CString GetHelpTextMeshReachOut(int uiLanguage) { return HELP_MESH_REACH_OUT.In(uiLanguage); }
// The result has no placeholder. It advises a channel change when other groups cause interference.
CString GetHelpTextChannelSetting(int uiLanguage) { return HELP_CHANNEL_SETTING.In(uiLanguage); }
// The result has no placeholder. The default level 3 and the count of five levels inside it are
// fixed text.
CString GetHelpTextMeshIntercomVoxSensitivity(int uiLanguage) { return HELP_MESH_INTERCOM_VOX_SENSITIVITY.In(uiLanguage); }
// The result has no placeholder. It describes the conditions and the order for enabling guest
// listening to a closed conversation.
CString GetHelpTextGuestMode(int uiLanguage) { return HELP_GUEST_MODE.In(uiLanguage); }

}  // namespace DeviceSettingPageText
