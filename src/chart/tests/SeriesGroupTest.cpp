/*
 * Exercises a series group against a real time axis and value axis: its parameters, the range it
 * gives the axis, its text export and who deletes its series. CGroupBed wires the formula, axes
 * and group together, and its Add method hands heap-allocated series to the group. The tests then
 * change flags on those series or on the formula and read the outcome from the group or from the
 * value axis.
 */
#include "chart/SeriesGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "chart/ChartSeries.h"
#include "chart/DateTimeAxis.h"
#include "chart/tests/ChartTestSupport.h"
#include "formulas/FormulaKind.h"
#include "formulas/Indicator.h"

namespace {

// A group of an indicator over three day bars, its series owned by the group.
class CGroupBed {
public:
    // The three day bars go in before LoadBarTimes reads them, and the range 0 to 2 then covers
    // them all.
    CGroupBed()
    {
        formula.m_strName = "TEST";
        formula.m_nParamCount = 2;
        formula.m_aParam[0].fDefault = 5;
        formula.m_aParam[1].fDefault = 10;
        times.SetKind(AXIS_INDEX);
        times.SetRect(0, 90, 200, 100);
        times.MakeHisData().CopyFrom(MakeBars(8, LocalTime(2024, 1, 2, 15), 3).get());
        times.LoadBarTimes();
        times.SetRangeF(0, 2);
        y.SetKind(AXIS_RIGHT);
        y.SetRect(200, 0, 240, 90);
        group.m_pFormula = &formula;
        group.SetAxis(&y);
    }
    // Add allocates with new and nothing else frees the series, so they are cleared here while the
    // axes they point to still exist.
    ~CGroupBed() { group.ClearSeries(); }
    // The group owns the returned pointer, which is valid only until ClearSeries. Bars before
    // first hold no value, whatever the vector contains there.
    CChartSeries* Add(const char* name, std::vector<float> values, int first)
    {
        auto* pSeries = new CChartSeries;
        pSeries->SetName(name);
        const int last = static_cast<int>(values.size()) - 1;
        pSeries->SetValues(std::move(values), first, last);
        pSeries->SetXAxis(&times);
        pSeries->SetYAxis(&y);
        group.m_arrSeries.push_back(pSeries);
        return pSeries;
    }

    CIndicator formula;
    CDateTimeAxis times;
    CChartAxis y;
    CSeriesGroup group;
};

TEST(SeriesGroup, ParametersDefaultToTheFormulasAndLevelsBecomeTheAxisTicks)
{
    CGroupBed bed;
    bed.group.SetParams(nullptr);
    EXPECT_EQ(bed.group.m_params[0], 5.0f);
    EXPECT_EQ(bed.group.m_params[1], 10.0f);
    const float own[] = {7, 8};
    bed.group.SetParams(own);
    EXPECT_EQ(bed.group.m_params[1], 8.0f);
    EXPECT_EQ(bed.group.GetName(), "TEST");

    // The ticks keep the order given, while the minimum and maximum are found by value.
    bed.group.SetLevels({80, 20, 50});
    EXPECT_EQ(bed.group.m_fLevelMin, 20.0f);
    EXPECT_EQ(bed.group.m_fLevelMax, 80.0f);
    EXPECT_FALSE(bed.y.m_bAutoTicks);
    EXPECT_EQ(bed.y.m_arrTicks, (std::vector<double>{80, 20, 50}));
}

TEST(SeriesGroup, RangesOfItsSeries)
{
    CGroupBed bed;
    bed.Add("A", {1, 4, 2}, 0)->m_bOwnScale = TRUE;
    EXPECT_FALSE(bed.group.CalcMinMax());  // every series on its own scale

    bed.Add("B", {5, 5, 5}, 0);
    ASSERT_TRUE(bed.group.CalcMinMax());
    bed.group.ApplyRange();
    EXPECT_NEAR(bed.y.m_dMin, 4.999, 1e-6);  // a flat range widened
    EXPECT_NEAR(bed.y.m_dMax, 5.001, 1e-6);

    // Bar 2 of this series is 3, which would pull the minimum below 5 if pen width 0 did not leave
    // it out.
    bed.Add("C", {-2, 9, 3}, 1)->m_nPenWidth = 0;  // out of scaling
    ASSERT_TRUE(bed.group.CalcMinMax());
    EXPECT_EQ(bed.group.m_fMin, 5.0f);

    bed.group.SetLevels({0, 100});
    // With this bit set, ApplyRange takes 0 and 100 from the levels rather than the range of the
    // series.
    bed.formula.m_dwDisplayFlags = 0x4;  // scale to the levels
    bed.group.ApplyRange();
    EXPECT_EQ(bed.y.m_dMin, 0.0);
    EXPECT_EQ(bed.y.m_dMax, 100.0);
}

TEST(SeriesGroup, ExportTextIsATabTableOfTheBars)
{
    CGroupBed bed;
    EXPECT_EQ(bed.group.ExportText(0, 2), "沒有有效數據");
    bed.Add("A", {1, 2.5f, 3}, 0);
    // Valid from bar 1 on, so the first row shows blanks in this column instead of the stored 0.
    bed.Add("B", {0, 10, 11.25f}, 1);
    CChartSeries* pExplain = bed.Add("X", {1, 1, 1}, 0);
    pExplain->m_bExplain = TRUE;
    EXPECT_EQ(bed.group.ExportText(0, 2),
              "日期\tA\tB\r\n"
              "2024/01/02 15:00:00\t1\t   \r\n"
              "2024/01/03 15:00:00\t2.5\t10\r\n"
              "2024/01/04 15:00:00\t3\t11.25\r\n"
              "\r\n");
    bed.formula.m_nType = 1;  // a screening condition: no table
    EXPECT_EQ(bed.group.ExportText(0, 2), "日期\r\n\r\n");
}

TEST(SeriesGroup, ClearSeriesLeavesDrawingSeriesToTheirChart)
{
    CGroupBed bed;
    // It lives on the stack and is destroyed before bed, so the group must have dropped its
    // pointer by then; the explicit ClearSeries sees to that.
    CChartSeries drawing;
    drawing.m_bDrawSeries = TRUE;
    bed.Add("A", {1, 2, 3}, 0);
    bed.group.m_arrSeries.push_back(&drawing);
    EXPECT_TRUE(bed.group.HasSeries(&drawing));
    bed.group.ClearSeries();  // the sanitizer sees a wrong delete
    EXPECT_TRUE(bed.group.m_arrSeries.empty());
    EXPECT_FALSE(bed.group.HasSeries(&drawing));
}

}  // namespace
