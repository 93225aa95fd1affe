// CColorStatic: a label of the order forms that paints its own text in its own colours and font,
// with optional top-left and bottom-right border lines, a value text coloured by comparing it
// with a reference, and an imitated transparent background (the parent's pixels under it, taken
// at its first erase). A text given through WM_SETTEXT shows at the next repaint.
// User-interface thread only.
#pragma once

#include <string>

#include "platform/gdi/Bitmap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/Static.h"
#include "widgets/AutoFont.h"

class CColorStatic : public CStatic {
public:
    static constexpr COLORREF kUp = 0x4D04A8;    // the value above its reference
    static constexpr COLORREF kDown = 0x00FF00;  // below it
    static constexpr COLORREF kEqual = 0xFFFFFF;

    // CLR_DEFAULT text is the window-text colour, CLR_DEFAULT back is white.
    explicit CColorStatic(COLORREF crText = CLR_DEFAULT, COLORREF crBack = CLR_DEFAULT);

    void SetColors(COLORREF crText, COLORREF crBack);
    void SetBorders(BOOL bTopLeft, BOOL bBottomRight, COLORREF crTopLeft, COLORREF crBottomRight);
    // OPAQUE fills the back colour; TRANSPARENT leaves the erased background.
    void SetBkMode(int nBkMode) { m_nBkMode = nBkMode; }
    // With a reference, the text is coloured by the comparison on black; a format other than 0
    // replaces the text format. Repaints without erasing.
    void SetValueText(const std::string& text, UINT nFormat, const std::string& reference);
    void GetText(std::string& text) const { text = m_strText; }
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF GetBkColor() const { return m_crBack; }
    CAutoFont& GetAutoFont() { return m_font; }

protected:
    // A window of its own drawing, not the layer's label.
    void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent) override;
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

private:
    DECLARE_MESSAGE_MAP()

    void DrawBorders(CDC& dc) const;
    void TakeSnapshot();

    CAutoFont m_font;
    int m_nBkMode = OPAQUE;
    BOOL m_bTopLeft = FALSE;
    BOOL m_bBottomRight = FALSE;
    COLORREF m_crTopLeft = 0;
    COLORREF m_crBottomRight = 0;
    CBitmap m_snapshot;
    std::string m_strText;
    UINT m_nFormat = DT_SINGLELINE | DT_VCENTER;
    COLORREF m_crText = 0;
    COLORREF m_crBack = 0;
};
