#pragma once
// The MD5 message digest (RFC 1321), computed incrementally over bytes in
// memory; every image part is compared with the digest stored beside it.
#include <windows.h>

struct MD5_CTX {
    UINT32 state[4];  // A, B, C, D
    UINT32 count[2];  // bytes added times 8, low word first
    BYTE buffer[64];  // the bytes of the current block not yet compressed
};

constexpr int kMd5DigestLength = 16;

void MD5Init(MD5_CTX* context);
// May be called any number of times, also with length 0.
void MD5Update(MD5_CTX* context, const BYTE* data, unsigned int length);
// Pads, writes the 16-byte digest; the context is spent afterwards.
void MD5Final(BYTE digest[kMd5DigestLength], MD5_CTX* context);
