// One paint of a 1600 x 900 main chart showing 10,000 candles and three indicator lines (MA5,
// MA10, MA20 of the formula engine) into a memory device context, beside a plain QPainter loop
// drawing the same wicks, bodies and line segments into a QImage of that size in the same run.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "BaseObject/StkHisData.h"
#include "BenchChartOwner.h"
#include "ChartBenchMain.h"
#include "Wfl/FncRunner.h"
#include "app/GlobalSettings.h"
#include "chart/CandleSeries.h"
#include "chart/DateTimeAxis.h"
#include "chart/StkMainChart.h"
#include "foundation/ProgramObject.h"
#include "formulas/FormulaCompile.h"
#include "formulas/Indicator.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr int kBars = 10000;

// Day bars on a wave of prices, every bar trading.
std::unique_ptr<CStkHisData> MakeHistory()
{
    auto bars = std::make_unique<CStkHisData>(kBars, 8);
    float close = 50.0f;
    for (int i = 0; i < kBars; ++i) {
        tagHISDATA& bar = (*bars)[i];
        const float next = 50.0f + 10.0f * std::sin(i / 90.0f) + 3.0f * std::sin(i / 7.0f);
        bar.time = 946857600 + i * 86400;
        bar.fOpen = close;
        bar.fClose = next;
        bar.fHigh = std::max(close, next) + 0.5f;
        bar.fLow = std::min(close, next) - 0.5f;
        bar.fVolume = 1000.0f;
        close = next;
    }
    return bars;
}

// The chart with its formula run once; every iteration paints it.
struct tagCHART {
    CInstalledObject<CFncRunner, kChartRunner> runner{0};
    CBenchChartOwner owner{8};
    CStkMainChart chart{&owner};
    CIndicator ma;
    CDC dc;
    CBitmap bitmap;

    tagCHART()
    {
        ma.m_strName = "MA";
        ma.m_strSource = "MA5:MA(CLOSE,5);MA10:MA(CLOSE,10);MA20:MA(CLOSE,20);";
        CompileFormula(ma, nullptr);
        chart.SetMargins(18, 60, 20, 0);
        chart.SetRect(0, 0, kWidth, kHeight);
        chart.SetHisData(MakeHistory());
        chart.GetTimeAxis()->SetRangeF(0, kBars - 1);
        chart.AddSeriesGroup(&ma, nullptr);
        chart.RecalcAll();
        chart.AutoScale(TRUE);
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
        dc.SelectObject(&bitmap);
    }
};

void BM_MainChartPaint(benchmark::State& state)
{
    tagCHART bed;
    for (auto _ : state) {
        bed.chart.Draw(&bed.dc);
        benchmark::DoNotOptimize(bed.bitmap.GetImage()->constBits());
    }
    state.counters["candles"] = kBars;
}

// The same figures straight through QPainter: wicks (the bodies are under a pixel wide), the
// three lines as segments, pens switched when the direction changes.
void BM_QPainterAnchor(benchmark::State& state)
{
    tagCHART bed;
    const CStkMainChart& chart = bed.chart;
    const CStkHisData& bars = *chart.GetHisData();
    const CChartAxis& x = *chart.m_pXAxis;
    const CChartAxis& y = *chart.m_pYAxis;
    std::vector<std::vector<QPointF>> lines;
    for (const CChartSeries* pSeries : chart.m_groups.front()->m_arrSeries) {
        std::vector<QPointF> points;
        for (int i = pSeries->m_nFirstVisible; i <= pSeries->m_nLastVisible; ++i)
            points.emplace_back(x.LinearValueToPixel(i), y.ValueToPixel(pSeries->Value(i)));
        lines.push_back(std::move(points));
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const QPen up(QColor(255, 82, 82));
    const QPen down(QColor(46, 225, 50));
    const QColor colours[] = {QColor(255, 255, 255), QColor(255, 255, 0), QColor(255, 0, 255)};
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(image.rect(), Qt::black);
        int direction = -1;
        for (int i = 0; i < kBars; ++i) {
            const tagHISDATA& bar = bars[i];
            const int rising = bar.fClose >= bar.fOpen;
            if (rising != direction) {
                p.setPen(rising ? up : down);
                direction = rising;
            }
            const int px = x.LinearValueToPixel(i);
            p.drawLine(px, y.ValueToPixel(bar.fHigh), px, y.ValueToPixel(bar.fLow));
        }
        for (size_t k = 0; k < lines.size(); ++k) {
            p.setPen(colours[k]);
            for (size_t i = 1; i < lines[k].size(); ++i)
                p.drawLine(lines[k][i - 1], lines[k][i]);
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["candles"] = kBars;
}

BENCHMARK(BM_MainChartPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterAnchor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunChartBenchmarks(argc, argv, "BM_MainChartPaint", "BM_QPainterAnchor",
                              "chart paint %.2f ms, QPainter anchor %.2f ms, ratio %.2f\n");
}
