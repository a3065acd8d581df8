#pragma once
// Conversions of setting values between the device record, the persistent
// store and the user interface.
#include <windows.h>
#include "framework/Strings.h"
#include "device/ModelCatalogue.h"

constexpr int FM_REGION_COUNT = 6;   // 0 Worldwide, 1 Americas, 2 Asia, 3 Australia, 4 Europe, 5 Japan

// FM bands by region, in 10 kHz units.
extern const int g_fmRegionMinFreq[FM_REGION_COUNT];
extern const int g_fmRegionMaxFreq[FM_REGION_COUNT];
extern const int g_fmRegionStep[FM_REGION_COUNT];

// Index into the Low/Medium/High list: 12 Low, 17 High, anything else Medium.
int RadioTransmitGainToLevel(int gain);

// 0 valid, 1 outside the region's band, 2 inside it but off its channel grid.
int CheckFmFrequency(int region, int frequency);

// Title of settings page kind 1 Basic, 2 Speed Dial, 3 FM Radio; "" for any
// other kind or language.
void GetSettingsPageTitle(CString& out, int kind, int uiLanguage);

// A persistent-store text block: 20 words, one 8-bit (ANSI) character each.
constexpr int PS_NAME_WORDS = 20;
int PsWordsToName(CString& out, const WORD words[PS_NAME_WORDS]);
// Returns twice the number of words that carry a character.
int NameToPsWords(WORD out[PS_NAME_WORDS], CString name);
