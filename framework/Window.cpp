#include "framework/Window.h"
#include "framework/Exceptions.h"
#include "framework/StandIns.h"
#include <cassert>
#include <cwchar>
#include <mutex>
#include <string>
#include <unordered_map>
#include <exception>

const CRuntimeClass CObject::classCObject = {"CObject", nullptr};
IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

const MessageMap* CCmdTarget::GetThisMessageMap() {
    // The entry list ends at once on its message-0 terminator, and the null base ends
    // DispatchThroughMap's climb, so every class's map chain stops here.
    static const MessageMapEntry entries[] = {{0, 0, 0, 0, nullptr}};
    static const MessageMap map = {nullptr, entries};
    return &map;
}

namespace {

// The message being handled on this thread, for Default().
struct CurrentMessage {
    CWnd* wnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// Points at the CurrentMessage on StandardWindowProc's stack; each nested call saves the outer
// pointer and restores it when its handler returns.
thread_local CurrentMessage* t_current = nullptr;
// The object whose window CreateEx is making on this thread.
thread_local CWnd* t_creating = nullptr;

bool IsCtlColor(UINT message) { return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC; }

// Map lookups use one key for the whole WM_CTLCOLOR* family.
UINT MapKeyOf(UINT message) {
    // For example WM_CTLCOLOREDIT gives WM_CTLCOLORMSGBOX, and WM_REFLECT_BASE + WM_CTLCOLOREDIT
    // gives WM_REFLECT_BASE + WM_CTLCOLORSTATIC, so one map entry keyed on either family key
    // catches all seven messages of that family.
    if (IsCtlColor(message)) return WM_CTLCOLORMSGBOX;
    if (message >= WM_REFLECT_BASE && IsCtlColor(message - WM_REFLECT_BASE)) return WM_REFLECT_BASE + WM_CTLCOLORSTATIC;
    return message;
}

}  // namespace

// Process-wide map of handles to objects, so any thread can find the main
// window from a page's handle.
struct WindowRegistry {
    std::mutex lock;
    std::unordered_map<HWND, CWnd*> permanent;

    static WindowRegistry& Get() {
        static WindowRegistry* registry = new WindowRegistry;   // lives past static destruction
        return *registry;
    }
    CWnd* Find(HWND hwnd) {
        std::lock_guard<std::mutex> guard(lock);
        auto it = permanent.find(hwnd);
        return it == permanent.end() ? nullptr : it->second;
    }
    void Add(HWND hwnd, CWnd* wnd) {
        std::lock_guard<std::mutex> guard(lock);
        permanent[hwnd] = wnd;
    }
    void Remove(HWND hwnd, CWnd* wnd) {
        std::lock_guard<std::mutex> guard(lock);
        auto it = permanent.find(hwnd);
        // The entry goes only if it still names this object, so detaching an old owner leaves a
        // newer owner of the same handle registered.
        if (it != permanent.end() && it->second == wnd) permanent.erase(it);
    }
};

#ifndef NDEBUG
// No sibling of `child` carries its id; the remembered child stands for the id only then.
bool IsOnlyChildWithId(HWND parent, HWND child, int id) {
    for (HWND sibling = ::GetWindow(parent, GW_CHILD); sibling; sibling = ::GetWindow(sibling, GW_HWNDNEXT))
        if (sibling != child && ::GetDlgCtrlID(sibling) == id) return false;
    return true;
}
#endif

// The child a window found for a control id. Wine answers GetDlgItem by
// asking its server for the parent's children, a round trip per call, and a
// page that re-texts and shows its controls on every click asks for dozens.
// A remembered child is used while it is still the parent's child with that
// id, which the process answers by itself.
struct ChildRegistry {
    std::mutex lock;
    // Entries may go stale; Find checks each one before use, and a parent's whole list is dropped
    // when the parent gets WM_NCDESTROY.
    std::unordered_map<HWND, std::unordered_map<int, HWND>> byParent;

    static ChildRegistry& Get() {
        static ChildRegistry* registry = new ChildRegistry;   // lives past static destruction
        return *registry;
    }
    HWND Find(HWND parent, int id) {
        HWND child = Remembered(parent, id);
        // A remembered handle counts only while it is still a window, still this parent's direct
        // child and still has the id; otherwise GetDlgItem is asked again and its answer replaces
        // the entry.
        if (child && ::IsWindow(child) && ::GetAncestor(child, GA_PARENT) == parent && ::GetDlgCtrlID(child) == id) {
            assert(IsOnlyChildWithId(parent, child, id));
            return child;
        }
        child = ::GetDlgItem(parent, id);
        assert(!child || IsOnlyChildWithId(parent, child, id));
        std::lock_guard<std::mutex> guard(lock);
        // A miss is not remembered, so an id with no child costs a GetDlgItem call every time.
        if (child) byParent[parent][id] = child;
        return child;
    }
    void Forget(HWND parent) {
        std::lock_guard<std::mutex> guard(lock);
        byParent.erase(parent);
    }

private:
    HWND Remembered(HWND parent, int id) {
        std::lock_guard<std::mutex> guard(lock);
        const auto children = byParent.find(parent);
        if (children == byParent.end()) return nullptr;
        const auto child = children->second.find(id);
        return child == children->second.end() ? nullptr : child->second;
    }
};

// Searches the class's own map first, then each base map in turn, entries in written order; the
// first entry whose dispatch function returns true ends the search, while one that returns false
// lets later entries and base maps try.
BOOL CCmdTarget::DispatchThroughMap(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const UINT key = MapKeyOf(message);
    const bool byControl = key == WM_COMMAND || key == WM_NOTIFY;
    const bool reflected = key == WM_REFLECT_BASE + WM_COMMAND || key == WM_REFLECT_BASE + WM_NOTIFY;
    for (const MessageMap* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const MessageMapEntry* entry = map->entries; entry->message; ++entry) {
            if (entry->message != key) continue;
            // Command and notify entries also need the code and an id in firstId..lastId: an entry
            // for code BN_CLICKED with ids 1000 to 1005 takes a click from control 1003, not from
            // 1006.
            if (byControl && (entry->code != code || id < entry->firstId || id > entry->lastId)) continue;
            // A reflected command or notification reaches the control's own object with id 0, so
            // only the code is compared.
            if (reflected && entry->code != code) continue;
            if (entry->dispatch(this, message, wParam, lParam, result)) return TRUE;
        }
    }
    return FALSE;
}

HWND AfxGetSafeHwnd(const CWnd* wnd) { return wnd ? wnd->m_hWnd : nullptr; }
HINSTANCE AfxGetInstanceHandle() { return ::GetModuleHandleW(nullptr); }
HINSTANCE AfxGetResourceHandle() { return ::GetModuleHandleW(nullptr); }

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() {
    if (m_hWnd && !m_temporary) {
        HWND hwnd = m_hWnd;
        if (m_superProc) UnsubclassWindow();
        else Detach();
        ::DestroyWindow(hwnd);
    }
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    if (CWnd* owner = FromHandlePermanent(hwnd)) return owner;
    // A stand-in stays in its map even when an object takes the window over
    // later, so a pointer handed out earlier never dangles.
    return StandInMap<HWND, CWnd>::Instance().Get(
        hwnd,
        [](HWND wrapped) {
            CWnd* wnd = new CWnd;
            wnd->m_hWnd = wrapped;
            wnd->m_temporary = true;
            return wnd;
        },
        [](HWND wrapped) { return ::IsWindow(wrapped) != FALSE; });
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) { return hwnd ? WindowRegistry::Get().Find(hwnd) : nullptr; }

BOOL CWnd::Attach(HWND hwnd) {
    // Another object already bound to hwnd is not checked for; Add replaces its registry entry
    // with this one.
    if (!hwnd || m_hWnd) return FALSE;
    m_hWnd = hwnd;
    WindowRegistry::Get().Add(hwnd, this);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hwnd = m_hWnd;
    if (hwnd) WindowRegistry::Get().Remove(hwnd, this);
    m_hWnd = nullptr;
    return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
    if (!Attach(hwnd)) return FALSE;
    // The object is registered before the procedure changes, so the first message through
    // StandardWindowProc already finds it.
    WNDPROC previous = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::StandardWindowProc)));
    // A window already running StandardWindowProc, as every class from AfxRegisterWndClass does,
    // keeps no super procedure; storing it would make DefWindowProc call back into
    // StandardWindowProc.
    if (previous != &CWnd::StandardWindowProc) m_superProc = previous;
    PreSubclassWindow();
    return TRUE;
}

// The child found is remembered as GetDlgItem remembers it: a page that binds
// its controls looks many of them up again by id.
BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    HWND control = ChildRegistry::Get().Find(AfxGetSafeHwnd(parent), static_cast<int>(id));
    return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    // The previous procedure is put back only if SubclassWindow replaced it; the handle is
    // unregistered either way.
    if (m_hWnd && m_superProc)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superProc));
    m_superProc = nullptr;
    return Detach();
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU idOrMenu, LPVOID param) {
    // The outer value is saved and put back so that a window made by CreateEx inside another's
    // creation messages, such as a child made while its parent is being created, binds to its own
    // object and hands the outer one back afterwards.
    CWnd* outer = t_creating;
    t_creating = this;
    HWND hwnd = ::CreateWindowExW(exStyle, className, windowName, style, x, y, width, height, parent, idOrMenu,
                                  AfxGetInstanceHandle(), param);
    t_creating = outer;
    if (!hwnd) return FALSE;
    // Classes that are not ours never passed through our procedure: take them over now.
    if (m_hWnd != hwnd) SubclassWindow(hwnd);
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, LPVOID param) {
    // For rect {10, 20, 110, 70} the window is placed at (10, 20), 100 wide and 50 high; the
    // control id travels in the menu argument, where CreateWindowExW takes it for child windows.
    return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, AfxGetSafeHwnd(parent),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::Create(const wchar_t* className, const wchar_t* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id) {
    return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id);
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    HWND hwnd = m_hWnd;
    BOOL destroyed = ::DestroyWindow(hwnd);
    // A window we never subclassed gets no WM_NCDESTROY through us.
    if (m_hWnd == hwnd && !::IsWindow(hwnd)) Detach();
    return destroyed;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CALLBACK CWnd::StandardWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* wnd = WindowRegistry::Get().Find(hwnd);
    // Messages sent from inside CreateWindowExW arrive before any registry entry exists; they bind
    // the window to the object CreateEx marked unless that object already has a window, so a
    // second window of our class made directly inside those handlers gets the default procedure
    // instead.
    if (!wnd && t_creating && !t_creating->m_hWnd) {
        wnd = t_creating;
        wnd->Attach(hwnd);
    }
    if (!wnd) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    CurrentMessage current{wnd, message, wParam, lParam};
    // Saved and restored around the handler, so a message sent to any window during it leaves
    // Default() pointing at this message again afterwards.
    CurrentMessage* outer = t_current;
    t_current = &current;
    LRESULT result = 0;
    // A fault in one handler must not take the program down silently or
    // unwind through the system's code.
    try {
        result = wnd->WindowProc(message, wParam, lParam);
    } catch (CException* e) {
        e->Delete();
        ::OutputDebugStringW(L"unhandled class-library exception in a window handler");
    } catch (const std::exception& e) {
        ::OutputDebugStringA(e.what());
    } catch (...) {
        ::OutputDebugStringW(L"unhandled exception in a window handler");
    }
    t_current = outer;
    // WM_NCDESTROY is the window's last message: once its handler has run, the remembered children
    // of this window as parent are dropped, and PostNcDestroy is called last, after which nothing
    // here touches wnd.
    if (message == WM_NCDESTROY) {
        ChildRegistry::Get().Forget(hwnd);
        WNDPROC super = wnd->m_superProc;
        // Only an object still bound to this handle restores the original procedure and is
        // unregistered; one detached or rebound during the handler is left as it is.
        if (wnd->m_hWnd == hwnd) {
            if (super) ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(super));
            wnd->m_superProc = nullptr;
            wnd->Detach();
        }
        wnd->PostNcDestroy();
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    *result = 0;
    // Command and notify messages take their own routing and never reach the generic map lookup or
    // the reflection below; for WM_COMMAND the stored result stays 0.
    if (message == WM_COMMAND) return OnCommand(wParam, lParam);
    if (message == WM_NOTIFY) return OnNotify(wParam, lParam, result);
    if (DispatchThroughMap(message, 0, 0, wParam, lParam, *result)) return TRUE;
    // Unhandled owner-draw and colour requests go to the control's object.
    if (message == WM_DRAWITEM)
        return ReflectToChild(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)->hwndItem, message, wParam, lParam, result);
    if (message == WM_MEASUREITEM) {
        // WM_MEASUREITEM carries no window handle, so the child is found by the control id in
        // wParam, through GetDlgItem directly rather than the cache.
        HWND child = ::GetDlgItem(m_hWnd, static_cast<int>(wParam));
        return child && ReflectToChild(child, message, wParam, lParam, result);
    }
    if (IsCtlColor(message)) return ReflectToChild(reinterpret_cast<HWND>(lParam), message, wParam, lParam, result);
    return FALSE;
}

BOOL CWnd::ReflectToChild(HWND child, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    CWnd* control = FromHandlePermanent(child);
    return control && control != this && control->OnChildNotify(message, wParam, lParam, result);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND control = reinterpret_cast<HWND>(lParam);
    LRESULT result = 0;
    // The control's own object gets the first chance; only what it leaves comes to this window's
    // map.
    if (control && ReflectToChild(control, WM_COMMAND, wParam, lParam, &result)) return TRUE;
    // Without a control handle, HIWORD(wParam) is 1 for an accelerator and 0 for a menu; it is
    // dropped so both match entries of code 0.
    UINT code = control ? HIWORD(wParam) : 0;
    return DispatchThroughMap(WM_COMMAND, code, LOWORD(wParam), wParam, lParam, result);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header) return FALSE;
    if (ReflectToChild(header->hwndFrom, WM_NOTIFY, wParam, lParam, result)) return TRUE;
    return DispatchThroughMap(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom), wParam, lParam, *result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    LRESULT reflected = 0;
    if (message == WM_DRAWITEM) {
        // Without owner drawing this returns FALSE and the parent falls back to its default
        // procedure; when handled, the result is TRUE, the value these messages expect from a
        // window that processed them.
        if (!HandlesOwnerDraw()) return FALSE;
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        *result = TRUE;
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        if (!HandlesOwnerDraw()) return FALSE;
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        *result = TRUE;
        return TRUE;
    }
    UINT code = 0;
    if (message == WM_COMMAND) code = HIWORD(wParam);
    if (message == WM_NOTIFY) code = reinterpret_cast<NMHDR*>(lParam)->code;
    // The control's map is searched under WM_REFLECT_BASE + message with the message's code and id
    // 0; its result goes back to the parent only when an entry claimed it, and *result is
    // untouched otherwise.
    if (!DispatchThroughMap(WM_REFLECT_BASE + message, code, 0, wParam, lParam, reflected)) return FALSE;
    *result = reflected;
    return TRUE;
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* wnd, UINT) {
    CurrentMessage* current = t_current;
    LRESULT result = 0;
    // The handler's parameters lack the original wParam and lParam, so they come from the message
    // this thread is handling; the brush is what the control's reflected handler returned.
    if (current && wnd && ReflectToChild(wnd->m_hWnd, current->message, current->wParam, current->lParam, &result))
        return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT drawItem) {
    LRESULT result = 0;
    if (drawItem && ReflectToChild(drawItem->hwndItem, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(drawItem), &result))
        return;
    Default();
}

void CWnd::OnMeasureItem(int id, LPMEASUREITEMSTRUCT measureItem) {
    LRESULT result = 0;
    HWND child = ::GetDlgItem(m_hWnd, id);
    if (child && ReflectToChild(child, WM_MEASUREITEM, id, reinterpret_cast<LPARAM>(measureItem), &result)) return;
    Default();
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_superProc) return ::CallWindowProcW(m_superProc, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    CurrentMessage* current = t_current;
    // Called outside a message of this object, say while handling another window's message, it
    // does nothing and gives 0.
    if (!current || current->wnd != this) return 0;
    return DefWindowProc(current->message, current->wParam, current->lParam);
}

// An equal text is not set again: setting it redraws the window for nothing.
void CWnd::SetWindowText(const wchar_t* text) {
    if (!text) text = L"";
    const int length = ::GetWindowTextLengthW(m_hWnd);
    // The window is read back only when the lengths match, as a different length already means a
    // different text.
    if (length == static_cast<int>(wcslen(text))) {
        std::wstring shown(static_cast<size_t>(length) + 1, L'\0');
        ::GetWindowTextW(m_hWnd, shown.data(), length + 1);
        if (wcscmp(shown.c_str(), text) == 0) return;
    }
    ::SetWindowTextW(m_hWnd, text);
}

void CWnd::GetWindowText(CString& text) const { text = GetWindowText(); }

CString CWnd::GetWindowText() const {
    int length = ::GetWindowTextLengthW(m_hWnd);
    CString text;
    ::GetWindowTextW(m_hWnd, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    return text;
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE)); }

static BOOL ModifyLong(HWND hwnd, int index, DWORD remove, DWORD add, UINT flags) {
    DWORD style = static_cast<DWORD>(::GetWindowLongW(hwnd, index));
    DWORD changed = (style & ~remove) | add;
    // Nothing is written and FALSE is returned when the value would not change, e.g. when adding a
    // bit already set or removing one already clear.
    if (style == changed) return FALSE;
    ::SetWindowLongW(hwnd, index, static_cast<LONG>(changed));
    // Non-zero flags are added to a SetWindowPos that neither moves, sizes, reorders nor
    // activates, so a caller can pass SWP_FRAMECHANGED to apply a frame change.
    if (flags)
        ::SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) { return ModifyLong(m_hWnd, GWL_STYLE, remove, add, flags); }
BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) { return ModifyLong(m_hWnd, GWL_EXSTYLE, remove, add, flags); }

CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(ChildRegistry::Get().Find(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetOwner() const { return FromHandle(::GetWindow(m_hWnd, GW_OWNER)); }
CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }

CWnd* CWnd::GetParentOwner() const {
    HWND at = m_hWnd;
    while (at && (::GetWindowLongW(at, GWL_STYLE) & WS_CHILD)) at = ::GetParent(at);
    return FromHandle(at);
}
CWnd* CWnd::GetWindow(UINT command) const { return FromHandle(::GetWindow(m_hWnd, command)); }
void CWnd::SetDlgItemText(int id, const wchar_t* text) { ::SetDlgItemTextW(m_hWnd, id, text ? text : L""); }

int CWnd::GetDlgItemText(int id, CString& text) const {
    HWND item = ChildRegistry::Get().Find(m_hWnd, id);
    // A missing control gives empty text and 0; the lookup goes through the same cache as
    // GetDlgItem.
    text = item ? FromHandle(item)->GetWindowText() : CString();
    return text.GetLength();
}

void CWnd::CheckDlgButton(int id, UINT check) { ::CheckDlgButton(m_hWnd, id, check); }
UINT CWnd::IsDlgButtonChecked(int id) const { return ::IsDlgButtonChecked(m_hWnd, id); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    return ::SetWindowPos(m_hWnd, AfxGetSafeHwnd(insertAfter), x, y, cx, cy, flags);
}

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }

void CWnd::ScreenToClient(LPRECT rect) const {
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::ClientToScreen(LPRECT rect) const {
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(&rect->right));
}

void CWnd::MapDialogRect(LPRECT rect) const { ::MapDialogRect(m_hWnd, rect); }

CWnd* CWnd::ChildWindowFromPoint(POINT point) const { return FromHandle(::ChildWindowFromPoint(m_hWnd, point)); }

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::InvalidateRect(LPCRECT rect, BOOL erase) { ::InvalidateRect(m_hWnd, rect, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
BOOL CWnd::RedrawWindow(LPCRECT rect, HRGN region, UINT flags) { return ::RedrawWindow(m_hWnd, rect, region, flags); }
void CWnd::SetRedraw(BOOL redraw) { ::SendMessageW(m_hWnd, WM_SETREDRAW, redraw, 0); }

HICON CWnd::SetIcon(HICON icon, BOOL big) {
    return reinterpret_cast<HICON>(
        ::SendMessageW(m_hWnd, WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, TIMERPROC proc) { return ::SetTimer(m_hWnd, id, elapse, proc); }
BOOL CWnd::KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        ::SendMessageW(child, message, wParam, lParam);
        if (deep) FromHandle(child)->SendMessageToDescendants(message, wParam, lParam, deep);
    }
}

const wchar_t* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon) {
    // One class per distinct combination; the name encodes it, as the
    // registered name must outlive every window of the class.
    static std::mutex lock;
    static std::unordered_map<std::wstring, std::wstring>* names = new std::unordered_map<std::wstring, std::wstring>;
    CString name;
    // The style in hexadecimal and each handle become part of the name, so equal arguments find
    // the class registered before.
    name.Format(L"DevMgrWnd:%x:%p:%p:%p", classStyle, cursor, background, icon);
    std::lock_guard<std::mutex> guard(lock);
    auto found = names->find(name.str());
    if (found != names->end()) return found->second.c_str();
    WNDCLASSW wc = {};
    wc.style = classStyle;
    wc.lpfnWndProc = &CWnd::StandardWindowProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.hIcon = icon;
    wc.lpszClassName = name;
    ::RegisterClassW(&wc);
    // std::unordered_map never moves its elements when it grows, so the pointer returned stays
    // valid for the life of the process, as the map is never freed.
    return names->emplace(name.str(), name.str()).first->second.c_str();
}
