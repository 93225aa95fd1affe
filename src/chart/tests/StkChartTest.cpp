#include "chart/StkChart.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chart/ChartColors.h"
#include "chart/ColorBarSeries.h"
#include "chart/DateTimeAxis.h"
#include "chart/PointSeries.h"
#include "chart/VolumeSeries.h"
#include "chart/tests/ChartTestSupport.h"
#include "chart/tests/ScriptedRunner.h"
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
    formula->m_aParam[0].fDefault = 5;
    for (size_t i = 0; i < kinds.size(); ++i) {
        auto decl = std::make_unique<CFormulaResultItem>();
        decl->m_strName = "L" + std::to_string(i);
        decl->m_nLineStyle = static_cast<BYTE>(kinds[i]);
        formula->m_aResults.push_back(std::move(decl));
    }
    return formula;
}

// An indicator chart following itself over 40 day bars, laid out on 400 x 200 pixels.
class CChartBed {
public:
    explicit CChartBed(int bars = 40) : chart(&owner)
    {
        chart.SetLinkedChart(&chart);
        chart.SetHisData(MakeBars(8, LocalTime(2024, 1, 2, 15), bars));
        times.SetKind(AXIS_INDEX);
        times.MakeHisData().CopyFrom(chart.GetHisData());
        times.LoadBarTimes();
        chart.m_pXAxis = &times;
        chart.SetMargins(16, 60, 0, 0);
        chart.SetRect(0, 0, 400, 200);
        times.SetRect(0, 200, 340, 220);
        times.SetRangeF(0, static_cast<float>(bars - 1));
    }
    std::vector<float> Ramp(float from = 1.0f) const
    {
        std::vector<float> values;
        for (int i = 0; i < chart.GetHisData()->GetCount(); ++i)
            values.push_back(from + static_cast<float>(i));
        return values;
    }
    CChartSeries* Series(int group, int i) { return chart.m_groups[static_cast<size_t>(group)]->m_arrSeries[static_cast<size_t>(i)]; }

    CScriptedRunner runner;
    CFakeChartOwner owner;
    CDateTimeAxis times;
    CStkChart chart;
};

TEST(StkChart, EachDeclaredKindMakesItsSeries)
{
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
        EXPECT_EQ(pSticks ? pSticks->m_nMode : -1, c.mode) << c.name;
        EXPECT_EQ(pPoints ? pPoints->m_pointer.m_nKind : -1, c.pointer) << c.name;
        EXPECT_EQ(pSeries->m_nPenStyle, c.penStyle) << c.name;
        EXPECT_EQ(pVolume != nullptr, c.kind == 4) << c.name;
        if (pVolume) {
            EXPECT_EQ(pVolume->m_pHisData, bed.chart.GetHisData());
        }
        const bool plain = !pSticks && !pPoints && !pVolume;
        EXPECT_EQ(plain, c.mode < 0 && c.pointer < 0 && c.kind != 4) << c.name;
        EXPECT_EQ(pSeries->m_pXAxis, &bed.times);
        EXPECT_EQ(pSeries->m_pYAxis, bed.chart.m_pYAxis);
        EXPECT_EQ(pSeries->m_strName, "L0");
    }
}

TEST(StkChart, DeclarationsAndRunLinesSetShiftDecimalsScaleAndWidth)
{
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
    bed.runner.AddLine(bed.Ramp());
    bed.runner.AddLine(bed.Ramp());
    bed.runner.AddLine(bed.Ramp(), 0, -1, 4);  // the run's own width wins
    bed.runner.AddLine(bed.Ramp());
    bed.runner.AddLine(bed.Ramp());            // no declaration: left out
    bed.runner.AddLine(bed.Ramp(), -1);        // no values: left out
    bed.chart.RecalcAll();
    ASSERT_EQ(bed.chart.m_groups[0]->m_arrSeries.size(), 4u);
    EXPECT_EQ(bed.Series(0, 0)->m_nFirst, 2);
    EXPECT_EQ(bed.Series(0, 0)->Value(2), 1.0f);
    EXPECT_EQ(bed.Series(0, 0)->m_nDecimals, 2);
    EXPECT_TRUE(bed.Series(0, 1)->m_bOwnScale);
    EXPECT_EQ(bed.Series(0, 1)->m_nPenWidth, 3);
    EXPECT_EQ(bed.Series(0, 2)->m_nPenWidth, 4);
    EXPECT_EQ(bed.Series(0, 3)->m_nPenWidth, 1);
    EXPECT_EQ(bed.Series(0, 3)->m_nOutputIndex, 3);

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
    for (int i = 0; i < 17; ++i)
        bed.runner.AddLine(bed.Ramp());
    bed.runner.AddLine(bed.Ramp(), 0, RGB(1, 2, 3));
    formula->m_aResults[1]->m_crColor = 0;  // black counts as no colour
    bed.chart.RecalcAll();
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(bed.Series(0, i)->m_crColor, SeriesColor(i)) << i;
    EXPECT_EQ(bed.Series(0, 16)->m_crColor, SeriesColor(0));
    EXPECT_TRUE(bed.Series(0, 16)->m_bAutoColor);
    EXPECT_EQ(bed.Series(0, 17)->m_crColor, RGB(1, 2, 3));
    EXPECT_FALSE(bed.Series(0, 17)->m_bAutoColor);

    g_ColorFontSchemes.GetCurrent().crColors[CLR_INDICATOR_LINE1 + 1] = RGB(9, 9, 9);
    bed.chart.AssignSeriesColors();
    EXPECT_EQ(bed.Series(0, 1)->m_crColor, RGB(9, 9, 9));
    EXPECT_EQ(bed.Series(0, 17)->m_crColor, RGB(1, 2, 3));
    g_ColorFontSchemes.SetBuiltIn();

    bed.chart.RecalcAll();  // the colours start again with series colour 0
    EXPECT_EQ(bed.Series(0, 0)->m_crColor, SeriesColor(0));
}

TEST(StkChart, AFailingOrRemovedFormulaIsShownInsteadOfItsSeries)
{
    CChartGrab grab;
    CChartBed bed;
    auto formula = MakeIndicator({1});
    bed.chart.AddSeriesGroup(formula.get(), nullptr);
    bed.runner.AddLine(bed.Ramp());
    bed.runner.m_nError = 3;
    bed.chart.RecalcAll();
    EXPECT_TRUE(bed.chart.m_groups[0]->m_arrSeries.empty());
    EXPECT_EQ(bed.chart.GetGroupMessage(), "TEST指標語法錯誤");
    EXPECT_TRUE(bed.chart.AutoScale(TRUE));  // skipped: 0..10
    EXPECT_EQ(bed.chart.m_pYAxis->m_dMax, 10.0);

    CCanvas canvas(400, 200, RGB(255, 255, 255));
    bed.chart.Draw(&canvas.dc());
    const std::string png = grab.Save(canvas, "failed-formula");
    const CPoint centre = bed.chart.m_rcPlot.CenterPoint();
    const int text = canvas.CountIf([&](int x, int y) {
        return std::abs(x - centre.x) < 80 && std::abs(y - centre.y) < 10 && canvas.At(x, y) != ChartColor(CLR_CHART_BACK);
    });
    EXPECT_GT(text, 30) << png;

    bed.chart.m_groups[0]->m_pFormula = nullptr;
    EXPECT_EQ(bed.chart.GetGroupMessage(), "指標已從系統中移除");
    bed.chart.RemoveGroup(0);
    EXPECT_EQ(bed.chart.GetGroupMessage(), "指標已從系統中移除");  // an indicator chart without groups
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
        bed.chart.m_pYAxis->SetMinMax(40, 60, TRUE);
        bed.chart.RecalcAll();
        EXPECT_EQ(bed.chart.AutoScale(TRUE), !main);
        EXPECT_EQ(bed.chart.m_pYAxis->m_dMin, main ? 40.0 : 0.0);
        EXPECT_EQ(bed.chart.m_pYAxis->m_dMax, main ? 60.0 : 10.0);
    }
    CChartBed bed;
    auto formula = MakeIndicator({1});
    bed.chart.AddSeriesGroup(formula.get(), nullptr);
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
    const std::vector<CChartSeries*> before = bed.chart.m_groups[0]->m_arrSeries;
    ASSERT_EQ(before.size(), 2u);

    bed.runner.m_bBusy = true;
    bed.chart.RecalcAll();
    bed.chart.RecalcGroup(0);
    EXPECT_EQ(bed.chart.m_groups[0]->m_arrSeries, before);
    EXPECT_TRUE(bed.chart.m_bRecalcPending);
    EXPECT_EQ(bed.runner.m_runs.size(), 1u);

    bed.runner.m_bBusy = false;
    bed.chart.RecalcAll();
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
    bed.owner.m_bTodayMinutes = TRUE;
    bed.owner.m_nPeriod = 3;
    bed.chart.RecalcAll();
    EXPECT_TRUE(bed.chart.m_groups[0]->m_arrSeries.empty());
    EXPECT_TRUE(bed.chart.m_arrSeries.empty());
    EXPECT_EQ(bed.runner.m_runs.size(), 1u);

    bed.owner.m_bTodayMinutes = FALSE;
    bed.chart.RecalcAll();
    bed.chart.m_arrSeries.push_back(bed.Series(0, 0));  // deleted once, with its group
}

TEST(StkChart, LayoutOfTheStrips)
{
    CChartBed bed;
    bed.chart.SetMargins(18, 64, 0, 4);
    bed.chart.SetRect(10, 20, 410, 220);
    EXPECT_EQ(bed.chart.m_rcPlot, CRect(10, 38, 346, 219));
    EXPECT_EQ(bed.chart.m_rcYAxis, CRect(346, 20, 410, 220));
    EXPECT_EQ(bed.chart.m_rcTitle, CRect(11, 21, 345, 37));
    EXPECT_EQ(bed.chart.m_pYAxis->m_nPixStart, 20 + 18 + 2);
    EXPECT_EQ(bed.chart.m_pYAxis->m_nPixEnd, 220 - 4);
    EXPECT_EQ(bed.chart.m_pYAxis->m_rcPlot, bed.chart.m_rcPlot);

    bed.chart.m_bHasXAxis = TRUE;
    bed.chart.SetMargins(18, 64, 20, 4);
    bed.chart.SetRect(10, 20, 410, 220);
    EXPECT_EQ(bed.chart.m_rcPlot, CRect(10, 38, 346, 199));
    EXPECT_EQ(bed.chart.m_rcXAxis, CRect(10, 200, 346, 219));
    EXPECT_EQ(bed.times.GetRect(), bed.chart.m_rcXAxis);
}

}  // namespace
