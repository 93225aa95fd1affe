// CTickStore: merging blocks into stored lists, loading tick arrays, conversions and the
// up/down mask.
#include <algorithm>
#include <cstring>

#include "BaseObject/PriceFormat.h"
#include "BaseObject/PriceToFraction.h"
#include "BaseObject/Stk.h"
#include "foundation/MyCriticalSection.h"
#include "history/StkTickData.h"
#include "history/TickStore.h"
#include "storage/Storage.h"

namespace {

using stg::struTICK;

// Brings stored, queued and pending ticks into one ordered list, and that list into the array a
// reader holds. LoadTicks first tries to extend the array; if the checks in IsUpToDate or
// AppendNewTicks fail, it rebuilds it by running MergeTicks over the day file or the list in
// flight, the queued blocks and the pending ticks. The security's loaded list links one call to
// the next: it keeps the raw ticks behind the array, so both must grow together. The store lock is
// taken before the tick lock throughout.
constexpr size_t kBookOffset = offsetof(struTICK, ask);  // the 80 book bytes run to the end
constexpr size_t kBookBytes = sizeof(struTICK) - kBookOffset;
constexpr int kMaskTicks = 8;
// The newest tick enters at bit 7 and each later tick shifts it down, so after eight more it has
// dropped out of the mask.
constexpr UINT kUpBit = 128;

// The stored key is signed but compared unsigned, so a key with its top bit set sorts last instead
// of first.
ULONGLONG Key(const struTICK& t) { return static_cast<ULONGLONG>(t.key); }

// Ticks are ordered by key, then by cumulative volume.
bool Before(const struTICK& a, const struTICK& b)
{
    // Two ticks with the same key and volume count as equal here even if their prices differ. The
    // binary searches in MergeTicks need lists sorted by this rule.
    return Key(a) < Key(b) || (Key(a) == Key(b) && a.volume < b.volume);
}

bool HasBook(const struTICK& t)
{
    return t.ask[0].volume != 0 || t.bid[0].volume != 0;
}

float StoredPrice(LONG price, BYTE format) { return PriceToFraction(price, format, 0); }

bool IsIndex(const CStk& stk) { return stk.GetKind() == STK_KIND_INDEX; }

template <class T>
T ReadAt(const struTICK& t, size_t offset)
{
    T value;
    // Copied bytewise, because offsets such as 38 and 46 are not aligned for an 8-byte value. The
    // caller sees to it that the value lies inside the record.
    std::memcpy(&value, reinterpret_cast<const BYTE*>(&t) + offset, sizeof value);
    return value;
}

// Index ticks carry two counts at 30 and 32 and the ask and bid totals at 38 and 46.
constexpr size_t kIndexAdvances = 30, kIndexDeclines = 32, kIndexAskTotal = 38, kIndexBidTotal = 46;

void ConvertFields(const struTICK& t, tagTICKDATA& out, bool index)
{
    out.fPrice = StoredPrice(t.price, t.format);
    out.fVolume = static_cast<float>(t.volume);
    out.fAmount = static_cast<float>(t.amount);
    // An index has no price levels: the first two bid volumes hold the bid and ask totals, and the
    // two counts go in as raw words. Other fields keep what they held, so a caller that compares
    // whole structures has to zero them first.
    if (index) {
        out.fBidVolume[0] = static_cast<float>(ReadAt<ULONGLONG>(t, kIndexBidTotal));
        out.fBidVolume[1] = static_cast<float>(ReadAt<ULONGLONG>(t, kIndexAskTotal));
        const WORD counts[2] = {ReadAt<WORD>(t, kIndexAdvances), ReadAt<WORD>(t, kIndexDeclines)};
        std::memcpy(reinterpret_cast<BYTE*>(&out) + kIndexAdvanceOffset, counts, sizeof counts);
        return;
    }
    for (int i = 0; i < 5; ++i) {
        out.fBidVolume[i] = static_cast<float>(t.bid[i].volume);
        out.fAskVolume[i] = static_cast<float>(t.ask[i].volume);
        out.fBidPrice[i] = StoredPrice(t.bid[i].price, t.format);
        out.fAskPrice[i] = StoredPrice(t.ask[i].price, t.format);
    }
}

// The side of a tick by the price rule against the tick before it, or the reference price.
SHORT PriceRuleSide(const struTICK& t, const struTICK* previous, float prevClose)
{
    // A first tick at the reference price already counts as side 2; only a lower price gives 1.
    if (!previous) return StoredPrice(t.price, t.format) >= prevClose ? 2 : 1;
    if (t.price > previous->price) return 2;
    if (t.price < previous->price) return 1;
    // An unchanged price takes the side stored in the tick before, not one worked out for it by
    // this rule.
    return previous->side;
}

SHORT SideOf(const struTICK& t, const struTICK* previous, bool index, float prevClose)
{
    // The stored side counts only if it is 1 or 2, the tick has volume and the security is no
    // index; otherwise the price decides.
    if (!index && (t.side == 1 || t.side == 2) && t.volume != 0) return t.side;
    return PriceRuleSide(t, previous, prevClose);
}

void ConvertOne(const struTICK& t, const struTICK* previous, tagTICKDATA& out, bool index, float prevClose)
{
    out.time = CTickStore::KeyToTime(Key(t), GetTimeZoneHours());
    ConvertFields(t, out, index);
    out.nSide = SideOf(t, previous, index, prevClose);
}

// The list's ticks from `from` on, after the array's; `before` stands before the list's first.
void AppendConverted(CStkTickData& ticks, const TickList& list, size_t from, bool index, float prevClose,
                     const struTICK* before = nullptr)
{
    const int count = ticks.GetCount();
    const int added = static_cast<int>(list.size() - from);
    // Grow takes the new total, not the increase. When it fails the count stays as it was, which
    // callers detect by comparing counts.
    if (added <= 0 || ticks.Grow(count + added) < 0) return;
    // Fetched after Grow, which may have moved the data.
    tagTICKDATA* out = ticks.GetData() + count;
    for (size_t i = from; i < list.size(); ++i, ++out) ConvertOne(list[i], i > 0 ? &list[i - 1] : before, *out, index, prevClose);
    ticks.SetCount(count + added);
}

}  // namespace

// ---- merging

void CTickStore::MergeTicks(const TickList& stored, TickList& block, TickList& out)
{
    // With one side empty there is nothing to reconcile: the block remains as it is, without
    // markers, and out becomes the other list. Both lists must be sorted, and out must be a
    // separate list.
    if (stored.empty() || block.empty()) {
        out = stored.empty() ? block : stored;
        return;
    }
    // A copy, since the inserts further down would invalidate a reference into the block.
    const struTICK first = block.front();
    const size_t lo = static_cast<size_t>(
        std::lower_bound(stored.begin(), stored.end(), first, Before) - stored.begin());
    // The stored ticks from lo up to but not including hi lie within the block's range.
    const size_t hi = static_cast<size_t>(
        std::upper_bound(stored.begin(), stored.end(), block.back(), Before) - stored.begin());

    // Stored ticks just before the block with volumes above its first tick are superseded.
    size_t c = lo;
    bool headMarker = false;
    if (lo > 0) {
        // Walks back to the last stored tick that may stay. With stored volumes 100, 200, 350, 400
        // before a block starting at 300, c stops at the 200; the 350 and 400 are superseded.
        c = lo - 1;
        while (c > 0 && stored[c].volume > first.volume) --c;
        // True when even the first stored tick is above the block's first volume, so that no
        // stored tick remains in front to serve as the marker.
        headMarker = stored[c].volume > first.volume;
        if (!headMarker && c == lo - 1) c = lo;
    }

    // Stored ticks inside the block's range that it lacks are taken into it.
    size_t i = 0;
    for (size_t k = lo; k < hi; ++k) {
        const struTICK& a = stored[k];
        while (i < block.size() && (Key(block[i]) < Key(a) || block[i].volume < a.volume)) ++i;
        // No block tick is left that reaches this one in both key and volume, so the stored tick
        // is not taken over.
        if (i == block.size()) continue;
        bool candidate = false;
        if (Key(a) < Key(block[i])) {
            // The stored tick must fit below the next block tick. With block ticks (key 10, volume
            // 100) and (20, 300), a stored (15, 200) fits between them, while (15, 300) does not
            // and is dropped.
            candidate = a.volume < block[i].volume || (a.volume == 0 && block[i].volume == 0);
        } else if (a.volume < block[i].volume) {
            candidate = true;
        } else {
            // Same key and volume means the same tick; the block's version wins but borrows the
            // stored book if it has none itself.
            if (!HasBook(block[i]) && HasBook(a))
                std::memcpy(reinterpret_cast<BYTE*>(&block[i]) + kBookOffset,
                            reinterpret_cast<const BYTE*>(&a) + kBookOffset, kBookBytes);
            ++i;
        }
        if (!candidate) continue;
        if (i > 0) {
            const struTICK& p = block[i - 1];
            // Against the tick before it the volume must rise as well; only at volume 0 is a later
            // key enough.
            if (Key(a) < Key(p) || a.volume < p.volume || (a.volume == p.volume && a.volume != 0)
                || (Key(a) == Key(p) && a.volume == p.volume))
                continue;
        }
        block.insert(block.begin() + static_cast<std::ptrdiff_t>(i), a);
        // Steps past the inserted tick, so i points again at the block tick it was compared with.
        ++i;
    }

    // Stored ticks after the block up to its last volume are superseded too.
    size_t m = hi;
    // Copied, because the block may grow below. With a last volume of 500, following stored
    // volumes 450 and 500 are superseded and 620 is the first to stay. Ticks with volume 0 are
    // kept when the block also ends at 0.
    const struTICK last = block.back();
    while (m < stored.size() && stored[m].volume <= last.volume && !(stored[m].volume == 0 && last.volume == 0)) ++m;

    // Range markers make the write replace what the block supersedes.
    size_t innerBegin = 0, innerEnd = block.size();
    if (c != lo) {
        struTICK marker{};
        // If a stored tick remains in front it serves as the marker itself and belongs to the
        // list; otherwise the marker is a blank record with key 0.
        if (!headMarker) marker = stored[c];
        block.insert(block.begin(), marker);
        innerBegin = headMarker ? 1 : 0;
        ++innerEnd;
    }
    if (m != hi) {
        if (m == stored.size()) {
            struTICK marker{};
            marker.key = static_cast<LONGLONG>(stg::kAllKeys);
            block.push_back(marker);
        } else {
            // The first surviving tick closes the range. It is now part of the block, so m moves
            // past it and it is not added to out twice.
            block.push_back(stored[m++]);
            ++innerEnd;
        }
    }
    // stored[c] is left out here when it became the front marker, as it then comes in with the
    // block. If nothing was superseded c equals lo, and all earlier ticks are kept.
    const size_t keptBefore = headMarker ? 0 : c;
    out.assign(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(keptBefore));
    out.insert(out.end(), block.begin() + static_cast<std::ptrdiff_t>(innerBegin),
               block.begin() + static_cast<std::ptrdiff_t>(innerEnd));
    out.insert(out.end(), stored.begin() + static_cast<std::ptrdiff_t>(m), stored.end());
}

// ---- conversions

void CTickStore::ConvertTicks(const TickList& list, size_t from, tagTICKDATA* out, bool index, float prevClose)
{
    // out receives the tick at `from` as its first element and needs room for all that follow. The
    // tick before `from` is still used for the side.
    for (size_t i = from; i < list.size(); ++i, ++out) ConvertOne(list[i], i > 0 ? &list[i - 1] : nullptr, *out, index, prevClose);
}

void CTickStore::ConvertTick(const struTICK& tick, const struTICK* previous, tagTICKDATA& out, bool index,
                             float prevClose)
{
    ConvertOne(tick, previous, out, index, prevClose);
    // ConvertOne would give an index tick a side by the price rule; a tick converted alone carries
    // none.
    if (index) out.nSide = 0;
}

// ---- reading

bool CTickStore::IsUpToDate(const CStkTickData& ticks, const TickList& loaded, bool index, float prevClose)
{
    const int n = ticks.GetCount();
    // Neither list may be empty here, which LoadTicks checks first. Only the first and the last
    // array tick are compared, as a cheap sign that the array still comes from this list.
    if (static_cast<int>(loaded.size()) < n) return false;
    // An index tick converted alone has side 0 and no levels: such arrays are always rebuilt.
    tagTICKDATA converted{};
    ConvertTick(loaded[0], nullptr, converted, index, prevClose);
    if (std::memcmp(&converted, &ticks[0], sizeof converted) != 0) return false;
    if (n < 2) return true;
    // Zeroed again, since the conversion of an index tick leaves fields untouched and memcmp looks
    // at all bytes.
    converted = tagTICKDATA{};
    ConvertTick(loaded[n - 1], &loaded[n - 2], converted, index, prevClose);
    return std::memcmp(&converted, &ticks[n - 1], sizeof converted) == 0;
}

bool CTickStore::AppendNewTicks(CStk& stk, CStkTickData& ticks, int storedCount, bool index, float prevClose)
{
    TickList& loaded = stk.GetTickLoaded();
    const TickList& pending = stk.GetTickSummary();
    int added = 0;
    // First catches up with loaded ticks the array has not seen, for example after another array
    // was extended.
    if (ticks.GetCount() < static_cast<int>(loaded.size())) {
        const int before = ticks.GetCount();
        AppendConverted(ticks, loaded, static_cast<size_t>(before), index, prevClose);
        added = ticks.GetCount() - before;
        ticks.SetAdded(added);
    }
    const int count = ticks.GetCount();
    const int held = storedCount + static_cast<int>(pending.size());
    // An empty array (a failed grow) has no last tick to continue from: rebuild instead.
    if (count < storedCount || count > held || (count == 0 && held > 0)) return false;
    if (count < held) {
        // With 100 stored ticks, 10 pending and 105 in the array, the search starts at pending
        // tick 5; the loop then skips any that are not newer than the array's last.
        size_t j = static_cast<size_t>(count - storedCount);
        const tagTICKDATA& lastTick = ticks[count - 1];
        while (j < pending.size()) {
            const time32_t t = KeyToTime(Key(pending[j]), GetTimeZoneHours());
            // Both volumes are compared as floats, so the rounding of large values is the same on
            // each side.
            if (t > lastTick.time || (t == lastTick.time && static_cast<float>(pending[j].volume) > lastTick.fVolume)) break;
            ++j;
        }
        if (j < pending.size()) {
            const int before = ticks.GetCount();
            // The first pending tick follows the last loaded one, as in a rebuilt list.
            AppendConverted(ticks, pending, j, index, prevClose, loaded.empty() ? nullptr : &loaded.back());
            ticks.SetAdded(added + ticks.GetCount() - before);
            // The loaded list gets the same ticks, or it would no longer match the array at the
            // next call.
            loaded.insert(loaded.end(), pending.begin() + static_cast<std::ptrdiff_t>(j), pending.end());
        }
    }
    // A count that differs from the report's means ticks were missed or doubled; the caller then
    // rebuilds from scratch.
    return ticks.GetCount() == static_cast<int>(stk.GetReport().fTickCount);
}

void CTickStore::LoadTicks(const StkHandle& stk, CStkTickData& ticks, int& incremental, int recallTime)
{
    if (recallTime >= 1 || !stk) return;
    const bool index = IsIndex(*stk);
    std::unique_lock guard(m_lock);
    const TickKey key = MakeKey(*stk);
    const std::shared_ptr<stg::CStorage> file = GetStorage(GetTradeDate(*stk), false);
    const auto entry = m_pending.find(key);
    // With a block queued or in flight, the day file plus the pending ticks is not the whole day,
    // so the short way is closed.
    const bool busy = entry != m_pending.end() && (!entry->second.blocks.empty() || entry->second.inFlight);

    CMyCriticalSection tickGuard(stk->GetTickLock());
    stk->LastTickLoadTime() = Time32Now();
    const float prevClose = stk->GetReport().fPrevClose;
    const int asked = incremental;
    TickList& loaded = stk->GetTickLoaded();
    const TickList& pending = stk->GetTickSummary();

    // An array the loaded ticks still describe is brought up to date; an empty one (or one of
    // a full load) starts from them.
    int mode = asked;
    if (loaded.empty()) {
        mode = 0;
    } else if (ticks.GetCount() > 0 && mode != 0) {
        if (!IsUpToDate(ticks, loaded, index, prevClose)) mode = 0;
    } else {
        // The caller wants a full load or has an empty array: it is refilled from the loaded
        // ticks, and the mode stays 0 if growing failed.
        ticks.SetCount(0);
        AppendConverted(ticks, loaded, 0, index, prevClose);
        mode = ticks.GetCount() == static_cast<int>(loaded.size()) ? 1 : 0;
    }
    ULONGLONG lastKey = 0, stamp = 0;
    DWORD storedCount = 0;
    if (file) file->GetKeyInfo(key, lastKey, stamp, storedCount);
    if (mode != 0 && !busy && AppendNewTicks(*stk, ticks, static_cast<int>(storedCount), index, prevClose)) {
        // Hands back what was asked, so a caller that wanted a full load still sees 0.
        incremental = asked;
        return;
    }

    // Rebuild from the day file, the blocks on their way to it and the pending ticks.
    incremental = 0;
    ticks.SetCount(0);
    TickList all;
    if (busy || !pending.empty()) {
        // The list in flight already contains the file's ticks merged with the block being
        // written, so the file is not read.
        if (entry != m_pending.end() && entry->second.inFlight) all = *entry->second.inFlight;
        else if (file) all = ReadAll(*file, key);
        if (entry != m_pending.end())
            for (const TickListPtr& block : entry->second.blocks) {
                // MergeTicks changes its block, and the queued one must stay as it is for the
                // writer.
                TickList copy = *block, merged;
                MergeTicks(all, copy, merged);
                all.swap(merged);
            }
        if (!pending.empty()) {
            TickList merged;
            // The pending ticks take the part of the stored list here, so file and block ticks win
            // where the two overlap and newer pending ticks follow at the end.
            MergeTicks(pending, all, merged);
            all.swap(merged);
        }
    } else if (file) {
        all = ReadAll(*file, key);
    }
    // The store is no longer needed; the tick lock stays held for the loaded list and the report.
    guard.unlock();
    if (all.empty()) return;
    AppendConverted(ticks, all, 0, index, prevClose);
    loaded = std::move(all);
    tagSTK_REPORT& report = stk->GetReport();
    if (ticks.GetCount() != static_cast<int>(report.fTickCount)) {
        // Brought in line with the array, so that the next incremental call passes the count check
        // in AppendNewTicks.
        report.fTickCount = static_cast<float>(ticks.GetCount());
        report.fVolumePerTick = report.fVolume > 0 && report.fTickCount > 0 ? report.fVolume / report.fTickCount : 0;
    }
}

int CTickStore::GetTickCount(const StkHandle& stk)
{
    // Held across both counts, because the writer moves pending ticks to the file under this lock;
    // a tick could otherwise be counted twice or not at all. Queued blocks are not included.
    std::lock_guard guard(m_lock);
    const std::shared_ptr<stg::CStorage> file = GetStorage(GetTradeDate(*stk), false);
    size_t count;
    {
        CMyCriticalSection tickGuard(stk->GetTickLock());
        count = stk->GetTickSummary().size();
    }
    ULONGLONG lastKey = 0, stamp = 0;
    DWORD stored = 0;
    if (file && file->GetKeyInfo(MakeKey(*stk), lastKey, stamp, stored)) count += stored;
    return static_cast<int>(count);
}

time32_t CTickStore::GetLastTickTime(const StkHandle& stk)
{
    std::lock_guard guard(m_lock);
    const TickKey key = MakeKey(*stk);
    ULONGLONG last;
    {
        CMyCriticalSection tickGuard(stk->GetTickLock());
        last = stk->LastPendingTickKey();
    }
    const auto entry = m_pending.find(key);
    if (entry != m_pending.end()) {
        if (entry->second.inFlight && !entry->second.inFlight->empty())
            last = std::max(last, Key(entry->second.inFlight->back()));
        for (const TickListPtr& block : entry->second.blocks)
            if (!block->empty()) last = std::max(last, Key(block->back()));
    }
    // The file is asked only when memory holds no key. A failed lookup or a count of 0 resets the
    // key, as the call may have written to it.
    if (last == 0) {
        ULONGLONG stamp = 0;
        DWORD count = 0;
        if (const std::shared_ptr<stg::CStorage> file = GetStorage(GetTradeDate(*stk), false))
            if (!file->GetKeyInfo(key, last, stamp, count) || count == 0) last = 0;
    }
    return last == 0 ? 0 : KeyToTime(last, GetTimeZoneHours());
}

UINT CTickStore::GetUpDownMask(const CStk& stk, const TickList& list) const
{
    if (list.empty()) return 0;
    // Sides are of no use without volume, so these cases derive the bits from price changes.
    const bool priceRule = stk.HasFlag(STK_FLAG_NO_VOLUME) || list.back().volume == 0 || IsIndex(stk);
    UINT mask = 0;
    if (!priceRule) {
        const size_t start = list.size() > kMaskTicks ? list.size() - kMaskTicks : 0;
        // Sides 2, 1, 2 give 128, then 64, then 160. With fewer than eight ticks the low bits stay
        // 0.
        for (size_t i = start; i < list.size(); ++i) mask = (mask >> 1) | ((list[i].side & 2) ? kUpBit : 0);
        return mask;
    }
    // The bit of an unchanged price carries from the tick before, so the walk starts at the
    // day's first tick against the previous close.
    LONG c = EncodePrice(stk.CopyReport().fPrevClose, list.front().format);
    // A first price equal to the previous close counts as up, as in PriceRuleSide. With a close of
    // 100, the prices 100, 99, 99, 101 give 128, 64, 32 and finally 144.
    UINT carried = kUpBit;
    for (const struTICK& r : list) {
        const UINT bit = r.price > c ? kUpBit : r.price < c ? 0 : carried;
        mask = (mask >> 1) | bit;
        c = r.price;
        carried = bit;
    }
    return mask;
}
