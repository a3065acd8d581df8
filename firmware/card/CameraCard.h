#pragma once
// The routines both camera stages use on a camera's memory card: the
// card-mode commands, the search for the card's removable drive, the version
// file, and the copy of the camera firmware onto the card with its check.
// Each stage maps a routine's result to its own tag and text.
#include <windows.h>
#include <cstdio>
#include "firmware/Md5.h"
#include "framework/Strings.h"

// Camera commands of the 1023-byte form; every byte after the command is 0.
constexpr BYTE HID_CMD_CARD_MODE_ON = 0x20;
constexpr BYTE HID_CMD_CARD_MODE_OFF = 0x21;
constexpr BYTE HID_CMD_CARD_MODE_STATE = 0x22;

// Sends a card-mode command; with `presented`, the state reply's byte 3
// (non-zero while the card is shown to the computer). FALSE when the
// exchange fails.
BOOL SendCardCommand(HANDLE* handle, BYTE command, BYTE* presented = nullptr);

// The file operations the card routines make, so a test can put a card that
// writes short or reads back other bytes under them.
class CCardFiles {
public:
    virtual ~CCardFiles() = default;
    virtual FILE* Open(const CString& path, const wchar_t* mode);
    virtual size_t Write(const void* data, size_t length, FILE* file);
    virtual size_t Read(void* data, size_t length, FILE* file);
    // CFile::Rename, which never replaces an existing name; FALSE on its exception.
    virtual BOOL Rename(const CString& from, const CString& to);
    // The size as CreateFileW and GetFileSize give it; INVALID_FILE_SIZE when it does not open.
    virtual DWORD Size(const CString& path);
    BOOL Exists(const CString& path);
    // Deletes the file when it is there; FALSE when it is there afterwards.
    virtual BOOL DeleteIfPresent(const CString& path);
};
CCardFiles& RealCardFiles();

// The MD5 of the file read in 1,024-byte pieces; FALSE when it does not open.
BOOL DigestOfFile(const CString& path, BYTE digest[kMd5DigestLength], CCardFiles& files = RealCardFiles());

// The drive letters that are removable drives now, as GetLogicalDrives' bits.
DWORD NoteRemovableDrives();
// "X:\" + name.
CString CardPath(wchar_t drive, const wchar_t* name);
// The card drive: a removable drive whose root holds `versionFile`. A drive
// that was not among `before` (noted before card mode went on) is taken
// first, lowest letter first, so the firmware cannot go to another camera's
// card in a reader; only when none appeared the lowest letter. 0: none.
wchar_t FindCardDrive(const wchar_t* versionFile, DWORD before);

struct CardVersion {
    int major = 0;
    int minor = 0;
};
// The version file's lines joined, split at '.': the first field the major,
// the second the minor, each decimal (a missing or non-numeric field 0).
// FALSE when the file does not open.
BOOL ReadCardVersion(const CString& path, CardVersion* version);

// The camera firmware as it must arrive on the card.
struct CardCopySource {
    const BYTE* data;
    DWORD length;
    const BYTE* digest;  // kMd5DigestLength bytes
};

enum class CardCopyResult {
    Copied,         // the final file has the digest and the size of the source
    NotCreated,     // the part file could not be created; nothing written
    ShortWrite,     // part file deleted
    RenameFailed,   // part and final file deleted
    NotReadable,    // the final file did not open for its digest
    DigestDiffers,  // part and final file deleted
    SizeDiffers,    // final file deleted
};

// Writes the source as `partFile` in one write, renames it to `finalFile`,
// reads the final file back in 1,024-byte pieces for its MD5, and compares
// its size.
CardCopyResult CopyToCard(wchar_t drive, const wchar_t* partFile, const wchar_t* finalFile,
                          const CardCopySource& source, CCardFiles& files = RealCardFiles());

// After a failure once card mode went on: a part or final file of this
// update whose digest was not confirmed is deleted first, and only when that
// worked the card is handed back (HID_CMD_CARD_MODE_OFF once, its result not
// looked at), so the camera never installs an unchecked file.
void HandCardBack(HANDLE* handle, wchar_t drive, const wchar_t* partFile, const wchar_t* finalFile,
                  bool digestConfirmed, CCardFiles& files = RealCardFiles());
