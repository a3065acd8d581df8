// The unit of two processors: its microcontroller is flashed through the
// serial loader program over the unit's USB-serial bridge, then record 0 goes
// to both Bluetooth loader interfaces. The two records travel as files
// beside the program, which the serial loader reads.
#include <cstdio>
#include <cstring>
#include <vector>
#include "app/TextFileWriter.h"
#include "firmware/card/CameraCard.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/FirmwareRoutes.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/FirmwareWorkers.h"
#include "firmware/workers/HidPartTransfer.h"
#include "firmware/workers/HidSectionDownload.h"
#include "firmware/workers/LoaderLookup.h"
#include "firmware/Md5.h"
#include "link/HidExchange.h"
#include "platform/Win32.h"
#include "platform/d2xx/D2xx.h"
#include "text/FirmwareMessages.h"
#include "text/StatusTexts.h"

int g_nLoaderControlIndex = 0;

namespace {

constexpr BYTE kCmdPrepare = 0x30;
constexpr BYTE kCmdInterfaceQuery = 0x32;
constexpr BYTE kCmdBeforeSerialFlash = 0x33;
constexpr BYTE kCmdAfterSerialFlash = 0x34;
constexpr int kBluetoothRecord = 0;
constexpr int kMicrocontrollerRecord = 1;
constexpr int kLoaderOpenAttempts = 20;
constexpr DWORD kLoaderOpenPauseMs = 1000;
constexpr DWORD kRequestPauseMs = 1000;
constexpr DWORD kStagePauseMs = 2000;
constexpr DWORD kRestartMs = 10000;
constexpr int kPercentAfterSerialStage = 28;
constexpr int kPercentAfterPart = 75;
constexpr int kPercentAtEnd = 88;
constexpr wchar_t kBluetoothPartFile[] = L"__yuf_bluetooth_fw__.dfu";
constexpr wchar_t kHexPartFile[] = L"__yuf_can_fw__.hex";
constexpr wchar_t kFlashLoader[] = L"STMFlashLoader.exe";
constexpr wchar_t kFlashSucceeded[] = L"DOWNLOADING";

const ImageCheckTags kImageTags = {L"[2]", L"[3]", L"[4]", L"[5]", L"[6]", L"[7]", L"[8]"};

const platform::Win32Table& Sys() { return platform::Win32(); }

class TwoProcessorUpdate {
public:
    explicit TwoProcessorUpdate(CDialogFirmwareUpdate* page) : m_page(page), m_frame(page) {}

    void Run() {
        if (!m_frame.LoadFirmwareImage(FirmwareImageLayout::Long, kMicrocontrollerRecord + 1, kImageTags)) return;
        m_frame.PrepareDeviceUpdateWithoutTransfer();
        if (!WritePartFile(kBluetoothRecord, kBluetoothPartFile, L"[10]") ||
            !WritePartFile(kMicrocontrollerRecord, kHexPartFile, L"[10]"))
            return;
        if (!FindProgramFolder()) return Fail(L"[15]", GetFirmwareCorruptedText, true);
        if (!FlashMicrocontroller() || !UpdateBluetoothLoaders()) return;
        m_frame.Job().m_nPercent = kPercentAtEnd;
        m_frame.FinishFirmwareWorker(false);
    }

private:
    // The running program's folder, with its last backslash; false when the
    // system does not say.
    bool FindProgramFolder() {
        m_folder = GetProgramFolder();
        return !m_folder.IsEmpty();
    }
    CString PartPath(const wchar_t* name) const { return m_folder + name; }

    void DeleteParts() const {
        RealCardFiles().DeleteIfPresent(PartPath(kBluetoothPartFile));
        RealCardFiles().DeleteIfPresent(PartPath(kHexPartFile));
    }

    void Fail(const wchar_t* tag, FailureReason reason, bool warning) { m_frame.FailFirmwareJob(reason, tag, warning); }

    // A device failure of the serial stage or of the Bluetooth stage's start.
    bool FailDeletingParts(const wchar_t* tag) {
        DeleteParts();
        Fail(tag, GetCannotGetStatusText, true);
        return false;
    }

    // The progress timer gave up on the job: the work stops here, tidied up
    // but without a text of its own, so the timer's text stays.
    bool Cancelled() {
        if (!m_frame.Job().m_bCancelled) return false;
        DeleteParts();
        return true;
    }

    // Writes one record beside the program and reads it back: its digest and
    // its size must be the record's.
    bool WritePartFile(int record, const wchar_t* name, const wchar_t* folderTag) {
        if (!FindProgramFolder()) {
            Fail(folderTag, GetFirmwareCorruptedText, true);
            return false;
        }
        const CString path = PartPath(name);
        const FirmwareSectionDescriptor part = GetSectionDescriptor(m_frame.Image(), record);
        FILE* file = nullptr;
        // A file that cannot be made fails at once: the loader would find nothing to flash.
        if (_wfopen_s(&file, path, L"wb") != 0 || !file) return FailCorrupted(L"[11]");
        const size_t written = fwrite(m_frame.Image().bytes.get() + part.dwOffset, 1, part.dwLength, file);
        fclose(file);
        if (written != part.dwLength) return FailCorrupted(L"[11]", path);
        BYTE digest[kMd5DigestLength];
        if (!DigestOfFile(path, digest)) return FailCorrupted(L"[12]");
        if (memcmp(digest, part.digest, kMd5DigestLength) != 0) return FailCorrupted(L"[13]", path);
        if (RealCardFiles().Size(path) != part.dwLength) return FailCorrupted(L"[14]", path);
        return true;
    }

    bool FailCorrupted(const wchar_t* tag, const CString& deleted = CString()) {
        if (!deleted.IsEmpty()) RealCardFiles().DeleteIfPresent(deleted);
        Fail(tag, GetFirmwareCorruptedText, true);
        return false;
    }

    // Both loader interfaces, a second apart until they are there.
    bool OpenLoaders() {
        for (int attempt = 0; attempt < kLoaderOpenAttempts; ++attempt) {
            m_frame.CloseOwnHandle();
            if (OpenHidLoader(Loader(0), Loader(1), 2)) return true;
            Sys().Sleep(kLoaderOpenPauseMs);
        }
        return false;
    }

    HANDLE* Loader(int index) { return index == 0 ? m_frame.OwnHandle() : m_frame.SecondOwnHandle(); }
    HANDLE* Control() { return Loader(g_nLoaderControlIndex); }

    BOOL Prepare(int index) {
        const BOOL answered = SendHidCommand(Loader(index), kCmdPrepare);
        Sys().Sleep(kRequestPauseMs);
        return answered;
    }

    // The interface whose answer carries byte 3 takes the serial-flash requests.
    void FindControlInterface() {
        for (int index = 0; index < 2; ++index) {
            BYTE reply[kHidReplyLength] = {};
            SendHidCommand(Loader(index), kCmdInterfaceQuery, nullptr, 0, reply);
            if (reply[3] != 0) g_nLoaderControlIndex = index;
        }
    }

    // The bridge's COM number goes into the command line as a number only.
    bool FindBridgePort(LONG* port) {
        *port = -1;
        d2xx::Handle bridge = nullptr;
        if (d2xx::Open(0, &bridge) != d2xx::ok) return FailDeletingParts(L"[24]");
        const d2xx::Status status = d2xx::GetComPortNumber(bridge, port);
        d2xx::Close(bridge);
        return status == d2xx::ok || FailDeletingParts(L"[23]");
    }

    CString FlashLoaderCommand(LONG port) const {
        CString arguments;
        arguments.Format(L" -c --pn %d --br 115200 -i STM32F1_Med-density_128K -e --all -d --a 8000000 --fn ",
                         static_cast<int>(port));
        return CString(L"\"") + m_folder + kFlashLoader + L"\"" + arguments + L"\"" + PartPath(kHexPartFile) + L"\"";
    }

    bool FlashMicrocontroller() {
        CFirmwareJob& job = m_frame.Job();
        m_frame.BeginTransfer();
        if (!OpenLoaders()) return FailDeletingParts(L"[16]");
        Prepare(0);
        Prepare(1);
        FindControlInterface();
        if (Cancelled()) return false;
        if (!SendHidCommand(Control(), kCmdBeforeSerialFlash)) return FailDeletingParts(L"[21]");
        Sys().Sleep(kStagePauseMs);
        if (!FindProgramFolder()) return FailDeletingParts(L"[22]");
        LONG port = -1;
        if (Cancelled() || !FindBridgePort(&port)) return false;
        job.m_bLoaderStageDone = FALSE;
        m_page->RunProcessCaptureOutput(FlashLoaderCommand(port));
        // A loader that was running when the timer gave up has finished its write; nothing more goes to the unit.
        if (Cancelled()) return false;
        job.m_nPercent = kPercentAfterSerialStage;
        if (m_page->m_strProcessOutput.Find(kFlashSucceeded) < 0) return FailDeletingParts(L"[25]");
        job.m_bLoaderStageDone = TRUE;
        return true;
    }

    bool UpdateBluetoothLoaders() {
        Sys().Sleep(kStagePauseMs);
        if (Cancelled()) return false;
        OpenLoaders();
        if (!Prepare(0)) return FailDeletingParts(L"[27]");
        if (!Prepare(1)) return FailDeletingParts(L"[28]");
        FindControlInterface();
        SendHidCommand(Control(), kCmdAfterSerialFlash);
        DeleteParts();
        Sys().Sleep(kStagePauseMs);
        if (Cancelled()) return false;
        const FirmwareSectionDescriptor part = GetSectionDescriptor(m_frame.Image(), kBluetoothRecord);
        for (int index = 0; index < 2; ++index) {
            if (auto failed = SendHidPart(Loader(index), static_cast<BYTE>(part.nTarget & 0xFF),
                                          m_frame.Image().bytes.get() + part.dwOffset, part.dwLength))
                return FailPart(*failed);
            if (m_frame.Job().m_nPercent >= kPercentAfterPart) m_frame.Job().m_nPercent = kPercentAfterPart;
        }
        const BYTE zero = 0;
        if (!SendHidCommand(Loader(0), HID_CMD_UPDATE_END, &zero, 1)) return FailQuietly(L"[33]");
        if (!SendHidCommand(Loader(1), HID_CMD_UPDATE_END, &zero, 1)) return FailQuietly(L"[34]");
        Sys().Sleep(kRestartMs);
        if (Cancelled()) return false;
        if (!OpenLoaders()) return FailDeletingParts(L"[35]");
        Prepare(0);
        Prepare(1);
        return !Cancelled();
    }

    // The part files are gone by now; only a refused part begin is a warning.
    bool FailPart(PartStep step) {
        switch (step) {
        case PartStep::Begin: Fail(L"[29]", GetCannotGetStatusText, true); return false;
        case PartStep::BlockWrite: return FailQuietly(L"[30]");
        case PartStep::BlockReply: return FailQuietly(L"[31]");
        case PartStep::End: return FailQuietly(L"[32]");
        }
        return false;
    }

    bool FailQuietly(const wchar_t* tag) {
        Fail(tag, GetCannotGetStatusText, false);
        return false;
    }

    CDialogFirmwareUpdate* m_page;
    CFirmwareWorkerFrame m_frame;
    CString m_folder;
};

}  // namespace

DWORD WINAPI TwoProcessorUpdateWorker(LPVOID page) {
    CDialogFirmwareUpdate* updatePage = static_cast<CDialogFirmwareUpdate*>(page);
    CFirmwareJob& job = *g_pFirmwareJob;
    job.m_bCancelled = FALSE;
    job.m_bWorkerRunning = TRUE;
    TwoProcessorUpdate(updatePage).Run();
    job.m_bWorkerRunning = FALSE;
    return 0;
}
