// The optimisation chart offscreen over a model of two optimised MACD parameters (10..60 by 5
// and 1..3 by 1): the grid's colours, white cells, equal values, the curves' scales, the cursor
// text, the narrowed ranges and the XOR figures.
#include "screening/backtest/dialogs/ParamOptChartCtrl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "EvaluateFixtures.h"
#include "platform/ui/ButtonDefs.h"
#include "screening/backtest/dialogs/LineChartClass.h"
#include "platform/ui/UiPump.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowGrab.h"
#include "platform/ui/WndStyles.h"

namespace {

// The chart's parent, which keeps the commands it hears.
class CCommandLog : public CWnd {
public:
    std::vector<WPARAM> commands;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND) commands.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ParamOptChartCtrlTest : public ::testing::Test {
protected:
    ParamOptChartCtrlTest()
    {
        CTradeTestModel& model = bed.model;
        model.m_bOptimise = 1;
        model.m_bOptimiseFlags[0] = model.m_bOptimiseFlags[1] = 1;
        // 10 to 60 by 5 is 11 steps and 1 to 3 by 1 is 3, so there are 33 combinations. Flags and
        // ranges have to stand before the list is built and the combinations are counted, and
        // m_results needs its size before Fill writes into it.
        model.m_Ranges[0] = {12, 10, 60, 5};
        model.m_Ranges[1] = {26, 1, 3, 1};
        model.BuildOptimisedList();
        m_results.resize(static_cast<size_t>(model.GetCombinationCount()));
        Fill([](int c, int r) { return static_cast<float>(c + 1) * static_cast<float>(r + 1); });
        m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 440, 300), nullptr, 0);
        m_chart.CreateEx(0, kLineChartClass, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 440, 300), &m_host, 1021);
        // Model, results and output buffer are handed over by address; declared before the chart,
        // they outlive it. A test can therefore refill the results and just call Build.
        m_chart.SetModel(&model);
        m_chart.SetResults(&m_results);
        m_chart.SetOutput(m_params);
        m_chart.SetAxes(0, 1);
        m_chart.SetSliderRows(m_sliders);
    }
    ~ParamOptChartCtrlTest() override
    {
        m_chart.DestroyWindow();
        m_host.DestroyWindow();
    }

    // Every combination's net profit rate (and the other measures after it) from its steps.
    void Fill(const std::function<float(int, int)>& value)
    {
        for (int r = 0; r <= 2; ++r)
            for (int c = 0; c <= 10; ++c) {
                // The record's place comes from the model, not from the loop order. Win rate and
                // trade count differ by step so that a wrong record shows: step (2, 1) has 50 + 2
                // = 52 and 10 - 2 + 1 = 9.
                int steps[kParamValueSlots] = {c, r};
                SYSTRADE_EVL_ABS& rec = m_results[static_cast<size_t>(bed.model.GetCombinationIndex(steps))];
                rec.fNetProfitRate = value(c, r);
                rec.fAnnualReturn = value(c, r) * 2;
                rec.fWinRate = 50 + static_cast<float>(c);
                rec.fSuccessRate = 10;
                rec.nTrades = 10 - c + r;
            }
    }
    tagWINDOW_PICTURE Build(bool twoD, const std::string& name)
    {
        m_chart.SetTwoDimensional(twoD);
        // Built after the dimension is set. CellCentre divides by the column and row counts, so
        // its points are right only after a Build in the same dimension.
        m_chart.BuildData();
        m_chart.Invalidate(FALSE);
        m_chart.UpdateWindow();
        PumpUiEvents();
        if (const char* dir = std::getenv("LWBACKTEST_KEEP_GRABS")) CWindowGrab::SavePng(m_chart, dir, name);
        return CWindowGrab::Grab(m_chart);
    }
    CPoint CellCentre(int c, int r) const
    {
        const CRect& plot = m_chart.GetPlotRect();
        const float w = static_cast<float>(plot.Width() - 1) / static_cast<float>(m_chart.GetColumns());
        const float h = static_cast<float>(plot.Height() - 1) / static_cast<float>(m_chart.GetRows());
        return CPoint(plot.left + static_cast<int>((static_cast<float>(c) + 0.5f) * w),
                      plot.top + static_cast<int>((static_cast<float>(r) + 0.5f) * h));
    }
    void Mouse(UINT message, CPoint p, UINT flags = MK_LBUTTON)
    {
        m_chart.SendMessage(message, flags, MAKELPARAM(p.x, p.y));
    }

    CEvaluateBed bed;
    std::vector<SYSTRADE_EVL_ABS> m_results;
    float m_params[kParamValueSlots] = {};
    // In one dimension the page's slider fixes the second parameter at its step 1.
    tagOPT_SLIDER_ROW m_sliders[CParamOptChartCtrl::kSliderRows] = {{1, 1, 1}, {}, {}};
    CCommandLog m_host;
    CParamOptChartCtrl m_chart;
};

TEST_F(ParamOptChartCtrlTest, AGridAboveZeroIsRedToOrangeBelowGreenToYellowAndZeroStaysWhite)
{
    struct tagCASE {
        const char* name;
        std::function<float(int, int)> value;
        bool red;  // every painted cell red to orange, else green to yellow
    };
    // Magnitudes run from 1 at step (0, 0) to 13 at (10, 2), and one cell amid them is exactly
    // zero.
    const tagCASE cases[] = {
        {"above", [](int c, int r) { return c == 3 && r == 1 ? 0.0f : static_cast<float>(c + r + 1); }, true},
        {"below", [](int c, int r) { return c == 3 && r == 1 ? 0.0f : -static_cast<float>(c + r + 1); }, false},
    };
    for (const tagCASE& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.value);
        const tagWINDOW_PICTURE picture = Build(true, std::string("grid_") + c.name);
        EXPECT_EQ(m_chart.GetColumns(), 11);
        EXPECT_EQ(m_chart.GetRows(), 3);
        for (int b = 0; b < CParamOptChartCtrl::kBands; ++b) {
            const COLORREF colour = m_chart.GetColour(b);
            // Red to orange varies the green part below 192; green to yellow varies the red part
            // while green stays at 192.
            if (c.red) EXPECT_TRUE(GetRValue(colour) == 255 && GetGValue(colour) < 192 && GetBValue(colour) == 0) << b;
            else EXPECT_TRUE(GetGValue(colour) == 192 && GetBValue(colour) == 0) << b;
        }
        // Bands go from the lowest value to the highest, so the largest magnitude is in the last
        // band above zero and in the first one below it.
        EXPECT_EQ(m_chart.GetColour(c.red ? 9 : 0), c.red ? RGB(255, 0, 0) : RGB(0, 192, 0));
        const CPoint zero = CellCentre(3, 1);
        EXPECT_EQ(picture.At(zero.x, zero.y), RGB(255, 255, 255));
        const CPoint top = CellCentre(10, 2);  // the largest magnitude
        EXPECT_EQ(picture.At(top.x, top.y), m_chart.GetColour(c.red ? 9 : 0));
    }
    // The range starts at 0 either way; equal values (only zeros then) widen it by 1 each way.
    Fill([](int, int) { return 7.0f; });
    Build(true, "grid_equal");
    EXPECT_FLOAT_EQ(m_chart.GetMaximum(), 7);
    EXPECT_FLOAT_EQ(m_chart.GetMinimum(), 0);
    Fill([](int, int) { return 0.0f; });
    Build(true, "grid_zero");
    EXPECT_FLOAT_EQ(m_chart.GetMaximum(), 1);
    EXPECT_FLOAT_EQ(m_chart.GetMinimum(), -1);
}

TEST_F(ParamOptChartCtrlTest, EveryCurveSpansTheFullHeight)
{
    bed.model.m_nChartMeasures[0] = bed.model.m_nChartMeasures[2] = bed.model.m_nChartMeasures[4] = 1;
    Fill([](int c, int) { return static_cast<float>((c - 4) * (c - 4)); });  // each measure its own shape
    const tagWINDOW_PICTURE picture = Build(false, "curves");
    EXPECT_EQ(m_chart.GetRows(), 5);
    const CRect& plot = m_chart.GetPlotRect();
    const COLORREF pens[] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 255, 255)};
    // Fill gives the net profit rate a range of 0 to 36 but the win rate one of 50 to 60. Curves
    // of such different ranges reach both top and bottom only if each has its own scale.
    for (COLORREF pen : pens) {
        // Started at the opposite ends, so a pen that appears nowhere fails both checks.
        int highest = plot.bottom, lowest = plot.top;
        for (int y = plot.top; y <= plot.bottom && y < picture.cy; ++y)
            for (int x = plot.left; x < plot.right; ++x)
                if (picture.At(x, y) == pen) {
                    highest = std::min(highest, y);
                    lowest = std::max(lowest, y);
                }
        // A later curve may cover the end pixels of an earlier one.
        EXPECT_LE(highest, plot.top + 3) << pen;
        EXPECT_GE(lowest, plot.bottom - 3) << pen;
    }
}

TEST_F(ParamOptChartCtrlTest, TheCursorShowsTheCombinationInFiveLines)
{
    bed.model.m_nChartMeasures[0] = 1;
    Build(true, "cursor");
    // Step 2 of the first parameter is 10 + 2 * 5 = 20, step 1 of the second is 1 + 1 = 2. The
    // constructor's Fill gives (2 + 1) * (1 + 1) = 6 there, and twice that as annual return.
    Mouse(WM_LBUTTONDOWN, CellCentre(2, 1));
    Mouse(WM_LBUTTONUP, CellCentre(2, 1), 0);
    int steps[kParamValueSlots] = {2, 1};
    EXPECT_EQ(m_chart.GetSelected(), bed.model.GetCombinationIndex(steps));
    EXPECT_EQ(m_chart.GetCursorLines(), (std::vector<std::string>{"計算參數:(20,2,0)", "淨利潤率:6.00%", "年回報率:12.00%",
                                                                  "勝率/交易數:52.00%/9", "成功率:10.00%"}));
    EXPECT_FLOAT_EQ(m_params[0], 20);
    EXPECT_FLOAT_EQ(m_params[1], 2);
    // Asking for the selection again must leave the same values in the buffer.
    m_chart.GetSelectedParams();
    EXPECT_FLOAT_EQ(m_params[0], 20);
    // The log is emptied so that it holds the double click alone, whatever the single click sent.
    // The chart's number 1021 is in the low word, the notification in the high one.
    m_host.commands.clear();
    Mouse(WM_LBUTTONDBLCLK, CellCentre(2, 1));
    EXPECT_EQ(m_host.commands, std::vector<WPARAM>{MAKEWPARAM(1021, BN_DOUBLECLICKED)});
}

TEST_F(ParamOptChartCtrlTest, NarrowingKeepsAboutTheStepsAndADragOverOneColumnChangesNothing)
{
    struct tagCASE {
        tagPARAM_RANGE range;
        int a, b;
        float min, max, step;
    };
    // The new step is the narrowed span divided by the old number of steps: 10 to 60 by 5 has 10
    // steps and columns 2 to 4 are 20 to 30, so 10 / 10 = 1. For 3 to 7 it is 4 / 10 = 0.4, and
    // for 20 to 90 it is 70 / 10 = 7.
    const tagCASE cases[] = {
        {{12, 10, 60, 5}, 2, 4, 20, 30, 1},
        {{1, 0, 10, 1}, 3, 7, 3, 7, 0.4f},
        {{1, 0, 100, 1}, 10, 90, 10, 90, 1},  // 80 / 100: a span above 5 takes step 1
        {{1, 0, 100, 10}, 2, 9, 20, 90, 7},
    };
    for (const tagCASE& c : cases) {
        // The third parameter is not optimised, so the cases can overwrite its range without
        // disturbing the two that the mouse part relies on.
        bed.model.m_Ranges[2] = c.range;
        m_chart.NarrowRange(2, c.a, c.b);
        EXPECT_FLOAT_EQ(bed.model.m_Ranges[2].fMin, c.min);
        EXPECT_FLOAT_EQ(bed.model.m_Ranges[2].fMax, c.max);
        EXPECT_FLOAT_EQ(bed.model.m_Ranges[2].fStep, c.step);
    }
    // Through the mouse in zoom mode: one column changes nothing and leaves the picture as it was.
    const tagWINDOW_PICTURE before = Build(false, "zoom");
    m_chart.SetZoomMode(true);
    m_host.commands.clear();
    // Three pixels to the right is still column 4, while the way down is long enough for a band to
    // be seen.
    const CPoint from = CellCentre(4, 0), to(CellCentre(4, 0).x + 3, CellCentre(4, 3).y);
    Mouse(WM_LBUTTONDOWN, from);
    Mouse(WM_MOUSEMOVE, to);
    EXPECT_NE(CWindowGrab::Grab(m_chart).pixels, before.pixels);  // the rubber band
    Mouse(WM_LBUTTONUP, to, 0);
    EXPECT_EQ(CWindowGrab::Grab(m_chart).pixels, before.pixels);
    EXPECT_TRUE(m_host.commands.empty());
    EXPECT_FLOAT_EQ(bed.model.m_Ranges[0].fMin, 10);
    // Over columns 2..4 the X range narrows and the page is asked to optimise again.
    m_chart.SetZoomMode(true);
    Mouse(WM_LBUTTONDOWN, CellCentre(2, 0));
    Mouse(WM_MOUSEMOVE, CellCentre(4, 2));
    Mouse(WM_LBUTTONUP, CellCentre(4, 2), 0);
    // The log is compared whole, so the drag must send exactly one command. The range that follows
    // equals the first case of the table.
    EXPECT_EQ(m_host.commands, std::vector<WPARAM>{MAKEWPARAM(CParamOptChartCtrl::kReoptimiseId, BN_CLICKED)});
    EXPECT_FLOAT_EQ(bed.model.m_Ranges[0].fMin, 20);
    EXPECT_FLOAT_EQ(bed.model.m_Ranges[0].fMax, 30);
    EXPECT_FLOAT_EQ(bed.model.m_Ranges[0].fStep, 1);
    EXPECT_FLOAT_EQ(bed.model.m_Ranges[1].fMin, 1);  // one dimension: Y stays
}

TEST_F(ParamOptChartCtrlTest, ACursorDrawnTwiceLeavesTheImageAsItWas)
{
    bed.model.m_nChartMeasures[0] = 1;
    Build(true, "xor");
    // An XOR figure is erased by drawing it again at the same place, so a cursor drawn once too
    // often or too seldom would leave traces in the picture.
    Mouse(WM_LBUTTONDOWN, CellCentre(5, 1));
    const tagWINDOW_PICTURE first = CWindowGrab::Grab(m_chart);
    Mouse(WM_LBUTTONDOWN, CellCentre(7, 2));
    const tagWINDOW_PICTURE moved = CWindowGrab::Grab(m_chart);
    // Proves that the cursor did move; otherwise the last comparison would hold without showing
    // anything.
    EXPECT_NE(moved.pixels, first.pixels);
    Mouse(WM_LBUTTONDOWN, CellCentre(5, 1));  // back: the other cursor and marker erased
    EXPECT_EQ(CWindowGrab::Grab(m_chart).pixels, first.pixels);
}

}  // namespace
