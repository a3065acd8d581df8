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
#include "sim/Binding.h"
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

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show) {
    DemoOptions options = ParseOptions();
    CreateDirectoryW(options.serverFolder.c_str(), nullptr);
    sim::FirmwareServer server(options.serverFolder);
    SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", server.BaseUrl().c_str());

    sim::Simulator simulator(options.speed);
    uint8_t packedVersion = static_cast<uint8_t>(options.versionMajor * 10 + options.versionMinor);
    simulator.Add(sim::DfuHeadset(L"demo", options.usbProductId, options.model, packedVersion));
    sim::ScopedBinding binding(simulator);
    return DeviceManagerMain(instance, previous, commandLine, show);
}
