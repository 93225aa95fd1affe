// The document windows on a real main frame, offscreen: chart, quote-list and options views of
// the tests' own kinds go through the document templates as the program's views would.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FrameTestSupport.h"
#include "app/Layout.h"
#include "app/LayoutItem.h"
#include "app/shell/ChildChartFrame.h"
#include "app/shell/ChildListFrame.h"
#include "app/shell/ChildOptionFrame.h"
#include "app/shell/DocWindows.h"
#include "app/shell/MainFrame.h"
#include "app/shell/SharedImageLists.h"
#include "app/shell/WorkspaceOptions.h"
#include "foundation/Md5.h"
#include "foundation/WholeFile.h"
#include "options/OptionsData.h"
#include "platform/sys/SyncApi.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WndStyles.h"
#include "quotedriver/DriverRecords.h"
#include "res/FrameRes.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"

namespace {

// Runs CDocWindows on a live CMainFrame whose list, chart and options templates create the
// recording views declared here. The fixture adds frame, templates and CDocWindows to the store,
// document and core it inherits; the tests open windows by request, command or layout and then
// read the public fields of the views. Activation and posted messages take effect only once the
// queue is pumped, so Settle or PumpPosted stands between an action and the checks that depend on
// it. The synchronised display, the last focused chart and the option slots are state outside the
// windows, and the fixture puts them in a known condition.
class CTestChartView : public CFakeChartView {
    DECLARE_DYNCREATE(CTestChartView)

public:
    void OnInitialUpdate() override { period = CStkChartViewBase::s_nDefaultPeriod; }
    int GetPeriod() const override { return period; }
    void SetPeriod(int p) override { period = p; }
    // Leaves the period alone, so a test can tell a chart that took a new security from one that
    // was set up afresh.
    void ChangeStock(const StkHandle& s) override
    {
        stk = s;
        ++changes;
    }
    // Drops the text; a date of 0 means the chart was not marked.
    void MarkBarAt(int date, const std::string&) override { markDate = date; }
    void SaveLayoutFields(CLayoutItem& item) const override
    {
        item.m_pStk = stk;
        item.m_nPeriod = period;
        item.m_nVisibleBars = bars;
    }
    // Takes back the period and the bars but not the security, which SaveLayoutFields did write.
    // After a layout is applied stk can therefore be right only if ChangeStock was called.
    void ApplyLayoutFields(const CLayoutItem& item) override
    {
        period = item.m_nPeriod;
        bars = item.m_nVisibleBars;
    }

    int period = -1, changes = 0, markDate = 0, bars = 0;
};
// Names CView as the base, since the recording classes in between declare no runtime class of
// their own. The template needs the runtime class to create the view.
IMPLEMENT_DYNCREATE(CTestChartView, CView)

class CTestListView : public CFakeQuoteList {
    DECLARE_DYNCREATE(CTestListView)

public:
    // The sheet number is the list's only layout field here; a value other than 0 that returns
    // after a load proves the round trip.
    void SaveLayoutFields(CLayoutItem& item) const override { item.m_nListSheet = sheet; }
    void ApplyLayoutFields(const CLayoutItem& item) override { sheet = item.m_nListSheet; }

    int sheet = 0;
};
IMPLEMENT_DYNCREATE(CTestListView, CView)

class CTestBoardView : public CFakeOptionsBoard {
    DECLARE_DYNCREATE(CTestBoardView)
};
IMPLEMENT_DYNCREATE(CTestBoardView, CView)

// A chart frame that records the narrow-mode notices it gets.
class CTestChartFrame : public CChildChartFrame {
    DECLARE_DYNCREATE(CTestChartFrame)

public:
    // Notes the notice first and still passes it to the real frame, so the caption style changes
    // as it would in the program and can be checked beside the record.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_NARROW_MODE) narrow.push_back(static_cast<int>(lParam));
        return CChildChartFrame::WindowProc(message, wParam, lParam);
    }
    std::vector<int> narrow;
};
IMPLEMENT_DYNCREATE(CTestChartFrame, CChildChartFrame)

void Settle()
{
    // Several rounds, because handling one event can queue others; the fixed number keeps the wait
    // bounded.
    for (int i = 0; i < 5; ++i) PumpUiEvents();
}

// Gives null for a null frame, a frame that is no MDI child and a child whose active view is no
// chart, so callers can use it as a filter.
CTestChartView* ChartOf(CWnd* frame)
{
    auto* child = dynamic_cast<CMDIChildWnd*>(frame);
    return child ? dynamic_cast<CTestChartView*>(child->GetActiveView()) : nullptr;
}

// Holds one frame with its three templates for each test. CDocWindows gets references to the
// inherited store, link and document, so it must be gone before the base fixture is destroyed.
class DocWindowsTest : public FrameCoreTest {
protected:
    DocWindowsTest()
    {
        m_frame = new CMainFrame(m_core, m_workspace);
        EXPECT_TRUE(m_frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        m_app.m_pMainWnd = m_frame;
        m_frame->MoveWindow(0, 0, 1280, 800);
        m_frame->ShowWindow(SW_SHOW);
        Settle();
        // The two null entries are window kinds without a template in these tests; only lists,
        // charts and options boards can be opened through one.
        m_windows = std::make_unique<CDocWindows>(*m_store, *m_link, *m_frame, *m_doc,
                                                  tagDOC_TEMPLATES{&m_list, &m_chart, nullptr, nullptr, &m_options},
                                                  &m_core);
        // History batches land in m_requests, one element for each call, so a test can count the
        // batches as well as the charts in them.
        m_windows->SetHistoryRequester([this](const tagDRV_MIXED_LIST& list) { m_requests.push_back(list); });
        m_doc->SetStkSync(false);
        // A static pointer outlives the fixture, and one left from an earlier test would point at
        // a destroyed view.
        CStkChartViewBase::s_pLastFocusView = nullptr;
    }
    static tagCHART_REQUEST NewWindowOn(const StkHandle& stk)
    {
        tagCHART_REQUEST request;
        request.pStk = stk;
        request.nNewWindow = 1;
        return request;
    }
    // Closes the children while CDocWindows and the frame still exist, then takes CDocWindows away
    // before the frame it refers to. The option slot is reset here because the test that sets it
    // does not put it back.
    ~DocWindowsTest() override
    {
        for (CMDIChildWnd* child : m_frame->GetChildFrames()) child->DestroyWindow();
        Settle();
        m_windows.reset();
        m_app.m_pMainWnd = nullptr;
        m_frame->DestroyWindow();
        Settle();
        SetOptionValue(EOption::ListFollowsSync, 0);
    }
    // With newWindow 0 a chart already open may serve the request, and with period -1 it keeps the
    // period it has. The events are pumped before the frame is returned, so its view can be read
    // at once.
    CWnd* OpenChart(const StkHandle& stk, int newWindow = 1, int period = -1)
    {
        tagCHART_REQUEST request;
        request.pStk = stk;
        request.nNewWindow = newWindow;
        request.nPeriod = period;
        CWnd* frame = m_windows->OpenChartWindow(request);
        Settle();
        return frame;
    }
    // Follows the order of GetChildFrames, which the tests rely on as the order of opening:
    // charts[1] is the second chart opened, whichever window is in front.
    std::vector<CTestChartView*> Charts() const
    {
        std::vector<CTestChartView*> charts;
        for (CMDIChildWnd* child : m_frame->GetChildFrames())
            if (CTestChartView* chart = ChartOf(child)) charts.push_back(chart);
        return charts;
    }
    // Hands the command straight to CDocWindows, without the frame's routing; whether it was
    // handled is not reported.
    void Command(UINT id) { m_windows->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

    CWinApp m_app{"lwshell"};
    CSharedImageLists m_images;
    tagWORKSPACE_OPTIONS m_workspace;
    CMainFrame* m_frame = nullptr;  // deletes itself
    CMultiDocTemplate m_list{IDR_LIST_TEMPLATE, RUNTIME_CLASS(CStkDoc), RUNTIME_CLASS(CChildListFrame),
                             RUNTIME_CLASS(CTestListView)};
    // Uses the recording frame in place of CChildChartFrame, which is how the narrow-mode test
    // gets at the notices.
    CMultiDocTemplate m_chart{IDR_CHART_TEMPLATE, RUNTIME_CLASS(CStkDoc), RUNTIME_CLASS(CTestChartFrame),
                              RUNTIME_CLASS(CTestChartView)};
    CMultiDocTemplate m_options{IDR_OPTIONS_TEMPLATE, RUNTIME_CLASS(CStkDoc), RUNTIME_CLASS(CChildOptionFrame),
                                RUNTIME_CLASS(CTestBoardView)};
    std::unique_ptr<CDocWindows> m_windows;
    std::vector<tagDRV_MIXED_LIST> m_requests;
};

// Three charts with periods 8, 4 and 3 make it visible which ones followed a request and whether
// any lost its period on the way.
TEST_F(DocWindowsTest, ARequestServesTheFocusedChartOrEverySynchronisedOne)
{
    const StkHandle a = AddStk("TW", "2330"), b = AddStk("TW", "2317"), c = AddStk("TW", "1101");
    OpenChart(a, 1, 8);
    OpenChart(a, 1, 4);
    OpenChart(a, 1, 3);
    std::vector<CTestChartView*> charts = Charts();
    ASSERT_EQ(charts.size(), 3u);
    EXPECT_EQ(charts[1]->period, 4);

    // Without the synchronised display only the view that had the focus last follows.
    CStkChartViewBase::s_pLastFocusView = charts[1];
    // No new window is asked for, so the second chart takes the security and its own frame comes
    // back as the result.
    CWnd* frame = OpenChart(b, 0);
    EXPECT_EQ(frame, charts[1]->GetParentFrame());
    EXPECT_EQ(charts[0]->stk, a);
    EXPECT_EQ(charts[1]->stk, b);
    EXPECT_EQ(charts[2]->stk, a);

    // With it every chart view follows, each keeping its period.
    m_doc->SetStkSync(true);
    OpenChart(c, 0);
    for (CTestChartView* chart : charts) EXPECT_EQ(chart->stk, c);
    EXPECT_EQ(charts[0]->period, 8);
    EXPECT_EQ(charts[1]->period, 4);
    EXPECT_EQ(charts[2]->period, 3);
    // The third chart ends as the current view, although the second was the one marked as last
    // focused.
    EXPECT_EQ(CStkChartViewBase::s_pCurView, charts[2]);
    EXPECT_EQ(Charts().size(), 3u);
}

TEST_F(DocWindowsTest, AnEmptyRequestOpensTheStoresFirstSecurityAndAnEmptyStoreNothing)
{
    // The default request names no security and the store has none to fall back on, so no window
    // is made.
    EXPECT_EQ(m_windows->OpenChartWindow({}), nullptr);
    EXPECT_TRUE(Charts().empty());

    const StkHandle first = AddStk("TW", "1101");
    AddStk("TW", "2330");
    CWnd* frame = m_windows->OpenChartWindow({});
    Settle();
    ASSERT_NE(ChartOf(frame), nullptr);
    EXPECT_EQ(ChartOf(frame)->stk, m_store->GetFirstStk());
    // The first opening took the chart menu's "資訊" away, once.
    std::string last;
    m_frame->GetMenu()->GetMenuString(static_cast<UINT>(m_frame->GetMenu()->GetMenuItemCount() - 1), last, MF_BYPOSITION);
    EXPECT_NE(last, "資訊(&I)");
    // Counted after the first opening, so a menu item removed again by the second would show as
    // one fewer.
    const int items = m_frame->GetMenu()->GetMenuItemCount();
    OpenChart(first);
    EXPECT_EQ(m_frame->GetMenu()->GetMenuItemCount(), items);
}

TEST_F(DocWindowsTest, OnlyAServedChartIsMarked)
{
    const StkHandle stk = AddStk("TW", "2330");
    tagCHART_REQUEST request;
    request.pStk = stk;
    request.nMarkDate = 20261224;
    request.strMarkText = "buy";
    CTestChartView* chart = ChartOf(m_windows->OpenChartWindow(request));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->markDate, 0);  // it had to open a window
    // The same request again: now a chart is open that can serve it, and this time the mark is
    // set. The first call left markDate at 0 because it had to create the window.
    m_windows->OpenChartWindow(request);
    EXPECT_EQ(chart->markDate, 20261224);
}

TEST_F(DocWindowsTest, The65thChartIsRefused)
{
    const StkHandle stk = AddStk("TW", "2330");
    for (int i = 0; i < CWindowOpeners::kMaxChartWindows; ++i) ASSERT_NE(m_windows->OpenChartWindow(NewWindowOn(stk)), nullptr);
    // Clears messages from the set-up, so the list compared below holds the refusal alone.
    GetRecordingUiSink().Clear();
    EXPECT_EQ(m_windows->OpenChartWindow(NewWindowOn(stk)), nullptr);
    EXPECT_EQ(ShownMessages(), std::vector<std::string>{"視窗數量已達最大數, 無法開啟新視窗."});
    EXPECT_EQ(m_windows->CountChartViews(), CWindowOpeners::kMaxChartWindows);
}

TEST_F(DocWindowsTest, CascadeInNarrowModeBringsTheCaptionsBackForTheCascadeOnly)
{
    const StkHandle stk = AddStk("TW", "2330");
    auto* frame = dynamic_cast<CTestChartFrame*>(OpenChart(stk));
    ASSERT_NE(frame, nullptr);
    frame->ShowWindow(SW_RESTORE);
    // The command is a toggle: sent here it turns narrow mode on, and sent again further down it
    // turns it off.
    Command(CDocWindows::kNarrowModeCommand);
    EXPECT_TRUE(m_windows->IsNarrowMode());
    EXPECT_EQ(frame->GetStyle() & WS_CAPTION, 0u);
    for (UINT id : {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_VERT}) {
        frame->narrow.clear();
        Command(id);
        // The notice 0 brings the captions back for the arrangement and 1 takes them away
        // afterwards. The order matters: {1, 0} would leave the window with a caption in narrow
        // mode.
        EXPECT_EQ(frame->narrow, (std::vector<int>{0, 1})) << id;
        EXPECT_EQ(frame->GetStyle() & WS_CAPTION, 0u) << id;
    }
    // Out of narrow mode an arrangement leaves the captions alone.
    Command(CDocWindows::kNarrowModeCommand);
    frame->narrow.clear();
    Command(ID_WINDOW_CASCADE);
    EXPECT_TRUE(frame->narrow.empty());
    // WS_CAPTION is made of two style bits, so the masked value is compared with the whole
    // constant; a test for non-zero would pass with just one of them set.
    EXPECT_EQ(frame->GetStyle() & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
}

TEST_F(DocWindowsTest, TheSynchronisedSecurityReachesTheViewsItConcerns)
{
    const StkHandle stk = AddStk("TW", "2330");
    m_windows->OpenQuoteList();
    CWnd* chartFrame = OpenChart(stk);
    chartFrame->ShowWindow(SW_RESTORE);
    m_windows->ActivateChildFrame(chartFrame);
    Settle();
    auto* list = dynamic_cast<CTestListView*>(m_windows->FindQuoteListView());
    CTestChartView* chart = ChartOf(chartFrame);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(chart, nullptr);
    // Pumps first because the notice may still be queued, then takes the notices off the record.
    // Each call therefore counts only what came since the one before.
    auto synced = [&](auto& view) {
        PumpPosted();
        return view.Take(WM_SYNC_STOCK).size();
    };
    // The columns are the three conditions and then the notices expected at the chart and at the
    // list. The list needs the synchronised display, its own option and a chart that is not
    // maximised; the chart does not depend on the list's option.
    struct tagCASE {
        bool sync, listFollows, maximized;
        size_t chart, list;
    } cases[] = {
        {false, true, false, 0, 0},
        {true, false, false, 1, 0},
        {true, true, false, 1, 1},
        {true, true, true, 0, 0},
    };
    for (const tagCASE& c : cases) {
        m_doc->SetStkSync(c.sync);
        SetOptionValue(EOption::ListFollowsSync, c.listFollows ? 1.0f : 0.0f);
        chartFrame->ShowWindow(c.maximized ? SW_SHOWMAXIMIZED : SW_RESTORE);
        m_windows->ActivateChildFrame(chartFrame);
        Settle();
        // Both results are thrown away: notices caused by changing the state and activating the
        // frame must not count for the broadcast.
        synced(*chart);
        synced(*list);
        m_windows->BroadcastStockSync(stk);
        EXPECT_EQ(synced(*chart), c.chart) << c.sync << c.listFollows << c.maximized;
        EXPECT_EQ(synced(*list), c.list) << c.sync << c.listFollows << c.maximized;
    }
}

TEST_F(DocWindowsTest, AReloadPostsToChartsAndSendsToBoards)
{
    const StkHandle stk = AddStk("TW", "2330");
    CTestChartView* chart = ChartOf(OpenChart(stk));
    auto* boardFrame = dynamic_cast<CMDIChildWnd*>(m_windows->OpenOptionsWindow(nullptr, true));
    ASSERT_NE(boardFrame, nullptr);
    auto* board = dynamic_cast<CTestBoardView*>(boardFrame->GetActiveView());
    ASSERT_NE(board, nullptr);
    int notices = 0;
    // Joins the core's plug-in notices to count them; each of the two broadcasts gives one, which
    // makes the 2 at the end.
    m_core.Entries().notifyPlugins.Join("tests", 0, [&](WPARAM) { ++notices; });
    for (bool formulas : {true, false}) {
        chart->received.clear();
        board->received.clear();
        m_windows->BroadcastReload(formulas, stk);
        ASSERT_EQ(board->Take(WM_STK_DATA_CHANGED).size(), 1u);  // sent: there already
        // Looked at before the queue is pumped: the chart's notice must still be waiting, while
        // the board's has arrived.
        EXPECT_TRUE(chart->Take(formulas ? WM_FORMULAS_CHANGED : WM_STK_RELOAD).empty());
        PumpPosted();
        const std::vector<tagRECEIVED> got = chart->Take(formulas ? WM_FORMULAS_CHANGED : WM_STK_RELOAD);
        ASSERT_EQ(got.size(), 1u);
        // The recording view took this security from the ticket in lParam when the message was
        // dispatched.
        EXPECT_EQ(got[0].stk, stk);
        EXPECT_TRUE(chart->Take(formulas ? WM_STK_RELOAD : WM_FORMULAS_CHANGED).empty());
    }
    EXPECT_EQ(notices, 2);
}

TEST_F(DocWindowsTest, ABoardOpensOnTheStoresContractsAndTheFirstOneReadsTheRates)
{
    // Must exist before the window is opened, since the board fills this object; it is still empty
    // after the contract is filed in the store.
    COptionsData options;
    // Filed where no option data hears of it: category 7 of "TW" holds options.
    const StkHandle contract = AddStk("TW", "O123");
    ASSERT_EQ(contract->GetKind(), STK_KIND_OPTION);
    ASSERT_TRUE(options.GetContracts().empty());
    // The temporary install need not have the data folder yet, and the rates file is written into
    // it.
    std::filesystem::create_directories(m_store->GetDataFolder());
    const std::string rates = m_store->GetDataFolder() + "rates.xml";
    ASSERT_TRUE(WriteWholeFile(rates, "<rates><product code=\"TXO\" rate=\"1\"/></rates>"));
    ASSERT_NE(m_windows->OpenOptionsWindow(nullptr, true), nullptr);
    EXPECT_EQ(options.GetContracts(), StkArray{contract});
    ASSERT_EQ(options.GetProductRates()->size(), 1u);

    ASSERT_TRUE(WriteWholeFile(rates, "<rates><product code=\"TXO\" rate=\"2\"/></rates>"));
    // With the contract gone the second opening must empty the list, which shows that contracts
    // are read from the store each time. The rates file now says 2, yet the value stays 1.
    m_store->RemoveStk(contract);
    ASSERT_NE(m_windows->OpenOptionsWindow(nullptr, false), nullptr);
    EXPECT_TRUE(options.GetContracts().empty());
    EXPECT_EQ(options.GetProductRates()->front().dRate, 1) << "only the first board of the run reads them";
}

TEST_F(DocWindowsTest, ACapturedLayoutComesBackWithItsWindowsPlacementsAndNarrowMode)
{
    const StkHandle a = AddStk("TW", "2330"), b = AddStk("TW", "2317");
    m_windows->OpenQuoteList();
    dynamic_cast<CTestListView*>(m_windows->FindQuoteListView())->sheet = 3;
    CWnd* first = OpenChart(a, 1, 8);
    CWnd* second = OpenChart(b, 1, 13);
    // Values unlike the fields' starting 0 are set by hand, so that finding them after the load
    // proves they came from the file.
    ChartOf(second)->bars = 120;
    m_windows->OpenOptionsWindow(nullptr, true);
    CWnd* listFrame = CChildListFrame::Instance();
    for (CWnd* frame : {listFrame, first, second}) frame->ShowWindow(SW_RESTORE);
    listFrame->MoveWindow(30, 40, 520, 410);
    first->MoveWindow(10, 20, 400, 300);
    second->MoveWindow(200, 100, 500, 350);
    Command(CDocWindows::kNarrowModeCommand);
    // The layout lists the windows from the front one down: the list, the first chart, the second,
    // the board (restored first: a child activated after a maximised one is maximised too).
    m_frame->GetChildFrames().back()->ShowWindow(SW_RESTORE);
    // Activated from the back to the front: the last one, the quote list, ends on top and becomes
    // item 0 of the layout.
    for (CWnd* frame : {second, first, listFrame}) m_frame->MDIActivate(frame);
    Settle();
    const std::string path = m_install.Path() + "/saved.lyt";
    ASSERT_TRUE(m_windows->SaveLayout(path));

    // Apply it on another arrangement: a closed quote list and narrow mode off.
    Command(CDocWindows::kCloseAllCommand);
    Command(CDocWindows::kNarrowModeCommand);
    // The quote list is destroyed on its own, as its frame is still there after the close-all
    // command.
    CChildListFrame::Instance()->DestroyWindow();
    Settle();
    ASSERT_TRUE(m_windows->LoadLayoutFile(path, false));
    Settle();
    EXPECT_TRUE(m_windows->IsNarrowMode());
    ASSERT_NE(m_windows->FindQuoteListView(), nullptr);
    EXPECT_EQ(dynamic_cast<CTestListView*>(m_windows->FindQuoteListView())->sheet, 3);
    const std::vector<CTestChartView*> charts = Charts();
    ASSERT_EQ(charts.size(), 2u);
    EXPECT_EQ(charts[0]->stk, a);
    EXPECT_EQ(charts[1]->stk, b);
    EXPECT_EQ(charts[1]->period, 13);
    EXPECT_EQ(charts[1]->bars, 120);
    // The file is read a second time to get the saved rectangles, so each frame is compared with
    // what was stored for it.
    CLayout reread;
    ASSERT_TRUE(reread.LoadFile(path));
    // The quote list's frame, as the charts' ones, comes back where it was.
    const CWnd* frames[] = {CChildListFrame::Instance(), charts[0]->GetParentFrame(), charts[1]->GetParentFrame()};
    // Items 0, 1 and 2 are the list and the two charts in saved order, the order in which the
    // frames are listed above.
    for (int i = 0; i < 3; ++i) {
        WINDOWPLACEMENT placement{};
        // GetWindowPlacement requires the length to be filled in by the caller.
        placement.length = sizeof(placement);
        frames[i]->GetWindowPlacement(&placement);
        const RECT& saved = reread.GetItem(i)->m_wp.rcNormalPosition;
        EXPECT_EQ(CRect(placement.rcNormalPosition), CRect(saved)) << i;
        EXPECT_EQ(frames[i]->GetStyle() & WS_CAPTION, 0u) << i;
    }
    // Moved to 30, 40 with a size of 520 by 410, the list has its right edge at 550 and its bottom
    // edge at 450.
    EXPECT_EQ(CRect(reread.GetItem(0)->m_wp.rcNormalPosition), CRect(30, 40, 550, 450));
    int boards = 0;
    m_doc->ForEachView([&](CView&, CStkViewBase& role) { boards += role.GetStkViewRole() == EStkViewRole::optionsBoard; });
    EXPECT_EQ(boards, 1);
    // One history batch: the day chart's kind 4, the multi-minute chart's (multiple 0) kind 3.
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].nCount, 2);
    EXPECT_EQ(m_requests[0].nKinds[0], 4);
    EXPECT_EQ(std::string(m_requests[0].szLabels[0]), a->GetStkLabel());
    EXPECT_EQ(std::string(m_requests[0].szLabels[1]), b->GetStkLabel());
}

// The window in front when the layout was saved is in front and active again when it is applied,
// whichever was made first. Each case applies the layout the one before saved.
TEST_F(DocWindowsTest, TheFrontWindowOfASavedLayoutComesBackInFrontAndActive)
{
    const StkHandle a = AddStk("TW", "2330"), b = AddStk("TW", "2317");
    m_windows->OpenQuoteList();
    OpenChart(a, 1, 8);
    OpenChart(b, 1, 8);
    // The frame showing the security, the quote list's without one.
    auto frameOf = [&](const StkHandle& stk) -> CMDIChildWnd* {
        if (!stk) return CChildListFrame::Instance();
        for (CMDIChildWnd* child : m_frame->GetChildFrames())
            if (CTestChartView* chart = ChartOf(child); chart && chart->stk == stk) return child;
        return nullptr;
    };
    struct tagCASE {
        const char* name;
        StkHandle front;
        int kind;
    };
    // Each case brings a different window to the front than the one before, so a load that merely
    // left the order alone or favoured the newest window would fail in one of them.
    const tagCASE cases[] = {{"first chart", a, kLayoutChart},
                             {"second chart", b, kLayoutChart},
                             {"quote list", nullptr, kLayoutQuoteList}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(frameOf(c.front), nullptr);
        m_frame->MDIActivate(frameOf(c.front));
        Settle();
        const std::string path = m_install.Path() + "/front.lyt";
        ASSERT_TRUE(m_windows->SaveLayout(path));
        CLayout saved;
        ASSERT_TRUE(saved.LoadFile(path));
        ASSERT_EQ(saved.GetSize(), 3);
        EXPECT_EQ(saved.GetItem(0)->m_nKind, c.kind);
        EXPECT_EQ(saved.GetItem(0)->m_pStk, c.front);

        ASSERT_TRUE(m_windows->LoadLayoutFile(path, false));
        Settle();
        const std::vector<CMDIChildWnd*> stacked = m_frame->GetChildFramesTopFirst();
        // Three windows and not six: the layout takes the place of what was open.
        ASSERT_EQ(stacked.size(), 3u);
        EXPECT_EQ(m_frame->MDIGetActive(), frameOf(c.front));
        // Checked apart from the active window, since being active and being on top of the stack
        // are two results.
        EXPECT_EQ(stacked.front(), frameOf(c.front));
    }
}

TEST_F(DocWindowsTest, ADefaultLayoutWhoseChartSecurityIsGoneStillOpensTheRest)
{
    const StkHandle a = AddStk("TW", "2330");
    const StkHandle gone = AddStk("TW", "2317");
    m_windows->OpenQuoteList();
    OpenChart(gone, 1, 8);
    OpenChart(a, 1, 4);
    const std::string path = m_install.Path() + "/" + kDefaultLayoutFile;
    ASSERT_TRUE(m_windows->SaveLayout(path));
    Command(CDocWindows::kCloseAllCommand);
    Settle();
    // The first chart's security now lies in a market the store does not have.
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes));
    // The last 32 characters are the MD5 text over the rest. They are cut off, the market is
    // changed and a new digest is appended, so that the file still agrees with its own digest.
    bytes.resize(bytes.size() - 32);
    const size_t at = bytes.find("TW2317");
    ASSERT_NE(at, std::string::npos);
    // Two characters replace two, which keeps the length and so the place of everything behind
    // them.
    bytes.replace(at, 2, "XX");
    ASSERT_TRUE(WriteWholeFile(path, bytes + MD5Buffer(bytes.data(), static_cast<int>(bytes.size()))));

    GetRecordingUiSink().Clear();
    for (int pass = 0; pass < 2; ++pass) {  // the second load has a missing security before it
        ASSERT_TRUE(m_windows->LoadLayoutFile(path, false));
        Settle();
        const std::vector<CTestChartView*> charts = Charts();
        ASSERT_EQ(charts.size(), 1u) << pass;
        EXPECT_EQ(charts[0]->stk, a);
        EXPECT_EQ(charts[0]->period, 4);
    }
    // The missing security is passed over without a message in both passes.
    EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(DocWindowsTest, AtTheWindowLimitTheWindowsThatFitOpenAndOnlyAnOpenedFirstIsActivated)
{
    const StkHandle a = AddStk("TW", "2330");
    // Builds a layout in memory with one item for each kind. With firstHasStk false only item 0 is
    // left without a security, which makes it a window that cannot open.
    auto layoutOf = [&](std::vector<int> kinds, bool firstHasStk) {
        auto layout = std::make_unique<CLayout>();
        for (size_t i = 0; i < kinds.size(); ++i) {
            auto* item = new CLayoutItem;
            item->m_nKind = kinds[i];
            item->m_pStk = i == 0 && !firstHasStk ? nullptr : a;
            item->m_wp.showCmd = SW_SHOWNORMAL;
            item->m_wp.rcNormalPosition = {0, 0, 300, 200};
            layout->AddItem(item);
        }
        return layout;
    };
    // 66 charts and a board: 64 charts fit, the board still opens, the first chart is active.
    std::vector<int> kinds(66, kLayoutChart);
    kinds.push_back(kLayoutOptionsBoard);
    GetRecordingUiSink().Clear();
    m_windows->ApplyLayout(*layoutOf(kinds, true), false);
    Settle();
    EXPECT_EQ(m_windows->CountChartViews(), CWindowOpeners::kMaxChartWindows);
    // One message for each refused chart: 66 asked for less the 64 that fit.
    EXPECT_EQ(ShownMessages().size(), 2u);
    // The board is the last child, so the refusals before it did not end the run.
    EXPECT_EQ(dynamic_cast<CChildOptionFrame*>(m_frame->GetChildFrames().back()) != nullptr, true);
    EXPECT_EQ(ChartOf(m_frame->MDIGetActive()), Charts().front());
    ASSERT_EQ(m_requests.size(), 1u);
    // The refused charts are left out of the history batch too.
    EXPECT_EQ(m_requests[0].nCount, CWindowOpeners::kMaxChartWindows);

    // A first window that does not open (a chart without security or block) activates nothing:
    // the window made last stays the active one.
    m_windows->ApplyLayout(*layoutOf({kLayoutChart, kLayoutChart, kLayoutOptionsBoard}, false), false);
    Settle();
    // Of the two charts only the one with a security opens, and the 64 from the first layout are
    // gone.
    EXPECT_EQ(m_windows->CountChartViews(), 1);
    EXPECT_NE(dynamic_cast<CChildOptionFrame*>(m_frame->MDIGetActive()), nullptr);
}

// Needs no window, so it is a plain test on a static function. In this table the multiple decides
// only for period 13: 0 and 15 give kind 3, while 7 gives kind 10.
TEST(DocWindowsHistoryKind, PeriodsGiveTheDriversDataKinds)
{
    struct tagCASE {
        int period, multiple, kind;
    } cases[] = {
        {8, 0, 4}, {9, 0, 4}, {10, 0, 4}, {11, 0, 4}, {12, 3, 4},
        {4, 0, 3}, {5, 0, 3}, {6, 0, 3}, {7, 0, 3},
        {13, 15, 3}, {13, 0, 3}, {13, 7, 10},
        {3, 0, 10},
        {1, 0, 1}, {2, 0, 1}, {14, 0, 1}, {0, 0, 1},
    };
    for (const tagCASE& c : cases)
        EXPECT_EQ(CDocWindows::HistoryKindOf(c.period, c.multiple), c.kind) << c.period << " " << c.multiple;
}

}  // namespace

namespace {

TEST_F(DocWindowsTest, TheOutsideCompanyTextViewerGetsTheLabelAsItsOneArgumentWithoutAShell)
{
    const StkHandle stk = AddStk("TW", "2330");
    // Both the folder and the file have a space in their names, so a command line split at spaces
    // would not find the program.
    const std::string viewer = m_install.Path() + "/viewer dir/f10 viewer";
    std::filesystem::create_directories(m_install.Path() + "/viewer dir");
    // It writes its arguments, one a line, into its working folder.
    ASSERT_TRUE(WriteWholeFile(viewer, "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.txt\n"));
    std::filesystem::permissions(viewer, std::filesystem::perms::owner_all);
    tagSYSTEM_OPTIONS& options = g_Options.System;
    // The options are global and are put back at the end. The ASSERT checks that could leave early
    // all come before the change.
    const tagSYSTEM_OPTIONS kept = options;
    options.bOtherF10Viewer = 1;
    options.strOtherF10Viewer = viewer;
    EXPECT_EQ(m_windows->OpenF10Window(stk, nullptr, nullptr), nullptr);
    const std::string written = m_install.Path() + "/viewer dir/args.txt";
    std::string args;
    // The viewer runs on its own, so this waits up to 500 times 10 ms, about five seconds. An
    // empty file counts as not ready, because the shell creates it before printf writes.
    for (int i = 0; i < 500 && (!ReadWholeFile(written, args) || args.empty()); ++i) Sleep(10);
    // A single line means a single argument; a further one would add a line.
    EXPECT_EQ(args, "TW2330\n");
    options = kept;
}

}  // namespace

namespace {

TEST_F(DocWindowsTest, AListOnlyApplyRestoresTheQuoteListAndTouchesNoOtherWindow)
{
    const StkHandle a = AddStk("TW", "2330"), b = AddStk("TW", "2317");
    m_windows->OpenQuoteList();
    auto* list = dynamic_cast<CTestListView*>(m_windows->FindQuoteListView());
    ASSERT_NE(list, nullptr);
    list->sheet = 5;
    OpenChart(a);
    const std::string path = m_install.Path() + "/list.lyt";
    ASSERT_TRUE(m_windows->SaveLayout(path));
    list->sheet = 0;
    OpenChart(b);
    // Goes through the installed CWindowOpeners, the access used by code that does not know
    // CDocWindows.
    CWindowOpeners::Install(m_windows.get());
    ASSERT_TRUE(CWindowOpeners::Get()->LoadLayoutFile(path, true));
    Settle();
    // Checked through the pointer taken at the start: the open list is restored in place, from 0
    // back to the saved 5.
    EXPECT_EQ(list->sheet, 5);
    ASSERT_EQ(Charts().size(), 2u);
    // This chart was opened after the save and is not in the file, yet it stays.
    EXPECT_EQ(Charts()[1]->stk, b);
    // No chart was made or changed by the load, so no history is asked for.
    EXPECT_TRUE(m_requests.empty());
}

}  // namespace
