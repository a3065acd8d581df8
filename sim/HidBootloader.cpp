/*
 * Simulates a HID bootloader per device as a stage machine: Answer passes each command to Begin,
 * Block, Move, Restart or Confirm, which advance m_stage in the order Idle, Receiving, Ended,
 * Restarted, Confirmed and refuse a step out of turn. What arrives and what is confirmed goes into
 * a HidBootloaderRecord shared with the caller; each access to it takes its mutex, so the caller
 * can read while a worker writes.
 */
#include "sim/HidBootloader.h"
#include "sim/CommandRouting.h"
#include "sim/LoaderCommon.h"

namespace sim {
namespace {

// 0x06 and 0x0E both carry data; 0x0E also marks the last block.
constexpr uint8_t kBegin = 0x05, kData = 0x06, kLastData = 0x0E, kEnd = 0x07, kRestart = 0x08, kConfirm = 0x0A;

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
            // End checks only the stage, so it is accepted even when no 0x0E block arrived.
            return Move(Stage::Receiving, Stage::Ended);
        case kRestart:
            // Byte 2 must be 0 for a restart; any other value is refused without changing the
            // stage.
            return b[2] == 0 ? Restart(device, request.productId) : LoaderRefused();
        case kConfirm:
            return Confirm();
        }
        return LoaderRefused();
    }

private:
    enum class Stage { Idle, Receiving, Ended, Restarted, Confirmed };

    // A begin starts the item afresh whatever came before: a worker that
    // sends it again after a refusal must find the device ready.
    HidReply Begin(uint8_t item) {
        // m_item names where later blocks and the confirmation go, until the next begin.
        m_item = item;
        m_lastBlockSeen = false;
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        m_record->m_received[item].clear();
        m_stage = Stage::Receiving;
        return LoaderDone();
    }

    HidReply Block(const std::vector<uint8_t>& b, bool last) {
        // After the 0x0E block every further block is refused; a refused append leaves
        // m_lastBlockSeen unchanged, so the block can be sent again.
        if (m_stage != Stage::Receiving || m_lastBlockSeen) return LoaderRefused();
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        if (!AppendLoaderBlock(b, &m_record->m_received[m_item])) return LoaderRefused();
        m_lastBlockSeen = last;
        return LoaderDone();
    }

    HidReply Move(Stage from, Stage to) {
        if (m_stage != from) return LoaderRefused();
        m_stage = to;
        return LoaderDone();
    }

    HidReply Restart(Device& device, uint16_t productId) {
        if (m_stage != Stage::Ended) return LoaderRefused();
        // Setting the stage first means a repeated restart is refused.
        m_stage = Stage::Restarted;
        {
            std::lock_guard<std::mutex> lock(m_record->m_lock);
            ++m_record->m_restarts;
        }
        // After the restart the device runs what it received.
        ReportVersion(device, m_setup.versionAfterRestart);
        // The device answers this request, then comes back after restartMs with the one long-form
        // interface of the same product id.
        device.RestartAfterReply({{productId, ReportForm::Long}}, m_setup.restartMs);
        return LoaderDone();
    }

    // A confirm sent again while the device was busy with the first is
    // answered as the first was.
    HidReply Confirm() {
        if (m_stage == Stage::Confirmed) return LoaderDone();
        if (m_stage != Stage::Restarted) return LoaderRefused();
        m_stage = Stage::Confirmed;
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        m_record->m_confirmed.push_back(m_item);
        // A copy of the item's bytes as they stand now; a later begin clears m_received for the
        // item but not this copy.
        m_record->m_confirmedBytes.push_back(m_record->m_received[m_item]);
        return LoaderDone();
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
    // An item never begun reads as empty.
    return found == m_received.end() ? std::vector<uint8_t>{} : found->second;
}

std::vector<uint8_t> HidBootloaderRecord::Confirmed() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_confirmed;
}

std::vector<std::vector<uint8_t>> HidBootloaderRecord::ConfirmedBytes() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_confirmedBytes;
}

int HidBootloaderRecord::Restarts() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_restarts;
}

std::shared_ptr<const HidBootloaderRecord> InstallHidBootloader(Device& device, const HidBootloaderSetup& setup) {
    auto record = std::make_shared<HidBootloaderRecord>();
    auto bootloader = std::make_shared<HidBootloader>(setup, record);
    RouteCommands(device, bootloader, {kBegin, kData, kLastData, kEnd, kRestart, kConfirm});
    return record;
}

}  // namespace sim
