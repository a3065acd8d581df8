/*
 * Splits a two-part image of model 0x3020 into a Bluetooth part and a camera part under the
 * program's IMG folder, and later moves the camera part onto a removable drive.
 * SplitCameraHeadsetImage must run first. It rewrites the caller's image path to the Bluetooth
 * part file, so what follows works on that file. MoveCameraPartToCard then looks for a drive with
 * the marker file, moves the camera part there under the card's file name, and clears both parts
 * from the folder.
 */
#include "firmware/card/CameraHeadsetImage.h"
#include <cstdio>
#include "app/TextFileWriter.h"
#include "firmware/workers/FirmwareImage.h"
#include "framework/Files.h"
#include "platform/Win32.h"

namespace {

constexpr int kCameraHeadsetModel = 0x3020;
constexpr int kPartCount = 2;
const wchar_t kBluetoothPartFile[] = L"__vexil_dfu_bluetooth__.img";
const wchar_t kCameraPartFile[] = L"__vexil_firmware__.bin";
const wchar_t kCardMarker[] = L"vexil.bin";
const wchar_t kCardFile[] = L"tolq7_100.bin";

// The program folder's "IMG\", or only "\" when the program's path cannot be read.
CString PartFolder() {
    const CString program = GetProgramFolder();
    return program.IsEmpty() ? CString(L"\\") : program + L"IMG\\";
}

bool WritePart(const CString& path, const FirmwareImage& image, int index) {
    const FirmwareSectionEntry entry = GetSectionEntry(image, index);
    FILE* file = nullptr;
    if (_wfopen_s(&file, path, L"wb") != 0 || !file) return false;
    const size_t written = fwrite(image.bytes.get() + entry.dwOffset, 1, entry.dwLength, file);
    // fclose is checked as well, so a buffered write that fails on close still counts as a
    // failure.
    return fclose(file) == 0 && written == entry.dwLength;
}

void DeleteParts(const CString& folder) {
    ::DeleteFileW(folder + kBluetoothPartFile);
    ::DeleteFileW(folder + kCameraPartFile);
}

wchar_t FindMarkedDrive() {
    const DWORD drives = platform::Win32().GetLogicalDrives();
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
        if (!(drives & (1u << (letter - L'A')))) continue;
        CString root;
        root.Format(L"%c:\\", letter);
        if (platform::Win32().GetDriveTypeW(root) != DRIVE_REMOVABLE) continue;
        CFileFind finder;
        // The first removable drive from A that holds the marker wins; the drive is found by its
        // marker, not by comparing drive sets.
        if (finder.FindFile(root + kCardMarker)) return letter;
    }
    return 0;
}

}  // namespace

bool SplitCameraHeadsetImage(CString* imagePath) {
    const CString folder = PartFolder();
    // A part file left from an earlier job must not stand in for this one.
    DeleteParts(folder);
    FirmwareImage image;
    // kPartCount - 1 is section 1, the second part written, so both sections are known to exist
    // before any file is made.
    if (!ReadFirmwareImageFile(*imagePath, &image) || !CheckImageSections(image, FirmwareImageLayout::Compact) ||
        ReadFirmwareImageHeader(image).nModelCode != kCameraHeadsetModel ||
        !HasSection(image, FirmwareImageLayout::Compact, kPartCount - 1))
        return false;
    ::CreateDirectoryW(folder, nullptr);
    // Either write failing removes both parts, so a single part is never left behind.
    if (!WritePart(folder + kBluetoothPartFile, image, 0) || !WritePart(folder + kCameraPartFile, image, 1)) {
        DeleteParts(folder);
        return false;
    }
    *imagePath = folder + kBluetoothPartFile;
    return true;
}

void MoveCameraPartToCard() {
    const wchar_t drive = FindMarkedDrive();
    // With no marked drive the parts stay in the folder until the next split deletes them.
    if (!drive) return;
    CString target;
    target.Format(L"%c:\\%s", drive, kCardFile);
    const CString folder = PartFolder();
    // The card is another volume; a file of that name left by an earlier update gives way.
    ::MoveFileExW(folder + kCameraPartFile, target, MOVEFILE_COPY_ALLOWED | MOVEFILE_REPLACE_EXISTING);
    // Removes the Bluetooth part, and the camera part too when the move left it in place.
    DeleteParts(folder);
}
