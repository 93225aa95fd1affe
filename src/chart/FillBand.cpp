/*
 * Add grows the last piece and opens another at each crossing; Polygons joins the edges of every
 * piece. Clear has to come between separate runs, or the next one is joined to the last.
 */
#include "chart/FillBand.h"

#include <cmath>

namespace {

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

}  // namespace

void CFillBand::Clear()
{
    m_pieces.clear();
    m_bHasColumn = false;
}

void CFillBand::AddPoint(tagEDGES& edges, POINT upper, POINT lower)
{
    if (edges.upper.empty() || edges.upper.back().x != upper.x)
        edges.upper.push_back(upper);
    if (edges.lower.empty() || edges.lower.back().x != lower.x)
        edges.lower.push_back(lower);
}

void CFillBand::Add(int x, int yUpper, int yLower)
{
    if (m_pieces.empty())
        m_pieces.emplace_back();
    const int before = Sign(m_nUpper - m_nLower);
    const int now = Sign(yUpper - yLower);
    // Lines that just touch at a column give sign 0 and do not split. Opposite signs also
    // guarantee that the divisor below is not zero.
    if (m_bHasColumn && before * now < 0) {
        // Where the segments of the two lines between the columns meet.
        const double t = static_cast<double>(m_nLower - m_nUpper) / ((yUpper - m_nUpper) - (yLower - m_nLower));
        // From x 0 to 10, with upper going 10 to 30 and lower 20 to 10, t is 10/30 and the lines
        // cross at (3, 17).
        const POINT cross{static_cast<LONG>(std::lround(m_nX + t * (x - m_nX))),
                          static_cast<LONG>(std::lround(m_nUpper + t * (yUpper - m_nUpper)))};
        AddPoint(m_pieces.back(), cross, cross);
        m_pieces.emplace_back();
        AddPoint(m_pieces.back(), cross, cross);
    }
    AddPoint(m_pieces.back(), POINT{x, yUpper}, POINT{x, yLower});
    m_bHasColumn = true;
    m_nX = x;
    m_nUpper = yUpper;
    m_nLower = yLower;
}

std::vector<std::vector<POINT>> CFillBand::Polygons() const
{
    std::vector<std::vector<POINT>> polygons;
    for (const tagEDGES& edges : m_pieces) {
        std::vector<POINT> polygon(edges.upper);
        polygon.insert(polygon.end(), edges.lower.rbegin(), edges.lower.rend());
        if (polygon.size() >= 3)
            polygons.push_back(std::move(polygon));
    }
    return polygons;
}
