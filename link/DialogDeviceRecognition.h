#pragma once
#include "app/PageDialog.h"
#include "device/DeviceRecord.h"
#include "framework/Controls.h"
#include "framework/Gdi.h"
#include "link/RecognitionResult.h"
#include "res/resource.h"

class DFUTransportCOM;
class PersistentStore;
struct StoreReading;

// The DEVICE RECOGNITION page: the connection instructions, and the
// recognition run that NEXT starts on it.
class CDialogDeviceRecognition : public CPageDialog {
    DECLARE_MESSAGE_MAP()
public:
    enum { IDD = IDD_DEVICE_RECOGNITION };
    explicit CDialogDeviceRecognition(CWnd* parent = nullptr) : CPageDialog(IDD, parent) {}

    // Finds and reads the connected device into the main window's device
    // state, writes `restore` into it when given, reports in the guide line
    // (and with showResult FALSE skips the boxes that a retry will show) and
    // moves on to m_nNextPage. Returns a RECOG_* code. A restore record (of
    // the models that take one back) stays due until a recognised device of
    // its model took every write, or a device of another model is
    // recognised: a later run (the retry through NEXT) writes it without
    // being given it again.
    int RecognizeDevice(const CDeviceRecord* restore, BOOL showResult);
    // Forgets a restore record still due; TRUE when there was one.
    BOOL DropPendingRestore();

    // Chooses the step of the connection instructions (0: the first wording).
    void SetStep(int step);
    // The instructions in the UI language; the page's other controls stay hidden.
    void ShowInstructions();

    // Texts of the page in the UI language.
    CString GetPressNextLine(int step);
    CString GetMicroUsbInstructionText();
    CString GetSupportMailText();
    // "less" for results 5 and 7, else "more"; "obtained" or "found".
    CString GetUsbInterfaceMismatchText(BOOL obtained, int result);
    CString GetUsbInterfaceProblemText();
    // A format with one %s for the target model's name.
    CString GetOtherDeviceText();

    // Address-range tests on the six-digit lower address part.
    BOOL IsAboveAddressThreshold(CString rangeText);
    BOOL IsInAddressLot5060(CString rangeText);

    // HID discovery for the main window and the pages; they use nothing of
    // this page but its way to the main window.
    // Opens the two units of the two-unit device (product ids 0x5345, 0x5346,
    // 0xD340) into the main window's two handle fields and reads their versions.
    BOOL FindHidDevicePair();
    // The hardware variant the device reports (item 5); 0 when it does not answer.
    int ReadHidHardwareVariant();
    // TRUE when a maker's configuration interface is present; its product id
    // goes into *productId when given. The other two arguments are not used.
    BOOL FindVendorHidDevice(int unused, int* productId, int* other);

    // The wait cursor while the main window is busy; other pages share it.
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);

    // The page to go on to after a successful recognition: 0 none, 3..7 a
    // page entered with the success guide, above 100 a page entered through
    // GoToPage.
    int m_nNextPage = 0;
    int m_nStep = 0;
    CStatic m_staticInstructions;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind);

private:
    struct UsbTally;
    int RecognizeOnUsb(const CDeviceRecord* restore, UsbTally& tally);
    int RecognizeUsbDevice(const wchar_t* path, DFUTransportCOM& transport, UsbTally& tally,
                           const CDeviceRecord* restore, bool onlyDevice);
    bool IsSecondDeviceOfPair(const wchar_t* path, DFUTransportCOM& transport);
    BOOL AcceptProductCode(int productCode);
    int ReadPersistentStore(PersistentStore& store, const CDeviceRecord* restore, StoreReading& reading);
    void ReadAddress(PersistentStore& store, StoreReading& reading, CString* rangeText);
    void ReadSettings(PersistentStore& store, StoreReading& reading);
    void StoreReadingInRecord(const StoreReading& reading, int usbProductId);
    void SettleRestoreRecord(bool written);
    int RecognizeHidDevice();
    BOOL OpenHidUnits(int model);

    void Report(int result, BOOL showResult);
    void ReportSuccess(int result);
    void ShowFailureGuide(CString (*reason)(int uiLanguage));
    void AskToMailSupport(const CString& text);
    void ShowOtherDeviceBox();

    CFont m_fontBold;
    CDeviceRecord m_pendingRestore;
    BOOL m_bRestorePending = FALSE;
};
