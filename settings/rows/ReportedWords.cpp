/*
 * Tells whether a setter reaches setting words past the reported count by applying it with 0, 1
 * and 2 to copies of the record and comparing every later word.
 */
#include "settings/rows/ReportedWords.h"
#include <iterator>

namespace settings {

bool LiesBeyondReportedWords(const CDeviceRecord& edit, int reportedWords, const SettingSetter& set)
{
    if (reportedWords <= 0 || !set) return false;
    CDeviceRecord zero = edit;
    set(zero, 0);
    for (int value : {1, 2}) {
        CDeviceRecord other = edit;
        set(other, value);
        for (size_t word = static_cast<size_t>(reportedWords); word < std::size(zero.m_basicSetting); ++word)
            if (other.m_basicSetting[word] != zero.m_basicSetting[word]) return true;
    }
    return false;
}

}  // namespace settings
