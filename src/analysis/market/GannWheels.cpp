// The round Gann layouts: the wheel of 24 spokes and the hexagonal spiral, and their lookups.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/market/GannLayout.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kSqrt3 = 1.7320508075688772;

double Radians(double degrees)
{
    return degrees * kPi / 180.0;
}

// k is a 15-degree sector counted from 0. Blue is tested first, so k = 1, which meets both rules,
// is blue like 7, 13 and 19; 9 and 17 are red.
COLORREF SpokeColour(int k)
{
    if ((k - 1) % 6 == 0) return CGannLayout::kBlue;
    if ((k - 1) % 8 == 0) return CGannLayout::kRed;
    return CGannLayout::kBlack;
}

}  // namespace

// Screen y grows downwards, so the sine is subtracted to make angles run anticlockwise; bClockwise
// mirrors that. AngleOf undoes it with the same sign, so the two must change together.
CPoint CGannLayout::Polar(double radians, double radius) const
{
    const double sigma = m_params.bClockwise ? -1 : 1;
    return CPoint(m_ptCentre.x + static_cast<int>(std::lround(radius * std::cos(radians))),
                  m_ptCentre.y - static_cast<int>(std::lround(sigma * radius * std::sin(radians))));
}

double CGannLayout::AngleOf(CPoint point) const
{
    const double sigma = m_params.bClockwise ? -1 : 1;
    return std::atan2(sigma * (m_ptCentre.y - point.y), point.x - m_ptCentre.x);
}

// Both lookups measure with these two values, so they must come from the layout on show. nRings
// must not be 0.
void CGannLayout::WheelGeometry(int outer, int inner)
{
    m_nInner = inner;
    m_fRingWidth = static_cast<float>(outer - inner) / static_cast<float>(m_params.nRings);
}

void CGannLayout::BuildWheel()
{
    const int n = m_params.nRings;
    const int outer = std::min(m_rcChart.Height(), m_rcChart.Width()) / 2;
    WheelGeometry(outer, outer / 6);
    const auto radius = [this](double rings) { return m_nInner + rings * m_fRingWidth; };
    for (int k = n; k >= 0; --k) {
        const int r = static_cast<int>(radius(k));
        AddRing(tagGANN_SHAPE::kCircle, {CPoint(m_ptCentre.x - r, m_ptCentre.y - r), CPoint(m_ptCentre.x + r, m_ptCentre.y + r)}, k);
    }
    const double figure = radius(std::min(m_params.nSquareRings, n));
    std::vector<CPoint> square, triangle;
    // Running to 360 inclusive repeats the first corner, which closes the polyline.
    for (int a = 0; a <= 360; a += 90) square.push_back(Polar(Radians(m_params.nRotation + a), figure));
    for (int a = 0; a <= 360; a += 120) triangle.push_back(Polar(Radians(m_params.nRotation + a), figure));
    m_shapes.push_back({tagGANN_SHAPE::kPolyline, std::move(square), kNone, kBlue});
    m_shapes.push_back({tagGANN_SHAPE::kPolyline, std::move(triangle), kNone, kRed});
    for (int k = 0; k < 24; ++k)
        m_shapes.push_back({tagGANN_SHAPE::kLine, {m_ptCentre, Polar(Radians(k * 15.0), outer)}, kNone, kGrid});
    // With a half side of 300 and 9 rings the hub is 50, a ring 27.8 wide and halfRing 13, so the
    // innermost labels stand at radius 63.
    const int halfRing = static_cast<int>(std::floor(m_fRingWidth)) / 2;
    for (int k = 0; k < 24; ++k)
        for (int i = 0; i < n; ++i)
            AddLabel(24 * i + k, SpokeColour(k), {}, Polar(Radians(k * 15.0 + 7.5), radius(i) + halfRing), false);
}

tagGANN_CELL CGannLayout::LookupWheel(CPoint point) const
{
    const int d = static_cast<int>(std::hypot(point.x - m_ptCentre.x, point.y - m_ptCentre.y));
    if (d < m_nInner || m_fRingWidth <= 0) return {};
    double theta = AngleOf(point);
    if (theta < 0) theta += 2 * kPi;
    const int i = static_cast<int>(std::floor((d - m_nInner) / m_fRingWidth));
    if (i >= m_params.nRings) return {};
    // At 100 degrees in the third ring (i = 2) this is 48 + 6.67 + 1, cut to 55. BuildWheel gives
    // that cell index 54, since its indexes start at 0.
    return {static_cast<int>(std::floor(24 * i + theta / (kPi / 12) + 1)), i + 1};
}

void CGannLayout::BuildHexagon()
{
    const int n = m_params.nRings;
    int outer = m_rcChart.Width() / 2;
    // With corners at 0 and 180 degrees a hexagon is 2 radii wide but 1.732 high, so the height
    // may be the tighter limit.
    if (m_rcChart.Height() / 1.732 < outer) outer = static_cast<int>(m_rcChart.Height() / 1.732);
    WheelGeometry(outer, outer / n);
    for (int d = n - 1; d >= 0; --d) {
        const double rho = m_nInner + (d + 1) * m_fRingWidth;
        std::vector<CPoint> corners;
        for (int a = 0; a <= 360; a += 60) corners.push_back(Polar(Radians(a % 360), rho));
        AddRing(tagGANN_SHAPE::kPolygon, std::move(corners), d);
    }
    for (int k = 0; k < 12; ++k)
        m_shapes.push_back({tagGANN_SHAPE::kLine, {m_ptCentre, Polar(Radians(k * 30.0), outer)}, kNone, kHexSpoke});
    int value = 0;
    for (int i = 0; i < n; ++i) {
        const int m = i + 1;
        const int rho = static_cast<int>(m_nInner + i * m_fRingWidth + m_fRingWidth / 2);
        double phi = 0;
        for (int side = 0; side < 6; ++side)
            for (int k = 1; k <= m; ++k) {
                // Advanced before the label is placed, so a ring's first cell stands one step past
                // 0 degrees and its last at 360.
                phi += Radians(60.0 / m);
                // The point k/m of the way along the side from the corner at 0 to the one at 60.
                const double along = rho - k * rho / (2.0 * m), across = k * kSqrt3 * (rho / 2) / m;
                const int distance = static_cast<int>(std::hypot(along, across));
                // Red cells lie on the twelve 30-degree spokes: the corners, and the middle of a
                // side, which has a cell when m is even.
                const bool corner = k == m || (m % 2 == 0 && k == m / 2);
                AddLabel(value++, corner ? kRed : kBlack, {}, Polar(phi, distance), false);
            }
    }
}

tagGANN_CELL CGannLayout::LookupHexagon(CPoint point) const
{
    double theta = AngleOf(point);
    if (theta <= 0) theta += 2 * kPi;
    const double rho = std::hypot(point.x - m_ptCentre.x, point.y - m_ptCentre.y);
    const double alpha = Radians(static_cast<int>(theta * 180.0 / kPi) % 60);
    // The corner radius of the hexagon through the point: 87 pixels out at 30 degrees within a
    // side gives 100.
    const int hexRadius = static_cast<int>(std::floor(rho * std::sin(alpha) / kSqrt3 + rho * std::cos(alpha)));
    if (hexRadius < m_nInner || m_fRingWidth <= 0) return {};
    const int i = static_cast<int>(std::floor((hexRadius - m_nInner) / m_fRingWidth));
    if (i >= m_params.nRings) return {};
    const double beta = kPi / (3 * i + 3);
    // The rings inside hold 3 * i * (i + 1) cells. Labels stand at multiples of beta, so half a
    // step is taken off to change cells midway between them: i = 1 at 90 degrees gives 6 + 2 + 1 =
    // 9.
    return {3 * i * (i + 1) + static_cast<int>(std::floor((theta - beta / 2) / beta)) + 1, i + 1};
}
