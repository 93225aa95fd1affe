// The tools that count bars and measure moves: cycle lines (equal, Fibonacci, free), Fibonacci
// time, symmetric lines and angles, the cycle, time and amplitude rulers, the free ratio, the
// time-price rectangle and the box lines.
#include <algorithm>
#include <cmath>
#include <utility>

#include "BaseObject/StkHisData.h"
#include "chart/ChartAxis.h"
#include "drawing/DrawGeometry.h"
#include "drawing/DrawObject.h"
#include "foundation/HitTests.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DC.h"

namespace {

constexpr int kFibonacciSteps = 40;  // beyond this the bar counts overflow an int
constexpr int kLeaderOverrun = 10;   // time ruler: a leader runs this far past the ruler
constexpr int kRulerLevelLines = 3;  // time ruler: label lines between levels
constexpr int kBoxTextRoom = 20;     // box lines: text under the box needs this above the bottom
constexpr LONGLONG kSecondsPerDay = 86400;

}  // namespace

// ---- helpers of the bar-counting tools

int CDrawObject::SnapToBar(int i)
{
    // With no axis the stored position is returned and the anchor is left as it was.
    if (!m_pXAxis)
        return static_cast<int>(m_fPos[i]);
    // Snapping changes the anchor: its pixel, its bar position and its float pixel are rewritten
    // together, so code reading one of the three afterwards agrees with code reading another. The
    // y coordinate is not touched.
    const int bar = m_pXAxis->PixelToIndex(m_pt[i].x);
    m_pt[i].x = m_pXAxis->LinearValueToPixel(bar);
    m_fPos[i] = static_cast<float>(bar);
    m_fPixX[i] = static_cast<float>(m_pt[i].x);
    return bar;
}

int CDrawObject::BarPixel(int bar) const
{
    // There is no test for a missing axis here, so a caller must return early on a null m_pXAxis,
    // as the tools below do before their first call.
    return m_pXAxis->LinearValueToPixel(bar);
}

BOOL CDrawObject::DrawFullHeight(tagDRAW_PASS& pass, int x)
{
    // The result of DrawLine is handed straight on; the tools treat nonzero as a reason to stop
    // and return 1.
    return DrawLine(pass, x, m_rcPlot.top, x, m_rcPlot.bottom, LINE_SEGMENT);
}

void CDrawObject::SelectMain(tagDRAW_PASS& pass) const
{
    // The device context is touched in drawing passes only.
    if (pass.bDraw)
        pass.pDC->SelectObject(pass.pMainPen);
}

// ---- cycle lines

int CDrawObject::DrawEqualCycles(tagDRAW_PASS& pass)
{
    if (!m_pXAxis)
        return 0;
    if (pass.Xor()) {
        // Compared before snapping, so a second anchor dragged left of the first ends the pass
        // with both anchors unchanged.
        if (m_pt[1].x < m_pt[0].x)
            return 0;
        const int b0 = SnapToBar(0), b1 = SnapToBar(1);
        if (b1 - b0 < 1)
            return 0;
    }
    // The period in whole bars comes from the stored positions, which the Xor branch has just
    // refreshed. The test for less than 1 also keeps the divisions below from dividing by zero.
    const int p = static_cast<int>(m_fPos[1] - m_fPos[0]);
    if (p < 1)
        return 0;
    const int s = static_cast<int>(m_fPos[0]);
    // Whole periods that fit between the first anchor and the right edge. With s = 100, p = 5 and
    // bar 123 at the edge, c is 23 / 5 = 4, giving lines at 100, 105, 110, 115 and 120. If the
    // start lies a full period or more past the edge, c is negative and the loop draws nothing.
    int c = (m_pXAxis->PixelToIndex(m_rcPlot.right) - s) / p;
    // A positive m_nCycles limits the rightward lines only; the leftward count below does not
    // consult it.
    if (m_nCycles > 0)
        c = std::min(c, m_nCycles);
    // k is negative for lines left of the start, so the label takes its absolute value and shows a
    // distance in bars on both sides.
    auto line = [&](int k) -> bool {
        const int x = BarPixel(s + k * p);
        if (DrawFullHeight(pass, x))
            return true;
        if (pass.Labels())
            TextAt(pass, x + 1, m_rcPlot.top, FormatStdString("%d", std::abs(k) * p));
        return false;
    };
    for (int k = 0; k <= c; ++k)
        if (line(k))
            return 1;
    if (!m_nIntParam[0])
        return 0;
    const int cl = (s - m_pXAxis->PixelToIndex(m_rcPlot.left)) / p;
    // Starts at 1 because the line at the start bar belongs to the rightward loop.
    for (int k = 1; k <= cl; ++k)
        if (line(-k))
            return 1;
    return 0;
}

int CDrawObject::DrawFibonacciCycle(tagDRAW_PASS& pass)
{
    if (!m_pXAxis)
        return 0;
    // The count starts at anchor 1; anchor 0 is not used.
    const int s = m_pXAxis->PixelToIndex(static_cast<int>(m_fPixX[1]));
    // r and l are the bars of the next right and left line. Both begin at s, so the first round
    // marks the start bar itself, and the labels are withheld there.
    int r = s, l = s, f0 = 0, f1 = 1, f2 = 2;
    for (int step = 0; step < kFibonacciSteps; ++step) {
        bool stop = false;
        const int x = BarPixel(r);
        if (x > m_rcPlot.right) {
            stop = true;
        } else {
            if (DrawFullHeight(pass, x))
                return 1;
            if (pass.Labels() && r != s)
                TextAt(pass, x + 1, m_rcPlot.top, FormatStdString("%d", r - s + 1));
        }
        const int xl = BarPixel(l);
        if (m_nIntParam[0] && xl >= m_rcPlot.left) {
            // A visible line on the left cancels the stop set by the right side, so the loop runs
            // on until both sides are outside the plot. With the left side switched off, the right
            // edge alone decides.
            stop = false;
            if (DrawFullHeight(pass, xl))
                return 1;
            if (pass.Labels() && l != s)
                TextAt(pass, xl + 1, m_rcPlot.top, FormatStdString("%d", s - l + 1));
        }
        if (stop)
            break;
        // The start bar counts as 1, hence the minus one. The first update gives f2 = 3 and r = s
        // + 2, labelled 3; the next gives 5 and r = s + 4, then 8 and r = s + 7. The left side
        // mirrors these bars.
        f0 = f1, f1 = f2, f2 = f0 + f1;
        r = s + f2 - 1;
        l = s - f2 + 1;
    }
    return 0;
}

int CDrawObject::DrawFreeCycle(tagDRAW_PASS& pass)
{
    if (!m_pXAxis)
        return 0;
    const int s = BarOfPixel(m_fPixX[1]);
    if (DrawFullHeight(pass, BarPixel(s)))
        return 1;
    for (int i = 0; i < m_nParams; ++i) {
        if (!RatioOn(i))
            continue;
        // The parameters are distances in bars held as floats. The small addition keeps a value
        // just under a whole number from losing a bar: 12.9999 becomes 13.0999 and truncates to
        // 13.
        const int d = static_cast<int>(m_fParams[i] + 0.1f);
        const std::string label = FormatStdString("%d", d);
        bool stop = false;
        const int x = BarPixel(s + d);
        if (x > m_rcPlot.right) {
            stop = true;
        } else {
            if (DrawFullHeight(pass, x))
                return 1;
            if (pass.Labels())
                TextAt(pass, x + 1, m_rcPlot.top, label);
        }
        const int xl = BarPixel(s - d);
        if (m_nIntParam[0] && xl >= m_rcPlot.left) {
            stop = false;
            if (DrawFullHeight(pass, xl))
                return 1;
            if (pass.Labels())
                TextAt(pass, xl + 1, m_rcPlot.top, label);
        }
        // Leaving here skips all later parameters, which relies on the distances being in
        // ascending order.
        if (stop)
            break;
    }
    return 0;
}

int CDrawObject::DrawFibonacciTime(tagDRAW_PASS& pass)
{
    if (!m_pXAxis)
        return 0;
    // Both anchors are snapped before the distance is tested, so they move to their bars even when
    // the span is too short to draw.
    if (pass.Xor() && std::abs(SnapToBar(1) - SnapToBar(0)) < 3)
        return 0;
    const int s = static_cast<int>(m_fPos[0]);
    // n is signed: it is negative when anchor 1 lies left of anchor 0, and the ratios are then
    // laid off to the left.
    const int n = static_cast<int>(m_fPos[1]) - s;
    if (std::abs(n) < 3)
        return 0;
    const int y0 = m_pt[0].y, y1 = m_pt[1].y;
    if (DrawLine(pass, BarPixel(s), y0, BarPixel(s), y1, LINE_SEGMENT))
        return 1;
    if (pass.Labels())
        TextAt(pass, BarPixel(s) + 1, y1, FormatStdString("%d", n));
    for (int i = 0; i < m_nParams; ++i) {
        if (!RatioOn(i))
            continue;
        // The product is truncated before s is added, so both directions round toward the start.
        // With n = 20 a ratio of 0.618 gives 12.36 and bar s + 12; with n = -20 it gives bar s -
        // 12.
        const int x = BarPixel(static_cast<int>(n * m_fParams[i]) + s);
        if (DrawLine(pass, x, y0, x, y1, LINE_SEGMENT))
            return 1;
        if (pass.Labels())
            TextAt(pass, x + 1, y1, FormatStdString("%.3f", m_fParams[i]));
    }
    return 0;
}

int CDrawObject::DrawFreeFibonacci(tagDRAW_PASS& pass)
{
    if (!m_pXAxis)
        return 0;
    const int b0 = m_pXAxis->PixelToIndex(static_cast<int>(m_fPixX[0]));
    const int b1 = m_pXAxis->PixelToIndex(static_cast<int>(m_fPixX[1]));
    if (!(b0 < b1))
        return 0;
    if (DrawFullHeight(pass, BarPixel(b0)) || DrawFullHeight(pass, BarPixel(b1)))
        return 1;
    // The count includes both end bars, so bars 10 and 13 are labelled 4.
    if (pass.Labels())
        TextAt(pass, BarPixel(b1) + 1, m_rcPlot.top, FormatStdString("%d", b1 - b0 + 1));
    // Until the third anchor is placed, only the two lines above appear. The point count is tested
    // first, so IsPlaced(2) is asked only of a tool with three points.
    if (m_nPoints < 3 || !IsPlaced(2))
        return 0;
    const int b2 = m_pXAxis->PixelToIndex(static_cast<int>(m_fPixX[2]));
    if (b2 <= b1)
        return 0;
    // The two gaps between the anchors seed a Fibonacci-like series in which each term is the sum
    // of the two before. Anchors at bars 10, 13 and 18 give gaps 3 and 5, then terms 8, 13 and 21,
    // drawn at bars 17, 22 and 30 and labelled with the terms. Both gaps are at least 1 here, so
    // the terms keep growing and the first one past the right edge can end the loop.
    int f0 = 0, f1 = b1 - b0, f2 = b2 - b1;
    for (int step = 0; step < kFibonacciSteps; ++step) {
        f0 = f1, f1 = f2, f2 = f0 + f1;
        const int b = b0 + f2 - 1;
        const int x = BarPixel(b);
        if (x > m_rcPlot.right)
            break;
        if (DrawFullHeight(pass, x))
            return 1;
        if (pass.Labels() && b != b0)
            TextAt(pass, x + 1, m_rcPlot.top, FormatStdString("%d", b - b0 + 1));
    }
    return 0;
}

int CDrawObject::DrawSymmetricLine(tagDRAW_PASS& pass)
{
    if (!m_pXAxis)
        return 0;
    if (pass.Xor() && SnapToBar(1) == SnapToBar(0))
        return 0;
    // The signed distance makes the mirror work both ways: anchors at bars 50 and 62 give d = 12
    // and a third line at 38, while 50 and 38 give d = -12 and a third line at 62.
    const int d = static_cast<int>(m_fPos[1] - m_fPos[0]);
    if (d == 0)
        return 0;
    const int x0 = BarPixel(static_cast<int>(m_fPos[0]));
    if (DrawFullHeight(pass, x0) || DrawFullHeight(pass, BarPixel(static_cast<int>(m_fPos[1]))))
        return 1;
    if (pass.Labels())
        TextAt(pass, x0 + 1, m_rcPlot.top, FormatStdString("%d", std::abs(d)));
    return DrawFullHeight(pass, BarPixel(static_cast<int>(m_fPos[0] - d)));
}

int CDrawObject::DrawSymmetricAngles(tagDRAW_PASS& pass)
{
    if (!m_pXAxis)
        return 0;
    if (pass.Xor() && SnapToBar(1) == SnapToBar(0))
        return 0;
    const int d = static_cast<int>(m_fPos[1] - m_fPos[0]);
    if (d == 0)
        return 0;
    const int x0 = BarPixel(static_cast<int>(m_fPos[0])), x1 = BarPixel(static_cast<int>(m_fPos[1]));
    const int y0 = m_pt[0].y, y1 = m_pt[1].y;
    // From anchor 0 run the line to anchor 1, the vertical axis of symmetry, and a ray through the
    // point mirrored across that axis at anchor 1's height.
    if (DrawLine(pass, x0, y0, x1, y1, LINE_SEGMENT) || DrawLine(pass, x0, y0, x0, y1, LINE_SEGMENT)
        || DrawLine(pass, x0, y0, BarPixel(static_cast<int>(m_fPos[0] - d)), y1, LINE_RAY))
        return 1;
    // The label stands outside the angle: y grows downwards, so when the angle opens down the text
    // is lifted one text height above the apex, and otherwise starts at it.
    if (pass.Labels())
        TextAt(pass, x0 + 1, y0 < y1 ? y0 - pass.cy : y0,
               FormatStdString(pass.strPriceFormat.c_str(), std::fabs(m_fPrice[0] - m_fPrice[1]) / d) + "/D");
    return 0;
}

// ---- rulers

int CDrawObject::DrawCycleRuler(tagDRAW_PASS& pass)
{
    if (!m_pXAxis)
        return 0;
    const CPoint* p = m_pt;
    const int b0 = BarOfPixel(m_fPixX[0]), b1 = BarOfPixel(m_fPixX[1]);
    const int n = b1 - b0;
    if (n == 0)
        return 0;
    // The drop lines end one text height above the plot's bottom, and the bar counts are written
    // just above that level.
    const int g = m_rcPlot.bottom - pass.cy;
    if (DrawLine(pass, p[0].x, p[0].y, p[0].x, g, LINE_SEGMENT) || DrawLine(pass, p[1].x, p[1].y, p[1].x, g, LINE_SEGMENT)
        || DrawLine(pass, p[0].x, p[0].y, p[1].x, p[1].y, LINE_SEGMENT))
        return 1;
    if (pass.Labels())
        TextAt(pass, p[1].x + 2, g - pass.cy, FormatStdString("%d", n));
    if (m_nPoints < 3 || !IsPlaced(2))
        return 0;
    const int b2 = BarOfPixel(m_fPixX[2]);
    if (DrawLine(pass, p[2].x, p[2].y, p[2].x, g, LINE_SEGMENT) || DrawLine(pass, p[1].x, p[1].y, p[2].x, p[2].y, LINE_SEGMENT))
        return 1;
    if (pass.Labels() && b2 != b1)
        TextAt(pass, p[2].x + 2, g - pass.cy, FormatStdString("%d", b2 - b1));
    // The first cycle's ratios laid off from anchor 2 as a staircase of ticks.
    SelectDotted(pass);
    // q and u hold the bar and pixel of the last tick. A ratio that rounds to the same bar as the
    // previous tick is skipped, and each horizontal piece starts at u, so it joins the new tick to
    // the last one.
    int q = b2, u = p[2].x;
    for (int i = 0; i < m_nParams; ++i) {
        if (!RatioOn(i))
            continue;
        // Rounded to the nearest bar for a positive n: 20 bars at 0.382 give 7.64, plus 0.5 is
        // 8.14, so 8.
        const int d = static_cast<int>(n * m_fParams[i] + 0.5f);
        const int b = b2 + d;
        if (b == q)
            continue;
        q = b;
        const int x = BarPixel(b);
        if (DrawLine(pass, x, g, x, p[2].y, LINE_SEGMENT) || DrawLine(pass, x, p[2].y, u, p[2].y, LINE_SEGMENT))
            return 1;
        u = x;
        if (pass.Labels())
            TextAt(pass, x + 2, g - pass.cy, FormatStdString("%d", d));
    }
    return 0;
}

int CDrawObject::DrawTimeRuler(tagDRAW_PASS& pass)
{
    if (!m_pXAxis || !m_pYAxis)
        return 0;
    const CStkHisData& bars = *m_pHisData;
    int b0 = BarOfPixel(m_fPixX[0]), b1 = BarOfPixel(m_fPixX[1]);
    if (b0 > b1)
        std::swap(b0, b1);
    const int n = b1 - b0;
    if (n <= 0)
        return 0;
    const int x0 = BarPixel(b0), x1 = BarPixel(b1);
    // The Xor pass draws a plain outline and returns before any bar data is read or label written.
    if (pass.Xor()) {
        DrawFullHeight(pass, x0);
        DrawFullHeight(pass, x1);
        DrawLine(pass, x0, m_pt[1].y, x1, m_pt[1].y, LINE_SEGMENT);
        return 0;
    }
    // The leader joins bar i to the ruler at height h and runs past it; a bar beyond the bars
    // gets one to the plot's bottom.
    auto leader = [&](int i, int h) -> std::pair<int, int> {
        if (i < 0 || i >= bars.GetCount())
            return {h - kLeaderOverrun, m_rcPlot.bottom};
        // Pixels run downwards, so the high has the smaller y. Take a bar with its high at 120 and
        // its low at 200. A ruler at 100 gets a leader from 120 to 90, and one at 220 gets 200 to
        // 230. Inside the bar, 150 gives 200 to 150, while 195 is within the overrun of the low
        // and gives 195 to 205.
        const int high = m_pYAxis->ValueToPixel(bars[i].fHigh), low = m_pYAxis->ValueToPixel(bars[i].fLow);
        if (h < high)
            return {high, h - kLeaderOverrun};
        int a = low, e = h + kLeaderOverrun;
        if (h < a) {
            if (e < a)
                e = h;
            else
                a = h;
        }
        return {a, e};
    };
    const auto [a0, e0] = leader(b0, m_pt[1].y);
    if (DrawLine(pass, x0, a0, x0, e0, LINE_SEGMENT))
        return 1;
    // k counts the levels drawn so far, and h is shared with the lambda, so after the loop it
    // still holds the height of the last level, which the closing step needs.
    int k = 0, h = m_pt[1].y;
    auto level = [&](int d) -> bool {
        const int b = b0 + d, x = BarPixel(b);
        // Each further level rises by three text heights, leaving room for its labels. With a text
        // height of 12 the levels lie 0, 36 and 72 pixels above anchor 1.
        h = m_pt[1].y - k * pass.cy * kRulerLevelLines;
        const auto [a, e] = leader(b, h);
        if (DrawLine(pass, x0, h, x, h, LINE_SEGMENT) || DrawLine(pass, x, a, x, e, LINE_SEGMENT))
            return true;
        if (pass.Labels())
            DrawTimeRulerLabels(pass, b0, b, x0, x, h);
        ++k;
        return false;
    };
    // The full span comes first and takes the lowest level. A ratio that rounds to the same n bars
    // is skipped below, as it would repeat it.
    if (level(n))
        return 1;
    for (int i = 0; i < m_nParams; ++i) {
        if (!RatioOn(i))
            continue;
        const int d = std::abs(static_cast<int>(n * m_fParams[i] + 0.5f));
        if (d != n && level(d))
            return 1;
    }
    // The left leader was sized for the first level only. If the top level or anchor 0 lies above
    // both its ends, it is extended up to there.
    const int z = std::min(h, m_pt[0].y);
    if (z < a0 && z < e0)
        return DrawLine(pass, x0, a0, x0, z, LINE_SEGMENT);
    return 0;
}

// A level's price change, bar count and calendar days, centred over it.
void CDrawObject::DrawTimeRulerLabels(tagDRAW_PASS& pass, int b0, int b, int x0, int x, int h)
{
    const CStkHisData& bars = *m_pHisData;
    // Price change and days need data at both bars; a level reaching past the last bar still gets
    // its bar count.
    const bool both = b0 >= 0 && b >= 0 && b0 < bars.GetCount() && b < bars.GetCount();
    const int xm = (x0 + x) / 2;
    CDC* pDC = pass.pDC;
    // The bar count straddles the ruler line, so an opaque background keeps the line from running
    // through the text. The mode is set to transparent again before returning.
    pDC->SetBkMode(OPAQUE);
    auto centred = [&](const std::string& text, int lines) {
        // Offsets are in half text heights: with a height of 16, the values -3, -1 and 1 put the
        // text at h - 24, h - 8 and h + 8, three rows that touch without overlapping.
        const CSize e = pDC->GetTextExtent(text);
        TextAt(pass, xm - e.cx / 2, h + e.cy * lines / 2, text);
    };
    if (m_nIntParam[0] && both)
        centred(FormatStdString(pass.strPriceFormat.c_str(), bars[b].fClose - bars[b0].fClose) + "(P)", -3);
    centred(FormatStdString("%d(T)", b - b0), -1);
    if (m_nIntParam[1] && both) {
        const LONGLONG days = static_cast<LONGLONG>(bars[b].time) - bars[b0].time;
        // The times are in seconds. A gap of exactly one day or less gets no label, and a longer
        // one is cut to whole days: 259200 seconds show as 3.
        if (days > kSecondsPerDay)
            centred(FormatStdString("%d(D)", static_cast<int>(days / kSecondsPerDay)), 1);
    }
    pDC->SetBkMode(TRANSPARENT);
}

int CDrawObject::DrawAmplitudeRuler(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    const int xl = std::min(p[0].x, p[1].x), xr = std::max(p[0].x, p[1].x);
    const int yt = std::min(p[0].y, p[1].y), yb = std::max(p[0].y, p[1].y);
    const int xm = (p[0].x + p[1].x) / 2;
    if (DrawLine(pass, xl, yt, xr, yt, LINE_SEGMENT) || DrawLine(pass, xl, yb, xr, yb, LINE_SEGMENT))
        return 1;
    // While dragging, the diagonal between the anchors stands in for the dotted centre line and
    // the labels.
    if (pass.Xor())
        return DrawLine(pass, p[0].x, p[0].y, p[1].x, p[1].y, LINE_SEGMENT);
    SelectDotted(pass);
    if (DrawLine(pass, xm, yt, xm, yb, LINE_SEGMENT))
        return 1;
    if (!pass.Labels())
        return 0;
    const float d = m_fPrice[1] - m_fPrice[0];
    // The change is written at anchor 0's end and the percentage at anchor 1's, both kept between
    // the two lines: at the lower line the text is lifted by its height, at the upper one it hangs
    // below. A move from 20 to 23 shows 3 and 15.0%.
    TextAt(pass, xm + 2, p[1].y < p[0].y ? p[0].y - pass.cy : p[0].y, FormatStdString(pass.strPriceFormat.c_str(), d));
    if (m_fPrice[0] != 0.0f)  // a change in percent needs a price to start from
        TextAt(pass, xm + 2, p[0].y < p[1].y ? p[1].y - pass.cy : p[1].y, FormatStdString("%.1f%%", d / m_fPrice[0] * 100));
    return 0;
}

int CDrawObject::DrawTimeSpaceBox(tagDRAW_PASS& pass)
{
    if (!m_pXAxis)
        return 0;
    const CPoint* p = m_pt;
    int b0 = BarOfPixel(m_fPixX[0]), b1 = BarOfPixel(m_fPixX[1]);
    // Only the bars are put in order. The price change below still runs from anchor 0 to anchor 1,
    // so its sign does not depend on which of them is on the left.
    if (b0 > b1)
        std::swap(b0, b1);
    const int n = b1 - b0;
    if (n < 1)
        return 0;
    const int x0 = BarPixel(b0), x1 = BarPixel(b1);
    const int yt = std::min(p[0].y, p[1].y), yb = std::max(p[0].y, p[1].y);
    if (DrawLine(pass, x0, yt, x0, yb, LINE_SEGMENT) || DrawLine(pass, x1, yt, x1, yb, LINE_SEGMENT))
        return 1;
    SelectDotted(pass);
    if (DrawLine(pass, x0, yt, x1, yt, LINE_SEGMENT) || DrawLine(pass, x0, yb, x1, yb, LINE_SEGMENT))
        return 1;
    if (!pass.Labels())
        return 0;
    const std::string bars = FormatStdString("%d(T)", n);
    const CSize e = pass.pDC->GetTextExtent(bars);
    TextAt(pass, (x0 + x1) / 2 - e.cx / 2, yt + 1, bars);
    const float d = m_fPrice[1] - m_fPrice[0];
    TextAt(pass, x1 + 2, p[1].y < p[0].y ? p[0].y - e.cy : p[0].y, FormatStdString(pass.strPriceFormat.c_str(), d));
    if (m_fPrice[0] != 0.0f)
        TextAt(pass, x1 + 2, p[0].y < p[1].y ? p[1].y - e.cy : p[1].y, FormatStdString("%.1f%%", d / m_fPrice[0] * 100));
    return 0;
}

int CDrawObject::DrawFreeRatio(tagDRAW_PASS& pass)
{
    if (!m_pXAxis || !m_pYAxis)
        return 0;
    const float x0 = m_fPixX[0], y0 = m_fPixY[0], x1 = m_fPixX[1], y1 = m_fPixY[1];
    const float xl = std::min(x0, x1), xr = std::max(x0, x1), yt = std::min(y0, y1), yb = std::max(y0, y1);
    if (DrawLineF(pass, xl, yt, xr, yt, LINE_SEGMENT) || DrawLineF(pass, x0, y0, x1, y1, LINE_SEGMENT)
        || DrawLineF(pass, xr, yt, xr, yb, LINE_SEGMENT))
        return 1;
    const bool xorMode = pass.Xor();
    // In an Xor pass prices and bars are read from the anchors' current pixels instead of the
    // stored values, and nothing is written back.
    const float p0 = xorMode ? m_pYAxis->PixelToValue(m_pt[0].y) : m_fPrice[0];
    const float p1 = xorMode ? m_pYAxis->PixelToValue(m_pt[1].y) : m_fPrice[1];
    const float i0 = xorMode ? static_cast<float>(m_pXAxis->PixelToIndex(m_pt[0].x)) : m_fPos[0];
    const float i1 = xorMode ? static_cast<float>(m_pXAxis->PixelToIndex(m_pt[1].x)) : m_fPos[1];
    const float dp = p1 - p0, di = i1 - i0;
    const char* format = pass.strPriceFormat.c_str();
    if (pass.Labels()) {
        TextAt(pass, static_cast<int>(xl), static_cast<int>(yt), FormatStdString(format, p1));
        TextAt(pass, static_cast<int>(xr + 2), static_cast<int>(yb - pass.cy), FormatStdString("%d", static_cast<int>(di + 0.5f)));
    }
    SelectDotted(pass);
    const bool logarithmic = m_pYAxis->m_nScale == 1;
    bool drawn = false;
    int x = 0, y = 0;
    for (int i = 0; i < m_nParams; ++i) {
        if (!RatioOn(i))
            continue;
        const float r = m_fParams[i];
        // On the logarithmic scale the ratio divides the pixel distance, otherwise the price
        // distance. From 10 to 20 a ratio of 0.5 lies at price 15; on the logarithmic scale, with
        // the anchors at y 300 and 100, it lies at y 200.
        y = logarithmic ? static_cast<int>(static_cast<int>(r * (y1 - y0)) + y0) : m_pYAxis->ValueToPixel(dp * r + p0);
        // Rounded to a bar: with i0 = 100, di = 40 and a ratio of 0.618 the sum is 125.22, so bar
        // 125, and the label below reads 25.
        const int b = static_cast<int>(di * r + i0 + 0.5f);
        x = m_pXAxis->DataToPixel(static_cast<float>(b));
        if (DrawLine(pass, static_cast<int>(xl), y, x, y, LINE_SEGMENT) || DrawLine(pass, x, y, x, static_cast<int>(yb), LINE_SEGMENT))
            return 1;
        drawn = true;
        if (!pass.Labels())
            continue;
        // A ratio's percentage is left out when the move starts from a price of 0.
        std::string level = logarithmic ? std::string() : FormatStdString(format, dp * r + p0);
        // The logarithmic scale has no price text, so with a starting price of 0 the string stays
        // empty and is not drawn.
        if (p0 != 0.0f)
            level = FormatStdString(logarithmic ? "%.1f%%" : "%.1f%% ", r * 100) + level;
        if (!level.empty())
            TextAt(pass, static_cast<int>(xl), y, level);
        TextAt(pass, x + 2, static_cast<int>(yb - pass.cy), FormatStdString("%d", static_cast<int>(b - i0)));
    }
    // x and y still hold the last ratio's corner, which is joined to the top right corner. Without
    // an enabled ratio they were never set to a corner, hence the flag.
    if (drawn)
        return DrawLine(pass, x, y, static_cast<int>(xr), static_cast<int>(yt), LINE_SEGMENT);
    return 0;
}

int CDrawObject::DrawBoxLines(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    // Only the rectangle's edges respond to the pointer; the level lines and the text do not.
    if (!pass.bDraw)
        return PointNearRectEdge(m_ptHit.x, m_ptHit.y, p[0].x, p[0].y, p[1].x, p[1].y);
    // The first two parameters are prices, drawn as horizontal lines across the box's width.
    if (m_nParams > 0 && m_pYAxis) {
        for (int i = 0; i < 2; ++i) {
            const int y = m_pYAxis->ValueToPixel(m_fParams[i]);
            DrawLine(pass, p[0].x, y, p[1].x, y, LINE_SEGMENT);
        }
    }
    // With the null brush Rectangle draws the outline only and leaves the chart inside visible.
    pass.pDC->SelectStockObject(NULL_BRUSH);
    pass.pDC->Rectangle(p[0].x, p[0].y, p[1].x, p[1].y);
    if (pass.Labels() && !m_strText.empty()) {
        // The text goes under anchor 1's edge if there is room. With the plot's bottom at 500, an
        // edge at 479 still has the text below it, while one at 480 moves it to just under anchor
        // 0's edge.
        const int y = p[1].y + 1 > m_rcPlot.bottom - kBoxTextRoom ? p[0].y + 1 : p[1].y + 1;
        TextAt(pass, p[0].x, y, m_strText);
    }
    return 0;
}
