// Recognition of the maker's devices that the DFU engine does not serve: the
// device is found by its HID configuration interface, opened into the main
// window's handle fields, and asked for its version, its setting words and
// its hardware variant. Nothing is written to it.
#include <algorithm>
#include <map>
#include <string>
#include <vector>
#include "app/UpdaterDlg.h"
#include "device/ModelCatalogue.h"
#include "link/DialogDeviceRecognition.h"
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "link/HidItemMap.h"
#include "link/HidItems.h"
#include "link/ModelFamilies.h"
#include "link/PersistentStoreKeys.h"
#include "link/PersistentStoreRecognition.h"
#include "link/SettingsPaths.h"
#include "device/SettingConversions.h"

namespace {

constexpr BYTE kReportId = 0x01;

// The words of an item in host order; false when the device does not answer.
bool ReadItem(HANDLE* device, BYTE item, int wanted, std::vector<WORD>* words) {
    BYTE request[kHidRequestLength] = {kReportId, kHidCommandReadItem, item, static_cast<BYTE>(wanted)};
    BYTE reply[kHidReplyLength] = {};
    if (!HidTransact(device, request, reply)) return false;
    SwapReplyWords(reply);
    const int count = std::min<int>(reply[4], std::min(wanted, (kHidReplyLength - 5) / 2));
    words->clear();
    for (int i = 0; i < count; ++i) words->push_back(static_cast<WORD>(reply[5 + 2 * i] | (reply[6 + 2 * i] << 8)));
    return true;
}

bool ReadShortItem(HANDLE* device, BYTE item, std::vector<WORD>* words) {
    BYTE request[kHidShortReportLength] = {kReportId, 0, kHidCommandReadItem, item};
    BYTE reply[kHidShortReportLength] = {};
    if (!HidRequestByTable(device, request, reply)) return false;
    const int count = std::min<int>(reply[5], (kHidShortReportLength - 6) / 2);
    words->clear();
    for (int i = 0; i < count; ++i) words->push_back(static_cast<WORD>(reply[6 + 2 * i] | (reply[7 + 2 * i] << 8)));
    return true;
}

// The data bytes of a one-byte command's reply, in the unit's report form.
bool Query(HANDLE* device, bool shortReports, BYTE command, BYTE* data, int length) {
    if (shortReports) {
        BYTE request[kHidShortReportLength] = {kReportId, 0, command};
        BYTE reply[kHidShortReportLength] = {};
        if (!HidRequestByTable(device, request, reply)) return false;
        std::copy(reply + 4, reply + 4 + length, data);
        return true;
    }
    BYTE request[kHidRequestLength] = {kReportId, command};
    BYTE reply[kHidReplyLength] = {};
    if (!HidTransact(device, request, reply)) return false;
    std::copy(reply + 3, reply + 3 + length, data);
    return true;
}

// Major, minor, type, secondary and extra as the unit reports them.
bool ReadVersion(HANDLE* device, bool shortReports, int version[5]) {
    BYTE data[5] = {};
    if (!Query(device, shortReports, kHidCommandVersion, data, 5)) return false;
    std::copy(data, data + 5, version);
    return true;
}

// The device-information query: whether an FM radio is fitted (a unit without
// one is capability A 4), the language variant and two values no one reads.
void ReadDeviceInformation(CUpdaterDlg& main, bool shortReports) {
    BYTE data[kHidDeviceInformationBytes] = {};
    if (!Query(&main.m_hHidDevice, shortReports, kHidCommandDeviceInformation, data, kHidDeviceInformationBytes))
        return;
    main.m_nHidCapA = data[0] ? 3 : 4;
    main.m_deviceRecord.m_nLanguageVariant = data[1];
    main.m_deviceRecord.m_nDeviceInfo3 = data[2];
    main.m_deviceRecord.m_nDeviceInfo4 = data[3];
}

// The setting words over the model's factory settings, and the other groups
// from the items the settings writer keeps them in. Capability B is the
// length of the settings item (5 or 6 words); C is the speaker type of B5.
// How many words were read is kept as well: a save sends back exactly those;
// and which of the other items were read, with how many words: a save writes
// into no other.
void ReadSettingWords(CUpdaterDlg& main, int model) {
    CDeviceRecord& record = main.m_deviceRecord;
    HANDLE* device = &main.m_hHidDevice;
    const HidItemMap map = HidItemMapOf(model);
    std::vector<WORD> words;
    const bool read = UsesShortReports(model) ? ReadShortItem(device, map.settings, &words)
                                              : ReadItem(device, map.settings, WordsReadOf(map, map.settings), &words);
    main.m_nHidSettingWords = read ? static_cast<int>(words.size()) : 0;
    if (read) {
        ApplyItemWords(record, map, map.settings, words);
        main.m_nHidCapB = words.size() >= 6 ? 6 : 5;
        main.m_nHidCapC = record.GetSpeakerTypeB5Bits0To3();
    }
    for (BYTE item : {map.voxSensitivity, map.smartVolume, map.camera, map.switches}) {
        if (!item || !ReadItem(device, item, WordsReadOf(map, item), &words)) continue;
        ApplyItemWords(record, map, item, words);
        main.m_unitReads.NoteItem(item, words.size());
    }
    if (map.block && ReadItem(device, map.block, kHidBlockWords, &words)) {
        std::copy(words.begin(), words.end(), record.m_hidItem3F);
        if (words.size() == kHidBlockWords) record.m_nBackgroundVolume = words[kHidBlockWords - 1] & 0x0F;
        main.m_unitReads.NoteItem(map.block, words.size());
    }
}

// The FM block where the FM page's writer puts it. A unit that holds no
// whole block, or a block with a region no band has, leaves the defaults and
// counts as not read.
void ReadFmBlockItem(CUpdaterDlg& main, int model) {
    const FmPath path = FmPathOf(model);
    const BYTE item = FmBlockItemOf(path);
    if (!item) return;
    HANDLE* device = &main.m_hHidDevice;
    std::vector<WORD> words;
    const size_t presets = path == FmPath::ShortBlock ? 6 : 10;
    bool read = false;
    switch (path) {
    case FmPath::TwoChannel: read = ReadItem(&main.m_hHidDevice2, item, kFmBlockWords, &words); break;
    case FmPath::ReportChannel: read = ReadShortItem(device, item, &words); break;
    case FmPath::ShortBlock: read = ReadItem(device, item, kShortFmBlockWords, &words); break;
    default: read = ReadItem(device, item, kFmBlockWords, &words); break;
    }
    if (!read || words.size() < presets + 5 || words[presets + 4] >= FM_REGION_COUNT) return;
    CDeviceRecord& record = main.m_deviceRecord;
    record.m_nFmMagicCode = words[0];
    record.m_nFmCurrentFrequency = words[1];
    record.m_nFmCurrentPreset = words[2];
    for (size_t i = 0; i < presets; ++i) record.m_fmPreset[i] = words[3 + i];
    record.m_bFmRds = words[presets + 3];
    record.m_nFmRegion = words[presets + 4];
    main.m_unitReads.NoteItem(item, words.size());
}

// A number held one character per word, ended by a 0 word or by its 20th.
CString NumberOfWords(const std::vector<WORD>& words) {
    CString number;
    for (size_t i = 0; i < words.size() && i < PS_NAME_WORDS && words[i] != 0; ++i) number += static_cast<wchar_t>(words[i]);
    return number;
}

// A number held as 8-bit text in words low byte first, ended by a 0 byte.
CString NumberOfShortItem(const std::vector<WORD>& words) {
    std::string text;
    for (size_t i = 0; i < 2 * words.size() && text.size() < PS_NAME_WORDS; ++i) {
        const char ch = static_cast<char>(i % 2 ? HIBYTE(words[i / 2]) : LOBYTE(words[i / 2]));
        if (ch == 0) break;
        text += ch;
    }
    return CString(text.c_str());
}

// The speed-dial numbers where the speed-dial page's writer puts them.
void ReadSpeedDialItems(CUpdaterDlg& main, int model) {
    const SpeedDialPath path = SpeedDialPathOf(model);
    const BYTE* items = SpeedDialItemsOf(path);
    if (!items) return;
    const bool shortReports = path == SpeedDialPath::TimedReport || path == SpeedDialPath::TableReport;
    for (int k = 0; k < 3; ++k) {
        std::vector<WORD> words;
        if (!(shortReports ? ReadShortItem(&main.m_hHidDevice, items[k], &words)
                           : ReadItem(&main.m_hHidDevice, items[k], PS_NAME_WORDS, &words)))
            continue;
        main.m_deviceRecord.m_strSpeedDial[k] = shortReports ? NumberOfShortItem(words) : NumberOfWords(words);
        main.m_unitReads.NoteItem(items[k], words.size());
    }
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
    std::map<WORD, int> interfaces;
    ForEachMakerHidInterface([&](const wchar_t*, WORD productId) {
        if (IsSecondUnit(productId) || GetModelName(productId, FALSE).IsEmpty()) return true;
        // A two-interface model's second interface is the same device.
        if (IsTwoInterfaceModel(productId) && ++interfaces[productId] % 2 == 0) return true;
        models.push_back(productId);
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
    ReadDeviceInformation(*main, UsesShortReports(model));
    ReadSettingWords(*main, model);
    ReadFmBlockItem(*main, model);
    ReadSpeedDialItems(*main, model);
    if (!UsesShortReports(model)) main->m_nHidHardwareVariant = ReadHidHardwareVariant();

    main->m_bRecognized = TRUE;
    main->m_nUsbProductId = model;
    GetSettingsPages(model, version[0], version[1], &main->m_nSettingsPages, main->m_aSettingsPageKind,
                     &main->m_nSettingsPageIndex, main->m_nHidCapA);
    return RECOG_OK;
}
