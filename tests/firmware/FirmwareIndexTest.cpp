/*
 * Checks how ReadFirmwareIndex reads a text index of "model:version:file" lines, or
 * "model:version:language:file" for language variants, into a CFirmwareJob for the queried model.
 * It also checks the language entry it returns, or -1. Each table row gives the index text, the
 * stored and UI languages, and the version, server file and language list the job must hold
 * afterwards. A second test checks that a four-part version sets the type number as well.
 */
#include <gtest/gtest.h>
#include "firmware/FirmwareIndex.h"
#include "firmware/FirmwareJob.h"

namespace {

// One table row: the index text and languages go into the query, and the remaining fields are what
// the job must hold after the read.
struct Case {
    const char* name;
    const wchar_t* index;
    const wchar_t* storedLanguage;
    const wchar_t* uiLanguage;  // English name when applied to voice prompts
    int major, minor, secondary;
    const wchar_t* serverFile;
    std::vector<const wchar_t*> languages;
    // Expected return value: the position in languages of the chosen variant, or -1 when no
    // variant line was read.
    int selected;
};

// In the variants row, the stored "french" matches "French" without regard to case, so entry 1 and
// fr.img are chosen. The later "english" line is expected to add no third entry, and the version
// stays at the first line's 1.4.
const Case kCases[] = {
    {"own line, then another model's line stops", L"Pavelo120:v1.2:p-1.2.img\nOther:v9.9:o.img\n", L"", L"", 1, 2,
     0, L"p-1.2.img", {}, -1},
    {"another model's line before the own one is skipped", L"Other:v9.9:o.img\n\nPavelo120 : v1.1 : p.img\r\n", L"",
     L"", 1, 1, 0, L"p.img", {}, -1},
    {"model names compare with letter case", L"pavelo120:v1.2:p.img\n", L"", L"", 0, 0, 0, L"", {}, -1},
    {"secondary number right after the entry", L"Pavelo120:v1.2:p.img\nPavelo120:3\nPavelo120:v2.0:q.img\n", L"",
     L"", 1, 2, 3, L"p.img", {}, -1},
    {"another model's number only stops", L"Pavelo120:v1.2:p.img\nOther:3\n", L"", L"", 1, 2, 0, L"p.img", {}, -1},
    {"a line without separator stops", L"Pavelo120:v1.2:p.img\nnothing\nPavelo120:5\n", L"", L"", 1, 2, 0, L"p.img",
     {}, -1},
    {"a leading colon counts as no separator", L":Pavelo120:v1.2:p.img\nPavelo120:v1.3:q.img\n", L"", L"", 1, 3, 0,
     L"q.img", {}, -1},
    {"an OTA variant of the own model ends the parse", L"Pavelo120:v1.4:OTA:ota.img\nPavelo120:v1.2:p.img\n", L"",
     L"", 0, 0, 0, L"", {}, -1},
    {"variants: first gives the version, stored language is chosen",
     L"Pavelo120:v1.4:English:en.img\nPavelo120:v1.5:French:fr.img\nPavelo120:v1.4:english:dup.img\nOther:v1:x:y.img\n",
     L"french", L"", 1, 4, 0, L"fr.img", {L"English", L"French"}, 1},
    {"the UI language wins over the stored one",
     L"Pavelo120:v1.4:English:en.img\nPavelo120:v1.4:French:fr.img\nPavelo120:v1.4:German:de.img\n", L"German",
     L"French", 1, 4, 0, L"fr.img", {L"English", L"French", L"German"}, 1},
    {"an image line after variants stops",
     L"Pavelo120:v1.4:English:en.img\nPavelo120:v2.0:p.img\nPavelo120:v1.4:French:fr.img\n", L"", L"", 1, 4, 0,
     L"en.img", {L"English"}, 0},
    {"file names that could leave the folder skip their line",
     L"Pavelo120:v9.0:..\\evil.img\nPavelo120:v8.0:.hidden\nPavelo120:v7.0:a/b.img\nPavelo120:v1.6:good-1_6.img\n",
     L"", L"", 1, 6, 0, L"good-1_6.img", {}, -1},
};

TEST(FirmwareIndex, LinesTheCheckReadsAndWhereItStops) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CFirmwareJob job;
        // Reset(3) leaves the job with no version and no entries, so values from an earlier row
        // cannot pass for a later one.
        job.Reset(3);
        FirmwareIndexQuery query;
        query.modelName = L"Pavelo120";
        query.storedLanguage = c.storedLanguage;
        query.uiLanguageName = c.uiLanguage;
        EXPECT_EQ(c.selected, ReadFirmwareIndex(c.index, query, job));
        EXPECT_EQ(c.major, job.m_nVersionMajor);
        EXPECT_EQ(c.minor, job.m_nVersionMinor);
        EXPECT_EQ(c.secondary, job.m_nVersionSecondary);
        EXPECT_EQ(CString(c.serverFile), job.m_strServerFile);
        // ASSERT rather than EXPECT, so the loop below never indexes past c.languages when the
        // counts differ.
        ASSERT_EQ(static_cast<int>(c.languages.size()), job.m_nEntryCount);
        for (int i = 0; i < job.m_nEntryCount; ++i) EXPECT_EQ(CString(c.languages[i]), job.m_pEntryLanguages[i]);
    }
}

TEST(FirmwareIndex, FourPartVersionsOfTheCamera) {
    CFirmwareJob job;
    FirmwareIndexQuery query;
    query.modelName = L"Cam";
    query.fourPartVersion = TRUE;
    ReadFirmwareIndex(L"Cam:v1.0.2.3:cam.img\n", query, job);
    EXPECT_EQ(1, job.m_nVersionType);
    EXPECT_EQ(0, job.m_nVersionSecondary);
    EXPECT_EQ(2, job.m_nVersionMajor);
    EXPECT_EQ(3, job.m_nVersionMinor);
}

}  // namespace
