#include "chart/KMemDC.h"

IMPLEMENT_DYNAMIC(CKMemDC, CDC)

CKMemDC::CKMemDC(CDC* pDC) : m_pDC(pDC), m_bMemDC(!pDC->IsPrinting())
{
    if (m_bMemDC)
        m_bMemDC = MakeBuffer();
    if (!m_bMemDC)
        PaintThrough();
}

CKMemDC::~CKMemDC()
{
    if (m_bMemDC) {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                      SRCCOPY);
        SelectObject(m_pOldBitmap);
    } else {
        // The handle is the target's: the base destructor must not delete it.
        m_hDC = nullptr;
    }
}

void CKMemDC::Paint(CDC* pDC, const std::function<void(CDC*)>& painter)
{
    if (dynamic_cast<CKMemDC*>(pDC)) {
        painter(pDC);
        return;
    }
    CKMemDC memDC(pDC);
    painter(&memDC);
}

BOOL CKMemDC::MakeBuffer()
{
    // A nested buffer whose outer one has nothing left to show covers the whole outer buffer.
    if (m_pDC->GetClipBox(&m_rect) == NULLREGION && dynamic_cast<CKMemDC*>(m_pDC)) {
        m_pDC->SelectClipRgn(nullptr);
        m_pDC->GetClipBox(&m_rect);
    }
    if (!CreateCompatibleDC(m_pDC))
        return FALSE;
    if (!m_bitmap.CreateCompatibleBitmap(m_pDC, m_rect.Width(), m_rect.Height()) ||
        !(m_pOldBitmap = SelectObject(&m_bitmap))) {
        DeleteDC();
        return FALSE;
    }
    SetWindowOrg(m_rect.left, m_rect.top);
    return TRUE;
}

void CKMemDC::PaintThrough()
{
    m_hDC = m_pDC->m_hDC;
    m_bPrinting = m_pDC->m_bPrinting;
}
