#pragma once
// The settings of the device record a grid click can store, by name: the
// setting words bit by bit and the on/off fields. A check row is described
// by what a click stores from a clear record, in the notation of
// ExpectedRows.h.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "settings/rows/GridRowDescription.h"

namespace gridsweep {

struct RecordField {
    const char* name;
    BOOL CDeviceRecord::*field;
};

inline const RecordField kOnOffFields[] = {
    {"m_bVoxPhone", &CDeviceRecord::m_bVoxPhone},
    {"m_bVoxIntercom", &CDeviceRecord::m_bVoxIntercom},
    {"m_bVoicePrompt", &CDeviceRecord::m_bVoicePrompt},
    {"m_bHqA2dp", &CDeviceRecord::m_bHqA2dp},
    {"m_bSidetone", &CDeviceRecord::m_bSidetone},
    {"m_bNoiseControl", &CDeviceRecord::m_bNoiseControl},
    {"m_bAudioBoost", &CDeviceRecord::m_bAudioBoost},
    {"m_bAutoStartRecording", &CDeviceRecord::m_bAutoStartRecording},
    {"m_bHdIntercom", &CDeviceRecord::m_bHdIntercom},
    {"m_bFmStationGuide", &CDeviceRecord::m_bFmStationGuide},
    {"m_bHdVoice", &CDeviceRecord::m_bHdVoice},
    {"m_bIntercomMusicMix", &CDeviceRecord::m_bIntercomMusicMix},
    {"m_bSmartNavi", &CDeviceRecord::m_bSmartNavi},
    {"m_bAutoOnOff", &CDeviceRecord::m_bAutoOnOff},
    {"m_bFmRadio", &CDeviceRecord::m_bFmRadio},
    {"m_bSmartphoneConnection", &CDeviceRecord::m_bSmartphoneConnection},
};

// Every stored value a click may change, by name: "B1" .. "B10", "C1" .. "C4"
// and the on/off fields.
inline std::vector<std::pair<std::string, DWORD>> StoredValues(const CDeviceRecord& r)
{
    std::vector<std::pair<std::string, DWORD>> values;
    for (int w = 0; w < 10; ++w) values.push_back({"B" + std::to_string(w + 1), r.m_basicSetting[w]});
    for (int w = 0; w < 4; ++w) values.push_back({"C" + std::to_string(w + 1), r.m_cameraSetting[w]});
    for (const RecordField& f : kOnOffFields) values.push_back({f.name, static_cast<DWORD>(r.*f.field)});
    return values;
}

inline CDeviceRecord ClearRecord()
{
    CDeviceRecord r;
    std::fill(std::begin(r.m_basicSetting), std::end(r.m_basicSetting), DWORD(0));
    std::fill(std::begin(r.m_cameraSetting), std::end(r.m_cameraSetting), DWORD(0));
    for (const RecordField& f : kOnOffFields) r.*f.field = 0;
    return r;
}

inline std::string Hex(DWORD value)
{
    char text[16];
    snprintf(text, sizeof text, "%lX", static_cast<unsigned long>(value));
    return text;
}

inline bool IsOnOffField(const std::string& name) { return name.rfind("m_b", 0) == 0; }

// Where a click on the check row stores its own setting, from a clear
// record and without what it then does to other rows: "B3.15+",
// "m_bVoicePrompt-", "B5&90=90/80"; several places joined by blanks.
inline std::string StoredBy(const settings::RowDescription& row)
{
    settings::RowDescription own = row;
    own.effect = nullptr;
    const CDeviceRecord clear = ClearRecord();
    CDeviceRecord enabled = clear, disabled = clear;
    settings::WriteCheck(own, enabled, true);
    settings::WriteCheck(own, disabled, false);
    const auto zero = StoredValues(clear), on = StoredValues(enabled), off = StoredValues(disabled);
    std::string stored;
    for (size_t i = 0; i < zero.size(); ++i) {
        const DWORD mask = (on[i].second ^ zero[i].second) | (off[i].second ^ zero[i].second);
        if (!mask) continue;
        std::string place = zero[i].first;
        if (IsOnOffField(place)) {
            place += on[i].second ? "+" : "-";
        } else if ((mask & (mask - 1)) == 0) {
            int bit = 0;
            while (!(mask >> bit & 1)) ++bit;
            place += "." + std::to_string(bit) + ((on[i].second & mask) ? "+" : "-");
        } else {
            place += "&" + Hex(mask) + "=" + Hex(on[i].second & mask) + "/" + Hex(off[i].second & mask);
        }
        stored += (stored.empty() ? "" : " ") + place;
    }
    return stored;
}

// The bits and fields of a description of what a click stores: "B3.15",
// "m_bVoicePrompt", one entry per bit of a masked place.
inline std::vector<std::string> FieldsOf(const std::string& stored)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (start < stored.size()) {
        size_t end = stored.find(' ', start);
        if (end == std::string::npos) end = stored.size();
        const std::string place = stored.substr(start, end - start);
        const size_t amp = place.find('&');
        if (amp != std::string::npos) {
            const DWORD mask = std::stoul(place.substr(amp + 1, place.find('=') - amp - 1), nullptr, 16);
            for (int bit = 0; bit < 32; ++bit)
                if (mask >> bit & 1) fields.push_back(place.substr(0, amp) + "." + std::to_string(bit));
        } else {
            fields.push_back(place.substr(0, place.size() - 1));
        }
        start = end + 1;
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}

// The bits and fields that differ between two records, in FieldsOf's form.
inline std::vector<std::string> ChangedFields(const CDeviceRecord& a, const CDeviceRecord& b)
{
    const auto before = StoredValues(a), after = StoredValues(b);
    std::vector<std::string> fields;
    for (size_t i = 0; i < before.size(); ++i) {
        const DWORD mask = before[i].second ^ after[i].second;
        if (!mask) continue;
        if (IsOnOffField(before[i].first)) {
            fields.push_back(before[i].first);
            continue;
        }
        for (int bit = 0; bit < 32; ++bit)
            if (mask >> bit & 1) fields.push_back(before[i].first + "." + std::to_string(bit));
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}

}  // namespace gridsweep
