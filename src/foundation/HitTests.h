// Hit tests of drawn figures: whether the mouse is on a line, a rectangle, a polygon, an ellipse
// or a star that a chart object or drawing tool drew. Device pixels; pure and thread-safe.
#pragma once

#include "platform/base/Rect.h"

// The hit tolerance of the polygon, rectangle-edge and ellipse tests, in pixels.
constexpr int kHitTolerance = 4;

CRect NormalizeRect(int x1, int y1, int x2, int y2);
float PointDistance(int x1, int y1, int x2, int y2);
// The angle in radians (0 up to 2 pi) of the vector a - b; 0 for a vector shorter than 1.
double VectorAngle(const POINT* a, const POINT* b);

// Within the segment's box widened by tolerance and, unless the segment is horizontal or
// vertical, within tolerance of the line's y at px (the vertical distance).
bool PointNearSegment(int px, int py, int x1, int y1, int x2, int y2, int tolerance);
// Near an edge of the closed polygon.
bool PointNearPolygonEdge(int px, int py, const POINT points[], int count);
// The even-odd rule: a point on a left or top edge is inside, on a right or bottom edge outside.
bool PointInPolygon(int px, int py, const POINT points[], int count);
// Edges included.
bool PointInRect(int x, int y, int left, int top, int right, int bottom);
bool PointNearRectEdge(int px, int py, int left, int top, int right, int bottom);
// The triangle over (xLeft, yBase)-(xRight, yBase) with its apex at the middle, at yApex.
bool PointInTriangle(int px, int py, int xLeft, int xRight, int yBase, int yApex);
bool PointNearPoint(int px, int py, int x, int y, int tolerance);
// Near the outline of the ellipse inscribed in the rectangle; a rectangle without width or height
// is the segment it has become.
bool PointNearEllipse(int px, int py, int left, int top, int right, int bottom);
// The same for the half that an arc drawn counter-clockwise from a to b covers: with ax = bx the
// left half when ay < by, the right one when by < ay; with ay = by the bottom half when ax < bx,
// the top one when bx < ax; otherwise the whole ellipse.
bool PointNearHalfEllipse(int px, int py, int left, int top, int right, int bottom, int ax, int ay, int bx,
                          int by);
// Inside the four-pointed star with concave sides that fills the rectangle.
bool PointInStarShape(int px, int py, int left, int top, int right, int bottom);
