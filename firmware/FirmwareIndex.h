#pragma once
// The server's firmware index: which image, version and voice-prompt variants
// the server offers for one model.
#include <functional>
#include <vector>
#include "framework/Strings.h"

class CFirmwareJob;

struct FirmwareIndexQuery {
    CString modelName;         // the model's compact name, as the index writes it
    BOOL fourPartVersion = FALSE;
    CString storedLanguage;    // the voice-prompt language chosen last time
    CString uiLanguageName;    // English name of the UI language when it is applied to voice prompts, else empty
};

// Fills the job (version, server file, voice-prompt entries) from the index
// text; returns the entry to select in the voice list, -1 when there are none.
int ReadFirmwareIndex(const CString& text, const FirmwareIndexQuery& query, CFirmwareJob& job);

// A file name the server may give: letters, digits, '.', '_' and '-', not
// starting with '.'; anything else could leave the download folder.
BOOL IsPlainServerName(const CString& name);

// Hands each non-empty line of a server list to `line` as its fields, until
// `line` returns false. Up to three ':' separators are taken, the last field
// keeps any further ':'; a separator at the start of what is left, or an
// empty field before it, ends the splitting. Fields are trimmed; one field
// more than separators taken.
void ReadIndexLines(const CString& text, const std::function<bool(const std::vector<CString>&)>& line);
