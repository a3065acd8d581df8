// The demo: the real program, started with a simulated device of a chosen
// model and the local firmware server, so the whole road can be tried on a
// machine with no device.
//   DeviceManagerDemo [--model 0x6120] [--version 1.0[.0[.0]]] [--usb-pid 0x6120]
//                     [--hw-variant 0] [--caps 3,5,0] [--language-variant 0]
//                     [--address-lot 1] [--setting-words 0x0005,0x0000,0x8800] [--hid]
//                     [--server-folder <folder>] [--speed 1]
//                     [--archive-version 1.0 | --archive-file <file>] [--open-restore]
// Any model code of the catalogue may be given; the unit is built as that
// model is (see sim/ModelUnits.h), with its update loader where it has one
// (the HID-served families, see sim/UpdateLoaders.h): every model
// the DFU engine does not serve is a HID unit, which --hid names without
// changing anything. A HID unit's setting words start as the model's factory
// settings, the first ones replaced by --setting-words (B1 onwards, or the
// feature word first where the unit keeps it there). The
// server folder (default "demo-server"
// beside the program) holds the files the program fetches: "Firmware",
// "Revisions", images and so on. --archive-version writes the demo model's
// settings archive at that firmware version (the model's factory settings),
// --archive-file copies an archive into "IMG" as the model's; either way the
// server's "Revisions" offers the archived version in two voice-prompt
// languages, so FIRMWARE RESTORE can be tried. --open-restore enters that
// page (which no control of the main window leads to) once the device is
// recognised.
#include <windows.h>
#include <shellapi.h>
#include <array>
#include <cwchar>
#include <string>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "device/DeviceRecord.h"
#include "device/ModelCatalogue.h"
#include "firmware/SettingsArchive.h"
#include "restore/SettingsArchiveReader.h"
#include "sim/Binding.h"
#include "sim/CardCamera.h"
#include "sim/DemoRestoreEntry.h"
#include "sim/DemoUnit.h"
#include "sim/DfuFile.h"
#include "sim/FileBytes.h"
#include "sim/FirmwareServer.h"
#include "sim/ModelUnits.h"
#include "sim/Simulator.h"
#include "link/ModelFamilies.h"
#include "sim/UpdateLoaders.h"
#include "app/TextFileWriter.h"
#include "app/UpdaterDlg.h"

// The program's own entry, under another name.
#define wWinMain DeviceManagerMain
#include "app/main.cpp"
#undef wWinMain

namespace {

struct DemoOptions {
    sim::UnitOptions unit;
    std::wstring serverFolder;
    unsigned speed = 1;
    std::array<uint8_t, 4> archiveVersion = {0, 0, 0, 0};  // major 0 and minor 0: none
    std::wstring archiveFile;
    bool openRestore = false;
};

std::wstring ProgramFolder() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.rfind(L'\\') + 1);
}

// Up to `count` numbers separated by `separator`; the ones not given keep their values.
template <typename Number, size_t Count>
void ParseNumbers(const std::wstring& text, wchar_t separator, std::array<Number, Count>* numbers) {
    const wchar_t* at = text.c_str();
    for (size_t i = 0; i < Count && *at; ++i) {
        wchar_t* end = nullptr;
        (*numbers)[i] = static_cast<Number>(wcstoul(at, &end, 0));
        if (end == at || (*end && *end != separator)) return;
        at = *end ? end + 1 : end;
    }
}

uint16_t ParseCode(const std::wstring& text) { return static_cast<uint16_t>(wcstoul(text.c_str(), nullptr, 0)); }

std::vector<uint16_t> ParseWords(const std::wstring& text) {
    std::vector<uint16_t> words;
    std::wstringstream list(text);
    for (std::wstring word; std::getline(list, word, L',');) words.push_back(ParseCode(word));
    return words;
}

DemoOptions ParseOptions() {
    DemoOptions options;
    options.serverFolder = ProgramFolder() + L"demo-server";
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i < count; ++i) {
        const std::wstring name = args[i];
        if (name == L"--hid") continue;
        if (name == L"--open-restore") {
            options.openRestore = true;
            continue;
        }
        if (i + 1 >= count) break;
        const std::wstring value = args[++i];
        sim::UnitOptions& unit = options.unit;
        if (name == L"--model") unit.model = ParseCode(value);
        else if (name == L"--usb-pid") unit.usbProductId = ParseCode(value);
        else if (name == L"--version") ParseNumbers(value, L'.', &unit.version);
        else if (name == L"--hw-variant") unit.hardwareVariant = static_cast<uint8_t>(ParseCode(value));
        else if (name == L"--caps") ParseNumbers(value, L',', &unit.capabilities);
        else if (name == L"--language-variant") unit.languageVariant = static_cast<uint8_t>(ParseCode(value));
        else if (name == L"--address-lot") unit.inAddressLot = ParseCode(value) != 0;
        else if (name == L"--setting-words") unit.settingWords = ParseWords(value);
        else if (name == L"--server-folder") options.serverFolder = value;
        else if (name == L"--speed") options.speed = static_cast<unsigned>(_wtoi(value.c_str()));
        else if (name == L"--archive-version") ParseNumbers(value, L'.', &options.archiveVersion);
        else if (name == L"--archive-file") options.archiveFile = value;
    }
    LocalFree(args);
    return options;
}

// The version the server offers: one minor step above the device's.
std::array<uint8_t, 4> OfferedVersion(const DemoOptions& options) {
    const int minor = options.unit.version[1] + 1;
    return {static_cast<uint8_t>(options.unit.version[0] + minor / 10), static_cast<uint8_t>(minor % 10), 0, 0};
}

// The image the server holds for the model: its loader's image, the camera
// headset's image of two parts, or a DFU file.
std::vector<uint8_t> DemoImage(uint16_t model, const std::string& name, uint8_t packedVersion) {
    if (sim::HasUpdateLoader(model)) return sim::UpdateLoaderImage(model);
    if (model == 0x3020) return sim::CameraHeadsetImage(name, packedVersion, sim::CardCameraFirmware(model));
    return sim::ChipFirmwareFile(name, model, packedVersion);
}

std::string CompactName(uint16_t model) { return CStringA(GetModelName(model, TRUE)).str(); }

// The model's name as a part of a file name.
std::string FileBase(const std::string& name) {
    std::string base;
    for (char c : name) base += isalnum(static_cast<unsigned char>(c)) ? c : '-';
    return base;
}

// An image of the model at major.minor that its unit takes.
void WriteImage(const std::filesystem::path& path, uint16_t model, int major, int minor) {
    sim::WriteFileBytes(path.wstring(), DemoImage(model, CompactName(model), static_cast<uint8_t>(major * 10 + minor)));
}

// The server offers the demo's model a firmware one minor version newer than
// the device's, so the update road runs to its end: an index line and the
// image are written into the server folder when they are missing.
void OfferNewerFirmware(const DemoOptions& options) {
    // A 0x5060 of the address lot is offered the 0x5011 image.
    const uint16_t model = options.unit.inAddressLot ? 0x5011 : options.unit.model;
    const std::string name = CompactName(model);
    const std::string fileBase = FileBase(name);
    const int major = OfferedVersion(options)[0], minor = OfferedVersion(options)[1];
    const std::string file = fileBase + "-v" + std::to_string(major) + "." + std::to_string(minor) + ".img";

    const std::filesystem::path indexPath = options.serverFolder + L"\\Firmware";
    std::stringstream index;
    index << std::ifstream(indexPath, std::ios::binary).rdbuf();
    if (index.str().find(name + ":") == std::string::npos)
        std::ofstream(indexPath, std::ios::binary | std::ios::app) << sim::FirmwareIndexLine(name, major, minor, file);

    const std::filesystem::path imagePath = options.serverFolder + L"\\" + std::wstring(file.begin(), file.end());
    if (!std::filesystem::exists(imagePath)) WriteImage(imagePath, model, major, minor);
}

// The model's settings archive in "IMG": the given file, or one the writer
// makes of the model's factory settings at the archive version. Gives the
// archived record; false when there is no archive to offer.
bool PutSettingsArchive(const DemoOptions& options, CDeviceRecord* archived) {
    const uint16_t model = options.unit.model;
    const CString folder = GetProgramFolder();
    CreateDirectoryW(folder + L"IMG", nullptr);
    const CString path = GetSettingsArchivePath(folder, model);
    if (!options.archiveFile.empty()) {
        if (!CopyFileW(options.archiveFile.c_str(), path, FALSE)) return false;
        return LoadSettingsArchive(path, *archived) != ArchiveContents::NoBackup;
    }
    const int major = options.archiveVersion[0], minor = options.archiveVersion[1];
    if (major == 0 && minor == 0) return false;
    archived->LoadDefaults(model, major, minor);
    archived->m_nModelCode = model;
    archived->m_nVersionMajor = major;
    archived->m_nVersionMinor = minor;
    archived->m_timeArchived = CTime::GetCurrentTime();
    return WriteAnsiTextFile(path, BuildSettingsArchiveText(*archived)) != FALSE;
}

// The server keeps the archived version's images, one per voice-prompt
// language, listed in "Revisions" after the lines already there.
void OfferArchivedFirmware(const DemoOptions& options) {
    CDeviceRecord archived;
    if (!PutSettingsArchive(options, &archived)) return;
    const uint16_t model = options.unit.model;
    const std::string name = CompactName(model);
    const int major = archived.m_nVersionMajor, minor = archived.m_nVersionMinor;
    const std::string fileBase = FileBase(name) + "-v" + std::to_string(major) + "." + std::to_string(minor);
    std::string lines;
    for (const char* language : {"English", "French"}) {
        const std::string file = fileBase + "-" + language + ".img";
        lines += sim::FirmwareIndexVariantLine(name, major, minor, language, file);
        WriteImage(options.serverFolder + L"\\" + std::wstring(file.begin(), file.end()), model, major, minor);
    }
    const std::filesystem::path revisionsPath = options.serverFolder + L"\\Revisions";
    std::stringstream revisions;
    revisions << std::ifstream(revisionsPath, std::ios::binary).rdbuf();
    if (revisions.str().find(lines) == std::string::npos)
        std::ofstream(revisionsPath, std::ios::binary | std::ios::app) << lines;
}

// A 0x3340 below 1.3 first takes the voice-prompt package the page fetches
// for it: the server holds both of its variants.
void OfferVoicePromptPackage(const DemoOptions& options) {
    const std::array<uint8_t, 4>& version = options.unit.version;
    if (options.unit.model != 0x3340 || version[0] > 1 || (version[0] == 1 && version[1] >= 3)) return;
    for (const wchar_t* file : {L"vrel3-v1.3-build0-lp1.img", L"vrel3-v1.3-build0-lp2.img"}) {
        const std::wstring path = options.serverFolder + L"\\" + file;
        if (!std::filesystem::exists(path)) sim::WriteFileBytes(path, sim::VoicePromptPackage(0x3340));
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show) {
    DemoOptions options = ParseOptions();
    CreateDirectoryW(options.serverFolder.c_str(), nullptr);
    OfferNewerFirmware(options);
    OfferVoicePromptPackage(options);
    OfferArchivedFirmware(options);
    sim::FirmwareServer server(options.serverFolder);
    SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", server.BaseUrl().c_str());

    sim::Simulator simulator(options.speed);
    sim::AddDemoUnit(simulator, L"demo", options.unit, ProgramFolder() + L"demo-card", OfferedVersion(options));
    sim::ScopedBinding binding(simulator);
    if (options.openRestore) sim::OpenRestoreOnceRecognised([] { return static_cast<CUpdaterDlg*>(theApp.m_pMainWnd); });
    return DeviceManagerMain(instance, previous, commandLine, show);
}
