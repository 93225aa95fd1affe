// CPriceVolData: price levels of one security in descending price order, filled by one of three
// builders: the day's traded volume per price (with its buyer-initiated part, each level's
// share and, for contracts with open interest, the split into opening and closing volume), the
// open/close table of a futures contract, and the order-book ladder (the quote's levels with
// the nearer prices earlier book snapshots offered beyond them). Owned by the window that shows
// it and built on that window's thread; no copies.
#pragma once

#include <memory>
#include <vector>

#include "BaseObject/StkArray.h"

class CStkHisData;
class CStkTickData;

// One level; the fields after the price mean what the builder makes of them.
struct tagPRICE_LEVEL {
    float fPrice;
    float fShare;       // distribution: percent of the day's volume; ladder: the level's index
    float fVolume;      // open/close table: opening volume
    float fBuyVolume;   // open/close table: closing volume
    float fLongOpen;    // opening volume of buyer-initiated trades
    float fLongClose;   // closing volume of seller-initiated trades
    float fShortOpen;   // opening volume of seller-initiated trades
    float fShortClose;  // closing volume of buyer-initiated trades
};
static_assert(sizeof(tagPRICE_LEVEL) == 32);

constexpr int kPriceLevelStep = 800;  // levels allocated at first and added by each growth
constexpr int kMaxBookDepth = 30;     // ladder levels a side at most

class CPriceVolData {
public:
    CPriceVolData();
    virtual ~CPriceVolData();
    CPriceVolData(const CPriceVolData&) = delete;
    CPriceVolData& operator=(const CPriceVolData&) = delete;

    // The level of the price (found or inserted) takes the volume, with buyer its buyer part and
    // with split the opening and closing volume on the trade's side. 1 for a new level, 0 for
    // an existing one, -1 when the table could not grow (nothing changed).
    int AddLevel(float price, float volume, bool buyer, bool split, float openVolume, float closeVolume);
    // The distribution of the ticks' volume; false, the table empty, when it could not grow.
    bool BuildFromTicks(const CStkTickData& ticks, bool split);
    // 1 new level, 0 existing one, -1 when the table could not grow.
    int AddOpenCloseLevel(float price, float openVolume, float closeVolume);
    // The open/close table of the ticks; false, the table empty, when it could not grow.
    bool BuildOpenCloseFromTicks(const CStkTickData& ticks);
    // A ladder level above the highest or below the lowest price held; index 0 takes the next
    // index out from the middle. The index given; 0 when nothing was added (inside the ladder,
    // beyond the depth, or the ladder full).
    int AddLadderLevel(float price, float volume, int index);
    // The clear of a new ladder build: no levels, no largest volume, no bounds.
    void ClearLadder();

    int GetCount() const { return m_nCount; }
    int GetCapacity() const { return static_cast<int>(m_levels.size()); }
    const tagPRICE_LEVEL& operator[](int i) const { return m_levels[static_cast<size_t>(i)]; }
    float GetTotalVolume() const { return m_fTotalVolume; }
    float GetMaxVolume() const { return m_fMaxVolume; }
    float GetMaxPrice() const { return m_fMaxPrice; }
    // Open/close table: the largest opening and closing volume; ladder: the lowest and highest
    // price held.
    float GetFirstBound() const { return m_fFirstBound; }
    float GetSecondBound() const { return m_fSecondBound; }
    float GetLongOpen() const { return m_fLongOpen; }
    float GetLongClose() const { return m_fLongClose; }
    float GetShortOpen() const { return m_fShortOpen; }
    float GetShortClose() const { return m_fShortClose; }

private:
    // The level of the price, or -1 with at the insertion point.
    int FindLevel(float price, int& at) const;
    // A zeroed level with the price at the position; false when the table could not grow.
    bool InsertLevel(int at, float price);
    void Empty();
    void FinishDistribution(float total);

    std::vector<tagPRICE_LEVEL> m_levels;  // the allocated records; m_nCount in use
    int m_nCount = 0;
    mutable int m_nLastFound = 0;  // where FindLevel found a price last
    float m_fTotalVolume = 0;
    float m_fMaxVolume = 0;
    float m_fMaxPrice = 0;
    float m_fFirstBound = 0;
    float m_fSecondBound = 0;
    float m_fLongOpen = 0;
    float m_fLongClose = 0;
    float m_fShortOpen = 0;
    float m_fShortClose = 0;
};

// The security's ladder from its quote and the book snapshots of its per-tick bars (with their
// extensions; may be null), at most the order-book estimate depth levels a side.
void CalcOrderBookLadder(const StkHandle& stk, const CStkHisData* tickBars, CPriceVolData& ladder);
