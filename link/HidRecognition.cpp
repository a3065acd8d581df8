// Recognition of the maker's devices that the DFU engine does not serve: the
// device is found by its HID configuration interface, opened into the main
// window's handle fields, and asked for its version, its setting words and
// its hardware variant. Nothing is written to it.
#include <algorithm>
#include <vector>
#include "app/UpdaterDlg.h"
#include "device/ModelCatalogue.h"
#include "link/DialogDeviceRecognition.h"
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "link/ModelFamilies.h"
#include "link/PersistentStoreRecognition.h"

namespace {

constexpr BYTE kReportId = 0x01;
constexpr BYTE kCommandVersion = 0x01;
constexpr BYTE kCommandReadItem = 0x03;
// The items the settings writers write, read back the same way.
constexpr BYTE kSettingsItem = 0x36;
constexpr BYTE kVoxSensitivityItem = 0x17;
constexpr BYTE kBlockItem = 0x3F;
constexpr BYTE kShortSettingsItem = 0x03;
constexpr int kSettingWords = 10;
constexpr int kBlockWords = 8;

// The two-unit device, whose units are opened as a pair.
bool IsUnitPairModel(int model) { return model == 0x5345; }

// Models that speak the 62-byte report form on their configuration interface.
bool UsesShortReports(int model) {
    return model == 0x0068 || (model >= 0x6800 && model <= 0x68FF) || (model >= 0x6A01 && model <= 0x6A04);
}

// Models whose first setting word is the feature mask.
bool HasFeatureWord(int model) { return HasVoxSensitivityItem(model) || HasBlockItem(model); }

// The words of an item in host order; false when the device does not answer.
bool ReadItem(HANDLE* device, BYTE item, int wanted, std::vector<WORD>* words) {
    BYTE request[kHidRequestLength] = {kReportId, kCommandReadItem, item, static_cast<BYTE>(wanted)};
    BYTE reply[kHidReplyLength] = {};
    if (!HidTransact(device, request, reply)) return false;
    SwapReplyWords(reply);
    const int count = std::min<int>(reply[4], std::min(wanted, (kHidReplyLength - 5) / 2));
    words->clear();
    for (int i = 0; i < count; ++i) words->push_back(static_cast<WORD>(reply[5 + 2 * i] | (reply[6 + 2 * i] << 8)));
    return true;
}

bool ReadShortItem(HANDLE* device, BYTE item, std::vector<WORD>* words) {
    BYTE request[kHidShortReportLength] = {kReportId, 0, kCommandReadItem, item};
    BYTE reply[kHidShortReportLength] = {};
    if (!HidRequestByTable(device, request, reply)) return false;
    const int count = std::min<int>(reply[5], (kHidShortReportLength - 6) / 2);
    words->clear();
    for (int i = 0; i < count; ++i) words->push_back(static_cast<WORD>(reply[6 + 2 * i] | (reply[7 + 2 * i] << 8)));
    return true;
}

// Major, minor, type, secondary and extra as the unit reports them.
bool ReadVersion(HANDLE* device, bool shortReports, int version[5]) {
    if (shortReports) {
        BYTE request[kHidShortReportLength] = {kReportId, 0, kCommandVersion};
        BYTE reply[kHidShortReportLength] = {};
        if (!HidRequestByTable(device, request, reply)) return false;
        std::copy(reply + 4, reply + 9, version);
        return true;
    }
    BYTE request[kHidRequestLength] = {kReportId, kCommandVersion};
    BYTE reply[kHidReplyLength] = {};
    if (!HidTransact(device, request, reply)) return false;
    std::copy(reply + 3, reply + 8, version);
    return true;
}

// The HID feature word also carries automatic gain control.
void ApplyFeatureWord(CDeviceRecord& record, WORD bits) {
    ApplyFeatureMaskFlags(record, bits);
    record.m_bAutoGainControl = (bits >> 10) & 1;
}

// The setting words over the model's factory settings; the capability values
// follow from how many words the device keeps.
void ReadSettingWords(CUpdaterDlg& main, int model) {
    CDeviceRecord& record = main.m_deviceRecord;
    HANDLE* device = &main.m_hHidDevice;
    std::vector<WORD> words;
    const bool read = UsesShortReports(model) ? ReadShortItem(device, kShortSettingsItem, &words)
                                              : ReadItem(device, kSettingsItem, kSettingWords, &words);
    if (read) {
        for (size_t i = 0; i < words.size() && i < kSettingWords; ++i) record.m_basicSetting[i] = words[i];
        if (HasFeatureWord(model) && !words.empty()) ApplyFeatureWord(record, words[0]);
        main.m_nHidCapA = words.size() >= 4 ? 4 : 3;
        main.m_nHidCapB = words.size() >= 6 ? 6 : 5;
    }
    if (HasVoxSensitivityItem(model) && ReadItem(device, kVoxSensitivityItem, 1, &words) && !words.empty())
        record.m_voxSensitivity[0] = words[0];
    if (HasBlockItem(model) && ReadItem(device, kBlockItem, kBlockWords, &words)) {
        std::copy(words.begin(), words.end(), record.m_hidItem3F);
        if (words.size() == kBlockWords) record.m_nBackgroundVolume = words[kBlockWords - 1] & 0x0F;
    }
    main.m_nHidCapC = record.GetSpeakerTypeB5Bits0To3();
}

}  // namespace

// Opens the model's units; the pair and the two-channel models read the
// second unit's version on the way.
BOOL CDialogDeviceRecognition::OpenHidUnits(int model) {
    CUpdaterDlg* main = GetMainDlg();
    if (IsUnitPairModel(model)) return FindHidDevicePair();
    main->m_hHidDevice = OpenHidDevice(static_cast<WORD>(model));
    if (!main->m_hHidDevice) return FALSE;
    return !IsTwoChannelModel(model) || FindHidDevicePair();
}

int CDialogDeviceRecognition::RecognizeHidDevice() {
    CUpdaterDlg* main = GetMainDlg();
    std::vector<WORD> models;
    ForEachMakerHidInterface([&](const wchar_t*, WORD productId) {
        if (!IsSecondUnit(productId) && !GetModelName(productId, FALSE).IsEmpty()) models.push_back(productId);
        return true;
    });
    if (models.empty()) return RECOG_NO_DEVICE;
    const int model = models.front();
    main->m_nTargetModel = model;
    if (models.size() > 1) return RECOG_MULTIPLE_DEVICES;

    CDeviceRecord& record = main->m_deviceRecord;
    if (!OpenHidUnits(model)) {
        main->CloseDeviceHandles();
        return RECOG_NO_DEVICE;
    }
    int version[5] = {};
    if (IsUnitPairModel(model)) {
        std::copy(record.m_reportedVersion, record.m_reportedVersion + 5, version);
    } else if (!ReadVersion(&main->m_hHidDevice, UsesShortReports(model), version)) {
        // A unit that does not tell its version is not taken as any version.
        main->CloseDeviceHandles();
        return RECOG_NO_DEVICE;
    }
    int secondUnit[5];
    std::copy(record.m_secondVersion, record.m_secondVersion + 5, secondUnit);
    record.LoadDefaults(model, version[0], version[1]);
    record.m_nManagerVersionMajor = 1;
    record.m_nManagerVersionMinor = 2;
    record.m_nModelCode = model;
    record.m_strDeviceName = GetModelName(model, FALSE);
    record.m_strBtAddress.Empty();
    record.m_strHardwareVersion.Empty();
    StoreFirstUnitVersion(record, version);
    const bool hasSecondUnit = IsUnitPairModel(model) || IsTwoChannelModel(model);
    for (int i = 0; i < 5; ++i) record.m_secondVersion[i] = hasSecondUnit ? secondUnit[i] : 0;
    ReadSettingWords(*main, model);
    if (!UsesShortReports(model)) main->m_nHidHardwareVariant = ReadHidHardwareVariant();

    main->m_bRecognized = TRUE;
    main->m_nUsbProductId = model;
    GetSettingsPages(model, version[0], version[1], &main->m_nSettingsPages, main->m_aSettingsPageKind,
                     &main->m_nSettingsPageIndex, main->m_nHidCapA);
    return RECOG_OK;
}
