// CSeriesPointer: the marker shapes of series, drawing tools and formula drawings: arrows,
// triangles, a box, a circle, plus, cross, star, diamond and dot around a point.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/WinTypes.h"

class CDC;

// Marker kinds.
enum : int {
    PTR_UP_ARROW = 0,
    PTR_DOWN_ARROW,
    PTR_UP_TRIANGLE,
    PTR_DOWN_TRIANGLE,
    PTR_UP_TRIANGLE2,
    PTR_DOWN_TRIANGLE2,
    PTR_NONE,
    PTR_RIGHT_TRIANGLE,
    PTR_BOX,
    PTR_CIRCLE,
    PTR_PLUS,
    PTR_CROSS,
    PTR_STAR,
    PTR_DIAMOND,
    PTR_DOT,
};

class CSeriesPointer : public CObject {
    DECLARE_DYNAMIC(CSeriesPointer)
public:
    // In the pen style, the width and colour given; polygons filled with the colour, or with the
    // chart background when not m_bFilled.
    void DrawPointer(CDC* pDC, int x, int y, COLORREF cr, int nWidth) const;

    int m_nKind = PTR_BOX;
    int m_nHalfWidth = 4;
    int m_nHalfHeight = 4;
    BOOL m_bShown = FALSE;  // drawn, and used for hit tests
    BOOL m_bFilled = TRUE;
    int m_nPenStyle = 0;

private:
    void DrawShape(CDC* pDC, int x, int y, COLORREF cr, int nWidth) const;
};
