// The tools drawn as chains of legs: wave lines, chart patterns and the area ratio; the wave
// ruler and the turning trend.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "drawing/DrawGeometry.h"
#include "drawing/DrawObject.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DC.h"

namespace {

// A tick reaches this far to each side of the ruler.
constexpr int kRulerTick = 10;
constexpr int kRulerLabelGap = 12;
constexpr int kWaveLabelInset = 3;

// Legs of a chain: anchor 0 to 1, then 1 to 2 ... up to anchor N.
int ChainLegs(int kind)
{
    // A chain of N legs needs N + 1 anchors; an unlisted kind gets 0 and draws nothing.
    switch (kind) {
    case 44: case 63: return 3;
    case 50: return 4;
    case 45: return 5;
    case 57: return 6;
    case 51: return 8;
    default: return 0;
    }
}

}  // namespace

int CDrawObject::DrawChain(tagDRAW_PASS& pass)
{
    if (m_pt[0] == m_pt[1])
        return 0;
    // Limited by the anchors the object has, so the loop never reads past the last one.
    const int legs = std::min(ChainLegs(m_nKind), m_nPoints - 1);
    int placed = 1;
    for (int i = 0; i < legs; ++i) {
        // While the drawing is made its later anchors are not placed yet.
        if (i > 0 && !IsPlaced(i + 1))
            break;
        if (DrawLine(pass, m_pt[i].x, m_pt[i].y, m_pt[i + 1].x, m_pt[i + 1].y, LINE_SEGMENT))
            return 1;
        placed = i + 1;
    }
    if (!pass.Labels())
        return 0;
    // Labels wait for the complete chain: with five legs and three placed anchors the loop ends at
    // placed = 2, and no number appears yet.
    if ((m_nKind == 44 || m_nKind == 45 || m_nKind == 51) && m_nIntParam[0] && placed == legs)
        DrawWaveLabels(pass);
    // The switch works the other way round here: zero shows the ratios.
    if (m_nKind == 63 && !m_nIntParam[0] && placed == legs)
        DrawAreaRatio(pass);
    return 0;
}

// Wave numbers 1 to 5 and letters A to C, above the end of a rising leg and below a falling one.
void CDrawObject::DrawWaveLabels(tagDRAW_PASS& pass)
{
    auto label = [&](int m, const std::string& text) {
        // A smaller y is higher on the screen. At y = 100 with a text height of 12 a rising leg's
        // label starts at 87, a falling or level one's at 101.
        const int top = m_pt[m].y < m_pt[m - 1].y ? m_pt[m].y - pass.cy - 1 : m_pt[m].y + 1;
        TextAt(pass, m_pt[m].x - kWaveLabelInset, top, text);
    };
    if (m_nKind == 45 || m_nKind == 51)
        for (int m = 1; m <= 5; ++m)
            label(m, FormatStdString("%d", m));
    if (m_nKind == 44 || m_nKind == 51) {
        // With all eight legs the letters follow the five numbers, at anchors 6 to 8.
        const int first = m_nKind == 44 ? 1 : 6;
        for (int i = 0; i < 3; ++i)
            label(first + i, FormatStdString("%c", 'A' + i));
    }
}

// The second and third legs' price change times bar count, each against the first leg's.
void CDrawObject::DrawAreaRatio(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    CDC* pDC = pass.pDC;
    SelectDotted(pass);
    pDC->MoveTo(p[0]);
    pDC->LineTo(p[1].x, p[0].y);
    pDC->LineTo(p[1]);
    pDC->MoveTo(p[1].x, p[2].y);
    pDC->LineTo(p[2]);
    pDC->LineTo(p[3].x, p[2].y);
    pDC->LineTo(p[3]);
    int bar[4];
    for (int i = 0; i < 4; ++i)
        bar[i] = BarOfPixel(m_fPixX[i]);
    // A rise from 100 to 110 over 5 bars gives 50. A second leg from 110 to 104 over 4 bars gives
    // -24, shown as 0.480 since the sign is dropped.
    const float first = (m_fPrice[1] - m_fPrice[0]) * (bar[1] - bar[0]);
    // A flat first leg, or one within a single bar, gives no divisor; the dotted lines remain
    // without figures.
    if (std::fabs(first) <= FLT_MIN)
        return;
    for (int leg = 2; leg <= 3; ++leg) {
        const float area = (m_fPrice[leg] - m_fPrice[leg - 1]) * (bar[leg] - bar[leg - 1]);
        const std::string text = FormatStdString("%.3f", std::fabs(area / first));
        const int w = pDC->GetTextExtent(text).cx;
        TextAt(pass, static_cast<int>((m_fPixX[leg] + m_fPixX[leg - 1] - w) / 2), p[2].y, text);
    }
}

int CDrawObject::DrawWaveRuler(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    if (DrawLine(pass, p[0].x, p[0].y, p[1].x, p[1].y, LINE_SEGMENT))
        return 1;
    if (m_nPoints < 3 || !IsPlaced(2))
        return 0;
    if (DrawLine(pass, p[1].x, p[1].y, p[2].x, p[2].y, LINE_SEGMENT))
        return 1;
    // Signed, so the ruler runs from anchor 2 in the first leg's direction. With heights 200, 100
    // and 150, h is -100 and the ratio 0.618 puts its tick at y = 89.
    const int h = p[1].y - p[0].y;
    // The ruler's length follows the last ratio even if that one is switched off.
    const float last = m_nParams > 0 ? m_fParams[m_nParams - 1] : 0.0f;
    if (DrawLine(pass, p[2].x, p[2].y, p[2].x, static_cast<int>(h * last) + p[2].y, LINE_SEGMENT))
        return 1;
    const int xl = p[2].x - kRulerTick;
    const int xr = m_nIntParam[0] ? m_rcPlot.right : p[2].x + kRulerTick;
    // Prices are projected the same way: a move from 10 to 20 and a third anchor at 15 label the
    // ratio 0.618 with 21.18.
    const float d = m_fPrice[1] - m_fPrice[0];
    for (int i = 0; i < m_nParams; ++i) {
        if (!m_nIntParam[kDrawSwitches + i])
            continue;
        const float r = m_fParams[i];
        const int y = static_cast<int>(h * r) + p[2].y;
        if (DrawLine(pass, xl, y, xr, y, LINE_SEGMENT))
            return 1;
        if (pass.Labels())
            TextAt(pass, p[2].x + kRulerLabelGap, y,
                   FormatStdString("%.1f%% ", r * 100) + FormatStdString(pass.strPriceFormat.c_str(), d * r + m_fPrice[2]));
    }
    // The share of the first leg that the second one covers, 50.0% in that example; a first leg
    // without price change is skipped to avoid dividing by zero.
    if (pass.Labels() && std::fabs(d) > FLT_MIN) {
        const std::string text = FormatStdString("%.1f%%", std::fabs((m_fPrice[2] - m_fPrice[1]) / d) * 100);
        TextAt(pass, p[2].x - pass.pDC->GetTextExtent(text).cx - kRulerLabelGap, p[2].y, text);
    }
    return 0;
}

int CDrawObject::DrawTurningTrend(tagDRAW_PASS& pass)
{
    const CPoint* p = m_pt;
    if (p[0].x == p[1].x || p[0].y == p[1].y)
        return 0;
    const float dx = m_fPixX[1] - m_fPixX[0], dy = m_fPixY[1] - m_fPixY[0];
    // The second line mirrors the first about anchor 1: (100,200) and (140,100) give a line from
    // (180,200) back to (140,100).
    if (DrawLine(pass, p[0].x, p[0].y, p[1].x, p[1].y, LINE_SEGMENT)
        || DrawLine(pass, static_cast<int>(p[1].x + dx), p[0].y, p[1].x, p[1].y, LINE_SEGMENT))
        return 1;
    const int w = static_cast<int>(dx / 4);
    auto enabled = [&](int i) { return m_nIntParam[kDrawSwitches + i] != 0; };
    for (int i = 0; i < m_nParams; ++i) {
        if (!enabled(i))
            continue;
        const float r = m_fParams[i];
        // The point at ratio r on the mirrored line: in that example 0.5 gives (160,150), with a
        // tick from 150 to 170.
        const int xr = static_cast<int>(p[1].x + dx * r), yr = static_cast<int>(m_fPixY[1] - dy * r);
        if (DrawLine(pass, xr - w, yr, xr + w, yr, LINE_SEGMENT))
            return 1;
        // From there a line goes back to anchor 1's height, as far again to the side: (180,100) to
        // (160,150).
        const int ex = xr - p[1].x, ey = p[1].y - yr;
        if (DrawLine(pass, xr + ex, p[1].y, xr, yr, LINE_SEGMENT))
            return 1;
        const int tw = static_cast<int>(w * r);
        // Each enabled ratio is applied again along this line, with ticks shortened by the outer
        // ratio: 0.5 within 0.5 gives (170,125) and a half width of 5.
        for (int j = 0; j < m_nParams; ++j) {
            if (!enabled(j))
                continue;
            const int tx = static_cast<int>(xr + ex * m_fParams[j]), ty = static_cast<int>(yr + ey * m_fParams[j]);
            if (DrawLine(pass, tx - tw, ty, tx + tw, ty, LINE_SEGMENT))
                return 1;
        }
    }
    return 0;
}
