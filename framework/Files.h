#pragma once
// Files: raw files, text files in the ANSI code page, file search and the
// common open/save dialogs.
#include <windows.h>
#include <commdlg.h>
#include <cstdio>
#include <string>
#include "framework/Exceptions.h"
#include "framework/Object.h"
#include "framework/Strings.h"

class CFileException : public CException {
public:
    enum {
        none, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied,
        invalidFile, removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation,
        lockViolation, diskFull, endOfFile
    };

    explicit CFileException(int cause = none, LONG osError = -1, const wchar_t* fileName = nullptr);
    // Fills the fields from a Win32 error code.
    void SetFromOsError(LONG osError, const wchar_t* fileName);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)

public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        // Others may delete the file while it is open; it goes when the last handle closes.
        osShareDelete = 0x100000,
    };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    ~CFile() override;

    // FALSE when the file cannot be opened; `error`, when given, then says why.
    virtual BOOL Open(const wchar_t* fileName, UINT openFlags, CFileException* error = nullptr);
    // Bytes read, 0 at the end of the file. Read and write failures throw CFileException*.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual void Flush();
    virtual void Close();

    // Both throw CFileException* on failure; Rename never replaces an existing file.
    static void Rename(const wchar_t* oldName, const wchar_t* newName);
    static void Remove(const wchar_t* fileName);

    HANDLE m_hFile = INVALID_HANDLE_VALUE;

protected:
    [[noreturn]] void ThrowLastError() const;

    CString m_strFileName;
};

// A file read and written through the C runtime's stream. Unless opened with
// typeBinary it is a text file: 8-bit text in the ANSI code page on disk with
// CR LF line ends, UTF-16 with LF line ends in the program.
class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)

public:
    CStdioFile() = default;
    ~CStdioFile() override;

    BOOL Open(const wchar_t* fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    void Flush() override;
    void Close() override;

    // The next line without its line end; FALSE when no line is left.
    virtual BOOL ReadString(CString& line);
    // Characters the code page cannot hold are written as its default character.
    virtual void WriteString(const wchar_t* text);

    FILE* m_pStream = nullptr;

private:
    [[noreturn]] void ThrowStreamError() const;
};

// Walks the files that match a pattern: FindFile, then FindNextFile before
// each file's properties are read; FindNextFile is FALSE on the last file.
class CFileFind {
public:
    CFileFind() = default;
    CFileFind(const CFileFind&) = delete;
    CFileFind& operator=(const CFileFind&) = delete;
    ~CFileFind() { Close(); }

    BOOL FindFile(const wchar_t* pattern = nullptr, DWORD unused = 0);
    BOOL FindNextFile();
    CString GetFileName() const;
    CString GetFilePath() const;
    BOOL IsDirectory() const;
    BOOL IsDots() const;
    void Close();

private:
    HANDLE m_hFind = INVALID_HANDLE_VALUE;
    WIN32_FIND_DATAW m_current{};
    WIN32_FIND_DATAW m_next{};
    bool m_hasNext = false;
    CString m_folder;
};

class CWnd;
// Defined with the window classes: the window handle of `window`, NULL for none.
HWND AfxGetSafeHwnd(const CWnd* window);

// The common open or save dialog. Filters are written "Text (*.txt)|*.txt||".
// Callers may set fields of m_ofn (such as lpstrInitialDir) before DoModal.
class CFileDialog {
public:
    explicit CFileDialog(BOOL openFileDialog, const wchar_t* defaultExtension = nullptr,
                         const wchar_t* fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         const wchar_t* filter = nullptr, CWnd* parent = nullptr);
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;
    virtual ~CFileDialog() = default;

    // IDOK or IDCANCEL.
    virtual INT_PTR DoModal();
    CString GetPathName() const;
    CString GetFileName() const;

    OPENFILENAMEW m_ofn{};

private:
    BOOL m_bOpenFileDialog;
    CWnd* m_pParentWnd;
    CString m_strDefaultExtension;
    std::wstring m_filter;
    wchar_t m_szFileName[MAX_PATH]{};
};
