#pragma once
// The device conversation of the families with two maker interfaces of one
// product id: each section through the interface its kind names, the ready
// poll, the run request when a main section went in, and the restart wait.
#include <windows.h>
#include <optional>
#include "firmware/workers/FirmwareImage.h"

class CUpdaterDlg;

// A failed step: the tag that follows "%s. %s" in the failure text and
// whether the page shows it as a warning.
struct ConversationFailure {
    const wchar_t* tag;
    bool alert;
    bool operator==(const ConversationFailure& other) const;
};

// Sends every section of the long table through the main window's two
// handles, polls the first until the device is ready, asks it to run the new
// firmware when a section of kind 0 went in, and waits for its restart.
std::optional<ConversationFailure> UpdateThroughTwoInterfaces(CUpdaterDlg& main, const FirmwareImage& image);
