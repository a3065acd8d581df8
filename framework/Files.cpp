/*
 * Wraps Win32 file handles, C runtime streams, file searches and the common file dialogs, and
 * turns each failure into a thrown CFileException*. CFile maps its flag bits onto CreateFileW
 * arguments and reports failures through ThrowFileError, which classifies the Win32 error by
 * kCauseOfOsError. CStdioFile opens through CFile::Open and then hands the handle to a C runtime
 * stream, after which the stream owns it and m_hFile only mirrors it. CFileFind reads one result
 * ahead, and CFileDialog loads the common dialog library on first use.
 */
#include "framework/Files.h"
#include "framework/SystemLibraries.h"
#include <fcntl.h>
#include <io.h>
#include <cerrno>
#include <cstdlib>

namespace {

struct OsErrorCause { LONG osError; int cause; };

// Several system errors share one cause; a code absent from the table becomes genericException.
const OsErrorCause kCauseOfOsError[] = {
    {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound},
    {ERROR_PATH_NOT_FOUND, CFileException::badPath},
    {ERROR_INVALID_NAME, CFileException::badPath},
    {ERROR_BAD_PATHNAME, CFileException::badPath},
    {ERROR_INVALID_DRIVE, CFileException::badPath},
    {ERROR_TOO_MANY_OPEN_FILES, CFileException::tooManyOpenFiles},
    {ERROR_ACCESS_DENIED, CFileException::accessDenied},
    {ERROR_ALREADY_EXISTS, CFileException::accessDenied},
    {ERROR_FILE_EXISTS, CFileException::accessDenied},
    {ERROR_WRITE_PROTECT, CFileException::accessDenied},
    {ERROR_INVALID_HANDLE, CFileException::invalidFile},
    {ERROR_CURRENT_DIRECTORY, CFileException::removeCurrentDir},
    {ERROR_SHARING_VIOLATION, CFileException::sharingViolation},
    {ERROR_LOCK_VIOLATION, CFileException::lockViolation},
    {ERROR_DISK_FULL, CFileException::diskFull},
    {ERROR_HANDLE_DISK_FULL, CFileException::diskFull},
    {ERROR_HANDLE_EOF, CFileException::endOfFile},
};

[[noreturn]] void ThrowFileError(LONG osError, const wchar_t* fileName) {
    auto* error = new CFileException;
    error->SetFromOsError(osError, fileName);
    throw error;
}

// The system error behind a failed C runtime stream call.
LONG StreamOsError() { return _doserrno ? _doserrno : ERROR_WRITE_FAULT; }

DWORD AccessOf(UINT flags) {
    // Read-write is tested first, so modeWrite|modeReadWrite asks for both accesses; with neither
    // bit set the file is opened for reading only.
    if (flags & CFile::modeReadWrite) return GENERIC_READ | GENERIC_WRITE;
    return (flags & CFile::modeWrite) ? GENERIC_WRITE : GENERIC_READ;
}

DWORD ShareModeOf(UINT flags) {
    const DWORD deletion = (flags & CFile::osShareDelete) ? FILE_SHARE_DELETE : 0;
    // Bits 0x70 hold the share mode. Example: shareDenyWrite|osShareDelete (0x100020) gives
    // FILE_SHARE_READ|FILE_SHARE_DELETE, while shareExclusive or no share bits share nothing but
    // deletion.
    switch (flags & 0x70) {
    case CFile::shareDenyWrite: return FILE_SHARE_READ | deletion;
    case CFile::shareDenyRead: return FILE_SHARE_WRITE | deletion;
    case CFile::shareDenyNone: return FILE_SHARE_READ | FILE_SHARE_WRITE | deletion;
    default: return deletion;
    }
}

DWORD CreationOf(UINT flags) {
    // modeCreate alone truncates an existing file (CREATE_ALWAYS); with modeNoTruncate an existing
    // file keeps its contents.
    if (!(flags & CFile::modeCreate)) return OPEN_EXISTING;
    return (flags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
}

// fdopen mode of a CFile open; the file was already created or truncated.
const char* StreamModeOf(UINT flags) {
    const bool binary = flags & CFile::typeBinary;
    if (flags & CFile::modeReadWrite) return binary ? "r+b" : "r+t";
    if (flags & CFile::modeWrite) return binary ? "wb" : "wt";
    return binary ? "rb" : "rt";
}

// Position of the last character that ends a folder or drive, -1 for none.
int LastSeparator(const CString& path) {
    // Example: for "C:\data\*.txt" the last separator is at 7, for "C:*.txt" at 1, and for "*.txt"
    // there is none, so FindFile's folder prefix becomes "C:\data\", "C:" or empty.
    int last = -1;
    for (int i = 0; i < path.GetLength(); ++i) {
        if (path[i] == L'\\' || path[i] == L'/' || path[i] == L':') last = i;
    }
    return last;
}

}  // namespace

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CFileException::CFileException(int cause, LONG osError, const wchar_t* fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

void CFileException::SetFromOsError(LONG osError, const wchar_t* fileName) {
    m_cause = genericException;
    // The whole table is scanned, so a code listed twice takes its last cause.
    for (const OsErrorCause& row : kCauseOfOsError) {
        if (row.osError == osError) m_cause = row.cause;
    }
    m_lOsError = osError;
    m_strFileName = fileName;
}

CFile::~CFile() {
    if (m_hFile != INVALID_HANDLE_VALUE) CloseHandle(m_hFile);
}

BOOL CFile::Open(const wchar_t* fileName, UINT openFlags, CFileException* error) {
    // Close is virtual, so reopening a CStdioFile closes its stream too, and that close may throw
    // if buffered data cannot be written.
    Close();
    HANDLE file = CreateFileW(fileName, AccessOf(openFlags), ShareModeOf(openFlags), nullptr,
                              CreationOf(openFlags), FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // The object stays closed when opening fails.
        if (error) error->SetFromOsError(GetLastError(), fileName);
        return FALSE;
    }
    m_hFile = file;
    m_strFileName = fileName;
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
    DWORD read = 0;
    // A zero count skips the system call; a successful ReadFile that reads 0 bytes means the end
    // of the file.
    if (count > 0 && !ReadFile(m_hFile, buffer, count, &read, nullptr)) ThrowLastError();
    return read;
}

void CFile::Write(const void* buffer, UINT count) {
    DWORD written = 0;
    if (count == 0) return;
    if (!WriteFile(m_hFile, buffer, count, &written, nullptr)) ThrowLastError();
    // A write that succeeds with fewer bytes than asked is reported as a full disk.
    if (written < count) ThrowFileError(ERROR_DISK_FULL, m_strFileName);
}

void CFile::Flush() {
    if (m_hFile != INVALID_HANDLE_VALUE && !FlushFileBuffers(m_hFile)) ThrowLastError();
}

void CFile::Close() {
    if (m_hFile != INVALID_HANDLE_VALUE) CloseHandle(m_hFile);
    // The name is cleared too, so errors thrown afterwards from a closed object carry no file
    // name.
    m_hFile = INVALID_HANDLE_VALUE;
    m_strFileName.Empty();
}

void CFile::Rename(const wchar_t* oldName, const wchar_t* newName) {
    if (!MoveFileW(oldName, newName)) ThrowFileError(GetLastError(), oldName);
}

void CFile::Remove(const wchar_t* fileName) {
    if (!DeleteFileW(fileName)) ThrowFileError(GetLastError(), fileName);
}

void CFile::ThrowLastError() const {
    ThrowFileError(GetLastError(), m_strFileName);
}

CStdioFile::~CStdioFile() {
    // The stream owns the handle; the base destructor must not close it again.
    if (m_pStream) fclose(m_pStream);
    m_pStream = nullptr;
    m_hFile = INVALID_HANDLE_VALUE;
}

BOOL CStdioFile::Open(const wchar_t* fileName, UINT openFlags, CFileException* error) {
    // CFile::Open closes any open stream first and gives the sharing and
    // creation rules; the C runtime stream on top of the handle gives the
    // text-mode line ends.
    if (!CFile::Open(fileName, openFlags, error)) return FALSE;
    const int descriptorFlags = (openFlags & typeBinary) ? _O_BINARY : _O_TEXT;
    // Once _open_osfhandle succeeds, the descriptor owns the handle and closing the descriptor
    // closes the handle.
    const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(m_hFile), descriptorFlags);
    if (descriptor != -1) m_pStream = _fdopen(descriptor, StreamModeOf(openFlags));
    if (!m_pStream) {
        // How the handle is closed depends on who owns it: the descriptor if _open_osfhandle
        // succeeded, the raw handle otherwise. Either failure is reported as too many open files.
        if (descriptor != -1) _close(descriptor);
        else CloseHandle(m_hFile);
        m_hFile = INVALID_HANDLE_VALUE;
        if (error) error->SetFromOsError(ERROR_TOO_MANY_OPEN_FILES, fileName);
        return FALSE;
    }
    return TRUE;
}

UINT CStdioFile::Read(void* buffer, UINT count) {
    if (!m_pStream) ThrowFileError(ERROR_INVALID_HANDLE, m_strFileName);
    const size_t read = fread(buffer, 1, count, m_pStream);
    // A short read with no stream error means the end of the file, and the count read so far is
    // returned.
    if (read < count && ferror(m_pStream)) ThrowStreamError();
    return static_cast<UINT>(read);
}

void CStdioFile::Write(const void* buffer, UINT count) {
    if (!m_pStream) ThrowFileError(ERROR_INVALID_HANDLE, m_strFileName);
    if (fwrite(buffer, 1, count, m_pStream) < count) ThrowStreamError();
}

void CStdioFile::Flush() {
    if (m_pStream && fflush(m_pStream) != 0) ThrowStreamError();
}

void CStdioFile::Close() {
    if (!m_pStream) {
        CFile::Close();
        return;
    }
    // Buffered text reaches the disk only here, so a failure is reported.
    const int result = fclose(m_pStream);
    m_pStream = nullptr;
    m_hFile = INVALID_HANDLE_VALUE;
    // The name is copied before the object is reset, so the object is already closed when the
    // error naming the file is thrown.
    const CString fileName = m_strFileName;
    m_strFileName.Empty();
    if (result != 0) ThrowFileError(StreamOsError(), fileName);
}

BOOL CStdioFile::ReadString(CString& line) {
    line.Empty();
    if (!m_pStream) return FALSE;
    std::string bytes;
    int ch;
    while ((ch = getc(m_pStream)) != EOF && ch != '\n') bytes.push_back(static_cast<char>(ch));
    if (ferror(m_pStream)) ThrowStreamError();
    // A last line with no line end is still returned; FALSE comes only when the end of the file is
    // reached before any byte. Example: for "a\nb" the calls give "a", "b", then FALSE, and an
    // empty line in the middle gives TRUE with empty text.
    if (ch == EOF && bytes.empty()) return FALSE;
    // The whole line is converted at once, so a double-byte character is never split.
    line = CString(bytes.c_str());
    return TRUE;
}

void CStdioFile::WriteString(const wchar_t* text) {
    if (!m_pStream) ThrowFileError(ERROR_INVALID_HANDLE, m_strFileName);
    const CStringA ansi(text);
    if (fputs(ansi, m_pStream) == EOF) ThrowStreamError();
}

void CStdioFile::ThrowStreamError() const {
    ThrowFileError(StreamOsError(), m_strFileName);
}

BOOL CFileFind::FindFile(const wchar_t* pattern, DWORD) {
    Close();
    // With no pattern, every entry of the current folder is searched.
    const CString search = pattern ? pattern : L"*.*";
    // The first match is only read ahead into m_next; FindNextFile must run before m_current holds
    // a file.
    m_hFind = FindFirstFileW(search, &m_next);
    if (m_hFind == INVALID_HANDLE_VALUE) return FALSE;
    m_hasNext = true;
    m_folder = search.Left(LastSeparator(search) + 1);
    return TRUE;
}

BOOL CFileFind::FindNextFile() {
    if (!m_hasNext) return FALSE;
    // Example: with matches a and b, FindFile reads a ahead. The first FindNextFile makes a
    // current, reads b and answers TRUE; the second makes b current and answers FALSE, yet b stays
    // readable. Further calls answer FALSE and leave b current.
    m_current = m_next;
    m_hasNext = ::FindNextFileW(m_hFind, &m_next) != FALSE;
    return m_hasNext;
}

CString CFileFind::GetFileName() const { return m_current.cFileName; }

// The folder comes from the search pattern, so a pattern with no folder part gives the bare name.
CString CFileFind::GetFilePath() const { return m_folder + m_current.cFileName; }

BOOL CFileFind::IsDirectory() const {
    return (m_current.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

BOOL CFileFind::IsDots() const {
    const CString name = GetFileName();
    // The name test alone is not enough; the entry must also be a directory.
    return IsDirectory() && (name == L"." || name == L"..");
}

void CFileFind::Close() {
    if (m_hFind != INVALID_HANDLE_VALUE) FindClose(m_hFind);
    m_hFind = INVALID_HANDLE_VALUE;
    m_hasNext = false;
    m_current = {};
    m_folder.Empty();
}

CFileDialog::CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension,
                         const wchar_t* fileName, DWORD flags, const wchar_t* filter,
                         CWnd* parent)
    : m_bOpenFileDialog(openFileDialog), m_pParentWnd(parent),
      m_strDefaultExtension(defaultExtension) {
    // lpstrFile and lpstrDefExt point into this object's members, so m_ofn is valid only while the
    // object lives.
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.Flags = flags;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = MAX_PATH;
    // lstrcpynW cuts a longer name to MAX_PATH-1 characters and always terminates it.
    if (fileName) lstrcpynW(m_szFileName, fileName, MAX_PATH);
    if (defaultExtension) m_ofn.lpstrDefExt = m_strDefaultExtension;
    if (filter) {
        // "|" separates the entries; the list ends with an empty string.
        m_filter = filter;
        for (wchar_t& ch : m_filter) {
            if (ch == L'|') ch = L'\0';
        }
        // Example: "A|*.a" becomes "A\0*.a\0", and this push plus the string's own terminator give
        // the double null that ends the list. With "Text (*.txt)|*.txt||" the list already ends
        // before the extra nulls.
        m_filter.push_back(L'\0');
        m_ofn.lpstrFilter = m_filter.c_str();
    }
}

namespace {

using FileDialogCall = BOOL(WINAPI*)(OPENFILENAMEW*);

// The common dialog library is loaded when a file dialog first opens: loading
// it with the program would lengthen every start for a dialog seldom used.
FileDialogCall CommonDialogCall(const char* name) {
    // As a static local the library is loaded on the first call only, and a failed load stays
    // null, so every later dialog answers IDCANCEL.
    static const HMODULE library = LoadSystemLibrary(L"comdlg32.dll");
    if (!library) return nullptr;
    return reinterpret_cast<FileDialogCall>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
}

}  // namespace

INT_PTR CFileDialog::DoModal() {
    // Without a parent the dialog is owned by the window the user works in, so
    // that window stays disabled while the dialog is open.
    m_ofn.hwndOwner = m_pParentWnd ? AfxGetSafeHwnd(m_pParentWnd) : GetActiveWindow();
    const FileDialogCall show = CommonDialogCall(m_bOpenFileDialog ? "GetOpenFileNameW" : "GetSaveFileNameW");
    // A missing library or function, a cancelled dialog and a dialog error all give IDCANCEL.
    return show && show(&m_ofn) ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const { return m_ofn.lpstrFile; }

CString CFileDialog::GetFileName() const {
    const CString path = GetPathName();
    // nFileOffset indexes the name within the path: for "C:\docs\a.txt" it is 8, giving "a.txt".
    // An offset at or past the end gives empty text.
    return m_ofn.nFileOffset < path.GetLength() ? path.Mid(m_ofn.nFileOffset) : CString();
}
