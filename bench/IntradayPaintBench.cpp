// One paint of a 1200 x 700 intraday chart of a 270-minute day with 4 earlier days, the order
// book and the price-volume distribution into a memory device context, beside a plain QPainter
// loop drawing the same polylines, sticks and texts into a QImage of that size in the same run.
#include <benchmark/benchmark.h>

#include "PairedRun.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <functional>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BenchChartOwner.h"
#include "ChartBenchMain.h"
#include "BaseObject/TradeHours.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "app/GlobalSettings.h"
#include "chart/ChartAxis.h"
#include "chart/ChartSeries.h"
#include "chart/IntradayMinutes.h"
#include "chart/StkDynaChart.h"
#include "foundation/ProgramObject.h"
#include "history/PriceVolData.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 700;
constexpr int kMinutes = 270;
constexpr int kPastDays = 4;

// The fake market, with one-minute bars told apart by their calendar day as the store does.
class CDaysMarket : public CFakeStkMarket {
public:
    std::vector<std::pair<int, int>> FixMinuteBarTimes(const std::shared_ptr<CStk>&, CStkHisData& bars) override
    {
        std::vector<std::pair<int, int>> days;
        for (int i = 0; i < bars.GetCount(); ++i)
            days.emplace_back(bars[i].time / 86400, 0);
        return days;
    }
};

float PriceAt(int day, int i)
{
    return 100.0f + 2.0f * std::sin((day * kMinutes + i) / 37.0f) + 0.5f * std::sin(i / 3.0f);
}

tagHISDATA MinuteBar(time32_t t, float open, float close, float volume)
{
    return MakeBar(t, open, std::max(open, close), std::min(open, close), close, volume, volume * close);
}

// A security of a 09:00-13:30 market with today's minutes, four stored earlier days, an order
// book and a price-volume distribution; the chart painted once to settle its layout.
struct tagBED {
    CDaysMarket market;
    CBenchChartOwner owner{1};
    std::shared_ptr<CStk> stk = std::make_shared<CStk>();
    CStkDynaChart chart{&owner};
    CPriceVolData levels;
    CDC dc;
    CBitmap bitmap;

    tagBED()
    {
        market.tradeTime.nSegments = 1;
        market.tradeTime.wHhmm[0][0] = 900;
        market.tradeTime.wHhmm[0][1] = 1330;
        const time32_t today = 1709510400;  // a day start; the times only order the bars
        CalcTradeTimes(market.tradeTime, today, FALSE, 0);
        market.categories[1].nKind = 5;
        stk->SetCode("2330");
        stk->SetName("台積電");
        stk->SetCategoryKey(1);
        stk->SetOwnDecimals(2);
        tagSTK_REPORT& q = stk->GetReport();
        q.fPrevClose = 100.0f;
        q.fLast = PriceAt(kPastDays, kMinutes - 1);
        for (int j = 0; j < 3; ++j) {
            q.fBuyPrice[j] = q.fLast - 0.05f * static_cast<float>(j + 1);
            q.fBuyVolume[j] = 40.0f + 10.0f * static_cast<float>(j);
            q.fSellPrice[j] = q.fLast + 0.05f * static_cast<float>(j + 1);
            q.fSellVolume[j] = 30.0f + 15.0f * static_cast<float>(j);
        }
        std::vector<tagHISDATA>& stored = market.storedBars[PERIOD_MIN1];
        for (int d = 0; d < kPastDays; ++d)
            for (int i = 0; i < kMinutes; ++i)
                stored.push_back(MinuteBar(today - (kPastDays - d) * 86400 + 60 * (i + 1), PriceAt(d, i),
                                           PriceAt(d, i + 1), 100.0f + static_cast<float>(i % 11) * 30));
        auto bars = std::make_unique<CStkHisData>(kMinutes, PERIOD_TREND);
        for (int i = 0; i < kMinutes; ++i) {
            (*bars)[i] = MinuteBar(MinuteIndexToTime(*stk, i + 1, false), PriceAt(kPastDays, i), PriceAt(kPastDays, i + 1),
                                   100.0f + static_cast<float>(i % 13) * 25);
            levels.AddLevel(std::round((*bars)[i].fClose * 20) / 20, (*bars)[i].fVolume, i % 3 == 0, false, 0, 0);
        }
        chart.SetMargins(18, 60, 18, 0);
        chart.SetStock(stk);
        chart.m_nPastDays = kPastDays;
        chart.m_bBookOverlay = TRUE;
        chart.m_bPriceVolOverlay = TRUE;
        chart.m_pPriceVol = &levels;
        chart.SetChartRect(CRect(0, 0, kWidth, kHeight));
        chart.SetHisData(std::move(bars));
        chart.RecalcRange(FALSE);
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
        dc.SelectObject(&bitmap);
        chart.Draw(&dc);
    }
};

// The same figures through QPainter: today's price and average polylines, the earlier days'
// closes and averages, every volume stick, the book and distribution bars and every text the
// chart wrote, at the chart's positions.
std::function<void()> QPainterAnchorPass(const tagBED& bed)
{
    const CStkDynaChart& chart = bed.chart;
    const CChartAxis& x = *chart.m_pXAxis;
    const CChartAxis& y = *chart.m_pYAxis;
    const CChartAxis& v = *chart.m_pVolAxis;
    std::vector<std::vector<QPoint>> lines;
    std::vector<QLine> sticks;
    const CStkHisData& today = *chart.GetHisData();
    std::vector<QPoint> prices;
    for (int i = 0; i < today.GetCount(); ++i) {
        prices.emplace_back(x.LinearValueToPixel(i), y.ValueToPixel(today[i].fClose));
        sticks.emplace_back(x.LinearValueToPixel(i), v.m_nPixEnd, x.LinearValueToPixel(i), v.ValueToPixel(today[i].fVolume));
    }
    lines.push_back(prices);
    for (const CChartSeries* pSeries : chart.m_arrSeries) {
        std::vector<QPoint> points;
        for (int i = pSeries->m_nFirstVisible; i <= pSeries->m_nLastVisible; ++i)
            points.emplace_back(pSeries->XOfIndex(i), pSeries->YOfValue(pSeries->Value(i)));
        lines.push_back(std::move(points));
    }
    const double units = chart.PastWidthUnits();
    double acc = 0.0;
    for (int d = kPastDays - 1; d >= 0; --d) {
        const CStkHisData& day = *chart.GetPastDay(d);
        const double w = chart.m_rcXAxis.Width() * day.GetCount() / units;
        const double step = w / day.GetCount();
        std::vector<QPoint> closes;
        std::vector<QPoint> averages;
        for (int i = 0; i < day.GetCount(); ++i) {
            const int px = static_cast<int>(chart.m_rcXAxis.left + acc + step / 2 + i * step);
            closes.emplace_back(px, y.ValueToPixel(day[i].fClose));
            averages.emplace_back(px, y.ValueToPixel(day[i].fOpen));
            sticks.emplace_back(px, v.m_nPixEnd, px, v.ValueToPixel(day[i].fVolume));
        }
        lines.push_back(std::move(closes));
        lines.push_back(std::move(averages));
        acc += w;
    }
    for (int i = 0; i < bed.levels.GetCount(); ++i) {
        const int py = y.ValueToPixel(bed.levels[i].fPrice);
        sticks.emplace_back(x.m_nPixStart, py, x.m_nPixStart + static_cast<int>(bed.levels[i].fVolume / 20), py);
    }
    for (int j = 0; j < 6; ++j)
        sticks.emplace_back(x.m_nPixEnd, 100 + j * 10, x.m_nPixEnd - 40 - j * 5, 100 + j * 10);
    struct tagTEXT {
        QString text;
        QRect box;
    };
    std::vector<tagTEXT> texts;
    for (const tagCHART_TEXT& t : chart.GetDrawnTexts())
        texts.push_back({QString::fromStdString(t.text), QRect(t.rect.left, t.rect.top, t.rect.Width(), t.rect.Height())});
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const QPen grid(QColor(255, 82, 82));
    const QPen line(QColor(255, 255, 255));
    const QPen stick(QColor(255, 255, 0));
    const QPen text(QColor(200, 200, 200));
    QFont font("Liberation Sans");
    font.setPixelSize(13);
    return [=]() mutable {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::black);
        p.setFont(font);
        p.setPen(grid);
        p.drawRect(0, 0, kWidth - 1, kHeight - 1);
        p.setPen(line);
        for (const std::vector<QPoint>& points : lines)
            p.drawPolyline(points.data(), static_cast<int>(points.size()));
        p.setPen(stick);
        p.drawLines(sticks.data(), static_cast<int>(sticks.size()));
        p.setPen(text);
        for (const tagTEXT& t : texts)
            p.drawText(t.box, Qt::AlignRight | Qt::AlignVCenter, t.text);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    };
}

// The chart's paint and the anchor's in turn.
void BM_IntradayPaint(benchmark::State& state)
{
    tagBED bed;
    bench::RunPaired(
        state,
        [&] {
            bed.chart.Draw(&bed.dc);
            benchmark::DoNotOptimize(bed.bitmap.GetImage()->constBits());
        },
        QPainterAnchorPass(bed));
    state.counters["minutes"] = kMinutes * (kPastDays + 1);
}

BENCHMARK(BM_IntradayPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunChartBenchmarks(argc, argv, "(goal: at most 1.5)");
}
