#include "sim/ModelUnits.h"
#include <windows.h>
#include <algorithm>
#include "device/DeviceRecord.h"
#include "device/ModelCatalogue.h"
#include "link/HidItems.h"
#include "sim/DfuFile.h"
#include "link/ModelFamilies.h"

namespace sim {
namespace {

constexpr uint16_t kRadioUnit = 0x5346;
constexpr int kSpeakerTypeWord = 4;  // B5

bool NeedsMemoryCard(uint16_t model) { return model == 0x3020; }

std::string NarrowName(uint16_t model) {
    const CString name = GetModelName(model, FALSE);
    std::string narrow;
    for (int i = 0; i < name.GetLength(); ++i) narrow += static_cast<char>(name[i]);
    return narrow;
}

// The factory settings of the model, or the words given, as many words as
// capability B says, with the speaker type of capability C.
std::vector<uint16_t> SettingWords(const UnitOptions& options) {
    CDeviceRecord record;
    record.LoadDefaults(options.model, options.version[0], options.version[1]);
    std::vector<uint16_t> words(options.capabilities[1] >= 6 ? 6 : 5);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = i < options.settingWords.size() ? options.settingWords[i] : static_cast<uint16_t>(record.m_basicSetting[i]);
    words[kSpeakerTypeWord] = static_cast<uint16_t>((words[kSpeakerTypeWord] & ~0x0F) | (options.capabilities[2] & 0x0F));
    return words;
}

DeviceSetup DfuServed(const std::wstring& name, const UnitOptions& options) {
    uint16_t usbId = options.usbProductId;
    if (!usbId) usbId = (options.model == 0x6120 || options.model == 0x6121) ? options.model : 0x6120;
    const uint8_t packed = static_cast<uint8_t>(options.version[0] * 10 + options.version[1]);
    DeviceSetup setup = DfuHeadset(name, usbId, options.model, packed, NarrowName(options.model));
    setup.persistentStore[kChipVersionKey] = {packed, static_cast<uint16_t>(options.version[2] << 8 | options.version[3])};
    return setup;
}

DeviceSetup HidUnit(const std::wstring& name, uint16_t productId, const UnitOptions& options) {
    DeviceSetup setup;
    setup.name = name;
    setup.hidInterfaces = {{productId, UsesShortReports(options.model) ? ReportForm::Short : ReportForm::Long}};
    setup.versionReply = {options.version[0], options.version[1], options.version[2], options.version[3], 0};
    return setup;
}

DeviceSetup MainHidUnit(const std::wstring& name, const UnitOptions& options) {
    DeviceSetup setup = HidUnit(name, options.model, options);
    setup.deviceInformation = DeviceInformation{options.capabilities[0] != 4, options.languageVariant, 0, 0};
    const bool shortReports = UsesShortReports(options.model);
    setup.hidItems[shortReports ? kHidItemShortSettings : kHidItemSettings] = SettingWords(options);
    if (!shortReports) setup.hidItems[kHidItemHardwareVariant] = {options.hardwareVariant};
    if (HasVoxSensitivityItem(options.model)) setup.hidItems[kHidItemVoxSensitivity] = {0};
    if (HasBlockItem(options.model)) setup.hidItems[kHidItemBlock] = std::vector<uint16_t>(kHidBlockWords, 0);
    return setup;
}

wchar_t FreeDriveLetter() {
    const DWORD used = ::GetLogicalDrives();
    for (wchar_t letter = L'R'; letter <= L'Y'; ++letter)
        if (!(used & (1u << (letter - L'A')))) return letter;
    return L'Z';
}

void InsertMemoryCard(Simulator& machine, const std::wstring& folder) {
    ::CreateDirectoryW(folder.c_str(), nullptr);
    HANDLE marker = ::CreateFileW((folder + L"\\vexil.bin").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                                  nullptr);
    if (marker != INVALID_HANDLE_VALUE) ::CloseHandle(marker);
    machine.ShowDrive(FreeDriveLetter(), folder);
}

}  // namespace

bool IsDfuServedModel(uint16_t model) {
    return IsVoxKeyFamily(model) || IsFeatureMaskFamily(model)
           || IsListed(model, {0x3010, 0x3020, 0x5210, 0x5310, 0x6020, 0x6022, 0x6024});
}

void AddModelUnit(Simulator& machine, const std::wstring& name, const UnitOptions& options,
                  const std::wstring& cardFolder) {
    if (options.model == 0x5310) {
        for (uint16_t usbId : {0x5310, 0xD310}) {
            DeviceSetup unit = DfuServed(usbId == 0x5310 ? name : name + L"-2", options);
            unit.usbProductId = usbId;
            machine.Add(unit);
        }
        return;
    }
    if (IsDfuServedModel(options.model)) {
        machine.Add(DfuServed(name, options));
        if (NeedsMemoryCard(options.model)) InsertMemoryCard(machine, cardFolder);
        return;
    }
    machine.Add(MainHidUnit(name, options));
    if (IsUnitPairModel(options.model) || IsTwoChannelModel(options.model))
        machine.Add(HidUnit(name + L"-2", kRadioUnit, options));
}

}  // namespace sim
