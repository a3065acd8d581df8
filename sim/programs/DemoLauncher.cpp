// The demo: the real program, started with a simulated device of a chosen
// model and the local firmware server, so the whole road can be tried on a
// machine with no device.
//   DeviceManagerDemo [--model 0x6120] [--version 1.0] [--usb-pid 0x6120]
//                     [--server-folder <folder>] [--speed 1]
// The server folder (default "demo-server" beside the program) holds the
// files the program fetches: "Firmware", "Revisions", images and so on.
#include <windows.h>
#include <shellapi.h>
#include <cwchar>
#include <string>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "device/ModelCatalogue.h"
#include "sim/Binding.h"
#include "sim/DfuFile.h"
#include "sim/FirmwareServer.h"
#include "sim/Simulator.h"

// The program's own entry, under another name.
#define wWinMain DeviceManagerMain
#include "app/main.cpp"
#undef wWinMain

namespace {

struct DemoOptions {
    uint16_t model = 0x6120;
    int versionMajor = 1, versionMinor = 0;
    uint16_t usbProductId = 0;  // 0: the model's own id when it is one of the USB ids, else 0x6120
    std::wstring serverFolder;
    unsigned speed = 1;
};

std::wstring ProgramFolder() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path, length);
    return folder.substr(0, folder.rfind(L'\\') + 1);
}

DemoOptions ParseOptions() {
    DemoOptions options;
    options.serverFolder = ProgramFolder() + L"demo-server";
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    for (int i = 1; i + 1 < count; i += 2) {
        std::wstring name = args[i], value = args[i + 1];
        if (name == L"--model") options.model = static_cast<uint16_t>(wcstoul(value.c_str(), nullptr, 0));
        else if (name == L"--usb-pid") options.usbProductId = static_cast<uint16_t>(wcstoul(value.c_str(), nullptr, 0));
        else if (name == L"--version") swscanf(value.c_str(), L"%d.%d", &options.versionMajor, &options.versionMinor);
        else if (name == L"--server-folder") options.serverFolder = value;
        else if (name == L"--speed") options.speed = static_cast<unsigned>(_wtoi(value.c_str()));
    }
    LocalFree(args);
    if (!options.usbProductId)
        options.usbProductId = (options.model == 0x6120 || options.model == 0x6121) ? options.model : 0x6120;
    return options;
}

// The server offers the demo's model a firmware one minor version newer than
// the device's, so the update road runs to its end: an index line and the
// image are written into the server folder when they are missing.
void OfferNewerFirmware(const DemoOptions& options) {
    const std::string name(CStringA(GetModelName(options.model, TRUE)).str());
    std::string fileBase;
    for (char c : name) fileBase += isalnum(static_cast<unsigned char>(c)) ? c : '-';
    const int major = options.versionMajor + (options.versionMinor + 1) / 10;
    const int minor = (options.versionMinor + 1) % 10;
    const std::string file = fileBase + "-v" + std::to_string(major) + "." + std::to_string(minor) + ".img";

    const std::filesystem::path indexPath = options.serverFolder + L"\\Firmware";
    std::stringstream index;
    index << std::ifstream(indexPath, std::ios::binary).rdbuf();
    if (index.str().find(name + ":") == std::string::npos)
        std::ofstream(indexPath, std::ios::binary | std::ios::app) << sim::FirmwareIndexLine(name, major, minor, file);

    const std::filesystem::path imagePath = options.serverFolder + L"\\" + std::wstring(file.begin(), file.end());
    if (!std::filesystem::exists(imagePath)) {
        const std::vector<uint8_t> image =
            sim::ChipFirmwareFile(name, options.model, static_cast<uint8_t>(major * 10 + minor));
        std::ofstream(imagePath, std::ios::binary).write(reinterpret_cast<const char*>(image.data()), image.size());
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show) {
    DemoOptions options = ParseOptions();
    CreateDirectoryW(options.serverFolder.c_str(), nullptr);
    OfferNewerFirmware(options);
    sim::FirmwareServer server(options.serverFolder);
    SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", server.BaseUrl().c_str());

    sim::Simulator simulator(options.speed);
    uint8_t packedVersion = static_cast<uint8_t>(options.versionMajor * 10 + options.versionMinor);
    simulator.Add(sim::DfuHeadset(L"demo", options.usbProductId, options.model, packedVersion));
    sim::ScopedBinding binding(simulator);
    return DeviceManagerMain(instance, previous, commandLine, show);
}
