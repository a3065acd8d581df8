#pragma once
// The model catalogue: the names of every known model code and the settings
// pages the program offers for a model and firmware version.
#include <windows.h>
#include "framework/Strings.h"

enum SettingsPageKind {
    SETTINGS_KIND_BASIC = 1,
    SETTINGS_KIND_SPEED_DIAL = 2,
    SETTINGS_KIND_FM_RADIO = 3,
};

// One model, or several codes of one model that share both names (and so one
// settings archive). Unused code slots are 0.
struct ModelNameEntry {
    int codes[3];
    const wchar_t* displayName;   // shown in messages and help texts
    const wchar_t* fileName;      // names the model's files and its entries on the firmware server
};

// The whole catalogue, also read by the test tools that play the firmware server.
extern const ModelNameEntry g_modelNames[];
extern const int g_modelNameCount;

// Display name (compact FALSE) or file-name form (compact TRUE); "" for an unknown code.
CString GetModelName(int code, BOOL compact);
void GetModelName(CString* out, int code, BOOL compact);
void GetModelName(CString& out, int code, BOOL compact);

// Fills the settings-page list of a device; hardwareVariant 4 drops the FM
// radio page of some models.
void GetSettingsPages(int code, int major, int minor, int* count, int kinds[3], int* index, int hardwareVariant);
void ClearSettingsPages(int* count, int kinds[3], int* index);
