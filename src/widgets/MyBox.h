// CMyBox: the frame box of the order forms, in place of a group box: a one-pixel frame, grey or
// red while a control inside has the focus (SetState), with a white inner edge at the top and
// left; its caption is not shown. The box draws itself below the controls it surrounds.
// User-interface thread only.
#pragma once

#include "platform/ui/Button.h"

class CMyBox : public CButton {
public:
    CMyBox();

    // Redraws the frame in the highlight or the normal colour.
    void SetState(BOOL bHighlight);
    // The back colour of the next erase; nothing is repainted now.
    void SetBkColor(COLORREF crBack) { m_crBack = crBack; }

protected:
    // A window of its own drawing, not the layer's group box.
    void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

private:
    DECLARE_MESSAGE_MAP()

    COLORREF m_crNormal = RGB(128, 128, 128);
    COLORREF m_crHighlight = RGB(255, 0, 0);
    COLORREF m_crBack;
    BOOL m_bHighlight = FALSE;
};
