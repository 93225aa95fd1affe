// CRect: a RECT with the MFC operations. Right and bottom are exclusive, as in GDI.
#pragma once

#include <algorithm>

#include "platform/base/Point.h"
#include "platform/base/Size.h"

// Coordinates may be held in any order: only NormalizeRect sorts them, and a rectangle with
// crossed sides counts as empty.
class CRect : public RECT {
public:
    constexpr CRect() : RECT{0, 0, 0, 0} {}
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    constexpr CRect(const RECT& r) : RECT(r) {}
    // The far corner is topLeft plus size: (10, 20) with 30 by 40 gives right 40 and bottom 60.
    constexpr CRect(const POINT& topLeft, const SIZE& size)
        : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy} {}

    // Negative when the sides are crossed.
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return CSize(Width(), Height()); }
    constexpr CPoint TopLeft() const { return CPoint(left, top); }
    constexpr CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division rounds toward zero: 0 and 5 give 2, -5 and 0 give -2.
    constexpr CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }

    // Empty when it has no area; null when every coordinate is zero.
    constexpr bool IsRectEmpty() const { return left >= right || top >= bottom; }
    constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // The exclusive far sides mean that two rectangles sharing an edge never both contain a point,
    // and an empty one contains none.
    constexpr bool PtInRect(const POINT& p) const
    {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }

    constexpr void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    constexpr void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    // Moves both sides of each axis, so the width grows by 2 * dx.
    constexpr void InflateRect(int dx, int dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
    constexpr void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    // Nothing is clamped: a width of 4 deflated by 3 becomes -2, which IsRectEmpty reports as
    // empty.
    constexpr void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    constexpr void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    constexpr void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    constexpr void OffsetRect(const POINT& p) { OffsetRect(p.x, p.y); }

    constexpr void NormalizeRect()
    {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }

    // Intersection; an empty result becomes the null rectangle and returns false, as Win32 does.
    constexpr bool IntersectRect(const RECT& a, const RECT& b)
    {
        // The arguments are computed before SetRect stores anything, so a or b may be *this, as in
        // operator&=. Spans 0..5 and 5..9 only touch: left and right both become 5, which is
        // empty.
        SetRect(std::max(a.left, b.left), std::max(a.top, b.top),
                std::min(a.right, b.right), std::min(a.bottom, b.bottom));
        if (IsRectEmpty()) {
            SetRectEmpty();
            return false;
        }
        return true;
    }

    // Smallest rectangle holding both; empty inputs are ignored.
    constexpr bool UnionRect(const RECT& a, const RECT& b)
    {
        const CRect ra(a), rb(b);
        if (ra.IsRectEmpty()) {
            *this = rb;
        } else if (rb.IsRectEmpty()) {
            *this = ra;
        } else {
            SetRect(std::min(a.left, b.left), std::min(a.top, b.top),
                    std::max(a.right, b.right), std::max(a.bottom, b.bottom));
        }
        // True only when both inputs were empty; *this then holds the numbers of b, which are
        // cleared.
        if (IsRectEmpty()) {
            SetRectEmpty();
            return false;
        }
        return true;
    }

    // Compares coordinates, not areas: two empty rectangles with different numbers are unequal.
    constexpr bool operator==(const RECT& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    constexpr CRect& operator&=(const RECT& o) { IntersectRect(*this, o); return *this; }
    constexpr CRect& operator|=(const RECT& o) { UnionRect(*this, o); return *this; }
};
