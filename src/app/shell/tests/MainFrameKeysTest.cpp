// The frame's keys, its left-edge click, the clipboard watch with the stock-code input dialog, the
// management pane and the toolbox, offscreen, through the frame's messages and the clipboard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "MainFrameFixture.h"
#include "app/ShellMessages.h"
#include "app/WindowRegistry.h"
#include "app/shell/BackupDlg.h"
#include "app/shell/ClipboardMonitorDlg.h"
#include "app/shell/MyToolBoxButton.h"
#include "app/shell/MyToolBoxPage.h"
#include "app/tests/FakeWindowOpeners.h"
#include "foundation/FileHelpers.h"
#include "platform/ui/AfxIds.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/tests/KeyHeld.h"
#include "res/FrameRes.h"
#include "res/ShellDialogRes.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"

namespace {

// Sends the WM_COMMAND that a button sends its parent when clicked. The control itself gets no
// click, so a check box keeps its state and the test must set it beforehand. A missing control
// fails the test but ends only this helper; the caller goes on.
void Click(CWnd& parent, UINT id)
{
    CWnd* control = parent.GetDlgItem(static_cast<int>(id));
    ASSERT_NE(control, nullptr) << id;
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(control->GetSafeHwnd()));
}

// The system options are global and outlive a test, so the fixture copies them before changing
// anything and puts them back at the end.
class MainFrameKeysTest : public MainFrameFixture {
protected:
    MainFrameKeysTest() : m_options(g_Options.System)
    {
        SetOptionValue(EOption::ClipboardMonitor, 0);
    }
    // The frame goes here, not in the base's destructor, so that it ends while the fake openers
    // still exist and before the options are put back. The base's own DestroyFrame then finds no
    // frame and only pumps messages.
    ~MainFrameKeysTest() override
    {
        DestroyFrame();
        SetOptionValue(EOption::ClipboardMonitor, 0);
        g_Options.System = m_options;
    }
    // Recognition needs both steps: the option switched on and the frame joined to the watch by
    // the message. The watch test below shows that either one alone finds nothing.
    void Watch()
    {
        SetOptionValue(EOption::ClipboardMonitor, 1);
        m_frame->SendMessage(WM_CLIPBOARD_WATCH, 1, 0);
    }
    // The messages are pumped after the copy, so that what the change sets off has run before the
    // test looks at the dialog.
    void Copy(const std::string& text)
    {
        SetClipboardText(text);
        Settle();
    }
    // A click as the frame's pre-translation sees it, at a point of the frame's client area.
    BOOL ClickAt(CPoint point)
    {
        // Non-client mouse messages carry screen coordinates, so the point is converted first and
        // then given both in lParam and in the message's own point. A negative x, such as the -4
        // used below, survives as a signed 16-bit word.
        m_frame->ClientToScreen(&point);
        MSG msg{m_frame->GetSafeHwnd(), WM_NCLBUTTONDOWN, 0, MAKELPARAM(point.x, point.y), 0, point};
        return m_frame->PreTranslateMessage(&msg);
    }
    CClipboardMonitorDlg& Dialog() { return m_frame->GetClipboardMonitor(); }
    std::string CountText()
    {
        std::string text;
        Dialog().GetDlgItemText(IDC_CBM_COUNT, text);
        return text;
    }
    // Finds or makes the custom type and its first block, so that a second call gives the same
    // block instead of adding another.
    CStkBlock& SelfBlock()
    {
        CStkType* custom = m_store->GetCustomType();
        if (!custom) {
            custom = m_store->NewUserType("自選股");
            m_store->SetCustomType(custom);
        }
        return custom->GetBlockCount() > 0 ? *custom->GetBlock(0) : *custom->AddBlock("自選股");
    }

    tagSYSTEM_OPTIONS m_options;
    CFakeWindowOpeners m_openers;
};

// The commands a window gets, as its hook sees them.
class CCommandWatcher : public CWnd {
public:
    std::vector<UINT> commands;

protected:
    void OnHookedMessage(CWnd*, UINT message, WPARAM wParam, LPARAM) override
    {
        // The low word is the command's id; the notification code in the high word is dropped, so
        // menu, key and button commands look alike here.
        if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
    }
};

}  // namespace

TEST_F(MainFrameKeysTest, OneKeyKeysSendTheirCommandOncePerPress)
{
    struct tagKEY {
        UINT vk;
        bool alt;
        UINT command;
    };
    // The rows marked true are pressed with Alt held besides Ctrl and go as WM_SYSKEYDOWN, the
    // others with Ctrl alone as WM_KEYDOWN.
    const tagKEY keys[] = {{VK_INSERT, false, ID_ONE_KEY_BUY_OPEN},   {VK_PRIOR, false, ID_ONE_KEY_SELL_OPEN},
                           {VK_NEXT, false, ID_ONE_KEY_BUY_CLOSE},    {VK_DELETE, false, ID_ONE_KEY_SELL_CLOSE},
                           {VK_F1, true, ID_ONE_KEY_F1},              {VK_F2, true, ID_ONE_KEY_F2},
                           {VK_F11, true, ID_ONE_KEY_F11},            {VK_F12, true, ID_ONE_KEY_F12}};
    MakeFrame();
    CCommandWatcher watcher;
    ASSERT_TRUE(watcher.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    m_frame->HookMessages(&watcher);
    CKeyHeld ctrl(VK_CONTROL);
    for (const tagKEY& key : keys) {
        // Held only for this pass of the loop, so that Alt is up again before the next key.
        std::unique_ptr<CKeyHeld> alt = key.alt ? std::make_unique<CKeyHeld>(VK_MENU) : nullptr;
        const UINT message = key.alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        MSG press{m_frame->GetSafeHwnd(), message, key.vk, 1, 0, {}};
        // Bit 30 of lParam says that the key was already down, which is how Windows marks
        // auto-repeat. The press has 1, a repeat count of one with the bit clear; the repeat has
        // 0x40000001.
        MSG repeat{m_frame->GetSafeHwnd(), message, key.vk, 1 | (LPARAM{1} << 30), 0, {}};
        watcher.commands.clear();
        EXPECT_TRUE(m_frame->PreTranslateMessage(&press)) << key.command;
        EXPECT_TRUE(m_frame->PreTranslateMessage(&repeat)) << "a held key is eaten";
        // One command after both messages: the repeat was eaten without sending a second. Nothing
        // is pumped in between, so the command must have gone out before PreTranslateMessage
        // returned.
        EXPECT_EQ(watcher.commands, std::vector<UINT>{key.command});
    }
    // The watcher is a local and the frame lives until the fixture ends, so the hook has to come
    // off before the watcher goes.
    m_frame->UnhookMessages(&watcher);
    watcher.DestroyWindow();
}

TEST_F(MainFrameKeysTest, CtrlQOpensTheOptionsBoardAndTheKeyGoesOn)
{
    MakeFrame();
    // The same message is used twice, first without Ctrl, to show that the modifier and not the
    // letter opens the board.
    MSG msg{m_frame->GetSafeHwnd(), WM_KEYDOWN, 'Q', 0, 0, {}};
    EXPECT_FALSE(m_frame->PreTranslateMessage(&msg));
    EXPECT_TRUE(m_openers.boards.empty());
    CKeyHeld ctrl(VK_CONTROL);
    EXPECT_FALSE(m_frame->PreTranslateMessage(&msg));  // the focused window still gets the key
    EXPECT_EQ(m_openers.boards.size(), 1u);
}

// Keys typed into a modal dialog walk up to the frame, its owner: while the dialog is up none of
// the frame's keys runs its command (Ctrl+A typed in an edit opened the alert window over the
// dialog), and the key goes on to the dialog's control. Once it is closed they run again.
TEST_F(MainFrameKeysTest, TheFramesKeysWaitWhileAModalDialogIsUp)
{
    struct tagKEY {
        const char* name;
        UINT vk;
        BYTE held;
        UINT command;  // 0: a key of the frame's own code, not a command
    };
    const tagKEY keys[] = {{"Shift+W", 'W', VK_SHIFT, ID_VIEW_WORKSPACE},
                           {"Ctrl+Insert", VK_INSERT, VK_CONTROL, ID_ONE_KEY_BUY_OPEN},
                           {"Ctrl+Q", 'Q', VK_CONTROL, 0}};
    MakeFrame();
    CCommandWatcher watcher;
    ASSERT_TRUE(watcher.CreateEx(0, nullptr, nullptr, WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    m_frame->HookMessages(&watcher);
    // The modifier is held only while the walk runs. The walk starts at the target window and
    // climbs through its parents to the frame, so a dialog's key reaches the frame's
    // pre-translation too.
    auto press = [&](const tagKEY& key, HWND target) {
        CKeyHeld held(key.held);
        MSG msg{target, WM_KEYDOWN, key.vk, 1, 0, {}};
        return CWnd::WalkPreTranslateTree(m_frame->GetSafeHwnd(), &msg);
    };
    for (const tagKEY& key : keys) {
        SCOPED_TRACE(key.name);
        watcher.commands.clear();
        m_openers.boards.clear();
        // Starts as true so that a hook that never ran fails the check below instead of passing
        // it.
        bool walked = true;
        // The hook stands in for the user: it presses the key while the dialog is up and then
        // closes it, so that DoModal returns.
        CDialog::SetModalHook([&](CDialog& dialog) {
            walked = press(key, dialog.GetSafeHwnd()) != FALSE;
            dialog.EndDialog(IDCANCEL);
        });
        CBackupDlg(m_frame).DoModal();
        // The hook refers to this pass's locals, so it must not outlive them.
        CDialog::SetModalHook({});
        EXPECT_FALSE(walked);  // the dialog's control gets it
        EXPECT_TRUE(watcher.commands.empty());
        EXPECT_TRUE(m_openers.boards.empty());

        // The same key again with no dialog up. Without this half, a key that never worked would
        // pass the checks above.
        press(key, m_frame->GetSafeHwnd());
        Settle();
        // Ctrl+Q sends no command the watcher could see, so its row is judged by the board it
        // opened.
        if (key.command)
            EXPECT_EQ(watcher.commands, std::vector<UINT>{key.command});
        else
            EXPECT_EQ(m_openers.boards.size(), 1u);
    }
    m_frame->UnhookMessages(&watcher);
    watcher.DestroyWindow();
}

TEST_F(MainFrameKeysTest, AClickAtTheLeftEdgeTogglesTheManagementPaneOffTheDockedBars)
{
    CMainFrame& frame = MakeFrame();
    CMFCToolBar& period = frame.GetPeriodBar();
    // A toolbar at the left covers part of the edge zone, which gives the table below a point that
    // is near the edge and yet must not toggle.
    period.EnableDocking(CBRS_ALIGN_ANY);
    frame.DockPane(&period, AFX_IDW_DOCKBAR_LEFT);
    frame.ShowPane(&period, TRUE, FALSE, FALSE);
    Settle();
    CRect left;
    period.GetWindowRect(&left);
    frame.ScreenToClient(&left);
    // The rectangle just taken is of use only if the bar really docked at the left, so the test
    // stops here otherwise.
    ASSERT_EQ(period.GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    CRect menu;
    frame.GetMenuBar().GetWindowRect(&menu);
    frame.ScreenToClient(&menu);
    CRect client;
    frame.GetClientRect(&client);
    // A height in the client area clear of the menu bar: half way down, or the menu's bottom if
    // that is lower. In a client area 760 high with a menu ending at 25 it is 380.
    const int below = std::max(menu.bottom, client.top + client.Height() / 2);
    struct Case {
        bool maximised;
        CPoint point;
        bool toggles;
    } const cases[] = {
        {false, {0, below}, false},   // restored: the edge zone starts at 1
        {false, {5, below}, true},
        {false, {9, below}, false},
        {false, {5, menu.CenterPoint().y}, false},  // on the menu bar
        {false, left.CenterPoint(), false},         // on a toolbar docked at the left
        {true, {0, below}, true},
        {true, {-4, below}, true},
        {true, {0, client.top - 1}, false},  // above the client area
    };
    for (const Case& c : cases) {
        frame.ShowWindow(c.maximised ? SW_MAXIMIZE : SW_RESTORE);
        Settle();
        ASSERT_EQ(frame.IsZoomed() != FALSE, c.maximised);
        // Read afresh for each case, because a toggle in one case carries over to the next. What
        // counts is whether the pane changed, not whether it is shown.
        const BOOL shown = frame.GetWorkspace().IsVisible();
        // The return value says whether the frame ate the click. It must agree with the change of
        // the pane checked below, so a click that does not toggle also goes on to its window.
        EXPECT_EQ(ClickAt(c.point) != FALSE, c.toggles) << c.point.x << "," << c.point.y << " " << c.maximised;
        Settle();
        EXPECT_EQ(frame.GetWorkspace().IsVisible() != shown, c.toggles) << c.point.x << "," << c.point.y;
    }
    // A tool window of the frame over its edge keeps its clicks.
    frame.ShowWindow(SW_RESTORE);
    Dialog().ShowRestored();
    // The point that toggled the pane in the restored frame, now aimed at the dialog.
    // WM_LBUTTONDOWN carries coordinates of its target's client area, hence the way through the
    // screen's.
    CPoint edge(5, below);
    frame.ClientToScreen(&edge);
    Dialog().ScreenToClient(&edge);
    MSG msg{Dialog().GetSafeHwnd(), WM_LBUTTONDOWN, 0, MAKELPARAM(edge.x, edge.y), 0, {}};
    EXPECT_FALSE(frame.PreTranslateMessage(&msg));
}

TEST_F(MainFrameKeysTest, TheWatchRecognisesCopiedSecuritiesOnceEachWhileTheOptionIsOn)
{
    const StkHandle tsmc = AddStk("TW", "2330");
    tsmc->SetName("台積電");
    AddStk("TW", "2317");
    MakeFrame();
    Copy("2330");
    // The dialog's window is not made until something is recognised, so a missing window shows
    // that the copy went unnoticed.
    EXPECT_FALSE(::IsWindow(Dialog().GetSafeHwnd()));  // not watching
    Watch();
    Watch();  // the menu and the dialog both turned it on: joined once
    ASSERT_TRUE(m_frame->IsWatchingClipboard());
    // Code and name of the same security in one text give one entry, not two.
    Copy("2330 台積電");
    ASSERT_TRUE(::IsWindow(Dialog().GetSafeHwnd()));
    EXPECT_EQ(Dialog().GetStks(), StkArray{tsmc});
    // A full-width space inside the name must neither add a second entry nor drop the one already
    // there.
    Copy("台　積電");
    EXPECT_EQ(Dialog().GetStks(), StkArray{tsmc});
    EXPECT_EQ(CountText(), "已經識別 1 個股票");

    // The frame is still joined to the watch here; the option alone holds the recognition back.
    SetOptionValue(EOption::ClipboardMonitor, 0);  // off: nothing found
    Copy("2317");
    EXPECT_EQ(Dialog().GetStks().size(), 1u);
    Watch();
    m_frame->SendMessage(WM_CLIPBOARD_WATCH, 0, 0);  // one leave undoes the single join
    EXPECT_FALSE(m_frame->IsWatchingClipboard());
    // The reverse case: the option is on but the frame has left the watch, so the list still holds
    // one security.
    SetOptionValue(EOption::ClipboardMonitor, 1);
    Copy("2317");
    EXPECT_EQ(Dialog().GetStks().size(), 1u);
}

TEST_F(MainFrameKeysTest, TheDialogKeepsOneRecognitionOnAndAddsEveryListedSecurity)
{
    StkArray stks;
    for (const char* code : {"2330", "2317", "2454"}) stks.push_back(AddStk("TW", code));
    CStkBlock& self = SelfBlock();
    MakeFrame();
    int pickers = 0;
    // Counts the modal dialogs and cancels each, so a picker cannot hold up the test.
    CDialog::SetModalHook([&pickers](CDialog& dialog) {
        ++pickers;
        dialog.EndDialog(IDCANCEL);
    });
    Dialog().ShowRestored();
    Click(Dialog(), IDC_CBM_ADD_BLOCK);  // an empty list opens no picker
    EXPECT_EQ(pickers, 0);

    // Click does not untick the box, so the state is set by hand as it stands after the user
    // clears the last ticked one. The handler then stores codes as off and must switch names on,
    // in the option and in the box.
    g_Options.System.bClipboardNames = 0;
    Dialog().CheckDlgButton(IDC_CBM_NAMES, BST_UNCHECKED);
    Dialog().CheckDlgButton(IDC_CBM_CODES, BST_UNCHECKED);
    Click(Dialog(), IDC_CBM_CODES);
    EXPECT_EQ(g_Options.System.bClipboardCodes, 0);
    EXPECT_EQ(g_Options.System.bClipboardNames, 1);
    EXPECT_EQ(Dialog().IsDlgButtonChecked(IDC_CBM_NAMES), BST_CHECKED);

    // The securities are put in directly, without the clipboard; Refresh then brings the list
    // control up to date.
    for (const StkHandle& stk : stks) Dialog().AddStk(stk);
    Dialog().Refresh();
    auto* list = static_cast<CListCtrl*>(Dialog().GetDlgItem(IDC_CBM_LIST));
    // One row of three is selected, yet all three must land in the block, in the order they were
    // added: the selection does not narrow the button's work.
    list->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    Click(Dialog(), IDC_CBM_ADD_SELF);
    EXPECT_EQ(self.GetStks(), stks);
    Click(Dialog(), IDC_CBM_ADD_BLOCK);
    // One picker in total: adding to the self-chosen block opened none, and the picker comes now
    // that the list is not empty.
    EXPECT_EQ(pickers, 1);
}

TEST_F(MainFrameKeysTest, TheBackupFolderFallsBackToTheInstallationsBackup)
{
    // The dialog object is asked without being shown. A new one is made for each check, after the
    // option has been set.
    g_Options.System.strBackupPath.clear();
    EXPECT_EQ(CBackupDlg().GetBackupPath(), GetAppDir() + "\\BACKUP");
    g_Options.System.strBackupPath = "D:\\saved";
    EXPECT_EQ(CBackupDlg().GetBackupPath(), "D:\\saved");
}

// ---- the management pane

TEST_F(MainFrameKeysTest, TheFormulaTabComesFirstThoughTheBlockTreeIsMadeFirst)
{
    std::vector<EWorkspaceTree> made;
    std::vector<CWindowRegistry::WorkspaceWindow> kept;
    // The kinds must stand in the order of their enum values, because the loop that puts the
    // factories back uses the index in kept as the kind.
    for (EWorkspaceTree kind : {EWorkspaceTree::formulas, EWorkspaceTree::blocks, EWorkspaceTree::drawings}) {
        kept.push_back(CWindowRegistry::FindWorkspaceTree(kind));
        ASSERT_TRUE(kept.back()) << static_cast<int>(kind);
        // Each factory is wrapped in one that notes its kind and then calls the original, so the
        // frame still gets real trees.
        CWindowRegistry::RegisterWorkspaceTree(kind, [&made, kind, create = kept.back()](CWnd& parent) {
            made.push_back(kind);
            return create(parent);
        });
    }
    CMainFrame& frame = MakeFrame();
    // The wrappers refer to the local list made, so the originals go back as soon as the frame has
    // its trees.
    for (size_t i = 0; i < kept.size(); ++i) CWindowRegistry::RegisterWorkspaceTree(static_cast<EWorkspaceTree>(i), kept[i]);
    // The order of making differs from the order of the tabs: blocks are made before formulas, but
    // the texts below put formulas first.
    EXPECT_EQ(made, (std::vector{EWorkspaceTree::blocks, EWorkspaceTree::formulas, EWorkspaceTree::drawings}));
    CWorkspaceBar& pane = frame.GetWorkspace();
    ASSERT_EQ(pane.GetTabCount(), 3);
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        char text[32] = {};
        TCITEM item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof(text);
        pane.GetTabCtrl().GetItem(i, &item);
        texts.emplace_back(text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"公式", "板塊", "畫線"}));
    // The first tab is also the one shown at the start, though its tree was made second.
    EXPECT_EQ(pane.GetTabTree(), pane.FindTree(EWorkspaceTree::formulas));
}

TEST_F(MainFrameKeysTest, ARightClickOnEmptyTreeSpaceSelectsNothingAndEscapeGivesTheFocusBack)
{
    CMainFrame& frame = MakeFrame();
    CWorkspaceBar& pane = frame.GetWorkspace();
    pane.ShowTab(1);
    auto* tree = dynamic_cast<CTreeCtrl*>(pane.GetTabTree());
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->GetRootItem(), nullptr);
    // Starts with no selection, so that a right click on blank space that picked an item would
    // show.
    tree->SelectItem(nullptr);
    CRect client;
    tree->GetClientRect(&client);
    // Near the bottom left corner, where the tree is expected to have no item.
    CPoint empty(client.left + 5, client.bottom - 3);
    tree->ClientToScreen(&empty);
    // WM_CONTEXTMENU names the clicked window in wParam and gives the point in screen coordinates,
    // so the point was converted first.
    pane.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree->GetSafeHwnd()), MAKELPARAM(empty.x, empty.y));
    EXPECT_EQ(tree->GetSelectedItem(), nullptr);
    CRect first;
    // TRUE asks for the rectangle of the item's text alone, so its centre is sure to hit the
    // label.
    tree->GetItemRect(tree->GetRootItem(), &first, TRUE);
    CPoint onItem = first.CenterPoint();
    tree->ClientToScreen(&onItem);
    pane.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(tree->GetSafeHwnd()), MAKELPARAM(onItem.x, onItem.y));
    EXPECT_EQ(tree->GetSelectedItem(), tree->GetRootItem());

    // Escape is walked from the focused tree up to the frame. It must be eaten on the way, and the
    // focus must end at the frame.
    tree->SetFocus();
    MSG escape{tree->GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    EXPECT_TRUE(CWnd::WalkPreTranslateTree(frame.GetSafeHwnd(), &escape));
    EXPECT_EQ(CWnd::GetFocus(), &frame);
}

// ---- the toolbox

TEST_F(MainFrameKeysTest, TwoToolboxClicksInOneSecondRunOneCommand)
{
    CTestWallClock clock;
    // The clock stands still until the test moves it, so both clicks fall in the same second
    // however slowly the test runs.
    CTestWallClock::Now() = 1700000000;
    int runs = 0;
    const tagREGISTERED_COMMAND* own = CWindowRegistry::FindCommand(32951);  // "小算盤"
    // A copy, because registering the test's handler replaces the entry. If none was registered,
    // an empty one goes back at the end.
    const tagREGISTERED_COMMAND kept = own ? *own : tagREGISTERED_COMMAND{};
    CWindowRegistry::RegisterCommand(32951, {[&runs](CWnd&) { ++runs; }, {}, {}, {}});
    CMainFrame& frame = MakeFrame();
    CToolBoxBar& box = frame.GetToolBox();
    ASSERT_EQ(box.GetPageCount(), 2);
    box.SetActivePage(1);
    CMyToolBoxPage& page = box.GetPage(1);
    ASSERT_EQ(page.GetButtonCount(), CToolBoxBar::ButtonCount(1));
    ASSERT_EQ(CToolBoxBar::CommandOf(1, 18), 32951u);
    const HWND button = page.GetButton(18).GetSafeHwnd();
    // A button's control id is its index plus one, so 19 is button 18. Both clicks go out before
    // the queue is pumped.
    for (int i = 0; i < 2; ++i) page.SendMessage(WM_COMMAND, MAKEWPARAM(19, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    Settle();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(box.GetSelectedItem(1), 18);
    // The page marks the last button run: 18 is checked and 0 is not.
    EXPECT_EQ(page.GetButton(18).GetCheck(), BST_CHECKED);
    EXPECT_EQ(page.GetButton(0).GetCheck(), BST_UNCHECKED);
    // One second later the same button runs again, so the guard goes by time and does not block a
    // repeat for good.
    ++CTestWallClock::Now();
    page.SendMessage(WM_COMMAND, MAKEWPARAM(19, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    Settle();
    EXPECT_EQ(runs, 2);
    // The test's handler refers to the local counter, so it must be replaced before the test
    // returns.
    CWindowRegistry::RegisterCommand(32951, kept);
}

TEST_F(MainFrameKeysTest, APageTallerThanThePaneScrollsOneButtonPerStep)
{
    // Half the usual height, so that the page's buttons do not all fit and it has something to
    // scroll.
    CMainFrame& frame = MakeFrame(1280, 400);
    CToolBoxBar& box = frame.GetToolBox();
    box.SetActivePage(1);
    Settle();
    CMyToolBoxPage& page = box.GetPage(1);
    ASSERT_TRUE(page.CanScrollDown());
    EXPECT_FALSE(page.CanScrollUp());
    // Where button 0 stands before scrolling is the place the first visible button must take after
    // each step.
    CRect top;
    page.GetButton(0).GetWindowRect(&top);
    // After step 1 button 0 is hidden and button 1 is at the top; after step 2 button 1 is hidden
    // and button 2 is there.
    for (int step = 1; step <= 2; ++step) {
        Click(box, CMyToolBox::kScrollDownId);
        EXPECT_EQ(page.GetScrollOffset(), step);
        CRect hidden, first;
        page.GetButton(step - 1).GetWindowRect(&hidden);
        page.GetButton(step).GetWindowRect(&first);
        // A button scrolled away is left with an empty rectangle, not moved above the page.
        EXPECT_TRUE(hidden.IsRectEmpty()) << step;
        EXPECT_EQ(first.top, top.top) << step;
    }
    EXPECT_TRUE(page.CanScrollUp());
    Click(box, CMyToolBox::kScrollUpId);
    EXPECT_EQ(page.GetScrollOffset(), 1);
}

// The buttons show their page's pictures beside their captions. LWSHELL_KEEP_GRABS=1 keeps the
// toolbox's picture in the test's folder.
TEST_F(MainFrameKeysTest, ToolboxButtonsShowTheirPictures)
{
    CMainFrame& frame = MakeFrame();
    CToolBoxBar& box = frame.GetToolBox();
    box.SetActivePage(0);
    Settle();
    if (std::getenv("LWSHELL_KEEP_GRABS")) CWindowGrab::SavePng(box, ".", "toolbox");
    CMyToolBoxButton& first = box.GetPage(0).GetButton(1);  // "存檔備忘錄", unchecked
    std::string caption;
    first.GetWindowText(caption);
    EXPECT_EQ(caption, "存檔備忘錄");
    const tagWINDOW_PICTURE picture = CWindowGrab::Grab(first);
    ASSERT_GT(picture.cx, 20);
    // Exact matches in the leftmost 24 columns, so blended edge pixels do not count. The limit of
    // 60 is just under a solid 8 by 8 patch, which has 64.
    int inPageColour = 0;
    for (int y = 0; y < picture.cy; ++y)
        for (int x = 0; x < 24 && x < picture.cx; ++x) inPageColour += picture.At(x, y) == RGB(0x10, 0xA0, 0xB0);
    EXPECT_GT(inPageColour, 60);  // the second picture's square, at the left
}
