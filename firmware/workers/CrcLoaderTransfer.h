#pragma once
// The data transfer of the loader 0x3120 that the running firmware of the
// CRC-loader units shows when asked: 58-byte blocks in the 1023-byte form,
// sent plain to old loaders and, from loader 1.0 type 2 number 1 on, each
// block checked by its CRC-16 (0x5A) and the whole section by its own (0x5B).
#include <windows.h>
#include <optional>

constexpr WORD kCrcLoaderProductId = 0x3120;
constexpr DWORD kCrcLoaderBlockLength = 58;

// The step whose failure ends a loader section.
enum class LoaderTransferStep {
    PlainWrite,    // a block of the plain transfer not written
    PlainReply,    // ... not acknowledged
    GuardedWrite,  // a block of the guarded transfer not written
    GuardedReply,  // ... not acknowledged
    SectionCheck,  // the section's CRC refused on the last pass
    BlockCheck,    // one block's CRC refused once more than a block is resent
};

// Asks the loader for its version; (1, 0, 0, 0) when it does not answer.
// True when it checks blocks: 1.0 type 2 number 1 or later.
bool LoaderChecksBlocks(HANDLE* loader);

// Every block in order, each written and acknowledged.
std::optional<LoaderTransferStep> SendPlainLoaderSection(HANDLE* loader, const BYTE* data, DWORD length);

// Up to six passes from the first byte, each block checked by its CRC and
// resent while its check is refused (at most five times in a row), the pass
// ended by the whole section's CRC; a refused section CRC starts the next pass.
std::optional<LoaderTransferStep> SendGuardedLoaderSection(HANDLE* loader, const BYTE* data, DWORD length);

// As the guarded transfer, but a block that fails in any way ends the pass at
// once with the section CRC of the blocks accepted so far, and six refused
// section CRCs are left at that. True when the loader accepted the section.
bool SendLenientLoaderSection(HANDLE* loader, const BYTE* data, DWORD length);
