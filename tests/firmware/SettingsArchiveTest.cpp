/*
 * Fills the main window's device record under a French interface and has page 3 write the settings
 * archive. It then reads the file back and checks that its date lies within the write's time
 * window in month/day/year form. With the date masked, the file must equal kGolden byte for byte.
 * The path check puts one archive per model in the program folder's IMG folder.
 */
#include <gtest/gtest.h>
#include <regex>
#include "app/TextFileWriter.h"
#include "firmware/SettingsArchive.h"
#include "tests/support/MainWindowFixture.h"

namespace {

// The archive as the restore page reads it back; @DATE@ stands for the date
// of the writing.
const char kGolden[] =
    "keyManagerVersion=2.5\r\n"
    "keyDeviceRecognized=24864\r\n"
    "keyDeviceName=\r\n"
    "keyDeviceVersion=1.0\r\n"
    "keyDeviceSecondaryVersionType=0\r\n"
    "keyDeviceSecondaryVersion=0\r\n"
    "keyDateArchived=@DATE@\r\n"
    "keyIntercomVOX=0\r\n"
    "keyHandsfreeVOX=0\r\n"
    "keyEDR=0\r\n"
    "keyVoicePrompt=0\r\n"
    "keyPLC=0\r\n"
    "keyBitpoolRate=0\r\n"
    "keyMicrophoneBoost=0\r\n"
    "keySidetone=0\r\n"
    "keyQuietra=0\r\n"
    "keyAutoGainControl=0\r\n"
    "keyBasicSettingH8Y01=7\r\n"
    "keyBasicSettingH8Y02=0\r\n"
    "keyBasicSettingH8Y03=0\r\n"
    "keyBasicSettingH8Y04=0\r\n"
    "keyBasicSettingH8Y05=0\r\n"
    "keyBasicSettingH8Y06=0\r\n"
    "keyBasicSettingH8Y07=0\r\n"
    "keyBasicSettingH8Y08=0\r\n"
    "keyBasicSettingH8Y09=0\r\n"
    "keyBasicSettingH8Y10=0\r\n"
    "keyBasicSettingK3ZVOXSensitivity01=0\r\n"
    "keyBasicSettingK3ZVOXSensitivity02=0\r\n"
    "keyBasicSettingJW4SmartVolumeControl01=0\r\n"
    "keyBasicSettingJW4SmartVolumeControl02=0\r\n"
    "keyBasicSettingV7TCamera01=0\r\n"
    "keyBasicSettingV7TCamera02=0\r\n"
    "keyRadioTransmitGain=0\r\n"
    "keyAudioChannelTimeout=0\r\n"
    "keyAudioBoost=0\r\n"
    "keyAutoStartRecording=0\r\n"
    "keyHDIntercom=0\r\n"
    "keyFMStationGuide=0\r\n"
    "keyHDVoice=0\r\n"
    "keyFMRadioRegion=0\r\n"
    "keyFMRadioMagicCode=0\r\n"
    "keyFMRadioCurrentFrequency=0\r\n"
    "keyFMRadioCurrentPreset=0\r\n"
    "keyFMRadioPreset01=0\r\n"
    "keyFMRadioPreset02=0\r\n"
    "keyFMRadioPreset03=0\r\n"
    "keyFMRadioPreset04=0\r\n"
    "keyFMRadioPreset05=0\r\n"
    "keyFMRadioPreset06=0\r\n"
    "keyFMRadioPreset07=0\r\n"
    "keyFMRadioPreset08=0\r\n"
    "keyFMRadioPreset09=0\r\n"
    "keyFMRadioPreset10=10750\r\n"
    "keyFMRadioRDS=0\r\n"
    "keySpeedDial01=0123456\r\n"
    "keySpeedDial02=\r\n"
    "keySpeedDial03=+49\r\n"
    "keyAudioSourcePriority=0\r\n"
    "keyVelmix=0\r\n"
    "keySmartNaviSystem=1\r\n"
    "keyAutoOnOff=0\r\n"
    "keyBasicSettingV7TCamera03=5\r\n"
    "keyBasicSettingV7TCamera04=6\r\n"
    "keyFMRadio=1\r\n"
    "keySmartphoneConnection=0\r\n";

// Reads in 4096-byte chunks until ReadFile fails or returns 0 bytes. A missing file gives an empty
// string, which then fails the date search.
std::string ReadFile(const CString& path) {
    std::string bytes;
    HANDLE file = ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read) bytes.append(buffer, read);
    ::CloseHandle(file);
    return bytes;
}

using SettingsArchive = MainWindowFixture;

TEST_F(SettingsArchive, WrittenInEnglishDateFormUnderAFrenchInterface) {
    // Even under a French interface the golden date stays in mm/dd/yyyy form with 24-hour time.
    main.m_nLanguage = UI_LANG_FRENCH;
    main.m_nTargetModel = 0x6120;
    CDeviceRecord& record = main.m_deviceRecord;
    // Starts from a default record, so every field not set below appears as 0 or empty in kGolden.
    record = CDeviceRecord();
    record.m_nManagerVersionMajor = 2;
    record.m_nManagerVersionMinor = 5;
    record.m_nModelCode = 0x6120;
    record.m_nVersionMajor = 1;
    // The arrays are zero-based and the keys one-based: index 0 becomes H8Y01=7, and fmPreset[9]
    // becomes Preset10=10750.
    record.m_basicSetting[0] = 7;
    record.m_fmPreset[9] = 10750;
    // kGolden expects "0123456", so the CR and LF inside a speed dial are dropped from the value.
    record.m_strSpeedDial[0] = L"0123\r\n456";
    record.m_strSpeedDial[2] = L"+49";
    record.m_bSmartNavi = TRUE;
    // cameraSetting[2] and [3] appear as V7TCamera03=5 and V7TCamera04=6.
    record.m_cameraSetting[2] = 5;
    record.m_cameraSetting[3] = 6;
    record.m_bFmRadio = TRUE;
    // Deleted first so that a file from an earlier run cannot stand in for this write.
    const CString path = GetSettingsArchivePath(GetProgramFolder(), 0x6120);
    ::DeleteFileW(path);

    // The written time must equal one of the two clock readings taken around the write.
    const CTime before = CTime::GetCurrentTime();
    ASSERT_TRUE(main.m_pageFirmwareUpdate.WriteSettingsArchive(nullptr));
    const CTime after = CTime::GetCurrentTime();
    std::string written = ReadFile(path);
    std::smatch date;
    // Captures a date of the form mm/dd/yyyy hh:mm:ss ending in CR LF.
    ASSERT_TRUE(std::regex_search(written, date, std::regex("keyDateArchived=(\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d)\r\n")));
    auto at = [](const CTime& time) { return CStringA(time.Format(L"%m/%d/%Y %H:%M:%S")).str(); };
    EXPECT_TRUE(date[1].str() == at(before) || date[1].str() == at(after)) << "the time of writing: " << date[1].str();
    // A worker thread writes the archive: the main window's record is left as it was.
    EXPECT_EQ(0, record.m_timeArchived.GetTime());
    // Masks the captured date so the comparison with kGolden does not depend on when it ran.
    written.replace(date.position(1), date.length(1), "@DATE@");
    EXPECT_EQ(kGolden, written);
    ::DeleteFileW(path);
}

TEST(SettingsArchivePath, OneFilePerModelInTheImgFolder) {
    // The program folder is given with its trailing backslash, and the archive goes into its IMG
    // folder under a .plixoarch name.
    EXPECT_EQ(L"C:\\prog\\IMG\\Pavelo120.plixoarch", GetSettingsArchivePath(L"C:\\prog\\", 0x6120));
}

}  // namespace
