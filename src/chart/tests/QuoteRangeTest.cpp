/*
 * Feeds QuoteRange one quote report per table row and compares the two bounds it returns. Each row
 * gives the closing, last, high and low prices plus a sparse book, and the loop turns these into a
 * fresh tagSTK_REPORT. Book levels are spread over two pairs of arrays.
 */
#include "chart/QuoteRange.h"

#include <gtest/gtest.h>

#include "BaseObject/StkReport.h"

TEST(QuoteRange, AroundThePreviousCloseTheBookAndTheDay)
{
    struct tagBOOK {
        int level;  // 0..4
        float price;
    };
    // The bounds lie evenly round a centre, and the widest need wins. With asks only, 51.5 is 1.5
    // from 50, so the low mirrors it at 48.5. With two decimals the half-width is at least 0.1,
    // hence 0.02 gives -0.08 to 0.12.
    const struct {
        const char* name;
        float prevClose, last, volume, high, low;
        int decimals;
        std::vector<tagBOOK> bids, asks;
        float lo, hi;
    } cases[] = {
        {"no trade, no book", 50, 0, 0, 0, 0, 2, {}, {}, 49.5f, 50.5f},
        {"minimum half-width", 0.02f, 0, 0, 0, 0, 2, {}, {}, -0.08f, 0.12f},
        {"no decimals", 50, 0, 0, 0, 0, 0, {}, {}, 40, 60},
        {"bids only: the deepest", 50, 0, 0, 0, 0, 2, {{0, 49.8f}, {4, 49.0f}}, {}, 49, 51},
        {"asks only", 50, 0, 0, 0, 0, 2, {}, {{0, 50.2f}, {2, 51.5f}}, 48.5f, 51.5f},
        {"both sides", 50, 0, 0, 0, 0, 2, {{1, 49.0f}}, {{3, 50.6f}}, 49, 51},
        {"traded: the day's range", 50, 52, 100, 53, 49.5f, 2, {}, {}, 47, 53},
        {"no previous close: the last price", 0, 20, 10, 20, 20, 2, {}, {}, 19.8f, 20.2f},
        {"nothing: the book's middle", 0, 0, 0, 0, 0, 2, {{0, 9}}, {{0, 11}}, 9, 11},
    };
    for (const auto& c : cases) {
        tagSTK_REPORT q{};
        q.fPrevClose = c.prevClose;
        q.fLast = c.last;
        q.fVolume = c.volume;
        q.fHigh = c.high;
        q.fLow = c.low;
        for (const tagBOOK& b : c.bids) {
            // Levels 0 to 2 index the first array and 3 to 4 the second, so level 4 lands in
            // fBuyPrice45[1].
            float* price = b.level < 3 ? &q.fBuyPrice[b.level] : &q.fBuyPrice45[b.level - 3];
            float* volume = b.level < 3 ? &q.fBuyVolume[b.level] : &q.fBuyVolume45[b.level - 3];
            *price = b.price;
            *volume = 5;
        }
        for (const tagBOOK& a : c.asks) {
            float* price = a.level < 3 ? &q.fSellPrice[a.level] : &q.fSellPrice45[a.level - 3];
            float* volume = a.level < 3 ? &q.fSellVolume[a.level] : &q.fSellVolume45[a.level - 3];
            *price = a.price;
            *volume = 5;
        }
        float lo = 0;
        float hi = 0;
        QuoteRange(q, c.decimals, lo, hi);
        EXPECT_NEAR(lo, c.lo, 1e-4) << c.name;
        EXPECT_NEAR(hi, c.hi, 1e-4) << c.name;
    }
}
