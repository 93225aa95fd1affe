// CSelfDataDefine: a linked set's values from its indicator. The extended-data engine computes
// them without storing anything of its own; the results become the set's values and files.
#include <algorithm>

#include "BaseObject/Stk.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/ExtDataRun.h"
#include "datamanager/SelfDataDefine.h"
#include "foundation/StdStringHelpers.h"
#include "history/HisDataBuf.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"

namespace {

constexpr UINT IDS_UPDATE = 64819;  // "更新自定義數據-%s..."
constexpr const char* kRanking = "進行排名...";
constexpr int kSecondsPerDay = 86400;

int LocalDay(time32_t t) { return CExtDataManage::DayTime(t) / kSecondsPerDay; }

// A computed value's day time (local midnight written as UTC) as the instant of that midnight,
// the form the set's series keep in memory.
tagESTDATA AtLocalDay(tagESTDATA record)
{
    record.time -= CExtDataManage::GetZoneHours() * 3600;
    return record;
}

// A number set's update day: today, or the Friday before on a weekend.
time32_t WeekdayNow()
{
    const time32_t now = Time32Now();
    std::tm tm{};
    if (!LocalTime32(now, &tm))
        return now;
    const int back = tm.tm_wday == 6 ? 1 : tm.tm_wday == 0 ? 2 : 0;
    return now - back * kSecondsPerDay;
}

// The computed records placed among the stored ones in time order: a computed record takes the
// place of the first stored record not earlier than it when that lies on its day.
std::vector<tagESTDATA> MergeByDay(const std::vector<tagESTDATA>& stored, const std::vector<tagESTDATA>& computed)
{
    std::vector<tagESTDATA> merged;
    merged.reserve(stored.size() + computed.size());
    size_t s = 0;
    for (const tagESTDATA& c : computed) {
        while (s < stored.size() && stored[s].time < c.time) merged.push_back(stored[s++]);
        if (s < stored.size() && LocalDay(stored[s].time) == LocalDay(c.time))
            ++s;
        merged.push_back(c);
    }
    merged.insert(merged.end(), stored.begin() + static_cast<std::ptrdiff_t>(s), stored.end());
    return merged;
}

std::vector<tagESTDATA> SeriesRecords(const CHisDataBuf& series)
{
    const auto* first = reinterpret_cast<const tagESTDATA*>(series.GetData());
    return {first, first + series.GetCount()};
}

std::vector<tagESTDATA> AtLocalDays(const std::vector<tagESTDATA>& records)
{
    std::vector<tagESTDATA> instants(records.size());
    std::transform(records.begin(), records.end(), instants.begin(), AtLocalDay);
    return instants;
}

}  // namespace

bool CSelfDataDefine::Update(time32_t from, bool save)
{
    CExtDataRun run(*this, nullptr);
    if (!run.IsActive())
        return false;
    run.SetRange(CollectRange());
    if (GetKind() == kNumber) {
        from = WeekdayNow();
        run.m_tUntil = from;
    }
    const bool horizontal = m_nKind == kHorizontal;
    // An engine run that did not finish has no results: the stored values stay as they are.
    if (!(horizontal ? ComputeCrossStats(false) : ComputePerStock(from, false)))
        return false;
    ClearData();
    m_bLoaded = false;
    bool result = true;
    if (horizontal)
        UpdateCrossSeries(from, save);
    else
        result = UpdateFromIndicator(from, save);
    m_bLoaded = true;
    return result;
}

bool CSelfDataDefine::UpdateFromIndicator(time32_t from, bool save)
{
    CExtDataRun& run = *m_pRun;
    BeginProgress(FormatStdString(LoadResString(IDS_UPDATE).c_str(), m_strName.c_str()), 0,
                  static_cast<int>(run.m_aStocks.size()));
    if (m_bRanking != 0) {
        SetProgressText(kRanking);
        RankDays();
    }
    bool cancelled = false;
    if (GetKind() == kStkSeries) {
        for (size_t i = 0; i < run.m_aStocks.size() && !cancelled; ++i) {
            SetProgressText(run.m_aStocks[i]->GetName());
            PumpWaitingMessages();
            cancelled = IsProgressCancelled();
            if (!cancelled && !run.m_aSeries[i].empty())
                UpdateStkSeries(run.m_aStocks[i], AtLocalDays(run.m_aSeries[i]), from, save);
            StepProgress(1);
        }
    } else if (GetKind() == kNumber) {
        RebuildNumbers(save);
    }
    run.SetRange({});
    EndProgress();
    return !cancelled;
}

void CSelfDataDefine::UpdateStkSeries(const StkHandle& stk, const std::vector<tagESTDATA>& computed, time32_t from,
                                      bool save)
{
    if (from == 0 && m_bReplace != 0) {
        SetSeries(computed);
    } else {
        LoadData(stk);
        if (from != 0)
            SetSeriesValue(computed.back().time, computed.back().value, true, true);
        else
            SetSeries(m_Series.GetCount() == 0 ? computed : MergeByDay(SeriesRecords(m_Series), computed));
    }
    m_spCurStk = stk;
    if (save)
        SaveData(stk);
}

// Every security with its one latest value, the rest dropped; not cancellable.
void CSelfDataDefine::RebuildNumbers(bool save)
{
    CExtDataRun& run = *m_pRun;
    m_aNumbers.clear();
    for (size_t i = 0; i < run.m_aStocks.size(); ++i) {
        SetProgressText(run.m_aStocks[i]->GetName());
        if (run.m_aSeries[i].size() == 1)
            m_aNumbers.push_back({run.m_aStocks[i], run.m_aSeries[i].front().value});
        StepProgress(1);
    }
    SortByStock();
    if (save)
        SaveData(nullptr);
}

void CSelfDataDefine::UpdateCrossSeries(time32_t from, bool save)
{
    const CHisDataBuf* stats = LoadStatData();
    const std::vector<tagESTDATA> computed = stats != nullptr ? AtLocalDays(SeriesRecords(*stats)) : std::vector<tagESTDATA>();
    DropStatData();
    if (from == 0) {
        SetSeries(computed);
    } else {
        LoadData(nullptr);
        if (!computed.empty())
            SetSeriesValue(computed.back().time, computed.back().value, true, false);
    }
    if (save)
        SaveData(nullptr);
}

void CSelfDataDefine::SetSeries(const std::vector<tagESTDATA>& records)
{
    m_Series.SetCount(0);
    if (!records.empty())
        m_Series.InsertAt(0, records.data(), static_cast<int>(records.size()));
}
