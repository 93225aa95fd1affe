/*
 * Computes the formula functions that need whole price bars: zigzag lines, their peaks and
 * troughs, hexagram codes and the SAR. The two kernel entry points check which arguments are
 * present, read them as single numbers and choose the calculation by nFuncId. A call they cannot
 * serve returns -1; Hexagrams and CalcSar otherwise return the index of the first bar with a full
 * result.
 */
#include <algorithm>
#include <vector>

#include "Wfl/FncIds.h"
#include "Wfl/FncValues.h"
#include "Wfl/KernelConst.h"
#include "Wfl/SeriesKernels.h"
#include "Wfl/ZigZag.h"

namespace {

constexpr int kHighLowSelector = 4;

bool HasBars(const tagFNC_CALC* calc)
{
    return calc->pBars != nullptr && calc->nBarCount > 0 && calc->pOut != nullptr;
}

// The price of selector 0 open, 1 high, 2 low, 3 close; 4 the lows, with the highs in highs.
void BuildPrices(const tagFNC_CALC& c, int selector, std::vector<float>& prices,
                 std::vector<float>& highs)
{
    // The selector indexes choice unchecked, so callers test it with IsPriceSelector first. highs
    // stays empty for selectors 0 to 3, which the callers turn into a null pointer for CalcZigZag.
    prices.resize(static_cast<std::size_t>(c.nBarCount));
    if (selector == kHighLowSelector)
        highs.resize(static_cast<std::size_t>(c.nBarCount));
    for (int i = 0; i < c.nBarCount; ++i) {
        const tagHISDATA& bar = c.pBars[i];
        const float open = bar.fOpen;
        const float high = bar.fHigh;
        const float low = bar.fLow;
        const float close = bar.fClose;
        const float choice[] = {open, high, low, close, low};
        prices[static_cast<std::size_t>(i)] = choice[selector];
        if (selector == kHighLowSelector)
            highs[static_cast<std::size_t>(i)] = high;
    }
}

// K-line hexagrams: the last three (six) bars' yang lines make a code; k selects the order.
int Hexagrams(const tagFNC_CALC& c, int order, bool sixLines)
{
    if (c.nBarCount < (sixLines ? 6 : 3))
        return -1;
    unsigned reg = 0;
    for (int i = 0; i < c.nBarCount; ++i) {
        const float open = c.pBars[i].fOpen;
        const float close = c.pBars[i].fClose;
        // A bar that closes where it opened counts as yang when it is the first bar or closes
        // above the previous close.
        const bool yang = close > open || (close == open && (i == 0 || close > c.pBars[i - 1].fClose));
        unsigned code;
        // A non-zero order puts the newest bar in the highest bit of the code, zero puts it in the
        // lowest. Yang, yin, yin from oldest to newest gives code 1 and value 7 in the first case,
        // code 4 and value 4 in the second.
        if (order != 0) {
            reg = (reg >> 1) | (yang ? 0x80u : 0u);
            code = sixLines ? (reg & 0xFCu) >> 2 : (reg & 0xE0u) >> 5;
        } else {
            reg = ((reg << 1) | (yang ? 1u : 0u)) & 0xFFu;
            code = sixLines ? reg & 0x3Fu : reg & 0x07u;
        }
        // Each group of three lines becomes a digit from 1 to 8, the low three bits giving the
        // tens: six yang lines are 63 and give 11, six yin lines give 88.
        const int value = sixLines ? static_cast<int>((8 - code % 8) * 10 + (8 - code / 8))
                                   : 8 - static_cast<int>(code);
        c.pOut[i] = static_cast<float>(value);
    }
    // Earlier bars were written too, with the lines they lack counted as yin, so only bars from
    // this index on are complete.
    return sixLines ? 5 : 2;
}

// The extreme of the period bars ending at each bar, from period - 1 on, in one pass: each
// window's candidates are kept in a queue of bar indexes whose values fall (rise).
template <bool kHigh>
void WindowExtreme(const tagHISDATA* bars, int n, int period, std::vector<float>& out)
{
    // One slot per bar is enough, as each index is pushed once and the head and tail never wrap
    // round.
    std::vector<int> queue(static_cast<std::size_t>(n));
    const auto value = [bars](int i) { return kHigh ? bars[i].fHigh : bars[i].fLow; };
    int head = 0;
    int tail = 0;
    for (int i = 0; i < n; ++i) {
        const float v = value(i);
        // A candidate no better than the new bar can go, because the new bar stays in the window
        // longer. For highs 5, 3, 4 and period 2, the 4 removes the 3, the 5 then expires, and the
        // results from the second bar on are 5 and 4.
        while (tail > head && (kHigh ? value(queue[static_cast<std::size_t>(tail - 1)]) <= v
                                     : value(queue[static_cast<std::size_t>(tail - 1)]) >= v))
            --tail;
        queue[static_cast<std::size_t>(tail++)] = i;
        // One step is enough, since at most one index leaves the window per bar; the bar just
        // pushed keeps the queue from running empty.
        if (queue[static_cast<std::size_t>(head)] <= i - period)
            ++head;
        if (i >= period - 1)
            out[static_cast<std::size_t>(i)] = value(queue[static_cast<std::size_t>(head)]);
    }
}

// Periods up to this scan each window: short branch-free loops beat the queues.
constexpr int kScannedPeriod = 48;

// Highest high and lowest low of the period bars ending at each bar, from period - 1 on.
void WindowExtremes(const tagHISDATA* bars, int n, int period, std::vector<float>& hh, std::vector<float>& ll)
{
    // Entries before period - 1 stay 0 and are not extremes; CalcSar starts reading at period - 1.
    hh.assign(static_cast<std::size_t>(n), 0.0f);
    ll.assign(static_cast<std::size_t>(n), 0.0f);
    if (period > kScannedPeriod) {
        WindowExtreme<true>(bars, n, period, hh);
        WindowExtreme<false>(bars, n, period, ll);
        return;
    }
    for (int i = period - 1; i < n; ++i) {
        float high = bars[i].fHigh;
        float low = bars[i].fLow;
        for (int j = i - period + 1; j < i; ++j) {
            high = std::max(high, bars[j].fHigh);
            low = std::min(low, bars[j].fLow);
        }
        hh[static_cast<std::size_t>(i)] = high;
        ll[static_cast<std::size_t>(i)] = low;
    }
}

bool IsPriceSelector(int k) { return k >= 0 && k <= kHighLowSelector; }

}  // namespace

int CalcSar(float* out, const tagHISDATA* bars, int n, int period, float step, float limit,
            float* turns)
{
    // The first direction compares bars period - 1 and period, so at least period + 1 bars are
    // needed. Otherwise neither out nor turns is written.
    if (period >= n || period <= 0)
        return period;
    std::vector<float> hh;
    std::vector<float> ll;
    WindowExtremes(bars, n, period, hh, ll);
    if (turns != nullptr)
        std::fill(turns, turns + n, 0.0f);
    const float stepFactor = step / 100.0f;
    const float maxFactor = limit / 100.0f;
    float factor = stepFactor;
    // The sum of high and low stands for the bar's middle; halving both sides would not change the
    // comparison.
    const float before = bars[period - 1].fHigh + bars[period - 1].fLow;
    const float now = bars[period].fHigh + bars[period].fLow;
    bool up = now > before && !FloatEquals(before, now);
    const auto at = [](const std::vector<float>& v, int i) { return v[static_cast<std::size_t>(i)]; };
    // The first value is the far side of the window before this bar: its lowest low when rising,
    // its highest high when falling.
    out[period] = up ? at(ll, period - 1) : at(hh, period - 1);
    if (turns != nullptr)
        turns[period] = up ? 1.0f : -1.0f;
    // Each pass writes the value of the following bar, hence the end at n - 2.
    for (int i = period; i <= n - 2; ++i) {
        const tagHISDATA& bar = bars[i];
        const tagHISDATA& next = bars[i + 1];
        const float lowNow = bar.fLow;
        const float highNow = bar.fHigh;
        // The trend holds only while the bar stays clear of the current value; touching it, within
        // FloatEquals, already reverses.
        if (up && lowNow > out[i] && !FloatEquals(out[i], lowNow)) {
            // The factor grows only when the next bar goes beyond the window's extreme. With step
            // 2 and limit 20 it runs 0.02, 0.04 and so on up to 0.20.
            if (at(hh, i) < next.fHigh)
                factor = std::min(factor + stepFactor, maxFactor);
            // Moves part of the way to the window's high: from 10 towards 12 with factor 0.04
            // gives 10.08.
            out[i + 1] = out[i] + (at(hh, i) - out[i]) * factor;
        } else if (!up && highNow < out[i] && !FloatEquals(out[i], highNow)) {
            if (at(ll, i) > next.fLow)
                factor = std::min(factor + stepFactor, maxFactor);
            out[i + 1] = out[i] + (at(ll, i) - out[i]) * factor;
        } else {
            // On a reversal the value jumps to the extreme of the trend that just ended. It must
            // be chosen before up is flipped, and the factor starts again from one step.
            out[i + 1] = up ? at(hh, i) : at(ll, i);
            up = !up;
            if (turns != nullptr)
                turns[i + 1] = up ? 1.0f : -1.0f;
            factor = stepFactor;
        }
    }
    return period;
}

int CalcPriceNumKernel(tagFNC_CALC* calc)
{
    if (calc == nullptr || calc->pX == nullptr || calc->pY == nullptr || calc->pZ != nullptr
        || !HasBars(calc))
        return -1;
    const tagFNC_CALC& c = *calc;
    const int k = IntArg(*c.pX);
    const float v = *c.pY;
    switch (c.nFuncId) {
    case FNC_ZIG: case FNC_FLATZIG: {
        // Written as a negated comparison so that a NaN is rejected too.
        if (!IsPriceSelector(k) || !(v > kFloatMin))
            return -1;
        std::vector<float> prices;
        std::vector<float> highs;
        BuildPrices(c, k, prices, highs);
        return CalcZigZag(c.pOut, prices.data(), highs.empty() ? nullptr : highs.data(), c.nBarCount,
                          0, v, false, c.nFuncId == FNC_FLATZIG, nullptr, nullptr);
    }
    case FNC_KGUA:
        // Here the first argument is the line order and a non-zero second one asks for six lines.
        return Hexagrams(c, k, IntArg(v) != 0);
    default:
        return -1;
    }
}

// The first and third arguments change meaning with the function: price selector and the m passed
// to CalcPeakTrough for peaks and troughs, window length and factor limit in percent for the SAR.
int CalcThreeNumKernel(tagFNC_CALC* calc)
{
    if (calc == nullptr || calc->pX == nullptr || calc->pY == nullptr || calc->pZ == nullptr
        || calc->pW != nullptr || !HasBars(calc))
        return -1;
    const tagFNC_CALC& c = *calc;
    const int k = IntArg(*c.pX);
    const int m = IntArg(*c.pZ);
    const float y = *c.pY;
    const float z = *c.pZ;
    switch (c.nFuncId) {
    case FNC_PEAK: case FNC_PEAKBARS: case FNC_TROUGH: case FNC_TROUGHBARS: {
        if (!IsPriceSelector(k) || !(y > kFloatMin) || m <= 0)
            return -1;
        std::vector<float> prices;
        std::vector<float> highs;
        BuildPrices(c, k, prices, highs);
        CPeakPointArray peaks;
        CPeakPointArray troughs;
        // No output line is passed, as only the collected turning points are wanted.
        CalcZigZag(nullptr, prices.data(), highs.empty() ? nullptr : highs.data(), c.nBarCount, 0,
                   y, false, false, &peaks, &troughs);
        return CalcPeakTrough(c.nFuncId, c.pOut, c.nBarCount, m, peaks, troughs);
    }
    case FNC_SAR: case FNC_SARTURN: {
        if (k <= 0 || !(y > kFloatMin) || !(z > kFloatMin) || k >= c.nBarCount)
            return -1;
        if (c.nFuncId == FNC_SAR)
            return CalcSar(c.pOut, c.pBars, c.nBarCount, k, y, z, nullptr);
        // CalcSar needs its own earlier values to go on, so they go to a scratch buffer while the
        // turn marks fill the output.
        std::vector<float> scratch(static_cast<std::size_t>(c.nBarCount));
        return CalcSar(scratch.data(), c.pBars, c.nBarCount, k, y, z, c.pOut);
    }
    default:
        return -1;
    }
}
