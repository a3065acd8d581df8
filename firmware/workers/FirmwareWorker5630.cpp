#include "firmware/workers/FirmwareWorkers.h"
#include "firmware/DialogFirmwareUpdate.h"
#include "firmware/workers/FirmwareWorkerFrame.h"
#include "firmware/workers/SectionSteps.h"
#include "link/HidExchange.h"

namespace {

constexpr int kFirstMainSection = 0;
constexpr int kSecondMainSection = 1;
constexpr int kLoaderSection = 2;
constexpr BYTE kCmdReadItem = 0x03;
constexpr BYTE kItemMainVersion = 0x3E;
constexpr int kMainVersionByte = 16;
constexpr SectionChoice kMainChoice = {0, false, false};
constexpr SectionTags kMainTags = {L"[0][qvz]", L"[6][qb]"};

// The second main section's version the device runs, as major x 10 + minor
// in one byte; 0 when the device does not say.
int RunningSecondSectionVersion(HANDLE* device) {
    BYTE request[kHidRequestLength] = {0x01, kCmdReadItem, kItemMainVersion};
    BYTE reply[kHidReplyLength] = {};
    return HidTransact(device, request, reply) ? reply[kMainVersionByte] : 0;
}

// Only a version the byte can tell apart counts: 1.10 would read as 2.0, so
// such a section is written rather than wrongly skipped.
bool RunsSection(int running, const FirmwareSectionDescriptor& section) {
    const long long packed = 10LL * section.nVersionMajor + section.nVersionMinor;
    const bool comparable = section.nVersionMajor >= 0 && section.nVersionMinor >= 0 && section.nVersionMinor < 10 &&
                            packed <= 0xFF;
    return comparable && packed == running;
}

}  // namespace

DWORD WINAPI FirmwareWorker5630(LPVOID page) {
    CFirmwareWorkerFrame frame(static_cast<CDialogFirmwareUpdate*>(page));
    if (!frame.LoadFirmwareImage(FirmwareImageLayout::Long, kLoaderSection + 1)) return 0;
    frame.PrepareDeviceUpdate();
    const FirmwareImage& image = frame.Image();
    if (!WriteSectionThroughShownLoader(frame, kLoaderSection) || !FirstOpenOwnHandle(frame)) return 0;
    const int running = RunningSecondSectionVersion(frame.OwnHandle());
    if (!WriteSection(frame, image, GetSectionDescriptor(image, kFirstMainSection), kMainChoice, kMainTags)) return 0;
    const FirmwareSectionDescriptor second = GetSectionDescriptor(image, kSecondMainSection);
    if (!RunsSection(running, second) &&
        (!FirstOpenOwnHandle(frame) || !WriteSection(frame, image, second, kMainChoice, kMainTags)))
        return 0;
    frame.FinishFirmwareWorker();
    return 0;
}
