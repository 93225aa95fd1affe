/*
 * Drives the star radar chart, which plots a block's securities as points on two chosen measures.
 * Members are added to a block, Plot loads, recomputes and paints it, and mouse messages placed
 * with the chart's own pixel positions then zoom, select or draw. A subclass records the menus, so
 * the tests send the menu commands themselves. Measures and label choices sit in static state
 * outside the window, which the fixture resets before creating the chart and after destroying it.
 * Painting is checked by counting pixels of one colour in a grab.
 */
#include "alerts/ui/StkStarRadarCtrl.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BaseObject/FinanceData.h"
#include "RadarWindowTest.h"
#include "quotelist/QuoteListTools.h"
#include "platform/base/Rect.h"
#include "platform/ui/UiMessages.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/WndStyles.h"
#include "res/RadarRes.h"
#include "settings/ColorEntries.h"
#include "widgets/ChartLook.h"

namespace {

// The chart as the window hosts it, with the menus it would pop up recorded.
class CMenuRecordingRadar : public CStkStarRadarCtrl {
public:
    std::vector<int> menus;

protected:
    // Recording replaces the pop-up, which would wait for a choice. Popup 1 follows a big drag, 0
    // a right-button release.
    void ShowMenu(int popup, CPoint) override { menus.push_back(popup); }
};

class StarRadarCtrlTest : public RadarWindowTest {
protected:
    StarRadarCtrlTest()
    {
        CStarRadarCtrl::State() = {};
        m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr, 0);
        m_chart.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &m_host, IDC_STAR_CHART);
        m_block = m_store.Block("觀察");
    }
    ~StarRadarCtrlTest() override
    {
        // Both windows go while the store and block they use still exist; the shared state is
        // reset once no chart can read it.
        m_chart.DestroyWindow();
        m_host.DestroyWindow();
        CStarRadarCtrl::State() = {};
    }

    // A member of the plotted block with change percent, volume ratio and change.
    StkHandle Member(const std::string& label, float change, float volRatio, const std::string& name = "")
    {
        StkHandle stk = Quoted(label, 10, change, name.empty() ? label : name);
        stk->GetReport().fVolumeRatio = volRatio;
        // With the last price fixed at 10, the change is a tenth of the percent: 5 gives 0.5.
        stk->GetReport().fChange = change / 10;
        m_block->AddStk(stk, true);
        return stk;
    }
    void Plot()
    {
        m_chart.SetBlock(m_block);
        // Refresh follows SetBlock so that the points belong to the new block; tests read pixel
        // positions after this.
        m_chart.Refresh();
        Paint();
    }
    void Paint()
    {
        m_chart.Invalidate(FALSE);
        m_chart.UpdateWindow();
        ::DispatchWaitingMessages();
    }
    void Mouse(UINT message, CPoint p)
    {
        // A left release reports no button held, while a press or move reports the left one.
        m_chart.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(p.x, p.y));
    }
    void Drag(CPoint from, CPoint to)
    {
        Mouse(WM_LBUTTONDOWN, from);
        Mouse(WM_MOUSEMOVE, to);
        Mouse(WM_LBUTTONUP, to);
    }
    void Command(UINT id) { m_chart.SendMessage(WM_COMMAND, id, 0); }
    // Points follow the order in which the members were added, and their pixels are meaningful
    // once Plot has run.
    CPoint PointOf(int i) const
    {
        const tagSTAR_VALUE& p = m_chart.GetPoints()[static_cast<size_t>(i)];
        return {p.px, p.py};
    }
    // Pixels of the colour inside the rectangle of the grab.
    static int Count(const tagWINDOW_PICTURE& picture, const CRect& area, COLORREF colour)
    {
        int n = 0;
        // The area is clipped to the picture, so a rectangle partly outside counts its visible
        // part and one fully outside gives 0. Right and bottom edges are excluded.
        for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, picture.cy); ++y)
            for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, picture.cx); ++x)
                n += picture.At(x, y) == colour;
        return n;
    }

    CWnd m_host;
    CMenuRecordingRadar m_chart;
    CStkBlock* m_block = nullptr;
};

TEST_F(StarRadarCtrlTest, TheAxesComeFromThePresentValues)
{
    struct tagCASE {
        const char* what;
        int xMeasure;
        std::vector<std::pair<float, float>> members;  // change percent, volume ratio
        std::array<float, 2> xRange;
        int plotted;
    };
    // Measure 2 is the volume ratio and 0 the change percent. A ratio of 0 counts as no value, and
    // with none left the axis falls back to 1 to 9. Equal values get 5 on each side: 2 gives -3 to
    // 7. Otherwise the axis runs from the smallest to the largest value. A change of 10.5 is left
    // out, so 4 becomes the top, whereas -10.2 is kept.
    const tagCASE cases[] = {
        {"no value on the axis", 2, {{1, 0}, {2, 0}}, {1, 9}, 0},
        {"equal values", 2, {{1, 2}, {2, 2}}, {-3, 7}, 2},
        {"spread values", 2, {{1, 0.5f}, {2, 3}}, {0.5f, 3}, 2},
        {"change beyond the limit move", 0, {{10.5f, 1}, {-2, 1}, {4, 1}}, {-2, 4}, 2},
        {"change below the limit move", 0, {{-10.2f, 1}, {3, 1}}, {-10.2f, 3}, 2},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one block, so the members of the previous case must go first.
        m_block->ClearStks();
        int n = 0;
        for (const auto& [change, ratio] : c.members) Member("TW" + std::to_string(1000 + n++), change, ratio);
        CStarRadarCtrl::State().measure = {c.xMeasure, 0};
        Plot();
        // The four numbers are x low, x high, y low and y high.
        const std::array<float, 4> range = m_chart.GetShownRange();
        EXPECT_FLOAT_EQ(range[0], c.xRange[0]);
        EXPECT_FLOAT_EQ(range[1], c.xRange[1]);
        EXPECT_EQ(std::count_if(m_chart.GetPoints().begin(), m_chart.GetPoints().end(),
                                [](const tagSTAR_VALUE& p) { return CStarRadarCtrl::HasValue(p.x) && CStarRadarCtrl::HasValue(p.y); }),
                  c.plotted);
    }
}

TEST_F(StarRadarCtrlTest, EveryMeasureReadsItsQuoteField)
{
    StkHandle stk = m_store.Stk("TW2330");
    // The quote is handed over separately, so the expected values come from this record and not
    // from the stock's own report.
    tagSTK_REPORT q{};
    q.fChangeRate = 1.5f;
    q.fRiseSpeed = 0.7f;
    q.fVolumeRatio = 2.5f;
    q.fTurnover = 0.3f;
    q.fLast = 600;
    q.fVolume = 12000;
    q.fAmount = 7200000;
    tagFINANCE_DATA finance{};
    // The finance constants count from 1, the array from 0.
    finance.fValue[kFinanceFloatShares - 1] = 25930;
    stk->SetFinance(finance);
    // Same order as the measure numbers. The amount is the one value scaled: 7200000 reads as
    // 7200, a thousandth.
    const float expected[] = {1.5f, 0.7f, 2.5f, 0.3f, 600, 12000, 7200, 25930};
    for (int m = 0; m < CStarRadarCtrl::kMeasures; ++m)
        EXPECT_FLOAT_EQ(CStkStarRadarCtrl::MeasureValue(m, *stk, q), expected[m]) << CStarRadarCtrl::MeasureName(m);
    stk->AddFlags(STK_FLAG_FUTURES);
    EXPECT_FLOAT_EQ(CStkStarRadarCtrl::MeasureValue(6, *stk, q), 7200000) << "open interest stays whole";
    // Without a last price the change and rise speed count as missing, although both fields still
    // hold numbers.
    q.fLast = 0;
    EXPECT_FALSE(CStarRadarCtrl::HasValue(CStkStarRadarCtrl::MeasureValue(0, *stk, q))) << "untraded";
    EXPECT_FALSE(CStarRadarCtrl::HasValue(CStkStarRadarCtrl::MeasureValue(1, *stk, q))) << "untraded";
}

TEST_F(StarRadarCtrlTest, ZoomSetsBothRangesAndOnlyARecomputationOutsideTheTimerDropsIt)
{
    Member("TW1001", 1, 1);
    Member("TW1002", 5, 5);
    Plot();
    const CRect plot = m_chart.GetPlotRect();
    const CPoint a(plot.left + 40, plot.top + 30), b(plot.left + 140, plot.top + 130);
    // Pixel y grows downwards, so the low y value is taken at the lower corner b and the high one
    // at a, while x runs from a to b. Both are read before the zoom changes the scale.
    const float x0 = m_chart.PixelToValue(a.x, b.y, 0), x1 = m_chart.PixelToValue(b.x, a.y, 0);
    const float y0 = m_chart.PixelToValue(a.x, b.y, 1), y1 = m_chart.PixelToValue(b.x, a.y, 1);
    Drag(b, a);  // corners in either order
    ASSERT_EQ(m_chart.menus, std::vector<int>{1});
    Command(ID_STAR_ZOOM);
    const std::array<float, 4> zoomed = m_chart.GetShownRange();
    EXPECT_FLOAT_EQ(zoomed[0], x0);
    EXPECT_FLOAT_EQ(zoomed[1], x1);
    EXPECT_FLOAT_EQ(zoomed[2], y0);
    EXPECT_FLOAT_EQ(zoomed[3], y1);
    EXPECT_TRUE(m_chart.IsZoomed());

    // A realtime change is noted just after kNow and the clock then moves past it, so the tick
    // below comes with newer data in the store.
    m_store.m_store.NoteRealtimeChange(kNow + 1);
    CFixedClock later(kNow + 10);
    m_chart.OnTimer(CStarRadarCtrl::kTimerId);
    EXPECT_EQ(m_chart.GetShownRange(), zoomed) << "the timer keeps the zoom";
    Command(ID_STAR_REFRESH);
    // An explicit refresh returns to the range of the data, 1 to 5.
    EXPECT_FALSE(m_chart.IsZoomed());
    EXPECT_FLOAT_EQ(m_chart.GetShownRange()[0], 1);
    EXPECT_FLOAT_EQ(m_chart.GetShownRange()[1], 5);

    Drag(b, a);
    Command(ID_STAR_ZOOM);
    Command(ID_STAR_ZOOM_RESET);
    EXPECT_FALSE(m_chart.IsZoomed());
    EXPECT_FLOAT_EQ(m_chart.GetShownRange()[3], 5);
}

TEST_F(StarRadarCtrlTest, AReleaseCloseToThePressIsAClickAndOnlyABigDragOpensTheRectangleMenu)
{
    Member("TW2330", 2, 2, "台積電");
    Member("TW2317", 4, 4, "鴻海");
    Plot();
    const CPoint p = PointOf(0);
    Drag(p, p + CPoint(4, -4));  // the lowest point sits on the frame's bottom edge
    EXPECT_EQ(m_openers.charts, std::vector<std::string>{"TW2330"});
    EXPECT_EQ(m_chart.GetPoints()[0].selected, 1);
    EXPECT_EQ(m_chart.GetPoints()[1].selected, 0);
    EXPECT_TRUE(m_chart.menus.empty());

    // The two points rise from lower left to upper right, so the upper left corner is free and a
    // drag there hits neither of them.
    const CPoint start(m_chart.GetPlotRect().left + 10, m_chart.GetPlotRect().top + 10);
    // One long side is not enough: 31 x 20 opens nothing, 31 x 31 opens the rectangle menu.
    Drag(start, start + CPoint(31, 20));
    EXPECT_TRUE(m_chart.menus.empty()) << "31 x 20";
    Drag(start, start + CPoint(31, 31));
    EXPECT_EQ(m_chart.menus, std::vector<int>{1}) << "31 x 31";
    Mouse(WM_RBUTTONUP, start);
    EXPECT_EQ(m_chart.menus, (std::vector<int>{1, 0}));
}

TEST_F(StarRadarCtrlTest, TheRectangleCollectsTheSecuritiesInsideIt)
{
    Member("TW1001", 1, 1);
    Member("TW1002", 3, 3);
    Member("TW1003", 5, 5);
    Plot();
    const CPoint low = PointOf(0), mid = PointOf(1);
    std::vector<StkHandle> shown;
    // The callback refers to a local vector and is installed in a shared object, so it is taken
    // out again before the test ends.
    CQuoteListTools::Get().showBlockLinks = [&shown](const StkArray& stks, bool) { shown.assign(stks.begin(), stks.end()); };
    // From 20 pixels below and left of the first point to 20 above and right of the second; the
    // third, at (5, 5), stays outside.
    Drag(low + CPoint(-20, 20), mid + CPoint(20, -20));
    Command(ID_STAR_BLOCK_LINKS);
    CQuoteListTools::Get().showBlockLinks = nullptr;
    // Fatal on purpose, since the next lines index both elements.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->GetStkLabel(), "TW1001");
    EXPECT_EQ(shown[1]->GetStkLabel(), "TW1002");
}

TEST_F(StarRadarCtrlTest, TheTwentyFirstLineReplacesTheFirst)
{
    Member("TW1001", 1, 1);
    Member("TW1002", 5, 5);
    Plot();
    m_chart.SetLineMode(true);
    const CPoint start(m_chart.GetPlotRect().left + 10, m_chart.GetPlotRect().top + 10);
    // The lines go 50 across and from 10 to 105 down (5 * 19 + 10), so they all differ.
    for (int i = 0; i < 20; ++i) Drag(start, start + CPoint(50, 5 * i + 10));
    EXPECT_EQ(m_chart.GetLineCount(), 20);
    Drag(start, start + CPoint(60, 60));
    // The store of lines is emptied when full: the count falls from 20 to 1 instead of staying at
    // 20.
    EXPECT_EQ(m_chart.GetLineCount(), 1);
    EXPECT_TRUE(m_chart.menus.empty()) << "a line is no rectangle";
    Paint();
    const tagWINDOW_PICTURE picture = CWindowGrab::Grab(m_chart);
    CWindowGrab::SavePng(m_chart, m_dir.Path(), "star-radar-line");
    // The midpoint of the last line, which runs from start to 60 right and 60 down. A square of 5
    // x 5 pixels around it allows for rounding.
    const CPoint mid = start + CPoint(30, 30);
    EXPECT_GT(Count(picture, CRect(mid.x - 2, mid.y - 2, mid.x + 3, mid.y + 3), ChartLookColor(CLR_DRAWING)), 0);
}

TEST_F(StarRadarCtrlTest, RingsFaceBothWaysWhenTheVerticalRangeSpansZero)
{
    struct tagCASE {
        std::vector<float> changes;
        bool below;
    };
    // -3 to 5 spans zero and puts the origin inside the plot; 1 to 5 does not, and the rings then
    // stand on the bottom edge.
    for (const tagCASE& c : {tagCASE{{-3, 5}, true}, tagCASE{{1, 5}, false}}) {
        SCOPED_TRACE(c.below);
        m_block->ClearStks();
        int n = 0;
        for (const float change : c.changes) {
            // The volume ratios 2, 3 and so on differ, which spreads the points across the other
            // axis.
            Member("TW" + std::to_string(1000 + n), change, 2.0f + static_cast<float>(n));
            ++n;
        }
        Plot();
        const tagWINDOW_PICTURE picture = CWindowGrab::Grab(m_chart);
        CWindowGrab::SavePng(m_chart, m_dir.Path(), c.below ? "star-radar-rings-both" : "star-radar-rings-up");
        const CRect plot = m_chart.GetPlotRect();
        // The zero row is asked from the chart, so the areas follow its scale.
        const int zero = c.below ? static_cast<int>(std::lround(m_chart.ValueToY(0))) : plot.bottom;
        const COLORREF axis = ChartLookColor(CLR_AXIS_LINE);
        // Between the innermost ring and the grid, well off the dotted lines: only rays and rings.
        const CRect above(plot.left + 5, plot.top + 5, plot.right - 5, zero - 5);
        const CRect below(plot.left + 5, zero + 5, plot.right - 5, plot.bottom - 5);
        EXPECT_GT(Count(picture, above, axis), 200);
        if (c.below) {
            EXPECT_GT(Count(picture, below, axis), 100);
            // The zero line runs from the origin across.
            EXPECT_GE(Count(picture, CRect(plot.left, zero, plot.right, zero + 1), axis), plot.Width() - 1);
        }
    }
}

TEST_F(StarRadarCtrlTest, NamesAreWrittenForAllSelectedAndMarkedPoints)
{
    const StkHandle plain = Member("TW1001", 1, 1, "甲");
    const StkHandle marked = Member("TW1002", 3, 3, "乙");
    Member("TW1003", 5, 5, "丙");
    CStkBlock* mark = m_store.Block("標記");
    mark->AddStk(marked, true);
    m_chart.SetMarkBlock(mark);
    // The flag is set by SetMarkBlock itself, before anything is plotted.
    EXPECT_TRUE(marked->HasFlag(STK_FLAG_STAR_RADAR));
    Plot();
    const auto nameArea = [&](int i) {
        const CPoint p = PointOf(i);
        // A strip 40 pixels wide and 6 high that leaves out the marker, whose own pixels must not
        // be counted.
        return CRect(p.x - 20, p.y - 10, p.x + 20, p.y - 4);  // above the marker, where the name is centred
    };
    const auto namePixels = [&](int i, int colour) {
        // The label settings and selections are changed by plain assignment, so a repaint has to
        // come before the grab.
        Paint();
        return Count(CWindowGrab::Grab(m_chart), nameArea(i), ChartLookColor(colour));
    };
    EXPECT_EQ(namePixels(0, CLR_CHART_TEXT), 0) << "no label asked for";
    CStarRadarCtrl::State().bLabelMarked = true;
    EXPECT_GT(namePixels(1, CLR_STK_NAME), 0) << "marked, in the highlight colour";
    EXPECT_EQ(namePixels(0, CLR_CHART_TEXT), 0);
    // Turned off again, so that the selection alone can account for the next name.
    CStarRadarCtrl::State().bLabelMarked = false;
    m_chart.GetPoints()[0].selected = 1;
    EXPECT_GT(namePixels(0, CLR_CHART_TEXT), 0) << "selected";
    m_chart.GetPoints()[0].selected = 0;
    // With no point selected and the marked option off, the names can now come just from this
    // command.
    Command(ID_STAR_LABEL_ALL);
    EXPECT_GT(namePixels(0, CLR_CHART_TEXT), 0) << "all";
    EXPECT_GT(namePixels(1, CLR_STK_NAME), 0);
    CWindowGrab::SavePng(m_chart, m_dir.Path(), "star-radar-names");
    m_chart.SetMarkBlock(nullptr);
    EXPECT_FALSE(marked->HasFlag(STK_FLAG_STAR_RADAR)) << "the old marked block's flags are cleared";
}

}  // namespace
