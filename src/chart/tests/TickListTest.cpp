/*
 * Draws short tick lists and checks the texts, their columns and colours, and the separator lines.
 * A helper turns literal ticks into bars, the fixture paints them on a fixed canvas, and two more
 * helpers pick out the texts of one column or count the dotted rows. Columns are identified by
 * their exact left and right edges, so a change to the list's layout shows up here as an empty
 * column. The options for order and detail columns are set through scopes before the paint that
 * should see them.
 */
#include "chart/TickList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/tests/FakeStkMarket.h"
#include "chart/ChartColors.h"
#include "chart/tests/ChartTestSupport.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"

namespace {

// The interest is the open interest after the tick; it travels in the bar's fAmount field.
struct tagTICK {
    int hour, minute, second;
    float price, volume, interest;
};

std::unique_ptr<CStkHisData> Ticks(const std::vector<tagTICK>& ticks)
{
    auto bars = std::make_unique<CStkHisData>(static_cast<int>(ticks.size()), PERIOD_TICK);
    for (size_t i = 0; i < ticks.size(); ++i) {
        const tagTICK& t = ticks[i];
        tagHISDATA& bar = (*bars)[static_cast<int>(i)];
        bar = tagHISDATA{};
        // LocalTime is given hours and minutes only, so the seconds are added to its result.
        bar.time = LocalTime(2024, 3, 4, t.hour, t.minute) + t.second;
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = t.price;
        bar.fVolume = t.volume;
        bar.fAmount = t.interest;
    }
    return bars;
}

struct tagLIST_BED {
    tagLIST_BED() : stk(std::make_shared<CStk>()), canvas(240, 200)
    {
        InstallChartTestSettings();
        stk->SetCode("TXF");
        stk->SetOwnDecimals(2);
        stk->GetReport().fPrevClose = 10.0f;
        // The list's font stays selected so that the tests can measure column widths with the same
        // context that the list is painted on.
        canvas.dc().SelectObject(&QuoteFont());
    }
    std::vector<tagCHART_TEXT> Paint(const CStkHisData& ticks, int first, int rows)
    {
        std::vector<tagCHART_TEXT> texts;
        // Clears the canvas first; separators left from an earlier paint would otherwise be
        // counted again by DottedRows.
        canvas.dc().FillSolidRect(0, 0, 240, 200, ChartColor(CLR_CHART_BACK));
        DrawTickList(stk, &ticks, first, rows, &canvas.dc(), RECT{0, 0, 240, 200}, 16, &texts);
        return texts;
    }
    CFakeStkMarket market;
    std::shared_ptr<CStk> stk;
    CCanvas canvas;
};

// Keeps the order in which the list reported the texts, so the result reads in that order within
// the column.
std::vector<std::string> TextsIn(const std::vector<tagCHART_TEXT>& texts, int left, int right)
{
    std::vector<std::string> out;
    for (const tagCHART_TEXT& t : texts)
        if (t.rect.left == left && t.rect.right == right)
            out.push_back(t.text);
    return out;
}

int DottedRows(const CCanvas& canvas)
{
    int rows = 0;
    for (int y = 0; y < 200; ++y) {
        int dots = 0;
        for (int x = 0; x < 240; ++x)
            dots += canvas.At(x, y) == ChartColor(CLR_AXIS_LINE);
        // A separator colours many pixels of its row, so more than 40 out of 240 are required and
        // a few stray pixels of the same colour do not count.
        rows += dots > 40;
    }
    return rows;
}

}  // namespace

TEST(TickList, MinutesOnceThenSecondsAndSeparatorsAtNewMinutes)
{
    tagLIST_BED bed;
    const auto oneMinute = Ticks({{9, 1, 5, 10.1f, 0.5f, 0}, {9, 1, 20, 10.2f, 0, 0}, {9, 1, 40, 10.0f, 3, 0}});
    const std::vector<tagCHART_TEXT> texts = bed.Paint(*oneMinute, 0, 3);
    const int x0 = 3;
    // The time column is as wide as the widest expected time, measured here because it depends on
    // the font.
    const int xt = x0 + bed.canvas.dc().GetTextExtent("99:99").cx;
    EXPECT_EQ(TextsIn(texts, x0, xt), (std::vector<std::string>{"09:01", ":20", ":40"}));
    EXPECT_EQ(DottedRows(bed.canvas), 0);
    std::vector<std::string> all;
    for (const tagCHART_TEXT& t : texts)
        all.push_back(t.text);
    // A fractional volume is shown with two decimals and a zero volume as a bare 0. The arrows
    // follow from the prices: 10.1 to 10.2 rises, 10.2 to 10.0 falls.
    EXPECT_NE(std::find(all.begin(), all.end(), "0.50"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "0"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "↑"), all.end());
    EXPECT_NE(std::find(all.begin(), all.end(), "↓"), all.end());

    const auto twoMinutes = Ticks({{9, 1, 5, 10.1f, 1, 0}, {9, 2, 0, 10.2f, 1, 0}, {9, 2, 30, 10.3f, 1, 0}});
    EXPECT_EQ(TextsIn(bed.Paint(*twoMinutes, 0, 3), x0, xt), (std::vector<std::string>{"09:01", "09:02", ":30"}));
    // Three ticks over two minutes give one separator, where 09:01 changes to 09:02.
    EXPECT_EQ(DottedRows(bed.canvas), 1);
    CChartGrab().Save(bed.canvas, "tick-list");
}

TEST(TickList, TheOrderOptionPutsTheNewestOnTop)
{
    tagLIST_BED bed;
    const auto ticks = Ticks({{9, 1, 5, 10.1f, 1, 0}, {9, 2, 0, 10.2f, 1, 0}, {9, 3, 0, 10.3f, 1, 0}});
    for (const bool newestOnTop : {false, true}) {
        COptionScope order(EOption::TicksNewestOnTop, newestOnTop ? 1.0f : 0.0f);
        const std::vector<tagCHART_TEXT> texts = bed.Paint(*ticks, 0, 3);
        // Starts below the 200-pixel canvas so that the first time found always replaces it; the
        // loop then keeps the topmost one. Each tick opens a new minute, so all three show a full
        // time.
        int top = 1000;
        std::string first;
        for (const tagCHART_TEXT& t : texts)
            if (t.text.find(':') != std::string::npos && t.rect.top < top) {
                top = t.rect.top;
                first = t.text;
            }
        EXPECT_EQ(first, newestOnTop ? "09:03" : "09:01");
        EXPECT_EQ(top, 3);
    }
}

TEST(TickList, OpenInterestColumnsOpenCloseAndTheMarketsThatHalve)
{
    COptionScope columns(EOption::FuturesDetail, 2);
    // Tick two trades 10 while interest grows by 6: 10 + 6 = 16 opened and 10 - 6 = 4 closed,
    // halved to 8 and 2 for SQ. Tick three trades 4 with interest down 2, giving 2 and 6, or 1 and
    // 3. The first tick has no predecessor to compare with and adds no figures.
    const auto ticks = Ticks({{9, 1, 0, 100, 10, 500}, {9, 1, 5, 101, 10, 506}, {9, 1, 9, 101, 4, 504}});
    const struct { const char* market; std::vector<std::string> opens, closes; } cases[] = {
        {"TF", {"開", "16", "2"}, {"平", "4", "6"}},
        {"SQ", {"開", "8", "1"}, {"平", "2", "3"}},
    };
    for (const auto& c : cases) {
        tagLIST_BED bed;
        bed.market.code = c.market;
        bed.stk->AddFlags(STK_FLAG_FUTURES);
        // Columns I and J share the room right of the middle: (155, 190) and (190, 225).
        const std::vector<tagCHART_TEXT> texts = bed.Paint(*ticks, 0, 3);
        EXPECT_EQ(TextsIn(texts, 155, 190), c.opens) << c.market;
        EXPECT_EQ(TextsIn(texts, 190, 225), c.closes) << c.market;
        // Headings and figures of a column share one colour, rise for opened and fall for closed,
        // whatever the price did.
        for (const tagCHART_TEXT& t : texts)
            if (t.rect.left == 155 || t.rect.left == 190)
                EXPECT_EQ(t.colour, ChartColor(t.rect.left == 155 ? CLR_LIST_RISE : CLR_LIST_FALL));
    }
}
