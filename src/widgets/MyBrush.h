// CMyBrush: selects a solid brush of its own into a context for one drawing routine and puts the
// previous brush back when it goes, whichever way the routine is left. The context must outlive
// the guard.
#pragma once

#include "platform/gdi/DC.h"

class CMyBrush {
public:
    CMyBrush(CDC* pDC, COLORREF crColor);
    virtual ~CMyBrush();
    CMyBrush(const CMyBrush&) = delete;
    CMyBrush& operator=(const CMyBrush&) = delete;

private:
    CBrush m_brush;
    CDC* m_pDC;
    CBrush* m_pOldBrush;
};
