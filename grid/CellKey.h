#pragma once
// Cell keys of the settings grid and the ordered key set that is its Tab order.
#include <windows.h>
#include <set>

// (row << 16) | column, each taken as a 16-bit number; keys sort row by row.
typedef DWORD CELL_KEY;
using CellKeySet = std::set<DWORD>;
constexpr DWORD kNoCellKey = static_cast<DWORD>(-1);

inline CELL_KEY MakeCellKey(WORD row, WORD column) { return (static_cast<DWORD>(row) << 16) | column; }
inline int CellKeyRow(CELL_KEY key) { return static_cast<int>(key >> 16); }
inline int CellKeyColumn(CELL_KEY key) { return static_cast<int>(key & 0xFFFF); }

// Both only on a set that is not empty.
DWORD FirstCellKey(const CellKeySet& keys);
DWORD LastCellKey(const CellKeySet& keys);
// The next larger key; none after the largest or for a key not in the set.
DWORD NextCellKey(const CellKeySet& keys, DWORD key);
// The next smaller key; none before the smallest or in an empty set; the
// largest for a key not in a set that has keys.
DWORD PrevCellKey(const CellKeySet& keys, DWORD key);
// Keys in that row (column) or after it move one row (column) on.
void ShiftKeySetRows(CellKeySet& keys, WORD row);
void ShiftKeySetColumns(CellKeySet& keys, WORD column);
