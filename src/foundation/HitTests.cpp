/*
 * Answers hit tests by plain integer pixel geometry, with no state between calls. Edge tests of
 * polygons and rectangles come down to PointNearSegment for each side, and the triangle test to
 * the even-odd count of PointInPolygon. Both ellipse tests first discard points outside the
 * widened rectangle, then let NearOutlineAt compare the point with the two outline heights in its
 * pixel column; the half-ellipse test drops the uncovered half in between.
 */
#include "foundation/HitTests.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/NumberText.h"

namespace {

constexpr double kFullTurn = 6.2831852;

// Outside the rectangle widened by the tolerance.
bool OutsideWidened(int px, int py, int left, int top, int right, int bottom)
{
    return px < left - kHitTolerance || px > right + kHitTolerance || py < top - kHitTolerance ||
           py > bottom + kHitTolerance;
}

// Near the outline at px: u is px across the ellipse, -1 at the left edge and 1 at the right.
bool NearOutlineAt(int px, int py, int left, int top, int right, int bottom)
{
    // Without width the division below would be by zero. The segment test also accepts points
    // slightly past the ends.
    if (left == right || top == bottom)
        return PointNearSegment(px, py, left, top, right, bottom, kHitTolerance);
    // For the rectangle 0,0 to 100,50 and px = 80, u is 0.6 and h is 50 * 0.8 = 40, so the outline
    // passes y = 45 and y = 5.
    const double u = static_cast<double>(2 * px - left - right) / (right - left);
    // A point up to the tolerance beside the ellipse gets this far, and the square root below
    // would be of a negative number.
    if (u * u > 1)
        return false;
    const double h = (bottom - top) * std::sqrt(1 - u * u);
    const auto yLow = static_cast<int>(RoundDoubleToInt64((top + bottom + h) / 2));
    const auto yHigh = static_cast<int>(RoundDoubleToInt64((top + bottom - h) / 2));
    return PointNearPoint(px, py, px, yLow, kHitTolerance) || PointNearPoint(px, py, px, yHigh, kHitTolerance);
}

// The half that a and b leave out holds the point.
bool InOtherHalf(int px, int py, int left, int top, int right, int bottom, int ax, int ay, int bx, int by)
{
    // All comparisons are strict, so a point on the dividing line belongs to both halves, and a
    // equal to b excludes nothing.
    if (ax == bx) {
        const int m = (left + right) / 2;
        return (px < m && by < ay) || (px > m && ay < by);
    }
    if (ay == by) {
        const int c = (top + bottom) / 2;
        return (py > c && bx < ax) || (py < c && ax < bx);
    }
    return false;
}

}  // namespace

CRect NormalizeRect(int x1, int y1, int x2, int y2)
{
    return CRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

float PointDistance(int x1, int y1, int x2, int y2)
{
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

double VectorAngle(const POINT* a, const POINT* b)
{
    const double dx = static_cast<double>(a->x) - b->x;
    const double dy = static_cast<double>(a->y) - b->y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // With whole coordinates this means equal points, which would divide by zero.
    if (length < 1)
        return 0;
    const double angle = std::acos(dx / length);
    // acos yields only 0 to pi; the sign of dy selects the other half turn. For dx = 0, dy = -1
    // that is three quarters of a turn.
    return dy >= 0 ? angle : kFullTurn - angle;
}

bool PointNearSegment(int px, int py, int x1, int y1, int x2, int y2, int tolerance)
{
    CRect box = NormalizeRect(x1, y1, x2, y2);
    box.InflateRect(tolerance, tolerance);
    // The box ends the hit area near the end points; the line equation alone would go on past
    // them.
    if (!PointInRect(px, py, box.left, box.top, box.right, box.bottom))
        return false;
    // For such a segment the widened box is already the whole hit area, and a vertical one has no
    // slope.
    if (x1 == x2 || y1 == y2)
        return true;
    const double slope = static_cast<double>(y2 - y1) / (x2 - x1);
    // On the segment 0,0 to 100,50 at px = 40 the line is at y = 20, so tolerance 4 accepts py
    // from 16 to 24.
    const double y = y1 + (px - x1) * slope;
    return std::abs(y - py) <= tolerance;
}

bool PointNearPolygonEdge(int px, int py, const POINT points[], int count)
{
    // j trails i and starts at the last point, so the closing edge is included; a count of 0 gives
    // false.
    for (int i = 0, j = count - 1; i < count; j = i++) {
        if (PointNearSegment(px, py, points[j].x, points[j].y, points[i].x, points[i].y, kHitTolerance))
            return true;
    }
    return false;
}

bool PointInPolygon(int px, int py, const POINT points[], int count)
{
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const POINT& pi = points[i];
        const POINT& pj = points[j];
        // Each edge owns its smaller y but not its larger one, so a corner where the outline
        // passes through counts once. Horizontal edges never match, which also keeps the divisor
        // below from being zero.
        if ((pi.y <= py && py < pj.y) || (pj.y <= py && py < pi.y)) {
            const long long dx = static_cast<long long>(pj.x) - pi.x;
            const long long cross = dx * (py - pi.y) / (pj.y - pi.y) + pi.x;
            if (px < cross)
                inside = !inside;
        }
    }
    return inside;
}

bool PointInRect(int x, int y, int left, int top, int right, int bottom)
{
    return left <= x && x <= right && top <= y && y <= bottom;
}

bool PointNearRectEdge(int px, int py, int left, int top, int right, int bottom)
{
    const POINT corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    return PointNearPolygonEdge(px, py, corners, 4);
}

bool PointInTriangle(int px, int py, int xLeft, int xRight, int yBase, int yApex)
{
    const POINT corners[3] = {{xLeft, yBase}, {(xLeft + xRight) / 2, yApex}, {xRight, yBase}};
    return PointInPolygon(px, py, corners, 3);
}

bool PointNearPoint(int px, int py, int x, int y, int tolerance)
{
    return PointInRect(px, py, x - tolerance, y - tolerance, x + tolerance, y + tolerance);
}

bool PointNearEllipse(int px, int py, int left, int top, int right, int bottom)
{
    return !OutsideWidened(px, py, left, top, right, bottom) && NearOutlineAt(px, py, left, top, right, bottom);
}

bool PointNearHalfEllipse(int px, int py, int left, int top, int right, int bottom, int ax, int ay, int bx,
                          int by)
{
    // Sideways there is no tolerance here. NearOutlineAt refuses such points itself when the
    // rectangle has width and height, so this matters for flat ones, where the segment test would
    // accept them.
    if (OutsideWidened(px, py, left, top, right, bottom) || px < left || px > right)
        return false;
    if (InOtherHalf(px, py, left, top, right, bottom, ax, ay, bx, by))
        return false;
    return NearOutlineAt(px, py, left, top, right, bottom);
}

bool PointInStarShape(int px, int py, int left, int top, int right, int bottom)
{
    const int cx = (left + right) / 2;
    const int cy = (top + bottom) / 2;
    const auto rx = static_cast<double>(RoundDoubleToInt64(std::sqrt(cx - left)));
    const auto ry = static_cast<double>(RoundDoubleToInt64(std::sqrt(cy - top)));
    // A half width or half height of 0 has no star and would divide by zero.
    if (rx == 0 || ry == 0)
        return false;
    // For 0,0 to 100,100 both rx and ry are 7 (the root of 50, rounded). A point 9 off the centre
    // both ways gives 3/7 + 3/7 and is inside; 16 both ways gives 8/7 and is outside.
    return std::sqrt(std::abs(py - cy)) / ry + std::sqrt(std::abs(px - cx)) / rx <= 1;
}
