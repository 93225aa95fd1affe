/*
 * Paints the info panel's moving-cost page on a canvas that can be read back, and judges it by
 * counted colours and recorded texts. The bed feeds the panel made-up day bars and a capital,
 * computes the distribution once in its constructor and turns to the page. The tests then change
 * an input, paint, and read the curve through Halves and the figure lines through Starting. A
 * change of capital, span mode, settings or bars needs another ComputeCostDistribution before
 * Paint, or the page would still show the constructor's distribution.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "Wfl/MovingCost.h"
#include "foundation/ProgramObject.h"
#include "options/CalcMcParam.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/tests/InfoPanelTestSupport.h"
#include "settings/ColorEntries.h"

namespace {

// Day bars whose closes swing between low and high; the main price axis runs over the page.
struct tagCOST_BED : tagPANEL_BED {
    // The distribution comes from the bars and the capital, so both are in place before it is
    // computed and before the page is turned. The axis is scaled last, because its pixel span is
    // taken from the panel's own body and curve limit.
    tagCOST_BED(CPanelWorld& world, int period, float low, float high) : bars(55, 8)
    {
        host.period = period;
        for (int i = 0; i < bars.GetCount(); ++i) {
            tagHISDATA& bar = bars[i];
            bar = tagHISDATA{};
            // One bar a calendar day: the last, index 54, falls 54 days after 2024/01/02, which is
            // the 2024/02/25 that the date checks expect.
            bar.time = LocalTime(2024, 1, 2, 13, 30) + i * 86400;
            // The closes climb from low to high over ten bars and drop back. The last bar has 54 %
            // 10 = 4, so t is 4/9 and a 10 to 20 swing ends at 14.44, with older closes on both
            // sides of it.
            const float t = static_cast<float>(i % 10) / 9.0f;
            bar.fOpen = bar.fClose = low + (high - low) * t;
            bar.fHigh = bar.fClose + (high - low) / 20;
            bar.fLow = bar.fClose - (high - low) / 20;
            bar.fVolume = 1000.0f;
            bar.fAmount = bar.fVolume * bar.fClose;
        }
        CStkInfoPanel& p = Make();
        host.priceAxis = &axis;
        Show(world.Add("TW", "2330"), CStkInfoPanel::PAGE_DETAIL);
        p.SetHisData(&bars);
        p.m_pCost->SetCapital(20000.0f);
        p.ComputeCostDistribution();
        p.SetPage(CStkInfoPanel::PAGE_COST, FALSE);
        // The main chart's prices span the page's curve.
        axis.SetPixelSpan(p.m_rcBody.top, p.CostCurveLimit());
        // A fifth of the swing is left free at each end: 10 to 20 gives an axis of 8 to 22, which
        // holds even the highest high, 20.5, and the lowest low, 9.5.
        axis.SetMinMax(low - (high - low) / 5, high + (high - low) / 5, FALSE);
    }
    // Pixels of the colour between the icons and the curve's limit, left and right of the middle.
    std::pair<int, int> Halves(COLORREF c) const
    {
        // Columns within 2 pixels of the middle count for neither half, so a test may demand
        // exactly 0 on one side while the other side's lines run up to the middle.
        const CRect& P = panel->m_rcBody;
        const int mid = (P.left + 3 + P.right - 3) / 2;
        const int limit = panel->CostCurveLimit() - 2;
        int left = 0, right = 0;
        for (int y = P.top + 20; y < limit; ++y)  // under the page's icons
            for (int x = P.left; x < P.right; ++x)
                if (canvas.At(x, y) == c && std::abs(x - mid) > 2)  // the halves meet at the middle
                    ++(x < mid ? left : right);
        return {left, right};
    }
    // Matches at the start of the text only, so a label can be found without knowing the figure
    // after it. The result points into the panel's own list; look it up again after another Paint.
    const tagCHART_TEXT* Starting(const std::string& prefix) const
    {
        for (const tagCHART_TEXT& t : panel->m_arrTexts)
            if (t.text.rfind(prefix, 0) == 0)
                return &t;
        return nullptr;
    }
    CStkHisData bars;
    CChartAxis axis;
};

TEST(StkInfoPanelCost, ChartsUnderFiveMinutesOnlyExplainWhyThePageIsEmpty)
{
    // An intraday chart shows the book depth there instead, with neither the page nor the words.
    struct tagCASE {
        int period;
        bool page;
        bool words;
    };
    CPanelWorld world;
    // The bars stay day bars in each case; only the host's period differs. Periods 2 and 3 give
    // the words, 4 and 8 the page, and 1 neither.
    for (const tagCASE c : {tagCASE{1, false, false}, tagCASE{2, false, true}, tagCASE{3, false, true},
                            tagCASE{4, true, false}, tagCASE{8, true, false}}) {
        tagCOST_BED bed(world, c.period, 10.0f, 20.0f);
        bed.Paint();
        EXPECT_EQ(bed.Has("移動成本分佈只能"), c.words) << c.period;
        EXPECT_EQ(bed.Has("顯示在5分鐘以上週期的圖上"), c.words) << c.period;
        EXPECT_EQ(bed.Starting("日期:") != nullptr, c.page) << c.period;
        EXPECT_EQ(bed.Halves(ChartColor(CLR_COST_PROFIT)).first > 0, c.page) << c.period;
    }
}

TEST(StkInfoPanelCost, TheFiguresDescribeTheBarOnShow)
{
    CPanelWorld world;
    tagCOST_BED bed(world, 8, 10.0f, 20.0f);
    bed.Paint();
    EXPECT_TRUE(bed.Has("日期:2024/02/25"));
    for (const char* prefix : {"獲利比例:", "平均成本:", "90%成本", "70%成本"})
        EXPECT_TRUE(bed.Starting(prefix)) << prefix;
    // The cursor stands on the last bar; its close holds both profit and trapped chips.
    char cursor[32];
    // The price in the label is formatted from the bar itself, 14.44 here, so the check follows
    // the bed's bars if their swing is changed.
    std::snprintf(cursor, sizeof cursor, "%.2f元處獲利盤:", static_cast<double>(bed.bars.Last().fClose));
    EXPECT_TRUE(bed.Starting(cursor)) << cursor;
    EXPECT_GT(bed.Halves(ChartColor(CLR_COST_PROFIT)).first, 0);
    EXPECT_GT(bed.Halves(ChartColor(CLR_COST_TRAPPED)).first, 0);
    EXPECT_EQ(bed.Starting("平均成本:0.00"), nullptr);
}

TEST(StkInfoPanelCost, TheLockedCurveFillsTheRightHalfAndTheCurrentLinesTheLeft)
{
    CPanelWorld world;
    tagCOST_BED bed(world, 8, 10.0f, 20.0f);
    bed.panel->SetCostSnapshot(TRUE);
    bed.Paint();
    const auto highlight = bed.Halves(ChartColor(CLR_HIGHLIGHT_BACK));
    // The locked curve uses the highlight colour and the current one the profit and trapped
    // colours, so counting by colour tells the two apart on one canvas.
    EXPECT_EQ(highlight.first, 0);
    EXPECT_GT(highlight.second, 100);
    for (const int c : {CLR_COST_PROFIT, CLR_COST_TRAPPED}) {
        const auto lines = bed.Halves(ChartColor(c));
        EXPECT_GT(lines.first, 0) << c;
        EXPECT_EQ(lines.second, 0) << c;
    }
    EXPECT_TRUE(bed.Starting("鎖定日期:2024/02/25"));
    // Unlocked, the current lines reach into the right half again.
    bed.panel->SetCostSnapshot(FALSE);
    bed.Paint();
    EXPECT_EQ(bed.Halves(ChartColor(CLR_HIGHLIGHT_BACK)).second, 0);
}

TEST(StkInfoPanelCost, ANarrowNinetyPercentRangeHighlightsItsFigureLine)
{
    struct tagCASE {
        float low, high;
        bool highlighted;
    };
    CPanelWorld world;
    // With their highs and lows the bars cover about 9.98 to 10.53 in the first case and 4.25 to
    // 20.75 in the second, so the two lie well on either side of the limit for a narrow range.
    for (const tagCASE c : {tagCASE{10.0f, 10.5f, true}, tagCASE{5.0f, 20.0f, false}}) {
        tagCOST_BED bed(world, 8, c.low, c.high);
        bed.Paint();
        const tagCHART_TEXT* line = bed.Starting("90%成本");
        ASSERT_TRUE(line) << c.low;
        // Samples the band one pixel inside the page's left edge and the line's top, where the
        // text's own strokes should not decide the colour.
        EXPECT_EQ(bed.canvas.At(bed.panel->m_rcBody.left + 1, line->rect.top + 1) == ChartColor(CLR_COST_AVERAGE),
                  c.highlighted)
            << line->text;
    }
}

TEST(StkInfoPanelCost, AnEmptyDistributionDrawsItsFiguresWithoutLines)
{
    CPanelWorld world;
    tagCOST_BED bed(world, 8, 10.0f, 20.0f);
    // The constructor has already computed a distribution with a capital of 20000, so it must be
    // computed again for the zero to reach the page.
    bed.panel->m_pCost->SetCapital(0.0f);
    bed.panel->ComputeCostDistribution();
    bed.Paint();
    EXPECT_TRUE(bed.Starting("90%成本"));
    EXPECT_EQ(bed.Halves(ChartColor(CLR_COST_PROFIT)).first, 0);
}

TEST(StkInfoPanelCost, TheIconOfTheCurrentSpanModeIsFramed)
{
    CPanelWorld world;
    for (int mode = 0; mode < 4; ++mode) {
        tagCOST_BED bed(world, 8, 10.0f, 20.0f);
        bed.panel->m_pCost->SetSnapshotMode(mode);
        bed.panel->ComputeCostDistribution();
        bed.Paint();
        const CRect& B = bed.panel->m_rcBody;
        for (int box = 0; box < 4; ++box) {
            // The frame's top edge, clear of the icon inside it.
            const int x = B.right + box * 20 - 81;
            // The boxes are 20 pixels apart, from right - 81 for box 0 to right - 21 for box 3.
            // Each mode is checked against all four, so a second frame fails the test as much as a
            // missing one.
            EXPECT_EQ(bed.canvas.At(x + 8, B.top + 3) == ChartColor(CLR_AXIS_LINE), box == mode) << mode << box;
        }
    }
}

TEST(StkInfoPanelCost, SpanLayersKeepTheirLegendRowEvenWhenTooSmallToDraw)
{
    struct tagCASE {
        std::vector<int> periods;
        std::vector<std::string> legend;
        std::vector<bool> layers;
    };
    const tagCASE cases[] = {
        {{1, 50}, {"1天內成本0.0%", "50天內成本"}, {false, true}},
        {{50}, {"50天內成本"}, {true}},
    };
    CCalcMcParam settings;
    CProgramObject<CCalcMcParam>::Install(&settings);
    CPanelWorld world;
    for (const tagCASE& c : cases) {
        // The periods are set before LoadSettings is called on this case's new bed, so each case
        // is drawn with its own spans.
        settings.m_aPeriods2 = c.periods;
        tagCOST_BED bed(world, 8, 10.0f, 20.0f);
        // Against 1000 on the other bars, 0.1 leaves the one-day span a share that prints as 0.0%
        // and is too thin for a layer, while the 50-day span still has its earlier bars.
        bed.bars[bed.bars.GetCount() - 1].fVolume = 0.1f;  // the last bar adds next to nothing
        bed.panel->m_pCost->SetSnapshotMode(2);
        bed.panel->m_pCost->LoadSettings();
        bed.panel->ComputeCostDistribution();
        bed.Paint();
        const CRect& P = bed.panel->m_rcBody;
        const int n = static_cast<int>(c.periods.size());
        for (int k = 0; k < n; ++k) {
            const tagCHART_TEXT* row = bed.Starting(c.legend[static_cast<size_t>(k)]);
            ASSERT_TRUE(row) << c.legend[static_cast<size_t>(k)];
            // One span takes the pair's first colour; two run from the first to the last.
            const COLORREF colour = settings.m_aSpanColours2[static_cast<size_t>(k == 0 ? 0 : 1)];
            // The legend row carries its span's colour near the page's right edge, which ties the
            // label to the layer counted below.
            EXPECT_EQ(bed.canvas.At(P.right - 4, row->rect.top), colour) << k;
            int layer = 0;
            // The count stops 132 pixels short of the right edge to leave out the legend's colour
            // samples; otherwise the one-day span would seem to have a layer.
            for (int y = P.top; y < bed.panel->CostCurveLimit(); ++y)
                for (int x = P.left; x < P.right - 132; ++x)
                    layer += bed.canvas.At(x, y) == colour ? 1 : 0;
            EXPECT_EQ(layer > 0, c.layers[static_cast<size_t>(k)]) << c.legend[static_cast<size_t>(k)];
        }
    }
    CProgramObject<CCalcMcParam>::Remove(&settings);
}

}  // namespace
