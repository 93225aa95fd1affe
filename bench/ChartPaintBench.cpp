// One paint of a 1600 x 900 main chart showing 10,000 candles and three indicator lines (MA5,
// MA10, MA20 of the formula engine) into a memory device context, beside a plain QPainter loop
// drawing the same wicks, bodies and line segments into a QImage of that size in the same run.
#include <benchmark/benchmark.h>

#include "PairedRun.h"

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

// The same figures straight through QPainter: wicks (the bodies are under a pixel wide), the
// three lines as segments, pens switched when the direction changes.
class CQPainterAnchor {
public:
    explicit CQPainterAnchor(const CStkMainChart& chart)
        : m_bars(*chart.GetHisData()), m_x(*chart.m_pXAxis), m_y(*chart.m_pYAxis), m_image(kWidth, kHeight, QImage::Format_RGB32)
    {
        const CChartAxis& x = m_x;
        const CChartAxis& y = m_y;
        for (const CChartSeries* pSeries : chart.m_groups.front()->m_arrSeries) {
            std::vector<QPointF> points;
            for (int i = pSeries->m_nFirstVisible; i <= pSeries->m_nLastVisible; ++i)
                points.emplace_back(x.LinearValueToPixel(i), y.ValueToPixel(pSeries->Value(i)));
            m_lines.push_back(std::move(points));
        }
    }
    void Paint()
    {
        QPainter p(&m_image);
        p.fillRect(m_image.rect(), Qt::black);
        int direction = -1;
        for (int i = 0; i < kBars; ++i) {
            const tagHISDATA& bar = m_bars[i];
            const int rising = bar.fClose >= bar.fOpen;
            if (rising != direction) {
                p.setPen(rising ? m_up : m_down);
                direction = rising;
            }
            const int px = m_x.LinearValueToPixel(i);
            p.drawLine(px, m_y.ValueToPixel(bar.fHigh), px, m_y.ValueToPixel(bar.fLow));
        }
        for (size_t k = 0; k < m_lines.size(); ++k) {
            p.setPen(kColours[k]);
            for (size_t i = 1; i < m_lines[k].size(); ++i)
                p.drawLine(m_lines[k][i - 1], m_lines[k][i]);
        }
        p.end();
        benchmark::DoNotOptimize(m_image.constBits());
    }

private:
    static inline const QColor kColours[] = {QColor(255, 255, 255), QColor(255, 255, 0), QColor(255, 0, 255)};
    const CStkHisData& m_bars;
    const CChartAxis& m_x;
    const CChartAxis& m_y;
    std::vector<std::vector<QPointF>> m_lines;
    QImage m_image;
    const QPen m_up{QColor(255, 82, 82)};
    const QPen m_down{QColor(46, 225, 50)};
};

// The chart's paint and the anchor's in turn.
void BM_MainChartPaint(benchmark::State& state)
{
    tagCHART bed;
    CQPainterAnchor anchor(bed.chart);
    bench::RunPaired(
        state,
        [&] {
            bed.chart.Draw(&bed.dc);
            benchmark::DoNotOptimize(bed.bitmap.GetImage()->constBits());
        },
        [&] { anchor.Paint(); });
    state.counters["candles"] = kBars;
}

BENCHMARK(BM_MainChartPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunChartBenchmarks(argc, argv, "(anchor: plain QPainter calls drawing the same wicks and lines)");
}
