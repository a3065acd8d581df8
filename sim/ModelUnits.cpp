#include "sim/ModelUnits.h"
#include <windows.h>
#include <algorithm>
#include "device/DeviceRecord.h"
#include "device/ModelCatalogue.h"
#include "link/HidItemMap.h"
#include "link/HidItems.h"
#include "link/PersistentStoreKeys.h"
#include "sim/DfuFile.h"
#include "link/ModelFamilies.h"
#include "link/SettingsPaths.h"

namespace sim {
namespace {

constexpr uint16_t kRadioUnit = 0x5346;
constexpr uint8_t kCommandSwitchToChip = 0x0E;
constexpr uint8_t kCommandWriteItem = 0x04;
constexpr size_t kShortSettingsWriteWords = 3;  // B1 to B3
constexpr uint16_t kChipUsbId = 0x6120;
// Key 0x0001 of an address whose lower part reads "333000", inside the 0x5060 lot.
const std::vector<uint16_t> kLotAddress = {0x0033, 0x3000, 0x005B, 0x0002};
constexpr size_t kSpeakerTypeWord = 4;  // B5
constexpr uint8_t kFailedStatus = 2;

bool NeedsMemoryCard(uint16_t model) { return model == 0x3020; }

std::string NarrowName(uint16_t model) {
    const CString name = GetModelName(model, FALSE);
    std::string narrow;
    for (int i = 0; i < name.GetLength(); ++i) narrow += static_cast<char>(name[i]);
    return narrow;
}

CDeviceRecord FactoryRecord(const UnitOptions& options) {
    CDeviceRecord record;
    record.LoadDefaults(options.model, options.version[0], options.version[1]);
    record.m_nModelCode = options.model;
    return record;
}

// The words given, then the factory settings of the model (the feature mask
// first where the unit keeps it there), as many words as the unit holds, with
// the speaker type of capability C where it holds B5.
std::vector<uint16_t> SettingWords(const UnitOptions& options, const CDeviceRecord& record, bool featureWordFirst) {
    std::vector<uint16_t> words(options.heldSettingWords ? options.heldSettingWords
                                                         : options.capabilities[1] >= 6 ? 6 : 5);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = i < std::size(record.m_basicSetting) ? static_cast<uint16_t>(record.m_basicSetting[i]) : 0;
    if (featureWordFirst) words[0] = record.GetFeatureMask();
    std::copy_n(options.settingWords.begin(), std::min(options.settingWords.size(), words.size()), words.begin());
    if (words.size() > kSpeakerTypeWord)
        words[kSpeakerTypeWord] = static_cast<uint16_t>((words[kSpeakerTypeWord] & ~0x0F) | (options.capabilities[2] & 0x0F));
    return words;
}

// The unit answers every read of its settings item with a failure.
void RefuseSettingsReads(Device& unit, uint8_t settingsItem) {
    const CommandHandler answer = unit.HandlerOf(kHidCommandReadItem);
    unit.SetCommandHandler(kHidCommandReadItem, [answer, settingsItem](Device& device, const HidRequest& request) {
        return request.Item() == settingsItem ? HidReply{kFailedStatus, {}} : answer(device, request);
    });
}

template <size_t Count>
std::vector<uint16_t> Words(const DWORD (&words)[Count]) {
    return std::vector<uint16_t>(std::begin(words), std::end(words));
}

// The FM block as a unit leaves the factory: the factory marker, then the
// model's factory frequency, preset, presets, RDS and region.
std::vector<uint16_t> FactoryFmBlock(const CDeviceRecord& record, size_t presets) {
    std::vector<uint16_t> block = {kFmMarkerFactory, static_cast<uint16_t>(record.m_nFmCurrentFrequency),
                                   static_cast<uint16_t>(record.m_nFmCurrentPreset)};
    for (size_t i = 0; i < presets; ++i) block.push_back(static_cast<uint16_t>(record.m_fmPreset[i]));
    block.push_back(static_cast<uint16_t>(record.m_bFmRds));
    block.push_back(static_cast<uint16_t>(record.m_nFmRegion));
    return block;
}

// The FM block and the empty speed-dial numbers where the model's pages
// read them; a two-channel model's block is on its second unit.
void AddRadioAndNumberItems(DeviceSetup& setup, const CDeviceRecord& record, uint16_t model) {
    const FmPath fm = FmPathOf(model);
    if (const BYTE item = FmBlockItemOf(fm); item && fm != FmPath::TwoChannel)
        setup.hidItems[item] = FactoryFmBlock(record, fm == FmPath::ShortBlock ? 6 : 10);
    if (const BYTE* items = SpeedDialItemsOf(SpeedDialPathOf(model)))
        for (int i = 0; i < 3; ++i) setup.hidItems[items[i]] = {0};
}

// A unit that takes its settings through the basic writer's fixed HID
// requests: a write into one of its settings items replaces the words it
// carries, and the words beyond them stay as they were. A 62-byte write
// carries no count: into the settings item it carries B1 to B3.
void KeepWordsBeyondWrites(Device& unit, const HidItemMap& map) {
    const CommandHandler answer = unit.HandlerOf(kCommandWriteItem);
    const std::vector<uint8_t> items = {map.settings, map.voxSensitivity, map.block};
    const uint8_t settings = map.settings;
    unit.SetCommandHandler(kCommandWriteItem, [answer, items, settings](Device& device, const HidRequest& request) {
        const uint8_t item = request.Item();
        const std::optional<std::vector<uint16_t>> held = device.Item(item);
        const HidReply reply = answer(device, request);
        if (!held || !std::count(items.begin(), items.end(), item)) return reply;
        std::vector<uint16_t> now = device.Item(item).value_or(std::vector<uint16_t>{});
        if (request.form == ReportForm::Short && item == settings)
            now.resize(std::min(now.size(), kShortSettingsWriteWords));
        if (held->size() > now.size())
            now.insert(now.end(), held->begin() + static_cast<std::ptrdiff_t>(now.size()), held->end());
        device.SetItem(item, now);
        return reply;
    });
}

DeviceSetup DfuServed(const std::wstring& name, const UnitOptions& options) {
    uint16_t usbId = options.usbProductId;
    if (!usbId) usbId = (options.model == 0x6120 || options.model == 0x6121) ? options.model : 0x6120;
    const uint8_t packed = static_cast<uint8_t>(options.version[0] * 10 + options.version[1]);
    DeviceSetup setup = DfuHeadset(name, usbId, options.model, packed, NarrowName(options.model));
    setup.persistentStore[kChipVersionKey] = {packed, static_cast<uint16_t>(options.version[2] << 8 | options.version[3])};
    if (HasFmBlockKey(options.model)) {
        // The factory block as recognition's repair writes it: the marker, then zeros.
        setup.persistentStore[PSKEY_FM_BLOCK] = std::vector<uint16_t>(kFmBlockWords, 0);
        setup.persistentStore[PSKEY_FM_BLOCK][0] = kFmMarkerFactory;
    }
    if (options.inAddressLot) setup.persistentStore[0x0001] = kLotAddress;
    if (options.model == 0x5210) {
        // Its radio gain and audio timeout (in milliseconds) as it leaves the factory.
        const CDeviceRecord record = FactoryRecord(options);
        setup.persistentStore[PSKEY_RADIO_TX_GAIN] = {static_cast<uint16_t>(record.m_nRadioTransmitGain)};
        setup.persistentStore[PSKEY_AUDIO_CHANNEL_TIMEOUT] = {static_cast<uint16_t>(record.m_nAudioChannelTimeout * 1000)};
    }
    return setup;
}

DeviceSetup HidUnit(const std::wstring& name, uint16_t productId, const UnitOptions& options) {
    DeviceSetup setup;
    setup.name = name;
    setup.hidInterfaces = {{productId, UsesShortReports(options.model) ? ReportForm::Short : ReportForm::Long}};
    const std::array<uint8_t, 4>& v = options.version;
    // The units of a pair and a radio unit tell major, minor and secondary
    // number; the others major, minor, type and secondary number.
    if (productId == kRadioUnit || IsUnitPairModel(productId))
        setup.versionReply = {v[0], v[1], v[3], 0, 0};
    else
        setup.versionReply = {v[0], v[1], v[2], v[3], 0};
    return setup;
}

DeviceSetup MainHidUnit(const std::wstring& name, const UnitOptions& options) {
    DeviceSetup setup = HidUnit(name, options.model, options);
    if (IsTwoInterfaceModel(options.model)) setup.hidInterfaces.push_back(setup.hidInterfaces.front());
    setup.deviceInformation = DeviceInformation{options.capabilities[0] != 4, options.languageVariant, 0, 0};
    const bool shortReports = UsesShortReports(options.model);
    const CDeviceRecord record = FactoryRecord(options);
    const HidItemMap map = HidItemMapOf(options.model);
    setup.hidItems[map.settings] = SettingWords(options, record, map.featureWordFirst);
    if (!shortReports) setup.hidItems[kHidItemHardwareVariant] = {options.hardwareVariant};
    if (map.voxSensitivity) setup.hidItems[map.voxSensitivity] = Words(record.m_voxSensitivity);
    if (map.smartVolume) setup.hidItems[map.smartVolume] = Words(record.m_smartVolume);
    if (map.camera) setup.hidItems[map.camera] = Words(record.m_cameraSetting);
    if (map.switches) setup.hidItems[map.switches] = {SwitchWordOf(record)};
    if (map.block) setup.hidItems[map.block] = std::vector<uint16_t>(kHidBlockWords, 0);
    AddRadioAndNumberItems(setup, record, options.model);
    return setup;
}

void InsertMemoryCard(Simulator& machine, const std::wstring& folder) {
    ::CreateDirectoryW(folder.c_str(), nullptr);
    HANDLE marker = ::CreateFileW((folder + L"\\vexil.bin").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                                  nullptr);
    if (marker != INVALID_HANDLE_VALUE) ::CloseHandle(marker);
    machine.ShowDrive(FreeDriveLetter(), folder);
}

}  // namespace

wchar_t FreeDriveLetter() {
    const DWORD used = ::GetLogicalDrives();
    for (wchar_t letter = L'R'; letter <= L'Y'; ++letter)
        if (!(used & (1u << (letter - L'A')))) return letter;
    return L'Z';
}

std::array<uint8_t, 4> HidReportedVersion(const std::array<uint8_t, 4>& version) {
    constexpr uint8_t kHidVersionType = 2;
    return {version[0], version[1], version[2] ? version[2] : kHidVersionType, version[3]};
}

bool IsDfuServedModel(uint16_t model) { return IsDfuRoadModel(model) && !IsHidSwitchedChipModel(model); }

Device& AddHidSwitchedHeadset(Simulator& machine, const std::wstring& name, const UnitOptions& options,
                              const ChipSwitch& chipSwitch) {
    DeviceSetup setup = MainHidUnit(name, options);
    setup.persistentStore = DfuServed(name, options).persistentStore;
    Device& headset = machine.Add(setup);
    if (options.refusesSettingsRead) RefuseSettingsReads(headset, SettingsItemOf(options.model));
    headset.SetCommandHandler(kCommandSwitchToChip, [chipSwitch](Device& device, const HidRequest&) {
        if (chipSwitch.refused) return HidReply{2, {}};
        device.SwitchToChipAfterReply(kChipUsbId, chipSwitch.engineLists, chipSwitch.afterMs);
        return HidReply{};
    });
    return headset;
}

uint8_t SettingsItemOf(uint16_t model) { return HidItemMapOf(model).settings; }

void AddModelUnit(Simulator& machine, const std::wstring& name, const UnitOptions& options,
                  const std::wstring& cardFolder) {
    if (IsChipPairModel(options.model)) {
        for (const std::wstring& half : {name, name + L"-2"}) machine.Add(DfuServed(half, options));
        return;
    }
    if (IsHidSwitchedChipModel(options.model)) {
        AddHidSwitchedHeadset(machine, name, options);
        return;
    }
    if (IsDfuServedModel(options.model)) {
        machine.Add(DfuServed(name, options));
        if (NeedsMemoryCard(options.model)) InsertMemoryCard(machine, cardFolder);
        return;
    }
    DeviceSetup unit = MainHidUnit(name, options);
    if (IsUnitPairModel(options.model)) unit.serialPort = options.serialPort;
    Device& added = machine.Add(unit);
    if (options.refusesSettingsRead) RefuseSettingsReads(added, SettingsItemOf(options.model));
    if (HidRequestRowOf(options.model)) KeepWordsBeyondWrites(added, HidItemMapOf(options.model));
    if (!IsUnitPairModel(options.model) && !IsTwoChannelModel(options.model)) return;
    DeviceSetup second = HidUnit(name + L"-2", kRadioUnit, options);
    if (IsTwoChannelModel(options.model)) second.hidItems[kHidItemFmBlock] = FactoryFmBlock(FactoryRecord(options), 10);
    machine.Add(second);
}

}  // namespace sim
