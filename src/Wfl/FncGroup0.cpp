/*
 * Computes the bar-based functions of the formula evaluator: prices, calendar fields, trading
 * dates, bar positions, index breadth, lunar fields and single numbers about the security.
 * CallFuncGroup0 looks at the current function id, pushes plain numbers and views of bar fields
 * directly, and sends the remaining series to kernels that write into m_pWork through m_Calc. A
 * kernel returns the index of its first valid bar, or -1 for no result, and that index becomes the
 * array's first-valid mark before the push. Both m_Calc and m_pWork are reused from call to call,
 * so the output pointer, and the id where a kernel reads it, must be set before the kernel runs.
 */
#include "Wfl/FncGroup0.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeSession.h"
#include "Wfl/Calendar.h"
#include "Wfl/FncDataProvider.h"
#include "Wfl/FncEvalHelpers.h"
#include "Wfl/FncRunner.h"
#include "Wfl/PriceFraction.h"
#include "Wfl/ValueType.h"
#include "foundation/CycleHelpers.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Clock.h"

namespace {

// Names without a value continue from the one before, so the order matters. OPEN to VOL are 2 to 6
// and index both m_Temp and the field list in PushBarField, while the INDEXO to INDEXDEC range is
// turned into a field number by subtracting FNC_INDEXO.
enum : int {
    FNC_OPEN = 2, FNC_HIGH, FNC_LOW, FNC_CLOSE, FNC_VOL, FNC_AMOUNT, FNC_ADVANCE, FNC_DECLINE,
    FNC_DAY = 11, FNC_WEEKDAY, FNC_MONTH, FNC_YEAR, FNC_MINUTE, FNC_HOUR,
    FNC_ISUP = 26, FNC_ISEQUAL, FNC_ISDOWN,
    FNC_INDEXO = 201, FNC_INDEXADV = 207, FNC_INDEXDEC = 208,
    FNC_BUYVOL = 241, FNC_SELLVOL, FNC_ISBUYORDER,
    FNC_VOLUNIT = 251, FNC_CAPITAL = 254,
    FNC_DATE = 291, FNC_TIME, FNC_TRADEDATE, FNC_TRADEDATESECONDS, FNC_FMTPRICED = 296,
    FNC_BARSTATUS = 41215, FNC_BARPOS, FNC_ISLASTBAR, FNC_DATATYPE, FNC_STKTYPE, FNC_MINDIFF,
    FNC_CURRENTDATE, FNC_CURRENTTIME, FNC_ISSPLIT = 41224, FNC_DATATYPEM, FNC_ISREGULARFBAR,
    FNC_TR = 45184,
    FNC_BUYSHARES = 49665, FNC_STRADEORDERS = 49672,
    FNC_QT = 52864, FNC_OPENINT, FNC_PINGPAN, FNC_KONGPAN,
    FNC_LYEAR = 52993, FNC_LMONTH, FNC_LDAY, FNC_LSOLARTERM, FNC_DAYS1970, FNC_TIME0, FNC_ZQDMNUM, FNC_ZQDMSUM,
    FNC_ISRUNINCHART = 65304,
};

constexpr int kSecondsPerDay = 86400;
// Six hours and one second: a bar stamped 06:00:00 lands on 23:59:59 of the day before, and one
// stamped 06:00:01 lands on midnight of its own day.
constexpr time32_t kEveningShift = 21601;    // a session from the evening counts to the next day
// Written as HHMMSS, not as seconds, so adding 10000 moves it by one hour, from 63000 to 73000.
constexpr int kDstMorningBoundary = 63000;   // 06:30; 07:30 while summer time is in force
constexpr int kUtc8Seconds = 28800;
constexpr int kMorningSeconds = 25200;       // 07:00

// Periods 8 to 12 are the ones without a time of day; 13 lies above them but is a minute period
// again.
bool IsIntraday(int period) { return period < 8 || period > 12; }

// Callers compare the result with their own security by pointer to learn whether it is the index
// itself. Null means there is no market or no index.
std::shared_ptr<CStk> MarketIndexOf(const CStk& stk)
{
    const CStkMarketBase* market = stk.GetMarket();
    return market != nullptr ? market->GetIndexStk() : nullptr;
}

// The second modulo keeps times before 1970 in range: a local value of -1 gives -1, then 86399,
// which is 23:59:59. The sum is made in 64 bits so that the zone offset cannot overflow a
// time32_t.
int LocalSecondsOfDay(time32_t t)
{
    const long long local = static_cast<long long>(t) + GetTimeZoneHours() * 3600LL;
    return static_cast<int>(((local % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay);
}

// Division rounds down for negative values too, where plain integer division would round toward
// zero: local second -1 gives day -1, not day 0.
int LocalDayNumber(time32_t t)
{
    const long long local = static_cast<long long>(t) + GetTimeZoneHours() * 3600LL;
    return static_cast<int>(local >= 0 ? local / kSecondsPerDay : (local - kSecondsPerDay + 1) / kSecondsPerDay);
}

int DateNumber(time32_t t) { return TimeToDateInt(t, 0); }

// Packs the time as HHMMSS without leading zeros, so 09:05:30 becomes 90530.
int ClockOf(const std::tm& tm) { return tm.tm_hour * 10000 + tm.tm_min * 100 + tm.tm_sec; }

// One calendar field of each bar, or 0 for a time that does not convert.
template <typename Field>
int CalendarSeries(const tagFNC_CALC& calc, Field field)
{
    for (int i = 0; i < calc.nBarCount; ++i) {
        std::tm tm{};
        // The series is valid from bar 0 even when a conversion fails, so such a bar counts as a
        // real zero and not as a gap.
        calc.pOut[i] = LocalTime32(calc.pBars[i].time, &tm) ? static_cast<float>(field(tm)) : 0.0f;
    }
    return 0;
}

template <typename Value>
int BarSeries(const tagFNC_CALC& calc, Value value)
{
    for (int i = 0; i < calc.nBarCount; ++i)
        calc.pOut[i] = value(calc.pBars[i]);
    return 0;
}

// The first bar has no previous close, so it is left unwritten and the result starts at bar 1. No
// absolute values are needed while high is not below low: with high 12, low 10 and previous close
// 9 the candidates are 2, 3 and -1, and 3 wins.
int TrueRange(const tagFNC_CALC& calc)
{
    if (calc.nBarCount < 2)
        return -1;
    for (int i = 1; i < calc.nBarCount; ++i) {
        const tagHISDATA& bar = calc.pBars[i];
        const float previous = calc.pBars[i - 1].fClose;
        calc.pOut[i] = std::max({bar.fHigh - bar.fLow, bar.fHigh - previous, previous - bar.fLow});
    }
    return 1;
}

// The breadth counts of the market index, laid on the bars by equal times.
int IndexCounts(const tagFNC_CALC& calc, const std::shared_ptr<CStk>& stk, CFncDataProvider* data, bool advance)
{
    const std::shared_ptr<CStk> index = MarketIndexOf(*stk);
    if (index == nullptr)
        return -1;
    // Owns the index records for the whole function, since records points into it after the load.
    std::unique_ptr<CStkHisData> built;
    const tagHISDATA* records = calc.pBars;
    int count = calc.nBarCount;
    // When the security is the index itself, its own bars already carry the counts and nothing is
    // loaded.
    if (index != stk) {
        built = data != nullptr ? data->GetPeriodData(index, calc.nPeriod, 0, 0, 0) : nullptr;
        if (built == nullptr || built->IsEmpty())
            return -1;
        records = built->GetData();
        count = built->GetCount();
    }
    int i = 0;
    // Bars older than the first index record get no value; they stay unwritten and the returned
    // index starts after them. If that covers all the bars, there is no result.
    while (i < calc.nBarCount && calc.pBars[i].time < records[0].time)
        ++i;
    if (i == calc.nBarCount)
        return -1;
    const int first = i;
    int r = 0;
    while (i < calc.nBarCount) {
        const time32_t t = calc.pBars[i].time;
        // A merge of two lists that must both ascend in time: an older record is skipped without
        // moving the bar. Bars at 9:01, 9:02 and 9:03 against records at 9:01 and 9:03 give a
        // count, 0 and a count. Once the records run out, the remaining bars get 0.
        if (r < count && records[r].time < t) {
            ++r;
            continue;
        }
        if (r < count && records[r].time == t) {
            calc.pOut[i] = advance ? records[r].counts.index.wAdvance : records[r].counts.index.wDecline;
            ++r;
        } else {
            calc.pOut[i] = 0.0f;
        }
        ++i;
    }
    return first;
}

// A quote describes only the present, so only the last bar is written, and returning its index
// marks the earlier, unwritten bars as invalid. The security must be the index of market TW or TO.
int LastQuoteField(const tagFNC_CALC& calc, const std::shared_ptr<CStk>& stk, int field)
{
    const std::string market = MarketCodeOf(*stk);
    if ((market != "TW" && market != "TO") || MarketIndexOf(*stk) != stk || calc.nBarCount <= 0)
        return -1;
    calc.pOut[calc.nBarCount - 1] = GetReportFloat(stk->CopyReport(), field);
    return calc.nBarCount - 1;
}

// --- trading dates ---------------------------------------------------------------------

int YmdToDateNumber(int ymd) { return ymd - 19000000; }

// The next calendar day; a Saturday becomes the following Monday.
int NextTradingDay(int ymd)
{
    // Going through sys_days handles month and year ends. From a Friday, one day gives Saturday
    // and two more give Monday; no other closed days are looked up.
    TradeDate date = DateFromYmd(ymd);
    std::chrono::sys_days day = std::chrono::sys_days(date) + std::chrono::days(1);
    if (std::chrono::weekday(day) == std::chrono::Saturday)
        day += std::chrono::days(2);
    return YmdFromDate(TradeDate(day));
}

// The morning boundary of sessions under a summer-time rule: bars before it belong to the day
// before.
bool IsBeforeDstMorning(const CTradeSession& session, TradeDateTime t)
{
    // Without a summer-time rule no bar is moved to the day before.
    if (session.m_dst == 0)
        return false;
    // The boundary is 6 * 3600 + 30 * 60 = 23400 seconds, or 27000 in summer time. A bar at 07:00
    // (25200) therefore belongs to the day before in summer but to its own day otherwise.
    const int boundary = kDstMorningBoundary + (session.IsInDst(YmdOfDateTime(t)) ? 10000 : 0);
    const auto seconds = TimeOfDayOf(t).count();
    return seconds < (boundary / 10000) * 3600 + (boundary / 100 % 100) * 60;
}

// A plain calendar step that does not skip weekends.
int DayBefore(int ymd)
{
    const TradeDate date = DateFromYmd(ymd);
    return YmdFromDate(TradeDate(std::chrono::sys_days(date) - std::chrono::days(1)));
}

int TwoPartTradeDates(const tagFNC_CALC& calc, const CTradeSession& session)
{
    // With no definitions the opening is zero, so the later test against it passes at each time of
    // day.
    const TimeOfDay nightOpen = session.m_lists[0].definitions.empty() ? TimeOfDay::zero()
                                                                      : session.m_lists[0].definitions.front().first;
    // Runs from newest to oldest because a bar of the first list copies the date already written
    // for the bar after it. A whole night thus gets the date of the day session that followed,
    // however many closed days lie between. Reversing the loop would copy values not yet computed.
    for (int i = calc.nBarCount - 1; i >= 0; --i) {
        const TradeDateTime t = BarDateTime(calc.pBars[i].time);
        const int ymd = YmdOfDateTime(t);
        if (session.IsInFirstList(t)) {
            if (i + 1 < calc.nBarCount) {
                calc.pOut[i] = calc.pOut[i + 1];
                continue;
            }
            // Reached only by the newest bar, which has no later bar to copy. On the session's
            // first date from the night opening on, or on the trade date itself, the session's own
            // trade date is used; otherwise the date is derived from the calendar.
            const bool inOpeningNight = ymd == session.m_firstDate && TimeOfDayOf(t) >= nightOpen;
            const int tradeYmd = inOpeningNight || ymd == session.m_tradeDate ? session.m_tradeDate : NextTradingDay(ymd);
            // Taking off 19000000 leaves seven digits, which a float holds exactly. A full
            // eight-digit date is above 2^24 and could be rounded.
            calc.pOut[i] = static_cast<float>(YmdToDateNumber(tradeYmd));
        } else {
            calc.pOut[i] = static_cast<float>(YmdToDateNumber(IsBeforeDstMorning(session, t) ? DayBefore(ymd) : ymd));
        }
    }
    return 0;
}

int MinuteSessionTradeDates(const tagFNC_CALC& calc, const std::shared_ptr<CStk>& stk, CFncDataProvider* data)
{
    // Without a data provider the session cannot be examined, so each bar keeps its calendar date.
    if (data == nullptr) {
        for (int i = 0; i < calc.nBarCount; ++i)
            calc.pOut[i] = static_cast<float>(DateNumber(calc.pBars[i].time));
        return 0;
    }
    const tagFNC_SETTINGS settings = data->GetSettings();
    const int multiMin = GetCustomPeriods().nMultiMinCount;
    // A custom minute period is examined with period 3 unless its count divides by 5: a count of 7
    // uses period 3, a count of 15 uses period 4.
    const bool oneMinute = calc.nPeriod == 3 || (calc.nPeriod == 13 && multiMin % 5 != 0);
    const tagMINUTE_SESSION how =
        data->ExamineMinuteSession(stk, oneMinute ? 3 : 4, oneMinute ? settings.nMin1Groups : settings.nMin5Groups);
    for (int i = calc.nBarCount - 1; i >= 0; --i) {
        const time32_t t = calc.pBars[i].time;
        if (how.bCrossesMidnight) {
            // This clock uses a fixed eight-hour offset and does not follow GetTimeZoneHours().
            const int clock = static_cast<int>((static_cast<long long>(t) + kUtc8Seconds) % kSecondsPerDay);
            const bool afterClose = clock > how.nCloseSeconds;
            if (afterClose || clock < kMorningSeconds) {
                // Night bars copy the date of the bar after them, which is why this loop also runs
                // backward. Only the newest bar works it out: with a close at 13:45, a bar at
                // 21:00 takes tomorrow's date, while one at 02:00 already has the right calendar
                // date.
                calc.pOut[i] = i + 1 < calc.nBarCount ? calc.pOut[i + 1]
                                                      : static_cast<float>(DateNumber(t + (afterClose ? kSecondsPerDay : 0)));
                continue;
            }
            calc.pOut[i] = static_cast<float>(DateNumber(t));
        } else {
            calc.pOut[i] = static_cast<float>(DateNumber(how.bStartsInEvening ? t - kEveningShift : t));
        }
    }
    return 0;
}

int TradeDates(const tagFNC_CALC& calc, const std::shared_ptr<CStk>& stk, CFncDataProvider* data)
{
    // Daily and longer bars are already stamped with their day, so no session is consulted.
    if (!IsIntraday(calc.nPeriod)) {
        for (int i = 0; i < calc.nBarCount; ++i)
            calc.pOut[i] = static_cast<float>(DateNumber(calc.pBars[i].time));
        return 0;
    }
    // The session may come from another security named in brackets in this one's name; see
    // GetSessionStk.
    const std::shared_ptr<CStk> s = GetSessionStk(stk, data);
    const std::shared_ptr<CTradeSession> session = s != nullptr ? s->GetTradeSession() : nullptr;
    if (session == nullptr)
        return MinuteSessionTradeDates(calc, stk, data);
    if (session->IsTwoSegment())
        return TwoPartTradeDates(calc, *session);
    // In a session of one segment, the hours up to 06:00:00 still count to the day before: a bar
    // at 05:00 is shifted to 22:59:59 of the previous date.
    for (int i = 0; i < calc.nBarCount; ++i)
        calc.pOut[i] = static_cast<float>(DateNumber(calc.pBars[i].time - kEveningShift));
    return 0;
}

int TradeDateSeconds(const tagFNC_CALC& calc, const std::shared_ptr<CStk>& stk, CFncDataProvider* data)
{
    const std::shared_ptr<CStk> s = IsIntraday(calc.nPeriod) ? GetSessionStk(stk, data) : nullptr;
    const std::shared_ptr<CTradeSession> session = s != nullptr ? s->GetTradeSession() : nullptr;
    // The check for definitions is what makes the front() call in the loop valid.
    const bool twoParts = session != nullptr && session->IsTwoSegment() && !session->m_lists[0].definitions.empty();
    for (int i = 0; i < calc.nBarCount; ++i) {
        const TradeDateTime t = BarDateTime(calc.pBars[i].time);
        float seconds = static_cast<float>(TimeOfDayOf(t).count());
        if (twoParts) {
            // Seconds are counted from midnight of the trading day, so they may fall outside 0 to
            // 86399. A night bar at 21:00 gives 75600 - 86400 = -10800, and a bar at 02:00 that
            // still belongs to the day before gives 7200 + 86400 = 93600.
            if (session->IsInFirstList(t) && TimeOfDayOf(t) >= session->m_lists[0].definitions.front().first)
                seconds -= kSecondsPerDay;
            else if (IsBeforeDstMorning(*session, t))
                seconds += kSecondsPerDay;
        }
        calc.pOut[i] = seconds;
    }
    return 0;
}

int BarPosition(const tagFNC_CALC& calc, int id)
{
    const int n = calc.nBarCount;
    if (n <= 0)
        return -1;
    std::fill(calc.pOut, calc.pOut + n, 0.0f);
    if (id == FNC_BARPOS) {
        for (int i = 0; i < n; ++i)
            calc.pOut[i] = static_cast<float>(i + 1);
    } else if (id == FNC_BARSTATUS) {
        calc.pOut[0] = 1.0f;
        // Written after the first bar's mark, so a lone bar ends up with 2, not 1.
        calc.pOut[n - 1] = 2.0f;
    } else {
        calc.pOut[n - 1] = 1.0f;
    }
    return 0;
}

// 1 on the first bar of the regular part of each trading day.
int RegularFirstBars(const tagFNC_CALC& calc, const std::shared_ptr<CStk>& stk, CFncDataProvider* data)
{
    const int p = calc.nPeriod;
    if (!((p >= 2 && p <= 7) || p == 13) || calc.nBarCount <= 0)
        return -1;
    const std::shared_ptr<CStk> s = GetSessionStk(stk, data);
    const std::shared_ptr<CTradeSession> session = s != nullptr ? s->GetTradeSession() : nullptr;
    if (session == nullptr || session->m_lists.empty() || session->m_lists[0].definitions.empty())
        return -1;
    // Both lists must have definitions before their front() and back() are read below; otherwise
    // the session is handled as one part.
    const bool twoParts = session->IsTwoSegment() && !session->m_lists[1].definitions.empty();
    const int nightEnd = static_cast<int>((twoParts ? session->m_lists[0].definitions.back().second
                                                    : session->m_lists[0].definitions.front().first).count());
    const int regular = static_cast<int>((twoParts ? session->m_lists[1].definitions.front().first
                                                   : session->m_lists[0].definitions.front().first).count());
    // For a one-part session the clock is shifted so that it wraps at 06:00:01 instead of
    // midnight. Bars running past midnight keep rising, and a drop in the clock means a new
    // trading day.
    auto clock = [&](int i) {
        return LocalSecondsOfDay(twoParts ? calc.pBars[i].time : calc.pBars[i].time - kEveningShift);
    };
    const int n = calc.nBarCount;
    std::fill(calc.pOut, calc.pOut + n, 0.0f);
    int earliestMarked = -1;
    for (int i = n - 1; i >= 1; --i) {
        const int c = clock(i);
        const int previous = clock(i - 1);
        // With two parts, a bar is marked at or after the regular opening if the bar before it
        // lies in the night or has a later clock. With a night ending 05:00 and an opening at
        // 08:45, a bar at 08:46 is marked after one at 05:00, and also after one at 13:45 when the
        // night has no bars.
        const bool mark = twoParts ? c >= regular && (previous <= nightEnd || previous > c) : c < previous;
        if (mark) {
            calc.pOut[i] = 1.0f;
            earliestMarked = i;
            // Skips the test of the bar just before a marked one, on top of the loop's own step.
            --i;
        }
    }
    // Bar 0 has no bar before it and is judged by its clock alone. When other days were marked, it
    // must have the same clock as the earliest marked bar, so data that begins in the middle of a
    // day does not get a false mark.
    const int first = clock(0);
    if (n == 1)
        calc.pOut[0] = first >= regular ? 1.0f : 0.0f;
    else if (earliestMarked < 0)
        calc.pOut[0] = first == regular ? 1.0f : 0.0f;
    else
        calc.pOut[0] = first == clock(earliestMarked) ? 1.0f : 0.0f;
    return 0;
}

int TickDirection(const tagFNC_CALC& calc, int id)
{
    // The side of a trade is held only in pBarsEx, so without it there is no result.
    if (calc.pBarsEx == nullptr)
        return -1;
    for (int i = 0; i < calc.nBarCount; ++i) {
        // A side of 0 counts as a sale. BUYVOL keeps the volume of the bars where this is true,
        // SELLVOL of those where it is false, and the others get 0.
        const bool buy = calc.pBarsEx[i].nSide != 0;
        if (id == FNC_ISBUYORDER)
            calc.pOut[i] = buy ? 1.0f : 0.0f;
        else
            calc.pOut[i] = buy == (id == FNC_BUYVOL) ? calc.pBars[i].fVolume : 0.0f;
    }
    return 0;
}

// Parsing stops at the first character that is not a digit: "0050" gives 50, "2330A" gives 2330,
// and a code that starts with a letter gives 0.
int LeadingNumber(const std::string& code)
{
    return std::atoi(code.c_str());
}

// Adds the digits of the leading number only, so "2330A" gives 2 + 3 + 3 + 0 = 8.
float DigitSum(const std::string& code)
{
    int n = std::abs(LeadingNumber(code));
    int sum = 0;
    for (; n > 0; n /= 10)
        sum += n % 10;
    return static_cast<float>(sum);
}

float MinimumStep(int decimals)
{
    // Clamping keeps the index inside the table: 2 decimals give 0.01, and 9 decimals give the
    // last step, 0.000001.
    static constexpr float kSteps[] = {1.0f, 0.1f, 0.01f, 0.001f, 0.0001f, 0.00001f, 0.000001f};
    return kSteps[std::clamp(decimals, 0, 6)];
}

float FractionDenominator(const CStk& stk)
{
    const CMktClassCfg* cls = GetFractionClass(stk);
    return cls != nullptr ? static_cast<float>(cls->m_denominator) : 1.0f;
}

// The lunar fields of each bar; no value while the lunar-date table is not loaded.
int LunarSeries(const tagFNC_CALC& calc, int id)
{
    // Holding the shared pointer keeps this table alive until the loop ends, even if another one
    // is installed meanwhile.
    const std::shared_ptr<const CLunarDayTable> table = GetLunarDayTable();
    if (table == nullptr || table->GetDayCount() == 0)
        return -1;
    for (int i = 0; i < calc.nBarCount; ++i) {
        const time32_t t = calc.pBars[i].time;
        const int value = id == FNC_LYEAR    ? GetLunarYear(*table, t)
                          : id == FNC_LMONTH ? GetLunarMonth(*table, t)
                          : id == FNC_LDAY   ? GetLunarDay(*table, t)
                                             : GetSolarTermOfDay(*table, t);
        calc.pOut[i] = static_cast<float>(value);
    }
    return 0;
}

int CurrentClock()
{
    std::tm tm{};
    return LocalTime32(Time32Now(), &tm) ? ClockOf(tm) : 0;
}

}  // namespace

int CalcDataKernel(tagFNC_CALC& calc, const std::shared_ptr<CStk>& stk, CFncDataProvider* data)
{
    // Kernels reached from here may rely on at least one bar and on both pointers. The ones
    // CallFuncGroup0 calls directly bypass this check and depend on its tests and their own.
    if (calc.pOut == nullptr || calc.pBars == nullptr || calc.nBarCount <= 0)
        return -1;
    const int id = calc.nFuncId;
    const bool intraday = IsIntraday(calc.nPeriod);
    switch (id) {
    case FNC_OPEN: return BarSeries(calc, [](const tagHISDATA& b) { return b.fOpen; });
    case FNC_HIGH: return BarSeries(calc, [](const tagHISDATA& b) { return b.fHigh; });
    case FNC_LOW: return BarSeries(calc, [](const tagHISDATA& b) { return b.fLow; });
    case FNC_CLOSE: return BarSeries(calc, [](const tagHISDATA& b) { return b.fClose; });
    case FNC_VOL: return BarSeries(calc, [](const tagHISDATA& b) { return b.fVolume; });
    case FNC_AMOUNT: {
        const std::string market = stk != nullptr ? MarketCodeOf(*stk) : std::string();
        // In these markets AMOUNT is always 0; OPENINT reads the same fAmount field.
        const bool none = market == "TF" || market == "SF" || market == "OP";
        return BarSeries(calc, [none](const tagHISDATA& b) { return none ? 0.0f : b.fAmount; });
    }
    case FNC_OPENINT: return BarSeries(calc, [](const tagHISDATA& b) { return b.fAmount; });
    case FNC_QT: {
        const bool none = stk == nullptr || stk->GetKind() == 0;
        // The count is read as unsigned, so a value past the signed range does not turn negative.
        return BarSeries(calc, [none](const tagHISDATA& b) {
            return none ? 0.0f : static_cast<float>(static_cast<std::uint32_t>(b.counts.nTrades));
        });
    }
    case FNC_ISUP: return BarSeries(calc, [](const tagHISDATA& b) { return b.fOpen < b.fClose ? 1.0f : 0.0f; });
    case FNC_ISEQUAL:
        // The tolerance absorbs float rounding, while ISUP and ISDOWN compare exactly. An open of
        // 10 with a close of 10.00005 is therefore both equal and up.
        return BarSeries(calc, [](const tagHISDATA& b) { return std::fabs(b.fClose - b.fOpen) < 0.0001f ? 1.0f : 0.0f; });
    case FNC_ISDOWN: return BarSeries(calc, [](const tagHISDATA& b) { return b.fOpen > b.fClose ? 1.0f : 0.0f; });
    case FNC_TR: return TrueRange(calc);
    case FNC_DAY: return CalendarSeries(calc, [](const std::tm& tm) { return tm.tm_mday; });
    case FNC_WEEKDAY: return CalendarSeries(calc, [](const std::tm& tm) { return tm.tm_wday; });
    case FNC_MONTH: return CalendarSeries(calc, [](const std::tm& tm) { return tm.tm_mon + 1; });
    case FNC_YEAR: return CalendarSeries(calc, [](const std::tm& tm) { return tm.tm_year + 1900; });
    case FNC_HOUR: return CalendarSeries(calc, [](const std::tm& tm) { return tm.tm_hour; });
    case FNC_MINUTE: return CalendarSeries(calc, [intraday](const std::tm& tm) { return intraday ? tm.tm_min : 0; });
    case FNC_TIME: return CalendarSeries(calc, [intraday](const std::tm& tm) { return intraday ? ClockOf(tm) : 0; });
    case FNC_DATE: return BarSeries(calc, [](const tagHISDATA& b) { return static_cast<float>(DateNumber(b.time)); });
    case FNC_DAYS1970:
        return BarSeries(calc, [](const tagHISDATA& b) { return static_cast<float>(LocalDayNumber(b.time)); });
    case FNC_TIME0:
        return BarSeries(calc, [](const tagHISDATA& b) { return static_cast<float>(LocalSecondsOfDay(b.time)); });
    case FNC_TRADEDATE: return stk != nullptr ? TradeDates(calc, stk, data) : -1;
    case FNC_TRADEDATESECONDS: return stk != nullptr ? TradeDateSeconds(calc, stk, data) : -1;
    case FNC_ADVANCE:
    case FNC_DECLINE: {
        // ADVANCE and DECLINE have values only on the index itself; INDEXADV and INDEXDEC bring
        // the counts to other securities.
        if (stk == nullptr || MarketIndexOf(*stk) != stk)
            return -1;
        const bool advance = id == FNC_ADVANCE;
        return BarSeries(calc, [advance](const tagHISDATA& b) {
            return static_cast<float>(advance ? b.counts.index.wAdvance : b.counts.index.wDecline);
        });
    }
    case FNC_INDEXADV:
    case FNC_INDEXDEC: return stk != nullptr ? IndexCounts(calc, stk, data, id == FNC_INDEXADV) : -1;
    case FNC_PINGPAN: return stk != nullptr ? LastQuoteField(calc, stk, 27) : -1;
    case FNC_KONGPAN: return stk != nullptr ? LastQuoteField(calc, stk, 33) : -1;
    case FNC_LYEAR:
    case FNC_LMONTH:
    case FNC_LDAY:
    case FNC_LSOLARTERM: return LunarSeries(calc, id);
    default:
        return -1;
    }
}

TradeDateTime BarDateTime(time32_t t)
{
    std::tm tm{};
    // A time that does not convert yields the default time point, not an error.
    if (!LocalTime32(t, &tm))
        return TradeDateTime{};
    const int ymd = (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
    return MakeDateTime(ymd, std::chrono::seconds(tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec));
}

// Finds the security whose trading session applies. One with its own class binding is used as it
// is; otherwise an id in brackets at the end of the name is looked up. Each failure returns the
// original security, so the result is null only if the input was.
std::shared_ptr<CStk> GetSessionStk(const std::shared_ptr<CStk>& stk, CFncDataProvider* data)
{
    if (stk == nullptr || stk->HasClassBinding())
        return stk;
    const std::string& name = stk->GetName();
    if (name.empty() || name.back() != ')')
        return stk;
    const size_t open = name.rfind('(');
    // Empty brackets are refused here. For "ABC(XYZ1)" the size is 9 and the bracket is at 3, so
    // the id is the 4 characters from position 4.
    if (open == std::string::npos || open + 2 >= name.size() || data == nullptr)
        return stk;
    const std::shared_ptr<CStk> found = data->FindStkById(name.substr(open + 1, name.size() - open - 2));
    return found != nullptr ? found : stk;
}

// --- the evaluator -------------------------------------------------------------------------

void CFncRunner::CallFuncGroup0()
{
    const int id = m_nCurFuncId;
    if (id >= FNC_OPEN && id <= FNC_VOL) {
        PushBarField(id);
        return;
    }
    if (id >= FNC_INDEXO && id <= FNC_INDEXDEC) {
        PushIndexField(id - FNC_INDEXO);
        return;
    }
    if (id >= FNC_BUYSHARES && id <= FNC_STRADEORDERS) {
        CalcOrderStat();
        PushSeries(m_pWork.get());
        return;
    }
    switch (id) {
    // Formulas see the period shifted by two, so period 3 reads as 1 and period 8 as 6.
    case FNC_DATATYPE: PushNumber(static_cast<float>(m_nPeriod - 2)); return;
    case FNC_DATATYPEM: PushNumber(static_cast<float>(ContextMultiple())); return;
    case FNC_STKTYPE: PushNumber(m_spStk != nullptr ? static_cast<float>(m_spStk->GetKind()) : 0.0f); return;
    case FNC_VOLUNIT: PushNumber(static_cast<float>(SharesPerLot())); return;
    case FNC_CAPITAL: PushNumber(m_spStk != nullptr ? m_spStk->GetFinanceValue(kFinanceFloatShares) : 0.0f); return;
    case FNC_MINDIFF: PushNumber(MinimumStep(m_spStk != nullptr ? m_spStk->GetPriceDecimals() : 2)); return;
    case FNC_FMTPRICED: PushNumber(m_spStk != nullptr ? FractionDenominator(*m_spStk) : 1.0f); return;
    case FNC_ISSPLIT:
        // The whole flag value is pushed, but only when its lowest bit is set and bars are bound.
        PushNumber(m_bBarsBound && (m_nSplitFlags & 1) != 0 ? static_cast<float>(m_nSplitFlags) : 0.0f);
        return;
    case FNC_ZQDMNUM: PushNumber(m_spStk != nullptr ? static_cast<float>(LeadingNumber(m_spStk->GetCode())) : 0.0f); return;
    case FNC_ZQDMSUM:
        PushNumber(m_spStk == nullptr ? 0.0f : m_spStk->IsIndex() ? 3.0f : DigitSum(m_spStk->GetCode()));
        return;
    case FNC_CURRENTDATE: PushNumber(static_cast<float>(DateNumber(Time32Now()))); return;
    case FNC_CURRENTTIME: PushNumber(static_cast<float>(CurrentClock())); return;
    case FNC_ISRUNINCHART: PushNumber(IsChartMode() ? 1.0f : 0.0f); return;
    default: break;
    }
    CDataArray& work = *m_pWork;
    work.SetFirstValid(-1);
    int first = -1;
    if (id == FNC_BARPOS || id == FNC_BARSTATUS || id == FNC_ISLASTBAR) {
        m_Calc.pOut = work.GetData();
        first = m_Calc.pOut != nullptr ? BarPosition(m_Calc, id) : -1;
    } else if (id == FNC_ISREGULARFBAR) {
        m_Calc.pOut = work.GetData();
        first = m_Calc.pOut != nullptr && m_pBars != nullptr ? RegularFirstBars(m_Calc, m_spStk, Data()) : -1;
    } else if (id == FNC_BUYVOL || id == FNC_SELLVOL || id == FNC_ISBUYORDER) {
        m_Calc.pOut = work.GetData();
        first = m_Calc.pOut != nullptr && m_pBars != nullptr ? TickDirection(m_Calc, id) : -1;
    } else if (id != FNC_OPENINT || (m_spStk != nullptr && m_spStk->IsFuturesLike())) {
        // OPENINT gets here only for a futures-like security; for others first stays -1 and a
        // series without values is pushed.
        m_Calc.nFuncId = id;
        m_Calc.pOut = work.GetData();
        first = CalcDataKernel(m_Calc, m_spStk, Data());
        // Leading zeros are skipped so that the series starts at the first bar with a trade count.
        if (id == FNC_QT)
            while (first >= 0 && first < m_nBarCount && work[first] == 0.0f)
                ++first;
    }
    // The upper bound matters after the skip above: if all counts are 0, first equals the bar
    // count and the series must be marked as having no values.
    work.SetFirstValid(first >= 0 && first < m_nBarCount ? first : -1);
    PushSeries(m_pWork.get());
}

CDataArray& CFncRunner::BasicSeries(int id)
{
    CDataArray& cache = m_Temp[static_cast<size_t>(id - FNC_OPEN)];
    // The first-valid mark doubles as the cache flag, so a failed calculation is tried again on
    // the next call. Nothing here compares the bars, so the mark must be cleared when they change
    // or old values are returned.
    if (cache.GetFirstValid() < 0) {
        cache.SetSize(m_nBarCount, -1);
        m_Calc.nFuncId = id;
        m_Calc.pOut = cache.GetData();
        cache.SetFirstValid(CalcDataKernel(m_Calc, m_spStk, Data()));
    }
    return cache;
}

// The bars' own OPEN .. VOL, pushed as a view: most consumers only read them.
void CFncRunner::PushBarField(int id)
{
    // Without bars there is no address for a view to point at, so the cached array is pushed
    // instead.
    if (m_pBars == nullptr || m_nBarCount <= 0) {
        PushSeries(&BasicSeries(id));
        return;
    }
    // The view steps through the bar records in units of float, which works only if the record
    // size is a whole number of floats.
    static_assert(sizeof(tagHISDATA) % sizeof(float) == 0);
    const tagHISDATA& bar = m_pBars[0];
    // The order must match the ids from FNC_OPEN to FNC_VOL. The slot keeps a pointer into
    // m_pBars, so the bars must stay in place while the slot is in use.
    const float* fields[] = {&bar.fOpen, &bar.fHigh, &bar.fLow, &bar.fClose, &bar.fVolume};
    if (tagSTACK_SLOT* slot = NewTopSlot()) {
        slot->nKind = VT_SERIES;
        slot->pView = fields[id - FNC_OPEN];
        slot->nViewStride = static_cast<int>(sizeof(tagHISDATA) / sizeof(float));
        slot->nViewFirst = 0;
    }
}

void CFncRunner::PushIndexField(int field)
{
    CDataArray& work = *m_pWork;
    work.SetFirstValid(-1);
    const CStkHisData* index = LoadMarketIndexHisData();
    if (index != nullptr && work.GetData() != nullptr && m_nIndexLeading >= 0) {
        // The smaller of the two sizes bounds the copy. When loading fails the array is still
        // pushed, without valid values, so the caller finds a result on the stack either way.
        CopyBarField(work.GetData(), index->GetData(), std::min(index->GetCount(), work.GetSize()), field);
        work.SetFirstValid(m_nIndexLeading);
    }
    PushSeries(m_pWork.get());
}

// The quarter, half-year and solar-term periods are recognised by their exact names and get
// negative codes; for other names the stored context value is returned.
int CFncRunner::ContextMultiple() const
{
    if (m_strContextName == "季度線")
        return -1;
    if (m_strContextName == "半年線")
        return -2;
    if (m_strContextName == "節氣線")
        return -3;
    return m_nContextValue;
}

int CFncRunner::SharesPerLot() const
{
    tagSTK_CATEGORY terms;
    if (m_spStk != nullptr)
        m_spStk->GetCategoryTerms(terms);
    // Without a security this is the default unit of tagSTK_CATEGORY.
    return terms.nUnit;
}
