/*
 * Works out where a line through two points ends inside the plot, from a choice of plain segment,
 * whole line or ray. The slope is taken along the longer axis, so its magnitude stays at most 1
 * and the division never has the smaller difference below it. Ends are first put on the plot edges
 * of that axis, then slid back along the line if they overshoot the other pair of edges. A plain
 * segment comes back unchanged, even where it leaves the plot.
 */
#include "drawing/DrawGeometry.h"

#include <cfloat>
#include <cmath>

namespace {

// The end on the line x1 + (y - y1) k (steep) or y1 + (x - x1) k (shallow), moved back inside
// the plot along the line when it lies beyond the other pair of edges.
void ClampShallow(const CRect& plot, float x1, float y1, float k, float& x, float& y)
{
    // In a plot of 0 to 100 both ways, a line from (0, 50) with k = 0.8 reaches y = 130 at the
    // right edge. Here y becomes 100 and x becomes 0 + 50 / 0.8 = 62.5.
    if (y < plot.top || y > plot.bottom) {
        y = y < plot.top ? static_cast<float>(plot.top) : static_cast<float>(plot.bottom);
        x = x1 + (y - y1) / k;
    }
}

void ClampSteep(const CRect& plot, float x1, float y1, float k, float& x, float& y)
{
    if (x < plot.left || x > plot.right) {
        x = x < plot.left ? static_cast<float>(plot.left) : static_cast<float>(plot.right);
        y = y1 + (x - x1) / k;
    }
}

tagLINE_ENDS WholeLine(const CRect& plot, float x1, float y1, float x2, float y2)
{
    const float left = static_cast<float>(plot.left), right = static_cast<float>(plot.right);
    const float top = static_cast<float>(plot.top), bottom = static_cast<float>(plot.bottom);
    // Two equal points also end up here and give a full-height vertical line.
    if (std::fabs(x2 - x1) < FLT_MIN)
        return {x1, top, x1, bottom};
    if (std::fabs(y2 - y1) < FLT_MIN)
        return {left, y1, right, y1};
    if (std::fabs(y2 - y1) <= std::fabs(x2 - x1)) {
        const float k = (y2 - y1) / (x2 - x1);
        tagLINE_ENDS e{left, y1 + (left - x1) * k, right, y1 + (right - x1) * k};
        ClampShallow(plot, x1, y1, k, e.x1, e.y1);
        ClampShallow(plot, x1, y1, k, e.x2, e.y2);
        return e;
    }
    const float k = (x2 - x1) / (y2 - y1);
    tagLINE_ENDS e{x1 + (top - y1) * k, top, x1 + (bottom - y1) * k, bottom};
    ClampSteep(plot, x1, y1, k, e.x1, e.y1);
    ClampSteep(plot, x1, y1, k, e.x2, e.y2);
    return e;
}

tagLINE_ENDS Ray(const CRect& plot, float x1, float y1, float x2, float y2)
{
    const float left = static_cast<float>(plot.left), right = static_cast<float>(plot.right);
    const float top = static_cast<float>(plot.top), bottom = static_cast<float>(plot.bottom);
    if (std::fabs(x2 - x1) < FLT_MIN)
        return {x1, y1, x1, y2 < y1 ? top : bottom};
    if (std::fabs(y2 - y1) < FLT_MIN)
        return {x1, y1, x2 < x1 ? left : right, y1};
    tagLINE_ENDS e{x1, y1, 0, 0};
    if (std::fabs(y2 - y1) <= std::fabs(x2 - x1)) {
        const float k = (y2 - y1) / (x2 - x1);
        // The second point only sets the direction: the ray runs to the edge on its side, even if
        // that point lies beyond the edge.
        e.x2 = x2 < x1 ? left : right;
        e.y2 = y1 + (e.x2 - x1) * k;
        ClampShallow(plot, x1, y1, k, e.x2, e.y2);
        return e;
    }
    const float k = (x2 - x1) / (y2 - y1);
    e.y2 = y2 < y1 ? top : bottom;
    e.x2 = x1 + (e.y2 - y1) * k;
    ClampSteep(plot, x1, y1, k, e.x2, e.y2);
    return e;
}

}  // namespace

tagLINE_ENDS ExtendLine(const CRect& plot, float x1, float y1, float x2, float y2, int extend)
{
    switch (extend) {
    case LINE_WHOLE: return WholeLine(plot, x1, y1, x2, y2);
    case LINE_RAY: return Ray(plot, x1, y1, x2, y2);
    default: return {x1, y1, x2, y2};
    }
}
