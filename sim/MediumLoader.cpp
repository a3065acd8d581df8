/*
 * Simulates a loader interface added beside a device's main one: requests not in the medium form
 * pass to the handlers the device had before, except 0x0F, which adds the loader interface.
 * Medium-form requests run a small session under the record's lock, where begin clears the record
 * and opens it, data pieces append while open, end closes it and run counts a run, dropping the
 * loader interface again when backAfterRun is false.
 */
#include "sim/MediumLoader.h"
#include "sim/CommandRouting.h"

namespace sim {
namespace {

constexpr uint8_t kHello = 0x00, kBegin = 0x05, kData = 0x06, kEnd = 0x07, kRun = 0x08, kOpenLoader = 0x0F;
constexpr size_t kLongestPiece = 61;

HidReply Refused() { return HidReply{2, {}}; }

}  // namespace

class MediumLoader {
public:
    MediumLoader(const MediumLoaderSetup& setup, std::shared_ptr<MediumLoaderRecord> record,
                 std::map<uint8_t, CommandHandler> before)
        : m_setup(setup), m_record(std::move(record)), m_before(std::move(before)) {}

    HidReply Answer(Device& device, const HidRequest& request) {
        const uint8_t command = request.Command();
        if (request.form != ReportForm::Medium) {
            // 0x0F outside the medium form opens the loader; any other such command keeps its
            // former behaviour from m_before.
            if (command != kOpenLoader) return m_before[command](device, request);
            device.SetHidInterfaces(Interfaces(true));
            return HidReply{};
        }
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        switch (command) {
        case kHello:
            return HidReply{};
        // A begin always succeeds, even while open, and discards what earlier pieces left in the
        // record.
        case kBegin:
            m_open = true;
            m_record->m_received.clear();
            m_record->m_pieces.clear();
            return HidReply{};
        case kData:
            return Piece(request.bytes);
        case kEnd:
            if (!m_open) return Refused();
            m_open = false;
            return HidReply{};
        case kRun:
            // A run is refused only while a section is open, so one with no begin at all is also
            // counted.
            if (m_open) return Refused();
            ++m_record->m_runs;
            if (!m_setup.backAfterRun) device.SetHidInterfaces(Interfaces(false));
            return HidReply{};
        }
        return Refused();
    }

private:
    std::vector<HidInterfaceSetup> Interfaces(bool withLoader) const {
        std::vector<HidInterfaceSetup> interfaces = {{m_setup.mainProductId, ReportForm::Long}};
        if (withLoader) interfaces.push_back({m_setup.loaderProductId, ReportForm::Medium});
        return interfaces;
    }

    HidReply Piece(const std::vector<uint8_t>& b) {
        // Example: a 130-byte section arrives as pieces 61, 61 and 8, each listed in m_pieces; 61
        // is what a 65-byte report holds after its four header bytes.
        const size_t length = static_cast<size_t>(b[2]) << 8 | b[3];
        if (!m_open || length == 0 || length > kLongestPiece) return Refused();
        m_record->m_received.insert(m_record->m_received.end(), b.begin() + 4, b.begin() + 4 + static_cast<long>(length));
        m_record->m_pieces.push_back(static_cast<int>(length));
        return HidReply{};
    }

    MediumLoaderSetup m_setup;
    std::shared_ptr<MediumLoaderRecord> m_record;
    std::map<uint8_t, CommandHandler> m_before;
    bool m_open = false;
};

std::vector<uint8_t> MediumLoaderRecord::Received() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_received;
}

std::vector<int> MediumLoaderRecord::Pieces() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_pieces;
}

int MediumLoaderRecord::Runs() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_runs;
}

std::shared_ptr<const MediumLoaderRecord> InstallMediumLoader(Device& device, const MediumLoaderSetup& setup) {
    auto record = std::make_shared<MediumLoaderRecord>();
    const std::initializer_list<uint8_t> commands = {kHello, kBegin, kData, kEnd, kRun, kOpenLoader};
    // The earlier handlers are taken before RouteCommands replaces them.
    auto loader = std::make_shared<MediumLoader>(setup, record, HandlersOf(device, commands));
    RouteCommands(device, loader, commands);
    return record;
}

}  // namespace sim
