/*
 * Checks menus loaded from a demo resource: reading items, changing them by command or by
 * position, which pop-ups outlive their parent menu, and what a tracked pop-up sends to its owner.
 * The first tests work on menu objects alone, while the tracking tests need an owner window and a
 * running event loop. TrackPopupMenu does not return until the pop-up closes, so a zero-delay
 * timer is queued before the call and acts from inside the pop-up's own loop.
 */
#include "platform/ui/Menu.h"

#include <QTimer>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Wnd.h"

using namespace uitest;

namespace {

// Counts the commands and pop-up notices it gets.
class COwnerWnd : public CWnd {
public:
    std::vector<UINT> commands;
    std::vector<HMENU> popups;

    // Notes the message first and then passes it on, so the default handling and its result stay
    // those of CWnd.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        if (message == WM_INITMENUPOPUP)
            popups.push_back(reinterpret_cast<HMENU>(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Chooses the action of nID in the pop-up that opens next.
void ChooseWhenOpen(UINT nID)
{
    // nID is captured by value because ChooseWhenOpen has returned by the time the timer fires.
    QTimer::singleShot(0, [nID] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (popup == nullptr)
            return;
        if (QAction* action = FindCommand(popup, nID))
            action->trigger();
        // Closes even when no action matched, so a wrong id shows up as a failed expectation
        // instead of a TrackPopupMenu that keeps waiting.
        popup->close();
    });
}

}  // namespace

TEST(Menu, ResourceBuildsPopupsWithTheirItems)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_DEMO_DOC));
    ASSERT_EQ(menu.GetMenuItemCount(), 3);
    EXPECT_EQ(menu.GetMenuItemID(1), static_cast<UINT>(-1));  // a pop-up
    CMenu* edit = menu.GetSubMenu(1);
    ASSERT_NE(edit, nullptr);
    // Positions count separators and nested pop-ups too: 0 is ID_DEMO_ONE, 2 the separator and 5
    // the nested pop-up.
    ASSERT_EQ(edit->GetMenuItemCount(), 6);
    EXPECT_EQ(edit->GetMenuItemID(0), ID_DEMO_ONE);
    EXPECT_EQ(edit->GetMenuItemID(2), 0u);  // the separator
    std::string text;
    edit->GetMenuString(ID_DEMO_ONE, text, MF_BYCOMMAND);
    // The text comes back whole, with the mnemonic mark and the shortcut after the tab.
    EXPECT_EQ(text, "命令一(&1)\tF5");
    CMenu* more = edit->GetSubMenu(5);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->GetMenuItemID(0), ID_DEMO_TWO);
    EXPECT_EQ(menu.GetMenuState(1, MF_BYPOSITION) >> 8, 6u);  // its item count
    CMenu missing;
    EXPECT_FALSE(missing.LoadMenu(12345));
}

TEST(Menu, ItemsChangeByCommandAndPositionDownIntoPopups)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_DEMO_DOC));
    // By command the item is found in the pop-ups too.
    EXPECT_EQ(menu.CheckMenuItem(ID_DEMO_ONE, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    // CheckMenuItem returned the state before the change, so the new state has to be read back
    // separately.
    EXPECT_EQ(menu.GetMenuState(ID_DEMO_ONE, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(menu.EnableMenuItem(ID_DEMO_ONE, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(menu.EnableMenuItem(12345, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(-1));
    CMenu* edit = menu.GetSubMenu(1);
    // Inserting at 0 moves the other items down by one until the new item is removed again.
    EXPECT_TRUE(edit->InsertMenu(0, MF_BYPOSITION | MF_STRING, 40100, "最前"));
    EXPECT_EQ(edit->GetMenuItemID(0), 40100u);
    EXPECT_TRUE(edit->ModifyMenu(40100, MF_BYCOMMAND | MF_STRING, 40101, "改名"));
    EXPECT_EQ(edit->GetMenuItemID(0), 40101u);
    // Called on the top menu although the item sits in a pop-up. With it gone, position 5 is the
    // nested pop-up again.
    EXPECT_TRUE(menu.RemoveMenu(40101, MF_BYCOMMAND));
    EXPECT_EQ(edit->GetMenuItemID(0), ID_DEMO_ONE);
    // A removed pop-up stays the caller's; a deleted one is gone.
    CMenu* more = edit->GetSubMenu(5);
    // The handle is kept because the checks below look the pop-up up after it has left the menu.
    const HMENU hMore = more->GetSafeHmenu();
    EXPECT_TRUE(edit->RemoveMenu(5, MF_BYPOSITION));
    EXPECT_NE(CMenu::FromHandle(hMore), nullptr);
    // With MF_POPUP the id argument carries the menu handle. Five items are left, so the pop-up
    // lands at position 5 again.
    EXPECT_TRUE(edit->AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(hMore), "更多"));
    EXPECT_TRUE(edit->DeleteMenu(5, MF_BYPOSITION));
    EXPECT_EQ(CMenu::FromHandle(hMore), nullptr);
    // The first two ids bound the group and the third gets the mark. ID_DEMO_ONE was checked
    // earlier, so its cleared state below comes from this call.
    EXPECT_TRUE(edit->CheckMenuRadioItem(ID_DEMO_ONE, ID_DEMO_TWO, ID_DEMO_TWO, MF_BYCOMMAND));
    EXPECT_EQ(edit->GetMenuState(ID_DEMO_TWO, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(edit->GetMenuState(ID_DEMO_ONE, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

TEST(Menu, DestroyingTheMenuDestroysItsPopups)
{
    HMENU hPopup = nullptr;
    {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(IDR_DEMO_DOC));
        hPopup = menu.GetSubMenu(0)->GetSafeHmenu();
        EXPECT_NE(CMenu::FromHandle(hPopup), nullptr);
    }
    EXPECT_EQ(CMenu::FromHandle(hPopup), nullptr);
    CMenu kept;
    ASSERT_TRUE(kept.CreatePopupMenu());
    // Detach gives up ownership, so the handle no longer depends on the life of kept; again then
    // takes it over.
    const HMENU hKept = kept.Detach();
    EXPECT_NE(CMenu::FromHandle(hKept), nullptr);
    CMenu again;
    EXPECT_TRUE(again.Attach(hKept));
}

TEST(Menu, TrackPopupMenuPostsTheChosenCommandToItsOwner)
{
    COwnerWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_DEMO_DOC));
    CMenu* edit = menu.GetSubMenu(1);
    ChooseWhenOpen(ID_DEMO_TWO);
    EXPECT_TRUE(edit->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 10, 10, &owner));
    // The opening notice has arrived by the time TrackPopupMenu returns; the command is posted and
    // needs the loop pumped first.
    EXPECT_EQ(owner.popups.front(), edit->GetSafeHmenu());
    ASSERT_TRUE(PumpUntil([&] { return !owner.commands.empty(); }));
    EXPECT_EQ(owner.commands.front(), ID_DEMO_TWO);
    ChooseWhenOpen(ID_DEMO_ONE);
    EXPECT_EQ(static_cast<UINT>(edit->TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 10, 10, &owner)), ID_DEMO_ONE);
    // Gives a wrongly posted command time to arrive, otherwise the unchanged count would prove
    // nothing.
    Settle();
    EXPECT_EQ(owner.commands.size(), 1u);  // returned, not posted
}

// The program asked to end while a pop-up menu is open: the menu closes unchosen and its caller
// goes on before any window goes (the frame's close came while the menu's loop still ran).
TEST(Menu, EndingTheModalLoopsClosesAnOpenPopupUnchosen)
{
    COwnerWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_DEMO_DOC));
    bool open = false;
    QTimer::singleShot(0, [&open] {
        open = QApplication::activePopupWidget() != nullptr;
        CDialog::EndModalLoops();
    });
    bool leftOpen = false;
    QTimer::singleShot(2000, [&leftOpen] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            leftOpen = true;
            popup->close();
        }
    });
    // With TPM_RETURNCMD the result is the chosen id, so 0 means that nothing was chosen.
    EXPECT_EQ(menu.GetSubMenu(1)->TrackPopupMenu(TPM_RETURNCMD, 10, 10, &owner), 0);
    EXPECT_TRUE(open);
    EXPECT_FALSE(leftOpen);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}
