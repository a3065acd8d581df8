#pragma once
// Whether a code stands in a list of codes: the test every per-model list
// (and every list of control ids) makes.
#include <algorithm>
#include <initializer_list>
#include <iterator>

template <typename Codes>
bool IsListed(int code, const Codes& codes)
{
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

inline bool IsListed(int code, std::initializer_list<int> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}
