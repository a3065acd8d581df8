// CRC-16/XMODEM against its published values.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "firmware/workers/Crc16.h"

namespace {

// strlen leaves out the terminator, so "" gives a zero length.
WORD CrcOf(const char* text) { return Crc16(reinterpret_cast<const BYTE*>(text), static_cast<int>(strlen(text))); }

// With a zero start, the CRC of a single 0x01 byte equals the polynomial 0x1021. XOR puts 0x0100
// in the register; seven shifts bring the bit to 0x8000, and the eighth shifts it out and XORs in
// 0x1021. An empty input leaves the start value, 0.
TEST(Crc16, PublishedValues) {
    EXPECT_EQ(0x0000, CrcOf(""));
    EXPECT_EQ(0x31C3, CrcOf("123456789"));  // the published check value
    EXPECT_EQ(0x58E5, CrcOf("A"));
    const BYTE one = 0x01, all = 0xFF;
    EXPECT_EQ(0x1021, Crc16(&one, 1));
    EXPECT_EQ(0x1EF0, Crc16(&all, 1));
}

// Crc16Update continues from an earlier CRC, so any split must give the whole block's CRC; splits
// at 0 and 1023 make one piece empty.
TEST(Crc16, ContinuingOverPiecesEqualsTheWhole) {
    std::vector<BYTE> block(1023);
    // The product wraps modulo 256, giving varied byte values.
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<BYTE>(i * 37 + 11);
    WORD whole = Crc16(block.data(), static_cast<int>(block.size()));
    for (int split : {0, 1, 512, 1022, 1023}) {
        WORD first = Crc16(block.data(), split);
        EXPECT_EQ(whole, Crc16Update(first, block.data() + split, static_cast<int>(block.size()) - split)) << split;
    }
}

// Bit by bit, as the polynomial is defined: the reference for every length
// and alignment around the eight-byte steps.
WORD BitwiseCrc(WORD crc, const BYTE* data, int length) {
    // Each byte is XORed into the high byte, then eight shifts, each followed by an XOR with
    // 0x1021 when the top bit was set.
    for (int i = 0; i < length; ++i) {
        crc ^= static_cast<WORD>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit) crc = static_cast<WORD>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

// Starts 0 to 7 and lengths 0 to 40 cover every offset within and across eight-byte steps. The
// non-zero seed checks continuation from an arbitrary CRC.
TEST(Crc16, EveryLengthAndAlignmentMatchesTheBitwiseDefinition) {
    std::vector<BYTE> data(64);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<BYTE>(i * 89 + 201);
    for (int start = 0; start < 8; ++start)
        for (int length = 0; length <= 40; ++length)
            for (WORD seed : {0x0000, 0xB7A1}) {
                // ASSERT stops at the first mismatch instead of reporting thousands of failures.
                ASSERT_EQ(BitwiseCrc(seed, data.data() + start, length), Crc16Update(seed, data.data() + start, length))
                    << "start " << start << " length " << length << " seed " << seed;
            }
}

// A negative length gives 0 even when a non-zero CRC is being continued.
TEST(Crc16, NegativeLengthGivesZero) {
    const BYTE data[] = {1, 2, 3};
    EXPECT_EQ(0, Crc16(data, -1));
    EXPECT_EQ(0, Crc16Update(0x1234, data, -5));
}

}  // namespace
