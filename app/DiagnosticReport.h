#pragma once
// The report a user can send to support: program, device, Windows and the
// USB devices present. The only log the program writes.
#include "framework/Strings.h"

class CUpdaterDlg;

// The whole report, lines ending in "\n"; `status` is the guide line's text.
CString BuildDiagnosticReport(const CUpdaterDlg& main, const CString& status);
