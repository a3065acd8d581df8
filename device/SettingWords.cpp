// Accessors of the packed setting words. A bit field reads its pattern as an
// unsigned number; patterns its mapping does not list read as the fallback,
// and a write of a value outside the accepted range leaves the word alone.
#include "device/DeviceRecord.h"
#include "device/CodeList.h"

namespace {

// Indices into m_basicSetting: B1 is element 0 and B5 is element 4.
enum { B1, B2, B3, B4, B5 };
// Indices into m_cameraSetting, 0 to 2.
enum { C1, C2, C3 };

// Describes one packed field for ReadField and WriteField. For example, kVoxSensitivityB2Bits0To2
// = {0, 3, 0, 5, 3} covers bits 0 to 2 of B2. Patterns 0 to 5 read as they are, while 6 and 7 read
// as 3, and a write accepts only 0 to 5.
struct BitField {
    int shift;
    int width;
    int lowestWritten;  // lowest value a write accepts
    int highest;        // highest pattern read as is, and highest value written
    int fallback;       // what a pattern above `highest` reads as
};

// Shifts the word down and masks off `width` bits. For example, word 0x0130 with shift 4 and width
// 4 gives 3.
int PatternOf(DWORD word, int shift, int width)
{
    return static_cast<int>((word >> shift) & ((1u << width) - 1));
}

// Clears the field's bits and then ORs in the pattern, masked to the field. Bits of the pattern
// beyond `width` are dropped, so pattern 9 in a 3-bit field stores 1 and -1 in a 4-bit field
// stores 15. Bits outside the field are kept.
void StorePattern(DWORD& word, int shift, int width, int pattern)
{
    DWORD mask = ((1u << width) - 1) << shift;
    word = (word & ~mask) | ((static_cast<DWORD>(pattern) << shift) & mask);
}

// A pattern above `highest` reads as `fallback`, never as itself. With {4, 4, 0, 10, 0}, pattern
// 12 reads as 0.
int ReadField(DWORD word, const BitField& field)
{
    int pattern = PatternOf(word, field.shift, field.width);
    return pattern <= field.highest ? pattern : field.fallback;
}

// An out-of-range value is dropped silently and the caller gets no signal. Patterns above
// `highest` can therefore only reach the word through a whole-word setter or a raw write.
void WriteField(DWORD& word, const BitField& field, int value)
{
    if (value >= field.lowestWritten && value <= field.highest)
        StorePattern(word, field.shift, field.width, value);
}

// Yields 0 or 1, whatever else the word holds.
BOOL ReadBit(DWORD word, int bit)
{
    return (word >> bit) & 1;
}

// Any nonzero `on` sets the bit, and only that bit changes.
void WriteBit(DWORD& word, int bit, BOOL on)
{
    if (on)
        word |= 1u << bit;
    else
        word &= ~(1u << bit);
}

// A field with no mapping: the bits as a number; a write keeps the argument's low bits.
int ReadRaw(DWORD word, int shift, int width) { return PatternOf(word, shift, width); }
// A raw write keeps the argument's low bits, so out-of-range values wrap rather than being
// refused.
void WriteRaw(DWORD& word, int shift, int width, int value) { StorePattern(word, shift, width, value); }

// Choices stored plus 8 in four bits: arguments -8 .. 4.
void WriteOffsetByEight(DWORD& word, int shift, int value)
{
    // Argument -8 stores pattern 0 and 4 stores 12, so patterns 13 to 15 are never written from
    // here. The getters for these fields use ReadRaw and return the stored pattern: an argument of
    // -2 reads back as 6.
    if (value >= -8 && value <= 4)
        StorePattern(word, shift, 4, value + 8);
}

// Each name gives its word and bit span. Several fields in one word share bits (B2 bits 4 to 6, 4
// to 7 and 5 to 8, for instance), so a write through one changes what the others read.
constexpr BitField kVoxSensitivityB2Bits0To2 = {0, 3, 0, 5, 3};
constexpr BitField kSmartVolumeB2Bits3To5 = {3, 3, 0, 3, 3};
constexpr BitField kEqualizerB2Bits4To6 = {4, 3, 0, 5, 3};
// Patterns 11 to 15 read as 0.
constexpr BitField kUnitLanguageB2Bits4To7 = {4, 4, 0, 10, 0};
constexpr BitField kEqualizerB2Bits5To8 = {5, 4, 0, 4, 0};
constexpr BitField kIntercomOverlayB2Bits7To9 = {7, 3, 0, 5, 3};
constexpr BitField kVoxSensitivityB2Bits9To11 = {9, 3, 0, 5, 3};
constexpr BitField kIntercomOverlayB2Bits11To13 = {11, 3, 0, 5, 3};
constexpr BitField kEssConfigurationB3 = {0, 2, 0, 3, 0};
// Bits 1 to 4 of B3 overlap the ESS configuration (bits 0 and 1) and the ESS sensitivity (bits 2
// and 3). Patterns 4 to 15 read as 0.
constexpr BitField kSmartVolumeB3Bits1To4 = {1, 4, 0, 3, 0};
// The only field whose writes refuse 0. A stored 0 still reads as 0, and patterns 10 to 15 also
// read as 0.
constexpr BitField kChannelB4Bits6To9 = {6, 4, 1, 9, 0};
constexpr BitField kEqualizerB4Bits11To13 = {11, 3, 0, 4, 0};
constexpr BitField kEqualizerB4Bits11To14 = {11, 4, 0, 4, 0};
// `highest` is 3 and spans every 2-bit pattern, so the fallback of 3 is never reached. The field
// shares bit 14 with kEqualizerB4Bits11To14.
constexpr BitField kSpeakerTypeB4Bits14To15 = {14, 2, 0, 3, 3};
constexpr BitField kSpeakerTypeB5Bits10To11 = {10, 2, 0, 3, 3};
constexpr BitField kEqualizerB5Bits12To14 = {12, 3, 0, 4, 0};
// The camera fields are 2 bits wide with `highest` 2: pattern 3 reads as 0 and a write of 3 is
// ignored.
constexpr BitField kVideoResolutionC1 = {2, 2, 0, 2, 0};
constexpr BitField kVideoTaggingIntervalC3 = {0, 2, 0, 2, 0};
constexpr BitField kLoopRecordingIntervalC3 = {2, 2, 0, 2, 0};
constexpr BitField kVideoMicGainC3 = {4, 2, 0, 2, 0};
constexpr BitField kVideoModeC3 = {6, 2, 0, 2, 0};

// Language lists without a device language at position 6: the stored value 6
// is skipped, so stored 7 means position 6 and so on.
bool SkipsLanguageSixInB4(int model, int variant)
{
    // Holds only for language variant 0 and for a model that IsListed accepts against these seven
    // codes.
    return variant == 0 && IsListed(model, {0x3310, 0x3320, 0x3330, 0x3340, 0x3341, 0x3420, 0x3430});
}

// These four codes are also in the B4 list, and the variant must again be 0.
bool SkipsLanguageSixInB2B3(int model, int variant)
{
    return variant == 0 && IsListed(model, {0x3340, 0x3341, 0x3420, 0x3430});
}

// These lists keep positions 9 and 10 at the stored values 11 and 12.
bool MovesLanguagesNineAndTen(int model)
{
    // Unlike the two checks above, this one does not look at the language variant.
    return IsListed(model, {0x3170, 0x3217, 0x321D});
}

// Reads the low 4 bits. With skipSix, stored 7 to `highestPattern` read one lower, and stored 6
// reads as 5, the same as stored 5. For example, with highest 13 and skipSix, stored 9 reads 8 and
// stored 14 reads 0.
int ReadLanguage(DWORD word, int highestPattern, bool skipSix)
{
    int pattern = PatternOf(word, 0, 4);
    if (pattern > highestPattern)
        return 0;
    return skipSix && pattern > 5 ? pattern - 1 : pattern;
}

// Negative values are dropped. With skipSix, values from 6 up are raised by one before the range
// check. With highest 13, value 12 stores 13 and value 13 would need 14, so it is ignored.
void WriteLanguage(DWORD& word, int highestPattern, bool skipSix, int value)
{
    if (value < 0)
        return;
    int pattern = skipSix && value > 5 ? value + 1 : value;
    if (pattern <= highestPattern)
        StorePattern(word, 0, 4, pattern);
}

} // namespace

// ---- B1 ----
int CDeviceRecord::GetBasicSetting1() const { return static_cast<int>(m_basicSetting[B1]); }
// Replaces the whole word, so every flag and field kept in B1 changes at once. A negative int
// becomes its two's-complement DWORD.
void CDeviceRecord::SetBasicSetting1(int value) { m_basicSetting[B1] = static_cast<DWORD>(value); }
// Each B1 flag is one bit, and setting it leaves the rest of the word as it was.
BOOL CDeviceRecord::IsVoxPhoneEnabledB1() const { return ReadBit(m_basicSetting[B1], 0); }
void CDeviceRecord::SetVoxPhoneEnabledB1(BOOL on) { WriteBit(m_basicSetting[B1], 0, on); }
BOOL CDeviceRecord::IsVoicePromptEnabledB1() const { return ReadBit(m_basicSetting[B1], 1); }
void CDeviceRecord::SetVoicePromptEnabledB1(BOOL on) { WriteBit(m_basicSetting[B1], 1, on); }
BOOL CDeviceRecord::IsFmStationGuideEnabledB1() const { return ReadBit(m_basicSetting[B1], 3); }
void CDeviceRecord::SetFmStationGuideEnabledB1(BOOL on) { WriteBit(m_basicSetting[B1], 3, on); }
BOOL CDeviceRecord::IsOverlayVolumeManagementEnabledB1() const { return ReadBit(m_basicSetting[B1], 4); }
void CDeviceRecord::SetOverlayVolumeManagementEnabledB1(BOOL on) { WriteBit(m_basicSetting[B1], 4, on); }
BOOL CDeviceRecord::IsMeshReachOutEnabledB1() const { return ReadBit(m_basicSetting[B1], 5); }
void CDeviceRecord::SetMeshReachOutEnabledB1(BOOL on) { WriteBit(m_basicSetting[B1], 5, on); }
BOOL CDeviceRecord::IsAdaptiveLightEnabledB1() const { return ReadBit(m_basicSetting[B1], 6); }
void CDeviceRecord::SetAdaptiveLightEnabledB1(BOOL on) { WriteBit(m_basicSetting[B1], 6, on); }
BOOL CDeviceRecord::IsAudioBoostEnabledB1() const { return ReadBit(m_basicSetting[B1], 7); }
void CDeviceRecord::SetAudioBoostEnabledB1(BOOL on) { WriteBit(m_basicSetting[B1], 7, on); }
BOOL CDeviceRecord::IsAutoOnOffEnabledB1() const { return ReadBit(m_basicSetting[B1], 8); }
void CDeviceRecord::SetAutoOnOffEnabledB1(BOOL on) { WriteBit(m_basicSetting[B1], 8, on); }
BOOL CDeviceRecord::IsAutoPowerOffEnabledB1() const { return ReadBit(m_basicSetting[B1], 9); }
void CDeviceRecord::SetAutoPowerOffEnabledB1(BOOL on) { WriteBit(m_basicSetting[B1], 9, on); }

// ---- B2 ----
int CDeviceRecord::GetBasicSetting2() const { return static_cast<int>(m_basicSetting[B2]); }
void CDeviceRecord::SetBasicSetting2(int value) { m_basicSetting[B2] = static_cast<DWORD>(value); }
// The low 3 bits of B2 also hold part of the language and the two-language choice.
int CDeviceRecord::GetVoxSensitivityB2Bits0To2() const { return ReadField(m_basicSetting[B2], kVoxSensitivityB2Bits0To2); }
void CDeviceRecord::SetVoxSensitivityB2Bits0To2(int value) { WriteField(m_basicSetting[B2], kVoxSensitivityB2Bits0To2, value); }

// Patterns 14 and 15 read as 0. Pattern 14 is also the second entry of the two-language choice, so
// that choice reads here as language 0.
int CDeviceRecord::GetLanguageB2Bits0To3() const
{
    return ReadLanguage(m_basicSetting[B2], 13, SkipsLanguageSixInB2B3(m_nModelCode, m_nLanguageVariant));
}

// Pattern 13 is the highest written. With the skip, values 0 to 12 are accepted and 13 or above is
// ignored.
void CDeviceRecord::SetLanguageB2Bits0To3(int value)
{
    WriteLanguage(m_basicSetting[B2], 13, SkipsLanguageSixInB2B3(m_nModelCode, m_nLanguageVariant), value);
}

// A two-entry language list: the second entry is stored as pattern 14.
int CDeviceRecord::GetTwoLanguageChoiceB2() const { return PatternOf(m_basicSetting[B2], 0, 4) == 14 ? 1 : 0; }
// Any value other than 1 stores 0. The whole low nibble is rewritten, including bits 0 to 2 of the
// VOX field.
void CDeviceRecord::SetTwoLanguageChoiceB2(int value) { StorePattern(m_basicSetting[B2], 0, 4, value == 1 ? 14 : 0); }

int CDeviceRecord::GetSmartVolumeB2Bits3To5() const { return ReadField(m_basicSetting[B2], kSmartVolumeB2Bits3To5); }
void CDeviceRecord::SetSmartVolumeB2Bits3To5(int value) { WriteField(m_basicSetting[B2], kSmartVolumeB2Bits3To5, value); }
int CDeviceRecord::GetEqualizerB2Bits4To6() const { return ReadField(m_basicSetting[B2], kEqualizerB2Bits4To6); }
void CDeviceRecord::SetEqualizerB2Bits4To6(int value) { WriteField(m_basicSetting[B2], kEqualizerB2Bits4To6, value); }
int CDeviceRecord::GetUnitLanguageB2Bits4To7() const { return ReadField(m_basicSetting[B2], kUnitLanguageB2Bits4To7); }
void CDeviceRecord::SetUnitLanguageB2Bits4To7(int value) { WriteField(m_basicSetting[B2], kUnitLanguageB2Bits4To7, value); }
// Unmapped: all 16 patterns read as they are, and a write keeps the value's low 4 bits.
int CDeviceRecord::GetEqualizerB2Bits4To7() const { return ReadRaw(m_basicSetting[B2], 4, 4); }
void CDeviceRecord::SetEqualizerB2Bits4To7(int value) { WriteRaw(m_basicSetting[B2], 4, 4, value); }
int CDeviceRecord::GetEqualizerB2Bits5To8() const { return ReadField(m_basicSetting[B2], kEqualizerB2Bits5To8); }
void CDeviceRecord::SetEqualizerB2Bits5To8(int value) { WriteField(m_basicSetting[B2], kEqualizerB2Bits5To8, value); }
int CDeviceRecord::GetIntercomOverlaySensitivityB2Bits7To9() const { return ReadField(m_basicSetting[B2], kIntercomOverlayB2Bits7To9); }
void CDeviceRecord::SetIntercomOverlaySensitivityB2Bits7To9(int value) { WriteField(m_basicSetting[B2], kIntercomOverlayB2Bits7To9, value); }
// Unmapped, over bits 8 to 11, which overlap the 3-bit VOX field at bits 9 to 11 and the flag at
// bit 9.
int CDeviceRecord::GetVoxSensitivityB2Bits8To11() const { return ReadRaw(m_basicSetting[B2], 8, 4); }
void CDeviceRecord::SetVoxSensitivityB2Bits8To11(int value) { WriteRaw(m_basicSetting[B2], 8, 4, value); }
// Bit 9 also falls inside the intercom field at bits 7 to 9 and both VOX fields above, so toggling
// it changes their reads.
BOOL CDeviceRecord::IsSpeakerAccessoryEnabledB2() const { return ReadBit(m_basicSetting[B2], 9); }
void CDeviceRecord::SetSpeakerAccessoryEnabledB2(BOOL on) { WriteBit(m_basicSetting[B2], 9, on); }
int CDeviceRecord::GetVoxSensitivityB2Bits9To11() const { return ReadField(m_basicSetting[B2], kVoxSensitivityB2Bits9To11); }
void CDeviceRecord::SetVoxSensitivityB2Bits9To11(int value) { WriteField(m_basicSetting[B2], kVoxSensitivityB2Bits9To11, value); }
// Bits 10 to 12 can only be set here. They lie inside the VOX field at bits 9 to 11 and the
// intercom field at bits 11 to 13.
void CDeviceRecord::SetBasicSetting2Bit10(BOOL on) { WriteBit(m_basicSetting[B2], 10, on); }
void CDeviceRecord::SetBasicSetting2Bit11(BOOL on) { WriteBit(m_basicSetting[B2], 11, on); }
void CDeviceRecord::SetBasicSetting2Bit12(BOOL on) { WriteBit(m_basicSetting[B2], 12, on); }
int CDeviceRecord::GetIntercomOverlaySensitivityB2Bits11To13() const { return ReadField(m_basicSetting[B2], kIntercomOverlayB2Bits11To13); }
void CDeviceRecord::SetIntercomOverlaySensitivityB2Bits11To13(int value) { WriteField(m_basicSetting[B2], kIntercomOverlayB2Bits11To13, value); }
// Unmapped, over bits 12 to 15, and overlapping the intercom field at bits 11 to 13.
int CDeviceRecord::GetIntercomOverlaySensitivityB2Bits12To15() const { return ReadRaw(m_basicSetting[B2], 12, 4); }
void CDeviceRecord::SetIntercomOverlaySensitivityB2Bits12To15(int value) { WriteRaw(m_basicSetting[B2], 12, 4, value); }

// ---- B3 ----
int CDeviceRecord::GetBasicSetting3() const { return static_cast<int>(m_basicSetting[B3]); }
// Overwrites every B3 flag and field at once.
void CDeviceRecord::SetBasicSetting3(int value) { m_basicSetting[B3] = static_cast<DWORD>(value); }
BOOL CDeviceRecord::IsVoiceCommandEnabledB3() const { return ReadBit(m_basicSetting[B3], 0); }
void CDeviceRecord::SetVoiceCommandEnabledB3(BOOL on) { WriteBit(m_basicSetting[B3], 0, on); }
// `highest` 3 covers all 2-bit patterns, so each reads as it is.
int CDeviceRecord::GetEssConfigurationB3() const { return ReadField(m_basicSetting[B3], kEssConfigurationB3); }

// Unlike WriteField, a rejected value is not ignored here: value 5 stores 0. Either way bit 0, the
// voice-command flag, is rewritten.
void CDeviceRecord::SetEssConfigurationB3(int value)
{
    bool accepted = value >= 0 && value <= 3;
    StorePattern(m_basicSetting[B3], 0, 2, accepted ? value : 0);
}

// Highest pattern 12: stored 13 to 15 read as 0, and the setter accepts up to 11 when position 6
// is skipped.
int CDeviceRecord::GetLanguageB3Bits0To3() const
{
    return ReadLanguage(m_basicSetting[B3], 12, SkipsLanguageSixInB2B3(m_nModelCode, m_nLanguageVariant));
}

void CDeviceRecord::SetLanguageB3Bits0To3(int value)
{
    WriteLanguage(m_basicSetting[B3], 12, SkipsLanguageSixInB2B3(m_nModelCode, m_nLanguageVariant), value);
}

// Patterns 4 to 15 read as 0 and writes accept 0 to 3. The bits are shared with both ESS fields.
int CDeviceRecord::GetSmartVolumeB3Bits1To4() const { return ReadField(m_basicSetting[B3], kSmartVolumeB3Bits1To4); }
void CDeviceRecord::SetSmartVolumeB3Bits1To4(int value) { WriteField(m_basicSetting[B3], kSmartVolumeB3Bits1To4, value); }

// Low, Medium, High are stored 1, 2, 3; a cleared field means Medium.
int CDeviceRecord::GetEssSensitivityB3() const
{
    // For example, pattern 0 reads 2 (Medium) and pattern 3 reads 3 (High).
    int pattern = PatternOf(m_basicSetting[B3], 2, 2);
    return pattern == 0 ? 2 : pattern;
}

void CDeviceRecord::SetEssSensitivityB3(int value)
{
    // Every value other than 1 or 3, including 0 and out-of-range input, stores 2. A cleared field
    // is therefore only left by other writers.
    StorePattern(m_basicSetting[B3], 2, 2, value == 1 || value == 3 ? value : 2);
}

// One bit each, independent of the fields in bits 0 to 4.
BOOL CDeviceRecord::IsFmStationGuideEnabledB3() const { return ReadBit(m_basicSetting[B3], 5); }
void CDeviceRecord::SetFmStationGuideEnabledB3(BOOL on) { WriteBit(m_basicSetting[B3], 5, on); }
BOOL CDeviceRecord::IsEightWayIntercomEnabledB3() const { return ReadBit(m_basicSetting[B3], 6); }
void CDeviceRecord::SetEightWayIntercomEnabledB3(BOOL on) { WriteBit(m_basicSetting[B3], 6, on); }
BOOL CDeviceRecord::IsAudioBoostEnabledB3() const { return ReadBit(m_basicSetting[B3], 7); }
void CDeviceRecord::SetAudioBoostEnabledB3(BOOL on) { WriteBit(m_basicSetting[B3], 7, on); }
BOOL CDeviceRecord::IsNoiseControlEnabledB3() const { return ReadBit(m_basicSetting[B3], 8); }
void CDeviceRecord::SetNoiseControlEnabledB3(BOOL on) { WriteBit(m_basicSetting[B3], 8, on); }
BOOL CDeviceRecord::IsNavigationAppSupportEnabledB3() const { return ReadBit(m_basicSetting[B3], 9); }
void CDeviceRecord::SetNavigationAppSupportEnabledB3(BOOL on) { WriteBit(m_basicSetting[B3], 9, on); }
BOOL CDeviceRecord::IsVoicePromptEnabledB3() const { return ReadBit(m_basicSetting[B3], 10); }
void CDeviceRecord::SetVoicePromptEnabledB3(BOOL on) { WriteBit(m_basicSetting[B3], 10, on); }
BOOL CDeviceRecord::IsIntercomMusicMixEnabledB3() const { return ReadBit(m_basicSetting[B3], 11); }
void CDeviceRecord::SetIntercomMusicMixEnabledB3(BOOL on) { WriteBit(m_basicSetting[B3], 11, on); }
BOOL CDeviceRecord::IsSidetoneEnabledB3() const { return ReadBit(m_basicSetting[B3], 12); }
void CDeviceRecord::SetSidetoneEnabledB3(BOOL on) { WriteBit(m_basicSetting[B3], 12, on); }
BOOL CDeviceRecord::IsHdIntercomEnabledB3() const { return ReadBit(m_basicSetting[B3], 13); }
void CDeviceRecord::SetHdIntercomEnabledB3(BOOL on) { WriteBit(m_basicSetting[B3], 13, on); }
BOOL CDeviceRecord::IsVoxPhoneEnabledB3() const { return ReadBit(m_basicSetting[B3], 15); }
void CDeviceRecord::SetVoxPhoneEnabledB3(BOOL on) { WriteBit(m_basicSetting[B3], 15, on); }
// Covers bits 0 to 15 of B3, so this setter also rewrites every B3 flag and field kept in that
// range.
int CDeviceRecord::GetHeadsetLanguageB3() const { return ReadRaw(m_basicSetting[B3], 0, 16); }
void CDeviceRecord::SetHeadsetLanguageB3(int value) { WriteRaw(m_basicSetting[B3], 0, 16, value); }

// Without `raw`, stored values above 6 read one lower. For example, stored 8 reads 7 and stored 7
// reads 6, the same as stored 6.
int CDeviceRecord::GetUnitLanguageB3(BOOL raw) const
{
    int stored = ReadRaw(m_basicSetting[B3], 0, 16);
    return !raw && stored > 6 ? stored - 1 : stored;
}

// Inverse of GetUnitLanguageB3. Value 6 stores 7, which reads back as 6, and value 5 stores 5. All
// 16 low bits are written, flags included.
void CDeviceRecord::SetUnitLanguageB3(int value, BOOL raw)
{
    // Only the low half is the language: a set high bit raises nothing, and
    // the raised value wraps within the half.
    int stored = value & 0xFFFF;
    if (!raw && stored >= 6)
        stored = (stored + 1) & 0xFFFF;
    WriteRaw(m_basicSetting[B3], 0, 16, stored);
}

// A two-entry language list: the second entry is stored as 7 in the low half.
int CDeviceRecord::GetTwoLanguageChoiceB3() const { return ReadRaw(m_basicSetting[B3], 0, 16) == 7 ? 1 : 0; }
// Any value other than 1 stores 0. The whole low half is rewritten, clearing every flag in bits 0
// to 15.
void CDeviceRecord::SetTwoLanguageChoiceB3(int value) { WriteRaw(m_basicSetting[B3], 0, 16, value == 1 ? 7 : 0); }

// ---- B4 ----
int CDeviceRecord::GetBasicSetting4() const { return static_cast<int>(m_basicSetting[B4]); }
void CDeviceRecord::SetBasicSetting4(int value) { m_basicSetting[B4] = static_cast<DWORD>(value); }

// For these models, patterns 11 and 12 read as 9 and 10, and all other patterns read as they are,
// with no range check. The other path uses highest 15, so no pattern falls back.
int CDeviceRecord::GetLanguageB4Bits0To3() const
{
    if (MovesLanguagesNineAndTen(m_nModelCode)) {
        int pattern = PatternOf(m_basicSetting[B4], 0, 4);
        return pattern == 11 ? 9 : (pattern == 12 ? 10 : pattern);
    }
    return ReadLanguage(m_basicSetting[B4], 15, SkipsLanguageSixInB4(m_nModelCode, m_nLanguageVariant));
}

// For these models, 9 and 10 are raised to 11 and 12 before the write, and the limit of 12 then
// applies. Otherwise, with the skip, value 11 stores 12 and reads back as 11.
void CDeviceRecord::SetLanguageB4Bits0To3(int value)
{
    if (MovesLanguagesNineAndTen(m_nModelCode)) {
        if (value == 9 || value == 10)
            value += 2;
        WriteLanguage(m_basicSetting[B4], 12, false, value);
        return;
    }
    WriteLanguage(m_basicSetting[B4], 12, SkipsLanguageSixInB4(m_nModelCode, m_nLanguageVariant), value);
}

// Channels 1 to 9 are written. Patterns 0 and 10 to 15 read as 0.
int CDeviceRecord::GetChannelB4Bits6To9() const { return ReadField(m_basicSetting[B4], kChannelB4Bits6To9); }
void CDeviceRecord::SetChannelB4Bits6To9(int value) { WriteField(m_basicSetting[B4], kChannelB4Bits6To9, value); }
int CDeviceRecord::GetEqualizerB4Bits11To13() const { return ReadField(m_basicSetting[B4], kEqualizerB4Bits11To13); }
void CDeviceRecord::SetEqualizerB4Bits11To13(int value) { WriteField(m_basicSetting[B4], kEqualizerB4Bits11To13, value); }
// Shares bits 11 to 13 with the 3-bit equalizer field and bit 14 with the speaker type. Patterns 5
// to 15 read as 0.
int CDeviceRecord::GetEqualizerB4Bits11To14() const { return ReadField(m_basicSetting[B4], kEqualizerB4Bits11To14); }
void CDeviceRecord::SetEqualizerB4Bits11To14(int value) { WriteField(m_basicSetting[B4], kEqualizerB4Bits11To14, value); }
int CDeviceRecord::GetSpeakerTypeB4Bits14To15() const { return ReadField(m_basicSetting[B4], kSpeakerTypeB4Bits14To15); }
void CDeviceRecord::SetSpeakerTypeB4Bits14To15(int value) { WriteField(m_basicSetting[B4], kSpeakerTypeB4Bits14To15, value); }

// ---- B5 ----
int CDeviceRecord::GetSpeakerTypeB5Bits0To3() const { return ReadRaw(m_basicSetting[B5], 0, 4); }
void CDeviceRecord::SetSpeakerTypeB5Bits0To3(int value) { WriteOffsetByEight(m_basicSetting[B5], 0, value); }
// Same offset scheme as the speaker type: setting 0 stores 8, which reads back as 8.
int CDeviceRecord::GetPartnerMicB5Bits4To7() const { return ReadRaw(m_basicSetting[B5], 4, 4); }
void CDeviceRecord::SetPartnerMicB5Bits4To7(int value) { WriteOffsetByEight(m_basicSetting[B5], 4, value); }
// All four patterns read as they are.
int CDeviceRecord::GetSpeakerTypeB5Bits10To11() const { return ReadField(m_basicSetting[B5], kSpeakerTypeB5Bits10To11); }
void CDeviceRecord::SetSpeakerTypeB5Bits10To11(int value) { WriteField(m_basicSetting[B5], kSpeakerTypeB5Bits10To11, value); }
int CDeviceRecord::GetEqualizerB5Bits12To14() const { return ReadField(m_basicSetting[B5], kEqualizerB5Bits12To14); }
void CDeviceRecord::SetEqualizerB5Bits12To14(int value) { WriteField(m_basicSetting[B5], kEqualizerB5Bits12To14, value); }
// Bit 15 lies outside the equalizer field at bits 12 to 14.
BOOL CDeviceRecord::IsSpeakerAccessoryEnabledB5() const { return ReadBit(m_basicSetting[B5], 15); }
void CDeviceRecord::SetSpeakerAccessoryEnabledB5(BOOL on) { WriteBit(m_basicSetting[B5], 15, on); }

// ---- Camera words ----
int CDeviceRecord::GetPhotoModeC1() const { return ReadBit(m_cameraSetting[C1], 0); }
// Any nonzero value stores 1.
void CDeviceRecord::SetPhotoModeC1(int value) { WriteBit(m_cameraSetting[C1], 0, value != 0); }

// Firmware 2.0 moved the video mode to C3 and added loop recording.
int CDeviceRecord::GetVideoMode() const
{
    // Below that version the mode is the single bit 1 of C1, so it reads only 0 or 1.
    if (CompareVersion(2, 0) < 0)
        return ReadBit(m_cameraSetting[C1], 1);
    return ReadField(m_cameraSetting[C3], kVideoModeC3);
}

// Before 2.0, any nonzero value sets the bit. From 2.0, the C3 field accepts 0 to 2 and ignores
// anything else.
void CDeviceRecord::SetVideoMode(int value)
{
    if (CompareVersion(2, 0) < 0)
        WriteBit(m_cameraSetting[C1], 1, value != 0);
    else
        WriteField(m_cameraSetting[C3], kVideoModeC3, value);
}

// Bits 2 and 3 of C1. Pattern 3 reads as 0.
int CDeviceRecord::GetVideoResolutionC1() const { return ReadField(m_cameraSetting[C1], kVideoResolutionC1); }
void CDeviceRecord::SetVideoResolutionC1(int value) { WriteField(m_cameraSetting[C1], kVideoResolutionC1, value); }
// A single bit, so any nonzero value stores 1 and the getter returns only 0 or 1.
int CDeviceRecord::GetTimelapseIntervalC1() const { return ReadBit(m_cameraSetting[C1], 4); }
void CDeviceRecord::SetTimelapseIntervalC1(int value) { WriteBit(m_cameraSetting[C1], 4, value != 0); }
BOOL CDeviceRecord::IsDateCaptionEnabledC1() const { return ReadBit(m_cameraSetting[C1], 5); }
void CDeviceRecord::SetDateCaptionEnabledC1(BOOL on) { WriteBit(m_cameraSetting[C1], 5, on); }
BOOL CDeviceRecord::IsSpeakerSoundRecordingEnabledC1() const { return ReadBit(m_cameraSetting[C1], 6); }
void CDeviceRecord::SetSpeakerSoundRecordingEnabledC1(BOOL on) { WriteBit(m_cameraSetting[C1], 6, on); }
BOOL CDeviceRecord::IsAutoCameraSleepEnabledC1() const { return ReadBit(m_cameraSetting[C1], 7); }
void CDeviceRecord::SetAutoCameraSleepEnabledC1(BOOL on) { WriteBit(m_cameraSetting[C1], 7, on); }
BOOL CDeviceRecord::IsRecordSourceMusicEnabledC1() const { return ReadBit(m_cameraSetting[C1], 8); }
void CDeviceRecord::SetRecordSourceMusicEnabledC1(BOOL on) { WriteBit(m_cameraSetting[C1], 8, on); }
BOOL CDeviceRecord::IsRecordSourceFmRadioEnabledC1() const { return ReadBit(m_cameraSetting[C1], 9); }
void CDeviceRecord::SetRecordSourceFmRadioEnabledC1(BOOL on) { WriteBit(m_cameraSetting[C1], 9, on); }
BOOL CDeviceRecord::IsRecordSourceIntercomEnabledC1() const { return ReadBit(m_cameraSetting[C1], 10); }
void CDeviceRecord::SetRecordSourceIntercomEnabledC1(BOOL on) { WriteBit(m_cameraSetting[C1], 10, on); }
BOOL CDeviceRecord::IsRecordSourcePhoneEnabledC1() const { return ReadBit(m_cameraSetting[C1], 11); }
void CDeviceRecord::SetRecordSourcePhoneEnabledC1(BOOL on) { WriteBit(m_cameraSetting[C1], 11, on); }
// Bits 8 to 11 are the four record-source flags above, so this is TRUE only when all four are
// clear.
BOOL CDeviceRecord::AreAllRecordSourcesDisabled() const { return ReadRaw(m_cameraSetting[C1], 8, 4) == 0; }
// Each C3 field is two bits wide. Values 0 to 2 are written, and pattern 3 reads as 0.
int CDeviceRecord::GetVideoTaggingIntervalC3() const { return ReadField(m_cameraSetting[C3], kVideoTaggingIntervalC3); }
void CDeviceRecord::SetVideoTaggingIntervalC3(int value) { WriteField(m_cameraSetting[C3], kVideoTaggingIntervalC3, value); }
int CDeviceRecord::GetLoopRecordingIntervalC3() const { return ReadField(m_cameraSetting[C3], kLoopRecordingIntervalC3); }
void CDeviceRecord::SetLoopRecordingIntervalC3(int value) { WriteField(m_cameraSetting[C3], kLoopRecordingIntervalC3, value); }
int CDeviceRecord::GetVideoMicGainC3() const { return ReadField(m_cameraSetting[C3], kVideoMicGainC3); }
void CDeviceRecord::SetVideoMicGainC3(int value) { WriteField(m_cameraSetting[C3], kVideoMicGainC3, value); }

// ---- Whole words ----
int CDeviceRecord::GetVoxSensitivityWord() const { return static_cast<int>(m_voxSensitivity[0]); }
// Replaces the first element of m_voxSensitivity as a whole, with no range check.
void CDeviceRecord::SetVoxSensitivityWord(int value) { m_voxSensitivity[0] = static_cast<DWORD>(value); }
int CDeviceRecord::GetSmartVolumeWord() const { return static_cast<int>(m_smartVolume[0]); }
void CDeviceRecord::SetSmartVolumeWord(int value) { m_smartVolume[0] = static_cast<DWORD>(value); }
// Stored as given, with no range check.
void CDeviceRecord::SetBackgroundVolume(int value) { m_nBackgroundVolume = value; }
