/*
 * Maps the language indexes 0..21 to their names in each UI language and back again.
 * GetLanguageName reads from a table with one row per UI language and one column per translated
 * name, and answers index 21 with one fixed word. FindLanguageIndex goes the other way, comparing
 * a name with the English name of every index in turn. LocalizeLanguageName chains the two to turn
 * an English name into the UI language.
 */
#include "text/TextCatalogue.h"

namespace {

// Every UI language's names of the language indexes 0..20; index 21 has one
// name in every language.
constexpr int TRANSLATED_NAME_COUNT = 21;
// Returned for index 21 whatever the UI language, since the table has no column for that index.
constexpr const wchar_t* UNTRANSLATED_SLOVENE = L"Slovene";

// Rows follow the UI language numbers and columns follow the language indexes; the English row is
// also the lookup key of FindLanguageIndex. Column 18 is plain Portuguese in the English row, so
// only that name finds index 18.
constexpr const wchar_t* LANGUAGE_NAMES[UI_LANG_COUNT][TRANSLATED_NAME_COUNT] = {
    {L"English", L"French", L"German", L"Italian", L"Japanese", L"Korean", L"Spanish",
     L"Dutch", L"Russian", L"Chinese", L"Finnish", L"Czech", L"Polish", L"Danish",
     L"Norwegian", L"Swedish", L"Turkish", L"Hungarian", L"Portuguese", L"Hebrew", L"Greek"},
    {L"Anglais", L"Français", L"Allemand", L"Italien", L"Japonais", L"Coréen", L"Espagnol",
     L"Néerlandais", L"Russe", L"Chinois", L"Finnois", L"Tchèque", L"Polonais", L"Danois",
     L"Norvégien", L"Suédois", L"Turc", L"Hongrois", L"Portugais européen", L"Hébreu", L"Grec"},
    {L"Englisch", L"Französisch", L"Deutsch", L"Italienisch", L"Japanisch", L"Koreanisch",
     L"Spanisch", L"Niederländisch", L"Russisch", L"Chinesisch", L"Finnisch", L"Tschechisch",
     L"Polnisch", L"Dänisch", L"Norwegisch", L"Schwedisch", L"Türkisch", L"Ungarisch",
     L"Portugiesisch (Europa)", L"Hebräisch", L"Griechisch"},
    {L"Inglese", L"Francese", L"Tedesco", L"Italiano", L"Giapponese", L"Coreano", L"Spagnolo",
     L"Olandese", L"Russo", L"Cinese", L"Finlandese", L"Ceco", L"Polacco", L"Danese",
     L"Norvegese", L"Svedese", L"Turco", L"Ungherese", L"Portoghese europeo", L"Ebraico", L"Greco"},
    {L"英語", L"フランス語", L"ドイツ語", L"イタリア語", L"日本語", L"韓国語", L"スペイン語",
     L"オランダ語", L"ロシア語", L"中国語", L"フィンランド語", L"チェコ語", L"ポーランド語",
     L"デンマーク語", L"ノルウェー語", L"スウェーデン語", L"トルコ語", L"ハンガリー語",
     L"ポルトガル語（ヨーロッパ）", L"ヘブライ語", L"ギリシャ語"},
    {L"영어", L"프랑스어", L"독일어", L"이탈리아어", L"일본어", L"한국어", L"스페인어",
     L"네덜란드어", L"러시아어", L"중국어", L"핀란드어", L"체코어", L"폴란드어", L"덴마크어",
     L"노르웨이어", L"스웨덴어", L"터키어", L"헝가리어", L"유럽 포르투갈어", L"히브리어", L"그리스어"},
    {L"Inglés", L"Francés", L"Alemán", L"Italiano", L"Japonés", L"Coreano", L"Español",
     L"Neerlandés", L"Ruso", L"Chino", L"Finlandés", L"Checo", L"Polaco", L"Danés",
     L"Noruego", L"Sueco", L"Turco", L"Húngaro", L"Portugués europeo", L"Hebreo", L"Griego"},
    {L"Engels", L"Frans", L"Duits", L"Italiaans", L"Japans", L"Koreaans", L"Spaans",
     L"Nederlands", L"Russisch", L"Chinees", L"Fins", L"Tsjechisch", L"Pools", L"Deens",
     L"Noors", L"Zweeds", L"Turks", L"Hongaars", L"Europees Portugees", L"Hebreeuws", L"Grieks"},
    {L"Английский", L"Французский", L"Немецкий", L"Итальянский", L"Японский", L"Корейский",
     L"Испанский", L"Нидерландский", L"Русский", L"Китайский", L"Финский", L"Чешский",
     L"Польский", L"Датский", L"Норвежский", L"Шведский", L"Турецкий", L"Венгерский",
     L"Европейский португальский", L"Иврит", L"Греческий"},
    {L"英语", L"法语", L"德语", L"意大利语", L"日语", L"韩语", L"西班牙语", L"荷兰语",
     L"俄语", L"中文", L"芬兰语", L"捷克语", L"波兰语", L"丹麦语", L"挪威语", L"瑞典语",
     L"土耳其语", L"匈牙利语", L"欧洲葡萄牙语", L"希伯来语", L"希腊语"},
    {L"Englanti", L"Ranska", L"Saksa", L"Italia", L"Japani", L"Korea", L"Espanja",
     L"Hollanti", L"Venäjä", L"Kiina", L"Suomi", L"Tšekki", L"Puola", L"Tanska",
     L"Norja", L"Ruotsi", L"Turkki", L"Unkari", L"Euroopan portugali", L"Heprea", L"Kreikka"},
    {L"Angličtina", L"Francouzština", L"Němčina", L"Italština", L"Japonština", L"Korejština",
     L"Španělština", L"Nizozemština", L"Ruština", L"Čínština", L"Finština", L"Čeština",
     L"Polština", L"Dánština", L"Norština", L"Švédština", L"Turečtina", L"Maďarština",
     L"Evropská portugalština", L"Hebrejština", L"Řečtina"},
    {L"Angielski", L"Francuski", L"Niemiecki", L"Włoski", L"Japoński", L"Koreański",
     L"Hiszpański", L"Niderlandzki", L"Rosyjski", L"Chiński", L"Fiński", L"Czeski",
     L"Polski", L"Duński", L"Norweski", L"Szwedzki", L"Turecki", L"Węgierski",
     L"Portugalski europejski", L"Hebrajski", L"Grecki"},
};

constexpr int ENGLISH_NAME_INDEX = 0;
// Equals TRANSLATED_NAME_COUNT and is the last index below LANGUAGE_INDEX_COUNT, so it sits just
// past the table's columns.
constexpr int SLOVENE_INDEX = 21;

}  // namespace

// The UI language is clamped before indexing, so an out-of-range language gives the English row.
// Example: index 2 with UI language 1 gives Allemand, index 30 with UI language 1 gives Anglais,
// and index 2 with UI language 99 gives German.
CString GetLanguageName(int languageIndex, int uiLanguage) {
    if (languageIndex == SLOVENE_INDEX) return UNTRANSLATED_SLOVENE;
    const bool known = languageIndex >= 0 && languageIndex < TRANSLATED_NAME_COUNT;
    return LANGUAGE_NAMES[ClampUiLanguage(uiLanguage)][known ? languageIndex : ENGLISH_NAME_INDEX];
}

CString GetEnglishLanguageName(int languageIndex) {
    return GetLanguageName(languageIndex, UI_LANG_ENGLISH);
}

// Scans indexes in order and returns the first match. With zeroIfMissing TRUE, a miss and the name
// English both give 0.
int FindLanguageIndex(const CString& englishName, BOOL zeroIfMissing) {
    for (int index = 0; index < LANGUAGE_INDEX_COUNT; ++index) {
        if (englishName.CompareNoCase(GetEnglishLanguageName(index)) == 0) return index;
    }
    return zeroIfMissing ? 0 : -1;
}

// Asks for -1 on a miss so an unknown name comes back unchanged rather than as English. Example:
// german with UI language 1 gives Allemand, while Hindi, which has a device-language number but no
// language index, comes back as Hindi.
CString LocalizeLanguageName(const CString& englishName, int uiLanguage) {
    const int index = FindLanguageIndex(englishName, FALSE);
    return index < 0 ? englishName : GetLanguageName(index, uiLanguage);
}
