// CStkDrvOrderStat: the order statistics of one security as the driver link fills them: the
// book's minute array (one 36-byte record per minute slot of the trading day, a skipped minute
// holding a copy of the minute before), its current record, snapshot and marks. A market index
// keeps its statistics in its market's book. Made for one packet on the user-interface thread;
// the book itself is the history store's (reached through CStkHisLink), the security and its
// market must outlive the object.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "BaseObject/StkArray.h"
#include "history/Entrust.h"
#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"

class CStkHisLink;
class CStkMarket;

#pragma pack(push, 1)
// One order-statistics entry of the driver (kinds 11 and 13): date yyyymmdd, time hhmmss, then
// a, b buy and sell order counts, c, d buy and sell volumes, e traded order count, f traded
// volume, g and h the two parts of the traded order count.
struct tagV6_ENTRUST_STAT {
    std::int32_t nDate;
    std::int32_t nTime;
    std::int32_t nValue[8];
};
#pragma pack(pop)
static_assert(sizeof(tagV6_ENTRUST_STAT) == 40 && offsetof(tagV6_ENTRUST_STAT, nValue) == 8);
static_assert(sizeof(tagV6_ENTRUST_STAT) == kEntrustSnapshotBytes);
// One minute of a book: its time and values 1 (buy volume), 2 (sell volume), 3 (traded volume),
// 4, 5 (buy and sell order counts), 6 (traded order count), 7 and 8 (its two parts).
using tagENTRUST_MINUTE = tagENTRUST;

// One minute of the first-generation order statistics (codes 266, 272) as the link converts it:
// the time and the book record's first six values.
struct tagDRV_MINUTE_STAT {
    time32_t time;
    std::int32_t nValues[6];
};
static_assert(sizeof(tagDRV_MINUTE_STAT) == 28);

// Kind 11 carries the market, the code and one entry.
constexpr std::size_t kV6EntrustHeadBytes = 16;
constexpr std::size_t kV6EntrustStatBytes = kV6EntrustHeadBytes + sizeof(tagV6_ENTRUST_STAT);
// Minutes a book holds.
constexpr int kEntrustCapacity = kEntrustInitialRecords;

class CStkDrvOrderStat {
public:
    // Takes the security's book (its market's for an index), made when missing.
    CStkDrvOrderStat(CStkMarket& market, const StkHandle& stk);
    CStkDrvOrderStat(const CStkDrvOrderStat&) = delete;
    CStkDrvOrderStat& operator=(const CStkDrvOrderStat&) = delete;

    // False when there is no book (no history store).
    bool IsValid() const { return m_pLink && m_pBook && m_pCurrent; }
    // The book record of an entry; none when a value does not fit the driver's 32-bit numbers
    // (the traded order count's two parts are added in 64 bits).
    static std::optional<tagENTRUST_MINUTE> Convert(const tagV6_ENTRUST_STAT& entry);

    // Kind 11: the current entry. Returns whether the array took it (then the windows are told);
    // a market index without an array asks for it instead (wantsRequest). An entry that does not
    // convert is logged and dropped.
    bool ApplyCurrent(const tagV6_ENTRUST_STAT& entry, bool& wantsRequest);
    // Kind 13: count entries at data (unaligned), at most kEntrustCapacity; true when the
    // array changed. An entry that does not convert keeps its minute as it was (a new minute
    // takes the one before it), and the list is logged once.
    bool ApplyList(const BYTE* data, int count);
    // Places one record in its minute slot, filling the minutes skipped since the last one;
    // false when it is ignored or finds no slot.
    bool Place(const tagENTRUST_MINUTE& record);
    // Code 266: merges the minutes (count of them, in order) into the array from its last
    // record on; the first may fill the opening record. open: the market's open; minutes
    // later than a day after now are skipped. True when the array changed.
    bool MergeMinutes(const tagDRV_MINUTE_STAT* minutes, int count, time32_t open, time32_t now);
    // Code 272: rewrites the array from the minute at the open (when the minutes have one) up
    // to, not including, the last; the minute at the open goes to the opening record when
    // useOpening. False when the book has no buffer to write.
    bool RewriteFromOpen(const tagDRV_MINUTE_STAT* minutes, int count, time32_t open, bool useOpening);
    // Writes the array back into the book.
    void Save();

    const std::vector<tagENTRUST_MINUTE>& GetRecords() const { return m_records; }

private:
    bool TakeOpening(const tagDRV_MINUTE_STAT& first, time32_t open);
    // The slot of a merged minute after the cursor's: the cursor's, the one after, or none
    // (the minute is skipped).
    std::optional<std::size_t> MergeSlot(std::size_t cursor, time32_t t, time32_t open) const;
    void SaveChanged();
    tagENTRUST_MINUTE GetCurrent() const;
    void SetCurrent(const tagENTRUST_MINUTE& record);

    StkHandle m_stk;
    CStkHisLink* m_pLink = nullptr;
    std::shared_ptr<CEntrust> m_pBook;
    BYTE* m_pCurrent = nullptr;             // the 36-byte current record beside the book
    std::vector<tagENTRUST_MINUTE> m_records;
};
