// The bar window, the period, the security and the messages that keep a chart window live.
#include <gtest/gtest.h>

#include <algorithm>

#include "BaseObject/BarPeriods.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/TradeDayTime.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "chart/CandleSeries.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartViewMessages.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "Wfl/FncDataKinds.h"
#include "foundation/TimeHelpers.h"
#include "Wfl/PublishedValues.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "platform/sys/RecordingUiSink.h"
#include "trading/orderlink/PlugAutoTrade.h"
#include "platform/sys/UiService.h"

namespace {

// A clock the test moves; it starts far from 0 as a real tick count does.
DWORD s_now = 1000000;
// A plain function because the view's clock is set as a function pointer. It reads s_now at each
// call, so assigning s_now is enough to move time for a view that already exists.
DWORD FakeClock() { return s_now; }

// A view over a security with bars, its throttle on the fake clock, its driver requests recorded.
class CLiveBed {
public:
    // The clock, the request recorder and the slot settings are in place before any bars load,
    // because the load works out the window from them. With bars at 0 nothing is loaded, so a test
    // can still change the settings and call Load itself.
    explicit CLiveBed(int bars = 0)
    {
        // s_now outlives the tests, so each bed puts it back; otherwise a test would start at the
        // time an earlier one in the same process had reached.
        s_now = 1000000;
        View().m_pClock = &FakeClock;
        // The lambda holds this bed's address, so a bed must stay where it was built while its
        // view can still ask for data.
        View().m_requestData = [this](const StkHandle& stk, int kind) { requests.emplace_back(stk, kind); };
        View().SetViewStock(stk);
        View().m_bStockSet = TRUE;
        // These three numbers are behind most expected windows below. With 1000 bars the view
        // shows 120 slots, 5 of them empty at the right, so 115 bars are visible: 885 to 999.
        View().m_nRightSpace = 5;
        View().m_nMinBars = 10;
        View().m_nPrefBarCount = 120;
        if (bars > 0)
            Load(bars);
    }
    CStkChartView& View() { return window.View(); }
    // A reset load puts the window back at the newest bars; passing FALSE keeps a window that has
    // been scrolled back.
    void Load(int bars, BOOL reset = TRUE) { View().LoadHistory(DayBars(bars), FALSE, reset, FALSE); }
    // The requests that the view posted to itself reach the driver.
    void Pump() { PumpUiEvents(); }
    // Posts the security along with the message and then empties the queue, so the view has
    // handled the message when this returns and the test can check results on the next line.
    void Post(UINT message, WPARAM wParam, const StkHandle& target)
    {
        PostStkMessage(View().GetSafeHwnd(), message, wParam, target);
        PumpUiEvents();
    }

    // The declaration order matters: the world is built before the window and destroyed after it,
    // so the window has its surroundings for its whole life.
    CViewTestWorld world;
    CChartWindow window{800, 500};
    StkHandle stk = MakeStk("2330");
    // Kept in the order of arrival, which lets a test compare the sequence of requests as well as
    // their content.
    std::vector<std::pair<StkHandle, int>> requests;
};

}  // namespace

TEST(StkChartViewBars, ANewHistoryShowsItsNewestBarsAtTheRight)
{
    struct tagCASE {
        int bars, rightSpace, pref;
        int count, first, last;
    };
    // The slot count is bars plus right space, held between the fewest slots (10) and the
    // preferred count. So 50 + 5 gives 55, 1000 + 5 is cut to 120, and 4 + 3 is raised to 10. The
    // first bar is last + right space - count + 1, but not below 0: 999 + 5 - 120 + 1 = 885, and
    // 199 + 1 - 50 + 1 = 151.
    const tagCASE cases[] = {
        {50, 5, 120, 55, 0, 49},
        {1000, 5, 120, 120, 885, 999},
        {4, 3, 120, 10, 0, 3},       // never narrower than the fewest slots
        {200, 1, 50, 50, 151, 199},
    };
    for (const tagCASE& c : cases) {
        CLiveBed bed;
        // Both settings have to be changed before Load, which is where the window is computed.
        bed.View().m_nRightSpace = c.rightSpace;
        bed.View().m_nPrefBarCount = c.pref;
        bed.Load(c.bars);
        const CStkChartView& view = bed.View();
        EXPECT_EQ(view.m_nBarCount, c.count) << c.bars;
        EXPECT_EQ(view.m_nFirstBar, c.first) << c.bars;
        EXPECT_EQ(view.m_nLastBar, c.last) << c.bars;
        EXPECT_EQ(view.m_nCursorBar, c.last) << c.bars;
        EXPECT_EQ(view.m_pXAxis->GetMin(), static_cast<float>(c.first)) << c.bars;
        // The axis spans the slots, not the bars: for 1000 bars it ends at 885 + 119 = 1004, five
        // slots past the last bar.
        EXPECT_EQ(view.m_pXAxis->GetMax(), static_cast<float>(c.first + c.count - 1)) << c.bars;
        EXPECT_EQ(view.m_pMainChart->m_nTitleBar, c.last) << c.bars;
    }
}

TEST(StkChartViewBars, TheWindowIsPublishedForTheFormulas)
{
    // Declared outside the inner block so that the key is still at hand once the view is gone.
    // After the block it serves only to look up the values, and the chart behind it is not
    // touched.
    const void* owner = nullptr;
    {
        CLiveBed bed(1000);
        owner = bed.View().GetChartOwner();
        const PublishedValueMap values = GetPublishedValues(owner);
        const CStkHisData& bars = *bed.View().m_pHisData;
        // The expected extremes come from the visible bars 885 to 999 alone, so a low or high that
        // was taken over the whole history would show up as a difference.
        float lo = bars[885].fLow, hi = bars[885].fHigh;
        for (int i = 885; i < 1000; ++i) {
            lo = std::min(lo, bars[i].fLow);
            hi = std::max(hi, bars[i].fHigh);
        }
        // Value 0 is the number of bars in the history. Values 1 and 2 are the first and last
        // visible bars counted from 1, so indexes 885 and 999 are published as 886 and 1000.
        EXPECT_EQ(values.at(0), 1000.0f);
        EXPECT_EQ(values.at(1), 886.0f);
        EXPECT_EQ(values.at(2), 1000.0f);
        EXPECT_FLOAT_EQ(values.at(3), CStkChartView::RoundForDisplay(lo));
        EXPECT_FLOAT_EQ(values.at(4), CStkChartView::RoundForDisplay(hi));
        EXPECT_FLOAT_EQ(values.at(5), CStkChartView::RoundForDisplay(bars[999].fClose));
    }
    EXPECT_TRUE(GetPublishedValues(owner).empty());  // taken away with the view
}

TEST(StkChartViewBars, ScrollingStopsAtTheFirstBarAndWithTheLastAtTheLeftEdge)
{
    CLiveBed bed(1000);
    CStkChartView& view = bed.View();
    // 2000 is more than the history holds, so the move is cut short at bar 0. All 120 slots then
    // hold bars, 0 to 119, and no empty space is left at the right.
    view.ScrollBars(-2000, TRUE, TRUE);
    EXPECT_EQ(view.m_nFirstBar, 0);
    EXPECT_EQ(view.m_nLastBar, 119);
    EXPECT_EQ(view.m_nCursorBar, 119);  // the crosshair is off: the last bar shown
    // Forward, the limit is the last bar in the leftmost slot. The window keeps its 120 slots, so
    // the axis runs on to 999 + 119 = 1118 although only one bar is shown.
    view.ScrollBars(+2000, TRUE, TRUE);
    EXPECT_EQ(view.m_nFirstBar, 999);
    EXPECT_EQ(view.m_nLastBar, 999);
    EXPECT_EQ(view.m_pXAxis->GetMin(), 999.0f);
    EXPECT_EQ(view.m_pXAxis->GetMax(), 999.0f + 119.0f);
}

TEST(StkChartViewBars, ZoomsByDragAndToARange)
{
    CLiveBed bed;
    CStkChartView& view = bed.View();
    // Replaces the bed's 120 before the load, so the drag starts from 100 slots: bars 905 to 999
    // and an axis that ends at 1004.
    view.m_nPrefBarCount = 100;
    bed.Load(1000);
    ASSERT_EQ(view.m_nBarCount, 100);
    const CRect axis = view.m_pXAxis->GetRect();
    const int p = axis.left + 50;
    // g = 999 - 100 halves 10 times to 0: every s pixels double the change.
    const int s = (axis.right - p) / 10;
    // No mouse press is sent here, so the state a drag starts from is filled in by hand: the slot
    // count at the press and the point from which the movement is measured.
    view.m_nDragBarCount = 100;
    view.m_ptPress = view.m_ptDragStart = CPoint(p, 100);
    view.DragWindow(p + s, 100, FALSE, FALSE);
    // Moving one step of s pixels to the right adds 2 slots. The axis end stays at 1004, so the
    // first bar becomes 1004 - 102 + 1 = 903.
    EXPECT_EQ(view.m_nBarCount, 102);
    // The preferred count follows the drag, so the zoom is not just a passing state of the current
    // window.
    EXPECT_EQ(view.m_nPrefBarCount, 102);
    EXPECT_EQ(view.m_pXAxis->GetMax(), 1004.0f);  // the right end stays
    EXPECT_EQ(view.m_nFirstBar, 903);
    EXPECT_TRUE(view.m_bDragZoomed);

    struct tagRANGE {
        int first, last;
        bool zooms;
    };
    // 100 to 105 is 6 bars, fewer than the 10 slots the window needs, and is refused without
    // changing the count; 100 to 109 is exactly 10 and is taken. The refused range goes first
    // because the checks after the loop read the window that the accepted one leaves.
    for (const tagRANGE& r : {tagRANGE{100, 105, false}, tagRANGE{100, 109, true}}) {
        const int before = view.m_nBarCount;
        view.m_nRangeFirst = r.first;
        view.m_nRangeLast = r.last;
        view.ZoomToRange(TRUE);
        EXPECT_EQ(view.m_bZoomed, r.zooms) << r.last;
        EXPECT_EQ(view.m_nBarCount, r.zooms ? 10 : before) << r.last;
    }
    EXPECT_EQ(view.m_nFirstBar, 100);
    EXPECT_EQ(view.m_nLastBar, 109);
    // The zoom remembers the first bar of the window it replaced, here the 903 left by the drag.
    EXPECT_EQ(view.m_nSavedFirst, 903);
    EXPECT_EQ(view.m_pXAxis->GetMax(), 109.0f);  // no empty slots after a zoom
}

TEST(StkChartViewBars, ALiveBarMovesTheNewestWindowAndLeavesAScrolledBackOne)
{
    CLiveBed bed(1000);
    CStkChartView& view = bed.View();
    // Stands for the arrival of a live bar: the whole history is handed over again without a
    // reset, and the axis carries its live flag only during that load.
    auto liveLoad = [&](int bars) {
        view.m_pXAxis->m_bLiveUpdate = TRUE;
        view.LoadHistory(DayBars(bars), FALSE, FALSE, FALSE);
        view.m_pXAxis->m_bLiveUpdate = FALSE;
    };
    liveLoad(1001);
    // The view was at the newest bars, so it moves along by one: 1000 + 5 - 120 + 1 = 886.
    EXPECT_EQ(view.m_nFirstBar, 886);
    EXPECT_EQ(view.m_nLastBar, 1000);
    // 886 - 100 = 786. The window now ends at 786 + 119 = 905, well before the newest bar, and
    // this is what makes the next load leave it alone.
    view.ScrollBars(-100, TRUE, TRUE);
    ASSERT_EQ(view.m_nFirstBar, 786);
    liveLoad(1002);
    EXPECT_EQ(view.m_nFirstBar, 786);
    EXPECT_EQ(view.m_nLastBar, 905);
    // m_nLastIndex is the newest bar of the history and grows with each load, while m_nLastBar is
    // the last one shown. After scrolling back the two differ: 1001 against 905.
    EXPECT_EQ(view.m_nLastIndex, 1001);
}

TEST(StkChartViewPeriod, IntradayModeFollowsThePeriod)
{
    CLiveBed bed(100);
    CStkChartView& view = bed.View();
    // Only growth is checked below, so a period change may run the layout more than once.
    const int passes = view.m_nLayoutPasses;
    view.SetPeriod(1, TRUE);
    EXPECT_TRUE(view.m_bDyna);
    EXPECT_GT(view.m_nLayoutPasses, passes);
    EXPECT_EQ(view.m_pDynaChart->GetRect(), view.m_rcCharts);
    // The view's own axis pointer has to follow the mode. It is compared by address, here with the
    // intraday chart's axis and after the return to period 8 with the main chart's.
    EXPECT_EQ(view.m_pYAxis, view.m_pDynaChart->m_pYAxis);
    // The chosen period is also stored in the shared chart defaults, beyond the view itself.
    EXPECT_EQ(CChartViewDefaults::Get().nPeriod, 1);
    view.SetPeriod(8, TRUE);
    EXPECT_FALSE(view.m_bDyna);
    EXPECT_EQ(view.m_pYAxis, view.m_pMainChart->m_pYAxis);
    EXPECT_EQ(view.m_pMainChart->m_nPeriod, 8);
}

TEST(StkChartViewPeriod, MultiPeriodVariants)
{
    struct tagCASE {
        int period;
        int calendar, solarKind, lunarKind, minutes, unit;
        int sub, multiple;
    };
    // Period 13 takes its multiple from the minutes, 12 from nSolarCount (7, also with the other
    // calendar) and 14 from the seconds (30). A sub-period of -1 means that the options match none
    // of the listed variants: 2 minutes with unit 1 give 3, but the same 2 with unit 0 give -1. In
    // the last row the minute options are set, yet period 8 takes no notice of them.
    const tagCASE cases[] = {
        {13, 0, 0, 0, 2, 1, 3, 2},  {13, 0, 0, 0, 3, 1, -1, 3}, {13, 0, 0, 0, 4, 1, 4, 4},
        {13, 0, 0, 0, 2, 0, -1, 2}, {12, 0, 0, 0, 0, 0, 0, 7},  {12, 0, 1, 0, 0, 0, 1, 7},
        {12, 0, 2, 0, 0, 0, -1, 7}, {12, 1, 0, 4, 0, 0, 2, 7},  {12, 1, 0, 3, 0, 0, -1, 7},
        {14, 0, 0, 0, 0, 0, -1, 30}, {8, 0, 0, 0, 2, 1, -1, -1},
    };
    CLiveBed bed;
    for (const tagCASE& c : cases) {
        // A reference into the world's settings, so the options are changed for the view too. They
        // have to be complete before SetPeriod, which derives the sub-period and the multiple from
        // them.
        tagMULTIDAY_OPTION& multi = bed.world.Settings().MultiDayOption;
        multi.nCalendar = c.calendar;
        multi.nSolarKind = c.solarKind;
        multi.nLunarKind = c.lunarKind;
        multi.nSolarCount = 7;
        multi.nMultiMinutes = c.minutes;
        multi.nMinuteUnit = c.unit;
        multi.nMultiSeconds = 30;
        // One bed serves all the rows. The -1 keeps a multiple left by the row before from passing
        // as this row's result, and shows that period 8 does not write the field at all.
        bed.View().m_pMainChart->m_nPeriodMul = -1;
        bed.View().SetPeriod(c.period, FALSE);
        EXPECT_EQ(bed.View().m_nSubPeriod, c.sub) << c.period << " " << c.minutes << " " << c.solarKind;
        EXPECT_EQ(bed.View().m_pMainChart->m_nPeriodMul, c.multiple) << c.period;
    }
}

TEST(StkChartViewStock, ChangeStockKeepsThePagingListLockAndDrawing)
{
    CLiveBed bed;
    CStkChartView& view = bed.View();
    const StkHandle a = MakeStk("1101"), b = MakeStk("1102"), c = MakeStk("1103");
    a->GetReport().time = b->GetReport().time = 1;
    view.SetPageList(&bed, {a, b});
    // A move within the list changes only the index. The list itself stays, so paging goes on from
    // the new place.
    view.ChangeStock(b, TRUE, FALSE);
    EXPECT_EQ(view.m_stock, b);
    EXPECT_EQ(view.m_nPageIndex, 1);
    EXPECT_EQ(view.m_pageList.size(), 2u);

    view.ChangeStock(c, TRUE, FALSE);  // not in the list: the list of its category
    EXPECT_EQ(view.m_stock, c);
    EXPECT_EQ(view.m_pageList, (std::vector<StkHandle>{c}));
    EXPECT_EQ(view.m_nPageIndex, 0);

    // With the lock on, an unforced change is dropped. It is taken off again before the next step,
    // so that the refusal there can only come from the unfinished drawing.
    view.m_bLocked = TRUE;
    view.ChangeStock(a, TRUE, FALSE);
    EXPECT_EQ(view.m_stock, c);
    view.m_bLocked = FALSE;

    // Empties the record so that the counts below cover only what the unfinished drawing causes.
    GetRecordingUiSink().Clear();
    view.m_nDrawTool = 3;
    view.m_bDrawArmed = TRUE;
    view.ChangeStock(a, TRUE, FALSE);
    EXPECT_EQ(view.m_stock, c);
    const auto calls = GetRecordingUiSink().Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "畫線操作未完成");
    // The drawing blocks a period change as well: the view stays at period 8 and a second message
    // is shown.
    view.SetPeriod(3, TRUE);
    EXPECT_EQ(view.m_nPeriod, 8);
    view.ChangeStock(a, TRUE, TRUE);  // forced
    EXPECT_EQ(view.m_stock, a);
    // The two messages are the refused security and the refused period; the forced change adds
    // none.
    EXPECT_EQ(GetRecordingUiSink().Calls().size(), 2u);
}

TEST(StkChartViewStock, ChangeStockRequestsItsDataAfterTheMessage)
{
    // Kind 23 goes at once; kinds 1, the day kind and 0 wait for the view's own queue. An index
    // asks no quote kind 0; a composite index is computed here and asks nothing.
    const struct { int flags; std::vector<int> kinds; } cases[] = {
        {0, {23, 1, 4, 0}}, {STK_FLAG_INDEX, {23, 1, 4}}, {STK_FLAG_CUSTOM_INDEX, {}}};
    for (const auto& c : cases) {
        CLiveBed bed;
        const StkHandle other = MakeStk("2317");
        // The flags decide which kinds are asked for, so they have to be set before the change.
        other->SetFlags(c.flags);
        bed.View().ChangeStock(other, TRUE, FALSE);
        // Counted before the queue is pumped: only kind 23 may have gone out by now, and for a
        // composite index nothing at all.
        ASSERT_EQ(bed.requests.size(), c.kinds.empty() ? 0u : 1u) << c.flags;
        bed.Pump();
        std::vector<int> kinds;
        for (const auto& [stk, kind] : bed.requests) {
            // Every request has to name the new security; one for the security shown before would
            // be caught here.
            EXPECT_EQ(stk, other);
            kinds.push_back(kind);
        }
        EXPECT_EQ(kinds, c.kinds) << c.flags;
    }
}

// What a market reset asks the driver again for a chart window.
TEST(StkChartViewMessages, AMarketResetAsksForTheSecurityItsOverlaysItsStoredKindAndItsStatistics)
{
    // The run flags hold one bit for each data kind, with the kind's number as the bit position.
    const int stats = 1 << FNC_DATA_ORDER_STATS;
    // Statistics are wanted for any of three reasons: a formula that uses them, the order-flow
    // page, or the intraday chart's feed. After the close none of them counts, and only the stored
    // history is left.
    const struct {
        const char* name;
        int period;
        int runFlags;        // of the indicator chart
        int panelPage;
        bool intradayFeed;
        bool afterClose;
        int stored;          // the history pair's kind, -1 none
        bool entrust;
    } cases[] = {
        {"day bars", 8, 0, 0, false, false, 8, false},
        {"week bars from day bars", 9, 0, 0, false, false, 8, false},
        {"one-minute bars", 3, 0, 0, false, false, 3, false},
        {"ticks have no stored kind", 2, 0, 0, false, false, -1, false},
        {"a formula of order statistics", 8, stats, 0, false, false, 8, true},
        {"another data kind", 8, 1 << FNC_DATA_FINANCE, 0, false, false, 8, false},
        {"the order-flow page", 8, 0, CStkInfoPanel::PAGE_FLOW, false, false, 8, true},
        {"the intraday statistics feed", 1, 0, 0, true, false, -1, true},
        {"after the close only the history", 8, stats, 0, false, true, 8, false},
    };
    for (const auto& c : cases) {
        CLiveBed bed;
        CStkChartView& view = bed.View();
        // Two charts are needed here, because the flags of the indicator chart are set through
        // m_charts[1] below.
        Rebuild(view, "K;VOL", 2);
        bed.Load(40);
        const StkHandle overlay = MakeStk("2317");
        view.m_pMainChart->ToggleOverlay(overlay);
        // The fields are set directly, so no reload gets in between. SetPeriod would also keep
        // m_bDyna in step with the period; here that has to be done by hand.
        view.m_nPeriod = c.period;
        view.m_bDyna = c.period == 1;
        view.m_charts[1]->m_nRunFlags = c.runFlags;
        view.GetInfoPanel()->m_nPage = c.panelPage;
        view.m_pDynaChart->m_bExtStats = c.intradayFeed;
        // This looks at the formulas' flags only. For the order-flow page and the intraday feed it
        // is false although the statistics are still collected below.
        EXPECT_EQ(view.AnyChartUsesData(FNC_DATA_ORDER_STATS), (c.runFlags & stats) != 0) << c.name;
        tagSHOWN_HISTORY needs;
        view.CollectShownHistory(c.afterClose, needs);
        // A stored kind of -1 stands for an empty list, not for a request with that number.
        const std::vector<std::pair<StkHandle, int>> history =
            c.stored < 0 ? std::vector<std::pair<StkHandle, int>>{} : std::vector<std::pair<StkHandle, int>>{{bed.stk, c.stored}};
        EXPECT_EQ(needs.history, history) << c.name;
        EXPECT_EQ(needs.shown, c.afterClose ? StkArray{} : StkArray{bed.stk}) << c.name;
        // The overlay is a companion: it is refreshed beside the shown security but adds no entry
        // to the history list.
        EXPECT_EQ(needs.companions, c.afterClose ? StkArray{} : StkArray{overlay}) << c.name;
        EXPECT_EQ(needs.entrust, c.entrust ? StkArray{bed.stk} : StkArray{}) << c.name;
    }
}

TEST(StkChartViewMessages, MissingDataKindsByPeriodAndSynchronisation)
{
    struct tagCASE {
        int period;
        std::vector<int> plain, sync;
    };
    // Each row gives the kinds without and with synchronisation. Day, week and the other day-based
    // periods go from 4 to 30 and one-minute bars from 10 to 28, while ticks and seconds ask for
    // kind 1 either way.
    const tagCASE cases[] = {
        {8, {4}, {30}}, {10, {4}, {30}}, {12, {4}, {30}}, {4, {3}, {29}}, {7, {3}, {29}},
        {3, {10}, {28}}, {2, {1}, {1}},
        // Multi-minute bars of the default count come from five-minute bars, seconds from ticks.
        {13, {3}, {29}}, {14, {1}, {1}},
    };
    for (bool sync : {false, true}) {
        // The default is shared by the whole process and is set before the document is built. The
        // call after the loop puts it back, so later tests do not inherit the synchronised mode.
        CStkDoc::SetStkSyncDefault(sync);
        CViewTestWorld world;
        // The window is given this document's address, so the document is declared first and
        // destroyed after it.
        CStkDoc doc;
        CChartWindow window(600, 400, &doc);
        // The shared document follows the view's security.
        const StkHandle stk = MakeStk("2330");
        window.View().ChangeStock(stk, TRUE, FALSE);
        EXPECT_EQ(doc.GetCurStk(), stk);
        for (const tagCASE& c : cases) {
            // Only the field changes, so nothing is loaded between the rows and each one asks
            // about the same security without bars.
            window.View().m_nPeriod = c.period;
            EXPECT_EQ(window.View().MissingDataKinds(), sync ? c.sync : c.plain) << c.period << " sync " << sync;
        }
    }
    CStkDoc::SetStkSyncDefault(false);
}

TEST(StkChartViewMessages, RoundForDisplay)
{
    struct tagCASE {
        float value, rounded;
    };
    // The result keeps six significant digits, not a fixed number of decimals: 12.34567 becomes
    // 12.3457 and 1234.567 becomes 1234.57. The sign is kept, and 0, which has no leading digit to
    // count from, stays 0.
    for (const tagCASE& c : {tagCASE{12.34567f, 12.3457f}, tagCASE{1234.567f, 1234.57f}, tagCASE{5.123456f, 5.12346f},
                             tagCASE{123.4564f, 123.456f}, tagCASE{-12.34567f, -12.3457f}, tagCASE{0.0f, 0.0f}})
        EXPECT_FLOAT_EQ(CStkChartView::RoundForDisplay(c.value), c.rounded) << c.value;
}

TEST(StkChartViewMessages, TheThrottleHoldsRecalculationsBackUntilTimer4)
{
    CLiveBed bed(100);
    COptionScope interval(EOption::IndicatorInterval, 500.0f);
    CStkChartView& view = bed.View();
    tagSTK_REPORT& quote = bed.stk->GetReport();
    // The time is set before the message goes out, because the view reads the clock while handling
    // it. The price and the volume both change, so no update can be taken for an unchanged quote.
    auto update = [&](DWORD at, float last) {
        s_now = at;
        quote.fLast = last;
        quote.fVolume += 10.0f;
        bed.Post(WM_QUOTE_UPDATE, 0, bed.stk);
    };
    const int loaded = view.m_nRecalcs;
    update(1001000, 51.0f);
    EXPECT_EQ(view.m_nRecalcs, loaded + 1);
    // 200 ms after the last recalculation is less than the interval of 500, so the indicators wait
    // and the refresh is marked as pending.
    update(1001200, 52.0f);
    EXPECT_EQ(view.m_nRecalcs, loaded + 1);
    EXPECT_TRUE(view.m_bRefreshPending);
    EXPECT_EQ(view.m_pHisData->Last().fClose, 52.0f);  // the bars follow at once
    s_now = 1001400;
    // The timer message is sent by hand, and the fake clock decides what it does: at 400 ms it is
    // still too early and the refresh stays pending, at 600 ms the recalculation runs and its time
    // becomes the new starting point.
    view.SendMessage(WM_TIMER, CStkChartView::kRefreshTimer, 0);
    EXPECT_EQ(view.m_nRecalcs, loaded + 1);
    s_now = 1001600;
    view.SendMessage(WM_TIMER, CStkChartView::kRefreshTimer, 0);
    EXPECT_EQ(view.m_nRecalcs, loaded + 2);
    EXPECT_FALSE(view.m_bRefreshPending);
    EXPECT_EQ(view.m_dwLastRefresh, 1001600u);
    // The one full load is the bed's own, from the constructor.
    EXPECT_EQ(view.m_nFullLoads, 1);  // day bars follow the quote in place
}

TEST(StkChartViewMessages, WithoutAnIntervalEveryUpdateRecalculates)
{
    CLiveBed bed(100);
    COptionScope interval(EOption::IndicatorInterval, 0.0f);
    CStkChartView& view = bed.View();
    const int loaded = view.m_nRecalcs;
    // The updates are only 10 ms apart, which any real interval would hold back, and each brings a
    // new price: 51, 52 and 53.
    for (int i = 1; i <= 3; ++i) {
        s_now += 10;
        bed.stk->GetReport().fLast = 50.0f + static_cast<float>(i);
        bed.Post(WM_QUOTE_UPDATE, 0, bed.stk);
    }
    EXPECT_EQ(view.m_nRecalcs, loaded + 3);
    EXPECT_FALSE(view.m_bRefreshPending);
}

TEST(StkChartViewMessages, AnUnchangedQuoteOnlyRepaintsTheQuote)
{
    CLiveBed bed(100);
    // With no interval the throttle cannot be what stops the second recalculation; only the
    // unchanged quote can.
    COptionScope interval(EOption::IndicatorInterval, 0.0f);
    CStkChartView& view = bed.View();
    bed.stk->GetReport().fLast = 51.0f;
    view.ReloadData(FALSE, TRUE);  // the quote moved
    // Read after the first ReloadData, which has taken in the new price, so the second call finds
    // nothing that differs.
    const int recalcs = view.m_nRecalcs;
    const int repaints = view.m_nQuoteRepaints;
    view.m_dwLastRefresh = s_now;
    view.ReloadData(FALSE, TRUE);
    EXPECT_EQ(view.m_nRecalcs, recalcs);
    EXPECT_EQ(view.m_nQuoteRepaints, repaints + 1);
}

TEST(StkChartViewMessages, BackwardAdjustmentOverExRightsAlwaysLoadsWhole)
{
    CLiveBed bed(100);
    COptionScope backward(EOption::SplitBackward, 1.0f);
    CStkChartView& view = bed.View();
    tagSPLITDATA split{};
    split.time = 1704182400 + 86400 * 10;
    split.fBonusShares = 0.1f;
    bed.stk->SetSplits({split});
    // Taken before the quote changes, so that the difference is the number of full loads the new
    // price causes.
    const int loads = view.m_nFullLoads;
    bed.stk->GetReport().fLast = 51.0f;
    view.ReloadData(FALSE, TRUE);
    EXPECT_EQ(view.m_nFullLoads, loads + 1);
    // This load counts as a full one too. Together with the reload above it makes the 2 expected
    // below, so the update after the splits are removed adds none.
    bed.Load(100);
    bed.stk->SetSplits({});
    bed.stk->GetReport().fLast = 52.0f;
    view.ReloadData(FALSE, TRUE);
    EXPECT_EQ(view.m_nFullLoads, loads + 2);  // in place
    EXPECT_EQ(view.m_pHisData->Last().fClose, 52.0f);
}

// A chart opened before the day's first quote ends with the day before: the quote gets a bar of
// its own on the trading date and leaves the day before as it was.
TEST(StkChartViewMessages, TheDaysFirstQuoteGetsItsOwnBarAfterTheDayBefore)
{
    // With the trading date on the last bar's day the quote is merged into that bar and the count
    // stays at 100; one day later it needs a bar of its own, and there are 101.
    struct tagCASE {
        const char* name;
        int tradeDayAfterLast;  // the trading date, in days after the history's last bar
        int bars;               // shown after the quote
        bool inPlace;
    };
    const tagCASE cases[] = {
        {"history of the trading date", 0, 100, true},
        {"history up to the day before", 1, 101, false},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        CTempInstall install;
        CTestStore store{install};
        CStkMarket& tw = store.Market("TW");
        const StkHandle stk = store->AddStk(&tw, "2330", "台積電", {});
        std::unique_ptr<CStkHisData> history = DayBars(100);
        // A copy, taken while the pointer still owns the bars: the history is moved into the
        // security below, and the comparison at the end needs the old values.
        const tagHISDATA dayBefore = history->Last();
        ASSERT_TRUE(tw.SetTradeDate(dayBefore.time + 86400 * c.tradeDayAfterLast));
        stk->SetDayHisData(std::move(history));
        CLiveBed bed;
        CStkChartView& view = bed.View();
        view.SetViewStock(stk);
        // No bars are passed in, so the view takes the day history stored with the security, as
        // the count of 100 confirms.
        view.LoadHistory(nullptr, TRUE, TRUE, FALSE);  // no quote yet
        ASSERT_EQ(view.m_pHisData->GetCount(), 100);
        const int loads = view.m_nFullLoads;

        SetDayQuote(*stk, 60.0f, 70.0f, 40.0f, 65.0f, 12345.0f);
        view.ReloadData(FALSE, TRUE);

        const CStkHisData& bars = *view.m_pHisData;
        ASSERT_EQ(bars.GetCount(), c.bars);
        // Merging into the last bar is done without a full load; adding a bar for a new day goes
        // through one.
        EXPECT_EQ(view.m_nFullLoads == loads, c.inPlace);
        EXPECT_EQ(bars.Last().fClose, 65.0f);
        EXPECT_EQ(bars.Last().fVolume, 12345.0f);
        // Compared by day and not by the exact time, since the bar and the trading date need not
        // carry the same second.
        EXPECT_EQ(CompareTimeInCycle(bars.Last().time, GetStkTradeDate(*stk), PERIOD_DAY, 0), 0);
        if (!c.inPlace) {
            // Index 99 was the last bar before the quote. In the other case the quote belongs to
            // that very bar, so there is nothing to compare.
            const tagHISDATA& kept = bars[99];
            EXPECT_EQ(kept.time, dayBefore.time);
            EXPECT_EQ(kept.fHigh, dayBefore.fHigh);
            EXPECT_EQ(kept.fLow, dayBefore.fLow);
            EXPECT_EQ(kept.fClose, dayBefore.fClose);
            EXPECT_EQ(kept.fVolume, dayBefore.fVolume);
        }
    }
}

TEST(StkChartViewMessages, AutoPagingTurnsEveryWholeSecondsOfItsInterval)
{
    CLiveBed bed;
    // Fractions of a second are cut off, not rounded: 2.9 gives 2000 ms, and 0.5 gives 0.
    for (const auto& [seconds, ms] : std::vector<std::pair<float, UINT>>{{2.9f, 2000}, {10.0f, 10000}, {0.5f, 0}}) {
        COptionScope page(EOption::AutoPageSeconds, seconds);
        EXPECT_EQ(CStkChartView::AutoPageInterval(), ms) << seconds;
    }
    CStkChartView& view = bed.View();
    const StkHandle a = MakeStk("1101"), b = MakeStk("1102");
    a->GetReport().time = b->GetReport().time = 1;
    view.SetPageList(&bed, {a, b});
    view.ChangeStock(a, TRUE, FALSE);
    // The flag is set directly and the timer messages are sent by hand, so the test does not wait
    // for real time. The first one turns from a to b, the second wraps round from the end of the
    // list to a.
    view.m_bAutoPage = TRUE;
    view.SendMessage(WM_TIMER, CStkChartView::kAutoPageTimer, 0);
    EXPECT_EQ(view.m_stock, b);
    view.SendMessage(WM_TIMER, CStkChartView::kAutoPageTimer, 0);
    EXPECT_EQ(view.m_stock, a);
    view.SetAutoPage(FALSE);
}

TEST(StkChartViewMessages, SecuritiesArriveAsTicketsAndOnlyTheViewsCount)
{
    CLiveBed bed(100);
    COptionScope interval(EOption::IndicatorInterval, 0.0f);
    CStkChartView& view = bed.View();
    const StkHandle other = MakeStk("2317");

    // Synchronisation: the shown security does nothing, the view's own broadcast does not echo.
    bed.Post(WM_SYNC_STOCK, 0, bed.stk);
    EXPECT_EQ(view.m_stock, bed.stk);
    // Put in place by hand, as if the view had just sent a broadcast. The next synchronisation
    // message is swallowed and clears the flag, so the one after it is obeyed again.
    view.m_bSyncSending = TRUE;
    bed.Post(WM_SYNC_STOCK, 0, other);
    EXPECT_EQ(view.m_stock, bed.stk);
    EXPECT_FALSE(view.m_bSyncSending);
    bed.Post(WM_SYNC_STOCK, 0, other);
    EXPECT_EQ(view.m_stock, other);
    // Goes back to the bed's own security and empties the queue, so that requests left by the
    // changes do not run into the counts below.
    view.ChangeStock(bed.stk, TRUE, FALSE);
    bed.Pump();

    // Data kinds: 23 never reloads; another security's data nothing; the own security's reloads.
    struct tagCASE {
        WPARAM kind;
        bool own;
        bool reloads;
    };
    for (const tagCASE& c : {tagCASE{23, true, false}, tagCASE{4, false, false}, tagCASE{4, true, true},
                             tagCASE{26, true, true}, tagCASE{10, true, true}}) {
        const int loads = view.m_nFullLoads;
        // The comparison only asks whether the count grew, so a kind may cause more than one load.
        bed.Post(WM_STK_DATA_CHANGED, c.kind, c.own ? bed.stk : other);
        EXPECT_EQ(view.m_nFullLoads > loads, c.reloads) << c.kind << " own " << c.own;
    }
    // A reload of another security, a quote update of another security: nothing.
    const int loads = view.m_nFullLoads;
    const int recalcs = view.m_nRecalcs;
    bed.Post(WM_STK_RELOAD, 0, other);
    // The view's own price changes on purpose. With an unchanged quote a message wrongly accepted
    // for the other security would cause no recalculation and go unnoticed.
    bed.stk->GetReport().fLast = 77.0f;
    bed.Post(WM_QUOTE_UPDATE, 0, other);
    EXPECT_EQ(view.m_nFullLoads, loads);
    EXPECT_EQ(view.m_nRecalcs, recalcs);
    // A reload without a security is meant for whatever the view shows.
    bed.Post(WM_STK_RELOAD, 0, nullptr);  // the own security
    EXPECT_EQ(view.m_nFullLoads, loads + 1);

    // The view's own request for a security whose ticket is gone is dropped.
    bed.requests.clear();
    const LPARAM ticket = CStkTickets::Issue(other);
    // Taking the ticket uses it up, so the number posted next no longer leads to a security.
    // PostMessage is called directly because the bed's Post would send a security with a ticket of
    // its own.
    CStkTickets::Take(ticket);
    view.PostMessage(WM_REQUEST_STK_DATA, 4, ticket);
    bed.Pump();
    EXPECT_TRUE(bed.requests.empty());
    // With a valid ticket the request is passed on, even though the security is not the one shown.
    bed.Post(WM_REQUEST_STK_DATA, 4, other);
    EXPECT_EQ(bed.requests, (std::vector<std::pair<StkHandle, int>>{{other, 4}}));
}

TEST(StkChartViewMessages, SimulatedBarsReplaceTheirDatesAndGoOnByTradingDays)
{
    CLiveBed bed(20);
    // A reference to the security's own list, so what the message handler writes can be read here
    // directly.
    std::vector<tagHISDATA>& simulated = bed.stk->GetSimulatedBars();
    const time32_t day = 1704182400;  // a Tuesday
    tagHISDATA old{};
    old.time = day;
    old.fClose = 10.0f;
    simulated = {old};
    tagHISDATA bar{};
    bar.time = day;
    bar.fClose = 20.0f;
    // SendMessage returns only when the message has been handled, so the address of a local bar
    // may be passed. The old bar of the same date is replaced, which is why three bars remain and
    // not four.
    bed.View().SendMessage(WM_SIMULATED_KLINES, 3, reinterpret_cast<LPARAM>(&bar));
    ASSERT_EQ(simulated.size(), 3u);
    EXPECT_EQ(simulated[0].fClose, 20.0f);  // replaced
    EXPECT_EQ(simulated[0].time, day);
    EXPECT_EQ(simulated[1].time, AddBarPeriods(day, 8, 1, nullptr, 0, nullptr));
    // Each date is one day period on from the bar before it, so days without trading are skipped
    // step by step.
    EXPECT_EQ(simulated[2].time, AddBarPeriods(simulated[1].time, 8, 1, nullptr, 0, nullptr));

    // Starting from an empty list there is no date to replace, and the same three bars are made.
    simulated.clear();
    bed.View().SendMessage(WM_SIMULATED_KLINES, 3, reinterpret_cast<LPARAM>(&bar));
    EXPECT_EQ(simulated.size(), 3u);
}

TEST(StkChartViewMessages, ADeletedFormulaLeavesTheOtherGroupsInOrder)
{
    CLiveBed bed;
    CStkChartView& view = bed.View();
    CFormulaTree& library = bed.world.Library();
    CStkChart& chart = *view.m_charts.back();
    chart.AddSeriesGroup(library.FindFormula("MA", FML_INDICATOR), nullptr);
    chart.AddSeriesGroup(library.FindFormula("KDJ", FML_INDICATOR), nullptr);
    const std::string first = chart.GetFirstGroupName();
    // The chart already had one group, so MA and KDJ make three, with MA in the middle. Its
    // removal therefore shows whether the groups on both sides keep their order.
    ASSERT_EQ(chart.m_groups.size(), 3u);
    CFormula* ma = library.FindFormula("MA", FML_INDICATOR);
    // Removal only takes the formula out of the library. The chart's group still refers to it
    // until the message is handled, so the object is deleted at the very end, after the group has
    // gone.
    ASSERT_TRUE(library.RemoveFormula(ma, FML_INDICATOR));
    // Another security's change leaves the groups as they are.
    bed.Post(WM_FORMULAS_CHANGED, 0, MakeStk("2317"));
    EXPECT_EQ(chart.m_groups.size(), 3u);
    bed.Post(WM_FORMULAS_CHANGED, 0, bed.stk);
    std::vector<std::string> names;
    for (const auto& group : chart.m_groups)
        names.push_back(group->m_pFormula->m_strName);
    EXPECT_EQ(names, (std::vector<std::string>{first, "KDJ"}));
    delete ma;
}

TEST(StkChartViewStock, ASecurityOutsideThePagingListBringsItsCategorysList)
{
    CTempInstall install;
    CTestStore store(install);
    CStkMarket& market = store.Market("TW");
    const StkHandle a = store->AddStk(&market, "2330", "台積電", {});
    const StkHandle b = store->AddStk(&market, "2317", "鴻海", {});
    const StkHandle c = store->AddStk(&market, "1101", "台泥", {});
    const StkHandle unquoted = store->AddStk(&market, "2303", "聯電", {});
    // The first two and the unquoted security share category 1, while c is alone in category 2 and
    // must not appear in the new list.
    for (const StkHandle& stk : {a, b, c, unquoted})
        stk->SetCategoryKey(stk == c ? 2 : 1);
    for (const StkHandle& stk : {a, b, c})
        stk->GetReport().time = 1;
    unquoted->SetClassBinding(std::make_shared<std::pair<int, int>>(1, 1));  // bound and without a quote

    CLiveBed bed;
    CStkChartView& view = bed.View();
    // The list holds only c, so changing to a leaves it and brings in the list of a's category.
    view.SetPageList(&bed, {c});
    view.ChangeStock(a, TRUE, FALSE);
    std::vector<std::string> codes;
    for (const StkHandle& stk : view.m_pageList)
        codes.push_back(stk->GetCode());
    // The order within the category is not what is tested, so the codes are sorted first. The
    // index is then checked against the unsorted list, where it has to point at a.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<std::string>{"2317", "2330"}));
    EXPECT_EQ(view.m_pageList[static_cast<size_t>(view.m_nPageIndex)], a);
    EXPECT_EQ(view.m_pMarket, &market);
    EXPECT_EQ(view.GetParentFrame()->GetWindowText(), "台積電 " + a->GetStkLabel());
}

namespace {

// Notes the view of each call, so both the number of calls and the chart they came from can be
// checked.
class CCountingAutoTrade : public PLUG_AUTOTRADE {
public:
    std::vector<const CWnd*> views;

protected:
    void OnChartPositions(const CWnd* pChartView) override { views.push_back(pChartView); }
};

}  // namespace

TEST(StkChartViewStock, EveryHistoryReachesARunningAutoTradeManager)
{
    CLiveBed bed;
    bed.Load(30);  // none runs: nothing to reach
    CCountingAutoTrade manager;
    // The manager is a local object registered by address, so it has to be removed again before
    // the test ends.
    CProgramObject<PLUG_AUTOTRADE>::Install(&manager);
    bed.Load(40);
    bed.Load(41);
    CProgramObject<PLUG_AUTOTRADE>::Remove(&manager);
    // Two entries, for the loads of 40 and 41 bars; the load made before the manager was installed
    // leaves none.
    EXPECT_EQ(manager.views, (std::vector<const CWnd*>{&bed.View(), &bed.View()}));
}

// The related securities' page shows the market index's small chart: that is the page's
// security for the frame's dispatch, and the dispatch's refresh computes the page again.
TEST(StkChartViewMessages, TheRelatedPageIsTheIndexChartAndItsRefreshAsksForTheIndexAgain)
{
    CTempInstall install;
    CTestStore store{install};
    CStkMarket& tw = store.Market("TW");
    const StkHandle index = store->AddStk(&tw, "1000", "加權指數", {});
    tw.SetIndexStk(index);
    const StkHandle stk = store->AddStk(&tw, "2330", "台積電", {});
    CViewTestWorld world;
    CChartWindow window{800, 500};
    CStkChartView& view = window.View();
    std::vector<std::pair<StkHandle, int>> requests;
    view.m_requestData = [&](const StkHandle& s, int kind) { requests.emplace_back(s, kind); };
    view.ChangeStock(stk);
    // The panel has to be wanted and laid out before the loop uses it through GetInfoPanel().
    view.m_bInfoPanelWanted = TRUE;
    view.RecalcLayout();
    // The ordinary page goes first as the counterexample: it has no security of its own, and its
    // refresh must not ask for the index.
    for (const int page : {static_cast<int>(CStkInfoPanel::PAGE_TREND), CStkChartViewBase::kRelatedPage}) {
        SCOPED_TRACE(page);
        view.GetInfoPanel()->SetPage(page, FALSE);
        const bool related = page == CStkChartViewBase::kRelatedPage;
        EXPECT_EQ(view.GetInfoPanelStk(), related ? index : nullptr);
        // Cleared after the page is set, so that requests made by the switch itself do not count
        // as the refresh's.
        requests.clear();
        view.RefreshRelatedPage();
        // Looks for at least one request for the index with kind 1; other requests beside it do
        // not matter.
        const bool askedForIndex = std::count(requests.begin(), requests.end(), std::make_pair(index, 1)) > 0;
        EXPECT_EQ(askedForIndex, related);
    }
}
