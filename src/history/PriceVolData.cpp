// CPriceVolData: the level search, the distribution and the open/close table. The ladder is in
// PriceVolLadder.cpp.
#include "history/PriceVolData.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <new>

#include "history/StkTickData.h"

namespace {

// Prices closer than this count as one level, since floats of the same quoted price need not be
// bit for bit equal.
constexpr float kSamePrice = 0.0001f;

// Looks only at the two low bits of nSide: the value 1 there is the seller's, while 0, 2 and 3 all
// count as the buyer's.
bool IsBuyerInitiated(const tagTICKDATA& tick)
{
    return (tick.nSide & 3) - 1 != 0;
}

}  // namespace

CPriceVolData::CPriceVolData() : m_levels(kPriceLevelStep, tagPRICE_LEVEL{}) {}

CPriceVolData::~CPriceVolData() = default;

int CPriceVolData::FindLevel(float price, int& at) const
{
    // Trade after trade the price mostly stays or moves a level: the last level found and its
    // neighbours are tried before the search.
    for (const int near : {m_nLastFound, m_nLastFound - 1, m_nLastFound + 1}) {
        // The range check also covers a remembered place left over from a longer table, because
        // Empty does not reset m_nLastFound.
        if (near >= 0 && near < m_nCount && std::fabs(price - m_levels[static_cast<size_t>(near)].fPrice) < kSamePrice) {
            m_nLastFound = near;
            return near;
        }
    }
    int low = 0;
    int high = m_nCount - 1;
    int mid = 0;
    while (low <= high) {
        mid = (low + high) / 2;
        const float levelPrice = m_levels[static_cast<size_t>(mid)].fPrice;
        if (std::fabs(price - levelPrice) < kSamePrice) {
            m_nLastFound = mid;
            return mid;
        }
        // Prices fall as the index rises, so a level dearer than the wanted price sends the search
        // to the higher indexes.
        if (levelPrice >= price) low = mid + 1;
        else high = mid - 1;
    }
    // The search ends beside the gap, and the last level probed decides the side. With levels
    // 10.3, 10.2, 10.1 and price 10.25 it probes 1, then 0; 10.3 is dearer, so the new level goes
    // in at 0 + 1 = 1. This keeps the descending order that the next search relies on.
    at = m_nCount == 0 ? 0 : mid + (m_levels[static_cast<size_t>(mid)].fPrice > price ? 1 : 0);
    return -1;
}

bool CPriceVolData::InsertLevel(int at, float price)
{
    // Growth comes before any iterator is taken, as resize may move the records. When memory runs
    // out the levels and the count are as before.
    if (m_nCount == GetCapacity()) {
        try {
            m_levels.resize(m_levels.size() + kPriceLevelStep, tagPRICE_LEVEL{});
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    const auto position = m_levels.begin() + at;
    // Shifts the levels from the insertion point one place back, starting at the end so that none
    // is overwritten before it has moved.
    std::move_backward(position, m_levels.begin() + m_nCount, m_levels.begin() + m_nCount + 1);
    *position = tagPRICE_LEVEL{};
    position->fPrice = price;
    ++m_nCount;
    m_nLastFound = at;
    return true;
}

int CPriceVolData::AddLevel(float price, float volume, bool buyer, bool split, float openVolume, float closeVolume)
{
    int at = 0;
    int found = FindLevel(price, at);
    const bool inserted = found < 0;
    if (inserted) {
        if (!InsertLevel(at, price)) return -1;
        if (volume > m_fMaxVolume) m_fMaxVolume = volume;
        found = at;
    }
    tagPRICE_LEVEL& level = m_levels[static_cast<size_t>(found)];
    level.fVolume += volume;
    if (buyer) level.fBuyVolume += volume;
    if (split) {
        (buyer ? level.fLongOpen : level.fShortOpen) += openVolume;
        (buyer ? level.fShortClose : level.fLongClose) += closeVolume;
    }
    return inserted ? 1 : 0;
}

void CPriceVolData::Empty()
{
    // The allocated records stay, old contents included; InsertLevel zeroes each one as it comes
    // back into use.
    m_nCount = 0;
    m_fTotalVolume = m_fMaxVolume = m_fMaxPrice = 0;
    m_fFirstBound = m_fSecondBound = 0;
    m_fLongOpen = m_fLongClose = m_fShortOpen = m_fShortClose = 0;
}

bool CPriceVolData::BuildFromTicks(const CStkTickData& ticks, bool split)
{
    Empty();
    if (ticks.GetCount() <= 0) return true;
    // Tick volume is a running total, so starting from 0 counts the whole volume of the first tick
    // as a trade. Its interest is also the starting interest, which splits that first trade
    // evenly: 20 traded gives 10 opening and 10 closing.
    float previousVolume = 0;
    float previousInterest = ticks[0].fAmount;
    float total = 0;
    for (int i = 0; i < ticks.GetCount(); ++i) {
        const tagTICKDATA& tick = ticks[i];
        const float d = tick.fVolume - previousVolume;
        previousVolume = tick.fVolume;
        // A tick that adds no volume makes no level. It leaves previousInterest as it was, so a
        // change of interest on such a tick goes into the split of the next trade.
        if (d <= FLT_MIN) continue;
        const bool buyer = IsBuyerInitiated(tick);
        float openVolume = 0;
        float closeVolume = 0;
        if (split) {
            // Opening and closing add up to d, and their difference is the change in open
            // interest: 10 traded with interest up by 4 gives (10 + 4) / 2 = 7 opening and 3
            // closing.
            openVolume = (d + tick.fAmount - previousInterest) / 2;
            closeVolume = d - openVolume;
            previousInterest = tick.fAmount;
        }
        if (AddLevel(tick.fPrice, d, buyer, split, openVolume, closeVolume) < 0) {
            Empty();
            return false;
        }
        if (split) {
            (buyer ? m_fLongOpen : m_fShortOpen) += openVolume;
            (buyer ? m_fShortClose : m_fLongClose) += closeVolume;
        }
        total += d;
    }
    FinishDistribution(total);
    return true;
}

// Shares of the total and the largest level, the highest price first among equals.
void CPriceVolData::FinishDistribution(float total)
{
    m_fTotalVolume = total;
    // AddLevel looks at the maximum only when it inserts a level, so it is found anew here from
    // the summed volumes.
    m_fMaxVolume = 0;
    m_fMaxPrice = 0;
    for (int i = 0; i < m_nCount; ++i) {
        tagPRICE_LEVEL& level = m_levels[static_cast<size_t>(i)];
        // The total is above zero whenever there is a level, because only increases above FLT_MIN
        // were added to both.
        level.fShare = level.fVolume / total * 100;
        if (level.fVolume > m_fMaxVolume) {
            m_fMaxVolume = level.fVolume;
            m_fMaxPrice = level.fPrice;
        }
    }
    // Reached only when no tick brought volume; the largest volume then reads 1 although there are
    // no levels.
    if (m_fMaxVolume < FLT_MIN) m_fMaxVolume = 1.0f;
}

// Uses the same search and order as the distribution, but fVolume sums the opening volume and
// fBuyVolume the closing volume.
int CPriceVolData::AddOpenCloseLevel(float price, float openVolume, float closeVolume)
{
    int at = 0;
    const int found = FindLevel(price, at);
    if (found >= 0) {
        m_levels[static_cast<size_t>(found)].fVolume += openVolume;
        m_levels[static_cast<size_t>(found)].fBuyVolume += closeVolume;
        return 0;
    }
    if (!InsertLevel(at, price)) return -1;
    m_levels[static_cast<size_t>(at)].fVolume = openVolume;
    m_levels[static_cast<size_t>(at)].fBuyVolume = closeVolume;
    return 1;
}

bool CPriceVolData::BuildOpenCloseFromTicks(const CStkTickData& ticks)
{
    Empty();
    if (ticks.GetCount() < 2) return true;
    // The first tick is only the baseline here: its own volume goes into no level, unlike in
    // BuildFromTicks.
    float previousVolume = ticks[0].fVolume;
    float previousInterest = ticks[0].fAmount;
    for (int i = 1; i < ticks.GetCount(); ++i) {
        const tagTICKDATA& tick = ticks[i];
        const float d = tick.fVolume - previousVolume;
        const float openVolume = (d + tick.fAmount - previousInterest) / 2;
        previousVolume = tick.fVolume;
        // Moves on with every tick, traded or not, so each split sees only the interest change
        // since the tick directly before it.
        previousInterest = tick.fAmount;
        if (d > FLT_MIN && AddOpenCloseLevel(tick.fPrice, openVolume, d - openVolume) < 0) {
            Empty();
            return false;
        }
    }
    // The bounds are taken after the last tick, when the sums of the levels are final.
    for (int i = 0; i < m_nCount; ++i) {
        const tagPRICE_LEVEL& level = m_levels[static_cast<size_t>(i)];
        if (level.fVolume > m_fFirstBound) m_fFirstBound = level.fVolume;
        if (level.fBuyVolume > m_fSecondBound) m_fSecondBound = level.fBuyVolume;
    }
    return true;
}
