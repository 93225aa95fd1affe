/*
 * Paints the control's bitmap without the pixels of the key colour. OnPaint asks the control for
 * its current bitmap at each paint, so no second record of it can get out of step.
 */
#include "widgets/TransparentImage.h"

#include <algorithm>

#include "platform/gdi/DC.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"

BEGIN_MESSAGE_MAP(CTransparentImage, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CTransparentImage::CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent)
{
    CWnd::CreateWidgets(cs, pParent);
}

LRESULT CTransparentImage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CStatic::WindowProc(message, wParam, lParam);
    // The base class has handled the message by now, so the repaint finds the new bitmap.
    if (message == STM_SETIMAGE) Invalidate(TRUE);
    return result;
}

void CTransparentImage::OnPaint()
{
    CPaintDC dc(this);
    CBitmap* pBitmap = CBitmap::FromHandle(reinterpret_cast<HGDIOBJ>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP)));
    BITMAP bm{};
    if (!pBitmap || !pBitmap->GetBitmap(&bm)) return;
    CRect client;
    GetClientRect(&client);
    CDC source;
    source.CreateCompatibleDC(&dc);
    CBitmap* pOld = source.SelectObject(pBitmap);
    // The common part is drawn at its own size, never stretched: a bitmap 80 wide in a control 100
    // wide covers 80.
    const int cx = std::min<int>(client.Width(), bm.bmWidth);
    const int cy = std::min<int>(client.Height(), bm.bmHeight);
    dc.TransparentBlt(0, 0, cx, cy, &source, 0, 0, cx, cy, kTransparent);
    // The bitmap is not ours, so it is taken out of the source DC before that DC goes.
    source.SelectObject(pOld);
}
