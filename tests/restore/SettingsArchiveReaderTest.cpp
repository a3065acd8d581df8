// The settings archive read back: files the writer wrote, hand-made fixtures,
// damaged and odd lines, and bytes the reader must survive.
#include <gtest/gtest.h>
#include <climits>
#include <cstdlib>
#include <random>
#include <string>
#include "app/TextFileWriter.h"
#include "device/DeviceRecord.h"
#include "firmware/SettingsArchive.h"
#include "restore/SettingsArchiveReader.h"
#include "tests/support/FileText.h"

namespace {

// Folder of the hand-written fixture archives: the build's DEVMGR_TEST_DATA with "archives/"
// appended.
const CString kData = L"" DEVMGR_TEST_DATA L"archives/";

class ArchiveReader : public ::testing::Test {
protected:
    // Dates are local time: pinned, so a date reads as the same moment everywhere.
    void SetUp() override {
        // With UTC pinned, 12/21/2012 17:35:56 reads as 1356111356 seconds in the line-by-line
        // test below.
        _putenv("TZ=UTC");
        _tzset();
    }
};

// The reader takes bytes, so the writer's text is narrowed to ANSI before it is read back.
std::string Ansi(const CString& text) { return CStringA(text).str(); }

// A record with a value of its own in every archived field.
CDeviceRecord DistinctRecord() {
    // The ten flags run 1..10 in order, and basic word i is 0x10000*(i+1)+11+i (word 0 is
    // 0x1000B), so a field read into the wrong slot shows up as a mismatch.
    CDeviceRecord r;
    r.m_nManagerVersionMajor = 3;
    r.m_nManagerVersionMinor = 14;
    r.m_nModelCode = 0x6120;
    r.m_strDeviceName = L"Helmet 7";
    r.m_nVersionMajor = 2;
    r.m_nVersionMinor = 9;
    r.m_nVersionType = 1;
    r.m_nVersionSecondary = 5;
    // A leap day one second before midnight, so month, day and time must all come back as written.
    r.m_timeArchived = CTime(2024, 2, 29, 23, 59, 58);
    r.m_bVoxIntercom = 1;
    r.m_bVoxPhone = 2;
    r.m_bEdr = 3;
    r.m_bVoicePrompt = 4;
    r.m_bPlc = 5;
    r.m_bHqA2dp = 6;
    r.m_bMicBoost = 7;
    r.m_bSidetone = 8;
    r.m_bNoiseControl = 9;
    r.m_bAutoGainControl = 10;
    for (int i = 0; i < 10; ++i) r.m_basicSetting[i] = 0x10000u * (i + 1) + 11 + i;
    // The tenth word is replaced by a value above INT_MAX, which must round-trip as well.
    r.m_basicSetting[9] = 0xFFFFFFF0u;
    r.m_voxSensitivity[0] = 21;
    r.m_voxSensitivity[1] = 22;
    r.m_smartVolume[0] = 23;
    r.m_smartVolume[1] = 24;
    r.m_cameraSetting[0] = 25;
    r.m_cameraSetting[1] = 26;
    r.m_cameraSetting[2] = 39;
    r.m_cameraSetting[3] = 40;
    r.m_nRadioTransmitGain = 17;
    r.m_nAudioChannelTimeout = 27;
    r.m_bAudioBoost = 28;
    r.m_bAutoStartRecording = 29;
    r.m_bHdIntercom = 30;
    r.m_bFmStationGuide = 31;
    r.m_bHdVoice = 32;
    r.m_nFmRegion = 5;
    r.m_nFmMagicCode = 0x66E9;
    r.m_nFmCurrentFrequency = 10230;
    r.m_nFmCurrentPreset = 33;
    for (int i = 0; i < 10; ++i) r.m_fmPreset[i] = 8800 + 100 * i;
    r.m_bFmRds = 34;
    r.m_strSpeedDial[0] = L"+1 555 0100";
    r.m_strSpeedDial[1] = L"0049 30 1234";
    r.m_strSpeedDial[2] = L"911";
    r.m_nAudioSourcePriority = 35;
    r.m_bIntercomMusicMix = 36;
    r.m_bSmartNavi = 37;
    r.m_bAutoOnOff = 38;
    r.m_bFmRadio = 41;
    r.m_bSmartphoneConnection = 42;
    return r;
}

TEST_F(ArchiveReader, WhatTheWriterWroteComesBackFieldByField) {
    const CDeviceRecord written = DistinctRecord();
    CDeviceRecord r;
    // The writer's text passes through its ANSI bytes and back, and with every key present the
    // reader reports AllKeys.
    ASSERT_EQ(ArchiveContents::AllKeys, ReadSettingsArchiveBytes(Ansi(BuildSettingsArchiveText(written)), r));
    EXPECT_EQ(3, r.m_nManagerVersionMajor);
    EXPECT_EQ(14, r.m_nManagerVersionMinor);
    EXPECT_EQ(0x6120, r.m_nModelCode);
    EXPECT_EQ(L"Helmet 7", r.m_strDeviceName);
    EXPECT_EQ(2, r.m_nVersionMajor);
    EXPECT_EQ(9, r.m_nVersionMinor);
    EXPECT_EQ(1, r.m_nVersionType);
    EXPECT_EQ(5, r.m_nVersionSecondary);
    // The time is compared both as seconds and as formatted text, so the pinned zone and the order
    // of date fields both count.
    EXPECT_EQ(written.m_timeArchived.GetTime(), r.m_timeArchived.GetTime());
    EXPECT_EQ(L"02/29/2024 23:59:58", r.m_timeArchived.Format(L"%m/%d/%Y %H:%M:%S"));
    const int flags[] = {r.m_bVoxIntercom, r.m_bVoxPhone, r.m_bEdr, r.m_bVoicePrompt, r.m_bPlc,
                         r.m_bHqA2dp, r.m_bMicBoost, r.m_bSidetone, r.m_bNoiseControl, r.m_bAutoGainControl};
    // Relies on DistinctRecord setting the ten flags to 1..10 in this order.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(i + 1, flags[i]) << "flag " << i;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(written.m_basicSetting[i], r.m_basicSetting[i]) << "word " << i;
    EXPECT_EQ(21u, r.m_voxSensitivity[0]);
    EXPECT_EQ(22u, r.m_voxSensitivity[1]);
    EXPECT_EQ(23u, r.m_smartVolume[0]);
    EXPECT_EQ(24u, r.m_smartVolume[1]);
    EXPECT_EQ(25u, r.m_cameraSetting[0]);
    EXPECT_EQ(26u, r.m_cameraSetting[1]);
    EXPECT_EQ(39u, r.m_cameraSetting[2]);
    EXPECT_EQ(40u, r.m_cameraSetting[3]);
    EXPECT_EQ(17, r.m_nRadioTransmitGain);
    EXPECT_EQ(27, r.m_nAudioChannelTimeout);
    EXPECT_EQ(28, r.m_bAudioBoost);
    EXPECT_EQ(29, r.m_bAutoStartRecording);
    EXPECT_EQ(30, r.m_bHdIntercom);
    EXPECT_EQ(31, r.m_bFmStationGuide);
    EXPECT_EQ(32, r.m_bHdVoice);
    EXPECT_EQ(5, r.m_nFmRegion);
    EXPECT_EQ(0x66E9, r.m_nFmMagicCode);
    EXPECT_EQ(10230, r.m_nFmCurrentFrequency);
    EXPECT_EQ(33, r.m_nFmCurrentPreset);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(8800 + 100 * i, r.m_fmPreset[i]) << "preset " << i;
    EXPECT_EQ(34, r.m_bFmRds);
    EXPECT_EQ(L"+1 555 0100", r.m_strSpeedDial[0]);
    EXPECT_EQ(L"0049 30 1234", r.m_strSpeedDial[1]);
    EXPECT_EQ(L"911", r.m_strSpeedDial[2]);
    EXPECT_EQ(35, r.m_nAudioSourcePriority);
    EXPECT_EQ(36, r.m_bIntercomMusicMix);
    EXPECT_EQ(37, r.m_bSmartNavi);
    EXPECT_EQ(38, r.m_bAutoOnOff);
    EXPECT_EQ(41, r.m_bFmRadio);
    EXPECT_EQ(42, r.m_bSmartphoneConnection);
}

// The file as the writer leaves it on disk, cut at every line end, just
// before a line's LF and inside every line: nothing of a cut file may reach
// a device. The cuts that leave an archive are where earlier writers
// stopped: right after the last fixed key, and right after the fourth extra
// key.
TEST_F(ArchiveReader, AnArchiveCutAnywhereIsNoBackupButWhereAnEarlierWriterStopped) {
    // The file goes through the real disk writer, so the bytes read back carry its CR LF line
    // ends.
    const CString path = GetProgramFolder() + L"cut.plixoarch";
    ASSERT_TRUE(WriteAnsiTextFile(path, BuildSettingsArchiveText(DistinctRecord())));
    const std::string whole = ReadWholeFile(path.GetString());
    ::DeleteFileW(path);
    // Returns the offset just past a given line. The EXPECT_NE reports a line the writer no longer
    // writes before that offset is used.
    const auto after = [&](const std::string& line) {
        EXPECT_NE(std::string::npos, whole.find(line)) << line;
        return whole.find(line) + line.size();
    };
    // The line after the last fixed key and the line after the fourth extra key mark the only two
    // prefixes that still count as an archive.
    const size_t afterFixedKeys = after("keySpeedDial03=911\r\n");
    const size_t afterFourExtraKeys = after("keyAutoOnOff=38\r\n");
    CDeviceRecord r;
    ASSERT_EQ(ArchiveContents::AllKeys, ReadSettingsArchiveBytes(whole, r));
    ASSERT_EQ(ArchiveContents::FixedKeys, ReadSettingsArchiveBytes(whole.substr(0, afterFixedKeys), r));
    EXPECT_EQ(L"911", r.m_strSpeedDial[2]);
    ASSERT_EQ(ArchiveContents::EarlierExtraKeys, ReadSettingsArchiveBytes(whole.substr(0, afterFourExtraKeys), r));
    EXPECT_EQ(38, r.m_bAutoOnOff);
    // Camera word 2 is a later key, so it stays 0 even though the full read into the same record
    // had set it to 39.
    EXPECT_EQ(0u, r.m_cameraSetting[2]);
    int cuts = 0;
    // Each line gives three cuts: at its start, at its midpoint and just before its LF. The start
    // of the first line is the empty input.
    for (size_t start = 0; start < whole.size();) {
        const size_t next = whole.find('\n', start) + 1;
        for (size_t cut : {start, (start + next) / 2, next - 1}) {
            // These two offsets are also line starts; they are the accepted prefixes already
            // checked above.
            if (cut == afterFixedKeys || cut == afterFourExtraKeys) continue;
            ++cuts;
            ASSERT_EQ(ArchiveContents::NoBackup, ReadSettingsArchiveBytes(whole.substr(0, cut), r))
                << "cut after " << cut << " of " << whole.size() << " bytes";
        }
        start = next;
    }
    // Three cuts for each of 58 + 8 = 66 lines, less the two skipped, gives 196 reads that must
    // all be NoBackup.
    EXPECT_EQ(3 * (58 + 8) - 2, cuts);
}

// The extra keys are taken only as their writers wrote them: all or none of
// the later ones, and the first four with them.
TEST_F(ArchiveReader, ExtraKeysCountOnlyAsAnEarlierWriterWroteThem) {
    const std::string whole = Ansi(BuildSettingsArchiveText(DistinctRecord()));
    // Drops the whole line holding the key, its LF included.
    const auto without = [&](const char* key) {
        std::string text = whole;
        const size_t line = text.find(key);
        text.erase(line, text.find('\n', line) + 1 - line);
        return text;
    };
    // The extra keys begin at keyAudioSourcePriority, and everything before it is the fixed part.
    const size_t firstExtra = whole.find("keyAudioSourcePriority=");
    const std::string fixedKeys = whole.substr(0, firstExtra);
    struct Case {
        const char* what;
        std::string text;
        ArchiveContents contents;
    };
    // Losing any single line, whether one of the first four or a later one, leaves no backup. The
    // first four alone, in any order and with LF-only line ends, count as an earlier writer's
    // file.
    const Case cases[] = {
        {"the four without the first", without("keyAudioSourcePriority="), ArchiveContents::NoBackup},
        {"every key but smart navi", without("keySmartNaviSystem="), ArchiveContents::NoBackup},
        {"every key but camera word C4", without("keyBasicSettingV7TCamera04="), ArchiveContents::NoBackup},
        {"every key but the last", without("keySmartphoneConnection="), ArchiveContents::NoBackup},
        {"the later keys without the first four", fixedKeys + whole.substr(whole.find("keyBasicSettingV7TCamera03=")),
         ArchiveContents::NoBackup},
        {"the first four in another order",
         fixedKeys + "keyAutoOnOff=1\nkeyVelmix=1\nkeySmartNaviSystem=1\nkeyAudioSourcePriority=1\n",
         ArchiveContents::EarlierExtraKeys},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDeviceRecord r;
        EXPECT_EQ(c.contents, ReadSettingsArchiveBytes(c.text, r));
    }
}

TEST_F(ArchiveReader, EveryKeyOfAHandWrittenArchive) {
    CDeviceRecord r;
    // LoadSettingsArchive reads the fixture from disk rather than from a string.
    ASSERT_EQ(ArchiveContents::AllKeys, LoadSettingsArchive(kData + L"every-key.plixoarch", r));
    EXPECT_EQ(2, r.m_nManagerVersionMajor);
    EXPECT_EQ(7, r.m_nManagerVersionMinor);
    EXPECT_EQ(0x6120, r.m_nModelCode);
    EXPECT_EQ(L"Rider One", r.m_strDeviceName);
    EXPECT_EQ(2, r.m_nVersionMajor);
    EXPECT_EQ(15, r.m_nVersionMinor);
    EXPECT_EQ(L"2012-12-21 17:35:56", r.m_timeArchived.Format(L"%Y-%m-%d %H:%M:%S"));
    EXPECT_EQ(1, r.m_bEdr);
    EXPECT_EQ(101u, r.m_basicSetting[0]);
    EXPECT_EQ(110u, r.m_basicSetting[9]);
    EXPECT_EQ(2u, r.m_smartVolume[0]);
    EXPECT_EQ(3u, r.m_smartVolume[1]);
    // A camera word of 0xFFFFFFFF shows that all 32 bits are kept.
    EXPECT_EQ(0xFFFFFFFFu, r.m_cameraSetting[1]);
    EXPECT_EQ(201u, r.m_cameraSetting[2]);
    EXPECT_EQ(202u, r.m_cameraSetting[3]);
    EXPECT_EQ(1, r.m_bFmRadio);
    EXPECT_EQ(0, r.m_bSmartphoneConnection);
    EXPECT_EQ(4, r.m_nFmRegion);
    EXPECT_EQ(8850, r.m_fmPreset[9]);
    EXPECT_EQ(L"+44 20 7946 0000", r.m_strSpeedDial[0]);
    EXPECT_EQ(L"", r.m_strSpeedDial[1]);
    EXPECT_EQ(1, r.m_nAudioSourcePriority);
    EXPECT_EQ(1, r.m_bAutoOnOff);
}

TEST_F(ArchiveReader, ASecondArchiveLeavesNothingOfTheFirst) {
    CDeviceRecord r;
    ASSERT_EQ(ArchiveContents::AllKeys, LoadSettingsArchive(kData + L"every-key.plixoarch", r));
    // The second load starts r over instead of adding to what the first one read.
    EXPECT_EQ(ArchiveContents::NoBackup, LoadSettingsArchive(kData + L"few-keys.plixoarch", r))
        << "a few keys are no archive, though the reader takes what they say";
    EXPECT_EQ(0x6120, r.m_nModelCode);
    EXPECT_EQ(1, r.m_nVersionMajor);
    EXPECT_EQ(1, r.m_nVersionMinor);
    EXPECT_EQ(0, r.m_bEdr) << "blanks around the key and the value; the lower-case key is another key";
    EXPECT_EQ(L"A=B", r.m_strDeviceName);
    EXPECT_EQ(9000, r.m_fmPreset[2]) << "a last line without a line end";
    // Keys only the first archive named are back at their start values.
    EXPECT_EQ(0, r.m_nManagerVersionMajor);
    EXPECT_EQ(0, r.m_timeArchived.GetTime());
    EXPECT_EQ(0u, r.m_basicSetting[0]);
    EXPECT_EQ(0, r.m_fmPreset[9]);
    EXPECT_EQ(0, r.m_nFmRegion);
    EXPECT_EQ(L"", r.m_strSpeedDial[0]);
    EXPECT_EQ(0, r.m_nAudioSourcePriority);
}

TEST_F(ArchiveReader, AMissingOrOversizedFileIsNoArchive) {
    CDeviceRecord r;
    // Set beforehand, so the check below shows that a failed load still clears the record.
    r.m_nModelCode = 0x6120;
    EXPECT_EQ(ArchiveContents::NoBackup, LoadSettingsArchive(kData + L"missing.plixoarch", r));
    EXPECT_EQ(0, r.m_nModelCode);

    std::string big = Ansi(BuildSettingsArchiveText(DistinctRecord()));
    // Padding with empty LF lines up to exactly kMaxSettingsArchiveBytes is still read in full, so
    // the limit is inclusive.
    big.resize(kMaxSettingsArchiveBytes, '\n');
    EXPECT_EQ(ArchiveContents::AllKeys, ReadSettingsArchiveBytes(big, r));
    EXPECT_EQ(0x6120, r.m_nModelCode);
    // One byte over the limit rejects the whole text and clears the model code that the read above
    // had set.
    big += "\n";
    EXPECT_EQ(ArchiveContents::NoBackup, ReadSettingsArchiveBytes(big, r));
    EXPECT_EQ(0, r.m_nModelCode);
}

// One line each, read into a fresh record; `field` reads back what it set.
TEST_F(ArchiveReader, LinesTheWriterNeverWritesAreReadOrIgnoredSafely) {
    // Each text has only a line or two, so every read reports NoBackup. field maps the record to
    // one int; for example, version 2.15 gives 2*100+15 = 215.
    struct Case {
        const char* text;
        int (*field)(const CDeviceRecord&);
        int expected;
    };
    auto edr = [](const CDeviceRecord& r) { return r.m_bEdr; };
    auto region = [](const CDeviceRecord& r) { return r.m_nFmRegion; };
    auto manager = [](const CDeviceRecord& r) { return r.m_nManagerVersionMajor * 100 + r.m_nManagerVersionMinor; };
    auto version = [](const CDeviceRecord& r) { return r.m_nVersionMajor * 100 + r.m_nVersionMinor; };
    auto firstWord = [](const CDeviceRecord& r) { return static_cast<int>(r.m_basicSetting[0]); };
    auto tenthWord = [](const CDeviceRecord& r) { return static_cast<int>(r.m_basicSetting[9]); };
    auto cameraWords = [](const CDeviceRecord& r) {
        return static_cast<int>(r.m_cameraSetting[0] + r.m_cameraSetting[1] + r.m_cameraSetting[2] + r.m_cameraSetting[3]);
    };
    auto presets = [](const CDeviceRecord& r) {
        int sum = 0;
        for (int p : r.m_fmPreset) sum += p;
        return sum;
    };
    auto speedDials = [](const CDeviceRecord& r) {
        return r.m_strSpeedDial[0].GetLength() + r.m_strSpeedDial[1].GetLength() + r.m_strSpeedDial[2].GetLength();
    };
    auto date = [](const CDeviceRecord& r) { return static_cast<int>(r.m_timeArchived.GetTime()); };
    auto priority = [](const CDeviceRecord& r) { return r.m_nAudioSourcePriority; };
    auto flags = [](const CDeviceRecord& r) { return r.m_bFmRadio + r.m_bSmartphoneConnection; };
    // Blanks around key and value are dropped, and a later line wins. Keys match with case. A
    // value's leading digits are taken (12abc gives 12) and may be negative. A region outside 0..5
    // is ignored, and a manager version needs a dot and a major number. Indexed keys need exactly
    // two digits: index 00 and 11 are ignored for basic words and presets, 00 and 05 for camera
    // words, and 00 and 04 for speed dials.
    const Case cases[] = {
        {"keyEDR = 1", edr, 1},
        {"\r\n\r\nkeyEDR=1\r\n", edr, 1},
        {"keyEDR=1\r\nkeyEDR=0", edr, 0},
        {"KeyEDR=1", edr, 0},
        {"=keyEDR=1\nkeyEDR", edr, 0},
        {"keyEDR=12abc", edr, 12},
        {"keyEDR=-3", edr, -3},
        {"keyFMRadioRegion=6", region, 0},
        {"keyFMRadioRegion=-1", region, 0},
        {"keyFMRadioRegion=5", region, 5},
        {"keyManagerVersion=27", manager, 0},
        {"keyManagerVersion=.7", manager, 0},
        {"keyDeviceVersion=2.15", version, 215},
        {"keyDeviceVersion= 4 . 1 ", version, 401},
        {"keyBasicSettingH8Y01=7", firstWord, 7},
        {"keyBasicSettingH8Y10=7", tenthWord, 7},
        {"keyBasicSettingH8Y1=7", firstWord, 0},
        {"keyBasicSettingH8Y001=7", firstWord, 0},
        {"keyBasicSettingH8Y00=7\nkeyBasicSettingH8Y11=7\nkeyBasicSettingH8Y99=7", firstWord, 0},
        {"keyBasicSettingH8Y0x=7\nkeyBasicSettingH8Y-1=7\nkeyBasicSettingH8Y 1=7", firstWord, 0},
        {"keyBasicSettingV7TCamera03=5\nkeyBasicSettingV7TCamera04=5", cameraWords, 10},
        {"keyBasicSettingV7TCamera00=5\nkeyBasicSettingV7TCamera05=5", cameraWords, 0},
        {"keyFMRadio=1\nkeySmartphoneConnection=1", flags, 2},
        {"keyFMRadioPreset00=9000\nkeyFMRadioPreset11=9000", presets, 0},
        {"keySpeedDial00=1\nkeySpeedDial04=1\nkeySpeedDial=1", speedDials, 0},
        {"keyAudioSourcePriority=1", priority, 1},
        {"keyDateArchived=12/21/2012 17:35:56", date, 1356111356},
        {"keyDateArchived=  12/21/2012 17:35:56  ", date, 1356111356},
        {"keyDateArchived=12/21/2012 17:35", date, 0},
        {"keyDateArchived=12/21/2012 17:35:560", date, 0},
        {"keyDateArchived=12-21-2012 17:35:56", date, 0},
        {"keyDateArchived=12/21/2012T17:35:56", date, 0},
        {"keyDateArchived=1a/21/2012 17:35:56", date, 0},
        {"keyDateArchived=13/21/2012 17:35:56", date, 0},
        {"keyDateArchived=02/32/2012 17:35:56", date, 0},
        {"keyDateArchived=12/21/2012 24:00:00", date, 0},
        {"keyDateArchived=12/21/2012 17:60:56", date, 0},
        {"keyDateArchived=12/21/1899 17:35:56", date, 0},
        {"keyDateArchived=12/21/9999 17:35:56", date, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CDeviceRecord r;
        EXPECT_EQ(ArchiveContents::NoBackup, ReadSettingsArchiveBytes(c.text, r)) << "a line or two are no archive";
        EXPECT_EQ(c.expected, c.field(r));
    }
}

// Damage of every kind to a written archive: the reader never fails, keeps
// its region in range, and reads the same bytes into the same record.
TEST_F(ArchiveReader, DamagedArchivesAreReadWithoutHarm) {
    // Inputs are every prefix of a written archive, 400 copies with one to eight flipped bits,
    // each indexed key at every index 00..99 with the value -7, odd index suffixes, 300 random
    // dates whose fields may be out of range, 100 copies with NUL or high bytes, an overlong name
    // and region, and a full-size text of '='.
    const std::string archive = Ansi(BuildSettingsArchiveText(DistinctRecord()));
    // A fixed seed keeps the damaged inputs the same on every run.
    std::mt19937 random(20261212);
    std::vector<std::string> inputs;
    // Lengths run from 0 to the full archive, so the empty text is included.
    for (size_t length = 0; length <= archive.size(); ++length) inputs.push_back(archive.substr(0, length));
    for (int i = 0; i < 400; ++i) {
        std::string flipped = archive;
        for (int flips = 1 + random() % 8; flips > 0; --flips)
            flipped[random() % flipped.size()] ^= static_cast<char>(1 << (random() % 8));
        inputs.push_back(flipped);
    }
    for (const char* key : {"keyBasicSettingH8Y", "keyFMRadioPreset", "keySpeedDial", "keyBasicSettingV7TCamera"}) {
        for (int index = 0; index <= 99; ++index) {
            char line[64];
            snprintf(line, sizeof line, "%s%02d=-7\n", key, index);
            inputs.push_back(archive + line);
        }
        // Exactly two bytes of each suffix are taken, so "1" brings its terminating NUL along, and
        // "0\x00" gives '0' followed by NUL.
        for (const char* odd : {"ab", "1", "1 ", "+1", "\xB9\xB2", "0\x00"})
            inputs.push_back(archive + key + std::string(odd, 2) + "=3\n");
    }
    for (int i = 0; i < 300; ++i) {
        char line[64];
        snprintf(line, sizeof line, "keyDateArchived=%02d/%02d/%04d %02d:%02d:%02d\n", static_cast<int>(random() % 100),
                 static_cast<int>(random() % 100), static_cast<int>(random() % 10000), static_cast<int>(random() % 100),
                 static_cast<int>(random() % 100), static_cast<int>(random() % 100));
        inputs.push_back(archive + line);
    }
    for (int i = 0; i < 100; ++i) {
        std::string noisy = archive;
        for (int bytes = 1 + random() % 16; bytes > 0; --bytes)
            noisy[random() % noisy.size()] = static_cast<char>(random() % 2 ? 0 : 0x80 + random() % 0x80);
        inputs.push_back(noisy);
    }
    // A 60000-character name and a 2000-digit region, after which the region must still end up
    // within 0..5.
    inputs.push_back(archive + "keyDeviceName=" + std::string(60000, 'x') + "\nkeyFMRadioRegion=" +
                     std::string(2000, '9') + "\n");
    // Exactly kMaxSettingsArchiveBytes long, so it stays within the size limit and reaches the
    // line parser.
    inputs.push_back(std::string(kMaxSettingsArchiveBytes, '='));
    for (const std::string& bytes : inputs) {
        CDeviceRecord first, second;
        // Two reads into fresh records must agree in their result and, below, in the rebuilt
        // writer text, so the outcome depends on the bytes alone.
        ASSERT_EQ(ReadSettingsArchiveBytes(bytes, first), ReadSettingsArchiveBytes(bytes, second));
        ASSERT_GE(first.m_nFmRegion, 0);
        ASSERT_LE(first.m_nFmRegion, 5);
        // CanRestoreArchivedFirmware must give a plain 0 or 1 even for a damaged record.
        const BOOL restorable = CanRestoreArchivedFirmware(first);
        ASSERT_TRUE(restorable == 0 || restorable == 1);
        ASSERT_EQ(BuildSettingsArchiveText(first), BuildSettingsArchiveText(second)) << bytes.size() << " bytes";
    }
}

TEST_F(ArchiveReader, ArchivedFirmwareTooOldOrUnknownCannotBeRestored) {
    struct Case {
        int model, major, minor;
        BOOL restorable;
    };
    // Each model has its own least version: 0x6120 needs 0.1, 0x4D35 needs 1.2 and 0x5060 needs
    // 4.2. Minors compare as numbers, so 0x5080 at 4.10 passes. At 4.1, 0x4D10 passes while 0x5061
    // and 0x5070 do not.
    const Case cases[] = {
        {0x6120, 0, 0, FALSE}, {0x6120, 0, 1, TRUE},  {0x4D35, 1, 1, FALSE}, {0x4D35, 1, 2, TRUE},
        {0x5060, 4, 1, FALSE}, {0x5060, 4, 2, TRUE},  {0x4D30, 3, 9, FALSE}, {0x5080, 4, 10, TRUE},
        {0x4D10, 4, 1, TRUE},  {0x5070, 4, 1, FALSE}, {0x4D40, 5, 0, TRUE},  {0x5061, 4, 1, FALSE},
        // Versions far below the bound stay below it.
        {0x4D30, INT_MIN, 0, FALSE}, {0x4D35, 1, INT_MIN, FALSE}, {0x5060, INT_MAX, 0, TRUE},
    };
    for (const Case& c : cases) {
        // The trace shows the model in hex and the version as major.minor.
        SCOPED_TRACE(testing::Message() << std::hex << c.model << " " << c.major << "." << c.minor);
        CDeviceRecord archived;
        archived.m_nModelCode = c.model;
        archived.m_nVersionMajor = c.major;
        archived.m_nVersionMinor = c.minor;
        // Only model and version are set here; every other field keeps its start value.
        EXPECT_EQ(c.restorable, CanRestoreArchivedFirmware(archived));
    }
}

}  // namespace
