// CMemDC: an off-screen context over a rectangle of a target context (logical coordinates of an
// MM_TEXT target): what is drawn into it at the target's coordinates goes into a bitmap that
// starts as a copy of the target's pixels there, and reaches the target in one transfer when
// the CMemDC goes, limited to the rectangle. A printing target is drawn on directly instead.
// The target must outlive it; one thread at a time.
#pragma once

#include "platform/gdi/DC.h"

class CMemDC {
public:
    CMemDC(CDC* pTarget, const CRect& rect);
    ~CMemDC();
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    // The context to draw into.
    CDC& GetDC() { return m_bDirect ? *m_pTarget : m_dc; }

private:
    CDC* m_pTarget;
    CRect m_rect;
    bool m_bDirect;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
};
