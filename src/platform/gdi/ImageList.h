// CImageList: images of one size cut from bitmap strips and drawn into any context; in a list made
// with ILC_MASK the mask colour of each strip is drawn transparent. Not copyable.
#pragma once

#include <memory>

#include "platform/base/WinTypes.h"
#include "platform/gdi/GdiTypes.h"

class CBitmap;
class CDC;

class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    // Images of cx x cy pixels; nInitial and nGrow only size the storage.
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL DeleteImageList();
    HIMAGELIST GetSafeHandle() const { return m_bCreated ? const_cast<CImageList*>(this) : nullptr; }

    // Appends the images of a strip, one per cx pixels of its width (a narrower rest is dropped);
    // the index of the first, -1 when nothing was added.
    int Add(CBitmap* pbmImage, COLORREF crMask);
    int GetImageCount() const;
    // Draws image nImage with its top-left corner at pt (logical); ILD_NORMAL and ILD_TRANSPARENT
    // both leave the mask colour out in a masked list.
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);

    // The size of one image; FALSE for a list not created.
    BOOL GetIconSize(int* cx, int* cy) const;

private:
    struct Images;
    std::unique_ptr<Images> m_images;
    int m_cx = 0;
    int m_cy = 0;
    bool m_bMasked = false;
    bool m_bCreated = false;
};
