// The chart window's context menus as they are built just before they show, and the display
// commands they and the keys send, as WM_COMMAND to an offscreen view.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/SplitData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/dialogs/SplitExtDlg.h"
#include "BaseObject/TradeSession.h"
#include "BaseObject/TradeTime.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "app/tests/FakeWindowOpeners.h"
#include "chart/AddedCandlesItem.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/DateTimeAxis.h"
#include "chart/SeriesGroup.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartFormulaCommands.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "drawing/DrawKinds.h"
#include "drawing/DrawObject.h"
#include "formulas/FormulaTree.h"
#include "platform/sys/WinMessages.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/sys/CmdUI.h"
#include "res/FrameRes.h"
#include "settings/OptionSlots.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"

namespace {

// The lookup lambda installed by the bed captures nothing, so it reaches the bed's market through
// this pointer. It has room for one bed at a time: a second bed would overwrite it, and whichever
// bed is destroyed first clears it.
CFakeStkMarket* s_pMarket = nullptr;

// A painted window of three charts over day bars of a security in a fake market.
class CMenuBed {
public:
    // The market gets its code and the lookup goes in before the security is given to the view, so
    // whatever the view asks of the market while loading finds it ready. The painting comes last,
    // once charts and bars exist.
    explicit CMenuBed(const char* marketCode = "TW") : window(800, 500)
    {
        // The crosshair flag is static, shared by all views, so a value left by an earlier test
        // would carry over into this window.
        CStkChartView::s_bCrossOn = FALSE;
        market.code = marketCode;
        s_pMarket = &market;
        // Index 0 is the one index that finds the fake market; another index gets null. Tests that
        // make a second security with a market therefore call SetMarketIndex(0) on it.
        SetStkMarketLookup([](int i) -> CStkMarketBase* { return i == 0 ? s_pMarket : nullptr; });
        stk->SetMarketIndex(0);
        // Replaces the opening of a pop-up with a note of which menu was asked for, so nothing
        // waits for a user. The items are looked at separately, through Prepare.
        View().m_openMenu = [this](int menu, CPoint) { menus.push_back(menu); };
        Layout("MA;MACD;KDJ", 3);
        View().SetViewStock(stk);
        View().m_bStockSet = TRUE;
        View().LoadHistory(DayBars(300), FALSE, TRUE, FALSE);
        Paint();
    }
    // The body runs before the members are destroyed, so the lookup stops handing out the market
    // while it still exists. The crosshair flag and the cursor clipping are process-wide and are
    // put back for the next test.
    ~CMenuBed()
    {
        CStkChartView::s_bCrossOn = FALSE;
        SetStkMarketLookup(nullptr);
        s_pMarket = nullptr;
        ::ClipCursor(nullptr);
    }
    CStkChartView& View() { return window.View(); }
    // Entries of the layout string are parted by semicolons, one per chart. The count may be
    // smaller than the number of entries, which the layout tests use to see where later charts
    // come from.
    void Layout(const std::string& layout, int count)
    {
        Rebuild(View(), layout, count);
        View().ApplyChartRatios();
    }
    // Draws straight away instead of waiting for a paint message, so the next line of a test
    // already sees the result.
    void Paint()
    {
        CClientDC dc(&View());
        View().OnDraw(&dc);
    }
    // SendMessage returns after the handler has run, so a test can check the outcome at once. The
    // zero lParam says that no control sent the command, as for a menu item.
    void Command(UINT id) { View().SendMessage(WM_COMMAND, id, 0); }
    // Points are client coordinates, packed as x in the low word and y in the high word the way
    // Windows sends them.
    void Mouse(UINT message, CPoint pt, UINT flags = 0) { View().SendMessage(message, flags, MAKELPARAM(pt.x, pt.y)); }
    // Press and release fall on the same point, so this is a click. A right drag, which leads to
    // the range menu, needs a move between the two.
    void RightClick(CPoint pt)
    {
        Mouse(WM_RBUTTONDOWN, pt, MK_RBUTTON);
        Mouse(WM_RBUTTONUP, pt);
    }
    // The index counts from the start of the loaded history, not from the left edge of the window;
    // tests add m_nFirstBar to reach a visible bar.
    int BarX(int bar) { return View().m_pXAxis->IndexToPixel(static_cast<float>(bar)); }
    CPoint MainPlot(int bar) { return CPoint(BarX(bar), View().m_pMainChart->m_rcPlot.CenterPoint().y); }
    CPoint PriceAxis() { return View().m_pMainChart->m_rcYAxis.CenterPoint(); }
    // The pop-up of nMenu as it would open at pt; null when nothing opens.
    CMenu* Prepare(int nMenu, CPoint pt = CPoint())
    {
        UINT flags = 0;
        menu = std::make_unique<CMenu>();
        return View().PrepareContextMenu(nMenu, pt, *menu, flags);
    }

    // Members are destroyed from the bottom up: the menu and the window go before the market and
    // the world they were built on. Keep the window below those two.
    CViewTestWorld world;
    CFakeStkMarket market;
    CChartWindow window;
    StkHandle stk = MakeStk("2330");
    std::vector<int> menus;
    std::unique_ptr<CMenu> menu;
};

// The comparison with zero turns the flag bit into plain TRUE or FALSE, so the answer can be
// compared with a BOOL from a table by EXPECT_EQ.
BOOL Greyed(CMenu& m, UINT id) { return (m.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0; }
BOOL Checked(CMenu& m, UINT id) { return (m.GetMenuState(id, MF_BYCOMMAND) & MF_CHECKED) != 0; }
// An id the menu lacks gives -1, which has every bit set, so Greyed and Checked answer TRUE for it
// as well. This is the helper that tells presence.
BOOL Has(CMenu& m, UINT id) { return m.GetMenuState(id, MF_BYCOMMAND) != static_cast<UINT>(-1); }
std::string Text(CMenu& m, UINT id)
{
    std::string text;
    m.GetMenuString(id, text, MF_BYCOMMAND);
    return text;
}

}  // namespace

// ---- the menus

TEST(StkChartViewMenus, DrawingMenuFollowsTheKindOfTheSelectedDrawing)
{
    CMenuBed bed;
    // Three rules meet here: the settings item is worded differently for a text, the font item is
    // live for texts and symbols but grey for lines, and the alert item is live just for a line on
    // the main chart. The last two rows differ in the chart alone.
    struct {
        int kind;
        BOOL onMain;
        const char* settingsText;
        BOOL fontGreyed, alertGreyed;
    } const cases[] = {
        {DRAW_TEXT, TRUE, "修改文本", FALSE, TRUE},
        {DRAW_SYMBOL, TRUE, "設定畫線", FALSE, TRUE},
        {DRAW_LINE, TRUE, "設定畫線", TRUE, FALSE},
        {DRAW_LINE, FALSE, "設定畫線", TRUE, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        CDrawObject drawing(c.kind);
        bed.View().m_pSelDraw = &drawing;
        // The alert item depends on the chart the drawing belongs to, so the current chart is set
        // directly and the point passed to Prepare stays the same in all rows.
        bed.View().m_pCurChart = c.onMain ? bed.View().m_pMainChart : bed.View().m_charts[1];
        CMenu* popup = bed.Prepare(CStkChartView::MENU_OBJECT, bed.MainPlot(100));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Text(*popup, ID_DRAWING_SETTINGS), c.settingsText);
        EXPECT_EQ(Greyed(*popup, ID_DRAWING_FONT), c.fontGreyed);
        EXPECT_EQ(Greyed(*popup, ID_TREND_LINE_ALERT), c.alertGreyed);
        // The drawing lives on the stack of this pass, while the view holds its bare address, so
        // the selection is taken back before the drawing goes.
        bed.View().m_pSelDraw = nullptr;
    }
}

TEST(StkChartViewMenus, RightDragBoxGreysZoomBelowTenBars)
{
    CMenuBed bed;
    // One width on each side of the limit of ten bars.
    for (const auto& [bars, greyed] : {std::pair{5, TRUE}, std::pair{12, FALSE}}) {
        SCOPED_TRACE(bars);
        // The list grows with every menu asked for, so the first pass's entry would otherwise fail
        // the comparison in the second.
        bed.menus.clear();
        const int first = bed.View().m_nFirstBar + 10;
        bed.Mouse(WM_RBUTTONDOWN, bed.MainPlot(first), MK_RBUTTON);
        // Both ends count as part of the box, hence the minus one: five bars from bar 40 end on
        // bar 44. The move with the button held is what makes this a drag and leads to MENU_RANGE
        // instead of MENU_OBJECT.
        bed.Mouse(WM_MOUSEMOVE, bed.MainPlot(first + bars - 1), MK_RBUTTON);
        bed.Mouse(WM_RBUTTONUP, bed.MainPlot(first + bars - 1));
        ASSERT_EQ(bed.menus, std::vector<int>{CStkChartView::MENU_RANGE});
        CMenu* popup = bed.Prepare(CStkChartView::MENU_RANGE);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Greyed(*popup, ID_ZOOM_RANGE), greyed);
        EXPECT_FALSE(Has(*popup, 33174));
    }
}

TEST(StkChartViewMenus, PriceAxisTicksTheCoordinateTypeAndGreysLogForSpreads)
{
    CMenuBed bed;
    // Coordinate type 3 is chosen so that the tick has to sit away from the first item; the loop
    // below expects it at offset 3 and nowhere else among the five.
    bed.View().SetMainAxisType(3, 0);
    for (const BOOL spread : {FALSE, TRUE}) {
        SCOPED_TRACE(spread);
        // The flag is changed on the same security between the passes, so the menu has to read it
        // each time it is built.
        bed.stk->SetFlags(spread ? STK_FLAG_SPREAD : 0);
        CMenu* popup = bed.Prepare(CStkChartView::MENU_OBJECT, bed.PriceAxis());
        ASSERT_NE(popup, nullptr);
        for (UINT id = ID_MAIN_AXIS_FIRST; id < ID_MAIN_AXIS_FIRST + 5; ++id)
            EXPECT_EQ(Checked(*popup, id), id == ID_MAIN_AXIS_FIRST + 3) << id;
        EXPECT_TRUE(Checked(*popup, ID_MAIN_SCALE_FIRST));
        // The second scale is barred for a spread and open otherwise, so the expected greying is
        // the flag itself.
        EXPECT_EQ(Greyed(*popup, ID_MAIN_SCALE_FIRST + 1), spread);
        // The command is sent even where its item is grey: for a spread the scale must stay 0,
        // otherwise it becomes 1.
        bed.Command(ID_MAIN_SCALE_FIRST + 1);
        EXPECT_EQ(bed.View().m_pMainChart->m_pYAxis->m_nScale, spread ? 0 : 1);
        // Puts the first scale back. Without it the second pass would start on scale 1, and both
        // the tick on the first item and the unchanged 0 for the spread would fail.
        bed.Command(ID_MAIN_SCALE_FIRST);
    }
}

TEST(StkChartViewMenus, PanModeOpensOnlyTheAxisMenus)
{
    CMenuBed bed;
    bed.Command(ID_PAN_MODE);
    ASSERT_TRUE(bed.View().m_bPanMode);
    // A right click in the plot still asks for the object menu in pan mode. It is
    // PrepareContextMenu that answers null there, so the request and its result are checked apart.
    bed.RightClick(bed.MainPlot(bed.View().m_nFirstBar + 20));
    ASSERT_EQ(bed.menus, std::vector<int>{CStkChartView::MENU_OBJECT});
    EXPECT_EQ(bed.Prepare(CStkChartView::MENU_OBJECT, bed.MainPlot(bed.View().m_nFirstBar + 20)), nullptr);
    // The same menu kind and the same mode, but a point on the price axis: the place decides
    // whether a menu comes up.
    CMenu* popup = bed.Prepare(CStkChartView::MENU_OBJECT, bed.PriceAxis());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Has(*popup, ID_MAIN_SCALE_FIRST + 1));
}

TEST(StkChartViewMenus, IntradaySubAreaItemOnlyForFuturesOptionsAndTheIndex)
{
    // The market code settles it for TF and OP. For TW it depends on whether the viewed security
    // is the market's index, so that market has two rows.
    struct {
        const char* market;
        BOOL isIndex;
        BOOL hasItem;
    } const cases[] = {{"TW", FALSE, FALSE}, {"TW", TRUE, TRUE}, {"TF", FALSE, TRUE}, {"OP", FALSE, TRUE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.market) + (c.isIndex ? " index" : ""));
        // A fresh bed for each row, because the market code is fixed while the bed is built.
        CMenuBed bed(c.market);
        // To be the index, the viewed security is given to the market as the very same handle; in
        // the other rows the index is a different security.
        bed.market.indexStk = c.isIndex ? bed.stk : MakeStk("TWII");
        bed.View().SetPeriod(1, FALSE);
        CMenu* popup = bed.Prepare(CStkChartView::MENU_OBJECT, CPoint(100, 100));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Has(*popup, 33301), c.hasItem);
        EXPECT_FALSE(Has(*popup, 33174));
        EXPECT_EQ(bed.View().m_nRangeLast, 10240);
    }
}

TEST(StkChartViewMenus, CommonIndicatorsBreakIntoColumnsOfTwenty)
{
    CMenuBed bed;
    CFormulaTree& library = bed.world.Library();
    // Owns the formulas, while the library's list holds bare pointers to them. This vector is
    // destroyed before the bed and its library, so the list must be emptied before the test ends.
    std::vector<std::unique_ptr<CFormula>> hot;
    for (int i = 0; i < 45; ++i) {
        hot.push_back(std::unique_ptr<CFormula>(NewFormula(FML_INDICATOR, "H" + std::to_string(i))));
        // A formula's menu command is kFormulaMenuIdBase plus this number, so the formula at place
        // i sends the base plus 500 + i.
        hot.back()->m_nMenuId = 500 + i;
        library.m_aHot.push_back(hot.back().get());
    }
    bed.View().m_nCurChart = 1;
    bed.View().m_pCurChart = bed.View().m_charts[1];
    CMenu* popup = bed.Prepare(CStkChartView::MENU_OBJECT, bed.View().m_charts[1]->m_rcPlot.CenterPoint());
    // Emptied before the first assert, since a failed ASSERT leaves the test at once and the list
    // would then outlive the formulas.
    library.m_aHot.clear();
    ASSERT_NE(popup, nullptr);
    // The list of common indicators is the last item of the pop-up, so it is found by position.
    CMenu* list = popup->GetSubMenu(popup->GetMenuItemCount() - 1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetMenuItemCount(), 45);
    // Starts at one because a break stands between two columns: 45 items break at places 20 and
    // 40, which is two breaks and three columns.
    int columns = 1;
    for (int i = 0; i < 45; ++i)
        if (list->GetMenuState(static_cast<UINT>(i), MF_BYPOSITION) & MF_MENUBREAK)
            ++columns;
    EXPECT_EQ(columns, 3);
    // Place 20 counts from zero and is the first item of the second column. It carries the
    // twenty-first formula, with menu number 520, so breaking the list neither drops nor adds an
    // item.
    EXPECT_EQ(list->GetMenuItemID(20), static_cast<UINT>(kFormulaMenuIdBase + 520));
    EXPECT_EQ(Text(*popup, ID_MAKE_COMMON_FORMULA), "設為常用");

    // With the sub-chart's own formula in the common list the same item offers to take it out
    // again. Before, the list held just the H formulas, so it offered to put it in.
    library.m_aHot.push_back(bed.View().m_charts[1]->m_groups.front()->m_pFormula);
    popup = bed.Prepare(CStkChartView::MENU_OBJECT, bed.View().m_charts[1]->m_rcPlot.CenterPoint());
    library.m_aHot.clear();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(*popup, ID_MAKE_COMMON_FORMULA), "取消常用");
}

// A right click on the main chart's candles or on one of its layers' titles opens the menu of
// what lies there: the candles the full main-chart menu, each layer its own.
TEST(StkChartViewMenus, CandlesAndLayerTitlesOpenTheirOwnMenus)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    CFormulaTree& library = bed.world.Library();
    // Both formulas must be in the library before the layout below names them.
    library.AddFormula(NewFormula(FML_TRADESYSTEM, "T"), FML_TRADESYSTEM, FALSE);
    library.AddFormula(NewFormula(FML_CANDLESFORM, "C"), FML_CANDLESFORM, FALSE);
    // The entries after the first comma belong to the main chart and become its layers: T is the
    // trade system and C the candle form just added. The assert further down makes sure that all
    // three layers came about.
    bed.Layout("MA,KDJX|1,T|2,C|3;MACD;KDJ", 3);
    // The layout call rebuilds the charts, so the security and its history are given to the view
    // again.
    view.SetViewStock(bed.stk);
    view.LoadHistory(DayBars(300), FALSE, TRUE, FALSE);
    bed.Paint();
    CStkMainChart& main = *view.m_pMainChart;
    ASSERT_TRUE(main.m_pExplGroup && main.m_pTradeGroup && main.m_pColorKGroup);
    const int bar = view.m_nFirstBar + 20;
    // The close of a bar lies on its candle, so the bar's x and the height of its close make a
    // point that hits it.
    const CPoint candle(bed.BarX(bar), main.m_pYAxis->ValueToPixel((*view.m_pHisData)[bar].fClose));
    struct {
        const char* name;
        CPoint pt;
        UINT id;  // an item only that menu has
        // The id 34101 occurs in two rows, so it is the wording that tells the trade-signal menu
        // from the colour K-line menu.
        const char* text;
    } const cases[] = {
        {"screening layer's title", main.m_pExplGroup->m_rcName.CenterPoint(), 34013, "移除指標系統信號指示"},
        {"trade-signal layer's title", main.m_pTradeGroup->m_rcName.CenterPoint(), 34101, "調整交易系統參數"},
        {"colour K-line layer's title", main.m_pColorKGroup->m_rcName.CenterPoint(), 34101, "調整五彩K線參數"},
        {"the candles", candle, ID_EDIT_KLINE, "修改數據"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bed.menus.clear();
        bed.Mouse(WM_MOUSEMOVE, c.pt);  // the pointer comes over it first
        bed.RightClick(c.pt);
        ASSERT_EQ(bed.menus, std::vector<int>{CStkChartView::MENU_OBJECT});
        CMenu* popup = bed.Prepare(CStkChartView::MENU_OBJECT, c.pt);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Text(*popup, c.id), c.text);
    }
}

// An overlaid security's candles are picked by a right click like the chart's own: its menu opens.
TEST(StkChartViewMenus, AnOverlaidSecuritysCandlesOpenTheOverlayMenu)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    // The bars go in under 8, the day period the chart shows, and before the overlay is switched
    // on, since that is when its history is fetched.
    for (int i = 0; i < 300; ++i)
        bed.market.storedBars[8].push_back((*DayBars(300))[i]);
    StkHandle other = MakeStk("2317");
    // Gives the second security the fake market, where its stored bars are.
    other->SetMarketIndex(0);
    view.ToggleOverlayStock(other);
    ASSERT_EQ(view.m_pMainChart->m_added.size(), 1u);
    CCandleSeries& overlay = *view.m_pMainChart->m_added.front()->m_pSeries;
    ASSERT_NE(overlay.m_pHisData, nullptr);
    // The overlay's prices run against the chart's, so its candles lie apart from the chart's own.
    for (int i = 0; i < overlay.m_pHisData->GetCount(); ++i) {
        tagHISDATA& bar = (*overlay.m_pHisData)[i];
        // Kept because fHigh is overwritten before fLow is worked out. Mirroring at 100 swaps the
        // two: a bar from 40 to 45 becomes one from 55 to 60, so high stays above low.
        const float high = bar.fHigh;
        bar.fOpen = 100.0f - bar.fOpen;
        bar.fClose = 100.0f - bar.fClose;
        bar.fHigh = 100.0f - bar.fLow;
        bar.fLow = 100.0f - high;
    }
    bed.Paint();
    // A negative x means that no point is found yet; both loops watch it and stop at the first
    // hit.
    CPoint pt(-1, -1);
    const CRect& plot = view.m_pMainChart->m_rcPlot;
    // Searches column by column, a few bars in from the left edge, for a pixel on an overlaid
    // candle where the chart's own candles are not hit. HitTest gives a negative number for a
    // miss.
    for (int bar = view.m_nFirstBar + 5; bar < view.m_nLastBar && pt.x < 0; ++bar)
        for (int y = plot.top; y < plot.bottom && pt.x < 0; ++y)
            if (overlay.HitTest(bed.BarX(bar), y) >= 0 && view.m_pMainChart->m_pCandles->HitTest(bed.BarX(bar), y) < 0)
                pt = CPoint(bed.BarX(bar), y);
    ASSERT_GE(pt.x, 0) << "no overlaid candle clear of the chart's own";
    bed.Mouse(WM_MOUSEMOVE, pt);
    EXPECT_NE(view.m_strHint.find("2317"), std::string::npos) << view.m_strHint;  // the overlay's own bar
    bed.RightClick(pt);
    ASSERT_EQ(bed.menus, std::vector<int>{CStkChartView::MENU_OBJECT});
    // The click leaves the overlaid series selected, which is how the remove command further down
    // takes away this overlay.
    EXPECT_EQ(view.m_pSelSeries, &overlay);
    CMenu* popup = bed.Prepare(CStkChartView::MENU_OBJECT, pt);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(*popup, ID_REMOVE_OVERLAYS), "移除所有主圖疊加");
    bed.Command(ID_REMOVE_FORMULA);  // "移除主圖疊加" takes this one away
    EXPECT_TRUE(view.m_pMainChart->m_added.empty());
}

// ---- periods

TEST(StkChartViewDisplay, PeriodKeysAndSubPeriods)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    // Period 14 is followed by 1, so a single step shows the wrap.
    view.SetPeriod(14, FALSE);
    bed.Command(ID_NEXT_PERIOD);
    EXPECT_EQ(view.m_nPeriod, 1);
    // Goes back and forth between intraday, 1, and day bars, 8: from 1 to 8 and then from 8 to 1.
    bed.Command(ID_DAY_INTRADAY);
    EXPECT_EQ(view.m_nPeriod, 8);
    bed.Command(ID_DAY_INTRADAY);
    EXPECT_EQ(view.m_nPeriod, 1);

    bed.Command(33283);  // "2小時線(&H2)"
    EXPECT_EQ(view.m_nPeriod, 13);
    // The length of the bars is kept in the shared settings, while the view itself just says
    // period 13.
    const tagMULTIDAY_OPTION& multi = bed.world.Settings().MultiDayOption;
    EXPECT_EQ(multi.nMinuteUnit, 1);
    EXPECT_EQ(multi.nMultiMinutes, 2);
    CMenu* popup = bed.Prepare(CStkChartView::MENU_PERIOD);
    ASSERT_NE(popup, nullptr);
    // Goes through the whole range of sub-periods, so a second tick left on another item would
    // fail too.
    for (UINT id = ID_SUB_PERIOD_FIRST; id <= ID_SUB_PERIOD_LAST; ++id)
        EXPECT_EQ(Checked(*popup, id), id == 33283) << id;
    // Period items count from zero and periods from one: period 13 is the item at offset 12.
    EXPECT_TRUE(Checked(*popup, ID_PERIOD_FIRST + 12));
}

// Today's minutes only: a switch of the 1-minute period, which the next window starts with.
TEST(StkChartViewDisplay, TodaysMinutesOnlyIsAOneMinuteSwitchTheNextWindowTakes)
{
    {
        CMenuBed bed;
        CStkChartView& view = bed.View();
        // With day bars the command must leave the switch alone; period 3, the 1-minute bars, is
        // where it works.
        view.SetPeriod(8, FALSE);
        bed.Command(ID_TODAY_MINUTES);
        EXPECT_FALSE(view.m_bTodayMinutes) << "day bars have no such switch";
        view.SetPeriod(3, FALSE);
        bed.Command(ID_TODAY_MINUTES);
        EXPECT_TRUE(view.m_bTodayMinutes);
        EXPECT_TRUE(CChartViewDefaults::Get().bTodayMinutes);
        // The second window is made while the first still has the switch on. It gets the value
        // from the shared defaults, as nothing else passes it over.
        CChartWindow next;
        EXPECT_TRUE(next.View().m_bTodayMinutes);
        bed.Command(ID_TODAY_MINUTES);
        EXPECT_FALSE(CChartViewDefaults::Get().bTodayMinutes);
    }
    // The defaults are process-wide. They are reset after the block, when both windows are gone,
    // so later tests start from fresh ones.
    CChartViewDefaults::Get() = CChartViewDefaults();
}

// ---- layouts

TEST(StkChartViewDisplay, ChartLayoutsTakeTheLayoutStringsEntries)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    // Names the formula of the first group in chart i, which is the one the layout entry put
    // there.
    auto formulaOf = [&](int i) { return view.m_charts[static_cast<size_t>(i)]->m_groups.front()->m_pFormula->m_strName; };
    // Five entries but one chart: the two charts added by the command must come from the second
    // and third entries, MACD and KDJ.
    bed.Layout("MA;MACD;KDJ;VOL;MA", 1);
    bed.Command(ID_ONE_CHART + 2);
    ASSERT_EQ(view.m_charts.size(), 3u);
    EXPECT_EQ(formulaOf(1), "MACD");
    EXPECT_EQ(formulaOf(2), "KDJ");
    EXPECT_EQ(view.m_nChartCount, 3);

    // The same command from the other side: five charts shrink to three, and it is the first three
    // that stay.
    bed.Layout("MA;MACD;KDJ;VOL;MA", 5);
    ASSERT_EQ(view.m_charts.size(), 5u);
    bed.Command(ID_ONE_CHART + 2);
    ASSERT_EQ(view.m_charts.size(), 3u);
    EXPECT_EQ(formulaOf(2), "KDJ");

    // Nine charts is the limit, so here no further sub-chart may be added.
    bed.Layout("MA;VOL;VOL;VOL;VOL;VOL;VOL;VOL;VOL", 9);
    ASSERT_EQ(view.m_charts.size(), 9u);
    // Index and pointer name the same chart and are set together.
    view.m_nCurChart = 1;
    view.m_pCurChart = view.m_charts[1];
    CMenu* popup = bed.Prepare(CStkChartView::MENU_OBJECT, view.m_charts[1]->m_rcPlot.CenterPoint());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Greyed(*popup, ID_ADD_SUB_CHART));
    // The limit holds for the command as well as for the menu item, because a command can arrive
    // without the menu.
    bed.Command(ID_ADD_SUB_CHART);
    EXPECT_EQ(view.m_charts.size(), 9u);
}

// A layout chosen while a sub-chart fills the window gives every chart its share again.
TEST(StkChartViewDisplay, AChartLayoutEndsTheMaximisedSubChart)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    // Lets sub-chart 1 fill the window, so the others have no proper share when the layout command
    // comes.
    view.ToggleMaxChart(1);
    ASSERT_TRUE(view.m_bMaxChart);
    bed.Command(ID_ONE_CHART + 4);
    ASSERT_EQ(view.m_charts.size(), 5u);
    EXPECT_FALSE(view.m_bMaxChart);
    // Starts at 1, the first sub-chart. A height above the title row plus one pixel means that
    // there is room for a plot below the title.
    for (size_t i = 1; i < view.m_charts.size(); ++i)
        EXPECT_GT(view.m_charts[i]->GetRect().Height(), view.m_nTitleHeight + 1) << i;
}

// ---- display options

TEST(StkChartViewDisplay, SubAreaVolumeByPriceAndMarks)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    // Sent twice, the command switches mode 1 on and off again. Further down, with 34072 sent in
    // between, it still ends in mode 1.
    bed.Command(34070);  // "成交堆積(&CNP)"
    EXPECT_EQ(view.m_pMainChart->m_nAccumMode, 1);
    bed.Command(34070);
    EXPECT_EQ(view.m_pMainChart->m_nAccumMode, 0);
    bed.Command(34072);
    bed.Command(34070);
    EXPECT_EQ(view.m_pMainChart->m_nAccumMode, 1);

    // The mark is the low hex digit of the word and the rest must survive: 0x35 with mark 3
    // becomes 0x33, and without a mark 0x30.
    bed.stk->SetMarkWord(0x35);
    bed.Command(ID_MARK_NONE + 3);  // "標記３"
    EXPECT_EQ(bed.stk->GetMarkWord(), 0x33);
    bed.Command(ID_MARK_NONE);
    EXPECT_EQ(bed.stk->GetMarkWord(), 0x30);

    view.SetPeriod(1, FALSE);
    ASSERT_EQ(view.m_pDynaChart->m_nSubKind, 0);
    std::vector<int> kinds;
    // Four steps are enough to see the round close: from 0 it goes to 1, then 3, back to 0 and on
    // to 1. Kind 2 is passed over for this security.
    for (int i = 0; i < 4; ++i) {
        bed.Command(ID_INTRADAY_SUB_MODE);
        kinds.push_back(view.m_pDynaChart->m_nSubKind);
    }
    EXPECT_EQ(kinds, (std::vector<int>{1, 3, 0, 1}));
}

TEST(StkChartViewDisplay, AxisCommands)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    StkHandle other = MakeStk("2317");
    other->SetMarketIndex(0);
    view.ToggleOverlayStock(other);
    ASSERT_EQ(view.m_pMainChart->m_added.size(), 1u);
    // No indicator chart has been picked, so the main chart, the intraday chart and the overlay's
    // own axis turn together.
    bed.Command(ID_REVERSE_AXIS);
    EXPECT_TRUE(view.m_pMainChart->m_pYAxis->m_bReversed);
    EXPECT_TRUE(view.m_pDynaChart->m_pYAxis->m_bReversed);
    ASSERT_NE(view.m_pMainChart->m_added.front()->m_pAxis, nullptr);
    EXPECT_TRUE(view.m_pMainChart->m_added.front()->m_pAxis->m_bReversed);
    bed.Command(ID_REVERSE_AXIS);
    EXPECT_FALSE(view.m_pMainChart->m_pYAxis->m_bReversed);
    EXPECT_FALSE(view.m_pDynaChart->m_pYAxis->m_bReversed);
    view.m_pDrawChart = view.m_charts[1];  // an indicator chart turns alone
    bed.Command(ID_REVERSE_AXIS);
    EXPECT_TRUE(view.m_charts[1]->m_pYAxis->m_bReversed);
    EXPECT_FALSE(view.m_pMainChart->m_pYAxis->m_bReversed);
    EXPECT_FALSE(view.m_pDynaChart->m_pYAxis->m_bReversed);

    // Counts the full loads of history. Changing the day axis costs one, choosing the axis already
    // in force costs none, and going back costs another, so the total rises by two.
    const int loads = view.m_nFullLoads;
    bed.Command(ID_DAY_AXIS_FIRST + 1);  // "自然日坐標(&N)"
    EXPECT_EQ(view.m_pXAxis->m_nScale, 1);
    EXPECT_EQ(view.m_nFullLoads, loads + 1);
    bed.Command(ID_DAY_AXIS_FIRST + 1);
    EXPECT_EQ(view.m_nFullLoads, loads + 1);
    bed.Command(ID_DAY_AXIS_FIRST);
    EXPECT_EQ(view.m_pXAxis->m_nScale, 0);
    EXPECT_EQ(view.m_nFullLoads, loads + 2);
}

// ---- modes

TEST(StkChartViewDisplay, PanAndMeasureExcludeEachOtherAndCrosshairOffReturnsToTheLastBar)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    bed.Command(ID_PAN_MODE);
    bed.Command(ID_MEASURE_MODE);
    EXPECT_TRUE(view.m_bMeasureMode);
    EXPECT_FALSE(view.m_bPanMode);
    bed.Command(ID_PAN_MODE);
    EXPECT_TRUE(view.m_bPanMode);
    EXPECT_FALSE(view.m_bMeasureMode);
    // Switches panning off again, so the crosshair part starts with neither mode on.
    bed.Command(ID_PAN_MODE);

    bed.Command(ID_CROSS_MODE);
    ASSERT_TRUE(CStkChartView::s_bCrossOn);
    // Moves the cursor away from the last bar; otherwise its return there could not be seen.
    view.m_nCursorBar = view.m_nFirstBar + 3;
    bed.Command(ID_CROSS_MODE);
    EXPECT_FALSE(CStkChartView::s_bCrossOn);
    EXPECT_EQ(view.m_nCursorBar, view.m_nLastBar);
}

// Switching the crosshair off hands the panel back the newest bar shown.
TEST(StkChartViewDisplay, CrosshairOffReturnsThePanelToTheLastBar)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    view.PanelStockChanged();
    ASSERT_TRUE(view.m_bInfoPanel);
    bed.Command(ID_CROSS_MODE);
    CClientDC dc(&view);
    view.CrossAtBar(view.m_nFirstBar + 3, &dc);
    // Makes sure the panel did follow the crosshair, so that the last check shows a real way back.
    ASSERT_EQ(view.GetInfoPanel()->m_nCursorBar, view.m_nFirstBar + 3);
    bed.Command(ID_CROSS_MODE);
    EXPECT_EQ(view.GetInfoPanel()->m_nCursorBar, view.m_nLastBar);
}

// The rights adjustment switched in intraday mode reaches the earlier days shown beside today.
TEST(StkChartViewDisplay, RightsAdjustmentReachesTheIntradayChartsEarlierDays)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    constexpr time32_t kDayOpen = 1704157260;  // 2024-01-02 09:01 in Taipei
    // i / 10 picks the day and i % 10 the minute: i = 13 is the second day, three minutes after
    // the first bar, so 09:04.
    for (int i = 0; i < 20; ++i) {  // ten minutes of two days
        tagHISDATA bar{};
        bar.time = kDayOpen + (i / 10) * 86400 + 60 * (i % 10);
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 50.0f;
        bar.fVolume = 10.0f;
        // Stored under 3, the 1-minute period, from which the intraday chart's earlier day is
        // filled here.
        bed.market.storedBars[3].push_back(bar);
    }
    tagSPLITDATA split{};
    // The split falls on the second day's first bar, so the first day lies wholly before it and
    // its prices are the ones the adjustment changes.
    split.time = kDayOpen + 86400;  // the second day goes ex-rights
    split.fBonusShares = 0.1f;
    bed.stk->SetSplits({split});
    view.SetPeriod(1, FALSE);
    bed.Command(ID_ONE_DAY_MORE);
    CStkDynaChart& dyna = *view.m_pDynaChart;
    ASSERT_EQ(dyna.m_nPastDays, 1);
    ASSERT_NE(dyna.GetPastDay(0), nullptr);
    // The price is copied, and the past day is fetched anew after each command, because a switch
    // may replace the bars behind the pointer.
    const float before = (*dyna.GetPastDay(0))[0].fClose;
    const BOOL adjusted = view.m_bAdjust;
    bed.Command(ID_EX_RIGHTS);
    ASSERT_NE(view.m_bAdjust, adjusted);
    ASSERT_NE(dyna.GetPastDay(0), nullptr);
    EXPECT_NE((*dyna.GetPastDay(0))[0].fClose, before);
    bed.Command(ID_EX_RIGHTS);
    // Compared for exact equality: switching back has to give the very same price, with no
    // rounding left from the adjustment.
    EXPECT_EQ((*dyna.GetPastDay(0))[0].fClose, before);
}

// The cost page draws its rows on the main chart's price axis: a command that changes the axis
// leaves the page as a full repaint draws it.
TEST(StkChartViewDisplay, TheCostPageFollowsTheMainPriceAxis)
{
    for (const UINT id : {ID_REVERSE_AXIS, ID_MAIN_SCALE_FIRST + 1}) {
        SCOPED_TRACE(id);
        // A new bed for each command, so that the second does not start on an axis the first has
        // turned.
        CMenuBed bed;
        CStkChartView& view = bed.View();
        view.PanelStockChanged();
        ASSERT_TRUE(view.m_bInfoPanel);
        view.GetInfoPanel()->SetPage(CStkInfoPanel::PAGE_COST, FALSE);
        bed.Paint();
        const CRect& rc = view.m_rcInfo;
        const QRect area(rc.left, rc.top, rc.Width(), rc.Height());
        // QImage::copy makes a picture of its own, so later drawing in the window does not change
        // it.
        const QImage before = bed.window.Image().copy(area);
        bed.Command(id);
        // Taken without a call to Paint, so it shows just what the command itself has redrawn.
        const QImage after = bed.window.Image().copy(area);
        // A visible change is demanded of the reversal alone. For the change of scale the
        // comparison with a full repaint below is the whole check.
        if (id == ID_REVERSE_AXIS)
            EXPECT_NE(before, after) << "the rows turn over with the axis";
        bed.Paint();
        // A full repaint must change nothing; a difference would mean that the command had left
        // old rows standing.
        EXPECT_EQ(after, bed.window.Image().copy(area));
    }
}

// ---- option commands

TEST(StkChartViewDisplay, OptionTogglesSwitchOnAndBackOff)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    const EOption stored[] = {EOption::SplitBackward, EOption::SplitProportional, EOption::SwingPoints,
                              EOption::LatestPriceLine, EOption::OverlayBook, EOption::IntradayAxisMode,
                              EOption::CommonIndicatorBar};
    std::vector<std::unique_ptr<COptionScope>> scopes;
    // Each scope opens with the option's present value, so the toggles start from whatever is in
    // force. The vector keeps the scopes until the test ends.
    for (const EOption id : stored)
        scopes.push_back(std::make_unique<COptionScope>(id, GetOptionValue(id)));
    struct {
        UINT id;
        const char* name;
        // Just the change of the answer counts, not its direction. The rows for the rights
        // adjustment and the information panel therefore read their flags the other way round.
        std::function<bool()> on;
    } const cases[] = {
        {ID_BACKWARD_ADJUST, "向後還權", [] { return IsOptionOn(EOption::SplitBackward); }},
        {ID_PROPORTIONAL_ADJUST, "等比還權", [] { return IsOptionOn(EOption::SplitProportional); }},
        {ID_EX_RIGHTS, "還權處理", [&] { return view.m_bAdjust == FALSE; }},
        {ID_SWING_PRICES, "顯示波段高低價", [] { return IsOptionOn(EOption::SwingPoints); }},
        {ID_LATEST_PRICE_LINE, "疊加最新價線", [] { return IsOptionOn(EOption::LatestPriceLine); }},
        {ID_BOOK_OVERLAY, "疊加買賣盤", [&] { return view.m_pDynaChart->m_bBookOverlay && IsOptionOn(EOption::OverlayBook); }},
        {ID_PERCENT_INTRADAY, "百分比即時坐標", [] { return GetOptionInt(EOption::IntradayAxisMode) == 1; }},
        {ID_INDI_BAR, "顯示常用指標工具欄", [] { return IsOptionOn(EOption::CommonIndicatorBar); }},
        {ID_INFO_PANEL, "交易訊息", [&] { return !view.m_bInfoPanelWanted && view.m_pMainChart->m_bShowStockId; }},
        {ID_SIDE_AREA, "擴展買賣盤", [&] { return view.m_bSideWanted != FALSE; }},
        {ID_RELATED, "關聯股票", [&] { return view.m_bRelated != FALSE; }},
        {ID_AUTO_PAGE, "自動換頁", [&] { return view.m_bAutoPage != FALSE; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every command is sent twice, and the second must bring back the first answer, so no row
        // leaves a changed state to the next.
        const bool before = c.on();
        bed.Command(c.id);
        EXPECT_NE(c.on(), before);
        bed.Command(c.id);
        EXPECT_EQ(c.on(), before);
    }
    bed.Command(ID_BOOK_QUEUE);  // taken and ignored
}

// "高級還權" shows the advanced ex-rights settings when it switches on, not when it switches off.
TEST(StkChartViewDisplay, AdvancedAdjustmentAsksForItsSettingsWhenSwitchedOn)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    ASSERT_FALSE(view.m_bAdvAdjust);
    int shown = 0;
    for (const int answer : {IDOK, IDCANCEL}) {
        // The hook answers the dialog at once, so nothing blocks. The cast adds one for the
        // ex-rights settings and zero for another dialog.
        CDialog::SetModalHook([&](CDialog& dialog) {
            shown += dynamic_cast<CSplitExtDlg*>(&dialog) != nullptr;
            dialog.EndDialog(answer);
        });
        bed.Command(ID_ADV_ADJUST);
        // Expected for both answers: cancelling the settings leaves the adjustment on.
        EXPECT_TRUE(view.m_bAdvAdjust);
        bed.Command(ID_ADV_ADJUST);
        EXPECT_FALSE(view.m_bAdvAdjust);
        // The hook refers to the answer of this pass, so it is removed before that variable goes.
        CDialog::SetModalHook({});
    }
    // One dialog for each of the two times it was switched on. Had switching off asked as well,
    // there would be four.
    EXPECT_EQ(shown, 2);
}

TEST(StkChartViewDisplay, LockRangeWithUnchangedTimesOnlyLocksAndCancelLeavesItOff)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    const int first = view.m_nFirstBar, last = view.m_nLastBar;
    // Sends the lock command with a hook that closes its dialog with the given result, and takes
    // the hook away afterwards so that later dialogs are not answered by it.
    auto answer = [&](int result) {
        CDialog::SetModalHook([result](CDialog& d) { d.EndDialog(result); });
        bed.Command(ID_LOCK_RANGE);
        CDialog::SetModalHook({});
    };
    answer(IDCANCEL);
    EXPECT_FALSE(view.m_bLockRange);
    EXPECT_FALSE(view.m_pXAxis->m_bLockRange);

    // The dialog is accepted with the times it opened with, so the visible bars must not move and
    // the locked range must be exactly those bars.
    answer(IDOK);
    ASSERT_TRUE(view.m_bLockRange);
    EXPECT_TRUE(view.m_pXAxis->m_bLockRange);
    EXPECT_EQ(view.m_nFirstBar, first);
    EXPECT_EQ(view.m_nLastBar, last);
    EXPECT_EQ(view.m_pXAxis->m_nLockFrom, first);
    EXPECT_EQ(view.m_pXAxis->m_nLockTo, last);
    // The lock is kept as a time as well as a bar number.
    EXPECT_EQ(view.m_tLockFrom, (*view.m_pHisData)[first].time);

    bed.Command(ID_LOCK_RANGE);  // unlocking asks nothing
    EXPECT_FALSE(view.m_bLockRange);
    EXPECT_FALSE(view.m_pXAxis->m_bLockRange);
}

// ---- more windows

TEST(StkChartViewDisplay, MultiPeriodAndMultiStockWindowsOpenThroughTheOpener)
{
    CMenuBed bed;
    // Collects the requests for new windows, so none is really opened.
    CFakeWindowOpeners openers;
    CStkChartView& view = bed.View();
    // Set beforehand to see that opening several windows leaves this shared default as it was.
    CChartViewDefaults::Get().bInfoPanel = TRUE;
    bed.Command(ID_MULTI_PERIOD_WINDOWS);
    // The window itself turns to the intraday period, and the three it asks for take day, week and
    // the next period, 8, 9 and 10, in that order.
    EXPECT_EQ(view.m_nPeriod, 1);
    ASSERT_EQ(openers.requests.size(), 3u);
    std::vector<int> periods;
    for (const tagCHART_REQUEST& r : openers.requests) {
        EXPECT_EQ(r.pStk, bed.stk);
        EXPECT_NE(r.nNewWindow, 0);
        periods.push_back(r.nPeriod);
    }
    EXPECT_EQ(periods, (std::vector<int>{8, 9, 10}));
    EXPECT_TRUE(CChartViewDefaults::Get().bInfoPanel);

    for (const BOOL hasIndex : {FALSE, TRUE}) {
        SCOPED_TRACE(hasIndex);
        StkHandle index = MakeStk("TWII");
        bed.market.indexStk = hasIndex ? index : nullptr;
        openers.requests.clear();
        bed.Command(ID_MULTI_STOCK_WINDOWS);
        ASSERT_EQ(openers.requests.size(), 1u);
        // Where the market has an index, the extra window shows it; otherwise it shows the
        // window's own security again.
        EXPECT_EQ(openers.requests[0].pStk, hasIndex ? index : bed.stk);
    }
}

TEST(StkChartViewDisplay, CostAnalysisShowsThePanelsCostPageAndBack)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    ASSERT_NE(view.GetInfoPanel(), nullptr);
    ASSERT_NE(view.m_pPanelInput, nullptr);
    view.PanelStockChanged();
    // Starts with the panel hidden, so the command has to bring it up as well as choose the page.
    view.m_bInfoPanelWanted = FALSE;
    view.RecalcLayout();
    bed.Command(ID_COST_ANALYSIS);
    EXPECT_TRUE(view.m_bInfoPanelWanted);
    EXPECT_EQ(view.m_pPanelInput->GetPageKind(), CStkInfoPanel::PAGE_COST);
    EXPECT_TRUE(CStkChartView::s_bCrossOn);
    // The main chart does not show the security's id itself while the panel is wanted.
    EXPECT_FALSE(view.m_pMainChart->m_bShowStockId);
    bed.Command(ID_COST_ANALYSIS);
    EXPECT_EQ(view.m_pPanelInput->GetPageKind(), 0);

    const BOOL locked = view.GetInfoPanel()->m_bCostSnapshot;
    bed.Command(ID_LOCK_COST);
    EXPECT_NE(view.GetInfoPanel()->m_bCostSnapshot, locked);
}

TEST(StkChartViewMenus, TimeAxisAndInfoColumnMenusTickTheViewsState)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    const CPoint timeAxis = view.m_pXAxis->GetRect().CenterPoint();
    // The second date style is the one that has term lines, so their item is grey in the first
    // pass and live in the second.
    for (const int calendar : {0, 1}) {
        SCOPED_TRACE(calendar);
        bed.Command(ID_SOLAR_DATES + static_cast<UINT>(calendar));
        CMenu* popup = bed.Prepare(CStkChartView::MENU_OBJECT, timeAxis);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Checked(*popup, ID_SOLAR_DATES + 1), calendar == 1);
        EXPECT_EQ(Greyed(*popup, ID_TERM_LINES), calendar == 0);
        EXPECT_TRUE(Checked(*popup, ID_DAY_AXIS_FIRST));
    }
    for (const BOOL shown : {FALSE, TRUE}) {
        SCOPED_TRACE(shown);
        // The flag is set directly, with no new layout, because the menu's tick has to follow this
        // flag.
        view.m_bInfoPanel = shown;
        CMenu* popup = bed.Prepare(CStkChartView::MENU_INFO_COLUMN);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Checked(*popup, ID_INFO_PANEL), shown);
        EXPECT_FALSE(Has(*popup, ID_BOOK_QUEUE));
        EXPECT_FALSE(Has(*popup, ID_RELATED));
        EXPECT_TRUE(Has(*popup, ID_SIDE_AREA));
    }
}

// ---- history recall at the cursor

namespace {

// Asks the view's update handler whether the command is available, the same question a menu asks
// before it shows, without building a menu.
BOOL CommandEnabled(CStkChartView& view, UINT id)
{
    CCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(&view, FALSE);
    return ui.m_bEnabled;
}

int PanelPage(CStkChartView& view) { return view.m_pPanelInput->GetPageKind(); }

}  // namespace

TEST(StkChartViewRecall, RecallAtTheCursorGivesThePanelTheBarsSpan)
{
    struct {
        const char* name;
        int period;
        BOOL crossOn;
        int cursorBar;  // from the first visible bar; the pointer's bar while the crosshair is off
        BOOL recallDay;
        BOOL lastBar;   // the cursor lies outside the visible bars: the last one is recalled
    } const cases[] = {
        {"day bar under the pointer", 8, FALSE, 5, TRUE, FALSE},
        {"week bar under the pointer", 9, FALSE, 5, FALSE, FALSE},
        {"crosshair on, cursor past the visible bars", 8, TRUE, 100000, TRUE, TRUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMenuBed bed;
        CStkChartView& view = bed.View();
        view.PanelStockChanged();
        view.m_bInfoPanelWanted = FALSE;
        view.RecalcLayout();
        // Written directly instead of through SetPeriod, so the day bars stay loaded. The week row
        // therefore has its expected span worked out from neighbouring day bars.
        view.m_nPeriod = c.period;
        view.m_bSyncRecall = TRUE;
        const int target = view.m_nFirstBar + c.cursorBar;
        if (c.crossOn) {
            bed.Command(ID_CROSS_MODE);
            view.m_nCursorBar = target;
        } else {
            CPoint pt = bed.MainPlot(target);
            // The recall reads the real pointer, which is placed in screen coordinates, so the
            // client point is converted first.
            view.ClientToScreen(&pt);
            ::SetCursorPos(pt.x, pt.y);
        }
        bed.Command(ID_HISTORY_RECALL);
        const int bar = c.lastBar ? view.m_nLastBar : target;
        EXPECT_TRUE(CStkChartView::s_bCrossOn);
        // A cursor past the visible bars is not pulled back: the last bar is recalled, but the
        // cursor bar keeps its value.
        EXPECT_EQ(view.m_nCursorBar, c.lastBar ? target : bar);
        EXPECT_TRUE(view.m_bInfoPanelWanted);
        const CStkInfoPanel& panel = *view.GetInfoPanel();
        const time32_t t = (*view.m_pHisData)[bar].time;
        EXPECT_EQ(panel.m_bRecallDay, c.recallDay);
        if (c.period == 8) {
            // No recorded day to move the recall to: the panel spans the bar's whole day.
            EXPECT_EQ(panel.m_tRecallStart, t);
            // 86399 seconds is a day less one second, so the span ends at the last second of the
            // same day.
            EXPECT_EQ(panel.m_tRecallEnd, t + 86399);
        } else {
            // A longer bar is dated by its last day, so its span starts the day after the bar
            // before it and ends on its own date.
            EXPECT_EQ(panel.m_tRecallStart, (*view.m_pHisData)[bar - 1].time + 86400);
            EXPECT_EQ(panel.m_tRecallEnd, t);
        }
        ASSERT_TRUE(view.m_bInfoPanel);
        EXPECT_EQ(PanelPage(view), CStkInfoPanel::PAGE_TREND);
    }
}

TEST(StkChartViewRecall, ANightSessionsRecallSpansFromTheDayBeforesClose)
{
    CMenuBed bed("TF");
    CStkChartView& view = bed.View();
    auto config = std::make_shared<MKTCFG_V6>();
    ASSERT_TRUE(config->Load(R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <version>6.0.3</version>
  <general label="TF" shortname="期" name="期貨" main_index="" static="0" depth="5"/>
  <openclose_list>
    <openclose id="2" trade_t0="15:00-5:00" trade_t1="8:45-13:45" clearjob="14:50" closejob="14:00" timezone="8"/>
  </openclose_list>
  <group_list><group id="1" name="期貨"/></group_list>
  <block_list>
    <block id="1" name="期貨" commo="TX" sector="1" group="1">
      <class regex="23.+" id="1" name="期貨" type="期貨" openclose="2"/>
    </block>
  </block_list>
</root>
)"));
    bed.market.config = config;
    bed.stk->SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    // Times are written as hour times 100 plus minute: 500 is 05:00 and 1345 is 13:45. The first
    // segment runs from 15:00 past midnight, so its end is the smaller number.
    tagTRADE_TIME hours{};
    hours.nTimeZone = 8;
    hours.nSegments = 2;
    hours.wHhmm[0][0] = 1500;
    hours.wHhmm[0][1] = 500;
    hours.wHhmm[1][0] = 845;
    hours.wHhmm[1][1] = 1345;
    bed.stk->SetOwnTradeTime(hours);
    const std::shared_ptr<CTradeSession> session = bed.stk->GetTradeSession();
    ASSERT_NE(session, nullptr);
    // The spans checked below depend on the session having a night part and a day part, so the
    // setup is confirmed first.
    ASSERT_TRUE(session->IsTwoSegment());

    view.PanelStockChanged();
    view.m_bSyncRecall = TRUE;
    bed.Command(ID_CROSS_MODE);
    // Seconds from midnight to 13:45, which is 49500. Added to a day bar's time it gives that
    // day's close.
    constexpr time32_t kClose = 13 * 3600 + 45 * 60;
    // One bar with a bar before it, and bar 0, which has none.
    for (const int bar : {view.m_nLastBar - 3, 0}) {
        SCOPED_TRACE(bar);
        // Widens the visible range down to bar 0, because a cursor outside the visible bars would
        // recall the last one instead.
        view.m_nFirstBar = std::min(view.m_nFirstBar, bar);
        view.m_nCursorBar = bar;
        bed.Command(ID_HISTORY_RECALL);
        const CStkInfoPanel& panel = *view.GetInfoPanel();
        const time32_t end = (*view.m_pHisData)[bar].time + kClose;
        EXPECT_EQ(panel.m_tRecallEnd, end);
        // The span starts one minute after the close of the bar before, at 13:46. Bar 0 has no
        // such bar, so a day less a minute is taken off its end: 86400 - 60 = 86340, again 13:46
        // on the day before.
        EXPECT_EQ(panel.m_tRecallStart, bar == 0 ? end - 86340 : (*view.m_pHisData)[bar - 1].time + kClose + 60);
    }
}

TEST(StkChartViewRecall, SyncRecallTogglesThePanelAndGatesTheRecallCommand)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    view.PanelStockChanged();
    EXPECT_FALSE(CommandEnabled(view, ID_HISTORY_RECALL));
    EXPECT_TRUE(CommandEnabled(view, ID_KLINE_LOCATE)) << "a K-line chart with bars locates one";
    bed.Command(ID_HISTORY_RECALL);  // refused while synchronised recall is off
    EXPECT_FALSE(CStkChartView::s_bCrossOn);

    bed.Command(ID_SYNC_RECALL);
    ASSERT_TRUE(view.m_bSyncRecall);
    EXPECT_TRUE(view.GetInfoPanel()->m_bSyncRecall);
    EXPECT_TRUE(CStkChartView::s_bCrossOn);  // switching on recalls at once
    EXPECT_TRUE(CommandEnabled(view, ID_HISTORY_RECALL));

    // Leaves the trend page, so that the return to it when synchronised recall is switched off can
    // be seen.
    view.GetInfoPanel()->SetPage(CStkInfoPanel::PAGE_DETAIL, FALSE);
    bed.Command(ID_SYNC_RECALL);
    EXPECT_FALSE(view.m_bSyncRecall);
    EXPECT_FALSE(view.GetInfoPanel()->m_bSyncRecall);
    EXPECT_EQ(PanelPage(view), CStkInfoPanel::PAGE_TREND);

    view.SetPeriod(1, FALSE);
    bed.Command(ID_SYNC_RECALL);  // a K-line command only
    EXPECT_FALSE(view.m_bSyncRecall);
}

// The browse grid is no K-line chart: synchronised recall, and the crosshair it brings, stay off.
TEST(StkChartViewRecall, SyncRecallStaysOffInTheBrowseGrid)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    view.PanelStockChanged();
    bed.Command(ID_BROWSE_MODE);
    ASSERT_TRUE(view.m_bBrowse);
    bed.Command(ID_SYNC_RECALL);
    EXPECT_FALSE(view.m_bSyncRecall);
    EXPECT_FALSE(CStkChartView::s_bCrossOn);
}

// Another security under synchronised recall recalls at the cursor again, on K-line charts with
// the panel shown only.
TEST(StkChartViewRecall, AnotherSecurityUnderSynchronisedRecallRecallsAgain)
{
    const struct {
        const char* name;
        BOOL intraday;
        BOOL panelShown;
        BOOL recalled;
    } cases[] = {
        {"K-line chart with the panel", FALSE, TRUE, TRUE},
        {"panel hidden", FALSE, FALSE, FALSE},
        {"intraday chart", TRUE, TRUE, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CMenuBed bed;
        CStkChartView& view = bed.View();
        view.PanelStockChanged();
        if (c.intraday)
            view.SetPeriod(1, FALSE);
        view.m_bSyncRecall = TRUE;
        view.m_bInfoPanelWanted = c.panelShown;
        view.RecalcLayout();
        ASSERT_EQ(view.m_bInfoPanel, c.panelShown);
        // Another page than the one a recall opens, so the page tells afterwards whether a recall
        // took place.
        if (c.panelShown)
            view.GetInfoPanel()->SetPage(CStkInfoPanel::PAGE_DETAIL, FALSE);
        // Cleared right before the change of security, so that a crosshair found on afterwards
        // comes from that change.
        CStkChartView::s_bCrossOn = FALSE;
        view.ChangeStock(MakeStk("2317"), TRUE, FALSE);
        EXPECT_EQ(CStkChartView::s_bCrossOn, c.recalled);  // the recall puts the crosshair on
        if (c.panelShown) {
            EXPECT_EQ(PanelPage(view), c.recalled ? CStkInfoPanel::PAGE_TREND : CStkInfoPanel::PAGE_DETAIL);
        }
    }
}

// ---- the intraday statistics sub area and index overlay

TEST(StkChartViewDisplay, StatisticsSubAreaSwitchesTheSubKindAndThePanelsPage)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    bed.stk->SetFlags(STK_FLAG_INDEX);  // an index's panel has the statistics page
    bed.market.indexStk = bed.stk;
    view.PanelStockChanged();
    view.SetPeriod(1, FALSE);
    CStkDynaChart& dyna = *view.m_pDynaChart;
    // Starts from kind 3 to show that the statistics force kind 1, and that switching them off
    // leads to 0 and not back to 3.
    dyna.m_nSubKind = 3;
    bed.Command(ID_EXT_STATS);
    EXPECT_TRUE(dyna.m_bExtStats);
    EXPECT_EQ(dyna.m_nSubKind, 1);
    EXPECT_EQ(PanelPage(view), CStkInfoPanel::PAGE_FLOW);
    CMenu* popup = bed.Prepare(CStkChartView::MENU_OBJECT, CPoint(100, 100));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Checked(*popup, ID_EXT_STATS));
    bed.Command(ID_EXT_STATS);
    EXPECT_FALSE(dyna.m_bExtStats);
    EXPECT_EQ(dyna.m_nSubKind, 0);
    EXPECT_EQ(PanelPage(view), CStkInfoPanel::PAGE_DETAIL);
}

TEST(StkChartViewDisplay, IndexOverlayTogglesInIntradayModeAndIsTicked)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    StkHandle index = MakeStk("TWII");
    index->SetMarketIndex(0);
    bed.market.indexStk = index;
    bed.Command(ID_INDEX_OVERLAY);  // nothing outside intraday mode
    EXPECT_FALSE(view.m_pDynaChart->m_bOverlay);
    EXPECT_FALSE(CommandEnabled(view, ID_INDEX_OVERLAY));

    view.SetPeriod(1, FALSE);
    CStkDynaChart& dyna = *view.m_pDynaChart;
    for (const BOOL on : {TRUE, FALSE}) {
        SCOPED_TRACE(on);
        bed.Command(ID_INDEX_OVERLAY);
        EXPECT_EQ(dyna.m_bOverlay, on);
        // Holds in both passes: switching the overlay off hides it but keeps the security it
        // belongs to.
        EXPECT_EQ(dyna.m_spOverlayStk, index);
        CMenu* popup = bed.Prepare(CStkChartView::MENU_OBJECT, CPoint(100, 100));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Checked(*popup, ID_INDEX_OVERLAY), on);
    }
}

// ---- swing points and the formula pickers

TEST(StkChartViewDisplay, SwingPricesBuildAndDropTheSwingPoints)
{
    CMenuBed bed;
    // Starts with the option off, so the first command switches it on.
    COptionScope option(EOption::SwingPoints, 0.0f);
    CStkMainChart& main = *bed.View().m_pMainChart;
    // Emptied first, so the points counted below are those the command has built.
    main.m_turns.clear();
    bed.Command(ID_SWING_PRICES);
    ASSERT_TRUE(IsOptionOn(EOption::SwingPoints));
    EXPECT_GT(main.m_turns.size(), 2u);
    bed.Command(ID_SWING_PRICES);
    EXPECT_TRUE(main.m_turns.empty());
}

TEST(StkChartViewMenus, ObjectMenusCarryTheFormulaPickers)
{
    CMenuBed bed;
    CStkChartView& view = bed.View();
    // Reads an item by position, since an item that opens a sub-menu has no command id to look it
    // up by.
    auto label = [](CMenu& m, int pos) {
        std::string text;
        m.GetMenuString(static_cast<UINT>(pos), text, MF_BYPOSITION);
        return text;
    };
    // Every indicator of the library, in its group, sends its formula command.
    auto expectIndicators = [&](CMenu* picker) {
        // A failed ASSERT in here leaves just this lambda; the test goes on after the call.
        ASSERT_NE(picker, nullptr);
        ASSERT_EQ(picker->GetMenuItemCount(), 1);
        CMenu* group = picker->GetSubMenu(0);
        ASSERT_NE(group, nullptr);
        std::vector<std::string> names;
        for (int k = 0; k < group->GetMenuItemCount(); ++k) {
            names.push_back(label(*group, k));
            // The item's text is the name followed by blanks, and the part before the first blank
            // is the key: "KDJ  " gives "KDJ".
            const CFormula* formula = bed.world.Library().FindFormula(names.back().substr(0, names.back().find(' ')), FML_INDICATOR);
            ASSERT_NE(formula, nullptr) << names.back();
            EXPECT_EQ(group->GetMenuItemID(k), static_cast<UINT>(kFormulaMenuIdBase + formula->m_nMenuId));
        }
        // Sorted because the order within the group is not what is being tested, just that the
        // four are there.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"KDJ  ", "MA  ", "MACD  ", "VOL  "}));
    };

    view.m_pCurChart = view.m_pMainChart;
    view.m_nCurChart = 0;
    CMenu* popup = bed.Prepare(CStkChartView::MENU_OBJECT, bed.MainPlot(view.m_nFirstBar + 20));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(label(*popup, 0), "選擇技術指標");
    EXPECT_EQ(label(*popup, 1), "選擇交易系統指標");
    expectIndicators(popup->GetSubMenu(0));

    // On a sub-chart the picker comes second, followed by the separator at place 2, while on the
    // main chart the pickers open the menu.
    view.m_pCurChart = view.m_charts[1];
    view.m_nCurChart = 1;
    popup = bed.Prepare(CStkChartView::MENU_OBJECT, view.m_charts[1]->m_rcPlot.CenterPoint());
    ASSERT_NE(popup, nullptr);
    // Before the first separator, after "複製數據".
    EXPECT_EQ(label(*popup, 1), "選擇技術指標");
    EXPECT_TRUE(popup->GetMenuState(2, MF_BYPOSITION) & MF_SEPARATOR);
    expectIndicators(popup->GetSubMenu(1));
}
