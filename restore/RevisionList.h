#pragma once
// The server's "Revisions" list: which images of the archived firmware
// version the server still holds for one model, one per voice-prompt
// language where the model has several.
#include "framework/Strings.h"

class CDeviceRecord;
class CFirmwareJob;

struct RevisionQuery {
    CString modelName;            // the target model's compact name
    BOOL fourPartVersion = FALSE; // versions written a.b.c.d
    CString storedLanguage;       // the voice-prompt language of the last firmware job
};

struct RevisionMatch {
    BOOL found = FALSE;  // an image of the archived version is listed
    int selected = -1;   // the voice-prompt entry to select, -1 without entries
};

// Fills the job (version, server file, voice-prompt entries) from the list.
RevisionMatch ReadRevisionList(const CString& text, const RevisionQuery& query, const CDeviceRecord& archived,
                               CFirmwareJob& job);

// What a list line may name: a plain file name of at most 128 characters,
// and a language of at most 64 characters without control characters or '='
// (it is saved in the settings file as a value).
BOOL IsRevisionFileName(const CString& file);
BOOL IsRevisionLanguage(const CString& language);

// 8-bit text in the ANSI code page, converted as a whole.
CString AnsiBytesToText(const char* bytes, int count);
