#pragma once
// Calendar time as 64-bit seconds since 1 January 1970 UTC.
#include <windows.h>
#include <ctime>
#include "framework/Strings.h"

// The Win32 headers define GetCurrentTime as the tick count; here it names the clock.
#undef GetCurrentTime

class CTime {
public:
    CTime() = default;
    CTime(__time64_t time) : m_time(time) {}
    // Local time. Fields outside year >= 1900, month 1-12, day 1-31, hour 0-23,
    // minute and second 0-59, or a moment the C runtime cannot represent, give 0.
    // nDST -1 lets the C runtime decide on daylight saving time.
    CTime(int year, int month, int day, int hour, int minute, int second, int nDST = -1);

    static CTime GetCurrentTime();
    __time64_t GetTime() const { return m_time; }
    // strftime conversions applied to the local time; empty when the time has
    // no local form (before 1970, after year 3000) or the text exceeds 127 characters.
    CString Format(const wchar_t* format) const;

    bool operator==(const CTime& other) const { return m_time == other.m_time; }
    bool operator!=(const CTime& other) const { return m_time != other.m_time; }

private:
    __time64_t m_time = 0;
};
