#include "foundation/DrawHelpers.h"

#include <algorithm>

#include "foundation/ChartLookProvider.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Pen.h"

namespace {

constexpr const char* kProgramCaption = "Lanwisp v5.2";
// The rubber band of the markers and frames: solid, one pixel, white.
constexpr COLORREF kRubberBand = RGB(255, 255, 255);

// Selects a pen in exclusive-or mode for its lifetime.
class CXorPenScope {
public:
    CXorPenScope(CDC* pDC, int penStyle, int penWidth, COLORREF colour) : m_pDC(pDC), m_pen(penStyle, penWidth, colour)
    {
        m_pOldPen = m_pDC->SelectObject(&m_pen);
        m_nOldRop = m_pDC->SetROP2(R2_XORPEN);
    }
    ~CXorPenScope()
    {
        m_pDC->SetROP2(m_nOldRop);
        m_pDC->SelectObject(m_pOldPen);
    }
    CXorPenScope(const CXorPenScope&) = delete;
    CXorPenScope& operator=(const CXorPenScope&) = delete;

private:
    CDC* m_pDC;
    CPen m_pen;
    CPen* m_pOldPen = nullptr;
    int m_nOldRop = R2_COPYPEN;
};

void Outline(CDC* pDC, int left, int top, int right, int bottom)
{
    pDC->MoveTo(left, top);
    pDC->LineTo(right, top);
    pDC->LineTo(right, bottom);
    pDC->LineTo(left, bottom);
    pDC->LineTo(left, top);
}

}  // namespace

void DrawXorSquare(CDC* pDC, int x, int y)
{
    CXorPenScope band(pDC, PS_SOLID, 1, kRubberBand);
    for (int row = y - 3; row <= y + 3; ++row) {
        pDC->MoveTo(x - 3, row);
        pDC->LineTo(x + 3, row);
    }
}

void DrawXorFrame(CDC* pDC, int left, int top, int right, int bottom)
{
    CXorPenScope band(pDC, PS_SOLID, 1, kRubberBand);
    Outline(pDC, left, top, right, bottom);
}

void DrawXorRect(CDC* pDC, int left, int top, int right, int bottom, COLORREF colour, int penStyle, int penWidth)
{
    CXorPenScope pen(pDC, penStyle, penWidth, colour);
    Outline(pDC, left, top, right, bottom);
}

void DrawXorLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF colour, int penStyle, int penWidth)
{
    CXorPenScope pen(pDC, penStyle, penWidth, colour);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

void DrawDottedLine(CDC* pDC, int x, int y, int to, int step, BOOL horizontal, COLORREF colour)
{
    if (step < 1)
        return;
    const int from = horizontal ? x : y;
    for (int at = std::min(from, to); at <= std::max(from, to); at += step) {
        if (horizontal)
            pDC->SetPixel(at, y, colour);
        else
            pDC->SetPixel(x, at, colour);
    }
}

void DrawRectFrame(CDC* pDC, int left, int top, int right, int bottom, BOOL fill)
{
    if (!fill) {
        Outline(pDC, left, top, right - 1, bottom - 1);
        return;
    }
    for (int x = left; x <= right; ++x) {
        pDC->MoveTo(x, top);
        pDC->LineTo(x, bottom);
    }
}

void DrawBoxShape(CDC* pDC, int left, int top, int right, int bottom, BOOL outlineOnly)
{
    if (outlineOnly)
        DrawRectFrame(pDC, left, top, right, bottom, FALSE);
    else
        pDC->Ellipse(left, top, right, bottom);
}

void DrawPlusMinusBox(CDC* pDC, int left, int top, int right, int bottom, BOOL withVertical, BOOL outlineOnly)
{
    DrawBoxShape(pDC, left, top, right, bottom, outlineOnly);
    const int half = (right - left) / 2;
    pDC->MoveTo(left + 1, top + half);
    pDC->LineTo(left + 2 * half, top + half);
    if (withVertical) {
        pDC->MoveTo(left + half, top + 1);
        pDC->LineTo(left + half, top + 2 * half);
    }
}

void DrawWatermark(CDC* pDC, int x, int y)
{
    const CChartLookProvider* look = GetChartLookProvider();
    if (look == nullptr)
        return;
    pDC->SetBkColor(look->GetChartColor(0));
    const int oldMode = pDC->SetBkMode(OPAQUE);
    CFont* pOldFont = look->GetChartFont() != nullptr ? pDC->SelectObject(look->GetChartFont()) : nullptr;
    const int height = pDC->GetTextExtent("飛").cy;
    pDC->SetTextColor(look->GetChartColor(1));
    pDC->TextOut(x + 1, y - height - 2, kProgramCaption);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
    pDC->SetBkMode(oldMode);
}
