/*
 * Strips the folder and any trailing run of '.', 'i', 'm' and 'g' characters, then splits at the
 * last '-' or '_' when the last three characters hold one.
 */
#include "firmware/workers/ImageFileName.h"

namespace {

bool IsExtensionLetter(wchar_t c) { return c == L'.' || c == L'i' || c == L'm' || c == L'g'; }

}  // namespace

ImageFileName SplitImageFileName(const CString& path) {
    CString name = path.Mid(path.ReverseFind(L'\\') + 1);
    int length = name.GetLength();
    while (length > 0 && IsExtensionLetter(name[length - 1])) --length;
    name = name.Left(length);
    const CString tail = name.Right(3);
    // '-' is tried before '_'; for example 'main_en.img' is cut to 'main_en', whose tail '_en'
    // gives stem 'main' and code 'en'.
    for (wchar_t mark : {L'-', L'_'}) {
        if (tail.Find(mark) < 0) continue;
        const int at = name.ReverseFind(mark);
        return {name.Left(at), name.Mid(at + 1)};
    }
    return {name, CString()};
}
