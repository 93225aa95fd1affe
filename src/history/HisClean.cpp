/*
 * Removes bad records from stored history, mends some bars and writes back what is left. The entry
 * points walk the securities one by one; for each, the records are loaded, sorted if needed and
 * run through CleanPass with tests chosen by the flags. CleanPass collects the records from the
 * first change on, and Rewrite stores them from that index through ReplaceStoredRecords. The index
 * counts from the start of the entry, so a pass has to begin at the first stored record. One tally
 * gathers the results, including the securities whose changes could not be written.
 */
#include "history/HisClean.h"

#include <cmath>
#include <cfloat>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "foundation/DiskIO.h"
#include "foundation/TimeHelpers.h"
#include "history/BlockRecords.h"
#include "history/DailyTableRecords.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"
#include "history/HisExchange.h"
#include "history/HisExchangeProgress.h"
#include "history/HisMarketFiles.h"
#include "history/MarketStorage.h"

namespace {

constexpr time32_t kFirstTime = 28800;
constexpr int kDayKind = 8;
constexpr int kExtDayKind = 20;
constexpr int kTickKind = 2;
constexpr int kBarSize = static_cast<int>(sizeof(tagHISDATA));

bool IsBarKind(int kind)
{
    return kind == 3 || kind == 4 || kind == kDayKind;
}

time32_t TimeOf(const BYTE* record)
{
    time32_t t;
    std::memcpy(&t, record, sizeof t);
    return t;
}

// Tests of one record against the one kept before it; true for a bad record.
using BadTest = std::function<bool(int i, time32_t prev)>;
// Mends a kept record in place; true when it changed.
using Mend = std::function<bool(int i)>;

// The kept records from the first changed one on; first -1 when nothing changed.
struct tagCLEAN_PASS {
    // Sized for all n records in advance; only the first keptCount of them are filled.
    std::vector<BYTE> kept;
    int first = -1;
    int count = 0;
    int keptCount = 0;
};

// Records before the first change stay out of kept, as the entry already holds them. With 5
// records and only index 2 bad, first is 2, count is 1 and kept holds records 3 and 4. The mend
// function must work on the memory that records points to, because the copy is taken after it.
tagCLEAN_PASS CleanPass(const BYTE* records, int n, int size, bool sorted, const BadTest& bad, const Mend& mend)
{
    tagCLEAN_PASS pass;
    pass.kept.resize(static_cast<size_t>(n) * static_cast<size_t>(size));
    // Sorting may have moved any record, so the whole entry is rewritten, even when count stays 0.
    if (sorted) pass.first = 0;
    time32_t prev = kFirstTime;
    for (int i = 0; i < n; ++i) {
        if (bad(i, prev)) {
            ++pass.count;
            if (pass.first < 0) pass.first = i;
            continue;
        }
        if (mend(i)) {
            ++pass.count;
            if (pass.first < 0) pass.first = i;
        }
        const BYTE* record = records + static_cast<size_t>(i) * size;
        if (pass.first >= 0) std::memcpy(pass.kept.data() + static_cast<size_t>(pass.keptCount++) * size, record, size);
        // A bad record does not get this far, so the next one is compared with the last kept time.
        prev = TimeOf(record);
    }
    return pass;
}

// True when a time falls below the one before it.
bool IsDisordered(const BYTE* records, int n, int size)
{
    // Starting at kFirstTime makes a first time below 28800 count as disorder too. Equal times do
    // not count.
    time32_t prev = kFirstTime;
    for (int i = 0; i < n; ++i) {
        const time32_t t = TimeOf(records + static_cast<size_t>(i) * size);
        if (t < prev) return true;
        prev = t;
    }
    return false;
}

// The tests every kind shares: the time, the period order and the span.
bool IsBadTime(time32_t t, time32_t prev, int cycle, int flags, time32_t from, time32_t to)
{
    if ((flags & HIS_CLEAN_BAD_TIME) != 0 && t <= kFirstTime) return true;
    // Zero means the same period: of two day bars for one day, the first stays and the second is
    // bad.
    if ((flags & HIS_CLEAN_DISORDER) != 0 && CompareTimeInCycle(t, prev, cycle, 1) <= 0) return true;
    return (flags & HIS_CLEAN_SPAN) != 0 && t >= from && t <= to;
}

// The caller passes the neighbour in the array as the bar before, whether it was kept or not. A
// run of equal bars therefore shrinks to its first one.
bool IsBadBar(const tagHISDATA& b, const tagHISDATA* before, int flags, float x)
{
    const auto near = [](float a, float c, float e) { return std::fabs(a - c) < e; };
    if ((flags & HIS_CLEAN_REPEATS) != 0 && before != nullptr && near(b.fOpen, before->fOpen, 0.0001f)
        && near(b.fHigh, before->fHigh, 0.0001f) && near(b.fLow, before->fLow, 0.0001f)
        && near(b.fClose, before->fClose, 0.0001f) && near(b.fVolume, before->fVolume, 0.01f)
        && near(b.fAmount, before->fAmount, 0.01f))
        return true;
    if ((flags & HIS_CLEAN_NEG_VOLUME) != 0 && b.fVolume < -0.000001f) return true;
    // Negative volumes fall under this test as well.
    if ((flags & HIS_CLEAN_ZERO_VOLUME) != 0 && b.fVolume <= 0.000001f) return true;
    const float low = std::min(std::min(b.fOpen, b.fHigh), std::min(b.fLow, b.fClose));
    const float high = std::max(std::max(b.fOpen, b.fHigh), std::max(b.fLow, b.fClose));
    if ((flags & HIS_CLEAN_NO_PRICE) != 0 && low <= 0.00001f) return true;
    // Prices may miss by 0.01: against a high of 10.00, a close of 10.005 passes and one of 10.02
    // is bad.
    if ((flags & HIS_CLEAN_HIGH_LOW) != 0
        && (b.fLow - 0.01f > b.fHigh || b.fOpen - 0.01f > b.fHigh || b.fClose - 0.01f > b.fHigh
            || b.fLow - 0.01f > b.fOpen || b.fLow - 0.01f > b.fClose))
        return true;
    return (flags & HIS_CLEAN_ABOVE_PRICE) != 0 && high > x;
}

// Bars of a security bound to its market's configuration are read from the tables: rewriting
// the block file would change nothing the program shows.
bool IsRewritable(CStk& stk, int kind)
{
    return HasStoredEntry(stk, kind) && !(IsBarKind(kind) && stk.HasClassBinding());
}

// Writes what a pass kept; the result is counted only when the entry took it.
void Rewrite(CStk& stk, const tagCLEAN_PASS& pass, int kind, int size, tagHIS_CLEAN_RESULT& result)
{
    if (pass.first < 0) return;
    // When nothing is kept from pass.first on, the entry is cut to its first pass.first records.
    // That call returns a difference, not a number of records written, so it is not compared with
    // keptCount.
    const bool written = IsRewritable(stk, kind)
                         && (pass.keptCount == 0
                                 ? (ReplaceStoredRecords(stk, nullptr, 0, kind, pass.first, size), true)
                                 : ReplaceStoredRecords(stk, pass.kept.data(), pass.keptCount, kind, pass.first, size)
                                       == pass.keptCount);
    if (!written) {
        ++result.nUnwritten;
        return;
    }
    result.nChanged += pass.count;
    if (kind == kExtDayKind)
        stk.ClearHisCache();
    else
        stk.FreePeriodData(kind);
}

int VolumeUnitOf(const CStk& stk)
{
    // The result is at least 1, because the amount test divides by it.
    tagSTK_CATEGORY terms;
    return stk.GetCategoryTerms(terms) ? std::max(terms.nUnit, 1) : 1;
}

void CleanStkBars(CStk& stk, int kind, int flags, float x, time32_t from, time32_t to, tagHIS_CLEAN_RESULT& result)
{
    if ((flags & HIS_CLEAN_ALL) != 0) {
        if (!IsRewritable(stk, kind)) {
            ++result.nUnwritten;
            return;
        }
        // With start 0 the call returns the stored count as a negative number, for example -250,
        // so subtracting it adds 250.
        result.nChanged -= ReplaceStoredRecords(stk, nullptr, 0, kind, 0, kBarSize);
        stk.FreePeriodData(kind);
        return;
    }
    std::unique_ptr<CStkHisData> bars;
    // Count 0 loads all bars, so the indexes here match those in the entry. The times come as
    // stored, in wall-clock time, and can go back without a shift.
    const int n = LoadHisBars(stk, bars, kind, 0);
    if (n <= 0) return;
    tagHISDATA* b = bars->GetData();
    // Checked before the sort, which would hide the disorder. CleanPass needs the answer to know
    // that it must start from record 0.
    const bool sorted = (flags & HIS_CLEAN_DISORDER) != 0 && IsDisordered(reinterpret_cast<BYTE*>(b), n, kBarSize);
    if (sorted) SortHisBars(*bars);
    const int unit = VolumeUnitOf(stk);
    const int stkKind = stk.GetKind();
    const bool priced = stkKind >= 1 && stkKind <= 3;
    const BadTest bad = [&](int i, time32_t prev) {
        return IsBadTime(b[i].time, prev, kind, flags, from, to) || IsBadBar(b[i], i > 0 ? &b[i - 1] : nullptr, flags, x);
    };
    const Mend mend = [&](int i) {
        bool changed = false;
        tagHISDATA& bar = b[i];
        // The volume test guards the division. With high 10.2, low 9.8, volume 100 and unit 100,
        // an amount of 5000 gives an average of 0.5, below the low, so the amount becomes 10 * 100
        // * 100 = 100000.
        if ((flags & HIS_CLEAN_AMOUNT) != 0 && priced && bar.fVolume > FLT_MIN) {
            const float average = bar.fAmount / bar.fVolume / static_cast<float>(unit);
            if (average > bar.fHigh || average < bar.fLow) {
                bar.fAmount = (bar.fHigh + bar.fLow) / 2 * bar.fVolume * static_cast<float>(unit);
                changed = true;
            }
        }
        // Cuts a day bar to the start of its day: 1700040600 is 34200 seconds into the day and
        // becomes 1700006400. The tests have already run on this bar, so they saw the uncut time.
        if ((flags & HIS_CLEAN_DISORDER) != 0 && kind == kDayKind && bar.time % 86400 > 0) {
            bar.time -= bar.time % 86400;
            changed = true;
        }
        return changed;
    };
    Rewrite(stk, CleanPass(reinterpret_cast<BYTE*>(b), n, kBarSize, sorted, bad, mend), kind, kBarSize, result);
}

}  // namespace

bool HasStoredEntry(CStk& stk, int kind)
{
    int file = 0;
    CHisMarketFiles* files = GetHisFilesOf(stk);
    // HisBlockFileOf has to come first because it fills in file. An offset of 0 means that the
    // security has no entry.
    return HisBlockFileOf(kind, &file) && files != nullptr && files->Files().IsOpen(file)
           && files->FindEntryOffset(stk, file) != 0;
}

int ReplaceStoredRecords(CStk& stk, const void* records, int count, int kind, int start, int recordSize)
{
    int file = 0;
    CHisMarketFiles* files = GetHisFilesOf(stk);
    if (!HisBlockFileOf(kind, &file) || files == nullptr || files->FindEntryOffset(stk, file) == 0) return 0;
    // The lock is taken here, so a caller must not hold it already: std::mutex is not recursive.
    std::lock_guard<std::mutex> guard(GetHisBarLock());
    tagHIS_ENTRY entry;
    if (!files->ReadEntry(stk, file, false, &entry)) return 0;
    const int stored = entry.nCount;
    if (records == nullptr || count <= 0) {
        // Only the count is written; the records behind it are not touched. With 250 stored and
        // start 240, the entry keeps 240 and the result is -10.
        const int kept = std::max(start, 0);
        const ULONGLONG at = static_cast<ULONGLONG>(entry.nOffset + HisEntryHeadSize(entry.head.nVersion));
        if (!entry.pFile->Write(&kept, at, sizeof kept)) return 0;
        return kept - stored;
    }
    // start + count becomes the new total, so stored records beyond it drop out of the entry.
    return WriteBlockRecords(*entry.pFile, entry.head, entry.nOffset, entry.blocks.data(), records, recordSize, stored,
                             start, start + count, count, false);
}

tagHIS_CLEAN_RESULT CleanHisBars(const StkArray& stks, int kind, int flags, float x, time32_t from, time32_t to)
{
    tagHIS_CLEAN_RESULT result;
    // Ticks are kept by the tick store; the reset hook of the driver link does nothing here.
    if (kind == kTickKind) {
        result.nChanged = static_cast<int>(stks.size());
        return result;
    }
    if (!IsBarKind(kind)) return result;
    CHisExchangeProgress progress(static_cast<int>(stks.size()));
    for (const StkHandle& stk : stks) {
        // A stop returns the tally so far; securities already rewritten stay that way.
        if (!progress.Step()) break;
        if (stk) CleanStkBars(*stk, kind, flags, x, from, to, result);
    }
    return result;
}

tagHIS_CLEAN_RESULT CleanHisRecords(const StkArray& stks, int kind, int flags, time32_t from, time32_t to)
{
    tagHIS_CLEAN_RESULT result;
    // The other flags test prices, volumes and amounts of bars, which these records are not read
    // as.
    flags &= HIS_CLEAN_BAD_TIME | HIS_CLEAN_DISORDER | HIS_CLEAN_SPAN;
    if (flags == 0 || DailyTableRecordSize(kind) == 0) return result;
    CHisExchangeProgress progress(static_cast<int>(stks.size()));
    for (const StkHandle& stk : stks) {
        if (!progress.Step()) break;
        CHisDataBuf records;
        const int n = stk ? LoadDailyTableRecords(*stk, kind, records, false) : 0;
        if (n <= 0) continue;
        const int size = records.GetRecordSize();
        const bool sorted = (flags & HIS_CLEAN_DISORDER) != 0 && IsDisordered(records.GetData(), n, size);
        if (sorted) records.Sort();
        // With HIS_CLEAN_DISORDER the day cycle lets one record per day through, whatever the
        // kind.
        const BadTest bad = [&](int i, time32_t prev) {
            return IsBadTime(records.GetTimeAt(i), prev, kDayKind, flags, from, to);
        };
        Rewrite(*stk, CleanPass(records.GetData(), n, size, sorted, bad, [](int) { return false; }), kind, size, result);
    }
    return result;
}
