// The quote field list, the order book and the trial-matching book painted into a memory canvas:
// the texts drawn with their colours, the bars and frames read from the pixels.
#include <gtest/gtest.h>

#include <cctype>
#include <tuple>

#include "chart/ChartColors.h"
#include "chartview/infopanel/MmpRect.h"
#include "chartview/infopanel/QuoteDraw.h"
#include "chartview/infopanel/tests/InfoPanelTestSupport.h"
#include "history/tests/ClassBinding.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kKindSix = 6;

// A quote painter's record over a white canvas of 240 x (rows x 16), its texts kept.
struct tagQUOTE_BED {
    static constexpr int kWidth = 240;
    static constexpr int kRow = 16;

    tagQUOTE_BED(const StkHandle& stk, int rows, COLORREF back = ChartColor(CLR_CHART_BACK))
        : canvas(kWidth, rows * kRow)
    {
        quote = stk->GetReport();
        draw = tagQUOTE_DRAW{stk, &quote, &canvas.dc(), CRect(0, 0, kWidth, rows * kRow), back, 0, &hits, &texts};
    }
    // The labels: the texts of the even places, each followed by its value.
    std::vector<std::string> EvenTexts() const
    {
        std::vector<std::string> out;
        for (size_t i = 0; i < texts.size(); i += 2)
            out.push_back(texts[i].text);
        return out;
    }
    // The texts in the colour that are no numbers.
    std::vector<std::string> WordsIn(COLORREF colour) const
    {
        std::vector<std::string> out;
        for (const std::string& t : TextsIn(colour))
            if (!t.empty() && !std::isdigit(static_cast<unsigned char>(t[0])) && t[0] != '-')
                out.push_back(t);
        return out;
    }
    std::vector<std::string> TextsIn(COLORREF colour) const
    {
        std::vector<std::string> out;
        for (const tagCHART_TEXT& t : texts)
            if (t.colour == colour)
                out.push_back(t.text);
        return out;
    }
    // The text drawn right after the label (the label's value).
    const tagCHART_TEXT* After(const std::string& label) const
    {
        for (size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i].text == label)
                return &texts[i + 1];
        return nullptr;
    }
    const tagCHART_TEXT* Find(const std::string& text) const
    {
        for (const tagCHART_TEXT& t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    }
    int CountIn(const CRect& rc, COLORREF colour) const
    {
        return canvas.CountIf([&](int x, int y) { return rc.PtInRect(CPoint(x, y)) && canvas.At(x, y) == colour; });
    }

    CCanvas canvas;
    tagSTK_REPORT quote{};
    CMmpRect hits;
    std::vector<tagCHART_TEXT> texts;
    tagQUOTE_DRAW draw;
};

using Labels = std::vector<std::string>;

// Each layout through the one entry: the labels in their order.
TEST(QuoteFields, EveryLayoutGivesItsLabelRows)
{
    const Labels nine = {"最新", "漲跌", "漲幅", "總額", "總張", "前收", "今開", "最高", "最低"};
    Labels holdings = nine;
    holdings[4] = "總持倉量";
    struct tagCASE {
        const char* market;
        const char* code;
        int flags;
        int twoColumn;
        Labels labels;
    };
    const tagCASE cases[] = {
        {"TW", "1000", STK_FLAG_INDEX, 0, nine},
        {"TW", "1099", STK_FLAG_INDEX | STK_FLAG_FORMULA_INDEX, 0, holdings},
        {"TF", "TXF1", STK_FLAG_FUTURES, 1, nine},
        {"UI", "I001", 0, 0, nine},
        {"TW", "1101", 0, 0, {"前收", "漲跌", "今開", "漲幅", "最高", "振幅", "最低", "總額", "均價", "總張", "量比",
                              "換手", "分筆", "均量", "外盤", "內盤"}},
        {"TF", "TXF2", STK_FLAG_FUTURES, 0, {"前收", "漲跌", "今開", "漲幅", "最高", "振幅", "最低", "持倉", "結算",
                                             "總張", "分筆", "增倉", "買成筆", "賣成筆"}},
        {"HK", "Y001", 0, 0, {"前收", "漲跌", "今開", "漲幅", "最高", "振幅", "最低", "均價"}},
    };
    CPanelWorld world;
    for (const tagCASE& c : cases) {
        const StkHandle stk = world.Add(c.market, c.code, c.flags);
        if (std::string(c.market) == "HK")
            BindStkToClass(world.Market("HK"), *stk, kKindSix);
        tagQUOTE_BED bed(stk, 9);
        bed.draw.bTwoColumn = c.twoColumn;
        DrawQuoteFields(bed.draw);
        EXPECT_EQ(bed.EvenTexts(), c.labels) << c.code;
    }
}

// Rows of two: the stock layout's eight rows share the height, the right item starts at the middle.
TEST(QuoteFields, TheStockLayoutPairsItsItemsOverEightRows)
{
    CPanelWorld world;
    tagQUOTE_BED bed(world.Add("TW", "1101"), 8);
    DrawQuoteFields(bed.draw);
    const tagCHART_TEXT* outer = bed.Find("外盤");
    const tagCHART_TEXT* inner = bed.Find("內盤");
    ASSERT_TRUE(outer && inner);
    EXPECT_EQ(outer->rect, CRect(3, 7 * 16, 120 - 8, 8 * 16));
    EXPECT_EQ(inner->rect, CRect(120, 7 * 16, 240 - 5, 8 * 16));
}

// The buy/sell bar: outer volume on the left in "列表上漲字", inner after it in "列表下跌字";
// without either the separator line takes its place.
TEST(QuoteFields, OuterAndInnerVolumeDrawTheBarOrTheLineInstead)
{
    CPanelWorld world;
    const StkHandle stk = world.Add("TW", "1101");
    struct tagCASE {
        float outer, inner;
        int riseLength, fallLength;  // of the 237-pixel bar
    };
    const tagCASE cases[] = {{300, 100, 177, 59}, {0, 0, 0, 0}};
    for (const tagCASE& c : cases) {
        tagQUOTE_BED bed(stk, 8);
        bed.quote.fOuterVolume = c.outer;
        bed.quote.fInnerVolume = c.inner;
        DrawQuoteFields(bed.draw);
        const int barY = 7 * 16 - 1;
        // The bar's upper pixel row (the lower one lies under the next row's texts).
        const CRect bar(0, barY, 240, barY + 1);
        EXPECT_EQ(bed.CountIn(bar, ChartColor(CLR_LIST_RISE)), c.riseLength) << c.outer;
        EXPECT_EQ(bed.CountIn(bar, ChartColor(CLR_LIST_FALL)), c.fallLength) << c.outer;
        if (c.riseLength > 0) {
            EXPECT_EQ(bed.canvas.At(1, barY), ChartColor(CLR_LIST_RISE));
            EXPECT_EQ(bed.canvas.At(1 + c.riseLength + 1, barY), ChartColor(CLR_LIST_FALL));
        }
        // The line runs along the bar row's top across the list.
        const int lineY = 7 * 16;
        const int lined =
            bed.canvas.CountIf([&](int x, int y) { return y == lineY && bed.canvas.At(x, y) == RGB(0, 0, 0); });
        EXPECT_EQ(lined > 200, c.riseLength == 0) << c.outer;
    }
}

// A contract's feed that counts volume but no buyer- or seller-initiated trades shows "---".
TEST(QuoteFields, AContractWithVolumeButNoTradeCountsShowsDashes)
{
    struct tagCASE {
        float volume, outer, inner;
        bool dashes;
    };
    const tagCASE cases[] = {{10, 0, 0, true}, {0, 0, 0, false}, {10, 4, 0, false}};
    CPanelWorld world;
    const StkHandle stk = world.Add("TF", "TXF1", STK_FLAG_FUTURES);
    for (const tagCASE& c : cases) {
        tagQUOTE_BED bed(stk, 7);
        bed.quote.fVolume = c.volume;
        bed.quote.fOuterVolume = c.outer;
        bed.quote.fInnerVolume = c.inner;
        DrawQuoteFields(bed.draw);
        ASSERT_TRUE(bed.After("買成筆") && bed.After("賣成筆"));
        EXPECT_EQ(bed.After("買成筆")->text == "---", c.dashes) << c.volume << " " << c.outer;
        EXPECT_EQ(bed.After("賣成筆")->text == "---", c.dashes) << c.volume << " " << c.outer;
    }
}

// High and low against the limits: within 0.0007 of a published limit the value is inverted.
TEST(QuoteFields, HighAndLowAtTheLimitsAreInverted)
{
    struct tagCASE {
        const char* what;
        float limitUp, limitDown, high, low;
        bool optionOff;
        int highLimit, lowLimit;  // 1 on "列表上漲字", -1 on "列表下跌字", 0 plain
    };
    const tagCASE cases[] = {
        {"0.0007 under", 10.0f, 9.0f, 10.0f - 0.0007f, 9.5f, false, 0, 0},
        {"0.0006 under", 10.0f, 9.0f, 10.0f - 0.0006f, 9.5f, false, 1, 0},
        {"low at limit-down", 10.0f, 9.0f, 9.8f, 9.0f + 0.0006f, false, 0, -1},
        {"unpublished limits", 0.0009f, 0.0009f, 0.0009f, 0.0005f, false, 0, 0},
        {"option off", 10.0f, 9.0f, 10.0f, 9.0f, true, 0, 0},
    };
    CPanelWorld world;
    const StkHandle stk = world.Add("TW", "1101");
    for (const tagCASE& c : cases) {
        SetOptionValue(EOption::LimitHighlightOff, c.optionOff ? 1.0f : 0.0f);
        tagQUOTE_BED bed(stk, 8);
        bed.quote.fPrevClose = 9.5f;
        bed.quote.fLimitUp = c.limitUp;
        bed.quote.fLimitDown = c.limitDown;
        bed.quote.fHigh = c.high;
        bed.quote.fLow = c.low;
        DrawQuoteFields(bed.draw);
        // The high sits in row 2, the low in the striped row 3.
        const std::tuple<const char*, int, COLORREF> items[] = {{"最高", c.highLimit, bed.draw.crBack},
                                                                {"最低", c.lowLimit, ChartColor(CLR_LIST_BACK2)}};
        for (const auto& [label, limit, cellBack] : items) {
            const tagCHART_TEXT* value = bed.After(label);
            ASSERT_TRUE(value) << c.what;
            const COLORREF mark = ChartColor(limit < 0 ? CLR_LIST_FALL : CLR_LIST_RISE);
            // Inverted: the text takes the cell's background, the value's box the limit colour.
            EXPECT_EQ(value->colour == cellBack, limit != 0) << c.what << " " << label;
            EXPECT_EQ(bed.CountIn(value->rect, mark) > 250, limit != 0) << c.what << " " << label;
        }
    }
    SetOptionValue(EOption::LimitHighlightOff, 0.0f);
}

// Odd rows are striped in "列表背景2"; on the recall background, and when printing, none is.
TEST(QuoteFields, TheRecallBackgroundHasNoStripes)
{
    CPanelWorld world;
    const StkHandle stk = world.Add("TW", "1101");
    for (const bool recall : {false, true}) {
        tagQUOTE_BED bed(stk, 8, ChartColor(recall ? CLR_RECALL_BACK : CLR_CHART_BACK));
        DrawQuoteFields(bed.draw);
        EXPECT_EQ(bed.CountIn(CRect(0, 16, 240, 32), ChartColor(CLR_LIST_BACK2)) > 1000, !recall);
        EXPECT_EQ(bed.CountIn(CRect(0, 0, 240, 16), ChartColor(CLR_LIST_BACK2)), 0);
        // The last row is never striped.
        EXPECT_EQ(bed.CountIn(CRect(0, 7 * 16, 240, 8 * 16), ChartColor(CLR_LIST_BACK2)), 0);
        if (recall)
            EXPECT_GT(bed.CountIn(CRect(0, 40, 240, 100), ChartColor(CLR_RECALL_BACK)), 1000);
    }
}

// ---- the books

// A market of depth 3: eight rows, the price rows in slots +3 .. -3 and nothing beyond.
TEST(OrderBook, ADepthOfThreeDrawsEightRowsAndFillsSlotsTwoToEight)
{
    CPanelWorld world;
    world.Market("TW").m_nDepth = 3;
    const StkHandle stk = world.Add("TW", "1101");
    tagQUOTE_BED bed(stk, 8);
    tagSTK_REPORT& q = bed.quote;
    q.fPrevClose = 10.0f;
    q.fLast = 10.05f;
    for (int k = 0; k < 3; ++k) {
        q.fBuyPrice[k] = 10.0f - 0.05f * static_cast<float>(k);
        q.fSellPrice[k] = 10.1f + 0.05f * static_cast<float>(k);
    }
    DrawOrderBook(bed.draw);
    const Labels expected = {"委比", "委差", "賣３", "賣２", "賣１", "現張", "買１", "買２", "買３"};
    EXPECT_EQ(bed.WordsIn(ChartColor(CLR_LABEL_TEXT)), expected);
    ASSERT_TRUE(bed.Find("買３"));
    EXPECT_EQ(bed.Find("買３")->rect.top, 7 * 16);
    std::vector<std::pair<int, float>> hits;
    for (int row = 0; row < 8; ++row) {
        float price = 0.0f;
        const int offset = bed.hits.HitTest(CPoint(60, row * 16 + 8), &price);
        hits.emplace_back(offset, price);
    }
    const std::vector<std::pair<int, float>> want = {{0, 0.0f},   {3, 10.2f},  {2, 10.15f}, {1, 10.1f},
                                                     {0, 10.05f}, {-1, 10.0f}, {-2, 9.95f}, {-3, 9.9f}};
    ASSERT_EQ(hits.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(hits[i].first, want[i].first) << i;
        EXPECT_FLOAT_EQ(hits[i].second, want[i].second) << i;
    }
}

// The balance bar under row 0: bids in "陽線" from the right after the asks in "陰線"; without any
// volume the line takes its place.
TEST(OrderBook, TheBalanceBarOrTheLineUnderRowZero)
{
    struct tagCASE {
        float bid, ask;  // volumes of level 1
        int upLength, downLength;
    };
    // The bar is 232 pixels: 150 of 200 rounds to 174, 50 of 200 to 58.
    const tagCASE cases[] = {{150, 50, 174, 58}, {0, 0, 0, 0}};
    CPanelWorld world;
    world.Market("TW").m_nDepth = 3;
    const StkHandle stk = world.Add("TW", "1101");
    for (const tagCASE& c : cases) {
        tagQUOTE_BED bed(stk, 8);
        bed.quote.fBuyVolume[0] = c.bid;
        bed.quote.fSellVolume[0] = c.ask;
        DrawOrderBook(bed.draw);
        const CRect bar(0, 15, 240, 16);  // the upper pixel row of the bar
        EXPECT_EQ(bed.CountIn(bar, ChartColor(CLR_UP_BAR)), c.upLength) << c.bid;
        EXPECT_EQ(bed.CountIn(bar, ChartColor(CLR_DOWN_BAR)), c.downLength) << c.bid;
        if (c.upLength > 0) {
            // Asks come first from the right edge (x 238), deepest first: levels 3 and 2 without
            // volume leave their one-pixel gaps, level 1 ends at 235, the best bid follows it.
            EXPECT_NE(bed.canvas.At(236, 15), ChartColor(CLR_DOWN_BAR));
            EXPECT_EQ(bed.canvas.At(235, 15), ChartColor(CLR_DOWN_BAR));
            EXPECT_EQ(bed.canvas.At(236 - c.downLength, 15), ChartColor(CLR_DOWN_BAR));
            EXPECT_EQ(bed.canvas.At(236 - c.downLength - 2, 15), ChartColor(CLR_UP_BAR));
        }
        const int lined = bed.canvas.CountIf([&](int x, int y) { return y == 16 && bed.canvas.At(x, y) == RGB(0, 0, 0); });
        EXPECT_EQ(lined > 200, c.upLength == 0) << c.bid;
    }
}

// Stripes count from the deepest ask and from the best bid, and the cells' backgrounds follow
// them at every depth: an unstriped row holds no "列表背景2" at all.
TEST(OrderBook, CellBackgroundsFollowTheStripesAtEveryDepth)
{
    CPanelWorld world;
    const StkHandle stk = world.Add("TW", "1101");
    for (int n = 1; n <= 5; ++n) {
        world.Market("TW").m_nDepth = n;
        tagQUOTE_BED bed(stk, 2 * n + 2);
        for (int k = 0; k < n; ++k) {
            SetReportFloat(bed.quote, kBidPriceField[k], 10.0f - 0.1f * static_cast<float>(k));
            SetReportFloat(bed.quote, kAskPriceField[k], 10.1f + 0.1f * static_cast<float>(k));
        }
        DrawOrderBook(bed.draw);
        for (int row = 1; row <= 2 * n + 1; ++row) {
            const bool ask = row <= n, bid = row >= n + 2;
            const bool striped = (ask && (row - 1) % 2 == 1) || (bid && (row - n - 2) % 2 == 1);
            const int stripe = bed.CountIn(CRect(0, row * 16, 240, (row + 1) * 16), ChartColor(CLR_LIST_BACK2));
            if (striped)
                EXPECT_GT(stripe, 238 * 14 * 2 / 3) << n << " " << row;
            else
                EXPECT_EQ(stripe, 0) << n << " " << row;
        }
    }
}

// Prices and volumes of the book: market orders at the best levels, shortened volumes in "HK".
TEST(OrderBook, MarketOrderPricesAndShortenedVolumes)
{
    struct tagCASE {
        const char* market;
        int field;
        float value;
        const char* text;
        bool same;  // shown as the text, else anything but it
    };
    const tagCASE cases[] = {
        {"TW", 34, -1000000.0f, "市價", true}, {"TW", 34, -999990.0f, "市價", false},
        {"TW", 28, 1000000.0f, "市價", true},  {"TW", 28, 999990.0f, "市價", false},
        {"HK", 31, 12500.0f, "12.5K", true},   {"HK", 31, 12000.0f, "12K", true},
        {"HK", 31, 999.0f, "999", true},       {"HK", 25, 2500000.0f, "2.5M", true},
        {"HK", 25, 12340.0f, "12.34K", true},  {"TW", 31, 12500.0f, "12.5K", false},
    };
    CPanelWorld world;
    world.Market("TW").m_nDepth = world.Market("HK").m_nDepth = 3;
    int serial = 0;
    for (const tagCASE& c : cases) {
        tagQUOTE_BED bed(world.Add(c.market, "90" + std::to_string(++serial)), 8);
        SetReportFloat(bed.quote, c.field, c.value);
        DrawOrderBook(bed.draw);
        // The level's label, its price, then its volume unlabelled.
        const bool ask = c.field == 34 || c.field == 31;
        const tagCHART_TEXT* price = bed.After(ask ? "賣１" : "買１");
        ASSERT_TRUE(price) << c.field;
        const tagCHART_TEXT* shown = c.field == 34 || c.field == 28 ? price : price + 1;
        EXPECT_EQ(shown->text == c.text, c.same) << c.market << " " << c.value << " " << shown->text;
    }
}

// An index shows its market's statistics; a custom index draws nothing in either book.
TEST(OrderBook, IndicesShowTheMarketStatisticsAndCustomIndicesNothing)
{
    CPanelWorld world;
    tagQUOTE_BED index(world.Add("TW", "1000", STK_FLAG_INDEX), 6);
    index.quote.fBuyVolume[1] = 12;    // limit-up members
    index.quote.fSellVolume[1] = -1;   // not published
    DrawOrderBook(index.draw);
    ASSERT_FALSE(index.texts.empty());
    EXPECT_EQ(index.texts[0].text, "集中市場股票統計");
    EXPECT_EQ(index.WordsIn(ChartColor(CLR_LABEL_TEXT)),
              (Labels{"五檔委買", "五檔委賣", "五檔委比", "漲停家數", "跌停家數"}));
    EXPECT_EQ(index.After("漲停家數")->text, "12");
    EXPECT_EQ(index.After("跌停家數")->text, "-");

    const StkHandle custom = world.Add("TW", "1001", STK_FLAG_INDEX | STK_FLAG_CUSTOM_INDEX);
    for (auto* draw : {&DrawOrderBook, &DrawTrialBook}) {
        tagQUOTE_BED bed(custom, 10);
        draw(bed.draw);
        EXPECT_TRUE(bed.texts.empty());
        EXPECT_EQ(bed.canvas.Count(kWhite), 240 * 160);
    }
}

// The trial book: the trial price and volume between the levels inside three dotted frames that
// leave the last two rows (the empty one and the last trade) outside.
TEST(TrialBook, TheProvisionalFiguresSitInsideThreeDottedFrames)
{
    CPanelWorld world;
    world.Market("TW").m_nDepth = 3;
    const StkHandle stk = world.Add("TW", "1101");
    tagQUOTE_BED bed(stk, 10);
    bed.draw.rc = CRect(0, 3, 240, 3 + 10 * 15);  // depth 3: 2 x 3 + 4 rows of 15, room above for the frames
    tagSTK_REPORT& q = bed.quote;
    q.nBookTime = 91500;
    q.fPrevClose = 10.0f;
    q.fBookPrice = 10.2f;
    q.fBookVolume = 321.0f;
    q.fLast = 10.1f;
    DrawTrialBook(bed.draw);
    const int R = 15, top = 3;
    const tagCHART_TEXT* head = bed.Find("試撮價量");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->colour, ChartColor(CLR_INFO_TEXT));
    EXPECT_EQ(bed.After("試撮")->text, stk->FormatFieldTo(57, &q));
    EXPECT_EQ(bed.After("量")->text, "321");
    EXPECT_EQ(bed.Find("試撮")->rect.top, top + 4 * R);
    // The last trade runs 4 pixels wider than the narrowed cells, in the last row.
    const tagCHART_TEXT* last = bed.Find("最新");
    ASSERT_TRUE(last);
    EXPECT_EQ(last->rect, CRect(3, top + 9 * R, 120 - 8, top + 10 * R));
    EXPECT_EQ(last->colour, ChartColor(CLR_STK_NAME));
    float price = 0.0f;
    EXPECT_EQ(bed.hits.HitTest(CPoint(1, top + 9 * R + 5), &price), 0);
    EXPECT_FLOAT_EQ(price, 10.1f);
    // The frames' dots lie in the three columns left of the narrowed area, from 3 pixels above
    // the block to 6 pixels into the empty row; the last trade's row has none.
    auto dotted = [&](int y0, int y1) {
        return bed.canvas.CountIf([&](int x, int y) { return x < 3 && y >= y0 && y < y1 && bed.canvas.At(x, y) != kWhite; });
    };
    EXPECT_GT(dotted(0, top + 8 * R), 3 * 8 * R / 3);
    EXPECT_EQ(dotted(top + 8 * R + 6, top + 9 * R), 0);
    EXPECT_EQ(dotted(top + 9 * R + 1, top + 10 * R), 0);
}

}  // namespace
