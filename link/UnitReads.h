#pragma once
// Which of the unit's HID items (and how many words of each) and which of
// its persistent-store keys recognition read in this recognition. The
// settings pages write into nothing else: where a read failed the page shows
// the model's factory values, which must never land over the unit's own.
// The settings item itself is counted apart (CUpdaterDlg::m_nHidSettingWords).
#include <windows.h>
#include <map>
#include <set>

class UnitReads {
public:
    void Clear() {
        m_items.clear();
        m_keys.clear();
    }
    void NoteItem(BYTE item, size_t words) { m_items[item] = words; }
    void NoteKey(WORD key) { m_keys.insert(key); }

    // Read, with at least `words` words.
    bool HasItem(BYTE item, size_t words = 0) const {
        const auto found = m_items.find(item);
        return found != m_items.end() && found->second >= words;
    }
    bool HasKey(WORD key) const { return m_keys.count(key) != 0; }

private:
    std::map<BYTE, size_t> m_items;
    std::set<WORD> m_keys;
};
