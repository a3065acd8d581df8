// Prints the CRC-16 throughput beside that of a byte-at-a-time routine (the
// reference, measured in the same run, with their ratio) and the host time of
// one 1023-byte exchange with a simulated device (the device answers at once,
// so this is the cost of our side: framing, the seam table and the
// simulator's bookkeeping).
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
