// The one-argument functions over stored data of the security: the daily tables of the history
// store (LONDATA .. TOPDATA), the user's data definitions (ESTDATA, EXTDATA, SELFDATA) and the
// settlement days of futures and options (OPTIONLASTDAY, SGXMSCILASTDAY).
#include <algorithm>
#include <cctype>
#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeSession.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncGroup0.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncRunner.h"
#include "Wfl/FncValues.h"
#include "Wfl/RequestThrottle.h"
#include "Wfl/UserDataSource.h"
#include "Wfl/ValueType.h"
#include "foundation/ProgramObject.h"
#include "foundation/TimeHelpers.h"
#include "history/AlignBufToBars.h"
#include "history/HisDataBuf.h"

namespace {

// Fills an output series over the bars from stored daily data and returns the first valid bar, or
// -1 when there is no result. The table functions keep one cached record set per table, reload it
// when the stored range changes and line it up with daily bars. User data comes from a separate
// source, either straight into the output or, for EXTDATA, through a full daily series that is
// matched to the bars from the end. The settlement functions first adapt the list of days to the
// contract, then walk bars and days forward together.
constexpr int kDayPeriod = 8;
constexpr int kFirstTableKind = 8;          // history file kinds 8 .. 11
constexpr int kFirstTableRequest = 52;      // driver request types 52 .. 55
constexpr int kTableColumns[4] = {14, 12, 7, 8};
constexpr int kLastExtDefinition = 12;
constexpr int kFuturesKind = 7;
constexpr int kSecondsPerDay = 86400;
constexpr time32_t kNewRuleStart = 1228060800 - 8 * 3600;        // 2008-12-01 00:00 UTC+8
constexpr time32_t kNewRuleStartSecond = 1230739200 - 8 * 3600;  // 2009-01-01 00:00 UTC+8

// Columns of the margin table whose days without a record keep the day before's value.
bool CarriesForward(int table, int column)
{
    // Columns count from 0 here, so in table 0 these are the formula arguments 4, 5, 9 and 14,
    // while table 2 carries every column.
    return table == 2 || (table == 0 && (column == 3 || column == 4 || column == 8 || column == 13));
}

// An index argument: trunc(x + 0.1) - 1 of a number, the definition of a name, else -1.
template <typename Find>
int DefinitionIndex(const tagSTACK_SLOT& arg, int barCount, Find find)
{
    // The result of find passes through unchanged, and the callers take a negative index as no
    // such definition.
    if (arg.nKind == VT_TEXT)
        return find(arg.strText);
    return SubscriptArg(SlotNumber(arg, barCount));
}

// The month (1..12) of a futures month code, 0 for another letter.
int ContractMonth(char letter)
{
    static constexpr char kCodes[] = "FGHJKMNQUVXZ";
    // strchr also matches the terminating zero, so without the test below a zero letter would
    // count as a thirteenth month. An 'h' is raised to 'H', sits at position 2 and gives month 3.
    const char* at = std::strchr(kCodes, std::toupper(static_cast<unsigned char>(letter)));
    return at != nullptr && *at != '\0' ? static_cast<int>(at - kCodes) + 1 : 0;
}

int MonthOf(time32_t t)
{
    // Dividing by 100 drops the day and the remainder keeps the month: a date number ending in
    // 0320 gives 3.
    return TimeToDateInt(t, 1) / 100 % 100;
}

// Every settlement outside the contract month takes the next one inside it (the last entry
// after the last such month).
void FitToContractMonth(std::vector<time32_t>& days, int month)
{
    // The list must not be empty. Going backwards, each day outside the month copies the nearest
    // later day inside it: for month 3, days in January, February, March and April become March,
    // March, March and April.
    time32_t next = days.back();
    for (auto it = days.rbegin(); it != days.rend(); ++it) {
        if (MonthOf(*it) == month)
            next = *it;
        else
            *it = next;
    }
}

bool SameDay(time32_t a, time32_t b) { return CompareTimeInCycle(a, b, kDayPeriod, 0) == 0; }

// A futures contract named by its month letter keeps the settlements of that month; one named
// by a digit may be the second contract, which settles one settlement later. True for that.
bool FitToContract(const CStk& stk, std::vector<time32_t>& days)
{
    if (stk.GetKind() != kFuturesKind)
        return false;
    const std::string& code = stk.GetCode();
    // A trailing '+' is skipped to reach the contract character. An empty code, or one that is
    // only '+', wraps this index to a huge value, which the size test on the next line turns into
    // a zero letter.
    const size_t at = !code.empty() && code.back() == '+' ? code.size() - 2 : code.size() - 1;
    const char letter = at < code.size() ? code[at] : '\0';
    if (!std::isalpha(static_cast<unsigned char>(letter)))
        return letter == (code.rfind("FIMTX", 0) == 0 ? '9' : '2');
    // A letter that is no month code gives 0 and leaves the days as they are.
    if (const int month = ContractMonth(letter))
        FitToContractMonth(days, month);
    return false;
}

// Under the rule before December 2008 the settlement day's bar already shows the next
// settlement, as the bar after it does.
void ApplyOlderRuleOnDays(float* out, const tagHISDATA* bars, int count, time32_t cutoff)
{
    // Each replaced bar takes the value of the bar after it, so the loop starts at the last but
    // one; the last bar has no successor and keeps its own value.
    for (int i = count - 2; i >= 0; --i) {
        const time32_t settled = DateIntToTime(TruncToInt(out[i]), 0);
        if (settled < cutoff && SameDay(bars[i].time, settled))
            out[i] = out[i + 1];
    }
}

}  // namespace

// The time each bar is compared with the settlements at: the local midnight of its trading
// date for a security with a two-part session (byTradeDate set), else the bar's own time.
std::vector<time32_t> CFncRunner::SettlementClock(const tagFNC_CALC& calc, const std::shared_ptr<CStk>& stk,
                                                  CFncDataProvider* data, bool& byTradeDate) const
{
    const std::shared_ptr<CStk> sessionStk = GetSessionStk(stk, data);
    const std::shared_ptr<CTradeSession> session = sessionStk != nullptr ? sessionStk->GetTradeSession() : nullptr;
    byTradeDate = session != nullptr && session->IsTwoSegment();
    std::vector<time32_t> times(static_cast<size_t>(m_nBarCount));
    if (!byTradeDate) {
        // The bars are read without a null test, so the caller has to check m_pBars first.
        for (int i = 0; i < m_nBarCount; ++i)
            times[static_cast<size_t>(i)] = m_pBars[i].time;
        return times;
    }
    std::vector<float> dates(static_cast<size_t>(m_nBarCount));
    // The copy sends the trading dates to the local buffer, so the caller's output series is not
    // overwritten by this inner calculation.
    tagFNC_CALC kernel = calc;
    kernel.nFuncId = FNC_TRADEDATE;
    kernel.pOut = dates.data();
    CalcDataKernel(kernel, stk, data);
    for (int i = 0; i < m_nBarCount; ++i)
        times[static_cast<size_t>(i)] = DateIntToTime(TruncToInt(dates[static_cast<size_t>(i)] + 0.1f), 0);
    return times;
}

// --- daily tables -----------------------------------------------------------------------------

int CFncRunner::CalcDailyTable(int table, const tagSTACK_SLOT& arg)
{
    // The table number, 0 to 3, selects the column limit, the cache slot, the file kind and the
    // request type alike: table 2 means 7 columns, kind 10 and request 54.
    CFncDataProvider* data = Data();
    if (m_nPeriod != kDayPeriod || m_spStk == nullptr || data == nullptr || m_pBars == nullptr)
        return -1;
    // The argument counts columns from 1 and is forced into range: for table 2, an argument of 0
    // reads column 0 and 99 reads column 6.
    const int column = std::clamp(TruncToInt(SlotNumber(arg, m_nBarCount)) - 1, 0, kTableColumns[table] - 1);
    tagTABLE_SLOT& slot = m_Tables[static_cast<size_t>(table)];
    RefreshTable(slot, kFirstTableKind + table);
    const std::string label = m_spStk->GetStkLabel();
    CRequestThrottle* throttle = CProgramObject<CRequestThrottle>::Get();
    // The throttle is asked only in chart mode, so other runs neither send a request nor ask for a
    // turn.
    if (IsChartMode() && throttle != nullptr
        && throttle->TakeTurn(label, kFirstTableRequest + table, Time32Now()))
        data->RequestMktExtHist(m_spStk, kFirstTableRequest + table);
    tagFNC_CALC calc = Group1Block(m_nCurFuncId);
    // This exit comes after the request, so a security with no stored records still gets its table
    // asked for.
    if (!slot.bLoaded || calc.pOut == nullptr)
        return -1;
    // Bars that the alignment leaves alone read as 0.
    std::fill(calc.pOut, calc.pOut + calc.nBarCount, 0.0f);
    int first = -1;
    AlignBufToBars(calc.pOut, &first, m_pBars, m_nBarCount, slot.pRecords.get(), column, 0,
                   CarriesForward(table, column) ? 1 : 0, kDayPeriod, -1);
    return first;
}

void CFncRunner::RefreshTable(tagTABLE_SLOT& slot, int kind)
{
    // Data() is dereferenced unchecked, and m_spStk is used as well, so both must be tested before
    // the call.
    CFncDataProvider& data = *Data();
    tagSTORED_RANGE key;
    // Without a stored range the slot is emptied, so records of an earlier security cannot be
    // shown for this one.
    if (!data.QueryTableRange(m_spStk, kind, key)) {
        slot.bLoaded = false;
        slot.strLabel.clear();
        return;
    }
    const std::string label = m_spStk->GetStkLabel();
    // The records are reused only while both the security and the stored range are unchanged; new
    // data on disk shows up as a different range.
    if (slot.bLoaded && slot.strLabel == label && slot.key == key)
        return;
    if (slot.pRecords == nullptr)
        slot.pRecords = std::make_unique<CHisDataBuf>();
    // Empty records count as not loaded. The label and range are noted even then, but bLoaded
    // stays false and the next call tries again.
    slot.bLoaded = data.LoadTableRecords(m_spStk, kind, *slot.pRecords) && slot.pRecords->GetCount() > 0;
    slot.strLabel = label;
    slot.key = key;
}

// --- user data ----------------------------------------------------------------------------------

int CFncRunner::CalcUserData(const tagSTACK_SLOT& arg)
{
    const int id = m_nCurFuncId;
    CUserDataSource* source = GetUserDataSource();
    if (source == nullptr) {
        NoteUnavailable(id);
        return -1;
    }
    if (m_spStk == nullptr || m_pBars == nullptr)
        return -1;
    // EXTDATA leaves before the output block is taken, because it asks for its own after building
    // the daily series.
    if (id == FNC_EXTDATA)
        return CalcExtData(arg, *source);
    tagFNC_CALC calc = Group1Block(id);
    if (calc.pOut == nullptr)
        return -1;
    if (id == FNC_ESTDATA) {
        const int index = DefinitionIndex(arg, m_nBarCount, [&](const std::string& n) { return source->FindStatistic(n); });
        return index < 0 ? -1 : source->GetStatisticValues(index, m_pBars, m_nBarCount, calc.pOut);
    }
    const int index = DefinitionIndex(arg, m_nBarCount, [&](const std::string& n) { return source->FindSelfData(n); });
    // A number can point past the last definition: with four of them, an argument of 5 gives index
    // 4 and ends here.
    if (index < 0 || index >= source->GetSelfDataCount())
        return -1;
    return source->CalcSelfData(index, m_spStk, m_pBars, m_nBarCount, calc.pOut);
}

int CFncRunner::CalcExtData(const tagSTACK_SLOT& arg, CUserDataSource& source)
{
    if (m_nPeriod != kDayPeriod)
        return -1;
    int index = DefinitionIndex(arg, m_nBarCount, [&](const std::string& n) { return source.FindExtended(n); });
    if (index < 0)
        return -1;
    // Larger indexes are not refused but read the last definition, 12.
    index = std::min(index, kLastExtDefinition);
    const std::shared_ptr<CStkHisData> day = m_spStk->GetDayHisData();
    const int dayCount = day != nullptr ? day->GetCount() : 0;
    if (!m_spStk->IsAuxCacheFilled())
        m_spStk->FillAuxCache(day.get());
    const CStk::AuxSeries& aux = m_spStk->GetAuxSeries(index);
    const int f = aux.nIndex;
    if (f < 0 || f >= dayCount || aux.values.empty())
        return -1;
    m_ExtSeries.SetSize(dayCount, f);
    if (m_ExtSeries.GetData() == nullptr)
        return -1;
    // Values that would run past the last day are dropped. With 100 days, a start at 40 and 55
    // values, all 55 are kept and days 95 to 99 are left for the fill.
    const int stored = std::min(static_cast<int>(aux.values.size()), dayCount - f);
    std::copy(aux.values.begin(), aux.values.begin() + stored, m_ExtSeries.GetData() + f);
    // When the source has no fill value, the last stored value is repeated. At least one exists,
    // since the series is not empty and starts before dayCount.
    float fill = 0.0f;
    if (!source.GetExtendedFill(index, fill))
        fill = aux.values[static_cast<size_t>(stored - 1)];
    std::fill(m_ExtSeries.GetData() + f + stored, m_ExtSeries.GetData() + dayCount, fill);
    // The adjustment sees the whole daily series, so it has to run before the part for the bars is
    // copied out.
    source.AdjustExtended(index, *m_spStk, m_ExtSeries.GetData(), f, dayCount);
    tagFNC_CALC calc = Group1Block(FNC_EXTDATA);
    if (calc.pOut == nullptr)
        return -1;
    if (dayCount == m_nBarCount) {
        std::copy(m_ExtSeries.GetData() + f, m_ExtSeries.GetData() + dayCount, calc.pOut + f);
        return f;
    }
    // Differing counts are matched at the last bar. With 100 days starting at 40 and 80 bars, 60
    // values go to bars 20 to 79 and 20 is returned.
    const int kept = std::min(m_nBarCount, dayCount - f);
    std::copy(m_ExtSeries.GetData() + dayCount - kept, m_ExtSeries.GetData() + dayCount, calc.pOut + m_nBarCount - kept);
    return m_nBarCount - kept;
}

// --- settlement days ----------------------------------------------------------------------------

int CFncRunner::CalcSettlementDays(const tagSTACK_SLOT& arg)
{
    CFncDataProvider* data = Data();
    if (data == nullptr || m_pBars == nullptr)
        return -1;
    const std::string label = arg.nKind == VT_TEXT ? arg.strText : std::string();
    const std::shared_ptr<CStk> stk = label.empty() ? m_spStk : data->FindStk(label, true);
    if (stk == nullptr)
        return -1;
    const std::string market = MarketCodeOf(*stk);
    const bool option = m_nCurFuncId == FNC_OPTIONLASTDAY;
    if ((!option && (market == "TF" || market == "OP")) || (option && market == "SF"))
        return -1;
    std::vector<time32_t> days = data->GetSettlementDays(stk);
    tagFNC_CALC calc = Group1Block(m_nCurFuncId);
    // An empty list must stop here, because the steps below read its last element.
    if (days.empty() || calc.pOut == nullptr)
        return -1;
    const bool second = FitToContract(*stk, days);
    const bool intraday = m_nPeriod < 8 || m_nPeriod > 12;
    bool byTradeDate = false;
    const std::vector<time32_t> times = SettlementClock(calc, stk, data, byTradeDate);
    // With this set, a day stays current for bars up to 86400 seconds after it: a bar 36000
    // seconds later still shows it, one 86460 seconds later moves on.
    const bool stopEarly = intraday && (!byTradeDate || m_nPeriod == 14);
    const time32_t cutoff = second ? kNewRuleStartSecond : kNewRuleStart;
    const size_t n = days.size();
    // The position is kept from bar to bar and never goes back, which relies on bar times and days
    // both ascending.
    size_t j = 0;
    for (int i = 0; i < m_nBarCount; ++i) {
        const time32_t t = times[static_cast<size_t>(i)];
        // Intraday bars without a trading date still count the settlement day itself.
        while (j < n && days[j] < t && !(stopEarly && t - days[j] < kSecondsPerDay + 1))
            ++j;
        // Once the days run out, the remaining bars repeat the last settlement instead of reading
        // past the end.
        size_t k = std::min(second ? j + 1 : j, n - 1);
        if (option && intraday && days[k] < cutoff && SameDay(t, days[k]))
            k = std::min(k + 1, n - 1);
        calc.pOut[i] = static_cast<float>(TimeToDateInt(days[k], 0));
    }
    // Outside the intraday periods the older rule needs the value of the following bar, so it is
    // applied after the whole series is written.
    if (option && !intraday)
        ApplyOlderRuleOnDays(calc.pOut, m_pBars, m_nBarCount, cutoff);
    return 0;
}
