#pragma once
// DEVICE SETTING opened for a described device, and a choice from a list
// cell of its grid sent as the cell's pop-up list sends it.
#include <string>
#include <utility>
#include <vector>
#include "device/ModelCatalogue.h"
#include "grid/CellCheckBox.h"
#include "grid/CellComboBox.h"
#include "grid/CellKey.h"
#include "grid/ListCtrlCellWnd.h"
#include "tests/settings/WriterFixture.h"

constexpr WORD kNameColumn = 1, kValueColumn = 2;

struct ListChoiceVersion {
    int major = 1, minor = 0, type = 0, secondary = 0;
};

// What recognition reported besides the version; the defaults are the main
// window's when it reported none.
struct ListChoiceVariants {
    int capA = 3, capB = 5, capC = 0, hardware = 0, language = 0;
};

class GridListChoice : public WriterTest {
protected:
    CDialogDeviceSetting& page = main.m_pageDeviceSetting;
    CConfigListCtrl& grid = main.m_pageDeviceSetting.m_listSettings;

    // A device record of the model with every setting word holding set and
    // clear bits, so a write into the wrong bits shows.
    static CDeviceRecord PatternRecord(int model, ListChoiceVersion v, int languageVariant) {
        CDeviceRecord record;
        record.m_nModelCode = model;
        record.m_nVersionMajor = v.major;
        record.m_nVersionMinor = v.minor;
        record.m_nVersionType = v.type;
        record.m_nVersionSecondary = v.secondary;
        record.m_nLanguageVariant = languageVariant;
        for (int i = 0; i < 10; ++i) record.m_basicSetting[i] = 0x5AA50000u | ((0x2C4Bu * (i + 1)) & 0xFFFFu);
        for (int i = 0; i < 4; ++i) record.m_cameraSetting[i] = 0xA55A0000u | ((0x1D35u * (i + 1)) & 0xFFFFu);
        record.m_voxSensitivity[0] = 2;
        record.m_voxSensitivity[1] = 7;
        record.m_smartVolume[0] = 1;
        record.m_smartVolume[1] = 6;
        record.m_nAudioSourcePriority = 1;
        record.m_nBackgroundVolume = 3;
        return record;
    }

    // As recognition leaves the main window for the device, then DEVICE SETTING.
    void OpenSettings(int model, ListChoiceVersion v, ListChoiceVariants variants, const CDeviceRecord& record) {
        page.m_editRecord = main.m_deviceRecord;  // leaving asks nothing
        main.m_nTargetModel = model;
        main.m_bRecognized = TRUE;
        main.m_nUsbProductId = model;
        main.m_deviceRecord = record;
        main.m_nHidCapA = variants.capA;
        main.m_nHidCapB = variants.capB;
        main.m_nHidCapC = variants.capC;
        main.m_nHidHardwareVariant = variants.hardware;
        GetSettingsPages(model, v.major, v.minor, &main.m_nSettingsPages, main.m_aSettingsPageKind,
                         &main.m_nSettingsPageIndex, main.m_nHidCapA);
        main.GoToPage(PAGE_DEVICE_SETTING);
        ASSERT_EQ(PAGE_DEVICE_SETTING, main.m_nPage);
    }

    // The notification the cell's pop-up list sends, with the cell at (row, column) active.
    void Choose(int row, int n, WPARAM code = CELLN_SELECT, WORD column = kValueColumn) {
        grid.ActivateCell(MakeCellKey(static_cast<WORD>(row), column));
        grid.SendMessage(WM_CELL_NOTIFY, code, n);
    }

    CCellComboBox* ListAt(int row) const {
        return dynamic_cast<CCellComboBox*>(grid.GetCellCtrl(static_cast<WORD>(row), kValueColumn));
    }
    int ItemCount(int row) const {
        const CCellComboBox* list = ListAt(row);
        return list ? list->GetItemCount() : 0;
    }
    bool Greyed(int row) const {
        const CCellCtrl* cell = grid.GetCellCtrl(static_cast<WORD>(row), kValueColumn);
        return cell && (cell->GetStyle() & CELLSTYLE_DISABLED);
    }

    // Every setting of the record, named, for a comparison that names what differs.
    static std::vector<std::pair<std::string, long long>> FieldsOf(const CDeviceRecord& r) {
        std::vector<std::pair<std::string, long long>> fields;
        const auto add = [&](const char* name, int index, long long value) {
            std::string named = name;
            named += std::to_string(index + 1);
            fields.emplace_back(named, value);
        };
        for (int i = 0; i < 10; ++i) add("B", i, r.m_basicSetting[i]);
        for (int i = 0; i < 4; ++i) add("C", i, r.m_cameraSetting[i]);
        for (int i = 0; i < 2; ++i) {
            add("vox", i, r.m_voxSensitivity[i]);
            add("smart volume", i, r.m_smartVolume[i]);
        }
        const std::pair<const char*, long long> scalars[] = {
            {"vox phone", r.m_bVoxPhone},          {"vox intercom", r.m_bVoxIntercom},
            {"edr", r.m_bEdr},                     {"voice prompt", r.m_bVoicePrompt},
            {"plc", r.m_bPlc},                     {"hq a2dp", r.m_bHqA2dp},
            {"mic boost", r.m_bMicBoost},          {"sidetone", r.m_bSidetone},
            {"noise control", r.m_bNoiseControl},  {"agc", r.m_bAutoGainControl},
            {"gain", r.m_nRadioTransmitGain},      {"timeout", r.m_nAudioChannelTimeout},
            {"audio boost", r.m_bAudioBoost},      {"auto recording", r.m_bAutoStartRecording},
            {"hd intercom", r.m_bHdIntercom},      {"fm guide", r.m_bFmStationGuide},
            {"hd voice", r.m_bHdVoice},            {"source priority", r.m_nAudioSourcePriority},
            {"music mix", r.m_bIntercomMusicMix},  {"background volume", r.m_nBackgroundVolume},
            {"smart navi", r.m_bSmartNavi},        {"auto on off", r.m_bAutoOnOff},
            {"fm radio", r.m_bFmRadio},            {"fm region", r.m_nFmRegion},
            {"language variant", r.m_nLanguageVariant}, {"model", r.m_nModelCode},
        };
        for (const auto& scalar : scalars) fields.emplace_back(scalar.first, scalar.second);
        return fields;
    }

    // Every row as a user reads it: name, value shown, items of a list,
    // captions of a check cell, greyed or not.
    std::vector<std::wstring> ShownRows() const {
        std::vector<std::wstring> rows;
        for (int r = 0; r < grid.GetItemCount(); ++r) {
            const WORD row = static_cast<WORD>(r);
            CString shown = grid.GetItemText(r, kNameColumn) + L"|" + grid.GetItemText(r, kValueColumn);
            CCellCtrl* value = grid.GetCellCtrl(row, kValueColumn);
            if (auto* list = dynamic_cast<CCellComboBox*>(value)) {
                shown.AppendFormat(L"|%d|", list->GetCurSel());
                for (int i = 0; i < list->GetItemCount(); ++i) shown += (i ? L"/" : L"") + list->GetItem(i);
            }
            if (auto* check = dynamic_cast<CCellCheckBox*>(value))
                shown += L"|" + check->GetEnableLabel() + L"/" + check->GetDisableLabel();
            if (value && (value->GetStyle() & CELLSTYLE_DISABLED)) shown += L"|greyed";
            rows.push_back(shown.GetString());
        }
        return rows;
    }
};
