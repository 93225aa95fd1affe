/*
 * Loads a security's price bars of one kind from the market's table storage or from its block
 * files. LoadHisBars picks the table path for a security with a class binding and the block path
 * otherwise; DecodeKLineRecords is the table path alone. Neither takes the bar lock itself,
 * whereas LoadStoredHisData holds it around the load, then reports day bars out of order and
 * shifts the times. Both paths run inside ReadBars, which settles what becomes of the array when
 * nothing was read.
 */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "history/BlockRecords.h"
#include "history/HisBarOptions.h"
#include "history/HisBarStore.h"
#include "history/HisMarketFiles.h"
#include "history/HisStorageKinds.h"
#include "history/MarketStorage.h"
#include "BaseObject/PriceToFraction.h"
#include "platform/sys/UiService.h"
#include "storage/ChangeStamp.h"
#include "storage/Storage.h"
#include "storage/compress/StgRecords.h"

namespace {

constexpr const char* kDayOrderBroken = "[%s]日線數據時間錯亂或日期重複,\r\n請進[數據管理]執行清理!";
constexpr int kFirstBarKind = 3, kLastBarKind = 12, kFirstDayKind = 8;

// Where a bar kind is stored: its table kind, its block file, and the room added for the bars
// still to come today (minutes: the table path's or the block path's trading minutes).
struct BarPlace {
    int tableKind;
    int blockFile;
    int minuteDivisor;  // 0: a fixed room of 5
};

// Kinds 4 to 7 share one source and kinds 8 to 12 another. The bars come out as stored there;
// nothing here merges them into longer ones.
bool PlaceOf(int kind, BarPlace* place)
{
    if (kind < kFirstBarKind || kind > kLastBarKind)
        return false;
    if (kind == 3)
        *place = {kKindMin1, 2, 1};
    else if (kind < kFirstDayKind)
        *place = {kKindMin5, 1, 5};
    else
        *place = {kKindDay, 0, 0};
    return true;
}

int RoomFor(const BarPlace& place, int minutes)
{
    // For 270 trading minutes, kind 3 gets 270 extra bars, kinds 4 to 7 get 54 and day kinds get
    // 5. Negative minutes count as none.
    return place.minuteDivisor == 0 ? 5 : std::max(minutes, 0) / place.minuteDivisor;
}

// Room for want bars plus what today may add; day and longer bars keep a large enough array.
bool SizeBars(CStkHisData& bars, int kind, int want, int room)
{
    // For 100 day bars an array with room for 101 is kept; a smaller one is sized to 105.
    if (kind >= kFirstDayKind && bars.GetCapacity() >= want + 1)
        return true;
    return bars.SetSize(want + room, false) != nullptr;
}

void DropOrEmpty(std::unique_ptr<CStkHisData>& bars, bool made)
{
    if (made)
        bars.reset();
    else if (bars)
        bars->SetCount(0);
}

bool IsFuturesKind(int kind)
{
    return kind == STK_KIND_FUTURE || kind == STK_KIND_OPTION;
}

void SetCounts(tagHISDATA& bar, const stg::struKLINE& record, bool marketIndex)
{
    // An index bar keeps only the low 16 bits of each value, so 70000 would become 4464.
    if (marketIndex) {
        bar.counts.index.wAdvance = static_cast<WORD>(record.extra1 & 0xFFFF);
        bar.counts.index.wDecline = static_cast<WORD>(record.extra2 & 0xFFFF);
    } else {
        bar.counts.nTrades = record.count;
    }
}

tagHISDATA BarOfRecord(stg::struKLINE record, bool futures, bool settlement, bool marketIndex)
{
    // A record with neither high nor low becomes a flat bar at its close. This has to precede the
    // conversions below, which read the same fields.
    if (record.high == 0 && record.low == 0)
        record.open = record.high = record.low = record.close;
    tagHISDATA bar{};
    // Any stored key gives a time: the difference wraps instead of overflowing.
    const auto sinceEpoch = static_cast<LONGLONG>(static_cast<ULONGLONG>(record.key) - stg::kEpochStamp);
    // The difference is in microseconds: a key 86400000000 past kEpochStamp gives the time 86400.
    bar.time = static_cast<time32_t>(sinceEpoch / 1000000);
    bar.fOpen = PriceToFraction(record.open, record.format, 0);
    bar.fHigh = PriceToFraction(record.high, record.format, 0);
    bar.fLow = PriceToFraction(record.low, record.format, 0);
    bar.fClose = PriceToFraction(record.close, record.format, 0);
    bar.fVolume = static_cast<float>(record.volume);
    if (futures) {
        // A non-zero extra1 takes the place of the close, and the range is widened to hold it:
        // with high 105, low 98 and extra1 worth 106, both close and high become 106. A low of 0
        // counts as unset and takes the close too.
        if (record.extra1 != 0 && settlement) {
            bar.fClose = PriceToFraction(record.extra1, record.format, 0);
            if (bar.fClose > bar.fHigh)
                bar.fHigh = bar.fClose;
            if (bar.fClose < bar.fLow || bar.fLow == 0)
                bar.fLow = bar.fClose;
        }
        bar.fAmount = static_cast<float>(record.extra2);
    } else {
        bar.fAmount = static_cast<float>(record.amount);
    }
    SetCounts(bar, record, marketIndex);
    return bar;
}

bool IsMarketIndex(const CStk& stk)
{
    const CStkMarketBase* market = stk.GetMarket();
    // Compares the objects themselves, not their codes.
    return market && market->GetIndexStk().get() == &stk;
}

int LoadBlockBars(CStk& stk, std::unique_ptr<CStkHisData>& bars, int kind, int count, const BarPlace& place)
{
    CHisMarketFiles* files = GetHisFilesOf(stk);
    tagHIS_ENTRY entry;
    if (!files || !files->ReadEntry(stk, place.blockFile, false, &entry) || entry.nCount <= 0)
        return 0;
    // A count of zero or less asks for everything; 500 asked of an entry of 300 gives 300.
    const int want = count > 0 ? std::min(count, entry.nCount) : entry.nCount;
    if (!bars)
        bars = std::make_unique<CStkHisData>();
    bars->SetKind(kind);
    if (!SizeBars(*bars, kind, want, RoomFor(place, stk.GetTradeMinutes())))
        return 0;
    const int read = ReadBlockRecords(*entry.pFile, entry.head, entry.blocks.data(), bars->GetData(),
                                      sizeof(tagHISDATA), entry.nCount, want, -1);
    bars->SetCount(read);
    return read;
}

int ReadTableBars(CStk& stk, std::unique_ptr<CStkHisData>& bars, int kind, int count, const BarPlace& place)
{
    const std::shared_ptr<stg::CStorage> table = GetMarketStorage(GetStkMarketOf(stk), place.tableKind);
    if (!table)
        return 0;
    stg::ByteString bytes;
    const bool read = count > 0 ? table->ReadLast(stk.GetCode(), bytes, static_cast<DWORD>(count))
                                : table->ReadRange(stk.GetCode(), bytes, 0, stg::kAllKeys);
    const int n = static_cast<int>(bytes.size() / sizeof(stg::struKLINE));
    if (!read || n == 0)
        return 0;
    if (!bars)
        bars = std::make_unique<CStkHisData>(0, kind);
    if (!SizeBars(*bars, kind, n, RoomFor(place, stk.GetDayTradeMinutes())))
        return 0;
    const tagHIS_BAR_OPTIONS options = GetHisBarOptions();
    // Kind 8 has its own settlement option; all the other kinds share the second one.
    const bool settlement = kind == kFirstDayKind ? options.bDaySettlement : options.bOtherSettlement;
    const bool futures = IsFuturesKind(stk.GetKind());
    const bool marketIndex = IsMarketIndex(stk);
    int written = 0;
    for (int i = 0; i < n; ++i) {
        stg::struKLINE record;
        std::memcpy(&record, bytes.data() + static_cast<size_t>(i) * sizeof record, sizeof record);
        // Records without a key are skipped and the later ones close up, so fewer than n bars may
        // result. If none is left, the zero returned makes ReadBars treat it as an empty read.
        if (record.key == 0)
            continue;
        (*bars)[written++] = BarOfRecord(record, futures, settlement, marketIndex);
    }
    bars->SetCount(written);
    return written;
}

// Runs a read; when it gives nothing an array made for it is dropped and a caller's is emptied.
template <class Read>
int ReadBars(std::unique_ptr<CStkHisData>& bars, Read read)
{
    // Noted before the read, since the read itself may create the array.
    const bool made = !bars;
    const int n = read();
    if (n <= 0)
        DropOrEmpty(bars, made);
    return std::max(n, 0);
}

// Day bars keep only their day; false when the days do not rise (the bars stay as they are).
bool CutToDays(CStkHisData& bars)
{
    // All times are cut before any are compared, so bars at 90000 and 100000 both become 86400 and
    // show up as a repeated day. The cut times remain even when the result is false.
    for (int i = 0; i < bars.GetCount(); ++i)
        bars[i].time -= bars[i].time % 86400;
    for (int i = 1; i < bars.GetCount(); ++i)
        if (bars[i].time <= bars[i - 1].time)
            return false;
    return true;
}

void ReportDayOrder(const CStk& stk)
{
    char text[512];
    std::snprintf(text, sizeof text, kDayOrderBroken, stk.GetName().c_str());
    AfxMessageBox(text);
}

}  // namespace

int DecodeKLineRecords(CStk& stk, std::unique_ptr<CStkHisData>& bars, int kind, int count)
{
    BarPlace place{};
    if (!PlaceOf(kind, &place))
        return ReadBars(bars, [] { return 0; });
    return ReadBars(bars, [&] { return ReadTableBars(stk, bars, kind, count, place); });
}

int LoadHisBars(CStk& stk, std::unique_ptr<CStkHisData>& bars, int kind, int count)
{
    BarPlace place{};
    if (!PlaceOf(kind, &place))
        return ReadBars(bars, [] { return 0; });
    if (stk.HasClassBinding())
        return DecodeKLineRecords(stk, bars, kind, count);
    return ReadBars(bars, [&] { return LoadBlockBars(stk, bars, kind, count, place); });
}

std::unique_ptr<CStkHisData> LoadStoredHisData(const StkHandle& stk, int kind, int count)
{
    if (!stk)
        return nullptr;
    std::unique_ptr<CStkHisData> bars;
    bool ordered = true;
    {
        std::lock_guard<std::mutex> guard(GetHisBarLock());
        if (LoadHisBars(*stk, bars, kind, count) < 1)
            return nullptr;
        if (kind == kFirstDayKind)
            ordered = CutToDays(*bars);
    }
    // The message waits until the lock is released, so an open box does not hold up other loads.
    // The bars are still returned.
    if (!ordered)
        ReportDayOrder(*stk);
    // The shift follows the cut because the day is taken from the stored time; shifting first
    // could carry a bar across midnight.
    ShiftRecordTimes(bars->GetData(), sizeof(tagHISDATA), bars->GetCount(), GetTimeZoneHours(), false, false);
    return bars;
}
