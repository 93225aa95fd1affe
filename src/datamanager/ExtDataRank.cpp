// CExtDataDefine: a fixed item's values stored in its slot of every security's extended day
// records, optionally replaced day by day by their rank across the range.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "BaseObject/Stk.h"
#include "datamanager/ExtDataDefine.h"
#include "datamanager/ExtDataRun.h"
#include "datamanager/ExtDayRecord.h"
#include "foundation/StdStringHelpers.h"
#include "history/HisBarStore.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"

namespace {

constexpr UINT IDS_STORE = 64818;  // "更新擴展-%s..."
constexpr const char* kRanking = "進行排名...";
constexpr float kRankScale = 1000.0f;

int DayOf(time32_t t) { return t / 86400; }

struct tagRANKED {
    float fValue;
    unsigned nSlot;  // its place before the day was sorted
};

// Larger floats give smaller keys: the key order is the rank order.
std::uint32_t RankKey(float value)
{
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint32_t ascending = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return ~ascending;
}

// Largest value first, equal values in the order given: a stable sort by the key a byte at a
// time, far cheaper than comparisons on the days of a whole market.
void SortDay(std::vector<tagRANKED>& day, std::vector<tagRANKED>& spare)
{
    spare.resize(day.size());
    for (int shift = 0; shift < 32; shift += 8) {
        size_t counts[257] = {};
        for (const tagRANKED& r : day) ++counts[((RankKey(r.fValue) >> shift) & 0xFF) + 1];
        for (size_t b = 1; b < 257; ++b) counts[b] += counts[b - 1];
        for (const tagRANKED& r : day) spare[counts[(RankKey(r.fValue) >> shift) & 0xFF]++] = r;
        day.swap(spare);
    }
}

}  // namespace

bool CExtDataDefine::RankAndStore(time32_t from)
{
    CExtDataRun& run = *m_pRun;
    BeginProgress(FormatStdString(LoadResString(IDS_STORE).c_str(), m_strName.c_str()), 0,
                  static_cast<int>(run.m_aStocks.size()));
    if (m_bRanking != 0) {
        SetProgressText(kRanking);
        RankDays();
    }
    bool cancelled = false;
    for (size_t i = 0; i < run.m_aStocks.size() && !cancelled; ++i) {
        CStk& stk = *run.m_aStocks[i];
        SetProgressText(stk.GetName());
        PumpWaitingMessages();
        cancelled = IsProgressCancelled();
        if (!cancelled && !run.m_aSeries[i].empty())
            StoreStockValues(stk, run.m_aSeries[i], from);
        StepProgress(1);
    }
    run.SetRange({});
    EndProgress();
    return !cancelled;
}

// Each day's values, largest first, become their places (0 ..) or, with method 1, the places
// spread over 0 .. 1000; equal values keep the order of the range. The values are gathered day
// by day first, so that each series is read and written in its order.
void CExtDataDefine::RankDays()
{
    CExtDataRun& run = *m_pRun;
    const int first = DayOf(run.m_tEarliest);
    const int days = DayOf(run.m_tLatest) - first + 1;
    if (days <= 0)
        return;
    // A second record of a day takes the rank of the one before it.
    const auto opensDay = [](const std::vector<tagESTDATA>& series, size_t at) {
        return at == 0 || DayOf(series[at].time) != DayOf(series[at - 1].time);
    };
    const auto dayIndex = [first](const tagESTDATA& record) { return static_cast<size_t>(DayOf(record.time) - first); };
    std::vector<size_t> starts(static_cast<size_t>(days) + 1, 0);
    for (const auto& series : run.m_aSeries)
        for (size_t at = 0; at < series.size(); ++at)
            if (opensDay(series, at))
                ++starts[dayIndex(series[at]) + 1];
    for (size_t d = 1; d < starts.size(); ++d) starts[d] += starts[d - 1];
    std::vector<tagRANKED> ranked(starts.back());
    std::vector<size_t> next(starts.begin(), starts.end() - 1);
    for (const auto& series : run.m_aSeries) {
        for (size_t at = 0; at < series.size(); ++at)
            if (opensDay(series, at)) {
                const size_t slot = next[dayIndex(series[at])]++;
                ranked[slot] = {series[at].value, static_cast<unsigned>(slot)};
            }
    }
    std::vector<float> ranks(ranked.size());
    std::vector<tagRANKED> day, spare;
    for (size_t d = 0; d + 1 < starts.size(); ++d) {
        day.assign(ranked.begin() + static_cast<std::ptrdiff_t>(starts[d]),
                   ranked.begin() + static_cast<std::ptrdiff_t>(starts[d + 1]));
        SortDay(day, spare);
        const size_t m = day.size();
        for (size_t p = 0; p < m; ++p)
            ranks[day[p].nSlot] = m_nMethod == 1 && m >= 2 ? static_cast<float>(p) / static_cast<float>(m - 1) * kRankScale
                                                           : static_cast<float>(p);
    }
    // The records are walked again in the order they were gathered in.
    std::copy(starts.begin(), starts.end() - 1, next.begin());
    for (auto& series : run.m_aSeries)
        for (size_t at = 0; at < series.size(); ++at)
            series[at].value = opensDay(series, at) ? ranks[next[dayIndex(series[at])]++] : series[at - 1].value;
}

// From 0 every record replaces the slot's column; from a time with the recall days every
// record overwrites its day; from a time without them only the last is appended.
void CExtDataDefine::StoreStockValues(CStk& stk, const std::vector<tagESTDATA>& values, time32_t from) const
{
    if (m_nSlot < 0 || m_nSlot >= kExtDaySlots)
        return;
    const bool all = from == 0 || m_pRun->m_bRecall;
    const size_t first = all ? 0 : values.size() - 1;
    std::vector<tagEXTDAY_RECORD> records(values.size() - first);
    std::memset(records.data(), 0xFF, records.size() * sizeof(tagEXTDAY_RECORD));
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].time = values[first + i].time;
        records[i].value[m_nSlot] = values[first + i].value;
    }
    const int mode = from == 0 ? HIS_SAVE_REPLACE : m_pRun->m_bRecall ? HIS_SAVE_REPLACE_OVERLAP : HIS_SAVE_APPEND;
    SaveHisData(stk, records.data(), static_cast<int>(records.size()), kExtDayKind, mode,
                static_cast<int>(sizeof(tagEXTDAY_RECORD)), 1, m_nSlot, 1);
    stk.ClearHisCache();
}
