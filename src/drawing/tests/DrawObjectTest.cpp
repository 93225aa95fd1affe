// Drawings: construction by kind, pixels and chart values through the axes, moving, sameness,
// the selection handles, and the store's lists: imports, texts, defaults, trend-line alerts
// and securities that arrive later.
#include "drawing/DrawObject.h"

#include <gtest/gtest.h>

#include "DrawingTestSupport.h"
#include "alerts/Alert.h"
#include "app/GlobalSettings.h"
#include "chart/ChartColors.h"
#include "chart/DateTimeAxis.h"
#include "chart/tests/ChartTestSupport.h"
#include "foundation/ProgramObject.h"
#include "settings/ColorEntries.h"

namespace {

// Checks single drawings first and then the store that keeps them in lists. The early tests build
// a drawing, attach it to axes of known scale where pixels matter, and compare its parallel arrays
// of pixels, bar positions, times and prices after each conversion. The later ones share the
// store, security data and handle of the DrawStoreTest fixture and follow lists, found by
// security, period and name, through import, adding, removing, alert registration and binding to a
// late security. Some steps set the modified flag by hand first, so that the effect of the next
// call on it can be seen.
constexpr int kDay = 8;
constexpr int kBars = 5;
constexpr int kPixelsPerBar = 100;

// Five day bars over x 0..400 (100 pixels a bar) and prices 0..300 over y 300..0.
struct tagAXES : tagTEST_AXES {
    // On this scale a position is x / 100 and a price is 300 - y, so pixel (100, 200) reads as bar
    // 1 at price 100.
    tagAXES() : tagTEST_AXES(kBars, kPixelsPerBar) {}
};


}  // namespace

TEST(DrawObject, NewDrawingsTakeTheirKindsAnchorsColoursRatiosAndSwitches)
{
    struct tagCASE {
        int kind;
        // Storage can exceed use: kinds 6, 18, 19 and 54 store two anchors but work with one.
        int points;     // stored
        int used;       // GetPointCount
        int params;
        // The first two integers are switches and flags for ratios follow them, so kind 6 has 13
        // ratios and 15 integers. Kinds 4 and 21 have parameters without flags and stay at 2.
        int intParams;
        // Room for flags does not mean they are set: kind 40 has five slots after the switches and
        // starts with none on.
        int enabled;    // ratio flags set
        int switch0;
        int colourEntry;
    };
    const tagCASE cases[] = {
        {3, 2, 2, 0, 2, 0, 0, CLR_DRAWING},     {4, 2, 2, 4, 2, 0, 0, CLR_DRAWING},
        {6, 2, 1, 13, 15, 13, 0, CLR_DRAWING},  {18, 2, 1, 0, 2, 0, 0, CLR_UP_BAR},
        {19, 2, 1, 0, 2, 0, 0, CLR_DOWN_BAR},   {21, 2, 2, 2, 2, 0, 0, CLR_DRAWING},
        {39, 2, 2, 0, 2, 0, 1, CLR_DRAWING},    {40, 2, 2, 5, 7, 0, 0, CLR_DRAWING},
        {45, 6, 6, 0, 2, 0, 0, CLR_DRAWING},    {51, 9, 9, 0, 2, 0, 0, CLR_DRAWING},
        {54, 2, 1, 17, 19, 17, 0, CLR_DRAWING}, {57, 7, 7, 0, 2, 0, 0, CLR_DRAWING},
        {63, 4, 4, 0, 2, 0, 0, CLR_DRAWING},    {30, 3, 3, 3, 5, 3, 0, CLR_DRAWING},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.kind);
        const CDrawObject d(c.kind);
        EXPECT_EQ(d.m_nPoints, c.points);
        EXPECT_EQ(d.GetPointCount(), c.used);
        EXPECT_EQ(d.m_nParams, c.params);
        EXPECT_EQ(d.m_nIntParams, c.intParams);
        // Flags lie in slots 2 to 19, 18 in all, because the end pointer is exclusive. Only slots
        // equal to 1 are counted.
        EXPECT_EQ(std::count(d.m_nIntParam + 2, d.m_nIntParam + 20, 1), c.enabled);
        EXPECT_EQ(d.m_nIntParam[0], c.switch0);
        EXPECT_EQ(d.m_crColor, ChartColor(c.colourEntry));
        EXPECT_EQ(d.m_nPenWidth, 1);
        EXPECT_EQ(d.m_bFreePrice[0], 1);
        // Looks at the last stored anchor rather than the last used one, so kind 6 is checked at
        // index 1 although it uses only index 0.
        EXPECT_EQ(d.m_fPrice[c.points - 1], 10.0f);
    }
    EXPECT_EQ(GetDrawToolName(1), "速阻線");
    EXPECT_EQ(GetDrawToolName(53), "解消點(神秘黑洞)");
    EXPECT_EQ(GetDrawToolName(65), "價格籤條");
    EXPECT_EQ(GetDrawToolName(66), "");
}

TEST(DrawObject, AnchorsConvertBetweenPixelsAndChartValues)
{
    tagAXES axes;
    CDrawObject d(DRAW_SEGMENT);
    // Positions, times and prices come from the axes, so they are attached before the first point
    // is set.
    axes.Attach(d);
    d.SetPoint(100, 200, 0);  // no price: the price under the mouse, still free
    EXPECT_EQ(d.m_nPlaced, 1);
    EXPECT_FLOAT_EQ(d.m_fPos[0], 1.0f);
    EXPECT_EQ(d.m_tTime[0], axes.Bar(1));
    EXPECT_FLOAT_EQ(d.m_fPrice[0], 100.0f);
    EXPECT_EQ(d.m_bFreePrice[0], 1);
    // A given price wins over the pixel: y 0 would read as 300, but 42.5 is stored and the anchor
    // is no longer free.
    d.SetPoint(300, 0, 1, 42.5f);
    EXPECT_EQ(d.m_nPlaced, 2);
    EXPECT_FLOAT_EQ(d.m_fPrice[1], 42.5f);
    EXPECT_EQ(d.m_bFreePrice[1], 0);

    // A drag moves the pixel only; the free price follows it at the next update.
    d.SetPointPixel(200, 100, 0);
    // Anchor 0 is free, so y 100 gives it 300 - 100 = 200. Anchor 1 has a fixed price and keeps
    // 42.5.
    d.PointsFromPixels();
    EXPECT_EQ(d.m_tTime[0], axes.Bar(2));
    EXPECT_FLOAT_EQ(d.m_fPrice[0], 200.0f);
    EXPECT_FLOAT_EQ(d.m_fPrice[1], 42.5f);

    // Moving shifts prices by the axis and fixes them.
    d.SetPoint(100, 200, 0);
    // Up by 50 pixels is up by 50 in price: 100 becomes 150, and the fixed 42.5 moves along to
    // 92.5.
    d.MoveBy(100, -50);
    EXPECT_EQ(d.m_pt[0], CPoint(200, 150));
    EXPECT_FLOAT_EQ(d.m_fPrice[0], 150.0f);
    EXPECT_FLOAT_EQ(d.m_fPrice[1], 92.5f);
    EXPECT_EQ(d.m_bFreePrice[0], 0);

    // From positions: the times of the bars.
    d.m_fPos[0] = 2.95f;
    // TRUE makes the positions the source instead of the times. Position 2.95 takes the time of
    // the nearest bar, 3, while the pixel keeps the fraction at x 295.
    ASSERT_TRUE(d.PixelsFromPoints(TRUE));
    EXPECT_EQ(d.m_tTime[0], axes.Bar(3));
    EXPECT_EQ(d.m_pt[0], CPoint(295, 150));
}

TEST(DrawObject, AnchorsFromTimesBeforeAfterAndBeyondTheBars)
{
    tagAXES axes;
    const time32_t before = axes.Bar(0) - 3 * 86400;
    // The last bar has index 4, so index 7 is three bars past the end.
    const time32_t future = axes.Bar(kBars + 2);

    CDrawObject early(DRAW_SEGMENT);
    axes.Attach(early);
    early.m_tTime[0] = before, early.m_fPrice[0] = 30;
    early.m_tTime[1] = axes.Bar(2), early.m_fPrice[1] = 60;
    // FALSE is returned because one anchor lies before the first bar. That anchor is held at
    // position 0, yet its pixels are still worked out: price 30 gives y 270 and price 60 gives y
    // 240.
    EXPECT_FALSE(early.PixelsFromPoints(FALSE));
    EXPECT_EQ(early.m_fPos[0], 0.0f);
    EXPECT_EQ(early.m_pt[0], CPoint(0, 270));
    EXPECT_EQ(early.m_pt[1], CPoint(200, 240));

    CDrawObject vertical(DRAW_VERTICAL);
    CDrawObject segment(DRAW_SEGMENT);
    for (CDrawObject* d : {&vertical, &segment}) {
        axes.Attach(*d);
        d->m_tTime[0] = d->m_tTime[1] = future;
        EXPECT_TRUE(d->PixelsFromPoints(FALSE));
    }
    // For a time past the bars the kind decides: a vertical line is held at the last bar, 4, while
    // a segment runs on to position 7 and x 700.
    EXPECT_EQ(vertical.m_fPos[0], kBars - 1.0f);
    EXPECT_EQ(segment.m_fPos[0], kBars + 2.0f);
    EXPECT_EQ(segment.m_pt[0].x, (kBars + 2) * kPixelsPerBar);
}

TEST(DrawObject, SamenessIsKindTimesAndPricesAndACopyIsSavedAndUnplaced)
{
    CDrawObject a(DRAW_SEGMENT);
    a.m_tTime[0] = 1000, a.m_fPrice[0] = 5;
    a.m_tTime[1] = 2000, a.m_fPrice[1] = 6;
    // Values a new copy must not take over, so that the resets below can be told from plain
    // copying.
    a.m_nPlaced = 2, a.m_nHitPoint = 1, a.m_bSaved = 0;
    CDrawObject b(&a);
    EXPECT_EQ(b.m_nPlaced, 0);
    EXPECT_EQ(b.m_nHitPoint, 0);
    EXPECT_EQ(b.m_bSaved, 1);
    // Colour and text take no part in the comparison, so changing them leaves the two the same.
    b.m_crColor = 0x123456;
    b.m_strText = "other";
    EXPECT_TRUE(a.IsSame(b));
    b.m_fPrice[1] = 6.01f;
    EXPECT_FALSE(a.IsSame(b));
    // A fresh copy of a, so that the kind is the only difference.
    CDrawObject c(&a);
    c.m_nKind = DRAW_LINE;
    EXPECT_FALSE(a.IsSame(c));
}

TEST(DrawObject, SelectionHandlesSitInsideThePlotAndASecondDrawErasesThem)
{
    CCanvas canvas(200, 100, RGB(0, 0, 0));
    CDrawObject d(DRAW_SEGMENT);
    // The first anchor is on the canvas but outside this rectangle, so its missing handle is due
    // to the plot and not to the canvas edge.
    d.m_rcPlot = CRect(20, 0, 180, 100);
    d.m_pt[0] = CPoint(10, 50);   // left of the plot: no handle
    d.m_pt[1] = CPoint(100, 50);
    // A deep copy, so that later painting cannot change the picture used for comparison.
    const QImage before = canvas.image().copy();
    d.DrawSelected(&canvas.dc());
    EXPECT_EQ(canvas.At(10, 50), RGB(0, 0, 0));
    EXPECT_NE(canvas.At(100, 50), RGB(0, 0, 0));
    // The second pass must restore each pixel exactly; this lets a selection be taken off without
    // repainting the chart.
    d.DrawSelected(&canvas.dc());
    EXPECT_EQ(canvas.image(), before);
}

TEST_F(DrawStoreTest, ImportsAppendOnlyNewDrawingsAndReplaceEmptiesTheListFirst)
{
    CStkDrawObjects other;
    // The folder is used as a plain prefix of the file name, so two stores can share one directory
    // without sharing a file.
    other.SetFolder(m_dir.Path() + "/other-");
    other.SetStkData(&m_data);
    CChartDrawObjects* source = other.Add(m_tsmc, kDay, "K");
    // Fixed times: a new drawing's anchors start at the current second.
    auto segment = [](float price) {
        // Times count for sameness, so two segments made in different seconds would not match and
        // the duplicate checks would fail at random.
        auto d = std::make_unique<CDrawObject>(DRAW_SEGMENT);
        d->m_tTime[0] = d->m_tTime[1] = 1718582400;
        d->m_fPrice[0] = price;
        return d;
    };
    for (float price : {5.0f, 6.0f})
        source->Add(segment(price));
    ASSERT_TRUE(other.Save());
    const std::string path = other.GetFilePath();
    const std::string bytes = ReadBytes(path);

    CChartDrawObjects* mine = m_drawings.Add(m_tsmc, kDay, "K");
    mine->Add(segment(5.0f));  // the same as the first imported one
    // The two flags are replace and temporary. Appending 5 and 6 to a list that holds 5 adds only
    // the second, which makes two.
    ASSERT_TRUE(m_drawings.ImportFile(path, FALSE, FALSE));
    EXPECT_EQ(mine->GetCount(), 2);
    EXPECT_EQ(mine->m_bImported, 1);
    EXPECT_EQ(m_drawings.m_bModified, 1);
    ASSERT_TRUE(m_drawings.ImportFile(path, FALSE, FALSE));
    EXPECT_EQ(mine->GetCount(), 2);

    // This line is not in the file, so the replacing import has to drop it: three drawings become
    // two.
    mine->Add(std::make_unique<CDrawObject>(DRAW_LINE));
    // Cleared so that the check below shows a temporary import leaving the store unmodified.
    m_drawings.m_bModified = 0;
    ASSERT_TRUE(m_drawings.ImportFile(path, TRUE, TRUE));
    ASSERT_EQ(mine->GetCount(), 2);
    EXPECT_EQ(mine->GetAt(1)->m_fPrice[0], 6.0f);
    EXPECT_EQ(mine->GetSavedCount(), 0);  // a temporary import
    EXPECT_EQ(m_drawings.m_bModified, 0);
    EXPECT_EQ(m_drawings.GetListCount(), 1);
    // The imported file is only read.
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(DrawStoreTest, TitleAndDetailsOfAList)
{
    CChartDrawObjects* list = m_drawings.Add(m_tsmc, kDay, "K");
    auto d = std::make_unique<CDrawObject>(DRAW_SEGMENT);
    d->m_tTime[0] = LocalTime(2024, 6, 17, 9, 5), d->m_fPrice[0] = 600.5f;
    d->m_tTime[1] = LocalTime(2024, 6, 18, 13, 30), d->m_fPrice[1] = 12.25f;
    list->Add(std::move(d));
    auto up = std::make_unique<CDrawObject>(DRAW_UP_ARROW);
    up->m_nPoints = 1;
    up->m_tTime[0] = LocalTime(2024, 6, 19), up->m_fPrice[0] = 1;
    list->Add(std::move(up));
    EXPECT_EQ(list->GetTitle(), "TW2330-台積電-日線-K");
    // A drawing gives its kind's name, a line for each anchor with the price to four decimals, and
    // an empty line, with CRLF endings.
    EXPECT_EQ(list->GetDetails(),
              "線段\r\n"
              "  2024/06/17 09:05       600.5000\r\n"
              "  2024/06/18 13:30        12.2500\r\n"
              "\r\n"
              "上箭頭\r\n"
              "  2024/06/19 00:00         1.0000\r\n"
              "\r\n");
    // The label and name in the title come from the security, and without one this list has an
    // empty title.
    list->SetStock(nullptr);
    EXPECT_EQ(list->GetTitle(), "");
}

TEST_F(DrawStoreTest, ChartsAddAndRemoveDrawingsThroughTheStore)
{
    CGlobalSettings& settings = *CProgramObject<CGlobalSettings>::Get();
    // The settings object is shared by the whole program and other tests may have raised the
    // count, so the check is on the difference.
    const int used = settings.DrawTypeCount[DRAW_SEGMENT];
    // No list exists for this key yet, so the call makes one; the second call below gets the same
    // list back.
    CChartDrawObjects* list = m_drawings.AddDrawing(m_tsmc, kDay, "K", m_drawings.CreateDrawObject(DRAW_SEGMENT));
    EXPECT_EQ(m_drawings.Find(m_tsmc, kDay, "K"), list);
    // The list name is matched with its case.
    EXPECT_EQ(m_drawings.Find(m_tsmc, kDay, "k"), nullptr);
    EXPECT_EQ(list->GetAt(0)->m_stk, m_tsmc);
    EXPECT_EQ(settings.DrawTypeCount[DRAW_SEGMENT], used + 1);
    EXPECT_EQ(m_drawings.m_bModified, 1);
    EXPECT_EQ(m_drawings.AddDrawing(m_tsmc, kDay, "K", m_drawings.CreateDrawObject(DRAW_LINE)), list);

    m_drawings.m_bModified = 0;
    EXPECT_TRUE(m_drawings.RemoveDrawing(list, list->GetAt(0)));
    EXPECT_EQ(m_drawings.m_bModified, 1);
    EXPECT_EQ(m_drawings.GetListCount(), 1);
    // The line moved to index 0 when the segment went. Removing the last drawing takes the list
    // out of the store too, so list is not used after this.
    EXPECT_TRUE(m_drawings.RemoveDrawing(list, list->GetAt(0)));
    EXPECT_EQ(m_drawings.GetListCount(), 0);
}

TEST_F(DrawStoreTest, TrendLineAlertsAreRegisteredForAlertLinesOfKnownSecurities)
{
    CAlert alerts;
    auto line = [](float alert) {
        auto d = std::make_unique<CDrawObject>(DRAW_LINE);
        // The first parameter of a line is its alert switch.
        d->m_fParams[0] = alert;
        return d;
    };
    CChartDrawObjects* list = m_drawings.Add(m_tsmc, kDay, "K");
    // The list owns the line; the plain pointer is kept to check which line the alert refers to.
    CDrawObject* watched = list->Add(line(1));
    list->Add(line(0));
    list->Add(line(0.5f));  // not 1 as an integer
    CChartDrawObjects* pending = m_drawings.Add(nullptr, kDay, "K");
    pending->SetKeyLabel("TO6488");
    pending->Add(line(1));

    // One of the four lines qualifies: the others fail by a switch of 0, by 0.5, or because their
    // list has only a label and no security.
    EXPECT_TRUE(m_drawings.RegisterTrendLineAlerts(&alerts));
    EXPECT_EQ(m_drawings.m_nTrendAlerts, 1);
    ASSERT_EQ(alerts.GetSize(), 1);
    const CAlertCondition& alert = *alerts.GetCondition(0);
    EXPECT_EQ(alert.m_nKind, ALERT_TREND_LINE);
    EXPECT_EQ(alert.m_strName, "趨勢線-日線");
    EXPECT_EQ(alert.m_pLine, watched);
    EXPECT_EQ(alert.GetStocks(), std::vector<StkHandle>{m_tsmc});
    EXPECT_TRUE(list->Contains(watched));
    EXPECT_FALSE(pending->Contains(watched));
}

TEST_F(DrawStoreTest, ListsKeptByKeyTakeTheirSecurityWhenTheDriverAddsIt)
{
    // With no security handle, the list is known by its key label until the security turns up.
    CChartDrawObjects* pending = m_drawings.Add(nullptr, kDay, "K");
    pending->SetKeyLabel("TO6488");
    pending->Add(std::make_unique<CDrawObject>(DRAW_SEGMENT));
    EXPECT_FALSE(m_drawings.HasPendingStock({}));
    EXPECT_FALSE(m_drawings.HasPendingStock({"TW2330"}));
    // One matching label among several is enough.
    EXPECT_TRUE(m_drawings.HasPendingStock({"TW2330", "TO6488"}));

    m_drawings.m_bModified = 1;  // unsaved drawings must survive
    // Naming the label is not enough: the security has to be found in the data first, and until
    // then the list stays pending.
    EXPECT_FALSE(m_drawings.OfferNewLabels({"TO6488"}));  // not in the store yet
    const StkHandle added = AddStk("TO6488", "信驊");
    EXPECT_TRUE(m_drawings.OfferNewLabels({"TO6488"}));
    // The waiting list itself is bound, and so are its drawings, so pointers to it stay good and
    // Find now reaches it by handle.
    EXPECT_EQ(pending->m_stk, added);
    EXPECT_EQ(pending->GetAt(0)->m_stk, added);
    EXPECT_EQ(m_drawings.Find(added, kDay, "K"), pending);
    EXPECT_EQ(m_drawings.m_bModified, 1);
}
