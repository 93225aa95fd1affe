// The main frame's own commands and pop-up menus, offscreen, driven through WM_COMMAND and
// WM_INITMENUPOPUP: the windows they open (through fake openers and registrations), the
// menus by their items' ids and texts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkType.h"
#include "MainFrameFixture.h"
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "app/Layout.h"
#include "app/LayoutlArray.h"
#include "app/SettingsKeys.h"
#include "foundation/StartupPassword.h"
#include "app/tests/FakeWindowOpeners.h"
#include "app/WindowRegistry.h"
#include "app/shell/MyStatusBar.h"
#include "trading/orderlink/PlugSt.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/Formula.h"
#include "formulas/FormulaTree.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/FileTypes.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/Shell.h"
#include "platform/base/PathMap.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/WndStyles.h"
#include "res/SettingsDialogRes.h"
#include "settings/OptionSlots.h"
#include "settings/PwdEditDlg.h"
#include "settings/SetRemoteAlertDlg.h"
#include "widgets/status/StatusInfoDlg.h"
#include "settings/SystemOptions.h"

namespace {

// A chart view of an MDI child that records the formulas applied to it.
class CFormulaChartView : public CFakeChartView {
    // The document template creates the view from its runtime class, which needs the dynamic
    // creation this macro declares.
    DECLARE_DYNCREATE(CFormulaChartView)

public:
    bool ApplyFormula(CFormula* formula) override
    {
        // Keeps the names in the order of the calls, so a test sees both which formulas arrived
        // and in what sequence.
        applied.push_back(formula->m_strName);
        return true;
    }
    std::vector<std::string> applied;
};
IMPLEMENT_DYNCREATE(CFormulaChartView, CView)

// A command's state as a menu item shows it.
class CItemCmdUI : public CTestCmdUI {
public:
    void SetCheck(int check) override { nCheck = check; }
    void SetText(LPCSTR text) override { strText = text; }
    // Stays at -1 when the update handler never sets a check, which tells "not touched" from the
    // unchecked 0.
    int nCheck = -1;
    std::string strText;
};

using MenuItems = std::vector<std::pair<UINT, std::string>>;

// Reads the items by position, so the result keeps the menu's order. A separator shows up as {0,
// ""} and takes part in the comparisons like any other item.
MenuItems ItemsOf(const CMenu& menu)
{
    MenuItems items;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        std::string text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        items.emplace_back(menu.GetMenuItemID(i), text);
    }
    return items;
}

// Looks at the menu's own items only; a command inside a nested pop-up is not found.
bool Holds(const CMenu& menu, UINT nID)
{
    for (const auto& [id, text] : ItemsOf(menu))
        if (id == nID) return true;
    return false;
}

// The name must match the whole text, mnemonic included, as in "說明(&H)". The result belongs to the
// menu it was found in and must not be used after that menu is gone; null means no such item.
CMenu* PopupNamed(const CMenu& menu, const std::string& name)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        std::string text;
        menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        if (text == name) return menu.GetSubMenu(i);
    }
    return nullptr;
}

class MainFrameCommandsTest : public MainFrameFixture {
protected:
    // Keeps the quote list access that was there and puts recorders in its place. selectedStk
    // reads m_selected when it is called, so a test can choose the security after the frame
    // exists.
    MainFrameCommandsTest()
    {
        m_listAccess = CWindowRegistry::GetQuoteListAccess();
        tagQUOTE_LIST_ACCESS access;
        access.showSortedBlock = [this](CStkBlock* block, int column) { m_shown.emplace_back(block->GetName(), column); };
        access.selectedStk = [this] { return m_selected; };
        CWindowRegistry::SetQuoteListAccess(access);
    }
    ~MainFrameCommandsTest() override
    {
        // The frame goes first, while the callbacks that capture this fixture can still be called;
        // the former access comes back after that.
        DestroyFrame();
        CWindowRegistry::SetQuoteListAccess(m_listAccess);
    }
    // SendMessage returns after the handler has run, so the effect can be checked on the next
    // line.
    void Command(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    // The pop-up as the user opens it.
    void Open(CMenu& popup) { m_frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup.GetSafeHmenu()), 0); }
    // The child shares the fixture's document. It gets its initial update before Settle, and on
    // failure the caller receives null after a recorded expectation. The tests destroy the child
    // themselves, before the local template it was made from goes out of scope.
    CMDIChildWnd* OpenChild(CMultiDocTemplate& kind)
    {
        auto* child = dynamic_cast<CMDIChildWnd*>(kind.CreateNewFrame(m_doc.get(), nullptr));
        EXPECT_NE(child, nullptr);
        if (child) kind.InitialUpdateFrame(child, m_doc.get(), TRUE);
        Settle();
        return child;
    }
    // A command registered for the test's length, as a subsystem registers it.
    void Register(UINT id, std::function<void()> run)
    {
        // Remembers what the id had, or an empty registration if it had none, so that restoring
        // also takes away a command that did not exist before. Register an id once between two
        // restores: the entries are replayed from first to last, so a second one would bring back
        // the test's own command.
        if (const tagREGISTERED_COMMAND* own = CWindowRegistry::FindCommand(id)) m_replaced.emplace_back(id, *own);
        else m_replaced.emplace_back(id, tagREGISTERED_COMMAND{});
        CWindowRegistry::RegisterCommand(id, {[run = std::move(run)](CWnd&) { run(); }, {}, {}});
    }
    // The destructor does not call this. The registered functions capture locals of the test by
    // reference, so a test restores before it returns.
    void RestoreRegistrations()
    {
        for (auto& [id, command] : m_replaced) CWindowRegistry::RegisterCommand(id, command);
        m_replaced.clear();
    }

    CFakeWindowOpeners m_openers;
    tagQUOTE_LIST_ACCESS m_listAccess;
    std::vector<std::pair<std::string, int>> m_shown;
    StkHandle m_selected;
    std::vector<std::pair<UINT, tagREGISTERED_COMMAND>> m_replaced;
};

TEST_F(MainFrameCommandsTest, F4VisitsTheMarketsWithAMainIndexInOrderAndFallsBackToTheFuturesIndex)
{
    const StkHandle listed = AddStk("TW", "1000");
    const StkHandle futures = AddStk("TF", "TXI");
    // FITX is no market's main index; it is there to be the futures index that opens when no
    // market has one.
    AddStk("TF", "FITX");
    MakeFrame();
    m_store.Market("TW").SetIndexStk(listed);
    m_store.Market("TF").SetIndexStk(futures);
    // Two markets have an index, so five commands go round them: TW, TF, TW, TF, TW. This shows
    // both the order and the return to the start.
    for (int i = 0; i < 5; ++i) Command(CMainFrame::kNextIndexCommand);
    EXPECT_EQ(m_openers.charts, (std::vector<std::string>{"TW1000", "TFTXI", "TW1000", "TFTXI", "TW1000"}));

    // A market without an index is stepped over; with none at all the futures index opens.
    m_openers.charts.clear();
    m_store.Market("TW").SetIndexStk(nullptr);
    for (int i = 0; i < 2; ++i) Command(CMainFrame::kNextIndexCommand);
    // With TW already cleared, this leaves no main index anywhere, and the next command has to
    // fall back to TFFITX.
    m_store.Market("TF").SetIndexStk(nullptr);
    Command(CMainFrame::kNextIndexCommand);
    EXPECT_EQ(m_openers.charts, (std::vector<std::string>{"TFTXI", "TFTXI", "TFFITX"}));
}

TEST_F(MainFrameCommandsTest, NamedBlockCommandsShowTheBlockSortedAndRankingPairsGoToTheRankingWindow)
{
    // The commands find their block by name, so all eight blocks must be in the store before the
    // first command is sent.
    CStkType* type = m_store->AddType(std::make_unique<CStkType>("大陸", STK_TYPE_CUSTOM));
    for (const char* name : {"上海A股", "上海B股", "上海基金", "上海權證", "深圳A股", "深圳B股", "深圳基金", "深圳權證"})
        type->AddBlock(name);
    MakeFrame();
    std::vector<int> pairs;
    const std::pair<UINT, int> ranking[] = {{33388, 1}, {33389, 2}, {33394, 3}, {33395, 4}};
    // pair = pair makes a copy of its own, since a structured binding cannot be captured by its
    // plain name before C++20.
    for (const auto& [id, pair] : ranking) Register(id, [&pairs, pair = pair] { pairs.push_back(pair); });
    struct tagCASE {
        UINT nCommand;
        const char* pszBlock;  // null: a ranking pair
        int nPair;
    };
    const tagCASE cases[] = {
        {33384, "上海A股", 0}, {33385, "上海B股", 0}, {33386, "上海基金", 0}, {33387, "上海權證", 0},
        {33388, nullptr, 1},   {33389, nullptr, 2},   {33390, "深圳A股", 0},  {33391, "深圳B股", 0},
        {33392, "深圳基金", 0}, {33393, "深圳權證", 0}, {33394, nullptr, 3},   {33395, nullptr, 4},
    };
    // Both recorders are emptied for each command, so the checks prove that one path ran and the
    // other did not. A block command must pass its block with column 14; a ranking command must
    // reach its registered pair and leave the quote list alone.
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.nCommand);
        m_shown.clear();
        pairs.clear();
        Command(c.nCommand);
        if (c.pszBlock) {
            EXPECT_EQ(m_shown, (std::vector<std::pair<std::string, int>>{{c.pszBlock, 14}}));
            EXPECT_TRUE(pairs.empty());
        } else {
            EXPECT_TRUE(m_shown.empty());  // the ranking window is not the quote list's business
            EXPECT_EQ(pairs, std::vector<int>{c.nPair});
        }
    }
    RestoreRegistrations();
}

TEST_F(MainFrameCommandsTest, FullScreenNeedsAChildAndLeavingPutsTheChildAndTheToolbarsBack)
{
    CMainFrame& frame = MakeFrame();
    // Without a child the command does nothing: the frame stays as it was and the standard bar
    // stays visible.
    Command(CMainFrame::kFullScreenCommand);
    EXPECT_FALSE(frame.IsFullScreen());
    EXPECT_TRUE(frame.GetStandardBar().IsVisible());

    CMultiDocTemplate charts(IDR_CHART_TEMPLATE, RUNTIME_CLASS(CStkDoc), RUNTIME_CLASS(CMDIChildWnd),
                             RUNTIME_CLASS(CFormulaChartView));
    CMDIChildWnd* child = OpenChild(charts);
    ASSERT_NE(child, nullptr);
    // The child is maximised beforehand because leaving full screen has to bring back that state
    // too, not just the active child.
    frame.MDIMaximize(child);
    Settle();
    // These two bars may be shown or hidden at the start, so the test notes their state and later
    // expects the same one, whichever it was. Comparing with FALSE turns any non-zero answer into
    // true.
    const bool drawShown = frame.GetDrawBar().IsVisible() != FALSE;
    const bool periodShown = frame.GetPeriodBar().IsVisible() != FALSE;
    Command(CMainFrame::kFullScreenCommand);
    Settle();
    EXPECT_TRUE(frame.IsFullScreen());
    EXPECT_EQ(frame.GetStyle() & WS_CAPTION, 0u);
    EXPECT_FALSE(frame.GetStandardBar().IsVisible());
    EXPECT_FALSE(frame.GetDrawBar().IsVisible());
    EXPECT_FALSE(frame.GetMenuBar().IsVisible());
    CItemCmdUI item;
    item.m_nID = CMainFrame::kFullScreenCommand;
    // Runs the frame's update handler for the command, which sets the check mark while full screen
    // is on.
    item.DoUpdate(&frame, TRUE);
    EXPECT_EQ(item.nCheck, 1);

    Command(CMainFrame::kFullScreenCommand);
    Settle();
    EXPECT_FALSE(frame.IsFullScreen());
    EXPECT_EQ(frame.GetStyle() & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
    BOOL maximized = FALSE;
    EXPECT_EQ(frame.MDIGetActive(&maximized), child);
    EXPECT_TRUE(maximized);
    EXPECT_TRUE(frame.GetStandardBar().IsVisible());
    EXPECT_EQ(frame.GetDrawBar().IsVisible() != FALSE, drawShown);
    EXPECT_EQ(frame.GetPeriodBar().IsVisible() != FALSE, periodShown);
    EXPECT_TRUE(frame.GetMenuBar().IsVisible());
    child->DestroyWindow();
    Settle();
}

TEST_F(MainFrameCommandsTest, TheHelpPopupOpensWithoutTheKeyMapAndTheInvestmentPlan)
{
    MakeFrame();
    CMenu menu;
    // Loads a menu separate from the frame's bar. The frame edits whichever pop-up the message
    // names, in place, so the result can be read from this copy.
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    CMenu* help = PopupNamed(menu, "說明(&H)");
    ASSERT_NE(help, nullptr);
    Open(*help);
    // The whole list is compared, separators included, so an item taken out must not leave two
    // separators side by side or one at the end.
    const MenuItems wanted = {
        {ID_TIP_OF_DAY, "今日提示(&p)..."}, {0, ""},
        {57667, "說明主題(&H)"}, {33420, "傳輸說明(&L)"}, {0, ""},
        {32700, "產品主頁(&W)"}, {32702, "社區論壇(&F)"}, {33419, "服務公告(&D)"}, {0, ""},
        {ID_APP_ABOUT, "關於Lanwisp(&A)..."},
    };
    EXPECT_EQ(ItemsOf(*help), wanted);
    // Opened again it is the same.
    Open(*help);
    EXPECT_EQ(ItemsOf(*help), wanted);
}

TEST_F(MainFrameCommandsTest, TheLayoutAndPlugInPopupsListWhatIsSavedAndInstalledEachTimeTheyOpen)
{
    MakeFrame();
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    CMenu* layouts = PopupNamed(*PopupNamed(menu, "系統(&S)"), "調入視窗佈局");
    ASSERT_NE(layouts, nullptr);
    for (const char* title : {"盤中", "盤後"}) {
        auto* layout = new CLayout;
        layout->m_strTitle = title;
        layout->m_strKeyCode = "1";
        GetLayoutList().Add(layout);
    }
    Open(*layouts);
    MenuItems items = ItemsOf(*layouts);
    // Two fixed commands, a separator and the two layouts make five. A layout's id is
    // ID_LAYOUT_FIRST plus its place in the list, so 盤後, the second, gets ID_LAYOUT_FIRST + 1.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0], (std::pair<UINT, std::string>(32945u, "存檔視窗佈局(&W)")));
    EXPECT_EQ(items[1], (std::pair<UINT, std::string>(32947u, "調入檔案(&D)")));
    EXPECT_EQ(items[3].first, ID_LAYOUT_FIRST);
    // Searches for the title instead of comparing the text, since the item may carry more than the
    // title.
    EXPECT_NE(items[3].second.find("盤中"), std::string::npos);
    EXPECT_EQ(items[4].first, ID_LAYOUT_FIRST + 1);
    // The layout list is global, so it is emptied here. Opened again, the pop-up drops to its
    // three fixed items, which shows that old entries do not pile up.
    GetLayoutList().DeleteAll();
    Open(*layouts);
    EXPECT_EQ(ItemsOf(*layouts).size(), 3u);

    // The tools pop-up holds the plug-ins' pop-up; a plug-in without a name has no item.
    CMenu* tools = PopupNamed(menu, "工具(&T)");
    ASSERT_NE(tools, nullptr);
    Open(*tools);
    // Opening the tools pop-up takes these two commands out and leaves 32929, while the plug-ins'
    // pop-up stays inside it.
    EXPECT_FALSE(Holds(*tools, 33022));
    EXPECT_FALSE(Holds(*tools, 153));
    EXPECT_TRUE(Holds(*tools, 32929));
    CMenu* plugins = PopupNamed(*tools, "插件(&L)");
    ASSERT_NE(plugins, nullptr);
    // A plug-in's id is 6000 plus its index, not its place among the shown items. Entry 1 has no
    // name and is left out, so the list goes from 6000 to 6002 and the ids still lead to the right
    // plug-ins.
    GetPlugins().resize(3);
    GetPlugins()[0].strName = "下單精靈";
    GetPlugins()[2].strName = "籌碼分析";
    Open(*plugins);
    EXPECT_EQ(ItemsOf(*plugins), (MenuItems{{33045, "插件管理...(&P)"}, {0, ""}, {6000, "下單精靈"}, {6002, "籌碼分析"}}));
    EXPECT_FALSE(IsEnabled(6001));  // the plug-in manager joins at start-up, which this frame had none of
    // The plug-in list is global as well; once it is empty only the manager's command and the
    // separator remain.
    GetPlugins().clear();
    Open(*plugins);
    EXPECT_EQ(ItemsOf(*plugins).size(), 2u);
}

TEST_F(MainFrameCommandsTest, TheDataPopupNamesTheDriverCommandsAndLeavesOutWhatItDoesNotOffer)
{
    MakeFrame();
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    CMenu* data = PopupNamed(menu, "數據(&D)");
    ASSERT_NE(data, nullptr);
    Open(*data);
    const MenuItems items = ItemsOf(*data);
    // Guards the two indexed reads below, since a pop-up with fewer items would be read past its
    // end.
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0], (std::pair<UINT, std::string>{32949, "開啟行情驅動器(&G)"}));
    EXPECT_EQ(items[1], (std::pair<UINT, std::string>{33178, "結束行情驅動器(&Q)"}));
    // None of these ids may be left after the opening; the two checks that follow make sure the
    // rest of the pop-up was not emptied along with them.
    for (UINT gone : {33042u, 33439u, 33299u, 33212u, 33161u}) EXPECT_FALSE(Holds(*data, gone)) << gone;
    EXPECT_TRUE(Holds(*data, 33107));
    EXPECT_TRUE(Holds(*data, 32913));  // the after-hours download list
}

TEST_F(MainFrameCommandsTest, TheClockPaneWidensOnlyByWhatTheFrameHangsOverTheScreen)
{
    // The pane is 50 wide while the frame fits the screen, and still at an overhang of 8 (1032 on
    // 1024). An overhang of 20 gives 66 and one of 40 gives 86: 50 plus the overhang less 4.
    const struct {
        int frame, screen, width;
    } cases[] = {{800, 1024, 50}, {1024, 1024, 50}, {1032, 1024, 50}, {1044, 1024, 66}, {1064, 1024, 86}};
    for (const auto& c : cases) EXPECT_EQ(CMainFrame::ClockPaneWidth(c.frame, c.screen), c.width) << c.frame;
    MakeFrame(600, 400);
    EXPECT_EQ(m_frame->GetStatusBar().GetPaneWidth(CMyStatusBar::kClockPane), 50);
}

TEST_F(MainFrameCommandsTest, InitialisingTheDataIsRefusedWhileReceivingAndOtherwiseRestartsTheTickWriter)
{
    MakeFrame();
    // The writer is enabled but stopped at this point. That makes IsStopped the sign of whether
    // the command went through, since only a completed initialisation starts it again.
    m_writer->Enable(true);
    ASSERT_TRUE(m_writer->IsStopped());
    // While receiving, the command ends with a message: the writer stays stopped and the list is
    // not reloaded.
    m_link->m_bReceiving = 1;
    Command(CMainFrame::kInitDataCommand);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"請先結束行情驅動器\n  再做初始化數據\n"});
    EXPECT_TRUE(m_writer->IsStopped());
    EXPECT_EQ(m_openers.listReloads, 0);

    m_link->m_bReceiving = 0;
    // Drops the refusal recorded above before the answer is set for the question that comes now.
    GetRecordingUiSink().Clear();
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    Command(CMainFrame::kInitDataCommand);
    EXPECT_TRUE(m_writer->IsStopped());

    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    const StkHandle stk = AddStk("TW", "2330");
    // A price to lose: after the initialisation the report reads 0, while the same handle is still
    // found under its id.
    stk->GetReport().fLast = 600;
    Command(CMainFrame::kInitDataCommand);
    EXPECT_FALSE(m_writer->IsStopped());
    EXPECT_EQ(m_openers.listReloads, 1);
    EXPECT_EQ(stk->GetReport().fLast, 0);
    EXPECT_EQ(m_store->FindStkById("TW2330"), stk);  // the securities themselves stay
    GetRecordingUiSink().SetMessageBoxAnswer(0);
}

TEST_F(MainFrameCommandsTest, RestoringTheDefaultsAsksThenResetsAndSavesTheOptions)
{
    MakeFrame();
    const float standard = CGlobalSettings::DefaultOptionValues()[0];
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        // Set anew in each round to a value that differs from the default, so that No must leave
        // it and Yes must change it.
        m_settings->OptionValues[0] = standard + 3;
        GetRecordingUiSink().Clear();
        GetRecordingUiSink().SetMessageBoxAnswer(answer);
        Command(CMainFrame::kRestoreDefaultsCommand);
        const std::vector<std::string> shown = ShownMessages();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0], "您確定要恢復為系統預設狀態嗎");
        EXPECT_EQ(m_settings->OptionValues[0], answer == IDYES ? standard : standard + 3);
        // The question alone appears after No; after Yes a second message follows it.
        EXPECT_EQ(shown.size(), answer == IDYES ? 2u : 1u);
    }
    // What was saved reads back as the defaults.
    CGlobalSettings loaded;
    // This value differs from the default and from the one used above, so a load that read nothing
    // would be noticed.
    loaded.OptionValues[0] = standard + 5;
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    ASSERT_TRUE(OpenSettingsKey(registry, kSystemKey, false));
    loaded.LoadSettings(registry);
    EXPECT_EQ(loaded.OptionValues[0], standard);
    GetRecordingUiSink().SetMessageBoxAnswer(0);
}

TEST_F(MainFrameCommandsTest, TheInterfaceModeItemNamesTheOtherMode)
{
    MakeFrame();
    const int before = g_Options.System.nInterfaceMode;
    // The item names the mode it switches to: in mode 2 it offers the full one, in mode 1 the
    // condensed one. The order matters, because the loop leaves mode 1 set and the command below
    // is expected to turn it into 2.
    for (const auto& [mode, text] : {std::pair{2, "切換到完整模式"}, std::pair{1, "切換到精粹模式"}}) {
        g_Options.System.nInterfaceMode = mode;
        CItemCmdUI item;
        item.m_nID = CMainFrame::kInterfaceModeCommand;
        item.DoUpdate(m_frame, TRUE);
        EXPECT_EQ(item.strText, text);
    }
    GetRecordingUiSink().Clear();
    Command(CMainFrame::kInterfaceModeCommand);
    EXPECT_EQ(g_Options.System.nInterfaceMode, 2);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"新模式會在程式下一次啟動的時候生效"});
    g_Options.System.nInterfaceMode = before;
}

TEST_F(MainFrameCommandsTest, ThePassedOnDriverTextGoesToTheBrokerLookupOnceItRegistered)
{
    CMainFrame& frame = MakeFrame();
    const CWindowRegistry::BrokerQueueWindow kept = CWindowRegistry::GetBrokerQueueWindow();
    const std::string text = "<Wisp><ID>12</ID></Wisp>";
    // Empties the registration first: with no window to show the text, the message must still be
    // handled and return 0.
    CWindowRegistry::SetBrokerQueueWindow({});
    EXPECT_EQ(frame.SendMessage(WM_DRIVER_PASSTHROUGH, reinterpret_cast<WPARAM>(text.c_str()), 0), 0);
    std::vector<std::pair<CWnd*, std::string>> shown;
    CWindowRegistry::SetBrokerQueueWindow([&](CWnd& to, const std::string& xml) { shown.push_back({&to, xml}); });
    // WPARAM carries a bare pointer to the text. That works because SendMessage does not return
    // before the handler is done, so text is still alive.
    frame.SendMessage(WM_DRIVER_PASSTHROUGH, reinterpret_cast<WPARAM>(text.c_str()), 0);
    frame.SendMessage(WM_DRIVER_PASSTHROUGH, 0, 0);  // no text: nothing to show
    CWindowRegistry::SetBrokerQueueWindow(kept);
    // One entry for three messages: the one sent before the registration was not kept for later,
    // and the one without text was dropped.
    EXPECT_EQ(shown, (std::vector<std::pair<CWnd*, std::string>>{{&frame, text}}));
}

TEST_F(MainFrameCommandsTest, EveryToolWindowCommandIsGreyUntilItsWindowRegistersAndThenRunsIt)
{
    MakeFrame();
    // The tool windows and dialogs the frame opens for the other subsystems.
    const UINT commands[] = {
        32929, 59142, 33014, 32913, 32888, 33072, 33101, 32951, 33311, 33071, 33081, 33104, 33129,
        33313, 33094, 33150, 33162, 33225, 33217, 33226, 33207, 33206, 33278, 33126, 33035, 33080,
        33095, 33096, 33211, 33161, 33265, 32789, 33009, 157, 158, 33209, 32793,
    };
    for (UINT id : commands) {
        SCOPED_TRACE(id);
        const tagREGISTERED_COMMAND* own = CWindowRegistry::FindCommand(id);
        // Takes a copy, because own points at the registry's entry and the next line registers the
        // same id over it.
        const tagREGISTERED_COMMAND kept = own ? *own : tagREGISTERED_COMMAND{};
        CWindowRegistry::RegisterCommand(id, {});
        EXPECT_FALSE(IsEnabled(id));
        int runs = 0;
        // The function refers to runs, a local of this round, so the former registration has to
        // return before the round ends.
        CWindowRegistry::RegisterCommand(id, {[&runs](CWnd&) { ++runs; }, {}, {}});
        EXPECT_TRUE(IsEnabled(id));
        Command(id);
        EXPECT_EQ(runs, 1);
        CWindowRegistry::RegisterCommand(id, kept);
    }
}

TEST_F(MainFrameCommandsTest, BuiltInIndicatorsGoOnTheActiveChartView)
{
    CInstalledObject<CFormulaTree> library;
    // Three formulas for five commands: two of kind 0 and one of kind 2. What the other two
    // commands look for is left out on purpose, to show that a missing formula is passed over.
    for (const auto& [name, kind] : {std::pair{"MACD", 0}, std::pair{"KDJ", 0}, std::pair{"1.策略一", 2}}) {
        auto* formula = new CFormula;
        formula->m_strName = name;
        library->AddFormula(formula, kind, FALSE);
    }
    CMainFrame& frame = MakeFrame();
    Command(33413);  // no chart: nothing to apply it to
    CMultiDocTemplate charts(IDR_CHART_TEMPLATE, RUNTIME_CLASS(CStkDoc), RUNTIME_CLASS(CMDIChildWnd),
                             RUNTIME_CLASS(CFormulaChartView));
    CMDIChildWnd* child = OpenChild(charts);
    ASSERT_NE(child, nullptr);
    // The command goes to the active child's view, so the child is activated before any indicator
    // is asked for.
    frame.MDIActivate(child);
    for (UINT id : {33413u, 33415u, 33414u, 154u, 156u}) Command(id);  // SAR and the third system are missing
    auto* view = dynamic_cast<CFormulaChartView*>(child->GetActiveView());
    ASSERT_NE(view, nullptr);
    // The names stand in the order of the commands, with nothing in the places of the two that
    // were not found.
    EXPECT_EQ(view->applied, (std::vector<std::string>{"MACD", "KDJ", "1.策略一"}));
    child->DestroyWindow();
    Settle();
}

TEST_F(MainFrameCommandsTest, RebuildingTheMenuBarDropsTheWindowList)
{
    CMainFrame& frame = MakeFrame();
    CMultiDocTemplate charts(IDR_CHART_TEMPLATE, RUNTIME_CLASS(CStkDoc), RUNTIME_CLASS(CMDIChildWnd),
                             RUNTIME_CLASS(CFormulaChartView));
    CMDIChildWnd* child = OpenChild(charts);
    ASSERT_NE(child, nullptr);
    CMenu* bar = CMenu::FromHandle(frame.GetMenuBar().GetHMenu());
    ASSERT_NE(bar, nullptr);
    CMenu* windows = PopupNamed(*bar, "視窗(&W)");
    ASSERT_NE(windows, nullptr);
    // Taken before the pop-up is first opened, as the list that the rebuilt menu must have again.
    const MenuItems own = ItemsOf(*windows);
    Open(*windows);
    ASSERT_GT(ItemsOf(*windows).size(), own.size());  // the framework's list of open windows
    EXPECT_EQ(frame.RebuildMenuBar(), 1);
    // Reads through the pointer found before the rebuild, so RebuildMenuBar has to empty the
    // existing pop-up and not replace it. The open child must stay active throughout.
    EXPECT_EQ(ItemsOf(*windows), own);
    EXPECT_EQ(frame.MDIGetActive(), child);
    child->DestroyWindow();
    Settle();
}

TEST_F(MainFrameCommandsTest, TheOptionsBoardsTakeTheSecurityTheirCommandNames)
{
    const StkHandle listed = AddStk("TW", "2330");
    const StkHandle current = AddStk("TW", "2317");
    MakeFrame();
    // The two sources name different securities, so each recorded board tells where its security
    // came from.
    m_selected = listed;
    m_doc->SetCurStk(current);
    Command(33465);  // no quote list active: the document's security
    Command(33355);
    // Without a current security in the document, 33355 turns to the one selected in the quote
    // list, TW2330. 33312 is sent in the same state and opens its board with no security at all.
    m_doc->SetCurStk(nullptr);
    Command(33355);
    Command(33312);
    EXPECT_EQ(m_openers.boards, (std::vector<std::pair<std::string, bool>>{
                                    {"TW2317", false}, {"TW2317", true}, {"TW2330", true}, {"", false}}));
}

// The desktop's opener replaced for the test: every target handed to it, in order.
class CRecordedOpens {
public:
    // Reports success without starting anything. The opener captures this object, so it must stay
    // where it is until the destructor takes the opener away.
    CRecordedOpens()
    {
        CShell::SetOpener([this](const std::string& target) {
            opened.push_back(target);
            return true;
        });
    }
    ~CRecordedOpens() { CShell::SetOpener(nullptr); }
    // Hands over the record and leaves it empty, so each check sees only what was opened since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(opened, {}); }
    std::vector<std::string> opened;
};

// Replaces a file that is already there, which the tests use to change the ini. Binary mode writes
// the text unchanged; the folder must exist, since the stream does not create it.
void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(MapPath(path), std::ios::binary) << text;
}

bool EndsWith(const std::string& text, const std::string& tail)
{
    // The length is compared first, because the subtraction would wrap round for a text shorter
    // than the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(MainFrameCommandsTest, PagesAndFilesOpenOnlyAsWebAddressesOrExistingFiles)
{
    CInstalledObject<CAppPaths> paths;
    // Points the installed paths at the test's own folder, so the pages and files looked for are
    // the ones written here.
    paths->BuildInstallPaths(m_install.Path());
    CRecordedOpens opens;
    MakeFrame();
    WriteFile(paths->UserDir + "TradePlan.wri", "plan");
    // The loop overwrites the configured addresses in the global options, so a copy is kept and
    // put back after the loop.
    const tagSYSTEM_OPTIONS before = g_Options.System;
    struct tagCASE {
        UINT nCommand;
        const char* pszHomePage;  // the configured addresses
        const char* pszNotice;
        const char* pszOpened;    // the tail of what opens; empty: nothing
    } const cases[] = {
        {32700, "", "", "https://www.morvane.com/lanwisp/"},
        {32700, "https://lanwisp.example.tw/", "", "https://lanwisp.example.tw/"},
        {32700, "file:///etc/passwd", "", ""},
        {32700, "https://a.example/ x", "", ""},
        {32701, "", "", "User/TradePlan.wri"},
        {32702, "", "", "https://forum.morvane.com/"},
        {33368, "", "", "https://www.twse.com.tw/"},
        {33429, "", "", ""},
        {172, "", "", ""},
        {33419, "", "", "https://www.morvane.com/weblink.php?v=serviceNotice"},
        {33419, "", "https://notice.example.tw/today", "https://notice.example.tw/today"},
        {33419, "", "javascript:alert(1)", ""},
        {33420, "", "", "https://www.morvane.com/weblink.php?v=transferHelp"},
        {ID_TOOL_FILE_MANAGER, "", "", m_install.Path().c_str()},
        {ID_TOOL_PROGRAM_FOLDER, "", "", m_install.Path().c_str()},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.nCommand) + " " + c.pszHomePage + c.pszNotice);
        g_Options.System.strHomePageUrl = c.pszHomePage;
        g_Options.System.strNoticeUrl = c.pszNotice;
        Command(c.nCommand);
        const std::vector<std::string> opened = opens.Take();
        // Handled before EndsWith is used, since an empty tail would match any text. A configured
        // address that is refused opens nothing; it is not replaced by the built-in page.
        if (!*c.pszOpened) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        // The folder commands may hand over the path with or without a closing slash, and both are
        // accepted.
        EXPECT_TRUE(EndsWith(opened[0], c.pszOpened) || EndsWith(opened[0], std::string(c.pszOpened) + "/")) << opened[0];
    }
    g_Options.System = before;

    // The investment plan that is not there is told of.
    std::filesystem::remove(MapPath(paths->UserDir + "TradePlan.wri"));
    GetRecordingUiSink().Clear();
    Command(32701);
    // With the file removed, the command opens nothing and shows one message instead of handing a
    // dead path to the desktop.
    EXPECT_TRUE(opens.Take().empty());
    EXPECT_EQ(ShownMessages().size(), 1u);
}

TEST_F(MainFrameCommandsTest, HelpTakesTheIniAddressAndTheNoticeNeedsItsFile)
{
    CInstalledObject<CAppPaths> paths;
    paths->BuildInstallPaths(m_install.Path());
    CRecordedOpens opens;
    MakeFrame();
    Command(57667);
    EXPECT_EQ(opens.Take(), std::vector<std::string>{CAppPaths::kHelpUrl});
    // The ini is rewritten without any reload, and the very next command has to use the new
    // address, so it is read each time the command runs.
    WriteFile(paths->IniFilePath, "[HelpOnline]\nHelpUrl=https://help.example.tw/lanwisp\n");
    Command(57667);
    EXPECT_EQ(opens.Take(), std::vector<std::string>{"https://help.example.tw/lanwisp"});
    WriteFile(paths->IniFilePath, "[HelpOnline]\nHelpUrl=file:///etc/passwd\n");
    // The refused address does not fall back to the default one that opened at the start.
    Command(57667);
    EXPECT_TRUE(opens.Take().empty());

    // Without the page dialog the notice goes to the desktop's opener.
    const tagREGISTERED_COMMAND* dialog = CWindowRegistry::FindCommand(33148);
    // Copied before the command is unregistered, as the pointer leads to the registry's own entry.
    const tagREGISTERED_COMMAND keptDialog = dialog ? *dialog : tagREGISTERED_COMMAND{};
    CWindowRegistry::RegisterCommand(33148, {});
    // With neither a dialog nor a notice file there is only the message. Once note.htm exists, the
    // same command opens it without one.
    Command(33148);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"未發現主站通知!"});
    EXPECT_TRUE(opens.Take().empty());
    WriteFile(paths->NewsDir + "note.htm", "<p>通知</p>");
    Command(33148);
    const std::vector<std::string> opened = opens.Take();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(EndsWith(opened[0], "News/note.htm")) << opened[0];
    // With the HTML window registered the notice is shown there.
    int shown = 0;
    Register(33148, [&shown] { ++shown; });
    Command(33148);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(opens.Take().empty());
    // This brings back what Register found, which is the empty registration made above. The
    // original dialog is therefore put back after it; the other way round it would be lost.
    RestoreRegistrations();
    CWindowRegistry::RegisterCommand(33148, keptDialog);
}

TEST_F(MainFrameCommandsTest, TheOutsideAccountBookStartsOnlyAsAnExistingProgram)
{
    MakeFrame();
    const tagSYSTEM_OPTIONS before = g_Options.System;
    // With the outside book switched off, the command depends on a registration alone: grey before
    // it, enabled after it.
    g_Options.System.bOtherInvestBook = 0;
    EXPECT_FALSE(IsEnabled(32706));  // no account book of any kind yet
    int books = 0;
    Register(32706, [&books] { ++books; });
    EXPECT_TRUE(IsEnabled(32706));
    g_Options.System.bOtherInvestBook = 1;
    // The whole string is taken as one path. No such file exists, so a message appears, and the
    // program's own book does not open in its place.
    g_Options.System.strOtherInvestBook = m_install.Path() + "/nothing-here; rm -rf /";
    Command(32706);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].find("投資管理"), std::string::npos);
    EXPECT_EQ(books, 0);
    GetRecordingUiSink().Clear();
    // A program that exists and ends at once, so the start leaves neither a message nor a call to
    // the own book.
    g_Options.System.strOtherInvestBook = "/bin/true";
    Command(32706);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(books, 0);
    // Without one the program's own account book opens.
    g_Options.System.bOtherInvestBook = 0;
    Command(32706);
    EXPECT_EQ(books, 1);
    g_Options.System = before;
    RestoreRegistrations();
}

TEST_F(MainFrameCommandsTest, ASecurityLabelAfterTheColonOpensItsChart)
{
    AddStk("TW", "2330");
    MakeFrame();
    // Five texts and a null pointer are sent, and exactly one chart may open. TW9999 is not in the
    // store, so the rule about the colon has to drop three of the four texts that name TW2330.
    for (const char* text : {"chart:TW2330", ":TW2330", "TW2330", "chart:TW9999", "a:b:TW2330"})
        m_frame->SendMessage(WM_OPEN_STOCK_CHART, 0, reinterpret_cast<LPARAM>(text));
    m_frame->SendMessage(WM_OPEN_STOCK_CHART, 0, 0);
    EXPECT_EQ(m_openers.charts, std::vector<std::string>{"TW2330"});
}

TEST_F(MainFrameCommandsTest, ChartPopupsLoseWhatTheActiveChartCannotDo)
{
    const StkHandle stk = AddStk("TW", "2330");
    MakeFrame();
    CMultiDocTemplate charts(IDR_CHART_TEMPLATE, RUNTIME_CLASS(CStkDoc), RUNTIME_CLASS(CMDIChildWnd),
                             RUNTIME_CLASS(CFormulaChartView));
    CMDIChildWnd* child = OpenChild(charts);
    ASSERT_NE(child, nullptr);
    m_frame->MDIActivate(child);
    auto* view = dynamic_cast<CFormulaChartView*>(child->GetActiveView());
    ASSERT_NE(view, nullptr);
    // The index test compares the view's security with its market's main index, so the view needs
    // one before a pop-up opens.
    view->stk = stk;
    const UINT items[] = {33301, 33056, 33436, 32982, 33100, 33268, 33038, 33435, 32950};
    struct tagCASE {
        bool intraday, browse, index;
        std::vector<UINT> kept;
    } const cases[] = {
        {true, false, true, {33301, 33056, 33436, 32982, 33100, 32950}},
        {true, false, false, {33301, 33056, 32982, 33100, 32950}},
        {false, false, true, {32950}},
        {true, true, true, {32950}},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.intraday) + std::to_string(c.browse) + std::to_string(c.index));
        view->intraday = c.intraday;
        view->browse = c.browse;
        m_store.Market("TW").SetIndexStk(c.index ? stk : nullptr);
        // A new pop-up for each case, because opening one removes items from it for good.
        CMenu popup;
        popup.CreatePopupMenu();
        for (UINT id : items) popup.AppendMenu(MF_STRING, id, "x");
        Open(popup);
        std::vector<UINT> kept;
        for (const auto& [id, text] : ItemsOf(popup)) kept.push_back(id);
        EXPECT_EQ(kept, c.kept);
    }
    child->DestroyWindow();
    Settle();
}

TEST_F(MainFrameCommandsTest, TheToolbarsDropDownTheirMenus)
{
    CMainFrame& frame = MakeFrame();
    EXPECT_EQ(frame.GetStandardBar().GetButtonText(frame.GetStandardBar().CommandToIndex(ID_EX_RIGHTS)), "權");
    // The two arrays are read by the same index, so a group and its tool must keep the same place,
    // and the limit of 11 must follow their length. Group 1751, for instance, must hold 33834.
    for (UINT i = 0; i < 11; ++i) {
        CMenu menu;
        const UINT groups[] = {1751, 355, 1745, 1746, 1747, 356, 1750, 1748, 1749, 1753, 1752};
        ASSERT_TRUE(menu.LoadMenu(groups[i])) << groups[i];
        // Each group's own tool (the button's picture) is in its menu.
        const UINT pictured[] = {33834, 33838, 33842, 33832, 33841, 33860, 33845, 33861, 33844, 33903, 33904};
        // The loaded resource is a bar whose first entry is the pop-up with the tools, so the
        // search starts one level down.
        EXPECT_TRUE(Holds(*menu.GetSubMenu(0), pictured[i])) << groups[i];
    }
}

TEST_F(MainFrameCommandsTest, TheStartUpPasswordIsStoredAsASaltedKeyOnly)
{
    CInstalledObject<CAppPaths> paths;
    paths->BuildInstallPaths(m_install.Path());
    const tagSYSTEM_OPTIONS before = g_Options.System;
    // The mail and message passwords go to the user's store as the options are saved.
    ASSERT_TRUE(CRegistryStore::CurrentUser().Open(MapPath(paths->UserDir)));
    LoadSystemOptions();
    MakeFrame();
    std::string prompt;
    // Plays the user: any dialog but the password one is cancelled. Both fields get the same text,
    // and OK is sent as a command so that the dialog's own checks run before it closes.
    CDialog::SetModalHook([&prompt](CDialog& dialog) {
        if (!dynamic_cast<CPwdEditDlg*>(&dialog)) return dialog.EndDialog(IDCANCEL);
        dialog.GetDlgItemText(IDC_PWD_PROMPT, prompt);
        dialog.SetDlgItemText(IDC_PWD_NEW, "Secret123");
        dialog.SetDlgItemText(IDC_PWD_CONFIRM, "Secret123");
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
    });
    GetRecordingUiSink().Clear();
    Command(33288);
    EXPECT_EQ(prompt, "設定軟體執行密碼，軟體啟動須輸入該密碼");
    EXPECT_TRUE(CheckStartupPasswordKey("Secret123", g_Options.System.strStartupPasswordKey));
    // One character short must fail, which shows that the check compares the whole password and
    // does not accept a beginning of it.
    EXPECT_FALSE(CheckStartupPasswordKey("Secret12", g_Options.System.strStartupPasswordKey));
    EXPECT_EQ(g_Options.System.dwStartupPasswordHash, 0u);
    std::ifstream file(MapPath(paths->SystemDir + kFileOption), std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The options file must hold the same key as the options in memory, and nowhere the password
    // as it was typed.
    EXPECT_NE(saved.find("StartupPasswordKey=" + g_Options.System.strStartupPasswordKey), std::string::npos);
    EXPECT_EQ(saved.find("Secret123"), std::string::npos);
    // No message is expected on this path, so each one that appeared is reported with its text as
    // a failure.
    for (const std::string& shown : ShownMessages()) ADD_FAILURE() << shown;
    g_Options.System = before;
    CRegistryStore::CurrentUser().Close();
}

TEST_F(MainFrameCommandsTest, StatusPanesAndIndexCodesOpenTheirCharts)
{
    const StkHandle index = AddStk("TW", "1000");
    AddStk("TW", "399001");
    MakeFrame();
    // The board's pane opens the chart of the security in slot 0, so that slot is filled before
    // the command.
    m_core.SetBoardStk(0, index);
    int calendars = 0;
    // The clock pane has no window of its own; it passes on to the command registered as 32707,
    // counted here.
    Register(32707, [&calendars] { ++calendars; });
    Command(ID_INDICATOR_BOARD);
    Command(33399);  // "399001"
    Command(33396);  // "1A0001" is not in the store
    Command(ID_INDICATOR_CLOCK);
    // Two charts from three chart commands: a code that is not in the store is passed over and
    // leaves no empty entry.
    EXPECT_EQ(m_openers.charts, (std::vector<std::string>{"TW1000", "TW399001"}));
    EXPECT_EQ(calendars, 1);
    RestoreRegistrations();
}

TEST_F(MainFrameCommandsTest, TheCaptionAutoHideAndListCommandsToggleAndPassOn)
{
    std::vector<UINT> listCommands;
    // Starts from the access the fixture installed and adds one callback, so the fixture's
    // recorders stay in place.
    tagQUOTE_LIST_ACCESS access = CWindowRegistry::GetQuoteListAccess();
    access.postListCommand = [&listCommands](UINT id) { listCommands.push_back(id); };
    CWindowRegistry::SetQuoteListAccess(access);
    CMainFrame& frame = MakeFrame();
    // Builds a fresh item for each question, so a check left from an earlier update cannot be
    // mistaken for the present one.
    const auto checkOf = [&](UINT id) {
        CItemCmdUI item;
        item.m_nID = id;
        item.DoUpdate(&frame, TRUE);
        return item.nCheck;
    };
    EXPECT_EQ(checkOf(CMainFrame::kCaptionCommand), 1);
    Command(CMainFrame::kCaptionCommand);
    EXPECT_EQ(frame.GetStyle() & WS_CAPTION, 0u);
    EXPECT_EQ(checkOf(CMainFrame::kCaptionCommand), 0);
    // The workspace flag has to follow the window's style, so both are checked after the switch.
    EXPECT_EQ(m_workspace.bTitlebarShown, 0);
    Command(CMainFrame::kCaptionCommand);
    EXPECT_EQ(m_workspace.bTitlebarShown, 1);

    // Set by hand so that the starting state is known: the first command must turn it to 0 and the
    // second back to 1.
    m_workspace.bAutoHideWorkspace = 1;
    Command(33133);
    EXPECT_EQ(m_workspace.bAutoHideWorkspace, 0);
    EXPECT_EQ(checkOf(33133), 0);
    Command(33133);
    EXPECT_EQ(checkOf(33133), 1);
    // Changed without a command, which shows that the check mark is taken from the workspace at
    // the time of the update.
    m_workspace.bAutoHideToolbar = 1;
    EXPECT_EQ(checkOf(33132), 1);

    for (UINT id = 33376; id <= 33383; ++id) Command(id);
    // All eight commands must reach the list with their ids unchanged and in the order sent.
    EXPECT_EQ(listCommands, (std::vector<UINT>{33376, 33377, 33378, 33379, 33380, 33381, 33382, 33383}));
}

TEST_F(MainFrameCommandsTest, TheStatusWindowAndTheTextMessageSettingsOpenFromTheFrame)
{
    MakeFrame();
    for (UINT id : {33093u, static_cast<UINT>(ID_INDICATOR_RECEIVE)}) {
        SCOPED_TRACE(id);
        Command(id);
        Settle();
        CStatusInfoDlg* status = m_frame->GetStatusInfo();
        ASSERT_NE(status, nullptr);
        ASSERT_TRUE(::IsWindow(status->GetSafeHwnd()));
        EXPECT_TRUE(status->IsWindowVisible());
        // Hidden again so that the second command has to show the window itself, and would fail if
        // it merely found it open.
        status->ShowWindow(SW_HIDE);
    }
    int dialogs = 0;
    CDialog::SetModalHook([&dialogs](CDialog& dialog) {
        dialogs += dynamic_cast<CSetRemoteAlertDlg*>(&dialog) ? 1 : 0;
        dialog.EndDialog(IDCANCEL);
    });
    const tagSMS_OPTIONS before = g_Options.Sms;
    Command(33022);
    EXPECT_EQ(dialogs, 1);
    // The dialog was cancelled, so the settings it edits must be as before.
    EXPECT_EQ(g_Options.Sms.strPhoneNumber, before.strPhoneNumber);
}

TEST_F(MainFrameCommandsTest, NewFormulaCommandsEditANewFormulaOfTheirKindWhileTheFormulaTreeIsThere)
{
    CInstalledObject<CFormulaTree> library;
    MakeFrame();
    EXPECT_NE(CFmlTreeWnd::GetMainTree(), nullptr);  // the management pane's
    // The frame registered its own tree on creation. Taking it away is what turns the three
    // commands grey.
    CFmlTreeWnd::SetMainTree(nullptr);
    for (UINT id : {33321u, 33322u, 33323u}) EXPECT_FALSE(IsEnabled(id)) << id;
    std::vector<int> edited;
    tagFMLTREE_HOOKS hooks;
    // Stands in for the editor and records the kind the new formula was given. FALSE means
    // cancelled, so the formula must not enter the library, whose count stays 0.
    hooks.editNew = [&edited](CFormula& formula, CWnd*) {
        edited.push_back(formula.m_nType);
        return FALSE;  // cancelled: nothing is added
    };
    CFmlTreeWnd::SetHooks(hooks);
    CFmlTreeWnd tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 300), m_frame, 1589));
    // The commands need a main tree only, not the frame's own one, so this local tree is enough to
    // enable them.
    CFmlTreeWnd::SetMainTree(&tree);
    for (UINT id : {33321u, 33322u, 33323u}) {
        EXPECT_TRUE(IsEnabled(id)) << id;
        Command(id);
    }
    EXPECT_EQ(edited, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(library->GetFormulaCount(), 0);
    // tree and edited are locals, so the global pointer and the hooks that lead to them are
    // cleared before they go.
    CFmlTreeWnd::SetMainTree(nullptr);
    CFmlTreeWnd::SetHooks({});
    tree.DestroyWindow();
}

TEST_F(MainFrameCommandsTest, TheInterfaceOptionsOfTheViewMenuAndTheToolbarsNameTheOtherMode)
{
    MakeFrame();
    const int before = g_Options.System.nInterfaceMode;
    g_Options.System.nInterfaceMode = 2;
    // The toolbars' context menu is this placeholder alone.
    CMenu popup;
    // Opening replaces the placeholder by the real items, so the pop-up is built with nothing else
    // in it.
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_PLACEHOLDER_INTERFACE, "介面選項");
    Open(popup);
    const MenuItems items = ItemsOf(popup);
    EXPECT_FALSE(Holds(popup, ID_CHAT));
    EXPECT_FALSE(Holds(popup, ID_INFO_BAR));
    EXPECT_TRUE(Holds(popup, ID_VIEW_WORKSPACE));
    ASSERT_FALSE(items.empty());
    // The mode item comes last and, with mode 2 set above, offers the full mode, as the item in
    // the menu does.
    EXPECT_EQ(items.back(), (std::pair<UINT, std::string>{CMainFrame::kInterfaceModeCommand, "切換到完整模式"}));
    EXPECT_NE(popup.GetMenuState(33009, MF_BYCOMMAND) & MF_GRAYED, 0u);  // no customisation here
    g_Options.System.nInterfaceMode = before;
}

}  // namespace
