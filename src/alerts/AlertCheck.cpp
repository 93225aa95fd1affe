// The check pass of the alert set: every enabled condition against the securities it watches.
#include <algorithm>
#include <array>
#include <ctime>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/TradeDayTime.h"
#include "Wfl/CompileUnit.h"
#include "Wfl/FncRunner.h"
#include "alerts/Alert.h"
#include "alerts/AlertMessages.h"
#include "alerts/AlertSignals.h"
#include "app/AppMessages.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/MessageApi.h"
#include "screening/CombineCondition.h"
#include "screening/ConditionEval.h"
#include "screening/SignalMarks.h"

namespace {

constexpr int kScriptFailure = 109;  // the run error that ends the condition for this pass
constexpr float kPriceTolerance = 0.00004f;
constexpr float kChangeTolerance = 0.004f;
constexpr float kSignalFloor = 0.000001f;

// What a formula test tells the security loop besides hit or not.
enum : int { kFormulaSkip = -1, kFormulaEndCondition = -2 };

// Trading days of the times a pass meets, which most securities share (the pass time, the latest
// bar's, the last fire's): computing one reads the calendar.
class CTradeDays {
public:
    // The trading hours are part of the key because one time can fall on different trading days
    // under different hours. Once the four slots are filled, a new pair overwrites them in
    // rotation.
    time32_t DayOf(time32_t t, const tagTRADE_TIME* hours)
    {
        for (const tagDAY& known : m_days)
            if (known.t == t && known.hours == hours) return known.day;
        tagDAY& slot = m_days[m_nNext++ % m_days.size()];
        slot = {t, hours, MakeTradeDayTime(t, hours, kNoZoneShift)};
        return slot.day;
    }
    bool IsSameDay(time32_t a, time32_t b, const CStk& stk)
    {
        // Zero stands for "has not fired", so it matches no day; this is why setting m_tLastHit to
        // 0 re-arms a security.
        if (a <= 0) return false;
        const std::shared_ptr<tagTRADE_TIME> hours = stk.GetTradeTime();
        return DayOf(a, hours.get()) == DayOf(b, hours.get());
    }

private:
    struct tagDAY {
        time32_t t = -1;
        const tagTRADE_TIME* hours = nullptr;
        time32_t day = 0;
    };
    std::array<tagDAY, 4> m_days;
    size_t m_nNext = 0;
};

// Slot 0 is the upper limit and slot 1 the lower; a limit of zero is switched off. The tolerance
// keeps float rounding from hiding a limit that was met: with an upper limit of 10.00 the test
// passes from about 9.99996.
int PriceHit(const CAlertCondition& condition, float price)
{
    const float upper = condition.m_fValues[0];
    const float lower = condition.m_fValues[1];
    return (upper > 0.00001f && price >= upper - kPriceTolerance) || (lower > 0.00001f && price <= lower + kPriceTolerance);
}

// The fall limit in slot 1 is stored as a positive number and compared with the negated change: a
// limit of 5 hits once the change is about -4.996 or lower.
int ChangeHit(const CAlertCondition& condition, float change)
{
    const float upper = condition.m_fValues[0];
    const float lower = condition.m_fValues[1];
    return (upper > 0.001f && change >= upper - kChangeTolerance) || (lower > 0.001f && -change >= lower - kChangeTolerance);
}

// Times are compared as hour * 100 + minute, so 9:30 is 930. Both ends are inclusive to the whole
// minute: an end of 1500 still admits 15:00:59. An end of zero or less leaves the window open to
// midnight.
bool IsInTimeWindow(const CAlertCondition& condition, time32_t t)
{
    std::tm local{};
    LocalTime32(t, &local);
    const int now = local.tm_hour * 100 + local.tm_min;
    return now >= condition.m_nStartTime && (condition.m_nEndTime <= 0 || now <= condition.m_nEndTime);
}

// Null for an index out of range and for a drawing output, so a caller has to test the result.
// Outputs are not renumbered: i stays the runner's own index.
const CDataArray* NumericOutput(const CFncRunner& runner, int i)
{
    if (i < 0 || i >= runner.GetResultCount()) return nullptr;
    const CFncResultItem& result = runner.GetResult(i);
    return result.m_bDrawOutput ? nullptr : result.m_pData;
}

}  // namespace

// Lives on the stack of Check for one pass. CheckCondition resets bUsesData and bFirstOutput for
// each condition it goes on to test; bAnyFired and bFormulaBound only ever turn true and steer the
// clean-up at the end.
struct CAlert::tagPASS_STATE {
    time32_t tPass = 0;
    CTradeDays days;
    bool bAnyFired = false;
    bool bFormulaBound = false;
    bool bUsesData = false;
    bool bFirstOutput = true;  // of the current condition
};

// Asked between conditions and between securities, so a stop or a parked change waits for at most
// the one security under test. Without a parameter a pass cannot be stopped.
bool CAlert::IsStopped() const
{
    if (m_pPassParam == nullptr) return false;
    return (m_pPassParam->pRunning != nullptr && m_pPassParam->pRunning->load() == 0) ||
           (m_pPassParam->hasParkedChange && m_pPassParam->hasParkedChange());
}

bool CAlert::HasNewData(unsigned changeCount) const
{
    // The count, not the time: a change in the second the last pass began is new data too.
    return m_tLastPass == 0 || changeCount != m_nLastPassChange;
}

void CAlert::Check()
{
    m_bOutputBlockChanged = 0;
    const CStkData* store = GetStkData();
    // Read before anything is tested and kept as m_nLastPassChange: data that arrives while the
    // pass runs then differs from the kept count and brings on the next pass.
    const unsigned changes = store != nullptr ? store->GetRealtimeChangeCount() : 0;
    if (!m_bContinuous && !m_bForceCheck && !HasNewData(changes)) return;
    CFncRunner* runner = CProgramObject<CFncRunner, kAlertRunner>::Get();
    // Nothing about the pass has been noted yet, so when the runner is busy the force flag, the
    // last pass time and the change count stay as they were and the next call tries again.
    if (runner == nullptr || !runner->TryAcquire()) return;
    tagPASS_STATE pass;
    pass.tPass = Time32Now();
    m_tLastPass = pass.tPass;
    m_nLastPassChange = changes;
    m_options = m_pPassParam != nullptr ? m_pPassParam->options : tagALERT_PASS_OPTIONS{};
    m_pRunner = runner;
    // A copy of the list: a handle keeps each condition alive for the whole of its test.
    const std::vector<std::shared_ptr<CAlertCondition>> conditions = m_conditions;
    for (const auto& condition : conditions) {
        if (IsStopped()) break;
        CheckCondition(pass, condition);
    }
    if (pass.bAnyFired) {
        m_bModified = 1;
        if (m_pPassParam != nullptr && m_pPassParam->updateAlertPage) m_pPassParam->updateAlertPage();
    }
    // The runner is emptied before Release, because from then on another user may acquire it and
    // must not meet this pass's formula or state.
    runner->SetFormula(nullptr);
    if (pass.bFormulaBound) runner->ResetCode();
    runner->ResetRunState();
    runner->Release();
    m_pRunner = nullptr;
    m_spCurCondition.reset();
    m_spCurStock.reset();
    // Cleared only after the loop: CheckStock reads the flag for every security, and clearing it
    // earlier would bring back the skip of unchanged quotes in the middle of a forced pass.
    m_bForceCheck = 0;
}

void CAlert::CheckCondition(tagPASS_STATE& pass, const std::shared_ptr<CAlertCondition>& handle)
{
    CAlertCondition& condition = *handle;
    m_spCurCondition = handle;
    if (condition.HasFlag(ALERT_FLAG_DISABLED)) return;
    if (condition.HasFlag(ALERT_FLAG_TIME_WINDOW) && !IsInTimeWindow(condition, pass.tPass)) return;
    if (m_pPassParam != nullptr && m_pPassParam->hManager != nullptr)
        ::PostMessage(m_pPassParam->hManager, WM_ALERT_CHECKING, 0, reinterpret_cast<LPARAM>(&condition));
    pass.bUsesData = false;
    pass.bFirstOutput = true;
    if (condition.m_nKind == ALERT_SCREENING || condition.m_nKind == ALERT_TRADE_SYSTEM) {
        if (!condition.m_spUnit) return;
        m_pRunner->SetFormula(condition.m_spUnit);
        m_pRunner->SetParamValues(condition.m_spUnit->m_nParamCount, condition.m_fValues);
        pass.bUsesData = m_pRunner->HasFuncOfKind(3);
        pass.bFormulaBound = true;
    }
    // HoldsCondition binds the formulas of a combined condition one by one, so the flag is set
    // here for Check to reset the runner's code afterwards.
    if (condition.m_nKind == ALERT_COMBINED) pass.bFormulaBound = true;
    // Done before the loop so that securities new to the block are tested in this very pass.
    if (condition.m_bFollowBlock && condition.m_pBlock != nullptr) condition.SyncWithBlock(*condition.m_pBlock);
    for (int i = 0; i < condition.GetSize() && !IsStopped(); ++i) {
        CAlertStk* item = condition.GetStk(i);
        if (item != nullptr && !CheckStock(pass, condition, *item)) break;
    }
}

// Filters first, then tests, then fires or re-arms. True moves on to the next security, also when
// this one was skipped; false comes only from a formula failure that ends the whole condition.
bool CAlert::CheckStock(tagPASS_STATE& pass, CAlertCondition& condition, CAlertStk& item)
{
    if (!item.m_spStk) return true;
    const CStk& stk = *item.m_spStk;
    // Trend-line alerts share one setting, so their repeat flag is read from the template and not
    // from the condition itself.
    const bool repeat = (condition.m_nKind == ALERT_TREND_LINE ? *m_pLineTemplate : condition).HasFlag(ALERT_FLAG_REPEAT);
    const bool uninterrupted = condition.HasFlag(ALERT_FLAG_UNINTERRUPTED);
    bool firedToday = pass.days.IsSameDay(item.m_tLastHit, pass.tPass, stk);
    if (firedToday && !repeat) return true;
    m_spCurStock = item.m_spStk;
    const tagSTK_REPORT quote = stk.CopyReport();
    m_fCurPrice = quote.fLast;
    if (!uninterrupted && m_fCurPrice < 0.0001f) return true;
    // Strictly later: with a check at second 100, a quote stamped 99 is skipped but one stamped
    // 100 is tested again, as it may have come in after the check within that second.
    if (!m_bForceCheck && !uninterrupted && item.m_tLastCheck > stk.GetQuoteStamp()) return true;
    // The start of the pass, not the present time: a quote that arrives between the two would
    // otherwise look already checked.
    item.m_tLastCheck = m_tLastPass;
    time32_t hitTime = pass.tPass;
    int signalBits = 0;
    int hit = 0;
    switch (condition.m_nKind) {
    case ALERT_PRICE: hit = PriceHit(condition, m_fCurPrice); break;
    case ALERT_CHANGE: hit = ChangeHit(condition, quote.fChangeRate); break;
    case ALERT_SCREENING:
    case ALERT_TRADE_SYSTEM:
        hit = TestFormula(pass, item, firedToday, repeat, hitTime, signalBits);
        if (hit == kFormulaEndCondition) return false;
        if (hit == kFormulaSkip) return true;
        break;
    case ALERT_COMBINED: hit = condition.m_spCombined ? CheckCombined() : 0; break;
    case ALERT_TREND_LINE: hit = CheckTrendLine(); break;
    default: break;
    }
    // Fires on the change from not holding to holding. With repeat on and an upper limit of 10,
    // prices of 10.1, 10.2, 9.8 and 10.3 in four passes of one day fire, stay quiet, re-arm and
    // fire again.
    if (hit && m_fCurPrice > 0.0001f && !firedToday)
        Fire(pass, condition, item, hitTime, signalBits);
    else if (!hit && firedToday && item.m_tLastHit != 0 && repeat)
        item.m_tLastHit = 0;  // re-armed: the next pass where it holds fires again
    return true;
}

// Runs the formula that CheckCondition bound and looks at its last bar only. When the formula
// reads bars, firedToday is replaced in the caller too, so CheckStock decides on firing and
// re-arming by the bar's day and not by the pass time.
int CAlert::TestFormula(tagPASS_STATE& pass, CAlertStk& item, bool& firedToday, bool repeat, time32_t& hitTime,
                        int& signalBits)
{
    const CAlertCondition& condition = *m_spCurCondition;
    std::unique_ptr<CStkHisData> bars;
    if (pass.bUsesData) {
        bars = condition.m_nPeriod == PERIOD_MIN1 ? m_spCurStock->GetPeriodData(PERIOD_MIN1, 0, 1)
                                                  : GetBars(condition.m_nPeriod, condition.m_nPeriod);
        if (!bars) return kFormulaSkip;
        // One bar fires once: the day is the latest bar's.
        firedToday = pass.days.IsSameDay(item.m_tLastHit, bars->Last().time, *m_spCurStock);
        if (firedToday && !repeat) return kFormulaSkip;
    }
    m_pRunner->SetStock(m_spCurStock);
    // The runner gets a bare pointer while bars keeps ownership, so bars has to live through Run.
    // It is null for a formula that reads no data.
    m_pRunner->SetHisData(bars.get());
    const int error = m_pRunner->Run();
    // This one error ends the condition for all its remaining securities; any other error is only
    // a miss for the current one.
    if (error == kScriptFailure) return kFormulaEndCondition;
    if (error != 0) return 0;
    const int last = m_pRunner->GetBarCount() - 1;
    const std::vector<tagFML_LINE>& lines = condition.m_spUnit->m_aResults;
    int hit = 0;
    for (int i = 0; i < m_pRunner->GetResultCount(); ++i) {
        const CDataArray* line = NumericOutput(*m_pRunner, i);
        if (line == nullptr || line->GetFirstValid() < 0 || last < 0 || last >= line->GetSize() || (*line)[last] <= kSignalFloor)
            continue;
        hit = 1;
        // Each output that signals adds the bits of its line name, so one hit can carry several
        // signals. An output without a matching line still counts as a hit but adds no bits.
        if (condition.m_nKind == ALERT_TRADE_SYSTEM && i < static_cast<int>(lines.size()))
            signalBits |= SignalOfLineName(lines[static_cast<size_t>(i)].m_strName);
    }
    // A trading system does not fire twice in a row with the same signals.
    if (condition.m_nKind == ALERT_TRADE_SYSTEM && hit && signalBits == item.m_nLastSignals) hit = 0;
    // Stamped with the bar's time because the same-day test above compares against the bar. If
    // Monday's pass still sees Friday's bar, a stamp of Monday would not match it and the same bar
    // would fire again.
    if (bars && hit) hitTime = bars->Last().time;
    return hit;
}

// Both levels stop as soon as the outcome is settled, so held is the result of the last group
// looked at. If any group suffices, groups giving 0 then 1 end at the second with 1; if all must
// hold, the first 0 ends it. Without any group the result is 0.
int CAlert::CheckCombined()
{
    const CCombineCondition& combined = *m_spCurCondition->m_spCombined;
    m_pRunner->SetStock(m_spCurStock);
    tagCOMBINED_BARS bars;
    int held = 0;
    for (int g = 0; g < combined.GetSize(); ++g) {
        const CConditionGroup* group = combined.GetGroup(g);
        if (group == nullptr) continue;
        // Reset for each group, so a group without conditions counts as not held and does not
        // inherit the previous group's result.
        held = 0;
        for (int c = 0; c < group->GetSize(); ++c) {
            const CCondition* condition = group->GetCondition(c);
            held = condition != nullptr && HoldsCondition(*condition, *group, bars) ? 1 : 0;
            if (group->m_bMatchAll ? !held : held) break;
        }
        if (combined.m_bMatchAll ? !held : held) break;
    }
    return held;
}

bool CAlert::HoldsCondition(const CCondition& condition, const CConditionGroup& group, tagCOMBINED_BARS& bars)
{
    if (condition.m_nKind == COND_FINANCE)
        return EvalFinanceCondition(condition.m_CondParam,
                                    GetConditionFinanceValue(condition.m_CondParam, m_spCurStock.get())) != 0;
    if (!IsFormulaCondition(condition.m_nKind)) return false;  // alerts test no combined conditions or patterns here
    // Looked up by the condition's address in the table filled by BindConditionUnits; a formula
    // that was not found then makes the condition not hold.
    const std::shared_ptr<const CCompileUnit> unit = m_spCurCondition->FindConditionUnit(&condition);
    if (!unit) return false;
    m_pRunner->SetFormula(unit);
    m_pRunner->SetParamValues(condition.m_nParamCount, condition.m_fParams);
    const CStkHisData* his = nullptr;
    if (m_pRunner->HasFuncOfKind(3)) {
        if (bars.nPeriod != condition.m_nPeriod) {
            bars.spBars = GetBars(condition.m_nPeriod, m_spCurCondition->m_nPeriod);
            // Noted even when no bars came back, so that following conditions of the same period
            // fail at once without asking for them again.
            bars.nPeriod = condition.m_nPeriod;
        }
        if (!bars.spBars) return false;
        his = bars.spBars.get();
    }
    m_pRunner->SetHisData(his);
    const int runBars = m_pRunner->GetBarCount();
    int* marks = Marks(std::max(his != nullptr ? his->GetCount() : 0, runBars));
    if (m_pRunner->Run() != 0) return false;
    const int last = m_pRunner->GetBarCount() - 1;
    if (last < 0) return false;
    // Fetched again because the bar count is only final after Run, and growing the buffer can move
    // it and leave the earlier pointer dangling.
    marks = Marks(last + 1);
    // The buffer is shared by all tests and keeps old marks; only this slot is read afterwards, so
    // only this one has to be cleared.
    marks[last] = 0;
    MarkLastBar(condition, group, marks, last);
    return marks[last] == 1;
}

// Each early return leaves the slot at the 0 the caller put there, which means not held. The line
// number counts differently by kind: for an indicator it is the output index itself, for a trading
// system it starts at 1, so 2 reads output 1, and 0 takes every output.
void CAlert::MarkLastBar(const CCondition& condition, const CConditionGroup& group, int* marks, int last) const
{
    const int outputs = m_pRunner->GetResultCount();
    const int from = group.m_nWindowFrom;
    const int to = group.m_nWindowTo;
    const int lineField = condition.m_CondParam.m_nLine;
    switch (condition.m_nKind) {
    case COND_INDICATOR: {
        const CDataArray* line = NumericOutput(*m_pRunner, lineField);
        if (line == nullptr || line->GetFirstValid() < 0) return;
        // Drawing outputs stay in the list as null so that positions keep matching the output
        // numbers.
        std::vector<const CDataArray*> all(static_cast<size_t>(outputs));
        for (int i = 0; i < outputs; ++i)
            all[static_cast<size_t>(i)] = NumericOutput(*m_pRunner, i);
        EvalLineCondition(condition.m_CondParam, marks, line, std::max(last, line->GetFirstValid()), last, outputs,
                          all.data(), 0, 0);
        return;
    }
    case COND_EXPLORATION:
        if (outputs > 0) MarkSignalBars(marks, NumericOutput(*m_pRunner, 0), last, last, from, to);
        return;
    case COND_TRADESYSTEM:
        if (lineField >= 1 && lineField <= outputs) {
            MarkSignalBars(marks, NumericOutput(*m_pRunner, lineField - 1), last, last, from, to);
            return;
        }
        if (lineField != 0) return;
        [[fallthrough]];
    default:
        for (int i = 0; i < outputs; ++i)
            MarkSignalBars(marks, NumericOutput(*m_pRunner, i), last, last, from, to);
        return;
    }
}

void CAlert::Fire(tagPASS_STATE& pass, CAlertCondition& condition, CAlertStk& item, time32_t hitTime, int signalBits)
{
    CAlertRecord* record = AddRecord();
    record->m_nSignals = signalBits;
    // The count, the hit time and the signals are set before the message goes out, so its handler
    // already sees them updated.
    ++condition.m_nRecordCount;
    item.m_tLastHit = hitTime;
    // Kept only when the alert really fires; TestFormula compares the next signals with it.
    if (condition.m_nKind == ALERT_TRADE_SYSTEM) item.m_nLastSignals = signalBits;
    pass.bAnyFired = true;
    // The reactions run on the user-interface thread while the pass waits.
    if (m_pPassParam != nullptr && m_pPassParam->hManager != nullptr)
        ::SendMessage(m_pPassParam->hManager, WM_WORK_PROGRESS, 0, reinterpret_cast<LPARAM>(record));
    OutputFired(pass, condition.m_nKind == ALERT_TREND_LINE ? *m_pLineTemplate : condition);
}

void CAlert::OutputFired(tagPASS_STATE& pass, const CAlertCondition& output)
{
    CStkBlock* block = output.m_pOutputBlock;
    if (!output.HasFlag(ALERT_FLAG_OUTPUT) || block == nullptr) return;
    // The block is emptied only at the condition's first fire in a pass: if A and then B fire, it
    // ends up holding both and not just B.
    if (m_options.bClearOutputFirst && pass.bFirstOutput) block->ClearStks();
    pass.bFirstOutput = false;
    block->AddStk(m_spCurStock, true);
    block->SetModified(true);
    m_bOutputBlockChanged = 1;
    if (m_pPassParam != nullptr && m_pPassParam->hQuoteList != nullptr)
        ::PostMessage(m_pPassParam->hQuoteList, WM_LIST_RELOAD, 0, 0);
}

// Works from m_spCurCondition, m_spCurStock and m_fCurPrice, so these must be set for the security
// that fired before the call.
CAlertRecord* CAlert::AddRecord()
{
    auto* record = new CAlertRecord;
    record->m_wpCondition = m_spCurCondition;
    // Copied so that the record can still show the name once the condition has left the set.
    record->m_strConditionName = m_spCurCondition ? m_spCurCondition->m_strName : std::string();
    record->m_spStk = m_spCurStock;
    record->m_tTime = Time32Now();
    record->m_fPrice = m_fCurPrice;
    m_records.Add(record);
    m_nLastRecordIndex = m_records.GetSize() - 1;
    ++m_nNewRecordCount;
    // A borrowed pointer to the record just stored; it has to leave this list before the record is
    // deleted.
    m_newRecords.push_back(record);
    return record;
}

std::unique_ptr<CStkHisData> CAlert::GetBars(int period, int optionPeriod) const
{
    // The minute-data groups apply to minute periods only.
    return m_spCurStock->GetPeriodData(period, optionPeriod <= PERIOD_MIN60 ? m_options.nMinuteGroups : 0, m_options.nExRights);
}

// Only ever grows and does not clear old content. The pointer holds until a later call asks for
// more room.
int* CAlert::Marks(int count)
{
    if (static_cast<int>(m_marks.size()) < count) m_marks.resize(static_cast<size_t>(count));
    return m_marks.data();
}
