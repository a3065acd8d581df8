/*
 * Implements the thin control wrappers, most of which forward to window messages. Two helpers
 * shared by list and combo boxes send an item text with its index, and read one back with a length
 * query followed by a text query. The bitmap button keeps up to four bitmaps and paints in
 * DrawItem by copying the one its item state selects. The tooltip wrapper builds its tool
 * description in ToolInfo, which serves both adding a tool and updating its text.
 */
#include "framework/Controls.h"
#include <richedit.h>

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)
IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CRichEditCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace {

// Replaces the bitmap with the resource, or leaves it empty for id 0.
BOOL Reload(CBitmap& bitmap, UINT resourceId) {
    bitmap.DeleteObject();
    // The old bitmap is deleted first, so a failed load also leaves it empty.
    return resourceId == 0 || bitmap.LoadBitmap(resourceId);
}

// Sends an item text (empty for none) with its index; answers the control's index or error code.
int SendItemText(const CWnd& control, UINT message, int index, const wchar_t* text) {
    return static_cast<int>(
        control.SendMessage(message, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text ? text : L"")));
}

// Reads an item text through a length and a text message pair.
CString ItemText(const CWnd& control, UINT lengthMessage, UINT textMessage, int index) {
    int length = static_cast<int>(control.SendMessage(lengthMessage, static_cast<WPARAM>(index)));
    // Zero and the negative error code both give an empty string without sending the text message.
    if (length <= 0) return CString();
    CString text;
    // One extra character holds the terminating null the control writes after the text.
    control.SendMessage(textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.GetBuffer(length + 1)));
    text.ReleaseBuffer();
    return text;
}

}  // namespace

// A state showing the up picture keeps no copy of its own: drawing falls back
// to the up bitmap, so the picture is decoded once.
BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled) {
    // Any state id equal to up becomes 0, so Reload leaves that state's bitmap empty.
    const auto own = [up](UINT id) { return id == up ? 0 : id; };
    // Each Reload runs before the && with the running result, so every state is reloaded even
    // after an earlier failure; an up id of 0 alone fails the whole call.
    BOOL loaded = Reload(m_bitmap, up) && up != 0;
    loaded = Reload(m_bitmapSel, own(down)) && loaded;
    loaded = Reload(m_bitmapFocus, own(focus)) && loaded;
    return Reload(m_bitmapDisabled, own(disabled)) && loaded;
}

void CBitmapButton::SizeToContent() {
    BITMAP info = {};
    if (!m_bitmap.GetBitmap(&info)) return;
    SetWindowPos(nullptr, 0, 0, info.bmWidth, info.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT item) {
    CBitmap* bitmap = &m_bitmap;
    const UINT state = item->itemState;
    // Selected wins over focused, and focused over disabled; a state whose bitmap is empty falls
    // through to the next test and finally to the up bitmap.
    if ((state & ODS_SELECTED) && m_bitmapSel.m_hObject) bitmap = &m_bitmapSel;
    else if ((state & ODS_FOCUS) && m_bitmapFocus.m_hObject) bitmap = &m_bitmapFocus;
    else if ((state & ODS_DISABLED) && m_bitmapDisabled.m_hObject) bitmap = &m_bitmapDisabled;
    if (!bitmap->m_hObject) return;

    CDC* target = CDC::FromHandle(item->hDC);
    CDC memory;
    if (!memory.CreateCompatibleDC(target)) return;
    // The previous bitmap is selected back after the copy, so the bitmap is not left selected in
    // the memory DC.
    CBitmap* previous = memory.SelectObject(bitmap);
    const CRect area(item->rcItem);
    target->BitBlt(area.left, area.top, area.Width(), area.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(previous);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)));
}

HBITMAP CStatic::GetBitmap() const { return reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)); }

void CEdit::SetSel(int start, int end, BOOL noScroll) {
    // EM_SETSEL takes the start in wParam and the end in lParam; the caret is scrolled into view
    // unless noScroll is set.
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
    if (!noScroll) SendMessage(EM_SCROLLCARET);
}

void CEdit::GetSel(int& start, int& end) const {
    DWORD first = 0, last = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    start = static_cast<int>(first);
    end = static_cast<int>(last);
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, MSFTEDIT_CLASS, L"", style, rect, parent, id);
}

int CListBox::AddString(const wchar_t* text) { return SendItemText(*this, LB_ADDSTRING, 0, text); }
int CListBox::InsertString(int index, const wchar_t* text) { return SendItemText(*this, LB_INSERTSTRING, index, text); }
void CListBox::GetText(int index, CString& text) const { text = ItemText(*this, LB_GETTEXTLEN, LB_GETTEXT, index); }

int CComboBox::AddString(const wchar_t* text) { return SendItemText(*this, CB_ADDSTRING, 0, text); }
int CComboBox::InsertString(int index, const wchar_t* text) { return SendItemText(*this, CB_INSERTSTRING, index, text); }

void CComboBox::GetLBText(int index, CString& text) const {
    text = ItemText(*this, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateEx(0, L"SCROLLBAR", L"", style, rect, parent, id);
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL redraw) {
    // The call answers TRUE whatever ::SetScrollInfo returns.
    info->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, SB_CTL, info, redraw);
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask) const {
    info->cbSize = sizeof(SCROLLINFO);
    info->fMask = mask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, info);
}

BOOL CImageList::Create(UINT bitmapId, int width, int grow, COLORREF mask) {
    // Any list held before is destroyed first, so Create can be called again.
    DeleteImageList();
    m_hImageList = ImageList_LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(bitmapId), width, grow, mask,
                                        IMAGE_BITMAP, LR_CREATEDIBSECTION);
    return m_hImageList != nullptr;
}

BOOL CImageList::Create(int width, int height, UINT flags, int initial, int grow) {
    DeleteImageList();
    m_hImageList = ImageList_Create(width, height, flags, initial, grow);
    return m_hImageList != nullptr;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    // -1 matches what ImageList_AddMasked itself answers on failure.
    if (!m_hImageList || !bitmap) return -1;
    return ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(bitmap->m_hObject), mask);
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT style) {
    return m_hImageList && dc && ImageList_Draw(m_hImageList, image, dc->m_hDC, point.x, point.y, style);
}

BOOL CImageList::DeleteImageList() {
    // The handle is cleared before destroying, so a second call returns FALSE instead of
    // destroying twice.
    if (!m_hImageList) return FALSE;
    HIMAGELIST list = m_hImageList;
    m_hImageList = nullptr;
    return ImageList_Destroy(list);
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    // TTS_ALWAYSTIP shows tips even when the parent window is not active.
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | style, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, AfxGetSafeHwnd(parent), nullptr);
}

namespace {

// A tool is a child window (named by its handle, owned by its parent) or,
// with an id, an area of a window.
TTTOOLINFOW ToolInfo(CWnd* wnd, UINT_PTR id, const wchar_t* text) {
    TTTOOLINFOW info = {};
    info.cbSize = TTTOOLINFOW_V2_SIZE;   // understood by every version of the control
    HWND hwnd = AfxGetSafeHwnd(wnd);
    // With id 0 the tool is the window itself: it is registered on its parent and identified by
    // the child's handle.
    if (id == 0) {
        info.hwnd = ::GetParent(hwnd);
        info.uFlags = TTF_IDISHWND;
        info.uId = reinterpret_cast<UINT_PTR>(hwnd);
    } else {
        info.hwnd = hwnd;
        info.uId = id;
    }
    info.lpszText = const_cast<wchar_t*>(text ? text : L"");
    return info;
}

}  // namespace

BOOL CToolTipCtrl::AddTool(CWnd* wnd, const wchar_t* text, LPCRECT rect, UINT_PTR id) {
    TTTOOLINFOW info = ToolInfo(wnd, id, text);
    // The rect matters only for a tool with an id; a window tool takes the window's own area.
    if (rect) info.rect = *rect;
    // The control would keep a second tool for the same window; callers
    // register their tools again after a language change.
    SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

// The window and id must match those given to AddTool, since the control finds its tool by them.
void CToolTipCtrl::UpdateTipText(const wchar_t* text, CWnd* wnd, UINT_PTR id) {
    TTTOOLINFOW info = ToolInfo(wnd, id, text);
    SendMessage(TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}
