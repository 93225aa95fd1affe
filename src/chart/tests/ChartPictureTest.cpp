// Charts over a history with the formula engine's own runner, painted as the view paints them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "BaseObject/Stk.h"
#include "Wfl/FncRunner.h"
#include "Wfl/PublishedValues.h"
#include "platform/sys/SyncApi.h"
#include "chart/ChartColors.h"
#include "chart/ChartPaintTools.h"
#include "chart/DateTimeAxis.h"
#include "chart/KMemDC.h"
#include "chart/FncDrawSeries.h"
#include "chart/StkChart.h"
#include "chart/StkMainChart.h"
#include "chart/VolumeSeries.h"
#include "chart/tests/ChartTestSupport.h"
#include "foundation/ProgramObject.h"
#include "formulas/FormulaCompile.h"
#include "formulas/Indicator.h"
#include "settings/ColorEntries.h"

namespace {

// A failed compile is recorded with its source but does not stop the test, so the formula is
// returned either way.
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
    // Declared first and so destroyed last: the runner stays installed until the charts below are
    // gone.
    CInstalledObject<CFncRunner, kChartRunner> runner(0);
    CChartGrab grab;
    const int count = 120;
    CFakeChartOwner owner;
    CStkChart price(&owner);
    // The price chart is its own linked chart, while the volume chart links to it and is given no
    // bars of its own.
    price.SetLinkedChart(&price);
    price.SetHisData(MakeBars(8, LocalTime(2024, 1, 2, 15), count));
    CDateTimeAxis times;
    times.SetKind(AXIS_INDEX);
    // The axis gets its own copy of the bars, and only then are its bar times loaded.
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
    // The axis ends at 580, the chart width of 640 less the right margin of 60, so its bars line
    // up with both plots. m_rcPlot spans the two charts above it, from 0 to 400.
    times.SetRect(0, 400, 580, 420);
    times.m_rcPlot = CRect(0, 0, 580, 400);
    // Bars 0 to 119 are all in view, so the pixel checks below can use any index.
    times.SetRangeF(0, count - 1);

    auto ma = Compiled("MA", "MA5:MA(CLOSE,5);MA10:MA(CLOSE,10);");
    auto vol = Compiled("VOL", "VOLUME:VOL,VOLSTICK;MA5:MA(VOL,5);");
    price.AddSeriesGroup(ma.get(), nullptr);
    volume.AddSeriesGroup(vol.get(), nullptr);
    // The series get their values here, so this comes before AutoScale, which fits the value axes
    // to them.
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
    // MA(CLOSE,5) needs five closes, bars 0 to 4, so its first value is at bar 4.
    EXPECT_EQ(pMa5->m_nFirst, 4);
    const CStkHisData& bars = *price.GetHisData();
    // The average at bar 60 worked out by hand from the five closes of bars 56 to 60.
    float sum = 0;
    for (int i = 56; i <= 60; ++i)
        sum += bars[i].fClose;
    EXPECT_NEAR(pMa5->Value(60), sum / 5, 1e-4);
    EXPECT_EQ(canvas.At(pMa5->XOfIndex(60), pMa5->YOfValue(pMa5->Value(60))), SeriesColor(0)) << png;

    ASSERT_EQ(volume.m_groups[0]->m_arrSeries.size(), 2u);
    // VOLSTICK turns the first output into a bar series, which the cast confirms before
    // m_nHalfWidth is used.
    auto* pBars = dynamic_cast<CVolumeSeries*>(volume.m_groups[0]->m_arrSeries[0]);
    ASSERT_NE(pBars, nullptr);
    EXPECT_EQ(pBars->Value(30), bars[30].fVolume);
    const int upPixels = canvas.CountIf([&](int, int y) { return y > 260 && y < 400; });
    EXPECT_GT(upPixels, 0);
    int rising = 0;
    int falling = 0;
    for (int i = 10; i < count; ++i) {
        // Samples the left edge of each bar two pixels above the chart's bottom at 400, where even
        // a short bar has ink. A pixel of neither colour adds to neither count, so the limits
        // below are minimums and not an exact split of the 110 bars.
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
    // The calling thread is named as the formula UI thread before the chart calculates.
    SetFormulaUiThread(GetCurrentThreadId());
    CFakeChartOwner owner;
    // The owner's address is the key, and the same key must be used to publish and to remove.
    const CChartOwner* pKey = &owner;
    // The published index is one below the formula's number: index 3 answers SYSPARAM(4).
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
    // The running chart is set only during a calculation and must be cleared once RecalcAll
    // returns.
    EXPECT_EQ(GetRunningChart(), nullptr);
    // The values and the thread id are not tied to this test's locals, so both are withdrawn here,
    // while the owner that serves as key still exists.
    RemovePublishedValues(pKey);
    SetFormulaUiThread(0);
}

}  // namespace

namespace {

// A main chart whose formula draws: a band between its averages, a line from each golden cross to
// the next dead cross, sticks and texts at the crosses and an icon.
TEST(ChartPicture, FormulaDrawingsOnTheMainChart)
{
    CInstalledObject<CFncRunner, kChartRunner> runner(0);
    CChartGrab grab;
    CFakeChartOwner owner;
    const int count = 120;
    CStkMainChart chart(&owner);
    auto stk = std::make_shared<CStk>();
    stk->SetCode("2330");
    stk->SetOwnDecimals(2);
    chart.SetStock(stk);
    chart.SetMargins(18, 60, 20, 0);
    chart.SetRect(0, 0, 720, 420);
    chart.m_nPeriod = 8;
    chart.SetHisData(MakeBars(8, LocalTime(2024, 1, 2, 15), count));
    // The main chart brings its own time axis, so none is created or linked here.
    chart.GetTimeAxis()->SetRangeF(0, count - 1);
    // Statements with := only name a value. The outputs are the two averages and six drawing
    // calls, eight in all.
    auto drawing = Compiled("DRAWS",
                            "MA5:MA(C,5);MA20:MA(C,20);"
                            "FILLRGN(MA5>MA20,MA5,MA20),COLOR503020;"
                            "UP:=CROSS(MA5,MA20);DN:=CROSS(MA20,MA5);"
                            "DRAWLINE(UP,L,DN,H,0),COLORYELLOW;"
                            "STICKLINE(UP,L,L*0.97,6,0),COLORRED;"
                            "DRAWTEXT(UP,L*0.965,'買'),COLORRED;"
                            "DRAWTEXT(DN,H*1.035,'賣'),COLORGREEN;"
                            "DRAWICON(DN,H*1.02,2);");
    chart.AddSeriesGroup(drawing.get(), nullptr);
    chart.RecalcAll();
    ASSERT_TRUE(chart.AutoScale(TRUE));

    CCanvas canvas(720, 420);
    CKMemDC::Paint(&canvas.dc(), [&](CDC* pDC) { chart.Draw(pDC); });
    const std::string png = grab.Save(canvas, "formula-drawings");

    ASSERT_EQ(chart.m_arrDrawSeries.size(), 6u) << "one drawing series per drawing call";
    ASSERT_EQ(chart.m_groups[0]->m_arrSeries.size(), 8u);
    // Drawing series keep the order of the calls: 0 is FILLRGN, 1 DRAWLINE and 2 STICKLINE.
    const CFncDrawSeries* pStick = chart.m_arrDrawSeries[2];
    ASSERT_EQ(pStick->GetDrawItem()->m_nKind, DRAW_STICKLINE);
    EXPECT_EQ(pStick->m_crColor, RGB(255, 0, 0));
    // Series(0) holds the first argument of STICKLINE, the UP condition, which is nonzero at a
    // golden cross.
    const CDataArray& up = pStick->GetDrawItem()->Series(0);
    int crosses = 0;
    // MA20 has its first value at bar 19, so starting at 25 keeps clear of the bars without one.
    for (int i = 25; i < count; ++i) {
        if (up[i] == 0.0f)
            continue;
        ++crosses;
        const float low = (*chart.GetHisData())[i].fLow;
        const int x = pStick->XOfIndex(i);
        // The stick runs from the low to 0.97 of it. Its middle, near 0.985, is clear of the text
        // placed at 0.965.
        const int yMid = (pStick->YOfValue(low) + pStick->YOfValue(low * 0.97f)) / 2;
        EXPECT_EQ(canvas.At(x, yMid), RGB(255, 0, 0)) << "a red stick under the cross at bar " << i << " " << png;
    }
    // Without this minimum the loop could pass without having checked a single stick.
    EXPECT_GT(crosses, 1) << png;
    // COLOR503020 gives its hex digits as blue, green, red: blue 0x50, green 0x30, red 0x20.
    const int band = canvas.Count(RGB(0x20, 0x30, 0x50));
    EXPECT_GT(band, 500) << "the band between the averages " << png;
    EXPECT_GT(canvas.Count(RGB(255, 255, 0)), 50) << "the lines from cross to cross " << png;
}

}  // namespace
