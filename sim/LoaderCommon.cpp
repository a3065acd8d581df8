/*
 * Helpers shared by the simulated loaders: a length check and append for data blocks, and a pair
 * that sets and reads back the version a device answers on query 0x01.
 */
#include "sim/LoaderCommon.h"
#include "sim/DfuFile.h"
#include <algorithm>

namespace sim {
namespace {

constexpr size_t kLongestBlock = 1019;
constexpr size_t kBlockAt = 4;

}  // namespace

bool AppendLoaderBlock(const std::vector<uint8_t>& request, std::vector<uint8_t>* received) {
    // Example: bytes 0x03 0xFB give 1019, the most a 1023-byte report holds after its four header
    // bytes; the request must also be long enough to hold them.
    size_t length = static_cast<size_t>(request[2]) << 8 | request[3];
    if (length == 0 || length > kLongestBlock || kBlockAt + length > request.size()) return false;
    received->insert(received->end(), request.begin() + kBlockAt, request.begin() + kBlockAt + length);
    return true;
}

void ReportVersion(Device& device, const std::array<uint8_t, 4>& version) {
    device.SetCommandHandler(0x01, [version](Device&, const HidRequest&) {
        return HidReply{0, {version[0], version[1], version[2], version[3], 0}};
    });
    if (std::optional<std::vector<uint16_t>> packed = device.Ps(kChipVersionKey)) {
        (*packed)[0] = static_cast<uint16_t>(10 * version[0] + version[1]);
        device.SetPs(kChipVersionKey, *packed);
    }
}

std::array<uint8_t, 4> AnsweredVersion(Device& device) {
    // Calls the current handler directly with a made-up long request; version bytes the reply
    // lacks stay 0.
    const HidReply reply = device.HandlerOf(0x01)(device, HidRequest{0, ReportForm::Long, {0x01, 0x01}});
    std::array<uint8_t, 4> version = {0, 0, 0, 0};
    std::copy_n(reply.data.begin(), std::min<size_t>(reply.data.size(), version.size()), version.begin());
    return version;
}

}  // namespace sim
