#include "app/shell/MyToolBoxButton.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/CtrlDraw.h"

void CMyToolBoxButton::SetListImage(CImageList* pImages, int nImage, int nImageWidth)
{
    m_pImages = pImages;
    m_nImage = nImage;
    m_nImageWidth = nImageWidth;
}

void CMyToolBoxButton::OnDraw(CDC* pDC, const CRect& rect, UINT uiState)
{
    constexpr int kMargin = 4;
    CRect rectText = rect;
    if (m_pImages && m_nImage >= 0) {
        int cx = 0, cy = 0;
        m_pImages->GetIconSize(&cx, &cy);
        m_pImages->Draw(pDC, m_nImage, CPoint(rect.left + kMargin, rect.top + (rect.Height() - cy) / 2),
                                                 ILD_TRANSPARENT);
        rectText.left += kMargin * 2 + m_nImageWidth;
    }
    CFont* pOldFont = pDC->SelectObject(AfxControlFont(this));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(GetSysColor(COLOR_BTNTEXT));
    OnDrawText(pDC, rectText, GetWindowText(), DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, uiState);
    pDC->SelectObject(pOldFont);
}
