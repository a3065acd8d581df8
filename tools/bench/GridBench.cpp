// Prints how long the user-interface thread spends on a press of a check cell,
// a choice from a list cell and a press of a help cell of the settings grid,
// beside the round trip of an empty message to the same grid (the reference,
// measured in the same run), with their ratios. The program runs in this
// process as the demo runs it, on simulated units of several families
// recognised through NEXT, then DEVICE SETTING.
//
// A help press opens a box; its own reference is the floor the system gives
// for that: the program's message-box template run as a plain modal dialog
// of the system over the same window, with the text and size of the help box
// just seen, OK and the logo (loaded once), timed the same way right after
// each press.
//
// Each figure is one synchronous round trip (SendMessage): it returns when
// the handler is done, drawing it does before returning included. The repaint
// the handler leaves for later is timed apart, right after, as "with repaint".
// A help press is timed until its box is shown and drawn; the box is then
// answered at once. The hook that watches for the box is set only around the
// help presses: while a hook on the window procedures is set, Wine asks its
// server about it on every message, which would add that cost to every
// message the other kinds send and the program never pays.
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
#include "app/UpdaterDlg.h"
#include "grid/CellCheckBox.h"
#include "grid/CellComboBox.h"
#include "grid/ListCtrlCellWnd.h"
#include "res/resource.h"
#include "sim/Binding.h"
#include "sim/ModelUnits.h"

namespace {

constexpr int kSamples = 40;  // per kind and model
constexpr WORD kHelpColumn = 0, kValueColumn = 2;

double Now() {
    LARGE_INTEGER frequency, counter;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&counter);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Milliseconds of each sample, handler alone and handler with its repaint.
struct Samples {
    std::vector<double> handler, withRepaint;
};

double Percentile(std::vector<double> times, double fraction) {
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return times[static_cast<size_t>(fraction * static_cast<double>(times.size() - 1) + 0.5)];
}

void Pump() {
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (WalkPreTranslateTree(::GetAncestor(msg.hwnd, GA_ROOT), &msg)) continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 20000) {
    const DWORD start = ::GetTickCount();
    while (!done()) {
        if (::GetTickCount() - start >= timeoutMs) return false;
        Pump();
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return true;
}

// The program's message box, answered with OK as soon as it is shown and
// drawn; the time it was drawn is kept for the help press, its text and size
// for the reference box.
double g_boxDrawnAt = 0;
wchar_t g_boxText[2048];
SIZE g_boxSize;

// A box shown where none was expected is answered as soon as it is active,
// so a stray box cannot hold the run.
bool g_answerActivatedBox = true;

LRESULT CALLBACK AnswerActivatedBox(int code, WPARAM wParam, LPARAM lParam) {
    const auto box = reinterpret_cast<HWND>(wParam);
    if (code == HCBT_ACTIVATE && g_answerActivatedBox && ::GetDlgItem(box, IDC_MESSAGE_TEXT))
        ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(box, IDOK)));
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK AnswerShownBox(int code, WPARAM wParam, LPARAM lParam) {
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call->message == WM_WINDOWPOSCHANGED &&
        (reinterpret_cast<const WINDOWPOS*>(call->lParam)->flags & SWP_SHOWWINDOW) &&
        ::GetDlgItem(call->hwnd, IDC_MESSAGE_TEXT)) {
        ::RedrawWindow(call->hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        g_boxDrawnAt = Now();
        ::GetDlgItemTextW(call->hwnd, IDC_MESSAGE_TEXT, g_boxText, 2048);
        RECT box;
        ::GetWindowRect(call->hwnd, &box);
        g_boxSize = {box.right - box.left, box.bottom - box.top};
        ::PostMessageW(call->hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(call->hwnd, IDOK)));
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The reference box: text, OK and the logo, the other buttons hidden, sized
// and laid out as the program lays out a box with one button.
INT_PTR CALLBACK ReferenceBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM) {
    static const HBITMAP logo = static_cast<HBITMAP>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_LOGO), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        ::EndDialog(box, IDOK);
        return TRUE;
    }
    if (message != WM_INITDIALOG) return FALSE;
    const int cx = g_boxSize.cx, cy = g_boxSize.cy;
    ::SetDlgItemTextW(box, IDC_MESSAGE_TEXT, g_boxText);
    ::SetDlgItemTextW(box, IDOK, L"OK");
    ::SendDlgItemMessageW(box, IDC_MESSAGE_PICTURE, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(logo));
    for (int hidden : {IDCANCEL, IDC_MESSAGE_THIRD}) ::ShowWindow(::GetDlgItem(box, hidden), SW_HIDE);
    ::SetWindowPos(box, nullptr, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE);
    ::MoveWindow(::GetDlgItem(box, IDC_MESSAGE_PICTURE), 20, 20, 64, 64, FALSE);
    ::MoveWindow(::GetDlgItem(box, IDC_MESSAGE_TEXT), 104, 20, cx - 124, cy - 84, FALSE);
    ::MoveWindow(::GetDlgItem(box, IDOK), cx - 135, cy - 44, 115, 24, FALSE);
    return TRUE;
}

class Bench {
public:
    Bench(CUpdaterDlg& main) : m_main(main), m_grid(main.m_pageDeviceSetting.m_listSettings) {}

    // One synchronous round trip; `round` sends the message(s).
    void Time(Samples& samples, const std::function<void()>& round) {
        Settle();
        const double start = Now();
        round();
        const double handled = Now();
        ::RedrawWindow(m_main.m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const double painted = Now();
        samples.handler.push_back(handled - start);
        samples.withRepaint.push_back(painted - start);
    }

    void Press(POINT point) {
        m_grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        m_grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    }

    // The point in the grid's client area, across the cell's width.
    POINT CellPoint(int row, int column, double across) {
        m_grid.EnsureVisible(row, FALSE);
        m_grid.UpdateWindow();
        CRect rect;
        m_grid.GetSubItemRect(row, column, LVIR_LABEL, rect);
        return {rect.left + static_cast<LONG>(rect.Width() * across), rect.top + rect.Height() / 2};
    }

    template <typename Cell>
    std::vector<int> RowsOf() {
        std::vector<int> rows;
        for (int row = 0; row < m_grid.GetItemCount(); ++row)
            if (dynamic_cast<Cell*>(m_grid.GetCellCtrl(static_cast<WORD>(row), kValueColumn))) rows.push_back(row);
        return rows;
    }

    bool Greyed(int row) {
        const CCellCtrl* cell = m_grid.GetCellCtrl(static_cast<WORD>(row), kValueColumn);
        return !cell || (cell->GetStyle() & CELLSTYLE_DISABLED);
    }

    // Presses the half of a check cell that is not marked, so each press
    // changes the setting; greyed rows are passed over.
    void CheckPresses(Samples& samples) {
        for (int i = 0, tried = 0; i < kSamples && tried < 10 * kSamples; ++tried) {
            // A press may rebuild the grid: its rows are read again each time.
            const std::vector<int> rows = RowsOf<CCellCheckBox>();
            if (rows.empty()) return;
            const int row = rows[tried % rows.size()];
            if (Greyed(row)) continue;
            const bool marked = m_grid.GetItemText(row, kValueColumn).Left(1) == L"1";
            const POINT point = CellPoint(row, kValueColumn, marked ? 0.25 : 0.75);
            Time(samples, [&] { Press(point); });
            ++i;
        }
    }

    // Each choice takes the next item of the list, as its pop-up list sends it.
    void ListChoices(Samples& samples) {
        for (int i = 0, tried = 0; i < kSamples && tried < 10 * kSamples; ++tried) {
            const std::vector<int> rows = RowsOf<CCellComboBox>();
            if (rows.empty()) return;
            const int row = rows[tried % rows.size()];
            const auto* list = dynamic_cast<CCellComboBox*>(m_grid.GetCellCtrl(static_cast<WORD>(row), kValueColumn));
            if (Greyed(row) || !list || list->GetItemCount() < 2) continue;
            const int next = (list->GetCurSel() + 1) % list->GetItemCount();
            m_grid.ActivateCell(MakeCellKey(static_cast<WORD>(row), kValueColumn));
            Time(samples, [&] { m_grid.SendMessage(WM_CELL_NOTIFY, CELLN_SELECT, next); });
            ++i;
        }
    }

    // A press on the help column of rows that have help, until the box is
    // drawn; after each, the reference box with the same text and size.
    void HelpPresses(Samples& samples, Samples& referenceBoxes) {
        HHOOK hook = ::SetWindowsHookExW(WH_CALLWNDPROCRET, AnswerShownBox, nullptr, ::GetCurrentThreadId());
        for (int i = 0, tried = 0; i < kSamples && tried < 10 * kSamples; ++tried) {
            const int row = tried % std::max(1, m_grid.GetItemCount());
            const POINT point = CellPoint(row, kHelpColumn, 0.5);
            Settle();
            g_boxDrawnAt = 0;
            const double start = Now();
            Press(point);
            if (g_boxDrawnAt == 0) continue;  // a row without help
            samples.handler.push_back(g_boxDrawnAt - start);
            samples.withRepaint.push_back(g_boxDrawnAt - start);
            ReferenceBox(referenceBoxes);
            ++i;
        }
        ::UnhookWindowsHookEx(hook);
    }

    void ReferenceBox(Samples& samples) {
        Settle();
        g_boxDrawnAt = 0;
        const double start = Now();
        // The system's modal loop shows its box only once the queue is empty:
        // an answer to its activation must not end it before.
        g_answerActivatedBox = false;
        ::DialogBoxParamW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_MESSAGE_BOX), m_main.m_hWnd,
                          ReferenceBoxProc, 0);
        g_answerActivatedBox = true;
        if (g_boxDrawnAt == 0) return;
        samples.handler.push_back(g_boxDrawnAt - start);
        samples.withRepaint.push_back(g_boxDrawnAt - start);
    }

    void EmptyMessages(Samples& samples) {
        for (int i = 0; i < kSamples; ++i) Time(samples, [&] { m_grid.SendMessage(WM_NULL); });
    }

private:
    // Whatever earlier work left in the queue is handled before the next sample.
    void Settle() {
        Pump();
        ::RedrawWindow(m_main.m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    CUpdaterDlg& m_main;
    CConfigListCtrl& m_grid;
};

struct Kinds {
    Samples check, list, help, referenceBox, empty;
};

void Append(Samples& into, const Samples& from) {
    into.handler.insert(into.handler.end(), from.handler.begin(), from.handler.end());
    into.withRepaint.insert(into.withRepaint.end(), from.withRepaint.begin(), from.withRepaint.end());
}

void PrintKind(const char* name, const Samples& samples, const Samples& empty) {
    if (samples.handler.empty()) {
        printf("  %-12s no cell of this kind\n", name);
        return;
    }
    const double reference = Percentile(empty.handler, 0.5);
    const double median = Percentile(samples.handler, 0.5), p90 = Percentile(samples.handler, 0.9);
    printf("  %-12s median %7.2f ms, 90th %7.2f ms (ratio to empty %8.0f); with repaint median %7.2f, 90th %7.2f ms"
           " (%zu samples)\n",
           name, median, p90, median / reference, Percentile(samples.withRepaint, 0.5),
           Percentile(samples.withRepaint, 0.9), samples.handler.size());
}

void Print(const char* title, const Kinds& kinds) {
    printf("%s: empty message median %.4f ms, 90th %.4f ms\n", title, Percentile(kinds.empty.handler, 0.5),
           Percentile(kinds.empty.handler, 0.9));
    PrintKind("check press", kinds.check, kinds.empty);
    PrintKind("list choice", kinds.list, kinds.empty);
    PrintKind("help press", kinds.help, kinds.empty);
    PrintKind("reference box", kinds.referenceBox, kinds.empty);
    if (!kinds.help.handler.empty() && !kinds.referenceBox.handler.empty())
        printf("  help press to the reference box (median): ratio %.2f\n",
               Percentile(kinds.help.handler, 0.5) / Percentile(kinds.referenceBox.handler, 0.5));
}

// Starts the program on a unit of the model, recognises it through NEXT, opens
// DEVICE SETTING and times each kind there.
bool MeasureModel(sim::Simulator& machine, const sim::UnitOptions& unit, Kinds& all) {
    wchar_t name[16];
    swprintf(name, 16, L"unit%04X", unit.model);
    sim::AddModelUnit(machine, name, unit, L"");
    CUpdaterDlg main;
    if (!main.Create(CUpdaterDlg::IDD)) return false;
    main.ShowWindow(SW_SHOW);
    bool reached = PumpUntil([&] { return main.m_nPage == PAGE_WELCOME && !main.m_bBusy; });
    main.m_pageSelection.m_bUpdateChecked = TRUE;
    if (reached) {
        main.m_nTargetModel = unit.model;
        main.ShowRecognitionPage(TRUE, nullptr, 0);
        main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_NEXT, BN_CLICKED));
        reached = PumpUntil([&] { return main.m_nPage == PAGE_FIRMWARE_UPDATE && !main.m_bBusy; });
    }
    if (reached) {
        main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BTN_DEVICE_SETTING, BN_CLICKED));
        reached = PumpUntil([&] { return main.m_nPage == PAGE_DEVICE_SETTING; });
    }
    Kinds kinds;
    if (reached) {
        Bench bench(main);
        bench.EmptyMessages(kinds.empty);
        bench.CheckPresses(kinds.check);
        bench.ListChoices(kinds.list);
        bench.HelpPresses(kinds.help, kinds.referenceBox);
        char title[64];
        snprintf(title, sizeof title, "Model 0x%04X, %d grid rows", unit.model,
                 main.m_pageDeviceSetting.m_listSettings.GetItemCount());
        Print(title, kinds);
        Append(all.check, kinds.check);
        Append(all.list, kinds.list);
        Append(all.help, kinds.help);
        Append(all.referenceBox, kinds.referenceBox);
        Append(all.empty, kinds.empty);
    } else {
        printf("Model 0x%04X: DEVICE SETTING not reached (page %d)\n", unit.model, main.m_nPage);
    }
    // Ended without its close handling, so the program writes no settings file.
    main.m_bBusy = FALSE;
    main.DestroyWindow();
    machine.Remove(name);
    return reached;
}

}  // namespace

int main() {
    // The program's own update check goes to a closed local port, not the maker's server.
    SetEnvironmentVariableW(L"DEVMGR_SERVER_URL", L"http://127.0.0.1:9/");
    sim::Simulator machine(1000);
    sim::ScopedBinding binding(machine);
    HHOOK hook = ::SetWindowsHookExW(WH_CBT, AnswerActivatedBox, nullptr, ::GetCurrentThreadId());
    // Families of different grids: the 1023-byte HID form with list I, a
    // small 0x3110, a 0x5510 and a 0x6838 of the newest grids.
    sim::UnitOptions units[4];
    units[0].model = 0x4210;
    units[0].version = {2, 2, 0, 0};
    units[0].capabilities = {3, 6, 0};
    units[1].model = 0x3110;
    units[2].model = 0x5510;
    units[3].model = 0x6838;
    Kinds all;
    bool everyModel = true;
    for (const sim::UnitOptions& unit : units) everyModel = MeasureModel(machine, unit, all) && everyModel;
    ::UnhookWindowsHookEx(hook);
    Print("All models", all);
    const double reference = Percentile(all.empty.handler, 0.5);
    printf("Ratios to the empty message (median): check press %.0f, list choice %.0f, help press %.0f; "
           "help press to the reference box %.2f\n",
           Percentile(all.check.handler, 0.5) / reference, Percentile(all.list.handler, 0.5) / reference,
           Percentile(all.help.handler, 0.5) / reference,
           Percentile(all.help.handler, 0.5) / Percentile(all.referenceBox.handler, 0.5));
    return everyModel ? 0 : 1;
}
