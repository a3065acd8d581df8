#pragma once
// The classic rows of the basic settings page, decided without a window:
// which rows a model shows at its firmware, where the layout places them and
// which setting each radio pair edits.
#include <vector>
#include "device/DeviceRecord.h"

enum ClassicRow {
    ROW_PAGE_BUTTONS,
    ROW_MORE_SETTINGS,
    ROW_VOX_PHONE,
    ROW_VOX_INTERCOM,
    ROW_EDR,
    ROW_EDR_NOTE,
    ROW_PLC,
    ROW_HQ_A2DP,
    ROW_MIC_BOOST,
    ROW_SIDETONE,
    ROW_QUIETRA,
    ROW_AGC,
    ROW_RADIO_GAIN,
    ROW_TIMEOUT,
    ROW_AUDIO_BOOST,
    ROW_MOTION,
    ROW_DUOFLOW,
    ROW_OVERLAY,
    ROW_NAVIGATION,
    ROW_RESTART_NOTE,
    ROW_COUNT
};

constexpr unsigned RowBit(ClassicRow row) { return 1u << row; }

// The controls of one row, as the page shows and moves them.
struct ClassicRowControls {
    std::vector<int> labels;    // shown or hidden only
    std::vector<int> operable;  // also enabled or disabled
};
const ClassicRowControls& ControlsOf(ClassicRow row);
// The fourteen "?" buttons.
const std::vector<int>& HelpButtonIds();
// The rows that are shown, hidden and greyed together: VOX Phone to
// Navigation App Support with both notes.
const std::vector<ClassicRow>& SwitchableRows();

// How the page presents a model.
enum class PageView { Classic, Grid, Nothing };
PageView ViewOf(int model);
// The classic rows a classic model shows at the device's firmware (the
// restart note included); 0 for other models.
unsigned ClassicRowsShown(int model, const CDeviceRecord& device);

// Where the layout places a model's rows: `rows` equal bands (at least 8)
// with a top and bottom margin; each row in its band.
struct RowPlacement {
    float band;
    ClassicRow row;
};
struct ClassicLayout {
    float rows = 8;
    int margin = 0;
    std::vector<RowPlacement> placed;
};
// FALSE for a model that no layout names: nothing is placed or set.
bool FindClassicLayout(int model, const CDeviceRecord& device, ClassicLayout* layout);

// The setting behind an Enable/Disable pair, for the model's group.
bool IsPairOn(ClassicRow row, int model, const CDeviceRecord& record);
bool IsOnOffRow(ClassicRow row);
// The setting behind a row's controls takes what a control gives: a pair's
// on (non-zero) or off, a list's item, the gain, the timeout in seconds.
void SetRowSetting(ClassicRow row, int model, CDeviceRecord& record, int value);
// Whether the row's setting lies in a setting word beyond the
// `reportedWords` the unit reported: its controls take no change, since a
// save sends only the words reported.
bool RowLiesBeyondReportedWords(ClassicRow row, int model, const CDeviceRecord& edit, int reportedWords);

// Where a control of band `row` goes: its top inside an area of `areaTop`
// and `areaHeight` pixels (screen coordinates), for a control `height` high.
int RowTop(int areaTop, int areaHeight, float rows, int margin, float row, int height);
