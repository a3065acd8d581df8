/*
 * Checks CString behaviour. Format gives %s a wide string and %S a narrow one, and grows for long
 * output. The tests also cover conversion from ANSI text and from a null pointer; searching;
 * cutting with out-of-range counts clamped; trimming; replacing, deleting and inserting;
 * comparison and concatenation; GetBuffer and ReleaseBuffer; AfxExtractSubString; and construction
 * during static initialisation.
 */
#include <gtest/gtest.h>
#include "framework/Strings.h"

TEST(CStringFormat, GivesPercentSItsWideMeaning) {
    struct Case { const wchar_t* expected; CString actual; };
    // A generic lambda forwards any arguments to Format, so each case fits on one line.
    auto format = [](const wchar_t* f, auto... args) { CString s; s.Format(f, args...); return s; };
    const Case cases[] = {
        {L"[wide]", format(L"[%s]", L"wide")},
        {L"narrow", format(L"%S", "narrow")},
        {L"-42", format(L"%d", -42)},
        {L"00AB", format(L"%04X", 0xAB)},
        {L"100%", format(L"%d%%", 100)},
        {L"v1.2", format(L"v%d.%d", 1, 2)},
        {L"Ü ж 日本", format(L"%s %s %s", L"Ü", L"ж", L"日本")},
    };
    for (const Case& c : cases) EXPECT_EQ(CString(c.expected), c.actual);
}

TEST(CStringFormat, GrowsForLongResults) {
    CString longText(L'x', 5000);
    CString s;
    // The cast passes Format a plain wide pointer for %s. 5000 characters plus the two brackets
    // give a length of 5002.
    s.Format(L"<%s>", static_cast<const wchar_t*>(longText));
    EXPECT_EQ(5002, s.GetLength());
    EXPECT_EQ(L'>', s[5001]);
}

TEST(CString, ConvertsAnsiTextWithTheCodePage) {
    EXPECT_EQ(CString(L"plain"), CString("plain"));
    EXPECT_EQ(CString(L""), CString(static_cast<const char*>(nullptr)));
    CStringA back(CString(L"keyManagerLanguage=English"));
    EXPECT_EQ(back, "keyManagerLanguage=English");
}

TEST(CString, FindsAndCuts) {
    CString s(L"key=value=more");
    EXPECT_EQ(3, s.Find(L'='));
    // A search from index 4 skips the first '=' and finds the second at 9. From 10 there is none.
    EXPECT_EQ(9, s.Find(L'=', 4));
    EXPECT_EQ(-1, s.Find(L'=', 10));
    EXPECT_EQ(4, s.Find(L"value"));
    // "value" starts at index 4, so a search that starts at 5 misses it.
    EXPECT_EQ(-1, s.Find(L"value", 5));
    EXPECT_EQ(9, s.ReverseFind(L'='));
    EXPECT_EQ(CString(L"key"), s.Left(3));
    EXPECT_EQ(CString(L"value=more"), s.Mid(4));
    EXPECT_EQ(CString(L"val"), s.Mid(4, 3));
    EXPECT_EQ(CString(L"more"), s.Right(4));
    // Out-of-range counts are clamped, never read past the end.
    EXPECT_EQ(s, s.Left(100));
    EXPECT_EQ(CString(), s.Mid(100));
    // 99 is more than the 14 characters present, so Right returns the whole string.
    EXPECT_EQ(s, s.Right(-1 + 100));
    // The test expects a read past the end to give '\0'.
    EXPECT_EQ(L'\0', s.GetAt(99));
}

TEST(CString, TrimsWhiteSpaceAndSets) {
    CString s(L" \t value \r\n");
    EXPECT_EQ(CString(L"value"), s.Trim());
    CString t(L"--x--");
    // TrimLeft with one character removes only the leading dashes, and TrimRight with a set
    // removes only the trailing ones.
    EXPECT_EQ(CString(L"x--"), CString(t).TrimLeft(L'-'));
    EXPECT_EQ(CString(L"--x"), CString(t).TrimRight(L"-"));
    EXPECT_EQ(CString(L""), CString(L"   ").Trim());
}

TEST(CString, EditsInPlace) {
    CString s(L"abcabc");
    // Replace returns how many replacements it made: both "bc" occurrences give 2. An empty search
    // string makes no replacement and returns 0.
    EXPECT_EQ(2, s.Replace(L"bc", L"XYZ"));
    EXPECT_EQ(CString(L"aXYZaXYZ"), s);
    EXPECT_EQ(0, s.Replace(L"", L"q"));
    // Deletes "XYZ" at indexes 1–3 of "aXYZaXYZ", leaving "aaXYZ".
    s.Delete(1, 3);
    EXPECT_EQ(CString(L"aaXYZ"), s);
    s.Insert(0, L"<<");
    // An index past the end appends the character.
    s.Insert(100, L'>');
    EXPECT_EQ(CString(L"<<aaXYZ>"), s);
    // The case changes work on copies, so `s` is left as it was for the SetAt step.
    EXPECT_EQ(CString(L"<<AAXYZ>"), CString(s).MakeUpper());
    EXPECT_EQ(CString(L"<<aaxyz>"), CString(s).MakeLower());
    s.SetAt(0, L'[');
    EXPECT_EQ(L'[', s[0]);
}

TEST(CString, ComparesAndConcatenates) {
    EXPECT_EQ(0, CString(L"Abc").CompareNoCase(L"aBC"));
    EXPECT_LT(CString(L"abc").Compare(L"abd"), 0);
    EXPECT_TRUE(CString(L"a") + L"b" + CString(L"c") == L"abc");
    CString s;
    s += L"x";
    s += L'y';
    EXPECT_EQ(CString(L"xy"), s);
    EXPECT_TRUE(CString().IsEmpty());
}

TEST(CString, BufferAccessTakesTheLengthFromTheZero) {
    CString s;
    wchar_t* buffer = s.GetBuffer(16);
    wcscpy(buffer, L"filled");
    // With no length given, ReleaseBuffer measures up to the terminating zero: "filled" gives 6.
    s.ReleaseBuffer();
    EXPECT_EQ(CString(L"filled"), s);
    EXPECT_EQ(6, s.GetLength());
}

TEST(CString, ExtractsSubStrings) {
    CString field;
    // Fields are counted from 0. "a,b,,d" holds a, b, an empty field and d, so index 2 succeeds
    // with an empty result and index 4 fails.
    EXPECT_TRUE(AfxExtractSubString(field, L"a,b,,d", 1, L','));
    EXPECT_EQ(CString(L"b"), field);
    EXPECT_TRUE(AfxExtractSubString(field, L"a,b,,d", 2, L','));
    EXPECT_EQ(CString(L""), field);
    EXPECT_FALSE(AfxExtractSubString(field, L"a,b,,d", 4, L','));
}

// Built before main: a table of strings must be usable from static initialisation.
static const CString g_staticText[2] = {L"first", L"second"};

TEST(CString, IsSafeInStaticInitialisation) {
    // Reads the table built before main, which shows the element was constructed with its text.
    EXPECT_EQ(CString(L"second"), g_staticText[1]);
}
