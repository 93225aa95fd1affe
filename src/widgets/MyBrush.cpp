#include "widgets/MyBrush.h"

CMyBrush::CMyBrush(CDC* pDC, COLORREF crColor) : m_brush(crColor), m_pDC(pDC), m_pOldBrush(pDC->SelectObject(&m_brush))
{
}

CMyBrush::~CMyBrush()
{
    if (m_pOldBrush != nullptr)
        m_pDC->SelectObject(m_pOldBrush);
}
