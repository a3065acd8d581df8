#include "device/FirmwareVersion.h"
#include <cstdlib>

// A subtraction would overflow for numbers far apart (an archive may hold
// any number): only the order of the two counts.
static int Sign(int a, int b)
{
    return a > b ? 1 : (a < b ? -1 : 0);
}

int CompareVersionNumbers(int aMajor, int aMinor, int bMajor, int bMinor)
{
    return aMajor != bMajor ? Sign(aMajor, bMajor) : Sign(aMinor, bMinor);
}

int CompareVersionTriple(int a0, int a1, int a2, int b0, int b1, int b2)
{
    int result = CompareVersionNumbers(a0, a1, b0, b1);
    return result != 0 ? result : Sign(a2, b2);
}

// The same rule as CompareVersionTriple.
int CompareVersionTripleRaw(int a0, int a1, int a2, int b0, int b1, int b2)
{
    return CompareVersionTriple(a0, a1, a2, b0, b1, b2);
}

// A release candidate ranks below the release of the same major.minor.
static int RankOfType(int type)
{
    return type == 1 ? -1 : type;
}

int CompareFirmwareVersion(int aMajor, int aMinor, int aType, int aSecondary,
                           int bMajor, int bMinor, int bType, int bSecondary, BOOL typeFirst)
{
    if (typeFirst) {
        int result = CompareVersionNumbers(aType, aSecondary, bType, bSecondary);
        return result != 0 ? result : CompareVersionNumbers(aMajor, aMinor, bMajor, bMinor);
    }
    int result = CompareVersionNumbers(aMajor, aMinor, bMajor, bMinor);
    if (result != 0)
        return result;
    int byType = Sign(RankOfType(aType), RankOfType(bType));
    return byType != 0 ? byType : Sign(aSecondary, bSecondary);
}

// Splits at the first '.', which must not stand first; both halves trimmed.
static BOOL SplitAtDot(const CString& text, CString& head, CString& rest)
{
    int dot = text.Find(L'.');
    if (dot <= 0)
        return FALSE;
    head = text.Left(dot);
    head.Trim();
    rest = text.Mid(dot + 1);
    rest.Trim();
    return TRUE;
}

static int LeadingNumber(const CString& text)
{
    return _wtoi(text);
}

BOOL ParseVersionString(CString text, int* major, int* minor)
{
    *major = 0;
    *minor = 0;
    CString head, rest;
    if (!SplitAtDot(text, head, rest))
        return FALSE;
    *major = LeadingNumber(head);
    *minor = LeadingNumber(rest);
    return TRUE;
}

BOOL ParseVersionString4(CString text, int* a, int* b, int* c, int* d)
{
    *a = *b = *c = *d = 0;
    CString head, rest;
    if (!SplitAtDot(text, head, rest))
        return FALSE;
    *a = LeadingNumber(head);
    if (!SplitAtDot(CString(rest), head, rest))
        return FALSE;
    *b = LeadingNumber(head);
    if (!SplitAtDot(CString(rest), head, rest))
        return FALSE;
    *c = LeadingNumber(head);
    *d = LeadingNumber(rest);
    return TRUE;
}
