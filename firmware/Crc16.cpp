/*
 * Computes a 16-bit CRC with polynomial 0x1021, most significant bit first, from a 256-entry table
 * built at compile time; Crc16 starts the register at 0, and Crc16Update continues from a given
 * value for data fed in pieces.
 */
#include "firmware/Crc16.h"
#include <array>

namespace {

constexpr WORD kPolynomial = 0x1021;

// Entry i: the register after shifting byte i through eight steps of the polynomial.
constexpr std::array<WORD, 256> MakeTable() {
    std::array<WORD, 256> table{};
    for (int i = 0; i < 256; ++i) {
        WORD value = static_cast<WORD>(i << 8);
        for (int bit = 0; bit < 8; ++bit)
            value = static_cast<WORD>(value & 0x8000 ? (value << 1) ^ kPolynomial : value << 1);
        table[i] = value;
    }
    return table;
}

constexpr std::array<WORD, 256> kTable = MakeTable();

}  // namespace

WORD Crc16Update(WORD crc, const BYTE* data, int length) {
    if (length < 0) return 0;
    // Each byte indexes the table with the register's high byte: starting from 0, the byte 0x01
    // picks entry 1, which is 0x1021, so the result is 0x1021. A negative length returns 0, not
    // crc.
    for (int i = 0; i < length; ++i) crc = static_cast<WORD>((crc << 8) ^ kTable[((crc >> 8) ^ data[i]) & 0xFF]);
    return crc;
}

WORD Crc16(const BYTE* data, int length) { return Crc16Update(0, data, length); }
