/*
 * Decodes the version key: a byte 0 of 23 gives version 2.3.
 */
#include "link/ChipVersion.h"

ChipVersion ChipVersionAsRecognised(bool keyRead, const BYTE key[4]) {
    if (!keyRead || key[0] == 0) return {1, 0, 0, 0};
    return {key[0] / 10, key[0] % 10, key[3], key[2]};
}
