/*
 * Emulates a section loader on the short report form. A section is started, then filled block by
 * block, with each block's CRC echoed back. It is then verified against the CRC of everything it
 * holds, and then run. Requests in other forms, and version queries for kinds the setup does not
 * list, go to the handlers kept in m_before. A run may replace the 0x01 handler among them. Every
 * request is logged in a record shared with the caller under its mutex.
 */
#include "sim/SectionLoader.h"
#include "sim/CommandRouting.h"

namespace sim {
namespace {

constexpr uint8_t kVersion = 0x01, kStart = 0x05, kData = 0x06, kRun = 0x08, kPostRun = 0x0A, kVerify = 0x5B;
// The most data bytes one block may carry; a block's length byte must be 1 to 58.
constexpr size_t kLongestBlock = 58;
constexpr uint8_t kVerifyMode = 2;

HidReply Refused() { return HidReply{2, {}}; }

// The loader's own CRC-16/XMODEM, bit by bit, so the program's table is
// checked against a second reckoning.
uint16_t Crc16Of(const uint8_t* data, size_t length, uint16_t crc = 0) {
    for (size_t i = 0; i < length; ++i) {
        crc ^= static_cast<uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

}  // namespace

class SectionLoader {
public:
    SectionLoader(const SectionLoaderSetup& setup, std::shared_ptr<SectionLoaderRecord> record,
                  std::map<uint8_t, CommandHandler> before)
        : m_setup(setup), m_record(std::move(record)), m_before(std::move(before)) {}

    HidReply Answer(Device& device, const HidRequest& request) {
        const std::vector<uint8_t>& b = request.bytes;
        const uint8_t command = request.Command();
        // Forwarding happens before the record lock is taken, so the earlier handler runs without
        // it.
        if (request.form != ReportForm::Short || (command == kVersion && !m_setup.versions.count(b[3])))
            return m_before[command](device, request);
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        switch (command) {
        case kVersion: {
            m_record->m_versionQueries.push_back(b[3]);
            const std::array<uint8_t, 5>& version = m_setup.versions.at(b[3]);
            return HidReply{0, {version.begin(), version.end()}};
        }
        case kStart:
            m_record->m_starts.push_back(b[3]);
            m_open = true;
            // A start discards whatever the last section held and resets the block count, so
            // wrongCrcBlock counts from 1 again in each section.
            m_received.clear();
            m_blocks = 0;
            return HidReply{};
        case kData:
            return Block(b);
        case kVerify:
            return Verify(b);
        case kRun:
            return Run(device);
        case kPostRun:
            if (!m_setup.afterPostRun.empty()) device.RestartAfterReply(m_setup.afterPostRun, 1000);
            return HidReply{0, {0}};
        }
        return Refused();
    }

private:
    HidReply Block(const std::vector<uint8_t>& b) {
        const size_t length = b[3];
        if (!m_open || length == 0 || length > kLongestBlock) return Refused();
        m_received.insert(m_received.end(), b.begin() + 4, b.begin() + 4 + static_cast<long>(length));
        m_record->m_blockLengths.push_back(static_cast<uint8_t>(length));
        uint16_t crc = Crc16Of(b.data() + 4, length);
        // With wrongCrcBlock 2, the second block's echo has the low bit of each byte flipped. Its
        // bytes are still kept, so the section's verify can still pass.
        if (++m_blocks == m_setup.wrongCrcBlock) crc ^= 0x0101;
        const uint8_t low = static_cast<uint8_t>(crc), high = static_cast<uint8_t>(crc >> 8);
        // A CRC of 0x1234 is sent as 0x34, 0x12, or as 0x12, 0x34 when crcHighByteFirst is set.
        return HidReply{0, m_setup.crcHighByteFirst ? std::vector<uint8_t>{high, low} : std::vector<uint8_t>{low, high}};
    }

    HidReply Verify(const std::vector<uint8_t>& b) {
        const uint16_t sent = static_cast<uint16_t>(b[5] | b[6] << 8);
        // The argument is low byte first. It is recorded before any check, so VerifiedCrc also
        // shows a refused verify.
        m_record->m_verifiedCrc = sent;
        // Refused unless a section is open, the mode byte is 2 and the CRC matches the whole
        // section; a refused verify leaves the section open.
        if (!m_open || b[4] != kVerifyMode || sent != Crc16Of(m_received.data(), m_received.size())) return Refused();
        m_open = false;
        m_record->m_verified.push_back(m_received);
        return HidReply{};
    }

    HidReply Run(Device& device) {
        if (m_open) return Refused();
        // The new answer replaces the forwarded 0x01 handler. From then on, queries in other forms
        // or for unlisted kinds report this version with a zero fifth byte.
        if (const auto& version = m_setup.versionAfterRun)
            m_before[kVersion] = [v = *version](Device&, const HidRequest&) {
                return HidReply{0, {v[0], v[1], v[2], v[3], 0}};
            };
        // INFINITE is checked first, so the device leaves for good even when afterRun is empty. A
        // finite wait with no afterRun leaves the device in place.
        if (m_setup.restartMs == INFINITE) device.RestartAfterReply({}, INFINITE);
        else if (!m_setup.afterRun.empty()) device.RestartAfterReply(m_setup.afterRun, m_setup.restartMs);
        return HidReply{};
    }

    SectionLoaderSetup m_setup;
    std::shared_ptr<SectionLoaderRecord> m_record;
    std::map<uint8_t, CommandHandler> m_before;
    bool m_open = false;
    std::vector<uint8_t> m_received;
    int m_blocks = 0;
};

std::vector<std::vector<uint8_t>> SectionLoaderRecord::Verified() const { return LockedCopy(m_lock, m_verified); }
std::vector<uint8_t> SectionLoaderRecord::Starts() const { return LockedCopy(m_lock, m_starts); }
std::vector<uint8_t> SectionLoaderRecord::VersionQueries() const { return LockedCopy(m_lock, m_versionQueries); }
std::vector<uint8_t> SectionLoaderRecord::BlockLengths() const { return LockedCopy(m_lock, m_blockLengths); }
uint16_t SectionLoaderRecord::VerifiedCrc() const { return LockedCopy(m_lock, m_verifiedCrc); }

std::shared_ptr<const SectionLoaderRecord> InstallSectionLoader(Device& device, const SectionLoaderSetup& setup) {
    auto record = std::make_shared<SectionLoaderRecord>();
    const std::initializer_list<uint8_t> commands = {kVersion, kStart, kData, kRun, kPostRun, kVerify};
    // HandlersOf runs before RouteCommands, so the map given to the loader reflects the device
    // before the loader was routed in.
    auto loader = std::make_shared<SectionLoader>(setup, record, HandlersOf(device, commands));
    RouteCommands(device, loader, commands);
    return record;
}

}  // namespace sim
