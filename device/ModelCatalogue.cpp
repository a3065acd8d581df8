/*
 * Maps device model codes to names and to the list of settings pages a device offers. Names come
 * from one table searched linearly by code, each entry carrying a display name and a compact name;
 * code 0 and unlisted codes yield an empty string. GetSettingsPages finds the code's page group
 * and starts the list with the basic page. It then adds speed-dial and FM radio pages according to
 * the group's rule, the firmware major.minor and a hardware variant. Results go out through a page
 * count, a kinds array of at least three entries and an index that is always set to 0.
 */
#include "device/ModelCatalogue.h"
#include "device/CodeList.h"
#include "device/FirmwareVersion.h"
#include <vector>

// Each entry lists one or more codes that share a display name and a compact name. Several codes
// can show the same display name while keeping distinct compact names: 0x3050 and 0x3052 both
// display "Caldra 50" but compact to "Caldra50" and "Caldra50-R2". A code placed in two entries
// would resolve to the first.
const ModelNameEntry g_modelNames[] = {
    {{0x0068}, L"Tarvo 68", L"Tarvo68"},
    {{0x2010}, L"Brisko 10", L"Brisko10"},
    {{0x2011}, L"Brisko 11", L"Brisko11"},
    {{0x2020}, L"Brisko 20", L"Brisko20"},
    {{0x2030}, L"Brisko 30", L"Brisko30"},
    {{0x2110}, L"Brisko 110", L"Brisko110"},
    {{0x2120}, L"Brisko 120", L"Brisko120"},
    {{0x2210}, L"Brisko 210", L"Brisko210"},
    {{0x2310}, L"Brisko 310", L"Brisko310"},
    {{0x3010}, L"Caldra 10", L"Caldra10"},
    {{0x3020}, L"Caldra 20", L"Caldra20"},
    {{0x3030}, L"Caldra 30", L"Caldra30"},
    {{0x3032}, L"Caldra 32", L"Caldra32"},
    {{0x3040}, L"Caldra 40", L"Caldra40"},
    {{0x3050}, L"Caldra 50", L"Caldra50"},
    {{0x3052}, L"Caldra 50", L"Caldra50-R2"},
    {{0x3060}, L"Caldra 60", L"Caldra60"},
    {{0x3070}, L"Caldra 70", L"Caldra70"},
    {{0x3072}, L"Caldra 70", L"Caldra70-R2"},
    {{0x3080}, L"Caldra 80", L"Caldra80"},
    {{0x3082}, L"Caldra 80", L"Caldra80-R2"},
    {{0x3085}, L"Caldra 85", L"Caldra85"},
    {{0x3110}, L"Dunevo 110", L"Dunevo110"},
    {{0x3112}, L"Dunevo 112", L"Dunevo112"},
    {{0x3114}, L"Dunevo 114", L"Dunevo114"},
    {{0x3116}, L"Dunevo 116", L"Dunevo116"},
    {{0x3118}, L"Dunevo 118", L"Dunevo118"},
    {{0x3124}, L"Dunevo 124", L"Dunevo124"},
    {{0x3126}, L"Dunevo 126", L"Dunevo126"},
    {{0x3127}, L"Dunevo 127", L"Dunevo127"},
    {{0x3128}, L"Dunevo 128", L"Dunevo128"},
    {{0x3130}, L"Dunevo 130", L"Dunevo130"},
    {{0x3132}, L"Dunevo 132", L"Dunevo132"},
    {{0x3134}, L"Dunevo 134", L"Dunevo134"},
    {{0x3136}, L"Dunevo 136", L"Dunevo136"},
    {{0x3140}, L"Dunevo 140", L"Dunevo140"},
    {{0x3142}, L"Dunevo 142", L"Dunevo142"},
    {{0x3144}, L"Dunevo 144", L"Dunevo144"},
    {{0x3146}, L"Dunevo 146", L"Dunevo146"},
    {{0x3148}, L"Dunevo 148", L"Dunevo148"},
    {{0x3150}, L"Dunevo 150", L"Dunevo150"},
    {{0x3152}, L"Dunevo 152", L"Dunevo152"},
    {{0x3154}, L"Dunevo 154", L"Dunevo154"},
    {{0x3156}, L"Dunevo 156", L"Dunevo156"},
    {{0x3162}, L"Dunevo 162", L"Dunevo162"},
    {{0x3170}, L"Dunevo 170", L"Dunevo170"},
    {{0x3210}, L"Dunevo 132", L"Dunevo132-R2"},
    {{0x3211}, L"Dunevo 110", L"Dunevo110-R2"},
    {{0x3212}, L"Fenwa 212", L"Fenwa212"},
    {{0x3213}, L"Dunevo 156", L"Dunevo156-R2"},
    {{0x3214}, L"Fenwa 214", L"Fenwa214"},
    {{0x3215}, L"Dunevo 146", L"Dunevo146-R2"},
    {{0x3216}, L"Fenwa 216", L"Fenwa216"},
    {{0x3217}, L"Dunevo 170", L"Dunevo170-R2"},
    {{0x3218}, L"Dunevo 134", L"Dunevo134-R2"},
    {{0x3219}, L"Fenwa 219", L"Fenwa219"},
    {{0x321A}, L"Fenwa 21A", L"Fenwa21A"},
    {{0x321B}, L"Dunevo 170", L"Dunevo170-R3"},
    {{0x321C}, L"Fenwa 21C", L"Fenwa21C"},
    {{0x321D}, L"Fenwa 21D", L"Fenwa21D"},
    {{0x3221}, L"Fenwa 221", L"Fenwa221"},
    {{0x3223}, L"Fenwa 223", L"Fenwa223"},
    {{0x3232}, L"Fenwa 232", L"Fenwa232"},
    {{0x3233}, L"Fenwa 233", L"Fenwa233"},
    {{0x3240}, L"Fenwa 240", L"Fenwa240"},
    {{0x3260}, L"Fenwa 260", L"Fenwa260"},
    {{0x3264}, L"Fenwa 264", L"Fenwa264"},
    {{0x3300}, L"Elkora 300", L"Elkora300"},
    {{0x3310}, L"Elkora 310", L"Elkora310"},
    {{0x3320}, L"Elkora 320", L"Elkora320"},
    {{0x3330}, L"Elkora 330", L"Elkora330"},
    {{0x3340}, L"Elkora 340", L"Elkora340"},
    {{0x3341}, L"Elkora 341", L"Elkora341"},
    {{0x3350}, L"Elkora 350", L"Elkora350"},
    {{0x3360}, L"Elkora 360", L"Elkora360"},
    {{0x3370}, L"Elkora 370", L"Elkora370"},
    {{0x3380}, L"Elkora 380", L"Elkora380"},
    {{0x3400}, L"Elkora 400", L"Elkora400"},
    {{0x3410}, L"Elkora 410", L"Elkora410"},
    {{0x3420}, L"Elkora 420", L"Elkora420"},
    {{0x3430}, L"Elkora 430", L"Elkora430"},
    {{0x3500}, L"Elkora 500", L"Elkora500"},
    {{0x3540}, L"Elkora 540", L"Elkora540"},
    {{0x3550}, L"Elkora 550", L"Elkora550"},
    {{0x3560}, L"Elkora 560", L"Elkora560"},
    {{0x3570}, L"Elkora 570", L"Elkora570"},
    {{0x3701}, L"Elkora 701", L"Elkora701"},
    {{0x3800}, L"Elkora 800", L"Elkora800"},
    {{0x3900}, L"Elkora 900", L"Elkora900"},
    {{0x4010}, L"Helvix 10", L"Helvix10"},
    {{0x4020}, L"Helvix 20", L"Helvix20"},
    {{0x4021}, L"Helvix 21", L"Helvix21"},
    {{0x4023}, L"Helvix 23", L"Helvix23"},
    {{0x4030}, L"Helvix 30", L"Helvix30"},
    {{0x4040}, L"Helvix 40", L"Helvix40"},
    {{0x4050}, L"Helvix 50", L"Helvix50"},
    {{0x4110}, L"Helvix 110", L"Helvix110"},
    {{0x4111}, L"Helvix 111", L"Helvix111"},
    {{0x4112}, L"Helvix 112", L"Helvix112"},
    {{0x4113}, L"Helvix 113", L"Helvix113"},
    {{0x4120}, L"Helvix 120", L"Helvix120"},
    {{0x4210}, L"Helvix 210", L"Helvix210"},
    {{0x4310}, L"Helvix 310", L"Helvix310"},
    {{0x4330}, L"Helvix 330", L"Helvix330"},
    {{0x4350}, L"Helvix 350", L"Helvix350"},
    {{0x4410}, L"Helvix 410", L"Helvix410"},
    {{0x4430}, L"Helvix 430", L"Helvix430"},
    {{0x4510}, L"Helvix 510", L"Helvix510"},
    {{0x4530}, L"Helvix 530", L"Helvix530"},
    {{0x4610}, L"Helvix 610", L"Helvix610"},
    {{0x4D05, 0x4D35, 0x4D55}, L"Arvela D05", L"ArvelaD05"},
    {{0x4D06}, L"Arvela D05", L"ArvelaD05-R2"},
    {{0x4D10, 0x4D30, 0x4D40}, L"Arvela D10", L"ArvelaD10"},
    {{0x4D15, 0x4D45, 0x4D65}, L"Arvela D15", L"ArvelaD15"},
    {{0x4D16}, L"Arvela D15", L"ArvelaD15-R2"},
    {{0x4D20, 0x4D50}, L"Arvela D20", L"ArvelaD20"},
    {{0x4D21}, L"Arvela D21", L"ArvelaD21"},
    {{0x4D75}, L"Arvela D75", L"ArvelaD75"},
    {{0x4D76}, L"Arvela D76", L"ArvelaD76"},
    {{0x4D85}, L"Arvela D85", L"ArvelaD85"},
    {{0x4D86}, L"Arvela D85", L"ArvelaD85-R2"},
    {{0x5010, 0x5060, 0x5061}, L"Istora 10", L"Istora10"},
    {{0x5011}, L"Istora 11", L"Istora11"},
    {{0x5020, 0x5070}, L"Istora 20", L"Istora20"},
    {{0x5030, 0x5080}, L"Istora 30", L"Istora30"},
    {{0x5040, 0x5050}, L"Istora 40", L"Istora40"},
    {{0x5210}, L"Istora 210", L"Istora210"},
    {{0x5310}, L"Istora 310", L"Istora310"},
    {{0x5320}, L"Istora 320", L"Istora320"},
    {{0x5330}, L"Istora 330", L"Istora330"},
    {{0x5345}, L"Istora 345", L"Istora345"},
    {{0x5410}, L"Elkora 350", L"Elkora350-R2"},
    {{0x5412}, L"Elkora 360", L"Elkora360-R2"},
    {{0x5414}, L"Elkora 370", L"Elkora370-R2"},
    {{0x5416}, L"Kavio 416", L"Kavio416"},
    {{0x5418}, L"Kavio 418", L"Kavio418"},
    {{0x5420}, L"Kavio 420", L"Kavio420"},
    {{0x5424}, L"Kavio 424", L"Kavio424"},
    {{0x5426}, L"Kavio 426", L"Kavio426"},
    {{0x5428}, L"Kavio 428", L"Kavio428"},
    {{0x5430}, L"Kavio 430", L"Kavio430"},
    {{0x5432}, L"Kavio 432", L"Kavio432"},
    {{0x5434}, L"Kavio 424", L"Kavio424-R2"},
    {{0x5440}, L"Kavio 424", L"Kavio424-R3"},
    {{0x5441, 0x5451}, L"Kavio 441", L"Kavio441"},
    {{0x5442}, L"Kavio 426", L"Kavio426-R2"},
    {{0x5443}, L"Kavio 428", L"Kavio428-R2"},
    {{0x5444}, L"Kavio 430", L"Kavio430-R2"},
    {{0x5445}, L"Kavio 432", L"Kavio432-R2"},
    {{0x5510}, L"Mervo 510", L"Mervo510"},
    {{0x5520}, L"Mervo 520", L"Mervo520"},
    {{0x5522}, L"Mervo 522", L"Mervo522"},
    {{0x5524}, L"Mervo 524", L"Mervo524"},
    {{0x5526}, L"Mervo 526", L"Mervo526"},
    {{0x5530}, L"Elkora 380", L"Elkora380-R2"},
    {{0x5532}, L"Mervo 532", L"Mervo532"},
    {{0x5534}, L"Mervo 534", L"Mervo534"},
    {{0x5536}, L"Mervo 536", L"Mervo536"},
    {{0x5538}, L"Mervo 534", L"Mervo534-R2"},
    {{0x5550}, L"Mervo 550", L"Mervo550"},
    {{0x5552}, L"Mervo 552", L"Mervo552"},
    {{0x5553}, L"Mervo 553", L"Mervo553"},
    {{0x5560}, L"Mervo 560", L"Mervo560"},
    {{0x5562}, L"Mervo 562", L"Mervo562"},
    {{0x5564}, L"Mervo 564", L"Mervo564"},
    {{0x5570}, L"Mervo 570", L"Mervo570"},
    {{0x5576}, L"Mervo 576", L"Mervo576"},
    {{0x5580}, L"Mervo 580", L"Mervo580"},
    {{0x5590}, L"Mervo 534", L"Mervo534-R3"},
    {{0x5591}, L"Mervo 591", L"Mervo591"},
    {{0x5592}, L"Mervo 592", L"Mervo592"},
    {{0x5593}, L"Mervo 591", L"Mervo591-R2"},
    {{0x5594}, L"Mervo 592", L"Mervo592-R2"},
    {{0x5595}, L"Mervo 595", L"Mervo595"},
    {{0x5596}, L"Mervo 596", L"Mervo596"},
    {{0x5597}, L"Mervo 597", L"Mervo597"},
    {{0x5598}, L"Mervo 598", L"Mervo598"},
    {{0x5600}, L"Ostrel 600", L"Ostrel600"},
    {{0x5610}, L"Ostrel 610", L"Ostrel610"},
    {{0x5611}, L"Ostrel 611", L"Ostrel611"},
    {{0x5612}, L"Ostrel 612", L"Ostrel612"},
    {{0x5620}, L"Ostrel 620", L"Ostrel620"},
    {{0x5621}, L"Ostrel 621", L"Ostrel621"},
    {{0x5622}, L"Ostrel 622", L"Ostrel622"},
    {{0x5623}, L"Ostrel 623", L"Ostrel623"},
    {{0x5624}, L"Ostrel 624", L"Ostrel624"},
    {{0x5630}, L"Ostrel 630", L"Ostrel630"},
    {{0x5632}, L"Ostrel 632", L"Ostrel632"},
    {{0x5710}, L"Ostrel 710", L"Ostrel710"},
    {{0x5720}, L"Ostrel 720", L"Ostrel720"},
    {{0x5910}, L"Ostrel 910", L"Ostrel910"},
    {{0x5920}, L"Ostrel 920", L"Ostrel920"},
    {{0x6000}, L"Pavelo 0", L"Pavelo0"},
    {{0x6010}, L"Pavelo 10", L"Pavelo10"},
    {{0x6012}, L"Pavelo 12", L"Pavelo12"},
    {{0x6014}, L"Pavelo 14", L"Pavelo14"},
    {{0x6016}, L"Pavelo 16", L"Pavelo16"},
    {{0x6018}, L"Pavelo 18", L"Pavelo18"},
    {{0x6020}, L"Pavelo 20", L"Pavelo20"},
    {{0x6022}, L"Pavelo 22", L"Pavelo22"},
    {{0x6024}, L"Pavelo 24", L"Pavelo24"},
    {{0x6026}, L"Pavelo 26", L"Pavelo26"},
    {{0x6028}, L"Pavelo 28", L"Pavelo28"},
    {{0x6030}, L"Pavelo 30", L"Pavelo30"},
    {{0x6032}, L"Pavelo 32", L"Pavelo32"},
    {{0x6034}, L"Pavelo 34", L"Pavelo34"},
    {{0x6036}, L"Pavelo 36", L"Pavelo36"},
    {{0x6038}, L"Pavelo 38", L"Pavelo38"},
    {{0x6039}, L"Pavelo 39", L"Pavelo39"},
    {{0x6042}, L"Pavelo 42", L"Pavelo42"},
    {{0x6110}, L"Pavelo 110", L"Pavelo110"},
    {{0x6111}, L"Pavelo 111", L"Pavelo111"},
    {{0x6112}, L"Pavelo 112", L"Pavelo112"},
    {{0x6114}, L"Pavelo 114", L"Pavelo114"},
    {{0x6120}, L"Pavelo 120", L"Pavelo120"},
    {{0x6121}, L"Pavelo 121", L"Pavelo121"},
    {{0x6210}, L"Pavelo 210", L"Pavelo210"},
    {{0x6310}, L"Rovena 310", L"Rovena310"},
    {{0x6320}, L"Helvix 23", L"Helvix23-R2"},
    {{0x6322}, L"Rovena 322", L"Rovena322"},
    {{0x6330}, L"Rovena 322", L"Rovena322-R2"},
    {{0x6335}, L"Rovena 335", L"Rovena335"},
    {{0x6340}, L"Rovena 340", L"Rovena340"},
    {{0x6400}, L"Rovena 400", L"Rovena400"},
    {{0x6420}, L"Rovena 420", L"Rovena420"},
    {{0x6430}, L"Rovena 430", L"Rovena430"},
    {{0x6440}, L"Rovena 440", L"Rovena440"},
    {{0x6450}, L"Rovena 450", L"Rovena450"},
    {{0x6460}, L"Rovena 460", L"Rovena460"},
    {{0x6461}, L"Rovena 460", L"Rovena460-R2"},
    {{0x6470}, L"Rovena 470", L"Rovena470"},
    {{0x6480}, L"Rovena 480", L"Rovena480"},
    {{0x6481}, L"Rovena 480", L"Rovena480-R2"},
    {{0x6490}, L"Rovena 490", L"Rovena490"},
    {{0x6491}, L"Rovena 490", L"Rovena490-R2"},
    {{0x6500}, L"Rovena 500", L"Rovena500"},
    {{0x6510}, L"Tarvo 68", L"Tarvo68-R2"},
    {{0x6600}, L"Rovena 600", L"Rovena600"},
    {{0x6610}, L"Rovena 610", L"Rovena610"},
    {{0x6620}, L"Rovena 620", L"Rovena620"},
    {{0x6700}, L"Rovena 700", L"Rovena700"},
    {{0x6801}, L"Dunevo 124", L"Dunevo124-R2"},
    {{0x6802}, L"Dunevo 144", L"Dunevo144-R2"},
    {{0x6803}, L"Dunevo 152", L"Dunevo152-R2"},
    {{0x6804}, L"Tarvo 804", L"Tarvo804"},
    {{0x6805}, L"Tarvo 805", L"Tarvo805"},
    {{0x6806}, L"Tarvo 806", L"Tarvo806"},
    {{0x6807}, L"Dunevo 126", L"Dunevo126-R2"},
    {{0x6808}, L"Tarvo 808", L"Tarvo808"},
    {{0x6810}, L"Rovena 500", L"Rovena500-R2"},
    {{0x6811}, L"Tarvo 811", L"Tarvo811"},
    {{0x6812}, L"Tarvo 812", L"Tarvo812"},
    {{0x6814}, L"Tarvo 814", L"Tarvo814"},
    {{0x6815}, L"Helvix 40", L"Helvix40-R2"},
    {{0x6816}, L"Tarvo 816", L"Tarvo816"},
    {{0x6817}, L"Tarvo 817", L"Tarvo817"},
    {{0x6821}, L"Tarvo 821", L"Tarvo821"},
    {{0x6822}, L"Tarvo 822", L"Tarvo822"},
    {{0x6824}, L"Tarvo 824", L"Tarvo824"},
    {{0x6825}, L"Tarvo 825", L"Tarvo825"},
    {{0x6828}, L"Tarvo 828", L"Tarvo828"},
    // Devices the recognition, grid and writer lists know, named so that
    // their archive files and messages are not nameless.
    {{0x6829}, L"Tarvo 829", L"Tarvo829"},
    {{0x6830}, L"Tarvo 830", L"Tarvo830"},
    {{0x6831}, L"Tarvo 831", L"Tarvo831"},
    {{0x6838}, L"Tarvo 838", L"Tarvo838"},
    {{0x6839}, L"Tarvo 839", L"Tarvo839"},
    {{0x683A}, L"Tarvo 83A", L"Tarvo83A"},
    {{0x6840}, L"Tarvo 840", L"Tarvo840"},
    {{0x6841}, L"Tarvo 841", L"Tarvo841"},
    {{0x6846}, L"Tarvo 846", L"Tarvo846"},
    {{0x6847}, L"Tarvo 847", L"Tarvo847"},
    {{0x6848}, L"Tarvo 848", L"Tarvo848"},
    {{0x6900}, L"Tarvo 900", L"Tarvo900"},
    {{0x6910}, L"Tarvo 910", L"Tarvo910"},
    {{0x6A01}, L"Tarvo A01", L"TarvoA01"},
    {{0x6A02}, L"Tarvo A02", L"TarvoA02"},
    {{0x6A03}, L"Tarvo A03", L"TarvoA03"},
    {{0x6A04}, L"Tarvo A04", L"TarvoA04"},
};

// Derived from the array size, so it follows additions to the table without edits here.
const int g_modelNameCount = sizeof(g_modelNames) / sizeof(g_modelNames[0]);

// Returns the first entry whose code list contains code, or nullptr. Code 0 is rejected before the
// scan, so it never matches an entry, even one that lists 0.
static const ModelNameEntry* FindModel(int code)
{
    if (code == 0)
        return nullptr;
    for (const ModelNameEntry& entry : g_modelNames) {
        if (IsListed(code, entry.codes))
            return &entry;
    }
    return nullptr;
}

// compact TRUE returns the compact name and FALSE the display name; for example, 0x4D35 with
// compact TRUE returns "ArvelaD05". An unknown or zero code returns an empty CString.
CString GetModelName(int code, BOOL compact)
{
    const ModelNameEntry* entry = FindModel(code);
    if (!entry)
        return CString();
    return compact ? entry->fileName : entry->displayName;
}

// The same lookup, with the result assigned through the pointer, so out must point to a live
// CString.
void GetModelName(CString* out, int code, BOOL compact)
{
    *out = GetModelName(code, compact);
}

// The reference form of the same lookup.
void GetModelName(CString& out, int code, BOOL compact)
{
    out = GetModelName(code, compact);
}

// Resets the output to zero pages. All three kinds entries are written, so kinds must have room
// for three.
void ClearSettingsPages(int* count, int kinds[3], int* index)
{
    *count = 0;
    kinds[0] = kinds[1] = kinds[2] = 0;
    *index = 0;
}

namespace {

// The pages each group gets beyond the leading basic page. Rules named Above use an exclusive
// version threshold; rules named From use an inclusive one.
enum class PagesRule {
    // Speed dial only above firmware 4.2.
    SpeedDialAbove4_2,
    // As the rule above, plus an FM page on every firmware.
    SpeedDialAbove4_2ThenFm,
    // Speed dial only above firmware 1.2.
    SpeedDialAbove1_2,
    // As the rule above, plus an FM page on every firmware.
    SpeedDialAbove1_2ThenFm,
    SpeedDialFrom1_1,
    SpeedDialFrom2_1,
    // Below 2.1 the device has no pages at all, not even the basic one.
    NoneBelow2_1ElseSpeedDial,
    // Speed dial replaces the basic page instead of following it.
    SpeedDialOnly,
    SpeedDial,
    SpeedDialAndFm,
    // Hardware variant 4 loses the FM page.
    SpeedDialAndFmUnlessVariant4,
    FmUnlessVariant4,
    Fm,
    BasicOnly,
    // Listed codes that get zero pages.
    None,
};

// One rule and the codes it applies to. The first group listing a code wins, so a code belongs in
// one group only.
struct PagesGroup {
    PagesRule rule;
    std::vector<int> codes;
};

// Built once on first use, like the other static tables.
const std::vector<PagesGroup>& PagesGroups()
{
    using R = PagesRule;
    static const std::vector<PagesGroup> groups = {
        {R::SpeedDialAbove4_2, {0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061,
                                0x5070, 0x5080}},
        {R::SpeedDialAbove4_2ThenFm, {0x5040, 0x5050}},
        {R::SpeedDialAbove1_2, {0x4D05, 0x4D35, 0x4D55}},
        {R::SpeedDialAbove1_2ThenFm, {0x4D15, 0x4D45, 0x4D65}},
        {R::SpeedDialFrom1_1, {0x6481, 0x6491}},
        {R::SpeedDialFrom2_1, {0x6461}},
        {R::NoneBelow2_1ElseSpeedDial, {0x6801, 0x6802, 0x6803, 0x6807, 0x6816}},
        {R::SpeedDialOnly, {0x4111, 0x4112}},
        {R::SpeedDial, {0x0068, 0x2020, 0x3223, 0x3300, 0x3340, 0x3341, 0x3420, 0x3430, 0x4110, 0x4113, 0x4120,
                        0x4D06, 0x4D75, 0x4D76, 0x5011, 0x5410, 0x5440, 0x5443, 0x6000, 0x6020, 0x6022, 0x6024,
                        0x6036, 0x6038, 0x6039, 0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430, 0x6440, 0x6450,
                        0x6470, 0x6500, 0x6510, 0x6600, 0x6610, 0x6620, 0x6700, 0x6804, 0x6808, 0x6810, 0x6811,
                        0x6812, 0x6814, 0x6821, 0x6824, 0x6825, 0x6828, 0x6831, 0x6838, 0x6839, 0x683A, 0x6840,
                        0x6846, 0x6847, 0x6848}},
        {R::SpeedDialAndFm, {0x2030, 0x3030, 0x3040, 0x3060, 0x3112, 0x3114, 0x3116, 0x3118, 0x3127, 0x3130,
                             0x3132, 0x3134, 0x3136, 0x3140, 0x3146, 0x3148, 0x3154, 0x3156, 0x3162, 0x3170,
                             0x3210, 0x3212, 0x3213, 0x3214, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C,
                             0x321D, 0x3221, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330,
                             0x3800, 0x3900, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610,
                             0x4D16, 0x4D85, 0x4D86, 0x5414, 0x5416, 0x5420, 0x5510, 0x5522, 0x5524, 0x5526,
                             0x5532, 0x5536, 0x5550, 0x5552, 0x5553, 0x5576, 0x5580, 0x5600, 0x5610, 0x5611,
                             0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010,
                             0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6112,
                             0x6114, 0x6210, 0x6400}},
        {R::SpeedDialAndFmUnlessVariant4, {0x3032, 0x3050, 0x3110, 0x3211, 0x3215, 0x321B, 0x3350, 0x3360, 0x3370,
                                           0x3380, 0x3410, 0x3701, 0x4210, 0x5412, 0x5418, 0x5424, 0x5426, 0x5428,
                                           0x5430, 0x5432, 0x5434, 0x5441, 0x5442, 0x5444, 0x5445, 0x5451, 0x5520,
                                           0x5530, 0x5534, 0x5538, 0x5570, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594,
                                           0x5595, 0x5596, 0x5597, 0x5598, 0x6042, 0x6806, 0x6900, 0x6910}},
        {R::FmUnlessVariant4, {0x3070, 0x3124, 0x3128, 0x3150}},
        {R::Fm, {0x3142, 0x5560, 0x5562}},
        {R::BasicOnly, {0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3010, 0x3020, 0x3080, 0x3152, 0x4010,
                        0x4020, 0x4021, 0x4030, 0x4040, 0x5210, 0x5624}},
        {R::None, {0x3126, 0x3144, 0x6805, 0x6815, 0x6817, 0x6822}},
    };
    return groups;
}

// Returns the first group listing code, or nullptr when no group does.
const PagesGroup* PagesGroupOf(int code)
{
    for (const PagesGroup& group : PagesGroups()) {
        if (IsListed(code, group.codes))
            return &group;
    }
    return nullptr;
}

} // namespace

// Fills count, kinds and index for one device. An unlisted code gets zero pages; otherwise the
// basic page comes first and the rule adds at most two more, so the count never exceeds 3. Entries
// in kinds past the final count keep whatever the caller left there, except on the cleared paths,
// where all three are zeroed.
void GetSettingsPages(int code, int major, int minor, int* count, int kinds[3], int* index, int hardwareVariant)
{
    const PagesGroup* group = PagesGroupOf(code);
    if (!group) {
        ClearSettingsPages(count, kinds, index);
        return;
    }
    *count = 1;
    kinds[0] = SETTINGS_KIND_BASIC;
    *index = 0;
    // Writes at position *count, then increments it. No rule appends more than twice, so every
    // write stays within kinds[0] to kinds[2].
    auto append = [&](int kind) { kinds[(*count)++] = kind; };
    // Inclusive: versionFrom(2, 1) is true at 2.1 and 2.5 but false at 2.0.
    auto versionFrom = [&](int fromMajor, int fromMinor) {
        return CompareVersionNumbers(major, minor, fromMajor, fromMinor) >= 0;
    };
    // Strict: versionAbove(1, 2) is false at 1.2 and true at 1.3, and also true at 1.10 because
    // minors compare as integers.
    auto versionAbove = [&](int aboveMajor, int aboveMinor) {
        return CompareVersionNumbers(major, minor, aboveMajor, aboveMinor) > 0;
    };

    using R = PagesRule;
    switch (group->rule) {
    // For example, 0x5040 at 4.3 gives count 3 with basic, speed dial and FM, while at 4.2 it
    // gives count 2 with basic and FM.
    case R::SpeedDialAbove4_2:
    case R::SpeedDialAbove4_2ThenFm:
        if (versionAbove(4, 2))
            append(SETTINGS_KIND_SPEED_DIAL);
        // For the ThenFm groups the FM page does not depend on the version.
        if (group->rule == R::SpeedDialAbove4_2ThenFm)
            append(SETTINGS_KIND_FM_RADIO);
        break;
    case R::SpeedDialAbove1_2:
    case R::SpeedDialAbove1_2ThenFm:
        if (versionAbove(1, 2))
            append(SETTINGS_KIND_SPEED_DIAL);
        if (group->rule == R::SpeedDialAbove1_2ThenFm)
            append(SETTINGS_KIND_FM_RADIO);
        break;
    case R::SpeedDialFrom1_1:
        if (versionFrom(1, 1))
            append(SETTINGS_KIND_SPEED_DIAL);
        break;
    // For example, 0x6461 at 2.0 ends with count 1, the basic page only.
    case R::SpeedDialFrom2_1:
        if (versionFrom(2, 1))
            append(SETTINGS_KIND_SPEED_DIAL);
        break;
    // Unlike SpeedDialFrom2_1, a device below 2.1 ends with count 0 instead of keeping the basic
    // page.
    case R::NoneBelow2_1ElseSpeedDial:
        if (versionFrom(2, 1))
            append(SETTINGS_KIND_SPEED_DIAL);
        else
            ClearSettingsPages(count, kinds, index);
        break;
    // The count stays 1; only the page kind changes, and the version is ignored.
    case R::SpeedDialOnly:
        kinds[0] = SETTINGS_KIND_SPEED_DIAL;
        break;
    case R::SpeedDial:
        append(SETTINGS_KIND_SPEED_DIAL);
        break;
    case R::SpeedDialAndFm:
        append(SETTINGS_KIND_SPEED_DIAL);
        append(SETTINGS_KIND_FM_RADIO);
        break;
    // For example, 0x3110 with variant 4 gets count 2, and with any other variant count 3.
    case R::SpeedDialAndFmUnlessVariant4:
        append(SETTINGS_KIND_SPEED_DIAL);
        if (hardwareVariant != 4)
            append(SETTINGS_KIND_FM_RADIO);
        break;
    // Without the FM page only the basic page remains.
    case R::FmUnlessVariant4:
        if (hardwareVariant != 4)
            append(SETTINGS_KIND_FM_RADIO);
        break;
    case R::Fm:
        append(SETTINGS_KIND_FM_RADIO);
        break;
    // The count stays 1 with the basic page.
    case R::BasicOnly:
        break;
    // The code is listed but gets zero pages, the same result as an unlisted code.
    case R::None:
        ClearSettingsPages(count, kinds, index);
        break;
    }
}
