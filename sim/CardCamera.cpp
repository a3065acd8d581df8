/*
 * Simulates a camera that lends its memory card to the computer as a drive. InstallCardCamera
 * routes commands 0x20, 0x21 and 0x22 of one device to a single shared CardCamera. That object
 * keeps whether the card is shown, whether an install has happened, a reclaim deadline, and the
 * counters that the setup's ignoredCardCommand and stuckFromQuery options are checked against. The
 * constructor prepares the card folder and the version file. Show maps a drive letter over the
 * folder through the simulator. TakeBack hides the drive and, when the final file holds exactly
 * the setup's firmware, rewrites the version file and deletes the final file.
 */
#include "sim/CardCamera.h"
#include <windows.h>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include "sim/DfuFile.h"
#include "sim/FileBytes.h"
#include "sim/FirmwareImageFile.h"
#include "sim/ModelUnits.h"

namespace sim {
namespace {

// InstallCardCamera routes exactly these three commands to the camera; Answer gives status 2 to
// anything else.
constexpr uint8_t kCardOn = 0x20, kCardOff = 0x21, kCardState = 0x22;

struct CameraNames {
    uint16_t model;
    const wchar_t* versionFile;
    const wchar_t* finalFile;
};

// Each model appears once; CardCameraOf copies the matching row's names, and HasCardCamera only
// asks whether a row exists.
const CameraNames kCameras[] = {
    {0x5510, L"V7T.VER", L"FWCARCAM.bin"},
    {0x5580, L"v7tpro.bin", L"SD_V7TPRO.bin"},
    {0x5570, L"MISC\\version.conf", L"AmbaSysFW_V7TEVO.bin"},
    {0x5576, L"MISC\\version.conf", L"AmbaSysFW_MRV-QT5D.bin"},
    {0x3060, L"MISC\\version.conf", L"AmbaSysFW_Y4Zul.bin"},
    {0x3232, L"MISC\\version.conf", L"AmbaSysFW_P6L.bin"},
    {0x3233, L"MISC\\version.conf", L"AmbaSysFW_P6L.bin"},
    {0x3240, L"MISC\\version.conf", L"AmbaSysFW_NW38F.bin"},
};

// A file that cannot be opened reads as empty, so TakeBack checks Exists first and a missing file
// never matches empty firmware.
std::vector<uint8_t> ReadBytes(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    if (!file) return {};
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Any attributes count, so a folder of that name also exists here.
bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class CardCamera {
public:
    // Only the first backslash of versionFile is honoured, so one subfolder level such as "MISC"
    // is created. With versionUnreadable, a folder is made at the version path, so the name is
    // found but does not open as a file.
    CardCamera(Simulator& machine, const CardCameraSetup& setup) : m_machine(machine), m_setup(setup) {
        ::CreateDirectoryW(setup.folder.c_str(), nullptr);
        const std::wstring versionPath = VersionPath();
        const size_t slash = setup.versionFile.find(L'\\');
        if (slash != std::wstring::npos)
            ::CreateDirectoryW((setup.folder + L"\\" + setup.versionFile.substr(0, slash)).c_str(), nullptr);
        if (setup.versionUnreadable) ::CreateDirectoryW(versionPath.c_str(), nullptr);
        else WriteVersion(setup.version);
    }

    HidReply Answer(const HidRequest& request) {
        std::lock_guard<std::recursive_mutex> lock(m_lock);
        const uint8_t command = request.Command();
        // Commands 0x20 and 0x21 share one counter. For example, with ignoredCardCommand 2, the
        // sequence 0x20, 0x21 shows the card, then answers the 0x21 without taking the card back.
        if ((command == kCardOn || command == kCardOff) && ++m_cardCommands == m_setup.ignoredCardCommand)
            return HidReply{};
        switch (command) {
        case kCardOn: Show(); return HidReply{};
        case kCardOff: TakeBack(); return HidReply{};
        case kCardState:
            // The DWORD difference is cast to int so the test holds across the tick counter's
            // wrap: with the deadline at 100, Now 99 gives -1 (not yet), and 100 gives 0 (due).
            if (m_reclaimDue && static_cast<int>(m_machine.Now() - *m_reclaimDue) >= 0) {
                m_reclaimDue.reset();
                Hide();
            }
            // Status 0 with one data byte, which is 1 while the card counts as shown.
            return HidReply{0, {static_cast<uint8_t>(ReportsShown() ? 1 : 0)}};
        }
        return HidReply{2, {}};
    }

private:
    std::wstring VersionPath() const { return m_setup.folder + L"\\" + m_setup.versionFile; }

    // Every 0x22 is counted. With stuckFromQuery 3, queries 1 and 2 answer truly, and from query 3
    // on the reply is stuckShown whatever m_presented says.
    bool ReportsShown() {
        ++m_stateQueries;
        if (m_setup.stuckFromQuery && m_stateQueries >= m_setup.stuckFromQuery) return m_setup.stuckShown;
        return m_presented;
    }

    // Any folder left by versionUnreadable is removed first so the file can be created. On a plain
    // file, RemoveDirectoryW fails and changes nothing.
    void WriteVersion(const std::string& text) {
        ::RemoveDirectoryW(VersionPath().c_str());
        WriteFileBytes(VersionPath(), std::vector<uint8_t>(text.begin(), text.end()));
    }

    void Show() {
        m_presented = true;
        // Only the first showing after an install arms the reclaim, because m_installed is cleared
        // here.
        if (m_installed && m_setup.reclaimMs) {
            m_installed = false;
            m_reclaimDue = m_machine.Now() + m_setup.reclaimMs;
        }
        // The card still counts as presented even when no drive appears.
        if (!m_setup.showsCard || (m_installedOnce && !m_setup.showsCardAfterInstall)) return;
        // The letter is taken on the first real showing and reused for every later one.
        if (!m_letter) m_letter = FreeDriveLetter();
        m_machine.ShowDrive(m_letter, m_setup.folder);
    }

    void Hide() {
        m_presented = false;
        if (m_letter) m_machine.HideDrive(m_letter);
    }

    void TakeBack() {
        // A 0x21 while the card is not presented changes nothing.
        if (!m_presented) return;
        Hide();
        const std::wstring finalPath = m_setup.folder + L"\\" + m_setup.finalFile;
        // The install needs applies, the final file present, and its bytes exactly equal to the
        // setup's firmware.
        if (!m_setup.applies || !Exists(finalPath) || ReadBytes(finalPath) != m_setup.firmware) return;
        WriteVersion(m_setup.newVersion);
        ::DeleteFileW(finalPath.c_str());
        // m_installed arms the reclaim on the next Show; m_installedOnce stays set so that
        // showsCardAfterInstall keeps applying.
        m_installed = true;
        m_installedOnce = true;
    }

    Simulator& m_machine;
    CardCameraSetup m_setup;
    std::recursive_mutex m_lock;
    wchar_t m_letter = 0;
    bool m_presented = false;
    bool m_installed = false;
    bool m_installedOnce = false;
    unsigned m_cardCommands = 0;
    unsigned m_stateQueries = 0;
    // A deadline in simulator time, checked only when a 0x22 arrives.
    std::optional<DWORD> m_reclaimDue;
};

}  // namespace

// An unknown model leaves versionFile and finalFile empty. Only 0x5580 gets a 20000 ms reclaim.
CardCameraSetup CardCameraOf(uint16_t model, const std::wstring& folder, const std::vector<uint8_t>& firmware) {
    CardCameraSetup setup;
    setup.folder = folder;
    setup.firmware = firmware;
    for (const CameraNames& names : kCameras)
        if (names.model == model) {
            setup.versionFile = names.versionFile;
            setup.finalFile = names.finalFile;
        }
    if (model == 0x5580) setup.reclaimMs = 20000;
    return setup;
}

bool HasCardCamera(uint16_t model) {
    for (const CameraNames& names : kCameras)
        if (names.model == model) return true;
    return false;
}

void InstallCardCamera(Simulator& machine, Device& device, const CardCameraSetup& setup) {
    // One camera is shared by the three handler lambdas, so they see the same state; it lives as
    // long as any of those handlers.
    auto camera = std::make_shared<CardCamera>(machine, setup);
    for (uint8_t command : {kCardOn, kCardOff, kCardState})
        device.SetCommandHandler(command, [camera](Device&, const HidRequest& request) { return camera->Answer(request); });
}

std::vector<uint8_t> CardCameraFirmware(uint16_t model) {
    std::vector<uint8_t> data(3000);
    // For example, model 0x5510 gives byte 0 = 0x10 and byte 1 = 0x17, because the sum is cut to
    // its low byte.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + model);
    return data;
}

std::vector<uint8_t> CameraHeadsetImage(const std::string& compactName, uint8_t packedVersion,
                                        const std::vector<uint8_t>& cameraPart) {
    ImageSetup setup;
    setup.modelCode = 0x3020;
    setup.compact = true;
    // Section 0 (kind 0, target 0) is the chip's DFU file and section 1 (kind 1, target 1) is the
    // camera part. Because the image is compact, no long table is written.
    setup.sections = {{0, 0, ChipFirmwareFile(compactName, 0x3020, packedVersion)}, {1, 1, cameraPart}};
    return MakeFirmwareImage(setup);
}

}  // namespace sim
