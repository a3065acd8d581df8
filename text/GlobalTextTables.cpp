// Rows in UI language order: English, French, German, Italian, Japanese,
// Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.
// Some rows are stored already cut short ("...") to fit their controls.
#include "text/GlobalTextTables.h"

// Thirteen rows of three items, one row per UI language in the file's row order, with item k the
// k-th option from lowest to highest. For example, g_strLowMediumHigh[3][2] is the Italian row's
// third item, "Alto". The Japanese and Chinese rows hold the same three characters, so only the
// row index tells them apart.
const wchar_t* const g_strLowMediumHigh[UI_LANG_COUNT][3] = {
    {L"Low", L"Medium", L"High"},
    {L"Faible", L"Moyen", L"Élevé"},
    {L"Niedrig", L"Mittel", L"Hoch"},
    {L"Basso", L"Medio", L"Alto"},
    {L"低", L"中", L"高"},
    {L"낮음", L"중간", L"높음"},
    {L"Bajo", L"Medio", L"Alto"},
    {L"Laag", L"Gemiddeld", L"Hoog"},
    {L"Низкий", L"Средний", L"Высокий"},
    {L"低", L"中", L"高"},
    {L"Matala", L"Keskitaso", L"Korkea"},
    {L"Nízká", L"Střední", L"Vysoká"},
    {L"Niski", L"Średni", L"Wysoki"},
};

// Six items per row, indexed by FM region number. Region 4 reads "Europe" in the English row and
// "Europa" in the German row (index 2). Nothing here checks the region number, so callers must
// keep it in 0..5.
const wchar_t* const g_strFmRegion[UI_LANG_COUNT][6] = {
    {L"Worldwide", L"Americas", L"Asia", L"Australia", L"Europe", L"Japan"},
    {L"Monde", L"Amériques", L"Asie", L"Australie", L"Europe", L"Japon"},
    {L"Weltweit", L"Amerika", L"Asien", L"Australien", L"Europa", L"Japan"},
    {L"Mondo", L"Americhe", L"Asia", L"Australia", L"Europa", L"Giappone"},
    {L"全世界", L"南北アメリカ", L"アジア", L"オーストラリア", L"ヨーロッパ", L"日本"},
    {L"전 세계", L"아메리카", L"아시아", L"오스트레일리아", L"유럽", L"일본"},
    {L"Todo el mundo", L"América", L"Asia", L"Australia", L"Europa", L"Japón"},
    {L"Wereldwijd", L"Amerika", L"Azië", L"Australië", L"Europa", L"Japan"},
    {L"Весь мир", L"Америка", L"Азия", L"Австралия", L"Европа", L"Япония"},
    {L"全球", L"美洲", L"亚洲", L"澳大利亚", L"欧洲", L"日本"},
    {L"Maailmanlaajuinen", L"Amerikka", L"Aasia", L"Australia", L"Eurooppa", L"Japani"},
    {L"Celosvětově", L"Amerika", L"Asie", L"Austrálie", L"Evropa", L"Japonsko"},
    {L"Cały świat", L"Ameryka", L"Azja", L"Australia", L"Europa", L"Japonia"},
};

// Builds one row of ten entries by joining the given wide literal to " 1" through " 10" through
// adjacent-literal concatenation, so L"Stufe" yields L"Stufe 1" up to L"Stufe 10". The argument
// must itself be a string literal, because a variable or pointer does not concatenate and would
// not compile here.
#define TEN_LEVELS(word)                                                                  \
    {word L" 1", word L" 2", word L" 3", word L" 4", word L" 5", word L" 6", word L" 7", \
     word L" 8", word L" 9", word L" 10"}

// One macro call per UI language, thirteen in all, in the file's row order. For example,
// g_strLevel[2][4] is "Stufe 5". French and Dutch both pass "Niveau", so their rows are equal, and
// dropping or reordering a call shifts every later language.
const wchar_t* const g_strLevel[UI_LANG_COUNT][10] = {
    TEN_LEVELS(L"Level"),   TEN_LEVELS(L"Niveau"),  TEN_LEVELS(L"Stufe"),   TEN_LEVELS(L"Livello"),
    TEN_LEVELS(L"レベル"),  TEN_LEVELS(L"레벨"),    TEN_LEVELS(L"Nivel"),   TEN_LEVELS(L"Niveau"),
    TEN_LEVELS(L"Уровень"), TEN_LEVELS(L"级别"),    TEN_LEVELS(L"Taso"),    TEN_LEVELS(L"Úroveň"),
    TEN_LEVELS(L"Poziom"),
};

#undef TEN_LEVELS

// Only the common channel's name is translated; "CH n" reads the same everywhere.
#define CHANNELS(first) {first, L"CH 2", L"CH 3", L"CH 4", L"CH 5", L"CH 6", L"CH 7", L"CH 8", L"CH 9"}

// Each row is that language's common-channel name followed by eight labels that are the same in
// every language, nine items to match the bound. For example, g_strChannel1To9[1][0] is "CH 1
// (Commun)" and g_strChannel1To9[1][8] is "CH 9".
const wchar_t* const g_strChannel1To9[UI_LANG_COUNT][9] = {
    CHANNELS(L"CH 1 (Common)"),   CHANNELS(L"CH 1 (Commun)"),  CHANNELS(L"CH 1 (Standard)"),
    CHANNELS(L"CH 1 (Comune)"),   CHANNELS(L"CH 1 (共通)"),     CHANNELS(L"CH 1 (공통)"),
    CHANNELS(L"CH 1 (Común)"),    CHANNELS(L"CH 1 (Gemeenschappelijk)"), CHANNELS(L"CH 1 (Общий)"),
    CHANNELS(L"CH 1 (公共)"),     CHANNELS(L"CH 1 (Yhteinen)"), CHANNELS(L"CH 1 (Společný)"),
    CHANNELS(L"CH 1 (Wspólny)"),
};

#undef CHANNELS

// Item 22 stays "Slovene" in every language.
const wchar_t* const g_strDeviceLanguage[UI_LANG_COUNT][24] = {
    {L"English", L"French", L"Spanish", L"Italian", L"German", L"Dutch", L"Russian", L"Chinese",
     L"Korean", L"Japanese", L"Finnish", L"Czech", L"Brazilian Portuguese", L"Danish", L"Norwegian",
     L"Swedish", L"Polish", L"Turkish", L"Hungarian", L"European Portuguese", L"Hebrew", L"Greek",
     L"Slovene", L"Hindi"},
    {L"Anglais", L"Français", L"Espagnol", L"Italien", L"Allemand", L"Néerlandais", L"Russe",
     L"Chinois", L"Coréen", L"Japonais", L"Finnois", L"Tchèque", L"Portugais brésilien", L"Danois",
     L"Norvégien", L"Suédois", L"Polonais", L"Turc", L"Hongrois", L"Portugais européen", L"Hébreu",
     L"Grec", L"Slovene", L"Hindi"},
    {L"Englisch", L"Französisch", L"Spanisch", L"Italienisch", L"Deutsch", L"Niederländisch",
     L"Russisch", L"Chinesisch", L"Koreanisch", L"Japanisch", L"Finnisch", L"Tschechisch",
     L"Brasilianisches Portugiesisch", L"Dänisch", L"Norwegisch", L"Schwedisch", L"Polnisch",
     L"Türkisch", L"Ungarisch", L"Europäisches Portugiesisch", L"Hebräisch", L"Griechisch",
     L"Slovene", L"Hindi"},
    {L"Inglese", L"Francese", L"Spagnolo", L"Italiano", L"Tedesco", L"Olandese", L"Russo", L"Cinese",
     L"Coreano", L"Giapponese", L"Finlandese", L"Ceco", L"Portoghese brasiliano", L"Danese",
     L"Norvegese", L"Svedese", L"Polacco", L"Turco", L"Ungherese", L"Portoghese europeo",
     L"Ebraico", L"Greco", L"Slovene", L"Hindi"},
    {L"英語", L"フランス語", L"スペイン語", L"イタリア語", L"ドイツ語", L"オランダ語", L"ロシア語",
     L"中国語", L"韓国語", L"日本語", L"フィンランド語", L"チェコ語", L"ブラジルポルトガル語",
     L"デンマーク語", L"ノルウェー語", L"スウェーデン語", L"ポーランド語", L"トルコ語",
     L"ハンガリー語", L"ヨーロッパポルトガル語", L"ヘブライ語", L"ギリシャ語", L"Slovene",
     L"ヒンディー語"},
    {L"영어", L"프랑스어", L"스페인어", L"이탈리아어", L"독일어", L"네덜란드어", L"러시아어",
     L"중국어", L"한국어", L"일본어", L"핀란드어", L"체코어", L"브라질 포르투갈어", L"덴마크어",
     L"노르웨이어", L"스웨덴어", L"폴란드어", L"터키어", L"헝가리어", L"유럽 포르투갈어",
     L"히브리어", L"그리스어", L"Slovene", L"힌디어"},
    {L"Inglés", L"Francés", L"Español", L"Italiano", L"Alemán", L"Neerlandés", L"Ruso", L"Chino",
     L"Coreano", L"Japonés", L"Finlandés", L"Checo", L"Portugués de Brasil", L"Danés", L"Noruego",
     L"Sueco", L"Polaco", L"Turco", L"Húngaro", L"Portugués europeo", L"Hebreo", L"Griego",
     L"Slovene", L"Hindi"},
    {L"Engels", L"Frans", L"Spaans", L"Italiaans", L"Duits", L"Nederlands", L"Russisch", L"Chinees",
     L"Koreaans", L"Japans", L"Fins", L"Tsjechisch", L"Braziliaans Portugees", L"Deens", L"Noors",
     L"Zweeds", L"Pools", L"Turks", L"Hongaars", L"Europees Portugees", L"Hebreeuws", L"Grieks",
     L"Slovene", L"Hindi"},
    {L"Английский", L"Французский", L"Испанский", L"Итальянский", L"Немецкий", L"Нидерландский",
     L"Русский", L"Китайский", L"Корейский", L"Японский", L"Финский", L"Чешский",
     L"Бразильский португальский", L"Датский", L"Норвежский", L"Шведский", L"Польский",
     L"Турецкий", L"Венгерский", L"Европейский португальский", L"Иврит", L"Греческий", L"Slovene",
     L"Хинди"},
    {L"英语", L"法语", L"西班牙语", L"意大利语", L"德语", L"荷兰语", L"俄语", L"中文", L"韩语",
     L"日语", L"芬兰语", L"捷克语", L"巴西葡萄牙语", L"丹麦语", L"挪威语", L"瑞典语", L"波兰语",
     L"土耳其语", L"匈牙利语", L"欧洲葡萄牙语", L"希伯来语", L"希腊语", L"Slovene", L"印地语"},
    {L"Englanti", L"Ranska", L"Espanja", L"Italia", L"Saksa", L"Hollanti", L"Venäjä", L"Kiina",
     L"Korea", L"Japani", L"Suomi", L"Tšekki", L"Brasilianportugali", L"Tanska", L"Norja",
     L"Ruotsi", L"Puola", L"Turkki", L"Unkari", L"Euroopanportugali", L"Heprea", L"Kreikka",
     L"Slovene", L"Hindi"},
    {L"Angličtina", L"Francouzština", L"Španělština", L"Italština", L"Němčina", L"Nizozemština",
     L"Ruština", L"Čínština", L"Korejština", L"Japonština", L"Finština", L"Čeština",
     L"Brazilská portugalština", L"Dánština", L"Norština", L"Švédština", L"Polština", L"Turečtina",
     L"Maďarština", L"Evropská portugalština", L"Hebrejština", L"Řečtina", L"Slovene",
     L"Hindština"},
    {L"Angielski", L"Francuski", L"Hiszpański", L"Włoski", L"Niemiecki", L"Niderlandzki",
     L"Rosyjski", L"Chiński", L"Koreański", L"Japoński", L"Fiński", L"Czeski",
     L"Portugalski brazylijski", L"Duński", L"Norweski", L"Szwedzki", L"Polski", L"Turecki",
     L"Węgierski", L"Portugalski europejski", L"Hebrajski", L"Grecki", L"Slovene", L"Hindi"},
};

// --- Settings of the classic page, the restore labels and the voice prompt

TextTable g_strDate = {
    L"Date", L"Date", L"Datum", L"Data", L"日付", L"날짜", L"Fecha", L"Datum", L"Дата", L"日期",
    L"Päivämäärä", L"Datum", L"Data"};

// From here each table holds one text per UI language, thirteen initializers in row order. If
// UI_LANG_COUNT were larger, the trailing entries would be null pointers; if it were smaller, the
// table would not compile. Inserting or dropping one entry shifts every later language to the
// wrong row.
TextTable g_strVoxIntercom = {
    L"VOX Intercom", L"Interphone VOX", L"VOX-Intercom", L"Interfono VOX", L"VOX インターコム",
    L"VOX 인터콤", L"Intercomunicador VOX", L"VOX-intercom", L"VOX-интерком", L"VOX 对讲",
    L"VOX-sisäpuhelin", L"VOX interkom", L"Interkom VOX"};

// The VOX part stays untranslated, and only its position around the word for phone follows the
// language. It comes after the word in French, Italian, Spanish and Polish and before it in the
// other rows.
TextTable g_strVoxPhone = {
    L"VOX Phone", L"Téléphone VOX", L"VOX-Telefon", L"Telefono VOX", L"VOX 電話", L"VOX 전화",
    L"Teléfono VOX", L"VOX-telefoon", L"VOX-телефон", L"VOX 电话", L"VOX-puhelin", L"VOX telefon",
    L"Telefon VOX"};

// The French, Dutch and Russian rows (1, 7, 8) are stored cut short. The Russian row keeps its
// closing parenthesis after the ellipsis and the other two drop it, so a new text needs the same
// length limit in mind.
TextTable g_strEnhancedDataRate = {
    L"EDR (Enhanced Data Rate)", L"EDR (Débit de données améli...", L"EDR (Erweiterte Datenrate)",
    L"EDR (Velocità dati avanzata)", L"EDR (拡張データレート)", L"EDR (향상된 데이터 전송률)",
    L"EDR (Velocidad de datos mejorada)", L"EDR (Verbeterde gegevenssnel...",
    L"EDR (Улучшенная скорость пе...)", L"EDR (增强数据速率)", L"EDR (Parannettu tiedonsiirtonopeus)",
    L"EDR (Rozšířená datová rychlost)", L"EDR (Zwiększona szybkość danych)"};

// Label of the voice-prompt setting. Every row is a complete phrase; unlike the EDR table above,
// none is shortened.
TextTable g_strVoicePrompt = {
    L"Voice Prompt", L"Messages vocaux", L"Sprachansagen", L"Messaggi vocali", L"音声ガイダンス",
    L"음성 안내", L"Indicaciones de voz", L"Gesproken meldingen", L"Голосовые подсказки",
    L"语音提示", L"Ääniopasteet", L"Hlasové výzvy", L"Komunikaty głosowe"};

// Plain label with one full text per language and no shortened rows.
TextTable g_strAdaptiveLight = {
    L"Adaptive Light", L"Éclairage adaptatif", L"Adaptives Licht", L"Luce adattiva",
    L"アダプティブライト", L"적응형 조명", L"Luz adaptativa", L"Adaptief licht",
    L"Адаптивный свет", L"自适应灯光", L"Mukautuva valo", L"Adaptivní světlo",
    L"Światło adaptacyjne"};

// The German, Italian and Finnish rows (2, 3, 10) keep the English expansion, and the French row
// (1) is stored cut short. The expansion in parentheses is therefore not translated in every
// language.
TextTable g_strPacketLossConcealment = {
    L"PLC (Packet Loss Concealment)", L"PLC (Masquage de perte de pa...",
    L"PLC (Packet Loss Concealment)", L"PLC (Packet Loss Concealment)", L"PLC (パケットロス補償)",
    L"PLC (패킷 손실 은닉)", L"PLC (Ocultación de pérdida de paquetes)",
    L"PLC (Maskering van pakketverlies)", L"PLC (Маскировка потери пакетов)", L"PLC (丢包补偿)",
    L"PLC (Packet Loss Concealment)", L"PLC (Maskování ztráty paketů)",
    L"PLC (Maskowanie utraty pakietów)"};

// The Polish row (12) keeps the English text, and the Russian row (8) is stored cut short without
// a closing parenthesis.
TextTable g_strHighQualityA2dp = {
    L"High Quality A2DP", L"A2DP haute qualité", L"A2DP in hoher Qualität", L"A2DP alta qualità",
    L"高音質 A2DP", L"고품질 A2DP", L"A2DP de alta calidad", L"A2DP van hoge kwaliteit",
    L"A2DP высокого каче...", L"高品质 A2DP", L"Korkealaatuinen A2DP", L"A2DP ve vysoké kvalitě",
    L"High Quality A2DP"};

// Plain label; every row is complete, with no shortened or English-only entries.
TextTable g_strMicrophoneBoosting = {
    L"Microphone Boosting", L"Amplification du micro", L"Mikrofonverstärkung",
    L"Amplificazione microfono", L"マイクブースト", L"마이크 증폭", L"Amplificación del micrófono",
    L"Microfoonversterking", L"Усиление микрофона", L"麦克风增强", L"Mikrofonin vahvistus",
    L"Zesílení mikrofonu", L"Wzmocnienie mikrofonu"};

// The Italian row (3) keeps the English word rather than a translation.
TextTable g_strSidetone = {
    L"Sidetone", L"Retour de voix", L"Mithörton", L"Sidetone", L"サイドトーン", L"사이드톤",
    L"Tono lateral", L"Meeluistertoon", L"Самопрослушивание", L"侧音", L"Sivuääni", L"Příposlech",
    L"Słyszalność własnego głosu"};

// All thirteen rows hold the same trademarked name, so the label looks the same in every UI
// language. The table still needs every entry so that indexing by language stays within the filled
// rows.
TextTable g_strNoiseControl = {
    L"Quietra™", L"Quietra™", L"Quietra™", L"Quietra™", L"Quietra™", L"Quietra™", L"Quietra™",
    L"Quietra™", L"Quietra™", L"Quietra™", L"Quietra™", L"Quietra™", L"Quietra™"};

// Full texts in every row; the Russian row (8) shortens "on" with its own abbreviation rather than
// with an ellipsis.
TextTable g_strWhiteLedAlwaysOn = {
    L"White LED Always On", L"LED blanche toujours allumée", L"Weiße LED immer an",
    L"LED bianco sempre acceso", L"白色LED常時点灯", L"흰색 LED 항상 켜짐",
    L"LED blanco siempre encendido", L"Witte led altijd aan", L"Белый светодиод всегда вкл.",
    L"白色 LED 常亮", L"Valkoinen LED aina päällä", L"Bílá LED vždy zapnutá",
    L"Biała dioda LED zawsze włączona"};

// The German, Italian and Russian rows (2, 3, 8) are stored cut short; the other rows are
// complete.
TextTable g_strAutoGainControl = {
    L"Auto Gain Control", L"Contrôle automatique du gain", L"Automatische Verstärkungsreg...",
    L"Controllo automatico del gu...", L"自動ゲイン制御", L"자동 게인 제어",
    L"Control automático de ganancia", L"Automatische versterkingsregeling",
    L"Автоматическая регулировка у...", L"自动增益控制", L"Automaattinen vahvistuksen säätö",
    L"Automatické řízení zisku", L"Automatyczna regulacja wzmocnienia"};

// Plain label; every row is complete.
TextTable g_strRadioTransmitGain = {
    L"Radio Transmit Gain", L"Gain d'émission radio", L"Funk-Sendeverstärkung",
    L"Guadagno trasmissione radio", L"無線送信ゲイン", L"무전기 송신 게인",
    L"Ganancia de transmisión de radio", L"Zendversterking radio", L"Усиление передачи рации",
    L"电台发射增益", L"Radiolähetyksen vahvistus", L"Zisk vysílání vysílačky",
    L"Wzmocnienie nadawania radia"};

// Only the Russian row (8) is stored cut short here.
TextTable g_strAudioChannelTimeout = {
    L"Audio Channel Timeout", L"Délai du canal audio", L"Audiokanal-Zeitlimit",
    L"Timeout canale audio", L"オーディオチャンネルタイムアウト", L"오디오 채널 시간 제한",
    L"Tiempo de espera del canal de audio", L"Time-out audiokanaal", L"Тайм-аут аудиокан...",
    L"音频通道超时", L"Äänikanavan aikakatkaisu", L"Časový limit zvukového kanálu",
    L"Limit czasu kanału audio"};

// Plain label; every row is complete.
TextTable g_strAudioBoost = {
    L"Audio Boost", L"Amplification audio", L"Audio-Boost", L"Potenziamento audio",
    L"オーディオブースト", L"오디오 부스트", L"Refuerzo de audio", L"Audioboost",
    L"Усиление звука", L"音频增强", L"Äänen tehostus", L"Zesílení zvuku", L"Wzmocnienie dźwięku"};

// --- Speakers and microphone accessories

TextTable g_strHdSpeakerAccessory = {
    L"HD Speaker Accessory", L"Accessoire haut-parleurs HD", L"HD-Lautsprecherzubehör",
    L"Accessorio altoparlanti HD", L"HDスピーカーアクセサリー", L"HD 스피커 액세서리",
    L"Accesorio de altavoces HD", L"HD-luidsprekeraccessoire", L"Аксессуар HD-динамиков",
    L"HD 扬声器配件", L"HD-kaiutinlisävaruste", L"Příslušenství HD reproduktorů",
    L"Akcesorium głośników HD"};

// The brand name stays untranslated in every row, and only the word for microphone changes around
// it. The Czech and Polish rows (11, 12) are identical.
TextTable g_strPartnerMic = {
    L"Aurelon Mic", L"Micro Aurelon", L"Aurelon-Mikrofon", L"Microfono Aurelon", L"Aurelon マイク",
    L"Aurelon 마이크", L"Micrófono Aurelon", L"Aurelon-microfoon", L"Микрофон Aurelon",
    L"Aurelon 麦克风", L"Aurelon-mikrofoni", L"Mikrofon Aurelon", L"Mikrofon Aurelon"};

// Generic speaker label, kept apart from the branded speaker tables and from g_strBasicSpeakers
// below.
TextTable g_strSpeakers = {
    L"Speakers", L"Haut-parleurs", L"Lautsprecher", L"Altoparlanti", L"スピーカー", L"스피커",
    L"Altavoces", L"Luidsprekers", L"Динамики", L"扬声器", L"Kaiuttimet", L"Reproduktory",
    L"Głośniki"};

// The brand name and "HD" stay untranslated. Their position relative to the word for speakers
// follows each language.
TextTable g_strTarnHdSpeakers = {
    L"Tarn HD Speakers", L"Haut-parleurs HD Tarn", L"Tarn HD-Lautsprecher", L"Altoparlanti HD Tarn",
    L"Tarn HDスピーカー", L"Tarn HD 스피커", L"Altavoces HD Tarn", L"Tarn HD-luidsprekers",
    L"HD-динамики Tarn", L"Tarn HD 扬声器", L"Tarn HD -kaiuttimet", L"HD reproduktory Tarn",
    L"Głośniki HD Tarn"};

// Brand-only speaker label; the per-model tables below put the same brand first, followed by a
// dash.
TextTable g_strPartnerSpeakers = {
    L"Aurelon Speakers", L"Haut-parleurs Aurelon", L"Aurelon-Lautsprecher", L"Altoparlanti Aurelon",
    L"Aurelon スピーカー", L"Aurelon 스피커", L"Altavoces Aurelon", L"Aurelon-luidsprekers",
    L"Динамики Aurelon", L"Aurelon 扬声器", L"Aurelon-kaiuttimet", L"Reproduktory Aurelon",
    L"Głośniki Aurelon"};

// Builds a thirteen-entry table for one speaker model by concatenating the brand prefix, the model
// literal and the word for speakers. The model ends the text in the French, Italian, Spanish,
// Russian, Czech and Polish rows and comes before the word for speakers in the others. As with
// TEN_LEVELS, the argument must be a wide string literal.
#define PARTNER_SPEAKER_MODEL(model)                                                             \
    {L"Aurelon - " model L" Speakers", L"Aurelon - Haut-parleurs " model,                       \
     L"Aurelon - " model L"-Lautsprecher", L"Aurelon - Altoparlanti " model,                    \
     L"Aurelon - " model L" スピーカー", L"Aurelon - " model L" 스피커",                         \
     L"Aurelon - Altavoces " model, L"Aurelon - " model L"-luidsprekers",                       \
     L"Aurelon - Динамики " model, L"Aurelon - " model L" 扬声器",                               \
     L"Aurelon - " model L"-kaiuttimet", L"Aurelon - Reproduktory " model,                      \
     L"Aurelon - Głośniki " model}

// These three tables differ only in the model literal passed in. For example, each German entry is
// the brand prefix, then the model name, then "-Lautsprecher".
TextTable g_strPartnerSpeakersA = PARTNER_SPEAKER_MODEL(L"Kestra");
TextTable g_strPartnerSpeakersB = PARTNER_SPEAKER_MODEL(L"Velan");
TextTable g_strPartnerSpeakersC = PARTNER_SPEAKER_MODEL(L"Orvik");

#undef PARTNER_SPEAKER_MODEL

// All thirteen rows hold the same abbreviated English text, so this label does not change with the
// UI language.
TextTable g_strPartnerSpeakersD = {
    L"Calvora Pro Audio Spkrs", L"Calvora Pro Audio Spkrs", L"Calvora Pro Audio Spkrs",
    L"Calvora Pro Audio Spkrs", L"Calvora Pro Audio Spkrs", L"Calvora Pro Audio Spkrs",
    L"Calvora Pro Audio Spkrs", L"Calvora Pro Audio Spkrs", L"Calvora Pro Audio Spkrs",
    L"Calvora Pro Audio Spkrs", L"Calvora Pro Audio Spkrs", L"Calvora Pro Audio Spkrs",
    L"Calvora Pro Audio Spkrs"};

// Label for the plain speaker option; it is a separate table from g_strBasic, which holds the
// single word used as a page title.
TextTable g_strBasicSpeakers = {
    L"Basic Speakers", L"Haut-parleurs de base", L"Standardlautsprecher", L"Altoparlanti base",
    L"標準スピーカー", L"기본 스피커", L"Altavoces básicos", L"Standaardluidsprekers",
    L"Базовые динамики", L"基本扬声器", L"Peruskaiuttimet", L"Základní reproduktory",
    L"Głośniki podstawowe"};

// --- Audio equalizer

TextTable g_strAudioEqualizer = {
    L"Audio Equalizer", L"Égaliseur audio", L"Audio-Equalizer", L"Equalizzatore audio",
    L"オーディオイコライザー", L"오디오 이퀄라이저", L"Ecualizador de audio", L"Audio-equalizer",
    L"Аудиоэквалайзер", L"音频均衡器", L"Taajuuskorjain", L"Zvukový ekvalizér",
    L"Korektor dźwięku"};

// Plain word for the disabled equalizer state; unlike g_strMore, it has no trailing punctuation.
TextTable g_strOff = {
    L"Off", L"Désactivé", L"Aus", L"Disattivato", L"オフ", L"끄기", L"Desactivado", L"Uit",
    L"Выкл.", L"关闭", L"Pois", L"Vypnuto", L"Wyłączony"};

// The French, German and Spanish rows (1, 2, 6) hold the same word as the English row.
TextTable g_strBalance = {
    L"Balance", L"Balance", L"Balance", L"Bilanciato", L"バランス", L"밸런스", L"Balance",
    L"Gebalanceerd", L"Баланс", L"平衡", L"Tasapaino", L"Vyvážený", L"Zrównoważony"};

// The German row (2) keeps the English "Bass Boost". g_strBassBoost2 shares the English text but
// differs in its German, Dutch and Finnish rows, so the two tables are not interchangeable.
TextTable g_strBassBoost = {
    L"Bass Boost", L"Accentuation des basses", L"Bass Boost", L"Potenziamento bassi", L"低音強調",
    L"베이스 부스트", L"Refuerzo de graves", L"Bass boost", L"Усиление басов", L"低音增强",
    L"Matalien äänien korostus", L"Zesílení basů", L"Wzmocnienie basów"};

// As in the bass and treble tables of the same list, the German row keeps the English text. The
// second equalizer list has no mid-boost entry.
TextTable g_strMidBoost = {
    L"Mid Boost", L"Accentuation des médiums", L"Mid Boost", L"Potenziamento medi", L"中音強調",
    L"미드 부스트", L"Refuerzo de medios", L"Mid boost", L"Усиление средних частот", L"中音增强",
    L"Keskiäänten korostus", L"Zesílení středů", L"Wzmocnienie średnich tonów"};

// The German row (2) keeps the English text. g_strTrebleBoost2 differs from this table in its
// French, German, Dutch and Finnish rows.
TextTable g_strTrebleBoost = {
    L"Treble Boost", L"Accentuation des aigus", L"Treble Boost", L"Potenziamento alti", L"高音強調",
    L"트레블 부스트", L"Refuerzo de agudos", L"Treble boost", L"Усиление высоких частот",
    L"高音增强", L"Korkeiden äänien korostus", L"Zesílení výšek", L"Wzmocnienie wysokich tonów"};

// The Russian row (8) uses a "Music:" prefix form, matched by the Russian row of
// g_strMusicEnhanced, so the two options read as a pair.
TextTable g_strMusicBalance = {
    L"Music Balance", L"Musique équilibrée", L"Musik ausgewogen", L"Musica bilanciata",
    L"ミュージックバランス", L"음악 밸런스", L"Música equilibrada", L"Muziek gebalanceerd",
    L"Музыка: баланс", L"音乐平衡", L"Musiikki tasapainotettu", L"Hudba vyvážená",
    L"Muzyka zrównoważona"};

// Second option of the second list; the Russian row (8) follows the same prefix form as
// g_strMusicBalance.
TextTable g_strMusicEnhanced = {
    L"Music Enhanced", L"Musique améliorée", L"Musik optimiert", L"Musica migliorata",
    L"ミュージック強化", L"음악 향상", L"Música mejorada", L"Muziek verbeterd",
    L"Музыка: улучшенный", L"音乐增强", L"Musiikki parannettu", L"Hudba vylepšená",
    L"Muzyka wzbogacona"};

// Short single-word labels in every row; the Chinese row (9) names the vocal sound rather than
// speech.
TextTable g_strVoice = {
    L"Voice", L"Voix", L"Stimme", L"Voce", L"音声", L"음성", L"Voz", L"Stem", L"Голос", L"人声",
    L"Puhe", L"Hlas", L"Głos"};

// Same English text as g_strBassBoost, but the German row is one word, the Dutch row capitalizes
// "Boost" and the Finnish row is a different word. Picking the wrong table changes those three
// languages only.
TextTable g_strBassBoost2 = {
    L"Bass Boost", L"Accentuation des basses", L"Bassboost", L"Potenziamento bassi", L"低音強調",
    L"베이스 부스트", L"Refuerzo de graves", L"Bass Boost", L"Усиление басов", L"低音增强",
    L"Bassokorostus", L"Zesílení basů", L"Wzmocnienie basów"};

// Differs from g_strTrebleBoost in the French, German, Dutch and Finnish rows while sharing the
// English text.
TextTable g_strTrebleBoost2 = {
    L"Treble Boost", L"Amplification des aigus", L"Höhenboost", L"Potenziamento alti", L"高音強調",
    L"트레블 부스트", L"Refuerzo de agudos", L"Treble Boost", L"Усиление высоких частот",
    L"高音增强", L"Diskanttikorostus", L"Zesílení výšek", L"Wzmocnienie wysokich tonów"};

// --- FM radio and speed-dial pages, page titles, main window

TextTable g_strRadioRegion = {
    L"Radio Region", L"Région radio", L"Radioregion", L"Regione radio", L"ラジオ地域",
    L"라디오 지역", L"Región de radio", L"Radioregio", L"Регион радио", L"收音机区域",
    L"Radioalue", L"Oblast rádia", L"Region radia"};

// Shorter label than g_strRadioRegion; the German and Polish rows (2, 12) hold the same word as
// English.
TextTable g_strRegion = {
    L"Region", L"Région", L"Region", L"Regione", L"地域", L"지역", L"Región", L"Regio", L"Регион",
    L"区域", L"Alue", L"Oblast", L"Region"};

// The German row (2) uses "UKW" where the other rows use "FM", as g_strFmRadio and the note below
// also do.
TextTable g_strFmRadioPresets = {
    L"FM Radio Presets", L"Présélections radio FM", L"UKW-Radio-Speicherplätze",
    L"Preselezioni radio FM", L"FMラジオプリセット", L"FM 라디오 프리셋",
    L"Presintonías de radio FM", L"Voorkeuzezenders FM-radio", L"Предустановки FM-радио",
    L"FM 收音机预设", L"FM-radion esiasetukset", L"Předvolby rádia FM",
    L"Zapisane stacje radia FM"};

// Full sentences rather than labels; none is shortened, so the control that shows the note has to
// fit the full text of every row.
TextTable g_strFmRadioSettingsNote = {
    L"The FM Radio settings are only active when the FM Radio feature is enabled.",
    L"Les réglages de la radio FM ne sont actifs que si la fonction radio FM est activée.",
    L"Die UKW-Radio-Einstellungen sind nur aktiv, wenn die UKW-Radio-Funktion aktiviert ist.",
    L"Le impostazioni della radio FM sono attive solo quando la funzione radio FM è abilitata.",
    L"FMラジオの設定は、FMラジオ機能が有効な場合にのみ有効です。",
    L"FM 라디오 설정은 FM 라디오 기능이 활성화된 경우에만 적용됩니다.",
    L"Los ajustes de la radio FM solo están activos cuando la función de radio FM está habilitada.",
    L"De instellingen van de FM-radio zijn alleen actief als de FM-radiofunctie is ingeschakeld.",
    L"Настройки FM-радио действуют, только если функция FM-радио включена.",
    L"仅当 FM 收音机功能启用时，FM 收音机设置才会生效。",
    L"FM-radion asetukset ovat voimassa vain, kun FM-radiotoiminto on käytössä.",
    L"Nastavení rádia FM jsou aktivní pouze tehdy, když je funkce rádia FM povolena.",
    L"Ustawienia radia FM są aktywne tylko wtedy, gdy funkcja radia FM jest włączona."};

// Each entry split over two lines is a single literal formed by adjacent-literal concatenation;
// seven rows are built this way. A comma between the two halves would add an entry and shift every
// later language one row down, or push the table past its bound.
TextTable g_strSpeedDialSettingsNote = {
    L"Speed Dial settings are active only when the Smartphone Connection feature is enabled.",
    L"Les réglages de numérotation rapide ne sont actifs que si la fonction Connexion smartphone "
    L"est activée.",
    L"Die Kurzwahl-Einstellungen sind nur aktiv, wenn die Funktion Smartphone-Verbindung "
    L"aktiviert ist.",
    L"Le impostazioni di composizione rapida sono attive solo quando la funzione Connessione "
    L"smartphone è abilitata.",
    L"スピードダイヤルの設定は、スマートフォン接続機能が有効な場合にのみ有効です。",
    L"단축 다이얼 설정은 스마트폰 연결 기능이 활성화된 경우에만 적용됩니다.",
    L"Los ajustes de marcación rápida solo están activos cuando la función Conexión del "
    L"smartphone está habilitada.",
    L"De snelkeuze-instellingen zijn alleen actief als de functie Smartphoneverbinding is "
    L"ingeschakeld.",
    L"Настройки быстрого набора действуют, только если включена функция подключения смартфона.",
    L"仅当智能手机连接功能启用时，快速拨号设置才会生效。",
    L"Pikavalinta-asetukset ovat voimassa vain, kun Älypuhelinyhteys-toiminto on käytössä.",
    L"Nastavení rychlé volby jsou aktivní pouze tehdy, když je povolena funkce Připojení "
    L"chytrého telefonu.",
    L"Ustawienia szybkiego wybierania są aktywne tylko wtedy, gdy funkcja Połączenie ze "
    L"smartfonem jest włączona."};

// The French, Italian, Spanish and Polish rows (1, 3, 6, 12) hold the same text.
TextTable g_strFmRadio = {
    L"FM Radio", L"Radio FM", L"UKW-Radio", L"Radio FM", L"FMラジオ", L"FM 라디오", L"Radio FM",
    L"FM-radio", L"FM-радио", L"FM 收音机", L"FM-radio", L"Rádio FM", L"Radio FM"};

// Single word used as a page title; the German row (2) keeps the English word.
TextTable g_strBasic = {
    L"Basic", L"Base", L"Basic", L"Base", L"基本", L"기본", L"Básico", L"Basis", L"Основные",
    L"基本", L"Perus", L"Základní", L"Podstawowe"};

// Plain page label; every row is complete.
TextTable g_strSpeedDial = {
    L"Speed Dial", L"Numérotation rapide", L"Kurzwahl", L"Composizione rapida",
    L"スピードダイヤル", L"단축 다이얼", L"Marcación rápida", L"Snelkeuze", L"Быстрый набор",
    L"快速拨号", L"Pikavalinta", L"Rychlá volba", L"Szybkie wybieranie"};

// The ellipsis here belongs to every row's label; it does not mark a row that was cut short.
TextTable g_strMore = {
    L"More...", L"Plus...", L"Mehr...", L"Altro...", L"詳細...", L"더 보기...", L"Más...",
    L"Meer...", L"Ещё...", L"更多...", L"Lisää...", L"Další...", L"Więcej..."};

// The Japanese and Chinese rows (4, 9) hold the same single character.
TextTable g_strEmpty = {
    L"Empty", L"Vide", L"Leer", L"Vuoto", L"空", L"비어 있음", L"Vacío", L"Leeg", L"Пусто",
    L"空", L"Tyhjä", L"Prázdné", L"Pusty"};

// Only the Russian row (8) is stored cut short, and it keeps its closing parenthesis after the
// ellipsis.
TextTable g_strRdsAlternativeFrequencies = {
    L"RDS AF (Alternative Frequencies)", L"RDS AF (Fréquences alternatives)",
    L"RDS AF (Alternativfrequenzen)", L"RDS AF (Frequenze alternative)", L"RDS AF (代替周波数)",
    L"RDS AF (대체 주파수)", L"RDS AF (Frecuencias alternativas)",
    L"RDS AF (Alternatieve frequenties)", L"RDS AF (Альтернативные ча...)", L"RDS AF (备选频率)",
    L"RDS AF (Vaihtoehtoiset taajuudet)", L"RDS AF (Alternativní frekvence)",
    L"RDS AF (Częstotliwości alternatywne)"};
