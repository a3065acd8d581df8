// Prints the CRC-16 throughput and the host time of one 1023-byte exchange
// with a simulated device (the device answers at once, so this is the cost of
// our side: framing, the seam table and the simulator's bookkeeping).
#include <windows.h>
#include <cstdio>
#include <vector>
#include "firmware/Crc16.h"
#include "link/HidDiscovery.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "sim/Binding.h"

namespace {

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / frequency.QuadPart;
}

void MeasureCrc() {
    const int length = 16 << 20, rounds = 8;
    std::vector<BYTE> data(length);
    for (int i = 0; i < length; ++i) data[i] = static_cast<BYTE>(i * 131 + 7);
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    WORD crc = 0;
    for (int round = 0; round < rounds; ++round) crc = Crc16Update(crc, data.data(), length);
    QueryPerformanceCounter(&end);
    double megabytes = static_cast<double>(length) * rounds / (1 << 20);
    printf("CRC-16: %.0f MB in %.3f s = %.1f MB/s (crc %04X)\n", megabytes, Seconds(start, end),
           megabytes / Seconds(start, end), crc);
}

void MeasureExchange() {
    const int exchanges = 10000;
    sim::Simulator machine(1000);
    sim::ScopedBinding binding(machine);
    sim::DeviceSpec setup;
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
}

}  // namespace

int main() {
    MeasureCrc();
    MeasureExchange();
    return 0;
}
