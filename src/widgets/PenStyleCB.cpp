#include "widgets/PenStyleCB.h"

#include "platform/gdi/DC.h"
#include "widgets/MyPen.h"

namespace {

constexpr int kInset = 2;

}  // namespace

void CPenStyleCB::FillStyles(COLORREF crSelectedBack, COLORREF crSelectedLine)
{
    Fill(crSelectedBack, crSelectedLine,
         {{"SOLID", PS_SOLID}, {"DASH", PS_DASH}, {"DOT", PS_DOT}, {"DASHDOT", PS_DASHDOT}, {"DASHDOTDOT", PS_DASHDOTDOT}});
}

// The items stand in style order, so the index gives the style.
void CPenStyleCB::DrawLine(CDC& dc, int nIndex, const CRect& rect, COLORREF crLine) const
{
    CMyPen pen(&dc, nIndex, 1, crLine);
    const int y = (rect.top + rect.bottom) / 2;
    dc.MoveTo(rect.left + kInset, y);
    dc.LineTo(rect.right - kInset, y);
}
