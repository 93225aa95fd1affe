/*
 * Screens one security at a time against the engine's own copy of a combined condition. RunStock
 * walks the groups and EvalGroup the conditions of a group: financial ones are compared directly,
 * while the others bind bars, fill m_marks and have their marked bars turned into hit times, which
 * CombineGroupHits merges across groups into m_hits. The bound bars and the marks are shared by
 * all these steps and belong to the latest condition. SetCondition and then SortConditions come
 * before the first RunStock, since the order of conditions decides whose bar times become the
 * hits.
 */
#include "screening/ExplFml.h"

#include <algorithm>
#include <span>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/TradeDayTime.h"
#include "Wfl/DataArray.h"
#include "analysis/stats/PatternMatch.h"
#include "formulas/Formula.h"
#include "screening/ConditionEval.h"
#include "screening/ConditionGroup.h"
#include "screening/ExplRunner.h"
#include "screening/SignalMarks.h"

namespace {

bool IsDayOrLonger(int period) { return period >= PERIOD_DAY && period <= PERIOD_MULTI_DAY; }
bool IsIntraday(int period) { return period < PERIOD_DAY || period == PERIOD_MULTI_MIN || period == PERIOD_MULTI_SEC; }

// The first bar at or after t; the bar count when none.
int FindAtOrAfter(const CStkHisData& bars, time32_t t)
{
    const tagHISDATA* first = bars.GetData();
    const tagHISDATA* last = first + bars.GetCount();
    // The binary search relies on bars in ascending time.
    return static_cast<int>(std::lower_bound(first, last, t, [](const tagHISDATA& b, time32_t v) { return b.time < v; }) - first);
}

}  // namespace

// The marks grow with the longest history an engine meets; an engine per thread of a run
// allocates no more than its bars need.
CExplFml::CExplFml() : m_periods(GetCustomPeriods()) {}

// Takes over the condition and the switches only; the runner, the securities and the results
// remain this engine's own.
void CExplFml::CopySettings(const CExplFml& other)
{
    m_condition.Copy(other.m_condition);
    m_tStart = other.m_tStart;
    m_tEnd = other.m_tEnd;
    m_nQuickMode = other.m_nQuickMode;
    m_nRangeMode = other.m_nRangeMode;
    m_nIncludeIdle = other.m_nIncludeIdle;
    m_nFollowReplay = other.m_nFollowReplay;
    m_tReplay = other.m_tReplay;
    m_nMatchGranularity = other.m_nMatchGranularity;
    m_nSplitMode = other.m_nSplitMode;
    m_periods = other.m_periods;
}

void CExplFml::SetCondition(const CCombineCondition& condition)
{
    m_condition.Copy(condition);
}

// Nominal lengths that serve to order conditions, not to do calendar arithmetic: a month counts 30
// days and a year 365. A multi-minute period of 2 with unit 1 gives 7200. Unknown periods give 0
// and so sort first.
int CExplFml::PeriodSeconds(int period) const
{
    switch (period) {
    case PERIOD_MIN1: return 60;
    case PERIOD_MIN5: return 300;
    case PERIOD_MIN15: return 900;
    case PERIOD_MIN30: return 1800;
    case PERIOD_MIN60: return 3600;
    case PERIOD_DAY: return 86400;
    case PERIOD_WEEK: return 604800;
    case PERIOD_MONTH: return 2592000;
    case PERIOD_YEAR: return 31536000;
    case PERIOD_MULTI_DAY: return m_periods.nMultiDayCount * 86400;
    case PERIOD_MULTI_MIN:
        return m_periods.nMultiMinUnit == 0 ? m_periods.nMultiMinCount * 60
               : m_periods.nMultiMinUnit == 1 ? m_periods.nMultiMinCount * 3600 : 0;
    case PERIOD_MULTI_SEC: return m_periods.nMultiSecCount;
    case 15: return 7862400;   // quarter
    case 16: return 15724800;  // half-year
    default: return 0;
    }
}

void CExplFml::SortConditions()
{
    for (int g = 0; g < m_condition.GetSize(); ++g) {
        CConditionGroup* group = m_condition.GetGroup(g);
        if (!group)
            continue;
        std::vector<CCondition*> conditions;
        for (int i = 0; i < group->GetSize(); ++i)
            if (CCondition* c = group->GetCondition(i))
                conditions.push_back(c);
        // Shortest period first, so a 5-minute condition (300) precedes a daily one (86400). In an
        // AND group the first bar condition supplies the hit times and later ones only strike some
        // out, so the finest times are the ones kept. Conditions of equal length keep their order.
        std::stable_sort(conditions.begin(), conditions.end(), [this](const CCondition* a, const CCondition* b) {
            return PeriodSeconds(b->m_nPeriod) > PeriodSeconds(a->m_nPeriod);
        });
        group->RemoveAll();
        for (CCondition* c : conditions)
            group->Add(c);
    }
}

time32_t CExplFml::EndTime() const
{
    return m_nFollowReplay && m_tReplay > 0 ? m_tReplay : m_tEnd;
}

int CExplFml::RunStock()
{
    m_hits.clear();
    m_nHitTime = 0;
    m_nHitExtra = 0;
    m_fHitValue = kNoExplValue;
    m_nLastError = 0;
    m_bWindowBad = false;
    // Conditions may replace the bound bars with loaded ones; the caller's are remembered here,
    // bound again before each condition and restored at the end.
    m_pCallerBars = m_pHisData;
    bool holds = m_condition.m_bMatchAll != 0;
    bool anyHolds = false;
    bool hitsTaken = false;  // a group with bars has given its hits
    int groups = 0;
    for (int g = 0; g < m_condition.GetSize(); ++g) {
        const CConditionGroup* group = m_condition.GetGroup(g);
        if (!group || group->GetSize() == 0)
            continue;
        ++groups;
        tagGROUP_RESULT result;
        EvalGroup(*group, result);
        anyHolds = anyHolds || result.bHolds;
        if (m_condition.m_bMatchAll && !result.bHolds) {
            holds = false;
            m_hits.clear();
            break;
        }
        // A group that holds on financial conditions alone has no times to give, so it must
        // neither seed nor narrow the hits.
        if (result.bHasBars && result.bHolds) {
            CombineGroupHits(result.hits, !hitsTaken);
            hitsTaken = true;
        }
    }
    BorrowHisData(m_pCallerBars);
    SetRange();
    // A bad window met in any evaluated condition rejects the security, even if a group held.
    if (m_bWindowBad || groups == 0)
        return 0;
    if (!m_condition.m_bMatchAll)
        return anyHolds ? 1 : 0;
    // With hits taken, at least one must have survived the merging of the groups; a set of purely
    // financial groups passes on their holding alone.
    return holds && (!hitsTaken || !m_hits.empty()) ? 1 : 0;
}

// Financial conditions of an AND group all must hold (1 when it has none), of an OR group one
// suffices; bar conditions of an AND group must all hit, of an OR group one.
void CExplFml::EvalGroup(const CConditionGroup& group, tagGROUP_RESULT& result)
{
    const bool all = group.m_bMatchAll != 0;
    // The neutral start for either mode: true for "all must hold", false for "one suffices".
    bool finance = all;
    bool anyBarHit = false;
    bool allBarsHit = true;
    for (int i = 0; i < group.GetSize(); ++i) {
        const CCondition* c = group.GetCondition(i);
        if (!c)
            continue;
        if (c->m_nKind == COND_FINANCE) {
            const float v = GetConditionFinanceValue(c->m_CondParam, m_spStk.get());
            const bool ok = EvalFinanceCondition(c->m_CondParam, v) != 0;
            finance = all ? finance && ok : finance || ok;
            if (all && !finance)
                break;
            continue;
        }
        // Noted before the evaluation, so a bar condition that cannot be evaluated still counts as
        // present, and an AND group cannot then hold on its financial part alone.
        const bool first = !result.bHasBars;
        result.bHasBars = true;
        tagCOND_RANGE range;
        if (!EvalBarCondition(*c, group, range)) {
            allBarsHit = false;
            if (all) {
                result.hits.clear();
                break;
            }
            continue;
        }
        const size_t before = result.hits.size();
        CollectHits(*c, group, range, first, result.hits);
        // Growth of the list means a hit in an OR group, where hits are only appended. In an AND
        // group the list can shrink, and the result rests on allBarsHit and the remaining hits
        // instead.
        anyBarHit = anyBarHit || result.hits.size() > before;
        if (all && result.hits.empty()) {
            allBarsHit = false;
            break;
        }
    }
    if (all)
        result.bHolds = finance && (!result.bHasBars || (allBarsHit && !result.hits.empty()));
    else
        result.bHolds = finance || anyBarHit;
}

bool CExplFml::EvalBarCondition(const CCondition& condition, const CConditionGroup& group, tagCOND_RANGE& range)
{
    if (!m_pRunner || (condition.m_nKind == COND_PATTERN ? !condition.m_pPattern
                                                          : !IsFormulaCondition(condition.m_nKind) || !condition.m_pFormula))
        return false;
    const bool needsBars = condition.m_nKind == COND_PATTERN || m_pRunner->ReadsBars(*condition.m_pFormula);
    if (!BindBars(condition, needsBars, range))
        return false;
    // A formula that reads no bars is judged once, in slot 0.
    const size_t room = range.bHasBars ? static_cast<size_t>(m_pHisData->GetCount()) : 1;
    if (m_marks.size() < room)
        m_marks.resize(room, 0);
    // Only the tested range is cleared; slots outside it may hold marks of an earlier condition,
    // so readers must stay within the range. A formula that ends in an error leaves the range
    // clear and thus gives no hits, though this method still returns true.
    std::fill(m_marks.begin() + range.nStart, m_marks.begin() + range.nEnd + 1, 0);
    if (condition.m_nKind == COND_PATTERN)
        RunPattern(condition, range);
    else
        RunFormulaCondition(condition, group, range);
    return true;
}

bool CExplFml::BindBars(const CCondition& condition, bool bNeedsBars, tagCOND_RANGE& range)
{
    BorrowHisData(m_pCallerBars);
    range.bHasBars = bNeedsBars;
    if (!bNeedsBars) {
        range.nStart = range.nEnd = 0;
        return true;
    }
    const int period = condition.m_nPeriod;
    // Bars that already have the condition's period are used as they are; otherwise a history is
    // loaded and owned by the engine until other bars are bound.
    if (!m_pHisData || m_pHisData->GetKind() != period) {
        const bool toEnd = IsDayOrLonger(period) || !m_nQuickMode || m_nRangeMode;
        std::unique_ptr<CStkHisData> bars = m_pRunner->LoadBars(m_spStk, period, m_nSplitMode, toEnd ? EndTime() : 0);
        if (!bars || bars->IsEmpty())
            return false;
        OwnHisData(std::move(bars));
    }
    if (!m_pHisData || m_pHisData->IsEmpty())
        return false;
    range.nEnd = FindEnd(*m_pHisData, EndTime());
    if (range.nEnd < 0 || (m_nRangeMode && m_tStart > m_pHisData->Last().time))
        return false;
    // Outside range mode the range is the single last bar at or before the end time.
    range.nStart = m_nRangeMode ? FindStart(*m_pHisData, m_tStart) : range.nEnd;
    if (range.nEnd < range.nStart || range.nStart < 0) {
        // The range shrinks to one bar so that the indexes used afterwards stay valid; the flag
        // makes RunStock reject the security anyway.
        m_bWindowBad = true;
        range.nStart = range.nEnd;
    }
    m_nStartIndex = range.nStart;
    m_nEndIndex = range.nEnd;
    return true;
}

void CExplFml::RunFormulaCondition(const CCondition& condition, const CConditionGroup& group, const tagCOND_RANGE& range)
{
    const CFormula& formula = *condition.m_pFormula;
    // The shorter calculation is possible only when a single bar is tested and the formula states
    // how many bars it needs; a range needs output for each of its bars.
    const bool tail = m_nQuickMode && !m_nRangeMode && formula.m_nCalcBars > 0 && range.bHasBars;
    const CStkHisData* bars = range.bHasBars ? m_pHisData : nullptr;
    m_nLastError = tail ? m_pRunner->RunFormulaTail(formula, condition.m_nParamCount, condition.m_fParams, m_spStk, bars,
                                                    range.nEnd, formula.m_nCalcBars)
                        : m_pRunner->RunFormula(formula, condition.m_nParamCount, condition.m_fParams, m_spStk, bars);
    if (m_nLastError != 0)
        return;
    // Output index 0 is bar GetFirstBar: the marks and the range shift with it.
    const int offset = range.bHasBars ? m_pRunner->GetFirstBar() : 0;
    // With a first bar of 200 and a tested bar of 250, output index 50 is judged and its mark
    // lands in slot 200 + 50 = 250. A range that begins before the first calculated bar starts at
    // output index 0.
    const int first = std::max(range.nStart - offset, 0);
    MarkOutputs(condition, group, m_marks.data() + offset, first, range.nEnd - offset);
}

void CExplFml::MarkOutputs(const CCondition& condition, const CConditionGroup& group, int* pMarks, int first, int last)
{
    const int count = m_pRunner->GetOutputCount();
    const int from = group.m_nWindowFrom;
    const int to = group.m_nWindowTo;
    const int selector = condition.m_CondParam.m_nLine;
    switch (condition.m_nKind) {
    case COND_INDICATOR: {
        const CDataArray* line = selector >= 0 && selector < count ? m_pRunner->GetOutput(selector) : nullptr;
        // A selector outside the outputs, or a line without a valid value, leaves the marks clear.
        if (!line || line->GetFirstValid() < 0)
            return;
        m_outputs.clear();
        for (int i = 0; i < count; ++i)
            m_outputs.push_back(m_pRunner->GetOutput(i));
        EvalLineCondition(condition.m_CondParam, pMarks, line, std::max(line->GetFirstValid(), first), last, count,
                          m_outputs.data(), from, to);
        return;
    }
    case COND_EXPLORATION:
        if (count > 0)
            MarkSignalBars(pMarks, m_pRunner->GetOutput(0), first, last, from, to);
        return;
    case COND_TRADESYSTEM:
        // The selector counts from 1 here, so 2 reads output 1, and one beyond the outputs marks
        // nothing. At 0 or below, the signals of all outputs are marked.
        if (selector > 0) {
            if (selector <= count)
                MarkSignalBars(pMarks, m_pRunner->GetOutput(selector - 1), first, last, from, to);
            return;
        }
        [[fallthrough]];
    default:
        for (int i = 0; i < count; ++i)
            MarkSignalBars(pMarks, m_pRunner->GetOutput(i), first, last, from, to);
    }
}

void CExplFml::RunPattern(const CCondition& condition, const tagCOND_RANGE& range)
{
    // The matcher works on a mark array as long as the whole history, indexed by bar; only the
    // tested range is then copied to the shared marks.
    m_patternMarks.assign(static_cast<size_t>(m_pHisData->GetCount()), 0);
    const float degree = MatchPattern(*condition.m_pPattern, *m_pHisData, condition.m_fParams, m_patternMarks, range.nStart,
                                      range.nEnd, m_nHitExtra);
    // A degree of 0.87 becomes 87. Value, time and length are set whether or not a bar matched,
    // and a later pattern condition of the same run overwrites them.
    m_fHitValue = degree * 100.0f;
    m_nHitTime = (*m_pHisData)[range.nEnd].time;
    for (int i = range.nStart; i <= range.nEnd; ++i)
        m_marks[static_cast<size_t>(i)] = m_patternMarks[static_cast<size_t>(i)];
}

int CExplFml::TimeOfBar(int i, const tagCOND_RANGE& range) const
{
    if (range.bHasBars)
        return (*m_pHisData)[i].time;
    const tagTRADE_TIME* hours = m_spStk ? m_spStk->GetTradeTime().get() : nullptr;
    // Without bars there is no bar time, so the hit takes the trading day of the end time.
    return MakeTradeDayTime(EndTime(), hours, kNoZoneShift);
}

void CExplFml::CollectHits(const CCondition& condition, const CConditionGroup& group, const tagCOND_RANGE& range,
                           bool bFirst, std::vector<int>& hits) const
{
    const auto marked = [this](int i) { return m_marks[static_cast<size_t>(i)] != 0; };
    // The first bar condition, or any in an OR group, appends its marked bars, so an OR group may
    // list a time twice. Later conditions of an AND group can only remove hits.
    if (bFirst || !group.m_bMatchAll) {
        for (int i = range.nStart; i <= range.nEnd; ++i)
            if (marked(i))
                hits.push_back(TimeOfBar(i, range));
        return;
    }
    // With a single slot to judge, times are not compared: the mark at the end of the range keeps
    // or drops all hits.
    if (!m_nRangeMode || !range.bHasBars) {
        if (!marked(range.nEnd))
            hits.clear();
        return;
    }
    const tagTRADE_TIME* hours = m_spStk ? m_spStk->GetTradeTime().get() : nullptr;
    const bool intraday = IsIntraday(condition.m_nPeriod);
    std::erase_if(hits, [&](int t) {
        int bar = -1;
        if (intraday) {
            // A hit belongs to the bar that ends at or after it: a 10:05 hit is looked up in the
            // 10:15 bar of a 15-minute history. The trading day must agree, or the last hit of one
            // day would be judged by the next day's first bar.
            bar = FindAtOrAfter(*m_pHisData, t);
            if (bar < m_pHisData->GetCount() &&
                MakeTradeDayTime((*m_pHisData)[bar].time, hours, kNoZoneShift) != MakeTradeDayTime(t, hours, kNoZoneShift))
                bar = -1;
        } else {
            // The end time may match no bar exactly, so it stands for the last bar of the range.
            bar = t == EndTime() ? range.nEnd : FindExactTime(*m_pHisData, t);
        }
        // Testing the limits first keeps -1 (nothing found) and the bar count (nothing at or
        // after) from reaching the marks.
        return bar < range.nStart || bar > range.nEnd || !marked(bar);
    });
}

int CExplFml::MatchKey(int t) const
{
    // With an intraday granularity only equal times match; otherwise hits at 10:00 and 14:30 of
    // one trading day share a key.
    if (IsIntraday(m_nMatchGranularity))
        return t;
    const tagTRADE_TIME* hours = m_spStk ? m_spStk->GetTradeTime().get() : nullptr;
    return MakeTradeDayTime(t, hours, kNoZoneShift);
}

void CExplFml::CombineGroupHits(const std::vector<int>& hits, bool bFirst)
{
    if (bFirst) {
        for (int t : hits)
            m_hits.push_back({t, 1});
        return;
    }
    std::vector<int> keys;
    for (int t : hits)
        keys.push_back(MatchKey(t));
    // Both binary searches of this method need sorted keys.
    std::sort(keys.begin(), keys.end());
    const auto inGroup = [&keys, this](int t) { return std::binary_search(keys.begin(), keys.end(), MatchKey(t)); };
    if (m_condition.m_bMatchAll) {
        // The times of the earlier groups are the ones kept; this group only confirms them.
        std::erase_if(m_hits, [&](const tagEXPL_ENTER_ITEM& hit) { return !inGroup(hit.time); });
        return;
    }
    std::vector<int> kept;
    for (const tagEXPL_ENTER_ITEM& hit : m_hits)
        kept.push_back(MatchKey(hit.time));
    std::sort(kept.begin(), kept.end());
    // The kept keys are not extended while adding. Matching by day, with Monday 10:00 kept, new
    // hits on Monday 14:30 and Tuesday 10:00 and 11:00 add both Tuesday times and drop Monday's.
    // Additions go to the end, so m_hits need not be in time order.
    for (int t : hits)
        if (!std::binary_search(kept.begin(), kept.end(), MatchKey(t)))
            m_hits.push_back({t, 1});
}
