/*
 * Lays the stored extended day records of a security against its day bars, one series for each
 * rule in use, and passes ex-rights records on to the security. LoadExtDataForBars walks records
 * and bars together in time order, FillBar writes the slots of one bar, and at the end the series
 * are cut back to the bars reached. A load works on a copy of the rules taken under their lock, so
 * a change made meanwhile counts from the next load.
 */
#include "history/StkExtData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "BaseObject/StkHisData.h"
#include "foundation/TimeHelpers.h"
#include "history/DailyTableRecords.h"
#include "history/HisBarStore.h"
#include "history/HisDataBuf.h"

namespace {

constexpr int kDayKind = 8, kExtDayKind = 20;

std::mutex g_rulesLock;
ExtDataRules g_rules;

// A slot never written holds FF FF FF FF (a NaN): no value, like the marker.
bool IsEmptyValue(float v)
{
    unsigned bits;
    // The sign bit is masked off, so the marker is recognised with either sign.
    std::memcpy(&bits, &v, sizeof bits);
    return (bits & 0x7FFFFFFFu) == kHisEmptyValueBits || std::isnan(v);
}

float ValueAt(const CHisDataBuf& records, int r, int i)
{
    float v;
    // The floats follow a 4-byte time: value 2 starts at byte 12.
    std::memcpy(&v, records.GetAt(r) + 4 + 4 * i, sizeof v);
    return v;
}

int CompareDays(time32_t a, time32_t b)
{
    return CompareTimeInCycle(a, b, kDayKind, 0);
}

// Bar b of nb takes record r's values (c: the record's day against the bar's) into the slots.
void FillBar(CStk& stk, const ExtDataRules& rules, const CHisDataBuf& records, int r, int c, int b, int nb)
{
    for (int i = 0; i < kStkAuxSeries; ++i) {
        if (!rules[static_cast<size_t>(i)].bInUse)
            continue;
        const float v = ValueAt(records, r, i);
        CStk::AuxSeries& slot = stk.GetAuxSeries(i);
        if (slot.values.empty()) {
            // A series begins only at a bar that has a record of its own day with a real value.
            // Begun at bar 3 of 10, it gets nIndex 3 and 7 slots.
            if (c != 0 || IsEmptyValue(v))
                continue;
            slot.nIndex = b;
            slot.values.assign(static_cast<size_t>(nb - b), 0.0f);
        }
        const size_t at = static_cast<size_t>(b - slot.nIndex);
        if (!IsEmptyValue(v))
            slot.values[at] = v;
        else if (rules[static_cast<size_t>(i)].nNoDataRule == 1)
            slot.values[at] = rules[static_cast<size_t>(i)].fDefault;
        else if (at > 0)
            slot.values[at] = slot.values[at - 1];
    }
}

}  // namespace

ExtDataRules GetExtDataRules()
{
    std::lock_guard<std::mutex> guard(g_rulesLock);
    return g_rules;
}

void SetExtDataRules(const ExtDataRules& rules)
{
    std::lock_guard<std::mutex> guard(g_rulesLock);
    g_rules = rules;
}

int LoadExtDataForBars(CStk& stk, const CStkHisData& bars)
{
    if (bars.GetKind() != kDayKind)
        return 0;
    const int nb = bars.GetCount();
    CHisDataBuf records(DailyTableRecordSize(kExtDayKind), 0);
    const int n = LoadDailyTableRecords(stk, kExtDayKind, records, false);
    if (n <= 0 || nb <= 0)
        return nb;
    const ExtDataRules rules = GetExtDataRules();
    const time32_t first = records.GetTimeAt(0);
    if (CompareDays(first, bars[nb - 1].time) > 0)
        return 0;
    // The walk starts near the later of the two first days: the bar index moves when the records
    // begin later, the record index when they begin earlier, and both stay 0 when the days are
    // equal.
    int b = 0, r = 0;
    if (CompareDays(first, bars[0].time) > 0)
        b = std::max(bars.FindTime(first, 1, 0, kDayKind), 0);
    else if (CompareDays(first, bars[0].time) < 0)
        r = records.FindTime(bars[0].time, 0, 0);
    if (r < 0)
        return nb;
    for (; b < nb; ++b) {
        // Records of days without a bar are skipped here.
        while (r < n && CompareDays(records.GetTimeAt(r), bars[b].time) < 0)
            ++r;
        if (r >= n)
            break;
        const int c = CompareDays(records.GetTimeAt(r), bars[b].time);
        FillBar(stk, rules, records, r, c, b, nb);
        // When the last record belongs to this bar, b steps past it so that the cut below keeps
        // the bar.
        if (c == 0 && ++r >= n) {
            ++b;
            break;
        }
    }
    // Slots of bars not reached are dropped. With 10 bars and the last record on bar 6, b is 7 and
    // left is 3: a series begun at bar 2 goes from 8 values to 5, bars 2 to 6.
    const int left = nb - b;
    for (int i = 0; left > 0 && i < kStkAuxSeries; ++i) {
        auto& values = stk.GetAuxSeries(i).values;
        values.resize(values.size() > static_cast<size_t>(left) ? values.size() - static_cast<size_t>(left) : 0);
    }
    return nb;
}

int CompareTimeDesc(const void* a, const void* b)
{
    time32_t ta, tb;
    std::memcpy(&ta, a, sizeof ta);
    std::memcpy(&tb, b, sizeof tb);
    // Compared instead of subtracted, as the difference of two times can overflow an int.
    return ta > tb ? -1 : ta < tb ? 1 : 0;
}

int SetStkSplitRecords(CStk& stk, const tagSPLITDATA* records, int count, int mode, time32_t after)
{
    return stk.ApplySplitRecords(records, count, mode == 1, after);
}
