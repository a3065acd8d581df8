#pragma once
// The check for a newer version of the program: the server's update list,
// the offer, and the trust check of the downloaded installer.
#include "framework/Strings.h"

// The program's own version.
constexpr int kManagerVersionMajor = 1;
constexpr int kManagerVersionMinor = 2;
constexpr int kManagerVersionThird = 0;

// What the update list "Software" says of this program.
struct UpdateList {
    int major = kManagerVersionMajor;
    int minor = kManagerVersionMinor;
    int third = kManagerVersionThird;
    // The installer of the product's line (or, without one, of the last
    // three-field line); empty when the list names none.
    CString installer;
};

UpdateList ParseUpdateList(const char* text);
BOOL IsNewerManagerVersion(int major, int minor, int third);
// The server's installer name is used as a file name on disk and in the
// URL: only letters, digits, '.', '_' and '-', ending in ".exe".
bool IsPlainInstallerName(const CString& name);
// TRUE only for a file with a valid Authenticode signature from a trusted publisher.
BOOL IsInstallerTrusted(const CString& path);

CString GetUpdateOfferText(int uiLanguage, int major, int minor, int third);
CString GetUpdateDownloadingText(int uiLanguage);
CString GetUpdateDownloadedText(int uiLanguage);
CString GetUpdateFileFilterText();
CString GetInstallerNotTrustedText(int uiLanguage);
