// CColorPickerCB: the owner-drawn drop-down of named colours: at its first filling it takes
// colour list A (40 colours) for a palette setting of 0 or less, else list B (20), each name an
// item with its colour as item data, and selects the first; later fillings add nothing. Each item
// shows a swatch of its colour beside its name. User-interface thread only.
#pragma once

#include "platform/ui/ComboBox.h"

class CColorPickerCB : public CComboBox {
public:
    CColorPickerCB() = default;

    void Fill(int nPalette);
    // The selected colour; CLR_INVALID when nothing is selected.
    COLORREF GetSelectedColor() const;
    // Selects the first item of that colour; FALSE (the selection kept) when none has it.
    BOOL SetSelectedColor(COLORREF crColor);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    BOOL m_bFilled = FALSE;
};
