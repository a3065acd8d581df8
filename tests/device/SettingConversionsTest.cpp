/*
 * Checks value conversions for device settings: radio transmit gain to a three-step level, FM
 * frequency checks per region, and the 20-word name block written by NameToPsWords and read by
 * PsWordsToName. Each test is table-driven or a short sequence of calls.
 */
#include <gtest/gtest.h>
#include "device/SettingConversions.h"

namespace {

// Only 12, 15 and 17 have their own level; any other gain, such as 0 or 16, falls to the middle
// level 1.
TEST(RadioTransmitGain, MapsToLowMediumHighIndex)
{
    EXPECT_EQ(0, RadioTransmitGainToLevel(12));
    EXPECT_EQ(1, RadioTransmitGainToLevel(15));
    EXPECT_EQ(2, RadioTransmitGainToLevel(17));
    EXPECT_EQ(1, RadioTransmitGainToLevel(0));
    EXPECT_EQ(1, RadioTransmitGainToLevel(16));
}

struct FmCase {
    int region;
    int frequency;
    int expected;
};

// The result is 0 for in band and on the channel grid, 1 for outside the band, and 2 for in band
// but off grid. In region 1, 8750 and 8770 pass, 8760 between them is off grid, and 10800 is past
// the top.
TEST(CheckFmFrequency, BandAndChannelGridPerRegion)
{
    const FmCase cases[] = {
        {1, 8750, 0}, {1, 8760, 2}, {1, 8770, 0}, {1, 10790, 0}, {1, 10800, 1}, {1, 8740, 1},
        {0, 8760, 0}, {0, 7600, 0}, {0, 7590, 1}, {0, 10800, 0}, {0, 10810, 1},
        {3, 9020, 2}, {3, 9030, 0},
        {5, 9500, 0}, {5, 9510, 1}, {2, 10800, 0}, {4, 8755, 2},
    };
    for (const FmCase& c : cases)
        EXPECT_EQ(c.expected, CheckFmFrequency(c.region, c.frequency)) << "region " << c.region << " f " << c.frequency;
}

// 0 is how an empty preset is stored, so it must count as outside the band in every region.
TEST(CheckFmFrequency, EmptyPresetIsOutsideEveryBand)
{
    for (int region = 0; region < FM_REGION_COUNT; ++region)
        EXPECT_EQ(1, CheckFmFrequency(region, 0)) << region;
}

// Region numbers without a band, negative ones included, reject every frequency.
TEST(CheckFmFrequency, RegionWithoutBandAcceptsNothing)
{
    EXPECT_EQ(1, CheckFmFrequency(6, 8750));
    EXPECT_EQ(1, CheckFmFrequency(-1, 8750));
    EXPECT_EQ(1, CheckFmFrequency(0x7FFF, 9000));
}

// A 25-character name keeps its first 20 characters, one per word. The writer returns 40 for those
// 20 words, while the reader returns 20 characters.
TEST(PsWords, NameIsCutToTwentyWords)
{
    WORD words[PS_NAME_WORDS];
    EXPECT_EQ(40, NameToPsWords(words, L"ABCDEFGHIJKLMNOPQRSTUVWXY"));
    EXPECT_EQ(L'A', words[0]);
    EXPECT_EQ(L'T', words[19]);

    CString name;
    EXPECT_EQ(20, PsWordsToName(name, words));
    EXPECT_EQ(CString(L"ABCDEFGHIJKLMNOPQRST"), name);
}

// Every word is overwritten with 0, and reading an all-zero block replaces a stale name with an
// empty one.
TEST(PsWords, EmptyNameIsTwentyZeroWords)
{
    WORD words[PS_NAME_WORDS];
    for (WORD& word : words)
        word = 0xFFFF;
    EXPECT_EQ(0, NameToPsWords(words, L""));
    for (WORD word : words)
        EXPECT_EQ(0, word);

    CString name = L"stale";
    EXPECT_EQ(0, PsWordsToName(name, words));
    EXPECT_TRUE(name.IsEmpty());
}

// Reading stops at the first zero word, so the 0x0035 after it is lost. Only each word's low byte
// is kept, so 0x4131 reads as '1'.
TEST(PsWords, ReaderStopsAtFirstZeroAndKeepsLowBytes)
{
    WORD words[PS_NAME_WORDS] = {0x4131, 0x0032, 0x0033, 0, 0x0035};
    CString number;
    EXPECT_EQ(3, PsWordsToName(number, words));
    EXPECT_EQ(CString(L"123"), number);
}

// Digits, punctuation and characters beyond ASCII must come back unchanged after a write and a
// read.
TEST(PsWords, SpeedDialAndNonAsciiNamesRoundTrip)
{
    const wchar_t* names[] = {L"+49 (0)30 1234#*", L"Caf\u00e9 \u20ac5", L"Rider 7"};
    for (const wchar_t* original : names) {
        WORD words[PS_NAME_WORDS];
        NameToPsWords(words, original);
        CString back;
        PsWordsToName(back, words);
        EXPECT_EQ(CString(original), back);
    }
}

} // namespace
