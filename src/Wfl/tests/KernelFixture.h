// Test helpers: run one kernel over owned arrays and collect its output and first valid index.
#pragma once

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "Wfl/FncCalc.h"

// The output starts as NaN, so an item the kernel should have written stands out.
struct tagKERNEL_RUN {
    int first = -1;
    std::vector<float> out;
};

using KernelFn = int (*)(tagFNC_CALC*);

class CKernelBlock {
public:
    explicit CKernelBlock(int n)
        : m_Out(static_cast<size_t>(n), std::numeric_limits<float>::quiet_NaN())
    {
        m_Calc.nBarCount = n;
        m_Calc.pOut = m_Out.data();
    }
    CKernelBlock& Id(int id) { m_Calc.nFuncId = id; return *this; }
    CKernelBlock& X(const std::vector<float>& v, int first) { m_Calc.pX = v.data(); m_Calc.nFirst = first; return *this; }
    CKernelBlock& Y(const std::vector<float>& v, int first) { m_Calc.pY = v.data(); m_Calc.nFirstY = first; return *this; }
    CKernelBlock& Z(const std::vector<float>& v, int first) { m_Calc.pZ = v.data(); m_Calc.nFirstZ = first; return *this; }
    CKernelBlock& W(const std::vector<float>& v) { m_Calc.pW = v.data(); return *this; }
    CKernelBlock& NumX(float v) { m_fX = v; m_Calc.pX = &m_fX; return *this; }
    CKernelBlock& NumY(float v) { m_fY = v; m_Calc.pY = &m_fY; return *this; }
    CKernelBlock& NumZ(float v) { m_fZ = v; m_Calc.pZ = &m_fZ; return *this; }
    CKernelBlock& First(int first) { m_Calc.nFirst = first; return *this; }
    CKernelBlock& Bars(const std::vector<tagHISDATA>& bars) { m_Calc.pBars = bars.data(); return *this; }
    std::vector<float>& Out() { return m_Out; }
    tagFNC_CALC& Calc() { return m_Calc; }

    tagKERNEL_RUN Run(KernelFn kernel)
    {
        tagKERNEL_RUN run;
        run.first = kernel(&m_Calc);
        run.out = m_Out;
        return run;
    }

private:
    std::vector<float> m_Out;
    tagFNC_CALC m_Calc;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    float m_fZ = 0.0f;
};

inline std::vector<float> RandomSeries(int n, unsigned seed, float lo = 10.0f, float hi = 20.0f)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> dist(lo, hi);
    std::vector<float> v(static_cast<size_t>(n));
    for (float& x : v)
        x = dist(gen);
    return v;
}

// Bars of a random walk: open near the previous close, high and low around open and close.
inline std::vector<tagHISDATA> RandomBars(int n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> move(-0.5f, 0.5f);
    std::uniform_real_distribution<float> reach(0.0f, 0.4f);
    std::vector<tagHISDATA> bars(static_cast<size_t>(n));
    float close = 50.0f;
    for (int i = 0; i < n; ++i) {
        tagHISDATA& b = bars[static_cast<size_t>(i)];
        b = {};
        b.time = 1700000000 + i * 86400;
        b.fOpen = close + move(gen) * 0.2f;
        b.fClose = b.fOpen + move(gen);
        b.fHigh = std::max(b.fOpen, b.fClose) + reach(gen);
        b.fLow = std::min(b.fOpen, b.fClose) - reach(gen);
        b.fVolume = 1000.0f;
        close = b.fClose;
    }
    return bars;
}

inline tagHISDATA Bar(float open, float high, float low, float close)
{
    tagHISDATA b = {};
    b.fOpen = open;
    b.fHigh = high;
    b.fLow = low;
    b.fClose = close;
    return b;
}
