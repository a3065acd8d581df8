/*
 * Computes MD5 incrementally. MD5Init loads the starting state, MD5Update keeps partial 64-byte
 * blocks in the context buffer and compresses whole ones, and MD5Final pads and writes the digest.
 * Every block goes through CompressBlock, which copies the bytes into 16 words in little-endian
 * order and runs the four-round transform. The bit count kept in count[] is what tells Update and
 * Final how many bytes the buffer holds, so calls must run Init, then any number of Updates, then
 * Final once.
 */
#include "firmware/Md5.h"
#include <cstring>

namespace {

// The standard starting values of registers A, B, C and D.
constexpr UINT32 kInitialState[4] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};

// Rewrites `count` words in place from little-endian byte order; on a
// little-endian machine this changes nothing and compiles to nothing.
void Md5Decode(UINT32* words, int count) {
    for (int i = 0; i < count; ++i) {
        BYTE b[4];
        std::memcpy(b, &words[i], 4);
        words[i] = static_cast<UINT32>(b[0]) | static_cast<UINT32>(b[1]) << 8 | static_cast<UINT32>(b[2]) << 16 |
                   static_cast<UINT32>(b[3]) << 24;
    }
}

// Every shift used here lies between 4 and 23, so neither shift is ever 0 or 32.
inline UINT32 Rotate(UINT32 value, int shift) { return value << shift | value >> (32 - shift); }

// One step of each round: a := b + ((a + f(b, c, d) + word + constant) <<< shift).
#define MD5_STEP(f, a, b, c, d, word, constant, shift) \
    a = b + Rotate(a + f(b, c, d) + (word) + (constant), shift)
// Round 2's function (b & d) | (c & ~d) as a sum of its two disjoint halves,
// which lets the processor start on c & ~d before b is known.
#define MD5_STEP_G(a, b, c, d, word, constant, shift) \
    a = b + Rotate(a + (word) + (constant) + ((c) & ~(d)) + ((b) & (d)), shift)
// Equals (x & y) | (~x & z), computed with one operation fewer.
#define MD5_F(x, y, z) ((z) ^ ((x) & ((y) ^ (z))))
// Round 3's function is the bitwise parity of its three inputs.
#define MD5_H(x, y, z) ((x) ^ (y) ^ (z))
#define MD5_I(x, y, z) ((y) ^ ((x) | ~(z)))

// The compression function: four rounds of 16 steps with the standard shift
// amounts and sine-derived constants.
void Md5Transform(UINT32 state[4], const UINT32 x[16]) {
    // Working copies; the state is only changed by the additions at the end, after all 64 steps.
    UINT32 a = state[0], b = state[1], c = state[2], d = state[3];

    // Round 1 takes the words in order 0 to 15. Each step rotates which register is written: a, d,
    // c, b.
    MD5_STEP(MD5_F, a, b, c, d, x[0], 0xD76AA478, 7);
    MD5_STEP(MD5_F, d, a, b, c, x[1], 0xE8C7B756, 12);
    MD5_STEP(MD5_F, c, d, a, b, x[2], 0x242070DB, 17);
    MD5_STEP(MD5_F, b, c, d, a, x[3], 0xC1BDCEEE, 22);
    MD5_STEP(MD5_F, a, b, c, d, x[4], 0xF57C0FAF, 7);
    MD5_STEP(MD5_F, d, a, b, c, x[5], 0x4787C62A, 12);
    MD5_STEP(MD5_F, c, d, a, b, x[6], 0xA8304613, 17);
    MD5_STEP(MD5_F, b, c, d, a, x[7], 0xFD469501, 22);
    MD5_STEP(MD5_F, a, b, c, d, x[8], 0x698098D8, 7);
    MD5_STEP(MD5_F, d, a, b, c, x[9], 0x8B44F7AF, 12);
    MD5_STEP(MD5_F, c, d, a, b, x[10], 0xFFFF5BB1, 17);
    MD5_STEP(MD5_F, b, c, d, a, x[11], 0x895CD7BE, 22);
    MD5_STEP(MD5_F, a, b, c, d, x[12], 0x6B901122, 7);
    MD5_STEP(MD5_F, d, a, b, c, x[13], 0xFD987193, 12);
    MD5_STEP(MD5_F, c, d, a, b, x[14], 0xA679438E, 17);
    MD5_STEP(MD5_F, b, c, d, a, x[15], 0x49B40821, 22);

    // Round 2 takes word (1 + 5i) mod 16 at step i: 1, 6, 11, 0, ...
    MD5_STEP_G(a, b, c, d, x[1], 0xF61E2562, 5);
    MD5_STEP_G(d, a, b, c, x[6], 0xC040B340, 9);
    MD5_STEP_G(c, d, a, b, x[11], 0x265E5A51, 14);
    MD5_STEP_G(b, c, d, a, x[0], 0xE9B6C7AA, 20);
    MD5_STEP_G(a, b, c, d, x[5], 0xD62F105D, 5);
    MD5_STEP_G(d, a, b, c, x[10], 0x02441453, 9);
    MD5_STEP_G(c, d, a, b, x[15], 0xD8A1E681, 14);
    MD5_STEP_G(b, c, d, a, x[4], 0xE7D3FBC8, 20);
    MD5_STEP_G(a, b, c, d, x[9], 0x21E1CDE6, 5);
    MD5_STEP_G(d, a, b, c, x[14], 0xC33707D6, 9);
    MD5_STEP_G(c, d, a, b, x[3], 0xF4D50D87, 14);
    MD5_STEP_G(b, c, d, a, x[8], 0x455A14ED, 20);
    MD5_STEP_G(a, b, c, d, x[13], 0xA9E3E905, 5);
    MD5_STEP_G(d, a, b, c, x[2], 0xFCEFA3F8, 9);
    MD5_STEP_G(c, d, a, b, x[7], 0x676F02D9, 14);
    MD5_STEP_G(b, c, d, a, x[12], 0x8D2A4C8A, 20);

    // Round 3 takes word (5 + 3i) mod 16: 5, 8, 11, 14, 1, ...
    MD5_STEP(MD5_H, a, b, c, d, x[5], 0xFFFA3942, 4);
    MD5_STEP(MD5_H, d, a, b, c, x[8], 0x8771F681, 11);
    MD5_STEP(MD5_H, c, d, a, b, x[11], 0x6D9D6122, 16);
    MD5_STEP(MD5_H, b, c, d, a, x[14], 0xFDE5380C, 23);
    MD5_STEP(MD5_H, a, b, c, d, x[1], 0xA4BEEA44, 4);
    MD5_STEP(MD5_H, d, a, b, c, x[4], 0x4BDECFA9, 11);
    MD5_STEP(MD5_H, c, d, a, b, x[7], 0xF6BB4B60, 16);
    MD5_STEP(MD5_H, b, c, d, a, x[10], 0xBEBFBC70, 23);
    MD5_STEP(MD5_H, a, b, c, d, x[13], 0x289B7EC6, 4);
    MD5_STEP(MD5_H, d, a, b, c, x[0], 0xEAA127FA, 11);
    MD5_STEP(MD5_H, c, d, a, b, x[3], 0xD4EF3085, 16);
    MD5_STEP(MD5_H, b, c, d, a, x[6], 0x04881D05, 23);
    MD5_STEP(MD5_H, a, b, c, d, x[9], 0xD9D4D039, 4);
    MD5_STEP(MD5_H, d, a, b, c, x[12], 0xE6DB99E5, 11);
    MD5_STEP(MD5_H, c, d, a, b, x[15], 0x1FA27CF8, 16);
    MD5_STEP(MD5_H, b, c, d, a, x[2], 0xC4AC5665, 23);

    // Round 4 takes word 7i mod 16: 0, 7, 14, 5, 12, ...
    MD5_STEP(MD5_I, a, b, c, d, x[0], 0xF4292244, 6);
    MD5_STEP(MD5_I, d, a, b, c, x[7], 0x432AFF97, 10);
    MD5_STEP(MD5_I, c, d, a, b, x[14], 0xAB9423A7, 15);
    MD5_STEP(MD5_I, b, c, d, a, x[5], 0xFC93A039, 21);
    MD5_STEP(MD5_I, a, b, c, d, x[12], 0x655B59C3, 6);
    MD5_STEP(MD5_I, d, a, b, c, x[3], 0x8F0CCC92, 10);
    MD5_STEP(MD5_I, c, d, a, b, x[10], 0xFFEFF47D, 15);
    MD5_STEP(MD5_I, b, c, d, a, x[1], 0x85845DD1, 21);
    MD5_STEP(MD5_I, a, b, c, d, x[8], 0x6FA87E4F, 6);
    MD5_STEP(MD5_I, d, a, b, c, x[15], 0xFE2CE6E0, 10);
    MD5_STEP(MD5_I, c, d, a, b, x[6], 0xA3014314, 15);
    MD5_STEP(MD5_I, b, c, d, a, x[13], 0x4E0811A1, 21);
    MD5_STEP(MD5_I, a, b, c, d, x[4], 0xF7537E82, 6);
    MD5_STEP(MD5_I, d, a, b, c, x[11], 0xBD3AF235, 10);
    MD5_STEP(MD5_I, c, d, a, b, x[2], 0x2AD7D2BB, 15);
    MD5_STEP(MD5_I, b, c, d, a, x[9], 0xEB86D391, 21);

    // The block's result is added to the previous state, modulo 2^32, rather than replacing it.
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

#undef MD5_STEP
#undef MD5_F
#undef MD5_STEP_G
#undef MD5_H
#undef MD5_I

// Copying into a local array avoids reading words through a byte pointer that may not be 4-byte
// aligned.
void CompressBlock(UINT32 state[4], const BYTE* block) {
    UINT32 words[16];
    std::memcpy(words, block, sizeof words);
    Md5Decode(words, 16);
    Md5Transform(state, words);
}

}  // namespace

void MD5Init(MD5_CTX* context) {
    std::memcpy(context->state, kInitialState, sizeof kInitialState);
    // Both halves of the 64-bit bit count start at zero, and so does the buffered byte count
    // derived from them.
    context->count[0] = context->count[1] = 0;
}

void MD5Update(MD5_CTX* context, const BYTE* data, unsigned int length) {
    // The bytes already buffered equal (bits / 8) mod 64. After 100 bytes, count[0] is 800, 800 >>
    // 3 is 100, and 100 & 63 is 36.
    unsigned int held = (context->count[0] >> 3) & 63;
    // Shifting by 3 in 32 bits drops the top three bits of the length; the line adding length >>
    // 29 to the high word puts them back.
    UINT32 addedBits = static_cast<UINT32>(length) << 3;
    context->count[0] += addedBits;
    // An unsigned sum that wrapped is smaller than what was added, which signals a carry into the
    // high word.
    if (context->count[0] < addedBits) ++context->count[1];
    context->count[1] += static_cast<UINT32>(length) >> 29;

    // A partly filled buffer is topped up first. With 36 bytes held, 28 more complete the block;
    // fewer than 28 are just appended.
    if (held) {
        unsigned int fill = 64 - held;
        if (length < fill) {
            std::memcpy(context->buffer + held, data, length);
            return;
        }
        std::memcpy(context->buffer + held, data, fill);
        CompressBlock(context->state, context->buffer);
        data += fill;
        length -= fill;
    }
    // Whole blocks are compressed straight from the caller's data without passing through the
    // buffer.
    for (; length >= 64; data += 64, length -= 64) CompressBlock(context->state, data);
    // The buffer is empty at this point, so leftovers start at offset 0, which matches the held
    // count the next call derives.
    if (length) std::memcpy(context->buffer, data, length);
}

void MD5Final(BYTE digest[kMd5DigestLength], MD5_CTX* context) {
    unsigned int held = (context->count[0] >> 3) & 63;
    BYTE* block = context->buffer;
    // The 0x80 marker always fits, because at most 63 bytes are ever held.
    block[held++] = 0x80;
    // The 8-byte length must sit at bytes 56 to 63. Held at 60 becomes 61 after the marker, which
    // forces an extra zero-filled block; held at 55 becomes 56 and still fits.
    if (held > 56) {
        std::memset(block + held, 0, 64 - held);
        CompressBlock(context->state, block);
        held = 0;
    }
    std::memset(block + held, 0, 56 - held);
    // The bit count is written as a 64-bit little-endian number: i / 4 picks the word and i % 4
    // the byte, low word first.
    for (int i = 0; i < 8; ++i) block[56 + i] = static_cast<BYTE>(context->count[i / 4] >> (8 * (i % 4)));
    CompressBlock(context->state, block);
    // The digest is A, B, C, D, each written as 4 little-endian bytes.
    for (int i = 0; i < kMd5DigestLength; ++i) digest[i] = static_cast<BYTE>(context->state[i / 4] >> (8 * (i % 4)));
}
