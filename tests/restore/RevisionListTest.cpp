// The server's "Revisions" list read for one archived firmware version: which
// images are offered, which is preselected and which file is downloaded.
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>
#include "device/DeviceRecord.h"
#include "firmware/FirmwareJob.h"
#include "restore/RevisionList.h"

namespace {

// One read of the list as the tests see it: whether the version was found, the languages offered
// in entry order, the index preselected (-1 when no language is offered) and the server file the
// job ends up naming.
struct Offer {
    BOOL found;
    std::vector<CString> languages;
    int selected;
    CString file;
};

// Builds an archived record with the given four version numbers and a fresh job, then reads the
// text and collects the job's entries. The defaults are model Pavelo120 at 1.2, no stored
// language, and type and secondary 0.
Offer Read(const CString& text, const CString& model = L"Pavelo120", int major = 1, int minor = 2,
           const CString& stored = L"", int type = 0, int secondary = 0) {
    CDeviceRecord archived;
    archived.m_nVersionMajor = major;
    archived.m_nVersionMinor = minor;
    archived.m_nVersionType = type;
    archived.m_nVersionSecondary = secondary;
    CFirmwareJob job;
    job.Reset(4);
    RevisionQuery query;
    query.modelName = model;
    // Only the model Caldra20 is read with four version numbers; every other model, the default
    // included, compares two.
    query.fourPartVersion = model == L"Caldra20";
    query.storedLanguage = stored;
    const RevisionMatch match = ReadRevisionList(text, query, archived, job);
    Offer offer{match.found, {}, match.selected, job.m_strServerFile};
    // The languages come from the job, not from the match: the first m_nEntryCount entries of
    // m_pEntryLanguages.
    for (int i = 0; i < job.m_nEntryCount; ++i) offer.languages.push_back(job.m_pEntryLanguages[i]);
    // A miss blanks the file whatever the job holds, so every case that misses expects an empty
    // file.
    if (!match.found) offer.file = L"";
    return offer;
}

// Each case is read as Pavelo120 at 1.2. For example, with stored FRENCH the line "french" matches
// without regard to case, so index 1 is selected and the file follows it to f.img. A stored German
// that comes after a stop line is never offered, so index 0 stays selected.
TEST(RevisionList, EveryStopRuleOffersTheVariantsBeforeIt) {
    struct Case {
        const char* what;
        const wchar_t* text;
        const wchar_t* stored;
        BOOL found;
        std::vector<CString> languages;
        int selected;
        const wchar_t* file;
    };
    // A line holding only CR ends the variants, while an empty line is skipped. Blanks around the
    // colon-separated fields are dropped. The model must match case and all. "1.2" loses its first
    // character and so never matches v1.2. File names with a slash or a leading dot turn the read
    // into a miss.
    const Case cases[] = {
        {"single image of the version", L"Pavelo120:v1.1:p11.img\nPavelo120:v1.2:p12.img\nPavelo120:v1.2:French:f.img\n",
         L"", TRUE, {}, -1, L"p12.img"},
        {"variants, the first preselected", L"Pavelo120:v1.2:English:e.img\nPavelo120:v1.2:French:f.img\n", L"", TRUE,
         {L"English", L"French"}, 0, L"e.img"},
        {"the stored language takes the selection", L"Pavelo120:v1.2:English:e.img\nPavelo120:v1.2:french:f.img\n",
         L"FRENCH", TRUE, {L"English", L"french"}, 1, L"f.img"},
        {"a duplicate language: only the first", L"Pavelo120:v1.2:English:e.img\nPavelo120:v1.2:english:e2.img\n"
         L"Pavelo120:v1.2:German:g.img\n", L"english", TRUE, {L"English", L"German"}, 0, L"e.img"},
        {"another model ends the variants", L"Pavelo120:v1.2:English:e.img\nArvelaD10:v1.2:French:x.img\n"
         L"Pavelo120:v1.2:German:g.img\n", L"", TRUE, {L"English"}, 0, L"e.img"},
        {"another version ends the variants", L"Pavelo120:v1.2:English:e.img\nPavelo120:v1.3:French:x.img\n"
         L"Pavelo120:v1.2:German:g.img\n", L"", TRUE, {L"English"}, 0, L"e.img"},
        {"a single image of any model ends them", L"Pavelo120:v1.2:English:e.img\nOther:v9.9:o.img\n"
         L"Pavelo120:v1.2:German:g.img\n", L"German", TRUE, {L"English"}, 0, L"e.img"},
        {"a line of neither form ends them", L"Pavelo120:v1.2:English:e.img\nnothing here\n"
         L"Pavelo120:v1.2:German:g.img\n", L"", TRUE, {L"English"}, 0, L"e.img"},
        {"CR LF lines, a blank CR line ends them", L"Pavelo120 : v1.2 : English : e.img\r\n"
         L"Pavelo120:v1.2:German:g.img\r\n\r\nPavelo120:v1.2:French:f.img\r\n", L"", TRUE,
         {L"English", L"German"}, 0, L"e.img"},
        {"empty lines are skipped", L"\nPavelo120:v1.2:English:e.img\n\nPavelo120:v1.2:German:g.img", L"", TRUE,
         {L"English", L"German"}, 0, L"e.img"},
        {"lines before the version are passed", L"junk\nOther:v1.2:x.img\nPavelo120:v1.1:French:x.img\n"
         L"Pavelo120:v1.2:German:g.img\n", L"", TRUE, {L"German"}, 0, L"g.img"},
        {"the model is compared with its case", L"pavelo120:v1.2:p.img\nPAVELO120:v1.2:English:e.img\n", L"", FALSE,
         {}, -1, L""},
        {"the prefix character is dropped unread", L"Pavelo120:1.2:p.img\n", L"", FALSE, {}, -1, L""},
        {"other versions only", L"Pavelo120:v1.1:p.img\nPavelo120:v2.2:French:f.img\n", L"", FALSE, {}, -1, L""},
        {"an unknown language stays as written", L"Pavelo120:v1.2:Klingon:k.img\n", L"", TRUE, {L"Klingon"}, 0,
         L"k.img"},
        {"a file name that could leave the folder", L"Pavelo120:v1.2:..\\evil.img\nPavelo120:v1.2:/etc/x\n"
         L"Pavelo120:v1.2:English:.hidden\n", L"", FALSE, {}, -1, L""},
        {"an invalid variant ends the variants", L"Pavelo120:v1.2:English:e.img\nPavelo120:v1.2:Fr=ench:f.img\n"
         L"Pavelo120:v1.2:German:g.img\n", L"", TRUE, {L"English"}, 0, L"e.img"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Model and version are fixed, so only the text and the stored language vary between
        // cases.
        const Offer offer = Read(c.text, L"Pavelo120", 1, 2, c.stored);
        EXPECT_EQ(c.found, offer.found);
        EXPECT_EQ(c.languages, offer.languages);
        EXPECT_EQ(c.selected, offer.selected);
        EXPECT_EQ(CString(c.file), offer.file);
    }
}

TEST(RevisionList, FourNumbersOfTheVariantsAndTwoOfTheSingleImage) {
    struct Case {
        const char* what;
        const wchar_t* text;
        BOOL found;
    };
    // Archived 3.4, version type 1, secondary 2: written v1.2.3.4.
    const Case cases[] = {
        {"variant, all four agree", L"Caldra20:v1.2.3.4:English:e.img\n", TRUE},
        {"variant, the secondary differs", L"Caldra20:v1.5.3.4:English:e.img\n", FALSE},
        {"variant, the type differs", L"Caldra20:v0.2.3.4:English:e.img\n", FALSE},
        {"single image, major and minor agree", L"Caldra20:v0.0.3.4:c.img\n", TRUE},
        {"single image, the minor differs", L"Caldra20:v1.2.3.5:c.img\n", FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The model Caldra20 is what switches on the four-number reading in Read.
        EXPECT_EQ(c.found, Read(c.text, L"Caldra20", 3, 4, L"", 1, 2).found);
    }
}

TEST(RevisionList, NamesFromTheServerAreChecked) {
    // A file name may hold 128 characters but not 129. Empty names, a leading dot, blanks, either
    // slash, a colon and a percent sign are all refused.
    EXPECT_TRUE(IsRevisionFileName(CString(L'a', 128)));
    EXPECT_FALSE(IsRevisionFileName(CString(L'a', 129)));
    for (const wchar_t* bad : {L"", L".img", L"a b.img", L"a\\b.img", L"a/b", L"a:b", L"a%2e"})
        EXPECT_FALSE(IsRevisionFileName(bad)) << CStringA(bad).str();
    // A language may hold up to 64 characters and inner blanks, but no '=', tab or DEL.
    EXPECT_TRUE(IsRevisionLanguage(CString(L'x', 64)));
    EXPECT_TRUE(IsRevisionLanguage(L"Brazilian Portuguese"));
    for (const wchar_t* bad : {L"a=b", L"a\tb", L"a\x7F"}) EXPECT_FALSE(IsRevisionLanguage(bad));
    EXPECT_FALSE(IsRevisionLanguage(CString(L'x', 65)));
}

// Random lists of the list's own characters: no crash, and only plain file
// names reach the job.
TEST(RevisionList, FuzzedListsGiveOnlyPlainFileNames) {
    // Built from the characters of the list syntax, so random texts often form lines of either
    // shape and run into the stop rules.
    const wchar_t alphabet[] = L"Pavelo120v.:12 \r\n=./\\Englishe.img\t-_";
    const int letters = static_cast<int>(wcslen(alphabet));
    // Fixed seeds make every failing text reproducible, and SCOPED_TRACE reports the seed.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        CString text;
        // Lengths run from 0 to 399, so the empty text can occur.
        const int length = static_cast<int>(random() % 400);
        for (int i = 0; i < length; ++i) text += alphabet[random() % letters];
        const Offer offer = Read(text, L"Pavelo120", 1, 2);
        SCOPED_TRACE(seed);
        // Read blanks the file on a miss, so only the file of a found match is checked.
        if (offer.found) {
            EXPECT_TRUE(IsRevisionFileName(offer.file)) << CStringA(offer.file).str();
        }
        // Any offered language comes with a preselection, and none comes with -1.
        EXPECT_EQ(offer.languages.empty(), offer.selected == -1);
    }
}

}  // namespace
