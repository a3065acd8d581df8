#pragma once
// The program's settings file: five choices of the user kept from one run to
// the next as key=value lines in the IMG folder beside the program.
#include "framework/Strings.h"

struct ProgramSettings {
    CString managerVersion = L"v0.0";
    int language = 0;
    BOOL applyToVoicePrompt = TRUE;
    int targetModel = 0;
    CString firmwareLanguage;   // English name; the reader's caller starts it at language 0's name
    CString currentPath;
};

// "<program folder>IMG\OxuBluetoothDeviceManager.plixoconf"; empty without a program file name.
CString GetSettingsFilePath();

// Applies every line of `text` that names a known key; later lines win.
void ParseSettingsText(const CString& text, ProgramSettings& settings);
// The file's lines in their fixed order, each ending in "\n".
CString FormatSettingsText(const ProgramSettings& settings);

// Reads the file at `path` over `settings`; a missing or unreadable file leaves them.
void ReadSettingsFrom(const CString& path, ProgramSettings& settings);
// Writes the file, creating the IMG folder when it is missing; FALSE when it could not.
BOOL WriteSettingsTo(const CString& path, const ProgramSettings& settings);
