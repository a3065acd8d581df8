// Help texts of the call and audio quality settings and of the links and FM
// radio settings: one own row per UI language.
#include "text/LocalizedText.h"
#include "text/SettingHelpTexts.h"

namespace DeviceSettingPageText {

// --- Call and audio quality

constexpr LocalizedText HELP_PACKET_LOSS_CONCEALMENT(
    L"[Packet Loss Concealment]\nPLC (Packet Loss Concealment) algorithm is enabled from the factory. It improves the audio quality of the intercom and mobile phone handsfree in the presence of data packet errors within the Bluetooth link. It is recommended that this setting is always enabled. However, if you feel that the audio from the intercom or mobile phone is distorted in certain circumstances, you may be able to disable this setting and check it.",
    L"[Masquage de la perte de paquets]\nL'algorithme PLC (Packet Loss Concealment) est activé en usine. Il améliore la qualité audio de l'interphone et du kit mains libres du téléphone mobile en cas d'erreurs de paquets de données sur la liaison Bluetooth. Il est recommandé de toujours laisser ce réglage activé. Toutefois, si vous trouvez que le son de l'interphone ou du téléphone mobile est déformé dans certaines circonstances, vous pouvez désactiver ce réglage et vérifier le résultat.",
    L"[Packet Loss Concealment]\nDer PLC-Algorithmus (Packet Loss Concealment) ist ab Werk aktiviert. Er verbessert die Audioqualität von Intercom und Handy-Freisprechen, wenn auf der Bluetooth-Verbindung Fehler in Datenpaketen auftreten. Es wird empfohlen, diese Einstellung immer aktiviert zu lassen. Wenn Ihnen der Ton von Intercom oder Mobiltelefon in bestimmten Situationen jedoch verzerrt erscheint, können Sie diese Einstellung deaktivieren und das Ergebnis prüfen.",
    L"[Packet Loss Concealment]\nL'algoritmo PLC (Packet Loss Concealment) è attivato di fabbrica. Migliora la qualità audio dell'interfono e del vivavoce del cellulare in presenza di errori nei pacchetti di dati sul collegamento Bluetooth. Si consiglia di lasciare sempre attiva questa impostazione. Tuttavia, se in determinate circostanze l'audio dell'interfono o del cellulare risulta distorto, è possibile disattivare questa impostazione e verificarne l'effetto.",
    L"[パケットロス補償]\nPLC (パケットロス補償) アルゴリズムは工場出荷時に有効になっています。Bluetooth リンクでデータパケットのエラーが発生した場合に、インターコムと携帯電話のハンズフリー通話の音質を向上させます。この設定は常に有効にしておくことをお勧めします。ただし、状況によってインターコムや携帯電話の音声がひずむと感じる場合は、この設定を無効にして確認してください。",
    L"[패킷 손실 은닉]\nPLC(패킷 손실 은닉) 알고리즘은 출고 시 활성화되어 있습니다. 블루투스 링크에서 데이터 패킷 오류가 발생할 때 인터콤과 휴대폰 핸즈프리의 음질을 향상시킵니다. 이 설정은 항상 활성화해 두는 것이 좋습니다. 다만 특정 상황에서 인터콤이나 휴대폰 음성이 왜곡된다고 느껴지면 이 설정을 비활성화한 후 확인해 보십시오.",
    L"[Ocultación de pérdida de paquetes]\nEl algoritmo PLC (Packet Loss Concealment) viene activado de fábrica. Mejora la calidad de audio del intercomunicador y del manos libres del teléfono móvil cuando hay errores en los paquetes de datos del enlace Bluetooth. Se recomienda mantener siempre activado este ajuste. No obstante, si nota que el audio del intercomunicador o del teléfono móvil se distorsiona en determinadas circunstancias, puede desactivar este ajuste y comprobar el resultado.",
    L"[Maskering van pakketverlies]\nHet PLC-algoritme (Packet Loss Concealment) is af fabriek ingeschakeld. Het verbetert de audiokwaliteit van de intercom en het handsfree bellen met de mobiele telefoon wanneer er fouten in datapakketten op de Bluetooth-verbinding optreden. Het wordt aanbevolen deze instelling altijd ingeschakeld te laten. Als u echter merkt dat het geluid van de intercom of mobiele telefoon in bepaalde omstandigheden vervormd is, kunt u deze instelling uitschakelen en het resultaat controleren.",
    L"[Маскировка потери пакетов]\nАлгоритм PLC (маскировка потери пакетов) включён на заводе. Он улучшает качество звука интеркома и громкой связи мобильного телефона при ошибках пакетов данных в канале Bluetooth. Рекомендуется всегда держать этот параметр включённым. Однако если в некоторых ситуациях звук интеркома или мобильного телефона кажется искажённым, можно отключить этот параметр и проверить результат.",
    L"[丢包补偿]\nPLC（丢包补偿）算法在出厂时已启用。当蓝牙链路中出现数据包错误时，它可以改善对讲和手机免提通话的音质。建议始终启用此设置。但如果您觉得在某些情况下对讲或手机的声音失真，可以禁用此设置并进行检查。",
    L"[Packet Loss Concealment]\nPLC-algoritmi (Packet Loss Concealment) on otettu käyttöön tehtaalla. Se parantaa sisäpuhelimen ja matkapuhelimen handsfree-puheluiden äänenlaatua, kun Bluetooth-yhteydessä esiintyy datapakettivirheitä. Tämä asetus kannattaa pitää aina käytössä. Jos kuitenkin huomaat, että sisäpuhelimen tai matkapuhelimen ääni vääristyy tietyissä tilanteissa, voit poistaa asetuksen käytöstä ja tarkistaa tuloksen.",
    L"[Maskování ztráty paketů]\nAlgoritmus PLC (maskování ztráty paketů) je z výroby zapnutý. Zlepšuje kvalitu zvuku interkomu a hands-free mobilního telefonu při chybách datových paketů na spojení Bluetooth. Doporučujeme mít toto nastavení vždy zapnuté. Pokud však máte pocit, že zvuk interkomu nebo mobilního telefonu je za určitých okolností zkreslený, můžete toto nastavení vypnout a výsledek ověřit.",
    L"[Maskowanie utraty pakietów]\nAlgorytm PLC (maskowanie utraty pakietów) jest włączony fabrycznie. Poprawia jakość dźwięku interkomu i zestawu głośnomówiącego telefonu komórkowego w przypadku błędów pakietów danych w łączu Bluetooth. Zaleca się, aby to ustawienie było zawsze włączone. Jeśli jednak w pewnych sytuacjach dźwięk z interkomu lub telefonu wydaje się zniekształcony, możesz wyłączyć to ustawienie i sprawdzić efekt.");

// Each constant takes thirteen rows, in the order the AUDIO_BOOST_MAX_VOLUME macro below names its
// parameters: English, French, German, Italian, Japanese, Korean, Spanish, Dutch, Russian,
// Chinese, Finnish, Czech, Polish. Only its position ties a row to its language, so a row moved to
// the wrong slot still compiles and is simply shown for another UI language. In this table the
// Polish row keeps the English title while its body is translated. The text has no placeholder, so
// formatting it with no arguments leaves it unchanged.
constexpr LocalizedText HELP_HIGH_QUALITY_A2DP(
    L"[High Quality A2DP]\nThis option is enabled by default. Please disable it in case there are frequent audio disconnections while listening to music.",
    L"[A2DP haute qualité]\nCette option est activée par défaut. Désactivez-la si l'audio se coupe fréquemment pendant l'écoute de musique.",
    L"[A2DP in hoher Qualität]\nDiese Option ist standardmäßig aktiviert. Deaktivieren Sie sie, wenn die Audioverbindung beim Musikhören häufig abbricht.",
    L"[A2DP alta qualità]\nQuesta opzione è attivata per impostazione predefinita. Disattivarla se durante l'ascolto della musica l'audio si interrompe di frequente.",
    L"[高音質 A2DP]\nこのオプションは初期設定で有効になっています。音楽の再生中に音声が頻繁に途切れる場合は、無効にしてください。",
    L"[고품질 A2DP]\n이 옵션은 기본적으로 활성화되어 있습니다. 음악을 듣는 동안 오디오 연결이 자주 끊기면 비활성화하십시오.",
    L"[A2DP de alta calidad]\nEsta opción está activada de forma predeterminada. Desactívela si el audio se corta con frecuencia mientras escucha música.",
    L"[A2DP van hoge kwaliteit]\nDeze optie is standaard ingeschakeld. Schakel haar uit als de audio vaak wegvalt tijdens het luisteren naar muziek.",
    L"[Высококачественный A2DP]\nЭтот параметр включён по умолчанию. Отключите его, если во время прослушивания музыки звук часто прерывается.",
    L"[高品质 A2DP]\n此选项默认启用。如果听音乐时音频频繁断开，请将其禁用。",
    L"[Korkealaatuinen A2DP]\nTämä asetus on oletuksena käytössä. Poista se käytöstä, jos ääniyhteys katkeilee usein musiikkia kuunnellessa.",
    L"[A2DP ve vysoké kvalitě]\nTato možnost je ve výchozím nastavení zapnutá. Vypněte ji, pokud se při poslechu hudby často přerušuje zvuk.",
    L"[High Quality A2DP]\nTa opcja jest domyślnie włączona. Wyłącz ją, jeśli podczas słuchania muzyki dźwięk często się rozłącza.");

// The body states that the option is on by default and describes what turning it off does. This is
// fixed wording and does not read the device, so a different factory default would mean editing
// all thirteen rows together. The text has no '%' in any row. The caller can therefore show it as
// it is or run it through a format with no arguments and get the same string.
constexpr LocalizedText HELP_MICROPHONE_BOOSTING(
    L"[Microphone Boosting]\nThis option is related with microphone gain setup in handsfree call and enabled by default. If the microphone boosting is disabled, you may need to speak more loudly However, the environmental noise may become less along with the lowered microphone gain.",
    L"[Amplification du micro]\nCette option concerne le réglage du gain du micro pendant les appels mains libres et est activée par défaut. Si l'amplification du micro est désactivée, vous devrez peut-être parler plus fort. En revanche, le bruit ambiant peut diminuer avec la baisse du gain du micro.",
    L"[Mikrofonverstärkung]\nDiese Option betrifft die Mikrofonverstärkung bei Freisprech-Anrufen und ist standardmäßig aktiviert. Ist die Mikrofonverstärkung deaktiviert, müssen Sie eventuell lauter sprechen. Dafür können die Umgebungsgeräusche mit der geringeren Mikrofonverstärkung abnehmen.",
    L"[Amplificazione microfono]\nQuesta opzione riguarda il guadagno del microfono nelle chiamate in vivavoce ed è attivata per impostazione predefinita. Se l'amplificazione del microfono è disattivata, potrebbe essere necessario parlare a voce più alta. Tuttavia, con il guadagno ridotto anche il rumore ambientale può diminuire.",
    L"[マイクブースト]\nこのオプションはハンズフリー通話時のマイクゲイン設定に関するもので、初期設定で有効になっています。マイクブーストを無効にすると、大きな声で話す必要がある場合があります。ただし、マイクゲインが下がることで周囲の騒音も小さくなることがあります。",
    L"[마이크 증폭]\n이 옵션은 핸즈프리 통화 시 마이크 게인 설정과 관련이 있으며 기본적으로 활성화되어 있습니다. 마이크 증폭을 비활성화하면 더 크게 말해야 할 수 있습니다. 하지만 마이크 게인이 낮아지면서 주변 소음도 줄어들 수 있습니다.",
    L"[Amplificación del micrófono]\nEsta opción está relacionada con la ganancia del micrófono en las llamadas manos libres y está activada de forma predeterminada. Si la amplificación del micrófono está desactivada, es posible que tenga que hablar más alto. Sin embargo, el ruido ambiental puede reducirse al bajar la ganancia del micrófono.",
    L"[Microfoonversterking]\nDeze optie heeft betrekking op de microfoonversterking bij handsfree bellen en is standaard ingeschakeld. Als de microfoonversterking is uitgeschakeld, moet u mogelijk luider spreken. Het omgevingsgeluid kan met de lagere microfoonversterking echter ook afnemen.",
    L"[Усиление микрофона]\nЭтот параметр относится к усилению микрофона при разговоре по громкой связи и включён по умолчанию. Если усиление микрофона отключено, возможно, придётся говорить громче. Однако при пониженном усилении микрофона может уменьшиться и окружающий шум.",
    L"[麦克风增强]\n此选项与免提通话时的麦克风增益设置有关，默认启用。如果禁用麦克风增强，您可能需要更大声地说话。不过，随着麦克风增益降低，环境噪音也可能减小。",
    L"[Mikrofonin vahvistus]\nTämä asetus liittyy mikrofonin vahvistukseen handsfree-puheluissa, ja se on oletuksena käytössä. Jos mikrofonin vahvistus on pois käytöstä, sinun on ehkä puhuttava kovemmin. Toisaalta ympäristön melu voi vähentyä mikrofonin pienemmän vahvistuksen myötä.",
    L"[Zesílení mikrofonu]\nTato možnost souvisí s nastavením zisku mikrofonu při hovorech hands-free a ve výchozím nastavení je zapnutá. Pokud je zesílení mikrofonu vypnuté, možná budete muset mluvit hlasitěji. Se sníženým ziskem mikrofonu však může ubýt i okolního hluku.",
    L"[Wzmocnienie mikrofonu]\nTa opcja dotyczy wzmocnienia mikrofonu podczas rozmów w trybie głośnomówiącym i jest domyślnie włączona. Jeśli wzmocnienie mikrofonu jest wyłączone, może być konieczne mówienie głośniej. Jednocześnie przy niższym wzmocnieniu mikrofonu hałas otoczenia może być mniejszy.");

// Every row follows the "[title]\n" layout: the bracketed title, then a newline, then the body. An
// edited row must keep the newline right after the closing bracket. Otherwise title and body run
// together for that language only, and nothing at compile time catches it. The Italian row keeps
// the English word as its title, while every other row in this table translates it.
constexpr LocalizedText HELP_SIDETONE(
    L"[Sidetone]\nIf enabled, this function allows the listening of your own voice during an intercom or phone conversation.",
    L"[Retour de voix]\nSi cette fonction est activée, vous entendez votre propre voix pendant une conversation par interphone ou par téléphone.",
    L"[Mithörton]\nWenn diese Funktion aktiviert ist, hören Sie Ihre eigene Stimme während eines Intercom- oder Telefongesprächs.",
    L"[Sidetone]\nSe attivata, questa funzione consente di ascoltare la propria voce durante una conversazione via interfono o telefono.",
    L"[サイドトーン]\n有効にすると、インターコムや電話での通話中に自分の声を聞くことができます。",
    L"[사이드톤]\n활성화하면 인터콤 또는 전화 통화 중에 자신의 목소리를 들을 수 있습니다.",
    L"[Tono lateral]\nSi está activada, esta función le permite escuchar su propia voz durante una conversación por intercomunicador o por teléfono.",
    L"[Meeluistertoon]\nAls deze functie is ingeschakeld, hoort u uw eigen stem tijdens een intercom- of telefoongesprek.",
    L"[Самопрослушивание]\nЕсли эта функция включена, вы слышите собственный голос во время разговора по интеркому или телефону.",
    L"[侧音]\n启用后，您可以在对讲或电话通话期间听到自己的声音。",
    L"[Sivuääni]\nKun toiminto on käytössä, kuulet oman äänesi sisäpuhelin- tai puhelinkeskustelun aikana.",
    L"[Příposlech]\nJe-li tato funkce zapnutá, během hovoru přes interkom nebo telefon slyšíte svůj vlastní hlas.",
    L"[Słyszalność własnego głosu]\nPo włączeniu tej funkcji podczas rozmowy przez interkom lub telefon słyszysz własny głos.");

// Some languages name the feature through the caller's argument.
constexpr LocalizedText HELP_NOISE_CONTROL(
    L"[Quietra™]\nIf enabled, this function reduces the background noise during an intercom conversation.",
    L"[Quietra™]\nSi cette fonction est activée, elle réduit le bruit de fond pendant une conversation par interphone.",
    L"[Quietra™]\nWenn diese Funktion aktiviert ist, reduziert sie die Hintergrundgeräusche während eines Intercom-Gesprächs.",
    L"[Quietra™]\nSe attivata, questa funzione riduce il rumore di fondo durante una conversazione via interfono.",
    L"[Quietra™]\n%s を有効にすると、インターコム通話中の背景ノイズが低減されます。",
    L"[Quietra™]\n%s을(를) 활성화하면 인터콤 대화 중 배경 소음이 줄어듭니다.",
    L"[Quietra™]\nSi está activada, esta función reduce el ruido de fondo durante una conversación por intercomunicador.",
    L"[Quietra™]\nAls deze functie is ingeschakeld, vermindert ze het achtergrondgeluid tijdens een intercomgesprek.",
    L"[Quietra™]\nЕсли функция %s включена, она снижает фоновый шум во время разговора по интеркому.",
    L"[Quietra™]\n启用 %s 后，可在对讲通话期间降低背景噪音。",
    L"[Quietra™]\nKun %s on käytössä, se vähentää taustamelua sisäpuhelinkeskustelun aikana.",
    L"[Quietra™]\nJe-li funkce %s zapnutá, snižuje hluk v pozadí během hovoru přes interkom.",
    L"[Quietra™]\nPo włączeniu funkcja %s zmniejsza hałas tła podczas rozmowy przez interkom.");

// The recording devices and the microphone are named as literal text in every row, not through %s.
// The getter's caller therefore passes nothing for them, and a renamed device means editing all
// thirteen rows. The Finnish row adds case endings to the device names, and a plain %s
// substitution of a bare name could not produce those. No row holds '%', so formatting does not
// change the text.
constexpr LocalizedText HELP_AUTO_GAIN_CONTROL(
    L"[Auto Gain Control]\nYou can use the auto gain control to keep the volume of recording sounds constant regardless of the loudness. Auto gain control activates when the Bluetooth Mic connects to the Tarn Corvane or the Tarn VEXIL. It is useful when you move a lot wearing the Bluetooth Mic from the recording device.",
    L"[Contrôle automatique du gain]\nLe contrôle automatique du gain permet de garder constant le volume des sons enregistrés, quelle que soit leur intensité. Il s'active lorsque le Bluetooth Mic est connecté à la Tarn Corvane ou à la Tarn VEXIL. Il est utile lorsque vous vous déplacez beaucoup en portant le Bluetooth Mic loin de l'appareil d'enregistrement.",
    L"[Automatische Verstärkungsregelung]\nMit der automatischen Verstärkungsregelung bleibt die Lautstärke der Aufnahme unabhängig von der Lautheit konstant. Sie wird aktiv, wenn das Bluetooth Mic mit der Tarn Corvane oder der Tarn VEXIL verbunden ist. Sie ist nützlich, wenn Sie sich mit dem Bluetooth Mic viel und weit entfernt vom Aufnahmegerät bewegen.",
    L"[Controllo automatico del guadagno]\nIl controllo automatico del guadagno mantiene costante il volume dei suoni registrati indipendentemente dalla loro intensità. Si attiva quando il Bluetooth Mic è collegato alla Tarn Corvane o alla Tarn VEXIL. È utile quando ci si muove molto indossando il Bluetooth Mic lontano dal dispositivo di registrazione.",
    L"[自動ゲイン制御]\n自動ゲイン制御を使用すると、音の大きさに関係なく録音音量を一定に保つことができます。自動ゲイン制御は、Bluetooth Mic が Tarn Corvane または Tarn VEXIL に接続されたときに作動します。Bluetooth Mic を装着して録音機器から離れて大きく動き回る場合に便利です。",
    L"[자동 게인 제어]\n자동 게인 제어를 사용하면 소리의 크기와 관계없이 녹음 음량을 일정하게 유지할 수 있습니다. 자동 게인 제어는 Bluetooth Mic가 Tarn Corvane 또는 Tarn VEXIL에 연결되면 작동합니다. Bluetooth Mic를 착용하고 녹음 장치에서 떨어져 많이 움직일 때 유용합니다.",
    L"[Control automático de ganancia]\nEl control automático de ganancia mantiene constante el volumen de los sonidos grabados, independientemente de su intensidad. Se activa cuando el Bluetooth Mic se conecta a la Tarn Corvane o a la Tarn VEXIL. Es útil cuando se mueve mucho llevando el Bluetooth Mic lejos del dispositivo de grabación.",
    L"[Automatische versterkingsregeling]\nMet de automatische versterkingsregeling blijft het volume van opgenomen geluid constant, ongeacht de luidheid. De regeling wordt actief wanneer de Bluetooth Mic met de Tarn Corvane of de Tarn VEXIL is verbonden. Dit is handig als u veel beweegt met de Bluetooth Mic, weg van het opnameapparaat.",
    L"[Автоматическая регулировка усиления]\nАвтоматическая регулировка усиления поддерживает постоянную громкость записываемого звука независимо от его силы. Она включается, когда Bluetooth Mic подключён к Tarn Corvane или Tarn VEXIL. Это удобно, если вы много двигаетесь с Bluetooth Mic вдали от записывающего устройства.",
    L"[自动增益控制]\n自动增益控制可使录音音量保持恒定，不受声音大小的影响。当 Bluetooth Mic 连接到 Tarn Corvane 或 Tarn VEXIL 时，自动增益控制会启动。当您佩戴 Bluetooth Mic 远离录制设备大幅移动时，此功能非常有用。",
    L"[Automaattinen vahvistuksen säätö]\nAutomaattisella vahvistuksen säädöllä tallennettavan äänen voimakkuus pysyy tasaisena äänen kovuudesta riippumatta. Säätö aktivoituu, kun Bluetooth Mic on yhdistetty Tarn Corvaneen tai Tarn VEXILiin. Se on hyödyllinen, kun liikut paljon Bluetooth Mic päälläsi kaukana tallennuslaitteesta.",
    L"[Automatické řízení zisku]\nAutomatické řízení zisku udržuje hlasitost nahrávaného zvuku stálou bez ohledu na jeho intenzitu. Aktivuje se, když je Bluetooth Mic připojen k zařízení Tarn Corvane nebo Tarn VEXIL. Hodí se, když se s Bluetooth Mic hodně pohybujete daleko od nahrávacího zařízení.",
    L"[Automatyczna regulacja wzmocnienia]\nAutomatyczna regulacja wzmocnienia utrzymuje stałą głośność nagrywanych dźwięków niezależnie od ich natężenia. Włącza się, gdy Bluetooth Mic jest połączony z Tarn Corvane lub Tarn VEXIL. Przydaje się, gdy dużo się poruszasz z Bluetooth Mic z dala od urządzenia nagrywającego.");

// Only the lowest level is named, as the literal digit 1, and the other advice says "a higher
// level" without naming a top value. The text therefore stays correct however many sensitivity
// levels a device offers. The digit is plain text and not a format field, so running the string
// through printf-style formatting leaves "level 1" untouched in every row.
constexpr LocalizedText HELP_MICROPHONE_SENSITIVITY(
    L"[Microphone sensitivity]\nIf your speech level is loud, please use level 1. If your speech level is low, please use a higher level.",
    L"[Sensibilité du micro]\nSi vous parlez fort, utilisez le niveau 1. Si vous parlez doucement, utilisez un niveau plus élevé.",
    L"[Mikrofonempfindlichkeit]\nWenn Sie laut sprechen, verwenden Sie Stufe 1. Wenn Sie leise sprechen, verwenden Sie eine höhere Stufe.",
    L"[Sensibilità microfono]\nSe si parla a voce alta, utilizzare il livello 1. Se si parla a voce bassa, utilizzare un livello più alto.",
    L"[マイク感度]\n声が大きい場合はレベル 1 を使用してください。声が小さい場合は、より高いレベルを使用してください。",
    L"[마이크 감도]\n목소리가 크면 레벨 1을 사용하십시오. 목소리가 작으면 더 높은 레벨을 사용하십시오.",
    L"[Sensibilidad del micrófono]\nSi habla en voz alta, utilice el nivel 1. Si habla en voz baja, utilice un nivel más alto.",
    L"[Microfoongevoeligheid]\nAls u luid spreekt, gebruik dan niveau 1. Als u zacht spreekt, gebruik dan een hoger niveau.",
    L"[Чувствительность микрофона]\nЕсли вы говорите громко, используйте уровень 1. Если вы говорите тихо, используйте более высокий уровень.",
    L"[麦克风灵敏度]\n如果您说话声音较大，请使用级别 1。如果您说话声音较小，请使用更高的级别。",
    L"[Mikrofonin herkkyys]\nJos puhut kovalla äänellä, käytä tasoa 1. Jos puhut hiljaa, käytä korkeampaa tasoa.",
    L"[Citlivost mikrofonu]\nPokud mluvíte nahlas, použijte úroveň 1. Pokud mluvíte potichu, použijte vyšší úroveň.",
    L"[Czułość mikrofonu]\nJeśli mówisz głośno, użyj poziomu 1. Jeśli mówisz cicho, użyj wyższego poziomu.");

// The body names the feature "HD Voice" in every row. This holds even in the rows whose title
// translates it: French, Japanese, Spanish, Dutch, Finnish, Czech and Polish. Searching the rows
// for the title word therefore does not find the body's mention, and a rename has to touch both
// parts of each row separately.
constexpr LocalizedText HELP_HD_VOICE(
    L"[HD Voice]\nHD Voice converts Hands-Free audio quality from normal to HD.",
    L"[Voix HD]\nHD Voice fait passer la qualité audio du mode mains libres de normale à HD.",
    L"[HD Voice]\nHD Voice hebt die Audioqualität beim Freisprechen von normal auf HD an.",
    L"[HD Voice]\nHD Voice porta la qualità audio del vivavoce da normale a HD.",
    L"[HDボイス]\nHD Voice は、ハンズフリー通話の音質を標準から HD に切り替えます。",
    L"[HD Voice]\nHD Voice는 핸즈프리 통화 음질을 일반에서 HD로 전환합니다.",
    L"[Voz HD]\nHD Voice convierte la calidad de audio del manos libres de normal a HD.",
    L"[HD-spraak]\nHD Voice zet de audiokwaliteit van handsfree bellen om van normaal naar HD.",
    L"[HD Voice]\nHD Voice повышает качество звука громкой связи с обычного до HD.",
    L"[HD Voice]\nHD Voice 可将免提通话音质从普通提升为高清。",
    L"[HD-puhe]\nHD Voice muuttaa handsfree-äänenlaadun tavallisesta HD-laatuiseksi.",
    L"[HD hlas]\nHD Voice převádí kvalitu zvuku hands-free z běžné na HD.",
    L"[Głos HD]\nHD Voice zmienia jakość dźwięku w trybie głośnomówiącym z normalnej na HD.");

// The German row calls FM radio "UKW", as do the German rows of HELP_FM_RADIO and
// HELP_FM_STATION_GUIDE further down. A terminology change in one of these three tables needs the
// same change in the other two to stay consistent. The text only says that music and FM radio
// follow the ambient noise level, and it has no placeholder.
constexpr LocalizedText HELP_SMART_VOLUME_CONTROL(
    L"[Smart Volume Control]\nWhen Smart Volume Control is enabled, music and FM radio volumes are controlled automatically based on the level of the environmental noise.",
    L"[Contrôle intelligent du volume]\nLorsque le contrôle intelligent du volume est activé, le volume de la musique et de la radio FM est réglé automatiquement en fonction du niveau du bruit ambiant.",
    L"[Intelligente Lautstärkeregelung]\nWenn die intelligente Lautstärkeregelung aktiviert ist, wird die Lautstärke von Musik und UKW-Radio automatisch an den Pegel der Umgebungsgeräusche angepasst.",
    L"[Controllo intelligente del volume]\nQuando il controllo intelligente del volume è attivato, il volume della musica e della radio FM viene regolato automaticamente in base al livello del rumore ambientale.",
    L"[スマート音量調整]\nスマート音量調整を有効にすると、周囲の騒音レベルに応じて音楽と FM ラジオの音量が自動的に調整されます。",
    L"[스마트 볼륨 제어]\n스마트 볼륨 제어를 활성화하면 주변 소음 수준에 따라 음악과 FM 라디오 볼륨이 자동으로 조절됩니다.",
    L"[Control inteligente del volumen]\nCuando el control inteligente del volumen está activado, el volumen de la música y de la radio FM se ajusta automáticamente según el nivel del ruido ambiental.",
    L"[Slimme volumeregeling]\nAls de slimme volumeregeling is ingeschakeld, wordt het volume van muziek en FM-radio automatisch aangepast aan het niveau van het omgevingsgeluid.",
    L"[Умная регулировка громкости]\nЕсли умная регулировка громкости включена, громкость музыки и FM-радио автоматически настраивается в зависимости от уровня окружающего шума.",
    L"[智能音量控制]\n启用智能音量控制后，音乐和 FM 收音机的音量会根据环境噪音水平自动调节。",
    L"[Älykäs äänenvoimakkuuden säätö]\nKun älykäs äänenvoimakkuuden säätö on käytössä, musiikin ja FM-radion äänenvoimakkuutta säädetään automaattisesti ympäristön melutason mukaan.",
    L"[Chytré ovládání hlasitosti]\nKdyž je chytré ovládání hlasitosti zapnuté, hlasitost hudby a rádia FM se automaticky upravuje podle úrovně okolního hluku.",
    L"[Inteligentna regulacja głośności]\nGdy inteligentna regulacja głośności jest włączona, głośność muzyki i radia FM jest regulowana automatycznie w zależności od poziomu hałasu otoczenia.");

// Some languages name the feature through the caller's argument.
constexpr LocalizedText HELP_AUDIO_BOOST(
    L"[Audio Boost]\nIf enabled, this function allows the audio exploitation to the maximum levels.",
    L"[Amplification audio]\nSi cette fonction est activée, elle permet d'exploiter l'audio jusqu'aux niveaux maximaux.",
    L"[Audio-Boost]\nWenn diese Funktion aktiviert ist, wird der Ton bis zum maximalen Pegel ausgeschöpft.",
    L"[Potenziamento audio]\nSe attivata, questa funzione consente di sfruttare l'audio fino ai livelli massimi.",
    L"[オーディオブースト]\n%s を有効にすると、オーディオを最大レベルまで活用できます。",
    L"[오디오 부스트]\n%s을(를) 활성화하면 오디오를 최대 레벨까지 활용할 수 있습니다.",
    L"[Refuerzo de audio]\nSi está activada, esta función permite aprovechar el audio hasta los niveles máximos.",
    L"[Audioboost]\nAls deze functie is ingeschakeld, wordt het geluid tot het maximale niveau benut.",
    L"[Усиление звука]\nЕсли функция %s включена, звук используется до максимального уровня.",
    L"[音频增强]\n启用 %s 后，音频可发挥到最大水平。",
    L"[Äänen tehostus]\nKun %s on käytössä, ääntä voidaan hyödyntää enimmäistasoille asti.",
    L"[Zesílení zvuku]\nJe-li funkce %s zapnutá, umožňuje využít zvuk až do maximální úrovně.",
    L"[Wzmocnienie dźwięku]\nPo włączeniu funkcja %s pozwala wykorzystać dźwięk do maksymalnego poziomu.");

// The equalizer variant continues the maximum-volume text.
#define AUDIO_BOOST_MAX_VOLUME(en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl)        \
    LocalizedText(L"[Audio Boost]\nAudio Boost increases the overall maximum volume." en,   \
                  L"[Amplification audio]\nL'amplification audio augmente le volume maximal global." fr, \
                  L"[Audio-Boost]\nAudio-Boost erhöht die maximale Gesamtlautstärke." de,   \
                  L"[Potenziamento audio]\nIl potenziamento audio aumenta il volume massimo complessivo." it, \
                  L"[オーディオブースト]\nオーディオブーストは全体の最大音量を上げます。" ja,  \
                  L"[오디오 부스트]\n오디오 부스트는 전체 최대 볼륨을 높입니다." ko,          \
                  L"[Refuerzo de audio]\nEl refuerzo de audio aumenta el volumen máximo general." es, \
                  L"[Audioboost]\nAudioboost verhoogt het algehele maximale volume." nl,    \
                  L"[Усиление звука]\nУсиление звука повышает общую максимальную громкость." ru, \
                  L"[音频增强]\n音频增强可提高整体最大音量。" zh,                            \
                  L"[Äänen tehostus]\nÄänen tehostus nostaa yleistä enimmäisäänenvoimakkuutta." fi, \
                  L"[Zesílení zvuku]\nZesílení zvuku zvyšuje celkovou maximální hlasitost." cs, \
                  L"[Wzmocnienie dźwięku]\nWzmocnienie dźwięku zwiększa ogólną maksymalną głośność." pl)

// Every suffix is an empty wide literal. Adjacent string literals are joined during translation,
// so each row is exactly the macro's base sentence; for example, the English row is "[Audio
// Boost]\nAudio Boost increases the overall maximum volume." The base sentences live only in the
// macro, so an edit there changes this text and HELP_AUDIO_BOOST_WITH_EQUALIZER together. The
// titles match HELP_AUDIO_BOOST row for row.
constexpr LocalizedText HELP_AUDIO_BOOST_MAX_VOLUME =
    AUDIO_BOOST_MAX_VOLUME(L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"");

// Each argument is appended to its language's base sentence. The leading space in eleven of the
// suffixes is what separates the two sentences. The Japanese and Chinese suffixes start without
// one, because those scripts do not put a space between sentences. Worked English result:
// "...overall maximum volume. If Audio Boost is enabled, Audio Equalizer will not be
// effective...". Commas inside the literals do not split macro arguments, because a string literal
// is a single preprocessing token. The macro is undefined right after this constant, so any
// further variant has to be declared above that #undef.
constexpr LocalizedText HELP_AUDIO_BOOST_WITH_EQUALIZER = AUDIO_BOOST_MAX_VOLUME(
    L" If Audio Boost is enabled, Audio Equalizer will not be effective at the maximum volume and only work below the maximum volume. If Audio Boost is disabled, Audio Equalizer will work across all volume ranges.",
    L" Si l'amplification audio est activée, l'égaliseur audio n'agit pas au volume maximal et ne fonctionne qu'en dessous de celui-ci. Si l'amplification audio est désactivée, l'égaliseur audio fonctionne sur toute la plage de volume.",
    L" Ist Audio-Boost aktiviert, wirkt der Audio-Equalizer nicht bei maximaler Lautstärke, sondern nur darunter. Ist Audio-Boost deaktiviert, wirkt der Audio-Equalizer über den gesamten Lautstärkebereich.",
    L" Se il potenziamento audio è attivato, l'equalizzatore audio non ha effetto al volume massimo e funziona solo al di sotto di esso. Se il potenziamento audio è disattivato, l'equalizzatore audio funziona su tutta la gamma di volume.",
    L"オーディオブーストを有効にすると、オーディオイコライザーは最大音量では効果がなく、最大音量未満でのみ機能します。オーディオブーストを無効にすると、オーディオイコライザーはすべての音量範囲で機能します。",
    L" 오디오 부스트를 활성화하면 오디오 이퀄라이저는 최대 볼륨에서는 효과가 없고 최대 볼륨 미만에서만 작동합니다. 오디오 부스트를 비활성화하면 오디오 이퀄라이저가 모든 볼륨 범위에서 작동합니다.",
    L" Si el refuerzo de audio está activado, el ecualizador de audio no tendrá efecto al volumen máximo y solo funcionará por debajo de él. Si el refuerzo de audio está desactivado, el ecualizador de audio funcionará en todo el rango de volumen.",
    L" Als audioboost is ingeschakeld, heeft de audio-equalizer geen effect op het maximale volume en werkt hij alleen daaronder. Als audioboost is uitgeschakeld, werkt de audio-equalizer over het hele volumebereik.",
    L" Если усиление звука включено, аудиоэквалайзер не действует на максимальной громкости и работает только ниже неё. Если усиление звука отключено, аудиоэквалайзер работает во всём диапазоне громкости.",
    L"启用音频增强后，音频均衡器在最大音量时不起作用，仅在低于最大音量时工作。禁用音频增强后，音频均衡器在所有音量范围内均有效。",
    L" Kun äänen tehostus on käytössä, taajuuskorjain ei vaikuta enimmäisäänenvoimakkuudella vaan toimii vain sen alapuolella. Kun äänen tehostus ei ole käytössä, taajuuskorjain toimii koko äänenvoimakkuusalueella.",
    L" Je-li zesílení zvuku zapnuté, zvukový ekvalizér při maximální hlasitosti nepůsobí a funguje jen pod ní. Je-li zesílení zvuku vypnuté, zvukový ekvalizér funguje v celém rozsahu hlasitosti.",
    L" Gdy wzmocnienie dźwięku jest włączone, korektor dźwięku nie działa przy maksymalnej głośności, a jedynie poniżej niej. Gdy wzmocnienie dźwięku jest wyłączone, korektor dźwięku działa w całym zakresie głośności.");

#undef AUDIO_BOOST_MAX_VOLUME

// The five options covered are off, balanced and three boosts, and the boost bands are written out
// as 20 Hz - 250 Hz, 250 Hz - 4 kHz and 4 kHz - 20 kHz. Each band starts where the previous one
// ends. The figures are typed separately in each row, and the Russian row uses its own unit
// abbreviations. Changing a band edge therefore means thirteen matching edits. The title is the
// same as in the two music-preset variants below.
constexpr LocalizedText HELP_AUDIO_EQUALIZER(
    L"[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of audio. Off will not make any changes to the audio. Balance will adjust all of the frequency ranges to be the same volume level (0 dB). Bass Boost will increase the bass range of audio (20 Hz - 250 Hz). Mid Boost will increase the mid range of audio (250 Hz - 4 kHz). Treble Boost will increase the high range of audio (4 kHz - 20 kHz).",
    L"[Égaliseur audio]\nAugmente ou diminue le niveau en décibels de différentes plages de fréquences de l'audio. Désactivé ne modifie pas l'audio. Balance règle toutes les plages de fréquences au même niveau de volume (0 dB). Accentuation des basses augmente la plage des basses (20 Hz - 250 Hz). Accentuation des médiums augmente la plage des médiums (250 Hz - 4 kHz). Accentuation des aigus augmente la plage des aigus (4 kHz - 20 kHz).",
    L"[Audio-Equalizer]\nErhöht oder senkt den Dezibelpegel verschiedener Frequenzbereiche des Tons. Aus verändert den Ton nicht. Balance stellt alle Frequenzbereiche auf denselben Pegel (0 dB) ein. Bass Boost hebt den Bassbereich an (20 Hz - 250 Hz). Mid Boost hebt den Mittenbereich an (250 Hz - 4 kHz). Treble Boost hebt den Höhenbereich an (4 kHz - 20 kHz).",
    L"[Equalizzatore audio]\nAumenta o diminuisce il livello in decibel di diverse gamme di frequenza dell'audio. Disattivato non apporta modifiche all'audio. Bilanciato porta tutte le gamme di frequenza allo stesso livello di volume (0 dB). Potenziamento bassi aumenta la gamma dei bassi (20 Hz - 250 Hz). Potenziamento medi aumenta la gamma dei medi (250 Hz - 4 kHz). Potenziamento alti aumenta la gamma degli alti (4 kHz - 20 kHz).",
    L"[オーディオイコライザー]\nオーディオのさまざまな周波数帯域のデシベルレベルを上げ下げします。オフではオーディオは変更されません。バランスではすべての周波数帯域が同じ音量レベル (0 dB) に調整されます。低音強調では低音域 (20 Hz - 250 Hz) が強調されます。中音強調では中音域 (250 Hz - 4 kHz) が強調されます。高音強調では高音域 (4 kHz - 20 kHz) が強調されます。",
    L"[오디오 이퀄라이저]\n오디오의 여러 주파수 대역의 데시벨 레벨을 높이거나 낮춥니다. 끄기는 오디오를 변경하지 않습니다. 밸런스는 모든 주파수 대역을 같은 볼륨 레벨(0 dB)로 조정합니다. 베이스 부스트는 저음역(20 Hz - 250 Hz)을 높입니다. 미드 부스트는 중음역(250 Hz - 4 kHz)을 높입니다. 트레블 부스트는 고음역(4 kHz - 20 kHz)을 높입니다.",
    L"[Ecualizador de audio]\nAumenta o reduce el nivel en decibelios de distintos rangos de frecuencia del audio. Desactivado no modifica el audio. Balance ajusta todos los rangos de frecuencia al mismo nivel de volumen (0 dB). Refuerzo de graves aumenta el rango de graves (20 Hz - 250 Hz). Refuerzo de medios aumenta el rango de medios (250 Hz - 4 kHz). Refuerzo de agudos aumenta el rango de agudos (4 kHz - 20 kHz).",
    L"[Audio-equalizer]\nVerhoogt of verlaagt het decibelniveau van verschillende frequentiebereiken van het geluid. Uit verandert niets aan het geluid. Gebalanceerd zet alle frequentiebereiken op hetzelfde volumeniveau (0 dB). Bass boost versterkt het basbereik (20 Hz - 250 Hz). Mid boost versterkt het middenbereik (250 Hz - 4 kHz). Treble boost versterkt het hoge bereik (4 kHz - 20 kHz).",
    L"[Аудиоэквалайзер]\nПовышает или понижает уровень в децибелах для разных частотных диапазонов звука. «Выкл.» не изменяет звук. «Баланс» выравнивает все частотные диапазоны до одного уровня громкости (0 дБ). «Усиление басов» усиливает низкие частоты (20 Гц - 250 Гц). «Усиление средних частот» усиливает средние частоты (250 Гц - 4 кГц). «Усиление высоких частот» усиливает высокие частоты (4 кГц - 20 кГц).",
    L"[音频均衡器]\n提高或降低音频不同频段的分贝电平。关闭不会对音频做任何更改。平衡会将所有频段调整为相同的音量电平 (0 dB)。低音增强会增强低音频段 (20 Hz - 250 Hz)。中音增强会增强中音频段 (250 Hz - 4 kHz)。高音增强会增强高音频段 (4 kHz - 20 kHz)。",
    L"[Taajuuskorjain]\nNostaa tai laskee äänen eri taajuusalueiden desibelitasoa. Pois ei muuta ääntä. Tasapaino säätää kaikki taajuusalueet samalle äänenvoimakkuustasolle (0 dB). Matalien äänien korostus vahvistaa bassoaluetta (20 Hz - 250 Hz). Keskiäänten korostus vahvistaa keskialuetta (250 Hz - 4 kHz). Korkeiden äänien korostus vahvistaa diskanttialuetta (4 kHz - 20 kHz).",
    L"[Zvukový ekvalizér]\nZvyšuje nebo snižuje úroveň v decibelech pro různá frekvenční pásma zvuku. Vypnuto zvuk nijak nemění. Vyvážený nastaví všechna frekvenční pásma na stejnou úroveň hlasitosti (0 dB). Zesílení basů zesílí basové pásmo (20 Hz - 250 Hz). Zesílení středů zesílí střední pásmo (250 Hz - 4 kHz). Zesílení výšek zesílí vysoké pásmo (4 kHz - 20 kHz).",
    L"[Korektor dźwięku]\nZwiększa lub zmniejsza poziom w decybelach różnych zakresów częstotliwości dźwięku. Wyłączony nie wprowadza żadnych zmian w dźwięku. Zrównoważony ustawia wszystkie zakresy częstotliwości na ten sam poziom głośności (0 dB). Wzmocnienie basów podbija zakres niskich tonów (20 Hz - 250 Hz). Wzmocnienie średnich tonów podbija zakres średnich tonów (250 Hz - 4 kHz). Wzmocnienie wysokich tonów podbija zakres wysokich tonów (4 kHz - 20 kHz).");

// This version covers five presets: music balance, music enhanced, voice, bass boost at 130 Hz and
// below, and treble boost at 6 kHz and above. It has no off or mid-boost entry, unlike
// HELP_AUDIO_EQUALIZER. HELP_AUDIO_EQUALIZER_MUSIC_PRESETS_SHORT repeats this wording without the
// frequency figures as a separate literal, with no shared macro. A wording change here has to be
// copied there by hand, row by row.
constexpr LocalizedText HELP_AUDIO_EQUALIZER_MUSIC_PRESETS(
    L"[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of audio. Music Balance will adjust the frequency response to give the most natural balance between lows, mids, and highs. Music Enhanced will lower the midrange frequencies slightly. Voice will increase the midrange frequencies of the human voice and reduce environmental noise to improve the clarity with voice communication. Bass Boost will increase the bass range of audio (130 Hz and below). Treble Boost will increase the high range of audio (6 kHz and above).",
    L"[Égaliseur audio]\nAugmente ou diminue le niveau en décibels de différentes plages de fréquences de l'audio. Musique équilibrée ajuste la réponse en fréquence pour obtenir l'équilibre le plus naturel entre graves, médiums et aigus. Musique améliorée abaisse légèrement les fréquences médiums. Voix augmente les fréquences médiums de la voix humaine et réduit le bruit ambiant pour améliorer la clarté des communications vocales. Accentuation des basses augmente la plage des basses (130 Hz et moins). Amplification des aigus augmente la plage des aigus (6 kHz et plus).",
    L"[Audio-Equalizer]\nErhöht oder senkt den Dezibelpegel verschiedener Frequenzbereiche des Tons. Musik ausgewogen passt den Frequenzgang so an, dass Tiefen, Mitten und Höhen möglichst natürlich ausgewogen sind. Musik optimiert senkt die mittleren Frequenzen leicht ab. Stimme hebt die mittleren Frequenzen der menschlichen Stimme an und verringert Umgebungsgeräusche, damit Sprache klarer übertragen wird. Bassboost hebt den Bassbereich an (130 Hz und darunter). Höhenboost hebt den Höhenbereich an (6 kHz und darüber).",
    L"[Equalizzatore audio]\nAumenta o diminuisce il livello in decibel di diverse gamme di frequenza dell'audio. Musica bilanciata regola la risposta in frequenza per ottenere l'equilibrio più naturale tra bassi, medi e alti. Musica migliorata abbassa leggermente le frequenze medie. Voce aumenta le frequenze medie della voce umana e riduce il rumore ambientale per migliorare la chiarezza nella comunicazione vocale. Potenziamento bassi aumenta la gamma dei bassi (130 Hz e inferiori). Potenziamento alti aumenta la gamma degli alti (6 kHz e superiori).",
    L"[オーディオイコライザー]\nオーディオのさまざまな周波数帯域のデシベルレベルを上げ下げします。ミュージックバランスでは、低音・中音・高音が最も自然なバランスになるよう周波数特性が調整されます。ミュージック強化では中音域の周波数がわずかに下げられます。音声では人の声の中音域の周波数が強調され、周囲の騒音が低減されて音声通話が聞き取りやすくなります。低音強調では低音域 (130 Hz 以下) が強調されます。高音強調では高音域 (6 kHz 以上) が強調されます。",
    L"[오디오 이퀄라이저]\n오디오의 여러 주파수 대역의 데시벨 레벨을 높이거나 낮춥니다. 음악 밸런스는 저음, 중음, 고음 사이에서 가장 자연스러운 균형을 이루도록 주파수 응답을 조정합니다. 음악 향상은 중음역 주파수를 약간 낮춥니다. 음성은 사람 목소리의 중음역 주파수를 높이고 주변 소음을 줄여 음성 통화의 명료도를 높입니다. 베이스 부스트는 저음역(130 Hz 이하)을 높입니다. 트레블 부스트는 고음역(6 kHz 이상)을 높입니다.",
    L"[Ecualizador de audio]\nAumenta o reduce el nivel en decibelios de distintos rangos de frecuencia del audio. Música equilibrada ajusta la respuesta en frecuencia para lograr el equilibrio más natural entre graves, medios y agudos. Música mejorada reduce ligeramente las frecuencias medias. Voz aumenta las frecuencias medias de la voz humana y reduce el ruido ambiental para mejorar la claridad de la comunicación por voz. Refuerzo de graves aumenta el rango de graves (130 Hz o menos). Refuerzo de agudos aumenta el rango de agudos (6 kHz o más).",
    L"[Audio-equalizer]\nVerhoogt of verlaagt het decibelniveau van verschillende frequentiebereiken van het geluid. Muziek gebalanceerd past de frequentierespons aan voor de meest natuurlijke balans tussen lage, middenhoge en hoge tonen. Muziek verbeterd verlaagt de middenfrequenties licht. Stem versterkt de middenfrequenties van de menselijke stem en vermindert omgevingsgeluid voor een duidelijkere spraakcommunicatie. Bass Boost versterkt het basbereik (130 Hz en lager). Treble Boost versterkt het hoge bereik (6 kHz en hoger).",
    L"[Аудиоэквалайзер]\nПовышает или понижает уровень в децибелах для разных частотных диапазонов звука. «Музыка: баланс» настраивает частотную характеристику для наиболее естественного баланса низких, средних и высоких частот. «Музыка: улучшенный» слегка понижает средние частоты. «Голос» усиливает средние частоты человеческого голоса и снижает окружающий шум, делая голосовую связь разборчивее. «Усиление басов» усиливает низкие частоты (130 Гц и ниже). «Усиление высоких частот» усиливает высокие частоты (6 кГц и выше).",
    L"[音频均衡器]\n提高或降低音频不同频段的分贝电平。音乐平衡会调整频率响应，使低音、中音和高音之间达到最自然的平衡。音乐增强会略微降低中音频率。人声会提高人声的中音频率并降低环境噪音，使语音通话更加清晰。低音增强会增强低音频段 (130 Hz 及以下)。高音增强会增强高音频段 (6 kHz 及以上)。",
    L"[Taajuuskorjain]\nNostaa tai laskee äänen eri taajuusalueiden desibelitasoa. Musiikki tasapainotettu säätää taajuusvastetta niin, että bassot, keskiäänet ja diskantit ovat mahdollisimman luonnollisessa tasapainossa. Musiikki parannettu laskee keskitaajuuksia hieman. Puhe korostaa ihmisäänen keskitaajuuksia ja vähentää ympäristön melua, jotta puheyhteys on selkeämpi. Bassokorostus vahvistaa bassoaluetta (130 Hz ja alle). Diskanttikorostus vahvistaa diskanttialuetta (6 kHz ja yli).",
    L"[Zvukový ekvalizér]\nZvyšuje nebo snižuje úroveň v decibelech pro různá frekvenční pásma zvuku. Hudba vyvážená upraví frekvenční charakteristiku pro co nejpřirozenější rovnováhu mezi basy, středy a výškami. Hudba vylepšená mírně sníží střední frekvence. Hlas zvýrazní střední frekvence lidského hlasu a omezí okolní hluk, aby byla hlasová komunikace srozumitelnější. Zesílení basů zesílí basové pásmo (130 Hz a méně). Zesílení výšek zesílí vysoké pásmo (6 kHz a více).",
    L"[Korektor dźwięku]\nZwiększa lub zmniejsza poziom w decybelach różnych zakresów częstotliwości dźwięku. Muzyka zrównoważona dostosowuje charakterystykę częstotliwościową, aby uzyskać najbardziej naturalną równowagę między niskimi, średnimi i wysokimi tonami. Muzyka wzbogacona lekko obniża średnie częstotliwości. Głos podbija średnie częstotliwości ludzkiego głosu i redukuje hałas otoczenia, aby poprawić wyrazistość komunikacji głosowej. Wzmocnienie basów podbija zakres niskich tonów (130 Hz i mniej). Wzmocnienie wysokich tonów podbija zakres wysokich tonów (6 kHz i więcej).");

// The same explanation without the frequency figures.
constexpr LocalizedText HELP_AUDIO_EQUALIZER_MUSIC_PRESETS_SHORT(
    L"[Audio Equalizer]\nIncrease / decrease the decibel level of different frequency ranges of audio. Music Balance will adjust the frequency response to give the most natural balance between lows, mids, and highs. Music Enhanced will lower the midrange frequencies slightly. Voice will increase the midrange frequencies of the human voice and reduce environmental noise to improve the clarity with voice communication. Bass Boost will increase the bass range of audio. Treble Boost will increase the high range of audio.",
    L"[Égaliseur audio]\nAugmente ou diminue le niveau en décibels de différentes plages de fréquences de l'audio. Musique équilibrée ajuste la réponse en fréquence pour obtenir l'équilibre le plus naturel entre graves, médiums et aigus. Musique améliorée abaisse légèrement les fréquences médiums. Voix augmente les fréquences médiums de la voix humaine et réduit le bruit ambiant pour améliorer la clarté des communications vocales. Accentuation des basses augmente la plage des basses. Amplification des aigus augmente la plage des aigus.",
    L"[Audio-Equalizer]\nErhöht oder senkt den Dezibelpegel verschiedener Frequenzbereiche des Tons. Musik ausgewogen passt den Frequenzgang so an, dass Tiefen, Mitten und Höhen möglichst natürlich ausgewogen sind. Musik optimiert senkt die mittleren Frequenzen leicht ab. Stimme hebt die mittleren Frequenzen der menschlichen Stimme an und verringert Umgebungsgeräusche, damit Sprache klarer übertragen wird. Bassboost hebt den Bassbereich an. Höhenboost hebt den Höhenbereich an.",
    L"[Equalizzatore audio]\nAumenta o diminuisce il livello in decibel di diverse gamme di frequenza dell'audio. Musica bilanciata regola la risposta in frequenza per ottenere l'equilibrio più naturale tra bassi, medi e alti. Musica migliorata abbassa leggermente le frequenze medie. Voce aumenta le frequenze medie della voce umana e riduce il rumore ambientale per migliorare la chiarezza nella comunicazione vocale. Potenziamento bassi aumenta la gamma dei bassi. Potenziamento alti aumenta la gamma degli alti.",
    L"[オーディオイコライザー]\nオーディオのさまざまな周波数帯域のデシベルレベルを上げ下げします。ミュージックバランスでは、低音・中音・高音が最も自然なバランスになるよう周波数特性が調整されます。ミュージック強化では中音域の周波数がわずかに下げられます。音声では人の声の中音域の周波数が強調され、周囲の騒音が低減されて音声通話が聞き取りやすくなります。低音強調では低音域が強調されます。高音強調では高音域が強調されます。",
    L"[오디오 이퀄라이저]\n오디오의 여러 주파수 대역의 데시벨 레벨을 높이거나 낮춥니다. 음악 밸런스는 저음, 중음, 고음 사이에서 가장 자연스러운 균형을 이루도록 주파수 응답을 조정합니다. 음악 향상은 중음역 주파수를 약간 낮춥니다. 음성은 사람 목소리의 중음역 주파수를 높이고 주변 소음을 줄여 음성 통화의 명료도를 높입니다. 베이스 부스트는 저음역을 높입니다. 트레블 부스트는 고음역을 높입니다.",
    L"[Ecualizador de audio]\nAumenta o reduce el nivel en decibelios de distintos rangos de frecuencia del audio. Música equilibrada ajusta la respuesta en frecuencia para lograr el equilibrio más natural entre graves, medios y agudos. Música mejorada reduce ligeramente las frecuencias medias. Voz aumenta las frecuencias medias de la voz humana y reduce el ruido ambiental para mejorar la claridad de la comunicación por voz. Refuerzo de graves aumenta el rango de graves. Refuerzo de agudos aumenta el rango de agudos.",
    L"[Audio-equalizer]\nVerhoogt of verlaagt het decibelniveau van verschillende frequentiebereiken van het geluid. Muziek gebalanceerd past de frequentierespons aan voor de meest natuurlijke balans tussen lage, middenhoge en hoge tonen. Muziek verbeterd verlaagt de middenfrequenties licht. Stem versterkt de middenfrequenties van de menselijke stem en vermindert omgevingsgeluid voor een duidelijkere spraakcommunicatie. Bass Boost versterkt het basbereik. Treble Boost versterkt het hoge bereik.",
    L"[Аудиоэквалайзер]\nПовышает или понижает уровень в децибелах для разных частотных диапазонов звука. «Музыка: баланс» настраивает частотную характеристику для наиболее естественного баланса низких, средних и высоких частот. «Музыка: улучшенный» слегка понижает средние частоты. «Голос» усиливает средние частоты человеческого голоса и снижает окружающий шум, делая голосовую связь разборчивее. «Усиление басов» усиливает низкие частоты. «Усиление высоких частот» усиливает высокие частоты.",
    L"[音频均衡器]\n提高或降低音频不同频段的分贝电平。音乐平衡会调整频率响应，使低音、中音和高音之间达到最自然的平衡。音乐增强会略微降低中音频率。人声会提高人声的中音频率并降低环境噪音，使语音通话更加清晰。低音增强会增强低音频段。高音增强会增强高音频段。",
    L"[Taajuuskorjain]\nNostaa tai laskee äänen eri taajuusalueiden desibelitasoa. Musiikki tasapainotettu säätää taajuusvastetta niin, että bassot, keskiäänet ja diskantit ovat mahdollisimman luonnollisessa tasapainossa. Musiikki parannettu laskee keskitaajuuksia hieman. Puhe korostaa ihmisäänen keskitaajuuksia ja vähentää ympäristön melua, jotta puheyhteys on selkeämpi. Bassokorostus vahvistaa bassoaluetta. Diskanttikorostus vahvistaa diskanttialuetta.",
    L"[Zvukový ekvalizér]\nZvyšuje nebo snižuje úroveň v decibelech pro různá frekvenční pásma zvuku. Hudba vyvážená upraví frekvenční charakteristiku pro co nejpřirozenější rovnováhu mezi basy, středy a výškami. Hudba vylepšená mírně sníží střední frekvence. Hlas zvýrazní střední frekvence lidského hlasu a omezí okolní hluk, aby byla hlasová komunikace srozumitelnější. Zesílení basů zesílí basové pásmo. Zesílení výšek zesílí vysoké pásmo.",
    L"[Korektor dźwięku]\nZwiększa lub zmniejsza poziom w decybelach różnych zakresów częstotliwości dźwięku. Muzyka zrównoważona dostosowuje charakterystykę częstotliwościową, aby uzyskać najbardziej naturalną równowagę między niskimi, średnimi i wysokimi tonami. Muzyka wzbogacona lekko obniża średnie częstotliwości. Głos podbija średnie częstotliwości ludzkiego głosu i redukuje hałas otoczenia, aby poprawić wyrazistość komunikacji głosowej. Wzmocnienie basów podbija zakres niskich tonów. Wzmocnienie wysokich tonów podbija zakres wysokich tonów.");

// The quotation marks around the setting name are typographic characters that differ by language,
// such as “ ”, « », „ “, ‘ ’, 「」 and ” ”. They are ordinary characters inside the wide literals,
// not string delimiters. A plain ASCII double quote put in their place would end the literal early
// unless it is escaped as \". These rows, like the others, hold non-ASCII characters directly in
// the source. The file therefore has to be compiled with the encoding it is saved in, or those
// rows come out garbled.
constexpr LocalizedText HELP_HD_SPEAKER_ACCESSORY(
    L"[HD Speaker Accessory]\nIf the “HD Speaker Accessory” setting is activated, you can hear optimal sound from the connected HD speakers.",
    L"[Accessoire haut-parleurs HD]\nSi le réglage « Accessoire haut-parleurs HD » est activé, vous profitez d'un son optimal avec les haut-parleurs HD connectés.",
    L"[HD-Lautsprecherzubehör]\nWenn die Einstellung „HD-Lautsprecherzubehör“ aktiviert ist, hören Sie optimalen Klang über die angeschlossenen HD-Lautsprecher.",
    L"[Accessorio altoparlanti HD]\nSe l'impostazione “Accessorio altoparlanti HD” è attivata, è possibile ascoltare un suono ottimale dagli altoparlanti HD collegati.",
    L"[HDスピーカーアクセサリー]\n「HDスピーカーアクセサリー」設定を有効にすると、接続した HD スピーカーから最適なサウンドを聴くことができます。",
    L"[HD 스피커 액세서리]\n“HD 스피커 액세서리” 설정을 활성화하면 연결된 HD 스피커에서 최적의 사운드를 들을 수 있습니다.",
    L"[Accesorio de altavoces HD]\nSi el ajuste «Accesorio de altavoces HD» está activado, podrá escuchar un sonido óptimo a través de los altavoces HD conectados.",
    L"[HD-luidsprekeraccessoire]\nAls de instelling ‘HD-luidsprekeraccessoire’ is ingeschakeld, hoort u optimaal geluid via de aangesloten HD-luidsprekers.",
    L"[Аксессуар HD-динамиков]\nЕсли параметр «Аксессуар HD-динамиков» включён, подключённые HD-динамики обеспечивают оптимальный звук.",
    L"[HD 扬声器配件]\n启用“HD 扬声器配件”设置后，您可以从连接的 HD 扬声器中听到最佳音效。",
    L"[HD-kaiutinlisävaruste]\nKun ”HD-kaiutinlisävaruste”-asetus on käytössä, kuulet optimaalisen äänen liitetyistä HD-kaiuttimista.",
    L"[Příslušenství HD reproduktorů]\nKdyž je zapnuté nastavení „Příslušenství HD reproduktorů“, uslyšíte z připojených HD reproduktorů optimální zvuk.",
    L"[Akcesorium głośników HD]\nGdy ustawienie „Akcesorium głośników HD” jest włączone, podłączone głośniki HD zapewniają optymalny dźwięk.");

// The title names one fixed microphone in every row, with the translation wrapped around the name,
// rather than taking the name through %s. The getter's caller therefore has nothing to fill in.
// The body matches HELP_SPEAKERS sentence for sentence, with only the device word changed. Edits
// to the shared wording belong in both tables.
constexpr LocalizedText HELP_PARTNER_MIC(
    L"[Aurelon Mic]\nSelect your microphone correctly to enjoy optimized audio quality.",
    L"[Micro Aurelon]\nSélectionnez correctement votre micro pour profiter d'une qualité audio optimisée.",
    L"[Aurelon-Mikrofon]\nWählen Sie Ihr Mikrofon richtig aus, um eine optimierte Audioqualität zu genießen.",
    L"[Microfono Aurelon]\nSelezionare correttamente il microfono per ottenere una qualità audio ottimizzata.",
    L"[Aurelon マイク]\n最適な音質を楽しむために、お使いのマイクを正しく選択してください。",
    L"[Aurelon 마이크]\n최적화된 음질을 즐기려면 마이크를 올바르게 선택하십시오.",
    L"[Micrófono Aurelon]\nSeleccione correctamente su micrófono para disfrutar de una calidad de audio optimizada.",
    L"[Aurelon-microfoon]\nSelecteer de juiste microfoon om van een geoptimaliseerde audiokwaliteit te genieten.",
    L"[Микрофон Aurelon]\nПравильно выберите микрофон, чтобы получить оптимальное качество звука.",
    L"[Aurelon 麦克风]\n请正确选择您的麦克风，以获得优化的音质。",
    L"[Aurelon-mikrofoni]\nValitse mikrofonisi oikein, niin saat optimoidun äänenlaadun.",
    L"[Mikrofon Aurelon]\nSprávně vyberte svůj mikrofon, abyste si užili optimalizovanou kvalitu zvuku.",
    L"[Mikrofon Aurelon]\nPrawidłowo wybierz mikrofon, aby cieszyć się zoptymalizowaną jakością dźwięku.");

// This is the speaker counterpart of HELP_PARTNER_MIC, and each row has the same sentence
// structure with speakers instead of the microphone. It has no placeholder, so the text reaches
// the caller ready to show.
constexpr LocalizedText HELP_SPEAKERS(
    L"[Speakers]\nSelect your speakers correctly to enjoy optimized audio quality.",
    L"[Haut-parleurs]\nSélectionnez correctement vos haut-parleurs pour profiter d'une qualité audio optimisée.",
    L"[Lautsprecher]\nWählen Sie Ihre Lautsprecher richtig aus, um eine optimierte Audioqualität zu genießen.",
    L"[Altoparlanti]\nSelezionare correttamente gli altoparlanti per ottenere una qualità audio ottimizzata.",
    L"[スピーカー]\n最適な音質を楽しむために、お使いのスピーカーを正しく選択してください。",
    L"[스피커]\n최적화된 음질을 즐기려면 스피커를 올바르게 선택하십시오.",
    L"[Altavoces]\nSeleccione correctamente sus altavoces para disfrutar de una calidad de audio optimizada.",
    L"[Luidsprekers]\nSelecteer de juiste luidsprekers om van een geoptimaliseerde audiokwaliteit te genieten.",
    L"[Динамики]\nПравильно выберите динамики, чтобы получить оптимальное качество звука.",
    L"[扬声器]\n请正确选择您的扬声器，以获得优化的音质。",
    L"[Kaiuttimet]\nValitse kaiuttimesi oikein, niin saat optimoidun äänenlaadun.",
    L"[Reproduktory]\nSprávně vyberte své reproduktory, abyste si užili optimalizovanou kvalitu zvuku.",
    L"[Głośniki]\nPrawidłowo wybierz głośniki, aby cieszyć się zoptymalizowaną jakością dźwięku.");

// --- Links, radio connection and FM radio

constexpr LocalizedText HELP_RADIO_TRANSMIT_GAIN(
    L"[Radio Transmit Gain]\nRadio Transmit Gain is to adjust the microphone gain (Low, Medium, High) for radio output amplification which is audio out from %s to connected two-way radio. Changing the Radio Transmit Gain does not affect the volume level of wired or wireless mobile phone connected to %s.",
    L"[Gain d'émission radio]\nLe gain d'émission radio permet de régler le gain du micro (Faible, Moyen, Élevé) pour l'amplification de la sortie radio, c'est-à-dire l'audio envoyé par %s vers la radio bidirectionnelle connectée. La modification du gain d'émission radio n'affecte pas le volume du téléphone mobile filaire ou sans fil connecté à %s.",
    L"[Funk-Sendeverstärkung]\nMit der Funk-Sendeverstärkung stellen Sie die Mikrofonverstärkung (Niedrig, Mittel, Hoch) für die Funkausgabe ein, also für den Ton, den %s an das angeschlossene Funkgerät ausgibt. Eine Änderung der Funk-Sendeverstärkung wirkt sich nicht auf die Lautstärke eines kabelgebundenen oder drahtlosen Mobiltelefons aus, das mit %s verbunden ist.",
    L"[Guadagno trasmissione radio]\nIl guadagno di trasmissione radio regola il guadagno del microfono (Basso, Medio, Alto) per l'amplificazione dell'uscita radio, ovvero l'audio inviato da %s alla radio ricetrasmittente collegata. La modifica del guadagno di trasmissione radio non influisce sul volume del cellulare, cablato o wireless, collegato a %s.",
    L"[無線送信ゲイン]\n無線送信ゲインは、%s から接続された無線機へ出力される音声の増幅のためにマイクゲイン (低、中、高) を調整するものです。無線送信ゲインを変更しても、%s に接続された有線または無線の携帯電話の音量には影響しません。",
    L"[무전기 송신 게인]\n무전기 송신 게인은 %s에서 연결된 양방향 무전기로 출력되는 오디오의 증폭을 위해 마이크 게인(낮음, 중간, 높음)을 조정합니다. 무전기 송신 게인을 변경해도 %s에 연결된 유선 또는 무선 휴대폰의 볼륨에는 영향을 주지 않습니다.",
    L"[Ganancia de transmisión de radio]\nLa ganancia de transmisión de radio ajusta la ganancia del micrófono (Bajo, Medio, Alto) para la amplificación de la salida de radio, es decir, el audio que sale de %s hacia la radio bidireccional conectada. Cambiar la ganancia de transmisión de radio no afecta al volumen del teléfono móvil con cable o inalámbrico conectado a %s.",
    L"[Zendversterking radio]\nMet de zendversterking radio stelt u de microfoonversterking (Laag, Gemiddeld, Hoog) in voor de versterking van de radio-uitvoer, dus het geluid dat %s naar de aangesloten portofoon stuurt. Het wijzigen van de zendversterking heeft geen invloed op het volume van een bekabelde of draadloze mobiele telefoon die met %s is verbonden.",
    L"[Усиление передачи рации]\nУсиление передачи рации регулирует усиление микрофона (Низкий, Средний, Высокий) для звука, который %s выводит на подключённую рацию. Изменение усиления передачи рации не влияет на громкость проводного или беспроводного мобильного телефона, подключённого к %s.",
    L"[电台发射增益]\n电台发射增益用于调整麦克风增益（低、中、高），以放大从 %s 输出到所连接对讲机的音频。更改电台发射增益不会影响连接到 %s 的有线或无线手机的音量。",
    L"[Radiolähetyksen vahvistus]\nRadiolähetyksen vahvistuksella säädetään mikrofonin vahvistusta (Matala, Keskitaso, Korkea) radiolähtöä varten eli ääntä, jonka %s lähettää liitettyyn radiopuhelimeen. Radiolähetyksen vahvistuksen muuttaminen ei vaikuta laitteeseen %s liitetyn langallisen tai langattoman matkapuhelimen äänenvoimakkuuteen.",
    L"[Zisk vysílání vysílačky]\nZisk vysílání vysílačky slouží k nastavení zisku mikrofonu (Nízká, Střední, Vysoká) pro zesílení výstupu do vysílačky, tedy zvuku, který %s posílá do připojené vysílačky. Změna zisku vysílání nemá vliv na hlasitost drátového ani bezdrátového mobilního telefonu připojeného k zařízení %s.",
    L"[Wzmocnienie nadawania radia]\nWzmocnienie nadawania radia służy do regulacji wzmocnienia mikrofonu (Niski, Średni, Wysoki) dla sygnału wyjściowego radia, czyli dźwięku wysyłanego z %s do podłączonego radiotelefonu. Zmiana wzmocnienia nadawania radia nie wpływa na głośność przewodowego ani bezprzewodowego telefonu komórkowego podłączonego do %s.");

// Every row holds exactly two %s, and both take the model name. Worked English example with the
// model "ABC": "...Channel between ABC and Bluetooth headset. Audio Channel will automatically
// close if there is no audio signal coming back from ABC for [Audio Channel Timeout] seconds...".
// With printf-style formatting, passing fewer than two arguments is undefined behaviour. Because
// both values are the same, word order that differs between languages does not matter. The
// bracketed name inside the body is plain text; only the bracket before the first newline is the
// title. The stated default of 5 seconds lies inside the 3 to 60 range given by
// GetAudioChannelTimeoutRangeText.
constexpr LocalizedText HELP_AUDIO_CHANNEL_TIMEOUT(
    L"[Audio Channel Timeout]\nAudio Channel Timeout is audio idle time condition to close Bluetooth Audio Channel between %s and Bluetooth headset. Audio Channel will automatically close if there is no audio signal coming back from %s for [Audio Channel Timeout] seconds. The default value is 5 seconds.",
    L"[Délai du canal audio]\nLe délai du canal audio est la durée d'inactivité audio au bout de laquelle le canal audio Bluetooth entre %s et le casque Bluetooth se ferme. Le canal audio se ferme automatiquement si aucun signal audio ne revient de %s pendant [Délai du canal audio] secondes. La valeur par défaut est de 5 secondes.",
    L"[Audiokanal-Zeitlimit]\nDas Audiokanal-Zeitlimit ist die Audio-Ruhezeit, nach der der Bluetooth-Audiokanal zwischen %s und dem Bluetooth-Headset geschlossen wird. Der Audiokanal wird automatisch geschlossen, wenn [Audiokanal-Zeitlimit] Sekunden lang kein Audiosignal von %s zurückkommt. Der Standardwert beträgt 5 Sekunden.",
    L"[Timeout canale audio]\nIl timeout del canale audio è il tempo di inattività audio dopo il quale si chiude il canale audio Bluetooth tra %s e l'auricolare Bluetooth. Il canale audio si chiude automaticamente se da %s non arriva alcun segnale audio per [Timeout canale audio] secondi. Il valore predefinito è 5 secondi.",
    L"[オーディオチャンネルタイムアウト]\nオーディオチャンネルタイムアウトは、%s と Bluetooth ヘッドセットの間の Bluetooth オーディオチャンネルを閉じるための音声の無通信時間です。%s から [オーディオチャンネルタイムアウト] 秒間オーディオ信号が戻ってこない場合、オーディオチャンネルは自動的に閉じます。初期値は 5 秒です。",
    L"[오디오 채널 시간 제한]\n오디오 채널 시간 제한은 %s와(과) 블루투스 헤드셋 사이의 블루투스 오디오 채널을 닫기 위한 오디오 유휴 시간 조건입니다. %s에서 [오디오 채널 시간 제한] 초 동안 오디오 신호가 돌아오지 않으면 오디오 채널이 자동으로 닫힙니다. 기본값은 5초입니다.",
    L"[Tiempo de espera del canal de audio]\nEl tiempo de espera del canal de audio es el tiempo de inactividad del audio tras el cual se cierra el canal de audio Bluetooth entre %s y el auricular Bluetooth. El canal de audio se cerrará automáticamente si no vuelve ninguna señal de audio de %s durante [Tiempo de espera del canal de audio] segundos. El valor predeterminado es de 5 segundos.",
    L"[Time-out audiokanaal]\nDe time-out audiokanaal is de tijd zonder audio waarna het Bluetooth-audiokanaal tussen %s en de Bluetooth-headset wordt gesloten. Het audiokanaal wordt automatisch gesloten als er gedurende [Time-out audiokanaal] seconden geen audiosignaal van %s terugkomt. De standaardwaarde is 5 seconden.",
    L"[Тайм-аут аудиоканала]\nТайм-аут аудиоканала — это время простоя звука, после которого закрывается аудиоканал Bluetooth между %s и Bluetooth-гарнитурой. Аудиоканал закрывается автоматически, если от %s не поступает звуковой сигнал в течение [Тайм-аут аудиоканала] секунд. Значение по умолчанию — 5 секунд.",
    L"[音频通道超时]\n音频通道超时是关闭 %s 与蓝牙耳机之间蓝牙音频通道的音频空闲时间条件。如果 %s 在 [音频通道超时] 秒内没有返回音频信号，音频通道将自动关闭。默认值为 5 秒。",
    L"[Äänikanavan aikakatkaisu]\nÄänikanavan aikakatkaisu on äänettömän ajan ehto, jonka jälkeen laitteen %s ja Bluetooth-kuulokkeen välinen Bluetooth-äänikanava suljetaan. Äänikanava sulkeutuu automaattisesti, jos laitteesta %s ei palaa äänisignaalia [Äänikanavan aikakatkaisu] sekuntiin. Oletusarvo on 5 sekuntia.",
    L"[Časový limit zvukového kanálu]\nČasový limit zvukového kanálu je doba nečinnosti zvuku, po které se zavře zvukový kanál Bluetooth mezi zařízením %s a náhlavní soupravou Bluetooth. Zvukový kanál se automaticky zavře, pokud ze zařízení %s po dobu [Časový limit zvukového kanálu] sekund nepřichází žádný zvukový signál. Výchozí hodnota je 5 sekund.",
    L"[Limit czasu kanału audio]\nLimit czasu kanału audio to czas bezczynności dźwięku, po którym zamykany jest kanał audio Bluetooth między %s a zestawem słuchawkowym Bluetooth. Kanał audio zamknie się automatycznie, jeśli przez [Limit czasu kanału audio] s z %s nie wróci żaden sygnał audio. Wartość domyślna to 5 sekund.");

// The text only describes the disabled state, where no smartphone can connect. It does not
// describe the enabled state or any default, and it has no placeholder.
constexpr LocalizedText HELP_SMARTPHONE_CONNECTION(
    L"[Smartphone Connection]\nWhen Smartphone Connection is disabled, you cannot connect to the smartphone.",
    L"[Connexion smartphone]\nLorsque la connexion smartphone est désactivée, vous ne pouvez pas vous connecter au smartphone.",
    L"[Smartphone-Verbindung]\nWenn die Smartphone-Verbindung deaktiviert ist, können Sie keine Verbindung zum Smartphone herstellen.",
    L"[Connessione smartphone]\nQuando la connessione smartphone è disattivata, non è possibile collegarsi allo smartphone.",
    L"[スマートフォン接続]\nスマートフォン接続を無効にすると、スマートフォンに接続できません。",
    L"[스마트폰 연결]\n스마트폰 연결을 비활성화하면 스마트폰에 연결할 수 없습니다.",
    L"[Conexión del smartphone]\nCuando la conexión del smartphone está desactivada, no puede conectarse al smartphone.",
    L"[Smartphoneverbinding]\nAls de smartphoneverbinding is uitgeschakeld, kunt u geen verbinding maken met de smartphone.",
    L"[Подключение смартфона]\nЕсли подключение смартфона отключено, подключиться к смартфону невозможно.",
    L"[智能手机连接]\n禁用智能手机连接后，您将无法连接到智能手机。",
    L"[Älypuhelinyhteys]\nKun älypuhelinyhteys on poistettu käytöstä, et voi muodostaa yhteyttä älypuhelimeen.",
    L"[Připojení chytrého telefonu]\nKdyž je připojení chytrého telefonu vypnuté, nemůžete se k chytrému telefonu připojit.",
    L"[Połączenie ze smartfonem]\nGdy połączenie ze smartfonem jest wyłączone, nie można połączyć się ze smartfonem.");

// The text only describes what disabling does. The German row uses "UKW-Radio", matching the
// German rows of HELP_SMART_VOLUME_CONTROL and HELP_FM_STATION_GUIDE, and no row holds '%'.
constexpr LocalizedText HELP_FM_RADIO(
    L"[FM Radio]\nWhen the FM Radio is disabled, you cannot use the FM Radio.",
    L"[Radio FM]\nLorsque la radio FM est désactivée, vous ne pouvez pas utiliser la radio FM.",
    L"[UKW-Radio]\nWenn das UKW-Radio deaktiviert ist, können Sie das UKW-Radio nicht verwenden.",
    L"[Radio FM]\nQuando la radio FM è disattivata, non è possibile utilizzarla.",
    L"[FMラジオ]\nFM ラジオを無効にすると、FM ラジオを使用できません。",
    L"[FM 라디오]\nFM 라디오를 비활성화하면 FM 라디오를 사용할 수 없습니다.",
    L"[Radio FM]\nCuando la radio FM está desactivada, no puede utilizar la radio FM.",
    L"[FM-radio]\nAls de FM-radio is uitgeschakeld, kunt u de FM-radio niet gebruiken.",
    L"[FM-радио]\nЕсли FM-радио отключено, пользоваться FM-радио невозможно.",
    L"[FM 收音机]\n禁用 FM 收音机后，您将无法使用 FM 收音机。",
    L"[FM-radio]\nKun FM-radio on poistettu käytöstä, et voi käyttää FM-radiota.",
    L"[Rádio FM]\nKdyž je rádio FM vypnuté, nemůžete rádio FM používat.",
    L"[Radio FM]\nGdy radio FM jest wyłączone, nie można z niego korzystać.");

// Every row states two cases. When the setting is on, station frequencies are announced by voice
// prompt. When it is off, they are announced only while scanning. Both halves need to stay in each
// row if the wording is edited, so that no language loses the scanning exception. It has no
// placeholder.
constexpr LocalizedText HELP_FM_STATION_GUIDE(
    L"[FM Station Guide]\nWhen FM Station Guide is enabled, FM station frequencies are given by voice prompts. When disabled, FM station frequencies are not given except during scanning.",
    L"[Guide des stations FM]\nLorsque le guide des stations FM est activé, les fréquences des stations FM sont annoncées par des messages vocaux. Lorsqu'il est désactivé, elles ne sont annoncées que pendant la recherche.",
    L"[UKW-Senderansage]\nWenn die UKW-Senderansage aktiviert ist, werden die Frequenzen der UKW-Sender per Sprachansage mitgeteilt. Ist sie deaktiviert, werden die Frequenzen nur während des Sendersuchlaufs angesagt.",
    L"[Guida stazioni FM]\nQuando la guida stazioni FM è attivata, le frequenze delle stazioni FM vengono annunciate dai messaggi vocali. Quando è disattivata, le frequenze non vengono annunciate, tranne durante la scansione.",
    L"[FM局ガイド]\nFM局ガイドを有効にすると、FM 局の周波数が音声ガイダンスで案内されます。無効にすると、スキャン中以外は周波数が案内されません。",
    L"[FM 방송국 안내]\nFM 방송국 안내를 활성화하면 FM 방송국 주파수를 음성 안내로 알려 줍니다. 비활성화하면 검색 중을 제외하고는 주파수를 알려 주지 않습니다.",
    L"[Guía de emisoras FM]\nCuando la guía de emisoras FM está activada, las frecuencias de las emisoras FM se anuncian mediante indicaciones de voz. Cuando está desactivada, las frecuencias no se anuncian, excepto durante la búsqueda.",
    L"[FM-zendergids]\nAls de FM-zendergids is ingeschakeld, worden de frequenties van FM-zenders via gesproken meldingen genoemd. Als deze is uitgeschakeld, worden de frequenties alleen tijdens het zoeken genoemd.",
    L"[Подсказки FM-станций]\nЕсли подсказки FM-станций включены, частоты FM-станций сообщаются голосовыми подсказками. Если они отключены, частоты сообщаются только во время поиска.",
    L"[FM 电台指引]\n启用 FM 电台指引后，FM 电台频率将通过语音提示播报。禁用后，除扫描期间外不会播报 FM 电台频率。",
    L"[FM-asemaopas]\nKun FM-asemaopas on käytössä, FM-asemien taajuudet kerrotaan ääniopasteilla. Kun se ei ole käytössä, taajuuksia ei kerrota muulloin kuin haun aikana.",
    L"[Průvodce stanicemi FM]\nKdyž je průvodce stanicemi FM zapnutý, frekvence stanic FM se oznamují hlasovými výzvami. Když je vypnutý, frekvence se oznamují pouze během vyhledávání.",
    L"[Przewodnik stacji FM]\nGdy przewodnik stacji FM jest włączony, częstotliwości stacji FM są podawane w komunikatach głosowych. Gdy jest wyłączony, częstotliwości są podawane tylko podczas wyszukiwania.");

// Every getter below follows this pattern. It hands uiLanguage to LocalizedText::In on its
// constant and returns that row. It does no caching, trimming or formatting, so each call asks In
// again and any %s is left for the caller to fill. Because the constants are constexpr, they are
// fully built during compilation. They also have internal linkage, so a getter called during
// another file's static initialization still finds its table ready.
CString GetHelpTextPacketLossConcealment(int uiLanguage) { return HELP_PACKET_LOSS_CONCEALMENT.In(uiLanguage); }
// Returns the high-quality A2DP row for uiLanguage. No row holds a placeholder, so the result
// needs no format arguments.
CString GetHelpTextHighQualityA2dp(int uiLanguage) { return HELP_HIGH_QUALITY_A2DP.In(uiLanguage); }
// Returns the microphone-boosting row for uiLanguage. The result has no placeholder and can be
// shown as it comes back.
CString GetHelpTextMicrophoneBoosting(int uiLanguage) { return HELP_MICROPHONE_BOOSTING.In(uiLanguage); }
// Returns the sidetone row for uiLanguage. The result has no placeholder and can be shown as it
// comes back.
CString GetHelpTextSidetone(int uiLanguage) { return HELP_SIDETONE.In(uiLanguage); }
// Only the Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish rows hold a %s. The
// English, French, German, Italian, Spanish and Dutch rows have none. The caller cannot tell which
// kind of row it got, so it should always format with the feature name. printf-style formatting
// ignores surplus arguments, so the English row formatted with the name comes out unchanged, while
// the Korean row gets the name in place of its %s.
CString GetHelpTextNoiseControl(int uiLanguage) { return HELP_NOISE_CONTROL.In(uiLanguage); }
// Returns the auto gain control row for uiLanguage. The device names are already written into the
// text, so no format arguments are needed.
CString GetHelpTextAutoGainControl(int uiLanguage) { return HELP_AUTO_GAIN_CONTROL.In(uiLanguage); }
// Returns the microphone sensitivity row for uiLanguage. The "1" in the text is a literal digit,
// not a field to fill.
CString GetHelpTextMicrophoneSensitivity(int uiLanguage) { return HELP_MICROPHONE_SENSITIVITY.In(uiLanguage); }
// Returns the HD Voice row for uiLanguage. The result has no placeholder.
CString GetHelpTextHdVoice(int uiLanguage) { return HELP_HD_VOICE.In(uiLanguage); }
// Returns the smart volume control row for uiLanguage. The result has no placeholder.
CString GetHelpTextSmartVolumeControl(int uiLanguage) { return HELP_SMART_VOLUME_CONTROL.In(uiLanguage); }
// Returns a row from the same seven-language split as GetHelpTextNoiseControl: only the Japanese,
// Korean, Russian, Chinese, Finnish, Czech and Polish rows hold one %s. The caller formats with
// the feature name every time, and the rows without a field simply ignore it. The title matches
// the two max-volume variants below, so the title alone does not show which of the three texts was
// fetched.
CString GetHelpTextAudioBoost(int uiLanguage) { return HELP_AUDIO_BOOST.In(uiLanguage); }
// Returns only the base maximum-volume sentence under the shared title, with no placeholder.
CString GetHelpTextAudioBoostMaxVolume(int uiLanguage) { return HELP_AUDIO_BOOST_MAX_VOLUME.In(uiLanguage); }
// Returns the base maximum-volume sentence followed by the equalizer caveat. Choosing between this
// getter and GetHelpTextAudioBoostMaxVolume is up to the caller. The two results begin with
// identical text and differ only in the added sentences.
CString GetHelpTextAudioBoostWithEqualizer(int uiLanguage) { return HELP_AUDIO_BOOST_WITH_EQUALIZER.In(uiLanguage); }
// Returns the equalizer text that lists off, balanced, bass, mid and treble with their band edges.
// The result has no placeholder.
CString GetHelpTextAudioEqualizer(int uiLanguage) { return HELP_AUDIO_EQUALIZER.In(uiLanguage); }
// Returns the five music-preset explanation with its 130 Hz and 6 kHz figures. It has the same
// title as GetHelpTextAudioEqualizer but a different preset list.
CString GetHelpTextAudioEqualizerMusicPresets(int uiLanguage) { return HELP_AUDIO_EQUALIZER_MUSIC_PRESETS.In(uiLanguage); }
// Returns the music-preset explanation without frequency figures. Apart from those figures, its
// wording is the same as GetHelpTextAudioEqualizerMusicPresets.
CString GetHelpTextAudioEqualizerMusicPresetsShort(int uiLanguage) { return HELP_AUDIO_EQUALIZER_MUSIC_PRESETS_SHORT.In(uiLanguage); }
// Returns the HD speaker accessory row for uiLanguage. Its typographic quotes are plain
// characters, so formatting does not touch them.
CString GetHelpTextHdSpeakerAccessory(int uiLanguage) { return HELP_HD_SPEAKER_ACCESSORY.In(uiLanguage); }
// Returns the microphone selection row for uiLanguage. The microphone name is fixed text, so the
// caller supplies nothing.
CString GetHelpTextPartnerMic(int uiLanguage) { return HELP_PARTNER_MIC.In(uiLanguage); }
// Returns the speaker selection row for uiLanguage. The result has no placeholder.
CString GetHelpTextSpeakers(int uiLanguage) { return HELP_SPEAKERS.In(uiLanguage); }
// Every row of this text holds exactly two %s, and both take the model name, so the caller passes
// the name twice. Worked English example with the model "ABC": "...which is audio out from ABC to
// connected two-way radio. Changing the Radio Transmit Gain does not affect the volume level of
// wired or wireless mobile phone connected to ABC."
CString GetHelpTextRadioTransmitGain(int uiLanguage) { return HELP_RADIO_TRANSMIT_GAIN.In(uiLanguage); }
// Returns the audio channel timeout row, which has two %s for the model name. Format it with the
// name twice before showing it. The row's seconds figure is fixed text and does not follow the
// range note.
CString GetHelpTextAudioChannelTimeout(int uiLanguage) { return HELP_AUDIO_CHANNEL_TIMEOUT.In(uiLanguage); }
// Returns the smartphone connection row for uiLanguage. The result has no placeholder.
CString GetHelpTextSmartphoneConnection(int uiLanguage) { return HELP_SMARTPHONE_CONNECTION.In(uiLanguage); }
// Returns the FM radio row for uiLanguage. The result has no placeholder.
CString GetHelpTextFmRadio(int uiLanguage) { return HELP_FM_RADIO.In(uiLanguage); }
// Returns the FM station guide row for uiLanguage. The result has no placeholder.
CString GetHelpTextFmStationGuide(int uiLanguage) { return HELP_FM_STATION_GUIDE.In(uiLanguage); }

}  // namespace DeviceSettingPageText
