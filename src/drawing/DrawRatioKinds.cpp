// The tools that draw families of lines from ratios: speed resistance lines and the Gann fan,
// the horizontal ratio levels (golden sections, percentages, measured move), the Gann box and
// the Gann grid.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "chart/ChartAxis.h"
#include "drawing/DrawGeometry.h"
#include "drawing/DrawObject.h"
#include "foundation/StdStringHelpers.h"

namespace {

constexpr int kLevelMinRoom = 5;  // a level tool needs an anchor this far left of the right edge
constexpr int kGridLines = 49;    // Gann grid: lines each side of a diagonal
constexpr int kSpeedFan = 1;
constexpr int kGoldenSection = 24;  // the one level kind with solid levels
constexpr int kMeasuredMove = 52;   // projects the move beyond anchor 1

}  // namespace

int CDrawObject::DrawSpeedFan(tagDRAW_PASS& pass)
{
    const float x0 = m_fPixX[0], y0 = m_fPixY[0], dx = m_fPixX[1] - x0, dy = m_fPixY[1] - y0;
    const float right = static_cast<float>(m_rcPlot.right);
    if (!(dx > FLT_MIN))
        return 0;
    if (m_pt[0].y == m_pt[1].y)
        return DrawLine(pass, m_pt[0].x, m_pt[0].y, m_rcPlot.right, m_pt[1].y, LINE_SEGMENT);
    const float k = dy / dx;
    if (DrawLineF(pass, x0, y0, right, m_pt[0].y + (right - m_pt[0].x) * k, LINE_SEGMENT))
        return 1;
    SelectDotted(pass);
    if (m_nKind == kSpeedFan) {
        for (float f : {1.0f / 3, 2.0f / 3})
            if (DrawLineF(pass, x0, y0, right, m_pt[0].y + (right - x0) * (dy * f / dx), LINE_SEGMENT))
                return 1;
        return 0;
    }
    for (int i = 0; i < m_nParams; ++i)
        if (RatioOn(i) && DrawLineF(pass, x0, y0, right, (right - x0) * (dy * m_fParams[i] / dx) + y0, LINE_SEGMENT))
            return 1;
    return 0;
}

int CDrawObject::DrawRatioLevels(tagDRAW_PASS& pass)
{
    const int left = m_rcPlot.left, right = m_rcPlot.right;
    if (!m_pYAxis || !(m_pt[0].x < right - kLevelMinRoom || m_pt[1].x < right - kLevelMinRoom))
        return 0;
    int xl = std::min(m_pt[0].x, m_pt[1].x);
    if (m_nIntParam[1] || xl < left)
        xl = left;
    int xr = std::max(m_pt[0].x, m_pt[1].x);
    if (m_nIntParam[0] || xr > right)
        xr = right;
    // Kind 6 takes one click: its levels are fractions and multiples of the price at anchor 1.
    const bool single = m_nKind == DRAW_GOLDEN_A;
    if (!single && DrawLine(pass, xl, m_pt[0].y, xr, m_pt[0].y, LINE_SEGMENT))
        return 1;
    if (DrawLine(pass, xl, m_pt[1].y, xr, m_pt[1].y, LINE_SEGMENT))
        return 1;
    if (m_nKind != kGoldenSection)
        SelectDotted(pass);
    const int base = single ? 1 : 0;
    const float b = pass.Xor() ? m_pYAxis->PixelToValue(m_pt[base].y) : m_fPrice[base];
    const float t = pass.Xor() ? m_pYAxis->PixelToValue(m_pt[1].y) : m_fPrice[1];
    const float d = t - b;
    const float pb = m_pYAxis->ValueToPos(b), pt = m_pYAxis->ValueToPos(b + d);
    const bool logarithmic = m_pYAxis->m_nScale == 1;
    for (int i = 0; i < m_nParams; ++i) {
        if (!RatioOn(i))
            continue;
        const float r = m_fParams[i] + (m_nKind == kMeasuredMove ? 1.0f : 0.0f);
        float price = 0;
        int y = 0;
        if (single) {
            price = r * b;
            y = m_pYAxis->ValueToPixel(price);
        } else if (logarithmic) {
            const float pos = pb + r * (pt - pb);
            price = m_pYAxis->PosToValue(pos);
            y = static_cast<int>(pos);
        } else {
            price = b + r * d;
            y = m_pYAxis->ValueToPixel(price);
        }
        if (DrawLine(pass, xl, y, xr, y, LINE_SEGMENT))
            return 1;
        // The stored ratio is shown: the measured move labels its level at B + 2D "100.0%".
        if (pass.Labels())
            TextAt(pass, xl, y,
                   FormatStdString("%.1f%% ", m_fParams[i] * 100) + FormatStdString(pass.strPriceFormat.c_str(), price));
    }
    return 0;
}

int CDrawObject::DrawGannBox(tagDRAW_PASS& pass)
{
    if (!(m_pt[0].x < m_pt[1].x) || m_pt[0].y == m_pt[1].y)
        return 0;
    const float x0 = m_fPixX[0], y0 = m_fPixY[0], x1 = m_fPixX[1], y1 = m_fPixY[1];
    const float dx = x1 - x0, dy = y1 - y0;
    // The box cut in n parts each way: solid edges, dotted divisions.
    auto divide = [&](int n) -> bool {
        for (int pass2 = 0; pass2 < 2; ++pass2) {
            for (int k = 0; k <= n; ++k) {
                if (k == 0 || k == n)
                    SelectMain(pass);
                else
                    SelectDotted(pass);
                const bool hit = pass2 == 0 ? DrawLineF(pass, k * dx / n + x0, y0, k * dx / n + x0, y1, LINE_SEGMENT)
                                            : DrawLineF(pass, x0, k * dy / n + y0, x1, k * dy / n + y0, LINE_SEGMENT);
                if (hit)
                    return true;
            }
        }
        return false;
    };
    if (divide(m_nIntParam[0] ? 8 : 4) || (m_nIntParam[1] && divide(3)))
        return 1;
    if (pass.Labels())
        DrawGannBoxLabels(pass);
    // The fans from the two left corners through the opposite corners, and their ratios.
    const float right = static_cast<float>(m_rcPlot.right);
    const struct {
        float x, y, s;
    } corners[2] = {{x0, y1, -dy / dx}, {x0, y0, dy / dx}};
    for (const auto& c : corners) {
        SelectMain(pass);
        if (DrawLineF(pass, c.x, c.y, right, (right - x0) * c.s + c.y, LINE_SEGMENT))
            return 1;
        SelectDotted(pass);
        for (int i = 0; i < m_nParams; ++i)
            if (RatioOn(i) && DrawLineF(pass, c.x, c.y, right, (right - x0) * c.s * m_fParams[i] + c.y, LINE_SEGMENT))
                return 1;
    }
    return 0;
}

// The bar count, the prices of the box's corners and the price change a bar.
void CDrawObject::DrawGannBoxLabels(tagDRAW_PASS& pass)
{
    const float x0 = m_fPixX[0], x1 = m_fPixX[1];
    const float top = std::min(m_fPixY[0], m_fPixY[1]), bottom = std::max(m_fPixY[0], m_fPixY[1]);
    const int lower = m_fPixY[0] >= m_fPixY[1] ? 0 : 1;
    const int b0 = BarOfPixel(x0), b1 = BarOfPixel(x1);
    const char* format = pass.strPriceFormat.c_str();
    TextAt(pass, static_cast<int>(x1 + 2), static_cast<int>(bottom - pass.cy), FormatStdString("%d", b1 - b0));
    TextAt(pass, static_cast<int>(x0), static_cast<int>(bottom + 1), FormatStdString(format, m_fPrice[lower]));
    if (b1 != b0) {
        const float d = std::fabs(m_fPrice[1] - m_fPrice[0]);
        TextAt(pass, static_cast<int>(x1 + 2), static_cast<int>(top), FormatStdString(format, d / (b1 - b0)) + "/D");
    }
    TextAt(pass, static_cast<int>(x0), static_cast<int>(top - pass.cy), FormatStdString(format, m_fPrice[1 - lower]));
}

int CDrawObject::DrawGannGrid(tagDRAW_PASS& pass)
{
    const float x0 = m_fPixX[0], y0 = m_fPixY[0], x1 = m_fPixX[1], y1 = m_fPixY[1];
    const float diagonals[2][4] = {{x0, y0, x1, y1}, {x0, y1, x1, y0}};
    for (const auto& g : diagonals) {
        const float sx = g[0], sy = g[1], ex = g[2], ey = g[3];
        if (DrawLineF(pass, sx, sy, ex, ey, LINE_WHOLE))
            return 1;
        // Parallels through the corners, repeating at half the box.
        const float vx = sx - (sx + ex) / 2, vy = ey - (sy + ey) / 2;
        for (int k = 1; k <= kGridLines; ++k)
            for (int sign : {1, -1})
                if (DrawLineF(pass, sx + sign * k * vx, sy + sign * k * vy, ex + sign * k * vx, ey + sign * k * vy,
                              LINE_WHOLE))
                    return 1;
    }
    return 0;
}
