/*
 * Writes a 0x5A-filled image to a temporary file with a tag at offset 16, then asks
 * IsImageTaggedFor whether the image is meant for a record model and a target model. The file is
 * rewritten for each case and deleted at the end, so the last check sees a missing file.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include "device/ModelCatalogue.h"
#include "firmware/ImageTag.h"

namespace {

std::wstring TempImage() {
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + L"image-tag-test.img";
}

void WriteImage(const std::wstring& path, const std::string& tagField, size_t length) {
    std::string bytes(length, '\x5A');
    // The tag text is followed by 0x5A filler, not by a terminator, so anything after the tag is
    // what the reader sees as trailing bytes.
    bytes.replace(16, tagField.size(), tagField);
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    ::CloseHandle(file);
}

// Gives the model's name as a narrow string, which the cases use as the start of each tag.
std::string Name(int model) { return CStringA(GetModelName(model, TRUE)).str(); }

struct Case {
    const char* name;
    int recordModel, targetModel;
    std::string tagField;
    size_t length;
    bool accepted;
};

TEST(ImageTag, WhichImagesAreMeantForTheDevice) {
    const std::string pavelo = Name(0x6120);
    // At 1648 bytes the file is accepted and at 1647 it is refused. The tag is the name, '#' and
    // the code. Case matters, and trailing bytes after the code are ignored. A leading blank
    // refuses the tag for 0x6120, but for 0x4D10 a tag that starts with a blank is accepted.
    const Case cases[] = {
        {"own tag", 0x6120, 0x6120, pavelo + "#6120", 1648, true},
        {"own tag, any bytes after it", 0x6120, 0x6120, pavelo + "#6120junk", 1648, true},
        {"one byte too short", 0x6120, 0x6120, pavelo + "#6120", 1647, false},
        {"tag of another code", 0x6120, 0x6120, pavelo + "#6121", 1648, false},
        {"letter case counts", 0x6120, 0x6120, CStringA(CString(pavelo.c_str()).MakeLower()).str() + "#6120", 1648,
         false},
        {"a blank before the tag shortens what is read", 0x6120, 0x6120, " " + pavelo + "#6120", 1648, false},
        {"hardware shared with another code", 0x5020, 0x5020, Name(0x5020) + "#5070", 1648, true},
        {"record model names the code of its target", 0x5050, 0x5040, Name(0x5050) + "#5040", 1648, true},
        {"the first generation accepts an image whose tag starts blank", 0x4D10, 0x4D10, " anything", 1648, true},
    };
    const std::wstring path = TempImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteImage(path, c.tagField, c.length);
        EXPECT_EQ(c.accepted, IsImageTaggedFor(path.c_str(), c.recordModel, c.targetModel) != FALSE);
    }
    ::DeleteFileW(path.c_str());
    // By now DeleteFileW has removed the file, so this call must return FALSE.
    EXPECT_FALSE(IsImageTaggedFor(path.c_str(), 0x6120, 0x6120)) << "a missing file";
}

}  // namespace
