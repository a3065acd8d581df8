#pragma once
// Menus: a menu object destroys the menu it loaded or attached; FromHandle
// answers a lasting stand-in that never destroys its menu.
#include <windows.h>
#include "framework/Object.h"

class CWnd;

class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)
public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    HMENU GetSafeHmenu() const { return m_hMenu; }
    operator HMENU() const { return m_hMenu; }

    static CMenu* FromHandle(HMENU menu);
    BOOL Attach(HMENU menu);
    HMENU Detach();
    // A menu resource of the program.
    BOOL LoadMenu(UINT resourceId);
    BOOL DestroyMenu();

    // The pop-up at `position`, nullptr when that entry has none.
    CMenu* GetSubMenu(int position) const;
    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    BOOL AppendMenu(UINT flags, UINT_PTR id = 0, const wchar_t* text = nullptr);
    // `position` is a command id or, with MF_BYPOSITION, an index.
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR newId = 0, const wchar_t* text = nullptr);
    // Shows the menu as a pop-up at screen point (x, y); `owner` receives the command.
    BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, LPCRECT ignored = nullptr);

private:
    bool m_standIn = false;
};
