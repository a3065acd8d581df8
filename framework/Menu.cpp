#include "framework/Menu.h"
#include "framework/StandIns.h"
#include "framework/Window.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

CMenu::~CMenu() {
    if (!m_standIn) DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU menu) {
    return StandInMap<HMENU, CMenu>::Instance().Get(
        menu,
        [](HMENU wrapped) {
            CMenu* object = new CMenu;
            object->m_hMenu = wrapped;
            object->m_standIn = true;
            return object;
        },
        [](HMENU wrapped) { return ::IsMenu(wrapped) != FALSE; });
}

BOOL CMenu::Attach(HMENU menu) {
    // Refuses a null handle, and refuses an object that already holds a menu, so the held handle
    // is never overwritten.
    if (!menu || m_hMenu) return FALSE;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU menu = m_hMenu;
    m_hMenu = nullptr;
    return menu;
}

BOOL CMenu::LoadMenu(UINT resourceId) {
    if (m_hMenu) return FALSE;
    return Attach(::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(resourceId)));
}

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) return FALSE;
    return ::DestroyMenu(Detach());
}

CMenu* CMenu::GetSubMenu(int position) const { return FromHandle(::GetSubMenu(m_hMenu, position)); }

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, const wchar_t* text) { return ::AppendMenuW(m_hMenu, flags, id, text); }

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR newId, const wchar_t* text) {
    return ::ModifyMenuW(m_hMenu, position, flags, newId, text);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT) {
    // The rectangle is ignored. TrackPopupMenu's reserved argument is 0, and the owner goes in as
    // its window handle.
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, AfxGetSafeHwnd(owner), nullptr);
}

CMenu* CWnd::GetSystemMenu(BOOL revert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert)); }
