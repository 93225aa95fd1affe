// The line, stick and icon kinds of CFncDrawSeries.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/ChartAxis.h"
#include "chart/FncDrawSeries.h"
#include "chart/FormulaPictures.h"
#include "platform/gdi/DC.h"

namespace {

constexpr int kIconSize = 16;
constexpr double kExpandX = 4096.0;
constexpr double kExpandDown = 1024.0;
constexpr float kMaxStickWidth = 1000.0f;

void Segment(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

}  // namespace

void CFncDrawSeries::DrawIcon(const tagPASS& pass, int x, int y)
{
    CFormulaPictures& pictures = CFormulaPictures::Shared();
    // A negative m_nIcon selects the picture held by the shared CFormulaPictures instead of an
    // icon from the list. For a 16-pixel icon x0 is x - 7, so the bar's pixel falls in the middle
    // of it.
    const int size = m_nIcon < 0 ? static_cast<int>(pictures.GetSize().cx) : kIconSize;
    const int x0 = x - size / 2 + 1;
    int y0 = y;
    switch (m_nStyle) {
    case 0: y0 = y - size / 2; break;
    case 2: y0 = y - size; break;
    case 3: y0 = (Top() + Bottom()) / 2 - size / 2; break;
    case 4: y0 = Top(); break;
    case 5: y0 = Bottom(); break;
    default: break;
    }
    // The pen width lifts the icon off the price, but never above the top of the plot.
    y0 = std::max(y0 - m_nPenWidth, Top());
    if (m_nIcon < 0)
        pictures.Draw(pass.pDC, x0, y0);
    else
        pictures.DrawIcon(pass.pDC, m_nIcon, x0, y0);
}

// ---- DRAWLINE

POINT CFncDrawSeries::ExpandedEnd(POINT a, POINT b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // A line flatter than 45 degrees is carried right to x = 4096: from (100, 200) through (200,
    // 250) it ends at y = 200 + 3996 * 0.5 = 2198. Two equal points also come here, where the dx
    // test avoids 0 / 0.
    if (std::fabs(dy) < std::fabs(dx) || (dx == 0 && dy == 0))
        return {ClampToInt(kExpandX), ClampToInt(dx == 0 ? a.y : std::round(a.y + (kExpandX - a.x) * dy / dx))};
    // Steeper lines, and those of exactly 45 degrees, run to y = 1024 or y = 0. dy cannot be zero
    // here, so the division holds for a vertical line too, which keeps its x.
    const double y = dy > 0 ? kExpandDown : 0.0;
    return {ClampToInt(std::round(a.x + (y - a.y) * dx / dy)), ClampToInt(y)};
}

void CFncDrawSeries::DrawEndSquare(CDC* pDC, POINT p) const
{
    const int h = m_nPenWidth;
    // GDI leaves out the right and bottom edges, so the + 1 centres a square of 2h + 1 pixels on
    // the point.
    pDC->Rectangle(p.x - h, p.y - h, p.x + h + 1, p.y + h + 1);
}

void CFncDrawSeries::DrawExpandedLine(CDC* pDC, POINT a, POINT b) const
{
    // A nonzero m_fNumber1 extends the line past b. The squares still mark a and b, not the
    // extended end.
    const POINT end = m_item->m_fNumber1 != 0.0f ? ExpandedEnd(a, b) : b;
    Segment(pDC, a.x, a.y, end.x, end.y);
    DrawEndSquare(pDC, a);
    DrawEndSquare(pDC, b);
}

// From bar i to the next bar where COND2 holds; a bar where COND1 holds before it starts the line
// again. The caller goes on after the last such start, which would only repeat the line.
void CFncDrawSeries::DrawLineFrom(const tagPASS& pass, int& i, int, int)
{
    if (!pass.bPrice || !IsValidTo(2, pass.nTo) || !IsValidTo(3, pass.nTo))
        return;
    const int second = std::max(Arr(2).GetFirstValid(), Arr(3).GetFirstValid());
    int start = i;
    int end = -1;
    // COND2 is tested first, so a bar where both conditions hold ends the line. With i = 3, COND1
    // at 5 and COND2 at 8, the line runs from 5 to 8 and i becomes 5.
    for (int j = std::max(i + 1, second); j <= pass.nTo && end < 0; ++j) {
        if (Holds(2, j))
            end = j;
        else if (Holds(0, j))
            start = j;
    }
    if (end >= 0) {
        const POINT a{XOfBar(start + m_nShift), YOfValue(Arr(1)[start])};
        const POINT b{XOfBar(end + m_nShift), YOfValue(Arr(3)[end])};
        DrawExpandedLine(pass.pDC, a, b);
    }
    // Starts before the second pair begins were not searched from: they still draw their own.
    if (i + 1 >= second)
        i = start;
}

void CFncDrawSeries::DrawPolyPoint(CDC* pDC, int x, int y)
{
    // The first point only moves the pen. Later points continue from the DC's current position, so
    // nothing else may move it between calls while a line is under way.
    if (m_bLineStarted) {
        pDC->LineTo(x, y);
        return;
    }
    pDC->MoveTo(x, y);
    m_bLineStarted = true;
}

void CFncDrawSeries::DrawPartLine(const tagPASS& pass, int i, int x, int y) const
{
    CDC* pDC = pass.pDC;
    if (!pass.bPrice)
        return;
    if (m_nStyle == 7) {
        pDC->Ellipse(x - 3, y - 3, x + 4, y + 4);
    } else if (m_nStyle == 6) {
        Segment(pDC, x, y - 3, x, y + 4);
        // LineTo leaves out its last pixel, so x + 4 gives a cross seven pixels wide, reaching
        // three to either side.
        Segment(pDC, x - 3, y, x + 4, y);
    } else if (i > pass.nFrom) {
        // Each bar draws the piece from its predecessor, so the first bar of the pass draws none.
        Segment(pDC, XOfBar(i - 1 + m_nShift), YOfValue(Arr(1)[i - 1]), x, y);
    }
}

void CFncDrawSeries::DrawSlopedLine(const tagPASS& pass, int i, int x, int y) const
{
    if (!pass.bPrice || !IsValidTo(2, pass.nTo) || !IsValidTo(3, pass.nTo))
        return;
    const int direction = static_cast<int>(m_item->m_fNumber1);
    const double bar = i + m_nShift;
    const float price = Arr(1)[i];
    const float slope = Arr(2)[i];
    // Only the size of the length counts; its sign is dropped.
    const double len = std::fabs(Arr(3)[i]);
    const POINT here{x, y};
    const auto segmentTo = [&](double n, int sign) {
        const POINT end{XOfBar(bar + sign * n), YOfValue(price + sign * n * slope)};
        Segment(pass.pDC, here.x, here.y, end.x, end.y);
        DrawEndSquare(pass.pDC, here);
        DrawEndSquare(pass.pDC, end);
    };
    // Direction 1 draws to the left only, 2 to both sides, and any other value to the right only.
    // A length of zero reaches the end of the visible axis: from bar 50 with a minimum of 20, n is
    // 30, and a price of 100 with slope 0.5 gives 85 at the left end.
    if (direction == 1 || direction == 2)
        segmentTo(len != 0 ? len : bar - static_cast<int>(m_pXAxis->GetMin()), -1);
    if (direction != 1)
        segmentTo(len != 0 ? len : static_cast<int>(m_pXAxis->GetMax()) - bar, 1);
}

void CFncDrawSeries::DrawPlaneLine(CDC* pDC) const
{
    if (!IsValidTo(1, 0) || !IsValidTo(2, 0))
        return;
    // Positions are thousandths of the plot, taken from the first valid value of each array. Level
    // 0 is the bottom and 1000 the top: with Top() 0 and Bottom() 400, level 250 gives y = 300.
    const int x1 = static_cast<int>(Arr(1)[Arr(1).GetFirstValid()]);
    const int x2 = static_cast<int>(Arr(2)[Arr(2).GetFirstValid()]);
    const int level = static_cast<int>(m_item->m_fNumber1);
    const int start = m_pXAxis->m_nPixStart;
    const int span = m_pXAxis->m_nPixEnd - start;
    const int y = Bottom() - (Bottom() - Top()) * level / 1000;
    Segment(pDC, start + span * x1 / 1000, y, start + span * x2 / 1000, y);
}

// ---- sticks

int CFncDrawSeries::StickHalfWidth(float width, float halfBar) const
{
    width = std::min(width, kMaxStickWidth);
    if (width < 1.0f)
        return 0;
    // Width is in tenths of the half bar. With a half bar of 3.5, width 10 gives 3.5, rounded to
    // 4, while width 5 gives 1.75, cut to 1. Widths below 1 have already returned 0, which callers
    // draw as a single line.
    const float h = width * halfBar / 10.0f;
    return width >= 9.9f ? static_cast<int>(std::lround(h)) : static_cast<int>(h);
}

void CFncDrawSeries::DrawStick(const tagPASS& pass, int x, int y1, int y2, float width)
{
    CDC* pDC = pass.pDC;
    if (m_crColor == kNoColor)
        return;
    const int h = StickHalfWidth(width, pass.fHalfBar);
    // A rectangle without height would show nothing, so equal ends become a horizontal dash of 2h
    // + 1 pixels.
    if (y1 == y2)
        Segment(pDC, x - h, y1, x + h + 1, y1);
    else if (h > 0)
        pDC->Rectangle(x - h, std::min(y1, y2), x + h + 1, std::max(y1, y2));
    else
        Segment(pDC, x, y1, x, y2);
}

void CFncDrawSeries::DrawStickUpDown(const tagPASS& pass, int i, int x, int y)
{
    if (!pass.bPrice || !IsValidTo(2, pass.nTo) || !IsValidTo(3, pass.nTo))
        return;
    CDC* pDC = pass.pDC;
    const int h = StickHalfWidth(Arr(3)[i], pass.fHalfBar);
    // The first valid value of the second array sets the direction for the whole series, not bar
    // by bar. Zero fills from the top of the plot down to y, anything else from y down to the
    // bottom.
    const bool up = Arr(2)[Arr(2).GetFirstValid()] == 0.0f;
    const int top = up ? Top() : y;
    const int bottom = up ? y : Bottom();
    if (m_item->m_fNumber1 != 0.0f) {
        // The outline is drawn as lines rather than with Rectangle, which would fill the inside
        // with the brush.
        pDC->MoveTo(x - h, top);
        pDC->LineTo(x + h, top);
        pDC->LineTo(x + h, bottom);
        pDC->LineTo(x - h, bottom);
        pDC->LineTo(x - h, top);
        return;
    }
    // One vertical line per pixel column; a half width of 0 still draws one.
    for (int px = x - h; px <= x + h; ++px)
        Segment(pDC, px, top, px, bottom);
}
