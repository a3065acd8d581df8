#include "framework/ListView.h"
#include "framework/StandIns.h"

// Registers the run-time class records, so IsKindOf can tell a header object from a plain CWnd, as
// GetHeaderCtrl does.
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// The item record the insert and set messages take.
LVITEMW ItemRecord(int index, int subItem, UINT mask, const wchar_t* text, int image, UINT state, UINT stateMask,
                   LPARAM param) {
    LVITEMW item = {};
    item.mask = mask;
    item.iItem = index;
    item.iSubItem = subItem;
    // A null text is sent as an empty string. The cast only satisfies the record's non-const
    // field, since the insert and set messages read the text.
    item.pszText = const_cast<wchar_t*>(text ? text : L"");
    item.iImage = image;
    item.state = state;
    item.stateMask = stateMask;
    item.lParam = param;
    return item;
}

}  // namespace

CHeaderCtrl* CHeaderCtrl::StandInFor(HWND hwnd) {
    return StandInMap<HWND, CHeaderCtrl>::Instance().Get(
        hwnd,
        [](HWND wrapped) {
            CHeaderCtrl* header = new CHeaderCtrl;
            header->m_hWnd = wrapped;
            header->m_temporary = true;
            return header;
        },
        [](HWND wrapped) { return ::IsWindow(wrapped) != FALSE; });
}

int CListCtrl::InsertColumn(int column, const wchar_t* heading, int format, int width, int subItem) {
    LVCOLUMNW description = {};
    description.mask = LVCF_FMT | LVCF_TEXT;
    description.fmt = format;
    description.pszText = const_cast<wchar_t*>(heading ? heading : L"");
    // Each optional field is sent only with its mask bit; without that bit the control ignores cx
    // and iSubItem.
    if (width != -1) {
        description.mask |= LVCF_WIDTH;
        description.cx = width;
    }
    if (subItem != -1) {
        description.mask |= LVCF_SUBITEM;
        description.iSubItem = subItem;
    }
    return InsertColumn(column, &description);
}

int CListCtrl::InsertColumn(int column, const LVCOLUMNW* description) {
    return static_cast<int>(
        SendMessage(LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(description)));
}

int CListCtrl::InsertItem(const LVITEMW* item) {
    return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

int CListCtrl::InsertItem(int index, const wchar_t* text) { return InsertItem(LVIF_TEXT, index, text, 0, 0, 0, 0); }

int CListCtrl::InsertItem(UINT mask, int index, const wchar_t* text, UINT state, UINT stateMask, int image,
                          LPARAM param) {
    const LVITEMW item = ItemRecord(index, 0, mask, text, image, state, stateMask, param);
    return InsertItem(&item);
}

BOOL CListCtrl::SetItem(const LVITEMW* item) {
    return static_cast<BOOL>(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

BOOL CListCtrl::SetItem(int index, int subItem, UINT mask, const wchar_t* text, int image, UINT state,
                        UINT stateMask, LPARAM param) {
    const LVITEMW item = ItemRecord(index, subItem, mask, text, image, state, stateMask, param);
    return SetItem(&item);
}

BOOL CListCtrl::SetItemText(int index, int subItem, const wchar_t* text) {
    LVITEMW item = {};
    item.iSubItem = subItem;
    item.pszText = const_cast<wchar_t*>(text ? text : L"");
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

CString CListCtrl::GetItemText(int index, int subItem) const {
    // The control answers with the length it copied; a full buffer may mean
    // the text was cut, so grow until it fits.
    CString text;
    // Example: a 300-character text first copies 255 characters into 256 slots. That equals
    // capacity - 1, so it is taken as possibly cut, and the second pass with 512 slots copies 300
    // and returns. A missing item copies 0 and gives empty text.
    for (int capacity = 256;; capacity *= 2) {
        LVITEMW item = {};
        item.iSubItem = subItem;
        item.cchTextMax = capacity;
        item.pszText = text.GetBufferSetLength(capacity);
        int copied = static_cast<int>(
            SendMessage(LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
        if (copied < capacity - 1) {
            text.ReleaseBuffer(copied);
            return text;
        }
    }
}

BOOL CListCtrl::GetSubItemRect(int index, int subItem, int area, CRect& rect) const {
    // LVM_GETSUBITEMRECT reads its inputs from the rectangle itself: top carries the sub-item and
    // left the area flag, and the answer overwrites both.
    rect.top = subItem;
    rect.left = area;
    return static_cast<BOOL>(
        SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(static_cast<RECT*>(&rect))));
}

BOOL CListCtrl::GetItemRect(int index, LPRECT rect, UINT area) const {
    // LVM_GETITEMRECT likewise takes the area in left before it fills the rectangle.
    rect->left = static_cast<LONG>(area);
    return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
    LVHITTESTINFO info = {};
    info.pt = point;
    // Only pt is set before the call. The control fills flags, which reach the caller only when it
    // passed a pointer for them.
    int index = HitTest(&info);
    if (flags) *flags = info.flags;
    return index;
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    LVITEMW item = {};
    item.state = state;
    item.stateMask = mask;
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    if (!header) return nullptr;
    // The object that subclassed the header when there is one, so its own
    // handlers stay in charge.
    CWnd* owner = FromHandlePermanent(header);
    if (owner && owner->IsKindOf(RUNTIME_CLASS(CHeaderCtrl))) return static_cast<CHeaderCtrl*>(owner);
    return CHeaderCtrl::StandInFor(header);
}
