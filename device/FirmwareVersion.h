#pragma once
// Firmware-version comparisons and the parsers of version texts.
// Every comparison answers by its sign only: negative = the first version is
// older, zero = equal, positive = newer. The magnitude means nothing.
#include "framework/Strings.h"

int CompareVersionNumbers(int aMajor, int aMinor, int bMajor, int bMinor);
int CompareVersionTriple(int a0, int a1, int a2, int b0, int b1, int b2);
int CompareVersionTripleRaw(int a0, int a1, int a2, int b0, int b1, int b2);
// typeFirst FALSE: major.minor, then the type (a release candidate, type 1,
// ranks below a release), then the secondary number.
// typeFirst TRUE: the (type, secondary) pair first, then major.minor.
int CompareFirmwareVersion(int aMajor, int aMinor, int aType, int aSecondary,
                           int bMajor, int bMinor, int bType, int bSecondary, BOOL typeFirst);

// "a.b": TRUE when a '.' follows at least one character. Outputs not reached stay 0.
BOOL ParseVersionString(CString text, int* major, int* minor);
// "a.b.c.d": TRUE when all three separators are there.
BOOL ParseVersionString4(CString text, int* a, int* b, int* c, int* d);
