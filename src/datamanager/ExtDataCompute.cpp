// CExtDataDefine: the computation over the range: the questions of a tick or one-minute item,
// the walk over the recall days, and each security's formula values.
#include <algorithm>
#include <cfloat>
#include <unordered_set>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncRunner.h"
#include "datamanager/ExtDataDefine.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/ExtDataRecall.h"
#include "datamanager/ExtDataRun.h"
#include "foundation/StdStringHelpers.h"
#include "history/HisDataBuf.h"
#include "platform/res/ResString.h"
#include "platform/sys/UiService.h"

namespace {

constexpr UINT IDS_RECALL_RUN = 64816;  // "計算(%s)-%s..."
constexpr UINT IDS_RUN = 64817;         // "計算-%s..."
constexpr const char* kAskLatestOnly = "是否只更新最新交易日數據而保留原來的歷史數據?";
constexpr const char* kAskRecall = "是否將歷史回憶數據加入進來?";

bool IsTickOrMinute(int period) { return period <= PERIOD_MIN1; }

// Minute and second periods: one value a day, the day's last bar.
bool IsIntradayBars(int period)
{
    return (period >= PERIOD_MIN5 && period <= PERIOD_MIN60) || period == PERIOD_MULTI_MIN || period == PERIOD_MULTI_SEC;
}

int DayOf(time32_t t) { return CExtDataManage::DayTime(t) / 86400; }

// The answer kept for the run, asked on first need.
bool AnswerYes(int& answer, const char* question)
{
    if (answer < 0)
        answer = AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES ? 1 : 0;
    return answer == 1;
}

void Append(CHisDataBuf& buffer, time32_t time, float value)
{
    const tagESTDATA record{time, value};
    const int n = buffer.GetCount();
    const int bytes = (n + 1) * static_cast<int>(sizeof record);
    if (bytes > buffer.GetCapacity() && buffer.Grow(std::max(bytes, 2 * buffer.GetCapacity())) == nullptr)
        return;
    reinterpret_cast<tagESTDATA*>(buffer.GetData())[n] = record;
    buffer.SetCount(n + 1);
}

}  // namespace

int CExtDataDefine::s_nLatestOnlyAnswer = -1;
int CExtDataDefine::s_nRecallAnswer = -1;

void CExtDataDefine::ResetAnswers()
{
    s_nLatestOnlyAnswer = s_nRecallAnswer = -1;
}

bool CExtDataDefine::Compute(time32_t from, bool store, CExtDataRecall* recall)
{
    if (m_nKind == kSystem)
        return false;
    CExtDataRun run(*this, recall);
    if (!run.IsActive())
        return false;
    run.SetRange(CollectRange());
    return m_nKind == kHorizontal ? ComputeCrossStats(store) : ComputePerStock(from, store);
}

StkArray CExtDataDefine::CollectRange() const
{
    StkArray stocks;
    if (!m_aBlocks.empty()) {
        std::unordered_set<const CStk*> seen;
        for (const CStkBlock* block : m_aBlocks)
            for (const StkHandle& stk : block->GetStks())
                if (stk != nullptr && seen.insert(stk.get()).second)
                    stocks.push_back(stk);
        return stocks;
    }
    if (const CStkData* store = GetStkData())
        for (const StkHandle& stk : store->GetAllStks())
            if (stk != nullptr && stk->GetReport().time != 0)
                stocks.push_back(stk);
    return stocks;
}

bool CExtDataDefine::ComputePerStock(time32_t from, bool store)
{
    CExtDataRun& run = *m_pRun;
    if (IsTickOrMinute(m_nPeriod) && from == 0)
        from = AskLatestOnly();
    bool result = RunAllStocks();
    if (run.m_bRecall)
        WalkRecallDays(from, result);
    if (result && store)
        result = RankAndStore(from);
    run.m_bRecall = false;
    return result;
}

time32_t CExtDataDefine::AskLatestOnly()
{
    if (AnswerYes(s_nLatestOnlyAnswer, kAskLatestOnly))
        return Time32Now();
    m_pRun->m_bRecall = AnswerYes(s_nRecallAnswer, kAskRecall) && m_pRun->GetRecall() != nullptr;
    return 0;
}

// Each recorded day back from the latest adds one value per security; the recall is left
// whatever ends the walk.
void CExtDataDefine::WalkRecallDays(time32_t& from, bool& result)
{
    CExtDataRun& run = *m_pRun;
    CExtDataRecall& recall = *run.GetRecall();
    const size_t days = static_cast<size_t>(std::max(recall.GetDayCount(), 0));
    for (auto& series : run.m_aSeries) series.reserve(days + 1);
    const CExtDataManage& set = GetExtDataManage();
    while (result && recall.StepBack()) {
        run.m_tRecallDay = recall.GetRecallTime();
        if (set.m_bOnlyAfter && run.m_tRecallDay < set.m_tOnlyAfter) {
            from = set.m_tOnlyAfter;
            break;
        }
        result = RunAllStocks();
    }
    recall.Leave();
    if (!result)
        return;
    for (auto& series : run.m_aSeries)
        std::sort(series.begin(), series.end(), [](const tagESTDATA& a, const tagESTDATA& b) { return a.time < b.time; });
}

std::string CExtDataDefine::RunAllText() const
{
    if (!m_pRun->m_bRecall)
        return FormatStdString(LoadResString(IDS_RUN).c_str(), m_strName.c_str());
    std::string day;
    std::tm tm{};
    if (m_pRun->m_tRecallDay > 86400 && LocalTime32(m_pRun->m_tRecallDay, &tm))
        day = FormatStdString("%04d/%02d/%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return FormatStdString(LoadResString(IDS_RECALL_RUN).c_str(), day.c_str(), m_strName.c_str());
}

bool CExtDataDefine::RunAllStocks()
{
    CExtDataRun& run = *m_pRun;
    BeginProgress(RunAllText(), 0, static_cast<int>(run.m_aStocks.size()));
    bool cancelled = false;
    for (size_t i = 0; i < run.m_aStocks.size() && !cancelled; ++i) {
        SetProgressText(run.m_aStocks[i]->GetName());
        PumpWaitingMessages();
        cancelled = IsProgressCancelled();
        if (!cancelled && RunStockFormula(run.m_aStocks[i], run.Shared(), m_nSourceIndex == 0) > 0)
            KeepStockValues(i, run.Shared());
        StepProgress(1);
    }
    EndProgress();
    if (cancelled)
        run.SetRange(run.m_aStocks);
    return !cancelled;
}

void CExtDataDefine::KeepStockValues(size_t index, const CHisDataBuf& values)
{
    CExtDataRun& run = *m_pRun;
    const auto* first = reinterpret_cast<const tagESTDATA*>(values.GetData());
    const int n = values.GetCount();
    std::vector<tagESTDATA>& series = run.m_aSeries[index];
    if (run.m_bRecall)
        series.push_back(first[0]);
    else
        series.assign(first, first + n);
    run.m_tEarliest = std::min(run.m_tEarliest, first[0].time);
    run.m_tLatest = std::max(run.m_tLatest, first[n - 1].time);
}

int CExtDataDefine::RunStockFormula(const StkHandle& stk, CHisDataBuf& buffer, bool latestOnly)
{
    buffer.SetCount(0);
    if (m_pRun == nullptr || stk == nullptr)
        return 0;
    std::unique_ptr<CStkHisData> his;
    if (m_pRun->NeedsHistory()) {
        his = stk->GetPeriodData(m_nPeriod, 0, m_bAdjusted != 0 ? 1 : 0);
        if (his == nullptr || his->IsEmpty())
            return 0;
    }
    CFncRunner& runner = m_pRun->Runner();
    runner.SetStock(stk);
    runner.SetHisData(his.get());
    if (runner.Run() == 0)
        CollectLine(runner, his.get(), latestOnly, buffer);
    runner.SetHisData(nullptr);  // the bars end here
    auto* records = reinterpret_cast<tagESTDATA*>(buffer.GetData());
    for (int i = 0; i < buffer.GetCount(); ++i) records[i].time = CExtDataManage::DayTime(records[i].time);
    return buffer.GetCount();
}

void CExtDataDefine::CollectLine(const CFncRunner& runner, const CStkHisData* his, bool latestOnly,
                                 CHisDataBuf& buffer) const
{
    if (m_nLine < 0 || m_nLine >= runner.GetResultCount())
        return;
    const CFncResultItem& result = runner.GetResult(m_nLine);
    const CDataArray* line = result.m_bDrawOutput ? nullptr : result.m_pData;
    if (line == nullptr || line->GetFirstValid() < 0 || line->GetSize() < 1)
        return;
    const int f = line->GetFirstValid();
    int end = his != nullptr ? std::min(line->GetSize(), his->GetCount()) : line->GetSize();
    if (latestOnly && his != nullptr && m_pRun->m_tUntil > 0)
        while (end > f && DayOf((*his)[end - 1].time) > DayOf(m_pRun->m_tUntil)) --end;
    if (end <= f)
        return;
    if (latestOnly || his == nullptr || IsTickOrMinute(m_nPeriod)) {
        Append(buffer, his != nullptr ? (*his)[end - 1].time : Time32Now(), (*line)[end - 1]);
        return;
    }
    const bool daily = IsIntradayBars(m_nPeriod);
    for (int i = f; i < end; ++i)
        if (!daily || i + 1 == end || DayOf((*his)[i + 1].time) > DayOf((*his)[i].time))
            Append(buffer, (*his)[i].time, (*line)[i]);
}
