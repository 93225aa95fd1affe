// CStkHisData: an array of bars (tagHISDATA) in ascending time order, with an optional parallel
// array of order-book extensions. It owns both blocks; growth is to the exact size asked for and
// an allocation failure leaves the array empty instead of throwing. Not thread-safe: one owner
// at a time (shared caches hand out copies).
#pragma once

#include <memory>

#include "BaseObject/HisData.h"
#include "BaseObject/StkReport.h"

class CStk;

class CStkHisData {
public:
    CStkHisData() = default;
    // count bars (none when count <= 0), zeroed; count = capacity; no extensions.
    CStkHisData(int count, int kind);
    // The whole source; owned, without an open-bar remainder.
    CStkHisData(const CStkHisData& other);
    CStkHisData& operator=(const CStkHisData&) = delete;
    virtual ~CStkHisData();

    // Capacity of at least count bars, extensions with it or none; the count stays. Returns the
    // bar block, null (capacity and count 0) when it could not be had.
    tagHISDATA* SetSize(int count, bool withExtensions);
    // Bars start..end (inclusive) of the source, or all of them when both are negative or
    // end < start; the range is cut to the source. Kind, ex-rights flags and open-bar remainder
    // come along; extensions when both arrays have them. A null or empty source gives count 0.
    void CopyFrom(const CStkHisData* source, int start = -1, int end = -1);
    // Appends n bars behind the last, growing to exactly count + n when short of room. Returns
    // the bars appended (0 when the room could not be had).
    int Append(const tagHISDATA* bars, int n);

    // Index of the bar in t's period of the kind (the array's own when negative); otherwise
    // the neighbour that takeEarlier asks for, or -1 (exactOnly: -1 unless it is in the period).
    int FindTime(time32_t t, int takeEarlier, int exactOnly, int kind = -1) const;
    // Price kind 1..4: open, high, low, close of bar index; 6..9 the same of bar index + 1 (0 at
    // the last bar); 0 and 5: the typical price of bar index or index + 1; else 0.
    float GetValue(int index, int priceKind) const;
    // The same with the typical price of typicalMode (tagSTK_OPTIONS::nTypicalPriceMode), for a
    // caller that reads the option once for many bars.
    float GetValue(int index, int priceKind, int typicalMode) const;
    // Lowest and highest close (useClose) or low and high of bars start..end; start < 0 is 0,
    // end < 0 or past the last bar the last one; an empty range leaves the outputs alone.
    void GetMinMax(float& low, float& high, int start, int end, bool useClose) const;
    // Statistics of bars start..end in quote-record layout (the range meanings of the words).
    void CalcRangeReport(tagSTK_REPORT* out, int start, int end, float floatShares,
                         const std::shared_ptr<CStk>& stk) const;

    tagHISDATA* GetData() { return m_pData; }
    const tagHISDATA* GetData() const { return m_pData; }
    tagHISDATA_EXT* GetExtData() { return m_pExt; }
    const tagHISDATA_EXT* GetExtData() const { return m_pExt; }
    bool HasExtData() const { return m_pExt != nullptr; }
    int GetCount() const { return m_nCount; }
    // At most the capacity; negative counts are 0.
    void SetCount(int count);
    int GetCapacity() const { return m_nCapacity; }
    bool IsEmpty() const { return m_nCount <= 0; }
    tagHISDATA& operator[](int i) { return m_pData[i]; }
    const tagHISDATA& operator[](int i) const { return m_pData[i]; }
    const tagHISDATA& Last() const { return m_pData[m_nCount - 1]; }

    int GetKind() const { return m_nKind; }
    void SetKind(int kind) { m_nKind = kind; }
    int GetSplitFlags() const { return m_nSplitFlags; }
    void SetSplitFlags(int flags) { m_nSplitFlags = flags; }
    bool IsOwned() const { return m_bOwned != 0; }
    void SetOwned(bool owned) { m_bOwned = owned ? 1 : 0; }
    int GetOpenRemainder() const { return m_nOpenRemainder; }
    void SetOpenRemainder(int minutes) { m_nOpenRemainder = minutes; }

private:
    void FreeBlocks();

    int m_nKind = 0;           // period kind 1..14, 0 unset
    int m_nCount = 0;
    tagHISDATA* m_pData = nullptr;
    tagHISDATA_EXT* m_pExt = nullptr;  // null, or m_nCapacity records: extension i of bar i
    int m_nCapacity = 0;
    int m_nSplitFlags = 0;     // which ex-rights adjustment produced the prices; 0 raw
    int m_bOwned = 1;          // only owned arrays are deleted by ReleaseHisData
    int m_nOpenRemainder = 0;  // source minutes the last built bar still lacks
};

// Deletes the array the holder points at when it is owned, and clears the holder.
void ReleaseHisData(CStkHisData** holder);

// Lays a copy of `other` on the time axis of `base` into *out (reused, or created with base's
// count and kind): the partner bar of each base period, or a flat gap bar at the close before
// it. Returns the first index holding a real bar; -1 when the arrays do not overlap (an
// existing output is left empty) or no bar lands (the output is released).
int MergeHisDataArrays(const CStkHisData* base, const CStkHisData* other, CStkHisData** out);

// Moves the int32 time at the head of each of count records (stride bytes apart) by hours:
// forward with add, and then cut to its day when truncateToDay; backward without add.
void ShiftRecordTimes(void* records, int stride, int count, int hours, bool add, bool truncateToDay);
