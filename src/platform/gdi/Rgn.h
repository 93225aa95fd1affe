// CRgn: an area of pixels, built from rectangles, ellipses and polygons and combined with the
// RGN_* modes. Coordinates follow the drawing rule: right and bottom edges are outside.
#pragma once

#include <memory>

#include "platform/gdi/GdiObject.h"

class QRegion;

class CRgn : public CGdiObject {
    DECLARE_DYNAMIC(CRgn)
public:
    CRgn();
    ~CRgn() override;

    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT lpRect);
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
    BOOL CreateEllipticRgnIndirect(LPCRECT lpRect);
    // A rectangle with corners rounded by ellipses of x3 by y3.
    BOOL CreateRoundRectRgn(int x1, int y1, int x2, int y2, int x3, int y3);
    // nPolyFillMode is ALTERNATE or WINDING; FALSE for fewer than 3 points.
    BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nPolyFillMode);
    void SetRectRgn(int x1, int y1, int x2, int y2);

    // This region becomes pRgn1 combined with pRgn2 (ignored for RGN_COPY); the kind of the result
    // (NULLREGION, SIMPLEREGION, COMPLEXREGION) or RGN_ERROR.
    int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode);
    int OffsetRgn(int x, int y);
    BOOL PtInRegion(int x, int y) const;
    int GetRgnBox(LPRECT lpRect) const;

    static CRgn* FromHandle(HGDIOBJ h) { return dynamic_cast<CRgn*>(h); }

    // Platform side: the pixels of the region; an empty region when never created.
    const QRegion& GetRegion() const;
    void SetRegion(const QRegion& region);
    // The kind of a region: NULLREGION, SIMPLEREGION or COMPLEXREGION.
    static int KindOf(const QRegion& region);

protected:
    bool IsCreated() const override { return m_bCreated; }
    void ReleaseData() override;
    bool CopyFrom(const CGdiObject& stock) override;

private:
    std::unique_ptr<QRegion> m_region;
    bool m_bCreated = false;
};
