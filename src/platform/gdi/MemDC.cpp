/*
 * Copies the target's rectangle into the bitmap at the start and back at the end; in between, the
 * window origin lets callers keep the target's coordinates. An empty rectangle is drawn directly,
 * without a bitmap.
 */
#include "platform/gdi/MemDC.h"

CMemDC::CMemDC(CDC* pTarget, const CRect& rect)
    : m_pTarget(pTarget), m_rect(rect), m_bDirect(pTarget->IsPrinting() || rect.IsRectEmpty())
{
    if (m_bDirect)
        return;
    m_dc.CreateCompatibleDC(pTarget);
    m_bitmap.CreateCompatibleBitmap(pTarget, rect.Width(), rect.Height());
    m_pOldBitmap = m_dc.SelectObject(&m_bitmap);
    m_dc.SetWindowOrg(rect.left, rect.top);
    m_dc.BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), pTarget, rect.left, rect.top, SRCCOPY);
}

CMemDC::~CMemDC()
{
    if (m_bDirect)
        return;
    m_dc.SetWindowOrg(0, 0);
    m_pTarget->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), &m_dc, 0, 0, SRCCOPY);
    // m_bitmap is destroyed before m_dc, so it has to leave the context first.
    m_dc.SelectObject(m_pOldBitmap);
}
