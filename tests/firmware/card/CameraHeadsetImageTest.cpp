// Model 0x3020's image split into its two part files in the IMG folder, and
// the camera part moved onto the camera's card once the headset is back.
#include <gtest/gtest.h>
#include "tests/firmware/ImageFixtures.h"
#include <filesystem>
#include <fstream>
#include <iterator>
#include "app/TextFileWriter.h"
#include "firmware/card/CameraHeadsetImage.h"
#include "sim/Binding.h"
#include "sim/FileBytes.h"
#include "sim/FirmwareImageFile.h"
#include "sim/ModelUnits.h"

namespace {

using fixtures::SectionData;
using fixtures::TempPath;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, so the
// checks below treat "empty" as "the part file is gone".
std::vector<uint8_t> ReadBytes(const std::wstring& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Works for folders as well as files. GetFileAttributesW returns INVALID_FILE_ATTRIBUTES when
// nothing exists at the path.
bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Each test owns one simulator, bound for the fixture's life. TearDown undoes everything a case
// shows or writes, so one case's drives and files are never seen by the next.
class CameraHeadsetImage : public ::testing::Test {
protected:
    // `machine` is declared before `binding`, so it is fully built before the binding takes it;
    // reordering those members would bind an unconstructed simulator.
    CameraHeadsetImage() : binding(machine) {}

    void TearDown() override {
        // Hides every letter from R to Z whether or not it was shown, so the loop needs no record
        // of which letters the cards took.
        for (wchar_t letter = L'R'; letter <= L'Z'; ++letter) machine.HideDrive(letter);
        // Uses the folders recorded by ShowCard; remove_all also deletes any file a routine left
        // on a card.
        for (const std::wstring& card : cards) std::filesystem::remove_all(card);
        // DeleteFileW simply fails on a missing file, so this is harmless when a case already
        // consumed the parts.
        for (const std::wstring& part : {bluetoothPart, cameraPart}) ::DeleteFileW(part.c_str());
        ::DeleteFileW(imagePath.c_str());
    }

    // A folder shown as a removable drive, with the camera's marker when `marked`.
    std::wstring ShowCard(const wchar_t* name, bool marked) {
        const std::wstring card = TempPath(name);
        // Clears a leftover folder of the same name, so a card starts empty even after an aborted
        // run.
        std::filesystem::remove_all(card);
        std::filesystem::create_directories(card);
        // The marker is an empty file; only its presence distinguishes the camera's card from
        // another removable drive.
        if (marked) std::ofstream(std::filesystem::path(card + L"\\vexil.bin")) << "";
        machine.ShowDrive(sim::FreeDriveLetter(), card);
        // Recorded so TearDown can delete the card's folder.
        cards.push_back(card);
        return card;
    }

    sim::Simulator machine;
    sim::ScopedBinding binding;
    std::vector<std::wstring> cards;
    // Ends in a backslash, so the part names below are appended directly.
    const std::wstring folder = std::wstring(GetProgramFolder()) + L"IMG\\";
    const std::wstring bluetoothPart = folder + L"__vexil_dfu_bluetooth__.img";
    const std::wstring cameraPart = folder + L"__vexil_firmware__.bin";
    const std::wstring imagePath = TempPath(L"camera-headset.img");
};

// A split happens only for model 0x3020 with two entries whose digests are right. Then the path is
// rewritten to the Bluetooth part and each part file holds its section's bytes. Every other case
// leaves the path alone and no part file behind.
TEST_F(CameraHeadsetImage, SplitWritesBothPartsOnlyFromASoundImage) {
    const std::vector<uint8_t> bluetooth = SectionData(900, 1), camera = SectionData(1300, 2);
    struct Case {
        const char* name;
        int model;
        bool wrongSecondDigest;
        bool secondEntry;
        bool split;
    } cases[] = {
        {"sound image", 0x3020, false, true, true},
        {"camera part with another digest", 0x3020, true, true, false},
        {"another model, every digest right", 0x3010, false, true, false},
        {"one entry only", 0x3020, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Part files of an earlier job never stand in for this one's.
        std::filesystem::create_directories(std::filesystem::path(folder));
        sim::WriteFileBytes(bluetoothPart, {1, 2, 3});
        sim::WriteFileBytes(cameraPart, {4, 5, 6});
        sim::ImageSetup setup;
        setup.modelCode = c.model;
        setup.compact = true;
        setup.sections = {{0, 0, bluetooth}};
        if (c.secondEntry) setup.sections.push_back({1, 1, camera});
        // Only the second entry's digest is spoiled; the first is always right.
        if (c.secondEntry) setup.sections.back().wrongEntryDigest = c.wrongSecondDigest;
        sim::WriteFileBytes(imagePath, sim::MakeFirmwareImage(setup));
        CString path = imagePath.c_str();
        // The path is passed by pointer because a successful split replaces it.
        EXPECT_EQ(c.split, SplitCameraHeadsetImage(&path));
        EXPECT_EQ(CString((c.split ? bluetoothPart : imagePath).c_str()), path);
        EXPECT_EQ(c.split ? bluetooth : std::vector<uint8_t>{}, ReadBytes(bluetoothPart));
        EXPECT_EQ(c.split ? camera : std::vector<uint8_t>{}, ReadBytes(cameraPart));
    }
}

// The camera part is copied as tolq7_100.bin to the marked card with the lowest letter, and then
// both part files are removed. Without a marked card, nothing is copied and both parts stay.
TEST_F(CameraHeadsetImage, CameraPartGoesToTheFirstMarkedCard) {
    const std::vector<uint8_t> camera = SectionData(700, 3);
    struct Case {
        const char* name;
        std::vector<bool> cards;  // shown in letter order; marked or not
        int receiving;            // index of the card that gets the file; -1 none
    } cases[] = {
        {"one marked card", {true}, 0},
        {"an unmarked drive before the card", {false, true}, 1},
        {"two marked cards: the lower letter", {true, true}, 0},
        {"no card: the part files stay", {false}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // TearDown runs before `cards` is cleared, because it uses `cards` to find the previous
        // case's folders.
        TearDown();
        cards.clear();
        std::vector<std::wstring> shown;
        // Cards are shown in vector order, so index order is the letter order that the case table
        // relies on.
        for (size_t i = 0; i < c.cards.size(); ++i)
            shown.push_back(ShowCard((L"headset-card" + std::to_wstring(i)).c_str(), c.cards[i]));
        std::filesystem::create_directories(std::filesystem::path(folder));
        sim::WriteFileBytes(bluetoothPart, {1, 2, 3});
        sim::WriteFileBytes(cameraPart, camera);
        MoveCameraPartToCard();
        // Every shown card is checked, so an unmarked or second marked card that received the file
        // also fails.
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(static_cast<int>(i) == c.receiving ? camera : std::vector<uint8_t>{},
                      ReadBytes(shown[i] + L"\\tolq7_100.bin"));
        EXPECT_EQ(c.receiving < 0, Exists(cameraPart));
        EXPECT_EQ(c.receiving < 0, Exists(bluetoothPart));
    }
}

}  // namespace
