// The series kernels over 2,000 securities x 2,500 day bars: MA(C,20), EMA(C,12), STD(C,20),
// HHV(H,20), SAR(10,2,20), CROSS(MA(C,5),MA(C,20)) and the chip distribution's COST(50) and
// WINNER(C), each in turn with a plain C++ loop computing the same values in the same way, and
// the ratio of the medians of the two. The loops are what the kernels would cost without their argument block,
// checks and dispatch.
#include <benchmark/benchmark.h>

#include "MedianRatioReporter.h"
#include "PairedRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "BaseObject/FinanceData.h"
#include "BaseObject/Stk.h"
#include "Wfl/FncIds.h"
#include "Wfl/MovingCost.h"
#include "Wfl/SeriesKernels.h"
#include "Wfl/SeriesNumKernel.h"
#include "Wfl/TwoSeriesKernel.h"

namespace {

// The trailing windows below assume far more than 20 bars, and LoopChip also needs kBars to be no
// smaller than its grid, because g_Scratch has one slot per bar.
constexpr int kStocks = 2000;
constexpr int kBars = 2500;
constexpr float kCapital = 200000;  // lots: a day's turnover of about 0.15 %

// The outer index is the security and the inner one the bar. Closes, highs and averages are kept
// apart from the bars because most kernels read a plain float array, while SAR, COST and WINNER
// read whole bars.
struct tagMARKET {
    std::vector<std::vector<tagHISDATA>> bars;
    std::vector<std::vector<float>> closes;
    std::vector<std::vector<float>> highs;
    std::vector<std::vector<float>> ma5;
    std::vector<std::vector<float>> ma20;
};

// Random walks around 50 with highs and lows about the open and close.
const tagMARKET& Market()
{
    // Built once, on the first call. The fixed seed gives every run the same bars.
    static const tagMARKET market = [] {
        tagMARKET m;
        std::mt19937 random(20240101);
        std::uniform_real_distribution<float> move(-0.5f, 0.5f);
        std::uniform_real_distribution<float> reach(0.0f, 0.4f);
        std::uniform_real_distribution<float> volume(10000.0f, 50000.0f);
        m.bars.resize(kStocks);
        m.closes.resize(kStocks);
        m.highs.resize(kStocks);
        m.ma5.resize(kStocks);
        m.ma20.resize(kStocks);
        for (int s = 0; s < kStocks; ++s) {
            float close = 50.0f;
            auto& bars = m.bars[static_cast<size_t>(s)];
            bars.resize(kBars);
            for (tagHISDATA& b : bars) {
                b = {};
                // The open stays within 0.1 of the last close, since the move of at most 0.5 is
                // scaled by 0.2. The floor of 1.0 on the close keeps the walk positive.
                b.fOpen = close + move(random) * 0.2f;
                b.fClose = std::max(1.0f, b.fOpen + move(random));
                b.fHigh = std::max(b.fOpen, b.fClose) + reach(random);
                b.fLow = std::min(b.fOpen, b.fClose) - reach(random);
                b.fVolume = volume(random);
                close = b.fClose;
            }
            for (const tagHISDATA& b : bars) {
                m.closes[static_cast<size_t>(s)].push_back(b.fClose);
                m.highs[static_cast<size_t>(s)].push_back(b.fHigh);
            }
            // A rolling sum in double gives both averages. It is divided by n from the first bar
            // on, so the first n - 1 values are too small: with closes of 50, ma20[0] is 2.5.
            // Users must start at index 4 for ma5 and 19 for ma20.
            for (auto* ma : {&m.ma5, &m.ma20}) {
                const int n = ma == &m.ma5 ? 5 : 20;
                std::vector<float>& out = (*ma)[static_cast<size_t>(s)];
                out.assign(kBars, 0.0f);
                double sum = 0;
                for (int k = 0; k < kBars; ++k) {
                    sum += m.closes[static_cast<size_t>(s)][static_cast<size_t>(k)];
                    if (k >= n)
                        sum -= m.closes[static_cast<size_t>(s)][static_cast<size_t>(k - n)];
                    out[static_cast<size_t>(k)] = static_cast<float>(sum / n);
                }
            }
        }
        return m;
    }();
    return market;
}

// Kernels and loops all write into these two buffers, each security over the one before, so passes
// must not run in parallel.
std::vector<float> g_Out(kBars);
std::vector<float> g_Scratch(kBars);

// The number goes in by address, as a one-element Y. It points at the parameter v, so the block is
// good only until this call returns.
int SeriesNum(int id, const std::vector<float>& x, float v)
{
    tagFNC_CALC calc;
    calc.nBarCount = kBars;
    calc.nFuncId = id;
    calc.pX = x.data();
    calc.nFirst = 0;
    calc.pY = &v;
    calc.pOut = g_Out.data();
    return CalcSeriesNumKernel(&calc);
}

// A pass of body over every security.
template <typename Body>
auto MarketPass(Body body)
{
    // The body is captured by value because the pass runs long after MarketPass has returned.
    return [body] {
        const tagMARKET& m = Market();
        for (int s = 0; s < kStocks; ++s)
            benchmark::DoNotOptimize(body(m, static_cast<size_t>(s)));
        // Makes the stores into g_Out count as observed, so the compiler cannot drop them as
        // unused.
        benchmark::ClobberMemory();
    };
}

auto KernelMa()
{
    return MarketPass([](const tagMARKET& m, size_t s) { return SeriesNum(FNC_MA, m.closes[s], 20); });
}

// Index 19 holds the first full window and the slots before it are left alone. After that one
// value leaves and one enters: at k = 20, x[0] goes out and x[20] comes in.
auto LoopMa()
{
    return MarketPass([](const tagMARKET& m, size_t s) {
        const float* x = m.closes[s].data();
        double sum = 0;
        for (int k = 0; k < 20; ++k)
            sum += x[k];
        g_Out[19] = static_cast<float>(sum / 20);
        for (int k = 20; k < kBars; ++k) {
            sum = (sum - x[k - 20]) + x[k];
            g_Out[static_cast<size_t>(k)] = static_cast<float>(sum / 20);
        }
        return g_Out[kBars - 1];
    });
}

auto KernelEma()
{
    return MarketPass([](const tagMARKET& m, size_t s) { return SeriesNum(FNC_EMA, m.closes[s], 12); });
}

// The weight is 2 / (12 + 1), seeded with the first close. A previous value of 50 and a close of
// 63 give (126 + 550) / 13 = 52. Each bar needs the one before it, so the order of the loop
// matters.
auto LoopEma()
{
    return MarketPass([](const tagMARKET& m, size_t s) {
        const float* x = m.closes[s].data();
        g_Out[0] = x[0];
        for (int k = 1; k < kBars; ++k)
            g_Out[static_cast<size_t>(k)] = (2.0f * x[k] + 11.0f * g_Out[static_cast<size_t>(k - 1)]) / 13.0f;
        return g_Out[kBars - 1];
    });
}

auto KernelStd()
{
    return MarketPass([](const tagMARKET& m, size_t s) { return SeriesNum(FNC_STD, m.closes[s], 20); });
}

// Each window is read twice, first for its mean and then for the squared distances from it. The
// divisor 19 makes it the sample deviation of 20 values.
auto LoopStd()
{
    return MarketPass([](const tagMARKET& m, size_t s) {
        const float* x = m.closes[s].data();
        for (int k = 19; k < kBars; ++k) {
            double sum = 0;
            for (int i = k - 19; i <= k; ++i)
                sum += x[i];
            const double mean = sum / 20;
            double q = 0;
            for (int i = k - 19; i <= k; ++i)
                q += (x[i] - mean) * (x[i] - mean);
            g_Out[static_cast<size_t>(k)] = static_cast<float>(std::sqrt(q / 19));
        }
        return g_Out[kBars - 1];
    });
}

auto KernelHhv()
{
    return MarketPass([](const tagMARKET& m, size_t s) { return SeriesNum(FNC_HHV, m.highs[s], 20); });
}

// The window is cut at the start of the history, so every bar gets a value: bar 5 takes the
// highest of bars 0 to 5.
auto LoopHhv()
{
    return MarketPass([](const tagMARKET& m, size_t s) {
        const float* x = m.highs[s].data();
        for (int k = 0; k < kBars; ++k)
            g_Out[static_cast<size_t>(k)] = *std::max_element(x + std::max(0, k - 19), x + k + 1);
        return g_Out[kBars - 1];
    });
}

auto KernelSar()
{
    return MarketPass([](const tagMARKET& m, size_t s) {
        // Passed by address, so they must outlive the kernel call. LoopSar writes the same step
        // and limit as 0.02 and 0.2.
        const float period = 10, step = 2, limit = 20;
        tagFNC_CALC calc;
        calc.nBarCount = kBars;
        calc.pBars = m.bars[s].data();
        calc.nFuncId = FNC_SAR;
        calc.pX = &period;
        calc.pY = &step;
        calc.pZ = &limit;
        calc.pOut = g_Out.data();
        return CalcThreeNumKernel(&calc);
    });
}

auto LoopSar()
{
    return MarketPass([](const tagMARKET& m, size_t s) {
        const tagHISDATA* b = m.bars[s].data();
        const int n = 10;
        // Highest highs and lowest lows of the ten bars ending at i, valid from index 9. The lows
        // borrow g_Out as working space, since only the final sar is returned.
        float* hh = g_Scratch.data();
        std::vector<float>& ll = g_Out;
        for (int i = n - 1; i < kBars; ++i) {
            float hi = b[i].fHigh;
            float lo = b[i].fLow;
            for (int j = i - n + 1; j < i; ++j) {
                hi = std::max(hi, b[j].fHigh);
                lo = std::min(lo, b[j].fLow);
            }
            hh[i] = hi;
            ll[static_cast<size_t>(i)] = lo;
        }
        // The first direction comes from the midpoints of bars 9 and 10. A rising start puts sar
        // at the lowest low of the first ten bars, a falling one at their highest high.
        bool up = b[n].fHigh + b[n].fLow > b[n - 1].fHigh + b[n - 1].fLow;
        float factor = 0.02f;
        float sar = up ? ll[n - 1] : hh[n - 1];
        // Stops one bar early because each step reads bar i + 1 and produces the sar for it.
        for (int i = n; i < kBars - 1; ++i) {
            const float ext = up ? hh[i] : ll[static_cast<size_t>(i)];
            if (up ? b[i].fLow > sar : b[i].fHigh < sar) {
                // The factor grows only when the next bar passes the window's extreme, up to 0.2.
                // With sar 48, ext 50 and factor 0.04, sar moves to 48.08.
                if (up ? ext < b[i + 1].fHigh : ext > b[i + 1].fLow)
                    factor = std::min(factor + 0.02f, 0.2f);
                sar += (ext - sar) * factor;
            } else {
                // The trend is broken. ext was still chosen for the old direction, so sar jumps to
                // the extreme of the trend that ended.
                sar = ext;
                up = !up;
                factor = 0.02f;
            }
        }
        return sar;
    });
}

auto KernelCross()
{
    return MarketPass([](const tagMARKET& m, size_t s) {
        tagFNC_CALC calc;
        calc.nBarCount = kBars;
        calc.nFuncId = FNC_CROSS;
        calc.pX = m.ma5[s].data();
        // The first index where each average covers a full window.
        calc.nFirst = 4;
        calc.pY = m.ma20[s].data();
        calc.nFirstY = 19;
        calc.pOut = g_Out.data();
        return CalcTwoSeriesKernel(&calc);
    });
}

auto LoopCross()
{
    return MarketPass([](const tagMARKET& m, size_t s) {
        const float* a = m.ma5[s].data();
        const float* b = m.ma20[s].data();
        // Bar 19 has no earlier pair of full averages to compare, so it cannot be a cross.
        g_Out[19] = 0;
        // Strictly below before, at or above now: 49.9 then 50.1 against a flat 50 gives 1, while
        // 50 then 50.1 gives 0.
        for (int k = 20; k < kBars; ++k)
            g_Out[static_cast<size_t>(k)] = (a[k - 1] < b[k - 1] && a[k] >= b[k]) ? 1.0f : 0.0f;
        return g_Out[kBars - 1];
    });
}

// COST(50) or WINNER(C) through the runner's distribution object.
float KernelChip(const tagMARKET& m, size_t s, int id)
{
    // One security object serves all the bar histories, so they share the same capital.
    static const std::shared_ptr<CStk> stk = [] {
        auto made = std::make_shared<CStk>();
        tagFINANCE_DATA finance{};
        finance.fValue[kFinanceFloatShares - 1] = kCapital;
        made->SetFinance(finance);
        return made;
    }();
    static CMovingCost cost;
    const float percent = 50;
    tagFNC_CALC calc;
    calc.nBarCount = kBars;
    calc.pBars = m.bars[s].data();
    calc.nFuncId = id;
    // COST takes a single number and WINNER a whole series of closes. The last argument of
    // CalcFormula is true in the series case.
    calc.pX = id == FNC_COST ? &percent : m.closes[s].data();
    calc.nFirst = 0;
    calc.pOut = g_Out.data();
    cost.CalcFormula(&calc, stk, id != FNC_COST);
    return g_Out[kBars - 1];
}

// The same distribution by hand: a 500-row grid over the bars' span, each bar decaying the
// occupied rows by its turnover and spreading it evenly over its own rows, then the query.
float LoopChip(const tagMARKET& m, size_t s, bool cost)
{
    const tagHISDATA* b = m.bars[s].data();
    float low = b[0].fLow, high = b[0].fHigh;
    for (int i = 1; i < kBars; ++i) {
        low = std::min(low, b[i].fLow);
        high = std::max(high, b[i].fHigh);
    }
    // A span of 20 gives a step of about 0.04, a span of 2 the floor of 0.01 and 202 rows. The
    // floor also prevents a division by zero on a flat history. There are never more than 501
    // rows, which fit in g_Scratch.
    const double step = std::max((static_cast<double>(high) - low) / 499, 0.01);
    const int rows = static_cast<int>((high - low) / step + 2);
    float* w = g_Scratch.data();
    std::fill(w, w + rows, 0.0f);
    float total = 0;
    // An empty range, set by the first bar.
    int lowest = rows - 1, highest = 0;
    for (int i = 0; i < kBars; ++i) {
        // Adding 0.9 before truncating nearly rounds up: 3.05 becomes 3 and 3.2 becomes 4. Capping
        // r at the last row leaves at least one row for the clamp of n.
        const int r = std::min(static_cast<int>((b[i].fLow - low) / step + 0.9), rows - 1);
        const int n = std::clamp(static_cast<int>((b[i].fHigh - b[i].fLow) / step + 1), 1, rows - r);
        // A volume of 30,000 gives 0.0015.
        float e = b[i].fVolume / (kCapital * 100);
        e = e > 1 ? 0.99f : e;
        // Decay comes before the range widens, because rows outside it are still zero. Scaling
        // total by the same factor keeps it equal to the sum of the rows without adding them up
        // again.
        if (i > 0) {
            for (int k = lowest; k <= highest; ++k)
                w[k] *= 1 - e;
            total *= 1 - e;
        }
        lowest = std::min(lowest, r);
        highest = std::max(highest, r + n - 1);
        for (int k = r; k < r + n; ++k)
            w[k] += e / static_cast<float>(n);
        total += e;
        float sum = 0;
        if (cost) {
            const float c = 0.5f * total;
            // Used if rounding keeps the running sum from ever passing c.
            double d = highest + 1;
            for (int k = lowest; k <= highest; ++k) {
                sum += w[k];
                if (sum > c) {
                    // Steps back into the row by the share that overshot. Weights 1, 2, 1 in rows
                    // 10 to 12 give c = 2 and a sum of 3 at row 11, so d = 10.5. w[k] cannot be
                    // zero here, as it has just lifted the sum over c.
                    d = k - (sum - c) / w[k];
                    break;
                }
            }
            g_Out[static_cast<size_t>(i)] = static_cast<float>(low + step * d);
        } else {
            // The close as a fractional row; the row it falls in counts whole.
            const double at = (m.closes[s][static_cast<size_t>(i)] - low) / step;
            for (int k = lowest; k <= std::min(static_cast<int>(at), highest); ++k)
                sum += w[k];
            // A full 1 is kept for a close at or above the highest occupied row; below that the
            // share is capped at 0.99999.
            g_Out[static_cast<size_t>(i)] = at >= highest ? 1.0f : std::min(sum / total, 0.99999f);
        }
    }
    return g_Out[kBars - 1];
}

auto KernelCost()
{
    return MarketPass([](const tagMARKET& m, size_t s) { return KernelChip(m, s, FNC_COST); });
}

auto LoopCost()
{
    return MarketPass([](const tagMARKET& m, size_t s) { return LoopChip(m, s, true); });
}

auto KernelWinner()
{
    return MarketPass([](const tagMARKET& m, size_t s) { return KernelChip(m, s, FNC_WINNER); });
}

auto LoopWinner()
{
    return MarketPass([](const tagMARKET& m, size_t s) { return LoopChip(m, s, false); });
}

// Each kernel and its loop in turn.
template <typename Kernel, typename Loop>
void RegisterPair(const char* name, Kernel kernel, Loop loop)
{
    benchmark::RegisterBenchmark(name, [kernel, loop](benchmark::State& state) { bench::RunPaired(state, kernel, loop); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

}  // namespace

int main(int argc, char** argv)
{
    // Builds the data now, so that its cost does not fall into the first measured pass.
    Market();
    RegisterPair("MA", KernelMa(), LoopMa());
    RegisterPair("EMA", KernelEma(), LoopEma());
    RegisterPair("STD", KernelStd(), LoopStd());
    RegisterPair("HHV", KernelHhv(), LoopHhv());
    RegisterPair("SAR", KernelSar(), LoopSar());
    RegisterPair("CROSS", KernelCross(), LoopCross());
    RegisterPair("COST", KernelCost(), LoopCost());
    RegisterPair("WINNER", KernelWinner(), LoopWinner());
    char note[160];
    std::snprintf(note, sizeof(note), "(kernel time over plain loop time, %d x %d bars; goal for COST and WINNER: at most 1.5)",
                  kStocks, kBars);
    return bench::RunBenchmarksWithRatios(argc, argv, note);
}
