/*
 * Computes formula functions of three or four arguments, bar by bar over float arrays. A public
 * kernel checks the argument block, reads arguments that act as numbers from their first element,
 * and switches on nFuncId to a helper or an inline loop that fills pOut. The returned index tells
 * from which bar pOut holds results; bars below it may hold leftovers. VOLO and CORRTPL also use
 * pOut as input while they run, which is why they work from the last bar down.
 */
#include "Wfl/SeriesKernels.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Wfl/Calendar.h"
#include "Wfl/FncIds.h"
#include "Wfl/FncValues.h"
#include "Wfl/KernelConst.h"
#include "Wfl/Smoothing.h"
#include "Wfl/ZigZag.h"

namespace {

// A condition counts as true from this magnitude on: in IF, 0.00005 picks Z and -1 picks Y.
constexpr float kIfThreshold = 0.0001f;

bool HasThreeArgs(const tagFNC_CALC* calc)
{
    return calc != nullptr && calc->pX != nullptr && calc->pY != nullptr && calc->pZ != nullptr
           && calc->pW == nullptr && calc->pOut != nullptr;
}

// An empty series fails too: no start is both at least 0 and below a bar count of 0.
bool HasSeriesStart(const tagFNC_CALC* calc)
{
    return calc->nFirst >= 0 && calc->nFirst < calc->nBarCount;
}

float Ratio(float numerator, float denominator)
{
    return std::fabs(denominator) > kFloatMin ? numerator / denominator : 0.0f;
}

// The beta of the window's pairs whose Y lies above (up) or below zero.
float PartialBeta(const float* x, const float* y, int n, bool up, std::vector<float>& gx,
                  std::vector<float>& gy)
{
    int count = 0;
    for (int i = 0; i < n; ++i) {
        // A Y of exactly zero belongs to neither side. The kept pairs are packed to the front of
        // gx and gy, which need room for n items.
        if (up ? y[i] > 0.0f : y[i] < 0.0f) {
            gx[static_cast<std::size_t>(count)] = x[i];
            gy[static_cast<std::size_t>(count)] = y[i];
            ++count;
        }
    }
    if (count < 2)
        return 0.0f;
    return Ratio(CalcCovariance(gx.data(), gy.data(), count),
                 CalcCovariance(gy.data(), gy.data(), count));
}

int GanZhiSeries(const tagFNC_CALC& c, int kind)
{
    // The shared pointer keeps the table alive for the whole loop.
    const std::shared_ptr<const CLunarDayTable> table = GetLunarDayTable();
    if (!table || table->GetDayCount() == 0)
        return -1;
    const bool atSolarTerms = IsGanZhiAtSolarTerms();
    for (int j = c.nFirst; j < c.nBarCount; ++j)
        c.pOut[j] = static_cast<float>(
            GetGanZhiIndex(*table, atSolarTerms, IntArg(c.pX[j]), IntArg(c.pY[j]), kind));
    return c.nFirst;
}

int SmoothedAverage(const tagFNC_CALC& c, int N, int M)
{
    if (M >= N || c.nBarCount - c.nFirst < 2)
        return -1;
    const tagSMOOTHING terms = SmaTerms(N, M, c.nFirst);
    RunSmoothing(terms, c.pX, c.pOut, c.nBarCount);
    return terms.nResultFirst;
}

// Annualised volatility in percent of the last N log returns. The returns start after the
// latest price at or below zero, and one return has no sample variance: no value then.
int Volatility(const tagFNC_CALC& c, int N, int M)
{
    const int n = c.nBarCount;
    const float* x = c.pX;
    float* out = c.pOut;
    int s = c.nFirst;
    // Searches from the end, so s lands one past the latest price without a logarithm: a zero at
    // bar 3 gives s = 4.
    for (int i = n - 1; i >= c.nFirst; --i) {
        if (x[i] <= 0.0f) {
            s = i + 1;
            break;
        }
    }
    // N returns need N + 1 prices. If the last price is at or below zero, s equals n and this test
    // fails as well.
    if (N < 2 || n - s - N < 1)
        return -1;
    for (int i = s + 1; i < n; ++i)
        out[i] = std::log(x[i] / x[i - 1]);
    const float count = static_cast<float>(N);
    const float annual = std::sqrt(static_cast<float>(M)) * 100.0f;
    float sum = 0.0f;
    for (int i = n - N; i < n; ++i)
        sum += out[i];
    // Runs downwards because results replace returns in the same array, and lower bars need just
    // the returns not yet overwritten. The sum drops the newest return and takes in the next older
    // one: with s = 0, N = 3 and n = 6 it moves from bars 3..5 to 2..4.
    for (int m = n - 1; m >= s + N; --m) {
        const float mean = sum / count;
        float q = 0.0f;
        for (int i = m - N + 1; i <= m; ++i)
            q += (out[i] - mean) * (out[i] - mean);
        const float leaving = out[m];
        out[m] = std::sqrt(q / (count - 1.0f)) * annual;
        // At m = s + N the sum is not needed again, and out[s] holds no return.
        if (m > s + N)
            sum = sum - leaving + out[m - N];
    }
    return s + N;
}

// The template waits at out[0 .. length-1]; the lowest bar written is at or above its end.
int TemplateCorrelation(const tagFNC_CALC& c, int length, int count)
{
    const int lowest = c.nBarCount - count;
    // A count above the bar count makes lowest negative and is refused here. The test also keeps
    // the lowest window from starting before nFirst.
    if (length > c.nBarCount || lowest < c.nFirst + length - 1)
        return -1;
    // The descending order protects the template. With nFirst 0, length 5, count 6 and 10 bars,
    // lowest is 4, the template's last item, which is overwritten in the final pass after its last
    // use.
    for (int i = c.nBarCount - 1; i >= lowest; --i)
        c.pOut[i] = CalcCorrelation(c.pOut, c.pX + i - length + 1, length);
    return lowest;
}

// Relies on the order of the ids: any id placed inside either range is taken as a member.
bool IsPeakFamily(int id)
{
    return (id >= FNC_PEAK && id <= FNC_TROUGHBARS) || (id >= FNC_PEAKA && id <= FNC_TROUGHBARSA);
}

// Runs the zigzag for its turning points alone, without a line output, and lets CalcPeakTrough
// turn them into the values of nFuncId.
int PivotSeries(const tagFNC_CALC& c, const float* x, const float* h, int start, float threshold,
                bool absolute, int m)
{
    CPeakPointArray peaks;
    CPeakPointArray troughs;
    if (CalcZigZag(nullptr, x, h, c.nBarCount, start, threshold, absolute, false, &peaks, &troughs) < 0)
        return -1;
    return CalcPeakTrough(c.nFuncId, c.pOut, c.nBarCount, m, peaks, troughs);
}

int Choose(const tagFNC_CALC& c)
{
    int result = c.nFirst;
    for (int i = c.nFirst; i < c.nBarCount; ++i) {
        const bool first = std::fabs(c.pX[i]) >= kIfThreshold;
        const int branchFirst = first ? c.nFirstY : c.nFirstZ;
        // A branch without a value spoils the result once a bar picks it, not by being passed in.
        if (branchFirst < 0)
            return -1;
        c.pOut[i] = first ? c.pY[i] : c.pZ[i];
        // Ends as the start of the branch taken at the last bar that was too early for its branch.
        // A smaller start may replace a larger one: if bar 3 picks Z (start 10) and bars from 4 on
        // pick Y (start 5), the result is 5.
        if (i < branchFirst)
            result = branchFirst;
    }
    return result;
}

int LongCross(const tagFNC_CALC& c, int s0)
{
    c.pOut[s0] = 0.0f;
    for (int i = s0 + 1; i < c.nBarCount; ++i) {
        const int span = IntArg(c.pZ[i]);
        bool cross = span > 0 && c.pX[i - 1] < c.pY[i - 1] && c.pX[i] >= c.pY[i];
        if (cross) {
            // A span reaching before the data is cut to the start of X and Y, so a shorter history
            // can still count. With span 3, bar 10 checks bars 7 to 9.
            const long long lo = std::max<long long>({static_cast<long long>(i) - span, c.nFirst, c.nFirstY});
            for (long long k = lo; k < i && cross; ++k)
                cross = c.pX[k] < c.pY[k];
        }
        c.pOut[i] = cross ? 1.0f : 0.0f;
    }
    return s0;
}

int TriangularAverage(const tagFNC_CALC& c, int s0)
{
    if (c.pY[s0] > 1.0f)
        return -1;
    // The recursion y = y * Y + X * Z starts without a previous y and is carried in double, so the
    // rounding in pOut does not feed back.
    double y = static_cast<double>(c.pX[s0]) * c.pZ[s0];
    c.pOut[s0] = static_cast<float>(y);
    for (int i = s0 + 1; i < c.nBarCount; ++i) {
        y = y * c.pY[i] + static_cast<double>(c.pX[i]) * c.pZ[i];
        c.pOut[i] = static_cast<float>(y);
    }
    return s0;
}

// Bars past the last one (a negative distance) never satisfy the condition.
int HeldThrough(const tagFNC_CALC& c, int s0)
{
    const int last = c.nBarCount - 1;
    for (int i = s0; i <= last; ++i) {
        int a = TruncToInt(static_cast<float>(i) - c.pY[i]);
        int b = TruncToInt(static_cast<float>(i) - c.pZ[i]);
        // A start that comes out as bar i itself means from s0 on. Otherwise the two distances may
        // come in either order: at bar 20, 10 and 5 test bars 10 to 15.
        if (a == i)
            a = s0;
        if (b < a)
            std::swap(a, b);
        // The index tests stand before the read of pX, so a range outside the series gives 0
        // without touching it.
        bool held = a >= c.nFirst && b >= c.nFirst && b <= last && std::fabs(c.pX[a]) > kFloatMin;
        for (int k = a + 1; held && k <= b; ++k)
            held = !(std::fabs(c.pX[k]) < kFloatMin);
        c.pOut[i] = held ? 1.0f : 0.0f;
    }
    return s0;
}

int SetValues(const tagFNC_CALC& c)
{
    const int last = c.nBarCount - 1;
    // Highest bar filled by a forward span so far; bars up to it whose condition is false keep the
    // filled value instead of taking Y.
    int filled = -1;
    for (int i = c.nFirst; i <= last; ++i) {
        if (!IsTrueItem(c.pX[i])) {
            if (i > filled)
                c.pOut[i] = c.pY[i];
            continue;
        }
        // Widened so that i + span cannot overflow.
        const long long span = TruncToInt(c.pZ[i]);
        const float value = c.pW[i];
        // A zero span sets this bar alone. Otherwise the value goes to the bars after it
        // (positive) or before it (negative), cut at the series ends, and the bar itself takes Y:
        // at bar 10, a span of 3 fills 11 to 13 and -3 fills 7 to 9.
        if (span == 0) {
            c.pOut[i] = value;
            continue;
        }
        if (span > 0 && i < last) {
            const int end = static_cast<int>(std::min<long long>(i + span, last));
            std::fill(c.pOut + i + 1, c.pOut + end + 1, value);
            filled = std::max(filled, end);
        } else if (span < 0 && i > c.nFirst) {
            const int from = static_cast<int>(std::max<long long>(c.nFirst, i + span));
            std::fill(c.pOut + from, c.pOut + i, value);
        }
        c.pOut[i] = c.pY[i];
    }
    return c.nFirst;
}

}  // namespace

float CalcCorrelation(const float* a, const float* b, int n)
{
    if (n < 1)
        return 0.0f;
    const float count = static_cast<float>(n);
    float sumA = 0.0f;
    float sumB = 0.0f;
    for (int i = 0; i < n; ++i) {
        sumA += a[i];
        sumB += b[i];
    }
    const float meanA = sumA / count;
    const float meanB = sumB / count;
    float saa = 0.0f;
    float sbb = 0.0f;
    float sab = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float da = a[i] - meanA;
        const float db = b[i] - meanB;
        saa += da * da;
        sbb += db * db;
        sab += da * db;
    }
    const float va = saa / count;
    const float s = std::sqrt(sbb / count) * std::sqrt(va);
    const float r = s > kFloatMin ? (sab / count) / s : 0.0f;
    // A flat b gives 0, but a flat a gives 1 even when b is flat too.
    return (va <= kFloatMin && r == 0.0f) ? 1.0f : r;
}

int CalcPairKernel(tagFNC_CALC* calc)
{
    if (!HasThreeArgs(calc) || !HasSeriesStart(calc))
        return -1;
    const tagFNC_CALC& c = *calc;
    int N = IntArg(*c.pZ);
    const int available = c.nBarCount - c.nFirst;
    switch (c.nFuncId) {
    case FNC_RELATE: case FNC_COVAR: {
        // An unusable window becomes the whole series here, while the betas below refuse it. With
        // nFirst 2, 10 bars and N = 0, N becomes 8 and bar 9 alone gets a value.
        if (N < 1 || N > available)
            N = available;
        for (int j = c.nFirst + N - 1; j < c.nBarCount; ++j) {
            const float* x = c.pX + j - N + 1;
            const float* y = c.pY + j - N + 1;
            c.pOut[j] = c.nFuncId == FNC_RELATE ? CalcCorrelation(x, y, N) : CalcCovariance(x, y, N);
        }
        return c.nFirst + N - 1;
    }
    case FNC_BETA2: case FNC_BETA: case FNC_BETAUP: case FNC_BETADOWN: {
        if (N < 2 || N > available)
            return -1;
        std::vector<float> gx;
        std::vector<float> gy;
        const bool partial = c.nFuncId == FNC_BETAUP || c.nFuncId == FNC_BETADOWN;
        // Scratch for PartialBeta, sized once and reused from window to window.
        if (partial) {
            gx.resize(static_cast<std::size_t>(N));
            gy.resize(static_cast<std::size_t>(N));
        }
        for (int j = c.nFirst + N - 1; j < c.nBarCount; ++j) {
            const float* x = c.pX + j - N + 1;
            const float* y = c.pY + j - N + 1;
            c.pOut[j] = partial ? PartialBeta(x, y, N, c.nFuncId == FNC_BETAUP, gx, gy)
                                : Ratio(CalcCovariance(x, y, N), CalcCovariance(y, y, N));
        }
        return c.nFirst + N - 1;
    }
    case FNC_GANZHI:
        return GanZhiSeries(c, N);
    default:
        return -1;
    }
}

int CalcSeriesNumNumKernel(tagFNC_CALC* calc)
{
    if (!HasThreeArgs(calc) || !HasSeriesStart(calc))
        return -1;
    const tagFNC_CALC& c = *calc;
    const int N = IntArg(*c.pY);
    const int M = IntArg(*c.pZ);
    // Applies to the peak family as well, although its threshold is then passed on as the
    // unconverted float from pY.
    if (N <= 0 || M <= 0)
        return -1;
    switch (c.nFuncId) {
    case FNC_SMA: return SmoothedAverage(c, N, M);
    case FNC_VOLO: return Volatility(c, N, M);
    case FNC_CORRTPL: return TemplateCorrelation(c, N, M);
    default:
        if (!IsPeakFamily(c.nFuncId))
            return -1;
        return PivotSeries(c, c.pX, nullptr, c.nFirst, *c.pY, c.nFuncId >= FNC_PEAKA, M);
    }
}

int CalcThreeSeriesKernel(tagFNC_CALC* calc)
{
    if (!HasThreeArgs(calc) || !HasSeriesStart(calc))
        return -1;
    const tagFNC_CALC& c = *calc;
    // Stands before the start tests because IF accepts a branch without a value as long as no bar
    // picks it.
    if (c.nFuncId == FNC_IF)
        return Choose(c);
    if (c.nFirstY < 0 || c.nFirstZ < 0)
        return -1;
    const int s0 = std::max({c.nFirst, c.nFirstY, c.nFirstZ});
    if (s0 >= c.nBarCount)
        return -1;
    switch (c.nFuncId) {
    case FNC_BETWEEN: case FNC_RANGE:
        for (int i = s0; i < c.nBarCount; ++i) {
            const float a = c.pX[i];
            const float b = c.pY[i];
            const float d = c.pZ[i];
            // The bounds are exclusive. BETWEEN takes them in either order, RANGE needs Y below Z:
            // X = 5, Y = 8, Z = 2 gives 1 for BETWEEN and 0 for RANGE.
            const bool inside = (b < a && a < d) || (c.nFuncId == FNC_BETWEEN && d < a && a < b);
            c.pOut[i] = inside ? 1.0f : 0.0f;
        }
        return s0;
    case FNC_LONGCROSS: return LongCross(c, s0);
    case FNC_TMA: return TriangularAverage(c, s0);
    case FNC_LAST: return HeldThrough(c, s0);
    default: return -1;
    }
}

int CalcFourSeriesKernel(tagFNC_CALC* calc)
{
    // Tests the pointers itself because HasThreeArgs refuses a block that has pW.
    if (calc == nullptr || calc->pX == nullptr || calc->pY == nullptr || calc->pZ == nullptr
        || calc->pW == nullptr || calc->pOut == nullptr || !HasSeriesStart(calc))
        return -1;
    const tagFNC_CALC& c = *calc;
    switch (c.nFuncId) {
    case FNC_SETVAL: return SetValues(c);
    case FNC_DZXH:
        for (int i = c.nFirst; i < c.nBarCount; ++i)
            c.pOut[i] = static_cast<float>(GetBranchCombination(
                TruncToInt(c.pX[i]), TruncToInt(c.pY[i]), TruncToInt(c.pZ[i]), TruncToInt(c.pW[i])));
        return c.nFirst;
    default:
        return -1;
    }
}
