// Every kernel beside a naive double-precision computation of the same function on seeded
// random series; the tolerance follows the precision the function computes in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "KernelFixture.h"
#include "Wfl/FncIds.h"
#include "Wfl/SeriesKernels.h"
#include "Wfl/SeriesNumKernel.h"
#include "Wfl/TwoSeriesKernel.h"

namespace {

constexpr int kBars = 300;
constexpr int kFirst = 7;
constexpr double kSingle = 2e-4;   // computed in single precision
constexpr double kDouble = 2e-6;   // computed in double, stored as float

using Series = std::vector<double>;

// Level series between 10 and 20 with about a third of the items zero (false as a condition).
std::vector<float> Levels(unsigned seed)
{
    std::vector<float> x = RandomSeries(kBars, seed);
    for (float& v : x)
        v = v < 13.0f ? 0.0f : v;
    return x;
}

// A per-bar period between 0 and 14.
std::vector<float> Periods(unsigned seed)
{
    std::vector<float> p = RandomSeries(kBars, seed, 0.0f, 14.9f);
    for (float& v : p)
        v = std::floor(v);
    return p;
}

Series Widen(const std::vector<float>& x) { return Series(x.begin(), x.end()); }

// Applies f to each full window of N bars; returns the first valid index.
int EachWindow(const Series& x, int fv, int N, Series& ref, const std::function<double(const double*, int, int)>& f)
{
    for (int k = fv + N - 1; k < static_cast<int>(x.size()); ++k)
        ref[static_cast<size_t>(k)] = f(&x[static_cast<size_t>(k - N + 1)], N, k);
    return fv + N - 1;
}

double Mean(const double* w, int N)
{
    double s = 0;
    for (int i = 0; i < N; ++i)
        s += w[i];
    return s / N;
}

double Squares(const double* w, int N)
{
    const double m = Mean(w, N);
    double q = 0;
    for (int i = 0; i < N; ++i)
        q += (w[i] - m) * (w[i] - m);
    return q;
}

double Slope(const double* w, int N, int k)
{
    const double mx = (2.0 * k - N + 1) / 2.0;
    const double my = Mean(w, N);
    double sxy = 0, sxx = 0;
    for (int i = 0; i < N; ++i) {
        const double xi = k - N + 1 + i;
        sxy += (xi - mx) * (w[i] - my);
        sxx += (xi - mx) * (xi - mx);
    }
    return sxy / sxx;
}

double Covariance(const double* a, const double* b, int N)
{
    const double ma = Mean(a, N), mb = Mean(b, N);
    double s = 0;
    for (int i = 0; i < N; ++i)
        s += (a[i] - ma) * (b[i] - mb);
    return s / N;
}

// Bars since the window extreme; latest=true keeps the latest of equal extremes.
double BarsSince(const double* w, int N, bool high, bool latest)
{
    int at = 0;
    for (int i = 1; i < N; ++i) {
        const bool better = high ? w[i] > w[at] : w[i] < w[at];
        if (better || (latest && w[i] == w[at]))
            at = i;
    }
    return N - 1 - at;
}

double RankOfLast(const double* w, int N, bool high)
{
    int rank = 1;
    for (int i = 0; i < N - 1; ++i)
        rank += (high ? w[i] > w[N - 1] : w[i] < w[N - 1]) ? 1 : 0;
    return rank;
}

// The inputs every case sees.
struct tagINPUTS {
    std::vector<float> x = Levels(11);
    std::vector<float> y = RandomSeries(kBars, 12);
    std::vector<float> periods = Periods(13);
    std::vector<tagHISDATA> bars = RandomBars(kBars, 14);
};

struct tagREFERENCE_CASE {
    const char* pszName;
    double tolerance;
    std::function<tagKERNEL_RUN(const tagINPUTS&)> kernel;
    std::function<int(const tagINPUTS&, Series&)> reference;
};

tagKERNEL_RUN SeriesNum(const tagINPUTS& in, int id, float v)
{
    return CKernelBlock(kBars).Id(id).X(in.x, kFirst).NumY(v).Run(CalcSeriesNumKernel);
}

tagKERNEL_RUN TwoSeries(const tagINPUTS& in, int id)
{
    return CKernelBlock(kBars).Id(id).X(in.x, kFirst).Y(in.periods, kFirst + 3).Run(CalcTwoSeriesKernel);
}

tagREFERENCE_CASE WindowCase(const char* name, int id, int N, double tol,
                             std::function<double(const double*, int, int)> f)
{
    return {name, tol, [id, N](const tagINPUTS& in) { return SeriesNum(in, id, static_cast<float>(N)); },
            [N, f](const tagINPUTS& in, Series& ref) { return EachWindow(Widen(in.x), kFirst, N, ref, f); }};
}

// Cumulative forms from the first valid item: f over x[fv .. k].
tagREFERENCE_CASE CumulativeCase(const char* name, int id, std::function<double(const double*, int, int)> f)
{
    return {name, kDouble, [id](const tagINPUTS& in) { return SeriesNum(in, id, 0.0f); },
            [f](const tagINPUTS& in, Series& ref) {
                const Series x = Widen(in.x);
                for (int k = kFirst; k < kBars; ++k)
                    ref[static_cast<size_t>(k)] = f(&x[kFirst], k - kFirst + 1, k);
                return kFirst;
            }};
}

// Two-series windows with the per-bar period: cut at the first valid item of X, 0 cumulative
// from the start bar S.
tagREFERENCE_CASE VariableCase(const char* name, int id, double roundUp,
                               std::function<double(const double*, int)> f)
{
    return {name, kSingle, [id](const tagINPUTS& in) { return TwoSeries(in, id); },
            [roundUp, f](const tagINPUTS& in, Series& ref) {
                const Series x = Widen(in.x);
                const int s = kFirst + 3;
                for (int k = s; k < kBars; ++k) {
                    const int N = static_cast<int>(std::trunc(in.periods[static_cast<size_t>(k)] + roundUp));
                    const int from = N == 0 ? s : std::max(kFirst, k - N + 1);
                    ref[static_cast<size_t>(k)] = f(&x[static_cast<size_t>(from)], k - from + 1);
                }
                return s;
            }};
}

double Sum(const double* w, int N) { return Mean(w, N) * N; }
double Highest(const double* w, int N) { return *std::max_element(w, w + N); }
double Lowest(const double* w, int N) { return *std::min_element(w, w + N); }

std::vector<tagREFERENCE_CASE> Cases()
{
    std::vector<tagREFERENCE_CASE> cases = {
        WindowCase("MA", FNC_MA, 20, kDouble, [](const double* w, int N, int) { return Mean(w, N); }),
        WindowCase("SUM", FNC_SUM, 7, kDouble, [](const double* w, int N, int) { return Sum(w, N); }),
        WindowCase("COUNT", FNC_COUNT, 9, 0, [](const double* w, int N, int) {
            return static_cast<double>(std::count_if(w, w + N, [](double v) { return v != 0; }));
        }),
        WindowCase("WMA", FNC_WMA, 6, kDouble, [](const double* w, int N, int) {
            double s = 0;
            for (int i = 0; i < N; ++i)
                s += (i + 1) * w[i];
            return s / (N * (N + 1) / 2.0);
        }),
        WindowCase("STD", FNC_STD, 10, kDouble, [](const double* w, int N, int) { return std::sqrt(Squares(w, N) / (N - 1)); }),
        WindowCase("STDP", FNC_STDP, 10, kSingle, [](const double* w, int N, int) { return std::sqrt(Squares(w, N) / N); }),
        WindowCase("VAR", FNC_VAR, 10, kSingle, [](const double* w, int N, int) { return Squares(w, N) / (N - 1); }),
        WindowCase("VARP", FNC_VARP, 10, kSingle, [](const double* w, int N, int) { return Squares(w, N) / N; }),
        WindowCase("DEVSQ", FNC_DEVSQ, 10, kSingle, [](const double* w, int N, int) { return Squares(w, N); }),
        WindowCase("AVEDEV", FNC_AVEDEV, 10, kSingle, [](const double* w, int N, int) {
            const double m = Mean(w, N);
            double s = 0;
            for (int i = 0; i < N; ++i)
                s += std::fabs(w[i] - m);
            return s / N;
        }),
        WindowCase("SLOPE", FNC_SLOPE, 14, kDouble, [](const double* w, int N, int k) { return Slope(w, N, k); }),
        WindowCase("FORCAST", FNC_FORCAST, 14, kDouble, [](const double* w, int N, int k) {
            const double b = Slope(w, N, k);
            return k * b + (Mean(w, N) - b * (2.0 * k - N + 1) / 2.0);
        }),
        WindowCase("HHVBARS", FNC_HHVBARS, 12, 0, [](const double* w, int N, int) { return BarsSince(w, N, true, false); }),
        WindowCase("LLVBARS", FNC_LLVBARS, 12, 0, [](const double* w, int N, int) { return BarsSince(w, N, false, false); }),
        WindowCase("HOD", FNC_HOD, 15, 0, [](const double* w, int N, int) { return RankOfLast(w, N, true); }),
        WindowCase("LOD", FNC_LOD, 15, 0, [](const double* w, int N, int) { return RankOfLast(w, N, false); }),
        CumulativeCase("SUM(X,0)", FNC_SUM, [](const double* w, int N, int) { return Sum(w, N); }),
        CumulativeCase("COUNT(X,0)", FNC_COUNT, [](const double* w, int N, int) {
            return static_cast<double>(std::count_if(w, w + N, [](double v) { return v != 0; }));
        }),
        CumulativeCase("HHV(X,0)", FNC_HHV, [](const double* w, int N, int) { return Highest(w, N); }),
        CumulativeCase("LLV(X,0)", FNC_LLV, [](const double* w, int N, int) { return Lowest(w, N); }),
        CumulativeCase("HHVBARS(X,0)", FNC_HHVBARS, [](const double* w, int N, int) { return BarsSince(w, N, true, true); }),
        CumulativeCase("LLVBARS(X,0)", FNC_LLVBARS, [](const double* w, int N, int) { return BarsSince(w, N, false, true); }),
        CumulativeCase("HOD(X,0)", FNC_HOD, [](const double* w, int N, int) { return RankOfLast(w, N, true); }),
        CumulativeCase("LOD(X,0)", FNC_LOD, [](const double* w, int N, int) { return RankOfLast(w, N, false); }),
        VariableCase("COUNT(X,N)", FNC_COUNT, 0.5, [](const double* w, int N) {
            return static_cast<double>(std::count_if(w, w + N, [](double v) { return v != 0; }));
        }),
        VariableCase("SUM(X,N)", FNC_SUM, 0.5, Sum),
        VariableCase("HHV(X,N)", FNC_HHV, 0.5, Highest),
        VariableCase("LLV(X,N)", FNC_LLV, 0.5, Lowest),
    };

    // HHV and LLV with a window: the first bars hold the extreme of what is there.
    for (const bool high : {true, false}) {
        cases.push_back({high ? "HHV" : "LLV", 0,
                         [high](const tagINPUTS& in) { return SeriesNum(in, high ? FNC_HHV : FNC_LLV, 10.0f); },
                         [high](const tagINPUTS& in, Series& ref) {
                             const Series x = Widen(in.x);
                             for (int k = kFirst; k < kBars; ++k) {
                                 const int from = std::max(kFirst, k - 9);
                                 ref[static_cast<size_t>(k)] = high ? Highest(&x[static_cast<size_t>(from)], k - from + 1)
                                                                    : Lowest(&x[static_cast<size_t>(from)], k - from + 1);
                             }
                             return kFirst;
                         }});
    }
    cases.push_back({"EMA", 2e-5, [](const tagINPUTS& in) { return SeriesNum(in, FNC_EMA, 12.0f); },
                     [](const tagINPUTS& in, Series& ref) {
                         ref[kFirst] = in.x[kFirst];
                         for (int k = kFirst + 1; k < kBars; ++k)
                             ref[static_cast<size_t>(k)] = (2.0 * in.x[static_cast<size_t>(k)] + 11.0 * ref[static_cast<size_t>(k - 1)]) / 13.0;
                         return kFirst;
                     }});
    cases.push_back({"REF", 0, [](const tagINPUTS& in) { return SeriesNum(in, FNC_REF, 3.0f); },
                     [](const tagINPUTS& in, Series& ref) {
                         for (int k = kFirst + 3; k < kBars; ++k)
                             ref[static_cast<size_t>(k)] = in.x[static_cast<size_t>(k - 3)];
                         return kFirst + 3;
                     }});
    cases.push_back({"CROSS", 0, [](const tagINPUTS& in) { return SeriesNum(in, FNC_CROSS, 15.0f); },
                     [](const tagINPUTS& in, Series& ref) {
                         ref[kFirst] = 0;
                         for (int k = kFirst + 1; k < kBars; ++k)
                             ref[static_cast<size_t>(k)] = in.x[static_cast<size_t>(k - 1)] < 15 && in.x[static_cast<size_t>(k)] >= 15;
                         return kFirst;
                     }});
    for (const int id : {FNC_RELATE, FNC_COVAR, FNC_BETA2}) {
        cases.push_back({id == FNC_RELATE ? "RELATE" : id == FNC_COVAR ? "COVAR" : "BETA2", kSingle,
                         [id](const tagINPUTS& in) {
                             return CKernelBlock(kBars).Id(id).X(in.x, kFirst).Y(in.y, 0).NumZ(20.0f).Run(CalcPairKernel);
                         },
                         [id](const tagINPUTS& in, Series& ref) {
                             const Series x = Widen(in.x), y = Widen(in.y);
                             for (int j = kFirst + 19; j < kBars; ++j) {
                                 const double* a = &x[static_cast<size_t>(j - 19)];
                                 const double* b = &y[static_cast<size_t>(j - 19)];
                                 const double c = Covariance(a, b, 20);
                                 ref[static_cast<size_t>(j)] = id == FNC_COVAR ? c
                                     : id == FNC_BETA2 ? c / Covariance(b, b, 20)
                                     : c / std::sqrt(Covariance(a, a, 20) * Covariance(b, b, 20));
                             }
                             return kFirst + 19;
                         }});
    }
    cases.push_back({"SMA", 2e-5,
                     [](const tagINPUTS& in) {
                         return CKernelBlock(kBars).Id(FNC_SMA).X(in.x, kFirst).NumY(10.0f).NumZ(3.0f).Run(CalcSeriesNumNumKernel);
                     },
                     [](const tagINPUTS& in, Series& ref) {
                         ref[kFirst] = in.x[kFirst];
                         for (int k = kFirst + 1; k < kBars; ++k)
                             ref[static_cast<size_t>(k)] = (3.0 * in.x[static_cast<size_t>(k)] + 7.0 * ref[static_cast<size_t>(k - 1)]) / 10.0;
                         return kFirst + 1;
                     }});
    // Short periods scan each window, long ones keep a queue of candidates.
    for (const int period : {10, 60}) {
        cases.push_back({period == 10 ? "SAR(10,2,20)" : "SAR(60,2,20)", 1e-4,
                         [period](const tagINPUTS& in) {
                             return CKernelBlock(kBars).Id(FNC_SAR).Bars(in.bars).NumX(static_cast<float>(period)).NumY(2.0f).NumZ(20.0f).Run(CalcThreeNumKernel);
                         },
                         [period](const tagINPUTS& in, Series& ref) {
                             const auto& b = in.bars;
                             const int N = period;
                             auto hh = [&](int i) { double m = b[static_cast<size_t>(i)].fHigh; for (int j = i - N + 1; j <= i; ++j) m = std::max<double>(m, b[static_cast<size_t>(j)].fHigh); return m; };
                             auto ll = [&](int i) { double m = b[static_cast<size_t>(i)].fLow; for (int j = i - N + 1; j <= i; ++j) m = std::min<double>(m, b[static_cast<size_t>(j)].fLow); return m; };
                             bool up = double(b[N].fHigh) + b[N].fLow > double(b[N - 1].fHigh) + b[N - 1].fLow;
                             double factor = 0.02;
                             ref[N] = up ? ll(N - 1) : hh(N - 1);
                             for (int i = N; i < kBars - 1; ++i) {
                                 const auto& bar = b[static_cast<size_t>(i)];
                                 const auto& next = b[static_cast<size_t>(i + 1)];
                                 if (up && bar.fLow > ref[static_cast<size_t>(i)]) {
                                     if (hh(i) < next.fHigh) factor = std::min(factor + 0.02, 0.2);
                                     ref[static_cast<size_t>(i + 1)] = ref[static_cast<size_t>(i)] + (hh(i) - ref[static_cast<size_t>(i)]) * factor;
                                 } else if (!up && bar.fHigh < ref[static_cast<size_t>(i)]) {
                                     if (ll(i) > next.fLow) factor = std::min(factor + 0.02, 0.2);
                                     ref[static_cast<size_t>(i + 1)] = ref[static_cast<size_t>(i)] + (ll(i) - ref[static_cast<size_t>(i)]) * factor;
                                 } else {
                                     ref[static_cast<size_t>(i + 1)] = up ? hh(i) : ll(i);
                                     up = !up;
                                     factor = 0.02;
                                 }
                             }
                             return N;
                         }});
    }
    return cases;
}

TEST(KernelReference, EveryKernelMatchesANaiveDoubleComputation)
{
    const tagINPUTS inputs;
    for (const tagREFERENCE_CASE& c : Cases()) {
        SCOPED_TRACE(c.pszName);
        Series ref(kBars, std::nan(""));
        const int expectedFirst = c.reference(inputs, ref);
        const tagKERNEL_RUN run = c.kernel(inputs);
        ASSERT_EQ(run.first, expectedFirst);
        int mismatches = 0;
        for (int k = expectedFirst; k < kBars && mismatches < 3; ++k) {
            const double want = ref[static_cast<size_t>(k)];
            const double got = run.out[static_cast<size_t>(k)];
            if (!(std::fabs(got - want) <= c.tolerance * std::max(1.0, std::fabs(want)))) {
                ADD_FAILURE() << "bar " << k << ": " << got << " against " << want;
                ++mismatches;
            }
        }
    }
}

}  // namespace
