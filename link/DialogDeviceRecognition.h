#pragma once
#include "app/PageDialog.h"
#include "res/resource.h"

// The DEVICE RECOGNITION page.
class CDialogDeviceRecognition : public CPageDialog {
public:
    enum { IDD = IDD_DEVICE_RECOGNITION };
    explicit CDialogDeviceRecognition(CWnd* parent = nullptr) : CPageDialog(IDD, parent) {}

    // Chooses the step of the connection instructions (0: the first wording).
    void SetStep(int step);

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

    // The page to go on to after a successful recognition: 0 none, 3..7 a
    // page entered with the success guide, above 100 a page entered through
    // GoToPage.
    int m_nNextPage = 0;
    int m_nStep = 0;
};
