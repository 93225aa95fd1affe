// CPenStyleCB: the drop-down of the five pen styles (solid, dash, dot, dash-dot, dash-dot-dot),
// each drawn as a line in that style. User-interface thread only.
#pragma once

#include "widgets/PenComboBox.h"

class CPenStyleCB : public CPenComboBox {
public:
    CPenStyleCB() = default;

    void FillStyles(COLORREF crSelectedBack, COLORREF crSelectedLine);
    int GetCurStyle() const { return GetCurValue(); }
    int SelectStyle(int nStyle) { return SelectValue(nStyle); }

protected:
    void DrawLine(CDC& dc, int nIndex, const CRect& rect, COLORREF crLine) const override;
};
