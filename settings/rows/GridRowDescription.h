#pragma once
// How one settings-grid row is described: its name, its cell, the setting
// behind the cell (read and written through the edit record) and when its
// cell is greyed. Row lists are constexpr arrays of these, one per model
// variant; the grid is filled from them, and a row's setting is written back
// through the same description (WriteCheck, WriteSelection).
#include <windows.h>
#include "device/DeviceRecord.h"
#include "framework/Strings.h"
#include "settings/rows/ResolvedGridRow.h"
#include "text/UiLanguage.h"

namespace settings {

// What the builder needs to know about the connected device besides the
// settings being edited.
struct GridContext {
    int model = 0;                    // the main window's target model
    const CDeviceRecord& device;      // as read from the device: versions, language variant
    const CDeviceRecord& edit;        // the page's edit record: every value shown
    int hidCapA = 0;
    int hidCapB = 0;
    int hidCapC = 0;
    int hardwareVariant = 0;
    int uiLanguage = 0;
    // How many setting words the unit reported: a row whose setting lies in a
    // later word is greyed, since a save sends only the words reported. 0: no
    // word was read, and the save refuses instead.
    int settingWords = 0;
};

// One text in a given UI language.
using TextFn = CString (*)(int uiLanguage);

template <const wchar_t* const (&Table)[UI_LANG_COUNT]>
CString TableText(int uiLanguage) { return Table[ClampUiLanguage(uiLanguage)]; }

template <auto& Table, int Item>
CString TableItem(int uiLanguage) { return Table[ClampUiLanguage(uiLanguage)][Item]; }

struct ItemList {
    const TextFn* items = nullptr;
    int count = 0;
};

template <int N>
constexpr ItemList Items(const TextFn (&items)[N]) { return {items, N}; }

// The setting behind a cell, as a number the cell shows and a number it stores.
struct SettingAccess {
    int (*read)(const CDeviceRecord& record) = nullptr;
    void (*write)(CDeviceRecord& record, int value) = nullptr;
};

template <auto Getter, auto Setter>
constexpr SettingAccess Accessor{
    [](const CDeviceRecord& r) -> int { return (r.*Getter)(); },
    [](CDeviceRecord& r, int value) { (r.*Setter)(value); }};

template <auto Field>
constexpr SettingAccess Flag{
    [](const CDeviceRecord& r) -> int { return r.*Field; },
    [](CDeviceRecord& r, int value) { r.*Field = value; }};

// Bit `Bit` of setting word B`Word`.
template <int Word, int Bit>
constexpr SettingAccess WordBit{
    [](const CDeviceRecord& r) -> int { return (r.m_basicSetting[Word - 1] >> Bit) & 1; },
    [](CDeviceRecord& r, int value) {
        const DWORD mask = DWORD(1) << Bit;
        r.m_basicSetting[Word - 1] = value ? (r.m_basicSetting[Word - 1] | mask) : (r.m_basicSetting[Word - 1] & ~mask);
    }};

// A check cell shows Enable when its setting reads non-zero (Set) or zero (Clear).
enum class Sense { EnableWhenSet, EnableWhenClear };

// A list cell's selection from the stored value, and back.
enum class IndexTransform { Value, ValueMinus1, TenMinusValue, ValueMinus8 };

int SelectionFromValue(IndexTransform transform, int value);
int ValueFromSelection(IndexTransform transform, int selection);

enum class Greying { Untouched, Enabled, Disabled };
using GreyRule = Greying (*)(const GridContext& context);
using ItemPicker = ItemList (*)(const GridContext& context);
// Per-row code run after the row's setting was written: an exclusion, a
// forced value or a coupled row.
using RowEffect = void (*)(CDeviceRecord& edit, int storedValue);

// What fills a help text's placeholders: nothing (the text is shown as it
// is), the UI-language entries of up to two name tables, or the model's name.
enum class HelpFill { AsIs, Names, ModelName };

// The help box a row's help cell opens: its text, what fills it, its height
// (every box is 520 wide).
struct HelpTopic {
    TextFn text = nullptr;
    int height = 0;
    HelpFill fill = HelpFill::AsIs;
    TextFn names[2] = {nullptr, nullptr};
};

constexpr HelpTopic HelpAsIs(TextFn text, int height) { return {text, height, HelpFill::AsIs, {nullptr, nullptr}}; }
constexpr HelpTopic HelpNamed(TextFn text, int height, TextFn first, TextFn second = nullptr) {
    return {text, height, HelpFill::Names, {first, second}};
}
constexpr HelpTopic HelpWithModelName(TextFn text, int height) {
    return {text, height, HelpFill::ModelName, {nullptr, nullptr}};
}

// A help topic chosen when "?" is pressed, from the settings being edited.
using HelpPicker = HelpTopic (*)(const GridContext& context);

constexpr int kHelpBoxWidth = 520;

// The topic's text in the UI language, its placeholders filled in turn; a
// '%' that fills nothing is shown as it is.
CString HelpText(const HelpTopic& topic, int uiLanguage, int model);

struct RowDescription {
    TextFn name = nullptr;
    GridCellKind kind = GridCellKind::None;
    SettingAccess setting;
    Sense sense = Sense::EnableWhenSet;                  // check rows
    ItemList items;                                      // list rows
    ItemPicker pickItems = nullptr;                      // list rows whose items follow a setting
    IndexTransform transform = IndexTransform::Value;    // list rows
    GreyRule grey = nullptr;
    HelpTopic help;                                      // no text: the help cell opens nothing
    bool helpCell = true;
    bool helpPressRefreshes = false;                     // a help press without a topic refreshes the page
    bool captions = true;
    RowEffect effect = nullptr;                          // after a write, the forced values of other settings
    HelpPicker pickHelp = nullptr;                       // rows whose help follows a setting
    bool rebuildWhenSet = false;                         // the grid is built anew when a click leaves the setting set
    // Where a click on the row that controls this one greys it otherwise
    // than the builder does: the greying that click gives.
    GreyRule clickGrey = nullptr;
    bool greysOthersOnClick = false;                     // after a click here every clickGrey stands until the next build

    ItemList ItemsFor(const GridContext& context) const { return pickItems ? pickItems(context) : items; }
    HelpTopic HelpFor(const GridContext& context) const { return pickHelp ? pickHelp(context) : help; }
};

constexpr RowDescription Check(TextFn name, SettingAccess setting, Sense sense, GreyRule grey = nullptr) {
    RowDescription row;
    row.name = name;
    row.kind = GridCellKind::Check;
    row.setting = setting;
    row.sense = sense;
    row.grey = grey;
    return row;
}

constexpr RowDescription List(TextFn name, ItemList items, SettingAccess setting,
                              IndexTransform transform, GreyRule grey = nullptr) {
    RowDescription row;
    row.name = name;
    row.kind = GridCellKind::List;
    row.setting = setting;
    row.items = items;
    row.transform = transform;
    row.grey = grey;
    return row;
}

constexpr RowDescription PickedList(TextFn name, ItemPicker pick, SettingAccess setting,
                                    IndexTransform transform, GreyRule grey = nullptr) {
    RowDescription row = List(name, {}, setting, transform, grey);
    row.pickItems = pick;
    return row;
}

constexpr RowDescription Greyed(RowDescription row, GreyRule grey) {
    row.grey = grey;
    return row;
}

constexpr RowDescription WithHelp(RowDescription row, HelpTopic help) {
    row.help = help;
    return row;
}

constexpr RowDescription WithEffect(RowDescription row, RowEffect effect) {
    row.effect = effect;
    return row;
}

constexpr RowDescription WithPickedHelp(RowDescription row, HelpPicker pick) {
    row.pickHelp = pick;
    return row;
}

// A row whose greying after a click on its controlling row differs from the
// builder's.
constexpr RowDescription GreyedAfterClick(RowDescription row, GreyRule afterClick) {
    row.clickGrey = afterClick;
    return row;
}

// A row whose click greys the rows that depend on it their own way (their
// clickGrey), from then on until the grid is built again.
constexpr RowDescription GreysOthersOnClick(RowDescription row) {
    row.greysOthersOnClick = true;
    return row;
}

// A row that switches other settings off when it is switched on, and then
// has the whole grid built again to show them off.
constexpr RowDescription Exclusive(RowDescription row, RowEffect switchOthersOff) {
    row.effect = switchOthersOff;
    row.rebuildWhenSet = true;
    return row;
}

// The rows the builder shows: the first `count` rows of a row list.
struct GridRowList {
    const RowDescription* rows = nullptr;
    int count = 0;
};

template <int N>
constexpr GridRowList Rows(const RowDescription (&rows)[N], int count = N) { return {rows, count < N ? count : N}; }

// Whose greying a row shows: the builder's, or, once a row that greys
// others on its click was clicked, that click's where the row has one.
enum class GreyingBy { Builder, Click };

// One row with every text, mark, selection and greying decided.
ResolvedGridRow ResolveRow(const RowDescription& row, const GridContext& context,
                           GreyingBy greying = GreyingBy::Builder);

// The user's choice written into the edit record: a check cell's Enable
// (true) or Disable, a list cell's item index.
void WriteCheck(const RowDescription& row, CDeviceRecord& edit, bool enable);
void WriteSelection(const RowDescription& row, CDeviceRecord& edit, int selection);

}  // namespace settings
