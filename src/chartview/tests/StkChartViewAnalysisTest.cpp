// The analysis windows a chart view opens: the point-and-figure and market-profile windows (one
// per kind, reused, refreshed by the view and by quote batches, and their pictures), and the
// commands whose windows come from other subsystems, greyed while their entries are missing.
#include <gtest/gtest.h>

#include <utility>

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkTickets.h"
#include "analysis/market/CorrTbl.h"
#include "analysis/stats/SpecialChartDlg.h"
#include "app/AppPaths.h"
#include "app/WindowRegistry.h"
#include "chart/ChartColors.h"
#include "chart/SeriesGroup.h"
#include "chart/StkMainChart.h"
#include "chartview/AnalysisWindows.h"
#include "chartview/tests/FormulaTestBed.h"
#include "formulas/FmlTreeWnd.h"
#include "foundation/tests/TestFolder.h"
#include "platform/gdi/DC.h"
#include "platform/sys/CmdUI.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/VirtualKeys.h"
#include "screening/BatchCalc.h"
#include "settings/ColorEntries.h"

namespace {

// A view showing day bars of a security, with its paging list; the special-chart windows and the
// entries go with it.
class CAnalysisBed : public CFormulaBed {
public:
    // Members initialise before this body runs, so both handles are ready here. Sixty bars give
    // indexes 0 to 59, which is why later tests treat 59 as the last bar and 40 as an earlier one.
    CAnalysisBed()
    {
        View().SetViewStock(stk);
        View().m_bStockSet = TRUE;
        View().LoadHistory(DayBars(60), FALSE, TRUE, FALSE);
        // The window is handed this list as it opens and pages through it, so the shown security
        // comes first and the other one is a single page down.
        View().m_pageList = {stk, other};
    }
    // The special-chart windows and the entry table are reached through static functions, so they
    // would outlive the bed. The windows go first, then the entries, whose lambdas capture a
    // test's locals by reference, and the pump then delivers what closing the windows left queued.
    ~CAnalysisBed()
    {
        CSpecialChartDlg::ReleaseAll();
        AnalysisWindows() = {};
        PumpUiEvents();
    }
    // SendMessage returns after the handler has run, so a test can look for the opened window on
    // its next line.
    void Command(UINT id) { View().SendMessage(WM_COMMAND, id, 0); }
    // Asks the view for the command's state as a menu or toolbar update would, without needing
    // either. This is separate from Command, which sends the message whatever the state is, so a
    // test can also check that a greyed command does nothing.
    BOOL Enabled(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(&View(), FALSE);
        return ui.m_bEnabled;
    }
    // The view's WM_COMMAND messages waiting in its queue, taken out.
    std::vector<WPARAM> PostedCommands()
    {
        std::vector<WPARAM> ids;
        MSG msg;
        // Both filter bounds are WM_COMMAND, so paint and timer messages stay queued. PM_REMOVE
        // empties the commands out, which means a second call reports just what was posted since
        // the first.
        while (PeekMessage(&msg, View().GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE))
            ids.push_back(msg.wParam);
        return ids;
    }

    StkHandle stk = MakeStk("2330");
    StkHandle other = MakeStk("2317");
};

// A frame command registered for one test, put back afterwards.
class CRegisteredCommand {
public:
    // The entry registered so far is copied before it is overwritten. With none registered, m_kept
    // stays default-constructed, and the destructor then puts back an empty command instead of
    // removing the id.
    CRegisteredCommand(UINT id, tagREGISTERED_COMMAND command) : m_id(id)
    {
        if (const tagREGISTERED_COMMAND* own = CWindowRegistry::FindCommand(id))
            m_kept = *own;
        CWindowRegistry::RegisterCommand(id, std::move(command));
    }
    // Objects for one id can be stacked: locals are destroyed in reverse order, so the later one
    // restores the earlier one's command, and that one then restores what stood before the test.
    ~CRegisteredCommand() { CWindowRegistry::RegisterCommand(m_id, m_kept); }
    // A copy would run the restore a second time, perhaps after another command was registered, so
    // copying is ruled out.
    CRegisteredCommand(const CRegisteredCommand&) = delete;
    CRegisteredCommand& operator=(const CRegisteredCommand&) = delete;

private:
    UINT m_id;
    tagREGISTERED_COMMAND m_kept;
};

// COLORREF keeps red in its low byte while QRgb keeps it in the third, so the colour is rebuilt
// from its components. Pure red is 0x0000FF on one side and 0xFF0000 on the other once the mask
// has dropped the alpha byte.
int CountColour(const QImage& image, COLORREF colour)
{
    const QRgb want = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF) ? 1 : 0;
    return count;
}

// Draws the window's content into an image at a size the caller picks, independent of the window's
// size on screen. The DC is deleted before the image is returned, so nothing still draws on it.
QImage Picture(const CSpecialChartDlg& dlg, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    CDC dc;
    EXPECT_TRUE(dc.CreateImageDC(&image));
    dlg.Paint(dc, CRect(0, 0, width, height));
    dc.DeleteDC();
    return image;
}

}  // namespace

// Follows one window of each kind through a first command, a second command with other bars, and a
// command after the view has lost its bars. Comparing the pointers shows that the window was
// reused and not replaced.
TEST(StkChartViewAnalysis, EachSpecialChartIsOneWindowThatTheViewReusesAndRefreshes)
{
    CAnalysisBed bed;
    CStkChartView& view = bed.View();
    bed.Command(ID_POINT_FIGURE);
    CSpecialChartDlg* figure = CSpecialChartDlg::Find(CSpecialChartDlg::kPointFigure);
    ASSERT_NE(figure, nullptr);
    EXPECT_TRUE(CSpecialChartDlg::IsOpen(CSpecialChartDlg::kPointFigure));
    EXPECT_FALSE(CSpecialChartDlg::IsOpen(CSpecialChartDlg::kMarketProfile));
    EXPECT_EQ(figure->GetStock(), bed.stk);
    EXPECT_EQ(figure->GetList(), view.m_pageList);
    EXPECT_EQ(figure->GetListSource(), view.m_pPageSource);
    ASSERT_NE(figure->GetBars(), nullptr);
    EXPECT_EQ(figure->GetBars()->GetCount(), 60);
    // Outside intraday mode the window takes over the bar the view is showing, here whatever
    // LoadHistory left in m_nLastBar.
    EXPECT_EQ(figure->GetBar(), view.m_nLastBar);
    EXPECT_FALSE(figure->GetPointFigure().GetColumns().empty());
    EXPECT_NE(figure->Caption().find("點數圖 - 名2330"), std::string::npos);

    // Again with other bars: the same window, with the new bars; in intraday mode the last bar.
    view.LoadHistory(DayBars(30), FALSE, TRUE, FALSE);
    // The flag is raised by hand around this one command, without a real switch to the intraday
    // chart, so it affects just the choice of bar: index 29 of the 30 loaded.
    view.m_bDyna = TRUE;
    bed.Command(ID_POINT_FIGURE);
    view.m_bDyna = FALSE;
    EXPECT_EQ(CSpecialChartDlg::Find(CSpecialChartDlg::kPointFigure), figure);
    EXPECT_EQ(figure->GetBars()->GetCount(), 30);
    EXPECT_EQ(figure->GetBar(), 29);

    // The second kind opens beside the first, from the 30 bars the view holds by now. That count
    // is what the last check of this test expects again.
    bed.Command(ID_MARKET_PROFILE);
    CSpecialChartDlg* profile = CSpecialChartDlg::Find(CSpecialChartDlg::kMarketProfile);
    ASSERT_NE(profile, nullptr);
    EXPECT_NE(profile, figure);
    EXPECT_EQ(profile->GetKind(), CSpecialChartDlg::kMarketProfile);
    EXPECT_FALSE(profile->GetProfile().GetRows().empty());

    // The window keeps its copy while the view's bars go.
    view.LoadHistory(nullptr, FALSE, TRUE, FALSE);
    bed.Command(ID_MARKET_PROFILE);
    // The command had no bars to offer, so the window was neither emptied nor given new content:
    // it still has the 30 bars from its opening.
    EXPECT_EQ(profile->GetBars()->GetCount(), 30);
}

TEST(StkChartViewAnalysis, WithoutBarsNoSpecialChartOpens)
{
    CAnalysisBed bed;
    // The bed starts with 60 bars, so they have to be taken away before the commands are tried.
    bed.View().LoadHistory(nullptr, FALSE, TRUE, FALSE);
    bed.Command(ID_POINT_FIGURE);
    bed.Command(ID_MARKET_PROFILE);
    EXPECT_FALSE(CSpecialChartDlg::IsOpen(CSpecialChartDlg::kPointFigure));
    EXPECT_FALSE(CSpecialChartDlg::IsOpen(CSpecialChartDlg::kMarketProfile));
}

TEST(StkChartViewAnalysis, RepostingReachesOnlyTheSpecialChartsThatExist)
{
    CAnalysisBed bed;
    // Throws away commands posted while the bed was being set up, since they would otherwise be
    // counted as reposts in the check below.
    bed.PostedCommands();
    bed.View().RepostSpecialCharts();
    EXPECT_TRUE(bed.PostedCommands().empty());
    bed.Command(ID_MARKET_PROFILE);
    bed.View().RepostSpecialCharts();
    EXPECT_EQ(bed.PostedCommands(), std::vector<WPARAM>{ID_MARKET_PROFILE});
    bed.Command(ID_POINT_FIGURE);
    bed.View().RepostSpecialCharts();
    // The point-and-figure command comes first although its window opened second: the reposts
    // follow a fixed order of kinds, not the order of opening.
    EXPECT_EQ(bed.PostedCommands(), (std::vector<WPARAM>{ID_POINT_FIGURE, ID_MARKET_PROFILE}));
    // A closed window is left closed.
    CSpecialChartDlg::Find(CSpecialChartDlg::kPointFigure)->DestroyModeless();
    // The period passed is the one already set, yet the call still reposts, and just for the
    // market profile because the other window is gone.
    bed.View().SetPeriod(bed.View().m_nPeriod, TRUE);
    EXPECT_EQ(bed.PostedCommands(), std::vector<WPARAM>{ID_MARKET_PROFILE});
}

// Separates two effects of a batch. The last bar's close follows the quote whenever the security
// is in the batch, but the figure is rebuilt with it just when that last bar is the one shown.
TEST(StkChartViewAnalysis, AQuoteBatchBringsTheShownLastDayBarUpToTheQuote)
{
    struct Case {
        const char* name;
        bool inBatch;
        bool lastShown;
        bool follows;
    };
    const Case cases[] = {
        {"the security in the batch, its last bar shown", true, true, true},
        {"another security's batch", false, true, false},
        {"an earlier bar shown", true, false, false},
    };
    // Each case builds its own bed, because the quote and the raised last bar of one case would
    // spoil the comparison in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CAnalysisBed bed;
        // Set before the command, since the window takes the shown bar from the view as it opens.
        bed.View().m_nLastBar = c.lastShown ? 59 : 40;
        bed.Command(ID_POINT_FIGURE);
        CSpecialChartDlg& figure = *CSpecialChartDlg::Find(CSpecialChartDlg::kPointFigure);
        const int high = figure.GetPointFigure().HighBox();
        bed.stk->GetReport().fLast = 80.0f;
        // The list names the securities of the batch. In the second case it names the other one,
        // so the new price on the shown security's report must go unnoticed.
        CWindowRegistry::RefreshQuoteWindows({c.inBatch ? bed.stk : bed.other});
        // In the third case this is true while the chart's top stays put: the bar data is brought
        // up to date even though an earlier bar is shown.
        EXPECT_EQ(figure.GetBars()->Last().fClose == 80.0f, c.inBatch);
        // A close far above the rest raises the chart's top once it is built again.
        EXPECT_EQ(figure.GetPointFigure().HighBox() != high, c.follows);
    }
}

// The page list holds two securities with the shown one first, so one key down reaches the second
// and one key up returns.
TEST(StkChartViewAnalysis, PageDownMovesTheWindowToTheListsNextSecurity)
{
    CAnalysisBed bed;
    bed.Command(ID_MARKET_PROFILE);
    CSpecialChartDlg& profile = *CSpecialChartDlg::Find(CSpecialChartDlg::kMarketProfile);
    // The message is handed straight to PreTranslateMessage, where the message loop would offer
    // it, so the returned TRUE shows that the window took the key for itself.
    MSG msg{};
    msg.hwnd = profile.GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_NEXT;
    EXPECT_TRUE(profile.PreTranslateMessage(&msg));
    EXPECT_EQ(profile.GetStock(), bed.other);
    // The next security has no stored bars here: the window shows none rather than the old ones.
    EXPECT_EQ(profile.GetBars(), nullptr);
    // The rows have to go together with the bars; otherwise the new security's name would stand
    // over the old security's profile.
    EXPECT_TRUE(profile.GetProfile().GetRows().empty());
    msg.wParam = VK_PRIOR;
    EXPECT_TRUE(profile.PreTranslateMessage(&msg));
    EXPECT_EQ(profile.GetStock(), bed.stk);
}

TEST(StkChartViewAnalysis, TheSpecialChartsPaintTheirColumnsAndRows)
{
    CAnalysisBed bed;
    bed.Command(ID_POINT_FIGURE);
    bed.Command(ID_MARKET_PROFILE);
    const QImage figure = Picture(*CSpecialChartDlg::Find(CSpecialChartDlg::kPointFigure), 480, 320);
    // The pictures have the same size, which the pixel counts below depend on: a smaller picture
    // would hold fewer coloured pixels.
    const QImage profile = Picture(*CSpecialChartDlg::Find(CSpecialChartDlg::kMarketProfile), 480, 320);
    QTemporaryDir dir;
    // The folder is normally deleted with the object. Setting this environment variable to a
    // non-empty value keeps it, so the pictures can be looked at after the run.
    dir.setAutoRemove(qEnvironmentVariableIsEmpty("LWCHARTVIEW_KEEP_GRABS"));
    // The pairs hold pointers to the images, so the list copies no picture. SavePng's result must
    // not be empty for either one.
    for (const auto& [image, name] : {std::pair{&figure, "point-figure"}, std::pair{&profile, "market-profile"}})
        EXPECT_FALSE(CImageGrab::SavePng(*image, dir.path().toStdString(), name).empty());
    // Rising X in the up colour, falling O in the down colour, the shown column highlighted.
    EXPECT_GT(CountColour(figure, ChartColor(CLR_UP_BAR)), 50);
    EXPECT_GT(CountColour(figure, ChartColor(CLR_DOWN_BAR)), 50);
    EXPECT_GT(CountColour(figure, ChartColor(CLR_HIGHLIGHT_BACK)), 20);
    // The point of control highlighted, the volume bars beside the letters.
    EXPECT_GT(CountColour(profile, ChartColor(CLR_HIGHLIGHT_BACK)), 100);
    EXPECT_GT(CountColour(profile, ChartColor(CLR_INDICATOR_LINE1)), 100);
    EXPECT_GT(CountColour(profile, ChartColor(CLR_UP_BAR)), 10);
}

// Takes the commands one after another from a missing window to a present one. The view and its
// main chart carry over between the steps, so their order matters.
TEST(StkChartViewAnalysis, CommandsOfMissingWindowsAreGreyAndRunWhenTheyLand)
{
    CAnalysisBed bed;
    CStkChartView& view = bed.View();
    for (const UINT id : {ID_TRADE_PROFIT, ID_BEST_PARAMS, ID_BEST_TRADE_SYSTEMS, ID_CORRELATION}) {
        SCOPED_TRACE(id);
        // An empty command stands in for whatever is registered under the id, for this round of
        // the loop. The command must be greyed, and sending it anyway must do no harm.
        CRegisteredCommand missing(id, {});
        EXPECT_FALSE(bed.Enabled(id));
        bed.Command(id);  // does nothing
    }

    // The trade-system profit: only with the entry and a trade-signal layer, over the range.
    int first = -1;
    // Starts at -1, like first, so that 0 and 59 can come from nowhere but the entry's call.
    int last = -1;
    AnalysisWindows().tradeProfit = [&](CWnd&, const StkHandle& stk, const CStkHisData& bars, int from, int to,
                                        const CSeriesGroup& layer) {
        EXPECT_EQ(stk, bed.stk);
        EXPECT_EQ(&bars, view.m_pHisData);
        EXPECT_EQ(layer.m_pFormula, bed.Find("T"));
        first = from;
        last = to;
    };
    // The entry alone is not enough: the main chart has no trade-signal layer yet, so the command
    // stays grey until the next line adds one.
    EXPECT_FALSE(bed.Enabled(ID_TRADE_PROFIT));
    view.m_pMainChart->SetTradeLayer(bed.Find("T"), nullptr);
    EXPECT_TRUE(bed.Enabled(ID_TRADE_PROFIT));
    // A range reaching past both ends is cut to the bars that exist: -5 becomes 0 and 500 becomes
    // 59, the last of 60.
    view.m_nRangeFirst = -5;
    view.m_nRangeLast = 500;
    bed.Command(ID_TRADE_PROFIT);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 59);

    // The best-parameter windows open through the frame; the test window then takes the range.
    int opened = 0;
    std::vector<std::pair<time32_t, StkHandle>> ranges;
    AnalysisWindows().testWindowRange = [&](time32_t from, time32_t to, const StkHandle& stk) {
        // The range runs from bar 20 to bar 30. The test bars are one calendar day apart, so the
        // times differ by ten days of 86400 seconds.
        EXPECT_EQ(to - from, 10 * 86400);
        ranges.emplace_back(from, stk);
    };
    // The first member opens the window and the second answers whether it is available. Left
    // empty, as here, the second counts as available, while the next registration answers false
    // and is greyed.
    CRegisteredCommand best(ID_BEST_PARAMS, {[&](CWnd&) { ++opened; }, {}, {}, {}});
    CRegisteredCommand systems(ID_BEST_TRADE_SYSTEMS, {[&](CWnd&) { ++opened; }, [] { return false; }, {}, {}});
    EXPECT_TRUE(bed.Enabled(ID_BEST_PARAMS));
    EXPECT_FALSE(bed.Enabled(ID_BEST_TRADE_SYSTEMS));  // registered but not available now
    view.m_nRangeFirst = 20;
    view.m_nRangeLast = 30;
    bed.Command(ID_BEST_PARAMS);
    // The unavailable command is sent all the same and must not open anything, so the count stays
    // at 1 and one range has arrived.
    bed.Command(ID_BEST_TRADE_SYSTEMS);
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0].first, (*view.m_pHisData)[20].time);
    EXPECT_EQ(ranges[0].second, bed.stk);
    // Replaces the unavailable registration until the end of the test. The earlier object still
    // holds its own saved command and puts that back last.
    CRegisteredCommand systemsOn(ID_BEST_TRADE_SYSTEMS, {[&](CWnd&) { ++opened; }, {}, {}, {}});
    bed.Command(ID_BEST_TRADE_SYSTEMS);
    EXPECT_EQ(opened, 2);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[1].second, nullptr);  // that window took the security as it opened

    // The correlation table window: only for a view whose table has entries, shown a copy of it.
    int correlations = 0;
    AnalysisWindows().correlation = [&](CWnd&, const CCorrTbl& table) {
        // Comparing addresses shows that the entry is called with the view's own table. An entry
        // that needs the table after the call has to copy it.
        EXPECT_EQ(&table, &view.m_CorrTbl);
        ++correlations;
    };
    EXPECT_FALSE(bed.Enabled(ID_CORRELATION));
    // Sent while greyed: the handler has to check for an empty table itself, because a command can
    // arrive without going through a menu.
    bed.Command(ID_CORRELATION);
    EXPECT_EQ(correlations, 0);
    // The table is filled by hand here; one pair is enough to make it count as not empty.
    view.m_CorrTbl.m_spStk = bed.stk;
    view.m_CorrTbl.m_aItems = {{bed.other, 0.9f}};
    EXPECT_TRUE(bed.Enabled(ID_CORRELATION));
    bed.Command(ID_CORRELATION);
    EXPECT_EQ(correlations, 1);
    // Takes off the trade layer set earlier. The range-menu test makes the same call and then
    // finds the profit command grey again.
    view.m_pMainChart->RemoveLayer(2);
}

// The view keeps the correlation table of the security it shows: each change of security
// reads that security's table.
TEST(StkChartViewAnalysis, TheViewKeepsTheCorrelationTableOfItsSecurity)
{
    CTestFolder folder;
    CInstalledObject<CAppPaths> paths;
    // Pointed at the test's own folder before the table is saved, so the program's own data folder
    // is left alone.
    paths->CorrDir = folder.Path() + "/";
    CStkData store;
    auto market = std::make_unique<CStkMarket>(store);
    market->SetCode("TW");
    // The store takes over the market, so the local pointer is empty from here on, and the
    // returned reference is the one to use.
    CStkMarket& tw = *store.AddMarket(std::move(market));
    StkArray stocks;
    for (const char* code : {"2330", "2317", "1101"}) {
        StkHandle stk = MakeStk(code);
        // The index exists once the store has accepted the market, so it is copied from there
        // before the security is inserted.
        stk->SetMarketIndex(tw.GetMarketIndex());
        store.InsertStk(stk, tw);
        stocks.push_back(stk);
    }
    CCorrTbl saved;
    // The table belongs to the first security; the other two appear in it as partners and have no
    // table of their own.
    saved.m_spStk = stocks[0];
    saved.m_aItems = {{stocks[1], 0.95f}, {stocks[2], 0.9f}};
    ASSERT_EQ(saved.Save(), 1);

    // Built after the store, the path object and the saved table, so it is destroyed before them
    // and its view never outlives the data it shows.
    CAnalysisBed bed;
    CStkChartView& view = bed.View();
    int opened = 0;
    AnalysisWindows().correlation = [&](CWnd&, const CCorrTbl& table) {
        EXPECT_EQ(table.m_spStk, stocks[0]);
        EXPECT_EQ(table.GetCount(), 2);
        ++opened;
    };
    // The table must arrive through the change of security alone: nothing in this test fills the
    // view's table by hand.
    view.ChangeStock(stocks[0], FALSE, TRUE);
    EXPECT_EQ(view.m_CorrTbl.m_spStk, stocks[0]);
    EXPECT_TRUE(bed.Enabled(ID_CORRELATION));
    bed.Command(ID_CORRELATION);
    EXPECT_EQ(opened, 1);
    view.ChangeStock(stocks[1], FALSE, TRUE);  // no table of its own
    // The second security is listed in the first one's table but none was saved for it, so the
    // view must end up with an empty table and not with the previous one.
    EXPECT_EQ(view.m_CorrTbl.GetCount(), 0);
    EXPECT_FALSE(bed.Enabled(ID_CORRELATION));
    PumpUiEvents();
}

// The view does no calculation here. It posts a message to the main window and passes the security
// along as a ticket in lParam.
TEST(StkChartViewAnalysis, BestTradeSystemGoesToTheMainWindowUnlessACalculationRuns)
{
    CAnalysisBed bed;
    CWnd* main = AfxGetMainWnd();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(bed.Enabled(ID_BEST_TRADE_SYSTEM));
    // The function returns the shared flag itself, so it has to be lowered again before the
    // command is sent and before another test runs.
    BatchCalcRunning() = true;
    EXPECT_FALSE(bed.Enabled(ID_BEST_TRADE_SYSTEM));
    BatchCalcRunning() = false;
    bed.Command(ID_BEST_TRADE_SYSTEM);
    MSG msg;
    // The filter picks out this one message number, so other messages waiting for the main window
    // do not disturb the check.
    ASSERT_TRUE(PeekMessage(&msg, main->GetSafeHwnd(), WM_USER + 171, WM_USER + 171, PM_REMOVE));
    // A handle cannot travel in lParam, so the receiver redeems the number for it. Taking it here
    // also leaves no ticket behind.
    EXPECT_EQ(CStkTickets::Take(msg.lParam), bed.stk);
}

TEST(StkChartViewAnalysis, TheRangeMenuGreysTheWindowsThatAreMissing)
{
    CAnalysisBed bed;
    // Builds a fresh menu on each call, so the answer reflects the entries registered at that
    // moment. A missing popup is reported by the check before it, since the function then returns
    // false, which alone would look like an available command.
    auto greyed = [&](UINT id) {
        CMenu menu;
        UINT flags = 0;
        CMenu* popup = bed.View().PrepareContextMenu(CStkChartView::MENU_RANGE, CPoint(), menu, flags);
        EXPECT_NE(popup, nullptr);
        return popup && (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    };
    CRegisteredCommand best(ID_BEST_PARAMS, {});
    CRegisteredCommand systems(ID_BEST_TRADE_SYSTEMS, {});
    // The hooks are shared by the whole program, so they are copied before being cleared and put
    // back further down.
    const tagFMLTREE_HOOKS saved = CFmlTreeWnd::GetHooks();
    CFmlTreeWnd::SetHooks({});
    // The program's own profit window registers itself when its library is linked in.
    const auto savedProfit = std::exchange(AnalysisWindows().tradeProfit, {});
    // With the layer in place, the missing entry is the one thing left that can grey the profit
    // command in the first loop.
    bed.View().m_pMainChart->SetTradeLayer(bed.Find("T"), nullptr);
    for (const UINT id : {ID_PATTERN_SCREENING, ID_TRADE_PROFIT, ID_BEST_PARAMS, ID_BEST_TRADE_SYSTEMS})
        EXPECT_TRUE(greyed(id)) << id;
    AnalysisWindows().tradeProfit = [](CWnd&, const StkHandle&, const CStkHisData&, int, int, const CSeriesGroup&) {};
    CRegisteredCommand bestOn(ID_BEST_PARAMS, {[](CWnd&) {}, {}, {}, {}});
    CRegisteredCommand systemsOn(ID_BEST_TRADE_SYSTEMS, {[](CWnd&) {}, {}, {}, {}});
    // Setting this one hook is enough to enable the pattern screening command; the others stay
    // empty.
    tagFMLTREE_HOOKS hooks;
    hooks.screening = [](CFormula*, const std::shared_ptr<CCombineCondition>&, const std::shared_ptr<CPattern>&) {};
    CFmlTreeWnd::SetHooks(hooks);
    for (const UINT id : {ID_PATTERN_SCREENING, ID_TRADE_PROFIT, ID_BEST_PARAMS, ID_BEST_TRADE_SYSTEMS})
        EXPECT_FALSE(greyed(id)) << id;
    CFmlTreeWnd::SetHooks(saved);
    bed.View().m_pMainChart->RemoveLayer(2);
    // The entry is still registered, so the grey state now comes from the missing layer: the
    // command needs both.
    EXPECT_TRUE(greyed(ID_TRADE_PROFIT));
    AnalysisWindows().tradeProfit = savedProfit;
}
