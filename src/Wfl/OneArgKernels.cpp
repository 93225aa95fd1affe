/*
 * Runs the functions that take one argument, either on one number or along the bars, writing to
 * c.pOut. CalcNumberFunction and CalcSeriesKernel share the id table of WithItemFunction, which
 * hands a per-item function to a caller's loop; CalcFusedSeriesKernel feeds the same counters with
 * items computed from an operator as they are read; CalcNumKernel serves a number argument that
 * yields a series. The series entry points check pointers and range once, and the kernels above
 * them rely on that. A series result is the first valid index, or -1 for no value.
 */
#include "Wfl/OneArgKernels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "BaseObject/SplitData.h"
#include "Wfl/Calendar.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncValues.h"
#include "Wfl/KernelConst.h"
#include "Wfl/OperatorItems.h"
#include "Wfl/PriceFraction.h"
#include "Wfl/SeriesItems.h"
#include "foundation/NumberText.h"
#include "foundation/TimeHelpers.h"

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kDayCycle = 8;
constexpr float kSignZone = 0.00005f;
constexpr float kNoLogValue = -100.0f;
constexpr float kNumberExpLimit = 80.0f;
constexpr float kSeriesExpLimit = 38.0f;
constexpr float kSinceThreshold = 0.000001f;
constexpr int kSolarTerms = 24;
constexpr int kMaxSplitWord = 4;
constexpr int kUpcomingDate = -5;

// Local midnight of a date number ((year - 1900) x 10000 + month x 100 + day); -1 when it does
// not convert.
time32_t MidnightOf(int date)
{
    std::tm tm{};
    // A date number's year already counts from 1900, as tm_year does: 1240506 splits into 124,
    // month 5 and day 6.
    tm.tm_year = date / 10000;
    tm.tm_mon = (date / 100) % 100 - 1;
    tm.tm_mday = date % 100;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

float Exponential(float x, bool series)
{
    // The two limits make results differ: 50 gives kFloatMax as a series item but is computed as a
    // number. The check after exp keeps the cast within float's range.
    if (x > (series ? kSeriesExpLimit : kNumberExpLimit))
        return kFloatMax;
    const double e = std::exp(static_cast<double>(x));
    return e > kFloatMax ? kFloatMax : static_cast<float>(e);
}

float Logarithm(float x, bool decimal)
{
    if (!(x >= kFloatMin))
        return kNoLogValue;
    return static_cast<float>(decimal ? std::log10(static_cast<double>(x)) : std::log(static_cast<double>(x)));
}

int RandomUpTo(float x)
{
    // At least 1, so the modulo never divides by zero; an x of 6 draws from 1 to 6.
    const int n = std::max(std::abs(RoundFloatToInt(x)), 1);
    return std::rand() % n + 1;
}

float DateFunction(int id, int v)
{
    switch (id) {
    case FNC_D1970TODATE: {
        // Multiplied in 64 bits, as the product passes int from day 24856 on, then held between
        // day 1 and the last 32-bit time.
        const long long t = std::clamp(static_cast<long long>(v) * kSecondsPerDay, static_cast<long long>(kSecondsPerDay),
                                       0x7FFFFFFFLL);
        return static_cast<float>(TimeToDateInt(static_cast<time32_t>(t), 0));
    }
    case FNC_DATETOD1970: {
        const time32_t t = MidnightOf(v);
        if (t < 0)
            return 0.0f;
        // Local midnight is moved to a whole number of days: with GetTimeZoneHours at 8, 2 January
        // 1970 starts at 57600, and 57600 + 28800 is one day.
        return static_cast<float>((static_cast<long long>(t) + GetTimeZoneHours() * 3600LL) / kSecondsPerDay);
    }
    // 3661 seconds become 10101, that is 1:01:01; TIMETOT0 turns 10101 back into 3661.
    case FNC_T0TOTIME: return static_cast<float>((v / 3600) * 10000 + ((v / 60) % 60) * 100 + v % 60);
    default: return static_cast<float>((v / 10000) * 3600 + ((v / 100) % 100) * 60 + v % 100);  // TIMETOT0
    }
}

// Relies on the date ids being consecutive, as DateFunction treats an id it does not name as
// TIMETOT0.
bool IsDateFunction(int id) { return id >= FNC_D1970TODATE && id <= FNC_TIMETOT0; }

// Calls use with the item function of an id served both as a number and item by item (series
// items and numbers differ for NOT and EXP); false for another id. One call per series keeps the
// dispatch out of the loops.
template <typename Use>
bool WithItemFunction(int id, bool series, const CStk* stk, Use&& use)
{
    switch (id) {
    case FNC_REVERSE: use([](float x) { return -x; }); return true;
    case FNC_ABS: use([](float x) { return std::fabs(x); }); return true;
    case FNC_SGN: use([](float x) { return x > kSignZone ? 1.0f : x < -kSignZone ? -1.0f : 0.0f; }); return true;
    case FNC_NOT:
        // An item is zero only within kFloatMin, while a number is truncated first, so 0.5 as a
        // number counts as zero.
        if (series)
            use([](float x) { return std::fabs(x) <= kFloatMin ? 1.0f : 0.0f; });
        else
            use([](float x) { return TruncToInt(x) == 0 ? 1.0f : 0.0f; });
        return true;
    case FNC_CEILING: use([](float x) { return std::ceil(x); }); return true;
    case FNC_FLOOR: use([](float x) { return std::floor(x); }); return true;
    case FNC_INTPART: use([](float x) { return std::trunc(x); }); return true;
    case FNC_FRACPART: use([](float x) { return x - std::trunc(x); }); return true;
    case FNC_ROUND: use([](float x) { return static_cast<float>(RoundFloatToInt(x)); }); return true;
    case FNC_SIN: use([](float x) { return std::sin(x); }); return true;
    case FNC_COS: use([](float x) { return std::cos(x); }); return true;
    case FNC_TAN: use([](float x) { return std::tan(x); }); return true;
    case FNC_ASIN: use([](float x) { return std::asin(std::clamp(x, -1.0f, 1.0f)); }); return true;
    case FNC_ACOS: use([](float x) { return std::acos(std::clamp(x, -1.0f, 1.0f)); }); return true;
    case FNC_ATAN: use([](float x) { return std::atan(x); }); return true;
    case FNC_LOG: use([](float x) { return Logarithm(x, true); }); return true;
    case FNC_LN: use([](float x) { return Logarithm(x, false); }); return true;
    case FNC_EXP: use([series](float x) { return Exponential(x, series); }); return true;
    case FNC_SQRT: use([](float x) { return x < 0 ? 0.0f : std::sqrt(x); }); return true;
    case FNC_FMTPRICEI: use([stk](float x) { return FractionInteger(stk, x); }); return true;
    case FNC_FMTPRICEU: use([stk](float x) { return FractionNumerator(stk, x); }); return true;
    default: break;
    }
    if (!IsDateFunction(id))
        return false;
    // Series items are truncated after adding 0.3, so 5.8 still reads as 6, while numbers are
    // rounded.
    if (series)
        use([id](float x) { return DateFunction(id, TruncToInt(x + 0.3f)); });
    else
        use([id](float x) { return DateFunction(id, RoundFloatToInt(x)); });
    return true;
}

// --- bar counters and solar terms ----------------------------------------------------------

int BarsCount(const tagFNC_CALC& c)
{
    for (int i = c.nFirst; i < c.nBarCount; ++i)
        c.pOut[i] = static_cast<float>(i - c.nFirst + 1);
    return c.nFirst;
}

template <typename X>
int BarsSince(const tagFNC_CALC& c, X x)
{
    // Skips to the first item that is not near zero; from there the count only grows, whatever the
    // later items are.
    int f = c.nFirst;
    while (f < c.nBarCount && std::fabs(x[f]) < kSinceThreshold)
        ++f;
    if (f == c.nBarCount)
        return -1;
    for (int i = f; i < c.nBarCount; ++i)
        c.pOut[i] = static_cast<float>(i - f);
    return f;
}

// From the first true item on, the count restarts at every true item: a select, not a branch,
// as true and false items follow each other at random.
template <typename X>
int BarsLast(const tagFNC_CALC& c, X x)
{
    int first = c.nFirst;
    while (first < c.nBarCount && !IsTrueItem(x[first]))
        ++first;
    if (first == c.nBarCount)
        return -1;
    int counter = 0;
    for (int i = first; i < c.nBarCount; ++i) {
        // Negated, isFalse is a mask of all ones or zero, so a true item clears the counter. Items
        // 0, 1, 0, 0, 1 give 0, 1, 2, 0 from bar 1 on. The test has to agree with IsTrueItem,
        // which chose the first bar.
        const int isFalse = !(std::fabs(x[i]) > kFloatMin);  // IsTrueItem, without its branch
        counter = (counter + 1) & -isFalse;
        c.pOut[i] = static_cast<float>(counter);
    }
    return first;
}

// The day of a date number in the lunar table; -1 outside it.
int LunarDayOf(const CLunarDayTable& table, float x)
{
    const time32_t t = MidnightOf(TruncToInt(x + 0.2f));
    // HasDay is asked first because GetDayIndex clamps and would give the first or last day for a
    // date outside.
    return table.HasDay(t) ? table.GetDayIndex(t) : -1;
}

int DaysSinceSolarTerm(const CLunarDayTable& table, int day)
{
    // Ends at the table's first day: when no term is found by then the result is 0, the same as on
    // a term's own day. The day has to be a valid index, as the records are not checked for null.
    for (int back = 0; day - back >= 0; ++back)
        if (table.GetRecordAt(day - back)->nSolarTerm != 0)
            return back;
    return 0;
}

template <typename X>
int SolarTermSeries(const tagFNC_CALC& c, X x)
{
    // Held for the whole loop, so a table installed meanwhile neither changes nor frees the one
    // being read.
    const std::shared_ptr<const CLunarDayTable> table = GetLunarDayTable();
    if (table == nullptr || table->GetDayCount() == 0)
        return -1;
    for (int i = c.nFirst; i < c.nBarCount; ++i) {
        const int day = LunarDayOf(*table, x[i]);
        int value = 0;
        if (day >= 0)
            value = c.nFuncId == FNC_LSOLARTERM ? table->GetRecordAt(day)->nSolarTerm : DaysSinceSolarTerm(*table, day);
        c.pOut[i] = static_cast<float>(value);
    }
    return c.nFirst;
}

int SolarTermDates(const tagFNC_CALC& c, float x)
{
    const std::shared_ptr<const CLunarDayTable> table = GetLunarDayTable();
    if (table == nullptr || table->GetDayCount() == 0)
        return -1;
    const int term = std::clamp(IntArg(x), 1, kSolarTerms);
    int year = -1;
    int date = 0;
    for (int i = 0; i < c.nBarCount; ++i) {
        std::tm tm{};
        if (!LocalTime32(c.pBars[i].time, &tm)) {
            c.pOut[i] = 0.0f;
            continue;
        }
        if (tm.tm_year != year) {
            year = tm.tm_year;
            date = GetSolarTermDate(*table, year, term);
        }
        c.pOut[i] = static_cast<float>(date);
    }
    return 0;
}

// --- ex-rights -------------------------------------------------------------------------------

struct tagSPLIT_EVENT {
    int nBar;
    float fValue;
};

const tagSPLITDATA* SplitsOf(const tagFNC_CALC& c)
{
    return c.nSplits > 0 ? static_cast<const tagSPLITDATA*>(c.pSplits) : nullptr;
}

float SplitRatio(const tagFNC_CALC& c, const tagSPLITDATA& r, int record, int bar)
{
    // The close before the event: the caller's own where given, otherwise that of the bar before.
    // On bar 0 there is none, and the ratio falls back to the share count alone.
    const float close = c.pSplitCloses != nullptr ? c.pSplitCloses[record] : bar > 0 ? c.pBars[bar - 1].fClose : 0.0f;
    const float shares = 1 + r.fBonusShares + r.fEmployeeShares;
    if (close <= kFloatMin)
        return 1 / shares;
    // Adjusted price over old price: a close of 10 with a dividend of 1 and 0.5 bonus shares gives
    // (10 - 1) / 1.5 = 6, so 0.6.
    return ((close + r.fEmployeeShares * r.fSubscriptionPrice - r.fCashDividend) / shares) / close;
}

// The events on the bars, oldest first; those of the same or later bars than the one before.
std::vector<tagSPLIT_EVENT> SplitEvents(const tagFNC_CALC& c, bool dividends)
{
    std::vector<tagSPLIT_EVENT> events;
    const tagSPLITDATA* splits = SplitsOf(c);
    for (int r = c.nSplits - 1; splits != nullptr && r >= 0; --r) {
        const tagSPLITDATA& rec = splits[r];
        if (CompareTimeInCycle(rec.time, c.pBars[0].time, kDayCycle, 0) < 0)
            continue;
        if (dividends && !IsTrueItem(rec.fCashDividend))
            continue;
        const int bar = FindTimeIndex(kDayCycle, c.pBars, sizeof(tagHISDATA), c.nBarCount, rec.time, 0, 0);
        // Two events on one bar both stay, but one that steps back is dropped: the callers move a
        // single cursor forward and need ascending bars.
        if (bar < 0 || (!events.empty() && bar < events.back().nBar))
            continue;
        events.push_back({bar, dividends ? rec.fCashDividend : SplitRatio(c, rec, r, bar)});
    }
    return events;
}

// SPLIT and DIVIDEND: the value of the n-th latest event by each bar.
int EventValues(const tagFNC_CALC& c, int n, bool dividends)
{
    std::fill(c.pOut, c.pOut + c.nBarCount, 0.0f);
    if (SplitsOf(c) == nullptr)
        return 0;
    const std::vector<tagSPLIT_EVENT> events = SplitEvents(c, dividends);
    size_t happened = 0;
    for (int i = 0; i < c.nBarCount; ++i) {
        while (happened < events.size() && events[happened].nBar <= i)
            ++happened;
        // n = 0 is the latest event. With events on bars 3 and 7 and n = 1, bars up to 6 get the
        // neutral value, 1 for a ratio or 0 for a dividend, and from bar 7 on the value of bar 3's
        // event.
        const bool enough = happened > static_cast<size_t>(n);
        c.pOut[i] = enough ? events[happened - 1 - static_cast<size_t>(n)].fValue : dividends ? 0.0f : 1.0f;
    }
    return 0;
}

// SPLITBARS and DIVIDBARS: the bars since the n-th latest event.
int EventDistances(const tagFNC_CALC& c, int n, bool dividends)
{
    const std::vector<tagSPLIT_EVENT> events = SplitEvents(c, dividends);
    if (events.empty())
        return -1;
    const size_t wanted = static_cast<size_t>(n);
    if (events.size() <= wanted) {
        const int first = events.back().nBar;
        std::fill(c.pOut + first, c.pOut + c.nBarCount, 0.0f);
        return first;
    }
    // On this bar n + 1 events have happened, so happened - 1 - wanted below never goes under
    // zero. With events on bars 3 and 7 and n = 1, bar 7 gives 4 and bar 10 gives 7.
    const int first = events[wanted].nBar;
    size_t happened = 0;
    for (int i = first; i < c.nBarCount; ++i) {
        while (happened < events.size() && events[happened].nBar <= i)
            ++happened;
        c.pOut[i] = static_cast<float>(i - events[happened - 1 - wanted].nBar);
    }
    return first;
}

// Share counts and cash are given per ten shares, 0.3 becoming 3, while the subscription price
// stays per share. SplitData passes only 1 to 4, so the default is 4.
float SplitWord(const tagSPLITDATA& r, int word)
{
    switch (word) {
    case 1: return r.fBonusShares * 10;
    case 2: return r.fEmployeeShares * 10;
    case 3: return r.fSubscriptionPrice;
    default: return r.fCashDividend * 10;
    }
}

// SPLITDATA: the records on their bars (0 .. 4), or the upcoming event on the last bar (-1 .. -5).
int SplitData(const tagFNC_CALC& c, int n)
{
    if (n > kMaxSplitWord)
        return -1;
    std::fill(c.pOut, c.pOut + c.nBarCount, 0.0f);
    const tagSPLITDATA* splits = SplitsOf(c);
    const time32_t firstDay = c.pBars[0].time;
    const time32_t lastDay = c.pBars[c.nBarCount - 1].time;
    if (splits == nullptr || n < kUpcomingDate)
        return 0;
    const tagSPLITDATA* upcoming = nullptr;
    for (int r = 0; r < c.nSplits; ++r) {
        const tagSPLITDATA& rec = splits[r];
        // A record later than the last bar's day has no bar; only the earliest of these is kept,
        // for the negative n.
        if (CompareTimeInCycle(rec.time, lastDay, kDayCycle, 0) > 0) {
            if (upcoming == nullptr || rec.time < upcoming->time)
                upcoming = &rec;
            continue;
        }
        if (n < 0 || CompareTimeInCycle(rec.time, firstDay, kDayCycle, 0) < 0)
            continue;
        const int bar = FindTimeIndex(kDayCycle, c.pBars, sizeof(tagHISDATA), c.nBarCount, rec.time, 0, 0);
        if (bar >= 0)
            c.pOut[bar] = n == 0 ? 1.0f : SplitWord(rec, n);
    }
    // -1 to -4 ask for the same words as 1 to 4, -5 for the date.
    if (n < 0 && upcoming != nullptr)
        c.pOut[c.nBarCount - 1] = n == kUpcomingDate ? static_cast<float>(TimeToDateInt(upcoming->time, 0)) : SplitWord(*upcoming, -n);
    return 0;
}

}  // namespace

bool CalcNumberFunction(int id, float x, const CStk* stk, float& result)
{
    // Handled here because WithItemFunction does not name RAND. For an id that neither knows, the
    // result is left untouched.
    if (id == FNC_RAND) {
        result = static_cast<float>(RandomUpTo(x));
        return true;
    }
    return WithItemFunction(id, false, stk, [&](auto f) { result = f(x); });
}

template <typename X>
int SeriesKernelOf(const tagFNC_CALC& c, X x)
{
    switch (c.nFuncId) {
    case FNC_BARSCOUNT: return BarsCount(c);
    case FNC_BARSSINCE: return BarsSince(c, x);
    case FNC_BARSLAST: return BarsLast(c, x);
    case FNC_LSOLARTERM:
    case FNC_LSOLARTERMDAY: return SolarTermSeries(c, x);
    default: break;
    }
    const auto each = [&](auto f) {
        for (int i = c.nFirst; i < c.nBarCount; ++i)
            c.pOut[i] = f(x[i]);
    };
    return WithItemFunction(c.nFuncId, true, c.spStk.get(), each) ? c.nFirst : -1;
}

namespace {

template <typename X, typename Item>
int EachFusedItem(const tagFNC_CALC& c, X x, Item item)
{
    for (int i = c.nFirst; i < c.nBarCount; ++i)
        c.pOut[i] = item(x[i]);
    return c.nFirst;
}

// The kernels that take an operator into their pass: the bar counters, ABS, and MAX and MIN of
// the operator and a number (*pY).
template <typename X>
int FusedKernelOf(const tagFNC_CALC& c, X x)
{
    switch (c.nFuncId) {
    case FNC_BARSLAST: return BarsLast(c, x);
    case FNC_BARSSINCE: return BarsSince(c, x);
    // *pY is read without a check; CalcFusedSeriesKernel refuses MAX and MIN without it.
    case FNC_MAX: return EachFusedItem(c, x, [v = *c.pY](float a) { return a > v ? a : v; });
    case FNC_MIN: return EachFusedItem(c, x, [v = *c.pY](float a) { return a < v ? a : v; });
    // FusesOperator admits no id but ABS here, so a new one needs its own case.
    default: return EachFusedItem(c, x, [](float a) { return std::fabs(a); });  // ABS
    }
}

template <typename Use>
void WithOperandItems(const tagOPERAND_ITEMS& o, Use&& use)
{
    if (o.p == nullptr)
        use(CNumberItems{o.number});
    else
        WithStridedItems(o.p, o.stride, use);
}

}  // namespace

bool FusedKernelTakesNumber(int id)
{
    return id == FNC_MAX || id == FNC_MIN;
}

bool FusesOperator(int id, int opCode)
{
    if (id != FNC_BARSLAST && id != FNC_BARSSINCE && id != FNC_ABS && !FusedKernelTakesNumber(id))
        return false;
    switch (opCode) {
    case OP_ADD: case OP_SUB: case OP_MUL: case OP_DIV: case OP_EQ: case OP_NE: case OP_GT: case OP_GE:
    case OP_LT: case OP_LE: case OP_AND:
        return true;
    default:
        return false;  // OR reaches back before the operands' common start
    }
}

int CalcFusedSeriesKernel(tagFNC_CALC& c, int opCode, const tagOPERAND_ITEMS& a, const tagOPERAND_ITEMS& b)
{
    if (c.pOut == nullptr || c.nFirst < 0 || c.nFirst >= c.nBarCount || !FusesOperator(c.nFuncId, opCode)
        || (FusedKernelTakesNumber(c.nFuncId) && c.pY == nullptr))
        return -1;
    int first = -1;
    // The nested generic lambdas fix both operand kinds and the operator before the loop starts,
    // so each combination gets a loop of its own; first carries the result out and stays -1 if no
    // loop runs.
    WithOperandItems(a, [&](auto ia) {
        WithOperandItems(b, [&](auto ib) {
            WithOperator(opCode, [&](auto op) { first = FusedKernelOf(c, TOperatorItems<decltype(ia), decltype(ib), decltype(op)>{ia, ib, op}); });
        });
    });
    return first;
}

int CalcSeriesKernel(tagFNC_CALC& c)
{
    if (c.pX == nullptr || c.pOut == nullptr || c.pY != nullptr || c.nFirst < 0 || c.nFirst >= c.nBarCount)
        return -1;
    return WithStridedItems(c.pX, c.nStrideX, [&](auto x) { return SeriesKernelOf(c, x); });
}

int CalcNumKernel(tagFNC_CALC& c)
{
    // SplitData reads the first and last bar directly, so at least one bar is required.
    if (c.pX == nullptr || c.pOut == nullptr || c.pBars == nullptr || c.nBarCount <= 0)
        return -1;
    const float x = *c.pX;
    const int n = IntArg(x);
    switch (c.nFuncId) {
    case FNC_LSOLARTERMDATE: return SolarTermDates(c, x);
    // A negative n means the latest event here, while SPLITDATA gets it unclamped, since negative
    // values select the upcoming one.
    case FNC_SPLIT: return EventValues(c, std::max(n, 0), false);
    case FNC_DIVIDEND: return EventValues(c, std::max(n, 0), true);
    case FNC_SPLITBARS: return EventDistances(c, std::max(n, 0), false);
    case FNC_DIVIDBARS: return EventDistances(c, std::max(n, 0), true);
    case FNC_SPLITDATA: return SplitData(c, n);
    default: return -1;
    }
}
