/*
 * Computes formula functions of one series and one number, such as moving averages, window
 * extremes, signal filters and item-wise arithmetic. CalcSeriesNumKernel checks the argument
 * block, packs it into a TSeriesNum and picks a helper by id; the helper fills out and returns the
 * first valid index, or -1. Helpers written as templates also accept a bar field read in place and
 * are reached through StridedKernel, while the rest take a plain pointer.
 * SeriesNumKernelReadsStrided decides which ids may go that way, so it and StridedKernel must
 * change together.
 */
#include "Wfl/SeriesNumKernel.h"

#include <algorithm>
#include <cmath>

#include "Wfl/Calendar.h"
#include "Wfl/CumRank.h"
#include "Wfl/Fft.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncValues.h"
#include "Wfl/KernelConst.h"
#include "Wfl/SeriesItems.h"
#include "Wfl/Smoothing.h"
#include "Wfl/ZigZag.h"

namespace {

// The call as the helpers see it: X from fv to n - 1, the number v and its integer N. X is a
// plain pointer, or for the kernels that read a bar field in place, its strided items.
template <typename X>
struct TSeriesNum {
    int nFuncId;
    X x;
    float* out;
    int n;
    int fv;
    // DMA, CROSS, MAX, MIN, POW, SUMBARS and the ZIG ids use this form, so a fraction counts; the
    // window lengths come from N.
    float v;
    int N;
};
using tagSERIES_NUM = TSeriesNum<const float*>;

// True when at least one whole window fits, which also puts its last bar, fv + N - 1, inside the
// series.
template <typename A>
bool FullWindow(const A& a) { return a.N >= 1 && a.N <= a.n - a.fv; }

template <typename A>
int RunningSum(const A& a, bool average)
{
    // N = 0 makes SUM cumulative. An average over 0 bars goes on to the window test and is refused
    // there.
    if (a.N == 0 && !average) {
        double s = 0.0;
        for (int k = a.fv; k < a.n; ++k) {
            s += a.x[k];
            a.out[k] = static_cast<float>(s);
        }
        return a.fv;
    }
    if (!FullWindow(a))
        return -1;
    const int first = a.fv + a.N - 1;
    double s = 0.0;
    for (int k = a.fv; k <= first; ++k)
        s += a.x[k];
    const double divisor = average ? a.N : 1.0;
    a.out[first] = static_cast<float>(s / divisor);
    // Slides the window by one bar: for 1, 2, 3, 4 and N = 3 the sum is 6, then 6 - 1 + 4 = 9. The
    // leaving item is read again from x after out has been written at that bar, so out must not
    // share storage with x.
    for (int k = first + 1; k < a.n; ++k) {
        s = (s - a.x[k - a.N]) + a.x[k];
        a.out[k] = static_cast<float>(s / divisor);
    }
    return first;
}

int RunningCount(const tagSERIES_NUM& a)
{
    if (a.N != 0 && !FullWindow(a))
        return -1;
    const int first = a.N == 0 ? a.fv : a.fv + a.N - 1;
    int count = 0;
    for (int k = a.fv; k < a.n; ++k) {
        count += IsTrueItem(a.x[k]) ? 1 : 0;
        // Nothing leaves until the window has moved past fv; before that, the bar N back lies
        // outside the valid items.
        if (a.N != 0 && k - a.N >= a.fv)
            count -= IsTrueItem(a.x[k - a.N]) ? 1 : 0;
        if (k >= first)
            a.out[k] = static_cast<float>(count);
    }
    return first;
}

int WeightedAverage(const tagSERIES_NUM& a)
{
    if (!FullWindow(a))
        return -1;
    // The weights run from N at the newest bar down to 1 and add up to this total. For 1, 2, 3 and
    // N = 3 the result is (3*3 + 2*2 + 1*1) / 6 = 2.33.
    const double total = static_cast<double>(a.N) * (a.N + 1) / 2.0;
    const int first = a.fv + a.N - 1;
    for (int k = first; k < a.n; ++k) {
        double s = 0.0;
        for (int m = 0; m < a.N; ++m)
            s += static_cast<double>(a.N - m) * a.x[k - m];
        // An average within kSmallGuard of zero is written as a plain 0.
        a.out[k] = std::fabs(s) <= total * kSmallGuard ? 0.0f : static_cast<float>(s / total);
    }
    return first;
}

// STD and the regression pair work in double, the other dispersion forms in single precision.
float DispersionAt(const tagSERIES_NUM& a, int k)
{
    const float* w = a.x + k - a.N + 1;
    const int N = a.N;
    if (a.nFuncId == FNC_STD) {
        double sum = 0.0;
        for (int i = 0; i < N; ++i)
            sum += w[i];
        const double mean = sum / N;
        double q = 0.0;
        for (int i = 0; i < N; ++i)
            q += (w[i] - mean) * (w[i] - mean);
        // The divisor N - 1 is nonzero because Dispersion refuses a one-bar window for the sample
        // forms.
        return static_cast<float>(std::sqrt(q / (N - 1)));
    }
    float sum = 0.0f;
    for (int i = 0; i < N; ++i)
        sum += w[i];
    const float mean = sum / static_cast<float>(N);
    float q = 0.0f;
    float dev = 0.0f;
    for (int i = 0; i < N; ++i) {
        q += (w[i] - mean) * (w[i] - mean);
        dev += std::fabs(w[i] - mean);
    }
    switch (a.nFuncId) {
    case FNC_STDP: return std::sqrt(q / static_cast<float>(N));
    case FNC_VAR: return q / static_cast<float>(N - 1);
    case FNC_VARP: return q / static_cast<float>(N);
    case FNC_AVEDEV: return dev / static_cast<float>(N);
    default: return q;  // DEVSQ
    }
}

// Fits a least-squares line of the items against their bar index. SLOPE returns its gradient,
// FORCAST the height of the line at bar k.
float RegressionAt(const tagSERIES_NUM& a, int k)
{
    const int N = a.N;
    const int start = k - N + 1;
    double sum = 0.0;
    for (int i = start; i <= k; ++i)
        sum += a.x[i];
    const double meanY = sum / N;
    // Middle of the bar indexes in the window: for k = 9 and N = 4 they are 6 to 9, and (18 - 4 +
    // 1) / 2 = 7.5.
    const double meanX = (2.0 * k - N + 1) / 2.0;
    double sxy = 0.0;
    double sxx = 0.0;
    for (int i = start; i <= k; ++i) {
        sxy += (i - meanX) * (a.x[i] - meanY);
        sxx += (i - meanX) * (i - meanX);
    }
    const double b = sxy / sxx;
    return static_cast<float>(a.nFuncId == FNC_SLOPE ? b : k * b + (meanY - b * meanX));
}

// A window of one bar leaves the sample forms without a divisor: no value rather than NaN.
int Dispersion(const tagSERIES_NUM& a)
{
    if (!FullWindow(a))
        return -1;
    const bool sample = a.nFuncId == FNC_STD || a.nFuncId == FNC_VAR || a.nFuncId == FNC_FORCAST
                        || a.nFuncId == FNC_SLOPE;
    if (sample && a.N == 1)
        return -1;
    const bool regression = a.nFuncId == FNC_FORCAST || a.nFuncId == FNC_SLOPE;
    const int first = a.fv + a.N - 1;
    for (int k = first; k < a.n; ++k)
        a.out[k] = regression ? RegressionAt(a, k) : DispersionAt(a, k);
    return first;
}

// Strict, so equal values do not beat each other; the handling of ties in the callers depends on
// this.
bool Beats(float a, float b, bool high) { return high ? a > b : a < b; }

// Bars before the first full window take the extreme of what is there, so results begin at fv. N =
// 0, or an N longer than the series, therefore gives the extreme since fv.
template <typename A>
int Extreme(const A& a, bool high)
{
    if (a.N < 0)
        return -1;
    if (a.N == 1) {
        for (int k = 0; k < a.n; ++k)
            a.out[k] = a.x[k];
        return a.fv;
    }
    float best = a.x[a.fv];
    for (int k = a.fv; k < a.n; ++k) {
        const float entering = a.x[k];
        if (a.N == 0 || k < a.fv + a.N) {
            if (Beats(entering, best, high))
                best = entering;
        } else if (Beats(entering, best, high)) {
            // A new extreme makes the leaving item irrelevant, so this case is tested before the
            // costlier rescan.
            best = entering;
        } else if (best == a.x[k - a.N]) {
            // The window is rescanned when the item that leaves equals the extreme. For the high
            // of 5, 1, 2, 3 with N = 3, the 5 leaves at bar 3 and bars 1 to 3 give 3.
            best = a.x[k - a.N + 1];
            for (int i = k - a.N + 2; i <= k; ++i)
                best = Beats(a.x[i], best, high) ? a.x[i] : best;
        }
        a.out[k] = best;
    }
    return a.fv;
}

// Bars since the extreme: the window form keeps the earliest of equal extremes, the
// cumulative form (N = 0) the latest.
int ExtremeBars(const tagSERIES_NUM& a, bool high)
{
    if (a.N == 0) {
        int at = a.fv;
        for (int k = a.fv; k < a.n; ++k) {
            // Negating the test lets an equal item take over. For the highs 7, 9, 9 the last bar
            // gets 0 here, while the window form with N = 3 gives 1.
            if (!Beats(a.x[at], a.x[k], high))
                at = k;
            a.out[k] = static_cast<float>(k - at);
        }
        return a.fv;
    }
    if (!FullWindow(a))
        return -1;
    const int first = a.fv + a.N - 1;
    for (int k = first; k < a.n; ++k) {
        int at = k - a.N + 1;
        for (int i = at + 1; i <= k; ++i)
            at = Beats(a.x[i], a.x[at], high) ? i : at;
        a.out[k] = static_cast<float>(k - at);
    }
    return first;
}

int Rank(const tagSERIES_NUM& a, bool high)
{
    if (a.N == 0) {
        return high ? CumulativeRankHigh(a.out + a.fv, a.x + a.fv, a.n, a.fv)
                    : CumulativeRankLow(a.out + a.fv, a.x + a.fv, a.n, a.fv);
    }
    if (!FullWindow(a))
        return -1;
    const int first = a.fv + a.N - 1;
    for (int k = first; k < a.n; ++k) {
        // One plus the number of earlier bars in the window that are strictly better, so equal
        // values share a rank: for 3, 5, 4 and N = 3, HOD gives the last bar 2.
        int rank = 1;
        for (int i = k - a.N + 1; i < k; ++i)
            rank += Beats(a.x[i], a.x[k], high) ? 1 : 0;
        a.out[k] = static_cast<float>(rank);
    }
    return first;
}

template <typename A>
int Shift(const A& a, bool forward)
{
    if (a.N < 0 || a.N >= a.n - a.fv)
        return -1;
    // Looking back leaves the first N bars without a source, so the result starts N bars later.
    if (!forward) {
        for (int k = a.fv + a.N; k < a.n; ++k)
            a.out[k] = a.x[k - a.N];
        return a.fv + a.N;
    }
    // Looking ahead repeats the last item where the source would lie past the end: with 5 bars and
    // N = 2, bars 3 and 4 get item 4.
    for (int k = a.fv; k < a.n; ++k)
        a.out[k] = k < a.n - a.N ? a.x[k + a.N] : a.x[a.n - 1];
    return a.fv;
}

template <typename A>
int ExponentialAverage(const A& a)
{
    // Needs two bars from fv on. Where the result starts is taken from the terms.
    if (a.N < 1 || a.fv >= a.n - 1)
        return -1;
    const tagSMOOTHING terms = EmaTerms(a.N, a.fv);
    RunSmoothing(terms, a.x, a.out, a.n);
    return terms.nResultFirst;
}

int DynamicAverage(const tagSERIES_NUM& a)
{
    // Limits the weight to 0..1, as CalcDynamicStep expects; negative and tiny values become
    // exactly 0, which holds the first item throughout.
    float factor = a.v > 1.0f ? 1.0f : a.v;
    if (factor < kFloatMin)
        factor = 0.0f;
    a.out[a.fv] = a.x[a.fv];
    for (int k = a.fv + 1; k < a.n; ++k)
        a.out[k] = CalcDynamicStep(factor, a.x[k], a.out[k - 1]);
    return a.fv;
}

int AdaptiveAverage(const tagSERIES_NUM& a)
{
    // A change over N bars needs N + 1 items.
    if (a.N < 1 || a.N >= a.n - a.fv)
        return -1;
    constexpr double kSlow = 0.602150559425354;   // 2/3 - 2/31 as a float, widened
    constexpr double kFast = 0.06451612710952759; // 2/31 as a float, widened
    // The seed starts the recursion but is not reported as a result: the first valid bar is the
    // one after it. The loop below collects the N - 1 changes up to the seed.
    const int seed = a.fv + a.N - 1;
    double f = 0.0;
    for (int i = a.fv + 1; i <= seed; ++i)
        f += std::fabs(a.x[i] - a.x[i - 1]);
    a.out[seed] = a.x[seed];
    for (int k = seed + 1; k < a.n; ++k) {
        f += std::fabs(a.x[k] - a.x[k - 1]);
        // f holds the last N absolute changes. With fv = 0 and N = 3, bar 3 completes the first
        // three, and bar 4 drops the change from bar 0 to bar 1.
        if (k > a.fv + a.N)
            f -= std::fabs(a.x[k - a.N] - a.x[k - a.N - 1]);
        const float d = a.x[k] - a.x[k - a.N];
        // A window with almost no movement takes the ratio 1 instead of dividing by a value near
        // zero.
        const double e = f >= 0.0001 ? d / f : 1.0;
        const double c = e * kSlow + kFast;
        a.out[k] = static_cast<float>(a.out[k - 1] + c * c * (a.x[k] - a.out[k - 1]));
    }
    return a.fv + a.N;
}

template <typename A>
int Cross(const A& a)
{
    // The first bar has no predecessor to rise from. Later bars need a strict rise from below: for
    // 9, 10, 10 and v = 10 the result is 0, 1, 0.
    a.out[a.fv] = 0.0f;
    for (int k = a.fv + 1; k < a.n; ++k)
        a.out[k] = (a.x[k - 1] < a.v && a.x[k] >= a.v) ? 1.0f : 0.0f;
    return a.fv;
}

// A negative period would never move the scan forward: no value.
int Filter(const tagSERIES_NUM& a)
{
    if (a.N < 0)
        return -1;
    for (long long k = a.fv; k < a.n;) {
        if (!IsTrueItem(a.x[k])) {
            a.out[k++] = 0.0f;
            continue;
        }
        a.out[k] = 1.0f;
        // The N bars after a signal are cleared and skipped, so signals among them are lost. With
        // N = 2 and true items at bars 0, 1 and 3, the output is 1, 0, 0, 1. The 64-bit index
        // keeps k + N from overflowing.
        const long long end = std::min<long long>(k + a.N, a.n - 1);
        for (long long j = k + 1; j <= end; ++j)
            a.out[j] = 0.0f;
        k += static_cast<long long>(a.N) + 1;
    }
    return a.fv;
}

int FilterBack(const tagSERIES_NUM& a)
{
    for (int k = a.fv; k < a.n; ++k) {
        if (!IsTrueItem(a.x[k])) {
            a.out[k] = 0.0f;
            continue;
        }
        a.out[k] = 1.0f;
        // A later signal wipes the ones up to N bars before it, so the last of a cluster survives:
        // true items at bars 0, 1 and 3 with N = 2 give 0, 0, 0, 1. With a negative N nothing is
        // wiped.
        const long long from = std::max<long long>(a.fv, static_cast<long long>(k) - a.N);
        for (long long j = from; j < k; ++j)
            a.out[j] = 0.0f;
    }
    return a.fv;
}

int BackSet(const tagSERIES_NUM& a)
{
    if (!FullWindow(a))
        return -1;
    std::fill(a.out + a.fv, a.out + a.n, 0.0f);
    // Stops where the run of N ones would begin before fv, so earlier signals are ignored. With N
    // = 3, a true item at bar 5 sets bars 3 to 5.
    for (int k = a.n - 1; k >= a.fv + a.N - 1; --k) {
        if (IsTrueItem(a.x[k]))
            std::fill(a.out + k - a.N + 1, a.out + k + 1, 1.0f);
    }
    return a.fv;
}

int SumBars(const tagSERIES_NUM& a)
{
    for (int k = a.n - 1; k >= a.fv; --k) {
        float sum = a.x[k];
        int i = k - 1;
        // Adds older items until the sum reaches v, leaving i one below the oldest bar used, so k
        // - i is the number of bars. Written as a negated test, it treats a NaN sum as not
        // reached.
        while (i >= a.fv && !(sum >= a.v))
            sum += a.x[i--];
        // The first bar from the end that cannot reach v stops the scan, and results begin just
        // after it. For 2, 3, 4 and v = 6, bar 2 gets 2, then bar 1 reaches just 5, and 2 is
        // returned.
        if (!(sum >= a.v))
            return k == a.n - 1 ? -1 : k + 1;
        a.out[k] = static_cast<float>(k - i);
    }
    return a.fv;
}

float CappedPower(double base, double exponent)
{
    const double r = std::pow(base, exponent);
    // Caps overflow at kFloatMax instead of infinity. A NaN, as from a negative base with a
    // fractional exponent, fails the comparison and passes through.
    return r >= 3.4028234663852886e+38 ? kFloatMax : static_cast<float>(r);
}

template <typename A, typename Item>
int EachItem(const A& a, Item item)
{
    for (int k = a.fv; k < a.n; ++k)
        a.out[k] = item(a.x[k]);
    return a.fv;
}

// The function picked once, so that the loops over the items stay tight.
template <typename A>
int ElementWise(const A& a)
{
    // Handled ahead of the switch because an integer remainder by 0 is undefined. The zeros also
    // cover the bars before fv.
    if (a.nFuncId == FNC_MOD && a.N == 0) {
        std::fill(a.out, a.out + a.n, 0.0f);
        return a.fv;
    }
    const float v = a.v;
    const int n = a.N;
    switch (a.nFuncId) {
    case FNC_MAX: return EachItem(a, [v](float x) { return x > v ? x : v; });
    case FNC_MIN: return EachItem(a, [v](float x) { return x < v ? x : v; });
    // A divisor of -1 is answered directly because the lowest int % -1 overflows. Otherwise the
    // remainder keeps the sign of the item: -7 and 3 give -1.
    case FNC_MOD: return EachItem(a, [n](float x) { return n == -1 ? 0.0f : static_cast<float>(TruncToInt(x) % n); });
    case FNC_POW: {
        const float exponent = std::min(v, 10000.0f);
        // Snaps an exponent next to a whole number onto it, since pow has a real result for a
        // negative base just with whole exponents.
        const double e = std::fabs(std::round(exponent) - exponent) <= kFloatMin ? std::round(exponent) : exponent;
        return EachItem(a, [e](float x) { return CappedPower(x, e); });
    }
    case FNC_NUMBERSUM: {
        // Brings n decimals into the digit sum: 1.25 with n = 2 becomes 125, and the digits add up
        // to 8.
        const double scale = n <= 0 ? 1.0 : std::pow(10.0, n);
        return EachItem(a, [scale](float x) { return CalcNumberSum(x, scale); });
    }
    case FNC_WUXING: return EachItem(a, [n](float x) { return static_cast<float>(GetWuXing(IntArg(x), n)); });
    case FNC_WXGX: return EachItem(a, [n](float x) { return static_cast<float>(GetWuXingRelation(IntArg(x), n)); });
    case FNC_WXLD: return EachItem(a, [n](float x) { return static_cast<float>(GetWuXingBySeason(IntArg(x), n)); });
    case FNC_WXSS: return EachItem(a, [n](float x) { return static_cast<float>(GetBranchOfStage(IntArg(x), n)); });
    default: return EachItem(a, [n](float x) { return static_cast<float>(GetBranchRelation(IntArg(x), n)); });  // DZGX
    }
}

// Asks CalcZigZag for the line alone; both pivot lists are left out.
int ZigZagLine(const tagSERIES_NUM& a)
{
    const bool absolute = a.nFuncId == FNC_ZIGA || a.nFuncId == FNC_FLATZIGA;
    const bool ramp = a.nFuncId == FNC_FLATZIG || a.nFuncId == FNC_FLATZIGA;
    return CalcZigZag(a.out, a.x, nullptr, a.n, a.fv, a.v, absolute, ramp, nullptr, nullptr);
}

}  // namespace

float CalcNumberSum(float x, double scale)
{
    double p = std::trunc(scale * static_cast<double>(x));
    // Zero, negative and NaN values give 0. Infinity is stopped here too, as it has no digits to
    // take off.
    if (!(p > 0.0) || !std::isfinite(p))
        return 0.0f;
    double sum = 0.0;
    while (p > 0.0) {
        // Takes off the lowest digit in double arithmetic, so the number may be larger than an
        // integer type could hold.
        const double digit = std::fmod(p, 10.0);
        sum += digit;
        p = (p - digit) / 10.0;
    }
    return static_cast<float>(sum);
}

float CalcDynamicStep(float factor, float x, float previous)
{
    // These two exits also protect the divisions below: a factor of 0 would make the first divide
    // by zero, a factor of 1 the second.
    if (factor == 0.0f)
        return previous;
    if (factor == 1.0f)
        return x;
    // Dividing the guard by the weight tests the size of the product before forming it, and terms
    // below the guard count as 0. With factor 0.25, x = 14 and previous = 10 the step gives 3.5 +
    // 7.5 = 11.
    const float a = std::fabs(x) > kSmallGuard / factor ? factor * x : 0.0f;
    const float rest = 1.0f - factor;
    const float b = std::fabs(previous) > kSmallGuard / rest ? rest * previous : 0.0f;
    return a + b;
}


namespace {

// The kernels that read X item by item only, so that X may be a bar field read in place.
template <typename A>
int StridedKernel(const A& a)
{
    switch (a.nFuncId) {
    case FNC_MA: return RunningSum(a, true);
    case FNC_SUM: return RunningSum(a, false);
    case FNC_HHV: return Extreme(a, true);
    case FNC_LLV: return Extreme(a, false);
    case FNC_REF: return Shift(a, false);
    case FNC_REFX: return Shift(a, true);
    case FNC_EMA: return ExponentialAverage(a);
    case FNC_CROSS: return Cross(a);
    default: return ElementWise(a);  // the ids SeriesNumKernelReadsStrided admits
    }
}

}  // namespace

bool SeriesNumKernelReadsStrided(int id)
{
    // An id added here without its own case in StridedKernel would run through ElementWise and
    // could end in its default, DZGX.
    switch (id) {
    case FNC_MA: case FNC_SUM: case FNC_HHV: case FNC_LLV: case FNC_REF: case FNC_REFX: case FNC_EMA:
    case FNC_CROSS: case FNC_MAX: case FNC_MIN: case FNC_MOD: case FNC_POW: case FNC_NUMBERSUM:
    case FNC_WUXING: case FNC_WXGX: case FNC_WXLD: case FNC_WXSS: case FNC_DZGX:
        return true;
    default:
        return false;
    }
}

int CalcSeriesNumKernel(tagFNC_CALC* calc)
{
    // pZ must be null, so a three-argument block is refused. The start test also rules out an
    // empty series, which lets the helpers read x[fv] unchecked.
    if (calc == nullptr || calc->pX == nullptr || calc->pY == nullptr || calc->pZ != nullptr
        || calc->pOut == nullptr || calc->nFirst < 0 || calc->nFirst >= calc->nBarCount)
        return -1;
    // Any stride other than 1 is read as kBarFieldStride. Ids whose helpers need a plain pointer
    // are refused, since they would take neighbouring fields of a bar for successive items.
    if (calc->nStrideX != 1) {
        if (!SeriesNumKernelReadsStrided(calc->nFuncId))
            return -1;
        const TSeriesNum<TStridedItems<kBarFieldStride>> a = {
            calc->nFuncId, {calc->pX}, calc->pOut, calc->nBarCount, calc->nFirst, *calc->pY, IntArg(*calc->pY)};
        return StridedKernel(a);
    }
    const tagSERIES_NUM a = {calc->nFuncId, calc->pX, calc->pOut, calc->nBarCount, calc->nFirst,
                             *calc->pY, IntArg(*calc->pY)};
    switch (a.nFuncId) {
    case FNC_MA: return RunningSum(a, true);
    case FNC_SUM: return RunningSum(a, false);
    case FNC_COUNT: return RunningCount(a);
    case FNC_WMA: return WeightedAverage(a);
    case FNC_STD: case FNC_STDP: case FNC_VAR: case FNC_VARP: case FNC_AVEDEV: case FNC_DEVSQ:
    case FNC_FORCAST: case FNC_SLOPE:
        return Dispersion(a);
    case FNC_HHV: return Extreme(a, true);
    case FNC_LLV: return Extreme(a, false);
    case FNC_HHVBARS: return ExtremeBars(a, true);
    case FNC_LLVBARS: return ExtremeBars(a, false);
    case FNC_HOD: return Rank(a, true);
    case FNC_LOD: return Rank(a, false);
    case FNC_REF: return Shift(a, false);
    case FNC_REFX: return Shift(a, true);
    case FNC_EMA: return ExponentialAverage(a);
    case FNC_DMA: return DynamicAverage(a);
    case FNC_MD: return AdaptiveAverage(a);
    case FNC_CROSS: return Cross(a);
    case FNC_FILTER: return Filter(a);
    case FNC_FILTERX: return FilterBack(a);
    case FNC_BACKSET: return BackSet(a);
    case FNC_SUMBARS: return SumBars(a);
    case FNC_MAX: case FNC_MIN: case FNC_MOD: case FNC_POW: case FNC_NUMBERSUM:
    case FNC_WUXING: case FNC_WXGX: case FNC_WXLD: case FNC_WXSS: case FNC_DZGX:
        return ElementWise(a);
    case FNC_ZIG: case FNC_ZIGA: case FNC_FLATZIG: case FNC_FLATZIGA:
        return ZigZagLine(a);
    case FNC_FFT:
        FFTFilter(a.x, a.out, a.n, a.fv, a.N);
        return a.fv;
    default:
        return -1;
    }
}
