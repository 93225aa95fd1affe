// CExtDataManage: the read side of the values: the statistics table, the statistics series laid
// on bars and the ex-rights adjustment of a fixed slot's series.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "BaseObject/SplitCache.h"
#include "BaseObject/Stk.h"
#include "Wfl/ValueType.h"
#include "datamanager/DaySeriesOnBars.h"
#include "datamanager/ExtDataManage.h"
#include "foundation/DebugOutput.h"
#include "foundation/TimeHelpers.h"
#include "history/HisDataBuf.h"

namespace {

constexpr int kDayCycle = 8;

int CompareDays(time32_t a, time32_t b)
{
    return CompareTimeInCycle(a, b, kDayCycle, 0);
}

tagESTDATA RecordAt(const CHisDataBuf& series, int i)
{
    tagESTDATA record;
    std::memcpy(&record, series.GetAt(i), sizeof record);
    return record;
}

// Adds the series' times to the sorted row times; a time on a day already listed is left out.
void MergeDayTimes(std::vector<int>& rows, const CHisDataBuf& series)
{
    // Both lists are walked forward once, so the series must be in ascending time. Rows on days 3
    // and 5 with a series on 4, 5 and 6 become 3, 4, 5, 6.
    std::vector<int> merged;
    merged.reserve(rows.size() + static_cast<size_t>(series.GetCount()));
    size_t r = 0;
    for (int i = 0; i < series.GetCount(); ++i) {
        const int t = RecordAt(series, i).time;
        while (r < rows.size() && CompareDays(rows[r], t) < 0) merged.push_back(rows[r++]);
        // The listed row stays unconsumed here; a later time or the final insert moves it over, so
        // the day appears once with its first time.
        if (r < rows.size() && CompareDays(rows[r], t) == 0)
            continue;
        // Drops a second record of a day that the series itself has just added.
        if (merged.empty() || CompareDays(merged.back(), t) < 0)
            merged.push_back(t);
    }
    merged.insert(merged.end(), rows.begin() + static_cast<std::ptrdiff_t>(r), rows.end());
    rows.swap(merged);
}

// Writes one value column into rows that already carry their times. The series cursor only moves
// forward, so rows and series must both ascend; of several records on one day the first is used. A
// null series or a day without a record gives kNoValue.
void FillColumn(CHisDataBuf& table, int column, const CHisDataBuf* series)
{
    // A row is a 4-byte time followed by 4-byte floats: column 2 starts at byte 12.
    const int offset = 4 + 4 * column;
    int i = 0;
    for (int row = 0; row < table.GetCount(); ++row) {
        time32_t rowTime = table.GetTimeAt(row);
        while (series != nullptr && i < series->GetCount() && CompareDays(RecordAt(*series, i).time, rowTime) < 0) ++i;
        float v = kNoValue;
        if (series != nullptr && i < series->GetCount() && CompareDays(RecordAt(*series, i).time, rowTime) == 0)
            v = RecordAt(*series, i).value;
        std::memcpy(table.GetAt(row) + offset, &v, sizeof v);
    }
}

}  // namespace

// Builds the table in two passes: the days of all series are merged into one sorted list, then
// each column is filled against it. The table stays empty without statistics or days.
void CExtDataManage::BuildStatTable(CHisDataBuf& table) const
{
    table.SetCount(0);
    if (m_nStatCount <= 0 || GetStatItem(0) == nullptr)
        return;
    // The series with the oldest first record is merged first, so its times stand for the days it
    // shares with others. On a tie the lower index wins.
    int earliest = -1;
    for (int k = 0; k < m_nStatCount; ++k) {
        const CHisDataBuf* series = GetStatData(k);
        if (series != nullptr && (earliest < 0 || series->GetTimeAt(0) < GetStatData(earliest)->GetTimeAt(0)))
            earliest = k;
    }
    std::vector<int> rows;
    if (earliest >= 0)
        MergeDayTimes(rows, *GetStatData(earliest));
    for (int k = 0; k < m_nStatCount; ++k)
        if (k != earliest && GetStatData(k) != nullptr)
            MergeDayTimes(rows, *GetStatData(k));
    // The rows ascend, so the cut keeps the oldest days and drops the newest.
    if (rows.size() > static_cast<size_t>(kMaxStatRows)) {
        OutputDebugLine("Statistics table cut to its first " + std::to_string(kMaxStatRows) + " of "
                        + std::to_string(rows.size()) + " days");
        rows.resize(static_cast<size_t>(kMaxStatRows));
    }
    // The record size depends on the column count and has to be set before room is reserved: three
    // statistics make 16-byte rows.
    table.SetRecordSize(4 + 4 * m_nStatCount);
    if (rows.empty() || table.Reserve(static_cast<int>(rows.size()), 1) == nullptr)
        return;
    table.SetCount(static_cast<int>(rows.size()));
    for (size_t r = 0; r < rows.size(); ++r) std::memcpy(table.GetAt(static_cast<int>(r)), &rows[r], 4);
    for (int k = 0; k < m_nStatCount; ++k) FillColumn(table, k, GetStatData(k));
}

int CExtDataManage::FillStatArray(int k, float* values, const tagHISDATA* bars, int barCount) const
{
    const CHisDataBuf* series = GetStatData(k);
    if (series == nullptr || values == nullptr || bars == nullptr)
        return -1;
    return LaySeriesOnBarsByDay(*series, values, bars, barCount);
}

// Rewrites values in place, one per bar, from position f on. Only a fixed, unranked item with
// method 1 (as a price) or 2 (as a volume) is touched; ranks are places, not amounts, and stay as
// they are.
void CExtDataManage::AdjustForSplits(int index, float* values, int f, CStk& stk, const tagHISDATA* bars,
                                     int barCount) const
{
    const CExtDataDefine* item = index >= 0 && index < std::min(kFixedCount, GetSize()) ? GetItem(index) : nullptr;
    const bool asPrice = item != nullptr && item->m_nMethod == 1, asVolume = item != nullptr && item->m_nMethod == 2;
    if (item == nullptr || item->m_bRanking != 0 || (!asPrice && !asVolume) || values == nullptr || bars == nullptr
        || f < 0 || barCount <= 0)
        return;
    GetSplitCache(stk);
    const CStk::SplitList splits = stk.GetSplits();
    const time32_t last = bars[barCount - 1].time;
    for (const tagSPLITDATA& split : *splits) {  // newest first
        // Compared as days; a split after the last bar's day has no effect on this range yet.
        const time32_t d = DayTime(split.time);
        if (CompareDays(d, last) > 0)
            continue;
        const int i = FindTimeIndex(kDayCycle, bars, sizeof(tagHISDATA), barCount, d, 1, 0);
        if (i <= 0 || i >= barCount || i <= f)
            continue;
        // With a cash dividend of 2, bonus shares of 0.25 and no other terms, a is -2 and b is
        // 1.25: a price of 102 becomes 80 and a volume of 800 becomes 1000.
        const float a = split.fSubscriptionPrice * split.fEmployeeShares - split.fCashDividend;
        const float b = 1 + split.fBonusShares + split.fEmployeeShares;
        // Values before bar i are adjusted, and bar i too when its day is before the split. With f
        // 2 and i 5 that is 3 values, or 4 in the second case; since i is below barCount, the end
        // stays inside the array.
        const int n = i - f + (CompareDays(bars[i].time, d) < 0 ? 1 : 0);
        for (float* v = values + f; v < values + f + n; ++v) {
            // kNoValue marks a missing value and must survive, or later readers would take the
            // result for a number.
            if (*v == kNoValue)
                continue;
            *v = asPrice ? (*v + a) / b : *v * b;
        }
    }
}
