/*
 * Walks the ordered key set that gives the Tab order, and renumbers keys after a row or column is
 * inserted.
 */
#include "grid/CellKey.h"

DWORD FirstCellKey(const CellKeySet& keys) { return *keys.begin(); }
DWORD LastCellKey(const CellKeySet& keys) { return *keys.rbegin(); }

DWORD NextCellKey(const CellKeySet& keys, DWORD key) {
    auto at = keys.find(key);
    // Returns none both for a missing key and for the largest key.
    if (at == keys.end() || ++at == keys.end()) return kNoCellKey;
    return *at;
}

DWORD PrevCellKey(const CellKeySet& keys, DWORD key) {
    if (keys.empty()) return kNoCellKey;
    auto at = keys.find(key);
    // A missing key yields the largest key, so a backward walk from outside the set starts at the
    // end.
    if (at == keys.end()) return LastCellKey(keys);
    if (at == keys.begin()) return kNoCellKey;
    return *--at;
}

namespace {

template <class Shift>
void ShiftKeys(CellKeySet& keys, Shift shift) {
    CellKeySet shifted;
    for (DWORD key : keys) shifted.insert(shift(key));
    // Builds a new set, because a key changed in place would break the set's order.
    keys.swap(shifted);
}

}  // namespace

void ShiftKeySetRows(CellKeySet& keys, WORD row) {
    ShiftKeys(keys, [row](DWORD key) {
        // Inserting row 2 moves key 0x00030001 (row 3, column 1) to 0x00040001; keys in row 1 keep
        // their place.
        return CellKeyRow(key) >= row ? MakeCellKey(static_cast<WORD>(CellKeyRow(key) + 1), static_cast<WORD>(CellKeyColumn(key)))
                                      : key;
    });
}

void ShiftKeySetColumns(CellKeySet& keys, WORD column) {
    ShiftKeys(keys, [column](DWORD key) {
        return CellKeyColumn(key) >= column
                   ? MakeCellKey(static_cast<WORD>(CellKeyRow(key)), static_cast<WORD>(CellKeyColumn(key) + 1))
                   : key;
    });
}
