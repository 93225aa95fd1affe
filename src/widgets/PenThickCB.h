// CPenThickCB: the drop-down of line widths 1 to 10, each drawn as a solid line of that width.
// User-interface thread only.
#pragma once

#include "widgets/PenComboBox.h"

class CPenThickCB : public CPenComboBox {
public:
    CPenThickCB() = default;

    void FillWidths(COLORREF crSelectedBack, COLORREF crSelectedLine);
    int GetCurWidth() const { return GetCurValue(); }
    int SelectWidth(int nWidth) { return SelectValue(nWidth); }

protected:
    void DrawLine(CDC& dc, int nIndex, const CRect& rect, COLORREF crLine) const override;
};
