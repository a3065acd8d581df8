#include "tests/framework/TestHost.h"

namespace {

// Looks the item up by command ID, not by position, into a 128-character buffer.
CString Caption(HMENU menu, UINT command) {
    wchar_t text[128] = {};
    ::GetMenuStringW(menu, command, text, 128, MF_BYCOMMAND);
    return text;
}

}  // namespace

TEST(Menu, SystemMenuTakesAppendedAndRecaptionedCommands) {
    TestHost host;
    CMenu* system = host.window.GetSystemMenu(FALSE);
    ASSERT_NE(nullptr, system);
    const int before = system->GetMenuItemCount();
    ASSERT_TRUE(system->AppendMenu(MF_SEPARATOR));
    // Command ID 16 is the one later recaptioned and looked up by Caption.
    ASSERT_TRUE(system->AppendMenu(MF_STRING, 16, L"&About Updater..."));
    EXPECT_EQ(before + 2, system->GetMenuItemCount());
    EXPECT_EQ(CString(L"&About Updater..."), Caption(system->m_hMenu, 16));

    ASSERT_TRUE(system->ModifyMenu(16, MF_BYCOMMAND | MF_STRING, 16, L"À propos..."));
    EXPECT_EQ(CString(L"À propos..."), Caption(system->m_hMenu, 16));
    EXPECT_EQ(system, host.window.GetSystemMenu(FALSE));
}

TEST(Menu, AnOwnedMenuIsDestroyedWithItsObjectAndAStandInNever) {
    HMENU bar = ::CreateMenu();
    HMENU popup = ::CreatePopupMenu();
    ::AppendMenuW(popup, MF_STRING, 32780, L"About...");
    ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), L"menu");
    {
        CMenu menu;
        // From here on, `menu` owns the bar, and leaving the block must destroy it.
        ASSERT_TRUE(menu.Attach(bar));
        CMenu* sub = menu.GetSubMenu(0);
        ASSERT_NE(nullptr, sub);
        EXPECT_EQ(popup, sub->m_hMenu);
        EXPECT_EQ(sub, menu.GetSubMenu(0));
        // The bar has only one popup, at index 0, and the popup holds just a string item, so both
        // lookups give null.
        EXPECT_EQ(nullptr, menu.GetSubMenu(1));
        EXPECT_EQ(nullptr, sub->GetSubMenu(0));
    }
    EXPECT_FALSE(::IsMenu(bar));

    HMENU kept = ::CreatePopupMenu();
    {
        CMenu menu;
        menu.Attach(kept);
        // Detach returns the handle and releases ownership, so the menu outlives its object and
        // the test destroys it itself.
        EXPECT_EQ(kept, menu.Detach());
    }
    EXPECT_TRUE(::IsMenu(kept));
    ::DestroyMenu(kept);
}
