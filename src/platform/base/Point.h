// CPoint: a POINT with the MFC operations.
#pragma once

#include "platform/base/WinTypes.h"

// Adds no data members to POINT. The implicit constructor from POINT lets a plain record stand on
// the right of the operators here.
class CPoint : public POINT {
public:
    constexpr CPoint() : POINT{0, 0} {}
    constexpr CPoint(int px, int py) : POINT{px, py} {}
    constexpr CPoint(const POINT& p) : POINT(p) {}

    // Moves this point in place, whereas + and - return a new one.
    constexpr void Offset(int dx, int dy) { x += dx; y += dy; }
    constexpr bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
    constexpr CPoint operator+(const CPoint& o) const { return CPoint(x + o.x, y + o.y); }
    constexpr CPoint operator-(const CPoint& o) const { return CPoint(x - o.x, y - o.y); }
    constexpr CPoint& operator+=(const CPoint& o) { Offset(o.x, o.y); return *this; }
    constexpr CPoint& operator-=(const CPoint& o) { Offset(-o.x, -o.y); return *this; }
};
