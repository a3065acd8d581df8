// A choice from a list cell of the settings grid on DEVICE SETTING, for every
// list row of every model, firmware version and variant the grid is built
// for: the row's setting takes the chosen item, and nothing else of the edit
// record changes. Rows that follow another row's choice look as a new build
// of the changed record would show them.
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "grid/CellCheckBox.h"
#include "grid/CellComboBox.h"
#include "grid/ListCtrlCellWnd.h"
#include "tests/settingslists/GridListChoiceFixture.h"

namespace {

// Where a list row keeps its value.
enum class Store { Basic, Camera, VoxWord, SmartWord, SourcePriority, BackgroundVolume };
// Where a list row's value goes: the field, the 1-based word within it, the lowest bit and the bit
// count; only Basic and Camera read word, shift and width, and a width of 32 replaces the whole
// word.
struct Target {
    Store store;
    int word;   // B1.. or C1..
    int shift;
    int width;  // 32: the whole word
};
// B(4, 11, 4) names bits 11 to 14 of m_basicSetting[3].
constexpr Target B(int word, int shift, int width) { return {Store::Basic, word, shift, width}; }
// C(3, 6, 2) names bits 6 and 7 of m_cameraSetting[2].
constexpr Target C(int word, int shift, int width) { return {Store::Camera, word, shift, width}; }
// The vox store writes only the first vox value and reads none of word, shift or width; the second
// vox value from PatternRecord must stay as it was.
constexpr Target kVox{Store::VoxWord, 1, 0, 32};
// Likewise only the first smart-volume value is written, and the second must stay.
constexpr Target kSmart{Store::SmartWord, 1, 0, 32};
// Source priority and background volume take the stored value whole, with no masking.
constexpr Target kSource{Store::SourcePriority, 0, 0, 32};
constexpr Target kBackground{Store::BackgroundVolume, 0, 0, 32};

// What item n is stored as.
enum class Stored {
    // The position itself: item 3 is stored as 3.
    N,
    // Item 0 is stored as 1, item 4 as 5.
    NPlus1,
    // Item 0 is stored as 10 and item 9 as 1: the stored number falls as the position rises.
    TenMinusN,
    // Item 0 is stored as 8, item 1 as 9.
    NPlus8,
    // Positions 0 to 8 are stored as themselves, so no item is stored as 9 or 10.
    CzechPortugueseAt11,  // the tenth and eleventh languages are stored as 11 and 12
    // With any other variant every position is stored as itself: item 6 is 7 under variant 0 and 6
    // under variant 1.
    RaisedFrom6,          // with language variant 0, positions from 6 on are stored one higher
    // Only item 1 is stored as 7; every other item, item 0 included, is stored as 0.
    SecondIs7,
    // As SecondIs7, with 14 for item 1.
    SecondIs14,
};

// A further write of the choice: other speakers than the first turn Audio Boost (B1 bit 10) off.
enum class Also { None, BoostOffUnlessFirst };

// One list row of a grid: its row index, the text its name column must show, where its value goes,
// how a position maps to the stored number, and any further write.
struct Line {
    int row;
    const wchar_t* name;
    Target target;
    Stored stored;
    // In the table only the Speakers row of 0x3112 at 3.3 uses BoostOffUnlessFirst.
    Also also = Also::None;
};

// All models in models get the same grid for this version and these variants, so the lines are
// checked once for each model.
struct Layout {
    std::vector<int> models;
    ListChoiceVersion version;
    // Read in the order capA, capB, capC, hardware, language; the language value is also the
    // record's language variant.
    ListChoiceVariants variants;
    // Must name every list row of the grid: the sweep compares their rows with the grid's list
    // rows as sets, so a missing or extra line fails.
    std::vector<Line> lines;
};

// A model may appear in several layouts when its firmware or reported variants change the grid:
// 0x4210 at 1.0 has a single list row, row 3, while at 2.5 with hardware 1 it also has Speakers
// and Audio Equalizer rows at 13 and 14. Row numbers are positions in the grid, so a row added
// above a list row moves that line's number.
const Layout kLayouts[] = {
    {{0x321D}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::CzechPortugueseAt11},
      {1, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {9, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1}}},
    {{0x4210}, {1, 0, 0, 0}, {3, 5, 0, 1, 0},
     {{3, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN}}},
    {{0x4210}, {1, 1, 0, 0}, {3, 5, 0, 1, 0},
     {{2, L"Motion Sensor Sensitivity", B(4, 0, 32), Stored::NPlus1},
      {4, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN}}},
    {{0x4210}, {1, 2, 0, 0}, {3, 5, 0, 1, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {4, L"Motion Sensor Sensitivity", B(4, 0, 32), Stored::NPlus1}}},
    {{0x4210}, {1, 5, 0, 0}, {3, 5, 0, 1, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {4, L"Smart Volume Control", B(3, 1, 4), Stored::N},
      {5, L"Motion Sensor Sensitivity", B(4, 0, 32), Stored::NPlus1}}},
    {{0x4210}, {2, 4, 0, 0}, {3, 5, 0, 1, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {4, L"Smart Volume Control", B(3, 1, 4), Stored::N},
      {5, L"Motion Sensor Sensitivity", B(4, 0, 32), Stored::NPlus1}}},
    {{0x4210}, {2, 5, 0, 0}, {3, 5, 0, 1, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {3, L"Smart Volume Control", B(3, 1, 4), Stored::N},
      {4, L"Motion Sensor Sensitivity", B(4, 0, 32), Stored::NPlus1},
      {13, L"Speakers", B(5, 10, 2), Stored::N},
      {14, L"Audio Equalizer", B(5, 12, 3), Stored::N}}},
    {{0x4210}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{3, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN}}},
    {{0x4210}, {1, 1, 0, 0}, {3, 5, 0, 0, 0},
     {{2, L"Motion Sensor Sensitivity", B(4, 0, 32), Stored::NPlus1},
      {4, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN}}},
    {{0x4210}, {1, 2, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {4, L"Motion Sensor Sensitivity", B(4, 0, 32), Stored::NPlus1}}},
    {{0x4210}, {1, 5, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {4, L"Smart Volume Control", B(3, 1, 4), Stored::N},
      {5, L"Motion Sensor Sensitivity", B(4, 0, 32), Stored::NPlus1}}},
    {{0x4210}, {2, 0, 0, 3}, {3, 5, 0, 0, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {4, L"Smart Volume Control", B(3, 1, 4), Stored::N},
      {5, L"Motion Sensor Sensitivity", B(4, 0, 32), Stored::NPlus1}}},
    {{0x4210}, {2, 0, 1, 3}, {3, 5, 0, 0, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {4, L"Smart Volume Control", B(3, 1, 4), Stored::N},
      {5, L"Motion Sensor Sensitivity", B(4, 0, 32), Stored::NPlus1}}},
    {{0x4210}, {2, 0, 2, 3}, {3, 5, 0, 0, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {3, L"Smart Volume Control", B(3, 1, 4), Stored::N},
      {4, L"Motion Sensor Sensitivity", B(4, 0, 32), Stored::NPlus1},
      {14, L"Audio Equalizer", B(5, 12, 3), Stored::N}}},
    {{0x4210}, {2, 2, 0, 0}, {4, 5, 0, 0, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {3, L"Smart Volume Control", B(3, 1, 4), Stored::N},
      {4, L"Motion Sensor Sensitivity", B(4, 0, 32), Stored::NPlus1},
      {13, L"Audio Equalizer", B(5, 12, 3), Stored::N}}},
    {{0x4210}, {2, 2, 0, 0}, {4, 6, 0, 0, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {3, L"Smart Volume Control", B(3, 1, 4), Stored::N},
      {12, L"Audio Equalizer", B(5, 12, 3), Stored::N}}},
    {{0x4210}, {2, 2, 0, 0}, {3, 6, 0, 0, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {3, L"Smart Volume Control", B(3, 1, 4), Stored::N},
      {13, L"Audio Equalizer", B(5, 12, 3), Stored::N}}},
    {{0x4210}, {2, 2, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {3, L"Smart Volume Control", B(3, 1, 4), Stored::N},
      {4, L"Motion Sensor Sensitivity", B(4, 0, 32), Stored::NPlus1},
      {14, L"Audio Equalizer", B(5, 12, 3), Stored::N}}},
    {{0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Intercom-velmix Sensitivity", B(1, 0, 32), Stored::TenMinusN},
      {4, L"Smart Volume Control", B(3, 1, 4), Stored::N}}},
    {{0x3560}, {1, 4, 0, 2}, {3, 5, 0, 0, 0},
     {{0, L"Channel", B(1, 0, 32), Stored::NPlus1},
      {1, L"Volume", B(2, 0, 32), Stored::NPlus8}}},
    {{0x3560, 0x3570}, {1, 4, 0, 3}, {3, 5, 0, 0, 0},
     {{0, L"Channel", B(1, 0, 32), Stored::NPlus1},
      {1, L"Volume", B(2, 0, 32), Stored::NPlus8},
      {2, L"Microphone sensitivity", B(3, 0, 32), Stored::NPlus8}}},
    {{0x3570}, {1, 4, 0, 2}, {3, 5, 0, 0, 0},
     {{0, L"Channel", B(1, 0, 32), Stored::NPlus1}}},
    {{0x3540, 0x3500}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Channel", B(1, 0, 32), Stored::NPlus1}}},
    {{0x6801, 0x6816, 0x6805, 0x6807, 0x6817, 0x6802, 0x6814, 0x6831, 0x6824, 0x6803, 0x6815, 0x6822}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(3, 0, 16), Stored::N}}},
    {{0x6804}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(3, 0, 16), Stored::N},
      {2, L"Davi Intercom Vox Sensitivity", B(2, 12, 4), Stored::N}}},
    {{0x6806, 0x6838, 0x0068, 0x6829, 0x6830, 0x683A, 0x6846, 0x6847, 0x6848, 0x6828, 0x6810}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(3, 0, 16), Stored::N},
      {1, L"Audio Equalizer", B(2, 4, 4), Stored::N},
      {4, L"VOX Sensitivity", B(2, 8, 4), Stored::N},
      {6, L"Intercom-velmix Sensitivity", B(2, 12, 4), Stored::N}}},
    {{0x6808}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(3, 0, 16), Stored::SecondIs7},
      {1, L"Audio Equalizer", B(2, 4, 4), Stored::N},
      {4, L"VOX Sensitivity", B(2, 8, 4), Stored::N},
      {6, L"Intercom-velmix Sensitivity", B(2, 12, 4), Stored::N}}},
    {{0x6840, 0x6839}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(3, 0, 16), Stored::N},
      {3, L"VOX Sensitivity", B(2, 8, 4), Stored::N}}},
    {{0x6821, 0x6825, 0x6812}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(3, 0, 16), Stored::N},
      {3, L"VOX Sensitivity", B(2, 8, 4), Stored::N},
      {5, L"Intercom-velmix Sensitivity", B(2, 12, 4), Stored::N}}},
    {{0x3110, 0x3112, 0x3114}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{10, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {11, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {13, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3110, 0x3112, 0x3114}, {1, 1, 0, 0}, {3, 5, 0, 0, 0},
     {{11, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {12, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {14, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3110}, {2, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{11, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {12, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {14, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3110}, {2, 1, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N},
      {12, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {13, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {15, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3110}, {3, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N},
      {11, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {12, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {14, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3110}, {3, 1, 0, 0}, {4, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N},
      {9, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {10, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {12, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1},
      {16, L"Audio Equalizer", B(4, 11, 3), Stored::N}}},
    {{0x3110}, {3, 1, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N},
      {10, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {11, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {13, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1},
      {17, L"Audio Equalizer", B(4, 11, 3), Stored::N}}},
    {{0x3112, 0x3114}, {3, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{10, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {11, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {13, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3112}, {3, 1, 0, 0}, {3, 5, 0, 0, 0},
     {{9, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {10, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {12, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1},
      {16, L"Audio Equalizer", B(4, 11, 3), Stored::N}}},
    {{0x3112}, {3, 2, 0, 0}, {3, 5, 0, 0, 0},
     {{9, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {10, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {12, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1},
      {16, L"Audio Equalizer", B(4, 11, 3), Stored::N}}},
    {{0x3112}, {3, 3, 0, 0}, {3, 5, 0, 0, 0},
     {{9, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {10, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {12, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1},
      {15, L"Speakers", B(4, 14, 2), Stored::N, Also::BoostOffUnlessFirst},
      {16, L"Audio Equalizer", B(4, 11, 3), Stored::N}}},
    {{0x3127}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{11, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {12, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {14, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3140}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N},
      {11, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {12, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {14, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3146}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N},
      {10, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {11, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {13, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1},
      {17, L"Audio Equalizer", B(4, 11, 3), Stored::N}}},
    {{0x3124, 0x3126, 0x3144, 0x3152}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N}}},
    {{0x3150}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(2, 4, 4), Stored::N}}},
    {{0x3128}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Channel Setting", B(4, 6, 4), Stored::NPlus1}}},
    {{0x5630, 0x5632}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"VOX Sensitivity", B(2, 11, 3), Stored::NPlus1}}},
    {{0x5553}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Audio Equalizer", B(2, 4, 3), Stored::N},
      {4, L"Headset Language", B(3, 0, 4), Stored::N}}},
    {{0x5600}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(3, 0, 4), Stored::N},
      {5, L"VOX Sensitivity", B(2, 7, 3), Stored::NPlus1},
      {7, L"Intercom-velmix Sensitivity", B(2, 11, 3), Stored::NPlus1}}},
    {{0x6500, 0x6510}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Audio Equalizer", B(2, 4, 3), Stored::N},
      {4, L"VOX Sensitivity", B(2, 7, 3), Stored::NPlus1},
      {6, L"Intercom-velmix Sensitivity", B(2, 11, 3), Stored::NPlus1}}},
    {{0x3170}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::CzechPortugueseAt11},
      {1, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {11, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {12, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {14, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3264, 0x3232, 0x3233}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {1, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {13, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {14, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {16, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3215}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {3, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {12, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {13, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {15, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3211}, {1, 0, 0, 0}, {4, 5, 7, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {1, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {10, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {11, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {13, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3211}, {1, 0, 0, 0}, {4, 5, 8, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {2, L"Speakers", B(5, 0, 4), Stored::NPlus8},
      {3, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {12, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {13, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {15, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3211, 0x3214}, {1, 0, 0, 0}, {3, 5, 7, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {1, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {11, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {12, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {14, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3211, 0x3214}, {1, 0, 0, 0}, {3, 5, 8, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {2, L"Speakers", B(5, 0, 4), Stored::NPlus8},
      {3, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {13, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {14, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {16, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3212, 0x321A, 0x3216, 0x3219}, {1, 0, 0, 0}, {3, 5, 7, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {1, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {13, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {14, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {16, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3212, 0x321A, 0x3216, 0x3219}, {1, 0, 0, 0}, {3, 5, 8, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {2, L"Speakers", B(5, 0, 4), Stored::NPlus8},
      {3, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {15, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {16, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {18, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3221}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {2, L"Speakers", B(5, 0, 4), Stored::NPlus8},
      {3, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {15, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {16, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {18, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3134, 0x3210, 0x321C, 0x3218, 0x3132, 0x3162, 0x3900, 0x3156, 0x3213, 0x3240}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {1, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {11, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {12, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {14, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3134, 0x3210, 0x321C, 0x3218, 0x3132}, {1, 1, 0, 0}, {3, 5, 7, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {1, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {13, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {14, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {16, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3134, 0x3210, 0x321C, 0x3218, 0x3132}, {1, 1, 0, 0}, {3, 5, 8, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {2, L"Speakers", B(5, 0, 4), Stored::NPlus8},
      {3, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {15, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {16, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {18, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3223}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {1, L"Speakers", B(5, 0, 4), Stored::NPlus8},
      {2, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {13, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {14, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {16, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3217}, {1, 0, 0, 0}, {3, 5, 7, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::CzechPortugueseAt11},
      {1, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {11, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {12, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {14, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3217}, {1, 0, 0, 0}, {3, 5, 8, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::CzechPortugueseAt11},
      {2, L"Speakers", B(5, 0, 4), Stored::NPlus8},
      {3, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {13, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {14, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {16, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3260}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(4, 0, 4), Stored::N},
      {1, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {10, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {11, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {13, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3148, 0x3154}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N},
      {1, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {13, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {14, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {16, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3320}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::RaisedFrom6},
      {1, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {11, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {12, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {14, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3310, 0x3330}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::RaisedFrom6},
      {2, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {12, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {13, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {15, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3116}, {1, 9, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N},
      {12, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {13, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {15, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3116}, {2, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N},
      {11, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {12, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {14, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3118}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N},
      {7, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {9, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3800}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N},
      {4, L"Davi Intercom Vox Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3136}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N},
      {5, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3142}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(4, 0, 4), Stored::N},
      {4, L"Microphone sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x5520, 0x6114}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{3, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5520, 0x5623, 0x6014, 0x6016}, {1, 1, 0, 0}, {3, 5, 0, 0, 0},
     {{4, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5520, 0x5526, 0x5623}, {2, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{4, L"Audio Source Priority", kSource, Stored::N},
      {7, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5424, 0x5428, 0x5430, 0x5432, 0x5434}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(2, 0, 4), Stored::N},
      {5, L"Audio Source Priority", kSource, Stored::N},
      {8, L"VOX Sensitivity", kVox, Stored::NPlus1},
      {9, L"Smart Volume Control", kSmart, Stored::N}}},
    {{0x5426}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{4, L"Audio Source Priority", kSource, Stored::N},
      {7, L"VOX Sensitivity", kVox, Stored::NPlus1},
      {8, L"Smart Volume Control", kSmart, Stored::N}}},
    {{0x6112, 0x6400}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{4, L"Audio Source Priority", kSource, Stored::N},
      {7, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x3300}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(2, 0, 4), Stored::N},
      {1, L"Audio Equalizer", B(2, 5, 4), Stored::N},
      {5, L"Audio Source Priority", kSource, Stored::N}}},
    {{0x5534, 0x5538, 0x5590, 0x5442, 0x5444, 0x5445, 0x6900, 0x6910, 0x5591, 0x5593, 0x5597}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Audio Equalizer", B(2, 5, 4), Stored::N},
      {4, L"Audio Source Priority", kSource, Stored::N},
      {7, L"Headset Language", B(2, 0, 4), Stored::N}}},
    {{0x3400}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Audio Equalizer", B(2, 5, 4), Stored::N},
      {4, L"Headset Language", B(2, 0, 4), Stored::N}}},
    {{0x3420, 0x3430, 0x3340}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Audio Equalizer", B(2, 5, 4), Stored::N},
      {5, L"Audio Source Priority", kSource, Stored::N},
      {8, L"Unit Language", B(2, 0, 4), Stored::RaisedFrom6}}},
    {{0x3341}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Audio Equalizer", B(2, 5, 4), Stored::N},
      {4, L"Audio Source Priority", kSource, Stored::N},
      {7, L"Unit Language", B(2, 0, 4), Stored::RaisedFrom6}}},
    {{0x321B}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Audio Equalizer", B(2, 5, 4), Stored::N},
      {3, L"Audio Source Priority", kSource, Stored::N},
      {6, L"Headset Language", B(2, 0, 4), Stored::N}}},
    {{0x6042}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Audio Equalizer", B(2, 5, 4), Stored::N},
      {3, L"Audio Source Priority", kSource, Stored::N},
      {6, L"Headset Language", B(2, 0, 4), Stored::N},
      {10, L"VOX Sensitivity", B(2, 9, 3), Stored::NPlus1}}},
    {{0x3085}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(2, 0, 4), Stored::N}}},
    {{0x3350, 0x3360}, {3, 1, 0, 0}, {3, 5, 0, 0, 0},
     {{3, L"Audio Source Priority", kSource, Stored::N},
      {6, L"Headset Language", B(2, 0, 4), Stored::N},
      {9, L"VOX Sensitivity", B(2, 9, 3), Stored::NPlus1}}},
    {{0x3370}, {3, 1, 0, 0}, {3, 5, 0, 0, 0},
     {{3, L"Audio Source Priority", kSource, Stored::N},
      {6, L"Headset Language", B(2, 0, 4), Stored::N},
      {10, L"VOX Sensitivity", B(2, 9, 3), Stored::NPlus1}}},
    {{0x3410}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{3, L"Audio Source Priority", kSource, Stored::N},
      {6, L"Headset Language", B(2, 0, 4), Stored::N},
      {10, L"VOX Sensitivity", B(2, 9, 3), Stored::NPlus1},
      {11, L"Audio Equalizer", B(2, 5, 4), Stored::N}}},
    {{0x5441, 0x5451}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{3, L"Audio Source Priority", kSource, Stored::N},
      {6, L"Headset Language", B(2, 0, 4), Stored::N},
      {10, L"VOX Sensitivity", B(2, 9, 3), Stored::NPlus1}}},
    {{0x3380}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{3, L"Audio Source Priority", kSource, Stored::N},
      {6, L"Headset Language", B(2, 0, 4), Stored::N},
      {9, L"VOX Sensitivity", B(2, 9, 3), Stored::NPlus1}}},
    {{0x3701}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{3, L"Audio Source Priority", kSource, Stored::N},
      {8, L"VOX Sensitivity", B(2, 9, 3), Stored::NPlus1}}},
    {{0x5440, 0x5443}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Headset Language", B(2, 0, 4), Stored::N},
      {4, L"Audio Source Priority", kSource, Stored::N},
      {8, L"VOX Sensitivity", B(2, 9, 3), Stored::NPlus1}}},
    {{0x4023}, {2, 2, 0, 0}, {3, 5, 0, 0, 0},
     {{3, L"Headset Language", B(2, 0, 4), Stored::N}}},
    {{0x4023}, {2, 3, 0, 0}, {3, 5, 0, 0, 0},
     {{4, L"Headset Language", B(2, 0, 4), Stored::N}}},
    {{0x6322, 0x3052, 0x3072, 0x3082}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{3, L"Headset Language", B(2, 0, 4), Stored::N}}},
    {{0x5595, 0x5598}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Audio Equalizer", B(2, 5, 4), Stored::N},
      {4, L"Audio Source Priority", kSource, Stored::N}}},
    {{0x5596}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Audio Equalizer", B(2, 5, 4), Stored::N},
      {1, L"Headset Language", B(2, 0, 4), Stored::SecondIs14},
      {5, L"Audio Source Priority", kSource, Stored::N}}},
    {{0x5592, 0x5594}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{3, L"Audio Source Priority", kSource, Stored::N},
      {6, L"Headset Language", B(2, 0, 4), Stored::N}}},
    {{0x6811}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(3, 0, 16), Stored::RaisedFrom6},
      {1, L"Audio Equalizer", B(2, 4, 4), Stored::N},
      {4, L"VOX Sensitivity", B(2, 8, 4), Stored::N},
      {6, L"Intercom-velmix Sensitivity", B(2, 12, 4), Stored::N}}},
    {{0x5552}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Audio Equalizer", B(2, 4, 3), Stored::N},
      {2, L"Headset Language", B(3, 0, 4), Stored::N}}},
    {{0x6461, 0x6481, 0x6491}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Background Volume", kBackground, Stored::N}}},
    {{0x6310, 0x6340, 0x3080, 0x3070, 0x6320, 0x6335, 0x6330, 0x5564, 0x4050}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{0, L"Unit Language", B(2, 0, 4), Stored::N}}},
    {{0x6038, 0x6039}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{8, L"VOX Sensitivity", kVox, Stored::NPlus1},
      {10, L"Language", B(2, 4, 4), Stored::N}}},
    {{0x5530, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x6210, 0x5580}, {2, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{4, L"Audio Source Priority", kSource, Stored::N}}},
    {{0x5524, 0x5550}, {2, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{2, L"Audio Source Priority", kSource, Stored::N}}},
    {{0x5580}, {2, 6, 0, 0}, {3, 5, 0, 0, 0},
     {{3, L"Audio Source Priority", kSource, Stored::N},
      {12, L"Audio Equalizer", B(2, 5, 4), Stored::N}}},
    {{0x5570}, {1, 3, 0, 0}, {3, 5, 0, 0, 0},
     {{4, L"Audio Source Priority", kSource, Stored::N}}},
    {{0x5570}, {1, 4, 0, 0}, {4, 5, 0, 0, 0},
     {{3, L"Audio Source Priority", kSource, Stored::N},
      {11, L"Audio Equalizer", B(2, 5, 4), Stored::N}}},
    {{0x5570}, {1, 4, 0, 0}, {3, 5, 0, 0, 0},
     {{3, L"Audio Source Priority", kSource, Stored::N},
      {12, L"Audio Equalizer", B(2, 5, 4), Stored::N}}},
    {{0x5576}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{5, L"Audio Source Priority", kSource, Stored::N}}},
    {{0x5526}, {1, 9, 0, 0}, {3, 5, 0, 0, 0},
     {{4, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5720, 0x6018}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{4, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5622, 0x5624}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Smart Volume Control", kSmart, Stored::N}}},
    {{0x5622, 0x5624, 0x5410}, {1, 1, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Smart Volume Control", kSmart, Stored::N},
      {5, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5622, 0x5410}, {2, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Smart Volume Control", kSmart, Stored::N},
      {5, L"Audio Source Priority", kSource, Stored::N},
      {8, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5624}, {2, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Smart Volume Control", kSmart, Stored::N},
      {4, L"Audio Source Priority", kSource, Stored::N},
      {7, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5510}, {1, 9, 0, 0}, {3, 5, 0, 0, 0},
     {{7, L"Photo Mode", C(1, 0, 1), Stored::N},
      {8, L"Video Mode", C(1, 1, 1), Stored::N},
      {9, L"Video Resolution", C(1, 2, 2), Stored::N},
      {10, L"Timelapse Interval", C(1, 4, 1), Stored::N}}},
    {{0x5510}, {2, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{8, L"Photo Mode", C(1, 0, 1), Stored::N},
      {9, L"Video Mode", C(3, 6, 2), Stored::N},
      {10, L"Video Resolution", C(1, 2, 2), Stored::N},
      {11, L"Timelapse Interval", C(1, 4, 1), Stored::N},
      {12, L"Video Tagging Interval", C(3, 0, 2), Stored::N},
      {13, L"Loop Recording Interval", C(3, 2, 2), Stored::N},
      {14, L"Video Microphone Gain", C(3, 4, 2), Stored::N}}},
    {{0x5510}, {2, 2, 0, 0}, {3, 5, 0, 0, 0},
     {{9, L"Photo Mode", C(1, 0, 1), Stored::N},
      {10, L"Video Mode", C(3, 6, 2), Stored::N},
      {11, L"Video Resolution", C(1, 2, 2), Stored::N},
      {12, L"Timelapse Interval", C(1, 4, 1), Stored::N},
      {13, L"Video Tagging Interval", C(3, 0, 2), Stored::N},
      {14, L"Loop Recording Interval", C(3, 2, 2), Stored::N},
      {15, L"Video Microphone Gain", C(3, 4, 2), Stored::N}}},
    {{0x5510}, {3, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{4, L"Audio Source Priority", kSource, Stored::N},
      {11, L"Photo Mode", C(1, 0, 1), Stored::N},
      {12, L"Video Mode", C(3, 6, 2), Stored::N},
      {13, L"Video Resolution", C(1, 2, 2), Stored::N},
      {14, L"Timelapse Interval", C(1, 4, 1), Stored::N},
      {15, L"Video Tagging Interval", C(3, 0, 2), Stored::N},
      {16, L"Loop Recording Interval", C(3, 2, 2), Stored::N},
      {17, L"Video Microphone Gain", C(3, 4, 2), Stored::N}}},
    {{0x5410}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Smart Volume Control", kSmart, Stored::N},
      {4, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5412, 0x5414}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Smart Volume Control", kSmart, Stored::N},
      {5, L"Audio Source Priority", kSource, Stored::N},
      {7, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5412, 0x5414}, {1, 1, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Smart Volume Control", kSmart, Stored::N},
      {5, L"Audio Source Priority", kSource, Stored::N},
      {8, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5420, 0x5418}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Smart Volume Control", kSmart, Stored::N},
      {5, L"Audio Source Priority", kSource, Stored::N},
      {8, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5416}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Smart Volume Control", kSmart, Stored::N},
      {4, L"Audio Source Priority", kSource, Stored::N},
      {6, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5416}, {1, 1, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Smart Volume Control", kSmart, Stored::N},
      {5, L"Audio Source Priority", kSource, Stored::N},
      {7, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x5416}, {1, 2, 0, 0}, {3, 5, 0, 0, 0},
     {{1, L"Smart Volume Control", kSmart, Stored::N},
      {5, L"Audio Source Priority", kSource, Stored::N},
      {8, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x6010, 0x6012}, {1, 1, 0, 0}, {3, 5, 0, 0, 0},
     {{4, L"VOX Sensitivity", kVox, Stored::NPlus1},
      {9, L"ESS Configuration", B(3, 0, 2), Stored::N},
      {10, L"ESS Sensitivity", B(3, 2, 2), Stored::NPlus1}}},
    {{0x6010, 0x6012}, {1, 2, 0, 0}, {3, 5, 0, 0, 0},
     {{5, L"VOX Sensitivity", kVox, Stored::NPlus1},
      {10, L"ESS Configuration", B(3, 0, 2), Stored::N},
      {11, L"ESS Sensitivity", B(3, 2, 2), Stored::NPlus1}}},
    {{0x6014, 0x6016}, {1, 2, 0, 0}, {3, 5, 0, 0, 0},
     {{5, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x6018}, {1, 1, 0, 0}, {3, 5, 0, 0, 0},
     {{5, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x6026}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{5, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x6028, 0x6030, 0x6032, 0x6036}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{7, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x6034}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{7, L"VOX Sensitivity", kVox, Stored::NPlus1},
      {11, L"ESS Configuration", B(3, 0, 2), Stored::N},
      {12, L"ESS Sensitivity", B(3, 2, 2), Stored::NPlus1}}},
    {{0x6020, 0x6022, 0x6024}, {1, 0, 0, 0}, {3, 5, 0, 0, 0},
     {{2, L"VOX Sensitivity", kVox, Stored::NPlus1}}},
    {{0x6811}, {1, 0, 0, 0}, {3, 5, 0, 0, 1},
     {{0, L"Unit Language", B(3, 0, 16), Stored::RaisedFrom6},
      {1, L"Audio Equalizer", B(2, 4, 4), Stored::N},
      {4, L"VOX Sensitivity", B(2, 8, 4), Stored::N},
      {6, L"Intercom-velmix Sensitivity", B(2, 12, 4), Stored::N}}},
    {{0x3320}, {1, 0, 0, 0}, {3, 5, 0, 0, 1},
     {{0, L"Unit Language", B(4, 0, 4), Stored::RaisedFrom6},
      {1, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {11, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {12, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {14, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
    {{0x3340}, {1, 0, 0, 0}, {3, 5, 0, 0, 1},
     {{1, L"Audio Equalizer", B(2, 5, 4), Stored::N},
      {5, L"Audio Source Priority", kSource, Stored::N},
      {8, L"Unit Language", B(2, 0, 4), Stored::RaisedFrom6}}},
    {{0x3310}, {1, 0, 0, 0}, {3, 5, 0, 0, 2},
     {{0, L"Unit Language", B(4, 0, 4), Stored::RaisedFrom6},
      {2, L"Audio Equalizer", B(4, 11, 4), Stored::N},
      {12, L"VOX Sensitivity", B(2, 0, 3), Stored::NPlus1},
      {13, L"Smart Volume Control", B(2, 3, 3), Stored::N},
      {15, L"Intercom-velmix Sensitivity", B(2, 7, 3), Stored::NPlus1}}},
};

// Turns a list position into the number the record should hold, by the line's rule;
// languageVariant is read only for RaisedFrom6.
int StoredValue(Stored stored, int n, int languageVariant) {
    switch (stored) {
    case Stored::N: return n;
    case Stored::NPlus1: return n + 1;
    case Stored::TenMinusN: return 10 - n;
    case Stored::NPlus8: return n + 8;
    // n = 8 stays 8, n = 9 becomes 11, n = 10 becomes 12.
    case Stored::CzechPortugueseAt11: return n >= 9 ? n + 2 : n;
    // With variant 0, n = 5 stays 5 and n = 6 becomes 7; with variant 1 or 2, n = 6 stays 6.
    case Stored::RaisedFrom6: return languageVariant == 0 && n >= 6 ? n + 1 : n;
    // Every position but 1 yields 0, so choosing item 0 writes 0.
    case Stored::SecondIs7: return n == 1 ? 7 : 0;
    case Stored::SecondIs14: return n == 1 ? 14 : 0;
    }
    // Reached only for a value outside the enumerators, which then stores the position itself.
    return n;
}

// Writes value into width bits from shift upward and leaves every other bit of word alone; bits of
// value above the width are cut off by the mask.
void StoreBits(DWORD& word, int shift, int width, int value) {
    // A width of 32 takes the all-ones mask directly, because shifting a 32-bit 1 left by 32 is
    // undefined; for B(4, 11, 4) the mask is ((1 << 4) - 1) << 11 = 0x7800.
    const DWORD mask = width == 32 ? ~DWORD(0) : ((DWORD(1) << width) - 1) << shift;
    // With that mask and value 3 the field becomes 3 << 11 = 0x1800; value 17 in a 4-bit field at
    // shift 0 keeps only 1. With width 32 the value is still shifted, and every width-32 target in
    // the table has shift 0.
    word = (word & ~mask) | ((DWORD(value) << shift) & mask);
}

// The record before the choice with the line's value of item n written by hand.
CDeviceRecord Expected(const CDeviceRecord& before, const Line& line, int n, int languageVariant) {
    // The copy keeps every field of the pattern record, so any field the choice changes by mistake
    // differs from it.
    CDeviceRecord expected = before;
    const int value = StoredValue(line.stored, n, languageVariant);
    const Target& t = line.target;
    switch (t.store) {
    // Target words are 1-based, hence word - 1: B(2, 0, 3) is m_basicSetting[1].
    case Store::Basic: StoreBits(expected.m_basicSetting[t.word - 1], t.shift, t.width, value); break;
    case Store::Camera: StoreBits(expected.m_cameraSetting[t.word - 1], t.shift, t.width, value); break;
    // Only index 0 of the vox and smart-volume pairs is written; index 1 keeps its pattern value,
    // 7 or 6.
    case Store::VoxWord: expected.m_voxSensitivity[0] = static_cast<DWORD>(value); break;
    case Store::SmartWord: expected.m_smartVolume[0] = static_cast<DWORD>(value); break;
    case Store::SourcePriority: expected.m_nAudioSourcePriority = value; break;
    case Store::BackgroundVolume: expected.m_nBackgroundVolume = value; break;
    }
    // Any item but item 0 also sets bit 10 of basic word 1; item 0 leaves that bit as the record
    // before had it.
    if (line.also == Also::BoostOffUnlessFirst && n != 0) expected.m_basicSetting[0] |= DWORD(1) << 10;
    return expected;
}

// The first and the last item, and the items on either side of where the
// stored value stops following the position.
std::set<int> ItemsToChoose(Stored stored, int count) {
    // The set drops duplicates: a two-item list gives {0, 1}, and an eleven-item
    // CzechPortugueseAt11 list gives {0, 8, 9, 10}, the last position stored as itself and the
    // first stored two higher.
    std::set<int> items = {0, count - 1};
    if (stored == Stored::CzechPortugueseAt11) items.insert({8, 9});
    // A seven-item RaisedFrom6 list gives {0, 5, 6}, the positions on either side of where the
    // raise begins.
    if (stored == Stored::RaisedFrom6) items.insert({5, 6});
    // Lists under every other rule are tried at their first and last items only.
    return items;
}

// The rows whose value cell is a list cell; check boxes and other cell kinds are left out.
std::set<int> ListRows(const CConfigListCtrl& grid) {
    std::set<int> rows;
    for (int r = 0; r < grid.GetItemCount(); ++r)
        if (dynamic_cast<CCellComboBox*>(grid.GetCellCtrl(static_cast<WORD>(r), kValueColumn))) rows.insert(r);
    return rows;
}

// For each layout and each of its models, the grid is built from a pattern record and each listed
// row gets a few item choices; after each, the whole edit record must equal the pattern with only
// that row's value, and any further write, applied.
TEST_F(GridListChoice, EveryListRowStoresEachItemInItsOwnBitsAndNothingElse) {
    // Nothing to look at in this sweep: a hidden window paints nothing.
    main.ShowWindow(SW_HIDE);
    for (const Layout& layout : kLayouts) {
        for (int model : layout.models) {
            // The trace names the model in hex and the version and variants in decimal, so a
            // failure points to one model of one layout.
            SCOPED_TRACE(testing::Message() << std::hex << "model 0x" << model << std::dec << " at " << layout.version.major
                                            << "." << layout.version.minor << "." << layout.version.type << "."
                                            << layout.version.secondary << " capA " << layout.variants.capA << " capB "
                                            << layout.variants.capB << " capC " << layout.variants.capC << " hardware "
                                            << layout.variants.hardware << " language " << layout.variants.language);
            // Every setting word holds set and clear bits, so a write into neighbouring bits or
            // the wrong word shows as a changed field.
            const CDeviceRecord before = PatternRecord(model, layout.version, layout.variants.language);
            // Leaves the main window as recognition would and opens DEVICE SETTING, which builds
            // the grid for this record.
            OpenSettings(model, layout.version, layout.variants, before);
            std::set<int> lineRows;
            for (const Line& line : layout.lines) lineRows.insert(line.row);
            // The listed rows must be exactly the grid's list rows; duplicate lines for one row
            // collapse in the set.
            EXPECT_EQ(lineRows, ListRows(grid));
            for (const Line& line : layout.lines) {
                SCOPED_TRACE(testing::Message() << "row " << line.row);
                // The name catches a line whose row number points at another setting of the grid.
                EXPECT_EQ(std::wstring(line.name), grid.GetItemText(line.row, kNameColumn).GetString());
                const int count = ItemCount(line.row);
                // ItemCount gives 0 when the cell is no list cell, and a list needs two items to
                // offer a choice; being an ASSERT, a failure ends the whole test, not just this
                // row.
                ASSERT_GT(count, 1);
                for (int n : ItemsToChoose(line.stored, count)) {
                    SCOPED_TRACE(testing::Message() << "item " << n);
                    // Each choice starts from the same pattern, so nothing an earlier choice wrote
                    // carries into the next comparison.
                    page.m_editRecord = before;
                    // Sends the notification a pop-up list sends on selection, with the line's
                    // cell made active first.
                    Choose(line.row, n);
                    // Comparing named fields makes a mismatch print which setting differs, such as
                    // B4 or source priority.
                    EXPECT_EQ(FieldsOf(Expected(before, line, n, layout.variants.language)), FieldsOf(page.m_editRecord));
                }
            }
        }
    }
}

// Models whose grid holds no list at that firmware: no row of theirs is a list.
TEST_F(GridListChoice, GridsWithoutListsOfferNoChoice) {
    // Model and firmware pairs whose grid holds no list cell; some of these models have list rows
    // at other firmware: 0x5580 has none at 1.9 but an Audio Source Priority row at 2.0, and
    // 0x5623 none at 1.0 but a VOX row at 1.1.
    const std::pair<int, ListChoiceVersion> cases[] = {
        {0x5560, {1, 0, 0, 0}}, {0x5562, {2, 0, 0, 0}}, {0x5580, {1, 9, 0, 0}}, {0x5530, {1, 0, 0, 0}},
        {0x5623, {1, 0, 0, 0}}, {0x6A01, {1, 0, 0, 0}}, {0x3130, {1, 0, 0, 0}},
    };
    for (const auto& [model, version] : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << model);
        // Empty braces take the variant defaults, capA 3 and capB 5 with the rest 0, and the
        // pattern record gets language variant 0.
        OpenSettings(model, version, {}, PatternRecord(model, version, 0));
        // An empty set means no row's value cell is a list cell.
        EXPECT_EQ(std::set<int>{}, ListRows(grid));
    }
}

}  // namespace
