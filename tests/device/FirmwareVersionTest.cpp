/*
 * Checks the version helpers: pairwise and triple comparisons read by their sign, the four-part
 * firmware comparison with its type ranking, parsing of version text, and the CDeviceRecord
 * members that compare or set the record's own version fields. Cases at the ends of the int range
 * check that order survives any value a stored record may hold. Parsers get sentinel outputs so a
 * test can see what they write on failure.
 */
#include <gtest/gtest.h>
#include <climits>
#include "device/DeviceRecord.h"
#include "device/FirmwareVersion.h"

namespace {

// Collapses a comparison result to -1, 0 or 1, because most tests rely only on the sign; for
// example -7 gives 0 - 1 = -1.
int Sign(int value) { return (value > 0) - (value < 0); }

// Minor is compared as a whole number, not a decimal fraction: 1.10 ranks above 1.2 and below 2.0.
TEST(CompareVersionNumbers, MajorDecidesThenMinor)
{
    EXPECT_GT(CompareVersionNumbers(3, 0, 1, 1), 0);
    EXPECT_GT(CompareVersionNumbers(1, 5, 1, 1), 0);
    EXPECT_EQ(0, CompareVersionNumbers(2, 1, 2, 1));
    EXPECT_LT(CompareVersionNumbers(1, 10, 2, 0), 0);
    EXPECT_GT(CompareVersionNumbers(1, 10, 1, 2), 0);
}

// 1.1.0 beats 1.0.9 because the minor already differs. The third number decides only between cases
// like 1.0.3 and 1.0.5, and the Raw form must agree on these pairs.
TEST(CompareVersionTriple, ThirdNumberOnlyWhenMajorMinorEqual)
{
    EXPECT_LT(CompareVersionTriple(1, 0, 3, 1, 0, 5), 0);
    EXPECT_GT(CompareVersionTriple(1, 1, 0, 1, 0, 9), 0);
    EXPECT_EQ(0, CompareVersionTriple(2, 1, 2, 2, 1, 2));
    EXPECT_LT(CompareVersionTripleRaw(1, 0, 3, 1, 0, 5), 0);
    EXPECT_LT(CompareVersionTripleRaw(1, 0, 9, 2, 0, 0), 0);
}

// Numbers an archive may hold at the ends of the int range keep their order.
TEST(CompareVersionNumbers, NumbersFarApartKeepTheirOrder)
{
    struct Case {
        int a[3], b[3];
        int expectedSign;
    };
    // Each pair differs by more than an int holds. For example, INT_MAX against -1 differs by
    // INT_MAX + 1, so the sign must come from comparing rather than subtracting.
    const Case cases[] = {
        {{INT_MIN, 0, 0}, {4, 2, 0}, -1},
        {{INT_MAX, 0, 0}, {-1, 0, 0}, 1},
        {{1, INT_MIN, 0}, {1, 2, 0}, -1},
        {{1, INT_MAX, 0}, {1, INT_MIN, 0}, 1},
        {{1, 2, INT_MIN}, {1, 2, 1}, -1},
        {{1, 2, INT_MAX}, {1, 2, -2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a[0] << "." << c.a[1] << "." << c.a[2]);
        EXPECT_EQ(c.expectedSign, Sign(CompareVersionTriple(c.a[0], c.a[1], c.a[2], c.b[0], c.b[1], c.b[2])));
        // Swapping the arguments must flip the sign, which catches a comparator that is right in
        // one direction only.
        EXPECT_EQ(-c.expectedSign, Sign(CompareVersionTriple(c.b[0], c.b[1], c.b[2], c.a[0], c.a[1], c.a[2])));
    }
    // The member CompareVersion must keep the same order for the record's stored major, whatever
    // its default minor is.
    CDeviceRecord archived;
    archived.m_nVersionMajor = INT_MIN;
    EXPECT_LT(archived.CompareVersion(4, 2), 0);
    archived.m_nVersionMajor = INT_MAX;
    EXPECT_GT(archived.CompareVersion(-1, 0), 0);
}

// Each side is major, minor, type and secondary; typeFirst asks for type and secondary to be
// compared before major and minor.
struct FirmwareCase {
    int a[4];
    int b[4];
    BOOL typeFirst;
    int expectedSign;
};

TEST(CompareFirmwareVersion, RanksTypesAndBuilds)
{
    // Without typeFirst, types 1 and -1 rank lowest, then 0, then 2, and only equal ranks fall
    // through to the secondary. With typeFirst, type 1 ranks above type 0 even against a higher
    // major.
    const FirmwareCase cases[] = {
        {{1, 0, 1, 0}, {1, 0, 0, 0}, FALSE, -1},   // release candidate below the release
        {{1, 0, 1, 5}, {1, 0, -1, 0}, FALSE, 1},   // both types rank -1: secondaries decide
        {{2, 0, 2, 3}, {2, 0, 2, 3}, FALSE, 0},
        {{2, 0, 0, 9}, {2, 0, 2, 3}, FALSE, -1},   // type 2 ranks above a release
        {{1, 0, 2, 1}, {1, 0, 2, 3}, FALSE, -1},
        {{1, 1, 1, 0}, {1, 0, 2, 9}, FALSE, 1},    // major.minor first
        {{1, 0, 1, 0}, {2, 0, 0, 0}, TRUE, 1},     // type.secondary first
        {{1, 0, 1, 0}, {2, 0, 1, 0}, TRUE, -1},
        {{3, 1, 0, 4}, {3, 1, 0, 4}, TRUE, 0},
    };
    for (const FirmwareCase& c : cases) {
        int result = CompareFirmwareVersion(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3], c.typeFirst);
        EXPECT_EQ(c.expectedSign, Sign(result)) << c.a[0] << "." << c.a[1] << "." << c.a[2] << "." << c.a[3];
    }
    // Beyond the sign, these two results must be exactly -1 and 1.
    EXPECT_EQ(-1, CompareFirmwareVersion(2, 0, 0, 9, 2, 0, 2, 3, FALSE));
    EXPECT_EQ(1, CompareFirmwareVersion(1, 0, 1, 5, 1, 0, -1, 0, FALSE));
}

TEST(RecordVersion, MembersCompareTheRecordsOwnVersion)
{
    CDeviceRecord record;
    record.m_nVersionMajor = 1;
    record.m_nVersionMinor = 5;
    EXPECT_GT(record.CompareVersion(1, 1), 0);
    record.m_nVersionMajor = 3;
    record.m_nVersionMinor = 0;
    EXPECT_GT(record.CompareVersion(1, 1), 0);

    record.m_nVersionMajor = 1;
    record.m_nVersionMinor = 0;
    record.m_nVersionType = 1;
    record.m_nVersionSecondary = 5;
    EXPECT_EQ(0, record.CompareVersionWithSecondary(1, 0, 5));
    EXPECT_LT(record.CompareVersionWithSecondary(1, 0, 6), 0);
}

// The model code chooses the order. 0x3020 compares type first, so 1.0 of type 1 beats 2.0 of type
// 0, while on 0x3010 the major decides.
TEST(RecordVersion, FourPartVersionOfTheCameraComparesTypeFirst)
{
    CDeviceRecord record;
    record.m_nVersionMajor = 1;
    record.m_nVersionMinor = 0;
    record.m_nVersionType = 1;
    record.m_nVersionSecondary = 0;
    record.m_nModelCode = 0x3020;
    EXPECT_GT(record.CompareFullVersion(2, 0, 0, 0), 0);
    record.m_nModelCode = 0x3010;
    EXPECT_LT(record.CompareFullVersion(2, 0, 0, 0), 0);
    EXPECT_EQ(0, record.CompareFullVersion(1, 0, 1, 0));
}

struct ParseCase {
    const wchar_t* text;
    BOOL ok;
    int major;
    int minor;
};

// A leading non-digit gives a major of 0 yet the parse succeeds. Spaces and leading zeros are
// skipped, and a missing minor becomes 0. Text without a dot, or with nothing before it, fails
// with both outputs set to 0.
TEST(ParseVersionString, TakesTheNumbersAroundTheFirstDot)
{
    const ParseCase cases[] = {
        {L"1.2", TRUE, 1, 2},      {L"v1.2", TRUE, 0, 2},   {L"1.2.3", TRUE, 1, 2},
        {L"1.2rc", TRUE, 1, 2},    {L" 3 . 07 ", TRUE, 3, 7}, {L"2.", TRUE, 2, 0},
        {L".5", FALSE, 0, 0},      {L"12", FALSE, 0, 0},     {L"", FALSE, 0, 0},
        {L"-1.4", TRUE, -1, 4},
    };
    for (const ParseCase& c : cases) {
        // 99 would survive a parser that left its outputs alone, so the zeros expected on failure
        // prove the outputs are written.
        int major = 99, minor = 99;
        EXPECT_EQ(c.ok, ParseVersionString(c.text, &major, &minor)) << c.text;
        EXPECT_EQ(c.major, major) << c.text;
        EXPECT_EQ(c.minor, minor) << c.text;
    }
}

// Parts after the fourth are ignored. With fewer than three dots, or with an empty part, parsing
// fails and the outputs hold the zeros listed; for example "1.2.3" gives 1, 2, 0, 0.
TEST(ParseVersionString4, NeedsThreeSeparators)
{
    struct {
        const wchar_t* text;
        BOOL ok;
        int parts[4];
    } cases[] = {
        {L"1.0.1.0", TRUE, {1, 0, 1, 0}},
        {L"1.2.3.4.5", TRUE, {1, 2, 3, 4}},
        {L" 2 . 3 . 4 . 5 ", TRUE, {2, 3, 4, 5}},
        {L"1.2.3", FALSE, {1, 2, 0, 0}},
        {L"1..2.3", FALSE, {1, 0, 0, 0}},
        {L"7", FALSE, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        int a = 9, b = 9, cc = 9, d = 9;
        EXPECT_EQ(c.ok, ParseVersionString4(c.text, &a, &b, &cc, &d)) << c.text;
        EXPECT_EQ(c.parts[0], a) << c.text;
        EXPECT_EQ(c.parts[1], b) << c.text;
        EXPECT_EQ(c.parts[2], cc) << c.text;
        EXPECT_EQ(c.parts[3], d) << c.text;
    }
}

// A failed parse resets the stored 4.3 to 0.0 instead of keeping the old version.
TEST(SetVersionString, FailureLeavesVersionZero)
{
    CDeviceRecord record;
    EXPECT_TRUE(record.SetVersionString(L"4.3"));
    EXPECT_EQ(4, record.m_nVersionMajor);
    EXPECT_EQ(3, record.m_nVersionMinor);
    EXPECT_FALSE(record.SetVersionString(L"43"));
    EXPECT_EQ(0, record.m_nVersionMajor);
    EXPECT_EQ(0, record.m_nVersionMinor);
}

} // namespace
