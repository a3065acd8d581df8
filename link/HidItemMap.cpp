/*
 * Moves a device record's settings to and from the numbered items of the HID item commands,
 * according to the model's HidItemMap. SettingsItemWrites lists the item-and-words pairs to write.
 * WordsReadOf says how many words to read for an item, and ApplyItemWords stores words read back
 * into a record. The record holds DWORD arrays, while items carry only the low 16 bits of each
 * entry. An item number of 0 in the map makes SettingsItemWrites leave out every group except the
 * settings.
 */
#include "link/HidItemMap.h"
#include <algorithm>
#include "link/PersistentStoreRecognition.h"

namespace {

constexpr int kSettingWords = 10;
constexpr int kGroupWords = 2;    // VOX sensitivity, smart volume
constexpr int kCameraWords = 4;

template <size_t Count>
std::vector<WORD> LowWords(const DWORD (&words)[Count], size_t count = Count) {
    std::vector<WORD> low;
    for (size_t i = 0; i < count && i < Count; ++i) low.push_back(LOWORD(words[i]));
    return low;
}

template <size_t Count>
void CopyWords(const std::vector<WORD>& words, DWORD (&target)[Count]) {
    // Copies at most Count words. Entries past the words given keep their earlier values.
    std::copy(words.begin(), words.begin() + std::min(words.size(), Count), target);
}

// The HID feature word also carries automatic gain control, and the
// model's own settings in its upper bits.
void ApplyFeatureWord(CDeviceRecord& record, WORD bits) {
    ApplyFeatureMaskFlags(record, bits);
    // Bit 10 of the feature word is automatic gain control.
    record.m_bAutoGainControl = (bits >> 10) & 1;
    record.ApplyModelFeatureBits(bits);
}

}  // namespace

std::vector<HidItemWords> SettingsItemWrites(int model, const CDeviceRecord& device, const CDeviceRecord& edit,
                                             int settingWords) {
    const HidItemMap map = HidItemMapOf(model);
    std::vector<HidItemWords> writes;
    std::vector<WORD> settings = LowWords(edit.m_basicSetting, static_cast<size_t>(settingWords));
    // Only the first settings word is replaced, with the edit's feature word built over the
    // device's current first word.
    if (map.featureWordFirst && !settings.empty())
        settings[0] = edit.GetFeatureWordOver(LOWORD(device.m_basicSetting[0]));
    // The settings item is always listed. The other groups are listed only when the map gives them
    // a nonzero item.
    writes.push_back({map.settings, settings});
    if (map.voxSensitivity) writes.push_back({map.voxSensitivity, LowWords(edit.m_voxSensitivity)});
    if (map.smartVolume) writes.push_back({map.smartVolume, LowWords(edit.m_smartVolume)});
    if (map.camera) writes.push_back({map.camera, LowWords(edit.m_cameraSetting)});
    // The switches item is a single word, built from the edit over the device's switch word.
    if (map.switches) writes.push_back({map.switches, {SwitchWordOver(edit, device.m_hidSwitchWord)}});
    return writes;
}

int WordsReadOf(const HidItemMap& map, BYTE item) {
    if (item == map.settings) return kSettingWords;
    if (item == map.camera) return kCameraWords;
    // Any item that matches none of these three, such as VOX sensitivity or smart volume, reads 2
    // words.
    if (item == map.switches) return 1;
    return kGroupWords;
}

void ApplyItemWords(CDeviceRecord& record, const HidItemMap& map, BYTE item, const std::vector<WORD>& words) {
    // This guard makes words[0] safe in the branches below.
    if (!item || words.empty()) return;
    // If two map fields share an item number, the first matching branch takes the words.
    if (item == map.settings) {
        CopyWords(words, record.m_basicSetting);
        if (map.featureWordFirst) ApplyFeatureWord(record, words[0]);
    } else if (item == map.voxSensitivity) {
        CopyWords(words, record.m_voxSensitivity);
    } else if (item == map.smartVolume) {
        CopyWords(words, record.m_smartVolume);
    } else if (item == map.camera) {
        CopyWords(words, record.m_cameraSetting);
    } else if (item == map.switches) {
        ApplySwitchWord(record, words[0]);
    }
}
