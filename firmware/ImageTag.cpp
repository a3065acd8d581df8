/*
 * Decides whether a firmware image file is meant for a given device by comparing the 8-bit text at
 * offset 16 of its first kImageHeadLength bytes with a tag made from the record's compact model
 * name and a code. The primary code comes from either the record or the target model. If that tag
 * fails, it tries a blank-field rule, then a per-model alternative code, then one last fixed code.
 */
#include "firmware/ImageTag.h"
#include <cstdio>
#include <vector>
#include "device/CodeList.h"
#include "device/ModelCatalogue.h"

namespace {

constexpr int kTagOffset = 16;

// The code another image of the same hardware carries; 0 when none does.
int AlternativeCode(int model) {
    // Each row gives one alternative code to a set of models; the first row listing the model
    // wins, so a model should appear in only one row.
    struct Row {
        std::initializer_list<int> models;
        int code;
    };
    static const Row kRows[] = {
        {{0x4D05, 0x4D55}, 0x4D35}, {{0x4D45, 0x4D65}, 0x4D15}, {{0x4D10, 0x4D40}, 0x4D30},
        {{0x4D50}, 0x4D20},         {{0x5010, 0x5060}, 0x5061}, {{0x5020}, 0x5070},
        {{0x5030}, 0x5080},         {{0x5050}, 0x5040},
    };
    for (const Row& row : kRows)
        if (IsListed(model, row.models)) return row.code;
    return 0;
}

// Fails when the file cannot be opened or holds fewer than kImageHeadLength bytes; a short read
// leaves the zero fill but still returns false.
bool ReadImageHead(const CString& path, std::vector<char>& head) {
    FILE* file = _wfopen(path, L"rb");
    if (!file) return false;
    head.assign(kImageHeadLength, 0);
    const bool read = fread(head.data(), 1, head.size(), file) == head.size();
    fclose(file);
    return read;
}

// As many bytes as the tag has characters, trimmed, must spell the tag.
bool Carries(const std::vector<char>& head, const CString& tag) {
    // Only tag-length bytes are taken, so any characters after the tag in the image are ignored.
    CString field(std::string(head.data() + kTagOffset, tag.GetLength()).c_str());
    field.Trim();
    return field == tag;
}

}  // namespace

CString MakeImageTag(int nameModel, int code) {
    CString tag;
    tag.Format(L"%s#%04X", GetModelName(nameModel, TRUE).GetString(), code);
    return tag;
}

BOOL IsImageTaggedFor(const CString& path, int recordModel, int targetModel) {
    // For these three recorded models the code half of the tag comes from the model the user chose
    // rather than the record's own.
    const int code = IsListed(recordModel, {0x4D45, 0x4D65, 0x5050}) ? targetModel : recordModel;
    const CString tag = MakeImageTag(recordModel, code);
    std::vector<char> head;
    // The length check keeps the Carries window inside the bytes read, so it must come before any
    // comparison.
    if (tag.GetLength() + kTagOffset > kImageHeadLength || !ReadImageHead(path, head)) return FALSE;
    if (Carries(head, tag)) return TRUE;
    // An image whose tag field starts with a space is accepted outright for any tag beginning with
    // model 0x4D10's compact name.
    if (head[kTagOffset] == ' ' && tag.Find(GetModelName(0x4D10, TRUE)) == 0) return TRUE;
    if (const int alternative = AlternativeCode(recordModel))
        if (Carries(head, MakeImageTag(recordModel, alternative))) return TRUE;
    // A final fallback for the two listed models, tried after their row in AlternativeCode has
    // failed.
    return IsListed(recordModel, {0x5010, 0x5060}) && Carries(head, MakeImageTag(recordModel, 0x5060));
}
