#include "framework/Time.h"
#include <cwchar>

namespace {

bool FieldsInRange(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// The last moment the Windows runtime converts to local time (the end of the
// year 3000); some runtimes go further, and a date past it reads alike on all.
constexpr __time64_t kLastConvertibleTime = 32535215999;

}  // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int nDST) {
    if (!FieldsInRange(year, month, day, hour, minute, second)) return;
    tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = nDST;
    const __time64_t time = _mktime64(&fields);
    if (time != -1) m_time = time;
}

CTime CTime::GetCurrentTime() {
    return CTime(_time64(nullptr));
}

CString CTime::Format(const wchar_t* format) const {
    const tm* local = m_time <= kLastConvertibleTime ? _localtime64(&m_time) : nullptr;
    if (!local || !format) return CString();
    const size_t capacity = 128;
    wchar_t text[capacity];
    // Some C runtimes answer a full buffer, unterminated, instead of 0.
    const size_t length = wcsftime(text, capacity, format, local);
    if (length == 0 || length >= capacity) return CString();
    return CString(text, static_cast<int>(length));
}
