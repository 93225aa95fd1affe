// The main frame's window, status bar and child frames, offscreen, driven through messages and
// commands. LWSHELL_KEEP_GRABS=1 keeps the frame's picture in the test's folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "MainFrameFixture.h"
#include "app/FncDataLink.h"
#include "app/LayoutItem.h"
#include "app/SettingsKeys.h"
#include "app/WindowRegistry.h"
#include "app/shell/ChildListFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MyStatusBar.h"
#include "app/shell/SharedImageLists.h"
#include "app/shell/WorkspaceOptions.h"
#include "foundation/BCGPRegImpl.h"
#include "options/dialogs/CalcOptionDlg.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/sys/RegistryStore.h"
#include "platform/ui/AcceleratorApi.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/PropertyPage.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/TestCmdUI.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowGrab.h"
#include "res/FrameRes.h"
#include "res/OptionSheetRes.h"
#include "screening/BatchCalc.h"
#include "settings/ColorFontSchemes.h"
#include "settings/OptionHandOver.h"
#include "settings/OptionSlots.h"
#include "settings/pickers/SeleStkDlg.h"

namespace {

// A view for the quote list's slot that prints one page (for the print preview).
class CPlainListView : public CRecordingView<CStkViewBase> {
    // The document template creates the view from its run-time class, so the class must support
    // dynamic creation.
    DECLARE_DYNCREATE(CPlainListView)

public:
    EStkViewRole GetStkViewRole() const override { return EStkViewRole::quoteList; }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        // One page is all the preview needs. Returning TRUE lets it go ahead without a printer
        // dialog.
        pInfo->SetMaxPage(1);
        return TRUE;
    }
};
IMPLEMENT_DYNCREATE(CPlainListView, CView)

class MainFrameWindowTest : public MainFrameFixture {
protected:
    MainFrameWindowTest()
    {
        // The securities are added before a test calls MakeFrame, so the board can take the
        // market's index for its first slot as the frame starts.
        m_index = AddStk("TW", "1000");
        m_store.Market("TW").SetIndexStk(m_index);
        m_index->AddFlags(STK_FLAG_INDEX);
        m_stk = AddStk("TW", "2330");
    }
    CMyStatusBar& Bar() { return m_frame->GetStatusBar(); }
    CMyStatusBar::tagBOARD Board()
    {
        // The layout is computed anew on every call, with a device context of the bar to measure
        // text and the pane's present rectangle. A call after a resize therefore shows the new
        // arrangement.
        CClientDC dc(&Bar());
        CRect pane;
        Bar().GetItemRect(CMyStatusBar::kBoardPane, &pane);
        return Bar().LayoutBoard(dc, pane);
    }
    StkHandle m_index, m_stk;
};

TEST_F(MainFrameWindowTest, AFirstStartDocksTheMenuAndTwoToolbarsInOneRowAndHidesThePeriodBar)
{
    CMainFrame& frame = MakeFrame();
    CRect standard, draw;
    frame.GetStandardBar().GetWindowRect(&standard);
    frame.GetDrawBar().GetWindowRect(&draw);
    EXPECT_EQ(frame.GetMenuBar().GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_TOP));
    EXPECT_EQ(frame.GetStandardBar().GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_TOP));
    EXPECT_EQ(frame.GetDrawBar().GetCurrentAlignment(), static_cast<DWORD>(CBRS_ALIGN_TOP));
    EXPECT_TRUE(frame.GetStandardBar().IsVisible());
    EXPECT_TRUE(frame.GetDrawBar().IsVisible());
    EXPECT_FALSE(frame.GetPeriodBar().IsVisible());
    // One row means that the standard bar ends before the drawing bar begins and that both have
    // the same top.
    EXPECT_LE(standard.right, draw.left);
    EXPECT_EQ(standard.top, draw.top);
    EXPECT_TRUE(frame.IsDrawToolBarShown());
    EXPECT_EQ(frame.GetWindowText(), "Lanwisp v5.2");

    // The period bar's command shows it and records it.
    frame.SendMessage(WM_COMMAND, ID_VIEW_PERIODBAR);
    // The command's layout work may still be waiting in the message queue, so the queue is emptied
    // before visibility is checked.
    Settle();
    EXPECT_TRUE(frame.GetPeriodBar().IsVisible());
    EXPECT_EQ(m_workspace.bToolbarPeriod, 1);
}

TEST_F(MainFrameWindowTest, TheAcceleratorOverrideSendsF2AndF11ToTheOrderPlugIn)
{
    // The setting has to be in the registry before MakeFrame, because the frame's own accelerator
    // table is checked right after creation. Each pass therefore builds and destroys a frame of
    // its own.
    for (bool override : {false, true}) {
        SCOPED_TRACE(override);
        {
            CBCGPRegImpl registry(CRegistryStore::CurrentUser());
            ASSERT_TRUE(OpenSettingsKey(registry, CMainFrame::kOrderSettingsKey, true));
            // The value name must be spelled exactly as in the DeleteValue call at the end, or the
            // setting would stay behind for later tests.
            registry.WriteInt("AccelerlatorOverride", override ? 1 : 0);
        }
        CMainFrame& frame = MakeFrame();
        // Room for eight where four are expected, so a surplus entry shows up in the count and is
        // not cut off.
        ACCEL entries[8];
        const int count = CopyAcceleratorTable(frame.GetOwnAccelerators(), entries, 8);
        ASSERT_EQ(count, 4);
        EXPECT_EQ(entries[0].key, VK_F2);
        // F2 opens the quote list and F11 the ex-rights command without the override; with it both
        // keys carry the override commands. The other two entries are the same in both passes.
        EXPECT_EQ(entries[0].cmd, override ? ID_F2_OVERRIDE : ID_QUOTE_LIST);
        EXPECT_EQ(entries[1].key, VK_F11);
        EXPECT_EQ(entries[1].cmd, override ? ID_F11_OVERRIDE : ID_EX_RIGHTS);
        EXPECT_EQ(entries[2].cmd, ID_ALT_S);
        EXPECT_EQ(entries[3].fVirt, FVIRTKEY | FCONTROL);
        EXPECT_EQ(entries[3].key, 'T');
        EXPECT_EQ(entries[3].cmd, ID_ACCOUNT_BOOK);
        // Printing's key is the main menu's, in the frame's table of resource 124.
        std::vector<ACCEL> menuKeys(static_cast<size_t>(CopyAcceleratorTable(frame.m_hAccelTable, nullptr, 0)));
        CopyAcceleratorTable(frame.m_hAccelTable, menuKeys.data(), static_cast<int>(menuKeys.size()));
        EXPECT_TRUE(std::any_of(menuKeys.begin(), menuKeys.end(), [](const ACCEL& a) {
            return a.fVirt == (FVIRTKEY | FCONTROL) && a.key == 'P' && a.cmd == ID_FILE_PRINT;
        }));
        DestroyFrame();
    }
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    // The registry outlasts the test, so the value is removed. The key is opened without creating
    // it, and a failed open leaves nothing to delete.
    if (OpenSettingsKey(registry, CMainFrame::kOrderSettingsKey, false)) registry.DeleteValue("AccelerlatorOverride");
}

TEST_F(MainFrameWindowTest, AMenuBarWithoutHelpGainsOneHoldingOnlyTheTipOfTheDay)
{
    CMainFrame& frame = MakeFrame();
    CMenu bare;
    bare.CreateMenu();
    CMenu file;
    file.CreatePopupMenu();
    file.AppendMenu(MF_STRING, ID_APP_EXIT, "離開(&X)");
    // Detach gives the popup's handle to the bar, which destroys it with itself. Otherwise both
    // CMenu objects would own it.
    bare.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.Detach()), "系統(&S)");
    frame.SendMessage(WM_INITMENU, reinterpret_cast<WPARAM>(bare.GetSafeHmenu()));
    // One menu went in and two come out: the handler for WM_INITMENU appended the help menu at
    // position 1.
    ASSERT_EQ(bare.GetMenuItemCount(), 2);
    std::string text;
    bare.GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_EQ(text, "說明(&H)");
    ASSERT_NE(bare.GetSubMenu(1), nullptr);
    EXPECT_EQ(bare.GetSubMenu(1)->GetMenuItemCount(), 1);
    EXPECT_EQ(bare.GetSubMenu(1)->GetMenuItemID(0), ID_TIP_OF_DAY);

    // The program's own help menu already begins with the tip: it is left alone.
    CMenu own;
    own.LoadMenu(IDR_MAINFRAME);
    // Help is the last popup of the bar. Its length is taken before the message, so an added
    // second tip would show as one item more.
    const int items = own.GetSubMenu(own.GetMenuItemCount() - 1)->GetMenuItemCount();
    frame.SendMessage(WM_INITMENU, reinterpret_cast<WPARAM>(own.GetSafeHmenu()));
    EXPECT_EQ(own.GetSubMenu(own.GetMenuItemCount() - 1)->GetMenuItemCount(), items);
}

TEST_F(MainFrameWindowTest, TheBoardShowsTheIndexByItsMarketAndAnUntradedSecurityAtItsPreviousClose)
{
    tagSTK_REPORT& index = m_index->GetReport();
    index.fPrevClose = 17000;
    index.fLast = 17100.5f;
    index.fChange = 100.5f;
    index.fChangeRate = 0.59f;
    // The board shows amounts in units of a hundred million (億): 25,000,000,000 becomes 250.00.
    index.fAmount = 2.5e10f;
    tagSTK_REPORT& stock = m_stk->GetReport();
    stock.fPrevClose = 580;
    // No last price and no volume make the security untraded. The board then shows its previous
    // close, 580.00, with a change of +0.00 in the normal colour.
    stock.fLast = 0;
    stock.fVolume = 0;
    CMainFrame& frame = MakeFrame();
    // The second slot is filled by hand; the first already holds the index, as the "TW1000;TW2330"
    // below confirms.
    Bar().SetBoardStock(1, m_stk);
    const CMyStatusBar::tagBOARD board = Board();
    std::vector<std::pair<std::string, COLORREF>> texts;
    for (const auto& t : board.texts) texts.emplace_back(t.text, t.color);
    const COLORREF normal = g_ColorFontSchemes.GetTextColor();
    const COLORREF rise = g_ColorFontSchemes.GetRiseColor();
    // Text and colour are compared together and in drawing order. The price takes the rise colour
    // from the positive change, while the percentage beside it stays normal. The index ends with
    // its amount, the stock with its volume.
    const std::vector<std::pair<std::string, COLORREF>> wanted = {
        {CMyStatusBar::kProviderText, rise},
        {"上市", normal}, {"17100.50 +100.50", rise}, {"0.59%", normal}, {"250.00億", normal},
        {"股2330", normal}, {"580.00 +0.00", normal}, {"0.00%", normal}, {"0", normal},
    };
    EXPECT_EQ(texts, wanted);
    // Each strength bar consists of two parts and eight ticks, ten rectangles, so two bars make
    // 20.
    EXPECT_EQ(board.bars.size(), 2u * (2 + 8));  // two strength bars with their eight ticks
    EXPECT_EQ(frame.GetStatusBar().GetBoardStocksText(), "TW1000;TW2330");

    // A narrow window leaves the strength bars out.
    frame.MoveWindow(0, 0, 360, 300);
    Settle();
    EXPECT_TRUE(Board().bars.empty());
}

// The last updated security's pane holds the whole name with its arrow: a longer one widens the
// pane (the futures' "台指期02月↑" was cut to "台指02月2"), a shorter one keeps the width.
TEST_F(MainFrameWindowTest, TheLastChangePaneShowsTheWholeNameAndNeverNarrows)
{
    CMainFrame& frame = MakeFrame();
    const int first = Bar().GetPaneWidth(CMyStatusBar::kStatusPane);
    // Measures the bare text in the default GUI font, without margins, so it is the least width a
    // pane needs to show the whole text.
    auto width = [&](const std::string& text) {
        CClientDC dc(&Bar());
        dc.SelectStockObject(DEFAULT_GUI_FONT);
        return dc.GetTextExtent(text).cx;
    };
    struct tagCASE {
        const char* text;
        int sign;
        bool wider;  // than the pane before
    };
    // The order matters, as each row is compared with the pane the row before left. The short text
    // keeps the starting width, the long one widens the pane, and the last, shorter again, must
    // not shrink it.
    const tagCASE cases[] = {{"A =", 0, false}, {"台指期貨近月02月↑", 1, true}, {"台泥↓", -1, false}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.text);
        const int before = Bar().GetPaneWidth(CMyStatusBar::kStatusPane);
        Bar().ShowLastChange(c.text, c.sign);
        Settle();
        const int now = Bar().GetPaneWidth(CMyStatusBar::kStatusPane);
        EXPECT_EQ(now > before, c.wider);
        // Two lower limits at once: never below the starting width, and never below the present
        // text.
        EXPECT_GE(now, std::max(first, width(c.text)));
        CRect pane;
        Bar().GetItemRect(CMyStatusBar::kStatusPane, &pane);
        // The rectangle actually laid out is checked as well as the stored width, since the text
        // is drawn in the former.
        EXPECT_GE(pane.Width(), width(c.text));
    }
    EXPECT_GT(frame.GetStatusBar().GetPaneWidth(CMyStatusBar::kStatusPane), first);
}

TEST_F(MainFrameWindowTest, TheRightHalfPicksTheSecondSlotAndCancelLeavesBoth)
{
    MakeFrame();
    const StkHandle first = m_core.GetBoardStk(0);
    const StkHandle second = m_core.GetBoardStk(1);
    int pickers = 0;
    // Answers every modal dialog at once with Cancel; without the hook the picker would wait for a
    // user. Only the security picker is counted.
    CDialog::SetModalHook([&](CDialog& dialog) {
        if (dynamic_cast<CSeleStkDlg*>(&dialog)) ++pickers;
        dialog.EndDialog(IDCANCEL);
    });
    CRect board;
    Bar().GetItemRect(CMyStatusBar::kBoardPane, &board);
    // The board is split into halves: 5 pixels from the left edge lies in slot 0, 20 pixels from
    // the right edge in slot 1.
    EXPECT_EQ(Bar().GetBoardSlotAt(CPoint(board.left + 5, board.CenterPoint().y)), 0);
    const CPoint right(board.right - 20, board.CenterPoint().y);
    EXPECT_EQ(Bar().GetBoardSlotAt(right), 1);
    Bar().SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(right.x, right.y));
    EXPECT_EQ(pickers, 1);
    // Cancel must leave both slots as they were, including the one that was clicked.
    EXPECT_EQ(m_core.GetBoardStk(0), first);
    EXPECT_EQ(m_core.GetBoardStk(1), second);

    // During a print preview the bar neither reacts nor repaints.
    CMultiDocTemplate list(IDR_LIST_TEMPLATE, RUNTIME_CLASS(CStkDoc), RUNTIME_CLASS(CChildListFrame),
                           RUNTIME_CLASS(CPlainListView));
    CFrameWnd* child = list.CreateNewFrame(m_doc.get(), nullptr);
    ASSERT_NE(child, nullptr);
    list.InitialUpdateFrame(child, m_doc.get(), TRUE);
    child->GetActiveView()->OnFilePrintPreview();
    Settle();
    ASSERT_TRUE(CView::IsPrintPreviewOpen());
    // Clears any repaint still outstanding, so an update region found after RepaintBoard could
    // come from that call alone.
    Bar().ValidateRect(nullptr);
    Bar().RepaintBoard();
    EXPECT_FALSE(Bar().GetUpdateRect(nullptr));
    Bar().SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(right.x, right.y));
    // Still 1, the count from before the preview: the same click at the same point opened no
    // picker.
    EXPECT_EQ(pickers, 1);
    // The preview is ended before the frame and the view it prints from are destroyed.
    child->GetActiveView()->ClosePrintPreview();
    child->DestroyWindow();
    Settle();
}

TEST_F(MainFrameWindowTest, ChildFramesKeepTheirModesAndPlacement)
{
    CMainFrame& frame = MakeFrame();
    CMultiDocTemplate list(IDR_LIST_TEMPLATE, RUNTIME_CLASS(CStkDoc), RUNTIME_CLASS(CChildListFrame),
                           RUNTIME_CLASS(CPlainListView));
    // The cast gives null both when no frame was created and when it is of another class, so the
    // check after it covers both.
    auto* child = dynamic_cast<CChildListFrame*>(list.CreateNewFrame(m_doc.get(), nullptr));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(CChildListFrame::Instance(), child);
    child->ActivateFrame(SW_SHOWNORMAL);
    Settle();
    // The frame was activated with SW_SHOWNORMAL and is maximised all the same: the list frame
    // decides its own state. Its Close item is grey too.
    EXPECT_TRUE(child->IsZoomed());
    EXPECT_NE(child->GetSystemMenu(FALSE)->GetMenuState(SC_CLOSE, MF_BYCOMMAND) & MF_GRAYED, 0u);
    CLayoutItem item;
    child->SaveLayoutItem(item);
    EXPECT_EQ(item.m_wp.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));

    // The last parameter switches the mode: 1 takes the caption away, 0 brings it back.
    child->SendMessage(WM_NARROW_MODE, 0, 1);
    EXPECT_EQ(child->GetStyle() & WS_CAPTION, 0u);
    child->SendMessage(WM_NARROW_MODE, 0, 0);
    EXPECT_EQ(child->GetStyle() & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    child->DestroyWindow();
    Settle();
    // The single-instance pointer set at creation must be cleared with the window, or callers
    // would reach a destroyed frame.
    EXPECT_EQ(CChildListFrame::Instance(), nullptr);
    (void)frame;
}

TEST_F(MainFrameWindowTest, BatchCommandsAreGreyWhileABatchCalculationRuns)
{
    MakeFrame();
    const UINT commands[] = {ID_OPTIMIZER, ID_SYSTEM_EVALUATION, ID_BATCH_COMMAND};
    // The program's own registrations come back at the end, for the tests after this one.
    std::vector<tagREGISTERED_COMMAND> registered;
    for (UINT id : commands) {
        // Copied by value, because registering the same command again below replaces the entry. A
        // command nobody registered is kept as an empty entry, which restores the same state
        // later.
        const tagREGISTERED_COMMAND* command = CWindowRegistry::FindCommand(id);
        registered.push_back(command ? *command : tagREGISTERED_COMMAND{});
    }
    // A run function that does nothing is enough to enable a command, so from here on the batch
    // flag alone decides.
    for (UINT id : commands) CWindowRegistry::RegisterCommand(id, {[](CWnd&) {}, {}, {}});
    for (UINT id : commands) EXPECT_TRUE(IsEnabled(id)) << id;
    // The flag is shared by the whole process and has to be set back to false before the test goes
    // on.
    BatchCalcRunning() = true;
    for (UINT id : commands) EXPECT_FALSE(IsEnabled(id)) << id;
    BatchCalcRunning() = false;
    for (UINT id : commands) CWindowRegistry::RegisterCommand(id, {});
    for (UINT id : commands) EXPECT_FALSE(IsEnabled(id)) << id;  // nobody registered them
    for (size_t i = 0; i < std::size(commands); ++i) CWindowRegistry::RegisterCommand(commands[i], registered[i]);
    // Screening's command, with its registration taken away for the while.
    const tagREGISTERED_COMMAND screening = *CWindowRegistry::FindCommand(32793);
    CWindowRegistry::RegisterCommand(32793, {});
    EXPECT_FALSE(IsEnabled(32793));
    CWindowRegistry::RegisterCommand(32793, screening);
    EXPECT_TRUE(IsEnabled(32793));
    EXPECT_TRUE(IsEnabled(CMainFrameCore::kConnectCommand));
}

TEST_F(MainFrameWindowTest, TheWindowLooksLikeATradingProgram)
{
    tagSTK_REPORT& index = m_index->GetReport();
    index.fPrevClose = 17000;
    index.fLast = 17100.5f;
    index.fChange = 100.5f;
    index.fOuterVolume = 700;
    index.fInnerVolume = 300;
    CMainFrame& frame = MakeFrame();
    m_link->m_bReceiving = m_link->m_bQuoteLogin = 1;
    // Sends one clock tick by hand, so the panes show the time and receive state without waiting
    // for the real timer.
    frame.SendMessage(WM_TIMER, CMainFrameCore::kClockTimer);
    Settle();
    if (std::getenv("LWSHELL_KEEP_GRABS")) CWindowGrab::SavePng(frame, ".", "main-frame");
    // The status bar in the scheme's colours: its background, the board's rise colour (the
    // provider text, the index's price and its strength bar).
    const tagWINDOW_PICTURE bar = CWindowGrab::Grab(Bar());
    ASSERT_GT(bar.cx, 0);
    int rise = 0, back = 0;
    // Counts over the left half of the bar and over its full height. Colours must match exactly,
    // so pixels blended at the edges of letters count for neither.
    for (int x = 0; x < bar.cx / 2; ++x)
        for (int y = 0; y < bar.cy; ++y) {
            rise += bar.At(x, y) == g_ColorFontSchemes.GetRiseColor() ? 1 : 0;
            back += bar.At(x, y) == g_ColorFontSchemes.GetBackColor() ? 1 : 0;
        }
    EXPECT_GT(rise, 100);
    // A quarter of the whole bar is half of the area counted: the background has to fill more than
    // half of the left side.
    EXPECT_GT(back, bar.cx * bar.cy / 4);
}

}  // namespace

TEST_F(MainFrameWindowTest, TheFormulaOptionsReachTheDataProviderWhenTheSheetChangesThem)
{
    MakeFrame();
    CFncDataLink& link = CFncDataLink::Install(*m_store, nullptr);
    const int before = GetOptionInt(EOption::BatchMinuteBars);
    // The program's own sheet is kept to be put back at the end. The one set below captures local
    // variables by reference and must not outlive the test.
    const CWindowRegistry::OptionSheet program = CWindowRegistry::GetOptionSheet();
    CWindowRegistry::SetOptionSheet([&](CWnd*) {
        // Seven more than the present value, so the new setting differs whatever the option held
        // before.
        SetOptionValue(EOption::BatchMinuteBars, static_cast<float>(before + 7));
        ApplySystemOptions();
        // Reports the sheet as accepted, after the options were already applied inside it.
        return tagOPTION_SHEET_RESULT{true, false, false};
    });
    m_frame->SendMessage(WM_COMMAND, ID_SYSTEM_OPTIONS);
    EXPECT_EQ(link.GetSettings().nBatchMinuteBars, before + 7);
    CWindowRegistry::SetOptionSheet(program);
    SetOptionValue(EOption::BatchMinuteBars, static_cast<float>(before));
    ApplySystemOptions();
    // The link was installed over this fixture's store, so it is removed before the store goes.
    CFncDataLink::Uninstall();
}

TEST_F(MainFrameWindowTest, TheSystemOptionsCommandOpensTheOptionSheetAndItsOkKeepsTheChange)
{
    MakeFrame();
    const float asked = GetOptionValue(EOption::AskBeforeExit);
    // Cancel comes first and must keep the starting value; OK then has to store the opposite: a
    // start of 1 gives 0, a start of 0 gives 1.
    const struct {
        UINT answer;
        float kept;
    } cases[] = {{IDCANCEL, asked}, {IDOK, asked != 0.0f ? 0.0f : 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        std::string caption;
        CDialog::SetModalHook([&](CDialog& dialog) {
            auto* sheet = dynamic_cast<CPropertySheet*>(&dialog);
            // The hook sees every modal dialog; those that are not a property sheet are left
            // alone.
            if (!sheet) return;
            caption = sheet->GetWindowText();
            // The page is made active first, so that its check box can be reached through
            // GetActivePage.
            sheet->SetActivePage(1);  // "選項"
            CPropertyPage* page = sheet->GetActivePage();
            ASSERT_NE(page, nullptr);
            // Both cases set the box to the opposite of the starting value, so Cancel really has a
            // change to discard.
            page->CheckDlgButton(IDC_OPT_ASK_BEFORE_EXIT, asked != 0.0f ? BST_UNCHECKED : BST_CHECKED);
            sheet->PressButton(c.answer == IDOK ? PSBTN_OK : PSBTN_CANCEL);
        });
        m_frame->SendMessage(WM_COMMAND, ID_SYSTEM_OPTIONS);
        EXPECT_EQ(caption, "選項");
        EXPECT_EQ(GetOptionValue(EOption::AskBeforeExit), c.kept);
    }
    // The options are global, so the starting value is stored and applied again for the tests that
    // follow.
    SetOptionValue(EOption::AskBeforeExit, asked);
    ApplySystemOptions();
}

// A window a command keeps for the run goes with the frame that opened it, also when a second
// frame of the same process ends (the registry lives for the process, frames do not).
TEST_F(MainFrameWindowTest, EachFramesEndDeletesTheWindowsItsCommandsKept)
{
    constexpr UINT kOptionCalculator = 33311;
    // The second round is the point: the command has to create its window again, and the second
    // frame's end has to delete that one too.
    for (int frame = 1; frame <= 2; ++frame) {
        SCOPED_TRACE(frame);
        MakeFrame().SendMessage(WM_COMMAND, kOptionCalculator, 0);
        // Makes sure the command did open the calculator; otherwise the null check after
        // DestroyFrame would pass without proving anything.
        ASSERT_NE(CCalcOptionDlg::GetInstance(), nullptr);
        DestroyFrame();
        EXPECT_EQ(CCalcOptionDlg::GetInstance(), nullptr);
    }
}
