// What other windows drive in a chart view: the security shown with its list, history and stock
// synchronisation, overlays and their question, marked, highlighted and forecast bars, the user
// notes, the picture painted elsewhere and the fields of a saved layout. On an offscreen view
// over the test market, with questions answered by the recording sink.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/dialogs/tests/DialogTestSupport.h"
#include "analysis/stats/PredictItem.h"
#include "app/LayoutItem.h"
#include "app/tests/FakeWindowOpeners.h"
#include "chart/AddedCandlesItem.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/DateTimeAxis.h"
#include "chart/InfoMineSeries.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartLayoutDefaults.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartBrowse.h"
#include "chartview/InfoMineWindows.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "net/InfoMine.h"
#include "net/InfoMineManage.h"
#include "net/tests/support/InfoMineTestRoots.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"
#include "res/AnalysisToolsRes.h"
#include "res/SettingsDialogRes.h"
#include "res/StatsDialogRes.h"
#include "settings/ColorEntries.h"
#include "settings/SystemOptions.h"

namespace {

using dlgtest::Click;

// CountBoxes compares the whole text, so this literal has to equal the view's question character
// for character. With a differing text the count would be 0, and the checks that expect no
// question would pass without proving anything.
constexpr const char* kAskPercent = "是否將主圖坐標設為百分比坐標?";

// The time of DayBars' bar i.
time32_t DayTime(int i) { return 1704182400 + 86400 * i; }

// Counts the recorded message boxes with exactly this text since the sink was last cleared. The
// sink is shared by the whole test program, so a count means something only after a Clear, which
// the CEntryBed constructor does.
int CountBoxes(const std::string& text)
{
    int n = 0;
    for (const auto& call : GetRecordingUiSink().Calls())
        n += call.kind == CRecordingUiSink::Kind::MessageBox && call.text == text ? 1 : 0;
    return n;
}

// A chart window over the test market, whose securities all have the same stored day bars.
class CEntryBed {
public:
    // The members, the window among them, are built before this body runs. The store can still be
    // filled here because the window has no security yet; the bars are read when a test calls
    // ShowStock. Key 8 is the day period's slot.
    explicit CEntryBed(int bars = 100)
    {
        for (int i = 0; i < bars; ++i)
            market.storedBars[8].push_back((*DayBars(bars))[i]);
        // Drops whatever building the window or an earlier test recorded, so that the counts of a
        // test start at zero.
        GetRecordingUiSink().Clear();
    }
    // The hook is static and would outlive the bed, while the lambdas given to Command capture
    // locals of the test by reference.
    ~CEntryBed() { CDialog::SetModalHook({}); }

    CStkChartView& View() { return window.View(); }
    // Gives one handle per code: the first call makes the security and keeps it in the map, later
    // calls return the same one. The tests rely on this when they compare handles with EXPECT_EQ,
    // since a second MakeStk for the same code would be another object.
    StkHandle Stk(const char* code)
    {
        StkHandle& stk = stks[code];
        if (!stk) {
            stk = MakeStk(code);
            stk->SetMarketIndex(0);
        }
        return stk;
    }
    // The view shows the security with bars injected (not from the store).
    void Show(const char* code, std::unique_ptr<CStkHisData> bars)
    {
        // Unlike ShowStock this does not go through the store, so the security and m_bStockSet are
        // set first and the bars handed over last. A test can thus choose its own number of bars,
        // whatever the constructor stored.
        View().SetViewStock(Stk(code));
        View().m_bStockSet = TRUE;
        View().LoadHistory(std::move(bars), FALSE, TRUE, FALSE);
    }
    // Runs a command to its end, with work acting as the user of the dialog it opens. SendMessage
    // returns after the command is handled, so the hook can be removed straight away and does not
    // reach the next dialog.
    void Command(UINT id, const std::function<void(CDialog&)>& work = {})
    {
        CDialog::SetModalHook(work);
        View().SendMessage(WM_COMMAND, id, 0);
        CDialog::SetModalHook({});
    }

    // The order matters: members are destroyed in reverse, so the window goes before the openers,
    // the world and the market it works with.
    dlgtest::CTestMarket market;
    CViewTestWorld world;
    CFakeWindowOpeners openers;
    CChartWindow window{600, 400};
    std::map<std::string, StkHandle> stks;
};

}  // namespace

// Reloading, history and synchronisation follow different rules. Showing the same security again
// loads nothing, yet it still enters the history and is still sent to the other windows; a locked
// view does none of the three.
TEST(StkChartViewEntries, ShowStockReloadsOnlyForAnotherSecurityOrWhenForcedAndNothingWhileLocked)
{
    CEntryBed bed;
    CStkChartView& view = bed.View();
    view.ShowStock(bed.Stk("2330"), nullptr, FALSE, FALSE);
    ASSERT_EQ(view.GetViewStk(), bed.Stk("2330"));
    ASSERT_TRUE(view.m_pHisData && view.m_pHisData->GetCount() == 100) << "the store's bars";

    // The history column is a running total, as the cases share one view: the first ShowStock
    // above left one entry, the three unlocked cases make it 2, 3 and 4, and the locked one leaves
    // it at 4. The order of the rows therefore matters.
    struct Case { const char* name; const char* code; BOOL force; BOOL locked; const char* shown; bool reloads; size_t history; };
    const Case cases[] = {
        {"the same security", "2330", FALSE, FALSE, "2330", false, 2},
        {"forced", "2330", TRUE, FALSE, "2330", true, 3},
        {"another", "2317", FALSE, FALSE, "2317", true, 4},
        {"locked", "2454", TRUE, TRUE, "2317", false, 4},
    };
    for (const Case& c : cases) {
        view.m_bLocked = c.locked;
        // Cleared for each case, so that the list compared below holds what this one call sent.
        bed.openers.synced.clear();
        const int loads = view.m_nFullLoads;
        view.ShowStock(bed.Stk(c.code), nullptr, TRUE, c.force);
        EXPECT_EQ(view.GetViewStk(), bed.Stk(c.shown)) << c.name;
        EXPECT_EQ(view.m_nFullLoads > loads, c.reloads) << c.name;
        EXPECT_EQ(view.m_history.size(), c.history) << c.name;
        EXPECT_EQ(bed.openers.synced, c.locked ? StkArray{} : StkArray{bed.Stk(c.code)}) << c.name;
        // The sending mark is down again after the call, in the cases that send as well as in the
        // locked one.
        EXPECT_FALSE(view.m_bSyncSending) << c.name;
    }
    // A locked view ignores ShowStock, even when forced, so the paging part below needs the lock
    // off.
    view.m_bLocked = FALSE;

    // The paging list: a security outside it rebuilds it from the block given.
    CStkBlock block("自選一", 34);
    // 2002 is the second security of the block, so showing it gives page index 1. The next call
    // passes no block at all: 1101 is already in the list, which stays as it is while the index
    // moves to 0.
    block.AddStk(bed.Stk("1101"), true);
    block.AddStk(bed.Stk("2002"), true);
    view.ShowStock(bed.Stk("2002"), &block, FALSE, FALSE);
    EXPECT_EQ(view.m_pageList, (std::vector<StkHandle>{bed.Stk("1101"), bed.Stk("2002")}));
    EXPECT_EQ(view.m_nPageIndex, 1);
    view.ShowStock(bed.Stk("1101"), nullptr, FALSE, FALSE);
    EXPECT_EQ(view.m_nPageIndex, 0) << "found in the list it has";
}

// ShowStock inserts at the history position and moves it on by one for each entry. When the entry
// just before the position is not the current security, that one is inserted first. With "ABC" at
// 3 and A current, the entry before is C, so A and then D go in: "ABCAD", position 5. Entries
// behind the position are kept, as B and C are in "ADBC".
TEST(StkChartViewEntries, TheHistoryInsertsTheSecurityLeftBeforeTheNewOne)
{
    CEntryBed bed;
    CStkChartView& view = bed.View();
    // Letters name securities; '.' the view's current one is none.
    struct Case { const char* history; int pos; char current; char shown; const char* after; int posAfter; };
    const Case cases[] = {
        {"", 0, 'A', 'B', "AB", 2},        // empty: the current one first
        {"", 0, '.', 'B', "B", 1},         // nothing shown yet: nothing to remember
        {"AB", 2, 'B', 'C', "ABC", 3},     // the current one stands before the position
        {"ABC", 1, 'A', 'D', "ADBC", 2},   // walked back: the new one after it
        {"ABC", 3, 'A', 'D', "ABCAD", 5},  // shown from elsewhere: remembered first
        {"ABC", 0, 'A', 'D', "DABC", 1},   // a position before the entries: only the new one
        {"AB", 7, 'A', 'D', "ABD", 3},     // and past them
    };
    // Turns a letter into a one-letter code, so that the history reads back as a string. The dot
    // gives an empty handle, the state of a view that has shown nothing.
    auto handle = [&](char c) { return c == '.' ? StkHandle() : bed.Stk(std::string(1, c).c_str()); };
    for (const Case& c : cases) {
        view.m_history.clear();
        for (const char* p = c.history; *p; ++p)
            view.m_history.push_back(handle(*p));
        // Position and current security are set directly, which allows combinations that browsing
        // step by step would hardly reach, such as position 7 in a history of two.
        view.m_nHistoryPos = c.pos;
        view.SetViewStock(handle(c.current));
        view.ShowStock(handle(c.shown), nullptr, FALSE, FALSE);
        std::string after;
        for (const StkHandle& stk : view.m_history)
            after += stk->GetCode();
        EXPECT_EQ(after, c.after) << c.history << " at " << c.pos;
        EXPECT_EQ(view.m_nHistoryPos, c.posAfter) << c.history << " at " << c.pos;
    }
}

TEST(StkChartViewEntries, TheFirstOverlayOnAnArithmeticAxisAsksOnceAndAPercentageAxisNever)
{
    // A new bed for each type empties the recorded calls and the overlays, so the second round
    // again begins with a first overlay.
    for (const int type : {0, 1}) {
        CEntryBed bed;
        CStkChartView& view = bed.View();
        view.ShowStock(bed.Stk("2330"), nullptr, FALSE, FALSE);
        view.SetMainAxisType(type, 0);
        // The answer has to stand before the first overlay, as the question is asked inside
        // ToggleOverlayStock.
        GetRecordingUiSink().SetMessageBoxAnswer(IDYES);
        view.ToggleOverlayStock(bed.Stk("2317"));
        view.ToggleOverlayStock(bed.Stk("2454"));
        // The sink outlives the bed, so the answer is put back here; otherwise a later test would
        // get Yes to its questions.
        GetRecordingUiSink().SetMessageBoxAnswer(0);
        EXPECT_EQ(CountBoxes(kAskPercent), type == 0 ? 1 : 0) << type;
        EXPECT_EQ(view.m_pMainChart->m_added.size(), 2u) << type;
        // Holds for both rounds: type 0 comes to 1 through the answer, type 1 was there from the
        // start.
        EXPECT_EQ(view.m_pMainChart->m_pYAxis->m_nCoordType, 1) << "Yes sets the percentage axis";
    }

    CEntryBed declined;
    declined.View().ShowStock(declined.Stk("2330"), nullptr, FALSE, FALSE);
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    declined.View().ToggleOverlayStock(declined.Stk("2317"));
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    EXPECT_EQ(declined.View().m_pMainChart->m_pYAxis->m_nCoordType, 0);
    EXPECT_EQ(declined.View().m_pMainChart->m_added.size(), 1u) << "No still overlays";
}

// One set of commands serves two charts. In the day period overlays gather in the main chart's
// m_added; in the intraday period the intraday chart holds a single one, as a flag with a handle;
// in the tick period neither chart takes one.
TEST(StkChartViewEntries, OverlayCommandsActOnTheMainChartOrTheIntradayChartByMode)
{
    CEntryBed bed;
    CStkChartView& view = bed.View();
    view.ShowStock(bed.Stk("2330"), nullptr, FALSE, FALSE);
    // Declining keeps the axis arithmetic, and the second overlay still asks nothing: the count of
    // 1 further down covers both. The question thus belongs to the first overlay, not to the state
    // of the axis alone.
    GetRecordingUiSink().SetMessageBoxAnswer(IDNO);
    view.ToggleOverlayStock(bed.Stk("2317"));
    view.ToggleOverlayStock(bed.Stk("2454"));
    GetRecordingUiSink().SetMessageBoxAnswer(0);
    ASSERT_EQ(view.m_pMainChart->m_added.size(), 2u);
    bed.Command(ID_INDEX_OVERLAY);
    EXPECT_FALSE(view.m_pDynaChart->m_bOverlay) << "the index overlay is the intraday chart's";
    bed.Command(ID_REMOVE_OVERLAYS);
    EXPECT_TRUE(view.m_pMainChart->m_added.empty());

    // Period 1 switches the view to the intraday chart, which m_bDyna tells; from here on the same
    // calls act on m_pDynaChart.
    view.SetPeriod(1, TRUE);
    ASSERT_TRUE(view.m_bDyna);
    const StkHandle other = bed.Stk("2317");
    view.ToggleOverlayStock(other);
    EXPECT_TRUE(view.m_pDynaChart->m_bOverlay);
    EXPECT_EQ(view.m_pDynaChart->m_spOverlayStk, other);
    EXPECT_NE(other->GetRequestTimes().count(-2), 0u) << "its quote is asked for";
    // Taking the overlay away clears the handle as well as the flag, so the chart does not keep
    // hold of the security.
    view.ToggleOverlayStock(other);
    EXPECT_FALSE(view.m_pDynaChart->m_bOverlay);
    EXPECT_FALSE(view.m_pDynaChart->m_spOverlayStk);
    // Both commands switch the intraday overlay on without a security being passed, and the
    // removal command ends it in either case.
    for (const UINT id : {ID_INTRADAY_MAIN_MODE, ID_INDEX_OVERLAY}) {
        bed.Command(id);
        EXPECT_TRUE(view.m_pDynaChart->m_bOverlay) << id;
        bed.Command(ID_REMOVE_OVERLAYS);
        EXPECT_FALSE(view.m_pDynaChart->m_bOverlay) << id;
    }
    EXPECT_EQ(CountBoxes(kAskPercent), 1) << "the intraday chart asks nothing";

    // The overlay was removed in the loop above, so both checks start from charts without one and
    // show that this toggle adds nothing.
    view.SetPeriod(2, TRUE);
    view.ToggleOverlayStock(other);
    EXPECT_FALSE(view.m_pDynaChart->m_bOverlay);
    EXPECT_TRUE(view.m_pMainChart->m_added.empty()) << "ticks take no overlay";
}

TEST(StkChartViewEntries, AMarkedBarOutOfViewIsCentredAndADateWithoutABarDoesNothing)
{
    CEntryBed bed;
    CStkChartView& view = bed.View();
    bed.Show("2330", DayBars(400));
    // The number of visible bars comes from the layout of the window, so the expected positions
    // are worked out from it and not written as fixed numbers.
    const int visible = view.m_nBarCount;
    ASSERT_GT(visible, 20);
    // Moves the window to the oldest bars, so that bar 399 is out of view and marking it has to
    // scroll.
    view.m_nRangeFirst = 0;
    view.m_nRangeLast = visible - 1;
    view.ZoomToRange(TRUE);
    ASSERT_EQ(view.m_nFirstBar, 0);

    // Bar 0 is 2 January 2024, so index -3 is a day before the history begins. The call leaves
    // both the mark and the window alone.
    view.MarkBarAtTime(DayTime(-3), "無");
    EXPECT_FALSE(view.m_pMainChart->m_bMarkBar);
    EXPECT_EQ(view.m_nFirstBar, 0);

    view.MarkBarAtTime(DayTime(399), "訊號");
    EXPECT_TRUE(view.m_pMainChart->m_bMarkBar);
    EXPECT_EQ(view.m_pMainChart->m_nHiFrom, 399);
    EXPECT_EQ(view.m_pMainChart->m_strMark, "訊號");
    // The window keeps its width and may run past the last bar. With 60 visible bars it would go
    // from 399 - 30 = 369 to 428, although the history ends at 399.
    EXPECT_EQ(view.m_nFirstBar, 399 - visible / 2);
    EXPECT_EQ(view.m_nLastBar - view.m_nFirstBar + 1, visible);

    // A window opener names the day.
    view.MarkBarAt(20240107, "");
    // The day is a number in the form yyyymmdd. The test bars run on consecutive calendar days
    // from 2 January, weekends included, so 7 January is bar 5.
    EXPECT_EQ(view.m_pMainChart->m_nHiFrom, 5);
}

// "K線定位": the asked day's bar is marked and stands at the chosen place, the window never
// starting before the first bar; Cancel moves nothing.
TEST(StkChartViewEntries, TheLocatorPlacesTheAskedDaysBar)
{
    CEntryBed bed;
    CStkChartView& view = bed.View();
    bed.Show("2330", DayBars(400));
    const int v = view.m_nBarCount;
    ASSERT_GT(v, 20);
    // The place fixes where bar 200 stands: first, in the middle or last. With 60 visible bars the
    // window starts at 200, 170 or 141. For bar 3 in the middle the start would be 3 - 30 = -27,
    // which becomes 0 while the width stays.
    struct Case { int place; int bar; int first; };
    const Case cases[] = {{IDC_GET_TIME_LEFT, 200, 200}, {IDC_GET_TIME_MIDDLE, 200, 200 - v / 2},
                          {IDC_GET_TIME_RIGHT, 200, 200 - v + 1}, {IDC_GET_TIME_MIDDLE, 3, 0}};
    for (const Case& c : cases) {
        std::tm day{};
        // The picker takes a calendar day, so the bar's time is converted in local time; tm_year
        // counts from 1900 and tm_mon from 0.
        LocalTime32(DayTime(c.bar), &day);
        const int date = (day.tm_year + 1900) * 10000 + (day.tm_mon + 1) * 100 + day.tm_mday;
        // The hook plays the user: day, place, then OK. It captures c and date by reference, which
        // works because the command is finished before the loop goes on.
        bed.Command(ID_KLINE_LOCATE, [&](CDialog& d) {
            dlgtest::SetPickerDate(d, IDC_GET_TIME_DATE, date);
            dlgtest::Click(d, c.place);
            d.SendMessage(WM_COMMAND, IDOK);
        });
        EXPECT_TRUE(view.m_pMainChart->m_bMarkBar);
        EXPECT_EQ(view.m_pMainChart->m_nHiFrom, c.bar) << date;
        EXPECT_EQ(view.m_nFirstBar, c.first) << c.place << " " << c.bar;
        EXPECT_EQ(view.m_nLastBar - view.m_nFirstBar + 1, v);
    }
    // 1 April has a bar, number 90, so an accepted dialog would move mark and window. The values
    // checked below are those left by the last case.
    bed.Command(ID_KLINE_LOCATE, [](CDialog& d) {
        dlgtest::SetPickerDate(d, IDC_GET_TIME_DATE, 20240401);
        d.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(view.m_nFirstBar, 0);
    EXPECT_EQ(view.m_pMainChart->m_nHiFrom, 3);
}

TEST(StkChartViewEntries, AHighlightWidensTheWindowByTheRightMarginButNotBeforeTheFirstBar)
{
    struct Case { int from, to; int first; };
    // The visible window is 200 to 259 and the margin is 5. A highlight from 150 moves the start
    // to 150 - 5 = 145; one from 2 would give -3 and stops at 0. The right end stays at 259, so
    // the window grows and does not scroll.
    const Case cases[] = {{150, 160, 145}, {2, 160, 0}};
    for (const Case& c : cases) {
        CEntryBed bed;
        CStkChartView& view = bed.View();
        bed.Show("2330", DayBars(300));
        view.m_nRangeFirst = 200;
        view.m_nRangeLast = 259;
        view.ZoomToRange(TRUE);
        view.m_nRightSpace = 5;
        view.HighlightRange(TRUE, DayTime(c.from), DayTime(c.to));
        EXPECT_TRUE(view.m_pMainChart->m_bHighlight);
        EXPECT_EQ(view.m_nFirstBar, c.first) << c.from;
        EXPECT_EQ(view.m_nLastBar, 259) << c.from;
        EXPECT_EQ(view.m_pMainChart->m_nHiFrom, c.from);
        EXPECT_EQ(view.m_pMainChart->m_nHiTo, c.to);
        view.HighlightRange(FALSE, 0, 0);
        EXPECT_FALSE(view.m_pMainChart->m_bHighlight);
    }

    CEntryBed hit;
    CStkChartView& view = hit.View();
    hit.Show("2330", DayBars(300));
    // Here the range is given by its end and a number of bars. 500 bars ending at 299 would begin
    // at 299 - 500 + 1 = -200, so the highlight is cut to the history and covers bars 0 to 299.
    view.HighlightBars(DayTime(299), 500);
    EXPECT_TRUE(view.m_pMainChart->m_bHiPriceBox);
    EXPECT_EQ(view.m_pMainChart->m_nHiFrom, 0) << "a count beyond the history starts at bar 0";
    EXPECT_EQ(view.m_pMainChart->m_nHiTo, 299);
    EXPECT_EQ(view.m_nFirstBar, 0);
}

TEST(StkChartViewEntries, AForecastShowsItsSlotsAfterTheLastBarsWithItsBand)
{
    CEntryBed bed;
    CStkChartView& view = bed.View();
    // The last bar is changed in the store before ShowStock loads it. The round close of 100 makes
    // the percentages of the forecast readable as prices, and the differing high and low show that
    // the close is the base.
    tagHISDATA& last = bed.market.storedBars[8].back();
    last.fClose = 100.0f;
    last.fHigh = 101.0f;
    last.fLow = 99.0f;
    view.ShowStock(bed.Stk("2330"), nullptr, FALSE, FALSE);
    view.ToggleOverlayStock(bed.Stk("2317"));
    ASSERT_EQ(view.m_nLastIndex, 99);
    view.m_nBarCount = 60;

    // An item with no points returns without effect, so the overlay added above is still there for
    // the real forecast to remove.
    CPredictItem empty;
    empty.m_nPoints = 0;
    view.ShowPrediction(&empty);
    EXPECT_FALSE(view.m_pMainChart->m_bPredictShown) << "no points, no forecast";

    CPredictItem item;
    item.m_nDays = 20;
    item.m_fUpper = 10.0f;
    item.m_fLower = -5.0f;
    item.m_fWidth = 2.0f;
    view.ShowPrediction(&item);
    // The window ends 20 slots after the last bar: 99 + 20 = 119. It starts ten bars before that
    // bar, at 89, which makes 31 positions in place of the 60 set above.
    EXPECT_EQ(view.m_nFirstBar, 89);
    EXPECT_EQ(view.m_nLastBar, 119);
    EXPECT_EQ(view.m_nBarCount, 31);
    // Half the band width is added outside each target: 10 + 2 / 2 = 11 percent above the close of
    // 100 gives 111, and -5 - 2 / 2 = -6 percent gives 94.
    EXPECT_NEAR(view.m_pMainChart->m_fPredictHigh, 111.0f, 1e-3);
    EXPECT_NEAR(view.m_pMainChart->m_fPredictLow, 94.0f, 1e-3);
    EXPECT_TRUE(view.m_pMainChart->m_added.empty()) << "the overlays go";
    ASSERT_TRUE(view.m_pMainChart->m_pPredict);
    EXPECT_EQ(view.m_pMainChart->m_pPredict->m_nDays, 20);
    EXPECT_LE(view.m_pMainChart->m_pYAxis->m_dMin, 94.0);
    EXPECT_GE(view.m_pMainChart->m_pYAxis->m_dMax, 111.0);

    // The band's target lines stand right of the last bar only, also on a price axis turned
    // upside down, where the upper target lies under the lower one.
    for (const char* grab : {"forecast", "forecast-reversed"}) {
        SCOPED_TRACE(grab);
        // The picture is drawn anew before the grab, because the command at the end of the first
        // pass has turned the axis in between.
        view.Redraw(nullptr, TRUE);
        bed.window.Grab(grab);
        const QImage& image = bed.window.Image();
        // The pixel column of the last real bar; forecast lines have to lie to the right of it.
        const int lastX = view.m_pXAxis->LinearValueToPixel(99);
        int right = 0;
        int left = 0;
        int upperY = -1;
        int lowerY = -1;
        // Searches the picture for the exact colours of the two target lines. Red pixels are
        // counted on either side of the last bar, green ones are looked at on the right only. Each
        // line keeps the lowest row where it was seen, which is enough to compare their order.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel == qRgb(255, 80, 80)) {
                    ++(x > lastX ? right : left);
                    upperY = y;
                } else if (pixel == qRgb(80, 220, 80) && x > lastX) {
                    lowerY = y;
                }
            }
        EXPECT_GT(right, 20);
        EXPECT_EQ(left, 0);
        // A value of -1 means that the line was not found, and comparing it with the other row
        // would say nothing. Rows count downwards, so the smaller one is higher on the picture.
        ASSERT_GE(lowerY, 0);
        EXPECT_EQ(upperY < lowerY, !view.m_pMainChart->m_pYAxis->m_bReversed);
        // Turns the price axis for the next pass. The check above reads m_bReversed itself, so it
        // follows the state the axis is really in.
        view.SendMessage(WM_COMMAND, ID_REVERSE_AXIS, 0);
    }

    // The forecast belongs to the bars it was made for, so loading others removes both the flag
    // and the item.
    view.LoadHistory(DayBars(100), FALSE, TRUE, FALSE);
    EXPECT_FALSE(view.m_pMainChart->m_bPredictShown) << "a new history drops the forecast";
    EXPECT_FALSE(view.m_pMainChart->m_pPredict);
}

TEST(StkChartViewEntries, TheForecastDialogShowsWhatItWasGivenAndRefusesCrossedTargets)
{
    CEntryBed bed;
    CStkChartView& view = bed.View();
    bed.Show("2330", DayBars(100));
    // Crossed targets, and a lower band that reaches a price of zero or below.
    struct tagREFUSED {
        const char* upper;
        const char* lower;
        const char* width;
        const char* message;
    } const refused[] = {
        {"-8", "3", "2", "預測上限不可低於下限"},
        {"5", "-99", "2", "預測下限的價格須高於零"},
        {"5", "-100", "0", "預測下限的價格須高於零"},
    };
    for (const tagREFUSED& c : refused) {
        SCOPED_TRACE(c.lower);
        // Two rows expect the same message, so the calls are cleared to count one row at a time.
        GetRecordingUiSink().Clear();
        bed.Command(ID_PREDICT, [&c](CDialog& d) {
            d.SetDlgItemText(IDC_PREDICT_UPPER, c.upper);
            d.SetDlgItemText(IDC_PREDICT_LOWER, c.lower);
            d.SetDlgItemText(IDC_PREDICT_WIDTH, c.width);
            // A refused OK leaves the dialog open, and Cancel is what ends it.
            Click(d, IDOK);
            Click(d, IDCANCEL);
        });
        EXPECT_EQ(CountBoxes(c.message), 1);
        EXPECT_FALSE(view.m_pMainChart->m_bPredictShown);
    }

    bed.Command(ID_PREDICT, [](CDialog& d) {
        d.SetDlgItemText(IDC_PREDICT_DAYS, "15");
        d.SetDlgItemText(IDC_PREDICT_UPPER, "8");
        d.SetDlgItemText(IDC_PREDICT_LOWER, "-3");
        Click(d, IDOK);
    });
    ASSERT_TRUE(view.m_pMainChart->m_bPredictShown);
    EXPECT_EQ(view.m_pMainChart->m_pPredict->m_nDays, 15);
    EXPECT_EQ(view.m_nLastBar, 99 + 15);
    const float close = view.m_pHisData->Last().fClose;
    // The width is not typed in here. The factor 1.09 comes from 8 percent plus half of a width of
    // 2, so the "0" typed into the cancelled dialog before was not kept.
    EXPECT_NEAR(view.m_pMainChart->m_fPredictHigh, close * 1.09f, 1e-3);
}

TEST(StkChartViewEntries, AUserNoteNeedsTheMarksShownAndLandsInTheSecuritysMine)
{
    // Declared before the bed and so destroyed after it: the stores are still there while the
    // window closes.
    CInfoMineTestRoots roots;
    CEntryBed bed;
    CStkChartView& view = bed.View();
    bed.Show("2330", DayBars(30));
    // The options are global to the program, so the old value is kept here and written back at the
    // end.
    const int oldOption = g_Options.InfoMine.nShowOption;
    int settingsRuns = 0;
    // Replaces the settings window by a counter; returning false stands for a dialog left without
    // a change.
    InfoMineWindows().settings = [&](CWnd&, std::string&, std::string&) { ++settingsRuns; return false; };

    g_Options.InfoMine.nShowOption = oldOption & ~MINE_SHOW;
    bed.Command(ID_ADD_USER_NOTE);
    EXPECT_EQ(CountBoxes("請先選上[顯示訊息地雷]以及顯示[用戶備註]"), 1);
    // The command only posts the request for the settings, so the counter stays at 0 until the
    // queue is worked off.
    PumpUiEvents();
    EXPECT_EQ(settingsRuns, 1) << "the settings command is posted";

    g_Options.InfoMine.nShowOption = oldOption | MINE_SHOW;
    // The marks were switched off until now, so the view loads them again before the note is
    // added. The note is then expected in the store that the main chart's marks point to.
    view.LoadInfoMine(view.GetViewStk(), TRUE, FALSE);
    // The note takes its time from the bar under the cursor, which is why the record is later
    // compared with bar 12.
    view.m_nCursorBar = 12;
    bed.Command(ID_ADD_USER_NOTE, [](CDialog& d) {
        d.SetDlgItemText(IDC_NOTE_TITLE, "法說會");
        d.SetDlgItemText(IDC_NOTE_TEXT, "第四季");
        Click(d, IDOK);
    });
    CInfoMine* mine = view.m_pMainChart->m_pInfoMine->m_pMine;
    ASSERT_NE(mine, nullptr);
    ASSERT_EQ(mine->GetCount(), 1);
    // A packed record: copied out, its fields compared by value.
    tagINFOMINE_ENTRY item;
    std::memcpy(&item, &mine->GetEntry(0), sizeof item);
    EXPECT_EQ(static_cast<int>(item.nKind), MINE_USER_NOTE);
    EXPECT_EQ(static_cast<time32_t>(item.rec.tInfo), (*view.m_pHisData)[12].time);
    EXPECT_EQ(ReadCp950Field(item.rec.szCategory), "用戶備註");
    EXPECT_EQ(ReadCp950Field(item.rec.szType), " ");
    EXPECT_EQ(ReadCp950Field(item.rec.szTitle), "法說會");
    // The length counts bytes in code page 950, where each of the three characters takes two: 3 *
    // 2 = 6.
    EXPECT_EQ(static_cast<int>(item.rec.nTextLength), 6);
    EXPECT_EQ(ReadCp950Field(item.rec.szLabel), view.GetViewStk()->GetStkLabel());
    // Kept in the note files, where a store opened afresh finds it with its text.
    const std::string label = view.GetViewStk()->GetStkLabel();
    EXPECT_EQ(std::filesystem::file_size(roots.NoteRoot() + "/" + label + ".lst"), 128u);
    // Entry and text are read separately: ReadTextAt has to fetch the text before GetText can
    // return it. The store opened here is released again below.
    CInfoMine* fresh = roots.Manager().OpenMine(label, MINE_USER_NOTE, FALSE);
    ASSERT_TRUE(fresh->ReadTextAt(0));
    EXPECT_EQ(fresh->GetText(), "第四季");
    roots.Manager().ReleaseMine(fresh);
    // Resting on the marker shows its title.
    view.ShowInfoMine(*view.m_pMainChart->m_pInfoMine, 0, FALSE, CPoint(10, 10));
    EXPECT_NE(view.m_strHint.find("\r\n法說會"), std::string::npos) << view.m_strHint;

    g_Options.InfoMine.nShowOption = oldOption;
    InfoMineWindows() = tagINFO_MINE_WINDOWS();
}

TEST(StkChartViewEntries, TheInformationMarksFollowTheSecurityShownAndSitOnItsBars)
{
    CInfoMineTestRoots roots;
    CEntryBed bed;
    CStkChartView& view = bed.View();
    const int oldOption = g_Options.InfoMine.nShowOption;
    g_Options.InfoMine.nShowOption = oldOption | MINE_SHOW;
    // The entry is added before the security is shown, so ShowStock has to find it by the label.
    // Its time is that of bar 10, which decides the slot it is counted in.
    CInfoMine* mine = roots.Manager().OpenMine(bed.Stk("2330")->GetStkLabel(), 3, TRUE);
    ASSERT_TRUE(CInfoMineTestRoots::Add(mine, MINE_INFO, DayTime(10), "item"));

    view.ShowStock(bed.Stk("2330"), nullptr, FALSE, FALSE);
    // The series object stays the same when the security changes and just its m_pMine is
    // exchanged, so this reference can be used again after the second ShowStock.
    const CInfoMineSeries& marks = *view.m_pMainChart->m_pInfoMine;
    EXPECT_EQ(marks.m_pMine, mine);
    ASSERT_EQ(marks.m_pBarItemCount.size(), 100u);
    EXPECT_EQ(marks.m_pBarItemCount[10], 1);
    EXPECT_EQ(view.ReloadInfoMines(), mine);

    view.ShowStock(bed.Stk("2317"), nullptr, FALSE, FALSE);
    EXPECT_NE(marks.m_pMine, mine) << "another security, another store";
    // Gives back the test's own hold on the store, after the last comparison with its pointer.
    roots.Manager().ReleaseMine(mine);
    g_Options.InfoMine.nShowOption = oldOption;
}

TEST(StkChartViewEntries, RenderToPaintsTheChartsIntoAForeignContextAndPutsTheLayoutBack)
{
    CEntryBed bed;
    CStkChartView& view = bed.View();
    view.ShowStock(bed.Stk("2330"), nullptr, FALSE, FALSE);
    const CRect main = view.m_pMainChart->GetRect();
    const CRect layout = view.m_rcLayout;
    // Makes sure that the target, 600 high, is taller than the view's own layout; otherwise
    // painting with the old layout might go unnoticed.
    ASSERT_LT(layout.Height(), 590);

    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 800, 600);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // An unusual colour as the ground, so that pixels left unpainted can be told from painted
    // ones.
    dc.FillSolidRect(0, 0, 800, 600, RGB(1, 2, 3));
    view.RenderTo(&dc, CRect(0, 0, 800, 600));
    // Below the window's own height the charts' background shows, and beside them the panel.
    const COLORREF back = ChartColor(CLR_CHART_BACK);
    // 57 points are sampled across the charts and 85 down the panel. The limits of 40 and 70 leave
    // room for grid lines, curves or gaps that happen to fall on a sampled point.
    int charts = 0;
    int panel = 0;
    for (int x = 5; x < 400; x += 7)
        charts += dc.GetPixel(x, 550) == back ? 1 : 0;
    for (int y = 5; y < 595; y += 7)
        panel += dc.GetPixel(700, y) != RGB(1, 2, 3) ? 1 : 0;
    // The bitmap is destroyed before the context, as it was declared later, so it must not be
    // selected any more by then.
    dc.SelectObject(pOld);
    EXPECT_GT(charts, 40);
    EXPECT_GT(panel, 70);
    EXPECT_EQ(view.m_pMainChart->GetRect(), main);
    EXPECT_EQ(view.m_rcLayout, layout);
}

TEST(StkChartViewEntries, SaveStateFillsTheLayoutRecord)
{
    CEntryBed bed;
    CStkChartView& view = bed.View();
    bed.Show("2330", DayBars(100));
    Rebuild(view, view.m_strCharts, 3);
    view.m_bLocked = TRUE;
    view.m_nInfoWidth = 210;
    view.m_nSideWidth = 150;
    CLayoutItem item;
    view.SaveState(item);
    EXPECT_EQ(item.m_pStk, bed.Stk("2330"));
    EXPECT_EQ(item.m_nChartCount, 3);
    EXPECT_EQ(item.m_nPeriod, view.m_nPeriod);
    EXPECT_EQ(item.m_strPaneList, view.m_strCharts);
    EXPECT_TRUE(item.m_bLockStock);
    EXPECT_EQ(item.m_nInfoSplitX, 210);
    EXPECT_EQ(item.m_nInfoExtraWidth, 150);
    EXPECT_EQ(item.m_nVisibleBars, view.m_nBarCount);
    // The record has a fixed number of ratio slots; those beyond the three charts are filled with
    // 0.
    for (int i = 0; i < kLayoutPaneRatios; ++i)
        EXPECT_EQ(item.m_fPaneRatio[static_cast<size_t>(i)], i < 3 ? view.m_charts[static_cast<size_t>(i)]->m_fHeightRatio : 0.0f) << i;
    EXPECT_GT(item.m_fPaneRatio[0], 0.0f);

    // Each row but the first and the last sets one switch to show its bit: panel 2, queue 8, side
    // 16, browse 4. Together they give 30. The lock is on in every row and yet adds no bit, as it
    // has its own field.
    struct Case { BOOL panel, queue, side, browse; DWORD flags; };
    const Case cases[] = {{FALSE, FALSE, FALSE, FALSE, 0}, {TRUE, FALSE, FALSE, FALSE, 2}, {FALSE, TRUE, FALSE, FALSE, 8},
                          {FALSE, FALSE, TRUE, FALSE, 16}, {FALSE, FALSE, FALSE, TRUE, 4}, {TRUE, TRUE, TRUE, TRUE, 30}};
    for (const Case& c : cases) {
        view.m_bInfoPanelWanted = c.panel;
        view.m_bQueueWanted = c.queue;
        view.m_bSideWanted = c.side;
        view.m_bBrowse = c.browse;
        view.SaveState(item);
        EXPECT_EQ(item.m_dwFlags, c.flags);
        EXPECT_EQ(item.m_nBrowseKind, 0);
    }
    // The flag was set by hand, so it is taken back before the window closes.
    view.m_bBrowse = FALSE;
}

// A window from a stored layout starts with its charts, heights, bar count and panels, and its
// grid; the next window starts from the run's own charts again.
TEST(StkChartViewEntries, AWindowFromALayoutStartsWithItsChartsAndPanelsAndTheNextWithTheRunsCharts)
{
    CViewTestWorld world;
    const std::string runCharts = world.Settings().Charts;
    const int runCount = world.Settings().NumCharts;
    CLayoutItem item;
    item.m_strPaneList = "MA;KDJ";
    item.m_nChartCount = 2;
    item.m_fPaneRatio[0] = 0.75f;
    item.m_fPaneRatio[1] = 0.25f;
    item.m_nVisibleBars = 150;
    // Bit 2, the information panel, is left out, which is why m_bInfoPanelWanted is expected to be
    // FALSE below.
    item.m_dwFlags = 8 | 4;  // the queue strip and the browse grid, no information panel
    item.m_nBrowseKind = CStkChartBrowse::LAYOUT_PERIODS;
    item.m_nInfoSplitX = 230;
    item.m_nPeriod = 8;
    // The defaults are read while a window is being made, so they are set just before it and
    // withdrawn directly after. If they stayed, the window made last in this test would start from
    // the layout too.
    ApplyChartLayoutDefaults(&item);
    {
        CChartWindow window;
        ApplyChartLayoutDefaults(nullptr);
        CStkChartView& view = window.View();
        ASSERT_EQ(view.m_charts.size(), 2u);
        EXPECT_EQ(view.m_strCharts, "MA;KDJ");
        EXPECT_NEAR(view.m_charts[0]->m_fHeightRatio, 0.75f, 1e-4f);
        EXPECT_EQ(view.m_nPrefBarCount, 150);
        EXPECT_FALSE(view.m_bInfoPanelWanted);
        EXPECT_TRUE(view.m_bQueueWanted);
        EXPECT_EQ(view.m_nInfoWidth, 230);
        const StkHandle stk = MakeStk("2330");
        view.SetPageList(&item, {stk});
        view.SetViewStock(stk);
        view.m_bStockSet = TRUE;
        // The charts and widths were taken at creation; the browse grid comes with this call,
        // after the view has its page list and its security.
        view.ApplyLayoutFields(item);
        EXPECT_TRUE(view.IsBrowseMode());
        EXPECT_EQ(view.GetBrowseGrid()->GetLayout(), CStkChartBrowse::LAYOUT_PERIODS);
    }
    // The block has ended, so the first window is already closed: neither its making nor its
    // closing has written the layout's charts into the run's settings.
    EXPECT_EQ(world.Settings().Charts, runCharts);
    EXPECT_EQ(world.Settings().NumCharts, runCount);
    CChartWindow next;
    EXPECT_EQ(next.View().m_strCharts.substr(0, 2), runCharts.substr(0, 2));
    EXPECT_NE(next.View().m_nPrefBarCount, 150);
}

TEST(StkChartViewEntries, AWindowFromALayoutTakesBackTheLockTheAxisSettingAndThePeriod)
{
    // The item outlives the first bed, which is gone before the second is made, so the record is
    // the one thing handed from window to window.
    CLayoutItem item;
    {
        CEntryBed bed;
        CStkChartView& view = bed.View();
        view.ShowStock(bed.Stk("2330"), nullptr, FALSE, FALSE);
        view.SetPeriod(9, TRUE);
        view.SetLocked(TRUE);
        view.m_bTodayMinutes = TRUE;
        view.SetAxisFollowCandles(1);
        view.SaveState(item);
    }
    CEntryBed bed;
    CStkChartView& view = bed.View();
    // The security comes first: once the layout has locked the view, ShowStock would do nothing.
    view.ShowStock(bed.Stk("2330"), nullptr, FALSE, FALSE);
    // Taken before the layout is applied, as the padlock is recognised by the frame's icon having
    // changed.
    const HICON unlocked = view.GetParentFrame()->GetIcon(TRUE);
    view.ApplyLayoutFields(item);
    EXPECT_TRUE(view.m_bLocked);
    EXPECT_NE(view.GetParentFrame()->GetIcon(TRUE), unlocked) << "the padlock";
    EXPECT_TRUE(view.m_bTodayMinutes);
    EXPECT_TRUE(view.m_pYAxis->m_bCandlesOnly);
    // The period is restored although the same record also sets the lock.
    EXPECT_EQ(view.m_nPeriod, 9);
}

TEST(StkChartViewEntries, TheLockCommandTogglesTheLockAndTheFramesIcon)
{
    CEntryBed bed;
    CStkChartView& view = bed.View();
    CWnd* frame = view.GetParentFrame();
    ASSERT_NE(frame, nullptr);
    bed.Command(ID_LOCK_STOCK);
    EXPECT_TRUE(view.m_bLocked);
    // Kept for comparison after the second command. The locked icon must exist and differ from the
    // one shown after unlocking; the test does not say what that one is.
    const HICON locked = frame->GetIcon(TRUE);
    bed.Command(ID_LOCK_STOCK);
    EXPECT_FALSE(view.m_bLocked);
    EXPECT_NE(locked, nullptr);
    EXPECT_NE(frame->GetIcon(TRUE), locked);
}

// A window laid out narrow for a moment (while it is made) shows a narrower information panel
// and keeps the panel's width for the layout; a stored width too narrow to read starts as the
// default, and the panel's command gives it back too.
TEST(StkChartViewEntries, ANarrowMomentKeepsThePanelsWidthAndAnUnreadableWidthIsTheDefaultAgain)
{
    CViewTestWorld world;
    const struct {
        int stored;
        // 50 is narrow but still accepted, while 12 and 0 are replaced by the default, so the
        // limit lies above 12 and not above 50.
        int started;
    } widths[] = {{230, 230}, {50, 50}, {12, CChartViewDefaults::kDefaultInfoWidth}, {0, CChartViewDefaults::kDefaultInfoWidth}};
    for (const auto& w : widths) {
        SCOPED_TRACE(w.stored);
        // InfoWidth returns a reference to a value shared by new windows, so it is set before the
        // window is made.
        CChartViewDefaults::InfoWidth() = w.stored;
        CChartWindow window;
        EXPECT_EQ(window.View().m_nInfoWidth, w.started);
    }

    CChartViewDefaults::InfoWidth() = 230;
    CChartWindow window;
    CStkChartView& view = window.View();
    view.m_bInfoPanelWanted = TRUE;
    view.LayoutCharts(CRect(0, 0, 120, 300));
    // In 120 pixels the charts keep their minimum and the panel gets the rest. Just the drawn
    // rectangle shrinks: m_nInfoWidth stays 230, so the next, wider layout and the saved record
    // have the full width again.
    EXPECT_EQ(view.m_rcInfo.Width(), 120 - CStkChartView::kMinChartsWidth);
    view.LayoutCharts(CRect(0, 0, 600, 400));
    EXPECT_EQ(view.m_rcInfo.Width(), 230);
    CLayoutItem item;
    view.SaveState(item);
    EXPECT_EQ(item.m_nInfoSplitX, 230);

    // The same rule at a later moment: with the panel off and a width of 12, the command that
    // shows it first replaces the width by the default.
    view.m_nInfoWidth = 12;
    view.m_bInfoPanelWanted = FALSE;
    view.SendMessage(WM_COMMAND, ID_INFO_PANEL, 0);
    EXPECT_TRUE(view.m_bInfoPanelWanted);
    EXPECT_EQ(view.m_nInfoWidth, CChartViewDefaults::kDefaultInfoWidth);
}
