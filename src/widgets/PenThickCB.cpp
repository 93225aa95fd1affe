#include "widgets/PenThickCB.h"

#include "platform/gdi/DC.h"
#include "widgets/MyPen.h"

namespace {

constexpr int kWidths = 10;
constexpr int kInset = 5;

}  // namespace

void CPenThickCB::FillWidths(COLORREF crSelectedBack, COLORREF crSelectedLine)
{
    std::vector<tagITEM> items;
    for (int width = 1; width <= kWidths; ++width)
        items.push_back({std::to_string(width), width});
    Fill(crSelectedBack, crSelectedLine, items);
}

// The items stand in width order, so the index gives the width.
void CPenThickCB::DrawLine(CDC& dc, int nIndex, const CRect& rect, COLORREF crLine) const
{
    CMyPen pen(&dc, PS_SOLID, nIndex + 1, crLine);
    const int y = (rect.top + rect.bottom) / 2;
    dc.MoveTo(rect.left + kInset, y);
    dc.LineTo(rect.right - kInset, y);
}
