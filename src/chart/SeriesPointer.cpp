/*
 * Draws a marker around a point: DrawPointer selects the pen and brush, DrawShape traces the
 * outline for the kind, and the old objects are then restored. Kinds without a case, such as
 * PTR_NONE, draw nothing. m_bShown is not tested here, so hiding a marker is up to the caller.
 */
#include "chart/SeriesPointer.h"

#include <iterator>

#include "chart/ChartColors.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"

IMPLEMENT_DYNAMIC(CSeriesPointer, CObject)

namespace {

// LineTo leaves out the end pixel, so callers pass an end one pixel beyond the last one they want.
void Segment(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

}  // namespace

void CSeriesPointer::DrawPointer(CDC* pDC, int x, int y, COLORREF cr, int nWidth) const
{
    CPen pen(m_nPenStyle, nWidth, cr);
    // An unfilled marker is painted with the background colour, so it covers lines beneath it
    // instead of letting them show through.
    CBrush brush(m_bFilled ? cr : ChartColor(CLR_CHART_BACK));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    DrawShape(pDC, x, y, cr, nWidth);
    // Both old objects go back before the local pen and brush are destroyed, as GDI objects must
    // not be deleted while selected.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CSeriesPointer::DrawShape(CDC* pDC, int x, int y, COLORREF cr, int nWidth) const
{
    const int x1 = x - m_nHalfWidth;
    const int x2 = x + m_nHalfWidth;
    const int y1 = y - m_nHalfHeight;
    const int y2 = y + m_nHalfHeight;
    // Half the arrow shaft's width: a half width of 4 gives 1, and anything below 3 gives 0, which
    // makes the shaft a plain line.
    const int w3 = m_nHalfWidth / 3;
    const auto polygon = [pDC](std::initializer_list<POINT> points) {
        pDC->Polygon(std::data(points), static_cast<int>(points.size()));
    };
    switch (m_nKind) {
    case PTR_UP_ARROW:
        polygon({{x, y1}, {x2, y}, {x + w3, y}, {x + w3, y2}, {x - w3, y2}, {x - w3, y}, {x1, y}});
        break;
    case PTR_DOWN_ARROW:
        polygon({{x, y2}, {x1, y}, {x - w3, y}, {x - w3, y1}, {x + w3, y1}, {x + w3, y}, {x2, y}});
        break;
    case PTR_UP_TRIANGLE:
    case PTR_UP_TRIANGLE2: polygon({{x1, y2}, {x2, y2}, {x, y1}}); break;
    case PTR_DOWN_TRIANGLE:
    case PTR_DOWN_TRIANGLE2: polygon({{x1, y1}, {x2, y1}, {x, y2}}); break;
    case PTR_RIGHT_TRIANGLE: polygon({{x1, y1}, {x1, y2}, {x, y}}); break;
    // Rectangle excludes its right and bottom edges, hence the + 1 to reach x2 and y2.
    case PTR_BOX: pDC->Rectangle(x1, y1, x2 + 1, y2 + 1); break;
    case PTR_CIRCLE: pDC->Arc(x1 + 1, y1 + 1, x2, y2, x, y1 + 1, x, y1 + 1); break;
    // The star is a diamond, a plus and a cross on top of each other, built by falling through the
    // next two cases.
    case PTR_STAR:
        polygon({{x1, y}, {x, y1}, {x2, y}, {x, y2}});
        [[fallthrough]];
    case PTR_PLUS:
        Segment(pDC, x, y1, x, y2 + 1);
        Segment(pDC, x1, y, x2 + 1, y);
        if (m_nKind == PTR_PLUS)
            break;
        [[fallthrough]];
    case PTR_CROSS:
        Segment(pDC, x1, y1, x2 + 1, y2 + 1);
        // This diagonal runs leftwards, so its end lies one pixel to the left of x1.
        Segment(pDC, x2, y1, x1 - 1, y2 + 1);
        break;
    case PTR_DIAMOND: polygon({{x1, y}, {x, y1}, {x2, y}, {x, y2}}); break;
    case PTR_DOT:
        // A zero-length line paints nothing with a one-pixel pen, so that width sets the pixel
        // directly.
        if (nWidth == 1)
            pDC->SetPixel(x, y, cr);
        else
            Segment(pDC, x, y, x, y);
        break;
    default: break;
    }
}
