/*
 * Builds a chart view inside a test window and checks what it works out: corrected settings,
 * charts made from a layout string, height shares, rectangles, hit tests, axis width and painted
 * pixels. A test makes its CViewTestWorld first and the window after it, because the view reads
 * the shared defaults while it is built. Layout tests go through Rebuild, SetRow, ApplyChartRatios
 * and LayoutCharts in that order: the charts must exist before they get shares, and the shares
 * before rectangles follow from them. The printing flag and the current-view pointers are static,
 * so a value left in them reaches later tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkDynaChart.h"
#include "chart/StkMainChart.h"
#include "chartview/tests/ChartViewTestSupport.h"
#include "platform/ui/ClientDC.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

namespace {

// Takes the first group of each chart in stacking order. A main chart without an indicator gives
// an empty string, which is why the expected list for "K" is one empty name and not an empty list.
std::vector<std::string> GroupNames(const CStkChartView& view)
{
    std::vector<std::string> names;
    for (const CStkChart* pChart : view.m_charts)
        names.push_back(pChart->GetFirstGroupName());
    return names;
}

// Writes the weights into the shared row for n charts, which ApplyChartRatios reads later. Entries
// after the given ones keep their values, and the caller keeps the list within the row's length.
void SetRow(int n, const std::vector<float>& weights)
{
    float* row = CChartViewDefaults::HeightRow(n);
    for (size_t i = 0; i < weights.size(); ++i)
        row[i] = weights[i];
}

std::vector<CRect> ChartRects(const CStkChartView& view)
{
    std::vector<CRect> rects;
    for (const CStkChart* pChart : view.m_charts)
        rects.push_back(pChart->GetRect());
    return rects;
}

}  // namespace

TEST(StkChartView, SettingsOutOfRangeAreCorrected)
{
    struct tagCASE {
        int period, queue;
        int wantPeriod, wantQueue;
    };
    // The cases sit on both sides of each limit. A period below 1 becomes 1, but one above 14
    // becomes 8 and not 14. A queue height outside 30 to 400 becomes 100, so 29 and 401 give the
    // same result while 30 and 400 stay.
    const tagCASE cases[] = {{0, 29, 1, 100}, {15, 401, 8, 100}, {1, 30, 1, 30}, {14, 400, 14, 400}, {-3, 250, 1, 250}};
    for (const tagCASE& c : cases) {
        CViewTestWorld world;
        // Both defaults have to be in place before the window is made, since nothing after its
        // construction asks the view to read them again.
        CChartViewDefaults::Get().nPeriod = c.period;
        CChartViewDefaults::QueueHeight() = c.queue;
        CChartWindow window;
        const CStkChartView& view = window.View();
        EXPECT_EQ(view.m_nPeriod, c.wantPeriod) << c.period;
        // The corrected period goes back into the shared defaults too, so 15 is 8 there as well as
        // in the view.
        EXPECT_EQ(CChartViewDefaults::Get().nPeriod, c.wantPeriod) << c.period;
        // Intraday mode follows the period after correction: 0 and -3 become 1 and therefore
        // switch it on.
        EXPECT_EQ(view.m_bDyna, c.wantPeriod == 1) << c.period;
        EXPECT_EQ(view.m_nQueueHeight, c.wantQueue) << c.queue;
    }
}

TEST(StkChartView, ChartsAreBuiltFromTheLayoutString)
{
    struct tagCASE {
        const char* layout;
        int count;
        std::vector<std::string> groups;  // of each chart, the main chart's first
        const char* explorationLayer;
        const char* saved;
    };
    // Semicolons separate charts and commas the fields of one chart. A sub-chart entry that is
    // empty or unknown falls back to VOL, as in "K;;MACD", while an unknown field of the main
    // chart is dropped. A list shorter than the count is not padded: "K" with a count of 3 gives
    // one chart.
    const tagCASE cases[] = {
        {"K", 3, {""}, nullptr, "K"},
        {"MA,KDJX|1;MACD;NOSUCH", 3, {"MA", "MACD", "VOL"}, "KDJX", "MA,KDJX|1;MACD;VOL"},
        {"K,NOSUCH|1,MA;KDJ", 2, {"MA", "KDJ"}, nullptr, "MA;KDJ"},   // a field without "|" is an indicator
        {"MA;VOL;KDJ;MACD", 2, {"MA", "VOL"}, nullptr, "MA;VOL"},       // entries past the count are not charts
        {"K;;MACD", 3, {"", "VOL", "MACD"}, nullptr, "K;VOL;MACD"},
    };
    // One view serves all the cases, so a rebuild also has to clear what the case before left:
    // after KDJX filled the exploration layer, the next layout expects it empty.
    CViewTestWorld world;
    CChartWindow window;
    CStkChartView& view = window.View();
    for (const tagCASE& c : cases) {
        Rebuild(view, c.layout, c.count);
        EXPECT_EQ(GroupNames(view), c.groups) << c.layout;
        EXPECT_EQ(view.m_nChartCount, static_cast<int>(c.groups.size())) << c.layout;
        const CFormula* layer = view.GetLayerFormula(CStkChartView::LAYER_EXPLORATION);
        // A dash stands for "no formula" on both sides, which keeps a null pointer out of the
        // string comparison.
        EXPECT_EQ(layer ? layer->m_strName : "-", c.explorationLayer ? c.explorationLayer : "-") << c.layout;
        EXPECT_EQ(view.m_pMainChart, view.m_charts[0]);
        for (size_t i = 1; i < view.m_charts.size(); ++i) {
            EXPECT_EQ(view.m_charts[i]->m_pXAxis, static_cast<CChartAxis*>(view.m_pXAxis)) << c.layout;  // shared time axis
            EXPECT_EQ(view.m_charts[i]->m_pLinked, view.m_pMainChart) << c.layout;
        }
        // The last chart is the selected one.
        EXPECT_EQ(view.m_nActiveChart, view.m_nChartCount >= 2 ? view.m_nChartCount - 1 : 0) << c.layout;
        EXPECT_EQ(view.m_charts.back()->m_bSelected, view.m_nChartCount >= 2) << c.layout;
        // Saving writes the charts that were really built, not the string that was read:
        // "MA;VOL;KDJ;MACD" with a count of 2 comes back as "MA;VOL". The view's copy, the
        // settings string and the settings count have to agree.
        view.SaveChartLayout();
        EXPECT_EQ(view.m_strCharts, c.saved) << c.layout;
        EXPECT_EQ(world.Settings().Charts, c.saved) << c.layout;
        EXPECT_EQ(world.Settings().NumCharts, view.m_nChartCount) << c.layout;
    }
}

// Applying a formula of the layout string goes by its kind: an indicator is a group of the main
// chart, the others fill their layer, which the saved layout lists in layer order.
TEST(StkChartView, MainChartFormulasGoByTheirKind)
{
    struct tagCASE {
        int kind;
        const char* name;
        int layer;  // -1: a group of the main chart
    };
    const tagCASE cases[] = {
        {FML_INDICATOR, "F0", -1},
        {FML_EXPLORATION, "F1", CStkChartView::LAYER_EXPLORATION},
        {FML_TRADESYSTEM, "F2", CStkChartView::LAYER_TRADE},
        {FML_CANDLESFORM, "F3", CStkChartView::LAYER_COLORK},
    };
    CViewTestWorld world({{FML_INDICATOR, "F0"}, {FML_EXPLORATION, "F1"}, {FML_TRADESYSTEM, "F2"},
                          {FML_CANDLESFORM, "F3"}, {FML_INDICATOR, "VOL"}});
    CChartWindow window;
    CStkChartView& view = window.View();
    for (const tagCASE& c : cases) {
        // The exploration case becomes "K,F1|1": the plain candles, then a field whose number
        // after the bar is the formula's kind.
        const std::string layout = "K," + std::string(c.name) + "|" + std::to_string(c.kind);
        Rebuild(view, layout, 1);
        EXPECT_EQ(view.m_pMainChart->GetFirstGroupName(), c.layer < 0 ? c.name : "") << layout;
        // Going through every layer also catches a formula that lands in the wrong one or is left
        // over from the case before.
        for (int layer = 0; layer < CStkChartView::LAYER_COUNT; ++layer) {
            const CFormula* formula = view.GetLayerFormula(layer);
            EXPECT_EQ(formula != nullptr, layer == c.layer) << layout << " layer " << layer;
        }
        view.SaveChartLayout();
        // An indicator replaces "K" and is saved without its kind, so the string shrinks to "F0".
        // A layer formula leaves the main chart without a group, so "K" stays in front and the
        // whole string returns unchanged.
        EXPECT_EQ(view.m_strCharts, c.layer < 0 ? std::string(c.name) : layout) << layout;
    }
    // All three layers, listed in any order, are written back as exploration, trade, colour.
    Rebuild(view, "F0,F3|3,F2|2,F1|1", 1);
    view.SaveChartLayout();
    EXPECT_EQ(view.m_strCharts, "F0,F1|1,F2|2,F3|3");
}

TEST(StkChartView, AMissingVolumeIndicatorShrinksTheChartCount)
{
    // This library has no VOL, so the unknown second entry has nothing to fall back to and is left
    // out. MACD moves up to index 1, and the count drops from 3 to 2 in the view and in the saved
    // settings.
    CViewTestWorld world({{FML_INDICATOR, "MA"}, {FML_INDICATOR, "MACD"}});
    CChartWindow window;
    CStkChartView& view = window.View();
    Rebuild(view, "MA;NOSUCH;MACD", 3);
    EXPECT_EQ(GroupNames(view), (std::vector<std::string>{"MA", "MACD"}));
    EXPECT_EQ(view.m_nChartCount, 2);
    view.SaveChartLayout();
    EXPECT_EQ(world.Settings().NumCharts, 2);
}

TEST(StkChartView, HeightRowsBecomeShares)
{
    CViewTestWorld world;
    CChartWindow window;
    CStkChartView& view = window.View();
    Rebuild(view, "MA;MACD;KDJ", 3);
    view.LayoutCharts(CRect(0, 0, 600, 300));

    struct tagCASE {
        std::vector<float> row;
        // When set, the call rewrites the row relative to its first entry; otherwise the row keeps
        // its weights apart from the corrected ones.
        bool fromLayout;
        std::vector<float> shares;
        std::vector<float> storedRow;  // the first four entries afterwards
    };
    // A weight of zero or less is replaced by 0.2 before the sum is taken: 1, 0 and 0.5 become 1,
    // 0.2 and 0.5, which add up to 1.7. In the last case 0.6, 0.3 and 0.1 are divided by 0.6 and
    // stored as 1, 0.5 and 1/6, and the fourth entry, beyond the three charts, becomes 1.
    const tagCASE cases[] = {
        {{1.0f, 0.5f, 0.5f, 1.0f}, false, {0.5f, 0.25f, 0.25f}, {1.0f, 0.5f, 0.5f, 1.0f}},
        {{1.0f, 0.0f, 0.5f, 1.0f}, false, {1.0f / 1.7f, 0.2f / 1.7f, 0.5f / 1.7f}, {1.0f, 0.2f, 0.5f, 1.0f}},
        {{1.0f, -1.0f, 0.0f, 1.0f}, false, {1.0f / 1.4f, 0.2f / 1.4f, 0.2f / 1.4f}, {1.0f, 0.2f, 0.2f, 1.0f}},
        {{0.6f, 0.3f, 0.1f, 0.7f}, true, {0.6f, 0.3f, 0.1f}, {1.0f, 0.5f, 1.0f / 6.0f, 1.0f}},
    };
    for (const tagCASE& c : cases) {
        SetRow(3, c.row);
        CChartViewDefaults::Get().bFromLayout = c.fromLayout;
        view.ApplyChartRatios();
        for (size_t i = 0; i < c.shares.size(); ++i)
            EXPECT_NEAR(view.m_charts[i]->m_fHeightRatio, c.shares[i], 1e-6f) << "chart " << i << " of " << c.row[1];
        const float* row = CChartViewDefaults::HeightRow(3);
        for (size_t i = 0; i < c.storedRow.size(); ++i)
            EXPECT_NEAR(row[i], c.storedRow[i], 1e-6f) << "entry " << i << " of " << c.row[1];
        // The flag holds for one call. Left set, it would have the next call treat ordinary
        // weights the same way.
        EXPECT_FALSE(CChartViewDefaults::Get().bFromLayout);
    }
    // The rewritten row, read as weights, gives the same shares again.
    view.ApplyChartRatios();
    // The stored weights add up to 1 + 0.5 + 1/6, about 1.667. One part of that is 0.6 and 1/6 of
    // a part is 0.1, so dividing by the first entry has lost nothing.
    EXPECT_NEAR(view.m_charts[0]->m_fHeightRatio, 0.6f, 1e-6f);
    EXPECT_NEAR(view.m_charts[2]->m_fHeightRatio, 0.1f, 1e-6f);
}

TEST(StkChartView, ChartsAreStackedWithOneSharedRowAndAMaximisedSubChart)
{
    CViewTestWorld world;
    CChartWindow window;
    CStkChartView& view = window.View();
    Rebuild(view, "MA;MACD;KDJ", 3);
    SetRow(3, {1.0f, 0.5f, 0.5f});
    view.ApplyChartRatios();
    // A fixed title height makes the expected rows exact: it is the height a sub-chart keeps while
    // another one is maximised.
    view.m_nTitleHeight = 15;
    COptionScope noBar(EOption::CommonIndicatorBar, 0.0f);

    struct tagCASE {
        BOOL maxChart;
        int which;
        std::vector<std::pair<int, int>> rows;  // first and last pixel row of each chart
    };
    // Neighbouring charts share one pixel row, so each chart starts on the row where the one above
    // ends. Weights 1, 0.5 and 0.5 split 300 rows into about 150, 75 and 75. With sub-chart 2
    // maximised the main chart keeps its half, sub-chart 1 shrinks to rows 150 to 165, and the
    // rest down to 299 goes to sub-chart 2.
    const tagCASE cases[] = {
        {FALSE, 0, {{0, 151}, {151, 225}, {225, 299}}},
        {TRUE, 2, {{0, 150}, {150, 165}, {165, 299}}},
        {TRUE, 1, {{0, 150}, {150, 284}, {284, 299}}},
    };
    for (const tagCASE& c : cases) {
        view.m_bMaxChart = c.maxChart;
        view.m_nMaxChart = c.which;
        view.LayoutCharts(CRect(0, 0, 600, 300));
        const std::vector<CRect> rects = ChartRects(view);
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_EQ(rects[i].top, c.rows[i].first) << "chart " << i << " max " << c.which;
            // A rectangle's bottom is exclusive, so the last row that belongs to the chart is one
            // less.
            EXPECT_EQ(rects[i].bottom - 1, c.rows[i].second) << "chart " << i << " max " << c.which;
            EXPECT_EQ(rects[i].Width(), view.m_rcCharts.Width());
        }
    }
}

TEST(StkChartView, WidthsOfThePanelAndTheStripsBelow)
{
    CViewTestWorld world;
    CChartWindow window;
    CStkChartView& view = window.View();
    const int title = view.m_nTitleHeight;
    struct tagCASE {
        int width, height;
        BOOL queue, bar, dyna;
        int infoWidth;
        int chartsRight, chartsBottom, queueTop;  // queueTop -1: no queue strip
    };
    // The charts keep 80 columns before the panel gets any: 100 wide leaves the panel 20, and 60
    // wide leaves it none. The indicator bar takes one title height from the charts. The queue
    // strip takes 100 rows but only if 30 remain for the charts, so it appears at a height of 130
    // and not at 129.
    const tagCASE cases[] = {
        {100, 300, FALSE, FALSE, FALSE, 20, 80, 300, -1},
        {500, 300, FALSE, FALSE, FALSE, 200, 300, 300, -1},
        {60, 300, FALSE, FALSE, FALSE, 0, 60, 300, -1},        // never negative
        {500, 300, FALSE, TRUE, FALSE, 200, 300, 300 - title, -1},
        {500, 300, TRUE, TRUE, FALSE, 200, 300, 200 - title, 201},
        {500, 300, TRUE, TRUE, TRUE, 200, 300, 200, 201},      // no bar in intraday mode
        {500, 129, TRUE, FALSE, FALSE, 200, 300, 129, -1},     // too low for the queue strip
        {500, 130, TRUE, FALSE, FALSE, 200, 300, 30, 31},
    };
    for (const tagCASE& c : cases) {
        COptionScope bar(EOption::CommonIndicatorBar, c.bar ? 1.0f : 0.0f);
        view.m_nInfoWidth = 200;
        view.m_bQueueWanted = c.queue;
        view.m_bDyna = c.dyna;
        view.LayoutCharts(CRect(0, 0, c.width, c.height));
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
        // A narrow view shows a narrower panel; the panel's own width stays for when there is room.
        EXPECT_EQ(view.m_nInfoWidth, 200) << what;
        EXPECT_EQ(view.m_rcInfo, CRect(c.width - c.infoWidth, 0, c.width, c.height)) << what;
        EXPECT_EQ(view.m_rcCharts, CRect(0, 0, std::min(c.chartsRight, c.width - c.infoWidth), c.chartsBottom)) << what;
        EXPECT_EQ(view.m_nChartsWidth, view.m_rcCharts.Width()) << what;
        EXPECT_EQ(view.m_rcIndiBar.top, c.chartsBottom) << what;
        // The bar's rectangle fills what lies between the charts and the queue strip or the view's
        // lower edge. When no bar is shown both edges meet, as with 300 and 300 in the first case,
        // so the rectangle has no height.
        EXPECT_EQ(view.m_rcIndiBar.bottom, c.queueTop < 0 ? c.height : c.height - view.m_nQueueHeight) << what;
        EXPECT_EQ(view.m_bQueue, c.queueTop >= 0) << what;
        if (c.queueTop >= 0) {
            // The strip starts one row below the charts' limit and ends one column before their
            // right edge: with 300 rows and 100 for the queue it begins at 201, not 200.
            EXPECT_EQ(view.m_rcQueue, CRect(0, c.queueTop, view.m_rcCharts.right - 1, c.height)) << what;
        }
        if (c.dyna) {
            EXPECT_EQ(view.m_pDynaChart->GetRect(), view.m_rcCharts) << what;
        }
    }
    view.m_bDyna = FALSE;
}

TEST(StkChartView, HitTestsFindChartsAxesAndSplitters)
{
    CViewTestWorld world;
    CChartWindow window;
    CStkChartView& view = window.View();
    Rebuild(view, "MA;MACD;KDJ", 3);
    SetRow(3, {1.0f, 0.5f, 0.5f});
    view.ApplyChartRatios();
    view.m_bQueueWanted = TRUE;
    view.LayoutCharts(CRect(0, 0, 600, 500));
    const CRect main = view.m_charts[0]->GetRect();
    const CRect middle = view.m_charts[1]->GetRect();
    const CRect last = view.m_charts[2]->GetRect();
    const CRect axis = view.m_charts[0]->m_rcYAxis;
    const CRect subAxis = view.m_charts[1]->m_rcYAxis;
    // The points below are counted from the shared row, so the test stops here if the two charts
    // do not overlap by exactly one.
    ASSERT_EQ(main.bottom - 1, middle.top);

    EXPECT_EQ(view.ChartFromPoint(CPoint(10, middle.top)), view.m_charts[0]);  // the shared row
    EXPECT_EQ(view.ChartFromPoint(CPoint(10, middle.top + 1)), view.m_charts[1]);
    // The right edge is exclusive: this column is the first one past the charts and belongs to
    // none of them.
    EXPECT_EQ(view.ChartFromPoint(CPoint(main.right, 10)), nullptr);
    EXPECT_EQ(view.ChartIndexFromPoint(CPoint(10, last.bottom - 1), 1), 2);

    struct tagAXIS {
        CPoint pt;
        int want;
    };
    // The main chart's axis does not answer in the 20 rows at either end: 19 rows down misses and
    // 20 hits, and the same holds from the bottom. A sub-chart's axis answers one row below its
    // top. The result is the chart's index, or -1.
    const tagAXIS axes[] = {
        {{axis.left, axis.top + 19}, -1}, {{axis.left, axis.top + 20}, 0},
        {{axis.right - 1, axis.bottom - 21}, 0}, {{axis.left, axis.bottom - 20}, -1},
        {{subAxis.left, subAxis.top + 1}, 1}, {{axis.left - 1, axis.top + 40}, -1},
    };
    for (const tagAXIS& c : axes)
        EXPECT_EQ(view.YAxisFromPoint(c.pt), c.want) << c.pt.x << "," << c.pt.y;

    struct tagSPLIT {
        CPoint pt;
        BOOL queue;
        BOOL want;
        int row;
    };
    const int q = view.m_rcQueue.top;
    // A splitter reaches two rows to either side of the boundary, so an offset of 2 hits and 3
    // misses. The row reported is the index of the chart above it. The queue strip's splitter is
    // asked for separately through the flag, and no row is checked for it.
    const tagSPLIT splits[] = {
        {{10, main.bottom - 2}, FALSE, TRUE, 0}, {{10, main.bottom + 2}, FALSE, TRUE, 0},
        {{10, main.bottom + 3}, FALSE, FALSE, -1}, {{10, middle.bottom + 2}, FALSE, TRUE, 1},
        {{10, last.bottom}, FALSE, FALSE, -1},    // never under the last chart
        {{10, q - 2}, TRUE, TRUE, -1}, {{10, q + 2}, TRUE, TRUE, -1}, {{10, q + 3}, TRUE, FALSE, -1},
    };
    for (const tagSPLIT& c : splits) {
        // Reset for each point, so a miss cannot be mistaken for the row found by an earlier hit.
        view.m_nSplitRow = -1;
        EXPECT_EQ(view.RowSplitterFromPoint(c.pt, c.queue), c.want) << c.pt.y;
        if (!c.queue) {
            EXPECT_EQ(view.m_nSplitRow, c.row) << c.pt.y;
        }
    }

    // The column splitter covers eight columns around the charts' right edge, from 4 to the left
    // up to 3 to the right.
    const int x = view.m_nChartsWidth;
    for (const auto& [dx, want] : std::vector<std::pair<int, BOOL>>{{-5, FALSE}, {-4, TRUE}, {3, TRUE}, {4, FALSE}})
        EXPECT_EQ(view.ColumnSplitterHit(CPoint(x + dx, 250), FALSE), want) << dx;
}

TEST(StkChartView, TheAxisFitsThePriceInOneExtraPass)
{
    CViewTestWorld world;
    CChartWindow window;
    CStkChartView& view = window.View();
    // The axis width is counted in digits of the chart's own font, so the digit is measured here
    // and the expectations hold whatever font the machine supplies.
    int digit = 0;
    {
        CClientDC dc(&view);
        CFont* pOld = dc.SelectObject(&ChartTextFont());
        digit = dc.GetTextExtent("8").cx;
        // The earlier font goes back before the device context is destroyed, the usual GDI rule
        // for selected objects.
        dc.SelectObject(pOld);
    }
    // Before any price is known the axis has room for seven digits and 3 pixels more.
    EXPECT_EQ(view.m_nAxisWidth, 7 * digit + 3);
    EXPECT_EQ(view.m_nAxisWidthBase, 7 * digit + 3);

    auto stk = std::make_shared<CStk>();
    stk->SetCode("2330");
    stk->GetReport().fPrevClose = 123456.0f;
    stk->GetReport().fLast = 123457.0f;
    view.SetViewStock(stk);
    view.m_bDyna = TRUE;
    const std::string label = view.m_pDynaChart->m_pYAxis->FormatAxisValue(123456.0f, 123456.0f, 0, FALSE);
    // Seven digits are the minimum and a longer label widens the axis, with 4 pixels added here
    // instead of 3. A label of nine characters gives nine digit widths plus 4.
    const int want = digit * std::max<int>(7, static_cast<int>(label.size())) + 4;
    const int passes = view.m_nLayoutPasses;
    view.FitAxisWidth(123456.0f);
    EXPECT_EQ(view.m_nAxisWidth, want);
    EXPECT_EQ(view.m_nLayoutPasses, passes + 1);
    BITMAP label_bits{};
    ASSERT_TRUE(view.m_pbmValueLabel->GetBitmap(&label_bits));
    EXPECT_EQ(label_bits.bmWidth, want);  // the value label's background follows the width
    view.FitAxisWidth(123456.0f);  // unchanged: no layout
    EXPECT_EQ(view.m_nLayoutPasses, passes + 1);
    // This adds exactly one pass, its own. If the fitting inside asked for another layout although
    // the width had not changed, the count would rise by two.
    view.RecalcLayout();           // the fitting inside finds the width unchanged
    EXPECT_EQ(view.m_nLayoutPasses, passes + 2);
    EXPECT_EQ(view.m_pDynaChart->GetRect(), view.m_rcCharts);
    view.m_bDyna = FALSE;
}

namespace {

constexpr COLORREF kMarker = RGB(1, 2, 3);

// Qt keeps red in the high byte and COLORREF in the low one, so the channels are taken apart and
// packed again. Alpha is dropped.
COLORREF PixelAt(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

int CountOf(const QImage& image, COLORREF colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += PixelAt(image, x, y) == colour;
    return n;
}

}  // namespace

TEST(StkChartView, PaintsNothingWithoutASecurityAndEveryChartFrameWithOne)
{
    CViewTestWorld world;
    COptionScope bar(EOption::CommonIndicatorBar, 1.0f);
    CChartWindow window(700, 460);
    CStkChartView& view = window.View();
    world.Library().m_aHot = {world.Library().FindFormula("MA", FML_INDICATOR), nullptr,
                              world.Library().FindFormula("MACD", FML_INDICATOR)};
    Rebuild(view, "MA;MACD;KDJ", 3);
    SetRow(3, {1.0f, 0.4f, 0.4f});
    view.ApplyChartRatios();
    // An empty client area would make the first count below compare 0 with 0 and pass without
    // proving anything.
    ASSERT_FALSE(view.m_rcClient.IsRectEmpty());
    const CRect client = view.m_rcClient;
    // Covering the client area with the marker before each drawing makes every pixel the view
    // leaves alone recognisable.
    auto fill = [&] {
        CClientDC dc(&view);
        dc.FillSolidRect(&client, kMarker);
    };
    auto draw = [&] {
        CClientDC dc(&view);
        view.OnDraw(&dc);
    };

    fill();
    draw();
    // Held by reference and read again after the second drawing, so it has to show the window's
    // current pixels.
    const QImage& image = window.Image();
    EXPECT_EQ(CountOf(image.copy(0, 0, client.Width(), client.Height()), kMarker), client.Width() * client.Height());

    view.SetViewStock(MakeStk("2330"));
    view.m_pMainChart->SetHisData(DayBars(60));
    // Sixty bars on a range up to 64 leave some room on the right. Scaling comes after the bars
    // and the range are set, so that it has both to work with.
    view.m_pXAxis->SetRangeF(0, 64);
    view.m_pMainChart->AutoScale(TRUE);
    fill();
    draw();
    window.Grab("chart-window");

    const COLORREF frame = ChartColor(CLR_AXIS_LINE);
    for (const CStkChart* pChart : view.m_charts) {
        const CRect rc = pChart->GetRect();
        // The side edges are probed at half height and the others five columns in, away from the
        // corners where two frame lines meet and either would give the colour.
        const int midY = (rc.top + rc.bottom) / 2;
        EXPECT_EQ(PixelAt(image, rc.left, midY), frame) << rc.top;
        EXPECT_EQ(PixelAt(image, rc.right - 1, midY), frame) << rc.top;
        EXPECT_EQ(PixelAt(image, rc.left + 5, rc.top), frame) << rc.top;
        EXPECT_EQ(PixelAt(image, rc.left + 5, rc.bottom - 1), frame) << rc.top;
        EXPECT_EQ(PixelAt(image, pChart->m_rcYAxis.left, midY), frame) << rc.top;
    }
    // The common-indicator bar is painted under the charts; the panel's column is left to it.
    const CRect& strip = view.m_rcIndiBar;
    EXPECT_EQ(strip.top, view.m_rcCharts.bottom);
    EXPECT_EQ(PixelAt(image, strip.left, strip.top + 2), frame);
    EXPECT_EQ(PixelAt(image, strip.left + 3, strip.top + 2), ChartColor(CLR_CHART_BACK));
    // Two tabs: the null entry takes no room; a separator after each.
    const int tab = view.m_nIndiTabWidth;
    ASSERT_GT(tab, 0);
    EXPECT_EQ(PixelAt(image, strip.left + tab, strip.top + 2), frame);
    EXPECT_EQ(PixelAt(image, strip.left + 2 * tab, strip.top + 2), frame);
    // Three hot entries would put a third separator here. Plain background shows that the null one
    // got no tab.
    EXPECT_EQ(PixelAt(image, strip.left + 3 * tab, strip.top + 2), ChartColor(CLR_CHART_BACK));
    EXPECT_EQ(PixelAt(image, view.m_rcInfo.left + 5, 5), kMarker);
    EXPECT_TRUE(view.m_bPainted);
}

TEST(StkChartView, APrintedPageWidensTheAxisToItsLongestLabel)
{
    CViewTestWorld world;
    CChartWindow window;
    CStkChartView& view = window.View();
    Rebuild(view, "MA;MACD", 2);
    auto stk = std::make_shared<CStk>();
    stk->SetCode("2330");
    stk->SetOwnDecimals(2);
    view.SetViewStock(stk);
    int unit = 0;
    {
        CClientDC dc(&view);
        CFont* pOld = dc.SelectObject(&ChartTextFont());
        // On a printed page each character is charged its own width and 4 pixels, not 4 pixels
        // once for the whole label.
        unit = dc.GetTextExtent("0").cx + 4;
        dc.SelectObject(pOld);
    }
    view.m_charts[0]->m_pYAxis->SetTicks({123456.5, 2.0});    // "123456.50"
    view.m_charts[1]->m_pYAxis->SetTicks({1.0e7, -3.0});      // "10000000"
    // The flag is static and applies to every view, so it has to be off again before the test
    // ends.
    CStkChartView::s_bPrinting = TRUE;
    view.LayoutCharts(CRect(0, 0, 600, 300));
    // "123456.50" has nine characters and "10000000" eight, so the main chart decides the width,
    // which the sub-chart's axis then shares. The base width remains the lower limit.
    EXPECT_EQ(view.m_nAxisWidth, std::max(view.m_nAxisWidthBase, 9 * unit));
    EXPECT_EQ(view.m_charts[1]->m_rcYAxis.Width(), view.m_nAxisWidth);
    CStkChartView::s_bPrinting = FALSE;
    view.LayoutCharts(CRect(0, 0, 600, 300));
    EXPECT_EQ(view.m_nAxisWidth, view.m_nAxisWidthBase);
}

TEST(StkChartView, AResizeLaysOutAgainAndEndsTheMaximisedChart)
{
    CViewTestWorld world;
    CChartWindow window(600, 400);
    CStkChartView& view = window.View();
    Rebuild(view, "MA;MACD;KDJ", 3);
    // Stands for a view that was maximised and painted, so that both flags have something to lose
    // when the size changes.
    view.m_bMaxChart = TRUE;
    view.m_nMaxChart = 2;
    view.m_bPainted = TRUE;
    CWnd* pFrame = view.GetParent();
    pFrame->MoveWindow(0, 0, 500, 350);
    // The size change reaches the view through the frame's events, so they are worked off before
    // anything is compared.
    PumpUiEvents();
    CRect client;
    view.GetClientRect(&client);
    EXPECT_EQ(view.m_rcClient, client);
    EXPECT_FALSE(view.m_bMaxChart);
    EXPECT_FALSE(view.m_bPainted);
    EXPECT_EQ(view.m_rcInfo.right, client.right);
    EXPECT_EQ(view.m_charts.back()->GetRect().bottom, view.m_rcCharts.bottom);
    EXPECT_EQ(view.m_nClientHeight, client.Height());
}

TEST(StkChartView, ItsDestructionClearsTheApplicationsPointersToIt)
{
    CViewTestWorld world;
    {
        CChartWindow window;
        CStkChartView::s_pCurrent = &window.View();
        CStkChartView::s_pLastFocused = &window.View();
    }
    EXPECT_EQ(CStkChartView::s_pCurrent, nullptr);
    EXPECT_EQ(CStkChartView::s_pLastFocused, nullptr);
    CChartWindow other;
    {
        CChartWindow window;
        CStkChartView::s_pCurrent = &window.View();
        // The closing view may clear only pointers to itself. This one names a different view that
        // is still alive and has to survive.
        CStkChartView::s_pLastFocused = &other.View();
    }
    EXPECT_EQ(CStkChartView::s_pLastFocused, &other.View());
    CStkChartView::s_pLastFocused = nullptr;
}
