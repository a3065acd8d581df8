/*
 * Card-side helpers for the camera stages: the HID card-mode commands, finding the card among
 * removable drives by its version file, reading that file, and copying firmware onto the card. The
 * copy writes under a part name, renames it, then reads it back for its MD5 and size. CCardFiles
 * carries the opening, writing, reading, renaming, sizing and deleting for CopyToCard,
 * DigestOfFile and HandCardBack, and RealCardFiles gives one shared instance for normal runs.
 * Drive sets travel as GetLogicalDrives-style bitmasks with bit 0 for A, so a mask from
 * NoteRemovableDrives taken before card mode can be compared with the drives FindCardDrive sees
 * afterwards.
 */
#include "firmware/card/CameraCard.h"
#include <memory>
#include "firmware/workers/HidPartTransfer.h"
#include "framework/Files.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"

namespace {

// Read-buffer size for the digest; any size gives the same MD5 and only sets the number of reads,
// e.g. a 2,500-byte file takes reads of 1,024, 1,024 and 452 bytes, then one of 0.
constexpr size_t kDigestPiece = 1024;

bool IsRemovable(wchar_t letter) {
    // Builds the root "X:\" with its terminating 0, the form GetDriveTypeW takes for a drive root.
    const wchar_t root[] = {letter, L':', L'\\', 0};
    return platform::Win32().GetDriveTypeW(root) == DRIVE_REMOVABLE;
}

bool HoldsFile(wchar_t letter, const wchar_t* name) {
    CFileFind finder;
    return finder.FindFile(CardPath(letter, name)) != FALSE;
}

}  // namespace

BOOL DigestOfFile(const CString& path, BYTE digest[kMd5DigestLength], CCardFiles& files) {
    FILE* file = files.Open(path, L"rb");
    if (!file) return FALSE;
    MD5_CTX context;
    MD5Init(&context);
    BYTE piece[kDigestPiece];
    // A Read of 0 bytes ends the loop, and the digest covers every byte read before it.
    for (size_t read; (read = files.Read(piece, sizeof piece, file)) > 0;)
        MD5Update(&context, piece, static_cast<unsigned int>(read));
    fclose(file);
    MD5Final(digest, &context);
    return TRUE;
}

BOOL SendCardCommand(HANDLE* handle, BYTE command, BYTE* presented) {
    // Zero-filled, and byte 3 is copied out only after the exchange succeeded, so `presented` is
    // left untouched when it fails.
    BYTE reply[kHidReplyLength] = {};
    if (!SendHidCommand(handle, command, nullptr, 0, reply)) return FALSE;
    if (presented) *presented = reply[3];
    return TRUE;
}

FILE* CCardFiles::Open(const CString& path, const wchar_t* mode) {
    FILE* file = nullptr;
    // _wfopen_s returns 0 on success; any error gives nullptr, which the callers take as "did not
    // open".
    return _wfopen_s(&file, path, mode) == 0 ? file : nullptr;
}

size_t CCardFiles::Write(const void* data, size_t length, FILE* file) { return fwrite(data, 1, length, file); }

size_t CCardFiles::Read(void* data, size_t length, FILE* file) { return fread(data, 1, length, file); }

BOOL CCardFiles::Rename(const CString& from, const CString& to) {
    try {
        CFile::Rename(from, to);
        return TRUE;
    } catch (CFileException* error) {
        // MFC throws heap-allocated CFileException pointers; Delete frees this one before FALSE is
        // returned.
        error->Delete();
        return FALSE;
    }
}

DWORD CCardFiles::Size(const CString& path) {
    // Share mode 0 asks for exclusive access, so a file still held open elsewhere gives
    // INVALID_FILE_SIZE, which CopyToCard then sees as a size that differs.
    HANDLE file = ::CreateFileW(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return INVALID_FILE_SIZE;
    const DWORD size = ::GetFileSize(file, nullptr);
    ::CloseHandle(file);
    return size;
}

BOOL CCardFiles::Exists(const CString& path) { return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

BOOL CCardFiles::DeleteIfPresent(const CString& path) {
    if (Exists(path)) ::DeleteFileW(path);
    // The result is a fresh existence check, not DeleteFileW's result: an absent file gives TRUE,
    // and a file the delete could not remove gives FALSE.
    return !Exists(path);
}

CCardFiles& RealCardFiles() {
    // Function-local static, built on the first call and shared by every default argument that
    // names RealCardFiles.
    static CCardFiles files;
    return files;
}

DWORD NoteRemovableDrives() {
    const DWORD drives = platform::Win32().GetLogicalDrives();
    DWORD removable = 0;
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
        // The letter's bit in GetLogicalDrives' mask: A is bit 0, so C gives 1 << 2 = 4.
        const DWORD bit = 1u << (letter - L'A');
        if ((drives & bit) && IsRemovable(letter)) removable |= bit;
    }
    return removable;
}

CString CardPath(wchar_t drive, const wchar_t* name) {
    CString path;
    path.Format(L"%c:\\%s", drive, name);
    return path;
}

wchar_t FindCardDrive(const wchar_t* versionFile, DWORD before) {
    const DWORD removable = NoteRemovableDrives();
    wchar_t lowest = 0;
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
        const DWORD bit = 1u << (letter - L'A');
        if (!(removable & bit) || !HoldsFile(letter, versionFile)) continue;
        // Letters run from A to Z, so the first new drive found is the lowest new one. Example: E
        // was noted before, F is new, and both hold the file: F is returned. If F had also been
        // noted before, E would be returned.
        if (!(before & bit)) return letter;
        if (!lowest) lowest = letter;
    }
    return lowest;
}

BOOL ReadCardVersion(const CString& path, CardVersion* version) {
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText)) return FALSE;
    CString text, line;
    while (file.ReadString(line)) text += line;
    file.Close();
    const int firstPoint = text.Find(L'.');
    const CString majorField = firstPoint < 0 ? text : text.Left(firstPoint);
    CString minorField;
    if (firstPoint >= 0) {
        const int secondPoint = text.Find(L'.', firstPoint + 1);
        // Example: "2.15.7" gives major "2" and minor "15"; "4" alone leaves minorField empty,
        // which _wtoi turns into 0.
        minorField = secondPoint < 0 ? text.Mid(firstPoint + 1) : text.Mid(firstPoint + 1, secondPoint - firstPoint - 1);
    }
    version->major = _wtoi(majorField);
    version->minor = _wtoi(minorField);
    return TRUE;
}

CardCopyResult CopyToCard(wchar_t drive, const wchar_t* partFile, const wchar_t* finalFile,
                          const CardCopySource& source, CCardFiles& files) {
    const CString partPath = CardPath(drive, partFile), finalPath = CardPath(drive, finalFile);
    // Writing under the part name first means the final name, which the camera looks for, appears
    // only through the rename after the write finished.
    FILE* part = files.Open(partPath, L"wb");
    if (!part) return CardCopyResult::NotCreated;
    const size_t written = files.Write(source.data, source.length, part);
    fclose(part);
    if (written < source.length) {
        files.DeleteIfPresent(partPath);
        return CardCopyResult::ShortWrite;
    }
    // Both names are deleted, so neither the unrenamed part file nor any older file under the
    // final name stays on the card.
    if (!files.Rename(partPath, finalPath)) {
        files.DeleteIfPresent(partPath);
        files.DeleteIfPresent(finalPath);
        return CardCopyResult::RenameFailed;
    }
    BYTE digest[kMd5DigestLength];
    // The digest is taken from the bytes that read back under the final name, not from the buffer
    // that was written.
    if (!DigestOfFile(finalPath, digest, files)) return CardCopyResult::NotReadable;
    if (memcmp(digest, source.digest, kMd5DigestLength) != 0) {
        files.DeleteIfPresent(partPath);
        files.DeleteIfPresent(finalPath);
        return CardCopyResult::DigestDiffers;
    }
    if (files.Size(finalPath) != source.length) {
        files.DeleteIfPresent(finalPath);
        return CardCopyResult::SizeDiffers;
    }
    return CardCopyResult::Copied;
}

void HandCardBack(HANDLE* handle, wchar_t drive, const wchar_t* partFile, const wchar_t* finalFile,
                  bool digestConfirmed, CCardFiles& files) {
    // A drive of 0 means no copy wrote to a card, and a confirmed digest means the file may stay;
    // either way nothing is deleted and the card-mode-off command follows directly.
    if (drive && !digestConfirmed) {
        const bool partGone = files.DeleteIfPresent(CardPath(drive, partFile)) != FALSE;
        const bool finalGone = files.DeleteIfPresent(CardPath(drive, finalFile)) != FALSE;
        // If either file is still there, card mode stays on and no command is sent, so the camera
        // does not get the card back with that file on it.
        if (!partGone || !finalGone) return;
    }
    SendCardCommand(handle, HID_CMD_CARD_MODE_OFF);
}
