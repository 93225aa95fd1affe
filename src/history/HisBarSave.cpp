/*
 * Writes bars and daily records into a security's entry of the block file for their kind.
 * SaveHisData sorts a private copy of the records, works out a cap from the entry's room and the
 * settings, and hands both to Save while it holds the bar lock. Save picks one of three routes by
 * mode and overlap: overwrite the entry, append to its end, or load it whole and merge. Each route
 * returns a number of records, and only a positive one leads to the saved hook, which runs after
 * the lock is released.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "BaseObject/OptionListLink.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "foundation/DiskIO.h"
#include "foundation/TimeHelpers.h"
#include "history/BlockRecords.h"
#include "history/HisBarOptions.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"
#include "history/HisMarketFiles.h"
#include "history/MarketStorage.h"
#include "platform/sys/UiService.h"

namespace {

constexpr int kDayKind = 8, kExtDayKind = 20;

// The records an entry of the kind keeps by the settings; 0: as many as it holds.
int KeptOf(int kind)
{
    const tagHIS_BAR_OPTIONS o = GetHisBarOptions();
    const int day = static_cast<int>(o.fDayBarsKept);
    if (kind == kExtDayKind)
        return o.fExtDayKept > 0 ? static_cast<int>(o.fExtDayKept) : day;
    // Kinds other than day bars and extended day data give 0, so only the entry's room limits
    // them.
    return kind == kDayKind ? day : 0;
}

// The entry being saved into, with the size of its records.
struct HisEntry : tagHIS_ENTRY {
    int size = 0;

    // Returns the number of records written, which callers compare with writeCount. nCount goes in
    // as the stored count and is not updated here.
    int Write(const BYTE* data, int start, int newTotal, int writeCount)
    {
        return WriteBlockRecords(*pFile, head, nOffset, blocks.data(), data, size, nCount, start, newTotal, writeCount,
                                 false);
    }
    bool Read(BYTE* out, int start, int n) const
    {
        return ReadBlockRecords(*pFile, head, blocks.data(), out, size, nCount, n, start) == n;
    }
    // The count and block list as they stand, without moving records.
    bool WriteList(int newCount)
    {
        const ULONGLONG at = static_cast<ULONGLONG>(nOffset + HisEntryHeadSize(head.nVersion));
        // Block numbers take 2 bytes each and follow the 4-byte count. The count goes last, so a
        // failed write of the list leaves the stored count as it was.
        if (!pFile->Write(blocks.data(), at + 4, static_cast<UINT>(2 * blocks.size())) || !pFile->Write(&newCount, at, 4))
            return false;
        nCount = newCount;
        return true;
    }
};

time32_t TimeAt(const BYTE* records, int i, int size)
{
    time32_t t;
    // Copied out because a record inside a byte buffer need not be aligned for a time32_t.
    std::memcpy(&t, records + static_cast<size_t>(i) * size, sizeof t);
    return t;
}

struct SaveRequest {
    const BYTE* data;
    int count;
    int kind;
    int mode;
    int cycle;
    int cap;
    bool mergeFields;
    int mergeIndex;
    int mergeCount;
};

int SaveReplace(HisEntry& entry, const SaveRequest& r)
{
    // Above the cap the newest records win: with 500 given and a cap of 300, the first 200 are
    // skipped.
    const int n = std::min(r.count, r.cap);
    return entry.Write(r.data + static_cast<size_t>(r.count - n) * entry.size, 0, n, n);
}

// Makes room for n more records behind kept ones within cap: the oldest are copied down, or, in
// a large full entry, whole blocks at the front are handed to the end. Returns the records kept.
int MakeRoom(HisEntry& entry, int kept, int n, int taken, int cap)
{
    const int r = entry.head.nRecordsPerBlock;
    // The new records alone fill the entry, so nothing stored has to be moved.
    if (n >= cap)
        return 0;
    if (cap < 6 * r || entry.nCount > cap || kept <= r) {
        // With kept 300, n 5 and cap 300, d is 5: records 5 to 299 are read and written back from
        // 0, which leaves 295.
        const int d = kept + n - cap;
        const int left = std::max(kept - d, 0);
        std::vector<BYTE> rest(static_cast<size_t>(left) * entry.size);
        if (left > 0 && (!entry.Read(rest.data(), d, left) || entry.Write(rest.data(), 0, left, left) != left))
            return -1;
        // The next write passes nCount as the stored count, so it has to follow the shortened
        // entry.
        entry.nCount = left;
        return left;
    }
    // In SaveAppend kept + n equals nCount + taken, and w blocks hold more than taken records, so
    // the rest fits as long as nCount is within cap. With 100 records a block, 1000 kept and 5
    // taken, w is 1: the first block goes behind the tenth and 900 records stay without being
    // copied.
    const int w = taken / r + 1;
    const int used = (kept - 1) / r + 1;
    std::rotate(entry.blocks.begin(), entry.blocks.begin() + std::min(w, used), entry.blocks.begin() + used);
    const int left = std::max(kept - w * r, 0);
    return entry.WriteList(left) ? left : -1;
}

// Drops stored records from the end while their period is not before that of the first new record,
// then writes the new ones behind what is left. It needs at least one new record, and Save sends
// no empty request here.
int SaveAppend(HisEntry& entry, SaveRequest r)
{
    int kept = entry.nCount;
    int taken = r.count;
    std::vector<BYTE> first(r.data, r.data + entry.size);
    std::vector<BYTE> stored(static_cast<size_t>(entry.size));
    const time32_t t0 = TimeAt(r.data, 0, entry.size);
    for (int i = entry.nCount - 1; i >= 0 && entry.Read(stored.data(), i, 1); --i) {
        const int c = CompareTimeInCycle(TimeAt(stored.data(), 0, entry.size), t0, r.cycle, 1);
        if (c < 0)
            break;
        if (r.mergeFields && c == 0) {
            // The stored record keeps its time and other fields and takes only the merged ones;
            // the result then replaces the first new record. The + 1 skips the time, so mergeIndex
            // 0 starts at byte 4.
            const size_t at = 4 * static_cast<size_t>(r.mergeIndex + 1);
            std::memcpy(stored.data() + at, first.data() + at, 4 * static_cast<size_t>(r.mergeCount));
            first = stored;
        }
        // A dropped record is replaced, not added to: 3 new records that displace 1 stored record
        // count as 2 taken.
        --kept;
        --taken;
    }
    std::vector<BYTE> records(r.data, r.data + static_cast<size_t>(r.count) * entry.size);
    std::memcpy(records.data(), first.data(), first.size());
    int n = r.count;
    const BYTE* from = records.data();
    if (kept + n > r.cap) {
        kept = MakeRoom(entry, kept, n, taken, r.cap);
        if (kept < 0)
            return 0;
        // MakeRoom has returned 0 in this case, and only the newest cap records are written.
        if (n > r.cap) {
            from += static_cast<size_t>(n - r.cap) * entry.size;
            n = r.cap;
        }
    }
    if (entry.Write(from, kept, kept + n, n) != n)
        return 0;
    return r.mode == HIS_SAVE_REPLACE_OVERLAP ? n : std::max(taken, 0);
}

// Merges in memory and writes back only from the first record that differs, so a change near the
// end of a long entry costs a short write.
int SaveMerged(HisEntry& entry, const SaveRequest& r)
{
    CHisDataBuf stored(entry.size, 0);
    stored.SetKind(r.kind);
    if (!stored.Reserve(entry.nCount, 1) || !entry.Read(stored.GetData(), 0, entry.nCount))
        return 0;
    stored.SetCount(entry.nCount);
    const auto size = static_cast<size_t>(entry.size);
    // The very bars the entry holds, byte for byte, replace themselves: an import of what was
    // exported has nothing to merge or write.
    if (r.mode == HIS_SAVE_REPLACE_OVERLAP && !r.mergeFields && r.count == entry.nCount && r.count <= r.cap &&
        std::memcmp(stored.GetData(), r.data, size * static_cast<size_t>(r.count)) == 0)
        return r.count;
    CHisDataBuf merged;
    int firstChanged = 0;
    const int taken = MergeHisRecords(stored, r.data, r.count, r.cap, &firstChanged, r.mode, entry.size,
                                      r.mergeFields, r.mergeIndex, r.mergeCount, merged);
    if (r.mode == HIS_SAVE_ADD_MISSING && taken == 0)
        return 0;
    const int total = merged.GetCount();
    // What comes out as it is stored is not written again.
    const int same = std::min(total, entry.nCount);
    while (firstChanged < same && std::memcmp(merged.GetAt(firstChanged), stored.GetAt(firstChanged), size) == 0)
        ++firstChanged;
    if (total > firstChanged)
        return entry.Write(merged.GetAt(firstChanged), firstChanged, total, total - firstChanged) == total - firstChanged
                   ? taken
                   : 0;
    // What is left is a shorter run of the stored records, so rewriting the count is enough. An
    // empty result leaves the entry alone.
    if (total != entry.nCount && total > 0 && !entry.WriteList(total))
        return 0;
    return taken;
}

int Save(HisEntry& entry, SaveRequest r)
{
    // An empty entry has nothing to merge with, so every mode stores the records whole there, the
    // field merge included.
    if ((!r.mergeFields && r.mode == HIS_SAVE_REPLACE) || entry.nCount == 0)
        return r.count > 0 ? SaveReplace(entry, r) : 0;
    // Only the field merge's replace has work without new records (it empties the column).
    if (r.count < 1 && r.mode != HIS_SAVE_REPLACE)
        return 0;
    bool append = r.mode == HIS_SAVE_APPEND;
    if (r.mode == HIS_SAVE_ADD_MISSING || r.mode == HIS_SAVE_REPLACE_OVERLAP) {
        std::vector<BYTE> last(static_cast<size_t>(entry.size));
        if (!entry.Read(last.data(), entry.nCount - 1, 1))
            return 0;
        // When the last stored record is not in a later period than the first new one, no earlier
        // stored record can clash either, and appending avoids loading the whole entry.
        const int c = CompareTimeInCycle(TimeAt(last.data(), 0, entry.size), TimeAt(r.data, 0, entry.size), r.cycle, 1);
        if (c <= 0) {
            // Both records fall in the same period, and adding only what is missing keeps the
            // stored one, so the first new record is skipped.
            if (r.mode == HIS_SAVE_ADD_MISSING && c == 0) {
                r.data += entry.size;
                if (--r.count < 1)
                    return 0;
            }
            append = true;
        }
    }
    return append ? SaveAppend(entry, r) : SaveMerged(entry, r);
}

}  // namespace

bool ReadsBarsFromTables(const CStk& stk, int kind)
{
    return stk.HasClassBinding() && kind >= 3 && kind <= 12;
}

bool HisBlockFileOf(int kind, int* file)
{
    switch (kind) {
    case 3:
        *file = 2;
        return true;
    case 4:
        *file = 1;
        return true;
    case kDayKind:
        *file = 0;
        return true;
    // Kinds 20 to 24 map to files 3 to 7.
    case kExtDayKind: case 21: case 22: case 23: case 24:
        *file = kind - 17;
        return true;
    default:
        return false;
    }
}

int SaveHisData(CStk& stk, const void* records, int count, int kind, int mode, int recordSize, int mergeFields,
                int mergeIndex, int mergeCount)
{
    int fileIndex = 0;
    if (!records || (!mergeFields && count < 1) || recordSize < 4 || !HisBlockFileOf(kind, &fileIndex))
        return 0;
    // The merged fields must lie inside the record: mergeIndex 2 and mergeCount 3 cover bytes 12
    // to 23, so the record needs at least 24 bytes.
    if (mergeFields && (mergeIndex < 0 || mergeCount < 1 || 4 * (mergeIndex + 1 + mergeCount) > recordSize))
        return 0;
    CHisDataBuf sorted(recordSize, 0);
    sorted.SetKind(kind);
    count = std::max(count, 0);
    if (count > 0 && !sorted.Reserve(count, 1))
        return 0;
    sorted.SetRecords(0, records, count);
    sorted.SetCount(count);
    sorted.Sort();
    // After the sort the first record is the earliest, so this one test covers them all.
    if (count > 0 && sorted.GetTimeAt(0) < 86400) {
        AfxMessageBox("Data error(" + stk.GetCode() + ")");
        return 0;
    }
    // The day cycle matches records by day: an append of five-minute bars that begin partway
    // through a day displaces all stored bars of that day.
    const int cycle = stk.GetKind() == 6 || mode == HIS_SAVE_ADD_MISSING ? kind : kDayKind;
    const int kept = KeptOf(kind);
    int saved = 0;
    {
        std::lock_guard<std::mutex> guard(GetHisBarLock());
        HisEntry entry;
        entry.size = recordSize;
        CHisMarketFiles* files = GetHisFilesOf(stk);
        if (!files || !files->ReadEntry(stk, fileIndex, true, &entry))
            return 0;
        const LONGLONG room = static_cast<LONGLONG>(entry.head.nBlocksPerEntry) * entry.head.nRecordsPerBlock;
        int cap = static_cast<int>(std::min<LONGLONG>(room, 0x7FFFFFFF));
        if (kept > 0)
            cap = std::min(cap, kept);
        saved = Save(entry, {sorted.GetData(), count, kind, mode, cycle, cap, mergeFields != 0, mergeIndex, mergeCount});
    }
    if (saved <= 0)
        return 0;
    // std::mutex is not recursive, so the hook has to run outside the block above; otherwise a
    // hook that takes the bar lock would lock it twice on one thread.
    NotifyHisSaved(stk, kind);
    // The options boards' day totals start again from the next quotes.
    if (COptionListLink* options = GetOptionListLink())
        options->ClearTotals();
    return ReadsBarsFromTables(stk, kind) ? 0 : saved;
}

int SaveStkHisData(CStk& stk, int kind, const CStkHisData& bars)
{
    if (bars.GetCount() <= 0)
        return 0;
    // The times are shifted in a copy, so the caller's bars keep true time.
    std::vector<tagHISDATA> copy(bars.GetData(), bars.GetData() + bars.GetCount());
    ShiftRecordTimes(copy.data(), sizeof(tagHISDATA), static_cast<int>(copy.size()), GetTimeZoneHours(), true, false);
    return SaveHisData(stk, copy.data(), static_cast<int>(copy.size()), kind, HIS_SAVE_REPLACE, sizeof(tagHISDATA), 0,
                       0, 0);
}
