/*
 * Walks the maker's HID interfaces and keeps the paths of those with the two loader product ids,
 * in the order they are met. It then opens one or two of them for the two-processor update.
 */
#include "firmware/workers/LoaderLookup.h"
#include "link/HidDiscovery.h"

namespace {

bool IsLoaderInterface(WORD productId) { return productId == 0x5345 || productId == 0x5346; }

}  // namespace

int FindHidLoaderPaths(wchar_t* path1, wchar_t* path2, int wanted) {
    int found = 0;
    if (wanted <= 0) return found;
    ForEachMakerHidInterface([&](const wchar_t* path, WORD productId) {
        if (!IsLoaderInterface(productId)) return true;
        // Only the first two matches are copied; any later match is counted but has no buffer.
        wchar_t* target = found == 0 ? path1 : found == 1 ? path2 : nullptr;
        if (target) lstrcpynW(target, path, kHidPathLength);
        // Returning false stops the walk once `wanted` loader interfaces have been counted.
        return ++found < wanted;
    });
    return found;
}

BOOL OpenHidLoader(HANDLE* handle1, HANDLE* handle2, int count) {
    *handle1 = nullptr;
    if (handle2) *handle2 = nullptr;
    // Both handles are cleared first, so a rejected count still leaves them 0.
    if (count != 1 && count != 2) return FALSE;
    wchar_t path1[kHidPathLength], path2[kHidPathLength];
    if (FindHidLoaderPaths(path1, path2, count) >= count) {
        *handle1 = OpenHidPath(path1);
        if (count == 2) *handle2 = OpenHidPath(path2);
    }
    return *handle1 && (count == 1 || *handle2);
}
