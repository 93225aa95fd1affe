// The program's pattern marker behind a K-line chart: the marks its pattern series gets from the
// bars, and the picture of "雨打浮萍" circled with its name, grabbed as a PNG.
#include <gtest/gtest.h>

#include <memory>

#include "BaseObject/Stk.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "analysis/market/KPatternMarker.h"
#include "analysis/market/KPatternTable.h"
#include "chart/ChartColors.h"
#include "chart/DateTimeAxis.h"
#include "chart/KPatternSeries.h"
#include "chart/StkMainChart.h"
#include "chart/tests/ChartTestSupport.h"
#include "settings/ColorEntries.h"

namespace {

constexpr int kBars = 12;

// Bars rising slowly, with "雨打浮萍" in bars 4 (up) and 5 (opening inside it, closing below it).
std::unique_ptr<CStkHisData> PatternBars()
{
    auto bars = MakeBars(8, LocalTime(2024, 1, 2, 15), kBars);
    for (int i = 0; i < kBars; ++i) {
        tagHISDATA& bar = (*bars)[i];
        bar.fOpen = 40.0f + i;
        bar.fClose = 40.0f + i - 0.5f;  // falling bars: no pattern
        bar.fHigh = bar.fOpen + 0.2f;
        bar.fLow = bar.fClose - 0.2f;
    }
    (*bars)[4] = {(*bars)[4].time, 44.0f, 46.2f, 43.8f, 46.0f, 1000, 1000, {}};
    (*bars)[5] = {(*bars)[5].time, 45.0f, 45.2f, 42.8f, 43.0f, 1000, 1000, {}};
    return bars;
}

class CInstalledMarker {
public:
    CInstalledMarker() { CProgramObject<CKPattern>::Install(&m_marker); }
    ~CInstalledMarker() { CProgramObject<CKPattern>::Remove(&m_marker); }
    CInstalledMarker(const CInstalledMarker&) = delete;
    CInstalledMarker& operator=(const CInstalledMarker&) = delete;

private:
    CKPatternMarker m_marker;
};

}  // namespace

TEST(KPatternMarks, AKLineChartCirclesTheMarkedPatternWithItsName)
{
    CInstalledObject<CGlobalSettings> settings;  // the chart's options
    g_ColorFontSchemes.SetBuiltIn();
    CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
    CInstalledMarker marker;
    CFakeStkMarket market;
    CFakeChartOwner owner;
    CStkMainChart chart(&owner);
    auto stk = std::make_shared<CStk>();
    stk->SetCode("2330");
    stk->SetOwnDecimals(2);
    stk->SetMarketIndex(0);
    chart.SetStock(stk);
    chart.SetMargins(18, 60, 20, 0);
    chart.SetRect(0, 0, 480, 300);
    chart.m_bShowPatterns = TRUE;
    chart.SetHisData(PatternBars());
    chart.GetTimeAxis()->SetRangeF(0, kBars - 1);
    chart.AutoScale(TRUE);

    CKPatternSeries& patterns = *chart.m_pPatterns;
    for (int i = 0; i < kBars; ++i) EXPECT_EQ(patterns.Value(i), i == 5 ? float(kRainOnDuckweed) : 0.0f) << i;

    CCanvas canvas(480, 300, RGB(0, 0, 0));
    patterns.CalcVisibleRange();
    patterns.Draw(&canvas.dc());
    CChartGrab().Save(canvas, "rain-on-duckweed");
    // The circle around bars 4 and 5 and the name beside it, in the code and name colours.
    const int left = patterns.XOfIndex(4);
    const int right = patterns.XOfIndex(5);
    const COLORREF circle = ChartColor(CLR_STK_CODE);
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 480; ++x)
            if (canvas.At(x, y) == circle) ++(x >= left - 30 && x <= right + 200 ? inside : outside);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0) << "one pattern, one circle";
    const int text = canvas.CountIf([&](int x, int y) {
        const COLORREF c = canvas.At(x, y);
        return c != RGB(0, 0, 0) && c != circle && x > (left + right) / 2;
    });
    EXPECT_GT(text, 20) << "the name is written right of the circle";
}
