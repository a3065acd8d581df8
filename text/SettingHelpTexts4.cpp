// Help texts of the voice control, voice-prompt language, camera and light
// settings: one own row per UI language.
#include "text/LocalizedText.h"
#include "text/SettingHelpTexts.h"

namespace DeviceSettingPageText {

// --- Voice control and voice prompts

constexpr LocalizedText HELP_VOX_SENSITIVITY(
    L"[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX Intercom. Level 5 is the highest sensitivity setting and 1 is the lowest.\nDefault: 3",
    L"[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité du téléphone VOX et de l'interphone VOX. Le niveau 5 est le réglage le plus sensible et le niveau 1 le moins sensible.\nPar défaut : 3",
    L"[VOX-Empfindlichkeit]\nDiese Funktion legt die Empfindlichkeitsstufe für VOX-Telefon und VOX-Intercom fest. Stufe 5 ist die höchste und Stufe 1 die niedrigste Empfindlichkeit.\nStandard: 3",
    L"[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità del telefono VOX e dell'interfono VOX. Il livello 5 è l'impostazione di sensibilità più alta e l'1 la più bassa.\nPredefinito: 3",
    L"[VOX 感度]\nこの機能は、VOX 電話と VOX インターコムの感度レベルを設定します。レベル 5 が最も感度が高く、1 が最も低い設定です。\n初期値: 3",
    L"[VOX 감도]\n이 기능은 VOX 전화와 VOX 인터콤의 감도 레벨을 결정합니다. 레벨 5가 가장 높은 감도이고 1이 가장 낮은 감도입니다.\n기본값: 3",
    L"[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad del teléfono VOX y del intercomunicador VOX. El nivel 5 es el ajuste de mayor sensibilidad y el 1, el de menor.\nPredeterminado: 3",
    L"[VOX-gevoeligheid]\nDeze functie bepaalt het gevoeligheidsniveau voor VOX-telefoon en VOX-intercom. Niveau 5 is de hoogste gevoeligheid en 1 de laagste.\nStandaard: 3",
    L"[Чувствительность VOX]\nЭта функция задаёт уровень чувствительности для VOX-телефона и VOX-интеркома. Уровень 5 — самая высокая чувствительность, 1 — самая низкая.\nПо умолчанию: 3",
    L"[VOX 灵敏度]\n此功能决定 VOX 电话和 VOX 对讲的灵敏度级别。级别 5 为最高灵敏度，1 为最低灵敏度。\n默认：3",
    L"[VOX-herkkyys]\nTämä toiminto määrittää VOX-puhelimen ja VOX-sisäpuhelimen herkkyystason. Taso 5 on herkin asetus ja 1 vähiten herkkä.\nOletus: 3",
    L"[Citlivost VOX]\nTato funkce určuje úroveň citlivosti pro VOX telefon a VOX interkom. Úroveň 5 je nejvyšší citlivost a 1 nejnižší.\nVýchozí: 3",
    L"[Czułość VOX]\nTa funkcja określa poziom czułości telefonu VOX i interkomu VOX. Poziom 5 to najwyższa czułość, a 1 najniższa.\nDomyślnie: 3");

// Phone-only counterpart of the general VOX sensitivity text: it leaves out the intercom and lists
// the scale from level 1 upward, but states the same 1 to 5 range with default 3. These numbers
// exist only as characters inside the 13 strings and are not read from the setting. If the device
// range or default changes, every row has to be edited by hand, including the ja and zh rows,
// which write the default slightly differently from the rest.
constexpr LocalizedText HELP_VOX_SENSITIVITY_PHONE(
    L"[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone. Level 1 has the lowest sensitivity level and Level 5 has the highest sensitivity level.\nDefault: 3.",
    L"[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité du téléphone VOX. Le niveau 1 correspond à la sensibilité la plus faible et le niveau 5 à la sensibilité la plus élevée.\nPar défaut : 3.",
    L"[VOX-Empfindlichkeit]\nDiese Funktion legt die Empfindlichkeitsstufe für das VOX-Telefon fest. Stufe 1 hat die niedrigste und Stufe 5 die höchste Empfindlichkeit.\nStandard: 3.",
    L"[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità del telefono VOX. Il livello 1 ha la sensibilità più bassa e il livello 5 la sensibilità più alta.\nPredefinito: 3.",
    L"[VOX 感度]\nこの機能は、VOX 電話の感度レベルを設定します。レベル 1 が最も感度が低く、レベル 5 が最も感度が高くなります。\n初期値: 3",
    L"[VOX 감도]\n이 기능은 VOX 전화의 감도 레벨을 결정합니다. 레벨 1이 가장 낮은 감도이고 레벨 5가 가장 높은 감도입니다.\n기본값: 3.",
    L"[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad del teléfono VOX. El nivel 1 tiene la sensibilidad más baja y el nivel 5, la más alta.\nPredeterminado: 3.",
    L"[VOX-gevoeligheid]\nDeze functie bepaalt het gevoeligheidsniveau voor de VOX-telefoon. Niveau 1 heeft de laagste gevoeligheid en niveau 5 de hoogste.\nStandaard: 3.",
    L"[Чувствительность VOX]\nЭта функция задаёт уровень чувствительности VOX-телефона. Уровень 1 — самая низкая чувствительность, уровень 5 — самая высокая.\nПо умолчанию: 3.",
    L"[VOX 灵敏度]\n此功能决定 VOX 电话的灵敏度级别。级别 1 灵敏度最低，级别 5 灵敏度最高。\n默认：3",
    L"[VOX-herkkyys]\nTämä toiminto määrittää VOX-puhelimen herkkyystason. Tasolla 1 herkkyys on pienin ja tasolla 5 suurin.\nOletus: 3.",
    L"[Citlivost VOX]\nTato funkce určuje úroveň citlivosti VOX telefonu. Úroveň 1 má nejnižší citlivost a úroveň 5 nejvyšší.\nVýchozí: 3.",
    L"[Czułość VOX]\nTa funkcja określa poziom czułości telefonu VOX. Poziom 1 ma najniższą czułość, a poziom 5 najwyższą.\nDomyślnie: 3.");

// Variant for devices whose VOX sensitivity is a three-step choice instead of a 1 to 5 level;
// every row names the middle step as the default. Each VOX sensitivity table has its own getter,
// and none of the getters looks at the device, so choosing between the three texts happens
// wherever a getter is called. Like every table here, it takes 13 rows in the column order spelled
// out by the prompt-language macro further down: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs,
// pl.
constexpr LocalizedText HELP_VOX_SENSITIVITY_HIGH_MEDIUM_LOW(
    L"[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX Intercom. The sensitivity level can be set to High, Medium or Low.\nDefault setting: Medium",
    L"[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité du téléphone VOX et de l'interphone VOX. Le niveau de sensibilité peut être réglé sur Élevé, Moyen ou Faible.\nRéglage par défaut : Moyen",
    L"[VOX-Empfindlichkeit]\nDiese Funktion legt die Empfindlichkeitsstufe für VOX-Telefon und VOX-Intercom fest. Die Empfindlichkeit kann auf Hoch, Mittel oder Niedrig eingestellt werden.\nStandardeinstellung: Mittel",
    L"[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità del telefono VOX e dell'interfono VOX. Il livello di sensibilità può essere impostato su Alto, Medio o Basso.\nImpostazione predefinita: Medio",
    L"[VOX 感度]\nこの機能は、VOX 電話と VOX インターコムの感度レベルを設定します。感度レベルは高、中、低から選択できます。\n初期設定: 中",
    L"[VOX 감도]\n이 기능은 VOX 전화와 VOX 인터콤의 감도 레벨을 결정합니다. 감도 레벨은 높음, 중간, 낮음으로 설정할 수 있습니다.\n기본 설정: 중간",
    L"[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad del teléfono VOX y del intercomunicador VOX. El nivel de sensibilidad se puede ajustar en Alto, Medio o Bajo.\nAjuste predeterminado: Medio",
    L"[VOX-gevoeligheid]\nDeze functie bepaalt het gevoeligheidsniveau voor VOX-telefoon en VOX-intercom. Het gevoeligheidsniveau kan worden ingesteld op Hoog, Gemiddeld of Laag.\nStandaardinstelling: Gemiddeld",
    L"[Чувствительность VOX]\nЭта функция задаёт уровень чувствительности для VOX-телефона и VOX-интеркома. Можно выбрать уровень чувствительности: Высокий, Средний или Низкий.\nНастройка по умолчанию: Средний",
    L"[VOX 灵敏度]\n此功能决定 VOX 电话和 VOX 对讲的灵敏度级别。灵敏度级别可设置为高、中或低。\n默认设置：中",
    L"[VOX-herkkyys]\nTämä toiminto määrittää VOX-puhelimen ja VOX-sisäpuhelimen herkkyystason. Herkkyystasoksi voi valita Korkea, Keskitaso tai Matala.\nOletusasetus: Keskitaso",
    L"[Citlivost VOX]\nTato funkce určuje úroveň citlivosti pro VOX telefon a VOX interkom. Úroveň citlivosti lze nastavit na Vysoká, Střední nebo Nízká.\nVýchozí nastavení: Střední",
    L"[Czułość VOX]\nTa funkcja określa poziom czułości telefonu VOX i interkomu VOX. Poziom czułości można ustawić na Wysoki, Średni lub Niski.\nUstawienie domyślne: Średni");

// Describes answering an incoming call just by speaking. None of the 13 rows contains a percent
// sign, so the text reads the same whether or not a caller passes it through a printf-style
// formatter. Adding a literal percent sign to any row would change that for callers that do format
// it. The text gives no default and no range, so only wording changes ever touch this table.
constexpr LocalizedText HELP_VOX_PHONE(
    L"[VOX Phone]\nIf enabled, this function allows to answer incoming calls by uttering any word sufficiently loudly.",
    L"[Téléphone VOX]\nSi cette fonction est activée, elle permet de répondre aux appels entrants en prononçant n'importe quel mot suffisamment fort.",
    L"[VOX-Telefon]\nWenn diese Funktion aktiviert ist, können Sie eingehende Anrufe annehmen, indem Sie ein beliebiges Wort ausreichend laut sprechen.",
    L"[Telefono VOX]\nSe attivata, questa funzione consente di rispondere alle chiamate in arrivo pronunciando una parola qualsiasi a voce sufficientemente alta.",
    L"[VOX 電話]\n有効にすると、何か言葉を十分な大きさで話すだけで着信に応答できます。",
    L"[VOX 전화]\n활성화하면 아무 단어나 충분히 크게 말하여 수신 전화를 받을 수 있습니다.",
    L"[Teléfono VOX]\nSi está activada, esta función permite contestar las llamadas entrantes pronunciando cualquier palabra en voz suficientemente alta.",
    L"[VOX-telefoon]\nAls deze functie is ingeschakeld, kunt u inkomende oproepen beantwoorden door een willekeurig woord luid genoeg uit te spreken.",
    L"[VOX-телефон]\nЕсли эта функция включена, на входящий вызов можно ответить, достаточно громко произнеся любое слово.",
    L"[VOX 电话]\n启用后，只需足够大声地说出任意词语即可接听来电。",
    L"[VOX-puhelin]\nKun toiminto on käytössä, voit vastata saapuviin puheluihin sanomalla minkä tahansa sanan riittävän kovaa.",
    L"[VOX telefon]\nJe-li tato funkce zapnutá, můžete přijímat příchozí hovory vyslovením libovolného slova dostatečně nahlas.",
    L"[Telefon VOX]\nPo włączeniu ta funkcja pozwala odbierać połączenia przychodzące przez wypowiedzenie dowolnego słowa odpowiednio głośno.");

// Some languages name the feature twice through the caller's arguments.
constexpr LocalizedText HELP_VOX_INTERCOM(
    L"[VOX Intercom]\nIf enabled, and with systems already paired up, this function allows the intercom connection by uttering any word sufficiently loudly. ",
    L"[Interphone VOX]\nSi cette fonction est activée, et avec des systèmes déjà appairés, elle permet d'établir la connexion par interphone en prononçant n'importe quel mot suffisamment fort.",
    L"[VOX-Intercom]\nWenn diese Funktion aktiviert ist und die Systeme bereits gekoppelt sind, können Sie die Intercom-Verbindung herstellen, indem Sie ein beliebiges Wort ausreichend laut sprechen.",
    L"[Interfono VOX]\nSe attivata, e con i sistemi già accoppiati, questa funzione consente di avviare la connessione interfono pronunciando una parola qualsiasi a voce sufficientemente alta.",
    L"[VOX インターコム]\n%s を有効にすると、ペアリング済みのシステム間で、何か言葉を十分な大きさで話すだけでインターコム接続できます。%s を使用するには、事前にシステムをペアリングしておく必要があります。",
    L"[VOX 인터콤]\n%s을(를) 활성화하면 이미 페어링된 시스템 간에 아무 단어나 충분히 크게 말하여 인터콤을 연결할 수 있습니다. %s을(를) 사용하려면 먼저 시스템을 페어링해야 합니다.",
    L"[Intercomunicador VOX]\nSi está activada, y con los sistemas ya emparejados, esta función permite establecer la conexión por intercomunicador pronunciando cualquier palabra en voz suficientemente alta.",
    L"[VOX-intercom]\nAls deze functie is ingeschakeld en de systemen al zijn gekoppeld, kunt u de intercomverbinding tot stand brengen door een willekeurig woord luid genoeg uit te spreken.",
    L"[VOX-интерком]\nЕсли функция %s включена, связь по интеркому между уже сопряжёнными системами можно установить, достаточно громко произнеся любое слово. Для работы функции %s системы должны быть заранее сопряжены.",
    L"[VOX 对讲]\n启用 %s 后，在已配对的系统之间，只需足够大声地说出任意词语即可建立对讲连接。使用 %s 前，必须先配对系统。",
    L"[VOX-sisäpuhelin]\nKun %s on käytössä, voit avata sisäpuhelinyhteyden jo pariliitettyjen järjestelmien välille sanomalla minkä tahansa sanan riittävän kovaa. %s edellyttää, että järjestelmät on pariliitetty etukäteen.",
    L"[VOX interkom]\nJe-li funkce %s zapnutá, můžete mezi již spárovanými systémy navázat spojení interkomu vyslovením libovolného slova dostatečně nahlas. Funkce %s vyžaduje, aby byly systémy předem spárovány.",
    L"[Interkom VOX]\nPo włączeniu funkcji %s można nawiązać połączenie interkomowe między już sparowanymi systemami, wypowiadając dowolne słowo odpowiednio głośno. Funkcja %s wymaga wcześniejszego sparowania systemów.");

// Help for the on/off switch of system voice prompts; every row describes the off state, in which
// only essential messages remain. The term used for voice prompts here matches the one in the
// language-and-commands text and in the macro body further down, for example fr says messages
// vocaux in all three. Nothing links these tables, so renaming the term in one language means
// editing this row, that row and the macro line for the same language.
constexpr LocalizedText HELP_VOICE_PROMPT(
    L"[Voice Prompt]\nIf disabled, the audio messages of the system are reduced to essential and necessary messages.",
    L"[Messages vocaux]\nSi cette fonction est désactivée, les messages audio du système sont réduits aux messages essentiels et nécessaires.",
    L"[Sprachansagen]\nWenn diese Funktion deaktiviert ist, werden die Audiomeldungen des Systems auf die wesentlichen und notwendigen Meldungen reduziert.",
    L"[Messaggi vocali]\nSe disattivata, i messaggi audio del sistema vengono ridotti a quelli essenziali e necessari.",
    L"[音声ガイダンス]\n無効にすると、システムの音声メッセージは必要不可欠なものだけになります。",
    L"[음성 안내]\n비활성화하면 시스템의 음성 메시지가 꼭 필요한 필수 메시지로 줄어듭니다.",
    L"[Indicaciones de voz]\nSi está desactivada, los mensajes de audio del sistema se reducen a los esenciales y necesarios.",
    L"[Gesproken meldingen]\nAls deze functie is uitgeschakeld, worden de audiomeldingen van het systeem beperkt tot de essentiële en noodzakelijke meldingen.",
    L"[Голосовые подсказки]\nЕсли эта функция отключена, звуковые сообщения системы сокращаются до самых важных и необходимых.",
    L"[语音提示]\n禁用后，系统的语音消息将减少为必要的基本消息。",
    L"[Ääniopasteet]\nKun toiminto ei ole käytössä, järjestelmän ääniviestit rajoitetaan olennaisiin ja välttämättömiin viesteihin.",
    L"[Hlasové výzvy]\nJe-li tato funkce vypnutá, zvukové zprávy systému se omezí na základní a nezbytné zprávy.",
    L"[Komunikaty głosowe]\nPo wyłączeniu tej funkcji komunikaty dźwiękowe systemu są ograniczone do niezbędnych i koniecznych.");

// General description of the headset's voice-command feature, with no range, default or
// placeholder in any row. The motion-sensor text below refers to the voice-command mode this
// feature opens, and the language-and-commands text also names voice commands. Renaming the
// feature in one language should therefore be carried over to those two tables as well, because
// each holds its own copy of the term.
constexpr LocalizedText HELP_VOICE_COMMAND(
    L"[Voice Command]\nThe voice command of the headset allows you to operate certain operations by simply using your voice. You can control the headset completely handsfree using the voice recognition.",
    L"[Commande vocale]\nLa commande vocale du casque vous permet d'effectuer certaines opérations simplement avec votre voix. Vous pouvez piloter le casque entièrement en mains libres grâce à la reconnaissance vocale.",
    L"[Sprachbefehl]\nMit der Sprachsteuerung des Headsets können Sie bestimmte Vorgänge einfach mit Ihrer Stimme ausführen. Dank der Spracherkennung bedienen Sie das Headset vollständig freihändig.",
    L"[Comando vocale]\nIl comando vocale dell'auricolare consente di eseguire determinate operazioni semplicemente con la voce. Grazie al riconoscimento vocale è possibile controllare l'auricolare completamente a mani libere.",
    L"[音声コマンド]\nヘッドセットの音声コマンドを使用すると、声だけで特定の操作を行うことができます。音声認識により、ヘッドセットを完全にハンズフリーで操作できます。",
    L"[음성 명령]\n헤드셋의 음성 명령을 사용하면 목소리만으로 특정 작업을 수행할 수 있습니다. 음성 인식을 통해 헤드셋을 완전히 핸즈프리로 제어할 수 있습니다.",
    L"[Comando de voz]\nEl comando de voz del auricular le permite realizar determinadas operaciones simplemente con la voz. Puede controlar el auricular totalmente en manos libres gracias al reconocimiento de voz.",
    L"[Spraakopdracht]\nMet de spraakopdrachten van de headset kunt u bepaalde handelingen eenvoudig met uw stem uitvoeren. Dankzij spraakherkenning bedient u de headset volledig handsfree.",
    L"[Голосовая команда]\nГолосовые команды гарнитуры позволяют выполнять некоторые операции просто голосом. Благодаря распознаванию речи гарнитурой можно управлять полностью без рук.",
    L"[语音命令]\n耳机的语音命令让您只需使用声音即可执行某些操作。借助语音识别，您可以完全免提地控制耳机。",
    L"[Äänikomento]\nKuulokkeen äänikomennoilla voit suorittaa tiettyjä toimintoja pelkällä äänelläsi. Puheentunnistuksen ansiosta voit ohjata kuuloketta täysin handsfree-tilassa.",
    L"[Hlasový příkaz]\nHlasové příkazy náhlavní soupravy vám umožňují provádět některé operace pouze hlasem. Díky rozpoznávání řeči můžete náhlavní soupravu ovládat zcela bez použití rukou.",
    L"[Polecenie głosowe]\nPolecenia głosowe zestawu słuchawkowego pozwalają wykonywać niektóre operacje wyłącznie głosem. Dzięki rozpoznawaniu mowy możesz sterować zestawem całkowicie bez użycia rąk.");

// Every row names the two phone assistants and their wake phrases inside the string, wrapped in
// that language's own quotation marks: curly quotes, guillemets or low-high quotes. Like all the
// non-ASCII text in this file, these characters only come out as written if the compiler decodes
// the source file with the right character set. The wake phrases are text for display only;
// nothing in this file compares them with speech.
constexpr LocalizedText HELP_VOICE_ASSISTANT(
    L"[Voice Assistant]\nIf Voice Assistant is enabled, you can wake up Siri or Google Assistant using a voice command, such as “Hey Siri” or “Hey Google”. If you do not want to wake up Siri or Google Assistant with your voice, disable this feature.",
    L"[Assistant vocal]\nSi l'assistant vocal est activé, vous pouvez réveiller Siri ou Google Assistant avec une commande vocale telle que « Dis Siri » ou « Hey Google ». Si vous ne souhaitez pas réveiller Siri ou Google Assistant avec votre voix, désactivez cette fonction.",
    L"[Sprachassistent]\nWenn der Sprachassistent aktiviert ist, können Sie Siri oder Google Assistant mit einem Sprachbefehl wie „Hey Siri“ oder „Hey Google“ aktivieren. Wenn Sie Siri oder Google Assistant nicht per Stimme aktivieren möchten, deaktivieren Sie diese Funktion.",
    L"[Assistente vocale]\nSe l'assistente vocale è attivato, è possibile attivare Siri o Google Assistant con un comando vocale, ad esempio “Hey Siri” o “Hey Google”. Se non si desidera attivare Siri o Google Assistant con la voce, disattivare questa funzione.",
    L"[音声アシスタント]\n音声アシスタントを有効にすると、「Hey Siri」や「Hey Google」などの音声コマンドで Siri または Google アシスタントを起動できます。声で Siri や Google アシスタントを起動したくない場合は、この機能を無効にしてください。",
    L"[음성 비서]\n음성 비서를 활성화하면 “Hey Siri” 또는 “Hey Google”과 같은 음성 명령으로 Siri 또는 Google 어시스턴트를 호출할 수 있습니다. 음성으로 Siri 또는 Google 어시스턴트를 호출하지 않으려면 이 기능을 비활성화하십시오.",
    L"[Asistente de voz]\nSi el asistente de voz está activado, puede activar Siri o el Asistente de Google con un comando de voz, como «Oye Siri» o «Hey Google». Si no desea activar Siri o el Asistente de Google con la voz, desactive esta función.",
    L"[Spraakassistent]\nAls de spraakassistent is ingeschakeld, kunt u Siri of de Google Assistent activeren met een spraakopdracht, zoals ‘Hé Siri’ of ‘Hey Google’. Als u Siri of de Google Assistent niet met uw stem wilt activeren, schakelt u deze functie uit.",
    L"[Голосовой ассистент]\nЕсли голосовой ассистент включён, Siri или Google Ассистента можно вызвать голосовой командой, например «Привет, Siri» или «Окей, Google». Если вы не хотите вызывать Siri или Google Ассистента голосом, отключите эту функцию.",
    L"[语音助手]\n启用语音助手后，您可以使用“嘿 Siri”或“Hey Google”等语音命令唤醒 Siri 或 Google 助理。如果您不想用声音唤醒 Siri 或 Google 助理，请禁用此功能。",
    L"[Voice Assistant]\nKun Voice Assistant on käytössä, voit herättää Sirin tai Google Assistantin äänikomennolla, kuten ”Hei Siri” tai ”Hey Google”. Jos et halua herättää Siriä tai Google Assistantia äänelläsi, poista tämä toiminto käytöstä.",
    L"[Hlasový asistent]\nJe-li hlasový asistent zapnutý, můžete Siri nebo Asistenta Google probudit hlasovým příkazem, například „Hey Siri“ nebo „Hey Google“. Pokud nechcete Siri nebo Asistenta Google probouzet hlasem, tuto funkci vypněte.",
    L"[Asystent głosowy]\nGdy asystent głosowy jest włączony, możesz wywołać Siri lub Asystenta Google poleceniem głosowym, takim jak „Hej Siri” lub „Hey Google”. Jeśli nie chcesz wywoływać Siri ani Asystenta Google głosem, wyłącz tę funkcję.");

// Each of the 13 rows holds exactly one %s, where a name goes after a phrase such as the surface
// of. The English row, formatted with a given name, reads tap on the surface of the, then that
// name, then to enter the voice command mode. The table stores the raw template, so substitution
// has to happen after lookup; a string shown unformatted leaves the literal %s on screen. In fi,
// cs and pl the slot follows a word for device, so the name does not need to be inflected.
constexpr LocalizedText HELP_MOTION_SENSOR_SENSITIVITY(
    L"[Motion Sensor Sensitivity]\nThis setting determines the sensitivity when you double tap on the surface of the %s to enter the voice command mode.",
    L"[Sensibilité du capteur de mouvement]\nCe réglage détermine la sensibilité lorsque vous tapez deux fois sur la surface du %s pour passer en mode commande vocale.",
    L"[Empfindlichkeit des Bewegungssensors]\nDiese Einstellung legt die Empfindlichkeit fest, wenn Sie zweimal auf die Oberfläche des %s tippen, um in den Sprachbefehlsmodus zu wechseln.",
    L"[Sensibilità del sensore di movimento]\nQuesta impostazione determina la sensibilità quando si tocca due volte la superficie del %s per entrare nella modalità comando vocale.",
    L"[モーションセンサー感度]\nこの設定は、%s の表面をダブルタップして音声コマンドモードに入るときの感度を設定します。",
    L"[모션 센서 감도]\n이 설정은 %s의 표면을 두 번 탭하여 음성 명령 모드로 들어갈 때의 감도를 결정합니다.",
    L"[Sensibilidad del sensor de movimiento]\nEste ajuste determina la sensibilidad al tocar dos veces la superficie del %s para entrar en el modo de comandos de voz.",
    L"[Gevoeligheid bewegingssensor]\nDeze instelling bepaalt de gevoeligheid wanneer u twee keer op het oppervlak van de %s tikt om de spraakopdrachtmodus te openen.",
    L"[Чувствительность датчика движения]\nЭтот параметр задаёт чувствительность при двойном касании поверхности %s для перехода в режим голосовых команд.",
    L"[运动传感器灵敏度]\n此设置决定双击 %s 表面进入语音命令模式时的灵敏度。",
    L"[Liiketunnistimen herkkyys]\nTämä asetus määrittää herkkyyden, kun napautat kahdesti laitteen %s pintaa siirtyäksesi äänikomentotilaan.",
    L"[Citlivost pohybového senzoru]\nToto nastavení určuje citlivost při dvojitém klepnutí na povrch zařízení %s pro přechod do režimu hlasových příkazů.",
    L"[Czułość czujnika ruchu]\nTo ustawienie określa czułość podczas dwukrotnego stuknięcia w powierzchnię urządzenia %s w celu przejścia do trybu poleceń głosowych.");

// Gives conference call and FM scan as examples of what the setting adds to the headset buttons;
// no row has a placeholder or a default. Like every table in this file, it is a constexpr object
// built from exactly 13 wide string literals, so LocalizedText must be constructible at compile
// time with that many arguments. Supporting a fourteenth UI language would mean changing that
// type, every table here and the macro's parameter list together.
constexpr LocalizedText HELP_ADVANCED_FEATURES(
    L"[Advanced features]\nAdvanced features activates the advanced features of headset buttons such as conference call, fm scan.",
    L"[Fonctions avancées]\nLes fonctions avancées activent les fonctions avancées des boutons du casque, comme la conférence téléphonique ou la recherche FM.",
    L"[Erweiterte Funktionen]\nDie erweiterten Funktionen aktivieren zusätzliche Funktionen der Headset-Tasten wie Telefonkonferenz und UKW-Sendersuchlauf.",
    L"[Funzioni avanzate]\nLe funzioni avanzate attivano le funzioni avanzate dei pulsanti dell'auricolare, come la chiamata in conferenza e la scansione FM.",
    L"[高度な機能]\n高度な機能を有効にすると、電話会議や FM スキャンなど、ヘッドセットのボタンの高度な機能が使えるようになります。",
    L"[고급 기능]\n고급 기능은 전화 회의, FM 검색 등 헤드셋 버튼의 고급 기능을 활성화합니다.",
    L"[Funciones avanzadas]\nLas funciones avanzadas activan las funciones avanzadas de los botones del auricular, como la llamada de conferencia o la búsqueda de FM.",
    L"[Geavanceerde functies]\nGeavanceerde functies activeert de geavanceerde functies van de headsetknoppen, zoals telefonisch vergaderen en FM-zoeken.",
    L"[Расширенные функции]\nПараметр «Расширенные функции» включает дополнительные функции кнопок гарнитуры, такие как конференц-связь и поиск FM-станций.",
    L"[高级功能]\n高级功能可启用耳机按键的高级功能，例如电话会议、FM 扫描。",
    L"[Lisätoiminnot]\nLisätoiminnot ottaa käyttöön kuulokkeen painikkeiden lisätoiminnot, kuten neuvottelupuhelun ja FM-haun.",
    L"[Pokročilé funkce]\nPokročilé funkce aktivují pokročilé funkce tlačítek náhlavní soupravy, jako je konferenční hovor nebo vyhledávání stanic FM.",
    L"[Funkcje zaawansowane]\nFunkcje zaawansowane włączają zaawansowane funkcje przycisków zestawu słuchawkowego, takie jak połączenie konferencyjne czy wyszukiwanie stacji FM.");

// --- Voice-prompt language

constexpr LocalizedText HELP_HEADSET_LANGUAGE_AND_COMMANDS(
    L"[Headset Language]\nSelect your voice prompt and voice command language.",
    L"[Langue du casque]\nSélectionnez la langue des messages vocaux et des commandes vocales.",
    L"[Headset-Sprache]\nWählen Sie die Sprache für Sprachansagen und Sprachbefehle.",
    L"[Lingua auricolare]\nSelezionare la lingua dei messaggi vocali e dei comandi vocali.",
    L"[ヘッドセット言語]\n音声ガイダンスと音声コマンドの言語を選択してください。",
    L"[헤드셋 언어]\n음성 안내와 음성 명령 언어를 선택하십시오.",
    L"[Idioma del auricular]\nSeleccione el idioma de las indicaciones de voz y de los comandos de voz.",
    L"[Taal headset]\nSelecteer de taal voor gesproken meldingen en spraakopdrachten.",
    L"[Язык гарнитуры]\nВыберите язык голосовых подсказок и голосовых команд.",
    L"[耳机语言]\n请选择语音提示和语音命令的语言。",
    L"[Kuulokkeen kieli]\nValitse ääniopasteiden ja äänikomentojen kieli.",
    L"[Jazyk náhlavní soupravy]\nVyberte jazyk hlasových výzev a hlasových příkazů.",
    L"[Język zestawu słuchawkowego]\nWybierz język komunikatów głosowych i poleceń głosowych.");

// Three settings ask for the voice-prompt language under their own titles.
#define SELECT_PROMPT_LANGUAGE(en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl)              \
    LocalizedText(L"[" en L"]\nSelect your voice prompt language.",                              \
                  L"[" fr L"]\nSélectionnez la langue des messages vocaux.",                      \
                  L"[" de L"]\nWählen Sie die Sprache für Sprachansagen.",                         \
                  L"[" it L"]\nSelezionare la lingua dei messaggi vocali.",                       \
                  L"[" ja L"]\n音声ガイダンスの言語を選択してください。",                          \
                  L"[" ko L"]\n음성 안내 언어를 선택하십시오.",                                     \
                  L"[" es L"]\nSeleccione el idioma de las indicaciones de voz.",                 \
                  L"[" nl L"]\nSelecteer de taal voor gesproken meldingen.",                      \
                  L"[" ru L"]\nВыберите язык голосовых подсказок.",                               \
                  L"[" zh L"]\n请选择语音提示的语言。",                                            \
                  L"[" fi L"]\nValitse ääniopasteiden kieli.",                                    \
                  L"[" cs L"]\nVyberte jazyk hlasových výzev.",                                   \
                  L"[" pl L"]\nWybierz język komunikatów głosowych.")

// Built with the macro above, so the body is shared and only the bracketed title differs from the
// unit and headset variants. The macro joins L"[", each title and L"]\n..." by adjacent-literal
// concatenation. For example, the first argument, Language, produces an English row made of
// [Language], a line break, and Select your voice prompt language. Because this joining happens at
// translation time, every argument must be a string literal; a variable or function call in its
// place would not compile.
constexpr LocalizedText HELP_LANGUAGE = SELECT_PROMPT_LANGUAGE(
    L"Language", L"Langue", L"Sprache", L"Lingua", L"言語", L"언어", L"Idioma", L"Taal", L"Язык",
    L"语言", L"Kieli", L"Jazyk", L"Język");

// Same body as the other two prompt-language texts, under a title that names the unit. The macro
// takes its 13 titles by position in the order en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl,
// so the arguments here must keep that order. Swapping two arguments would still compile, but a
// title would then sit above another language's body, for example the Japanese title above the
// Korean sentence.
constexpr LocalizedText HELP_UNIT_LANGUAGE = SELECT_PROMPT_LANGUAGE(
    L"Unit Language", L"Langue de l'unité", L"Gerätesprache", L"Lingua dell'unità", L"ユニット言語",
    L"유닛 언어", L"Idioma de la unidad", L"Taal van de unit", L"Язык устройства", L"设备语言",
    L"Laitteen kieli", L"Jazyk jednotky", L"Język urządzenia");

// Uses the same titles as the language-and-commands text above, but its body mentions only voice
// prompts, not voice commands. Which of the two a page shows depends on which getter is called.
// Nothing ties the two tables together, so a title renamed in one language has to be changed both
// in this argument list and in that table's row.
constexpr LocalizedText HELP_HEADSET_LANGUAGE = SELECT_PROMPT_LANGUAGE(
    L"Headset Language", L"Langue du casque", L"Headset-Sprache", L"Lingua auricolare",
    L"ヘッドセット言語", L"헤드셋 언어", L"Idioma del auricular", L"Taal headset", L"Язык гарнитуры",
    L"耳机语言", L"Kuulokkeen kieli", L"Jazyk náhlavní soupravy", L"Język zestawu słuchawkowego");

#undef SELECT_PROMPT_LANGUAGE

// --- Camera

constexpr LocalizedText HELP_AUTO_START_RECORDING(
    L"[Auto-start Recording]\nWhen the Auto-Start Recording setting is enabled, the camera will automatically start recording video when the MRV-QT5D is powered on.",
    L"[Enregistrement automatique]\nLorsque l'enregistrement automatique est activé, la caméra commence automatiquement à filmer dès la mise sous tension du MRV-QT5D.",
    L"[Automatischer Aufnahmestart]\nWenn der automatische Aufnahmestart aktiviert ist, beginnt die Kamera automatisch mit der Videoaufnahme, sobald der MRV-QT5D eingeschaltet wird.",
    L"[Avvio automatico registrazione]\nQuando l'avvio automatico della registrazione è attivato, la videocamera inizia automaticamente a registrare video all'accensione del MRV-QT5D.",
    L"[自動録画開始]\n自動録画開始を有効にすると、MRV-QT5D の電源を入れたときにカメラが自動的にビデオの録画を開始します。",
    L"[자동 녹화 시작]\n자동 녹화 시작 설정을 활성화하면 MRV-QT5D의 전원을 켤 때 카메라가 자동으로 비디오 녹화를 시작합니다.",
    L"[Inicio automático de grabación]\nCuando el inicio automático de grabación está activado, la cámara empieza a grabar vídeo automáticamente al encender el MRV-QT5D.",
    L"[Automatisch opnemen starten]\nAls Automatisch opnemen starten is ingeschakeld, begint de camera automatisch met het opnemen van video wanneer de MRV-QT5D wordt ingeschakeld.",
    L"[Автозапуск записи]\nЕсли автозапуск записи включён, камера автоматически начинает запись видео при включении MRV-QT5D.",
    L"[自动开始录制]\n启用自动开始录制后，MRV-QT5D 开机时相机将自动开始录制视频。",
    L"[Automaattinen tallennuksen aloitus]\nKun automaattinen tallennuksen aloitus on käytössä, kamera alkaa tallentaa videota automaattisesti, kun MRV-QT5D kytketään päälle.",
    L"[Automatické spuštění nahrávání]\nKdyž je automatické spuštění nahrávání zapnuté, kamera po zapnutí zařízení MRV-QT5D automaticky začne nahrávat video.",
    L"[Automatyczny start nagrywania]\nGdy automatyczny start nagrywania jest włączony, kamera automatycznie rozpoczyna nagrywanie wideo po włączeniu MRV-QT5D.");

// The figures in the text, one photo for a single shot and 10 photos in one second for a burst,
// are literals inside each of the 13 rows and are not taken from any constant. A change in burst
// rate means editing every row. How the digit is written varies: the ja row puts spaces around it,
// and the ko row joins it directly to the counter word. A plain search for one spelling will miss
// some rows.
constexpr LocalizedText HELP_PHOTO_MODE(
    L"[Photo Mode]\nYou can select the photo mode to be either single shot or burst shot. Single shot takes a single photo while burst shot takes 10 photos in one second.",
    L"[Mode photo]\nVous pouvez choisir le mode photo Vue unique ou Rafale. Vue unique prend une seule photo, tandis que Rafale prend 10 photos en une seconde.",
    L"[Fotomodus]\nSie können als Fotomodus Einzelaufnahme oder Serienaufnahme wählen. Die Einzelaufnahme nimmt ein einzelnes Foto auf, die Serienaufnahme 10 Fotos in einer Sekunde.",
    L"[Modalità foto]\nÈ possibile impostare la modalità foto su scatto singolo o scatto a raffica. Lo scatto singolo scatta una sola foto, mentre lo scatto a raffica scatta 10 foto in un secondo.",
    L"[写真モード]\n写真モードはシングルショットまたは連写から選択できます。シングルショットでは写真を 1 枚撮影し、連写では 1 秒間に 10 枚撮影します。",
    L"[사진 모드]\n사진 모드를 단일 촬영 또는 연속 촬영으로 선택할 수 있습니다. 단일 촬영은 사진을 한 장 찍고, 연속 촬영은 1초에 사진 10장을 찍습니다.",
    L"[Modo foto]\nPuede seleccionar el modo foto entre disparo único y ráfaga. El disparo único toma una sola foto, mientras que la ráfaga toma 10 fotos en un segundo.",
    L"[Fotomodus]\nU kunt als fotomodus kiezen voor enkele opname of serieopname. Een enkele opname maakt één foto, een serieopname maakt 10 foto's in één seconde.",
    L"[Режим фото]\nВ качестве режима фото можно выбрать одиночный снимок или серийную съёмку. В режиме одиночного снимка делается одна фотография, а в режиме серийной съёмки — 10 фотографий за одну секунду.",
    L"[拍照模式]\n您可以将拍照模式设置为单拍或连拍。单拍拍摄一张照片，连拍在一秒内拍摄 10 张照片。",
    L"[Valokuvatila]\nVoit valita valokuvatilaksi yksittäiskuvan tai sarjakuvauksen. Yksittäiskuva ottaa yhden valokuvan, kun taas sarjakuvaus ottaa 10 valokuvaa sekunnissa.",
    L"[Režim fotografie]\nJako režim fotografie můžete zvolit jednotlivý snímek nebo sériové snímání. Jednotlivý snímek pořídí jednu fotografii, sériové snímání pořídí 10 fotografií za sekundu.",
    L"[Tryb zdjęć]\nMożesz wybrać tryb zdjęć: pojedyncze zdjęcie lub zdjęcia seryjne. Pojedyncze zdjęcie wykonuje jedno zdjęcie, a zdjęcia seryjne to 10 zdjęć w ciągu sekundy.");

// Lists three resolution and frame-rate pairs, and the frame-rate unit is written per language.
// Most rows keep fps, but fr, ru and cs use their own abbreviations, and fr also adds spaces
// around the slash. A search for one pair such as 720p/60fps will therefore miss those three rows
// when the list of choices is edited.
constexpr LocalizedText HELP_VIDEO_RESOLUTION(
    L"[Video Resolution]\nYou can select the video resolution to be 1080p/30fps, 720p/60fps, or 720p/30fps.",
    L"[Résolution vidéo]\nVous pouvez choisir la résolution vidéo 1080p / 30 ips, 720p / 60 ips ou 720p / 30 ips.",
    L"[Videoauflösung]\nSie können als Videoauflösung 1080p/30fps, 720p/60fps oder 720p/30fps wählen.",
    L"[Risoluzione video]\nÈ possibile impostare la risoluzione video su 1080p/30fps, 720p/60fps o 720p/30fps.",
    L"[ビデオ解像度]\nビデオ解像度は 1080p/30fps、720p/60fps、720p/30fps から選択できます。",
    L"[비디오 해상도]\n비디오 해상도를 1080p/30fps, 720p/60fps 또는 720p/30fps로 선택할 수 있습니다.",
    L"[Resolución de vídeo]\nPuede seleccionar la resolución de vídeo entre 1080p/30fps, 720p/60fps y 720p/30fps.",
    L"[Videoresolutie]\nU kunt als videoresolutie 1080p/30fps, 720p/60fps of 720p/30fps kiezen.",
    L"[Разрешение видео]\nМожно выбрать разрешение видео 1080p/30 кадр/с, 720p/60 кадр/с или 720p/30 кадр/с.",
    L"[视频分辨率]\n您可以将视频分辨率设置为 1080p/30fps、720p/60fps 或 720p/30fps。",
    L"[Videon tarkkuus]\nVoit valita videon tarkkuudeksi 1080p/30fps, 720p/60fps tai 720p/30fps.",
    L"[Rozlišení videa]\nJako rozlišení videa můžete zvolit 1080p/30 sn./s, 720p/60 sn./s nebo 720p/30 sn./s.",
    L"[Rozdzielczość wideo]\nMożesz wybrać rozdzielczość wideo 1080p/30fps, 720p/60fps lub 720p/30fps.");

// Offers two intervals, 1 second and 10 seconds. Several languages use a different form of the
// unit after each number: ru has секунда after 1 and секунд after 10, and pl has sekunda and
// sekund. Adding a third value therefore means picking the right grammatical form in each row, not
// copying the unit from a neighbouring number.
constexpr LocalizedText HELP_TIMELAPSE_INTERVAL(
    L"[Timelapse Interval]\nYou can select the timelapse interval to be either 1 second or 10 seconds.",
    L"[Intervalle de l'accéléré]\nVous pouvez choisir un intervalle d'accéléré de 1 seconde ou de 10 secondes.",
    L"[Zeitrafferintervall]\nSie können als Zeitrafferintervall 1 Sekunde oder 10 Sekunden wählen.",
    L"[Intervallo timelapse]\nÈ possibile impostare l'intervallo timelapse su 1 secondo o 10 secondi.",
    L"[タイムラプス間隔]\nタイムラプス間隔は 1 秒または 10 秒から選択できます。",
    L"[타임랩스 간격]\n타임랩스 간격을 1초 또는 10초로 선택할 수 있습니다.",
    L"[Intervalo de timelapse]\nPuede seleccionar un intervalo de timelapse de 1 segundo o de 10 segundos.",
    L"[Timelapse-interval]\nU kunt als timelapse-interval 1 seconde of 10 seconden kiezen.",
    L"[Интервал таймлапса]\nМожно выбрать интервал таймлапса 1 секунда или 10 секунд.",
    L"[延时摄影间隔]\n您可以将延时摄影间隔设置为 1 秒或 10 秒。",
    L"[Aikaviiveväli]\nVoit valita aikaviiveväliksi 1 sekunnin tai 10 sekuntia.",
    L"[Interval časosběru]\nJako interval časosběru můžete zvolit 1 sekundu nebo 10 sekund.",
    L"[Interwał trybu poklatkowego]\nMożesz wybrać interwał trybu poklatkowego 1 sekunda lub 10 sekund.");

// Lists 1, 3 and 5 minutes. The loop-recording text below lists the same three values in the same
// row layout, but it is a separate table, so changing the choices for one setting leaves the other
// as it was. How the unit is written varies by row: en pluralises it as mins, de uses Min., and cs
// writes the word out with a different ending after each number.
constexpr LocalizedText HELP_VIDEO_TAGGING_INTERVAL(
    L"[Video Tagging Interval]\nYou can select the video tagging interval to be 1 min, 3 mins, or 5 mins.",
    L"[Intervalle de marquage vidéo]\nVous pouvez choisir un intervalle de marquage vidéo de 1 min, 3 min ou 5 min.",
    L"[Video-Markierungsintervall]\nSie können als Video-Markierungsintervall 1 Min., 3 Min. oder 5 Min. wählen.",
    L"[Intervallo di tagging video]\nÈ possibile impostare l'intervallo di tagging video su 1 min, 3 min o 5 min.",
    L"[ビデオタグ付け間隔]\nビデオタグ付け間隔は 1 分、3 分、5 分から選択できます。",
    L"[비디오 태그 간격]\n비디오 태그 간격을 1분, 3분 또는 5분으로 선택할 수 있습니다.",
    L"[Intervalo de etiquetado de vídeo]\nPuede seleccionar un intervalo de etiquetado de vídeo de 1 min, 3 min o 5 min.",
    L"[Interval videomarkering]\nU kunt als interval voor videomarkering 1 min, 3 min of 5 min kiezen.",
    L"[Интервал меток видео]\nМожно выбрать интервал меток видео 1 мин, 3 мин или 5 мин.",
    L"[视频标记间隔]\n您可以将视频标记间隔设置为 1 分钟、3 分钟或 5 分钟。",
    L"[Videon merkintäväli]\nVoit valita videon merkintäväliksi 1 min, 3 min tai 5 min.",
    L"[Interval značkování videa]\nJako interval značkování videa můžete zvolit 1 minutu, 3 minuty nebo 5 minut.",
    L"[Interwał oznaczania wideo]\nMożesz wybrać interwał oznaczania wideo 1 min, 3 min lub 5 min.");

// Twin of the tagging-interval text with only the setting name changed; each row again lists 1, 3
// and 5 minutes. Most rows use a fixed abbreviation after every number, but cs writes the unit out
// in full with an ending that depends on the number. A new value therefore needs its own correctly
// inflected form in that row rather than a copy of an existing one.
constexpr LocalizedText HELP_LOOP_RECORDING_INTERVAL(
    L"[Loop Recording Interval]\nYou can select the loop recording interval to be 1 min, 3 mins, or 5 mins.",
    L"[Intervalle d'enregistrement en boucle]\nVous pouvez choisir un intervalle d'enregistrement en boucle de 1 min, 3 min ou 5 min.",
    L"[Endlosaufnahme-Intervall]\nSie können als Endlosaufnahme-Intervall 1 Min., 3 Min. oder 5 Min. wählen.",
    L"[Intervallo registrazione in loop]\nÈ possibile impostare l'intervallo di registrazione in loop su 1 min, 3 min o 5 min.",
    L"[ループ録画間隔]\nループ録画間隔は 1 分、3 分、5 分から選択できます。",
    L"[루프 녹화 간격]\n루프 녹화 간격을 1분, 3분 또는 5분으로 선택할 수 있습니다.",
    L"[Intervalo de grabación en bucle]\nPuede seleccionar un intervalo de grabación en bucle de 1 min, 3 min o 5 min.",
    L"[Interval lusopname]\nU kunt als interval voor lusopname 1 min, 3 min of 5 min kiezen.",
    L"[Интервал циклической записи]\nМожно выбрать интервал циклической записи 1 мин, 3 мин или 5 мин.",
    L"[循环录制间隔]\n您可以将循环录制间隔设置为 1 分钟、3 分钟或 5 分钟。",
    L"[Silmukkatallennuksen väli]\nVoit valita silmukkatallennuksen väliksi 1 min, 3 min tai 5 min.",
    L"[Interval smyčkového nahrávání]\nJako interval smyčkového nahrávání můžete zvolit 1 minutu, 3 minuty nebo 5 minut.",
    L"[Interwał nagrywania w pętli]\nMożesz wybrać interwał nagrywania w pętli 1 min, 3 min lub 5 min.");

// Offers three gain steps. Most rows list them from low to high, while the three-step VOX text
// lists its steps from high down to low. Nothing checks that the option order or naming in these
// help rows matches the choices shown elsewhere, so any change to the gain steps has to be made in
// all 13 rows by hand.
constexpr LocalizedText HELP_VIDEO_MICROPHONE_GAIN(
    L"[Video Microphone Gain]\nYou can select the microphone gain on your video to be low, medium, or high.",
    L"[Gain du micro vidéo]\nVous pouvez régler le gain du micro de votre vidéo sur faible, moyen ou élevé.",
    L"[Video-Mikrofonverstärkung]\nSie können die Mikrofonverstärkung Ihrer Videos auf niedrig, mittel oder hoch einstellen.",
    L"[Guadagno microfono video]\nÈ possibile impostare il guadagno del microfono del video su basso, medio o alto.",
    L"[ビデオマイクゲイン]\nビデオのマイクゲインを低、中、高から選択できます。",
    L"[비디오 마이크 게인]\n비디오의 마이크 게인을 낮음, 중간 또는 높음으로 선택할 수 있습니다.",
    L"[Ganancia del micrófono de vídeo]\nPuede ajustar la ganancia del micrófono de su vídeo en baja, media o alta.",
    L"[Microfoonversterking video]\nU kunt de microfoonversterking van uw video instellen op laag, gemiddeld of hoog.",
    L"[Усиление микрофона при видеозаписи]\nМожно выбрать усиление микрофона для видео: низкое, среднее или высокое.",
    L"[视频麦克风增益]\n您可以将视频的麦克风增益设置为低、中或高。",
    L"[Videon mikrofonin vahvistus]\nVoit asettaa videon mikrofonin vahvistukseksi matala, keskitaso tai korkea.",
    L"[Zisk mikrofonu videa]\nZisk mikrofonu pro video můžete nastavit na nízký, střední nebo vysoký.",
    L"[Wzmocnienie mikrofonu wideo]\nMożesz ustawić wzmocnienie mikrofonu w filmie na niskie, średnie lub wysokie.");

// Tells the user that, once the camera is on, its date is taken from the phone. The camera's name
// is written into every row as literal text, not passed through a placeholder as in the
// motion-sensor and camera-sleep texts. Showing this help for a different camera model would
// therefore mean editing all 13 rows or adding a separate table.
constexpr LocalizedText HELP_DATE_CAPTION(
    L"[Date Caption]\nYou can record or hide date caption during video recording. Turn on the V7T Camera and the date will be synced with your phone automatically.",
    L"[Incrustation de la date]\nVous pouvez afficher ou masquer la date pendant l'enregistrement vidéo. Allumez la V7T Camera : la date se synchronise automatiquement avec votre téléphone.",
    L"[Datumseinblendung]\nSie können das Datum während der Videoaufnahme einblenden oder ausblenden. Schalten Sie die V7T Camera ein; das Datum wird dann automatisch mit Ihrem Telefon synchronisiert.",
    L"[Didascalia data]\nÈ possibile registrare o nascondere la data durante la registrazione video. Accendere la V7T Camera e la data verrà sincronizzata automaticamente con il telefono.",
    L"[日付表示]\nビデオ録画中に日付を記録するか非表示にするかを選択できます。V7T Camera の電源を入れると、日付がスマートフォンと自動的に同期されます。",
    L"[날짜 표시]\n비디오 녹화 중 날짜 표시를 기록하거나 숨길 수 있습니다. V7T Camera를 켜면 날짜가 휴대폰과 자동으로 동기화됩니다.",
    L"[Leyenda de fecha]\nPuede grabar u ocultar la leyenda de fecha durante la grabación de vídeo. Encienda la V7T Camera y la fecha se sincronizará automáticamente con su teléfono.",
    L"[Datumweergave]\nU kunt de datum tijdens het opnemen van video wel of niet in beeld opnemen. Zet de V7T Camera aan; de datum wordt dan automatisch met uw telefoon gesynchroniseerd.",
    L"[Подпись даты]\nВо время видеозаписи можно записывать или скрывать подпись даты. Включите V7T Camera, и дата автоматически синхронизируется с телефоном.",
    L"[日期水印]\n您可以在录制视频时记录或隐藏日期水印。打开 V7T Camera 后，日期将自动与您的手机同步。",
    L"[Päivämäärän näyttö]\nVoit tallentaa päivämäärän videoon tai piilottaa sen videotallennuksen aikana. Kytke V7T Camera päälle, niin päivämäärä synkronoidaan automaattisesti puhelimesi kanssa.",
    L"[Popisek data]\nBěhem nahrávání videa můžete popisek data zaznamenat nebo skrýt. Zapněte V7T Camera a datum se automaticky synchronizuje s vaším telefonem.",
    L"[Napis z datą]\nPodczas nagrywania wideo możesz nagrywać lub ukryć napis z datą. Włącz V7T Camera, a data zostanie automatycznie zsynchronizowana z telefonem.");

// Each of the 13 rows has exactly two %s slots: the first in the sentence about turning the
// feature on, the second in the one about turning it off. Both slots name the same setting, so a
// caller formatting this template passes that name twice. If only one argument is passed, a
// printf-style formatter would read a second argument that was never supplied, which the C
// standard leaves undefined.
constexpr LocalizedText HELP_SPEAKER_SOUND_RECORDING(
    L"[Speaker Sound Recording]\nYou can choose to turn on %s and record everything you hear through your speakers as well as your voice during video recording. Turn off %s if you want to record your voice only.",
    L"[Enregistrement du son des haut-parleurs]\nVous pouvez activer %s pour enregistrer tout ce que vous entendez dans vos haut-parleurs ainsi que votre voix pendant l'enregistrement vidéo. Désactivez %s si vous souhaitez enregistrer uniquement votre voix.",
    L"[Lautsprecherton-Aufnahme]\nSie können %s einschalten, um während der Videoaufnahme alles aufzunehmen, was Sie über Ihre Lautsprecher hören, sowie Ihre Stimme. Schalten Sie %s aus, wenn Sie nur Ihre Stimme aufnehmen möchten.",
    L"[Registrazione suono altoparlanti]\nÈ possibile attivare %s per registrare durante la registrazione video tutto ciò che si sente dagli altoparlanti, oltre alla propria voce. Disattivare %s se si desidera registrare solo la propria voce.",
    L"[スピーカー音声録音]\n%s をオンにすると、ビデオ録画中に自分の声に加えて、スピーカーから聞こえるすべての音を録音できます。自分の声だけを録音したい場合は、%s をオフにしてください。",
    L"[스피커 사운드 녹음]\n%s을(를) 켜면 비디오 녹화 중에 자신의 목소리와 함께 스피커로 들리는 모든 소리를 녹음할 수 있습니다. 자신의 목소리만 녹음하려면 %s을(를) 끄십시오.",
    L"[Grabación del sonido de los altavoces]\nPuede activar %s para grabar todo lo que oye por los altavoces, además de su voz, durante la grabación de vídeo. Desactive %s si solo desea grabar su voz.",
    L"[Opname luidsprekergeluid]\nU kunt %s inschakelen om tijdens het opnemen van video alles wat u via uw luidsprekers hoort, samen met uw stem, op te nemen. Schakel %s uit als u alleen uw stem wilt opnemen.",
    L"[Запись звука динамиков]\nМожно включить функцию %s, чтобы во время видеозаписи записывать всё, что вы слышите в динамиках, а также свой голос. Отключите %s, если хотите записывать только свой голос.",
    L"[扬声器声音录制]\n您可以开启 %s，在录制视频时录下您从扬声器中听到的所有声音以及您自己的声音。如果只想录制自己的声音，请关闭 %s。",
    L"[Kaiutinäänen tallennus]\nVoit ottaa käyttöön toiminnon %s, jolloin videotallennuksen aikana tallentuu oman äänesi lisäksi kaikki, mitä kuulet kaiuttimistasi. Poista %s käytöstä, jos haluat tallentaa vain oman äänesi.",
    L"[Nahrávání zvuku reproduktorů]\nMůžete zapnout funkci %s a během nahrávání videa zaznamenávat vše, co slyšíte z reproduktorů, i svůj hlas. Pokud chcete nahrávat pouze svůj hlas, funkci %s vypněte.",
    L"[Nagrywanie dźwięku z głośników]\nMożesz włączyć funkcję %s, aby podczas nagrywania wideo rejestrować wszystko, co słyszysz w głośnikach, a także swój głos. Wyłącz funkcję %s, jeśli chcesz nagrywać tylko swój głos.");

// Uses the same two-slot layout as the speaker-sound text: every row contains %s exactly twice,
// first where the setting is turned on and then where it is turned off. Most rows spell out the
// five-minute idle time as a word, but ja and ko write it as the digit 5. A change in the timeout
// therefore has to be made in both styles.
constexpr LocalizedText HELP_AUTO_CAMERA_SLEEP(
    L"[Auto Camera Sleep]\nYou can choose to turn on %s and set the camera to automatically power off after five minutes of inactivity. Turn off %s if you do not want your camera to turn off automatically.",
    L"[Veille automatique de la caméra]\nVous pouvez activer %s pour que la caméra s'éteigne automatiquement après cinq minutes d'inactivité. Désactivez %s si vous ne souhaitez pas que la caméra s'éteigne automatiquement.",
    L"[Automatischer Kamera-Ruhemodus]\nSie können %s einschalten, damit sich die Kamera nach fünf Minuten Inaktivität automatisch ausschaltet. Schalten Sie %s aus, wenn sich die Kamera nicht automatisch ausschalten soll.",
    L"[Sospensione automatica videocamera]\nÈ possibile attivare %s per far spegnere automaticamente la videocamera dopo cinque minuti di inattività. Disattivare %s se non si desidera che la videocamera si spenga automaticamente.",
    L"[カメラ自動スリープ]\n%s をオンにすると、5 分間操作がないとカメラの電源が自動的に切れるように設定できます。カメラの電源が自動的に切れないようにするには、%s をオフにしてください。",
    L"[카메라 자동 절전]\n%s을(를) 켜면 5분 동안 사용하지 않을 때 카메라 전원이 자동으로 꺼지도록 설정할 수 있습니다. 카메라가 자동으로 꺼지지 않게 하려면 %s을(를) 끄십시오.",
    L"[Suspensión automática de la cámara]\nPuede activar %s para que la cámara se apague automáticamente tras cinco minutos de inactividad. Desactive %s si no desea que la cámara se apague automáticamente.",
    L"[Automatische slaapstand camera]\nU kunt %s inschakelen zodat de camera na vijf minuten zonder activiteit automatisch uitschakelt. Schakel %s uit als u niet wilt dat de camera automatisch uitschakelt.",
    L"[Автоматический спящий режим камеры]\nМожно включить функцию %s, чтобы камера автоматически выключалась после пяти минут бездействия. Отключите %s, если не хотите, чтобы камера выключалась автоматически.",
    L"[相机自动休眠]\n您可以开启 %s，使相机在五分钟无操作后自动关机。如果不希望相机自动关机，请关闭 %s。",
    L"[Kameran automaattinen lepotila]\nVoit ottaa käyttöön toiminnon %s, jolloin kamera sammuu automaattisesti viiden minuutin käyttämättömyyden jälkeen. Poista %s käytöstä, jos et halua kameran sammuvan automaattisesti.",
    L"[Automatický spánek kamery]\nMůžete zapnout funkci %s a nastavit, aby se kamera po pěti minutách nečinnosti automaticky vypnula. Pokud nechcete, aby se kamera vypínala automaticky, funkci %s vypněte.",
    L"[Automatyczne usypianie kamery]\nMożesz włączyć funkcję %s, aby kamera wyłączała się automatycznie po pięciu minutach bezczynności. Wyłącz funkcję %s, jeśli nie chcesz, aby kamera wyłączała się automatycznie.");

// --- Lights

constexpr LocalizedText HELP_ADAPTIVE_LIGHT(
    L"[Adaptive Light]\nWhen deceleration is detected, the LED taillight will automatically illuminate at maximum brightness for 2 seconds to alert any drivers behind you. The Adaptive Light works in all modes.",
    L"[Éclairage adaptatif]\nLorsqu'une décélération est détectée, le feu arrière à LED s'allume automatiquement à sa luminosité maximale pendant 2 secondes pour alerter les conducteurs qui vous suivent. L'éclairage adaptatif fonctionne dans tous les modes.",
    L"[Adaptives Licht]\nWird eine Verzögerung erkannt, leuchtet das LED-Rücklicht automatisch 2 Sekunden lang mit maximaler Helligkeit, um nachfolgende Fahrer zu warnen. Das adaptive Licht funktioniert in allen Modi.",
    L"[Luce adattiva]\nQuando viene rilevata una decelerazione, il fanale posteriore a LED si illumina automaticamente alla massima luminosità per 2 secondi per avvisare i conducenti dietro di voi. La luce adattiva funziona in tutte le modalità.",
    L"[アダプティブライト]\n減速を検知すると、LED テールライトが自動的に最大輝度で 2 秒間点灯し、後続のドライバーに注意を促します。アダプティブライトはすべてのモードで機能します。",
    L"[적응형 조명]\n감속이 감지되면 LED 테일라이트가 자동으로 2초 동안 최대 밝기로 켜져 뒤따르는 운전자에게 경고합니다. 적응형 조명은 모든 모드에서 작동합니다.",
    L"[Luz adaptativa]\nCuando se detecta una desaceleración, la luz trasera LED se enciende automáticamente con el brillo máximo durante 2 segundos para alertar a los conductores que circulan detrás. La luz adaptativa funciona en todos los modos.",
    L"[Adaptief licht]\nWanneer vertraging wordt gedetecteerd, brandt het led-achterlicht automatisch 2 seconden op maximale helderheid om bestuurders achter u te waarschuwen. Het adaptieve licht werkt in alle modi.",
    L"[Адаптивный свет]\nПри обнаружении замедления светодиодный задний фонарь автоматически загорается на максимальной яркости на 2 секунды, чтобы предупредить водителей позади вас. Адаптивный свет работает во всех режимах.",
    L"[自适应灯光]\n检测到减速时，LED 尾灯会自动以最大亮度点亮 2 秒，以提醒您后方的驾驶员。自适应灯光在所有模式下均可工作。",
    L"[Mukautuva valo]\nKun hidastuminen havaitaan, LED-takavalo syttyy automaattisesti täydelle kirkkaudelle 2 sekunniksi varoittamaan takanasi ajavia kuljettajia. Mukautuva valo toimii kaikissa tiloissa.",
    L"[Adaptivní světlo]\nPři zjištění zpomalení se zadní LED světlo automaticky rozsvítí na 2 sekundy s maximálním jasem, aby upozornilo řidiče za vámi. Adaptivní světlo funguje ve všech režimech.",
    L"[Światło adaptacyjne]\nPo wykryciu hamowania tylne światło LED automatycznie świeci z maksymalną jasnością przez 2 sekundy, aby ostrzec kierowców jadących za tobą. Światło adaptacyjne działa we wszystkich trybach.");

// Warns that keeping the status LED lit shortens battery time on the headset. Every row repeats
// the option's name inside the sentence as well as in the bracketed title. Renaming the option in
// any language means changing both places in that row, or the title and the body will no longer
// match.
constexpr LocalizedText HELP_WHITE_LED_ALWAYS_ON(
    L"[White LED Always On]\nWhen White LED Always On is enabled, the status LED will remain solid white. Enabling White LED Always On on the headset will reduces battery usage time.",
    L"[LED blanche toujours allumée]\nLorsque LED blanche toujours allumée est activé, la LED d'état reste allumée en blanc fixe. L'activation de cette fonction sur le casque réduit l'autonomie de la batterie.",
    L"[Weiße LED immer an]\nWenn „Weiße LED immer an“ aktiviert ist, leuchtet die Status-LED dauerhaft weiß. Das Aktivieren dieser Funktion am Headset verkürzt die Akkulaufzeit.",
    L"[LED bianco sempre acceso]\nQuando LED bianco sempre acceso è attivato, il LED di stato rimane acceso fisso in bianco. L'attivazione di questa funzione sull'auricolare riduce l'autonomia della batteria.",
    L"[白色LED常時点灯]\n白色LED常時点灯を有効にすると、ステータス LED が白色で常時点灯します。ヘッドセットでこの機能を有効にすると、バッテリーの使用時間が短くなります。",
    L"[흰색 LED 항상 켜짐]\n흰색 LED 항상 켜짐을 활성화하면 상태 LED가 흰색으로 계속 켜져 있습니다. 헤드셋에서 이 기능을 활성화하면 배터리 사용 시간이 줄어듭니다.",
    L"[LED blanco siempre encendido]\nCuando LED blanco siempre encendido está activado, el LED de estado permanece encendido en blanco fijo. Activar esta función en el auricular reduce la autonomía de la batería.",
    L"[Witte led altijd aan]\nAls Witte led altijd aan is ingeschakeld, blijft de statusled continu wit branden. Het inschakelen van deze functie op de headset verkort de gebruiksduur van de batterij.",
    L"[Белый светодиод всегда включён]\nЕсли параметр «Белый светодиод всегда включён» активирован, индикатор состояния постоянно горит белым. Включение этой функции на гарнитуре сокращает время работы от батареи.",
    L"[白色 LED 常亮]\n启用白色 LED 常亮后，状态 LED 将保持白色常亮。在耳机上启用此功能会缩短电池使用时间。",
    L"[Valkoinen LED aina päällä]\nKun Valkoinen LED aina päällä on käytössä, tila-LED palaa jatkuvasti valkoisena. Toiminnon ottaminen käyttöön kuulokkeessa lyhentää akun käyttöaikaa.",
    L"[Bílá LED vždy zapnutá]\nJe-li funkce Bílá LED vždy zapnutá aktivní, stavová LED trvale svítí bíle. Zapnutí této funkce na náhlavní soupravě zkracuje výdrž baterie.",
    L"[Biała dioda LED zawsze włączona]\nGdy funkcja Biała dioda LED zawsze włączona jest aktywna, dioda stanu świeci stale na biało. Włączenie tej funkcji w zestawie słuchawkowym skraca czas pracy baterii.");

// Returns the general VOX sensitivity text for devices that have both phone and intercom VOX on a
// 1 to 5 scale. Every getter in this file has the same shape: it passes uiLanguage to In
// unchanged, with no range check of its own, and returns the resulting CString by value, so the
// caller gets its own string object.
CString GetHelpTextVoxSensitivity(int uiLanguage) { return HELP_VOX_SENSITIVITY.In(uiLanguage); }
// Phone-only VOX sensitivity text. Choose it over the general one when the device has no intercom
// VOX, because the general text mentions the intercom. No row contains a placeholder, so the
// result can be shown directly.
CString GetHelpTextVoxSensitivityPhone(int uiLanguage) { return HELP_VOX_SENSITIVITY_PHONE.In(uiLanguage); }
// Three-step VOX sensitivity text. Unlike the two numbered variants, it names its default with a
// level word in each language, so no digit in it has to match a device value.
CString GetHelpTextVoxSensitivityHighMediumLow(int uiLanguage) { return HELP_VOX_SENSITIVITY_HIGH_MEDIUM_LOW.In(uiLanguage); }
// VOX answering text; no row has a placeholder, so the result can be shown as returned.
CString GetHelpTextVoxPhone(int uiLanguage) { return HELP_VOX_PHONE.In(uiLanguage); }
// Returns the VOX intercom template unformatted. The ja, ko, ru, zh, fi, cs and pl rows hold two
// %s slots, while en, fr, de, it, es and nl hold none. A caller must therefore format it with two
// string arguments whatever the language; printf-style formatting ignores surplus arguments, so
// rows without slots still come out correctly.
CString GetHelpTextVoxIntercom(int uiLanguage) { return HELP_VOX_INTERCOM.In(uiLanguage); }
// Help for the voice-prompt switch. It is a separate table from the three prompt-language texts,
// which share one body through the macro, so editing one does not change the others.
CString GetHelpTextVoicePrompt(int uiLanguage) { return HELP_VOICE_PROMPT.In(uiLanguage); }
// Voice-command help; the text has no placeholder and no figures, so it can be shown directly and
// only wording changes affect it.
CString GetHelpTextVoiceCommand(int uiLanguage) { return HELP_VOICE_COMMAND.In(uiLanguage); }
// Help for the assistant wake phrase. No row has a placeholder, so no formatting step is needed
// before display.
CString GetHelpTextVoiceAssistant(int uiLanguage) { return HELP_VOICE_ASSISTANT.In(uiLanguage); }
// Returns the motion-sensor template with its single %s unfilled. The caller formats it with
// exactly one string in every language, because each row carries exactly one slot.
CString GetHelpTextMotionSensorSensitivity(int uiLanguage) { return HELP_MOTION_SENSOR_SENSITIVITY.In(uiLanguage); }
// Advanced-features help; it has no placeholders and can be shown as returned.
CString GetHelpTextAdvancedFeatures(int uiLanguage) { return HELP_ADVANCED_FEATURES.In(uiLanguage); }
// Returns the text that covers both voice prompts and voice commands. Use it where one language
// choice controls both; use the headset-language getter below where it controls prompts only. The
// two share their titles, so only the body tells them apart.
CString GetHelpTextHeadsetLanguageAndCommands(int uiLanguage) { return HELP_HEADSET_LANGUAGE_AND_COMMANDS.In(uiLanguage); }
// Prompt-language help under the plain title; in every language its body matches the unit and
// headset variants word for word.
CString GetHelpTextLanguage(int uiLanguage) { return HELP_LANGUAGE.In(uiLanguage); }
// Prompt-language help under the unit title; it has the same macro-built body as the plain and
// headset variants.
CString GetHelpTextUnitLanguage(int uiLanguage) { return HELP_UNIT_LANGUAGE.In(uiLanguage); }
// Prompt-language help under the headset title; the language-and-commands getter returns the
// variant that also covers voice commands.
CString GetHelpTextHeadsetLanguage(int uiLanguage) { return HELP_HEADSET_LANGUAGE.In(uiLanguage); }
// Auto-start recording help. The device name is fixed inside every row, so the text fits only the
// model it names.
CString GetHelpTextAutoStartRecording(int uiLanguage) { return HELP_AUTO_START_RECORDING.In(uiLanguage); }
// Photo-mode help covering single shot and a burst of 10 photos per second; it has no
// placeholders.
CString GetHelpTextPhotoMode(int uiLanguage) { return HELP_PHOTO_MODE.In(uiLanguage); }
// Video-resolution help listing three resolution and frame-rate pairs; it has no placeholders.
CString GetHelpTextVideoResolution(int uiLanguage) { return HELP_VIDEO_RESOLUTION.In(uiLanguage); }
// Timelapse-interval help offering 1 or 10 seconds; it has no placeholders.
CString GetHelpTextTimelapseInterval(int uiLanguage) { return HELP_TIMELAPSE_INTERVAL.In(uiLanguage); }
// Video-tagging interval help. It offers 1, 3 or 5 minutes, the same values as the loop-recording
// text, but comes from its own table.
CString GetHelpTextVideoTaggingInterval(int uiLanguage) { return HELP_VIDEO_TAGGING_INTERVAL.In(uiLanguage); }
// Loop-recording interval help. It offers 1, 3 or 5 minutes from a table separate from the tagging
// text, so either can change alone.
CString GetHelpTextLoopRecordingInterval(int uiLanguage) { return HELP_LOOP_RECORDING_INTERVAL.In(uiLanguage); }
// Microphone-gain help listing three steps; it has no placeholders.
CString GetHelpTextVideoMicrophoneGain(int uiLanguage) { return HELP_VIDEO_MICROPHONE_GAIN.In(uiLanguage); }
// Date-caption help. The camera name is fixed inside every row rather than filled in through a
// placeholder.
CString GetHelpTextDateCaption(int uiLanguage) { return HELP_DATE_CAPTION.In(uiLanguage); }
// Returns the speaker-sound template with two %s slots per row unfilled; the caller formats it
// with the setting name passed twice.
CString GetHelpTextSpeakerSoundRecording(int uiLanguage) { return HELP_SPEAKER_SOUND_RECORDING.In(uiLanguage); }
// Returns the camera-sleep template with two %s slots per row unfilled; like the speaker-sound
// text, it needs two string arguments when formatted.
CString GetHelpTextAutoCameraSleep(int uiLanguage) { return HELP_AUTO_CAMERA_SLEEP.In(uiLanguage); }
// Adaptive-light help describing 2 seconds at maximum brightness on deceleration; it has no
// placeholders.
CString GetHelpTextAdaptiveLight(int uiLanguage) { return HELP_ADAPTIVE_LIGHT.In(uiLanguage); }
// White-LED help warning about shorter battery time; it has no placeholders and can be shown as
// returned.
CString GetHelpTextWhiteLedAlwaysOn(int uiLanguage) { return HELP_WHITE_LED_ALWAYS_ON.In(uiLanguage); }

}  // namespace DeviceSettingPageText
