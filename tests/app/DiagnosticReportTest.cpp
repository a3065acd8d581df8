/*
 * Checks the diagnostic report built from the main window's state: its fixed Manager, Device and
 * Windows blocks, the 32- or 64-bit line, two-unit versions and the USB list. The menu command
 * then saves it through the save dialog, which DialogAnswers fills in or cancels, and the saved
 * text uses CRLF while BuildDiagnosticReport's string uses "\n". The fixture gives each test a
 * simulator, its binding and a scratch folder.
 */
#include <gtest/gtest.h>
#include "app/DiagnosticReport.h"
#include "sim/Binding.h"
#include "tests/app/DialogAnswers.h"
#include "tests/app/ServerFolder.h"
#include "tests/support/MainWindowFixture.h"

namespace {

class DiagnosticReport : public MainWindowFixture {
protected:
    // Declared before binding, which needs it built first.
    sim::Simulator machine{1000};
    sim::ScopedBinding binding{machine};
    ScratchFolder local{L"devmgr-report"};
};

TEST_F(DiagnosticReport, NamesTheProgramTheDeviceWindowsAndEveryUsbDevice) {
    machine.Add(sim::DfuHeadset(L"headset", 0x6120, 0x6120, 0x2B));
    // Recognised at version 2 and 1, which the report shows as "Device Version: 2.1".
    Recognise(0x6120, 2, 1);
    main.m_deviceRecord.m_strBtAddress = L"0012:6F:345678";
    main.m_deviceRecord.m_strDeviceName = L"Rider";
    const CString report = BuildDiagnosticReport(main, L"Ready");
    // Position 0: the report must begin with these blocks.
    EXPECT_EQ(0, report.Find(L"[Manager Information]\nStatus: Ready\nVersion: 1.2\n\n[Device Information]\n"
                             L"Recognized: 1\nTarget Device: 6120\nUSB Status: 6120\nRecognized Device: 6120\n"
                             L"BD Address: 0012:6F:345678\nHardwareVersion: \nDevice Name: Rider\n"
                             L"Device Version: 2.1\nSecondary Version Type: 0\nSecondary Version: 0\n\n"
                             L"[Windows Information]\nOS: WindowsXP\nOS Version: 6\n"));
    // Device lines are searched for only after this offset, inside the USB section.
    const int usb = report.Find(L"\nWindows: 32bits\nApp Installed: 64bit\n\n[USB Information]\n");
    ASSERT_NE(-1, usb);
    EXPECT_NE(-1, report.Find(L"USB\\VID_092B&PID_6120&REV_0100\n", usb));
}

TEST_F(DiagnosticReport, SaysWhetherA32BitProgramRunsOn64BitWindows) {
    struct Case { bool wow64; const wchar_t* windows; } cases[] = {{false, L"32bits"}, {true, L"64bits"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windows);
        // Only the Windows line follows the WOW64 flag; "App Installed" stays 64bit in both cases.
        machine.SetWow64Process(c.wow64);
        EXPECT_NE(-1, BuildDiagnosticReport(main, L"").Find(CString(L"\nWindows: ") + c.windows +
                                                          L"\nApp Installed: 64bit\n\n[USB Information]\n"));
    }
}

TEST_F(DiagnosticReport, TwoUnitDevicesReportBothVersions) {
    Recognise(0x4210, 1, 0);
    // Fields 0 and 1 give the version, 2 the secondary type and 3 the secondary version: {1, 4, 0,
    // 2, 0} prints 1.4, type 0, version 2.
    const int first[5] = {1, 4, 0, 2, 0}, second[5] = {3, 1, 1, 7, 0};
    std::copy(first, first + 5, main.m_deviceRecord.m_reportedVersion);
    std::copy(second, second + 5, main.m_deviceRecord.m_secondVersion);
    EXPECT_NE(-1, BuildDiagnosticReport(main, L"").Find(
                      L"Device Name: \nDevice Version 01: 1.4\nSecondary Version Type 01: 0\nSecondary Version 01: 2\n"
                      L"Device Version 02: 3.1\nSecondary Version Type 02: 1\nSecondary Version 02: 7\n\n"
                      L"[Windows Information]\n"));
}

TEST_F(DiagnosticReport, IsSavedWhereTheUserChoosesWithoutAddedExtension) {
    const std::wstring chosen = local.File(L"report");
    {
        // Scoped so the answerer stops before the file is read.
        DialogAnswers answers(IDOK, chosen);
        main.OnMenuDiagnosticLog();
        EXPECT_EQ(1, answers.saveDialogsShown);
    }
    const std::string written = ReadWholeFile(chosen);
    EXPECT_EQ(0u, written.find("[Manager Information]\r\nStatus: Press NEXT to proceed.\r\nVersion: 1.2\r\n\r\n"));
    EXPECT_NE(std::string::npos, written.find("\r\n[USB Information]\r\n"));
    // The chosen file's folder, with a trailing backslash, becomes the current path.
    EXPECT_EQ(CString((local.Path() + L"\\").c_str()), main.m_strCurrentPath);

    // Cancelled, or asked while busy: nothing written, the folder kept.
    ::DeleteFileW(chosen.c_str());
    main.m_strCurrentPath = L"C:\\kept\\";
    {
        // An empty path cancels the dialog; the busy call opens none, so only one dialog is
        // counted.
        DialogAnswers answers(IDOK, L"");
        main.OnMenuDiagnosticLog();
        main.m_bBusy = TRUE;
        main.OnMenuDiagnosticLog();
        main.m_bBusy = FALSE;
        EXPECT_EQ(1, answers.saveDialogsShown);
    }
    EXPECT_FALSE(FileExists(chosen));
    EXPECT_EQ(CString(L"C:\\kept\\"), main.m_strCurrentPath);
}

}  // namespace
