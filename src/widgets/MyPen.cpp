#include "widgets/MyPen.h"

CMyPen::CMyPen(CDC* pDC, int nPenStyle, int nWidth, COLORREF crColor)
    : m_pen(nPenStyle, nWidth, crColor), m_pDC(pDC), m_pOldPen(pDC->SelectObject(&m_pen))
{
}

CMyPen::~CMyPen()
{
    if (m_pOldPen != nullptr)
        m_pDC->SelectObject(m_pOldPen);
}
