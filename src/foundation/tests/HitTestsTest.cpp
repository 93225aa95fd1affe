#include "foundation/HitTests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct SegmentCase {
    int px, py, x1, y1, x2, y2, tolerance;
    bool hit;
};

TEST(HitTests, PointNearSegment)
{
    const SegmentCase cases[] = {
        {50, 28, 0, 0, 100, 50, 4, true},    // 3 below the line
        {50, 30, 0, 0, 100, 50, 4, false},   // 5 below it
        {110, 55, 0, 0, 100, 50, 4, false},  // on the line's extension, outside the widened box
        {104, 54, 100, 50, 0, 0, 4, true},   // the widened box's corner counts, whichever end comes first
        {13, 50, 10, 0, 10, 100, 3, true},   // a vertical segment: its widened box
        {14, 50, 10, 0, 10, 100, 3, false},
        {50, -4, 0, 0, 100, 0, 4, true},     // a horizontal one
    };
    for (const SegmentCase& c : cases)
        EXPECT_EQ(PointNearSegment(c.px, c.py, c.x1, c.y1, c.x2, c.y2, c.tolerance), c.hit) << c.px << "," << c.py;
}

TEST(HitTests, PointInPolygonAndTriangle)
{
    const POINT square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case { int px, py; bool inside; };
    const Case cases[] = {
        {5, 5, true}, {0, 5, true}, {5, 0, true},      // left and top edges are inside
        {10, 5, false}, {5, 10, false},                 // right and bottom edges outside
        {-1, 5, false}, {15, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointInPolygon(c.px, c.py, square, 4), c.inside) << c.px << "," << c.py;
    EXPECT_FALSE(PointInPolygon(5, 5, square, 0));
    // The triangle over (0, 10)-(10, 10) with its apex at (5, 0).
    EXPECT_TRUE(PointInTriangle(5, 5, 0, 10, 10, 0));
    EXPECT_FALSE(PointInTriangle(1, 1, 0, 10, 10, 0));
    EXPECT_FALSE(PointInTriangle(5, 11, 0, 10, 10, 0));
}

TEST(HitTests, PointNearRectEdgeAndPolygonEdge)
{
    struct Case { int px, py; bool hit; };
    const Case cases[] = {{50, 3, true}, {50, 50, false}, {104, 50, true}, {105, 50, false}, {-4, -4, true}};
    for (const Case& c : cases)
        EXPECT_EQ(PointNearRectEdge(c.px, c.py, 0, 0, 100, 100), c.hit) << c.px << "," << c.py;
    // The closing edge, from the last point back to the first.
    const POINT open[] = {{0, 0}, {100, 0}, {100, 100}};
    EXPECT_TRUE(PointNearPolygonEdge(50, 52, open, 3));
    EXPECT_FALSE(PointNearPolygonEdge(20, 60, open, 3));
}

struct EllipseCase {
    int px, py, left, top, right, bottom;
    bool hit;
};

TEST(HitTests, PointNearEllipse)
{
    const EllipseCase cases[] = {
        {50, 3, 0, 0, 100, 50, true},     // near the top
        {50, 53, 0, 0, 100, 50, true},    // near the bottom
        {50, 25, 0, 0, 100, 50, false},   // the centre
        {0, 25, 0, 0, 100, 50, true},     // the left end
        {-4, 25, 0, 0, 100, 50, false},   // beyond the outline's x range
        {85, 6, 0, 0, 100, 50, true},     // the outline there is at y 7
        {85, 12, 0, 0, 100, 50, false},
        {50, 60, 0, 0, 100, 50, false},   // outside the widened box
        {12, 25, 10, 0, 10, 50, true},    // no width: the vertical segment
        {15, 25, 10, 0, 10, 50, false},
        {10, 53, 10, 0, 10, 50, true},
        {10, 55, 10, 0, 10, 50, false},
        {50, 23, 0, 20, 100, 20, true},   // no height: the horizontal segment
        {50, 25, 0, 20, 100, 20, false},
    };
    for (const EllipseCase& c : cases) {
        EXPECT_EQ(PointNearEllipse(c.px, c.py, c.left, c.top, c.right, c.bottom), c.hit)
            << c.px << "," << c.py << " in " << c.left << "," << c.top << "," << c.right << "," << c.bottom;
    }
}

TEST(HitTests, PointNearHalfEllipse)
{
    struct Case { int px, py, ax, ay, bx, by; bool hit; };
    const Case cases[] = {
        {20, 5, 50, 0, 50, 50, true},    // a above b: the left half
        {80, 5, 50, 0, 50, 50, false},
        {80, 5, 50, 50, 50, 0, true},    // b above a: the right half
        {20, 5, 50, 50, 50, 0, false},
        {20, 45, 0, 25, 100, 25, true},  // a left of b: the bottom half
        {20, 5, 0, 25, 100, 25, false},
        {20, 5, 100, 25, 0, 25, true},   // b left of a: the top half
        {20, 5, 0, 0, 100, 50, true},    // neither in a row nor a column: the whole ellipse
        {80, 45, 0, 0, 100, 50, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointNearHalfEllipse(c.px, c.py, 0, 0, 100, 50, c.ax, c.ay, c.bx, c.by), c.hit)
            << c.px << "," << c.py << " a " << c.ax << "," << c.ay << " b " << c.bx << "," << c.by;
    }
    // No width: the segment, within the rectangle's x range only.
    EXPECT_TRUE(PointNearHalfEllipse(10, 25, 10, 0, 10, 50, 10, 0, 10, 50));
    EXPECT_FALSE(PointNearHalfEllipse(11, 25, 10, 0, 10, 50, 10, 0, 10, 50));
}

TEST(HitTests, PointInStarShape)
{
    struct Case { int px, py, left, top, right, bottom; bool inside; };
    const Case cases[] = {
        {50, 50, 0, 0, 100, 100, true},   // the centre
        {50, 1, 0, 0, 100, 100, true},    // the top point
        {60, 60, 0, 0, 100, 100, true},
        {70, 70, 0, 0, 100, 100, false},  // the concave side passes inside the diagonal
        {75, 50, 0, 0, 100, 100, true},
        {0, 50, 0, 0, 0, 100, false},     // no width
        {0, 0, 0, 0, 1, 1, false},        // too small for a star
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointInStarShape(c.px, c.py, c.left, c.top, c.right, c.bottom), c.inside) << c.px << "," << c.py;
}

TEST(HitTests, VectorAngleOfEachQuadrant)
{
    constexpr double pi = std::numbers::pi;
    constexpr double kTurn = 6.2831852;
    const POINT origin{0, 0};
    struct Case { POINT a; double angle; };
    const Case cases[] = {
        {{10, 0}, 0},           {{10, 10}, pi / 4},       {{0, 10}, pi / 2},        {{-10, 10}, 3 * pi / 4},
        {{-10, 0}, pi},         {{-10, -10}, kTurn - 3 * pi / 4}, {{0, -10}, kTurn - pi / 2},
        {{10, -10}, kTurn - pi / 4}, {{0, 0}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(VectorAngle(&c.a, &origin), c.angle, 1e-9) << c.a.x << "," << c.a.y;
    const POINT b{5, 5};
    const POINT a{5, 15};
    EXPECT_NEAR(VectorAngle(&a, &b), pi / 2, 1e-9);  // a - b
}

TEST(HitTests, RectanglesPointsAndDistances)
{
    EXPECT_EQ(NormalizeRect(10, 20, 0, 5), CRect(0, 5, 10, 20));
    EXPECT_FLOAT_EQ(PointDistance(0, 0, 3, 4), 5.0f);
    EXPECT_NEAR(PointDistance(-2000000000, 0, 2000000000, 0), 4e9, 1024);  // no overflow
    EXPECT_TRUE(PointInRect(10, 20, 0, 0, 10, 20));  // edges included
    EXPECT_FALSE(PointInRect(11, 20, 0, 0, 10, 20));
    EXPECT_TRUE(PointNearPoint(13, 7, 10, 10, 3));
    EXPECT_FALSE(PointNearPoint(14, 10, 10, 10, 3));
}

}  // namespace
