// A mouse move over a chart with 500 drawings (half of them line, wave and pattern tools, half
// ratio, channel and cycle tools): the hit test of every drawing in list order at a point that
// hits none (the worst case, as every drawing is asked), on a 1600 x 900 plot over 2,000 day
// bars, beside an anchor that tests the same point with PointNearSegment against every segment
// those drawings draw, computed beforehand (for the ratio tools, traced from their hit test), in
// the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <random>
#include <vector>

#include "BaseObject/StkHisData.h"
#include "MedianRatioReporter.h"
#include "PairedRun.h"
#include "app/GlobalSettings.h"
#include "chart/DateTimeAxis.h"
#include "drawing/DrawGeometry.h"
#include "drawing/DrawObject.h"
#include "foundation/HitTests.h"
#include "foundation/ProgramObject.h"

namespace {

// The scene is built once: it creates the drawings on a shared pair of axes, finds a point that
// they miss, and turns their shapes into plain segments, ellipses and sines. About half the kinds
// are converted by hand from their anchors, the rest by recording what their own hit test looks
// at. The order matters, because the recording needs the miss point and the miss point needs all
// the drawings. The benchmark then alternates between asking the drawings and testing the stored
// shapes at that one point.
constexpr int kWidth = 1600;
constexpr int kHeight = 900;
constexpr int kBars = 2000;
constexpr int kDrawings = 500;
constexpr time32_t kFirstBar = 1104537600;  // 2005-01-01
constexpr int kKinds[] = {3, 4, 36, 43, 20, 44, 45, 50, 51, 57, 63, 55, 35, 65,
                          15, 16, 17, 22, 26, 27, 31, 37, 47, 48, 53, 59, 61};
// The ratio, channel and cycle tools: their anchor takes the segments their hit test looks at.
constexpr int kTracedKinds[] = {1, 2, 6, 7, 8, 9, 10, 11, 12, 13, 21, 23, 24, 28, 29, 30, 32, 33, 38, 39, 40, 41,
                                42, 46, 49, 52, 54, 56, 58, 60, 62, 64};

// Decides how a kind gets its anchor geometry: recorded from its hit test when true, computed in
// AddSegments when false. It scans the list, which is fine because it runs only while the scene is
// built.
bool IsTraced(int kind)
{
    return std::find(std::begin(kTracedKinds), std::end(kTracedKinds), kind) != std::end(kTracedKinds);
}

struct tagSEGMENT {
    int x1, y1, x2, y2;
};

// An ellipse's outline test: the whole one, or the half an arc from a to b draws.
struct tagELLIPSE {
    // The bounding box, then the two ends of the arc. The ends are left zero for a whole ellipse,
    // whose test does not take them.
    int l, t, r, b, ax, ay, bx, by;
    bool half;
};

// The sine line tests the one step under the point.
struct tagSINE {
    // The amplitude is signed, so a negative one makes the curve rise on the screen first; w is in
    // radians per pixel.
    int x0, y0, amplitude;
    double w;
};

// The drawings with their pixels from the axes, and the segments their hit tests look at.
struct tagSCENE {
    // The drawings keep plain pointers to these axes. Declared first, the axes are destroyed last,
    // and the scene must not be copied or moved once it is built.
    CDateTimeAxis x;
    CChartAxis y;
    std::vector<std::unique_ptr<CDrawObject>> drawings;
    std::vector<tagSEGMENT> segments;
    std::vector<tagSEGMENT> rects;    // the rectangles' edges
    std::vector<CPoint> marks;        // circle and arc anchors, 4 pixels
    std::vector<tagELLIPSE> ellipses;
    std::vector<tagSINE> sines;
    CPoint miss;

    tagSCENE()
    {
        auto bars = std::make_unique<CStkHisData>(kBars, 8);
        for (int i = 0; i < kBars; ++i) {
            tagHISDATA& bar = (*bars)[i];
            bar.time = kFirstBar + i * 86400;
            // Flat prices are enough: the price axis gets its range from SetMinMax below and the
            // anchors get random prices of their own.
            bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = 100;
        }
        x.SetKind(AXIS_INDEX);
        x.m_bBarInsets = FALSE;
        x.SetRect(0, kHeight, kWidth, kHeight + 20);
        // The bars must be in the axis before LoadBarTimes, and the times before GetBarTime is
        // asked for the anchors.
        x.MakeHisData().CopyFrom(bars.get());
        x.LoadBarTimes();
        x.SetRangeF(0, kBars - 1);
        y.SetKind(AXIS_RIGHT);
        y.SetRect(kWidth, 0, kWidth + 60, kHeight);
        y.SetMinMax(50, 150, TRUE);
        std::mt19937 random(7);
        // The last start is bar 1960 and anchors are 4 bars apart, so up to ten anchors stay
        // within the 2,000 bars.
        std::uniform_int_distribution<int> bar(0, kBars - 40);
        // Kept inside the axis range of 50 to 150, so no anchor sits on the upper or lower edge of
        // the plot.
        std::uniform_real_distribution<float> price(55, 145);
        for (int i = 0; i < kDrawings; ++i) {
            // Even drawings take a traced kind, odd ones a computed kind, each list repeating on
            // its own length. Drawings 0 and 1 get kinds 1 and 3; at drawing 55 the list of 27
            // starts over with kind 3, while the list of 32 goes on until drawing 64.
            const int kind = i % 2 ? kKinds[i / 2 % std::size(kKinds)] : kTracedKinds[i / 2 % std::size(kTracedKinds)];
            auto d = std::make_unique<CDrawObject>(kind);
            d->m_pXAxis = &x;
            d->m_pYAxis = &y;
            d->m_rcPlot = CRect(0, 0, kWidth, kHeight);
            const int start = bar(random);
            for (int k = 0; k < d->m_nPoints; ++k) {
                // Anchors run forward in time, so anchor 1 lies right of anchor 0. With 2,000 bars
                // on 1,600 pixels, 4 bars are roughly 3 pixels.
                d->m_tTime[k] = x.GetBarTime(start + 4 * k);
                d->m_fPrice[k] = price(random);
            }
            d->PixelsFromPoints(FALSE);
            // AddSegments reads m_fPixX and m_fPixY, so this call has to come between
            // PixelsFromPoints and AddSegments.
            d->HitTest(0, 0);  // the float pixels, as after a paint
            AddSegments(*d);
            drawings.push_back(std::move(d));
        }
        // Needs the full list, and has to come before the loop below, since what a traced kind
        // looks at is recorded for this point.
        miss = FindMiss();
        for (const auto& d : drawings)
            if (IsTraced(d->m_nKind))
                AddTracedSegments(*d);
    }

    void AddTracedSegments(CDrawObject& d)
    {
        std::vector<tagLINE_ENDS> traced;
        // The drawing writes into a local vector. The pointer must be cleared before returning, or
        // the timed hit tests would write to a vector that no longer exists.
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
            // Kind 4 runs through both anchors in both directions, kind 36 goes on in one
            // direction only. The ends are computed once here, so the anchor does not pay for the
            // extension on each test.
            const tagLINE_ENDS e = ExtendLine(plot, static_cast<float>(p[0].x), static_cast<float>(p[0].y),
                                              static_cast<float>(p[1].x), static_cast<float>(p[1].y),
                                              d.m_nKind == 4 ? LINE_WHOLE : LINE_RAY);
            segments.push_back({static_cast<int>(e.x1), static_cast<int>(e.y1), static_cast<int>(e.x2), static_cast<int>(e.y2)});
            return;
        }
        case 20:
            // A horizontal line over the whole plot width at the height of anchor 1; anchor 0
            // plays no part.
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
        case 15: case 16: case 17: case 26: case 27: case 31: case 37: case 47: case 48:
            AddShapeTests(d);
            return;
        case 22: case 53: case 59: case 61:
            AddCurveSegments(d);
            return;
        // The remaining kinds are open polylines: n anchors give n - 1 segments, and a single
        // anchor gives none.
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
        // Signed, so the levels extend from anchor 2 in the direction of the first leg. With
        // anchor heights 500, 300 and 400, h is -200 and a ratio of 0.5 gives a level at 300.
        const int h = p[1].y - p[0].y;
        // The guide ends at the level of the last ratio, so the drawing must have at least one
        // ratio.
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
        // Taken from the float pixels, while the end points use the integer ones. For anchors
        // (100, 500) and (140, 300), dx is 40 and dy is -200.
        const float dx = d.m_fPixX[1] - d.m_fPixX[0], dy = d.m_fPixY[1] - d.m_fPixY[0];
        segments.push_back({p[0].x, p[0].y, p[1].x, p[1].y});
        // The first leg mirrored about the vertical through anchor 1: in the example from (180,
        // 500) back to (140, 300).
        segments.push_back({static_cast<int>(p[1].x + dx), p[0].y, p[1].x, p[1].y});
        const int w = static_cast<int>(dx / 4);
        for (int i = 0; i < d.m_nParams; ++i) {
            const float r = d.m_fParams[i];
            // A point on the mirrored leg at this ratio. At 0.5 the example gives (160, 400), with
            // w = 10 and so a tick from 150 to 170.
            const int xr = static_cast<int>(p[1].x + dx * r), yr = static_cast<int>(d.m_fPixY[1] - dy * r);
            segments.push_back({xr - w, yr, xr + w, yr});
            const int ex = xr - p[1].x, ey = p[1].y - yr;
            // Goes on from that point by the same horizontal distance, back to the height of
            // anchor 1: from (160, 400) to (180, 300).
            segments.push_back({xr + ex, p[1].y, xr, yr});
            const int tw = static_cast<int>(w * r);
            // Each turning leg carries a tick for each ratio, narrowed by the leg's own ratio. In
            // the example the 0.5 tick is centred at (170, 350) and is 5 pixels to either side.
            // With n ratios the drawing gives 2 + n * (n + 2) segments, so 17 for three.
            for (int j = 0; j < d.m_nParams; ++j) {
                const int tx = static_cast<int>(xr + ex * d.m_fParams[j]), ty = static_cast<int>(yr + ey * d.m_fParams[j]);
                segments.push_back({tx - tw, ty, tx + tw, ty});
            }
        }
    }

    // The closed shapes' edges and outlines.
    void AddShapeTests(const CDrawObject& d)
    {
        const CPoint* p = d.m_pt;
        switch (d.m_nKind) {
        case 15:
            // Two opposite corners in a tagSEGMENT; the benchmark loop tests them as a rectangle's
            // edges, not as a diagonal.
            rects.push_back({p[0].x, p[0].y, p[1].x, p[1].y});
            return;
        case 37:
            segments.insert(segments.end(), {{p[0].x, p[0].y, p[1].x, p[1].y}, {p[1].x, p[1].y, p[2].x, p[2].y},
                                             {p[2].x, p[2].y, p[0].x, p[0].y}});
            return;
        case 47: {
            // The fourth corner of a parallelogram, anchor 2 + anchor 0 - anchor 1. Anchors (100,
            // 100), (200, 100) and (230, 160) give (130, 160).
            const CPoint q(p[2].x + p[0].x - p[1].x, p[0].y + p[2].y - p[1].y);
            segments.insert(segments.end(), {{p[0].x, p[0].y, p[1].x, p[1].y}, {p[1].x, p[1].y, p[2].x, p[2].y},
                                             {p[2].x, p[2].y, q.x, q.y}, {p[0].x, p[0].y, q.x, q.y}});
            return;
        }
        case 31: {
            // The radius is the distance between the anchors cut to whole pixels: offsets of 30
            // and 40 give 50.
            const int r = static_cast<int>(std::hypot(p[1].x - p[0].x, p[1].y - p[0].y));
            marks.insert(marks.end(), {p[0], p[1]});
            ellipses.push_back({p[0].x - r, p[0].y - r, p[0].x + r, p[0].y + r, 0, 0, 0, 0, false});
            return;
        }
        case 26: case 48: {
            const float hw = std::abs(p[1].x - p[0].x), hh = std::abs(p[1].y - p[0].y);
            // Kind 26 gives concentric ellipses, one per ratio; kind 48 is the single ellipse at
            // full size. Anchor 0 is the centre and the offsets to anchor 1 are the half axes.
            for (int i = 0; i < (d.m_nKind == 26 ? d.m_nParams : 1); ++i) {
                const float k = d.m_nKind == 26 ? d.m_fParams[i] : 1.0f;
                ellipses.push_back({static_cast<int>(p[0].x - hw * k), static_cast<int>(p[0].y - hh * k),
                                    static_cast<int>(p[0].x + hw * k), static_cast<int>(p[0].y + hh * k), 0, 0, 0, 0,
                                    false});
            }
            return;
        }
        case 16: {
            const bool lower = p[1].y > p[0].y;
            // Picks the corner of the anchors' box that makes the ellipse pass through both
            // anchors, with anchor 1 at its top or bottom. For (100, 100) and (160, 140) the
            // centre is (160, 100), with half axes 60 and 40. The arc then runs from anchor 0 to
            // its mirror image (220, 100) through anchor 1.
            const CPoint c = (p[1].x > p[0].x) == lower ? CPoint(p[1].x, p[0].y) : CPoint(p[0].x, p[1].y);
            const int rx = std::abs(p[1].x - p[0].x), ry = std::abs(p[1].y - p[0].y);
            marks.push_back(p[1]);
            ellipses.push_back({c.x - rx, c.y - ry, c.x + rx, c.y + ry, p[0].x, p[0].y, 2 * c.x - p[0].x,
                                2 * c.y - p[0].y, true});
            return;
        }
        case 17: {
            const int r = static_cast<int>(std::hypot(p[1].x - p[0].x, p[1].y - p[0].y));
            // Swaps the two arc ends by whether anchor 1 is above or below anchor 0, which selects
            // the other half of the circle.
            const int s = p[1].y >= p[0].y ? -1 : 1;
            for (int i = 0; i < d.m_nParams; ++i) {
                // Only the box shrinks with the ratio. The ends stay at the full radius r on the
                // same horizontal diameter for each ring.
                const float rr = r * d.m_fParams[i];
                ellipses.push_back({static_cast<int>(p[0].x - rr), static_cast<int>(p[0].y - rr),
                                    static_cast<int>(p[0].x + rr), static_cast<int>(p[0].y + rr), p[0].x + s * r,
                                    p[0].y, p[0].x - s * r, p[0].y, true});
            }
            segments.push_back({p[0].x, p[0].y, p[1].x, p[1].y});
            return;
        }
        case 27:
            // A quarter wave fits between the anchors: the angle reaches pi / 2 at anchor 1, where
            // the sine is 1 and the curve is at that anchor's height. The anchors must differ in
            // x, which their 4-bar spacing provides.
            sines.push_back({p[0].x, p[0].y, p[1].y - p[0].y, 1.57079632675 / (p[1].x - p[0].x)});
            return;
        }
    }

    // The traced curves' steps, and the vanishing point's legs.
    void AddCurveSegments(const CDrawObject& d)
    {
        const CPoint* p = d.m_pt;
        segments.push_back({p[0].x, p[0].y, p[1].x, p[1].y});
        if (d.m_nKind == 22) {
            // Growth rate of a golden spiral, about 0.0766 per radian: the logarithm is negative
            // and the factor -0.5 turns it positive. Over a full turn the radius grows by the
            // golden ratio, about 1.618.
            const float k = std::log(2 / (std::sqrt(5.0f) + 1)) * -0.5f / 3.1415926f;
            const float dx = d.m_fPixX[1] - d.m_fPixX[0], dy = d.m_fPixY[1] - d.m_fPixY[0];
            const float r0 = std::sqrt(dx * dx + dy * dy), a0 = std::atan2(dy, dx);
            const float turn = d.m_nIntParam[0] ? 1.0f : -1.0f;
            CPoint prev = p[1];
            // Walks outward from anchor 1 in steps of 0.05 radians until the radius exceeds the
            // plot width. A starting radius of 50 has to grow 32 times, which takes about 45
            // radians or 900 segments, so this kind weighs heavily in the segment count.
            for (float t = 0.05f; std::exp(t * k) * r0 <= kWidth; t += 0.05f) {
                const float rho = std::exp(t * k) * r0;
                const CPoint next(static_cast<int>(std::cos(a0 + turn * t) * rho + d.m_fPixX[0]),
                                  static_cast<int>(std::sin(a0 + turn * t) * rho + d.m_fPixY[0]));
                segments.push_back({prev.x, prev.y, next.x, next.y});
                prev = next;
            }
        } else if (d.m_nKind == 53) {
            // Orders the anchors from left to right, so that the turn below goes to the same side
            // whichever was placed first.
            const CPoint a = p[0].x < p[1].x ? p[0] : p[1], b = p[0].x < p[1].x ? p[1] : p[0];
            const double l = std::hypot(b.x - a.x, b.y - a.y), deg = 3.1415926535 / 180;
            // The law of sines in a triangle with angles of 105, 45 and 30 degrees at a, b and v.
            // A base of 100 pixels gives a left leg of about 141; for a level base v lies about 37
            // pixels left of a and 137 below it, as y grows downward.
            const double av = l * std::sin(45 * deg) / std::sin(30 * deg);
            const double turn = std::atan2(b.y - a.y, b.x - a.x) + 105 * deg;
            const CPoint v(static_cast<int>(a.x + av * std::cos(turn)), static_cast<int>(a.y + av * std::sin(turn)));
            segments.insert(segments.end(), {{p[0].x, p[0].y, v.x, v.y}, {p[1].x, p[1].y, v.x, v.y}});
        } else {
            AddParabolaSegments(d);
        }
    }

    // Kind 59 from its vertex toward anchor 1, kind 61 through its three anchors from the left.
    void AddParabolaSegments(const CDrawObject& d)
    {
        const CPoint* p = d.m_pt;
        double a = 0, b = 0, c = 0;
        CPoint q = p[0];
        int step = 1;
        if (d.m_nKind == 59) {
            const double x0 = x.PosToValue(d.m_fPixX[0]), v0 = y.PosToValue(d.m_fPixY[0]);
            const double dx = x.PosToValue(d.m_fPixX[1]) - x0;
            // The parabola is fitted in axis values, not pixels: v = a * (x - x0)^2 + v0, expanded
            // into a, b and c. With the vertex at (10, 100) and anchor 1 at (14, 108), a is 0.5, b
            // is -10 and c is 150, and x = 14 gives 108 again. Anchor 1 must differ from the
            // vertex in x.
            a = (y.PosToValue(d.m_fPixY[1]) - v0) / (dx * dx);
            b = -2 * a * x0;
            c = a * x0 * x0 + v0;
            // Only the arm on anchor 1's side is followed, leftward when that anchor is on the
            // left.
            step = p[0].x < p[1].x ? 1 : -1;
            q = CPoint(static_cast<int>(d.m_fPixX[0]), static_cast<int>(d.m_fPixY[0]));
        } else {
            const double x0 = d.m_fPos[0], x1 = d.m_fPos[1], x2 = d.m_fPos[2];
            const double v0 = d.m_fPrice[0], v1 = d.m_fPrice[1], v2 = d.m_fPrice[2];
            // Solves for the parabola through three points; their positions must all differ, or a
            // divisor is zero. Points (0, 0), (1, 1) and (2, 4) give a = -2 / -2 = 1, then b = 0
            // and c = 0.
            a = ((x0 - x1) * (v2 - v1) - (x2 - x1) * (v0 - v1)) / ((x2 * x2 - x1 * x1) * (x0 - x1) - (x0 * x0 - x1 * x1) * (x2 - x1));
            b = (v0 - v1 - (x0 * x0 - x1 * x1) * a) / (x0 - x1);
            c = v0 - x0 * x0 * a - x0 * b;
            // Starts at the leftmost anchor, because step stays 1 for this kind and the curve is
            // followed to the right only.
            q = *std::min_element(p, p + 3, [](CPoint l, CPoint r) { return l.x < r.x; });
        }
        for (int i = 0, u = q.x; i < 1000; ++i) {
            u += step;
            const double bar = x.PosToValue(static_cast<float>(u));
            // A steep parabola can leave the int range within a few pixels, and converting such a
            // double to int is undefined, so it is clamped first.
            const int v = static_cast<int>(std::clamp<double>(y.ValueToPos(a * bar * bar + b * bar + c), -1e8, 1e8));
            segments.push_back({q.x, q.y, u, v});
            // Tests the previous point, after the new segment has been stored. The curve therefore
            // ends one segment beyond the edge it is heading for, and the segment that crosses the
            // edge is kept. A curve that meets none of these conditions stops after 1,000
            // one-pixel steps.
            if ((u > q.x && q.x > kWidth) || (u < q.x && q.x < 0) || (v > q.y && q.y > kHeight) || (v < q.y && q.y < 0))
                return;
            q = CPoint(u, v);
        }
    }

    // A point inside the plot that no drawing takes.
    CPoint FindMiss()
    {
        // Probes a grid from the middle of the plot toward its lower right corner, starting at
        // (800, 450). The first point that all drawings miss is taken; if each probed point is
        // hit, the result is (0, 0).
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
    // Built on the first call rather than at program start, so main has installed the settings by
    // then.
    static tagSCENE scene;
    return scene;
}

// Every drawing's hit test and the same point tests on the traced geometry, in turn.
void BM_HitTestAllDrawings(benchmark::State& state)
{
    tagSCENE& scene = Scene();
    const auto drawings = [&] {
        int hits = 0;
        for (const auto& d : scene.drawings)
            hits += d->HitTest(scene.miss.x, scene.miss.y);
        // Keeps the calls from being optimized away; at a true miss point the sum is 0.
        benchmark::DoNotOptimize(hits);
    };
    const auto segments = [&] {
        int hits = 0;
        const int px = scene.miss.x, py = scene.miss.y;
        // The tests below are not cut short on a hit, so the anchor, like the drawings, goes
        // through its full list.
        for (const tagSEGMENT& s : scene.segments)
            hits += PointNearSegment(px, py, s.x1, s.y1, s.x2, s.y2, 6);
        for (const tagSEGMENT& r : scene.rects)
            hits += PointNearRectEdge(px, py, r.x1, r.y1, r.x2, r.y2);
        for (const CPoint& m : scene.marks)
            hits += PointNearPoint(px, py, m.x, m.y, 4);
        for (const tagELLIPSE& e : scene.ellipses)
            hits += e.half ? PointNearHalfEllipse(px, py, e.l, e.t, e.r, e.b, e.ax, e.ay, e.bx, e.by)
                           : PointNearEllipse(px, py, e.l, e.t, e.r, e.b);
        for (const tagSINE& w : scene.sines) {
            auto at = [&](int sx) { return static_cast<int>(std::sin((sx - w.x0) * w.w) * w.amplitude) + w.y0; };
            // Only the one-pixel step of the curve that starts at the point's own x is tested, so
            // a sine costs two sine evaluations instead of a walk along the curve.
            hits += PointNearSegment(px, py, px, at(px), px + 1, at(px + 1), 6);
        }
        benchmark::DoNotOptimize(hits);
    };
    bench::RunPaired(state, drawings, segments);
    state.counters["drawings"] = kDrawings;
    // Counts the plain segments only; rectangles, marks, ellipses and sines are tested in
    // addition.
    state.counters["segments"] = static_cast<double>(scene.segments.size());
}

}  // namespace

// Medians of five runs: the machine is shared.
BENCHMARK(BM_HitTestAllDrawings)->Unit(benchmark::kMicrosecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    // Has to be in place before the benchmark first calls Scene, which creates the axes and
    // drawings.
    CInstalledObject<CGlobalSettings> settings;
    return bench::RunBenchmarksWithRatios(argc, argv, "(a mouse move over 500 drawings against the segment anchor; goal: at most 3)");
}
