/*
 * Works out a range centred on one price from a single quote. QuoteRange first chooses the centre,
 * then takes bounds from the book and the day's extremes, and finally extends both sides by the
 * larger distance so that the centre stays in the middle.
 */
#include "chart/QuoteRange.h"

#include <algorithm>

#include "BaseObject/StkReport.h"

namespace {

constexpr int kBookLevels = 5;

// Two decimals give 0.1; a count outside 0 to 4 gives the smallest width.
float MinimumHalfWidth(int nDecimals)
{
    static constexpr float kWidths[] = {10.0f, 1.0f, 0.1f, 0.01f, 0.001f};
    return nDecimals >= 0 && nDecimals < 5 ? kWidths[nDecimals] : 0.001f;
}

struct tagLEVEL {
    float price;
    float volume;
};

tagLEVEL BidLevel(const tagSTK_REPORT& q, int i)
{
    return i < 3 ? tagLEVEL{q.fBuyPrice[i], q.fBuyVolume[i]} : tagLEVEL{q.fBuyPrice45[i - 3], q.fBuyVolume45[i - 3]};
}

tagLEVEL AskLevel(const tagSTK_REPORT& q, int i)
{
    return i < 3 ? tagLEVEL{q.fSellPrice[i], q.fSellVolume[i]} : tagLEVEL{q.fSellPrice45[i - 3], q.fSellVolume45[i - 3]};
}

// The price of the deepest level with a volume; false when no level has one.
template <class Level>
bool DeepestPrice(const tagSTK_REPORT& q, Level level, float& price)
{
    // Searches from the outermost level inwards and skips levels with zero volume; price is left
    // unchanged when none is found.
    for (int i = kBookLevels - 1; i >= 0; --i) {
        const tagLEVEL l = level(q, i);
        if (l.volume != 0.0f) {
            price = l.price;
            return true;
        }
    }
    return false;
}

}  // namespace

void QuoteRange(const tagSTK_REPORT& q, int nDecimals, float& fLow, float& fHigh)
{
    const float w = MinimumHalfWidth(nDecimals);
    const bool traded = q.fLast != 0.0f || q.fVolume > 0.0f;
    float c = q.fPrevClose;
    // Mode 1 takes in the day's high and low, mode 2 does not, and mode 0 means no centre is known
    // yet.
    int mode = traded ? 1 : 2;
    if (q.fPrevClose == 0.0f) {
        c = traded ? q.fLast : 0.0f;
        mode = traded ? 1 : 0;
    }
    float high = 10.0f;
    float low = -10.0f;
    const bool asks = DeepestPrice(q, AskLevel, high);
    const bool bids = DeepestPrice(q, BidLevel, low);
    if (mode == 0 && (asks || bids)) {
        mode = 2;
        // The centre comes from the first level's prices, while the bounds come from the deepest.
        c = bids && asks ? (q.fBuyPrice[0] + q.fSellPrice[0]) / 2 : bids ? q.fBuyPrice[0] : q.fSellPrice[0];
    }
    const float up = c * 1.01f;
    const float down = c * 0.99f;
    if (!bids && !asks) {
        low = down;
        high = up;
    } else if (!asks) {
        // Below zero the 1% steps swap sides: for -100, up is -101 and down is -99, so down is the
        // higher one.
        high = c <= 0 ? down : up;
    } else if (!bids) {
        low = c <= 0 ? up : down;
    }
    if (mode == 1) {
        low = std::min(low, q.fLow);
        high = std::max(high, q.fHigh);
    }
    // With centre 100, low 97, high 101 and w 0.1, half is 3 and the range runs from 97 to 103.
    const float half = std::max({high - c, c - low, w});
    fLow = c - half;
    fHigh = c + half;
}
