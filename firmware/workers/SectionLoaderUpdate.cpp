/*
 * Drives the 62-byte loader conversation for one section through SectionWriter, whose behaviour
 * comes from a per-variant rule table. The steps are an optional version query that skips a
 * section already matching, start, data blocks each checked against their CRC-16 echo, a
 * whole-section CRC verify, run, reopening what comes back, and a post-run request.
 * RunSectionLoaderWorker loads the long image, opens the device under the target model's product
 * id and writes every section in order. The first failure becomes the job's texts. All sections
 * share one handle, and each reopen leaves the handle the next section uses.
 */
#include "firmware/workers/SectionLoaderUpdate.h"
#include <algorithm>
#include <cstring>
#include "app/UpdaterDlg.h"
#include "firmware/workers/Crc16.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/HidSectionDownload.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "text/FirmwareMessages.h"

namespace {

constexpr BYTE kCmdVersion = 0x01;
constexpr BYTE kCmdStart = 0x05;
constexpr BYTE kCmdData = 0x06;
constexpr BYTE kCmdRun = 0x08;
constexpr BYTE kCmdPostRun = 0x0A;
constexpr BYTE kCmdVerify = 0x5B;
constexpr BYTE kVerifyMode = 2;
// At most 58 data bytes follow the four header bytes of a 62-byte report.
constexpr int kLongestBlock = 58;
// This is the poll count handed to ReadHidInputReports for a data block's reply in the timed
// variants.
constexpr int kDataReplyPolls = 1000;
// This is how long to wait after a run before looking for the device again.
constexpr DWORD kRunToReopenWaitMs = 6000;
constexpr DWORD kCloseToOpenWaitMs = 1000;

// Each variant's reply lengths (echo, status and data) and waits where it
// uses the timed exchange.
struct TimedStep {
    // Written into reply byte 1 before the exchange. Data blocks read their reply by polling, so
    // kDataStep's wait never reaches HidRequest.
    int replyLength;
    // Passed to HidRequest as the wait for this step's reply.
    int timeoutMs;
};
constexpr TimedStep kVersionStep = {7, 500};
constexpr TimedStep kStartStep = {2, 10000};
constexpr TimedStep kDataStep = {4, 0};
constexpr TimedStep kVerifyStep = {2, 1000};
constexpr TimedStep kRunStep = {2, 500};
constexpr TimedStep kPostRunStep = {3, 500};

struct VariantRules {
    bool timedExchange;  // HidRequest with the steps' waits, else the table exchange
    // When true, Reopen also closes the main window's handles before waiting.
    bool closesMainHandles;
    // Number of one-second attempts to find the device after a run.
    int reopenAttempts;
    bool kindArgument;  // start and run carry the kind, else 0
    // The tag and alert flag for each step's failure, in the order the conversation meets them.
    ConversationFailure start, blockSent, blockGathered, blockCrc, verify, run, postRun;
};

constexpr ConversationFailure kVersionFailed = {L"[20][ai][%d]", false};
// Finding no device after a run alerts in every variant.
constexpr ConversationFailure kNotBack = {L"[5][ai][%d]", true};

// Variant A uses the timed exchange, sends the kind with start and run, and allows 500 reopen
// attempts; only its run and post-run failures alert.
constexpr VariantRules kVariantA = {
    true, true, 500, true,
    {L"[0][j5w][%d]", false}, {L"[1][j5w][%d]", false}, {L"[2][j5w][%d]", false},
    {L"[Tq][crc][%d]_Write CRC Check Fail", false}, {L"[verify][J5W][%d]_Verify All Fail", false},
    {L"[run loader][J5W][%d]", true}, {L"[dfu][J5W][%d]", true},
};
// Variant B uses the table exchange and sends 0 with start and run. Its block write, gather, CRC
// and verify failures share one tag, and the CRC and verify failures add a suffix.
constexpr VariantRules kVariantTable = {
    false, true, 100, false,
    {L"[0][ai][%d]", false}, {L"[1][ai][%d]", false}, {L"[1][ai][%d]", false},
    {L"[1][ai][%d]_Write CRC Check Fail", false}, {L"[1][ai][%d]_Verify All Fail", false},
    {L"[4][ai][%d]", true}, {L"[6][ai][%d]", false},
};
// Variant C is B except that Reopen leaves the main window's handles open.
constexpr VariantRules kVariantC = [] {
    VariantRules rules = kVariantTable;
    rules.closesMainHandles = false;
    return rules;
}();

// C, and any value that is neither A nor B, falls through to C's rules.
const VariantRules& RulesOf(SectionLoaderVariant variant) {
    switch (variant) {
    case SectionLoaderVariant::A:
        return kVariantA;
    case SectionLoaderVariant::B:
        return kVariantTable;
    case SectionLoaderVariant::C:
        break;
    }
    return kVariantC;
}

// A asks for the version of every kind but 3, B only for target 1, and C never.
bool AsksVersion(SectionLoaderVariant variant, const FirmwareSectionDescriptor& section) {
    switch (variant) {
    case SectionLoaderVariant::A:
        return section.nKind != 3;
    case SectionLoaderVariant::B:
        return section.nTarget == 1;
    case SectionLoaderVariant::C:
        break;
    }
    return false;
}

const platform::Win32Table& Sys() { return platform::Win32(); }

// A request cleared to its 62 bytes, report id, command and argument set.
void FillRequest(BYTE* request, BYTE command, BYTE argument) {
    // Byte 1 stays 0, the command sits at byte 2 and the argument at byte 3, so data starts at
    // byte 4.
    std::memset(request, 0, kHidShortReportLength);
    request[0] = 0x01;
    request[2] = command;
    request[3] = argument;
}

class SectionWriter {
public:
    // m_rules refers to one of the static rule tables, so it outlives the writer.
    SectionWriter(CUpdaterDlg& main, SectionLoaderVariant variant, HANDLE* handle)
        : m_main(main), m_variant(variant), m_rules(RulesOf(variant)), m_handle(handle) {}

    std::optional<ConversationFailure> Write(const FirmwareSectionDescriptor& section, const BYTE* data) {
        const BYTE kind = static_cast<BYTE>(section.nKind);
        // Only variants whose rules say so pass the kind; the others send 0 with start and run.
        const BYTE argument = m_rules.kindArgument ? kind : 0;
        if (AsksVersion(m_variant, section)) {
            FillRequest(m_request, kCmdVersion, kind);
            if (!Exchange(kVersionStep)) return kVersionFailed;
            // A matching version skips the section entirely: no start, no run and no reopen, so
            // the handle stays as it was.
            if (IsSectionVersion(section)) return std::nullopt;
        }
        FillRequest(m_request, kCmdStart, argument);
        if (!Exchange(kStartStep)) return m_rules.start;
        WORD sectionCrc = 0;
        // For example, a 130-byte section goes out as blocks of 58, 58 and 14, and the running CRC
        // is fed in that same order.
        for (DWORD position = 0; position < section.dwLength;) {
            const int block = static_cast<int>(std::min<DWORD>(section.dwLength - position, kLongestBlock));
            if (auto failure = SendBlock(data + position, block)) return failure;
            // The running CRC is fed only after the device's echo for this block matched.
            sectionCrc = Crc16Update(sectionCrc, data + position, block);
            position += static_cast<DWORD>(block);
        }
        FillRequest(m_request, kCmdVerify, 0);
        // Verify carries mode 2 in byte 4 and the section CRC, low byte first, in bytes 5 and 6.
        m_request[4] = kVerifyMode;
        m_request[5] = LOBYTE(sectionCrc);
        m_request[6] = HIBYTE(sectionCrc);
        if (!Exchange(kVerifyStep)) return m_rules.verify;
        FillRequest(m_request, kCmdRun, argument);
        if (!Exchange(kRunStep)) return m_rules.run;
        // The run restarts whatever answered, so the post-run request needs a newly opened handle.
        if (!Reopen()) return kNotBack;
        FillRequest(m_request, kCmdPostRun, 0);
        if (!Exchange(kPostRunStep)) return m_rules.postRun;
        return std::nullopt;
    }

private:
    // Table variants ignore the step. Timed variants write the expected reply length into reply
    // byte 1 and count a result of 0 as success.
    bool Exchange(const TimedStep& step) {
        if (!m_rules.timedExchange) return HidRequestByTable(m_handle, m_request, m_reply) != FALSE;
        m_reply[1] = static_cast<BYTE>(step.replyLength);
        return HidRequest(m_handle, m_request, m_reply, step.timeoutMs) == 0;
    }

    // Compares reply bytes 4 to 8 with major, minor, type, number and build, in that order. A
    // field outside 0 to 255 can never match a byte.
    bool IsSectionVersion(const FirmwareSectionDescriptor& section) const {
        const int version[] = {section.nVersionMajor, section.nVersionMinor, section.nVersionType,
                               section.nVersionNumber, section.nBuildNumber};
        for (int i = 0; i < 5; ++i)
            if (m_reply[4 + i] != version[i]) return false;
        return true;
    }

    std::optional<ConversationFailure> SendBlock(const BYTE* block, int length) {
        FillRequest(m_request, kCmdData, static_cast<BYTE>(length));
        std::memcpy(m_request + 4, block, static_cast<size_t>(length));
        if (m_rules.timedExchange) {
            // The timed variant writes the report first and then polls for the reply. The reply is
            // cleared beforehand so an earlier block's echo cannot pass the check.
            if (SendHidOutputReport(m_handle, m_request) != 0) return m_rules.blockSent;
            std::memset(m_reply, 0, sizeof m_reply);
            m_reply[1] = static_cast<BYTE>(kDataStep.replyLength);
            if (ReadHidInputReports(m_handle, m_reply, kDataReplyPolls) != 0) return m_rules.blockGathered;
        } else if (!HidRequestByTable(m_handle, m_request, m_reply)) {
            return m_rules.blockSent;
        }
        // The device echoes the block's CRC-16 low byte first in reply bytes 4 and 5.
        const WORD echoed = static_cast<WORD>(m_reply[4] | m_reply[5] << 8);
        if (echoed != Crc16(block, length)) return m_rules.blockCrc;
        return std::nullopt;
    }

    // The run restarts the loader or the device; what comes back is opened
    // on the same handle.
    bool Reopen() {
        if (m_rules.closesMainHandles) m_main.CloseDeviceHandles();
        // The old handle is closed and cleared before the wait, so a failed reopen leaves 0 for
        // the caller.
        if (*m_handle) Sys().CloseHandle(*m_handle);
        *m_handle = nullptr;
        Sys().Sleep(kRunToReopenWaitMs);
        // C's loader comes back under its own product id; the other variants come back under the
        // target model's low 16 bits.
        const WORD productId = m_variant == SectionLoaderVariant::C
                                   ? kSectionLoaderProductId
                                   : static_cast<WORD>(m_main.m_nTargetModel & 0xFFFF);
        *m_handle = OpenHidDeviceWithRetry(productId, m_rules.reopenAttempts);
        return *m_handle != nullptr;
    }

    CUpdaterDlg& m_main;
    SectionLoaderVariant m_variant;
    const VariantRules& m_rules;
    HANDLE* m_handle;
    // Both buffers persist across steps, and IsSectionVersion reads the m_reply that the version
    // exchange just filled.
    BYTE m_request[kHidShortReportLength] = {};
    BYTE m_reply[kHidShortReportLength] = {};
};

}  // namespace

std::optional<ConversationFailure> SectionLoaderUpdate(CUpdaterDlg& main, SectionLoaderVariant variant,
                                                       const FirmwareSectionDescriptor& section,
                                                       const FirmwareImage& image, HANDLE* handle) {
    return SectionWriter(main, variant, handle).Write(section, image.bytes.get() + section.dwOffset);
}

DWORD RunSectionLoaderWorker(LPVOID page, SectionLoaderVariant variant) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    // Nothing is opened when the long image does not load.
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Long)) return 0;
    frame.PrepareDeviceUpdate();
    CFirmwareJob& job = frame.Job();
    job.m_bHoldButton = FALSE;
    job.m_bSingleButton = FALSE;
    CUpdaterDlg& main = frame.Main();
    // The main window's handles are closed, and a second passes before the device is opened on the
    // worker's own handle.
    main.CloseDeviceHandles();
    Sys().Sleep(kCloseToOpenWaitMs);
    HANDLE* handle = frame.OwnHandle();
    *handle = OpenHidDeviceWithRetry(static_cast<WORD>(main.m_nTargetModel & 0xFFFF));
    // By default the open is tried up to 100 times, a second apart.
    if (!*handle) {
        frame.FailFirmwareJob(GetCannotGetStatusText, L"[13][ai]", true);
        return 0;
    }
    const FirmwareImage& image = frame.Image();
    // Sections go in table order. The first failure stops the rest, and its tag is numbered by
    // that section's kind.
    for (int i = 0; i < GetSectionCount(image); ++i) {
        const FirmwareSectionDescriptor section = GetSectionDescriptor(image, i);
        if (auto failure = SectionLoaderUpdate(main, variant, section, image, handle)) {
            frame.FailFirmwareJob(GetCannotGetStatusText, failure->tag, failure->alert, section.nKind);
            return 0;
        }
    }
    job.m_bHoldButton = FALSE;
    frame.FinishFirmwareWorker();
    return 0;
}
