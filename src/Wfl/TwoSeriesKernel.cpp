/*
 * Evaluates a built-in over two series by checking the call block once, packing it into a
 * tagTWO_SERIES and handing that to the one helper that serves the function id. The common start s
 * is the later of the two first indices, and the helpers rely on it lying inside the bars. Each
 * helper writes its results straight into the output and returns the first index that counts; what
 * lies before that index is not a result. The only state kept between calls is the installed
 * opening-minutes service.
 */
#include "Wfl/TwoSeriesKernel.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <utility>
#include <vector>

#include "Wfl/Calendar.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncValues.h"
#include "Wfl/KernelConst.h"
#include "Wfl/SeriesNumKernel.h"

namespace {

// COUNT and EXIST share the first threshold, while EVERY has one ten times smaller: an item of
// 0.0000005 is false to EXIST but true to EVERY.
constexpr float kCountThreshold = 0.000001f;
constexpr float kEveryThreshold = 0.0000001f;
constexpr float kSignalThreshold = 0.00001f;
constexpr int kSecondsPerDay = 86400;

// Replaced and called without a lock, so it must not change while a kernel runs.
OpenMinutesService g_OpenMinutes;

// The call as the helpers see it: X valid from f1, Y from f2, both from s.
struct tagTWO_SERIES {
    int nFuncId;
    const float* x;
    const float* y;
    float* out;
    int n;
    int f1;
    int f2;
    int s;
};

// The three ways a per-bar period is read from Y.
int PeriodR5(float y) { return TruncToInt(std::fabs(y) + 0.5f); }
// The sign is dropped in all three. A Y of 2.6 gives 3 through PeriodR5 but 2 through PeriodR1 and
// PeriodT; 2.95 gives 3, 3 and 2.
int PeriodR1(float y) { return TruncToInt(std::fabs(y) + 0.1f); }
int PeriodT(float y) { return TruncToInt(std::fabs(y)); }

// First bar of a window of `period` bars ending at k, never before `floor`.
int WindowStart(int k, int period, int floor)
{
    // Both ends count: k = 10 with a period of 4 starts at 7, or at 8 when the floor is 8.
    return static_cast<int>(std::max<long long>(floor, static_cast<long long>(k) - period + 1));
}

// Strict, so equal items never beat each other; callers choose which of two equals wins by the
// order of the arguments.
bool Beats(float a, float b, bool high) { return high ? a > b : a < b; }

// The cumulative form of the functions that have one (N = 0), from s.
std::vector<float> CumulativeForm(const tagTWO_SERIES& a)
{
    std::vector<float> cum(static_cast<std::size_t>(a.n));
    const bool high = a.nFuncId == FNC_HHV || a.nFuncId == FNC_HHVBARS;
    float acc = 0.0f;
    int at = a.s;
    for (int k = a.s; k < a.n; ++k) {
        const float x = a.x[k];
        float value;
        switch (a.nFuncId) {
        case FNC_COUNT: acc += IsTrueItem(x) ? 1.0f : 0.0f; value = acc; break;
        case FNC_SUM: acc += x; value = acc; break;
        case FNC_HHV: case FNC_LLV:
            // The first bar seeds the extreme; starting from 0 would hide a high among negative
            // items.
            acc = (k == a.s || Beats(x, acc, high)) ? x : acc;
            value = acc;
            break;
        default:  // HHVBARS, LLVBARS: ties move to the latest bar
            // For X = 5, 3, 5 HHVBARS gives 0 at the last bar here, where WindowValue over three
            // bars gives 2.
            if (!Beats(a.x[at], x, high))
                at = k;
            value = static_cast<float>(k - at);
            break;
        }
        cum[static_cast<std::size_t>(k)] = value;
    }
    return cum;
}

// Scans the window anew for each bar, because a period that changes from bar to bar leaves no
// running total to reuse. magnitude is filled for COUNT alone and must not be read by the others.
float WindowValue(const tagTWO_SERIES& a, const std::vector<float>& magnitude, int from, int k)
{
    const bool high = a.nFuncId == FNC_HHV || a.nFuncId == FNC_HHVBARS;
    switch (a.nFuncId) {
    case FNC_COUNT: {
        int count = 0;
        for (int i = k; i >= from; --i)
            count += magnitude[static_cast<std::size_t>(i)] >= kCountThreshold ? 1 : 0;
        return static_cast<float>(count);
    }
    case FNC_SUM: {
        float sum = 0.0f;
        // Adds from the newest item back; another order could round differently in single
        // precision.
        for (int i = k; i >= from; --i)
            sum += a.x[i];
        return sum;
    }
    case FNC_HHV: case FNC_LLV: {
        float best = a.x[k];
        for (int i = k - 1; i >= from; --i)
            best = Beats(a.x[i], best, high) ? a.x[i] : best;
        return best;
    }
    default: {  // HHVBARS, LLVBARS: ties go to the earliest bar
        int at = k;
        for (int i = k - 1; i >= from; --i)
            at = Beats(a.x[at], a.x[i], high) ? at : i;
        return static_cast<float>(k - at);
    }
    }
}

int WindowOrCumulative(const tagTWO_SERIES& a)
{
    // Built once for all bars, as any of them may have period 0. It starts at s, while windows may
    // reach back to f1: with f1 = 0 and s = 3, period 4 at bar 3 covers bars 0 to 3, but period 0
    // covers bar 3 alone.
    const std::vector<float> cum = CumulativeForm(a);
    std::vector<float> magnitude;
    if (a.nFuncId == FNC_COUNT) {
        magnitude.resize(static_cast<std::size_t>(a.n));
        for (int i = a.f1; i < a.n; ++i)
            magnitude[static_cast<std::size_t>(i)] = std::fabs(a.x[i]);
    }
    // The BARS forms round differently: a Y of 2.6 makes HHV look at three bars and HHVBARS at
    // two.
    const bool roundHalf = a.nFuncId == FNC_COUNT || a.nFuncId == FNC_SUM || a.nFuncId == FNC_HHV
                           || a.nFuncId == FNC_LLV;
    for (int k = a.s; k < a.n; ++k) {
        const int period = roundHalf ? PeriodR5(a.y[k]) : PeriodR1(a.y[k]);
        a.out[k] = period == 0 ? cum[static_cast<std::size_t>(k)]
                               : WindowValue(a, magnitude, WindowStart(k, period, a.f1), k);
    }
    return a.s;
}

// MA, the dispersion forms and the regression pair over the window of bar k, single precision.
float StatisticAt(const tagTWO_SERIES& a, int from, int k, int period)
{
    // Only MA arrives with period 0, since ValidatedWindow raises it to 1 for the others;
    // returning here avoids a division by zero.
    if (period == 0)
        return a.x[k];
    const float count = static_cast<float>(period);
    float sum = 0.0f;
    for (int i = k; i >= from; --i)
        sum += a.x[i];
    const float mean = sum / count;
    if (a.nFuncId == FNC_MA)
        return mean;
    if (a.nFuncId == FNC_FORCAST || a.nFuncId == FNC_SLOPE) {
        // Mean of the bar numbers in the window: k = 10 and period 5 give (20 - 5 + 1) / 2 = 8,
        // the middle of 6 to 10.
        const float meanX = static_cast<float>(2 * k - period + 1) / 2.0f;
        float sxy = 0.0f;
        float sxx = 0.0f;
        for (int i = from; i <= k; ++i) {
            const float dx = static_cast<float>(i) - meanX;
            sxy += dx * (a.x[i] - mean);
            sxx += dx * dx;
        }
        // A window of one bar has no spread in bar numbers, so its slope is 0 and FORCAST returns
        // the item itself.
        const float b = sxx <= kFloatMin ? 0.0f : sxy / sxx;
        return a.nFuncId == FNC_SLOPE ? b : static_cast<float>(k) * b + (mean - b * meanX);
    }
    float q = 0.0f;
    float dev = 0.0f;
    for (int i = from; i <= k; ++i) {
        q += (a.x[i] - mean) * (a.x[i] - mean);
        dev += std::fabs(a.x[i] - mean);
    }
    switch (a.nFuncId) {
    // The sample forms divide by period - 1, so one bar yields 0 instead of 0 / 0.
    case FNC_STD: return period < 2 ? 0.0f : std::sqrt(q / (count - 1.0f));
    case FNC_STDP: return std::sqrt(q / count);
    case FNC_VAR: return period < 2 ? 0.0f : q / (count - 1.0f);
    case FNC_VARP: return q / count;
    case FNC_AVEDEV: return dev / count;
    default: return q;  // DEVSQ
    }
}

// The first period decides whether the line has any value at all.
int ValidatedWindow(const tagTWO_SERIES& a)
{
    const float first = a.y[a.s];
    // With n = 100 and s = 10 the first period must be above 0 and below 91. The negated test
    // turns away a NaN too.
    if (!(first > 0.0f) || first >= static_cast<float>(a.n - a.s + 1))
        return -1;
    int fv = a.s;
    for (int k = a.s; k < a.n; ++k) {
        int period = PeriodT(a.y[k]);
        // MA keeps a period of 0, which StatisticAt answers with the item itself.
        if (a.nFuncId != FNC_MA)
            period = std::max(period, 1);
        const long long from = static_cast<long long>(k) - period + 1;
        // Unlike the cut windows of WindowOrCumulative, one that starts before f1 has no value,
        // and the first valid index moves past it even when earlier bars had results. With f1 = 0
        // and Y = 2, 2, 5, 2 bars 0 and 2 fail, so the answer is 3.
        if (from < a.f1) {
            fv = k + 1;
            continue;
        }
        a.out[k] = StatisticAt(a, static_cast<int>(from), k, period);
    }
    // When the last bar itself has no full window, fv equals n and the line has no value.
    return fv < a.n ? fv : -1;
}

int Shift(const tagTWO_SERIES& a, bool forward)
{
    int fv = a.s;
    for (int k = a.s; k < a.n; ++k) {
        const long long period = PeriodR1(a.y[k]);
        // Worked out in 64 bits, because k plus a large period could overflow an int.
        long long source = forward ? k + period : k - period;
        // Looking ahead past the end repeats the last item and stays valid.
        if (forward && source > a.n - 1)
            source = a.n - 1;
        // Looking back before f1 also writes an item, but moves the first valid index beyond this
        // bar.
        if (!forward && source < a.f1) {
            source = a.f1;
            fv = k + 1;
        }
        a.out[k] = a.x[source];
    }
    return fv < a.n ? fv : -1;
}

int Cross(const tagTWO_SERIES& a)
{
    // The first bar has no earlier pair to compare.
    a.out[a.s] = 0.0f;
    // Touching from below already counts: X = 1, 2, 3 against a constant 2 gives 1 at the second
    // bar and 0 at the third.
    for (int k = a.s + 1; k < a.n; ++k)
        a.out[k] = (a.x[k - 1] < a.y[k - 1] && a.x[k] >= a.y[k]) ? 1.0f : 0.0f;
    return a.s;
}

// The period is read only at a bar that signals. A signal at bar 3 with period 2 clears bars 4 and
// 5 whatever X holds there, and testing resumes at bar 6.
int Filter(const tagTWO_SERIES& a)
{
    for (long long k = a.s; k < a.n;) {
        if (!IsTrueItem(a.x[k])) {
            a.out[k++] = 0.0f;
            continue;
        }
        const long long period = PeriodR5(a.y[k]);
        a.out[k] = 1.0f;
        for (long long j = k + 1; j <= std::min<long long>(k + period, a.n - 1); ++j)
            a.out[j] = 0.0f;
        k += period + 1;
    }
    return a.s;
}

// Runs forward so that a later signal can erase marks already written: signals at bars 3 and 5
// with period 2 leave only bar 5 set.
int FilterBack(const tagTWO_SERIES& a)
{
    for (int k = a.s; k < a.n; ++k) {
        if (!IsTrueItem(a.x[k])) {
            a.out[k] = 0.0f;
            continue;
        }
        a.out[k] = 1.0f;
        const long long from = std::max<long long>(a.s, static_cast<long long>(k) - PeriodR5(a.y[k]));
        for (long long j = from; j < k; ++j)
            a.out[j] = 0.0f;
    }
    return a.s;
}

int BackSet(const tagTWO_SERIES& a)
{
    // Cleared beforehand because the loop writes nothing but ones; overlapping windows simply
    // merge.
    std::fill(a.out + a.s, a.out + a.n, 0.0f);
    for (int k = a.n - 1; k >= a.s; --k) {
        const int period = PeriodR1(a.y[k]);
        // The signal bar is part of its window: period 3 at bar 10 marks 8 to 10, and period 0
        // marks nothing.
        if (IsTrueItem(a.x[k]) && period > 0)
            std::fill(a.out + WindowStart(k, period, a.s), a.out + k + 1, 1.0f);
    }
    return a.s;
}

int SumBars(const tagTWO_SERIES& a)
{
    for (int k = a.n - 1; k >= a.s; --k) {
        const float target = a.y[k];
        float sum = a.x[k];
        int i = k - 1;
        // i ends one below the last item added, so k - i counts the bars used. Items of 10 with a
        // target of 25 at bar 9 stop at i = 6, giving 3.
        while (i >= a.f1 && !(sum >= target))
            sum += a.x[i--];
        // The first bar from the end that cannot reach its target ends the pass: valid results
        // start just after it, and earlier bars are not tried.
        if (!(sum >= target))
            return k == a.n - 1 ? -1 : k + 1;
        a.out[k] = static_cast<float>(k - i);
    }
    return a.s;
}

int DynamicAverage(const tagTWO_SERIES& a)
{
    a.out[a.s] = a.x[a.s];
    for (int k = a.s + 1; k < a.n; ++k) {
        // CalcDynamicStep expects a factor within 0..1. Each step then builds on the result before
        // it, so the bars must run in order.
        const float factor = a.y[k] < 0.0f ? 0.0f : (a.y[k] > 1.0f ? 1.0f : a.y[k]);
        a.out[k] = CalcDynamicStep(factor, a.x[k], a.out[k - 1]);
    }
    return a.s;
}

// Of the buys between two sells only the first keeps its value.
int AlternateFilter(const tagTWO_SERIES& a)
{
    // Runs from f1 rather than s, since X passes through before Y has items. Buys at bars 2, 4 and
    // 7 with a sell at 5 keep 2 and 7 and zero 4.
    bool open = false;
    for (int k = a.f1; k < a.n; ++k) {
        a.out[k] = a.x[k];
        if (std::fabs(a.x[k]) > kSignalThreshold) {
            if (open)
                a.out[k] = 0.0f;
            open = true;
        }
        // Tested after the buy, so a sell on the same bar frees the next buy. A negative f2 means
        // Y never closes one.
        if (a.f2 >= 0 && k >= a.f2 && std::fabs(a.y[k]) > kSignalThreshold)
            open = false;
    }
    return a.f1;
}

// EXIST clips its window at f1; EVERY has no value for a window that starts before it.
int ExistOrEvery(const tagTWO_SERIES& a, bool every)
{
    for (int k = a.s; k < a.n; ++k) {
        const float period = std::fabs(a.y[k]);
        // A period of practically zero means everything since s.
        int from = a.s;
        // Truncation widens a fractional period: k = 10 with 2.5 gives 8.5, so the window is bars
        // 8 to 10.
        if (period > kFloatMin)
            from = TruncToInt(static_cast<float>(k) - period + 1.0f);
        bool result;
        if (!every) {
            from = std::max(from, a.f1);
            result = false;
            for (int i = from; i <= k && !result; ++i)
                result = std::fabs(a.x[i]) > kCountThreshold;
        } else if (from < a.f1) {
            // Written as 0, without moving the first valid index.
            result = false;
        } else {
            result = true;
            for (int i = from; i <= k && result; ++i)
                result = !(std::fabs(a.x[i]) < kEveryThreshold);
        }
        a.out[k] = result ? 1.0f : 0.0f;
    }
    return a.s;
}

// A date number at local midnight; -1 when it does not convert.
time32_t MidnightOf(int date)
{
    std::tm tm = {};
    // The number already counts years from 1900, as tm_year does: 1240315 splits into year 124,
    // month index 2 and day 15.
    tm.tm_year = date / 10000;
    tm.tm_mon = (date / 100) % 100 - 1;
    tm.tm_mday = date % 100;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

// Lifts only fractions of about 0.7 and up to the next whole number: 2.8 becomes 3, 2.6 becomes 2
// and -2.8 becomes -3.
int RoundedAway(float v) { return TruncToInt(v >= 0.0f ? v + 0.3f : v - 0.3f); }

// Goes through seconds of the day and wraps at midnight without telling the caller: 145950 plus 15
// is 53990 + 15 = 54005 seconds, or 150005.
float AddSeconds(float hhmmss, float seconds)
{
    const long long t = RoundedAway(hhmmss);
    long long s = (t % 100 + 3600 * (t / 10000) + 60 * ((t % 10000) / 100) + RoundedAway(seconds))
                  % kSecondsPerDay;
    // The remainder keeps the sign of a negative sum: 000005 less 10 seconds is -5, which becomes
    // 86395, or 235955.
    if (s < 0)
        s += kSecondsPerDay;
    return static_cast<float>((s / 3600) * 10000 + (s % 3600) / 60 * 100 + s % 60);
}

int ElementWise(const tagTWO_SERIES& a)
{
    for (int k = a.s; k < a.n; ++k) {
        const float x = a.x[k];
        const float y = a.y[k];
        float r;
        switch (a.nFuncId) {
        case FNC_MAX: r = x <= y ? y : x; break;
        case FNC_MIN: r = y <= x ? y : x; break;
        case FNC_MOD: {
            const int divisor = TruncToInt(y);
            // Both sides are truncated first, so 7.9 and 3.2 give 7 % 3 = 1. Divisor 0 is
            // undefined, and -1 would overflow on the smallest int though its remainder is 0
            // anyway.
            r = (divisor == 0 || divisor == -1) ? 0.0f : static_cast<float>(TruncToInt(x) % divisor);
            break;
        }
        case FNC_POW: {
            // Taken in double so that a power beyond float range can be seen and capped at
            // kFloatMax.
            const double p = std::pow(static_cast<double>(x), static_cast<double>(y));
            r = p >= 3.4028234663852886e+38 ? kFloatMax : static_cast<float>(p);
            break;
        }
        case FNC_WXGX: r = static_cast<float>(GetWuXingRelation(IntArg(x), IntArg(y))); break;
        case FNC_WXLD: r = static_cast<float>(GetWuXingBySeason(IntArg(x), IntArg(y))); break;
        case FNC_WXSS: r = static_cast<float>(GetBranchOfStage(IntArg(x), IntArg(y))); break;
        case FNC_DZGX: r = static_cast<float>(GetBranchRelation(IntArg(x), IntArg(y))); break;
        case FNC_DATEDIFF: r = static_cast<float>(CalcDaysBetween(IntArg(x), IntArg(y))); break;
        default: r = AddSeconds(x, y); break;  // TIMEADD
        }
        a.out[k] = r;
    }
    return a.s;
}

int OpenMinutes(const tagTWO_SERIES& a, const tagFNC_CALC& calc)
{
    if (!g_OpenMinutes || !calc.spStk)
        return -1;
    for (int k = a.s; k < a.n; ++k) {
        // The 0.3 keeps a date or time held slightly under its whole number from losing one in the
        // truncation.
        const int date = TruncToInt(a.x[k] + 0.3f);
        const int time = TruncToInt(a.y[k] + 0.3f);
        a.out[k] = static_cast<float>(g_OpenMinutes(*calc.spStk, date, time, calc.nPeriod));
    }
    return a.s;
}

}  // namespace

void SetOpenMinutesService(OpenMinutesService service)
{
    // An empty function switches OPENMINUTES off again.
    g_OpenMinutes = std::move(service);
}

// minutes is written only on success and must then point to an int.
bool QueryOpenMinutes(CStk* stk, int date, int time, int period, int* minutes)
{
    if (!g_OpenMinutes || stk == nullptr)
        return false;
    *minutes = g_OpenMinutes(*stk, date, time, period);
    return true;
}

int CalcDaysBetween(int from, int to)
{
    const time32_t a = MidnightOf(from);
    const time32_t b = MidnightOf(to);
    // A result of 0 can therefore also mean the same day; an earlier second date gives a negative
    // count.
    if (a < 0 || b < 0)
        return 0;
    return static_cast<int>((static_cast<long long>(b) - a) / kSecondsPerDay);
}

int CalcTwoSeriesKernel(tagFNC_CALC* calc)
{
    if (calc == nullptr || calc->pX == nullptr || calc->pY == nullptr || calc->pZ != nullptr
        || calc->pOut == nullptr || calc->nFirst < 0)
        return -1;
    // nFirstY may be negative here, in which case s is simply nFirst.
    const int s = std::max(calc->nFirst, calc->nFirstY);
    // From here on the helpers may read X and write the output at s without checks of their own.
    if (s < 0 || s >= calc->nBarCount)
        return -1;
    const tagTWO_SERIES a = {calc->nFuncId, calc->pX, calc->pY, calc->pOut, calc->nBarCount,
                             calc->nFirst, calc->nFirstY, s};
    switch (a.nFuncId) {
    case FNC_COUNT: case FNC_SUM: case FNC_HHV: case FNC_LLV: case FNC_HHVBARS: case FNC_LLVBARS:
        return WindowOrCumulative(a);
    case FNC_MA: case FNC_STD: case FNC_STDP: case FNC_VAR: case FNC_VARP: case FNC_AVEDEV:
    case FNC_DEVSQ: case FNC_FORCAST: case FNC_SLOPE:
        return ValidatedWindow(a);
    case FNC_REF: return Shift(a, false);
    case FNC_REFX: return Shift(a, true);
    case FNC_CROSS: return Cross(a);
    case FNC_FILTER: return Filter(a);
    case FNC_FILTERX: return FilterBack(a);
    case FNC_BACKSET: return BackSet(a);
    case FNC_SUMBARS: return SumBars(a);
    case FNC_DMA: return DynamicAverage(a);
    case FNC_ALTFILTER: return AlternateFilter(a);
    case FNC_EXIST: return ExistOrEvery(a, false);
    case FNC_EVERY: return ExistOrEvery(a, true);
    case FNC_MAX: case FNC_MIN: case FNC_MOD: case FNC_POW: case FNC_WXGX: case FNC_WXLD:
    case FNC_WXSS: case FNC_DZGX: case FNC_DATEDIFF: case FNC_TIMEADD:
        return ElementWise(a);
    case FNC_OPENMINUTES: return OpenMinutes(a, *calc);
    // An id not handled here leaves the output untouched.
    default: return -1;
    }
}
