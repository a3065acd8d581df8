/*
 * Emulates a unit that takes an image in numbered parts on two HID interfaces. InstallPartReceiver
 * creates one receiver and one record that the two share. It passes the receiver to RouteCommands
 * with the five part commands and returns the record as const, so a test can read what arrived.
 * For each interface the receiver tracks one open part. That part's bytes go into the record under
 * the pair (interface, part id), guarded by the record's mutex so that Received and the receiver's
 * writes never overlap.
 */
#include "sim/PartReceiver.h"
#include "sim/CommandRouting.h"
#include "sim/LoaderCommon.h"

namespace sim {
namespace {

constexpr uint8_t kBegin = 0x05, kData = 0x06, kEnd = 0x07, kUpdateEnd = 0x08, kUpdateState = 0x0D;
constexpr size_t kInterfaces = 2;

}  // namespace

class PartReceiver {
public:
    PartReceiver(const PartReceiverSetup& setup, std::shared_ptr<PartReceiverRecord> record)
        : m_setup(setup), m_record(std::move(record)) {}

    HidReply Answer(Device& device, const HidRequest& request) {
        const std::vector<uint8_t>& b = request.bytes;
        const size_t unit = request.interfaceIndex;
        // Only interfaces 0 and 1 exist; checking here keeps every later m_parts index in range.
        if (unit >= kInterfaces) return LoaderRefused();
        switch (request.Command()) {
        case kBegin: return Begin(unit, b[2]);
        case kData: return Block(unit, b);
        case kEnd: return End(unit);
        // An update end is taken only when its argument byte is zero.
        case kUpdateEnd: return b[2] == 0 ? UpdateEnd(device) : LoaderRefused();
        case kUpdateState: return unit == 0 ? UpdateState() : LoaderRefused();
        }
        return LoaderRefused();
    }

private:
    struct Part {
        bool open = false;
        uint8_t id = 0;
    };

    HidReply Begin(size_t unit, uint8_t id) {
        // A begin while a part is still open simply replaces it. A repeated id starts that part
        // over, since its stored bytes are cleared.
        m_parts[unit] = {true, id};
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        m_record->m_received[{unit, id}].clear();
        return LoaderDone();
    }

    HidReply Block(size_t unit, const std::vector<uint8_t>& b) {
        if (!m_parts[unit].open) return LoaderRefused();
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        return AppendLoaderBlock(b, &m_record->m_received[{unit, m_parts[unit].id}]) ? LoaderDone() : LoaderRefused();
    }

    HidReply End(size_t unit) {
        if (!m_parts[unit].open) return LoaderRefused();
        m_parts[unit].open = false;
        return LoaderDone();
    }

    HidReply UpdateState() {
        // The counter runs over the receiver's whole life and is never reset. With notReadyAnswers
        // 2, the first two queries answer 0 and the third and later ones answer 1.
        const bool ready = m_stateQueries++ >= m_setup.notReadyAnswers;
        return HidReply{0, {static_cast<uint8_t>(ready ? 1 : 0)}};
    }

    HidReply UpdateEnd(Device& device) {
        // Refused while either interface still has a part open, so every part must be ended first.
        // The new version is set before the device leaves the bus.
        if (m_parts[0].open || m_parts[1].open) return LoaderRefused();
        ReportVersion(device, m_setup.versionAfterRestart);
        device.RestartAfterReply(device.HidInterfaces(), m_setup.restartMs);
        return LoaderDone();
    }

    PartReceiverSetup m_setup;
    std::shared_ptr<PartReceiverRecord> m_record;
    Part m_parts[kInterfaces];
    int m_stateQueries = 0;
};

std::vector<uint8_t> PartReceiverRecord::Received(size_t interfaceIndex, uint8_t partId) const {
    std::lock_guard<std::mutex> lock(m_lock);
    auto found = m_received.find({interfaceIndex, partId});
    return found == m_received.end() ? std::vector<uint8_t>{} : found->second;
}

std::shared_ptr<const PartReceiverRecord> InstallPartReceiver(Device& device, const PartReceiverSetup& setup) {
    auto record = std::make_shared<PartReceiverRecord>();
    auto receiver = std::make_shared<PartReceiver>(setup, record);
    RouteCommands(device, receiver, {kBegin, kData, kEnd, kUpdateEnd, kUpdateState});
    return record;
}

}  // namespace sim
