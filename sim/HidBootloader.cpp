#include "sim/HidBootloader.h"

namespace sim {
namespace {

constexpr uint8_t kBegin = 0x05, kData = 0x06, kLastData = 0x0E, kEnd = 0x07, kRestart = 0x08, kConfirm = 0x0A;
constexpr size_t kLongestBlock = 1019;
constexpr size_t kBlockAt = 4;
constexpr uint16_t kPackedVersionKey = 0x02A4;

HidReply Done() { return HidReply{}; }
HidReply Refused() { return HidReply{2, {}}; }

}  // namespace

// One conversation: begin, blocks, end, restart, confirm; anything else out
// of that order is refused.
class HidBootloader {
public:
    HidBootloader(const HidBootloaderSetup& setup, std::shared_ptr<HidBootloaderRecord> record)
        : m_setup(setup), m_record(std::move(record)) {}

    HidReply Answer(Device& device, const HidRequest& request) {
        const std::vector<uint8_t>& b = request.bytes;
        switch (request.Command()) {
        case kBegin:
            return Begin(b[2]);
        case kData:
        case kLastData:
            return Block(b, request.Command() == kLastData);
        case kEnd:
            return Move(Stage::Receiving, Stage::Ended);
        case kRestart:
            return b[2] == 0 ? Restart(device, request.productId) : Refused();
        case kConfirm:
            return Confirm();
        }
        return Refused();
    }

private:
    enum class Stage { Idle, Receiving, Ended, Restarted };

    // A begin starts the item afresh whatever came before: a worker that
    // sends it again after a refusal must find the device ready.
    HidReply Begin(uint8_t item) {
        m_item = item;
        m_lastBlockSeen = false;
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        m_record->m_received[item].clear();
        m_stage = Stage::Receiving;
        return Done();
    }

    HidReply Block(const std::vector<uint8_t>& b, bool last) {
        size_t length = static_cast<size_t>(b[2]) << 8 | b[3];
        if (m_stage != Stage::Receiving || m_lastBlockSeen || length == 0 || length > kLongestBlock) return Refused();
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        std::vector<uint8_t>& received = m_record->m_received[m_item];
        received.insert(received.end(), b.begin() + kBlockAt, b.begin() + kBlockAt + length);
        m_lastBlockSeen = last;
        return Done();
    }

    HidReply Move(Stage from, Stage to) {
        if (m_stage != from) return Refused();
        m_stage = to;
        return Done();
    }

    HidReply Restart(Device& device, uint16_t productId) {
        if (m_stage != Stage::Ended) return Refused();
        m_stage = Stage::Restarted;
        {
            std::lock_guard<std::mutex> lock(m_record->m_lock);
            ++m_record->m_restarts;
        }
        ReportNewVersion(device);
        device.RestartAfterReply({{productId, ReportForm::Long}}, m_setup.restartMs);
        return Done();
    }

    // After the restart the device runs what it received: its version
    // reply and its packed version key say so.
    void ReportNewVersion(Device& device) {
        const std::array<uint8_t, 4>& v = m_setup.versionAfterRestart;
        device.SetCommandHandler(0x01, [v](Device&, const HidRequest&) {
            return HidReply{0, {v[0], v[1], v[2], v[3], 0}};
        });
        if (std::optional<std::vector<uint16_t>> packed = device.Ps(kPackedVersionKey)) {
            (*packed)[0] = static_cast<uint16_t>(10 * v[0] + v[1]);
            device.SetPs(kPackedVersionKey, *packed);
        }
    }

    HidReply Confirm() {
        if (m_stage != Stage::Restarted) return Refused();
        m_stage = Stage::Idle;
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        m_record->m_confirmed.push_back(m_item);
        return Done();
    }

    HidBootloaderSetup m_setup;
    std::shared_ptr<HidBootloaderRecord> m_record;
    Stage m_stage = Stage::Idle;
    uint8_t m_item = 0;
    bool m_lastBlockSeen = false;
};

std::vector<uint8_t> HidBootloaderRecord::Received(uint8_t item) const {
    std::lock_guard<std::mutex> lock(m_lock);
    auto found = m_received.find(item);
    return found == m_received.end() ? std::vector<uint8_t>{} : found->second;
}

std::vector<uint8_t> HidBootloaderRecord::Confirmed() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_confirmed;
}

int HidBootloaderRecord::Restarts() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_restarts;
}

std::shared_ptr<const HidBootloaderRecord> InstallHidBootloader(Device& device, const HidBootloaderSetup& setup) {
    auto record = std::make_shared<HidBootloaderRecord>();
    auto bootloader = std::make_shared<HidBootloader>(setup, record);
    for (uint8_t command : {kBegin, kData, kLastData, kEnd, kRestart, kConfirm})
        device.SetCommandHandler(command, [bootloader](Device& target, const HidRequest& request) {
            return bootloader->Answer(target, request);
        });
    return record;
}

}  // namespace sim
