// The plain tools: segment, line, ray, arrow segment, horizontal and vertical line, the arrow
// markers, text and price label.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "chart/DateTimeAxis.h"
#include "chart/SeriesPointer.h"
#include "drawing/DrawGeometry.h"
#include "drawing/DrawObject.h"
#include "foundation/HitTests.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/TextHelpers.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/ImageList.h"
#include "settings/DisplayFonts.h"

namespace {

constexpr int kAlertImage = 21;       // of the shared 16-pixel image list
// Leaves room for the 16-pixel icon between its left side and the plot's right edge.
constexpr int kAlertMarkInset = 16;
constexpr int kArrowWing = 10;
constexpr int kVerticalWingRise = 8;  // sqrt(3) x 5, truncated
constexpr int kVerticalWingSide = 5;
constexpr double kPi = 3.1415926535;
constexpr int kMarkerHalfWidth = 3;
constexpr int kMarkerHalfHeight = 5;
constexpr LONGLONG kSecondsPerDay = 86400;

}  // namespace

int CDrawObject::DrawSegmentKind(tagDRAW_PASS& pass)
{
    // Coinciding anchors draw nothing and cannot be hit.
    if (m_pt[0] == m_pt[1])
        return 0;
    // A return of 1 means a hit. While painting, DrawLine returns FALSE, so control goes on to the
    // labels.
    if (DrawLine(pass, m_pt[0].x, m_pt[0].y, m_pt[1].x, m_pt[1].y, LINE_SEGMENT))
        return 1;
    if (!pass.Labels())
        return 0;
    if (m_nIntParam[0])
        DrawSlopeLabel(pass);
    if (m_nIntParam[1])
        DrawMidMark(pass, m_pt[0], m_pt[1]);
    return 0;
}

int CDrawObject::DrawLineKind(tagDRAW_PASS& pass)
{
    if (SameFloatPixels(0, 1))
        return 0;
    // The ends are extended from float pixels, because rounding two close anchors to whole pixels
    // would visibly swing the far ends of the line. The second switch turns the whole line into a
    // ray.
    if (DrawLineF(pass, m_fPixX[0], m_fPixY[0], m_fPixX[1], m_fPixY[1], m_nIntParam[1] ? LINE_RAY : LINE_WHOLE))
        return 1;
    if (pass.Labels() && m_nIntParam[0])
        DrawSlopeLabel(pass);
    // The settings are floats cut to whole numbers, so a value such as 0.5 counts as off.
    if (pass.bDraw && (static_cast<int>(m_fParams[0]) != 0 || static_cast<int>(m_fParams[2]) != 0))
        DrawAlertMark(pass);
    return 0;
}

// The trend-line alert's icon where the line leaves the plot's right part.
void CDrawObject::DrawAlertMark(tagDRAW_PASS& pass)
{
    int x = m_rcPlot.right - kAlertMarkInset;
    int y = 0;
    const float dy = m_fPixY[1] - m_fPixY[0];
    if (std::fabs(dy) <= FLT_MIN) {
        y = static_cast<int>(m_fPixY[0]);
    } else {
        // s is the horizontal run per pixel of height, the inverse of the usual slope, so y is
        // found by dividing by it. With anchors (0, 0) and (100, 50), s is 2, and at x = 184 the
        // icon sits at y = 92.
        const float s = (m_fPixX[1] - m_fPixX[0]) / dy;
        if (s == 0.0f)
            return;  // vertical
        y = static_cast<int>((x - m_fPixX[0]) / s + m_fPixY[0]);
        // The line has left through the bottom (s > 0) or the top before reaching the right part,
        // so the icon goes where it crosses that edge. In a plot 200 wide and 100 high, anchors
        // (0, 0) and (50, 50) give y = 184, which is outside; y then becomes 84 and x becomes 84.
        if (!m_rcPlot.PtInRect(CPoint(x, y))) {
            y = s > 0 ? m_rcPlot.bottom - kAlertMarkInset : m_rcPlot.top;
            x = static_cast<int>((y - m_fPixY[0]) * s + m_fPixX[0]);
        }
    }
    CImageList* images = GetSharedSmallImages();
    // The recomputed point can still be outside when the line misses the plot, and then no icon is
    // drawn.
    if (images && m_rcPlot.PtInRect(CPoint(x, y)))
        images->Draw(pass.pDC, kAlertImage, CPoint(x, y), ILD_TRANSPARENT);
}

int CDrawObject::DrawRayKind(tagDRAW_PASS& pass)
{
    if (SameFloatPixels(0, 1))
        return 0;
    if (DrawLineF(pass, m_fPixX[0], m_fPixY[0], m_fPixX[1], m_fPixY[1], LINE_RAY))
        return 1;
    if (pass.Labels() && m_nIntParam[0])
        DrawSlopeLabel(pass);
    return 0;
}

int CDrawObject::DrawArrowSegment(tagDRAW_PASS& pass)
{
    if (SameFloatPixels(0, 1))
        return 0;
    if (DrawLine(pass, m_pt[0].x, m_pt[0].y, m_pt[1].x, m_pt[1].y, LINE_SEGMENT))
        return 1;
    // Only the shaft is tested for a hit; the two wings exist in drawing passes alone.
    if (!pass.bDraw)
        return 0;
    const int x0 = m_pt[0].x, y0 = m_pt[0].y, x1 = m_pt[1].x, y1 = m_pt[1].y;
    CPoint wings[2];
    // A vertical shaft is handled apart because the slope below would divide by zero. Pixels grow
    // downwards, so an arrow pointing up has its wings 8 pixels below the tip.
    if (x0 == x1) {
        const int s = y1 < y0 ? kVerticalWingRise : -kVerticalWingRise;
        wings[0] = CPoint(x1 - kVerticalWingSide, y1 + s);
        wings[1] = CPoint(x1 + kVerticalWingSide, y1 + s);
    } else {
        // The angle points from the tip back along the shaft, counted with y upwards, hence the
        // minus sign when the wings are placed. The arctangent cannot tell left from right, so a
        // leftward arrow gets another half turn. For an arrow pointing right along a level line
        // the angle is 180 degrees, and the wings at 210 and 150 degrees both start 8 pixels left
        // of the tip.
        double a = kPi - std::atan(static_cast<double>(y1 - y0) / (x1 - x0));
        if (x1 < x0)
            a += kPi;
        const double sides[2] = {a + kPi / 6, a - kPi / 6};
        for (int i = 0; i < 2; ++i)
            wings[i] = CPoint(x1 + static_cast<int>(std::cos(sides[i]) * kArrowWing),
                              y1 - static_cast<int>(std::sin(sides[i]) * kArrowWing));
    }
    for (const CPoint& wing : wings) {
        pass.pDC->MoveTo(wing);
        pass.pDC->LineTo(m_pt[1]);
    }
    return 0;
}

int CDrawObject::DrawHorizontalKind(tagDRAW_PASS& pass)
{
    // Position and price both come from anchor 1, the one that DrawSelected marks for this kind.
    const int y = m_pt[1].y;
    if (DrawLine(pass, m_rcPlot.left, y, m_rcPlot.right, y, LINE_SEGMENT))
        return 1;
    if (pass.Labels())
        TextAt(pass, m_rcPlot.left, y + 1, FormatStdString(pass.strPriceFormat.c_str(), m_fPrice[1]));
    return 0;
}

int CDrawObject::DrawVerticalKind(tagDRAW_PASS& pass)
{
    const int x = m_pt[1].x;
    if (DrawLine(pass, x, m_rcPlot.top, x, m_rcPlot.bottom, LINE_SEGMENT))
        return 1;
    // The day count below reads the first bar, so an empty history ends the routine after the line
    // itself.
    if (!pass.Labels() || m_pHisData->GetCount() == 0)
        return 0;
    // Shows the bar number counted from 1. The extra 0.1 keeps a float just under a whole number
    // from being cut down: 6.9999 gives 8.0999 and so 8, the same as 7.
    const std::string number = FormatStdString("%d", static_cast<int>(m_fPos[1] + 1.1f));
    TextAt(pass, x + 1, m_rcPlot.top, number);
    CDateTimeAxis* axis = TimeAxis();
    if (!axis)
        return 0;
    const LONGLONG first = (*m_pHisData)[0].time;
    const LONGLONG bar = axis->GetBarTime(static_cast<int>(m_fPos[1] + 0.1f));
    const int h = pass.pDC->GetTextExtent(number).cy;
    // Calendar days since the first bar, which itself counts as day 1, written one text height
    // below the bar number. A bar exactly three days later shows 4.
    TextAt(pass, x + 1, m_rcPlot.top + h, FormatStdString("%d", static_cast<int>((bar - first) / kSecondsPerDay + 1)));
    return 0;
}

int CDrawObject::DrawArrowMarker(tagDRAW_PASS& pass)
{
    // The half sizes used for the hit box and the marker match those of the selection frame in
    // DrawSelected, which has its own copies; change them together.
    const int x = m_pt[1].x, y = m_pt[1].y;
    if (!pass.bDraw)
        return PointInRect(m_ptHit.x, m_ptHit.y, x - kMarkerHalfWidth, y - kMarkerHalfHeight, x + kMarkerHalfWidth,
                           y + kMarkerHalfHeight);
    CSeriesPointer marker;
    marker.m_nKind = m_nKind == DRAW_UP_ARROW ? PTR_UP_ARROW : PTR_DOWN_ARROW;
    marker.m_nHalfWidth = kMarkerHalfWidth;
    marker.m_nHalfHeight = kMarkerHalfHeight;
    marker.m_bFilled = TRUE;
    marker.DrawPointer(pass.pDC, x, y, m_crColor, 1);
    return 0;
}

int CDrawObject::DrawTextKind(tagDRAW_PASS& pass)
{
    // Anchor 1 is the lower right corner of the text as last painted, so the hit box is only right
    // after a normal paint has measured it.
    if (!pass.bDraw)
        return PointInRect(m_ptHit.x, m_ptHit.y, m_pt[0].x, m_pt[0].y, m_pt[1].x, m_pt[1].y);
    if (pass.Xor())
        return 0;
    CFont& fallback = g_DisplayFonts[FONT_DRAW_TEXT];
    LOGFONT lf = {};
    if (m_bHasFont)
        lf = m_lfFont;
    else
        fallback.GetLogFont(&lf);
    CFont font;
    // A stored font that is unusable or cannot be created gives way to the shared drawing font.
    pass.pDC->SelectObject(CanCreateFont(lf) && font.CreateFontIndirect(&lf) ? &font : &fallback);
    std::vector<std::string> lines;
    if (!m_strText.empty())
        SplitString(m_strText, lines, "\r\n");
    int y = m_pt[0].y, w = 0;
    for (const std::string& line : lines) {
        const CSize extent = pass.pDC->GetTextExtent(line);
        w = std::max(w, static_cast<int>(extent.cx));
        TextAt(pass, m_pt[0].x, y, line);
        y += extent.cy;
    }
    // Stores the measured box: the widest line across, the sum of the line heights down. Hit tests
    // and the selection frame read it. An empty text gives a box of no size.
    m_pt[1] = CPoint(m_pt[0].x + w, y);
    // The local font must be out of the device context before it is destroyed at the end of this
    // routine.
    pass.pDC->SelectObject(&ChartTextFont());
    return 0;
}

int CDrawObject::DrawPriceLabel(tagDRAW_PASS& pass)
{
    if (DrawLine(pass, m_pt[0].x, m_pt[0].y, m_pt[1].x, m_pt[1].y, LINE_SEGMENT))
        return 1;
    if (!pass.Labels())
        return 0;
    // The security's own price format wins over the one the pass carries.
    const std::string format = m_stk ? m_stk->GetPriceFormat() : pass.strPriceFormat;
    const std::string text = FormatStdString(format.c_str(), m_fPrice[0]);
    const CSize extent = pass.pDC->GetTextExtent(text);
    // The box is centred on the tip's height and lies on the side away from anchor 0. For a text
    // of 20 x 12 and a tip at (100, 50) it spans y 44 to 58, and x 100 to 125 to the right or 76
    // to 101 to the left; the text starts 3 pixels in and 1 down.
    const int top = m_pt[1].y - extent.cy / 2, bottom = top + extent.cy + 2;
    const bool leftwards = m_pt[1].x < m_pt[0].x;
    const int left = leftwards ? m_pt[1].x - extent.cx - 4 : m_pt[1].x;
    const int right = leftwards ? m_pt[1].x + 1 : m_pt[1].x + extent.cx + 5;
    TextAt(pass, left + 3, top + 1, text);
    DrawRectShape(pass, left, top, right, bottom, TRUE);
    return 0;
}
