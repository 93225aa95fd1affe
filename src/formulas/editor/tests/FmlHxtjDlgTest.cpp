// The indicator distribution window offscreen on a small block whose values a stand-in gives:
// stepping the day, dragging a band over the histogram, the block command without a selection,
// and the picture of the histogram with its statistics.
#include "formulas/editor/FmlHxtjDlg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "chart/ChartColors.h"
#include "formulas/FormulaType.h"
#include "formulas/tests/FormulaTestSupport.h"
#include "platform/base/Clock.h"
#include "platform/sys/WinMessages.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowGrab.h"
#include "res/FormulaDialogRes.h"
#include "settings/ColorEntries.h"

using namespace fmltest;

namespace {

constexpr int kFriday = 20260109;  // "today" of these tests

// The result of MakeTime is widened to LONGLONG before it is multiplied by 1000, since the product
// for a day in 2026 is far beyond 32 bits.
LONGLONG FixedNow() { return static_cast<LONGLONG>(MakeTime(kFriday, 120000)) * 1000; }

// The dialog keeps plain pointers to m_block and m_formula, so both are declared before m_dialog
// and are destroyed after it. The evaluator also captures this and reads the members at each call,
// so a test can change them before it opens the window.
class FmlHxtjDlgTest : public ::testing::Test {
protected:
    FmlHxtjDlgTest() : m_block("測試", 0)
    {
        // The clock is fixed before the dialog is given a date or a window, so that kFriday counts
        // as today throughout; the destructor puts the source back for other tests.
        SetWallClockSource(FixedNow);
        GetRecordingUiSink().Clear();
        m_formula.reset(CFormulaType::CreateFormula(FML_INDICATOR));
        m_formula->m_strName = "RSI";
        m_dialog.Condition().m_pFormula = m_formula.get();
        m_dialog.SetBlock(&m_block);
        // Every security has one value on each day of 2026 up to today.
        m_dialog.SetEvaluator([this](CFncRunner&, const StkHandle& stk, int, std::vector<tagDATED_VALUE>& values) {
            // m_stocks and m_values run in parallel, so the position of the security in the one is
            // the index of its value in the other. The lookup relies on the security being one
            // that Open added.
            const auto at = std::find(m_stocks.begin(), m_stocks.end(), stk) - m_stocks.begin();
            // Only the second security can end early: with m_lastDayOfSecond at 20260105 it gets
            // five values, those of the 1st to the 5th.
            const int last = at == 1 ? m_lastDayOfSecond : kFriday;
            // Counting the date as a plain integer works because the range stays within one month;
            // across a month's end it would yield days that do not exist.
            for (int day = 20260101; day <= last; ++day)
                values.push_back({day, m_values[static_cast<size_t>(at)]});
            return true;
        });
    }
    ~FmlHxtjDlgTest() override
    {
        // The window goes while the formula, the block and the fixed clock it works with are still
        // there.
        m_dialog.DestroyModeless();
        SetWallClockSource(nullptr);
    }

    // Securities are appended to the block and to m_stocks, while the values are replaced, so a
    // test calls this once. The values and the date are in place before the window is made,
    // because its first distribution is taken from them.
    void Open(const std::vector<float>& values, int day = kFriday)
    {
        m_values = values;
        for (size_t i = 0; i < values.size(); ++i) {
            auto stk = std::make_shared<CStk>();
            stk->SetCode("S" + std::to_string(i));
            stk->SetName("股" + std::to_string(i));
            m_stocks.push_back(stk);
            m_block.AddStk(stk, false);
        }
        m_dialog.SetDate(MakeTime(day, 90000));
        ASSERT_TRUE(m_dialog.CreateModeless(TRUE));
        m_dialog.ShowWindow(SW_SHOW);
    }

    void Click(int id) { m_dialog.GetDlgItem(id)->SendMessage(BM_CLICK); }
    // The coordinates are client ones, packed into 16 bits each. A y above the client area is
    // negative and comes out right only if it is read back as signed.
    void Mouse(UINT message, int x, int y) { m_dialog.SendMessage(message, MK_LBUTTON, MAKELPARAM(x, y)); }
    // Turns the date of the dialog back into the yyyymmdd form of the tables. tm counts years from
    // 1900 and months from 0, so 126, 0 and 5 give 20260105.
    int ShownYmd()
    {
        std::tm tm{};
        LocalTime32(m_dialog.GetDate(), &tm);
        return (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
    }

    std::unique_ptr<CFormula> m_formula;
    CStkBlock m_block;
    StkArray m_stocks;
    std::vector<float> m_values;
    int m_lastDayOfSecond = kFriday;
    CFmlHxtjDlg m_dialog;
};

}  // namespace

TEST_F(FmlHxtjDlgTest, StepsOverWeekendsAndNeverPastToday)
{
    Open({1, 2, 3});
    const struct {
        int from;
        int button;
        int to;
        bool recomputed;
    } cases[] = {
        {20260105, IDC_HXTJ_PREV_DAY, 20260102, true},   // Monday back to Friday
        {20260102, IDC_HXTJ_NEXT_DAY, 20260105, true},   // Friday forward to Monday
        {20260107, IDC_HXTJ_NEXT_DAY, 20260108, true},
        {kFriday, IDC_HXTJ_NEXT_DAY, kFriday, false},    // today stays
    };
    for (const auto& c : cases) {
        m_dialog.SetDate(MakeTime(c.from, 90000));
        // The count is read after SetDate, so that only what the click itself computes is
        // compared. At today the date stays and the count must stay too.
        const int shown = m_dialog.GetShownDays();
        Click(c.button);
        EXPECT_EQ(ShownYmd(), c.to) << c.from;
        EXPECT_EQ(m_dialog.GetShownDays(), shown + (c.recomputed ? 1 : 0)) << c.from;
    }
}

TEST_F(FmlHxtjDlgTest, AutoPlayStepsOnEachTickAndStopsAtToday)
{
    Open({1, 2}, 20260107);
    Click(IDC_HXTJ_AUTO_PLAY);
    ASSERT_TRUE(m_dialog.IsAutoPlay());
    std::vector<int> days;
    for (int tick = 0; tick < 3; ++tick) {
        // The timer message is sent by hand, so the test does not wait for real time. From the 7th
        // the three ticks give the 8th, the 9th and the 9th again.
        m_dialog.SendMessage(WM_TIMER, CFmlHxtjDlg::kPlayTimer, 0);
        days.push_back(ShownYmd());
    }
    EXPECT_EQ(days, (std::vector<int>{20260108, kFriday, kFriday}));
    EXPECT_TRUE(m_dialog.IsAutoPlay());  // it waits at today until switched off
    Click(IDC_HXTJ_AUTO_PLAY);
    EXPECT_FALSE(m_dialog.IsAutoPlay());
}

TEST_F(FmlHxtjDlgTest, TheGapRadiosChooseWhetherALastValueCounts)
{
    m_lastDayOfSecond = 20260105;  // the second security has no values after Monday
    Open({1, 2}, 20260107);
    // The window shows the 7th, where only the first security has a value. With the previous value
    // allowed, the second one's value of the 5th is carried forward and both count.
    EXPECT_EQ(m_dialog.Distribution().m_nValidCount, 1);  // "不統計在內" at first
    Click(IDC_HXTJ_USE_PREVIOUS);
    EXPECT_EQ(m_dialog.Distribution().m_nValidCount, 2);
    EXPECT_EQ(m_dialog.Rows().size(), 2u);
    Click(IDC_HXTJ_LEAVE_OUT);
    EXPECT_EQ(m_dialog.Distribution().m_nValidCount, 1);
}

TEST_F(FmlHxtjDlgTest, TheRowsAreSortedAndABandDraggedOverTheHistogramSelects)
{
    Open({4, 9, 1, 6, 3, 8});
    ASSERT_EQ(m_dialog.Rows().size(), 6u);
    EXPECT_EQ(m_dialog.Rows().front().fValue, 9);
    EXPECT_EQ(m_dialog.Rows().back().fValue, 1);
    EXPECT_FLOAT_EQ(m_dialog.Distribution().m_fMedian, 5);  // (4 + 6) / 2
    EXPECT_EQ(m_dialog.GetWindowText(), "指標橫向分佈-RSI");

    const CRect plot = m_dialog.GetPlotRect();
    const int x = plot.CenterPoint().x;
    const struct {
        int fromY, toY;
        int inBand;
        const char* text;
    } drags[] = {
        {plot.bottom, plot.top, 6, "區間(1.00, 9.00)股票數:6/6=100.0%"},
        {plot.bottom + 40, plot.top - 300, 6, "區間(1.00, 9.00)股票數:6/6=100.0%"},  // clamped
        {plot.top, plot.CenterPoint().y, 3, nullptr},  // the upper half: 9, 8 and 6
    };
    for (const auto& d : drags) {
        // The press is held to the bottom edge of the plot, so in the second drag only the move
        // and the release lie outside it.
        Mouse(WM_LBUTTONDOWN, x, std::min(d.fromY, plot.bottom));
        Mouse(WM_MOUSEMOVE, x, d.toY);
        Mouse(WM_LBUTTONUP, x, d.toY);
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
        int flagged = 0;
        for (const tagSTKINDI_VALUE& row : m_dialog.Rows())
            flagged += row.bInBand;
        EXPECT_EQ(flagged, d.inBand) << d.toY;
        EXPECT_EQ(m_dialog.GetBandCount(), d.inBand) << d.toY;
        if (d.text != nullptr)
            EXPECT_EQ(m_dialog.GetBandText(), d.text);
    }
    // The last drag is still in force here. The rows run 9, 8, 6, 4, 3, 1, so the band ends
    // between index 2 (6) and index 3 (4).
    EXPECT_TRUE(m_dialog.Rows()[2].bInBand && !m_dialog.Rows()[3].bInBand);
}

TEST_F(FmlHxtjDlgTest, AddingToABlockWithNothingSelectedAsksForASelection)
{
    Open({1, 2});
    Click(IDC_HXTJ_ADD_TO_BLOCK);
    EXPECT_EQ(RecordedMessages(), (std::vector<std::string>{"請先選取若干股票"}));
}

TEST_F(FmlHxtjDlgTest, ADayWithoutValuesDrawsNoHistogram)
{
    Open({1, 2}, 20251231);  // before every value, left out
    EXPECT_EQ(m_dialog.Distribution().m_nValidCount, 0);
    EXPECT_TRUE(m_dialog.Rows().empty());
    EXPECT_EQ(m_dialog.GetBandText(), "");
    const CRect plot = m_dialog.GetPlotRect();
    // A drag over the empty plot has no value range to map to; it must select nothing and still
    // end normally.
    Mouse(WM_LBUTTONDOWN, plot.CenterPoint().x, plot.bottom);
    Mouse(WM_LBUTTONUP, plot.CenterPoint().x, plot.top);
    EXPECT_EQ(m_dialog.GetBandCount(), 0);
}

TEST_F(FmlHxtjDlgTest, ThePictureShowsFiftyBarsAndTheSixStatistics)
{
    std::vector<float> values;
    for (int i = 0; i < 50; ++i)
        values.push_back(static_cast<float>(i) + 0.5f);  // one security in each bin
    Open(values);
    // A maximum of 1 shows that no two of the fifty values share a bin, which is what lets the
    // picture hold fifty separate bars.
    ASSERT_EQ(m_dialog.Distribution().m_nMaxBinCount, 1);
    const COLORREF bar = ChartColor(CLR_INDICATOR_LINE1 + 1);
    // The bars are counted by their colour alone, so an axis or text of the same colour would
    // spoil the count.
    ASSERT_NE(bar, ChartColor(CLR_AXIS_LINE));
    ASSERT_NE(bar, ChartColor(CLR_CHART_TEXT));
    TempFolder dir;
    const char* keep = std::getenv("LWUI_KEEP_GRABS");
    ASSERT_FALSE(CWindowGrab::SavePng(m_dialog, keep != nullptr ? keep : dir.Path(), "indicator-distribution").empty());
    const tagWINDOW_PICTURE picture = CWindowGrab::Grab(m_dialog);
    ASSERT_GT(picture.cx, 0);
    // Runs of rows holding the bar colour, gaps of up to maxGap rows bridged (a text line's
    // glyphs leave rows without a fully covered pixel).
    auto runs = [&](int x0, int x1, int y0, int y1, int maxGap) {
        // The gap starts above maxGap, so the first hit opens a run. With maxGap 4, two hits with
        // four empty rows between them are one run; with five empty rows they are two.
        int count = 0, gap = maxGap + 1;
        for (int y = y0; y < y1; ++y) {
            bool hit = false;
            for (int x = x0; x < x1 && !hit; ++x)
                hit = picture.At(x, y) == bar;
            count += hit && gap > maxGap ? 1 : 0;
            gap = hit ? 0 : gap + 1;
        }
        return count;
    };
    const CRect plot = m_dialog.GetPlotRect();
    const CRect chart = m_dialog.GetChartRect();
    const int x = plot.CenterPoint().x;
    // One pixel column through the middle is enough for horizontal bars. With maxGap 0 a single
    // row without the colour separates two of them, and the extra rows at both ends take in bars
    // drawn on the edge.
    EXPECT_EQ(runs(x, x + 1, plot.top - 2, plot.bottom + 1, 0), 50);
    // The legend starts 10 pixels right of the plot's end, which the bars' pen reaches.
    EXPECT_EQ(runs(plot.right + 8, chart.right, chart.top, chart.bottom, 4), 6);
    // No drag was made, so the band is the full range of the values.
    EXPECT_EQ(m_dialog.GetBandText(), "區間(0.50, 49.50)股票數:50/50=100.0%");
}
