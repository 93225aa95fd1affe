/*
 * Checks how CStkChart turns indicator formulas into series and how it colours, scales, lays out
 * and paints them. A test declares output lines in a CIndicator, adds it as a group, scripts what
 * the runner will return and recalculates; the chart then matches run outputs to declarations by
 * position and builds the series the test inspects. CChartBed ties runner, owner, time axis and
 * chart together for this. The last test uses the formula engine's own runner instead and follows
 * compiled source text into the drawing records. The tests own the formulas, so a formula has to
 * live as long as its group is recalculated.
 */
#include "chart/StkChart.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Wfl/FncRunner.h"
#include "chart/ChartColors.h"
#include "chart/ColorBarSeries.h"
#include "chart/FncDrawSeries.h"
#include "chart/DateTimeAxis.h"
#include "chart/PointSeries.h"
#include "chart/VolumeSeries.h"
#include "chart/tests/ChartTestSupport.h"
#include "chart/tests/ScriptedRunner.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaResultItem.h"
#include "formulas/Indicator.h"
#include "settings/ColorEntries.h"

namespace {

// An indicator declaring one output line per kind given.
std::unique_ptr<CIndicator> MakeIndicator(const std::vector<int>& kinds, const char* name = "TEST")
{
    auto formula = std::make_unique<CIndicator>();
    formula->m_strName = name;
    formula->m_nParamCount = 1;
    // The declarations test expects this 5 to arrive as the run's first parameter, so the two
    // numbers must change together.
    formula->m_aParam[0].fDefault = 5;
    for (size_t i = 0; i < kinds.size(); ++i) {
        auto decl = std::make_unique<CFormulaResultItem>();
        decl->m_strName = "L" + std::to_string(i);
        // The cast keeps the low eight bits, so a negative kind wraps: -3 is stored as 253. The
        // drawing-series test relies on the chart recovering 3 from it.
        decl->m_nLineStyle = static_cast<BYTE>(kinds[i]);
        formula->m_aResults.push_back(std::move(decl));
    }
    return formula;
}

// An indicator chart following itself over 40 day bars, laid out on 400 x 200 pixels.
class CChartBed {
public:
    // The steps build on each other: the chart needs its bars before the axis can copy them, and
    // the axis needs its copy before it loads the bar times. Linking the chart to itself makes its
    // own bars the ones it follows.
    explicit CChartBed(int bars = 40) : chart(&owner)
    {
        chart.SetLinkedChart(&chart);
        chart.SetHisData(MakeBars(8, LocalTime(2024, 1, 2, 15), bars));
        times.SetKind(AXIS_INDEX);
        times.MakeHisData().CopyFrom(chart.GetHisData());
        times.LoadBarTimes();
        chart.m_pXAxis = &times;
        // The right margin of 60 leaves 400 - 60 = 340 pixels for the plot, which is why the time
        // axis below ends at x = 340.
        chart.SetMargins(16, 60, 0, 0);
        chart.SetRect(0, 0, 400, 200);
        times.SetRect(0, 200, 340, 220);
        // Bar indexes start at 0, so 40 bars span 0 to 39.
        times.SetRangeF(0, static_cast<float>(bars - 1));
    }
    // Each value identifies its bar: over 40 bars the default gives 1..40 and a start of 100 gives
    // 100..139. A shifted line or a wrong scale therefore shows up as a wrong number.
    std::vector<float> Ramp(float from = 1.0f) const
    {
        std::vector<float> values;
        for (int i = 0; i < chart.GetHisData()->GetCount(); ++i)
            values.push_back(from + static_cast<float>(i));
        return values;
    }
    // Neither index is checked, so assert the size of the series list first where a failure could
    // leave it short. The group's list is read anew on each call, as a recalculation can replace
    // its contents.
    CChartSeries* Series(int group, int i) { return chart.m_groups[static_cast<size_t>(group)]->m_arrSeries[static_cast<size_t>(i)]; }

    // Members are destroyed in reverse order, so the chart goes first, while the axis and owner it
    // points to still exist. Keep it declared last.
    CScriptedRunner runner;
    CFakeChartOwner owner;
    CDateTimeAxis times;
    CStkChart chart;
};

TEST(StkChart, EachDeclaredKindMakesItsSeries)
{
    // In mode and pointer, -1 means the series must not be a CColorBarSeries or a CPointSeries at
    // all. Kinds 0, 1 and 13 share one expectation: an ordinary line with a solid pen.
    const struct { int kind; const char* name; int mode; int pointer; int penStyle; } cases[] = {
        {2, "sticks", CColorBarSeries::kPlain, -1, 0},
        {3, "sticks by sign", CColorBarSeries::kBySign, -1, 0},
        {5, "joined sticks", CColorBarSeries::kJoined, -1, 0},
        {4, "volume", -1, -1, 0},
        {6, "cross dots", -1, PTR_PLUS, 0},
        {7, "circles", -1, PTR_CIRCLE, 0},
        {8, "points", -1, PTR_DOT, 0},
        {9, "dash", -1, -1, PS_DASH},
        {10, "dot", -1, -1, PS_DOT},
        {11, "dash-dot", -1, -1, PS_DASHDOT},
        {12, "dash-dot-dot", -1, -1, PS_DASHDOTDOT},
        {1, "line", -1, -1, PS_SOLID},
        {0, "no style", -1, -1, PS_SOLID},
        {13, "unknown", -1, -1, PS_SOLID},
    };
    for (const auto& c : cases) {
        // A new bed for each kind keeps the series under test at group 0, index 0, and stops
        // scripted lines piling up from case to case.
        CChartBed bed;
        auto formula = MakeIndicator({c.kind});
        bed.chart.AddSeriesGroup(formula.get(), nullptr);
        bed.runner.AddLine(bed.Ramp());
        bed.chart.RecalcAll();
        ASSERT_EQ(bed.chart.m_groups[0]->m_arrSeries.size(), 1u) << c.name;
        CChartSeries* pSeries = bed.Series(0, 0);
        auto* pSticks = dynamic_cast<CColorBarSeries*>(pSeries);
        auto* pPoints = dynamic_cast<CPointSeries*>(pSeries);
        auto* pVolume = dynamic_cast<CVolumeSeries*>(pSeries);
        // A failed cast yields -1, the table's mark for "not this class", so one comparison checks
        // both the type and its setting.
        EXPECT_EQ(pSticks ? pSticks->m_nMode : -1, c.mode) << c.name;
        EXPECT_EQ(pPoints ? pPoints->m_pointer.m_nKind : -1, c.pointer) << c.name;
        EXPECT_EQ(pSeries->m_nPenStyle, c.penStyle) << c.name;
        EXPECT_EQ(pVolume != nullptr, c.kind == 4) << c.name;
        if (pVolume) {
            EXPECT_EQ(pVolume->m_pHisData, bed.chart.GetHisData());
        }
        // True for the line kinds, solid or patterned. It catches a series that got one of the
        // special classes when the table asks for none.
        const bool plain = !pSticks && !pPoints && !pVolume;
        EXPECT_EQ(plain, c.mode < 0 && c.pointer < 0 && c.kind != 4) << c.name;
        EXPECT_EQ(pSeries->m_pXAxis, &bed.times);
        EXPECT_EQ(pSeries->m_pYAxis, bed.chart.m_pYAxis);
        EXPECT_EQ(pSeries->m_strName, "L0");
    }
}

TEST(StkChart, DeclarationsAndRunLinesSetShiftDecimalsScaleAndWidth)
{
    // The fourth line falls back to this option, so its value is pinned here for the width check
    // at the end.
    COptionScope width(EOption::DefaultLineWidth, 1);
    CChartBed bed;
    auto formula = MakeIndicator({1, 1, 1, 1});
    formula->m_aResults[0]->m_nLineAttr = 2;    // shift 2 bars
    formula->m_aResults[0]->m_nLineAttr2 = 3;   // 2 decimals
    formula->m_aResults[1]->m_nDrawFlag = 1;    // own scale
    formula->m_aResults[1]->m_nLineWidth = 6;   // width code: 3
    formula->m_aResults[2]->m_nLineWidth = 6;
    formula->m_aResults[3]->m_nLineWidth = 1;   // too small: the option's width
    bed.chart.AddSeriesGroup(formula.get(), nullptr);
    // Six outputs meet four declarations. Outputs are paired with declarations by position, so the
    // first four become series and the last two do not.
    bed.runner.AddLine(bed.Ramp());
    bed.runner.AddLine(bed.Ramp());
    bed.runner.AddLine(bed.Ramp(), 0, -1, 4);  // the run's own width wins
    bed.runner.AddLine(bed.Ramp());
    bed.runner.AddLine(bed.Ramp());            // no declaration: left out
    bed.runner.AddLine(bed.Ramp(), -1);        // no values: left out
    bed.chart.RecalcAll();
    ASSERT_EQ(bed.chart.m_groups[0]->m_arrSeries.size(), 4u);
    // With a shift of 2, the ramp's first value, 1, moves from bar 0 to bar 2, and bar 2 becomes
    // the first valid one.
    EXPECT_EQ(bed.Series(0, 0)->m_nFirst, 2);
    EXPECT_EQ(bed.Series(0, 0)->Value(2), 1.0f);
    EXPECT_EQ(bed.Series(0, 0)->m_nDecimals, 2);
    EXPECT_TRUE(bed.Series(0, 1)->m_bOwnScale);
    EXPECT_EQ(bed.Series(0, 1)->m_nPenWidth, 3);
    // The declaration's code 6 would give 3, as it does for the line before. The run's 4 replaces
    // it and is taken as the width itself, not as a code.
    EXPECT_EQ(bed.Series(0, 2)->m_nPenWidth, 4);
    EXPECT_EQ(bed.Series(0, 3)->m_nPenWidth, 1);
    EXPECT_EQ(bed.Series(0, 3)->m_nOutputIndex, 3);

    // One RecalcAll over one group makes exactly one run. The recorded request shows what the
    // chart passes on: formula, bars, parameters and the owner with its context.
    ASSERT_EQ(bed.runner.m_runs.size(), 1u);
    const tagCHART_RUN& run = bed.runner.m_runs[0];
    EXPECT_EQ(run.pFormula, formula.get());
    EXPECT_EQ(run.pHisData, bed.chart.GetHisData());
    EXPECT_EQ(run.nParams, 1);
    EXPECT_EQ(run.pParams[0], 5.0f);
    EXPECT_EQ(run.strContextName, "日線");
    EXPECT_EQ(run.nContextValue, 0);
    EXPECT_EQ(run.pOwner, &bed.owner);
}

TEST(StkChart, AutomaticColoursGoRoundTheSixteenSeriesColours)
{
    CChartBed bed;
    auto formula = MakeIndicator(std::vector<int>(18, 1));
    bed.chart.AddSeriesGroup(formula.get(), nullptr);
    // Seventeen lines come without a colour, one more than there are series colours, so the last
    // of them has to wrap round.
    for (int i = 0; i < 17; ++i)
        bed.runner.AddLine(bed.Ramp());
    bed.runner.AddLine(bed.Ramp(), 0, RGB(1, 2, 3));
    formula->m_aResults[1]->m_crColor = 0;  // black counts as no colour
    bed.chart.RecalcAll();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(bed.Series(0, i)->m_crColor, SeriesColor(i)) << i;
    // Index 16 is the seventeenth line: 16 modulo 16 is 0, so it shares the first line's colour.
    EXPECT_EQ(bed.Series(0, 16)->m_crColor, SeriesColor(0));
    EXPECT_TRUE(bed.Series(0, 16)->m_bAutoColor);
    EXPECT_EQ(bed.Series(0, 17)->m_crColor, RGB(1, 2, 3));
    EXPECT_FALSE(bed.Series(0, 17)->m_bAutoColor);

    // Changes the scheme entry behind series colour 1. AssignSeriesColors must pick it up for
    // automatic lines without another run, and leave the colour the run gave alone.
    g_ColorFontSchemes.GetCurrent().crColors[CLR_INDICATOR_LINE1 + 1] = RGB(9, 9, 9);
    bed.chart.AssignSeriesColors();
    EXPECT_EQ(bed.Series(0, 1)->m_crColor, RGB(9, 9, 9));
    EXPECT_EQ(bed.Series(0, 17)->m_crColor, RGB(1, 2, 3));
    // The scheme is global, so it is put back before the next check and before other tests read
    // it.
    g_ColorFontSchemes.SetBuiltIn();

    bed.chart.RecalcAll();  // the colours start again with series colour 0
    // Had the count run on after seventeen automatic lines, this line would get series colour 1.
    EXPECT_EQ(bed.Series(0, 0)->m_crColor, SeriesColor(0));
}

TEST(StkChart, AFailingOrRemovedFormulaIsShownInsteadOfItsSeries)
{
    CChartGrab grab;
    CChartBed bed;
    auto formula = MakeIndicator({1});
    bed.chart.AddSeriesGroup(formula.get(), nullptr);
    bed.runner.AddLine(bed.Ramp());
    // The scripted line stays in place, so the empty series list below comes from the error and
    // not from a lack of output.
    bed.runner.m_nError = 3;
    bed.chart.RecalcAll();
    EXPECT_TRUE(bed.chart.m_groups[0]->m_arrSeries.empty());
    EXPECT_EQ(bed.chart.GetGroupMessage(), "TEST指標語法錯誤");
    // With its only group failed there is nothing to measure, and the indicator chart falls back
    // to 0..10 while still reporting success.
    EXPECT_TRUE(bed.chart.AutoScale(TRUE));  // skipped: 0..10
    EXPECT_EQ(bed.chart.m_pYAxis->m_dMax, 10.0);

    CCanvas canvas(400, 200, RGB(255, 255, 255));
    bed.chart.Draw(&canvas.dc());
    const std::string png = grab.Save(canvas, "failed-formula");
    const CPoint centre = bed.chart.m_rcPlot.CenterPoint();
    // Counts pixels that differ from the background in a box of 159 x 19 around the plot's centre,
    // where the message is painted. The threshold only asks for some text, so it does not depend
    // on exact glyph shapes.
    const int text = canvas.CountIf([&](int x, int y) {
        return std::abs(x - centre.x) < 80 && std::abs(y - centre.y) < 10 && canvas.At(x, y) != ChartColor(CLR_CHART_BACK);
    });
    EXPECT_GT(text, 30) << png;

    // The group stays but has lost its formula, which gives a different message from a formula
    // that failed.
    bed.chart.m_groups[0]->m_pFormula = nullptr;
    EXPECT_EQ(bed.chart.GetGroupMessage(), "指標已從系統中移除");
    bed.chart.RemoveGroup(0);
    EXPECT_EQ(bed.chart.GetGroupMessage(), "指標已從系統中移除");  // an indicator chart without groups
    // The same empty chart has nothing to report once it is the main one, since a main chart does
    // not need an indicator group.
    bed.chart.m_bMain = TRUE;
    EXPECT_EQ(bed.chart.GetGroupMessage(), "");
}

TEST(StkChart, WithoutDataAnIndicatorChartScales0To10AndTheMainChartKeepsItsRange)
{
    for (const BOOL main : {FALSE, TRUE}) {
        CChartBed bed;
        bed.chart.m_bMain = main;
        auto formula = MakeIndicator({1});
        bed.chart.AddSeriesGroup(formula.get(), nullptr);
        // A starting range that differs from 0..10 at both ends makes the two outcomes
        // distinguishable: replaced for the indicator chart, kept for the main one.
        bed.chart.m_pYAxis->SetMinMax(40, 60, TRUE);
        bed.chart.RecalcAll();
        EXPECT_EQ(bed.chart.AutoScale(TRUE), !main);
        EXPECT_EQ(bed.chart.m_pYAxis->m_dMin, main ? 40.0 : 0.0);
        EXPECT_EQ(bed.chart.m_pYAxis->m_dMax, main ? 60.0 : 10.0);
    }
    CChartBed bed;
    auto formula = MakeIndicator({1});
    bed.chart.AddSeriesGroup(formula.get(), nullptr);
    // Forty bars from 100 end at 139, and the axis takes exactly these limits, with no margin
    // added.
    bed.runner.AddLine(bed.Ramp(100));
    bed.chart.RecalcAll();
    ASSERT_TRUE(bed.chart.AutoScale(TRUE));
    EXPECT_EQ(bed.chart.m_pYAxis->m_dMin, 100.0);
    EXPECT_EQ(bed.chart.m_pYAxis->m_dMax, 139.0);
}

TEST(StkChart, ABusyRunnerLeavesTheGroupsAsTheyWereAndTheChartPending)
{
    CChartBed bed;
    auto formula = MakeIndicator({1, 1});
    bed.chart.AddSeriesGroup(formula.get(), nullptr);
    bed.runner.AddLine(bed.Ramp());
    bed.runner.AddLine(bed.Ramp());
    bed.chart.RecalcAll();
    // The pointers are kept, not just their number, so that a rebuild with equally many series
    // would be noticed.
    const std::vector<CChartSeries*> before = bed.chart.m_groups[0]->m_arrSeries;
    ASSERT_EQ(before.size(), 2u);

    bed.runner.m_bBusy = true;
    bed.chart.RecalcAll();
    // The single-group path has to give way to a busy runner as well. The run count of 1 below
    // shows that neither call reached it.
    bed.chart.RecalcGroup(0);
    EXPECT_EQ(bed.chart.m_groups[0]->m_arrSeries, before);
    EXPECT_TRUE(bed.chart.m_bRecalcPending);
    EXPECT_EQ(bed.runner.m_runs.size(), 1u);

    bed.runner.m_bBusy = false;
    bed.chart.RecalcAll();
    // Nothing here retries by itself: the pending mark goes when a later RecalcAll gets through to
    // the runner.
    EXPECT_FALSE(bed.chart.m_bRecalcPending);
    EXPECT_EQ(bed.runner.m_runs.size(), 2u);
    EXPECT_EQ(bed.chart.m_groups[0]->m_arrSeries.size(), 2u);
}

TEST(StkChart, DrawingOnlyModeRunsNothingAndGroupSeriesLeaveTheSeriesListFirst)
{
    CChartBed bed;
    auto formula = MakeIndicator({1});
    bed.chart.AddSeriesGroup(formula.get(), nullptr);
    bed.runner.AddLine(bed.Ramp());
    bed.chart.RecalcAll();
    // The view lists the group's series with the chart for hit tests.
    bed.chart.m_arrSeries.push_back(bed.Series(0, 0));
    // This flag together with period 3 selects the drawing-only mode.
    bed.owner.m_bTodayMinutes = TRUE;
    bed.owner.m_nPeriod = 3;
    bed.chart.RecalcAll();
    // The series was in two lists. It must leave the chart's list before its group deletes it, or
    // that list would keep a pointer to freed memory.
    EXPECT_TRUE(bed.chart.m_groups[0]->m_arrSeries.empty());
    EXPECT_TRUE(bed.chart.m_arrSeries.empty());
    EXPECT_EQ(bed.runner.m_runs.size(), 1u);

    // The period stays at 3, so clearing the flag alone is enough to bring the runs back.
    bed.owner.m_bTodayMinutes = FALSE;
    bed.chart.RecalcAll();
    bed.chart.m_arrSeries.push_back(bed.Series(0, 0));  // deleted once, with its group
}

TEST(StkChart, LayoutOfTheStrips)
{
    CChartBed bed;
    bed.chart.SetMargins(18, 64, 0, 4);
    bed.chart.SetRect(10, 20, 410, 220);
    // Top is 20 + 18, right is 410 - 64, and the bottom stops one pixel short of 220. The fourth
    // margin, 4, does not shorten the plot.
    EXPECT_EQ(bed.chart.m_rcPlot, CRect(10, 38, 346, 219));
    EXPECT_EQ(bed.chart.m_rcYAxis, CRect(346, 20, 410, 220));
    // The title strip spans (10, 20) to (346, 38) and is drawn in by one pixel on each side.
    EXPECT_EQ(bed.chart.m_rcTitle, CRect(11, 21, 345, 37));
    // Values map to a narrower span than the plot: from 40, two pixels below its top, to 216,
    // where the fourth margin takes effect.
    EXPECT_EQ(bed.chart.m_pYAxis->m_nPixStart, 20 + 18 + 2);
    EXPECT_EQ(bed.chart.m_pYAxis->m_nPixEnd, 220 - 4);
    EXPECT_EQ(bed.chart.m_pYAxis->m_rcPlot, bed.chart.m_rcPlot);

    bed.chart.m_bHasXAxis = TRUE;
    bed.chart.SetMargins(18, 64, 20, 4);
    bed.chart.SetRect(10, 20, 410, 220);
    // The third margin now takes 20 pixels off the bottom: the plot ends at 220 - 20 - 1 = 199 and
    // the axis strip starts at 200. The shared time axis is moved into that strip.
    EXPECT_EQ(bed.chart.m_rcPlot, CRect(10, 38, 346, 199));
    EXPECT_EQ(bed.chart.m_rcXAxis, CRect(10, 200, 346, 219));
    EXPECT_EQ(bed.times.GetRect(), bed.chart.m_rcXAxis);
}

}  // namespace

namespace {

// A record of a kind with a condition on every bar and the other arrays at value, over 40 bars.
CFncDrawItem Drawing(int kind, int arrays = 2, float value = 5.0f)
{
    CFncDrawItem item;
    item.m_nKind = kind;
    for (int k = 0; k < arrays; ++k) {
        item.Series(k).SetSize(40, 0);
        // Array 0 is the condition, 1 on each bar; the rest carry the value that scaling should
        // find.
        item.Series(k).Fill(k == 0 ? 1.0f : value, 0);
    }
    // Valid from the first bar on, so the record is not taken for one without values.
    item.m_nFirstValid = 0;
    item.m_strText = "t";
    return item;
}

TEST(StkChart, DrawingLinesBecomeDrawingSeriesReusedRunAfterRun)
{
    CChartBed bed;
    // A text, a commentary and a dotted icon line; the second group a line of values and a text.
    auto formula = MakeIndicator({0, 0, 8});
    formula->m_aResults[0]->m_nLineAttr = 2;   // shift
    formula->m_aResults[1]->m_crColor = 0;
    auto second = MakeIndicator({9, -3}, "OTHER");
    bed.chart.AddSeriesGroup(formula.get(), nullptr);
    bed.chart.AddSeriesGroup(second.get(), nullptr);
    // The scripted runner gives the same outputs to whichever group runs, so the script is
    // replaced before each RecalcGroup. A RecalcAll would hand both groups the same lines.
    const auto script = [&](int group) {
        bed.runner.Clear();
        if (group == 0) {
            bed.runner.AddDrawing(Drawing(DRAW_TEXT));
            bed.runner.AddDrawing(Drawing(DRAW_EXPLAIN));
            bed.runner.AddDrawing(Drawing(DRAW_ICON));
        } else {
            bed.runner.AddLine(bed.Ramp());
            bed.runner.AddDrawing(Drawing(DRAW_TEXT));
            // The second formula declares two lines and this is its third output. Unlike a value
            // line, a drawing without a declaration still gets a series, which the count of 5 and
            // the maximum of 45 below depend on.
            bed.runner.AddDrawing(Drawing(DRAW_SL, 4, 45.0f));
        }
    };
    script(0);
    bed.chart.RecalcGroup(0);
    script(1);
    bed.chart.RecalcGroup(1);
    // Three drawings in the first group and two in the second; the value line is no drawing series
    // and is not counted.
    ASSERT_EQ(bed.chart.m_arrDrawSeries.size(), 5u) << "the groups hold drawing series of their own";
    const std::vector<CChartSeries*> first = bed.chart.m_groups[0]->m_arrSeries;
    ASSERT_EQ(first.size(), 3u);
    const auto* pText = dynamic_cast<CFncDrawSeries*>(first[0]);
    const auto* pExplain = dynamic_cast<CFncDrawSeries*>(first[1]);
    const auto* pIcon = dynamic_cast<CFncDrawSeries*>(first[2]);
    ASSERT_TRUE(pText && pExplain && pIcon);
    EXPECT_EQ(pText->m_nShift, 2);
    EXPECT_EQ(pText->m_pHisData, bed.chart.GetHisData());
    EXPECT_EQ(pText->m_crColor, SeriesColor(0)) << "an automatic colour";
    EXPECT_TRUE(bed.chart.m_groups[0]->m_bExplain);
    EXPECT_EQ(pExplain->m_crColor, ChartColor(CLR_CHART_TEXT)) << "commentary without a colour takes entry 1";
    EXPECT_FALSE(pExplain->m_bAutoColor);
    EXPECT_EQ(pIcon->m_nPenStyle, PS_DOT);
    EXPECT_EQ(pIcon->m_nStyle, 0) << "kind 8 gives a dotted pen, not a style";
    const auto* pOther = dynamic_cast<CFncDrawSeries*>(bed.Series(1, 1));
    ASSERT_NE(pOther, nullptr);
    EXPECT_EQ(pOther->m_nStyle, 3) << "|kind| of the declaration";
    EXPECT_EQ(pOther->m_crColor, SeriesColor(3)) << "after the first group's two automatic colours and the value line";
    EXPECT_FALSE(bed.chart.m_groups[1]->m_bExplain);

    // Running everything again reuses the same series for the same groups.
    bed.runner.Clear();
    // Recalculating group 0 hands out the chart's drawing series from the first one again. Its
    // three drawings get the same objects back, and the used count ends at 3 while all five stay
    // allocated.
    script(0);
    bed.chart.RecalcGroup(0);
    EXPECT_EQ(bed.chart.m_groups[0]->m_arrSeries, first);
    EXPECT_EQ(bed.chart.m_arrDrawSeries.size(), 5u);
    EXPECT_EQ(bed.chart.m_nDrawSeriesUsed, 3);
    // Scaling: the texts' array 1 (5) and the value line (1..40).
    ASSERT_TRUE(bed.chart.AutoScale(TRUE));
    // The condition array holds 1, so a minimum of 5 shows that conditions are left out of the
    // scale.
    EXPECT_FLOAT_EQ(bed.chart.m_groups[0]->m_fMin, 5.0f);
    EXPECT_FLOAT_EQ(bed.chart.m_groups[0]->m_fMax, 5.0f);
    // The sloped line merges its 45 into the value line's 1..40.
    ASSERT_TRUE(bed.chart.m_groups[1]->CalcMinMax());
    EXPECT_FLOAT_EQ(bed.chart.m_groups[1]->m_fMin, 1.0f);
    EXPECT_FLOAT_EQ(bed.chart.m_groups[1]->m_fMax, 45.0f);

    // Removing a group leaves its drawing series with the chart, which deletes them once.
    bed.chart.RemoveGroup(0);
    EXPECT_EQ(bed.chart.m_arrDrawSeries.size(), 5u);
}

// The records the formula engine's runner fills, as the chart receives them: each kind's arrays,
// numbers and text where the drawing series reads them.
TEST(StkChart, EachDrawingFunctionFillsTheRecordItsSeriesReads)
{
    // Installs the formula engine's runner, so the outputs below are calculated from the bars
    // instead of scripted.
    CInstalledObject<CFncRunner, kChartRunner> engine(0);
    CFakeChartOwner owner;
    CStkChart chart(&owner);
    chart.SetLinkedChart(&chart);
    chart.SetHisData(MakeBars(8, LocalTime(2024, 1, 2, 15), 30));
    CDateTimeAxis times;
    chart.m_pXAxis = &times;
    const CStkHisData& bars = *chart.GetHisData();
    const int b = 12;   // the bar looked at
    // The expected result of C>O at that bar. Where a call also tests C<O, the table uses 1 - up,
    // which holds only if the bar does not close at its open.
    const float up = bars[b].fClose > bars[b].fOpen ? 1.0f : 0.0f;
    // Compared for equality further down, so no expected value in the table may itself be -99.
    constexpr float N = -99;   // not looked at
    // Arrays are compared at one bar; v1 to v3 are the call's single numbers. An icon given by
    // name records -1 as its number and keeps the name as text, and a quantity written as 10% sets
    // v1 to 1 and v2 to 10.
    const struct {
        const char* call;
        int kind;
        float arr[4];     // at bar b; N: not looked at
        float v1, v2, v3; // N: not recorded by the kind
        const char* text;
    } cases[] = {
        {"DRAWICON(C>O,L,3)", DRAW_ICON, {up, bars[b].fLow, N, N}, 3, N, N, ""},
        {"DRAWICON(C>O,L,'logo')", DRAW_ICON, {up, bars[b].fLow, N, N}, -1, N, N, "logo"},
        {"DRAWLINE(C>O,H,C<O,L,1)", DRAW_LINE, {up, bars[b].fHigh, 1 - up, bars[b].fLow}, 1, N, N, ""},
        {"POLYLINE(C>O,C)", DRAW_POLYLINE, {up, bars[b].fClose, N, N}, N, N, N, ""},
        {"STICKLINE(C>O,O,C,4,0)", DRAW_STICKLINE, {up, bars[b].fOpen, bars[b].fClose, 4}, 0, N, N, ""},
        {"DRAWTEXT(C>O,L,'up')", DRAW_TEXT, {up, bars[b].fLow, N, N}, N, N, N, "up"},
        {"DRAWTEXTEX(1,1,100,200,'t')", DRAW_TEXTEX, {1, N, N, N}, 1, 100, 200, "t"},
        {"DRAWYITEXT(C>O,L,7,1)", DRAW_YITEXT, {up, bars[b].fLow, 7, N}, 1, N, N, ""},
        {"DRAWNUMBER(C>O,L,C,2)", DRAW_NUMBER, {up, bars[b].fLow, bars[b].fClose, N}, 2, N, N, ""},
        {"VERTLINE(C>O)", DRAW_VERTLINE, {up, N, N, N}, N, N, N, ""},
        {"PARTLINE(C>O,C)", DRAW_PARTLINE, {up, bars[b].fClose, N, N}, N, N, N, ""},
        {"FILLRGN(C>O,H,L)", DRAW_FILLRGN, {up, bars[b].fHigh, bars[b].fLow, N}, N, N, N, ""},
        {"EXPLAIN(C>O,'note')", DRAW_EXPLAIN, {up, N, N, N}, N, N, N, "note"},
        {"EXPLAINEX(C>O,'v=%f',C,2,1)", DRAW_EXPLAINEX, {up, bars[b].fClose, N, N}, 2, 1, N, "v=%f"},
        {"EXPLAINICON(C>O,2)", DRAW_EXPLAINICON, {up, N, N, N}, 2, N, N, ""},
        {"KLINE(O,H,L,C,1)", DRAW_KLINE, {bars[b].fOpen, bars[b].fHigh, bars[b].fLow, bars[b].fClose}, 1, N, N, ""},
        {"DRAWGBK(C>O,255,16711680,1)", DRAW_GBK, {up, N, N, N}, 255, 16711680, 1, ""},
        {"DRAWBKBMP(C>O,'back')", DRAW_BKBMP, {up, N, N, N}, N, N, N, "back"},
        {"DRAWSL(C>O,L,0.5,5,2)", DRAW_SL, {up, bars[b].fLow, 0.5f, 5}, 2, N, N, ""},
        {"STICKLINEUD(C>O,L,0,3,1)", DRAW_STICKLINEUD, {up, bars[b].fLow, 0, 3}, 1, N, N, ""},
        {"STICKLINEPY(C>O,100,500,3,0)", DRAW_STICKLINEPY, {up, 100, 500, 3}, 0, N, N, ""},
        {"PLANELINEEX(C>O,100,900,500)", DRAW_PLANELINEEX, {up, 100, 900, N}, 500, N, N, ""},
        {"TBUYK(C>O,10%,C,0)", DRAW_BUY_OPEN, {up, 10, bars[b].fClose, N}, 1, 10, N, ""},
        {"TSELLP(C>O,5,C,0)", DRAW_SELL_CLOSE, {up, 5, bars[b].fClose, N}, 0, N, N, ""},
        {"TSELLK(C>O,5,C,0)", DRAW_SELL_OPEN, {up, 5, bars[b].fClose, N}, 0, N, N, ""},
        {"TBUYP(C>O,5,C,0)", DRAW_BUY_CLOSE, {up, 5, bars[b].fClose, N}, 0, N, N, ""},
    };
    for (const auto& c : cases) {
        auto formula = std::make_unique<CIndicator>();
        formula->m_strName = "DRAW";
        // One named output makes one series, so each case is found at index 0.
        formula->m_strSource = std::string("X:") + c.call + ";";
        ASSERT_EQ(CompileFormula(*formula, nullptr), 0) << c.call;
        while (!chart.m_groups.empty())
            chart.RemoveGroup(0);
        chart.AddSeriesGroup(formula.get(), nullptr);
        chart.RecalcAll();
        // A formula can compile and still fail when it runs, so the run's error is checked
        // separately.
        ASSERT_EQ(chart.m_groups[0]->m_nError, 0) << c.call;
        ASSERT_EQ(chart.m_groups[0]->m_arrSeries.size(), 1u) << c.call;
        const auto* pSeries = dynamic_cast<const CFncDrawSeries*>(chart.m_groups[0]->m_arrSeries[0]);
        ASSERT_NE(pSeries, nullptr) << c.call;
        const CFncDrawItem& item = *pSeries->GetDrawItem();
        EXPECT_EQ(item.m_nKind, c.kind) << c.call;
        for (int k = 0; k < 4; ++k) {
            if (c.arr[k] == N)
                continue;
            // Stops before the read if the array is too short to hold the bar.
            ASSERT_GT(item.Series(k).GetSize(), b) << c.call << " array " << k;
            EXPECT_FLOAT_EQ(item.Series(k)[b], c.arr[k]) << c.call << " array " << k;
        }
        const float numbers[] = {item.m_fNumber1, item.m_fNumber2, item.m_fNumber3};
        const float expected[] = {c.v1, c.v2, c.v3};
        for (int k = 0; k < 3; ++k) {
            if (expected[k] != N) {
                // Exact comparison works here because the numbers are constants a float holds
                // exactly; the largest, 16711680, is below 2 to the power 24.
                EXPECT_EQ(numbers[k], expected[k]) << c.call << " value " << k + 1;
            }
        }
        EXPECT_EQ(item.m_strText, c.text) << c.call;
        EXPECT_GE(pSeries->m_nFirst, 0) << c.call << " has the arrays its kind needs";
    }
}

}  // namespace
