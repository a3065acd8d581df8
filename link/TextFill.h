#pragma once
// Fills "%s", "%d" and "%0.1f" placeholders in turn with ready texts, and "%%" with
// one '%'. No text ever reaches a printf-style format, so a '%' in a
// translation or in a filled-in value is shown as it is.
#include <initializer_list>
#include "framework/Strings.h"

CString FillPlaceholders(const CString& format, std::initializer_list<CString> values);
