// The evaluation window offscreen over hand-made models: the security list and the layout, what
// each evaluation shows, the lists' cells, order, icons and colours, copying, the title, the
// charts it opens and result files opened again.
#include "screening/backtest/dialogs/TradeTestEvaluateDlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EvaluateFixtures.h"
#include "app/tests/FakeWindowOpeners.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "chart/StkMainChart.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/ui/ClipboardApi.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiPump.h"
#include "res/BackTestDialogRes.h"

namespace {

// Fixture for one evaluation window over a hand-made model. The window keeps pointers into the
// model, so bed is declared before dlg and outlives it. The fake openers also stand until the
// window is gone.
class TradeTestEvaluateDlgTest : public ::testing::Test {
protected:
    // The window is closed here, while the model and the openers it refers to still exist.
    ~TradeTestEvaluateDlgTest() override { dlg.DestroyModeless(); }

    // Binds the model and lets the queued messages run. A test may refill bed.model and call this
    // again, so one window can go through several models.
    void Show()
    {
        dlg.SetModel(&bed.model);
        PumpUiEvents();
    }
    // SetCurSel on a tab control sends no notification, so TCN_SELCHANGE is sent by hand. Without
    // it the tab would change but the window would not switch its content.
    void SelectTab(int tab)
    {
        dlg.GetTab().SetCurSel(tab);
        NMHDR hdr{dlg.GetTab().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_EVL_TAB), TCN_SELCHANGE};
        dlg.SendMessage(WM_NOTIFY, IDC_EVL_TAB, reinterpret_cast<LPARAM>(&hdr));
    }
    // As a click in a single-selection list.
    void SelectRow(CListCtrl& list, int row)
    {
        // Item -1 addresses all rows, so the old selection is gone before the new row gets
        // selection and focus. The pump then lets any work posted by the change finish before the
        // test reads the window.
        list.SetItemState(-1, 0, LVIS_SELECTED);
        list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        PumpUiEvents();
    }
    // Sends a list notification with no row in it: iItem is -1, as in a real column click. A
    // double click sent this way must therefore find its row from the list's selection, so
    // SelectRow comes first.
    void Notify(int id, UINT code, int subItem = 0)
    {
        NMLISTVIEW nm{};
        nm.hdr = {dlg.GetDlgItem(id)->GetSafeHwnd(), static_cast<UINT_PTR>(id), code};
        nm.iItem = -1;
        nm.iSubItem = subItem;
        dlg.SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&nm));
    }
    // The window rectangle comes in screen coordinates. Converting it to the dialog's client area
    // makes it comparable with GetClientRect and with the other controls.
    CRect ClientRectOf(CWnd& wnd)
    {
        CRect r;
        wnd.GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        return r;
    }
    // Reads one column from top to bottom in the order now shown, from the trade list or from the
    // security list. The caller gives the row count.
    std::vector<std::string> Column(bool trades, int column, int rows)
    {
        std::vector<std::string> cells;
        for (int r = 0; r < rows; ++r) cells.push_back(trades ? dlg.TradeCellText(r, column) : dlg.StkCellText(r, column));
        return cells;
    }

    CEvaluateBed bed;
    CFakeWindowOpeners openers;
    CTradeTestEvaluateDlg dlg{nullptr};
};

TEST_F(TradeTestEvaluateDlgTest, OneSecurityHidesTheListAndTheContentReachesTheBottom)
{
    struct tagCASE {
        bool single;
        bool listShown;
    };
    // Both cases run on the same window, so the second one also proves that a hidden list comes
    // back when the model grows from one security to three.
    for (const tagCASE c : {tagCASE{true, false}, tagCASE{false, true}}) {
        SCOPED_TRACE(c.single);
        bed.model.DeleteAll();
        if (c.single) bed.MakeOneSecurity();
        else bed.MakeThreeSecurities();
        Show();
        CRect client;
        dlg.GetClientRect(&client);
        const CRect content = ClientRectOf(dlg.GetReport());
        const CRect list = ClientRectOf(dlg.GetSecurityList());
        EXPECT_EQ(dlg.IsSingleSecurity(), c.single);
        EXPECT_EQ(dlg.GetSecurityList().IsWindowVisible() != FALSE, c.listShown);
        // Three securities make four rows, because the combined evaluation has a row of its own.
        // With one security the list is left empty as well as hidden.
        EXPECT_EQ(dlg.GetSecurityList().GetItemCount(), c.single ? 0 : 4);
        EXPECT_EQ(content.right, client.Width() - 1);
        // With the list shown, the content stops 3 pixels above it. Without it, the content takes
        // the room down to 1 pixel from the bottom edge.
        EXPECT_EQ(content.bottom, c.single ? client.Height() - 1 : list.top - 3);
        // The list keeps its place at the bottom even while hidden, so this holds in both cases.
        EXPECT_EQ(list.bottom, client.Height() - 1);
        // Report, chart and trade list share one rectangle, and the hidden ones are laid out too.
        // Switching tabs then needs only showing and hiding.
        EXPECT_EQ(ClientRectOf(dlg.GetChart()), content);
        EXPECT_EQ(ClientRectOf(dlg.GetTradeList()), content);
    }
    // The window stands 20 pixels from the screen's right edge, 60 from its top.
    CRect window;
    dlg.GetWindowRect(&window);
    EXPECT_EQ(window.right, GetSystemMetrics(SM_CXSCREEN) - 20);
    EXPECT_EQ(window.top, 60);
}

TEST_F(TradeTestEvaluateDlgTest, AllSecuritiesShowEveryTradeOverTheIndexAndASecurityOnlyItsOwn)
{
    bed.MakeThreeSecurities();
    Show();
    // Evaluation 0 is the combined one and is current as soon as a model is shown.
    ASSERT_EQ(dlg.GetCurrentEvl(), bed.model.GetEvl(0));
    EXPECT_EQ(dlg.GetShownTrades().size(), 6u);
    EXPECT_EQ(dlg.GetTradeList().GetItemCount(), 6);
    EXPECT_EQ(dlg.GetChart().GetOverlay(), bed.Stk("TW1000"));
    EXPECT_EQ(dlg.StkCellText(0, 0), "全部綜合");

    // Row 0 is the combined row, so row 2 is the second security and matches evaluation 2 as long
    // as the list is unsorted.
    SelectRow(dlg.GetSecurityList(), 2);  // TW1101
    SelectTab(CTradeTestEvaluateDlg::kReturns);
    ASSERT_EQ(dlg.GetCurrentEvl(), bed.model.GetEvl(2));
    ASSERT_EQ(dlg.GetShownTrades().size(), 2u);
    for (const SYSTRADE_ITEM* t : dlg.GetShownTrades()) EXPECT_EQ(t->pStk, bed.Stk("TW1101"));
    // Compares addresses: the shown trades are pointers into the model's array, not copies.
    // Changing the size of m_aTrades while they are shown could leave them dangling.
    EXPECT_EQ(dlg.GetShownTrades()[0], &bed.model.m_aTrades[1]);  // model order
    EXPECT_EQ(dlg.GetTradeList().GetItemCount(), 2);
    EXPECT_EQ(dlg.GetChart().GetOverlay(), bed.Stk("TW1101"));
    // The security has two trades, one opening and one closing the position, and the chart counts
    // only the closing one.
    EXPECT_EQ(dlg.GetChart().GetClosingTrades(), 1);
}

TEST_F(TradeTestEvaluateDlgTest, TradeRowsShowTheirCellsIconAndColourByProfit)
{
    bed.MakeThreeSecurities();
    Show();
    const int rows = 6;
    EXPECT_EQ(Column(true, 0, rows), (std::vector<std::string>{"24/01/05", "24/01/10", "24/02/01", "24/03/01", "24/04/01", "24/06/28"}));
    EXPECT_EQ(Column(true, 1, rows), (std::vector<std::string>{"台積電", "台泥", "台積電", "台泥", "台積電", "台積電"}));
    EXPECT_EQ(Column(true, 2, rows),
              (std::vector<std::string>{"多頭建倉", "空頭建倉", "多頭平倉", "空頭止損平倉", "多頭建倉", "多頭強制平倉"}));
    EXPECT_EQ(Column(true, 3, rows), (std::vector<std::string>{"100.00", "40.00", "110.00", "42.50", "105.00", "105.00"}));
    // The sign tells opening from closing, not long from short: the short position opens with 20
    // and closes with -20.
    EXPECT_EQ(Column(true, 4, rows), (std::vector<std::string>{"10", "20", "-10", "-20", "10", "-10"}));
    // Only closing trades have a profit. The long one gives (110 - 100) * 10 = 100.00 and the
    // short one (40 - 42.50) * 20 = -50.00. The last closes at its opening price and shows 0.00,
    // while opening trades stay empty.
    EXPECT_EQ(Column(true, 5, rows), (std::vector<std::string>{"", "", "100.00", "-50.00", "", "0.00"}));
    // Icon and colour follow the profit of a closing trade: 8 and red for a gain, 9 and green for
    // a loss, 10 and black for exactly zero. An opening trade has icon 44 and is black.
    const int icons[] = {44, 44, 8, 9, 44, 10};
    const COLORREF colours[] = {RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 0, 0), RGB(0, 128, 0), RGB(0, 0, 0), RGB(0, 0, 0)};
    for (int r = 0; r < rows; ++r) {
        EXPECT_EQ(dlg.TradeRowIcon(r), icons[r]) << r;
        EXPECT_EQ(dlg.TradeRowColour(r), colours[r]) << r;
    }
    // The list asks the window for them.
    NMLVDISPINFO info{};
    char text[64] = "";
    info.hdr = {dlg.GetTradeList().GetSafeHwnd(), static_cast<UINT_PTR>(IDC_EVL_TRADES), LVN_GETDISPINFO};
    // Text and icon are asked for in one notification. The text must arrive in the buffer given
    // here, within cchTextMax, and the icon in iImage. Row 3 is the losing trade, hence icon 9
    // below.
    info.item.mask = LVIF_TEXT | LVIF_IMAGE;
    info.item.iItem = 3;
    info.item.iSubItem = 0;
    info.item.pszText = text;
    info.item.cchTextMax = sizeof text;
    dlg.SendMessage(WM_NOTIFY, IDC_EVL_TRADES, reinterpret_cast<LPARAM>(&info));
    EXPECT_STREQ(text, "24/03/01");
    EXPECT_EQ(info.item.iImage, 9);
}

TEST_F(TradeTestEvaluateDlgTest, SortingKeepsTheCombinedRowFirstAndRowsWithoutTradesLast)
{
    bed.MakeThreeSecurities();
    Show();
    // Reads the rows afresh on each call, so every check sees the order after the last click.
    auto names = [&] { return Column(false, 0, 4); };
    EXPECT_EQ(names(), (std::vector<std::string>{"全部綜合", "台積電", "台泥", "平安銀行"}));
    EXPECT_EQ(Column(false, 1, 4), (std::vector<std::string>{"2.00%", "1.00%", "3.00%", ""}));
    // Counts closed positions, not single trades: the model's six trades make three, two for the
    // first security and one for the second. A security without trades has empty cells instead of
    // zeros.
    EXPECT_EQ(Column(false, 5, 4), (std::vector<std::string>{"3", "2", "1", ""}));
    EXPECT_EQ(dlg.StkRowIcon(0), 34);
    EXPECT_EQ(dlg.StkRowIcon(1), 0);
    EXPECT_EQ(dlg.StkRowColour(0), RGB(0, 0, 255));
    EXPECT_EQ(dlg.StkRowColour(1), RGB(255, 0, 0));

    // The first click on a column puts the largest value on top: 3.00% comes before 1.00%. The
    // combined row stays first although its 2.00% lies between them.
    Notify(IDC_EVL_SECURITIES, LVN_COLUMNCLICK, 1);  // "利潤率"
    EXPECT_EQ(names(), (std::vector<std::string>{"全部綜合", "台泥", "台積電", "平安銀行"}));
    Notify(IDC_EVL_SECURITIES, LVN_COLUMNCLICK, 5);  // "交易數"
    EXPECT_EQ(names(), (std::vector<std::string>{"全部綜合", "台積電", "台泥", "平安銀行"}));
    // Sorting by rate first puts the rows out of their starting order. Otherwise the click on
    // column 0 would have nothing to restore and the check would pass by itself.
    Notify(IDC_EVL_SECURITIES, LVN_COLUMNCLICK, 1);
    Notify(IDC_EVL_SECURITIES, LVN_COLUMNCLICK, 0);
    EXPECT_EQ(names(), (std::vector<std::string>{"全部綜合", "台積電", "台泥", "平安銀行"}));
}

TEST_F(TradeTestEvaluateDlgTest, TheTitleDescribesTheConditionWithTheRunsValues)
{
    bed.MakeOneSecurity();
    // Builds the expected text from a copy of the condition that carries the run's parameters,
    // leaving the model's condition untouched.
    CCondition withRunValues = bed.model.m_Condition;
    std::copy(std::begin(bed.model.m_fRunParams), std::end(bed.model.m_fRunParams), withRunValues.m_fParams);
    const std::string expected = withRunValues.GetDescription(1, 1);
    // If both descriptions were equal, the test could not tell which values the title uses.
    ASSERT_NE(expected, bed.model.m_Condition.GetDescription(1, 1));
    ASSERT_NE(expected.find("5,20,7"), std::string::npos) << expected;
    Show();
    EXPECT_EQ(dlg.GetWindowText(), "系統交易評價 - " + expected);
    EXPECT_EQ(bed.model.m_strConditionText, expected);
    // The run used 5 and 7 in these places. Finding 12 and 9 here shows that describing the run
    // did not write its values into the condition.
    EXPECT_EQ(bed.model.m_Condition.m_fParams[0], 12);  // the condition keeps its own
    EXPECT_EQ(bed.model.m_Condition.m_fParams[2], 9);
}

TEST_F(TradeTestEvaluateDlgTest, CopyTakesWhatTheTabShows)
{
    struct tagCASE {
        bool single;
        int tab;
        const char* what;  // "report", "report+list", "trades", "none"
    };
    // The summary is copied together with the security list only when that list is shown, so the
    // single-security case expects the report alone. The three chart tabs have no text to copy.
    const tagCASE cases[] = {
        {false, CTradeTestEvaluateDlg::kSummary, "report+list"}, {true, CTradeTestEvaluateDlg::kSummary, "report"},
        {false, CTradeTestEvaluateDlg::kReport, "report"},       {false, CTradeTestEvaluateDlg::kSettings, "report"},
        {false, CTradeTestEvaluateDlg::kTrades, "trades"},       {false, CTradeTestEvaluateDlg::kProfit, "none"},
        {false, CTradeTestEvaluateDlg::kReturns, "none"},        {false, CTradeTestEvaluateDlg::kDistribution, "none"},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + (c.single ? " single" : ""));
        bed.model.DeleteAll();
        if (c.single) bed.MakeOneSecurity();
        else bed.MakeThreeSecurities();
        Show();
        SelectTab(c.tab);
        // Marks the clipboard first, so a tab that copies nothing can be told from one that copies
        // an empty text.
        SetClipboardText("before");
        GetRecordingUiSink().Clear();
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EVL_COPY, BN_CLICKED), 0);
        const std::string report = dlg.GetReport().GetWindowText();
        const std::string what = c.what;
        // A chart tab answers with a message and must leave the clipboard as it was.
        if (what == "none") {
            EXPECT_EQ(GetClipboardText(), "before");
            EXPECT_EQ(ShownMessages(), (std::vector<std::string>{"不能複製"}));
            continue;
        }
        std::string expected = what == "trades" ? ListCtrlToText(&dlg.GetTradeList()) : report;
        // One empty line separates the report from the list.
        if (what == "report+list") expected += "\r\n\r\n" + ListCtrlToText(&dlg.GetSecurityList());
        EXPECT_FALSE(report.empty());
        EXPECT_EQ(GetClipboardText(), expected);
    }
    // The trade list's copy: its header line and one line per trade.
    const std::string trades = ListCtrlToText(&dlg.GetTradeList());
    // rfind with position 0 matches only at the start, so this checks that the header is the first
    // line. Each line, the header too, ends with a tab before its line break.
    EXPECT_EQ(trades.rfind("時間\t品種\t類型\t價格\t交易量\t收益\t\r\n", 0), 0u) << trades;
    EXPECT_NE(trades.find("24/02/01\t台積電\t多頭平倉\t110.00\t-10\t100.00\t\r\n"), std::string::npos) << trades;
}

TEST_F(TradeTestEvaluateDlgTest, EachTabShowsItsControlAndText)
{
    bed.MakeThreeSecurities();
    Show();
    struct tagCASE {
        int tab;
        const char* control;  // "report", "trades", "chart"
        const char* heading;
        // Read by the kind of control: the report's tip mode on report tabs, the chart's mode on
        // chart tabs. The trades tab ignores it.
        int tipMode;
    };
    const tagCASE cases[] = {
        {0, "report", "程式化交易測評摘要", 1}, {1, "report", "程式化交易測評報告", 2}, {2, "trades", "", 0},
        {3, "chart", "", 0},                  {4, "chart", "", 1},                  {5, "chart", "", 2},
        {6, "report", "系統交易設定報告", 0},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.tab);
        SelectTab(c.tab);
        const std::string control = c.control;
        // The three checks together demand that exactly one of the controls is visible on every
        // tab.
        EXPECT_EQ(dlg.GetReport().IsWindowVisible() != FALSE, control == "report");
        EXPECT_EQ(dlg.GetTradeList().IsWindowVisible() != FALSE, control == "trades");
        EXPECT_EQ(dlg.GetChart().IsWindowVisible() != FALSE, control == "chart");
        if (control == "report") {
            EXPECT_NE(dlg.GetReport().GetWindowText().find(c.heading), std::string::npos);
            EXPECT_EQ(dlg.GetReport().m_nTipMode, c.tipMode);
            EXPECT_GT(dlg.GetReport().m_nRangeCount, 0);
        }
        if (control == "chart") {
            EXPECT_EQ(dlg.GetChart().GetMode(), c.tipMode);
        }
    }
}

// Window openers that open one real chart window, whose view shows the stored bars of the asked
// security.
class CChartOpeners : public CFakeWindowOpeners {
public:
    // Prepares the view before the request is handed on: the base class takes it by move, so pStk
    // must be read first. The base call still records the request for the test to inspect.
    CWnd* OpenChartWindow(tagCHART_REQUEST request) override
    {
        CStkChartView& view = window->View();
        view.SetViewStock(request.pStk);
        view.m_bStockSet = TRUE;
        // Loads the same 200 day bars whatever security or period is asked for, so a bar's index
        // is known in advance.
        view.LoadHistory(DayBars(200), FALSE, TRUE, FALSE);
        CFakeWindowOpeners::OpenChartWindow(std::move(request));
        return view.GetParentFrame();
    }
    // Not owned. It must be set before the first chart is opened, because OpenChartWindow uses it
    // without a check.
    CChartWindow* window = nullptr;
};

TEST_F(TradeTestEvaluateDlgTest, ATradesChartMarksItsBarAndASecuritysChartMarksNothing)
{
    // Colour schemes and display fonts are global, so they are set up before the chart window
    // exists.
    g_ColorFontSchemes.SetBuiltIn();
    CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
    CChartWindow window(600, 400);
    CChartOpeners chartOpeners;  // installed over the fixture's
    chartOpeners.window = &window;
    bed.MakeThreeSecurities();
    // The trade of 2024-02-01 lies on DayBars' bar 30.
    bed.model.m_aTrades[2].tTime = DayBars(200)->operator[](30).time;
    Show();
    SelectRow(dlg.GetTradeList(), 2);
    dlg.SendMessage(WM_COMMAND, ID_EVL_VIEW_CHART, 0);
    ASSERT_EQ(chartOpeners.requests.size(), 1u);
    EXPECT_EQ(chartOpeners.requests[0].pStk, bed.Stk("TW2330"));
    EXPECT_EQ(chartOpeners.requests[0].nPeriod, 8);
    CStkChartView& view = window.View();
    // The mark is set on the view that the opener returned, with the trade's type text as its
    // label.
    EXPECT_TRUE(view.m_pMainChart->m_bMarkBar);
    EXPECT_EQ(view.m_pMainChart->m_nHiFrom, 30);
    EXPECT_EQ(view.m_pMainChart->m_strMark, "多頭平倉");

    // Clears the first mark by hand. The check after the second opening then shows whether that
    // opening set a mark of its own.
    view.m_pMainChart->m_bMarkBar = FALSE;
    SelectRow(dlg.GetSecurityList(), 2);
    Notify(IDC_EVL_SECURITIES, NM_DBLCLK);
    ASSERT_EQ(chartOpeners.requests.size(), 2u);
    EXPECT_EQ(chartOpeners.requests[1].pStk, bed.Stk("TW1101"));
    EXPECT_FALSE(view.m_pMainChart->m_bMarkBar);

    SelectRow(dlg.GetSecurityList(), 0);  // "全部綜合" has no security: no chart
    Notify(IDC_EVL_SECURITIES, NM_DBLCLK);
    EXPECT_EQ(chartOpeners.requests.size(), 2u);
}

TEST_F(TradeTestEvaluateDlgTest, AModelWithoutSecuritiesSavesNothing)
{
    bed.MakeThreeSecurities();
    // Only the securities go; evaluations and trades remain. Saving must therefore depend on the
    // securities and not on there being results.
    bed.model.m_aStks.clear();
    Show();
    GetRecordingUiSink().Clear();
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_EVL_SAVE_RESULTS, BN_CLICKED), 0);
    // The save must end before it asks for anything: no message or other recorded call appears,
    // and the folder stays empty.
    EXPECT_TRUE(GetRecordingUiSink().Calls().empty());
    EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::path(bed.install.TradeTest(""))));
}

TEST_F(TradeTestEvaluateDlgTest, ADamagedResultFileLeavesTheShownModel)
{
    bed.MakeThreeSecurities();
    const std::string good = bed.install.TradeTest("good.TTR");
    ASSERT_EQ(bed.model.WriteResults(good), 1);
    ASSERT_EQ(dlg.OpenResultFile(good), 1);
    PumpUiEvents();
    // After opening a file the window shows the model it owns and no longer one given from
    // outside.
    ASSERT_EQ(dlg.GetModel(), &dlg.GetOwnModel());
    ASSERT_EQ(dlg.GetOwnModel().GetSize(), 4);
    SelectRow(dlg.GetSecurityList(), 1);
    // Kept as a plain pointer and compared after the failed load. It stays equal only if the
    // evaluation is not replaced by the attempt.
    CTradeTestEvl* shown = dlg.GetCurrentEvl();
    ASSERT_EQ(shown, dlg.GetOwnModel().GetEvl(1));
    ASSERT_EQ(shown->m_pStk, bed.Stk("TW2330"));
    ASSERT_EQ(dlg.GetShownTrades().size(), 4u);

    // The same file cut inside its trades.
    const std::string damaged = bed.install.TradeTest("damaged.TTR");
    std::filesystem::copy_file(good, damaged);
    // Takes 7 bytes off the end, so the start of the file still reads well and the failure comes
    // late, when much has already been loaded.
    std::filesystem::resize_file(damaged, std::filesystem::file_size(good) - 7);
    GetRecordingUiSink().Clear();
    EXPECT_EQ(dlg.OpenResultFile(damaged), 0);
    EXPECT_FALSE(ShownMessages().empty());  // the model said why
    EXPECT_EQ(dlg.GetModel(), &dlg.GetOwnModel());
    EXPECT_EQ(dlg.GetOwnModel().GetSize(), 4);
    // The failed load must not touch the shown model, so the same evaluation object is still
    // current and the selection is kept.
    EXPECT_EQ(dlg.GetCurrentEvl(), shown);
    ASSERT_EQ(dlg.GetShownTrades().size(), 4u);
    // Reads through the stored pointer, which works only if the trade array was left alone. Index
    // 1 is the security's first closing trade, with its profit of 100.
    EXPECT_EQ(dlg.GetShownTrades()[1]->fProfit, 100);  // still the model's own trades
    EXPECT_EQ(dlg.GetSecurityList().GetItemCount(), 4);
    EXPECT_EQ(dlg.StkCellText(1, 0), "台積電");
}

}  // namespace
