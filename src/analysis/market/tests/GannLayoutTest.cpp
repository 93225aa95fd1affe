// The Gann layouts without a window: the numbering and colours of each kind's cells, the lookup of
// the cell under a point against the cells the layout drew, and the cell dates.
#include "analysis/market/GannLayout.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "analysis/market/GannDate.h"

namespace {

const CRect kChart(0, 0, 90, 90);

// Cell number k carries the value start + (k - 1) * step, so with the defaults the text equals the
// number. With start 100 and step -2, cell 9 reads 100 - 16 = 84.
tagGANN_PARAMS Params(int kind, int rings, bool clockwise = false, int start = 1, int step = 1)
{
    tagGANN_PARAMS p;
    p.nKind = kind;
    p.nRings = rings;
    p.bClockwise = clockwise;
    p.nStart = start;
    p.nStep = step;
    return p;
}

// Searches the rectangles the layout drew, without going through Lookup, so the two can be checked
// against each other. The pointer leads into the layout's labels: use it before the layout is
// built again. Null means no cell holds the point.
const tagGANN_LABEL* LabelIn(const CGannLayout& layout, CPoint point)
{
    for (const tagGANN_LABEL& label : layout.GetLabels())
        if (label.rcCell.PtInRect(point)) return &label;
    return nullptr;
}

time32_t LocalDate(int year, int month, int day)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    // Noon keeps the moment well away from midnight, so an hour's shift for daylight saving cannot
    // move it to another day.
    tm.tm_hour = 12;
    return MkTime32(&tm);
}

struct tagCELL_CASE {
    CPoint at;
    const char* text;
    COLORREF colour;
};

struct tagNUMBERING_CASE {
    const char* name;
    tagGANN_PARAMS params;
    std::vector<tagCELL_CASE> cells;
};

TEST(GannLayoutTest, CellsAreNumberedAndColouredAlongEachLayoutsPath)
{
    constexpr COLORREF R = CGannLayout::kRed, B = CGannLayout::kBlue;
    // Square spiral, n = 1 over 90 pixels: cells of 30, the centre cell at (30, 30).
    const CPoint mid(45, 45), right(75, 45), upRight(75, 15), up(45, 15), upLeft(15, 15), left(15, 45),
        downLeft(15, 75), down(45, 75), downRight(75, 75);
    // Quarter spiral, n = 1: four cells of 45.
    const CPoint qUpRight(67, 22), qUpLeft(22, 22), qDownLeft(22, 67), qDownRight(67, 67);
    // On the square the start cell and the axes are blue and the corners red. The number table
    // fills columns upward from the lower left, three cells each for n = 1: with start 10 and step
    // 5 the first column is 10, 15, 20 and the second begins at 25. With step -5 the fourth cell
    // is 10 - 15 = -5, so values may pass below zero.
    const tagNUMBERING_CASE cases[] = {
        {"square, counter-clockwise",
         Params(GANN_SQUARE, 1),
         {{mid, "1", B}, {right, "2", B}, {upRight, "3", R}, {up, "4", B}, {upLeft, "5", R}, {left, "6", B},
          {downLeft, "7", R}, {down, "8", B}, {downRight, "9", R}}},
        {"square, clockwise mirrors the columns",
         Params(GANN_SQUARE, 1, true),
         {{mid, "1", B}, {left, "2", B}, {upLeft, "3", R}, {up, "4", B}, {upRight, "5", R}, {right, "6", B},
          {downRight, "7", R}, {down, "8", B}, {downLeft, "9", R}}},
        {"square, a falling step runs down the same path",
         Params(GANN_SQUARE, 1, false, 100, -2),
         {{mid, "100", B}, {right, "98", B}, {upRight, "96", R}, {downRight, "84", R}}},
        {"quarter spiral, counter-clockwise",
         Params(GANN_QUARTER, 1),
         {{qUpRight, "1", R}, {qUpLeft, "2", R}, {qDownLeft, "3", R}, {qDownRight, "4", R}}},
        {"quarter spiral, clockwise swaps upper and lower",
         Params(GANN_QUARTER, 1, true),
         {{qDownRight, "1", R}, {qDownLeft, "2", R}, {qUpLeft, "3", R}, {qUpRight, "4", R}}},
        {"number table, by columns from the bottom",
         Params(GANN_TABLE, 1, false, 10, 5),
         {{downLeft, "10", R}, {left, "15", B}, {upLeft, "20", R}, {down, "25", B}, {mid, "30", B}, {downRight, "40", R},
          {right, "45", B}}},
        {"number table, falling",
         Params(GANN_TABLE, 1, false, 10, -5),
         {{downLeft, "10", R}, {left, "5", B}, {down, "-5", B}}},
        {"even table, n = 1: every cell on a diagonal",
         Params(GANN_EVEN_TABLE, 1),
         {{qDownLeft, "1", R}, {qUpLeft, "2", R}, {qDownRight, "3", R}, {qUpRight, "4", R}}},
    };
    for (const tagNUMBERING_CASE& c : cases) {
        SCOPED_TRACE(c.name);
        CGannLayout layout;
        layout.Build(c.params, kChart, kChart.CenterPoint());
        for (const tagCELL_CASE& cell : c.cells) {
            SCOPED_TRACE(cell.text);
            const tagGANN_LABEL* label = LabelIn(layout, cell.at);
            // Guards the dereferences below; a missing label ends the whole test, not just this
            // case.
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->strText, cell.text);
            EXPECT_EQ(label->crText, cell.colour);
        }
    }
}

TEST(GannLayoutTest, TheSquareSpiralsOuterRingsShowTheDiagonalsAndTheHalfSlopes)
{
    CGannLayout layout;
    // Two rings make 2 * 2 + 1 = 5 cells across, 100 / 5 = 20 pixels each, with the start cell
    // from 40 to 60.
    layout.Build(Params(GANN_SQUARE, 2), CRect(0, 0, 100, 100), CPoint(50, 50));
    // Cells of 20: ring 2 at offsets +-2.
    const struct {
        // The points are cell centres. From the middle, (90, 10) is 2 right and 2 up, a diagonal;
        // (90, 30) is 2 right and 1 up and (70, 10) is 1 right and 2 up, the half slopes; (90, 50)
        // lies on the axis.
        CPoint at;
        COLORREF colour;
    } cells[] = {{{90, 10}, CGannLayout::kRed}, {{90, 30}, CGannLayout::kMagenta}, {{70, 10}, CGannLayout::kMagenta},
                 {{90, 50}, CGannLayout::kBlue}};
    for (const auto& cell : cells) {
        const tagGANN_LABEL* label = LabelIn(layout, cell.at);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->crText, cell.colour) << cell.at.x << "," << cell.at.y;
    }
    EXPECT_EQ(layout.GetLabels().size(), 25u);
}

TEST(GannLayoutTest, TheWheelsColourSpokesAndTheHexagonItsCornersAndMiddles)
{
    CGannLayout wheel;
    wheel.Build(Params(GANN_WHEEL, 2), CRect(0, 0, 400, 400), CPoint(200, 200));
    ASSERT_EQ(wheel.GetLabels().size(), 48u);
    for (const tagGANN_LABEL& label : wheel.GetLabels()) {
        // A ring of the wheel has 24 labels, so numbers 2 and 26 share spoke 1. The blue spokes
        // are 6 apart, a quarter turn. The red ones are 8 apart, a third of a turn counted from
        // spoke 1, which itself stays blue.
        const int spoke = (label.nNumber - 1) % 24;
        const COLORREF want = spoke == 1 || spoke == 7 || spoke == 13 || spoke == 19 ? CGannLayout::kBlue
                              : spoke == 9 || spoke == 17                          ? CGannLayout::kRed
                                                                                   : CGannLayout::kBlack;
        EXPECT_EQ(label.crText, want) << label.nNumber;
    }
    CGannLayout hexagon;
    hexagon.Build(Params(GANN_HEXAGON, 3), CRect(0, 0, 400, 400), CPoint(200, 200));
    const std::vector<tagGANN_LABEL>& labels = hexagon.GetLabels();
    // Ring r of the hexagon holds 6 * r labels, 36 in all for three rings.
    ASSERT_EQ(labels.size(), 6u + 12u + 18u);
    int red = 0;
    for (const tagGANN_LABEL& label : labels) red += label.crText == CGannLayout::kRed;
    // Ring 1 consists of corners, and ring 2 has a middle between each two corners, so both are
    // red throughout. A side of ring 3 has three steps and therefore no label at its middle, which
    // leaves six corners.
    EXPECT_EQ(red, 6 + 12 + 6) << "every label of rings 1 and 2, the corners of ring 3";
    // Ring 3 starts at index 18, so its first corner is index 20, the label numbered 21; the one
    // just before it is plain.
    EXPECT_EQ(labels[6 + 12 + 2].crText, CGannLayout::kRed) << "ring 3's first corner";
    EXPECT_EQ(labels[6 + 12 + 1].crText, CGannLayout::kBlack);
    EXPECT_EQ(labels.back().strText, "36");
}

// The ring of a cell number, from how many cells the rings before it hold.
int SpiralRing(int kind, int number)
{
    // The square spiral holds (2r + 1)² cells up to ring r: 1, 9, 25, so number 10 is in ring 2.
    // The quarter spiral holds 4r²: 4, 16, so number 5 is in ring 2. Number 1 is therefore ring 0
    // in the square but ring 1 in the quarter spiral.
    int ring = 0;
    if (kind == GANN_SQUARE)
        while ((2 * ring + 1) * (2 * ring + 1) < number) ++ring;
    else
        while (4 * ring * ring < number) ++ring;
    return ring;
}

TEST(GannLayoutTest, TheCellUnderEveryCellsCentreIsThatCell)
{
    const CRect chart(0, 0, 420, 350);
    for (const int kind : {GANN_SQUARE, GANN_QUARTER, GANN_TABLE, GANN_EVEN_TABLE})
        for (const bool clockwise : {false, true}) {
            SCOPED_TRACE(std::string(CGannLayout::KindName(kind)) + (clockwise ? " clockwise" : ""));
            CGannLayout layout;
            // The centre is off the chart's own middle of (210, 175), so a lookup that assumed the
            // chart's middle would give itself away.
            layout.Build(Params(kind, 3, clockwise), chart, CPoint(200, 170));
            // Three rings give 2 * 3 + 1 = 7 cells across with a centre cell, or 2 * 3 = 6 without
            // one.
            const int across = kind == GANN_SQUARE || kind == GANN_TABLE ? 7 : 6;
            ASSERT_EQ(layout.GetLabels().size(), static_cast<size_t>(across * across));
            for (const tagGANN_LABEL& label : layout.GetLabels()) {
                const tagGANN_CELL cell = layout.Lookup(label.rcCell.CenterPoint());
                EXPECT_EQ(cell.nNumber, label.nNumber);
                // For the tables j is the column and p the place within it, both from 0, and the
                // ring is the larger distance from index 3. With six across this is lopsided:
                // number 1 (0, 0) is in ring 3, number 22 (3, 3) in ring 0 and number 36 (5, 5) in
                // ring 2.
                const int j = (label.nNumber - 1) / across, p = (label.nNumber - 1) % across;
                const int ring = kind == GANN_TABLE || kind == GANN_EVEN_TABLE ? std::max(std::abs(j - 3), std::abs(p - 3))
                                                                             : SpiralRing(kind, label.nNumber);
                EXPECT_EQ(cell.nRing, ring) << label.nNumber;
            }
            // Cell numbers start at 1, which leaves 0 free to mean that no cell was hit.
            EXPECT_EQ(layout.Lookup(CPoint(415, 5)).nNumber, 0) << "outside the rings";
        }
}

TEST(GannLayoutTest, EveryWheelLabelsPointFindsItsOwnNumberAndTheInnerCircleNone)
{
    for (const int kind : {GANN_WHEEL, GANN_HEXAGON})
        for (const bool clockwise : {false, true}) {
            SCOPED_TRACE(std::string(CGannLayout::KindName(kind)) + (clockwise ? " clockwise" : ""));
            CGannLayout layout;
            const CPoint centre(260, 200);
            layout.Build(Params(kind, 3, clockwise), CRect(0, 0, 520, 400), centre);
            ASSERT_FALSE(layout.GetLabels().empty());
            // These kinds are checked at the point where the text stands. That point has whole
            // pixels, so its rounding must not push it over into a neighbour's sector or ring.
            for (const tagGANN_LABEL& label : layout.GetLabels())
                EXPECT_EQ(layout.Lookup(label.ptAt).nNumber, label.nNumber) << label.ptAt.x << "," << label.ptAt.y;
            const int inner = layout.GetInnerRadius();
            // Without this the point at inner - 2 below would not lie to the right of the centre.
            ASSERT_GT(inner, 2);
            EXPECT_EQ(layout.Lookup(centre).nNumber, 0);
            EXPECT_EQ(layout.Lookup(CPoint(centre.x + inner - 2, centre.y)).nNumber, 0);
            // Straight down is across a side of the inner hexagon, nearer the centre than its corners.
            EXPECT_EQ(layout.Lookup(CPoint(centre.x, centre.y + inner * 8 / 10)).nNumber, 0);
        }
}

// A default layout must answer both calls although it has no cell size yet; a lookup that divided
// by the width would fail here.
TEST(GannLayoutTest, NoCellBeforeTheFirstLayout)
{
    const CGannLayout layout;
    EXPECT_EQ(layout.Lookup(CPoint(10, 10)).nNumber, 0);
    EXPECT_EQ(layout.GetCellWidth(), 0);
}

TEST(GannLayoutTest, CellDatesMoveByDaysWeeksAndCalendarMonths)
{
    // Months count from the start date in one go: 31 January plus two gives 31 March, not the 28th
    // reached on the way through February. A day too late for its month is cut, with February
    // taken as 28 days even in 2028. Month results stay in 2037 with only the month moving: June
    // 2037 plus 1000 months, 83 years and 4 months, gives October 2037. Days and weeks run on past
    // it.
    struct {
        const char* name;
        time32_t start;
        long long units;
        int unit;
        const char* label;
        const char* text;
    } const cases[] = {
        {"days", LocalDate(2026, 12, 28), 5, GANN_DAYS, "27/01/02", "2027-01-02"},
        {"days back", LocalDate(2026, 3, 1), -1, GANN_DAYS, "26/02/28", "2026-02-28"},
        {"weeks", LocalDate(2026, 12, 28), 2, GANN_WEEKS, "27/01/11", "2027-01-11"},
        {"days past 2038 stay on the calendar", LocalDate(2037, 12, 1), 400, GANN_DAYS, "39/01/05", "2039-01-05"},
        {"month from 31 January", LocalDate(2026, 1, 31), 1, GANN_MONTHS, "26/02", "2026-02-28"},
        {"two months from 31 January", LocalDate(2026, 1, 31), 2, GANN_MONTHS, "26/03", "2026-03-31"},
        {"into a short month", LocalDate(2026, 5, 31), 1, GANN_MONTHS, "26/06", "2026-06-30"},
        {"a leap February is cut to 28 as well", LocalDate(2028, 1, 30), 1, GANN_MONTHS, "28/02", "2028-02-28"},
        {"months back over a year", LocalDate(2026, 2, 15), -3, GANN_MONTHS, "25/11", "2025-11-15"},
        {"a start in 2037 stays in 2037", LocalDate(2037, 6, 15), 10, GANN_MONTHS, "37/04", "2037-04-15"},
        {"and far ahead as well", LocalDate(2037, 6, 15), 1000, GANN_MONTHS, "37/10", "2037-10-15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const tagGANN_DATE date = GannDateAfter(c.start, c.units, c.unit);
        // The label depends on the unit and drops the day for months, while the text gives the
        // full date in either case.
        EXPECT_EQ(GannDateLabel(date, c.unit), c.label);
        EXPECT_EQ(GannDateText(date), c.text);
    }
}

TEST(GannLayoutTest, DateLabelsLeaveTheSquaresCentreAndTheTablesAsNumbers)
{
    tagGANN_PARAMS params = Params(GANN_SQUARE, 1, false, 50, 1);
    params.bDateLabels = true;
    params.tStartDate = LocalDate(2026, 1, 31);
    params.nDateUnit = GANN_MONTHS;
    CGannLayout layout;
    layout.Build(params, kChart, kChart.CenterPoint());
    // The start cell keeps its value. Cell k stands for k - 1 units after the start date, so cell
    // 2 is one month on and cell 3 two months on.
    EXPECT_EQ(LabelIn(layout, {45, 45})->strText, "50");
    EXPECT_EQ(LabelIn(layout, {75, 45})->strText, "26/02");
    EXPECT_EQ(LabelIn(layout, {75, 15})->strText, "26/03");
    EXPECT_EQ(layout.DateOf(3), "2026-03-31");
    // Date labels change only what is shown; the value behind cell 3 is still 50 + 2 = 52.
    EXPECT_EQ(layout.ValueOf(3), 52);
    // Only the kind changes and the date settings stay on, so the plain 51 shows that a table
    // ignores them.
    params.nKind = GANN_TABLE;
    layout.Build(params, kChart, kChart.CenterPoint());
    EXPECT_EQ(LabelIn(layout, {15, 45})->strText, "51");
}

}  // namespace
