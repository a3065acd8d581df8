#pragma once
// One simulated camera at a time for the card tests.
#include <filesystem>
#include <string>
#include "sim/ModelUnits.h"

// Replaces the last camera (`unit`, none when empty) by a fresh one of the
// model, named after the running count `units`: no removable drive shown,
// the card's and the reader's folders emptied. Gives the new unit.
inline sim::Device& ReplaceCamera(sim::Simulator& machine, uint16_t model, std::wstring& unit, int& units,
                                  const std::wstring& card, const std::wstring& reader) {
    if (!unit.empty()) machine.Remove(unit);
    for (wchar_t letter = L'R'; letter <= L'Z'; ++letter) machine.HideDrive(letter);
    std::filesystem::remove_all(card);
    std::filesystem::remove_all(reader);
    unit = L"camera" + std::to_wstring(++units);
    sim::UnitOptions options;
    options.model = model;
    sim::AddModelUnit(machine, unit, options, L"");
    return machine.Get(unit);
}
