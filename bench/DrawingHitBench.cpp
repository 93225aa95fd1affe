// A mouse move over a chart with 500 drawings (half of them line, wave and pattern tools, half
// ratio, channel and cycle tools): the hit test of every drawing in list order at a point that
// hits none (the worst case, as every drawing is asked), on a 1600 x 900 plot over 2,000 day
// bars, beside an anchor that tests the same point with PointNearSegment against every segment
// those drawings draw, computed beforehand (for the ratio tools, traced from their hit test), in
// the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "BaseObject/StkHisData.h"
#include "RatioReporter.h"
#include "app/GlobalSettings.h"
#include "chart/DateTimeAxis.h"
#include "drawing/DrawGeometry.h"
#include "drawing/DrawObject.h"
#include "foundation/HitTests.h"
#include "foundation/ProgramObject.h"

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr int kBars = 2000;
constexpr int kDrawings = 500;
constexpr time32_t kFirstBar = 1104537600;  // 2005-01-01
constexpr int kKinds[] = {3, 4, 36, 43, 20, 44, 45, 50, 51, 57, 63, 55, 35, 65};
// The ratio, channel and cycle tools: their anchor takes the segments their hit test looks at.
constexpr int kTracedKinds[] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 21, 23, 24, 28, 29, 30, 32, 33, 38, 39, 40, 41,
                                42, 46, 49, 52, 54, 56, 58, 60, 62, 64};

bool IsTraced(int kind)
{
    return std::find(std::begin(kTracedKinds), std::end(kTracedKinds), kind) != std::end(kTracedKinds);
}

struct tagSEGMENT {
    int x1, y1, x2, y2;
};

// The drawings with their pixels from the axes, and the segments their hit tests look at.
struct tagSCENE {
    CDateTimeAxis x;
    CChartAxis y;
    std::vector<std::unique_ptr<CDrawObject>> drawings;
    std::vector<tagSEGMENT> segments;
    CPoint miss;

    tagSCENE()
    {
        auto bars = std::make_unique<CStkHisData>(kBars, 8);
        for (int i = 0; i < kBars; ++i) {
            tagHISDATA& bar = (*bars)[i];
            bar.time = kFirstBar + i * 86400;
            bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 100;
        }
        x.SetKind(AXIS_INDEX);
        x.m_bBarInsets = FALSE;
        x.SetRect(0, kHeight, kWidth, kHeight + 20);
        x.MakeHisData().CopyFrom(bars.get());
        x.LoadBarTimes();
        x.SetRangeF(0, kBars - 1);
        y.SetKind(AXIS_RIGHT);
        y.SetRect(kWidth, 0, kWidth + 60, kHeight);
        y.SetMinMax(50, 150, TRUE);
        std::mt19937 random(7);
        std::uniform_int_distribution<int> bar(0, kBars - 40);
        std::uniform_real_distribution<float> price(55, 145);
        for (int i = 0; i < kDrawings; ++i) {
            const int kind = i % 2 ? kKinds[i / 2 % std::size(kKinds)] : kTracedKinds[i / 2 % std::size(kTracedKinds)];
            auto d = std::make_unique<CDrawObject>(kind);
            d->m_pXAxis = &x;
            d->m_pYAxis = &y;
            d->m_rcPlot = CRect(0, 0, kWidth, kHeight);
            const int start = bar(random);
            for (int k = 0; k < d->m_nPoints; ++k) {
                d->m_tTime[k] = x.GetBarTime(start + 4 * k);
                d->m_fPrice[k] = price(random);
            }
            d->PixelsFromPoints(FALSE);
            d->HitTest(0, 0);  // the float pixels, as after a paint
            AddSegments(*d);
            drawings.push_back(std::move(d));
        }
        miss = FindMiss();
        for (const auto& d : drawings)
            if (IsTraced(d->m_nKind))
                AddTracedSegments(*d);
    }

    void AddTracedSegments(CDrawObject& d)
    {
        std::vector<tagLINE_ENDS> traced;
        d.m_pHitTrace = &traced;
        d.HitTest(miss.x, miss.y);
        d.m_pHitTrace = nullptr;
        for (const tagLINE_ENDS& e : traced)
            segments.push_back({static_cast<int>(e.x1), static_cast<int>(e.y1), static_cast<int>(e.x2), static_cast<int>(e.y2)});
    }

    void AddSegments(const CDrawObject& d)
    {
        const CPoint* p = d.m_pt;
        const CRect plot = d.m_rcPlot;
        if (IsTraced(d.m_nKind))
            return;  // after the miss is found
        switch (d.m_nKind) {
        case 4:
        case 36: {
            const tagLINE_ENDS e = ExtendLine(plot, static_cast<float>(p[0].x), static_cast<float>(p[0].y),
                                              static_cast<float>(p[1].x), static_cast<float>(p[1].y),
                                              d.m_nKind == 4 ? LINE_WHOLE : LINE_RAY);
            segments.push_back({static_cast<int>(e.x1), static_cast<int>(e.y1), static_cast<int>(e.x2), static_cast<int>(e.y2)});
            return;
        }
        case 20:
            segments.push_back({plot.left, p[1].y, plot.right, p[1].y});
            return;
        case 3: case 43: case 65:
            segments.push_back({p[0].x, p[0].y, p[1].x, p[1].y});
            return;
        case 35:
            AddRulerSegments(d);
            return;
        case 55:
            AddTurningSegments(d);
            return;
        default:
            for (int k = 0; k + 1 < d.m_nPoints; ++k)
                segments.push_back({p[k].x, p[k].y, p[k + 1].x, p[k + 1].y});
        }
    }

    // The legs, the guide and a level line per ratio.
    void AddRulerSegments(const CDrawObject& d)
    {
        const CPoint* p = d.m_pt;
        segments.push_back({p[0].x, p[0].y, p[1].x, p[1].y});
        segments.push_back({p[1].x, p[1].y, p[2].x, p[2].y});
        const int h = p[1].y - p[0].y;
        segments.push_back({p[2].x, p[2].y, p[2].x, static_cast<int>(h * d.m_fParams[d.m_nParams - 1]) + p[2].y});
        for (int i = 0; i < d.m_nParams; ++i) {
            const int y = static_cast<int>(h * d.m_fParams[i]) + p[2].y;
            segments.push_back({p[2].x - 10, y, p[2].x + 10, y});
        }
    }

    // The two legs, then per ratio its tick, its turning leg and that leg's ticks.
    void AddTurningSegments(const CDrawObject& d)
    {
        const CPoint* p = d.m_pt;
        const float dx = d.m_fPixX[1] - d.m_fPixX[0], dy = d.m_fPixY[1] - d.m_fPixY[0];
        segments.push_back({p[0].x, p[0].y, p[1].x, p[1].y});
        segments.push_back({static_cast<int>(p[1].x + dx), p[0].y, p[1].x, p[1].y});
        const int w = static_cast<int>(dx / 4);
        for (int i = 0; i < d.m_nParams; ++i) {
            const float r = d.m_fParams[i];
            const int xr = static_cast<int>(p[1].x + dx * r), yr = static_cast<int>(d.m_fPixY[1] - dy * r);
            segments.push_back({xr - w, yr, xr + w, yr});
            const int ex = xr - p[1].x, ey = p[1].y - yr;
            segments.push_back({xr + ex, p[1].y, xr, yr});
            const int tw = static_cast<int>(w * r);
            for (int j = 0; j < d.m_nParams; ++j) {
                const int tx = static_cast<int>(xr + ex * d.m_fParams[j]), ty = static_cast<int>(yr + ey * d.m_fParams[j]);
                segments.push_back({tx - tw, ty, tx + tw, ty});
            }
        }
    }

    // A point inside the plot that no drawing takes.
    CPoint FindMiss()
    {
        for (int py = kHeight / 2; py < kHeight; py += 7)
            for (int px = kWidth / 2; px < kWidth; px += 13) {
                bool hit = false;
                for (const auto& d : drawings)
                    hit = hit || d->HitTest(px, py) != 0;
                if (!hit)
                    return CPoint(px, py);
            }
        return CPoint(0, 0);
    }
};

tagSCENE& Scene()
{
    static tagSCENE scene;
    return scene;
}

void BM_HitTestAllDrawings(benchmark::State& state)
{
    tagSCENE& scene = Scene();
    for (auto _ : state) {
        int hits = 0;
        for (const auto& d : scene.drawings)
            hits += d->HitTest(scene.miss.x, scene.miss.y);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["drawings"] = kDrawings;
}

void BM_SegmentAnchor(benchmark::State& state)
{
    tagSCENE& scene = Scene();
    for (auto _ : state) {
        int hits = 0;
        for (const tagSEGMENT& s : scene.segments)
            hits += PointNearSegment(scene.miss.x, scene.miss.y, s.x1, s.y1, s.x2, s.y2, 6);
        benchmark::DoNotOptimize(hits);
    }
    state.counters["segments"] = static_cast<double>(scene.segments.size());
}

}  // namespace

// Medians of five runs each: the machine is shared.
BENCHMARK(BM_HitTestAllDrawings)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SegmentAnchor)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    CInstalledObject<CGlobalSettings> settings;
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter("BM_HitTestAllDrawings/repeats:5_median", "BM_SegmentAnchor/repeats:5_median",
                            "hit test of 500 drawings %.1f us a move, segment anchor %.1f us, ratio %.2f (goal <= 3)\n");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
