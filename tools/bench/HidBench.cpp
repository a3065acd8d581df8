// Prints the CRC-16 throughput beside that of a byte-at-a-time routine (the
// reference, measured in the same run, with their ratio), the host time of one
// 1023-byte exchange with a simulated device (the device answers at once, so
// this is the cost of our side: framing, the seam table and the simulator's
// bookkeeping), and the host time per block of a section download against a
// bare exchange and against the wire time of one 1023-byte report; the same
// for a 62-byte loader block (its CRC and exchange) and a 65-byte loader
// piece, each against a bare exchange of its form and its report's wire time;
// and a 58-byte block of the 0x3120 loader's guarded transfer (the block and
// its CRC check) against a bare 1023-byte exchange and the wire time of the
// two 1023-byte reports it takes.
#include <windows.h>
#include <cstdio>
#include <functional>
#include <vector>
#include "app/UpdaterDlg.h"
#include "firmware/workers/Crc16.h"
#include "firmware/workers/CrcLoaderTransfer.h"
#include "firmware/workers/HidSectionDownload.h"
#include "firmware/workers/SectionLoaderUpdate.h"
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "sim/Binding.h"
#include "sim/FirmwareImageFile.h"
#include "sim/HidBootloader.h"
#include "sim/MediumLoader.h"
#include "sim/SectionLoader.h"
#include "sim/SideLoader.h"

namespace {

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / frequency.QuadPart;
}

// The reference: one table lookup per byte.
WORD BytewiseCrc16(WORD crc, const BYTE* data, int length) {
    static WORD table[256];
    if (!table[1])
        for (int i = 0; i < 256; ++i) {
            WORD value = static_cast<WORD>(i << 8);
            for (int bit = 0; bit < 8; ++bit)
                value = static_cast<WORD>(value & 0x8000 ? (value << 1) ^ 0x1021 : value << 1);
            table[i] = value;
        }
    for (int i = 0; i < length; ++i) crc = static_cast<WORD>((crc << 8) ^ table[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

// MB/s of one routine over the data, several rounds.
double Throughput(WORD (*crc16)(WORD, const BYTE*, int), const std::vector<BYTE>& data, WORD* crc) {
    const int rounds = 8;
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    *crc = 0;
    for (int round = 0; round < rounds; ++round) *crc = crc16(*crc, data.data(), static_cast<int>(data.size()));
    QueryPerformanceCounter(&end);
    return static_cast<double>(data.size()) * rounds / (1 << 20) / Seconds(start, end);
}

void MeasureCrc() {
    std::vector<BYTE> data(16 << 20);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<BYTE>(i * 131 + 7);
    WORD reference = 0, crc = 0;
    const double bytewise = Throughput(BytewiseCrc16, data, &reference);
    const double sliced = Throughput(Crc16Update, data, &crc);
    printf("CRC-16: %.1f MB/s, byte-wise reference %.1f MB/s, ratio %.2f (crc %04X, reference %04X)\n", sliced,
           bytewise, sliced / bytewise, crc, reference);
}

// Host time of one 1023-byte exchange, in seconds.
double MeasureExchange() {
    const int exchanges = 10000;
    sim::Simulator machine(1000);
    sim::ScopedBinding binding(machine);
    sim::DeviceSetup setup;
    setup.name = L"unit";
    setup.hidInterfaces = {{0x3400, sim::ReportForm::Long}};
    machine.Add(setup);
    HANDLE unit = OpenHidDevice(0x3400);
    // A write of 255 words, as full as the 1023-byte form's item commands get.
    BYTE request[kHidRequestLength] = {0x01, 0x04, 0x10, 0xFF};
    for (int i = 4; i < 4 + 2 * 255; ++i) request[i] = static_cast<BYTE>(i);
    BYTE reply[kHidReplyLength] = {};
    int failed = 0;
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < exchanges; ++i) {
        if (!HidTransact(&unit, request, reply)) ++failed;
        if (i % 1000 == 999) machine.ClearLog();
    }
    QueryPerformanceCounter(&end);
    platform::Win32().CloseHandle(unit);
    printf("1023-byte exchange: %d in %.3f s = %.1f us each (%d failed)\n", exchanges, Seconds(start, end),
           Seconds(start, end) * 1e6 / exchanges, failed);
    return Seconds(start, end) / exchanges;
}

// Seconds of one section download of `blocks` full blocks, the restart's
// waits taking no real time.
double TimeSection(int blocks) {
    sim::Simulator machine(1000000);
    sim::ScopedBinding binding(machine);
    sim::DeviceSetup setup;
    setup.name = L"bootloader";
    setup.hidInterfaces = {{0x6042, sim::ReportForm::Long}};
    sim::InstallHidBootloader(machine.Add(setup), {0, {1, 1, 0, 0}});  // back at once
    sim::ImageSetup image;
    image.modelCode = 0x6042;
    image.sections = {{0, 0, std::vector<uint8_t>(static_cast<size_t>(blocks) * kHidBlockLength, 0x5A)}};
    std::vector<uint8_t> bytes = sim::MakeFirmwareImage(image);
    FirmwareImage loaded;
    loaded.bytes.reset(new BYTE[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), loaded.bytes.get());
    loaded.size = bytes.size();
    CUpdaterDlg main;
    main.m_nTargetModel = 0x6042;
    HANDLE handle = OpenHidDevice(0x6042);
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    bool ok = !DownloadHidSection(main, &handle, loaded, GetSectionDescriptor(loaded, 0), {0, false, false});
    QueryPerformanceCounter(&end);
    if (handle) platform::Win32().CloseHandle(handle);
    if (!ok) printf("section download of %d blocks failed\n", blocks);
    return Seconds(start, end);
}

void MeasureSectionBlock(double exchangeSeconds) {
    const int blocks = 2000;
    // The difference leaves out the begin, end, restart and confirm.
    double perBlock = (TimeSection(blocks + 1) - TimeSection(1)) / blocks;
    const double wireSeconds = 0.016;  // 16 packets of 64 bytes, one per 1 ms frame at full speed
    printf("section download: %.1f us per 1019-byte block = %.2f x a bare exchange, %.4f x the wire time\n",
           perBlock * 1e6, perBlock / exchangeSeconds, perBlock / wireSeconds);
}

double Elapsed(const std::function<void()>& run) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    run();
    QueryPerformanceCounter(&end);
    return Seconds(start, end);
}

FirmwareImage ImageOf(uint16_t model, std::vector<uint8_t> section) {
    sim::ImageSetup image;
    image.modelCode = model;
    image.sections = {{0, 0, std::move(section)}};
    std::vector<uint8_t> bytes = sim::MakeFirmwareImage(image);
    FirmwareImage loaded;
    loaded.bytes.reset(new BYTE[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), loaded.bytes.get());
    loaded.size = bytes.size();
    return loaded;
}

constexpr WORD kShortFormModel = 0x6A02;

// A unit of the 0x6A01 family whose 62-byte loader is back at once after a run.
void AddShortFormUnit(sim::Simulator& machine) {
    sim::DeviceSetup setup;
    setup.name = L"loader";
    setup.hidInterfaces = {{kShortFormModel, sim::ReportForm::Short}};
    sim::SectionLoaderSetup loader;
    loader.afterRun = setup.hidInterfaces;
    loader.restartMs = 0;
    loader.versions = {{0, {0, 9, 0, 0, 0}}};  // older than any image: every block goes
    sim::InstallSectionLoader(machine.Add(setup), loader);
}

// Host time of one 62-byte version exchange, in seconds.
double MeasureShortExchange() {
    const int exchanges = 10000;
    sim::Simulator machine(1000000);
    sim::ScopedBinding binding(machine);
    AddShortFormUnit(machine);
    HANDLE unit = OpenHidDevice(kShortFormModel);
    int failed = 0;
    const double seconds = Elapsed([&] {
        for (int i = 0; i < exchanges; ++i) {
            BYTE request[kHidShortReportLength] = {0x01, 0, 0x01, 0};
            BYTE reply[kHidShortReportLength] = {0, 7};
            if (HidRequest(&unit, request, reply, 500) != 0) ++failed;
            if (i % 1000 == 999) machine.ClearLog();
        }
    });
    platform::Win32().CloseHandle(unit);
    printf("62-byte exchange: %.1f us each (%d failed)\n", seconds * 1e6 / exchanges, failed);
    return seconds / exchanges;
}

// Seconds of one section through the 62-byte loader in `blocks` full blocks.
double TimeShortFormSection(int blocks) {
    sim::Simulator machine(1000000);
    sim::ScopedBinding binding(machine);
    AddShortFormUnit(machine);
    const FirmwareImage image = ImageOf(kShortFormModel, std::vector<uint8_t>(static_cast<size_t>(blocks) * 58, 0x5A));
    CUpdaterDlg main;
    main.m_nTargetModel = kShortFormModel;
    HANDLE handle = OpenHidDevice(kShortFormModel);
    bool ok = true;
    const double seconds = Elapsed([&] {
        ok = !SectionLoaderUpdate(main, SectionLoaderVariant::A, GetSectionDescriptor(image, 0), image, &handle);
    });
    if (handle) platform::Win32().CloseHandle(handle);
    if (!ok) printf("62-byte section of %d blocks failed\n", blocks);
    return seconds;
}

void MeasureShortFormBlock(double exchangeSeconds) {
    const int blocks = 2000;
    // The difference leaves out the version, start, verify, run and reopen.
    const double perBlock = (TimeShortFormSection(blocks + 1) - TimeShortFormSection(1)) / blocks;
    const double wireSeconds = 0.001;  // one 64-byte packet per 1 ms frame
    printf("62-byte loader: %.1f us per 58-byte block = %.2f x a bare exchange, %.4f x the wire time\n",
           perBlock * 1e6, perBlock / exchangeSeconds, perBlock / wireSeconds);
}

constexpr WORD kMediumFormModel = 0x6510, kMediumLoaderId = 0x6511;

// The 65-byte loader interface of a 0x6510 unit, shown and opened.
HANDLE OpenMediumLoader(sim::Simulator& machine) {
    sim::DeviceSetup setup;
    setup.name = L"unit";
    setup.hidInterfaces = {{kMediumFormModel, sim::ReportForm::Long}};
    sim::InstallMediumLoader(machine.Add(setup), {kMediumFormModel, kMediumLoaderId});
    HANDLE main = OpenHidDevice(kMediumFormModel);
    BYTE request[kHidRequestLength] = {0x01, 0x0F};
    BYTE reply[kHidReplyLength] = {};
    HidTransact(&main, request, reply);
    platform::Win32().CloseHandle(main);
    return OpenHidDevice(kMediumLoaderId);
}

// Host time of one 65-byte exchange, in seconds.
double MeasureMediumExchange() {
    const int exchanges = 10000;
    sim::Simulator machine(1000000);
    sim::ScopedBinding binding(machine);
    HANDLE loader = OpenMediumLoader(machine);
    BYTE request[kHidReport65Length] = {0x01, 0x00};
    BYTE reply[kHidReport65Length] = {};
    int failed = 0;
    const double seconds = Elapsed([&] {
        for (int i = 0; i < exchanges; ++i) {
            if (!HidTransact65(&loader, request, reply)) ++failed;
            if (i % 1000 == 999) machine.ClearLog();
        }
    });
    platform::Win32().CloseHandle(loader);
    printf("65-byte exchange: %.1f us each (%d failed)\n", seconds * 1e6 / exchanges, failed);
    return seconds / exchanges;
}

// Seconds of `pieces` full 61-byte pieces into the 65-byte loader.
double TimeMediumPieces(int pieces) {
    sim::Simulator machine(1000000);
    sim::ScopedBinding binding(machine);
    HANDLE loader = OpenMediumLoader(machine);
    BYTE request[kHidReport65Length] = {0x01, HID_CMD_PART_BEGIN};
    BYTE reply[kHidReport65Length] = {};
    HidTransact65(&loader, request, reply);
    const std::vector<BYTE> data(static_cast<size_t>(pieces) * 61, 0x5A);
    BlockFailure failure = BlockFailure::None;
    const double seconds = Elapsed([&] {
        failure = SendHidPieces65(&loader, request, data.data(), static_cast<DWORD>(data.size()));
    });
    platform::Win32().CloseHandle(loader);
    if (failure != BlockFailure::None) printf("%d 65-byte pieces failed\n", pieces);
    return seconds;
}

void MeasureMediumPiece(double exchangeSeconds) {
    const int pieces = 2000;
    const double perPiece = (TimeMediumPieces(pieces + 1) - TimeMediumPieces(1)) / pieces;
    const double wireSeconds = 0.002;  // a 65-byte report takes two packets, one per 1 ms frame
    printf("65-byte loader: %.1f us per 61-byte piece = %.2f x a bare exchange, %.4f x the wire time\n",
           perPiece * 1e6, perPiece / exchangeSeconds, perPiece / wireSeconds);
}

// Seconds of a section of `blocks` full 58-byte blocks through the 0x3120
// loader's guarded transfer, each block checked by its CRC.
double TimeGuardedSection(int blocks) {
    sim::Simulator machine(1000000);
    sim::ScopedBinding binding(machine);
    sim::DeviceSetup setup;
    setup.name = L"unit";
    setup.hidInterfaces = {{0x3132, sim::ReportForm::Long}};
    sim::InstallSideLoader(machine.Add(setup), {});
    HANDLE main = OpenHidDevice(0x3132);
    BYTE request[kHidRequestLength] = {0x01, 0x50};
    BYTE reply[kHidReplyLength] = {};
    HidTransact(&main, request, reply);
    platform::Win32().CloseHandle(main);
    HANDLE loader = OpenHidDevice(kCrcLoaderProductId);
    BYTE begin[kHidRequestLength] = {0x01, HID_CMD_PART_BEGIN};
    HidTransact(&loader, begin, reply);
    const std::vector<BYTE> data(static_cast<size_t>(blocks) * kCrcLoaderBlockLength, 0x5A);
    bool ok = true;
    const double seconds = Elapsed([&] {
        ok = !SendGuardedLoaderSection(&loader, data.data(), static_cast<DWORD>(data.size()));
    });
    platform::Win32().CloseHandle(loader);
    if (!ok) printf("guarded section of %d blocks failed\n", blocks);
    return seconds;
}

void MeasureGuardedBlock(double exchangeSeconds) {
    const int blocks = 2000;
    // The difference leaves out the section's own CRC check.
    const double perBlock = (TimeGuardedSection(blocks + 1) - TimeGuardedSection(1)) / blocks;
    const double wireSeconds = 0.032;  // two 1023-byte reports of 16 packets, one per 1 ms frame
    printf("guarded 0x3120 loader: %.1f us per 58-byte block with its check = %.2f x a bare exchange, "
           "%.4f x the wire time\n",
           perBlock * 1e6, perBlock / exchangeSeconds, perBlock / wireSeconds);
}

}  // namespace

int main() {
    MeasureCrc();
    const double exchange = MeasureExchange();
    MeasureSectionBlock(exchange);
    MeasureGuardedBlock(exchange);
    MeasureShortFormBlock(MeasureShortExchange());
    MeasureMediumPiece(MeasureMediumExchange());
    return 0;
}
