// The Gann layouts of square cells (the two spirals and the two tables), the labels and the
// lookup's dispatch.
#include "analysis/market/GannLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "analysis/market/GannDate.h"

namespace {

// Indexed by the kind number, so the order has to follow the kind constants.
constexpr const char* kKindNames[GANN_KINDS] = {"四方形", "輪中輪", "六角形", "四分圖", "數字表", "偶數表"};

// The cell of the square spiral's ring i at a 1-based place: the right column upwards, the top
// row leftwards, the left column downwards, the bottom row rightwards (counter-clockwise).
CPoint SquareRingCell(int i, int place)
{
    // A ring has 8 * i cells, 2 * i to a side, and y grows downwards. Ring 1 runs (1,0), (1,-1),
    // (0,-1), (-1,-1), (-1,0), (-1,1), (0,1), (1,1): it starts just above the bottom right corner
    // and ends on it.
    const int q = place - 1;
    if (q < 2 * i) return {i, i - 1 - q};
    if (q < 4 * i) return {i - 1 - (q - 2 * i), -i};
    if (q < 6 * i) return {-i, -(i - 1) + (q - 4 * i)};
    return {-(i - 1) + (q - 6 * i), i};
}

// The inverse of SquareRingCell; a change to one needs the same change in the other. The order of
// the tests gives each corner to one side: the top right belongs to the right column, and the
// bottom right fails y < i and falls through to the bottom row as place 8 * i. In ring 1, (-1,0)
// gives 4 + 0 + 1 = 5.
int SquareRingPlace(int i, int x, int y)
{
    if (x == i && y < i) return i - y;
    if (y == -i && x < i) return 2 * i + i - x;
    if (x == -i && y > -i) return 4 * i + y + i;
    return 6 * i + x + i;
}

COLORREF SquareColour(int x, int y, int ring)
{
    if (x == 0 || y == 0) return CGannLayout::kBlue;
    // The axes were taken above, so this leaves the four corners of the ring, which lie on the
    // diagonals. The next test picks the rays with a slope of 2:1 or 1:2.
    if (std::abs(x) == ring && std::abs(y) == ring) return CGannLayout::kRed;
    if (std::abs(x) == 2 * std::abs(y) || std::abs(y) == 2 * std::abs(x)) return CGannLayout::kMagenta;
    return CGannLayout::kBlack;
}

// Number of the quarter chart's cell in column c and row t, both counted away from the centre with
// no 0, negative t being the first-numbered side. The rings inside ring a hold 4 * (a - 1)^2
// cells, and ring a has 2 * a - 1 in each quadrant q.
int QuarterNumber(int c, int t)
{
    const int a = std::max(std::abs(c), std::abs(t));
    int q = 4, d = t - c;
    if (c > 0 && t < 0) q = 1, d = c + t;
    else if (c < 0 && t < 0) q = 2, d = c - t;
    else if (c < 0 && t > 0) q = 3, d = -c - t;
    // The terms without q and d give the diagonal cell of the first quadrant; q steps on by whole
    // quadrants and d is the distance back from the diagonal. For c = 2, t = -1: a = 2, q = 1, d =
    // 1, so 10 + 0 + 0 - 1 - 4 = 5, the first number of ring 2.
    return 5 * a + 4 * (a - 1) * (a - 2) + (q - 1) * (2 * a - 1) - d - 4;
}

// Away from the centre: [0, 1) is 1, [-1, 0) is -1.
int AwayFromCentre(float offset)
{
    // A bare cast would send both -0.4 and 0.4 to 0; adding one on each side keeps them apart as
    // -1 and 1, matching the columns and rows of BuildQuarter, which have no 0.
    return offset >= 0 ? static_cast<int>(offset) + 1 : -(static_cast<int>(-offset) + 1);
}

COLORREF TableColour(int j, int p, int n, bool even)
{
    if (even) {
        // An even table has no middle column, so the two on either side of the centre, n - 1 and
        // n, are blue. The diagonals are tested first, which makes the four centre cells red; in
        // the odd table below, the middle cross comes first and the centre is blue.
        if (p == j || p + j + 1 == 2 * n) return CGannLayout::kRed;
        if (p == n || j == n || p + 1 == n || j + 1 == n) return CGannLayout::kBlue;
        return CGannLayout::kBlack;
    }
    if (p == n || j == n) return CGannLayout::kBlue;
    if (p == j || p + j == 2 * n) return CGannLayout::kRed;
    return CGannLayout::kBlack;
}

}  // namespace

const char* CGannLayout::KindName(int kind)
{
    return kind >= 0 && kind < GANN_KINDS ? kKindNames[kind] : "";
}

void CGannLayout::Build(const tagGANN_PARAMS& params, const CRect& chart, CPoint centre)
{
    m_params = params;
    m_rcChart = chart;
    m_ptCentre = centre;
    // Everything from the last layout is dropped before the ring check, so a chart without rings
    // ends up empty. Lookup then returns at m_bLaidOut and does not divide by the zero cell sizes.
    m_shapes.clear();
    m_labels.clear();
    m_fCellW = m_fCellH = m_fRingWidth = 0;
    m_nInner = 0;
    m_bLaidOut = params.nRings > 0;
    if (!m_bLaidOut) return;
    switch (params.nKind) {
    case GANN_WHEEL: BuildWheel(); break;
    case GANN_HEXAGON: BuildHexagon(); break;
    case GANN_QUARTER: BuildQuarter(); break;
    case GANN_TABLE: BuildTable(2 * params.nRings + 1); break;
    case GANN_EVEN_TABLE: BuildTable(2 * params.nRings); break;
    default: BuildSquare(); break;
    }
}

// Has to pick the same branch and the same number of cells across as Build, since it inverts the
// geometry Build left behind. An unknown kind is the square spiral in both.
tagGANN_CELL CGannLayout::Lookup(CPoint point) const
{
    if (!m_bLaidOut) return {};
    switch (m_params.nKind) {
    case GANN_WHEEL: return LookupWheel(point);
    case GANN_HEXAGON: return LookupHexagon(point);
    case GANN_QUARTER: return LookupQuarter(point);
    case GANN_TABLE: return LookupTable(point, 2 * m_params.nRings + 1);
    case GANN_EVEN_TABLE: return LookupTable(point, 2 * m_params.nRings);
    default: return LookupSquare(point);
    }
}

std::string CGannLayout::DateOf(int number) const
{
    // Cell 1 is the start date itself. The product is taken on 64 bits, as in AddLabel, so a large
    // step does not overflow an int and the tip agrees with the cell's label.
    return GannDateText(GannDateAfter(m_params.tStartDate, static_cast<long long>(number - 1) * m_params.nStep,
                                      m_params.nDateUnit));
}

void CGannLayout::SquareCells(int across)
{
    m_fCellW = static_cast<float>(m_rcChart.Width()) / static_cast<float>(across);
    m_fCellH = static_cast<float>(m_rcChart.Height()) / static_cast<float>(across);
    // The smaller size wins, so the cells are square and fit both ways: a 700 by 500 chart with 7
    // across gets cells of about 71.4, not 100.
    m_fCellW = m_fCellH = std::min(m_fCellW, m_fCellH);
}

CRect CGannLayout::CellRect(float left, float top) const
{
    // Both edges are cut from the unrounded position, so the error does not add up along a row:
    // with a width of 10.5, cells at 0, 10.5 and 21 span 0-10, 10-21 and 21-31.
    return CRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + m_fCellW),
                 static_cast<int>(top + m_fCellH));
}

// k is the 0-based distance from the first value, and the stored cell number is k + 1. With
// numberOnly the value is shown even on a date chart, as the spiral's centre and the tables need.
void CGannLayout::AddLabel(int k, COLORREF colour, const CRect& cell, CPoint at, bool numberOnly)
{
    const long long offset = static_cast<long long>(k) * m_params.nStep;
    std::string text;
    if (m_params.bDateLabels && !numberOnly)
        text = GannDateLabel(GannDateAfter(m_params.tStartDate, offset, m_params.nDateUnit), m_params.nDateUnit);
    else text = std::to_string(m_params.nStart + offset);
    m_labels.push_back({std::move(text), colour, cell, at, k + 1});
}

void CGannLayout::AddRing(tagGANN_SHAPE::EType type, std::vector<CPoint> points, int parity)
{
    m_shapes.push_back({type, std::move(points), parity % 2 != 0 ? kOddRing : kEvenRing, kGrid});
}

void CGannLayout::BuildSquare()
{
    const int n = m_params.nRings;
    SquareCells(2 * n + 1);
    const float x0 = static_cast<float>(m_ptCentre.x) - m_fCellW / 2;
    const float y0 = static_cast<float>(m_ptCentre.y) - m_fCellH / 2;
    // Shapes are painted in order and these are filled, so the largest goes first; the other way
    // round it would cover the rings inside it.
    for (int r = n; r >= 0; --r) {
        const CRect outer = CellRect(x0 - static_cast<float>(r) * m_fCellW, y0 - static_cast<float>(r) * m_fCellH);
        const CRect far = CellRect(x0 + static_cast<float>(r) * m_fCellW, y0 + static_cast<float>(r) * m_fCellH);
        AddRing(tagGANN_SHAPE::kRect, {outer.TopLeft(), far.BottomRight()}, r);
    }
    // The spiral is computed counter-clockwise and only x is mirrored for a clockwise chart.
    // LookupSquare undoes it before asking for the place.
    const int mirror = m_params.bClockwise ? -1 : 1;
    AddLabel(0, kBlue, CellRect(x0, y0), {}, true);
    for (int i = 1; i <= n; ++i)
        for (int place = 1; place <= 8 * i; ++place) {
            const CPoint cell = SquareRingCell(i, place);
            const int x = cell.x * mirror;
            const CRect rect = CellRect(x0 + static_cast<float>(x) * m_fCellW, y0 + static_cast<float>(cell.y) * m_fCellH);
            // The centre and the rings inside ring i hold 1 + 4 * i * (i - 1) cells. Ring 2, place
            // 1 gives k = 8 + 1 = 9, so cell number 10, after ring 1's 2 to 9.
            AddLabel(4 * i * (i - 1) + place, SquareColour(x, cell.y, i), rect, {}, false);
        }
}

tagGANN_CELL CGannLayout::LookupSquare(CPoint point) const
{
    // The middle cell is centred on the centre point, so rounding to the nearest whole cell finds
    // the column: offsets within half a cell give 0.
    const int x = static_cast<int>(std::lround(static_cast<float>(point.x - m_ptCentre.x) / m_fCellW));
    const int y = static_cast<int>(std::lround(static_cast<float>(point.y - m_ptCentre.y) / m_fCellH));
    const int ring = std::max(std::abs(x), std::abs(y));
    if (ring > m_params.nRings) return {};
    if (ring == 0) return {1, 0};
    const int place = SquareRingPlace(ring, m_params.bClockwise ? -x : x, y);
    return {4 * ring * (ring - 1) + 1 + place, ring};
}

void CGannLayout::BuildQuarter()
{
    const int n = m_params.nRings;
    // There is no middle cell here: four cells meet at the centre point, so n rings are 2 * n
    // cells across.
    SquareCells(2 * n);
    const float cx = static_cast<float>(m_ptCentre.x), cy = static_cast<float>(m_ptCentre.y);
    for (int r = n; r >= 1; --r) {
        const float dx = static_cast<float>(r) * m_fCellW, dy = static_cast<float>(r) * m_fCellH;
        AddRing(tagGANN_SHAPE::kRect,
                {CPoint(static_cast<int>(cx - dx), static_cast<int>(cy - dy)),
                 CPoint(static_cast<int>(cx + dx), static_cast<int>(cy + dy))},
                r);
    }
    // Half the diagonal of the outer square, so a spoke at 45 degrees would just reach the corner,
    // and those along the axes run past the sides. Screen y grows downwards, hence the minus
    // before the sine.
    const double length = n * m_fCellW * std::numbers::sqrt2;
    for (int k = 0; k < 12; ++k) {
        const double a = k * std::numbers::pi / 6;
        const CPoint end(m_ptCentre.x + static_cast<int>(length * std::cos(a)),
                         m_ptCentre.y - static_cast<int>(length * std::sin(a)));
        m_shapes.push_back({tagGANN_SHAPE::kLine, {m_ptCentre, end}, kNone, kGrid});
    }
    for (int c = -n; c <= n; ++c)
        for (int r = -n; r <= n; ++r) {
            if (c == 0 || r == 0) continue;
            // Column 1 starts at the centre and column -1 one cell to its left, so positive
            // indices are reduced by one; rows work the same way.
            const float left = cx + static_cast<float>(c > 0 ? c - 1 : c) * m_fCellW;
            const float top = cy + static_cast<float>(r > 0 ? r - 1 : r) * m_fCellH;
            // A clockwise chart flips the row for the numbering only, while the rectangle keeps
            // the real row: cell 1 moves from the upper right of the centre to the lower right.
            const int t = m_params.bClockwise ? -r : r;
            const int a = std::max(std::abs(c), std::abs(t));
            const COLORREF colour = std::abs(c) == a && std::abs(t) == a ? kRed : kBlack;
            // Labels are added by column here, not in sequence: with two rings the first one
            // added, counter-clockwise, is number 9. Their cell number has to be read from
            // nNumber, not from the position in the list.
            AddLabel(QuarterNumber(c, t) - 1, colour, CellRect(left, top), {}, false);
        }
}

tagGANN_CELL CGannLayout::LookupQuarter(CPoint point) const
{
    // Four cells meet at the centre, so the offset is cut outwards and not rounded as in
    // LookupSquare. The row is flipped as in BuildQuarter before the number is worked out.
    const int c = AwayFromCentre(static_cast<float>(point.x - m_ptCentre.x) / m_fCellW);
    const int r = AwayFromCentre(static_cast<float>(point.y - m_ptCentre.y) / m_fCellH);
    const int t = m_params.bClockwise ? -r : r;
    const int ring = std::max(std::abs(c), std::abs(t));
    if (ring > m_params.nRings) return {};
    return {QuarterNumber(c, t), ring};
}

// The tables' bottom-left corner: n cells left of and below the centre, half a cell more when a
// middle cell is centred on it.
std::pair<float, float> CGannLayout::TableCorner(int across) const
{
    // Reads the cell size, so SquareCells must have run for this layout first.
    const float n = static_cast<float>(m_params.nRings);
    const float half = across % 2 == 0 ? 0 : 0.5f;
    return {static_cast<float>(m_ptCentre.x) - (n + half) * m_fCellW, static_cast<float>(m_ptCentre.y) + (n + half) * m_fCellH};
}

// The two tables: filled column by column, each from the bottom up.
void CGannLayout::BuildTable(int across)
{
    const int n = m_params.nRings;
    const bool even = across % 2 == 0;
    SquareCells(across);
    const auto [left, bottom] = TableCorner(across);
    const float right = left + static_cast<float>(across) * m_fCellW;
    const float top = bottom - static_cast<float>(across) * m_fCellH;
    // One line more than there are cells in each direction, to close the last column and row.
    for (int i = 0; i <= across; ++i) {
        const int x = static_cast<int>(left + static_cast<float>(i) * m_fCellW);
        const int y = static_cast<int>(bottom - static_cast<float>(i) * m_fCellH);
        m_shapes.push_back({tagGANN_SHAPE::kLine, {CPoint(x, static_cast<int>(top)), CPoint(x, static_cast<int>(bottom))}, kNone, kGrid});
        m_shapes.push_back({tagGANN_SHAPE::kLine, {CPoint(static_cast<int>(left), y), CPoint(static_cast<int>(right), y)}, kNone, kGrid});
    }
    for (int j = 0; j < across; ++j)
        for (int p = 0; p < across; ++p) {
            const CRect cell = CellRect(left + static_cast<float>(j) * m_fCellW, bottom - static_cast<float>(p + 1) * m_fCellH);
            // With 5 across, the bottom cell of the second column (j = 1, p = 0) gets k = 5 and so
            // number 6. The tables show values even when date labels are on.
            AddLabel(j * across + p, TableColour(j, p, n, even), cell, {}, true);
        }
}

tagGANN_CELL CGannLayout::LookupTable(CPoint point, int across) const
{
    const int n = m_params.nRings;
    const auto [left, bottom] = TableCorner(across);
    const float jf = (static_cast<float>(point.x) - left) / m_fCellW;
    const float pf = (bottom - static_cast<float>(point.y)) / m_fCellH;
    // Tested before the casts, which cut towards zero: a point 0.4 of a cell left of the table
    // would otherwise land in column 0.
    if (jf < 0 || pf < 0) return {};
    const int j = static_cast<int>(jf), p = static_cast<int>(pf);
    if (j >= across || p >= across) return {};
    // Inverts BuildTable's k = j * across + p and adds one for the 1-based number; p counts
    // upwards from the bottom row.
    return {j * across + p + 1, std::max(std::abs(j - n), std::abs(p - n))};
}
