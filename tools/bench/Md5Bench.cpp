// Digests one file's bytes with our MD5, in one update and in many small
// ones, and prints the best time of each with the digest. md5-bench.sh runs
// it beside the openssl command on the same file and prints the ratios.
#include <windows.h>
#include <cstdio>
#include <vector>
#include "firmware/Md5.h"

namespace {

constexpr int kRounds = 3;
constexpr unsigned kSmallPiece = 100;  // not a multiple of the block: the buffer path works too

double Now() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(counter.QuadPart) / frequency.QuadPart;
}

// Best of kRounds, in seconds; `digest` gets the last digest.
double Measure(const std::vector<BYTE>& data, unsigned piece, BYTE digest[kMd5DigestLength]) {
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round) {
        double start = Now();
        MD5_CTX context;
        MD5Init(&context);
        for (size_t at = 0; at < data.size(); at += piece) {
            unsigned length = static_cast<unsigned>(data.size() - at < piece ? data.size() - at : piece);
            MD5Update(&context, data.data() + at, length);
        }
        MD5Final(digest, &context);
        double seconds = Now() - start;
        if (seconds < best) best = seconds;
    }
    return best;
}

void Report(const char* name, double seconds, const BYTE* digest, size_t bytes) {
    printf("%s %.6f ", name, seconds);
    for (int i = 0; i < kMd5DigestLength; ++i) printf("%02x", digest[i]);
    printf(" %.1f MB/s\n", bytes / seconds / (1 << 20));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: md5_bench <file>\n");
        return 2;
    }
    FILE* file = _wfopen(argv[1], L"rb");
    if (!file) {
        fprintf(stderr, "cannot open the file\n");
        return 1;
    }
    std::vector<BYTE> data;
    BYTE chunk[1 << 16];
    for (size_t got; (got = fread(chunk, 1, sizeof chunk, file)) > 0;) data.insert(data.end(), chunk, chunk + got);
    fclose(file);
    BYTE digest[kMd5DigestLength];
    Report("one-update", Measure(data, data.size() ? static_cast<unsigned>(data.size()) : 1, digest), digest,
           data.size());
    Report("small-updates", Measure(data, kSmallPiece, digest), digest, data.size());
    return 0;
}
