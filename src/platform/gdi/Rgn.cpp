/*
 * Keeps a QRegion behind the Windows region calls. The create methods build a new QRegion and hand
 * it to SetRegion, which replaces the old content and marks the object as created, so a region can
 * be created again at will. Windows rectangles leave out their right and bottom edges while QRect
 * counts its last pixel; NormalRect and GetRgnBox convert between the two.
 */
#include "platform/gdi/Rgn.h"

#include <QPainterPath>
#include <QPolygon>
#include <QRegion>

IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

// Corners may come in any order: (10, 10, 0, 0) covers pixels 0 to 9 both ways. Equal x or y
// values give a rectangle with no pixels.
QRect NormalRect(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

}  // namespace

CRgn::CRgn() : m_region(std::make_unique<QRegion>()) {}

CRgn::~CRgn() = default;

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    SetRegion(QRegion(NormalRect(x1, y1, x2, y2)));
    return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect)
{
    return lpRect ? CreateRectRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : FALSE;
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    SetRegion(QRegion(NormalRect(x1, y1, x2, y2), QRegion::Ellipse));
    return TRUE;
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT lpRect)
{
    return lpRect ? CreateEllipticRgn(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : FALSE;
}

BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3)
{
    const QRect box = NormalRect(x1, y1, x2, y2);
    QPainterPath path;
    // x3 and y3 are the full width and height of the corner ellipse, and Qt wants radii, hence the
    // halves.
    path.addRoundedRect(QRectF(box.x(), box.y(), box.width(), box.height()), x3 / 2.0, y3 / 2.0);
    // Rounding the outline to whole points can push it past the edge, so the result is cut back to
    // the box.
    SetRegion(QRegion(path.toFillPolygon().toPolygon()).intersected(QRegion(box)));
    return TRUE;
}

BOOL CRgn::CreatePolygonRgn(const POINT* lpPoints, int nCount, int nPolyFillMode)
{
    if (!lpPoints || nCount < 3) return FALSE;
    QPolygon polygon(nCount);
    for (int i = 0; i < nCount; ++i) polygon.setPoint(i, lpPoints[i].x, lpPoints[i].y);
    // Any mode other than WINDING fills by the odd-even rule.
    SetRegion(QRegion(polygon, nPolyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
    return TRUE;
}

void CRgn::SetRectRgn(int x1, int y1, int x2, int y2)
{
    CreateRectRgn(x1, y1, x2, y2);
}

int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode)
{
    // RGN_COPY reads only the first region, so the second may be null there.
    if (!pRgn1 || (nCombineMode != RGN_COPY && !pRgn2)) return RGN_ERROR;
    const QRegion& a = pRgn1->GetRegion();
    switch (nCombineMode) {
    // This object may also be one of the operands: the combined region is complete before
    // SetRegion overwrites anything. An unknown mode leaves the old region in place.
    case RGN_AND: SetRegion(a.intersected(pRgn2->GetRegion())); break;
    case RGN_OR: SetRegion(a.united(pRgn2->GetRegion())); break;
    case RGN_XOR: SetRegion(a.xored(pRgn2->GetRegion())); break;
    case RGN_DIFF: SetRegion(a.subtracted(pRgn2->GetRegion())); break;
    case RGN_COPY: SetRegion(a); break;
    default: return RGN_ERROR;
    }
    return KindOf(*m_region);
}

int CRgn::OffsetRgn(int x, int y)
{
    if (!m_bCreated) return RGN_ERROR;
    m_region->translate(x, y);
    return KindOf(*m_region);
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    // Needs no created check, since a region not created is empty and contains no point.
    return m_region->contains(QPoint(x, y)) ? TRUE : FALSE;
}

int CRgn::GetRgnBox(LPRECT lpRect) const
{
    if (!m_bCreated || !lpRect) return RGN_ERROR;
    // right() and bottom() are the last pixels inside, so one is added: a region made from (0, 0,
    // 10, 10) ends at 9 and is reported as 10 again.
    const QRect box = m_region->boundingRect();
    *lpRect = box.isEmpty() ? RECT{0, 0, 0, 0} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    return KindOf(*m_region);
}

const QRegion& CRgn::GetRegion() const
{
    return *m_region;
}

void CRgn::SetRegion(const QRegion& region)
{
    *m_region = region;
    m_bCreated = true;
}

int CRgn::KindOf(const QRegion& region)
{
    if (region.isEmpty()) return NULLREGION;
    return region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Only the content goes; the QRegion object stays, so the other methods can use m_region without a
// null check.
void CRgn::ReleaseData()
{
    *m_region = QRegion();
    m_bCreated = false;
}

bool CRgn::CopyFrom(const CGdiObject&)
{
    return false;  // there are no stock regions
}
