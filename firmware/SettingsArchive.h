#pragma once
// The settings archive: the device's settings as recognition read them, kept
// in "IMG" before its firmware is updated, one file per model.
#include "framework/Strings.h"

class CDeviceRecord;

// The archive's lines ("key=value\n"); the record's archive date must be set.
CString BuildSettingsArchiveText(const CDeviceRecord& record);
// "<program folder>IMG\<compact name of model>.plixoarch".
CString GetSettingsArchivePath(const CString& programFolder, int model);
