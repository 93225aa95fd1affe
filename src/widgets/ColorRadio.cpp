/*
 * Answers the reflected colour request with its own colours and a brush it owns, and turns focus
 * changes into messages to the parent.
 */
#include "widgets/ColorRadio.h"

#include "platform/gdi/SysColor.h"
#include "platform/ui/CtrlMessageMap.h"
#include "widgets/WidgetMessages.h"

BEGIN_MESSAGE_MAP(CColorRadio, CButton)
    ON_WM_CTLCOLOR_REFLECT()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CColorRadio::CColorRadio() : m_crText(GetSysColor(COLOR_BTNTEXT)), m_crBack(GetSysColor(COLOR_BTNFACE))
{
    m_brush.CreateSolidBrush(m_crBack);
}

void CColorRadio::SetBkColor(COLORREF crBack)
{
    m_crBack = crBack;
    // The brush is replaced together with m_crBack, so the area behind the button and behind its
    // text match. Nothing is redrawn here.
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(crBack);
}

HBRUSH CColorRadio::CtlColor(CDC* pDC, UINT)
{
    pDC->SetTextColor(m_crText);
    pDC->SetBkColor(m_crBack);
    return m_brush.GetSafeHandle();
}

// Neither runs the button's own focus processing: the parent shows the focus.
void CColorRadio::OnSetFocus(CWnd*)
{
    TellParent(WM_COLORRADIO_FOCUS);
}

void CColorRadio::OnKillFocus(CWnd*)
{
    TellParent(WM_COLORRADIO_KILLFOCUS);
}

void CColorRadio::TellParent(UINT message)
{
    // Posted, not sent, so the parent handles it after the focus change has run its course.
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(message, static_cast<WPARAM>(GetDlgCtrlID()), 0);
}
