// CPenComboBox: the base of the owner-drawn drop-downs that offer pen properties as lines: each
// item carries its value as item data and is drawn as a horizontal line (DrawLine); the selected
// item shows in the colours the owner gives at the first fill. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ComboBox.h"

class CPenComboBox : public CComboBox {
public:
    // The value of the selection, 1 when nothing is selected.
    int GetCurValue() const;
    // Selects the first item of that value: its index, -1 (the selection kept) when none has it.
    int SelectValue(int nValue);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    CPenComboBox() = default;

    struct tagITEM {
        std::string text;
        int nValue;
    };
    // Only the first call adds the items; it selects the first.
    void Fill(COLORREF crSelectedBack, COLORREF crSelectedLine, const std::vector<tagITEM>& items);
    // The line of item nIndex across rect, at its middle, in the colour.
    virtual void DrawLine(CDC& dc, int nIndex, const CRect& rect, COLORREF crLine) const = 0;

private:
    COLORREF m_crSelectedBack = RGB(255, 255, 255);
    COLORREF m_crSelectedLine = RGB(0, 0, 0);
    BOOL m_bFilled = FALSE;
};
