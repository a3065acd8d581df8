#pragma once
// Which setting words a setting changes, learnt from the setting's own
// setter. A save sends only the setting words the unit reported, so a setting
// that lies in a later word is greyed and takes no change, on the grid and in
// the classic rows alike.
#include <functional>
#include "device/DeviceRecord.h"

namespace settings {

using SettingSetter = std::function<void(CDeviceRecord& record, int value)>;

// Whether the setting `set` writes lies in a setting word beyond the first
// `reportedWords`: a word its setter changes between two values lies beyond
// them. None does while no word was reported: the save refuses then.
bool LiesBeyondReportedWords(const CDeviceRecord& edit, int reportedWords, const SettingSetter& set);

}  // namespace settings
