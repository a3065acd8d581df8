#pragma once
// A memory card that writes short, refuses to create or read back a file,
// changes the bytes it reads back, or reports another size; it notes each
// file the card routines delete.
#include <vector>
#include "firmware/card/CameraCard.h"

enum class CardFault { None, NotCreated, ShortWrite, NotReadBack, ChangedReadBack, OtherSize };

class FaultyCard : public CCardFiles {
public:
    explicit FaultyCard(CardFault fault) : m_fault(fault) {}
    FILE* Open(const CString& path, const wchar_t* mode) override {
        const bool writing = mode[0] == L'w';
        if ((writing && m_fault == CardFault::NotCreated) || (!writing && m_fault == CardFault::NotReadBack))
            return nullptr;
        return CCardFiles::Open(path, mode);
    }
    size_t Write(const void* data, size_t length, FILE* file) override {
        return CCardFiles::Write(data, m_fault == CardFault::ShortWrite ? length - 1 : length, file);
    }
    size_t Read(void* data, size_t length, FILE* file) override {
        const size_t read = CCardFiles::Read(data, length, file);
        if (m_fault == CardFault::ChangedReadBack && read) static_cast<BYTE*>(data)[0] ^= 0x01;
        return read;
    }
    DWORD Size(const CString& path) override { return CCardFiles::Size(path) + (m_fault == CardFault::OtherSize); }
    BOOL DeleteIfPresent(const CString& path) override {
        m_deleted.push_back(path);
        return CCardFiles::DeleteIfPresent(path);
    }
    // Whether a routine deleted `name` from a card's root, present or not.
    bool Deleted(const std::wstring& name) const {
        for (const CString& path : m_deleted)
            if (path.GetLength() > 3 && std::wstring(path.GetString() + 3) == name) return true;
        return false;
    }

private:
    CardFault m_fault;
    std::vector<CString> m_deleted;
};
