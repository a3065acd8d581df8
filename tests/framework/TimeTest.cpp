/*
 * Checks CTime with local time taken as UTC. Dates and times built from fields must give the
 * expected seconds since 1970 and format back to the expected text. Any field out of range, or a
 * moment before 1970 or past the year 3000, must give a time of 0. Format must give an empty
 * string for a time with no local form, or for output the test makes too long.
 */
#include <gtest/gtest.h>
#include "framework/Time.h"

// Test runs use TZ=UTC, so local time is UTC here.
namespace {

TEST(CTime, FieldsAreLocalTimeAndFormatBack) {
    struct Case { int y, mo, d, h, mi, s; __time64_t time; const wchar_t* format; const wchar_t* text; };
    const Case cases[] = {
        {2012, 12, 21, 17, 35, 56, 1356111356, L"%m/%d/%Y %H:%M:%S", L"12/21/2012 17:35:56"},
        {2025, 3, 3, 14, 5, 9, 1741010709, L"%Y%m%d%H%M%S", L"20250303140509"},
        {2025, 3, 3, 14, 5, 9, 1741010709, L"%d.%m.%Y %H:%M:%S", L"03.03.2025 14:05:09"},
        {1970, 1, 1, 0, 0, 0, 0, L"%Y/%m/%d %H:%M:%S", L"1970/01/01 00:00:00"},
    };
    for (const Case& c : cases) {
        // For example, 2012-12-21 17:35:56 UTC is 1356111356 seconds after 1970-01-01 00:00:00.
        const CTime time(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(c.time, time.GetTime()) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(CString(c.text), time.Format(c.format));
    }
}

TEST(CTime, FieldsWithoutARepresentableMomentGiveZero) {
    struct Case { int y, mo, d, h, mi, s; };
    // Each case either has one field out of its range or lies before 1970-01-01 00:00:00 or past
    // the year 3000.
    const Case cases[] = {
        {1899, 12, 31, 0, 0, 0}, {2012, 0, 1, 0, 0, 0},  {2012, 13, 1, 0, 0, 0},
        {2012, 1, 0, 0, 0, 0},   {2012, 1, 32, 0, 0, 0}, {2012, 1, 1, 24, 0, 0},
        {2012, 1, 1, 0, 60, 0},  {2012, 1, 1, 0, 0, 60}, {1969, 12, 31, 23, 59, 59},
        {3001, 1, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(0, CTime(c.y, c.mo, c.d, c.h, c.mi, c.s).GetTime())
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
    }
}

TEST(CTime, FormatIsEmptyWhenTheTimeHasNoLocalFormOrTheTextIsTooLong) {
    // -1 is one second before 1970 and the next value is about a century before it. The test
    // expects both to have no local form, so Format gives nothing.
    EXPECT_EQ(CString(), CTime(-1).Format(L"%Y"));
    EXPECT_EQ(CString(), CTime(-86400LL * 365 * 100).Format(L"%Y"));
    EXPECT_EQ(CString(), CTime(32535216000LL).Format(L"%Y")) << "past the year 3000";
    CString longFormat;
    // Forty "%Y" expand to 160 characters, which the test expects Format to reject with an empty
    // result.
    for (int i = 0; i < 40; ++i) longFormat += L"%Y";
    EXPECT_EQ(CString(), CTime(1356111356).Format(longFormat));
    // The current year formats as four digits.
    EXPECT_EQ(4, CTime::GetCurrentTime().Format(L"%Y").GetLength());
}

}  // namespace
