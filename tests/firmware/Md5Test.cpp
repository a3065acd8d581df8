// MD5 against the RFC 1321 test suite and known digests, fed whole and in pieces.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "firmware/Md5.h"

namespace {

// Lowercase hex, two digits per byte, so a 16-byte digest becomes 32 characters. The 3-byte buffer
// holds the two digits and snprintf's terminator.
std::string Hex(const BYTE* digest) {
    std::string text;
    char pair[3];
    for (int i = 0; i < kMd5DigestLength; ++i) {
        snprintf(pair, sizeof pair, "%02x", digest[i]);
        text += pair;
    }
    return text;
}

// Feeds `data` in pieces that end at each of `cuts`, then the rest.
std::string DigestInPieces(const std::vector<BYTE>& data, const std::vector<size_t>& cuts) {
    MD5_CTX context;
    MD5Init(&context);
    size_t from = 0;
    for (size_t cut : cuts) {
        // `cuts` must not go down and must not pass data.size(). An equal cut feeds a piece of
        // length 0.
        MD5Update(&context, data.data() + from, static_cast<unsigned>(cut - from));
        from = cut;
    }
    // The rest after the last cut, which can be empty, for example when the last cut equals the
    // size.
    MD5Update(&context, data.data() + from, static_cast<unsigned>(data.size() - from));
    BYTE digest[kMd5DigestLength];
    MD5Final(digest, &context);
    return Hex(digest);
}

std::string DigestOf(const std::vector<BYTE>& data) { return DigestInPieces(data, {}); }
std::vector<BYTE> Bytes(const std::string& text) { return std::vector<BYTE>(text.begin(), text.end()); }

std::vector<BYTE> Pattern(size_t length) {
    std::vector<BYTE> data(length);
    // Byte i is (i*37+11) mod 256, for example i=7 gives 270-256 = 14.
    for (size_t i = 0; i < length; ++i) data[i] = static_cast<BYTE>(i * 37 + 11);
    return data;
}

TEST(Md5, Rfc1321Suite) {
    struct Case {
        const char* message;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(c.digest, DigestOf(Bytes(c.message)));
    }
}

// One block holds 55 bytes plus the 0x80 byte plus the 8-byte length (55+1+8 = 64). From 56 bytes
// on the padding needs a second block.
TEST(Md5, LengthsAroundThePaddingLimitNeedASecondBlockFrom56) {
    struct Case {
        size_t length;
        const char* digest;
    } cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"}, {56, "3b0c8ac703f828b04c6c197006d17218"},
        {57, "652b906d60af96844ebd21b674f35e93"}, {58, "dc2f2f2462a0d72358b2f99389458606"},
        {59, "762fc2665994b217c52c3c2eb7d9f406"}, {60, "cc7ed669cf88f201c3297c6a91e1d18d"},
        {61, "cced11f7bbbffea2f718903216643648"}, {62, "24612f0ce2c9d2cf2b022ef1e027a54f"},
        {63, "b06521f39153d618550606be297466d5"}, {64, "014842d480b571495a4a0363793f7367"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(c.digest, DigestOf(std::vector<BYTE>(c.length, 'a')));
    }
}

TEST(Md5, PiecesAtEveryBoundaryGiveTheWholeDigest) {
    const std::vector<BYTE> data = Pattern(300);
    const std::string whole = "1cacd39d2680cccfccf8c3265c8d037e";
    ASSERT_EQ(whole, DigestOf(data));
    // Cuts 0 and 300 are included, so an empty first or last piece is tested too.
    for (size_t cut = 0; cut <= data.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(whole, DigestInPieces(data, {cut}));
        // For cut=100 the pieces are [0,100), an empty one, [100,200) and [200,300).
        EXPECT_EQ(whole, DigestInPieces(data, {cut, cut, (cut + data.size()) / 2}));  // an empty piece too
    }
    std::vector<size_t> everyByte;
    // Cuts 1 to 299 feed the 300 bytes one at a time.
    for (size_t at = 1; at < data.size(); ++at) everyByte.push_back(at);
    EXPECT_EQ(whole, DigestInPieces(data, everyByte));
}

TEST(Md5, LargeInputInOneUpdate) {
    // A million bytes in a single MD5Update call. The length still fits the unsigned cast.
    std::vector<BYTE> data(1000000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<BYTE>(i * 131 + 7);
    EXPECT_EQ("83faff2a3cfa2ebee58eaa8e170cd7f0", DigestOf(data));
}

}  // namespace
