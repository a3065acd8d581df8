#pragma once
// CRC-16/XMODEM (polynomial 0x1021, initial value 0, no reflection, no final
// XOR), with which the loaders check data blocks and whole sections.
#include <windows.h>

// The CRC of `length` bytes; 0 for a negative length.
WORD Crc16(const BYTE* data, int length);
// Continues `crc` over `length` more bytes: Crc16Update(Crc16(a), b) equals
// the CRC of a followed by b. 0 for a negative length.
WORD Crc16Update(WORD crc, const BYTE* data, int length);
