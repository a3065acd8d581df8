// Rows in UI language order: English, French, German, Italian, Japanese,
// Korean, Spanish, Dutch, Russian, Chinese, Finnish, Czech, Polish.
// Some rows are stored already cut short ("...") to fit their controls.
#include "text/GlobalTextTables.h"

// Expands to a brace list of thirteen copies of its argument, one for each row in the order given
// above. Because it is a macro, an argument containing a top-level comma would be split into extra
// arguments, so only a single literal fits. The macro stays defined until the end of the file.
#define SAME_IN_EVERY_LANGUAGE(text) \
    {text, text, text, text, text, text, text, text, text, text, text, text, text}

// --- Intercom, audio mixing and sensitivity settings

TextTable g_strMotionSensorSensitivity = {
    L"Motion Sensor Sensitivity", L"Sensibilité du capteur de mo...", L"Empfindlichkeit des Bewegu...",
    L"Sensibilità del sensore di m...", L"モーションセンサー感度", L"모션 센서 감도",
    L"Sensibilidad del sensor de m...", L"Gevoeligheid bewegingssens...",
    L"Чувствительность датчика д...", L"运动传感器灵敏度", L"Liiketunnistimen herkkyys",
    L"Citlivost pohybového senzoru", L"Czułość czujnika ruchu"};

// The trademark sign appears in every row. The next table holds the bare name and gives French its
// own wording.
TextTable g_strIntercomMusicMix = SAME_IN_EVERY_LANGUAGE(L"Duoflow™");

// Written out in full instead of with SAME_IN_EVERY_LANGUAGE because the French row differs. Every
// other row is the bare name without the trademark sign, so this table and the one above cannot be
// swapped.
TextTable g_strIntercomMusicMix2 = {
    L"Duoflow", L"Double flux", L"Duoflow", L"Duoflow", L"Duoflow", L"Duoflow", L"Duoflow",
    L"Duoflow", L"Duoflow", L"Duoflow", L"Duoflow", L"Duoflow", L"Duoflow"};

// Rows are cut one at a time, not per table. The English, Korean, Chinese, Finnish, Czech and
// Polish rows are stored whole, while the French, German, Italian, Japanese, Spanish, Dutch and
// Russian rows end in "...". A longer English text therefore does not mean the other rows have
// room to grow.
TextTable g_strIntercomOverlaySensitivity = {
    L"Intercom-velmix Sensitivity", L"Sensibilité de l'interphone-v...",
    L"Empfindlichkeit Intercom-Ve...", L"Sensibilità interfono-velm...", L"インターコム-velmix感...",
    L"인터콤-velmix 감도", L"Sensibilidad del intercomu...", L"Gevoeligheid intercom-velm...",
    L"Чувствительность интеркома-...", L"对讲-velmix 灵敏度", L"Sisäpuhelin-velmix-herkkyys",
    L"Citlivost interkomu-velmix", L"Czułość interkomu-velmix"};

// Unlike the cut sensitivity labels above, every row here is stored whole, and each row keeps the
// brand word untranslated while moving it to where that language places a name.
TextTable g_strMeshIntercomVoxSensitivity = {
    L"Davi Intercom Vox Sensitivity", L"Sensibilité Vox de l'interphone Davi",
    L"Davi-Intercom-Vox-Empfindlichkeit", L"Sensibilità Vox interfono Davi",
    L"Davi インターコム Vox 感度", L"Davi 인터콤 Vox 감도",
    L"Sensibilidad Vox del intercomunicador Davi", L"Vox-gevoeligheid Davi-intercom",
    L"Чувствительность Vox интеркома Davi", L"Davi 对讲 Vox 灵敏度",
    L"Davi-sisäpuhelimen Vox-herkkyys", L"Citlivost Vox interkomu Davi",
    L"Czułość Vox interkomu Davi"};

TextTable g_strSmartphoneConnection = {
    L"Smartphone Connection", L"Connexion smartphone", L"Smartphone-Verbindung",
    L"Connessione smartphone", L"スマートフォン接続", L"스마트폰 연결", L"Conexión del smartphone",
    L"Smartphoneverbinding", L"Подключение смартфона", L"智能手机连接", L"Älypuhelinyhteys",
    L"Připojení chytrého telefonu", L"Połączenie ze smartfonem"};

// The German row reads "FM-Radio", while the matching record-source table below uses "UKW-Radio",
// so these two tables cannot stand in for each other.
TextTable g_strFmRadio2 = {
    L"FM Radio", L"Radio FM", L"FM-Radio", L"Radio FM", L"FMラジオ", L"FM 라디오", L"Radio FM",
    L"FM-radio", L"FM-радио", L"FM 收音机", L"FM-radio", L"Rádio FM", L"Radio FM"};

// Holds one set of rows for the two tables that follow, so changing a row here changes both. The
// #undef right after stops the name from reaching the rest of the file.
#define MICROPHONE_SENSITIVITY                                                                   \
    {L"Microphone sensitivity", L"Sensibilité du micro", L"Mikrofonempfindlichkeit",             \
     L"Sensibilità microfono", L"マイク感度", L"마이크 감도", L"Sensibilidad del micrófono",      \
     L"Microfoongevoeligheid", L"Чувствительность микрофона", L"麦克风灵敏度",                    \
     L"Mikrofonin herkkyys", L"Citlivost mikrofonu", L"Czułość mikrofonu"}

TextTable g_strMicrophoneSensitivity = MICROPHONE_SENSITIVITY;
// It has the same rows as the table above but is a separate global object, so the two have
// different addresses even though their text is identical.
TextTable g_strMicrophoneSensitivity2 = MICROPHONE_SENSITIVITY;

#undef MICROPHONE_SENSITIVITY

TextTable g_strAdvancedFeatures = {
    L"Advanced features", L"Fonctions avancées", L"Erweiterte Funktionen", L"Funzioni avanzate",
    L"高度な機能", L"고급 기능", L"Funciones avanzadas", L"Geavanceerde functies",
    L"Расширенные функции", L"高级功能", L"Lisätoiminnot", L"Pokročilé funkce",
    L"Funkcje zaawansowane"};

// Here the French and Russian rows are stored whole, while the German, Italian, Japanese and
// Spanish rows are cut. Row length alone does not tell which rows fit the control.
TextTable g_strNavigationAppSupport = {
    L"Navigation App Support", L"Prise en charge des applis de navigation",
    L"Unterstützung für Navigati...", L"Supporto app di navigazi...", L"ナビアプリ対...",
    L"내비게이션 앱 지원", L"Compatibilidad con apps d...", L"Ondersteuning navigatie-app",
    L"Поддержка навигационных приложений", L"导航应用支持", L"Navigointisovellusten tuki",
    L"Podpora navigačních aplikací", L"Obsługa aplikacji nawigacyjnych"};

TextTable g_strVoxSensitivity = {
    L"VOX Sensitivity", L"Sensibilité VOX", L"VOX-Empfindlichkeit", L"Sensibilità VOX",
    L"VOX 感度", L"VOX 감도", L"Sensibilidad VOX", L"VOX-gevoeligheid", L"Чувствительность VOX",
    L"VOX 灵敏度", L"VOX-herkkyys", L"Citlivost VOX", L"Czułość VOX"};

TextTable g_strHdIntercom = {
    L"HD Intercom", L"Interphone HD", L"HD-Intercom", L"Interfono HD", L"HD インターコム",
    L"HD 인터콤", L"Intercomunicador HD", L"HD-intercom", L"HD-интерком", L"HD 对讲",
    L"HD-sisäpuhelin", L"HD interkom", L"Interkom HD"};

TextTable g_strEightWayIntercom = {
    L"Eight-way Intercom", L"Interphone à huit", L"Acht-Wege-Intercom", L"Interfono a otto",
    L"8ウェイインターコム", L"8방향 인터콤", L"Intercomunicador de ocho vías", L"Achtweg-intercom",
    L"Интерком на восемь участников", L"八方对讲", L"Kahdeksan hengen sisäpuhelin",
    L"Interkom pro osm účastníků", L"Interkom ośmioosobowy"};

// --- Action-camera settings

TextTable g_strAutoStartRecording = {
    L"Auto-start Recording", L"Enregistrement automatique", L"Automatischer Aufnahmestart",
    L"Avvio automatico registrazione", L"自動録画開始", L"자동 녹화 시작",
    L"Inicio automático de grabación", L"Automatisch opnemen starten", L"Автозапуск записи",
    L"自动开始录制", L"Automaattinen tallennuksen aloitus", L"Automatické spuštění nahrávání",
    L"Automatyczny start nagrywania"};

TextTable g_strPhotoMode = {
    L"Photo Mode", L"Mode photo", L"Fotomodus", L"Modalità foto", L"写真モード", L"사진 모드",
    L"Modo foto", L"Fotomodus", L"Режим фото", L"拍照模式", L"Valokuvatila", L"Režim fotografie",
    L"Tryb zdjęć"};

TextTable g_strSingleShot = {
    L"Single Shot", L"Vue unique", L"Einzelaufnahme", L"Scatto singolo", L"シングルショット",
    L"단일 촬영", L"Disparo único", L"Enkele opname", L"Одиночный снимок", L"单拍",
    L"Yksittäiskuva", L"Jednotlivý snímek", L"Pojedyncze zdjęcie"};

TextTable g_strBurstShot = {
    L"Burst Shot", L"Rafale", L"Serienaufnahme", L"Scatto a raffica", L"連写", L"연속 촬영",
    L"Ráfaga", L"Serieopname", L"Серийная съёмка", L"连拍", L"Sarjakuvaus", L"Sériové snímání",
    L"Zdjęcia seryjne"};

TextTable g_strVideoMode = {
    L"Video Mode", L"Mode vidéo", L"Videomodus", L"Modalità video", L"ビデオモード",
    L"비디오 모드", L"Modo vídeo", L"Videomodus", L"Режим видео", L"视频模式", L"Videotila",
    L"Režim videa", L"Tryb wideo"};

TextTable g_strTimelapseMode = {
    L"Timelapse Mode", L"Mode accéléré", L"Zeitraffermodus", L"Modalità timelapse",
    L"タイムラプスモード", L"타임랩스 모드", L"Modo timelapse", L"Timelapsemodus",
    L"Режим таймлапс", L"延时摄影模式", L"Aikaviivetila", L"Režim časosběru", L"Tryb poklatkowy"};

TextTable g_strLoopRecordingMode = {
    L"Loop Recording Mode", L"Mode enregistrement en boucle", L"Endlosaufnahmemodus",
    L"Modalità registrazione in loop", L"ループ録画モード", L"루프 녹화 모드",
    L"Modo grabación en bucle", L"Lusopnamemodus", L"Режим циклической записи", L"循环录制模式",
    L"Silmukkatallennustila", L"Režim smyčkového nahrávání", L"Tryb nagrywania w pętli"};

TextTable g_strVideoResolution = {
    L"Video Resolution", L"Résolution vidéo", L"Videoauflösung", L"Risoluzione video",
    L"ビデオ解像度", L"비디오 해상도", L"Resolución de vídeo", L"Videoresolutie",
    L"Разрешение видео", L"视频分辨率", L"Videon tarkkuus", L"Rozlišení videa",
    L"Rozdzielczość wideo"};

// Resolutions read as in English except where the frame-rate unit is translated.
#define RESOLUTION(size, rate)                                                                   \
    {size L"/" rate L"fps", size L" / " rate L" ips", size L"/" rate L"fps", size L"/" rate L"fps", \
     size L"/" rate L"fps", size L"/" rate L"fps", size L"/" rate L"fps", size L"/" rate L"fps",   \
     size L"/" rate L" кадр/с", size L"/" rate L"fps", size L"/" rate L"fps",                    \
     size L"/" rate L" sn./s", size L"/" rate L"fps"}

// Builds each row by joining adjacent wide literals, so both arguments must be literals. For
// example, the 1080p/30 case gives English "1080p/30fps", French "1080p / 30 ips", Russian
// "1080p/30 кадр/с" and Czech "1080p/30 sn./s".
TextTable g_str1080p30fps = RESOLUTION(L"1080p", L"30");
// The same pattern yields French "720p / 60 ips" and Russian "720p/60 кадр/с". Only the French,
// Russian and Czech rows differ from English.
TextTable g_str720p60fps = RESOLUTION(L"720p", L"60");
TextTable g_str720p30fps = RESOLUTION(L"720p", L"30");

#undef RESOLUTION

TextTable g_strTimelapseInterval = {
    L"Timelapse Interval", L"Intervalle de l'accéléré", L"Zeitrafferintervall",
    L"Intervallo timelapse", L"タイムラプス間隔", L"타임랩스 간격", L"Intervalo de timelapse",
    L"Timelapse-interval", L"Интервал таймлапса", L"延时摄影间隔", L"Aikaviiveväli",
    L"Interval časosběru", L"Interwał trybu poklatkowego"};

TextTable g_strVideoTaggingInterval = {
    L"Video Tagging Interval", L"Intervalle de marquage vidéo", L"Video-Markierungsintervall",
    L"Intervallo di tagging video", L"ビデオタグ付け間隔", L"비디오 태그 간격",
    L"Intervalo de etiquetado de vídeo", L"Interval videomarkering", L"Интервал меток видео",
    L"视频标记间隔", L"Videon merkintäväli", L"Interval značkování videa",
    L"Interwał oznaczania wideo"};

TextTable g_strLoopRecordingInterval = {
    L"Loop Recording Interval", L"Intervalle d'enregistrement en boucle",
    L"Endlosaufnahme-Intervall", L"Intervallo registrazione in loop", L"ループ録画間隔",
    L"루프 녹화 간격", L"Intervalo de grabación en bucle", L"Interval lusopname",
    L"Интервал циклической записи", L"循环录制间隔", L"Silmukkatallennuksen väli",
    L"Interval smyčkového nahrávání", L"Interwał nagrywania w pętli"};

// Only the Russian row is cut short; every other row, including the longer Spanish and Finnish
// ones, is stored whole.
TextTable g_strVideoMicrophoneGain = {
    L"Video Microphone Gain", L"Gain du micro vidéo", L"Video-Mikrofonverstärkung",
    L"Guadagno microfono video", L"ビデオマイクゲイン", L"비디오 마이크 게인",
    L"Ganancia del micrófono de vídeo", L"Microfoonversterking video", L"Усиление микрофона ви...",
    L"视频麦克风增益", L"Videon mikrofonin vahvistus", L"Zisk mikrofonu videa",
    L"Wzmocnienie mikrofonu wideo"};

// Each count has its own table because the unit word changes with the number. Czech reads "1
// minuta", "3 minuty" and "5 minut", and English switches from "min" to "mins", so a new count
// cannot be made by replacing the digit in an existing table.
TextTable g_str1Min = {
    L"1 min", L"1 min", L"1 Min.", L"1 min", L"1分", L"1분", L"1 min", L"1 min", L"1 мин",
    L"1 分钟", L"1 min", L"1 minuta", L"1 min"};

// Czech uses "minuty" here, its form for 3, and English uses the plural "mins". German keeps the
// abbreviation "Min." for every count.
TextTable g_str3Mins = {
    L"3 mins", L"3 min", L"3 Min.", L"3 min", L"3分", L"3분", L"3 min", L"3 min", L"3 мин",
    L"3 分钟", L"3 min", L"3 minuty", L"3 min"};

// Czech uses "minut" here, a third form. Most other rows differ from the 3-minute table only in
// the digit.
TextTable g_str5Mins = {
    L"5 mins", L"5 min", L"5 Min.", L"5 min", L"5分", L"5분", L"5 min", L"5 min", L"5 мин",
    L"5 分钟", L"5 min", L"5 minut", L"5 min"};

// English and Dutch spell the unit "sec" and most other languages use "s". Czech uses "s" for
// every count, so unlike the minute tables it does not change with the number.
TextTable g_str1Sec = {
    L"1 sec", L"1 s", L"1 Sek.", L"1 s", L"1秒", L"1초", L"1 s", L"1 sec", L"1 с", L"1 秒",
    L"1 s", L"1 s", L"1 s"};

// English alone takes a plural, "secs"; every other row differs from the 1-second table only in
// the digits.
TextTable g_str10Secs = {
    L"10 secs", L"10 s", L"10 Sek.", L"10 s", L"10秒", L"10초", L"10 s", L"10 sec", L"10 с",
    L"10 秒", L"10 s", L"10 s", L"10 s"};

TextTable g_strDateCaption = {
    L"Date Caption", L"Incrustation de la date", L"Datumseinblendung", L"Didascalia data",
    L"日付表示", L"날짜 표시", L"Leyenda de fecha", L"Datumweergave", L"Подпись даты",
    L"日期水印", L"Päivämäärän näyttö", L"Popisek data", L"Napis z datą"};

TextTable g_strSpeakerSoundRecording = {
    L"Speaker Sound Recording", L"Enregistrement du son des haut-parleurs",
    L"Lautsprecherton-Aufnahme", L"Registrazione suono altoparlanti", L"スピーカー音声録音",
    L"스피커 사운드 녹음", L"Grabación del sonido de los altavoces", L"Opname luidsprekergeluid",
    L"Запись звука динамиков", L"扬声器声音录制", L"Kaiutinäänen tallennus",
    L"Nahrávání zvuku reproduktorů", L"Nagrywanie dźwięku z głośników"};

// A "▶" marker leads every row of the four record-source tables. These tables are kept apart from
// g_strMusic, g_strFmRadio2 and g_strIntercom, so a changed word must be edited in both places.
TextTable g_strRecordSourceMusic = {
    L"▶ Music", L"▶ Musique", L"▶ Musik", L"▶ Musica", L"▶ 音楽", L"▶ 음악", L"▶ Música",
    L"▶ Muziek", L"▶ Музыка", L"▶ 音乐", L"▶ Musiikki", L"▶ Hudba", L"▶ Muzyka"};

// The German row says "UKW-Radio", not the "FM-Radio" of g_strFmRadio2; every other row matches
// that table apart from the marker.
TextTable g_strRecordSourceFmRadio = {
    L"▶ FM Radio", L"▶ Radio FM", L"▶ UKW-Radio", L"▶ Radio FM", L"▶ FMラジオ", L"▶ FM 라디오",
    L"▶ Radio FM", L"▶ FM-radio", L"▶ FM-радио", L"▶ FM 收音机", L"▶ FM-radio", L"▶ Rádio FM",
    L"▶ Radio FM"};

// Apart from the marker, every row matches the g_strIntercom row at the same index; for example,
// German is "Sprechanlage", Spanish "Intercomunicador" and Finnish "Sisäpuhelin".
TextTable g_strRecordSourceIntercom = {
    L"▶ Intercom", L"▶ Intercom", L"▶ Sprechanlage", L"▶ Intercom", L"▶ インターコム",
    L"▶ 인터콤", L"▶ Intercomunicador", L"▶ Intercom", L"▶ Интерком", L"▶ 对讲",
    L"▶ Sisäpuhelin", L"▶ Interkom", L"▶ Interkom"};

// Unlike the other record sources, this one has no plain table without the marker in this file.
TextTable g_strRecordSourcePhone = {
    L"▶ Phone", L"▶ Téléphone", L"▶ Telefon", L"▶ Telefono", L"▶ 電話", L"▶ 전화", L"▶ Teléfono",
    L"▶ Telefoon", L"▶ Телефон", L"▶ 电话", L"▶ Puhelin", L"▶ Telefon", L"▶ Telefon"};

TextTable g_strAutoCameraSleep = {
    L"Auto Camera Sleep", L"Veille automatique de la caméra", L"Automatischer Kamera-Ruhemodus",
    L"Sospensione automatica videocamera", L"カメラ自動スリープ", L"카메라 자동 절전",
    L"Suspensión automática de la cámara", L"Automatische slaapstand camera",
    L"Автоматический спящий режим камеры", L"相机自动休眠", L"Kameran automaattinen lepotila",
    L"Automatický spánek kamery", L"Automatyczne usypianie kamery"};

// --- Later headset features

TextTable g_strSmartVolumeControl = {
    L"Smart Volume Control", L"Contrôle intelligent du volume", L"Intelligente Lautstärkeregelung",
    L"Controllo intelligente del volume", L"スマート音量調整", L"스마트 볼륨 제어",
    L"Control inteligente del volumen", L"Slimme volumeregeling", L"Умная регулировка громкости",
    L"智能音量控制", L"Älykäs äänenvoimakkuuden säätö", L"Chytré ovládání hlasitosti",
    L"Inteligentna regulacja głośności"};

// The German row uses the broadcast-band term "UKW" and names an announcement rather than a guide.
// Other rows keep the literal "station guide" wording.
TextTable g_strFmStationGuide = {
    L"FM Station Guide", L"Guide des stations FM", L"UKW-Senderansage", L"Guida stazioni FM",
    L"FM局ガイド", L"FM 방송국 안내", L"Guía de emisoras FM", L"FM-zendergids",
    L"Подсказки FM-станций", L"FM 电台指引", L"FM-asemaopas", L"Průvodce stanicemi FM",
    L"Przewodnik stacji FM"};

// The German, Italian, Korean, Russian and Chinese rows keep the English term unchanged. Japanese
// writes it in katakana, and the French, Spanish, Dutch, Finnish, Czech and Polish rows translate
// it.
TextTable g_strHdVoice = {
    L"HD Voice", L"Voix HD", L"HD Voice", L"HD Voice", L"HDボイス", L"HD Voice", L"Voz HD",
    L"HD-spraak", L"HD Voice", L"HD Voice", L"HD-puhe", L"HD hlas", L"Głos HD"};

TextTable g_strAudioSourcePriority = {
    L"Audio Source Priority", L"Priorité de la source audio", L"Audioquellen-Priorität",
    L"Priorità sorgente audio", L"オーディオソース優先度", L"오디오 소스 우선순위",
    L"Prioridad de la fuente de audio", L"Prioriteit audiobron", L"Приоритет источника звука",
    L"音频源优先级", L"Äänilähteen prioriteetti", L"Priorita zdroje zvuku",
    L"Priorytet źródła dźwięku"};

// German here is "Sprechanlage", while g_strHdIntercom and g_strEightWayIntercom use forms of
// "Intercom", so the plain word is not reused inside those titles.
TextTable g_strIntercom = {
    L"Intercom", L"Intercom", L"Sprechanlage", L"Intercom", L"インターコム", L"인터콤",
    L"Intercomunicador", L"Intercom", L"Интерком", L"对讲", L"Sisäpuhelin", L"Interkom",
    L"Interkom"};

// Every row matches g_strRecordSourceMusic once its "▶" marker is removed.
TextTable g_strMusic = {
    L"Music", L"Musique", L"Musik", L"Musica", L"音楽", L"음악", L"Música", L"Muziek", L"Музыка",
    L"音乐", L"Musiikki", L"Hudba", L"Muzyka"};

// The mix name carries the trademark sign in every row. g_strOverlayVolumeManagement below uses
// the name without the sign.
TextTable g_strOverlay = SAME_IN_EVERY_LANGUAGE(L"Velmix™");

// The signed name keeps the place each language gives it. It leads the French, Italian, Spanish,
// Russian, Czech and Polish rows and ends the English, German, Japanese, Korean, Dutch, Chinese
// and Finnish rows.
TextTable g_strBtIntercomMusicMix = {
    L"Bluetooth Intercom Duoflow™", L"Duoflow™ de l'interphone Bluetooth",
    L"Bluetooth-Intercom-Duoflow™", L"Duoflow™ interfono Bluetooth", L"Bluetoothインターコム Duoflow™",
    L"블루투스 인터콤 Duoflow™", L"Duoflow™ del intercomunicador Bluetooth",
    L"Bluetooth-intercom Duoflow™", L"Duoflow™ Bluetooth-интеркома", L"蓝牙对讲 Duoflow™",
    L"Bluetooth-sisäpuhelimen Duoflow™", L"Duoflow™ interkomu Bluetooth",
    L"Duoflow™ interkomu Bluetooth"};

// The English wording is the same in every row, matching the bracketed "[Auto On-Off]" header that
// every row of the Auto On-Off help text keeps.
TextTable g_strAutoOnOff = SAME_IN_EVERY_LANGUAGE(L"Auto On-Off");

// Only the Dutch row differs, "AUTO UIT". This is the same header the Dutch row of the AUTO OFF
// help text uses, so the two should change together.
TextTable g_strAutoOff = {
    L"AUTO OFF", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF",
    L"AUTO UIT", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF", L"AUTO OFF"};

// Only the Japanese row is translated; every other row, Chinese included, reads English. The
// Chinese Automatic Power Off help text likewise keeps the English name in its header.
TextTable g_strAutomaticPowerOff = {
    L"Automatic Power Off", L"Automatic Power Off", L"Automatic Power Off", L"Automatic Power Off",
    L"自動電源オフ", L"Automatic Power Off", L"Automatic Power Off", L"Automatic Power Off",
    L"Automatic Power Off", L"Automatic Power Off", L"Automatic Power Off", L"Automatic Power Off",
    L"Automatic Power Off"};

TextTable g_strSimpleMode = {
    L"Simple Mode", L"Mode simplifié", L"Einfacher Modus", L"Modalità semplice", L"Simple Mode1",
    L"Simple Mode2", L"Modo simple", L"Eenvoudige modus", L"Simple Mode", L"Simple Mode3",
    L"Simple Mode4", L"Simple Mode5", L"Simple Mode6"};

TextTable g_strMeshReachOut = {
    L"Davi Reach-Out", L"Demande de contact Davi", L"Davi-Kontaktanfrage",
    L"Richiesta di contatto Davi", L"Davi リーチアウト", L"Davi 리치아웃",
    L"Solicitud de contacto Davi", L"Davi-contactverzoek", L"Запрос связи Davi",
    L"Davi 联络请求", L"Davi-yhteyspyyntö", L"Žádost o kontakt Davi", L"Prośba o kontakt Davi"};

TextTable g_strBackgroundVolume = {
    L"Background Volume", L"Volume d'arrière-plan", L"Hintergrundlautstärke",
    L"Volume di sottofondo", L"バックグラウンド音量", L"배경 볼륨", L"Volumen de fondo",
    L"Achtergrondvolume", L"Фоновая громкость", L"背景音量", L"Taustan äänenvoimakkuus",
    L"Hlasitost pozadí", L"Głośność tła"};

// The feature name stays English in every row, as it does in the bracketed header of every row of
// the matching help text.
TextTable g_strSmartNaviSystem = SAME_IN_EVERY_LANGUAGE(L"Smart Navi System");

TextTable g_strGuestMode = {
    L"Guest Mode", L"Mode invité", L"Gastmodus", L"Modalità ospite", L"ゲストモード",
    L"게스트 모드", L"Modo invitado", L"Gastmodus", L"Гостевой режим", L"访客模式",
    L"Vierastila", L"Režim hosta", L"Tryb gościa"};

TextTable g_strVoiceCommand = {
    L"Voice Command", L"Commande vocale", L"Sprachbefehl", L"Comando vocale", L"音声コマンド",
    L"음성 명령", L"Comando de voz", L"Spraakopdracht", L"Голосовая команда", L"语音命令",
    L"Äänikomento", L"Hlasový příkaz", L"Polecenie głosowe"};

TextTable g_strVoiceAssistant = {
    L"Voice Assistant", L"Assistant vocal", L"Sprachassistent", L"Assistente vocale",
    L"音声アシスタント", L"음성 비서", L"Asistente de voz", L"Spraakassistent",
    L"Голосовой ассистент", L"语音助手", L"Voice Assistant", L"Hlasový asistent",
    L"Asystent głosowy"};

// The mix name appears here without the trademark sign, unlike g_strOverlay, and each row moves it
// to the front or end as its language requires.
TextTable g_strOverlayVolumeManagement = {
    L"Velmix Volume Management", L"Gestion du volume Velmix", L"Velmix-Lautstärkeverwaltung",
    L"Gestione volume Velmix", L"Velmix 音量管理", L"Velmix 볼륨 관리",
    L"Gestión del volumen Velmix", L"Velmix-volumebeheer", L"Управление громкостью Velmix",
    L"Velmix 音量管理", L"Velmix-äänenvoimakkuuden hallinta", L"Správa hlasitosti Velmix",
    L"Zarządzanie głośnością Velmix"};

// --- Languages, channels, volume

TextTable g_strHeadsetLanguage = {
    L"Headset Language", L"Langue du casque", L"Headset-Sprache", L"Lingua auricolare",
    L"ヘッドセット言語", L"헤드셋 언어", L"Idioma del auricular", L"Taal headset",
    L"Язык гарнитуры", L"耳机语言", L"Kuulokkeen kieli", L"Jazyk náhlavní soupravy",
    L"Język zestawu słuchawkowego"};

// The languages that show no single word here reuse the headset wording.
TextTable g_strLanguage = {
    L"Language", L"Langue", L"Sprache", L"Lingua", L"ヘッドセット言語", L"헤드셋 언어", L"Idioma",
    L"Taal", L"Язык гарнитуры", L"耳机语言", L"Kuulokkeen kieli", L"Jazyk náhlavní soupravy",
    L"Język zestawu słuchawkowego"};

TextTable g_strUnitLanguage = {
    L"Unit Language", L"Langue de l'unité", L"Gerätesprache", L"Lingua dell'unità",
    L"ユニット言語", L"유닛 언어", L"Idioma de la unidad", L"Taal van de unit",
    L"Язык устройства", L"设备语言", L"Laitteen kieli", L"Jazyk jednotky", L"Język urządzenia"};

TextTable g_strChannelSetting = {
    L"Channel Setting", L"Réglage du canal", L"Kanaleinstellung", L"Impostazione canale",
    L"チャンネル設定", L"채널 설정", L"Ajuste de canal", L"Kanaalinstelling", L"Настройка канала",
    L"频道设置", L"Kanava-asetus", L"Nastavení kanálu", L"Ustawienie kanału"};

// The Spanish and French rows both read "Canal", and the German row shares "Kanal" with
// g_strChannelSetting's compound "Kanaleinstellung".
TextTable g_strChannel = {
    L"Channel", L"Canal", L"Kanal", L"Canale", L"チャンネル", L"채널", L"Canal", L"Kanaal",
    L"Канал", L"频道", L"Kanava", L"Kanál", L"Kanał"};

// The English, French, Italian and Dutch rows hold the same word, and Japanese and Chinese share
// "音量".
TextTable g_strVolume = {
    L"Volume", L"Volume", L"Lautstärke", L"Volume", L"音量", L"볼륨", L"Volumen", L"Volume",
    L"Громкость", L"音量", L"Äänenvoimakkuus", L"Hlasitost", L"Głośność"};

// --- ESS light settings: the Japanese, Korean, Russian, Chinese, Finnish,
// Czech and Polish rows hold other English wordings, not translations.

#define ESS_ROWS(en, fr, de, it, es, nl, other) \
    {en, fr, de, it, other, other, es, nl, other, other, other, other, other}

// ESS_ROWS maps its seven arguments onto thirteen slots. The en, fr, de and it arguments fill rows
// 0 to 3, es fills row 6, nl fills row 7, and other fills rows 4, 5 and 8 to 12. The Spanish text
// is therefore the fifth argument even though Spanish is the seventh row. Here, Japanese and the
// other languages that take other read "ESS STATUS".
TextTable g_strEssConfiguration = ESS_ROWS(L"ESS Configuration", L"Configuration ESS",
    L"ESS-Konfiguration", L"Configurazione ESS", L"Configuración ESS", L"ESS-configuratie",
    L"ESS STATUS");
// Japanese (row 4) and Polish (row 12) read "ESS ON", and Spanish (row 6) reads "LUZ ESS".
TextTable g_strEssLight = ESS_ROWS(L"ESS LIGHT", L"FEU ESS", L"ESS-LICHT", L"LUCE ESS",
    L"LUZ ESS", L"ESS-LAMP", L"ESS ON");
// The Italian and Spanish arguments are the same text, "Faro + ESS", so rows 3 and 6 match.
TextTable g_strHeadlightAndEss = ESS_ROWS(L"Headlight + ESS", L"Phare + ESS",
    L"Scheinwerfer + ESS", L"Faro + ESS", L"Faro + ESS", L"Koplamp + ESS",
    L"Position Light + ESS ON");
// The rows that take other read "Fog Light + ESS ON", while the six translated rows name a
// flashing light.
TextTable g_strFlashingLightAndEss = ESS_ROWS(L"Flashing light + ESS", L"Feu clignotant + ESS",
    L"Blinklicht + ESS", L"Luce lampeggiante + ESS", L"Luz intermitente + ESS",
    L"Knipperlicht + ESS", L"Fog Light + ESS ON");
// The six translated rows state that the function is disabled, while every row that takes other
// reads "ESS OFF".
TextTable g_strDisabledFunction = ESS_ROWS(L"Disabled function.", L"Fonction désactivée.",
    L"Funktion deaktiviert.", L"Funzione disattivata.", L"Función desactivada.",
    L"Functie uitgeschakeld.", L"ESS OFF");
// Here other is the same as the English argument, so every language other than French, German,
// Italian, Spanish and Dutch shows the English label.
TextTable g_strEssSensitivity = ESS_ROWS(L"ESS Sensitivity", L"Sensibilité ESS",
    L"ESS-Empfindlichkeit", L"Sensibilità ESS", L"Sensibilidad ESS", L"ESS-gevoeligheid",
    L"ESS Sensitivity");

#undef ESS_ROWS

// --- Main window caption: each line holds the part of the phrase that the
// language puts there.

TextTable g_strNoDevice = {
    L"No device", L"Aucun appareil", L"Kein Gerät", L"Nessun dispositivo", L"デバイスが",
    L"장치가", L"Ningún dispositivo", L"Geen apparaat", L"Устройство не", L"未识别到",
    L"Laitetta ei", L"Žádné zařízení", L"Nie rozpoznano"};

// Rows pair with g_strNoDevice by index to form one caption on two lines. For example, Japanese
// gives "デバイスが" then "認識されていません", Chinese gives "未识别到" then "设备", and Polish gives "Nie
// rozpoznano" then "urządzenia". Changing one row means checking the matching row of the other
// table.
TextTable g_strRecognized = {
    L"recognized", L"n'est reconnu", L"erkannt", L"riconosciuto", L"認識されていません",
    L"인식되지 않음", L"reconocido", L"herkend", L"распознано", L"设备", L"tunnistettu",
    L"nerozpoznáno", L"urządzenia"};

// The German row ends with a hyphen so that it joins "Management" on the next line as a compound.
// French "Gestion" and Italian "Gestione" put the management word first.
TextTable g_strFirmware = {
    L"Firmware", L"Gestion", L"Firmware-", L"Gestione", L"ファームウェア", L"펌웨어", L"Gestión",
    L"Firmware", L"Управление", L"固件", L"Laiteohjelmiston", L"Firmware", L"Zarządzanie"};

// Read together with g_strFirmware, the word order flips where the language requires it. French
// gives "Gestion" then "du micrologiciel", Italian gives "Gestione" then "Firmware", and Polish
// gives "Zarządzanie" then "oprogramowaniem".
TextTable g_strManagement = {
    L"Management", L"du micrologiciel", L"Management", L"Firmware", L"管理", L"관리",
    L"firmware", L"beheer", L"прошивкой", L"管理", L"hallinta", L"správa", L"oprogramowaniem"};

#undef SAME_IN_EVERY_LANGUAGE
