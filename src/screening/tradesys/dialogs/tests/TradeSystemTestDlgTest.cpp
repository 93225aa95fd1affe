// The trading-system test window offscreen over a market of day-bar securities and a real
// runner: the totals, a run on the worker with its sorted rows and best average, stop answered
// both ways, a start on one day, best-system mode, the busy runner, closing during a run, and a
// double-click asking for the row's chart.
#include "screening/tradesys/dialogs/TradeSystemTestDlg.h"

#include "TradeSysWindowFixture.h"
#include "app/tests/FakeWindowOpeners.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/CommCtrlDefs.h"
#include "res/TradeSysDialogRes.h"
#include "screening/tradesys/TradeSysTest.h"

namespace {

// Long when the close crosses above N, flat when it falls below M.
constexpr const char* kCross = "ENTERLONG:C>N AND REF(C,1)<=N;\nEXITLONG:C<M AND REF(C,1)>=M;";

// Builds blocks of three rising closes, alternating between base and base + swing. Wave(9, 3, 40)
// starts 9, 10, 11, 12, 13, 14, 9, 10, 11, so the closes keep crossing the levels the system
// trades on.
std::vector<float> Wave(float base, float swing, int bars)
{
    std::vector<float> closes;
    for (int i = 0; i < bars; ++i) closes.push_back(base + ((i / 3) % 2 == 0 ? 0.0f : swing) + static_cast<float>(i % 3));
    return closes;
}

class TradeSystemTestDlgTest : public CTradeSysWindowTest {
protected:
    TradeSystemTestDlgTest()
    {
        // N 10, 11, 12; M 9 .. 12: 3 x 4 combinations.
        m_pSystem = AddSystem("CROSS", kCross, {{"N", 11, 10, 12, 1}, {"M", 10, 9, 12, 1}}, "均線交叉");
        // The swing grows from 3 to 7, so the five securities follow different prices and their
        // best values can differ.
        for (int i = 0; i < 5; ++i)
            m_stocks.push_back(m_market.Add(std::to_string(2330 + i), "股" + std::to_string(i), Wave(9, 3 + i, 40)));
    }
    // Runs before the base destructor, so the window goes while the runner and the formula tree
    // are still installed.
    ~TradeSystemTestDlgTest() override { CTradeSystemTestDlg::ReleaseInstance(); }

    // Without a security the window searches for the best parameters; with one it compares systems
    // on that security. The range of days 0 to 39 covers all 40 bars of a wave.
    CTradeSystemTestDlg& Open(const StkHandle& stk = {})
    {
        CTradeSystemTestDlg* dlg = CTradeSystemTestDlg::Open(nullptr, stk);
        EXPECT_NE(dlg, nullptr);
        dlg->SetMode(kDay0, kDay0 + 39 * kDay);
        return *dlg;
    }
    static bool Ended(const CTradeSystemTestDlg& dlg) { return !dlg.IsRunning(); }
    // Returns once the window is idle. A refused start is idle too, so the caller still has to
    // check that results exist.
    void Run(CTradeSystemTestDlg& dlg)
    {
        Click(dlg, IDC_TST_START);
        EXPECT_TRUE(PumpUntil([&] { return Ended(dlg); }));
    }

    CTradeSystem* m_pSystem = nullptr;
    StkArray m_stocks;
};

}  // namespace

// 3 x 4 = 12 combinations times 5 securities make 60. Adding a security that is already listed
// changes neither the rows nor the total.
TEST_F(TradeSystemTestDlgTest, TheTotalCountsEveryCombinationOfEverySecurityOnce)
{
    CTradeSystemTestDlg& dlg = Open();
    for (const StkHandle& stk : m_stocks) dlg.AddStock(stk);
    EXPECT_EQ(ItemText(dlg, IDC_TST_TOTAL), "60");
    EXPECT_EQ(ItemText(dlg, IDC_TST_STOCKS), "5");
    dlg.AddStock(m_stocks[2]);
    EXPECT_EQ(dlg.GetRowCount(), 5);
    EXPECT_EQ(ItemText(dlg, IDC_TST_TOTAL), "60");
    std::string caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, "交易系統計算最佳參數 (雙擊列表檢視走勢信號圖)");
}

TEST_F(TradeSystemTestDlgTest, ARunSortsTheRowsByBestValueAndShowsTheBestAverage)
{
    // Collects the requests to open a chart, which the double-clicks below are checked against.
    CFakeWindowOpeners openers;
    CTradeSystemTestDlg& dlg = Open();
    // Inserted second on purpose: it can only end up last if the rows are really sorted after the
    // run.
    m_stocks.insert(m_stocks.begin() + 1, m_market.Add("9999", "無資料", {}));
    for (const StkHandle& stk : m_stocks) dlg.AddStock(stk);
    Run(dlg);
    ASSERT_EQ(dlg.GetRowCount(), 6);
    // Stops one pair early: rows 0 to 4 have results and are compared with their neighbour, while
    // row 5 has no best value to compare.
    for (int row = 0; row + 2 < dlg.GetRowCount(); ++row)
        EXPECT_GE(dlg.GetRowTest(row)->m_fBestValue, dlg.GetRowTest(row + 1)->m_fBestValue) << row;
    EXPECT_EQ(dlg.GetRowText(5, 0), "無資料");  // no history: no results, last
    EXPECT_EQ(dlg.GetRowText(5, 1), "");
    const CTradeSysTest* top = dlg.GetRowTest(0);
    EXPECT_EQ(dlg.GetRowText(0, 1), FormatStdString("%.1f", top->m_fBestValue));
    EXPECT_EQ(dlg.GetRowText(0, 5), top->m_strBestParams);
    for (int column = 0; column < 6; ++column)  // what the list shows
        EXPECT_EQ(dlg.GetList().GetItemText(0, column), dlg.GetRowText(0, column)) << column;
    EXPECT_EQ(ItemText(dlg, IDC_TST_DONE), "72");  // six rows of 12, one without history

    const CTradeSysTest* average = dlg.GetAverageTest();
    ASSERT_NE(average, nullptr);
    // The average has one series for each of the 12 combinations, however many securities took
    // part.
    EXPECT_EQ(average->GetSeriesCount(), 12);
    EXPECT_EQ(dlg.GetStatusText(), "最佳平均值:" + m_pSystem->GetParamText(average->m_fBestParams) +
                                       FormatStdString("平均收益率: %.1f%%", average->m_fBestValue));
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(dlg.GetStatusText().rfind("最佳平均值:N=", 0), 0u) << dlg.GetStatusText();

    // WM_NOTIFY carries a pointer to the header, which is the first member here, so the handler
    // can read the clicked row behind it.
    NMITEMACTIVATE notice{};
    notice.hdr = {dlg.GetList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_TST_LIST), NM_DBLCLK};
    for (int row : {0, 5}) {
        notice.iItem = row;
        dlg.SendMessage(WM_NOTIFY, IDC_TST_LIST, reinterpret_cast<LPARAM>(&notice));
    }
    ASSERT_EQ(openers.requests.size(), 1u);  // the row without results opens nothing
    EXPECT_EQ(openers.requests[0].pStk, top->m_spStk);
    EXPECT_EQ(openers.requests[0].nPeriod, 8);
}

// Start and end on the same day still make one bar, index 10 at both ends; a start after the end
// is refused with a message before anything runs.
TEST_F(TradeSystemTestDlgTest, AStartOnTheEndDayCoversThatTradingDay)
{
    CTradeSystemTestDlg& dlg = Open();
    dlg.AddStock(m_stocks[0]);
    dlg.SetMode(kDay0 + 10 * kDay, kDay0 + 10 * kDay);
    Run(dlg);
    const CTradeSeries* series = dlg.GetRowTest(0)->GetSeries(0);
    EXPECT_EQ(series->m_nStartIndex, 10);
    EXPECT_EQ(series->m_nEndIndex, 10);
    // Checked between the two starts, so the single message expected below must come from the
    // second.
    EXPECT_TRUE(Messages().empty());

    dlg.SetMode(kDay0 + 11 * kDay, kDay0 + 10 * kDay);
    Click(dlg, IDC_TST_START);
    EXPECT_FALSE(dlg.IsRunning());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"終了時間不允許小於起始時間"}));
}

TEST_F(TradeSystemTestDlgTest, StopAnsweredNoGoesOnAndYesStops)
{
    CTradeSystemTestDlg& dlg = Open();
    for (const StkHandle& stk : m_stocks) dlg.AddStock(stk);
    // The recorded box answers at once with whatever is set, so the answer has to be in place
    // before the click that asks.
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    // One button does both jobs: it starts when the window is idle and asks whether to stop during
    // a run.
    Click(dlg, IDC_TST_START);
    ASSERT_TRUE(dlg.IsRunning());
    Click(dlg, IDC_TST_START);  // the question, answered No
    EXPECT_TRUE(dlg.IsRunning());
    ASSERT_TRUE(PumpUntil([&] { return Ended(dlg); }));
    // All five securities are ready, so the answer No didn't cut the run short.
    for (int row = 0; row < 5; ++row) EXPECT_EQ(dlg.GetRowTest(row)->m_bResultsReady, 1) << row;
    EXPECT_NE(dlg.GetStatusText().find("最佳平均值"), std::string::npos);

    GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
    Click(dlg, IDC_TST_START);
    ASSERT_TRUE(dlg.IsRunning());
    Click(dlg, IDC_TST_START);
    // Checked without pumping in between: Yes makes the window idle within the click itself.
    EXPECT_FALSE(dlg.IsRunning());
    EXPECT_EQ(dlg.GetStatusText(), "中止測試");
    EXPECT_EQ(ItemText(dlg, IDC_TST_START), "開始測試");
    // The condition is true from the beginning, so each call skips the waiting loop and pumps just
    // once. A message still under way from the stopped run gets its chance to arrive here.
    for (int i = 0; i < 20; ++i) PumpUntil([] { return true; });  // a late end changes nothing
    EXPECT_EQ(dlg.GetStatusText(), "中止測試");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"是否中止測試?", "是否中止測試?"}));
}

TEST_F(TradeSystemTestDlgTest, ABusyRunnerReturnsTheWindowToIdle)
{
    CTradeSystemTestDlg& dlg = Open();
    dlg.AddStock(m_stocks[0]);
    // The test takes the runner itself, so the start finds it occupied. It is given back only
    // after the window is idle again, or the run might get through.
    ASSERT_TRUE(m_runner.TryAcquire());
    Click(dlg, IDC_TST_START);
    EXPECT_TRUE(PumpUntil([&] { return Ended(dlg); }));
    m_runner.Release();
    EXPECT_EQ(ItemText(dlg, IDC_TST_START), "開始測試");
    EXPECT_EQ(Messages(), (std::vector<std::string>{"另一個選股或測試正在執行,請稍後再試"}));
    // The refused run left the row without results, and the shared flag below must not stay set.
    EXPECT_EQ(dlg.GetRowTest(0)->m_bResultsReady, 0);
    EXPECT_FALSE(BatchCalcRunning().load());
}

TEST_F(TradeSystemTestDlgTest, ClosingDuringARunEndsTheWorkerBeforeTheTestsGo)
{
    CTradeSystemTestDlg& dlg = Open();
    // 20 securities with 12 combinations each give 240 tests over 3000 bars, enough work for the
    // window to be closed in the middle of it.
    for (int i = 0; i < 20; ++i) dlg.AddStock(m_market.Add(std::to_string(3000 + i), "長", Wave(9, 3, 3000)));
    dlg.SetMode(kDay0, kDay0 + 3000 * kDay);
    Click(dlg, IDC_TST_START);
    ASSERT_TRUE(dlg.IsRunning());
    CTradeSystemTestDlg::ReleaseInstance();
    EXPECT_EQ(CTradeSystemTestDlg::Get(), nullptr);
    // The runner is free again: the worker let it go before the window went.
    EXPECT_TRUE(m_runner.TryAcquire());
    // Gives back what the check above has just taken.
    m_runner.Release();
    EXPECT_FALSE(BatchCalcRunning().load());
}

TEST_F(TradeSystemTestDlgTest, BestSystemModeListsTheLibraryAndRunsTheTickedSystems)
{
    // No parameters means a single combination, which is why the total is 1 after the run. Its
    // entry condition holds on any positive close, and its exit needs a close above 100, which
    // these waves don't reach.
    AddSystem("ALWAYS", "ENTERLONG:C>0;\nEXITLONG:C>100;", {}, "恆多");
    CTradeSystemTestDlg& dlg = Open(m_stocks[0]);
    std::string caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, "優選交易系統 - 股0 (雙擊列表檢視走勢信號圖)");
    ASSERT_EQ(dlg.GetRowCount(), 2);
    // The order of the library's systems isn't assumed: the row is looked up and the other one is
    // 1 - always.
    const int always = dlg.GetRowText(0, 0) == "ALWAYS" ? 0 : 1;
    EXPECT_EQ(dlg.GetRowText(1 - always, 0), "CROSS");
    EXPECT_EQ(ItemText(dlg, IDC_TST_STOCKS), "1");
    EXPECT_FALSE(Shown(dlg.GetDlgItem(IDC_TST_SYSTEMS)));

    Click(dlg, IDC_TST_START);  // nothing ticked: nothing runs
    EXPECT_FALSE(dlg.IsRunning());
    EXPECT_EQ(dlg.GetStatusText(), "");

    dlg.GetList().SetCheck(always, TRUE);
    Run(dlg);
    EXPECT_EQ(dlg.GetStatusText(), "測試完畢");
    EXPECT_EQ(ItemText(dlg, IDC_TST_TOTAL), "1");
    EXPECT_EQ(dlg.GetRowText(0, 0), "ALWAYS");  // the one with results first
    EXPECT_EQ(dlg.GetRowTest(0)->m_bResultsReady, 1);
    // The system left unticked stays in the list, unselected and with empty result columns.
    EXPECT_EQ(dlg.GetRowTest(1)->m_bSelected, 0);
    EXPECT_EQ(dlg.GetRowText(1, 1), "");

    Click(dlg, IDC_TST_ADD);  // "全部選中"
    EXPECT_TRUE(dlg.GetList().GetCheck(0) && dlg.GetList().GetCheck(1));
}

TEST_F(TradeSystemTestDlgTest, ATotalAboveTheLimitIsRefused)
{
    // 1 to 1000 and 1 to 100 in steps of 1 give 1000 x 100 = 100000 combinations for the one
    // security, and the start is refused at that figure.
    m_pSystem->m_aParam[0] = tagFML_PARAM{1, 1, 1000, 1};
    m_pSystem->m_aParam[1] = tagFML_PARAM{1, 1, 100, 1};
    CTradeSystemTestDlg& dlg = Open();
    dlg.AddStock(m_stocks[0]);
    Click(dlg, IDC_TST_START);
    EXPECT_FALSE(dlg.IsRunning());
    EXPECT_EQ(Messages(), (std::vector<std::string>{"測試總量大於100000次，請重新設定"}));
}
