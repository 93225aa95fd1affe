// CBPriceEdit: the price edit with a sunken border of its own, two one-pixel 3-D frames drawn one
// and two pixels inside the edit over what it paints. User-interface thread only.
#pragma once

#include "widgets/PriceEdit.h"

class CBPriceEdit : public CPriceEdit {
public:
    CBPriceEdit() = default;

protected:
    bool WantsPaintOver() const override { return true; }
    void PaintOver(CDC* pDC) override;
};
