// CColorListBox: an owner-drawn list box whose every item is painted in its own colour (the
// item data) with its name over it. The resource list box carries the owner-draw style.
// User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/ListBox.h"

class CColorListBox : public CListBox {
public:
    CColorListBox() = default;

    // The item's index, negative when it could not be added.
    int AddColor(const std::string& text, COLORREF crColor);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
};
