/*
 * Simulates the two-interface firmware loader. Requests routed to it are dispatched by interface
 * index and command, and each interface keeps its own open section. Received bytes and the poll,
 * run and preparation counts go into a shared record that the installer returns, so tests can read
 * them. A section must be begun before its blocks are accepted, and every section must be closed
 * before a run; a run restarts the device once its reply has been read.
 */
#include "sim/TwoInterfaceLoader.h"
#include "sim/CommandRouting.h"
#include "sim/LoaderCommon.h"

namespace sim {
namespace {

constexpr uint8_t kBegin = 0x05, kData = 0x06, kEnd = 0x07, kRun = 0x08, kReadyPoll = 0x0D, kPrepare = 0x0E;
// This count bounds the interface index accepted in Answer and sizes the per-interface section
// array.
constexpr size_t kInterfaces = 2;

}  // namespace

// Each interface takes its own sections; the device-wide commands belong to
// the first interface.
class TwoInterfaceLoader {
public:
    TwoInterfaceLoader(uint16_t productId, const TwoInterfaceLoaderSetup& setup,
                       std::shared_ptr<TwoInterfaceLoaderRecord> record)
        : m_productId(productId), m_setup(setup), m_record(std::move(record)) {}

    // Section commands are accepted on either interface; any other command is refused unless it
    // came through interface 0. Unknown commands, and a run whose byte 2 is not zero, are refused
    // as well.
    HidReply Answer(Device& device, const HidRequest& request) {
        const std::vector<uint8_t>& b = request.bytes;
        size_t unit = request.interfaceIndex;
        if (unit >= kInterfaces) return LoaderRefused();
        switch (request.Command()) {
        case kBegin:
            return Begin(unit, b[2]);
        case kData:
            return Block(unit, b);
        case kEnd:
            return End(unit);
        }
        if (unit != 0) return LoaderRefused();
        switch (request.Command()) {
        case kReadyPoll:
            return ReadyPoll();
        case kRun:
            return b[2] == 0 ? Run(device) : LoaderRefused();
        case kPrepare:
            return Count(&TwoInterfaceLoaderRecord::m_preparations);
        }
        return LoaderRefused();
    }

private:
    // Stores the item chosen by Begin, which decides where that interface's blocks are recorded.
    struct Section {
        bool open = false;
        uint8_t item = 0;
    };

    // Beginning again replaces any open section on this interface and drops earlier bytes for the
    // same interface and item, so Received returns only the latest write.
    HidReply Begin(size_t unit, uint8_t item) {
        m_sections[unit] = {true, item};
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        m_record->m_received[{unit, item}].clear();
        return LoaderDone();
    }

    HidReply Block(size_t unit, const std::vector<uint8_t>& b) {
        if (!m_sections[unit].open) return LoaderRefused();
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        // A block is refused when AppendLoaderBlock reports that it could not be added.
        return AppendLoaderBlock(b, &m_record->m_received[{unit, m_sections[unit].item}]) ? LoaderDone() : LoaderRefused();
    }

    HidReply End(size_t unit) {
        if (!m_sections[unit].open) return LoaderRefused();
        m_sections[unit].open = false;
        return LoaderDone();
    }

    HidReply ReadyPoll() {
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        // The comparison uses the count before it is incremented. With notReadyPolls 3, polls 1 to
        // 3 see 0, 1 and 2 and answer 0; the fourth and every later poll answer 1.
        bool ready = m_record->m_readyPolls++ >= m_setup.notReadyPolls;
        return HidReply{0, {static_cast<uint8_t>(ready ? 1 : 0)}};
    }

    HidReply Run(Device& device) {
        if (m_sections[0].open || m_sections[1].open) return LoaderRefused();
        Count(&TwoInterfaceLoaderRecord::m_runs);
        ReportVersion(device, m_setup.versionAfterRestart);
        // The device comes back with two long-form interfaces of the same product id, after
        // restartMs.
        device.RestartAfterReply({{m_productId, ReportForm::Long}, {m_productId, ReportForm::Long}},
                                 m_setup.restartMs);
        return LoaderDone();
    }

    // Takes a pointer to member so that runs and preparations share one locked increment.
    HidReply Count(int TwoInterfaceLoaderRecord::*counter) {
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        ++(m_record.get()->*counter);
        return LoaderDone();
    }

    uint16_t m_productId;
    TwoInterfaceLoaderSetup m_setup;
    std::shared_ptr<TwoInterfaceLoaderRecord> m_record;
    Section m_sections[kInterfaces];
};

std::vector<uint8_t> TwoInterfaceLoaderRecord::Received(size_t interfaceIndex, uint8_t item) const {
    std::lock_guard<std::mutex> lock(m_lock);
    auto found = m_received.find({interfaceIndex, item});
    // An interface and item pair that was never begun yields an empty vector.
    return found == m_received.end() ? std::vector<uint8_t>{} : found->second;
}

int TwoInterfaceLoaderRecord::ReadyPolls() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_readyPolls;
}

int TwoInterfaceLoaderRecord::Runs() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_runs;
}

int TwoInterfaceLoaderRecord::Preparations() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_preparations;
}

std::shared_ptr<const TwoInterfaceLoaderRecord> InstallTwoInterfaceLoader(Device& device, uint16_t productId,
                                                                           const TwoInterfaceLoaderSetup& setup) {
    // The loader and the caller share the record, so the counts stay readable after routing.
    auto record = std::make_shared<TwoInterfaceLoaderRecord>();
    auto loader = std::make_shared<TwoInterfaceLoader>(productId, setup, record);
    RouteCommands(device, loader, {kBegin, kData, kEnd, kRun, kReadyPoll, kPrepare});
    return record;
}

}  // namespace sim
