// CColorRadio: a radio button in text and back colours of its own that tells its parent when it
// gains and loses the keyboard focus (WM_COLORRADIO_FOCUS, WM_COLORRADIO_KILLFOCUS with its
// control id), so the parent highlights the frame around the group; it draws no focus itself.
// User-interface thread only.
#pragma once

#include "platform/gdi/Brush.h"
#include "platform/ui/Button.h"
#include "platform/ui/CtrlMessageMap.h"

class CColorRadio : public CButton {
public:
    CColorRadio();

    void SetTextColor(COLORREF crText) { m_crText = crText; }
    void SetBkColor(COLORREF crBack);

protected:
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);

private:
    DECLARE_MESSAGE_MAP()

    void TellParent(UINT message);

    COLORREF m_crText;
    COLORREF m_crBack;
    CBrush m_brush;
};
