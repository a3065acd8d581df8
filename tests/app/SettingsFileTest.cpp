/*
 * Tests the settings file: parsing key=value text into ProgramSettings, and writing, reading and
 * rewriting the file on disk. Parsing is driven by a case table. The disk tests use a folder under
 * the temporary folder whose IMG subfolder each test starts without, so the writer must create it.
 * The writer goes through a .tmp file, and a failed write must leave the last good file intact.
 */
#include <gtest/gtest.h>
#include <string>
#include "app/SettingsFile.h"
#include "tests/app/ServerFolder.h"

namespace {

struct ParseCase {
    const char* name;
    const wchar_t* text;
    int language;
    BOOL apply;
    int target;
    const wchar_t* firmwareLanguage;
    const wchar_t* currentPath;
};

// Keys are matched with case, values without: the KeyManagerLanguage line is ignored, and french
// still gives 1. The number 19728 is 0x4D10. A value that is not a number gives 0, which turns the
// apply choice off and leaves a hex target at 0.
const ParseCase kParseCases[] = {
    {"start values for empty text", L"", 0, TRUE, 0, L"English", L""},
    {"only empty lines", L"\n\n\r\n\n", 0, TRUE, 0, L"English", L""},
    {"any order, blanks and CR LF",
     L"keyDeviceTarget = 19728\r\n  keyManagerLanguage=  German \r\nkeyApplyToFirmwareLanguage=0\r\n", 2, FALSE,
     0x4D10, L"English", L""},
    {"key case matters, value case does not", L"KeyManagerLanguage=German\nkeyManagerLanguage=french", 1, TRUE, 0,
     L"English", L""},
    {"a language beyond the UI languages is English", L"keyManagerLanguage=Danish", 0, TRUE, 0, L"English", L""},
    {"a hexadecimal target is not a number", L"keyDeviceTarget=0x4D10", 0, TRUE, 0, L"English", L""},
    {"a target is kept as read, beyond 16 bits too", L"keyDeviceTarget=85264", 0, TRUE, 85264, L"English", L""},
    {"the second of two lines wins", L"keyDeviceTarget=1\nkeyDeviceTarget=2", 0, TRUE, 2, L"English", L""},
    {"a line starting with = is skipped", L"=keyDeviceTarget=5\nnoequals\nkeyCurrentPath=C:\\Work", 0, TRUE, 0,
     L"English", L"C:\\Work"},
    {"last line without a line feed", L"keyFirmwareLanguage=Korean", 0, TRUE, 0, L"Korean", L""},
    {"a value that is not a number turns the choice off", L"keyApplyToFirmwareLanguage=yes", 0, FALSE, 0,
     L"English", L""},
};

TEST(SettingsFile, ParsesEveryLineAsTheUserLeftIt) {
    for (const ParseCase& c : kParseCases) {
        ProgramSettings settings;
        // The parser leaves fields without a line untouched, so firmwareLanguage is preset here
        // for the cases to expect English.
        settings.firmwareLanguage = L"English";
        ParseSettingsText(c.text, settings);
        EXPECT_EQ(c.language, settings.language) << c.name;
        EXPECT_EQ(c.apply, settings.applyToVoicePrompt) << c.name;
        EXPECT_EQ(c.target, settings.targetModel) << c.name;
        EXPECT_EQ(CString(c.firmwareLanguage), settings.firmwareLanguage) << c.name;
        EXPECT_EQ(CString(c.currentPath), settings.currentPath) << c.name;
    }
}

struct SettingsFileOnDisk : ::testing::Test {
    CString folder;
    CString path;
    // Removes the file, then the IMG folder, which can only go once it is empty, so
    // WriteSettingsTo must recreate it.
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        ::GetTempPathW(MAX_PATH, temp);
        folder = CString(temp) + L"devmgr-settings-test";
        path = folder + L"\\IMG\\OxuBluetoothDeviceManager.plixoconf";
        ::DeleteFileW(path);
        ::RemoveDirectoryW(folder + L"\\IMG");
        ::CreateDirectoryW(folder, nullptr);
    }
};

// Only four lines are written, so currentPath and firmwareLanguage are not part of the file; the
// version line is v1.2.
TEST_F(SettingsFileOnDisk, WritesTheStartValuesAsFourCrLfLinesAndCreatesTheFolder) {
    ProgramSettings settings;
    ASSERT_TRUE(WriteSettingsTo(path, settings));
    EXPECT_EQ("keyManagerVersion=v1.2\r\nkeyManagerLanguage=English\r\nkeyApplyToFirmwareLanguage=1\r\n"
              "keyDeviceTarget=0\r\n",
              ReadWholeFile(path.GetString()));
}

// Reading back gives the version the writer put in. A second write of what was read must match the
// first byte for byte, and no .tmp file may be left.
TEST_F(SettingsFileOnDisk, RoundTripsByteForByte) {
    ProgramSettings settings;
    settings.language = 8;
    settings.applyToVoicePrompt = FALSE;
    settings.targetModel = 0x5520;
    settings.firmwareLanguage = L"Finnish";
    settings.currentPath = L"C:\\Users\\rider\\Downloads";
    ASSERT_TRUE(WriteSettingsTo(path, settings));
    const std::string first = ReadWholeFile(path.GetString());
    ProgramSettings read;
    ReadSettingsFrom(path, read);
    EXPECT_EQ(8, read.language);
    EXPECT_FALSE(read.applyToVoicePrompt);
    EXPECT_EQ(0x5520, read.targetModel);
    EXPECT_EQ(CString(L"v1.2"), read.managerVersion);
    ASSERT_TRUE(WriteSettingsTo(path, read));
    EXPECT_EQ(first, ReadWholeFile(path.GetString()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(path + L".tmp"));
}

TEST_F(SettingsFileOnDisk, BadFilesGiveStartValuesForWhatTheyCannotSay) {
    ::CreateDirectoryW(folder + L"\\IMG", nullptr);
    // The NUL inside the first key spoils that line, so the later line gives 12. Fields the file
    // never sets keep their start values.
    const char binaryBytes[] = "\x00\xFF\xFEkeyDeviceTarget\x00=7\nkeyDeviceTarget=12\n\x01\x02";
    const std::string binary(binaryBytes, sizeof binaryBytes - 1);
    WriteWholeFile(path.GetString(), binary);
    ProgramSettings settings;
    ReadSettingsFrom(path, settings);
    EXPECT_EQ(12, settings.targetModel);
    EXPECT_EQ(0, settings.language);

    // Far larger than any settings file: read up to a bound, never exhausted.
    WriteWholeFile(path.GetString(), "keyDeviceTarget=99\n" + std::string(4 * 1024 * 1024, '='));
    ProgramSettings large;
    ReadSettingsFrom(path, large);
    EXPECT_EQ(99, large.targetModel);

    ProgramSettings missing;
    ReadSettingsFrom(folder + L"\\IMG\\none.plixoconf", missing);
    EXPECT_EQ(0, missing.targetModel);
    EXPECT_TRUE(missing.applyToVoicePrompt);
}

TEST_F(SettingsFileOnDisk, AFailedWriteKeepsTheLastGoodFile) {
    ProgramSettings settings;
    settings.targetModel = 0x4D10;
    ASSERT_TRUE(WriteSettingsTo(path, settings));
    const std::string good = ReadWholeFile(path.GetString());
    // The temporary file's place is taken by a folder: the write cannot happen.
    ::CreateDirectoryW(path + L".tmp", nullptr);
    settings.targetModel = 1;
    // The write reports false instead of overwriting the file directly.
    EXPECT_FALSE(WriteSettingsTo(path, settings));
    ::RemoveDirectoryW(path + L".tmp");
    EXPECT_EQ(good, ReadWholeFile(path.GetString()));
}

}  // namespace
