/*
 * Cuts a bitmap strip into pictures of one size in Add, so that Draw only has to paint a stored
 * picture through the context's QPainter. Create sets the cell size and the masked flag that Add
 * reads, so it has to come first. The mask colour becomes transparency while a strip is added and
 * is not kept, so each strip may bring its own.
 */
#include "platform/gdi/ImageList.h"

#include <QImage>
#include <QPainter>

#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/BrushPattern.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/RasterOp.h"

struct CImageList::Images {
    std::vector<QImage> pictures;  // opaque, or with the mask colour transparent in a masked list
};

CImageList::CImageList() : m_images(std::make_unique<Images>()) {}

CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int)
{
    if (m_bCreated || cx <= 0 || cy <= 0) return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_bMasked = (nFlags & ILC_MASK) != 0;
    m_images->pictures.reserve(static_cast<size_t>(std::max(nInitial, 0)));
    m_bCreated = true;
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    // Clearing the flag lets Create run again, with another size if wanted.
    if (!m_bCreated) return FALSE;
    m_images->pictures.clear();
    m_bCreated = false;
    return TRUE;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    const QImage* strip = pbmImage ? pbmImage->GetImage() : nullptr;
    if (!m_bCreated || !strip || strip->height() < m_cy || strip->width() < m_cx) return -1;
    const int first = GetImageCount();
    // A strip 50 pixels wide with m_cx 16 gives pictures at x = 0, 16 and 32; one at 48 would end
    // at 64, past the strip. The width check above makes sure of at least one picture.
    for (int x = 0; x + m_cx <= strip->width(); x += m_cx) {
        const QImage picture = strip->copy(x, 0, m_cx, m_cy);
        m_images->pictures.push_back(m_bMasked ? CRasterOp::KeyedOut(picture, CBrushPattern::ToRgb(crMask)) : picture);
    }
    return first;
}

int CImageList::GetImageCount() const
{
    return static_cast<int>(m_images->pictures.size());
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT)
{
    if (!pDC || nImage < 0 || nImage >= GetImageCount()) return FALSE;
    QPainter* p = pDC->GetPainter();
    if (!p) return FALSE;
    p->drawImage(QPoint(pt.x, pt.y), m_images->pictures[static_cast<size_t>(nImage)]);
    return TRUE;
}

BOOL CImageList::GetIconSize(int* cx, int* cy) const
{
    if (!m_bCreated || cx == nullptr || cy == nullptr)
        return FALSE;
    *cx = m_cx;
    *cy = m_cy;
    return TRUE;
}
