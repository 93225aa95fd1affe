// CKMemDC: the program's double-buffering device context. A painter builds one on the context it
// was given (the target), paints into it in the target's logical coordinates, and when the CKMemDC
// is destroyed the buffered area (the target's clip box) reaches the target in one copy. On a
// printing context, or when the buffer cannot be made, it paints straight through to the target.
// The target must outlive it; user-interface thread.
#pragma once

#include <functional>

#include "platform/base/Rect.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"

class CKMemDC : public CDC {
    DECLARE_DYNAMIC(CKMemDC)
public:
    explicit CKMemDC(CDC* pDC);
    ~CKMemDC() override;

    // Paints through one buffer: straight into pDC when it already is one, else into a new
    // CKMemDC on it.
    static void Paint(CDC* pDC, const std::function<void(CDC*)>& painter);

    BOOL IsBuffering() const { return m_bMemDC; }
    // The area buffered, in the target's logical coordinates.
    const CRect& GetArea() const { return m_rect; }

private:
    BOOL MakeBuffer();
    void PaintThrough();

    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CDC* m_pDC;
    CRect m_rect;
    BOOL m_bMemDC;
};
