// Charts over a history with the formula engine's own runner, painted as the view paints them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Wfl/FncRunner.h"
#include "Wfl/PublishedValues.h"
#include "platform/sys/SyncApi.h"
#include "chart/ChartColors.h"
#include "chart/ChartPaintTools.h"
#include "chart/DateTimeAxis.h"
#include "chart/KMemDC.h"
#include "chart/StkChart.h"
#include "chart/VolumeSeries.h"
#include "chart/tests/ChartTestSupport.h"
#include "foundation/ProgramObject.h"
#include "formulas/FormulaCompile.h"
#include "formulas/Indicator.h"
#include "settings/ColorEntries.h"

namespace {

std::unique_ptr<CIndicator> Compiled(const char* name, const char* source)
{
    auto formula = std::make_unique<CIndicator>();
    formula->m_strName = name;
    formula->m_strSource = source;
    EXPECT_EQ(CompileFormula(*formula, nullptr), 0) << source;
    return formula;
}

TEST(ChartPicture, MovingAveragesAndVolumeOverAHistory)
{
    CInstalledObject<CFncRunner, kChartRunner> runner(0);
    CChartGrab grab;
    const int count = 120;
    CFakeChartOwner owner;
    CStkChart price(&owner);
    price.SetLinkedChart(&price);
    price.SetHisData(MakeBars(8, LocalTime(2024, 1, 2, 15), count));
    CDateTimeAxis times;
    times.SetKind(AXIS_INDEX);
    times.MakeHisData().CopyFrom(price.GetHisData());
    times.LoadBarTimes();
    price.m_pXAxis = &times;
    price.SetMargins(18, 60, 0, 0);
    price.SetRect(0, 0, 640, 260);
    CStkChart volume(&owner);
    volume.SetLinkedChart(&price);
    volume.m_pXAxis = &times;
    volume.SetMargins(18, 60, 0, 0);
    volume.SetRect(0, 260, 640, 400);
    times.SetRect(0, 400, 580, 420);
    times.m_rcPlot = CRect(0, 0, 580, 400);
    times.SetRangeF(0, count - 1);

    auto ma = Compiled("MA", "MA5:MA(CLOSE,5);MA10:MA(CLOSE,10);");
    auto vol = Compiled("VOL", "VOLUME:VOL,VOLSTICK;MA5:MA(VOL,5);");
    price.AddSeriesGroup(ma.get(), nullptr);
    volume.AddSeriesGroup(vol.get(), nullptr);
    price.RecalcAll();
    volume.RecalcAll();
    ASSERT_TRUE(price.AutoScale(TRUE));
    ASSERT_TRUE(volume.AutoScale(TRUE));

    CCanvas canvas(640, 420);
    CKMemDC::Paint(&canvas.dc(), [&](CDC* pDC) {
        price.Draw(pDC);
        volume.Draw(pDC);
        CChartPaintTools tools(pDC);
        times.Draw(pDC, FALSE, TRUE);
    });
    const std::string png = grab.Save(canvas, "ma-vol");

    ASSERT_EQ(price.m_groups[0]->m_arrSeries.size(), 2u);
    CChartSeries* pMa5 = price.m_groups[0]->m_arrSeries[0];
    EXPECT_EQ(pMa5->m_strName, "MA5");
    EXPECT_EQ(pMa5->m_nFirst, 4);
    const CStkHisData& bars = *price.GetHisData();
    float sum = 0;
    for (int i = 56; i <= 60; ++i)
        sum += bars[i].fClose;
    EXPECT_NEAR(pMa5->Value(60), sum / 5, 1e-4);
    EXPECT_EQ(canvas.At(pMa5->XOfIndex(60), pMa5->YOfValue(pMa5->Value(60))), SeriesColor(0)) << png;

    ASSERT_EQ(volume.m_groups[0]->m_arrSeries.size(), 2u);
    auto* pBars = dynamic_cast<CVolumeSeries*>(volume.m_groups[0]->m_arrSeries[0]);
    ASSERT_NE(pBars, nullptr);
    EXPECT_EQ(pBars->Value(30), bars[30].fVolume);
    const int upPixels = canvas.CountIf([&](int, int y) { return y > 260 && y < 400; });
    EXPECT_GT(upPixels, 0);
    int rising = 0;
    int falling = 0;
    for (int i = 10; i < count; ++i) {
        const COLORREF c = canvas.At(pBars->XOfIndex(i) - pBars->m_nHalfWidth, 398);
        rising += c == ChartColor(CLR_UP_BAR);
        falling += c == ChartColor(CLR_DOWN_BAR);
    }
    EXPECT_GT(rising, 20) << png;
    EXPECT_GT(falling, 20) << png;
}

}  // namespace

namespace {

TEST(ChartPicture, AFormulaReadsTheValuesItsWindowPublished)
{
    CInstalledObject<CFncRunner, kChartRunner> runner(0);
    SetFormulaUiThread(GetCurrentThreadId());
    CFakeChartOwner owner;
    const CChartOwner* pKey = &owner;
    PublishValues(pKey, {{3, 42.0f}});  // SYSPARAM(4): the visible low
    CStkChart chart(&owner);
    chart.SetLinkedChart(&chart);
    chart.SetHisData(MakeBars(8, LocalTime(2024, 1, 2, 15), 30));
    CDateTimeAxis times;
    chart.m_pXAxis = &times;
    auto formula = Compiled("LOWS", "LOW4:SYSPARAM(4);");
    chart.AddSeriesGroup(formula.get(), nullptr);
    chart.RecalcAll();
    ASSERT_EQ(chart.m_groups[0]->m_arrSeries.size(), 1u);
    EXPECT_EQ(chart.m_groups[0]->m_arrSeries[0]->Value(10), 42.0f);
    EXPECT_EQ(GetRunningChart(), nullptr);
    RemovePublishedValues(pKey);
    SetFormulaUiThread(0);
}

}  // namespace
