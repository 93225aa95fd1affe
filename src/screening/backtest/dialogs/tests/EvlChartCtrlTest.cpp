// The evaluation chart offscreen: its data (returns, buckets, ranges), the pictures of its three
// modes, the date labels, the overlay, the information line under the mouse and the legend.
#include "screening/backtest/dialogs/EvlChartCtrl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "EvaluateFixtures.h"
#include "BaseObject/PeriodKind.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/SysColor.h"
#include "platform/sys/MessageApi.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/WndClass.h"
#include "platform/ui/WndStyles.h"

namespace {

// Pixels are compared for exact equality, so these must equal what the chart draws with: red and
// green by sign, black for the grid, grey for the overlay's line.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(200, 200, 200);

// The chart with the overlay picker recorded and answered.
class CPickingChart : public CEvlChartCtrl {
public:
    int picks = 0;
    StkHandle answer;

protected:
    bool PickOverlay(StkHandle& stk) override
    {
        ++picks;
        stk = answer;
        return static_cast<bool>(answer);
    }
};

// Members are destroyed in reverse order, so the evaluation, trades and list handed to the chart
// by address outlive it. m_list points into m_trades: after a change to the trades the list has to
// be built again, as Show does.
class EvlChartCtrlTest : public ::testing::Test {
protected:
    EvlChartCtrlTest()
    {
        m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 620, 320), nullptr, 0);
        m_chart.CreateEx(0, CEvlChartCtrl::kClassName, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 620, 320), &m_host, 1021);
    }
    ~EvlChartCtrlTest() override
    {
        m_chart.DestroyWindow();
        m_host.DestroyWindow();
    }

    // Closing trades of 2330 on the days after the start, each with its return in percent
    // (price 100, one unit).
    void Closings(const std::vector<std::pair<int, float>>& dayReturns, time32_t start = Day(20240101),
                  time32_t end = Day(20241231))
    {
        m_trades.clear();
        for (const auto& [day, ret] : dayReturns) {
            // A profit of ret on one unit at 100 makes the return in percent equal to ret itself.
            // The date passed here does not count, since the next line replaces the time.
            SYSTRADE_ITEM t = Trade(m_bed.Stk("TW2330"), 20240101, kTradeClose, 100, -1, ret);
            t.tTime = start + day * 86400 + 3600;
            m_trades.push_back(t);
        }
        Show(start, end);
    }
    void Show(time32_t start, time32_t end, int mode = 0)
    {
        // The pointers are taken only once m_trades is complete, because a push_back there may
        // move the elements. The capital of 1000 turns a profit into a cumulative percentage: 200
        // becomes 20 %.
        m_list.clear();
        for (const SYSTRADE_ITEM& t : m_trades) m_list.push_back(&t);
        m_chart.SetEvaluation(&m_evl, start, end, &m_list, 1000);
        m_chart.SetMode(mode);
        m_chart.ComputeData();
    }
    tagWINDOW_PICTURE Paint(int mode)
    {
        m_chart.SetMode(mode);
        // Hover state left by an earlier Move is dropped, so the picture does not depend on it. A
        // test of the information line has to send its mouse move after Paint.
        m_chart.ResetHover();
        m_chart.Invalidate(FALSE);
        m_chart.UpdateWindow();
        PumpUiEvents();
        // LWBACKTEST_KEEP_GRABS names a folder that keeps each picture.
        if (const char* dir = std::getenv("LWBACKTEST_KEEP_GRABS"))
            CWindowGrab::SavePng(m_chart, dir, ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                                   std::string("_mode") + std::to_string(mode));
        return CWindowGrab::Grab(m_chart);
    }
    void Move(CPoint p) { m_chart.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y)); }
    // The plot's columns holding a pixel of the colour.
    std::set<int> ColumnsOf(const tagWINDOW_PICTURE& picture, COLORREF colour) const
    {
        std::set<int> columns;
        const CRect& plot = m_chart.GetPlotRect();
        // The outermost pixels are left out so that a line along the plot's edge is not taken for
        // data. The last row read is plot.bottom - 2; a curve on plot.bottom - 1 is not found
        // here.
        for (int y = plot.top + 1; y < plot.bottom - 1; ++y)
            for (int x = plot.left + 1; x < plot.right - 1; ++x)
                if (picture.At(x, y) == colour) columns.insert(x);
        return columns;
    }
    // Holds for the default period alone: 2024 is a leap year, so 1 January to 31 December spans
    // 366 days. In a plot 368 pixels wide day 150 would lie at left + 151. The result is cut to a
    // whole pixel, which is why the curve's test allows a day of slack.
    int XOfDay(int day) const
    {
        const CRect& plot = m_chart.GetPlotRect();
        return plot.left + 1 + static_cast<int>(day * (static_cast<float>(plot.Width() - 2) / 366));
    }

    CEvaluateBed m_bed;
    CTestHisLink m_his;
    CTradeTestEvl m_evl;
    std::vector<SYSTRADE_ITEM> m_trades;
    TradeList m_list;
    CWnd m_host;
    CPickingChart m_chart;
};

TEST_F(EvlChartCtrlTest, TheChartsClassIsRegisteredOnceWithACrossOnLightGrey)
{
    const tagWNDCLASS_INFO info = GetWndClassInfo(CEvlChartCtrl::kClassName);
    EXPECT_EQ(info.hCursor, LoadCursor(nullptr, IDC_CROSS));
    EXPECT_EQ(info.crBackground, RGB(192, 192, 192));
    // A second registration under the same name is refused, and its null cursor must not replace
    // the cross.
    EXPECT_FALSE(AfxRegisterNamedClass(CEvlChartCtrl::kClassName, 0, nullptr, nullptr));
    EXPECT_EQ(GetWndClassInfo(CEvlChartCtrl::kClassName).hCursor, info.hCursor);  // the first one holds
}

TEST_F(EvlChartCtrlTest, ReturnsFallInOnePercentBucketsAroundZero)
{
    struct tagCASE {
        const char* name;
        std::vector<float> returns;
        int half;
        std::vector<std::pair<int, int>> buckets;  // index, count
        int maxCount;
        float maxReturn;
    };
    // The half width is the next multiple of ten above the largest magnitude: 37.5 gives 40, and
    // exactly 10 gives 20, so that +10 still has a bucket. The index is the half width plus the
    // return cut towards zero: 40 + 37 = 77 and 40 - 37 = 3, while -0.5 and 0.5 share bucket 10.
    // The count's scale goes up to a multiple of ten: 12 becomes 20.
    const tagCASE cases[] = {
        {"plus and minus 37.5", {37.5f, -37.5f}, 40, {{77, 1}, {3, 1}}, 10, 37.5f},
        {"half a percent either side", {-0.5f, 0.5f}, 10, {{10, 2}}, 10, 0.5f},
        {"twelve alike", std::vector<float>(12, 5.0f), 10, {{15, 12}}, 20, 5},
        {"exactly ten", {10, -3}, 20, {{30, 1}, {17, 1}}, 10, 10},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<int, float>> closings;
        for (size_t i = 0; i < c.returns.size(); ++i) closings.emplace_back(static_cast<int>(i), c.returns[i]);
        Closings(closings);
        EXPECT_EQ(m_chart.GetHalfBuckets(), c.half);
        ASSERT_EQ(m_chart.GetBuckets().size(), static_cast<size_t>(2 * c.half));
        // Buckets the case does not name must be zero, so a trade counted in the wrong place fails
        // too.
        std::vector<int> expected(static_cast<size_t>(2 * c.half), 0);
        for (const auto& [b, n] : c.buckets) expected[static_cast<size_t>(b)] = n;
        EXPECT_EQ(m_chart.GetBuckets(), expected);
        EXPECT_EQ(m_chart.GetMaxBucketCount(), c.maxCount);
        EXPECT_FLOAT_EQ(m_chart.GetMaxReturn(), c.maxReturn);
    }
}

TEST_F(EvlChartCtrlTest, WithoutClosingTradesOnlyTheAxesAreDrawnOverTinyRanges)
{
    m_trades = {Trade(m_bed.Stk("TW2330"), 20240105, kTradeOpen, 100, 10),
                Trade(m_bed.Stk("TW2330"), 20240205, kTradeShortSide, 100, 10)};
    Show(Day(20240101), Day(20241231));
    EXPECT_EQ(m_chart.GetClosingTrades(), 0);
    // A range is the divisor when a value is scaled to pixels, as in yScale further down; 0.001
    // instead of zero keeps that division defined.
    for (float range : {m_chart.GetMaxReturn(), m_chart.GetMaxProfit(), m_chart.GetMaxCumPercent(), m_chart.GetMaxCumProfit()})
        EXPECT_FLOAT_EQ(range, 0.001f);
    EXPECT_EQ(m_chart.GetMaxBucketCount(), 10);
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        const tagWINDOW_PICTURE picture = Paint(mode);
        EXPECT_TRUE(ColumnsOf(picture, kRed).empty());
        EXPECT_TRUE(ColumnsOf(picture, kGreen).empty());
        // Without this check a blank picture would pass the two above.
        EXPECT_FALSE(ColumnsOf(picture, kBlack).empty());  // the grid
    }
}

TEST_F(EvlChartCtrlTest, TheCumulativeProfitTurnsRedAboveZeroAndGreenBelow)
{
    // -100 on day 10, +300 on day 150, -400 on day 300: below, above, below again.
    Closings({{10, -100}, {150, 300}, {300, -400}});
    // The running sums are -100, 200 and -200, so the largest magnitude is 200.
    EXPECT_FLOAT_EQ(m_chart.GetMaxCumProfit(), 200);
    EXPECT_FLOAT_EQ(m_chart.GetMaxCumPercent(), 20);  // of the capital 1000
    const tagWINDOW_PICTURE picture = Paint(CEvlChartCtrl::kCumulativeProfit);
    const std::set<int> red = ColumnsOf(picture, kRed), green = ColumnsOf(picture, kGreen);
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(green.empty());
    // The curve holds its sum until the next closing and then jumps. Were it a slope from -100 on
    // day 10 to 200 on day 150, it would cross zero near day 57, and red would start far left of
    // day 149.
    EXPECT_GE(*red.begin(), XOfDay(149));
    EXPECT_LE(*red.rbegin(), XOfDay(300));
    for (int x : green) EXPECT_TRUE(x <= XOfDay(150) || x >= XOfDay(299)) << x;
    EXPECT_LE(*green.begin(), XOfDay(11));
}

TEST_F(EvlChartCtrlTest, TradeSquaresAreOutlinedBySign)
{
    Closings({{60, 10}, {180, -10}, {300, 0}});
    const tagWINDOW_PICTURE picture = Paint(CEvlChartCtrl::kTradeReturns);
    const CRect& plot = m_chart.GetPlotRect();
    // The largest return is 10, so the axis covers the 20 percent from -10 to 10. A return of -10
    // is centred 3 pixels above the plot's bottom, and +10 lies 20 * yScale higher.
    const float yScale = static_cast<float>(plot.Height() - 5) / 20;
    auto centre = [&](int day, float ret) {
        return CPoint(XOfDay(day), plot.bottom - 3 - static_cast<int>((ret + 10) * yScale));
    };
    const struct {
        int day;
        float ret;
        COLORREF outline;
    } squares[] = {{60, 10, kRed}, {180, -10, kGreen}, {300, 0, kBlack}};
    for (const auto& s : squares) {
        const CPoint c = centre(s.day, s.ret);
        // The outline lies two pixels left of the centre. A return of exactly zero is neither gain
        // nor loss and gets black.
        EXPECT_EQ(picture.At(c.x - 2, c.y), s.outline) << s.day;
        EXPECT_EQ(picture.At(c.x, c.y), RGB(255, 255, 255)) << s.day;  // filled white
    }
    // The distribution: the loss's bucket green, the gain's red.
    const tagWINDOW_PICTURE bars = Paint(CEvlChartCtrl::kDistribution);
    // A largest return of exactly 10 gives 40 buckets. The loss falls in bucket 10, the trade at
    // zero in 20 and the gain in 30, so the left edge of bucket 20 divides the colours. The pixel
    // less in the red check allows for rounding.
    const float width = static_cast<float>(plot.Width()) / 40;
    ASSERT_FALSE(ColumnsOf(bars, kGreen).empty());
    ASSERT_FALSE(ColumnsOf(bars, kRed).empty());
    EXPECT_LT(*ColumnsOf(bars, kGreen).rbegin(), plot.left + static_cast<int>(20 * width));
    EXPECT_GE(*ColumnsOf(bars, kRed).begin(), plot.left + static_cast<int>(20 * width) - 1);
}

TEST_F(EvlChartCtrlTest, UpToFourCalendarYearsGetFiveDatesLongerPeriodsTheEndsAndYearsThatNeverOverlap)
{
    struct tagCASE {
        int from, to;
        size_t labels;  // 0: years between the ends
    };
    const tagCASE cases[] = {{20210101, 20241231, 5}, {20240102, 20240628, 5}, {20150101, 20241231, 0},
                             {19960101, 20241231, 0}};
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.from);
        Closings({{1, 5}}, Day(c.from), Day(c.to));
        Paint(CEvlChartCtrl::kCumulativeProfit);
        const std::vector<std::string>& labels = m_chart.GetDateLabels();
        const std::vector<CRect>& rects = m_chart.GetDateLabelRects();
        if (c.labels) {
            ASSERT_EQ(labels.size(), c.labels);
            auto text = [](int date) { return FormatStdString("%04d/%02d/%02d", date / 10000, date / 100 % 100, date % 100); };
            EXPECT_EQ(labels.front(), text(c.from));
            EXPECT_EQ(labels.back(), text(c.to));
            continue;
        }
        ASSERT_GT(labels.size(), 2u);
        EXPECT_EQ(labels[0].size(), 10u);  // the start date
        EXPECT_EQ(labels[1].size(), 10u);  // the end date
        for (size_t i = 2; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].size(), 4u);
            EXPECT_LT(rects[i].right, m_chart.GetPlotRect().right);
            // Overlap is tested on the horizontal extent alone, against both end dates as well as
            // the years already visited.
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(rects[i].left < rects[j].right && rects[j].left < rects[i].right) << labels[i] << " " << labels[j];
        }
    }
}

TEST_F(EvlChartCtrlTest, AFlatOverlayLiesOnTheBottom)
{
    // With a hundred bars of one price the highest and lowest are equal, so there is no range to
    // scale by; the curve is then expected on the plot's bottom row.
    std::vector<tagHISDATA>& bars = m_his.storedBars[{"TW1101", PERIOD_DAY}];
    for (int i = 0; i < 100; ++i) {
        tagHISDATA bar{};
        bar.time = Day(20240201) + i * 86400;
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 50;
        bars.push_back(bar);
    }
    Closings({{40, 5}});
    m_chart.SetOverlay(m_bed.Stk("TW1101"));
    const tagWINDOW_PICTURE picture = Paint(CEvlChartCtrl::kTradeReturns);
    const CRect& plot = m_chart.GetPlotRect();
    int bottomRow = 0;
    // ColumnsOf stops one row above this one, so the row is counted by hand. The bars cover 100 of
    // 366 days, a little over a quarter of the width; 50 pixels leaves slack below that.
    for (int x = plot.left + 1; x < plot.right - 1; ++x) bottomRow += picture.At(x, plot.bottom - 1) == kGrey ? 1 : 0;
    EXPECT_GT(bottomRow, 50);
    EXPECT_TRUE(ColumnsOf(picture, kGrey).empty());  // nowhere above the bottom row
    EXPECT_FALSE(m_chart.GetLegendRect().IsRectEmpty());
}

TEST_F(EvlChartCtrlTest, TheInformationLineFollowsTheMouse)
{
    // 2024: +300, -100, -100 on capital 1000.
    Closings({{10, 300}, {100, -100}, {200, -100}});
    const CRect& plot = m_chart.GetPlotRect();
    struct tagCASE {
        int mode;
        CPoint at;
        const char* text;
        COLORREF colour;
    };
    // The year's sum is 300 - 100 - 100 = 100, hence 1100 and 10 % of the capital. One gain
    // against two losses gives 1/2 and 33.3 %. The first point lies left of the plot, where a hint
    // stands instead of figures.
    const tagCASE cases[] = {
        {0, {plot.left - 10, plot.top + 10}, "在圖中移動滑鼠檢視詳細訊息", RGB(0, 0, 255)},
        {0, {XOfDay(50), plot.top + 10}, "2024年收益 1100-1000 = 100 (10.0%)", kRed},
        {1, {XOfDay(50), plot.top + 10}, "2024年平倉 3 次,盈虧比 1/2,勝率 33.3%", RGB(0, 0, 255)},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.text);
        Paint(c.mode);
        Move(c.at);
        // Black is not among the expected colours, so a colour that is not filled in fails the
        // comparison.
        COLORREF colour = 0;
        EXPECT_EQ(m_chart.GetInfoText(&colour), c.text);
        EXPECT_EQ(colour, c.colour);
    }
    // Mode 2: 30 % is the largest return, so 80 buckets; bands of ten from the left edge.
    Closings({{10, 30}, {100, 5}, {200, -5.5f}});
    Paint(CEvlChartCtrl::kDistribution);
    const float width = static_cast<float>(plot.Width()) / 80;
    // Returns of 5, -5.5 and 30 fall in buckets 45, 35 and 70. The mouse need not hit the bar
    // itself: bucket 33 belongs to the band 30 to 39, which is -10 % to 0 %, and 72 to the band 70
    // to 79, which is 30 % to 40 %.
    const struct {
        int bucket;
        const char* text;
        COLORREF colour;
    } bands[] = {{45, "收益分佈在 [0%, 10%] 之間的交易共 1 次", kRed},
                 {33, "收益分佈在 [-10%, 0%] 之間的交易共 1 次", kGreen},
                 {72, "收益分佈在 [30%, 40%] 之間的交易共 1 次", kRed}};
    for (const auto& b : bands) {
        Move({plot.left + static_cast<int>((static_cast<float>(b.bucket) + 0.5f) * width), plot.top + 10});
        COLORREF colour = 0;
        EXPECT_EQ(m_chart.GetInfoText(&colour), b.text);
        EXPECT_EQ(colour, b.colour);
    }
}

TEST_F(EvlChartCtrlTest, OnlyAClickOnTheLegendPicksAnotherOverlay)
{
    Closings({{40, 5}});
    m_chart.SetOverlay(m_bed.Stk("TW1101"));
    std::vector<tagHISDATA>& bars = m_his.storedBars[{"TW1101", PERIOD_DAY}];
    tagHISDATA bar{};
    bar.time = Day(20240301);
    bar.fClose = 10;
    bars.push_back(bar);
    m_chart.SetOverlay(m_bed.Stk("TW1101"));
    Paint(CEvlChartCtrl::kCumulativeProfit);
    const CRect legend = m_chart.GetLegendRect();
    ASSERT_FALSE(legend.IsRectEmpty());
    m_chart.answer = m_bed.Stk("TW2330");
    // Neither a click just right of the legend nor one in the middle of the plot may ask for an
    // overlay. The answer is already set, so a wrong pick would also show as a changed overlay.
    m_chart.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(legend.right + 5, legend.top + 2));
    m_chart.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(m_chart.GetPlotRect().CenterPoint().x, 100));
    EXPECT_EQ(m_chart.picks, 0);
    EXPECT_EQ(m_chart.GetOverlay(), m_bed.Stk("TW1101"));
    m_chart.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(legend.left + 5, legend.top + 2));
    EXPECT_EQ(m_chart.picks, 1);
    EXPECT_EQ(m_chart.GetOverlay(), m_bed.Stk("TW2330"));
}

}  // namespace

// In the evaluation window the chart writes in the window's font ("細明體" 9, drawn larger on a
// screen of more dots per inch): a test of one year spans that year, and every date label, the
// end date beyond the plot's right edge too, is drawn inside the chart whatever the font's size.
TEST(EvlChartCtrlInWindow, AOneYearTestSpansThatYearWithItsDateLabelsInsideTheChart)
{
    // CreatePointFont takes tenths of a point: 90 is the window's size 9, and 140 is 14 points,
    // about half as large again.
    for (const int points : {90, 140}) {
        SCOPED_TRACE(points);
        CEvaluateBed bed;
        CTestHisLink his;
        CTradeTestEvl evl;
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(points, "細明體"));
        CWnd host;
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 360), nullptr, 0));
        // The font goes to the host and not to the chart, which has to take it from its parent.
        // Declared before both windows, it outlives them.
        host.SetFont(&font);
        CEvlChartCtrl chart;
        ASSERT_TRUE(chart.CreateEx(0, CEvlChartCtrl::kClassName, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 360),
                                   &host, 1021));
        std::vector<SYSTRADE_ITEM> trades;
        for (const auto& [day, ret] : std::vector<std::pair<int, float>>{{40, 5}, {200, -3}, {330, 8}}) {
            SYSTRADE_ITEM t = Trade(bed.Stk("TW2330"), 20240101, kTradeClose, 100, -1, ret);
            t.tTime = Day(20240101) + day * 86400 + 3600;
            trades.push_back(t);
        }
        TradeList list;
        for (const SYSTRADE_ITEM& t : trades) list.push_back(&t);
        chart.SetEvaluation(&evl, Day(20240101), Day(20241231), &list, 1000);
        chart.SetMode(CEvlChartCtrl::kCumulativeProfit);
        chart.ComputeData();
        chart.ResetHover();
        chart.Invalidate(FALSE);
        chart.UpdateWindow();
        PumpUiEvents();
        if (const char* dir = std::getenv("LWBACKTEST_KEEP_GRABS"))
            CWindowGrab::SavePng(chart, dir, "one_year_in_window_" + std::to_string(points));
        const tagWINDOW_PICTURE picture = CWindowGrab::Grab(chart);

        const std::vector<std::string>& labels = chart.GetDateLabels();
        ASSERT_EQ(labels.size(), 5u);
        EXPECT_EQ(labels.front(), "2024/01/01");
        EXPECT_EQ(labels.back(), "2024/12/31");
        CRect client;
        chart.GetClientRect(&client);
        for (size_t i = 0; i < labels.size(); ++i) {
            const CRect& rect = chart.GetDateLabelRects()[i];
            SCOPED_TRACE(labels[i]);
            EXPECT_GE(rect.left, client.left);
            EXPECT_LE(rect.right, client.right);
            EXPECT_LE(rect.bottom, client.bottom);
            // A rectangle inside the client area does not prove that text was drawn there, so a
            // black pixel is looked for in it. The loops are cut to the client area because the
            // checks above go on after a failure, and the picture ends there.
            bool inked = false;
            for (int y = rect.top; y < std::min<int>(rect.bottom, client.bottom); ++y)
                for (int x = std::max<int>(rect.left, 0); x < std::min<int>(rect.right, client.right); ++x)
                    inked = inked || picture.At(x, y) == kBlack;
            EXPECT_TRUE(inked);
        }
        chart.DestroyWindow();
        host.DestroyWindow();
    }
}
