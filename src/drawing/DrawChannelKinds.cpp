// The tools that draw parallel lines: the regression family and the rising and falling
// channels fitted to the bars between the anchors, the running weighted average of highs or
// lows, and the three-anchor parallels (grid, multiple channels, pitchfork).
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseObject/StkHisData.h"
#include "chart/ChartAxis.h"
#include "drawing/DrawGeometry.h"
#include "drawing/DrawObject.h"
#include "platform/gdi/DC.h"

namespace {

constexpr int kParallelCopies = 49;  // grid of parallels: copies each side of the first line
constexpr int kRegressionLine = 9;
constexpr int kRegressionChannel = 11;
constexpr int kRisingChannel = 41;
// Below this volume on the first bar, the weighted average uses the true range as its weight.
constexpr float kMinVolumeWeight = 0.1f;

// The largest of the bar's range and its gaps from the previous close.
float TrueRange(const CStkHisData& bars, int i)
{
    // With a high of 12, a low of 10 and a previous close of 15, the gaps are 3 and 5 and the
    // range 2, so the result is 5. The first bar has no previous close and keeps its plain range.
    const tagHISDATA& bar = bars[i];
    float range = bar.fHigh - bar.fLow;
    if (i > 0) {
        const float close = bars[i - 1].fClose;
        range = std::max({range, std::fabs(close - bar.fHigh), std::fabs(close - bar.fLow)});
    }
    return range;
}

}  // namespace

// Fits a least-squares line to the closes between the anchors and, for the channel kinds, adds a
// parallel above and below. The result is 1 as soon as a line reports a hit, otherwise 0.
int CDrawObject::DrawRegression(tagDRAW_PASS& pass)
{
    if (!m_pXAxis || !m_pYAxis)
        return 0;
    const CStkHisData& bars = *m_pHisData;
    const int b0 = std::max(0, BarOfPixel(m_fPixX[0]));
    const int b1 = std::min(bars.GetCount() - 1, BarOfPixel(m_fPixX[1]));
    // While dragged, the anchors snap to whole bars inside the data.
    if (pass.Xor()) {
        m_fPos[0] = static_cast<float>(b0);
        m_fPos[1] = static_cast<float>(b1);
    }
    const int n = b1 - b0 + 1;
    // Two bars are the least that give a slope; this also keeps the divisors sxx, n - 1 and x1 -
    // x0 from being zero. Anchors in reverse order end here too.
    if (n < 2)
        return 0;
    auto X = [&](int i) { return m_pXAxis->IndexToPos(static_cast<float>(i)); };
    auto V = [&](float p) { return m_pYAxis->ValueToPos(p); };
    const float x0 = X(b0), x1 = X(b1);
    const float top = static_cast<float>(m_rcPlot.top), bottom = static_cast<float>(m_rcPlot.bottom);
    if (pass.Xor()) {  // the range while it is dragged
        DrawLineF(pass, x0, top, x0, bottom, LINE_SEGMENT);
        DrawLineF(pass, x1, top, x1, bottom, LINE_SEGMENT);
    }
    float sum = 0, sumSquares = 0;
    for (int i = b0; i <= b1; ++i) {
        sum += bars[i].fClose;
        sumSquares += bars[i].fClose * bars[i].fClose;
    }
    // Closes 10, 12, 14 on bars 4 to 6 give a mean of 12 and a middle of 5. Then sxy is 4 and sxx
    // 2, so a is 2 and b is 2, and the line runs from 10 to 14.
    const float mean = sum / n, xm = (b0 + b1) * 0.5f;
    float sxy = 0, sxx = 0;
    for (int i = b0; i <= b1; ++i) {
        sxy += (bars[i].fClose - mean) * (i - xm);
        sxx += (i - xm) * (i - xm);
    }
    const float a = sxy / sxx, b = mean - a * xm;
    const float p0 = a * b0 + b, p1 = b + a * b1;
    const float y0 = V(p0), y1 = V(p1);
    if (DrawLineF(pass, x0, y0, x1, y1, LINE_SEGMENT))
        return 1;
    if (pass.bDraw) {  // the anchors ride on the line
        m_pt[0].y = static_cast<int>(y0);
        m_pt[1].y = static_cast<int>(y1);
        m_fPixY[0] = y0;
        m_fPixY[1] = y1;
    }
    if (m_nKind == kRegressionLine)
        return 0;
    // From here on the slope is in pixels, so parallels on screen stay parallel whatever the price
    // scale.
    const float s = (y1 - y0) / (x1 - x0);
    float upper0 = 0, upper1 = 0, lower0 = 0, lower1 = 0;
    if (m_nKind == DRAW_STDDEV_CHANNEL) {
        // The sample standard deviation from the two sums. Closes 10, 12, 14 give (3 * 440 - 36 *
        // 36) / (3 * 2) = 4, so 2. The absolute value keeps a rounding error below zero out of the
        // root.
        const float sd = std::sqrt(std::fabs(n * sumSquares - sum * sum) / (n * (n - 1.0f)));
        upper0 = V(p0 + sd), upper1 = V(p1 + sd), lower0 = V(p0 - sd), lower1 = V(p1 - sd);
    } else {
        // Parallels touching the highest high and the lowest low along the slope.
        float u = V(bars[b1].fHigh), l = V(bars[b1].fLow);
        for (int i = b0; i < b1; ++i) {
            // Slides each high and low along the slope to the last bar's position, where they can
            // be compared. A high at y 100, ten pixels to the left with slope -0.5, arrives at 95.
            // Smaller y is higher on screen, hence min for the upper line.
            u = std::min(u, (x1 - X(i)) * s + V(bars[i].fHigh));
            l = std::max(l, (x1 - X(i)) * s + V(bars[i].fLow));
        }
        // Carries both edges back to the first bar.
        upper0 = u - (x1 - x0) * s, upper1 = u, lower0 = l - (x1 - x0) * s, lower1 = l;
    }
    if (DrawLineF(pass, x0, upper0, x1, upper1, LINE_SEGMENT) || DrawLineF(pass, x0, lower0, x1, lower1, LINE_SEGMENT))
        return 1;
    if (m_nKind != kRegressionChannel && !(m_nKind == DRAW_STDDEV_CHANNEL && m_nIntParam[0]))
        return 0;
    SelectDotted(pass);
    const float right = static_cast<float>(m_rcPlot.right);
    // Extends the middle and both edges to the right side of the plot. From x 300 to 400 with
    // slope -0.5, y 100 becomes 50.
    for (float ye : {y1, upper1, lower1})
        if (DrawLineF(pass, right, ye - (x1 - right) * s, x1, ye, LINE_SEGMENT))
            return 1;
    return 0;
}

int CDrawObject::DrawBarChannel(tagDRAW_PASS& pass)
{
    if (!m_pXAxis || !m_pYAxis)
        return 0;
    const CStkHisData& bars = *m_pHisData;
    // Not limited to 0, unlike in DrawRegression: the line keeps its start left of the first bar,
    // and only the search for the edge below skips the missing bars.
    const int b0 = BarOfPixel(m_fPixX[0]);
    const int b1 = std::min(bars.GetCount() - 1, BarOfPixel(m_fPixX[1]));
    if (pass.Xor()) {
        m_fPos[0] = static_cast<float>(b0);
        m_fPos[1] = static_cast<float>(b1);
    }
    // A range left of the bars (a drag off the plot) has no bar end to touch.
    if (b1 - b0 + 1 < 2 || b1 < 0)
        return 0;
    auto X = [&](int i) { return m_pXAxis->IndexToPos(static_cast<float>(i)); };
    const float x0 = X(b0), x1 = X(b1);
    if (DrawLineF(pass, x0, m_fPixY[0], x1, m_fPixY[1], LINE_RAY))
        return 1;
    // The range check above guarantees two different bars, so the divisor is not zero.
    const float s = (m_fPixY[1] - m_fPixY[0]) / (x1 - x0);
    // The end drawn higher on screen: the high, or the low on a reversed axis.
    const bool reversed = m_pYAxis->m_bReversed;
    auto upper = [&](int i) { return m_pYAxis->ValueToPos(reversed ? bars[i].fLow : bars[i].fHigh); };
    auto lower = [&](int i) { return m_pYAxis->ValueToPos(reversed ? bars[i].fHigh : bars[i].fLow); };
    float u = upper(b1), l = lower(b1);
    for (int i = std::max(0, b0); i < b1; ++i) {
        // Each candidate is cut to a whole pixel, so the edge can lie up to a pixel away from the
        // exact touch.
        u = std::min(u, static_cast<float>(static_cast<int>((x1 - X(i)) * s + upper(i))));
        l = std::max(l, static_cast<float>(static_cast<int>((x1 - X(i)) * s + lower(i))));
    }
    // The user's own line is one side of the channel; the rising kind adds the upper edge, the
    // other kind the lower one.
    const float edge = m_nKind == kRisingChannel ? u : l;
    return DrawLineF(pass, x0, edge - (x1 - x0) * s, x1, edge, LINE_RAY);
}

int CDrawObject::DrawWeightedAverage(tagDRAW_PASS& pass)
{
    const CStkHisData& bars = *m_pHisData;
    const int count = bars.GetCount();
    if (count == 0 || !m_pXAxis || !m_pYAxis)
        return 0;
    // Dragging and hit testing use the straight line between the anchors, so a click on the curve
    // away from that line does not select it.
    if (!pass.bDraw || pass.Xor())
        return DrawLine(pass, m_pt[0].x, m_pt[0].y, m_pt[1].x, m_pt[1].y, LINE_SEGMENT);
    const int b0 = BarOfPixel(m_fPixX[0]), b1 = BarOfPixel(m_fPixX[1]);
    if (b0 < 0 || b1 < 0 || b0 > count - 1 || b1 > count - 1)
        return 0;
    // Runs to the last bar or the axis's end, whichever comes first; a non-zero first parameter
    // stops it at the second anchor.
    int end = std::min(count - 1, static_cast<int>(m_pXAxis->GetMax()));
    if (m_nIntParam[0] && b1 < end)
        end = b1;
    const float p = m_pYAxis->PixelToValue(m_pt[0].y);
    // The side nearer to the first anchor is averaged. With a low of 10 and a high of 14, a price
    // of 13 chooses the highs, while the exact middle, 12, chooses the lows.
    const bool highs = std::fabs(p - bars[b0].fLow) > std::fabs(p - bars[b0].fHigh);
    // Decided by the first bar for the whole run, so volumes and ranges are never mixed in one
    // sum.
    const bool byVolume = bars[b0].fVolume >= kMinVolumeWeight;
    auto weight = [&](int i) { return byVolume ? bars[i].fVolume : TrueRange(bars, i); };
    auto value = [&](int i) { return highs ? bars[i].fHigh : bars[i].fLow; };
    float sum = value(b0) * weight(b0), weights = weight(b0);
    m_pt[0] = CPoint(BarPixel(b0), m_pYAxis->ValueToPixel(value(b0)));
    m_fPrice[0] = value(b0);
    CDC* pDC = pass.pDC;
    pDC->MoveTo(m_pt[0]);
    // A value of 10 with weight 100 followed by 13 with weight 200 gives 3600 / 300 = 12.
    for (int i = b0 + 1; i <= end; ++i) {
        sum += weight(i) * value(i);
        weights += weight(i);
        if (weights == 0.0f)  // no average from here on
            break;
        const float average = sum / weights;
        const int y = m_pYAxis->ValueToPixel(average);
        pDC->LineTo(BarPixel(i), y);
        // The second anchor moves onto the curve only if the loop reaches its bar.
        if (i == b1) {
            m_fPrice[1] = average;
            m_pt[1].y = y;
        }
    }
    return 0;
}

// The base line through anchors 0 and 1, and the offset from its middle to anchor 2: 1 when the
// base line is hit, 0 without a third anchor, -1 to go on with the offset.
int CDrawObject::DrawChannelBase(tagDRAW_PASS& pass, float& vx, float& vy)
{
    const float* x = m_fPixX;
    const float* y = m_fPixY;
    if (DrawLineF(pass, x[0], y[0], x[1], y[1], LINE_WHOLE))
        return 1;
    if (m_nPoints < 3 || !IsPlaced(2))
        return 0;
    // Shifting the base line by this offset puts its middle on anchor 2: for (0, 0), (10, 0) and
    // (8, 6) it is (3, 6), and the copy runs from (3, 6) to (13, 6).
    vx = x[2] - (x[0] + x[1]) / 2;
    vy = y[2] - (y[0] + y[1]) / 2;
    return -1;
}

int CDrawObject::DrawParallelGrid(tagDRAW_PASS& pass)
{
    const float* x = m_fPixX;
    const float* y = m_fPixY;
    float vx = 0, vy = 0;
    if (const int base = DrawChannelBase(pass, vx, vy); base >= 0)
        return base;
    // Starts at 1 because the base line is already drawn; with both signs this adds 98 lines.
    for (int k = 1; k <= kParallelCopies; ++k)
        for (int sign : {1, -1})
            if (DrawLineF(pass, x[0] + sign * k * vx, y[0] + sign * k * vy, x[1] + sign * k * vx,
                          y[1] + sign * k * vy, LINE_WHOLE))
                return 1;
    return 0;
}

int CDrawObject::DrawMultiChannel(tagDRAW_PASS& pass)
{
    const float* x = m_fPixX;
    const float* y = m_fPixY;
    float vx = 0, vy = 0;
    if (const int base = DrawChannelBase(pass, vx, vy); base >= 0)
        return base;
    if (DrawLineF(pass, x[0] + vx, y[0] + vy, x[1] + vx, y[1] + vy, LINE_WHOLE))
        return 1;
    for (int i = 0; i < m_nParams; ++i) {
        // A ratio of 0 would fall on the base line, 0.5 halfway and 1 on the line through anchor
        // 2.
        const float r = m_fParams[i];
        if (RatioOn(i) && DrawLineF(pass, x[0] + r * vx, y[0] + r * vy, x[1] + r * vx, y[1] + r * vy, LINE_WHOLE))
            return 1;
    }
    return 0;
}

int CDrawObject::DrawPitchfork(tagDRAW_PASS& pass)
{
    const float* x = m_fPixX;
    const float* y = m_fPixY;
    if (DrawLineF(pass, x[0], y[0], x[1], y[1], LINE_SEGMENT))
        return 1;
    // While the third anchor is still to be placed, the first segment is all there is.
    if (m_nPoints < 3 || !IsPlaced(2))
        return 0;
    const float mx = (x[1] + x[2]) / 2, my = (y[1] + y[2]) / 2;
    if (DrawLineF(pass, x[1], y[1], x[2], y[2], LINE_SEGMENT))
        return 1;
    if (!(std::fabs(mx - x[0]) > FLT_MIN))
        return 0;  // a vertical median has no end
    const float s = (my - m_pt[0].y) / (mx - x[0]);
    // The prongs open away from anchor 0, so they end at the left side when the middle lies to its
    // left.
    const float xe = static_cast<float>(mx > x[0] ? m_rcPlot.right : m_rcPlot.left);
    // All three share the median's slope. With a middle of (10, 5), slope 0.5 and an end at x 100,
    // the median ends at y 50.
    if (DrawLineF(pass, x[0], y[0], xe, (xe - mx) * s + my, LINE_SEGMENT)
        || DrawLineF(pass, x[1], y[1], xe, (xe - x[1]) * s + y[1], LINE_SEGMENT)
        || DrawLineF(pass, x[2], y[2], xe, (xe - x[2]) * s + y[2], LINE_SEGMENT))
        return 1;
    SelectDotted(pass);
    const float ux = mx - x[1], uy = my - y[1];
    for (int i = 0; i < m_nParams; ++i) {
        if (!RatioOn(i))
            continue;
        const float r = m_fParams[i];
        // The ratio measures the distance from the median: 1 falls on anchors 1 and 2, 0.5 halfway
        // towards them and 2 as far again outside.
        const float px = mx - r * ux, py = my - r * uy, qx = mx + r * ux, qy = my + r * uy;
        // For each side, a short piece joins the point to its anchor before the prong itself.
        if (DrawLineF(pass, px, py, x[1], y[1], LINE_SEGMENT)
            || DrawLineF(pass, px, py, xe, static_cast<float>(static_cast<int>((xe - px) * s + py)), LINE_SEGMENT)
            || DrawLineF(pass, qx, qy, x[2], y[2], LINE_SEGMENT)
            || DrawLineF(pass, qx, qy, xe, (xe - qx) * s + qy, LINE_SEGMENT))
            return 1;
    }
    return 0;
}
