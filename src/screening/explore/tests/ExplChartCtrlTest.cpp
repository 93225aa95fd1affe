// The distribution chart offscreen: the curves of a bucket with 3 successes and 1 failure, the
// strip under the mouse and outside the plot, all buckets empty, no comparison line, and a
// comparison security's grey line with its raised legend that picks another.
#include "screening/explore/ExplChartCtrl.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sys/MessageApi.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/WndStyles.h"
#include "screening/ExplSeries.h"
#include "screening/tradesys/tests/TradeSysFixtures.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kGrey = RGB(180, 180, 180);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kStart = 1704153600;  // 2024-01-02 08:00 in Taipei

// The chart whose security picker answers with the test's security, counting the questions.
class CPickingChart : public CExplChartCtrl {
public:
    StkHandle answer;
    int asked = 0;

protected:
    // The question is counted before the answer is looked at, so a call made while answer is still
    // null also raises asked; it hands back a null stk and returns false.
    bool PickComparison(StkHandle& stk) override
    {
        ++asked;
        stk = answer;
        return static_cast<bool>(stk);
    }
};

class ExplChartCtrlTest : public ::testing::Test {
protected:
    ExplChartCtrlTest()
    {
        // The host has the chart's size and stays its parent for the chart's whole life, which is
        // why the destructor destroys the chart first and the host after it.
        m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 560, 300), nullptr, 0);
        m_chart.CreateEx(0, "LINE_CHART_CTRL", nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 560, 300), &m_host, 1021);
        m_engine.m_tStart = kStart;
        // The end is the last second of the 80th day, so the range holds exactly 80 days.
        // InitBuckets follows the two times, and a test that moves the range has to call it again.
        m_engine.m_tEnd = kStart + 80 * kDay - 1;
        m_engine.InitBuckets();
    }
    ~ExplChartCtrlTest() override
    {
        m_chart.DestroyWindow();
        m_host.DestroyWindow();
    }
    // Hands the engine to the chart, lets the paint finish and returns the picture. The bucket
    // counts must be in the engine before this call, as the tests fill them first.
    tagWINDOW_PICTURE Paint(const StkHandle& comparison = nullptr)
    {
        m_chart.SetSeries(m_engine, comparison);
        m_chart.UpdateWindow();
        PumpUiEvents();
        // LWEXPLORE_KEEP_GRABS names a folder that keeps each picture.
        if (const char* dir = std::getenv("LWEXPLORE_KEEP_GRABS"))
            CWindowGrab::SavePng(m_chart, dir, ::testing::UnitTest::GetInstance()->current_test_info()->name());
        return CWindowGrab::Grab(m_chart);
    }
    // The rows of the plot holding a pixel of the colour.
    std::vector<int> RowsOf(const tagWINDOW_PICTURE& picture, COLORREF colour) const
    {
        // Rows are gathered from top to bottom and each at most once, so front() is the highest
        // row with the colour and back() the lowest. The scan leaves out the outermost pixels at
        // the top and the sides but includes the last row, bottom - 1.
        std::vector<int> rows;
        const RECT& plot = m_chart.GetData().GetPlot();
        for (int y = plot.top + 1; y < plot.bottom; ++y)
            for (int x = plot.left + 1; x < plot.right - 1; ++x)
                if (picture.At(x, y) == colour) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    }
    void Move(int x, int y) { m_chart.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }

    // The engine is declared before the chart and so is destroyed after it.
    CExplSeries m_engine;
    CWnd m_host;
    CPickingChart m_chart;
};

TEST_F(ExplChartCtrlTest, ABucketOfThreeAndOneRisesInRedAboveGreenAndTheStripFollowsTheMouse)
{
    m_engine.m_successByBucket[10] = 3;
    m_engine.m_failureByBucket[10] = 1;
    // Bucket 40 adds a success away from bucket 10, so the totals (4 and 1) differ from what
    // bucket 10 shows (3 and 1) and the hover checks can tell the two apart.
    m_engine.m_successByBucket[40] = 1;
    const tagWINDOW_PICTURE picture = Paint();
    const RECT plot = m_chart.GetData().GetPlot();
    const std::vector<int> red = RowsOf(picture, kRed);
    const std::vector<int> green = RowsOf(picture, kGreen);
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(green.empty());
    // Picture rows count downwards, so the smaller row number is the higher point.
    EXPECT_LT(red.front(), green.front()) << "3 stands higher than 1";
    EXPECT_LT(red.front(), plot.top + (plot.bottom - plot.top) / 4) << "the largest count nears the top";
    EXPECT_TRUE(RowsOf(picture, kGrey).empty()) << "no comparison security, no grey line";

    const RECT strip = m_chart.GetData().GetStrip();
    // Collects the strip's pixels row by row, so two pictures can be compared as a whole without
    // knowing the text drawn there. The width is cut to the picture's, as the strip may reach past
    // it.
    const auto stripPixels = [&strip](const tagWINDOW_PICTURE& p) {
        std::vector<COLORREF> px;
        for (int y = strip.top; y < strip.bottom; ++y)
            for (int x = strip.left; x < std::min<int>(strip.right, p.cx); ++x) px.push_back(p.At(x, y));
        return px;
    };
    const float step = static_cast<float>(plot.right - plot.left) / CExplSeries::kBuckets;
    // 10.5 steps from the left edge is the middle of bucket 10, so rounding to a whole pixel
    // cannot land in a neighbour. That bucket begins ten days after 2024-01-02, which gives the
    // 2024/01/12 in the period text.
    Move(plot.left + static_cast<int>(step * 10.5f), (plot.top + plot.bottom) / 2);
    EXPECT_EQ(m_chart.GetData().GetShownSuccesses(), 3);
    EXPECT_EQ(m_chart.GetData().GetShownFailures(), 1);
    EXPECT_EQ(m_chart.GetData().PeriodText(), "時間段: 2024/01/12-2024/01/13");
    const tagWINDOW_PICTURE hovered = CWindowGrab::Grab(m_chart);
    EXPECT_NE(stripPixels(hovered), stripPixels(picture)) << "the strip was redrawn";
    Move(plot.left - 5, plot.top - 5);
    EXPECT_EQ(m_chart.GetData().GetShownSuccesses(), 4) << "outside the plot: the totals";
    EXPECT_EQ(m_chart.GetData().GetShownFailures(), 1);
    // The first picture was taken before any mouse move, so equality here means that leaving the
    // plot brings back the very strip the chart starts with.
    EXPECT_EQ(stripPixels(CWindowGrab::Grab(m_chart)), stripPixels(picture));
}

TEST_F(ExplChartCtrlTest, EmptyBucketsLeaveBothCurvesOnTheBottomLineAndZeroTicks)
{
    const tagWINDOW_PICTURE picture = Paint();
    // A RECT's bottom lies one past its last row, so the lowest row of the plot is bottom - 1.
    const int bottom = m_chart.GetData().GetPlot().bottom - 1;
    EXPECT_EQ(RowsOf(picture, kRed), std::vector<int>{bottom});
    EXPECT_TRUE(RowsOf(picture, kGreen).empty()) << "drawn first, then covered by the red";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m_chart.GetData().ValueLabel(i), "0");
}

// The comparison security's closes rise and fall in grey across the plot; its legend is a
// grey stroke over the name in a raised box (white top and left, black bottom), and a click
// there picks another security, whose equal closes then lie flat on the bottom.
TEST_F(ExplChartCtrlTest, AComparisonIsAGreyLineWithARaisedLegendThatPicksAnother)
{
    // The range moves from kStart to kDay0 and keeps its 80 days, as many as there are closes
    // below; the buckets are then set up anew.
    m_engine.m_tStart = kDay0;
    m_engine.m_tEnd = kDay0 + 80 * kDay - 1;
    m_engine.InitBuckets();
    std::vector<float> waves, flat(80, 12.0f);
    // i % 20 gives closes from 10 to 29, four times over, so the line crosses its whole height
    // several times.
    for (int i = 0; i < 80; ++i) waves.push_back(10.0f + static_cast<float>(i % 20));
    CDayMarket market;
    const StkHandle index = market.Add("0000", "加權指數", waves);
    // Set before the click further down, because the picker answers with whatever this holds at
    // that moment.
    m_chart.answer = market.Add("0001", "平盤", flat);
    const tagWINDOW_PICTURE picture = Paint(index);
    const RECT plot = m_chart.GetData().GetPlot();
    const std::vector<int> grey = RowsOf(picture, kGrey);
    ASSERT_GT(grey.size(), 100u) << "the line climbs the plot";
    // The empty red curve lies on bottom - 1, as the test with empty buckets shows, and covers the
    // grey there; the lowest grey row left to see is the one above.
    EXPECT_EQ(grey.back(), plot.bottom - 2) << "the lowest close on the bottom line, under the empty red curve";
    EXPECT_LE(grey.front(), plot.top + 2) << "the highest near the top";

    EXPECT_EQ(picture.At(plot.right + 6, plot.top + 20), kGrey) << "the legend's stroke";
    const int edge = plot.right + 4;
    EXPECT_EQ(picture.At(edge, plot.top + 30), kWhite) << "the raised box's top";
    EXPECT_EQ(picture.At(plot.right + 3, plot.top + 32), kWhite) << "and its left";
    // Looks down the column for the first black pixel under the box's top. With none found the
    // value stays -1 and the check below fails.
    int bottom = -1;
    for (int y = plot.top + 31; y < picture.cy && bottom < 0; ++y)
        if (picture.At(edge, y) == kBlack) bottom = y;
    EXPECT_GT(bottom, plot.top + 40) << "its black bottom, under the name";

    // Both clicks share a row inside the legend box and differ in x alone: 10 left of the plot's
    // right edge, then 6 to the right of it.
    m_chart.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(plot.right - 10, plot.top + 33));
    EXPECT_EQ(m_chart.asked, 0) << "a click beside the legend picks nothing";
    m_chart.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(plot.right + 6, plot.top + 33));
    EXPECT_EQ(m_chart.asked, 1);
    EXPECT_EQ(m_chart.GetData().GetComparisonName(), "平盤");
    m_chart.UpdateWindow();
    PumpUiEvents();
    const std::vector<int> after = RowsOf(CWindowGrab::Grab(m_chart), kGrey);
    // The red curve may hide the flat line completely, so no grey at all is accepted as well as
    // grey on the last row.
    EXPECT_TRUE(after.empty() || after.front() >= plot.bottom - 1) << "equal closes lie flat on the bottom line";
}

}  // namespace
