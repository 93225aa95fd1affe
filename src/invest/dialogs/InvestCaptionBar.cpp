/*
 * Paints one line of text across a window and keeps a static pointer to the bar in use. OnCreate
 * sets the pointer, and OnDestroy and the destructor clear it. SetText stores the text and has the
 * window repainted if there is one; OnPaint draws from the stored text.
 */
#include "invest/dialogs/InvestCaptionBar.h"

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/SysColor.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"

IMPLEMENT_DYNCREATE(CInvestCaptionBar, CWnd)

BEGIN_MESSAGE_MAP(CInvestCaptionBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CInvestCaptionBar* CInvestCaptionBar::s_pBar = nullptr;

CInvestCaptionBar::CInvestCaptionBar() = default;

CInvestCaptionBar::~CInvestCaptionBar()
{
    // A newer bar may have taken the pointer, which then must stay.
    if (s_pBar == this) s_pBar = nullptr;
}

int CInvestCaptionBar::OnCreate(LPCREATESTRUCT)
{
    s_pBar = this;
    return 0;
}

void CInvestCaptionBar::OnDestroy()
{
    if (s_pBar == this) s_pBar = nullptr;
    Default();
}

void CInvestCaptionBar::SetText(const std::string& text)
{
    m_strText = text;
    // Without a window the text just waits for the first paint.
    if (GetSafeHwnd()) Invalidate();
}

void CInvestCaptionBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    dc.FillSolidRect(client.left, client.bottom - 1, client.Width(), 1, GetSysColor(COLOR_BTNSHADOW));
    CGdiObject* oldFont = dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    // The text runs to the bar's right edge, one line, cut with an ellipsis.
    CRect text(client.left + kTextMargin, client.top, client.right, client.bottom - 1);
    dc.DrawText(m_strText, &text, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    // The old font goes back before the device context is released at the end of the method.
    if (oldFont) dc.SelectObject(oldFont);
}
