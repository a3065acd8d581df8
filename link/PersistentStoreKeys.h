#pragma once
// The persistent-store keys of the Bluetooth chip that recognition reads and
// the settings writers write, the two values of the LMP features key, and the
// layout of the FM block key.
#include <windows.h>

constexpr WORD PSKEY_BT_ADDRESS = 0x0001;
constexpr WORD PSKEY_POWER_TABLE = 0x0031;
constexpr WORD PSKEY_LMP_FEATURES = 0x00EF;
constexpr WORD PSKEY_DEVICE_NAME = 0x0108;
constexpr WORD PSKEY_USER_CONFIG = 0x028E;
constexpr WORD PSKEY_FALLBACK_VERSION = 0x0293;
constexpr WORD PSKEY_VOX_INTERCOM = 0x0298;
constexpr WORD PSKEY_VOX_PHONE = 0x0299;
constexpr WORD PSKEY_FM_BLOCK = 0x029F;
constexpr WORD PSKEY_PRODUCT_CODE = 0x02A3;
constexpr WORD PSKEY_FIRMWARE_VERSION = 0x02A4;
constexpr WORD PSKEY_AUDIO_CHANNEL_TIMEOUT = 0x02AA;
constexpr WORD PSKEY_RADIO_TX_GAIN = 0x02AC;
constexpr WORD PSKEY_SPEED_DIAL[3] = {0x2280, 0x2281, 0x2282};

// LMP supported features with the EDR bits set (the EDR field's enabled
// value 0) and with them cleared.
inline constexpr BYTE g_psEdrWordsZero[8] = {0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83};
inline constexpr BYTE g_psEdrWordsNonZero[8] = {0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83};

// The FM block: marker, current frequency, current preset, ten presets, RDS
// AF and region. The marker tells the factory's block from one this program
// wrote.
constexpr int kFmBlockWords = 15;
constexpr WORD kFmMarkerFactory = 0x56E9;
constexpr WORD kFmMarkerWritten = 0x66E9;
