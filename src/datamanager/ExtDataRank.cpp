// CExtDataDefine: a fixed item's values stored in its slot of every security's extended day
// records, optionally replaced day by day by their rank across the range.
#include <algorithm>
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
// spread over 0 .. 1000.
void CExtDataDefine::RankDays()
{
    CExtDataRun& run = *m_pRun;
    std::vector<size_t> cursors(run.m_aSeries.size(), 0);
    std::vector<tagESTDATA*> day;
    day.reserve(run.m_aSeries.size());
    for (int d = DayOf(run.m_tEarliest); d <= DayOf(run.m_tLatest); ++d) {
        day.clear();
        for (size_t s = 0; s < run.m_aSeries.size(); ++s) {
            std::vector<tagESTDATA>& series = run.m_aSeries[s];
            size_t& at = cursors[s];
            // A second record of a day already ranked takes the rank of the one before it.
            for (; at < series.size() && DayOf(series[at].time) < d; ++at)
                if (at > 0)
                    series[at].value = series[at - 1].value;
            if (at < series.size() && DayOf(series[at].time) == d)
                day.push_back(&series[at++]);
        }
        std::stable_sort(day.begin(), day.end(), [](const tagESTDATA* a, const tagESTDATA* b) { return a->value > b->value; });
        const size_t m = day.size();
        for (size_t p = 0; p < m; ++p)
            day[p]->value = m_nMethod == 1 && m >= 2 ? static_cast<float>(p) / static_cast<float>(m - 1) * kRankScale
                                                     : static_cast<float>(p);
    }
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
