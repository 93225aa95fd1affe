// tagTICKDATA, one trade of a security as charts, the tick list and formulas read it, and
// CStkTickData, a growable array of them in time order. The array belongs to whoever asked for
// the ticks; it has no lock of its own: fill and read it on one thread or under the owner's lock.
#pragma once

#include <cstddef>

#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

#pragma pack(push, 1)
// A tick in memory (98 bytes, arrays stride 98). For an index security (kind code 0) bytes 16
// and 20 hold the bid and ask totals and bytes 56 and 58 two 16-bit counts, advances and
// declines; its other level bytes are left as they were in the buffer.
struct tagTICKDATA {
    time32_t time;        // seconds since 1970 UTC
    float fPrice;
    float fVolume;        // cumulative volume of the day after this trade
    float fAmount;        // cumulative amount; open interest for futures and options
    float fBidVolume[5];  // index: [0] bid total, [1] ask total
    float fAskVolume[5];
    float fBidPrice[5];   // best (highest) first; index: advance and decline counts in [0]
    float fAskPrice[5];   // best (lowest) first
    SHORT nSide;          // 0 none, 1 seller-initiated, 2 buyer-initiated
};
#pragma pack(pop)

static_assert(sizeof(tagTICKDATA) == 98);
static_assert(offsetof(tagTICKDATA, fPrice) == 4 && offsetof(tagTICKDATA, fVolume) == 8);
static_assert(offsetof(tagTICKDATA, fAmount) == 12 && offsetof(tagTICKDATA, fBidVolume) == 16);
static_assert(offsetof(tagTICKDATA, fAskVolume) == 36 && offsetof(tagTICKDATA, fBidPrice) == 56);
static_assert(offsetof(tagTICKDATA, fAskPrice) == 76 && offsetof(tagTICKDATA, nSide) == 96);

constexpr int kDefaultTickCapacity = 150003;
constexpr int kTickGrowStep = 100;
constexpr size_t kIndexAdvanceOffset = 56;  // uint16 advances, then uint16 declines

class CStkTickData {
public:
    // Capacity kDefaultTickCapacity, zero-filled.
    CStkTickData();
    // capacity <= 0: no buffer. A buffer that cannot be had leaves the array empty (capacity 0).
    explicit CStkTickData(int capacity);
    virtual ~CStkTickData();
    CStkTickData(const CStkTickData&) = delete;
    CStkTickData& operator=(const CStkTickData&) = delete;

    // Room for count ticks, in steps of 100: 0 when there was room, 1 when the buffer grew
    // (its new part not cleared), -1 when it could not (the array is then empty: no buffer).
    int Grow(int count);
    // n <= capacity; callers grow first.
    void SetCount(int n) { m_nCount = n; }
    int GetCount() const { return m_nCount; }
    int GetCapacity() const { return m_nCapacity; }
    // Ticks the last incremental load appended.
    int GetAdded() const { return m_nAdded; }
    void SetAdded(int added) { m_nAdded = added; }

    tagTICKDATA* GetData() { return m_pTicks; }
    const tagTICKDATA* GetData() const { return m_pTicks; }
    tagTICKDATA& operator[](int i) { return m_pTicks[i]; }
    const tagTICKDATA& operator[](int i) const { return m_pTicks[i]; }

    // The first tick at time; else with nearestBefore the last one before it, without it the
    // first one after it; -1 when there is none.
    int FindTime(time32_t time, int nearestBefore) const;

private:
    void Release();

    tagTICKDATA* m_pTicks = nullptr;  // C allocator, so that it can be reallocated
    int m_nCapacity = 0;
    int m_nAdded = 0;
    int m_nCount = 0;
};
