// CMyPen: selects a pen of its own into a context for one drawing routine and puts the previous
// pen back when it goes, whichever way the routine is left. The context must outlive the guard.
#pragma once

#include "platform/gdi/DC.h"

class CMyPen {
public:
    CMyPen(CDC* pDC, int nPenStyle, int nWidth, COLORREF crColor);
    virtual ~CMyPen();
    CMyPen(const CMyPen&) = delete;
    CMyPen& operator=(const CMyPen&) = delete;

private:
    CPen m_pen;
    CDC* m_pDC;
    CPen* m_pOldPen;
};
