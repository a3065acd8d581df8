#include "firmware/workers/Crc16.h"
#include <array>

namespace {

constexpr WORD kPolynomial = 0x1021;
// Bytes taken in one step of the main loop.
constexpr int kSlice = 8;

using Table = std::array<WORD, 256>;

// Table k, entry b: the register after byte b followed by k zero bytes was
// shifted through, from a register of 0. Table 0 is the usual byte table.
constexpr std::array<Table, kSlice> MakeTables() {
    std::array<Table, kSlice> tables{};
    for (int b = 0; b < 256; ++b) {
        WORD value = static_cast<WORD>(b << 8);
        for (int bit = 0; bit < 8; ++bit)
            value = static_cast<WORD>(value & 0x8000 ? (value << 1) ^ kPolynomial : value << 1);
        tables[0][b] = value;
    }
    for (int k = 1; k < kSlice; ++k)
        for (int b = 0; b < 256; ++b) {
            const WORD previous = tables[k - 1][b];
            tables[k][b] = static_cast<WORD>((previous << 8) ^ tables[0][previous >> 8]);
        }
    return tables;
}

constexpr std::array<Table, kSlice> kTables = MakeTables();

}  // namespace

// Eight bytes a step: the register folds into the first two, and each byte
// goes through the table of the zero bytes that follow it in the step.
WORD Crc16Update(WORD crc, const BYTE* data, int length) {
    if (length < 0) return 0;
    int i = 0;
    for (; i + kSlice <= length; i += kSlice) {
        const BYTE* d = data + i;
        crc = static_cast<WORD>(kTables[7][(crc >> 8) ^ d[0]] ^ kTables[6][(crc & 0xFF) ^ d[1]] ^ kTables[5][d[2]]
                                ^ kTables[4][d[3]] ^ kTables[3][d[4]] ^ kTables[2][d[5]] ^ kTables[1][d[6]]
                                ^ kTables[0][d[7]]);
    }
    for (; i < length; ++i) crc = static_cast<WORD>((crc << 8) ^ kTables[0][((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

WORD Crc16(const BYTE* data, int length) { return Crc16Update(0, data, length); }
