#pragma once
// Every model code of the catalogue, the firmware versions at and around
// each boundary the row lists test, and the HID-field and language variants
// the builder tells apart: the devices a sweep over the grid builds for.
#include <cstdio>
#include <string>
#include <vector>
#include "device/ModelCatalogue.h"
#include "tests/settings/rows/GridRowsTestSupport.h"

namespace gridvariants {

struct Version { int major, minor, type, secondary; };

// Below and at each version the row tables compare with, and past the last.
constexpr Version kVersions[] = {
    {0, 9, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 4}, {1, 0, 0, 5}, {1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 0, 0},
    {1, 4, 0, 0}, {1, 4, 0, 2}, {1, 4, 0, 3}, {1, 5, 0, 0}, {1, 9, 0, 0}, {2, 0, 0, 0}, {2, 0, 2, 2},
    {2, 0, 2, 3}, {2, 1, 0, 0}, {2, 1, 0, 2}, {2, 2, 0, 0}, {2, 3, 0, 0}, {2, 5, 0, 0}, {3, 0, 0, 0},
    {3, 1, 0, 0}, {3, 3, 0, 0}, {3, 4, 0, 0}, {4, 1, 0, 0}, {4, 3, 0, 0}, {9, 9, 0, 0},
};

struct Variant { int capA, capB, capC, hardwareVariant, languageVariant; };

inline std::vector<Variant> Variants()
{
    std::vector<Variant> variants;
    for (int capA : {3, 4})
        for (int capB : {5, 6})
            for (int capC : {0, 8, 16}) variants.push_back({capA, capB, capC, 0, 0});
    for (int hw : {1, 2, 7}) variants.push_back({3, 5, 0, hw, 0});
    for (int language : {1, 2}) variants.push_back({3, 5, 0, 0, language});
    return variants;
}

inline std::vector<int> CatalogueCodes()
{
    std::vector<int> codes;
    for (int i = 0; i < g_modelNameCount; ++i)
        for (int code : g_modelNames[i].codes)
            if (code) codes.push_back(code);
    return codes;
}

inline GridDevice DeviceOf(int model, const Version& v, const Variant& x)
{
    return {model, v.major, v.minor, v.type, v.secondary, x.capA, x.capB, x.capC, x.hardwareVariant, x.languageVariant};
}

inline CDeviceRecord FactoryRecordOf(const GridDevice& d)
{
    CDeviceRecord edit = DeviceRecordOf(d);
    edit.LoadDefaults(d.model, d.major, d.minor);
    return edit;
}

inline std::string TraceOf(const GridDevice& d, int uiLanguage)
{
    char text[160];
    snprintf(text, sizeof text, "model 0x%04X fw %d.%d type %d no. %d capA %d capB %d capC %d hw %d langvar %d ui %d",
             d.model, d.major, d.minor, d.type, d.secondary, d.capA, d.capB, d.capC, d.hardwareVariant,
             d.languageVariant, uiLanguage);
    return text;
}

}  // namespace gridvariants
