/*
 * Emulates a unit whose application interface can bring up a separate loader interface, product id
 * 0x3120. One SideLoader answers both interfaces, choosing by the request's product id, and does
 * all its work under the record's mutex. A loader block waits in m_block until a block CRC accepts
 * it, or until the next block, the end or 0x47 commits it into the current section. Block and
 * section CRCs can be set to refuse their first answers. The application side stores its parts,
 * and its update end restarts the unit with the new version.
 */
#include "sim/SideLoader.h"
#include "sim/CommandRouting.h"
#include "sim/LoaderCommon.h"

namespace sim {
namespace {

constexpr uint16_t kLoaderProductId = 0x3120;
constexpr uint8_t kVersion = 0x01, kBegin = 0x05, kData = 0x06, kEnd = 0x07, kUpdateEnd = 0x08,
                  kSwitch = 0x50, kAfterPart = 0x52, kAfterClose = 0x53, kVoice = 0x59, kBlockCrc = 0x5A,
                  kPartCrc = 0x5B, kSectionsDone = 0x47, kReadyCheck = 0x80;

// The device's own CRC-16 (polynomial 0x1021, start 0, no reflection).
uint16_t Crc16(uint16_t crc, const uint8_t* data, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        crc = static_cast<uint16_t>(crc ^ (data[i] << 8));
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

// The CRC argument sits in bytes 4 and 5, low byte first.
uint16_t CrcArgument(const std::vector<uint8_t>& b) { return static_cast<uint16_t>(b[4] | b[5] << 8); }

}  // namespace

class SideLoader {
public:
    SideLoader(const SideLoaderSetup& setup, std::shared_ptr<SideLoaderRecord> record)
        : m_setup(setup), m_record(std::move(record)), m_version(*setup.versionBefore) {}

    HidReply Answer(Device& device, const HidRequest& request) {
        std::lock_guard<std::mutex> lock(m_record->m_lock);
        // The lock spans the whole answer, restarts included.
        if (request.productId == kLoaderProductId) return Loader(device, request.bytes);
        return Application(device, request.bytes);
    }

private:
    // A block counts once its CRC is accepted, or, when none follows it, once
    // the next block or the part end arrives.
    void CommitBlock() {
        auto& part = LoaderSection();
        part.insert(part.end(), m_block.begin(), m_block.end());
        m_block.clear();
    }

    // Indexing creates an empty section the first time a section number is used.
    std::vector<uint8_t>& LoaderSection() { return m_record->m_loaderParts[m_section]; }

    HidReply Loader(Device& device, const std::vector<uint8_t>& b) {
        switch (b[1]) {
        case kVersion: {
            const auto& v = m_setup.loaderVersion;
            return HidReply{0, {v[0], v[1], v[2], v[3], 0}};
        }
        case kBegin:
            // Only sections 0 and 1 open. A refused begin still selects its section and clears it.
            m_loaderOpen = b[2] <= 1;
            m_section = b[2];
            LoaderSection().clear();
            m_block.clear();
            m_startOver = false;
            return m_loaderOpen ? LoaderDone() : LoaderRefused();
        case kData: return LoaderBlock(b);
        case kBlockCrc: return BlockCrc(b);
        case kPartCrc: return PartCrc(b);
        case kEnd:
            if (!m_loaderOpen) return LoaderRefused();
            CommitBlock();
            m_loaderOpen = false;
            return LoaderDone();
        case kUpdateEnd:
            // Keeps only the first interface, dropping the loader's; the unit does not restart.
            device.SetHidInterfaces({device.HidInterfaces().front()});
            return LoaderDone();
        case kSectionsDone:
            // Commits the pending block and closes without checking that a section was open.
            CommitBlock();
            m_loaderOpen = false;
            return LoaderDone();
        }
        return LoaderRefused();
    }

    HidReply LoaderBlock(const std::vector<uint8_t>& b) {
        if (!m_loaderOpen) return LoaderRefused();
        // After a section CRC, accepted or refused, the next block starts the section over.
        if (m_startOver) {
            LoaderSection().clear();
            m_startOver = false;
        }
        // The previous block is committed even though no CRC came for it. With blocks A and B and
        // no CRCs, A is committed when B arrives and B at the part end.
        CommitBlock();
        return AppendLoaderBlock(b, &m_block) ? LoaderDone() : LoaderRefused();
    }

    HidReply BlockCrc(const std::vector<uint8_t>& b) {
        const bool right = !m_block.empty() && CrcArgument(b) == Crc16(0, m_block.data(), m_block.size());
        // The counter rises on every call. With refusedBlockCrcs 1, the first CRC is refused even
        // when right and its block is dropped, so the sender must send that block again.
        if (m_refusedBlockCrcs++ < m_setup.refusedBlockCrcs || !right) {
            m_block.clear();
            return LoaderRefused();
        }
        CommitBlock();
        return LoaderDone();
    }

    HidReply PartCrc(const std::vector<uint8_t>& b) {
        const auto& part = LoaderSection();
        // Covers only committed bytes; a block still waiting in m_block is not counted.
        const bool right = CrcArgument(b) == Crc16(0, part.data(), part.size());
        m_startOver = true;
        return m_refusedPartCrcs++ < m_setup.refusedPartCrcs || !right ? LoaderRefused() : LoaderDone();
    }

    HidReply Application(Device& device, const std::vector<uint8_t>& b) {
        switch (b[1]) {
        case kVersion: return HidReply{0, {m_version[0], m_version[1], m_version[2], m_version[3], 0}};
        case kSwitch: {
            // The list is rebuilt from the first interface each time, so repeated 0x50 requests
            // never add a second loader interface.
            std::vector<HidInterfaceSetup> interfaces = {device.HidInterfaces().front()};
            if (m_setup.loaderAppears) interfaces.push_back({kLoaderProductId});
            device.SetHidInterfaces(interfaces);
            return LoaderDone();
        }
        case kAfterPart:
        case kAfterClose: return LoaderDone();
        case kBegin:
            m_applicationOpen = true;
            m_applicationPart = b[2];
            m_record->m_applicationParts[b[2]].clear();
            return LoaderDone();
        case kData:
            if (!m_applicationOpen) return LoaderRefused();
            return AppendLoaderBlock(b, &m_record->m_applicationParts[m_applicationPart]) ? LoaderDone()
                                                                                          : LoaderRefused();
        case kEnd:
            if (!m_applicationOpen) return LoaderRefused();
            m_applicationOpen = false;
            return LoaderDone();
        case kUpdateEnd:
            // The version changes before the restart, so the unit answers the new one when it is
            // back. Only the first interface returns, so the loader interface is gone.
            m_version = m_setup.versionAfterRestart;
            device.RestartAfterReply({device.HidInterfaces().front()}, m_setup.restartMs);
            return LoaderDone();
        case kVoice:
            m_record->m_voiceLanguages.push_back(b[2]);
            return LoaderDone();
        case kReadyCheck:
            // The first notReadyChecks checks fail with status 2 and reason byte 1; later ones
            // answer 0.
            if (m_notReadyChecks++ < m_setup.notReadyChecks) return HidReply{2, {1}};
            return HidReply{0, {0}};
        }
        return LoaderRefused();
    }

    SideLoaderSetup m_setup;
    std::shared_ptr<SideLoaderRecord> m_record;
    std::array<uint8_t, 4> m_version;
    bool m_loaderOpen = false, m_applicationOpen = false, m_startOver = false;
    uint8_t m_applicationPart = 0, m_section = 0;
    std::vector<uint8_t> m_block;
    int m_refusedBlockCrcs = 0, m_refusedPartCrcs = 0, m_notReadyChecks = 0;
};

std::vector<uint8_t> SideLoaderRecord::LoaderPart(uint8_t section) const {
    std::lock_guard<std::mutex> lock(m_lock);
    auto found = m_loaderParts.find(section);
    return found == m_loaderParts.end() ? std::vector<uint8_t>{} : found->second;
}

std::vector<uint8_t> SideLoaderRecord::ApplicationPart(uint8_t partId) const {
    std::lock_guard<std::mutex> lock(m_lock);
    auto found = m_applicationParts.find(partId);
    return found == m_applicationParts.end() ? std::vector<uint8_t>{} : found->second;
}

std::vector<uint8_t> SideLoaderRecord::VoiceLanguages() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_voiceLanguages;
}

std::shared_ptr<const SideLoaderRecord> InstallSideLoader(Device& device, const SideLoaderSetup& setup) {
    SideLoaderSetup own = setup;
    // AnsweredVersion is asked before RouteCommands, so it sees the device as it was before the
    // loader.
    if (!own.versionBefore) own.versionBefore = AnsweredVersion(device);
    auto record = std::make_shared<SideLoaderRecord>();
    auto loader = std::make_shared<SideLoader>(own, record);
    RouteCommands(device, loader, {kVersion, kBegin, kData, kEnd, kUpdateEnd, kSwitch, kAfterPart, kAfterClose, kVoice, kBlockCrc, kPartCrc,
                                 kSectionsDone, kReadyCheck});
    return record;
}

}  // namespace sim
