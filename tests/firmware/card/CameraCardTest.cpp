// The camera card routines on a folder shown as a removable drive: what the
// copy leaves on the card when a write, a rename or the read-back goes
// wrong, how the version file reads, and which drive is the camera's card.
#include <gtest/gtest.h>
#include "CardFileFaults.h"
#include "tests/firmware/ImageFixtures.h"
#include <filesystem>
#include <fstream>
#include <iterator>
#include "firmware/card/CameraCard.h"
#include "sim/Binding.h"
#include "sim/FileBytes.h"
#include "sim/ModelUnits.h"

namespace {

using fixtures::SectionData;
using fixtures::TempPath;

// Tests the camera card routines against a temporary folder that the simulator shows as a
// removable drive. Each test calls ShowCard to get a fresh folder and drive letter. The fixture
// records both, so TearDown can hide the drives and delete the folders. Put, Bytes and Exists
// reach files through CardPath on that drive letter. The copy test gives CopyToCard a FaultyCard
// with one fault per case and a source whose digest is MD5 of the same bytes, then inspects the
// card.
std::vector<uint8_t> Digest(const std::vector<uint8_t>& data) {
    std::vector<uint8_t> digest(kMd5DigestLength);
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, data.data(), static_cast<unsigned>(data.size()));
    MD5Final(digest.data(), &context);
    return digest;
}

class CameraCardRoutines : public ::testing::Test {
protected:
    // binding is built from machine. This works because machine is declared before binding and so
    // is constructed first; declaring them the other way round would bind to a simulator that does
    // not yet exist.
    CameraCardRoutines() : binding(machine) {}

    void TearDown() override {
        // Drives are hidden before their folders are removed. letters and folders hold only what
        // ShowCard added, so a test that shows no card tears down nothing.
        for (wchar_t letter : letters) machine.HideDrive(letter);
        for (const std::wstring& folder : folders) std::filesystem::remove_all(folder);
    }

    // A fresh folder shown as a removable drive; its letter.
    wchar_t ShowCard(const wchar_t* name) {
        const std::wstring folder = TempPath(name);
        // Clearing the folder first drops files left under the same temporary path by an earlier
        // run.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        folders.push_back(folder);
        const wchar_t letter = sim::FreeDriveLetter();
        machine.ShowDrive(letter, folder);
        letters.push_back(letter);
        return letter;
    }

    static void Put(wchar_t drive, const wchar_t* name, const std::string& text) {
        std::filesystem::path path = std::wstring(CardPath(drive, name).GetString());
        // Creating the parent folders lets a name with a subfolder, such as MISC/version.conf, be
        // written on an empty card.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    static std::vector<uint8_t> Bytes(wchar_t drive, const wchar_t* name) {
        std::ifstream file(std::filesystem::path(CardPath(drive, name).GetString()), std::ios::binary);
        // A file that does not exist yields an empty vector rather than an error.
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    static bool Exists(wchar_t drive, const wchar_t* name) {
        // This is also true for a folder of that name.
        return ::GetFileAttributesW(CardPath(drive, name)) != INVALID_FILE_ATTRIBUTES;
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::vector<wchar_t> letters;
    std::vector<std::wstring> folders;
};

TEST_F(CameraCardRoutines, CopyLeavesOnlyAVerifiedFinalFileOnTheCard) {
    const std::vector<uint8_t> data = SectionData(2500, 5), digest = Digest(data);
    // The source points into data and digest, which outlive every case in the loop. The digest is
    // of the intended bytes, so the routine's read-back is checked against what should have been
    // written.
    const CardCopySource source = {data.data(), static_cast<DWORD>(data.size()), digest.data()};
    struct Case {
        const char* name;
        CardFault fault;
        bool staleFinal;
        CardCopyResult result;
        bool finalLeft;
    } cases[] = {
        {"copied", CardFault::None, false, CardCopyResult::Copied, true},
        {"part file not created", CardFault::NotCreated, false, CardCopyResult::NotCreated, false},
        {"short write", CardFault::ShortWrite, false, CardCopyResult::ShortWrite, false},
        {"final name taken by an earlier attempt", CardFault::None, true, CardCopyResult::RenameFailed, false},
        {"final file does not open for its digest", CardFault::NotReadBack, false, CardCopyResult::NotReadable, true},
        {"read back with another byte", CardFault::ChangedReadBack, false, CardCopyResult::DigestDiffers, false},
        {"another size", CardFault::OtherSize, false, CardCopyResult::SizeDiffers, false},
    };
    const wchar_t drive = ShowCard(L"card-copy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::DeleteFileW(CardPath(drive, L"CAM.bin"));
        // The stale case shows that the rename onto an existing name fails, and that the earlier
        // file does not stay either.
        if (c.staleFinal) Put(drive, L"CAM.bin", "old firmware");
        FaultyCard files(c.fault);
        EXPECT_EQ(c.result, CopyToCard(drive, L"__cam__.bin", L"CAM.bin", source, files));
        // Whatever the outcome, the part file name must be gone once CopyToCard returns.
        EXPECT_FALSE(Exists(drive, L"__cam__.bin")) << "no part file stays";
        // Only a full copy, or a final file that could not be opened for its digest, leaves the
        // final file. A changed read-back or a different size removes it.
        EXPECT_EQ(c.finalLeft, Exists(drive, L"CAM.bin"));
        if (c.finalLeft) {
            EXPECT_EQ(data, Bytes(drive, L"CAM.bin"));
        }
    }
}

TEST_F(CameraCardRoutines, VersionFileReadsItsFirstTwoFieldsOfTheJoinedLines) {
    struct Case {
        std::string text;
        int major, minor;
    } cases[] = {
        {"2.10", 2, 10}, {"3", 3, 0},     {"1.3.0", 1, 3}, {"1.\r\n3\r\n", 1, 3},
        {"", 0, 0},      {"v1.2", 0, 2},  {"4.x", 4, 0},
    };
    const wchar_t drive = ShowCard(L"card-version");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case overwrites the same file. Traced from the cases: "1.\r\n3\r\n" joins to 1.3
        // and reads 1, 3; "1.3.0" keeps only 1 and 3; a field with no leading digit, as in "v1.2"
        // or "4.x", reads 0; an empty file still reads, as 0.0.
        Put(drive, L"MISC/version.conf", c.text);
        CardVersion version;
        ASSERT_TRUE(ReadCardVersion(CardPath(drive, L"MISC/version.conf"), &version));
        EXPECT_EQ(c.major, version.major);
        EXPECT_EQ(c.minor, version.minor);
    }
    CardVersion version;
    // Only a missing file makes ReadCardVersion return false; every parsed text above returned
    // true.
    EXPECT_FALSE(ReadCardVersion(CardPath(drive, L"V7T.VER"), &version));
}

// Another camera's card in a reader is never taken when the card that
// appeared with card mode is there.
TEST_F(CameraCardRoutines, CardDriveThatAppearedLaterIsPreferred) {
    const wchar_t reader = ShowCard(L"card-reader");
    Put(reader, L"V7T.VER", "1.0");
    // The mask has bit (letter - 'A') set for each removable drive, so drive E is bit 4.
    const DWORD before = NoteRemovableDrives();
    EXPECT_TRUE(before & (1u << (reader - L'A')));
    EXPECT_EQ(reader, FindCardDrive(L"V7T.VER", before)) << "only the card in the reader holds the file";
    const wchar_t camera = ShowCard(L"card-camera");
    EXPECT_EQ(reader, FindCardDrive(L"V7T.VER", before)) << "the new drive holds no version file yet";
    Put(camera, L"V7T.VER", "1.0");
    // Once the drive shown after the mask was taken holds the file, it wins over the reader that
    // was already in the mask.
    EXPECT_EQ(camera, FindCardDrive(L"V7T.VER", before));
    EXPECT_EQ(reader, FindCardDrive(L"V7T.VER", NoteRemovableDrives())) << "both there before: the lower letter";
    // 0 means that no drive holds the named file.
    EXPECT_EQ(0, FindCardDrive(L"v7tpro.bin", before));
}

}  // namespace
