/*
 * Checks the framework's file classes against real files in a folder made for each test. Raw bytes
 * are read and written with Win32 calls, so the classes are judged by what actually lands on disk.
 * The fixture builds the folder name from the temp path, the process id and the test name, creates
 * the folder in SetUp and deletes it recursively in TearDown. The tests cover text-mode conversion
 * of line ends and characters, binary truncation, sharing modes, the causes reported when opening
 * fails, rename and remove, folder walks with CFileFind, and how CFileDialog splits its filter
 * string.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
#include "framework/Files.h"

namespace {

// A fresh folder under the temporary folder, removed with its files afterwards.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // The trailing backslash lets PathOf and RemoveTree append names directly. The process id
        // and test name keep runs and tests from sharing a folder.
        m_folder.Format(L"%sfwfiles_%lu_%s\\", temp, GetCurrentProcessId(),
                        static_cast<const wchar_t*>(CString(
                            ::testing::UnitTest::GetInstance()->current_test_info()->name())));
        CreateDirectoryW(m_folder, nullptr);
    }

    void TearDown() override { RemoveTree(m_folder); }

    // Works depth first, because RemoveDirectoryW fails on a folder that still holds entries, so
    // subfolders are emptied and removed before their parent.
    static void RemoveTree(const CString& folder) {
        WIN32_FIND_DATAW data;
        HANDLE find = FindFirstFileW(folder + L"*", &data);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const CString name = data.cFileName;
                // The search also returns the . and .. entries, and recursing into them would
                // never end.
                if (name == L"." || name == L"..") continue;
                if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(folder + name + L"\\");
                else DeleteFileW(folder + name);
            } while (FindNextFileW(find, &data));
            FindClose(find);
        }
        RemoveDirectoryW(folder);
    }

    CString PathOf(const wchar_t* name) const { return m_folder + name; }

    static void WriteBytes(const CString& path, const std::string& bytes) {
        HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        // A fatal assertion in a void helper returns only from this helper, so the calling test
        // carries on after a failed create.
        ASSERT_NE(INVALID_HANDLE_VALUE, file);
        DWORD written = 0;
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
        CloseHandle(file);
    }

    static std::string ReadBytes(const CString& path) {
        HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        // The sentinel lets tests check that a file has been moved away.
        if (file == INVALID_HANDLE_VALUE) return "<missing>";
        std::string bytes;
        char buffer[4096];
        DWORD read = 0;
        while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
        CloseHandle(file);
        return bytes;
    }

    CString m_folder;
};

TEST_F(FilesTest, TextFileWritesAnsiWithCrLf) {
    // Text mode writes characters through the ANSI code page, so the expected bytes hold only
    // where that page is 1252.
    if (GetACP() != 1252) GTEST_SKIP() << "expectations are written for code page 1252";
    struct Case { const wchar_t* text; std::string bytes; };
    // Each \n becomes \r\n, and each character with no ANSI form becomes one '?'. The Grüße
    // literal is split after \xDF so that the e is not read as another hex digit.
    const Case cases[] = {
        {L"keyManagerLanguage=English\n", "keyManagerLanguage=English\r\n"},
        {L"first\nsecond", "first\r\nsecond"},
        {L"\n\n", "\r\n\r\n"},
        {L"Café=Grüße\n", "Caf\xE9=Gr\xFC\xDF" "e\r\n"},
        {L"日本\n", "??\r\n"},
    };
    for (const Case& c : cases) {
        CStdioFile file;
        // modeCreate truncates the file, so each case starts from an empty file.
        ASSERT_TRUE(file.Open(PathOf(L"out.txt"), CFile::modeCreate | CFile::modeWrite));
        file.WriteString(c.text);
        file.Close();
        EXPECT_EQ(c.bytes, ReadBytes(PathOf(L"out.txt"))) << CStringA(c.text).str();
    }
}

TEST_F(FilesTest, TextFileReadsLinesWithoutTheirEnds) {
    if (GetACP() != 1252) GTEST_SKIP() << "expectations are written for code page 1252";
    struct Case { std::string bytes; std::vector<std::wstring> lines; };
    const Case cases[] = {
        {"k=v\r\nsecond\nlast", {L"k=v", L"second", L"last"}},
        {"only\r\n", {L"only"}},
        {"\r\n\r\n", {L"", L""}},
        {"", {}},
        {"Caf\xE9\r\n", {L"Café"}},
        {std::string(5000, 'x') + "\r\nend", {std::wstring(5000, L'x'), L"end"}},
    };
    for (const Case& c : cases) {
        WriteBytes(PathOf(L"in.txt"), c.bytes);
        CStdioFile file;
        ASSERT_TRUE(file.Open(PathOf(L"in.txt"), CFile::modeRead | CFile::shareDenyWrite));
        std::vector<std::wstring> lines;
        CString line;
        while (file.ReadString(line)) lines.push_back(line.str());
        EXPECT_EQ(c.lines, lines) << c.bytes.substr(0, 20);
    }
}

TEST_F(FilesTest, BinaryCreateTruncatesAndKeepsBytes) {
    WriteBytes(PathOf(L"image.img"), "an older and longer content");
    CFile file;
    ASSERT_TRUE(file.Open(PathOf(L"image.img"), 0x9001));  // create, write, binary
    // In binary mode the \n must stay a single byte, and the shorter write must replace the older,
    // longer content entirely.
    file.Write("a\nb", 3);
    file.Flush();
    file.Close();
    EXPECT_EQ("a\nb", ReadBytes(PathOf(L"image.img")));

    CFile reader;
    ASSERT_TRUE(reader.Open(PathOf(L"image.img"), CFile::modeRead));
    char buffer[16] = {};
    EXPECT_EQ(3u, reader.Read(buffer, sizeof buffer));
    // A second Read at end of file returns 0 rather than failing.
    EXPECT_EQ(0u, reader.Read(buffer, sizeof buffer));
}

TEST_F(FilesTest, ShareDenyWriteKeepsWritersOutButLetsReadersIn) {
    WriteBytes(PathOf(L"settings.conf"), "k=v");
    CFile holder;
    ASSERT_TRUE(holder.Open(PathOf(L"settings.conf"), CFile::modeRead | CFile::shareDenyWrite));

    CFile reader;
    // This open succeeds because the holder denies only writers and this opener only reads.
    EXPECT_TRUE(reader.Open(PathOf(L"settings.conf"), CFile::modeRead | CFile::shareDenyNone));
    CStdioFile writer;
    CFileException error;
    // Writing is refused with a sharing violation, and the contents stay as they were, which shows
    // that modeCreate did not truncate the file.
    EXPECT_FALSE(writer.Open(PathOf(L"settings.conf"), CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(CFileException::sharingViolation, error.m_cause);
    EXPECT_EQ("k=v", ReadBytes(PathOf(L"settings.conf")));
}

TEST_F(FilesTest, OpenReportsWhyItFailed) {
    struct Case { const wchar_t* name; UINT flags; int cause; };
    const Case cases[] = {
        {L"missing.txt", CFile::modeRead, CFileException::fileNotFound},
        {L"no folder\\new.txt", CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
    };
    for (const Case& c : cases) {
        CStdioFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(PathOf(c.name), c.flags, &error)) << c.name;
        EXPECT_EQ(c.cause, error.m_cause) << c.name;
        EXPECT_EQ(PathOf(c.name), error.m_strFileName);
    }
}

TEST_F(FilesTest, RenameNeverReplacesAnExistingFile) {
    WriteBytes(PathOf(L"part.bin"), "new");
    WriteBytes(PathOf(L"final.bin"), "old");
    bool thrown = false;
    try {
        // Rename refuses to overwrite final.bin and throws accessDenied naming the source path,
        // and both files remain unchanged.
        CFile::Rename(PathOf(L"part.bin"), PathOf(L"final.bin"));
    } catch (CFileException* e) {
        thrown = true;
        EXPECT_EQ(CFileException::accessDenied, e->m_cause);
        EXPECT_EQ(PathOf(L"part.bin"), e->m_strFileName);
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ("new", ReadBytes(PathOf(L"part.bin")));
    EXPECT_EQ("old", ReadBytes(PathOf(L"final.bin")));

    // Once the target is gone, the same rename succeeds and the source disappears.
    CFile::Remove(PathOf(L"final.bin"));
    CFile::Rename(PathOf(L"part.bin"), PathOf(L"final.bin"));
    EXPECT_EQ("<missing>", ReadBytes(PathOf(L"part.bin")));
    EXPECT_EQ("new", ReadBytes(PathOf(L"final.bin")));
}

TEST_F(FilesTest, RemoveAndRenameOfAMissingFileThrow) {
    // Returns the cause from a thrown CFileException pointer and frees it with Delete, or returns
    // none if nothing was thrown.
    const auto throwsFileException = [](auto action) -> int {
        try {
            action();
        } catch (CFileException* e) {
            const int cause = e->m_cause;
            e->Delete();
            return cause;
        }
        return CFileException::none;
    };
    EXPECT_EQ(CFileException::fileNotFound, throwsFileException([&] { CFile::Remove(PathOf(L"gone")); }));
    EXPECT_EQ(CFileException::fileNotFound,
              throwsFileException([&] { CFile::Rename(PathOf(L"gone"), PathOf(L"other")); }));
}

TEST_F(FilesTest, FindFileLooksUpPathsAndWalksFolders) {
    CreateDirectoryW(PathOf(L"MISC"), nullptr);
    WriteBytes(PathOf(L"MISC\\version.conf"), "2.10");
    WriteBytes(PathOf(L"V7T.VER"), "1.0");

    CFileFind finder;
    // Forward slashes are accepted in the searched path.
    EXPECT_TRUE(finder.FindFile(PathOf(L"MISC/version.conf")));
    EXPECT_TRUE(finder.FindFile(PathOf(L"V7T.VER")));
    EXPECT_FALSE(finder.FindFile(PathOf(L"vexil.bin")));

    std::set<std::wstring> seen;
    ASSERT_TRUE(finder.FindFile(PathOf(L"*")));
    BOOL more = TRUE;
    // FindNextFile returns FALSE when the entry it moves to is the last one, but that entry is
    // still valid, so it is processed before the loop stops.
    while (more) {
        more = finder.FindNextFile();
        if (finder.IsDots()) continue;
        seen.insert((finder.IsDirectory() ? L"dir " : L"file ") + finder.GetFilePath().str());
    }
    EXPECT_EQ((std::set<std::wstring>{L"dir " + PathOf(L"MISC").str(), L"file " + PathOf(L"V7T.VER").str()}),
              seen);
}

TEST(CFileDialog, TurnsTheFilterIntoItsListOfStrings) {
    struct Case { const wchar_t* filter; std::vector<std::wstring> strings; };
    const Case cases[] = {
        {L"Text (*.txt)|*.txt||", {L"Text (*.txt)", L"*.txt"}},
        {L"*.img|*.IMG|", {L"*.img", L"*.IMG"}},
        {L"Firmware Files(*.img)|", {L"Firmware Files(*.img)"}},
    };
    for (const Case& c : cases) {
        CFileDialog dialog(FALSE, nullptr, L"report.plixolog", OFN_OVERWRITEPROMPT, c.filter);
        std::vector<std::wstring> strings;
        // Steps past each string's terminator until an empty string marks the end of the list.
        for (const wchar_t* s = dialog.m_ofn.lpstrFilter; *s; s += wcslen(s) + 1) strings.push_back(s);
        EXPECT_EQ(c.strings, strings) << CStringA(c.filter).str();
        // The default file name given to the constructor is reported back as the path.
        EXPECT_EQ(CString(L"report.plixolog"), dialog.GetPathName());
    }
}

}  // namespace
