#pragma once
// What an image's file name tells: the name after the last backslash, less
// its trailing '.', 'i', 'm' and 'g' characters, ends in a language code
// after a '-' or '_' when one of its last three characters is such a mark.
#include "framework/Strings.h"

struct ImageFileName {
    CString stem;  // the name before the code's mark (the whole name without one)
    CString code;  // empty when the name carries none
};

ImageFileName SplitImageFileName(const CString& path);
