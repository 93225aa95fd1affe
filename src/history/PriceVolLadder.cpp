// CPriceVolData as the order-book ladder: the quote's levels and, on each side, the nearest
// prices beyond them that the latest book snapshots offered.
#include <algorithm>
#include <cfloat>
#include <cstring>

#include "BaseObject/HisData.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "history/HisBarOptions.h"
#include "history/PriceVolData.h"

namespace {

constexpr float kSamePrice = 0.0001f;
constexpr float kBeyond = 0.00001f;
constexpr float kMinBookVolume = 0.1f;
constexpr int kQuotedLevels = 5;
constexpr int kClearedLevels = 20;
constexpr int kDefaultBookDepth = 10;

// The depth option, kept within what the options page accepts; below 1: 10.
int BookDepth()
{
    const int depth = std::clamp(GetHisBarOptions().nBookDepth, 0, kMaxBookDepth);
    return depth < 1 ? kDefaultBookDepth : depth;
}

// Works outward from the best prices, bid and ask in turn. The order matters: AddLadderLevel
// accepts only prices outside those already held, so a farther level entered first would shut out
// the nearer ones.
void AddQuoteLevels(const tagSTK_REPORT& quote, int depth, CPriceVolData& ladder)
{
    const int levels = std::min(depth, kQuotedLevels);
    for (int i = 0; i < levels; ++i) {
        const float bid = GetReportFloat(quote, kBidPriceField[i]);
        const float ask = GetReportFloat(quote, kAskPriceField[i]);
        // Bids are numbered -1, -2 and on downward, asks 1, 2 and on upward; a price of zero is an
        // empty level and is left out.
        if (bid > FLT_MIN) ladder.AddLadderLevel(bid, GetReportFloat(quote, kBidVolumeField[i]), -(i + 1));
        if (ask > FLT_MIN) ladder.AddLadderLevel(ask, GetReportFloat(quote, kAskVolumeField[i]), i + 1);
    }
}

// One snapshot's levels beyond the ladder on each side that has not reached the depth.
void AddSnapshotLevels(const tagHISDATA_EXT& ext, int n, CPriceVolData& ladder, int& bidReach, int& askReach)
{
    // A reach is the index of the outermost level that snapshots have added on its side; at the
    // depth n that side is finished.
    for (int i = 0; i < kQuotedLevels && bidReach > -n; ++i) {
        const float price = ext.fBuyPrice[i];
        // The bound is read again for each level, since every addition moves it outward.
        if (price > kSamePrice && ext.fBuyVolume[i] > kMinBookVolume && price < ladder.GetFirstBound() - kBeyond)
            if (const int index = ladder.AddLadderLevel(price, ext.fBuyVolume[i], 0)) bidReach = index;
    }
    for (int i = 0; i < kQuotedLevels && askReach < n; ++i) {
        const float price = ext.fSellPrice[i];
        if (price > ladder.GetSecondBound() + kBeyond && ext.fSellVolume[i] > kMinBookVolume)
            if (const int index = ladder.AddLadderLevel(price, ext.fSellVolume[i], 0)) askReach = index;
    }
}

}  // namespace

void CPriceVolData::ClearLadder()
{
    const size_t cleared = std::min(m_levels.size(), static_cast<size_t>(kClearedLevels));
    // Only the first records are wiped; a level further on is zeroed by InsertLevel when it is
    // taken.
    std::fill(m_levels.begin(), m_levels.begin() + static_cast<std::ptrdiff_t>(cleared), tagPRICE_LEVEL{});
    m_nCount = 0;
    m_fMaxVolume = 0;
    m_fFirstBound = m_fSecondBound = 0;
}

int CPriceVolData::AddLadderLevel(float price, float volume, int index)
{
    // The ladder never grows: the depth option keeps it far inside the first room.
    if (m_nCount >= GetCapacity()) return 0;
    const int n = BookDepth();
    int at = 0;
    if (m_nCount == 0) {
        // The first level is both the lowest and the highest price, and later ones are judged
        // against these two bounds.
        m_fFirstBound = m_fSecondBound = price;
    } else if (price > m_fSecondBound + kSamePrice) {
        if (index == 0) {
            // The outermost level's index is kept in fShare, so the next follows from it: with 5
            // at the top the new level gets 6, or is refused when n is 5.
            index = static_cast<int>(m_levels[0].fShare) + 1;
            if (index > n) return 0;
        }
        m_fSecondBound = price;
    } else if (price < m_fFirstBound - kSamePrice) {
        if (index == 0) {
            // The mirror image for bids: below a lowest level of -5 comes -6, refused when n is 5.
            index = static_cast<int>(m_levels[static_cast<size_t>(m_nCount - 1)].fShare) - 1;
            if (index < -n) return 0;
        }
        m_fFirstBound = price;
        // The lowest price goes behind the last level and the highest to the front, so the
        // descending order holds without a search.
        at = m_nCount;
    } else {
        // A price between the bounds is dropped. Once a snapshot has added 9.90 below a lowest bid
        // of 9.96, an older snapshot's 9.93 no longer gets in.
        return 0;
    }
    // Cannot fail for want of memory, as the capacity check above leaves room for one more record.
    InsertLevel(at, price);
    tagPRICE_LEVEL& level = m_levels[static_cast<size_t>(at)];
    level.fVolume = volume;
    level.fShare = static_cast<float>(index);
    if (volume > m_fMaxVolume) m_fMaxVolume = volume;
    return index;
}

void CalcOrderBookLadder(const StkHandle& stk, const CStkHisData* tickBars, CPriceVolData& ladder)
{
    ladder.ClearLadder();
    if (!stk) return;
    const int n = BookDepth();
    const CStkMarketBase* market = stk->GetMarket();
    // The quote goes in first because its levels set the bounds that the snapshots have to lie
    // beyond. Without a market three levels a side are used.
    AddQuoteLevels(stk->CopyReport(), market ? market->GetEntrustDepth() : 3, ladder);
    // Without a quoted level there is no middle to estimate the book from.
    if (ladder.GetCount() == 0 || !tickBars || !tickBars->HasExtData() || tickBars->IsEmpty()) return;
    int bidReach = 0;
    int askReach = 0;
    // Runs from the newest bar back, so the latest snapshot offering a price beyond the ladder
    // supplies its volume, and stops once both sides have reached the depth.
    for (int i = tickBars->GetCount() - 1; i >= 0 && (bidReach > -n || askReach < n); --i)
        AddSnapshotLevels(tickBars->GetExtData()[i], n, ladder, bidReach, askReach);
}
