/*
 * Keeps price bars in one growable block, with an optional second block of extension records that
 * runs parallel to it, and answers questions about them: a bar by time, a price by kind, the low
 * and high or a full report of a range. Capacity and count are separate, and SetSize is the one
 * place where the blocks grow. The constructor, Append, CopyFrom and the merge go through it and
 * must test its result, because a failed growth leaves the array empty. Free functions merge two
 * arrays period by period and shift the times in raw records.
 */
#include "BaseObject/StkHisData.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>
#include <cstdint>
#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkOptions.h"
#include "foundation/TimeHelpers.h"

namespace {

// Reallocates a block of records to n; on failure the old block is freed and null returned.
template <class T>
T* ResizeBlock(T* block, int oldCount, int n)
{
    // Moves the records as raw bytes, so T must be a plain data type.
    void* grown = std::realloc(block, sizeof(T) * static_cast<size_t>(n));
    // A failed realloc leaves the old block allocated, so it has to be freed here or it would
    // leak.
    if (!grown) {
        std::free(block);
        return nullptr;
    }
    T* records = static_cast<T*>(grown);
    // realloc leaves the added part undefined; clearing it makes new records read as zero.
    if (n > oldCount) std::memset(records + oldCount, 0, sizeof(T) * static_cast<size_t>(n - oldCount));
    return records;
}

// For open 10, high 12, low 9 and close 12 the default gives 11, mode 1 gives 11.25 with the close
// counted twice, mode 2 gives 10.75 and mode 3 gives 12.
float TypicalPrice(const tagHISDATA& bar, int mode)
{
    switch (mode) {
    case 1: return (bar.fHigh + bar.fLow + 2 * bar.fClose) / 4;
    case 2: return (bar.fOpen + bar.fHigh + bar.fLow + bar.fClose) / 4;
    case 3: return bar.fClose;
    default: return (bar.fHigh + bar.fLow + bar.fClose) / 3;
    }
}

}  // namespace

CStkHisData::CStkHisData(int count, int kind) : m_nKind(kind)
{
    // The array starts with count zeroed bars that already count as present. If the memory cannot
    // be had, it starts empty.
    if (count > 0 && SetSize(count, false)) m_nCount = count;
}

// Makes a deep copy. The copy is marked as owned so that ReleaseHisData will delete it, and the
// open remainder is reset, which CopyFrom alone would carry over.
CStkHisData::CStkHisData(const CStkHisData& other)
{
    CopyFrom(&other);
    m_bOwned = 1;
    m_nOpenRemainder = 0;
}

CStkHisData::~CStkHisData()
{
    FreeBlocks();
}

// Clears the pointers and both sizes together, so the array can be filled again afterwards.
void CStkHisData::FreeBlocks()
{
    std::free(m_pData);
    std::free(m_pExt);
    m_pData = nullptr;
    m_pExt = nullptr;
    m_nCapacity = 0;
    m_nCount = 0;
}

// Changes how many bars are visible and keeps the memory. It cannot go past the capacity; use
// SetSize first to grow.
void CStkHisData::SetCount(int count)
{
    m_nCount = std::clamp(count, 0, m_nCapacity);
}

// Ensures room for count bars and never shrinks the bar block. The bar count is left alone unless
// growing fails, so callers set it themselves. Growing may move the block, so pointers taken
// earlier become invalid.
tagHISDATA* CStkHisData::SetSize(int count, bool withExtensions)
{
    // Passing false discards existing extension records. A caller that wants to keep them passes
    // m_pExt != nullptr, as Append does.
    if (!withExtensions && m_pExt) {
        std::free(m_pExt);
        m_pExt = nullptr;
    }
    if (count > m_nCapacity) {
        m_pData = ResizeBlock(m_pData, m_nCapacity, count);
        if (!m_pData) {
            FreeBlocks();
            return nullptr;
        }
        // The extension block follows the bar block, so record i always belongs to bar i.
        if (m_pExt) m_pExt = ResizeBlock(m_pExt, m_nCapacity, count);
        // Set after both blocks have grown, since ResizeBlock needs the old capacity to know which
        // records to clear.
        m_nCapacity = count;
    }
    if (withExtensions && !m_pExt && m_nCapacity > 0)
        m_pExt = static_cast<tagHISDATA_EXT*>(std::calloc(static_cast<size_t>(m_nCapacity), sizeof(tagHISDATA_EXT)));
    return m_pData;
}

// Both ends are included, so 3 to 7 copies five bars. Two negative ends, or an end before the
// start, mean the whole source. The source may be this array, which is how ApplyExRights drops old
// bars.
void CStkHisData::CopyFrom(const CStkHisData* source, int start, int end)
{
    if (!source) {
        m_nCount = 0;
        return;
    }
    if (!source->m_pData || source->m_nCount <= 0) {
        m_nKind = source->m_nKind;
        m_nSplitFlags = source->m_nSplitFlags;
        m_nOpenRemainder = source->m_nOpenRemainder;
        m_nCount = 0;
        return;
    }
    const int last = source->m_nCount - 1;
    if ((start < 0 && end < 0) || end < start) {
        start = 0;
        end = last;
    }
    start = std::max(start, 0);
    end = std::min(end, last);
    // Happens when the start lies past the last bar: with 5 bars, 7 to 9 becomes 7 to 4. The array
    // is emptied and its kind and flags stay as they were.
    if (start > end) {
        m_nCount = 0;
        return;
    }
    const int n = end - start + 1;
    // Read the source's fields first: the source may be this array.
    const int kind = source->m_nKind;
    const int splitFlags = source->m_nSplitFlags;
    const int remainder = source->m_nOpenRemainder;
    const bool sourceHasExt = source->m_pExt != nullptr;
    // In a copy from itself n fits the capacity, so the block does not move and the source pointer
    // stays good. Passing the source's own extension state keeps that block too.
    if (!SetSize(n, sourceHasExt)) return;
    // memmove, because the two ranges overlap when an array is cut down to its own later bars.
    std::memmove(m_pData, source->m_pData + start, sizeof(tagHISDATA) * static_cast<size_t>(n));
    if (sourceHasExt && m_pExt)
        std::memmove(m_pExt, source->m_pExt + start, sizeof(tagHISDATA_EXT) * static_cast<size_t>(n));
    m_nKind = kind;
    m_nSplitFlags = splitFlags;
    m_nOpenRemainder = remainder;
    m_nCount = n;
}

// Adds all n bars or none, and returns how many were added. The bars must not lie in this array's
// own block, since growing may move it. Extension records for the new bars are not filled in.
int CStkHisData::Append(const tagHISDATA* bars, int n)
{
    if (!bars || n <= 0) return 0;
    if (m_nCapacity - m_nCount < n && !SetSize(m_nCount + n, m_pExt != nullptr)) return 0;
    std::memcpy(m_pData + m_nCount, bars, sizeof(tagHISDATA) * static_cast<size_t>(n));
    m_nCount += n;
    return n;
}

int CStkHisData::FindTime(time32_t t, int takeEarlier, int exactOnly, int kind) const
{
    // A negative kind stands for the array's own period.
    return FindTimeIndex(kind < 0 ? m_nKind : kind, m_pData, sizeof(tagHISDATA), m_nCount, t, takeEarlier, exactOnly);
}

float CStkHisData::GetValue(int index, int priceKind) const
{
    // The options are read for the two typical-price kinds alone. A loop can read the mode once
    // and call the other overload.
    const bool typical = priceKind == 0 || priceKind == 5;
    return GetValue(index, priceKind, typical ? GetStkOptions().nTypicalPriceMode : 0);
}

// Kinds 0 to 4 read the bar itself and 5 to 9 the same values of the next bar, so index 10 with
// kind 9 gives the close of bar 11. Past either end the result is 0.
float CStkHisData::GetValue(int index, int priceKind, int typicalMode) const
{
    if (priceKind < 0 || priceKind > 9) return 0;
    if (priceKind >= 5) {
        ++index;
        priceKind -= 5;
    }
    if (index < 0 || index >= m_nCount) return 0;
    const tagHISDATA& bar = m_pData[index];
    switch (priceKind) {
    case 1: return bar.fOpen;
    case 2: return bar.fHigh;
    case 3: return bar.fLow;
    case 4: return bar.fClose;
    default: return TypicalPrice(bar, typicalMode);
    }
}

// A negative or too large end means the last bar. For an empty range low and high are left
// untouched, so the caller must set them beforehand.
void CStkHisData::GetMinMax(float& low, float& high, int start, int end, bool useClose) const
{
    start = std::max(start, 0);
    if (end < 0 || end >= m_nCount) end = m_nCount - 1;
    if (start > end) return;
    float lo = useClose ? m_pData[start].fClose : m_pData[start].fLow;
    float hi = useClose ? m_pData[start].fClose : m_pData[start].fHigh;
    for (int i = start + 1; i <= end; ++i) {
        lo = std::min(lo, useClose ? m_pData[i].fClose : m_pData[i].fLow);
        hi = std::max(hi, useClose ? m_pData[i].fClose : m_pData[i].fHigh);
    }
    low = lo;
    high = hi;
}

void CStkHisData::CalcRangeReport(tagSTK_REPORT* out, int start, int end, float floatShares,
                                  const std::shared_ptr<CStk>& stk) const
{
    if (!out || !stk) return;
    // Cleared before the bar count is tested, so an empty array yields a zeroed report and not old
    // values.
    std::memset(out, 0, sizeof(*out));
    if (m_nCount <= 0) return;
    start = std::clamp(start, 0, m_nCount - 1);
    // An end before the start is raised to it, so the range always holds at least one bar.
    end = std::clamp(std::max(end, start), start, m_nCount - 1);

    const tagHISDATA& first = m_pData[start];
    // The first bar of the array has no bar before it, so its own open stands in for the previous
    // close.
    out->fPrevClose = start > 0 ? m_pData[start - 1].fClose : first.fOpen;
    out->fOpen = first.fOpen;
    out->fHigh = first.fHigh;
    out->fLow = first.fLow;
    int highIndex = start;
    int lowIndex = start;
    float sumClose = 0, sumVolume = 0, sumAmount = 0, sumCloseVolume = 0;
    float risingPriceSum = 0, fallingPriceSum = 0;
    int risingCount = 0, fallingCount = 0;
    for (int i = start; i <= end; ++i) {
        const tagHISDATA& bar = m_pData[i];
        if (i > start) {
            if (bar.fHigh > out->fHigh) {
                out->fHigh = bar.fHigh;
                highIndex = i;
            }
            if (bar.fLow < out->fLow) {
                out->fLow = bar.fLow;
                lowIndex = i;
            }
        }
        out->fVolume += bar.fVolume;
        out->fAmount += bar.fAmount;
        sumClose += bar.fClose;
        sumVolume += bar.fVolume;
        sumAmount += bar.fAmount;
        // Weighted by volume, for the average price further down.
        sumCloseVolume += bar.fClose * bar.fVolume;
        // A flat bar rises when it closes above the bar before it (the very first bar rises).
        const bool rising = bar.fClose > bar.fOpen
            || (bar.fClose == bar.fOpen && (i == 0 || bar.fClose > m_pData[i - 1].fClose));
        if (rising) {
            out->fBuyVolume[2] += bar.fVolume;  // 27
            risingPriceSum += bar.fClose * bar.fVolume;
            ++risingCount;
        } else {
            // A flat bar that closes level with the bar before it lands here too, so rising and
            // falling bars together make up the whole range.
            out->fSellVolume[2] += bar.fVolume;  // 33
            fallingPriceSum += bar.fClose * bar.fVolume;
            ++fallingCount;
        }
    }

    // Words in their range meanings: 27/33 rising/falling volume, 30/36 their average closes,
    // 38 average close, 43 average volume, 44/48 rising/falling bars, 45/49 those volumes over the
    // floating shares, 46 high - low, 47 average amount, 50 bars between high and low.
    const float n = static_cast<float>(end - start + 1);
    out->fLast = m_pData[end].fClose;
    out->fAvgVolume5 = sumClose / n;                         // 38
    out->fBuyVolume45[0] = sumVolume / n;                    // 43
    out->fSellVolume45[0] = sumAmount / n;                   // 47
    // A futures bar carries open interest in fAmount, where a sum or an average has no meaning.
    // Both are replaced by the first and last values: 5000 and 5600 give a change of 600.
    if (stk->IsFuturesLike()) {
        out->fAmount = first.fAmount;                        // 10: open interest at the first bar
        out->fSellVolume45[0] = m_pData[end].fAmount;        // 47: and at the last
        out->fTurnover = out->fSellVolume45[0] - out->fAmount;  // 37
    }
    if (floatShares > 1) {
        out->fBuyPrice45[0] = out->fBuyVolume[2] / floatShares;    // 45
        out->fSellPrice45[0] = out->fSellVolume[2] / floatShares;  // 49
    }
    // With hardly any volume the weighted average cannot be formed, and the plain average of the
    // closes takes its place.
    out->fAvgPrice = sumVolume > 1 ? sumCloseVolume / sumVolume : out->fAvgVolume5;  // 11
    out->fBuyPrice45[1] = out->fHigh - out->fLow;                                     // 46
    // The distance in bars, without regard to which of the two came first.
    out->fSellPrice45[1] = static_cast<float>(std::abs(highIndex - lowIndex));        // 50
    out->fBuyVolume45[1] = static_cast<float>(risingCount);                           // 44
    out->fSellVolume45[1] = static_cast<float>(fallingCount);                         // 48
    out->fBuyPrice[2] = out->fBuyVolume[2] > FLT_MIN ? risingPriceSum / out->fBuyVolume[2] : 0;      // 30
    out->fSellPrice[2] = out->fSellVolume[2] > FLT_MIN ? fallingPriceSum / out->fSellVolume[2] : 0;  // 36
    // Needs the last price and the previous close filled in above. The amplitude is set after this
    // call so that the range's own value stands.
    CalcReportChange(*out, floatShares, stk.get());
    // The range's amplitude is measured against its low, not against the close before it.
    out->fAmplitude = out->fLow > FLT_MIN ? (out->fHigh - out->fLow) / out->fLow * 100 : 0;
}

// An array that is not marked as owned is left alone, and the caller's pointer to it stays set.
void ReleaseHisData(CStkHisData** holder)
{
    if (!holder || !*holder || !(*holder)->IsOwned()) return;
    delete *holder;
    *holder = nullptr;
}

namespace {

// A bar with the time and close of the bar before it, flat, without volume.
tagHISDATA GapBar(const tagHISDATA* before)
{
    // Without a bar before it the gap keeps time 0, which MergeHisDataArrays reads as no data yet.
    tagHISDATA gap{};
    if (before) {
        gap.time = before->time;
        gap.fOpen = gap.fHigh = gap.fLow = gap.fClose = before->fClose;
    }
    return gap;
}

}  // namespace

// The result has one bar per base bar: the other array's bar of the same period, or a gap bar. It
// returns the first index that holds data, or -1. With base days 1 to 5 and other days 3 and 5,
// bars 0 and 1 stay zero, bar 3 repeats the time and close of day 3, and 2 is returned. *out must
// be neither input, because it is cleared before the walk.
int MergeHisDataArrays(const CStkHisData* base, const CStkHisData* other, CStkHisData** out)
{
    if (!base || !other || !out || base->IsEmpty() || other->IsEmpty()) {
        if (out && *out) (*out)->SetCount(0);
        return -1;
    }
    // The two time spans do not overlap, so there is nothing to match.
    if (base->Last().time < (*other)[0].time || other->Last().time < (*base)[0].time) {
        if (*out) (*out)->SetCount(0);
        return -1;
    }
    const int kind = base->GetKind();
    int i = 0;  // base walk
    int j = 0;  // other walk
    // Whichever array starts earlier is moved up to the first period of the other.
    const int order = CompareTimeInCycle((*other)[0].time, (*base)[0].time, kind, 0);
    if (order < 0)
        j = std::max(other->FindTime((*base)[0].time, 0, 0, kind), 0);
    else if (order > 0)
        i = std::max(base->FindTime((*other)[0].time, 0, 0, kind), 0);

    const int count = base->GetCount();
    // A null *out gets a new array, which the caller then has to release.
    if (!*out) *out = new CStkHisData(count, kind);
    CStkHisData& result = **out;
    result.SetKind(kind);
    if (!result.SetSize(count, false)) return -1;
    std::memset(result.GetData(), 0, sizeof(tagHISDATA) * static_cast<size_t>(count));
    const int firstOut = i;
    for (; i < count; ++i) {
        while (j < other->GetCount() && CompareTimeInCycle((*other)[j].time, (*base)[i].time, kind, 0) < 0) ++j;
        // Both walks only move forward, which relies on both arrays being in rising time order.
        if (j < other->GetCount() && CompareTimeInCycle((*other)[j].time, (*base)[i].time, kind, 0) == 0)
            result[i] = (*other)[j++];
        else
            result[i] = GapBar(i > 0 ? &result[i - 1] : nullptr);
    }
    result.SetCount(count);
    for (int k = firstOut; k < count; ++k)
        if (result[k].time != 0) return k;
    // No bar received a time, so the result is released instead of being handed back full of
    // zeros.
    ReleaseHisData(out);
    return -1;
}

// The time must be the first four bytes of each record, and stride is the record's full size in
// bytes. That lets one routine serve different record types.
void ShiftRecordTimes(void* records, int stride, int count, int hours, bool add, bool truncateToDay)
{
    if (!records || count <= 0) return;
    auto* bytes = static_cast<unsigned char*>(records);
    for (int i = 0; i < count; ++i, bytes += stride) {
        time32_t t;
        // Copied through memcpy because a record in a raw buffer need not be aligned for a
        // time32_t.
        std::memcpy(&t, bytes, sizeof(t));
        // Damaged records may hold times at the ends of the range: wrap them, never overflow.
        const auto shift = static_cast<std::uint32_t>(hours * 3600);
        const auto stored = static_cast<std::uint32_t>(t);
        t = static_cast<time32_t>(add ? stored + shift : stored - shift);
        // Cuts the shifted time back to the start of its day: 90000 plus 8 hours is 118800, which
        // becomes 86400. It does not apply when subtracting.
        if (add && truncateToDay) t -= t % 86400;
        std::memcpy(bytes, &t, sizeof(t));
    }
}
