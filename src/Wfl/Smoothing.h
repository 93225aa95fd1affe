// tagSMOOTHING: the recurrence of EMA and SMA, y = A x + B y' divided by D (0 while |A x + B y'|
// is within the guard G), its first result a copy of the first valid item. Each item waits on
// the one before, so a pass is bound by the division's latency; two independent smoothings run
// in one pass overlap (RunSmoothingPair) and give the same floats as two passes.
#pragma once

#include <algorithm>
#include <cmath>

#include "Wfl/KernelConst.h"

struct tagSMOOTHING {
    float fA = 0;
    float fB = 0;
    float fDivisor = 1;
    float fGuard = 0;
    int nFirst = 0;        // first valid item of the input: the first result copies it
    int nResultFirst = 0;  // first valid index of the result
};

// EMA(X, N): A = 2, B = N - 1, D = N + 1.
inline tagSMOOTHING EmaTerms(int N, int first)
{
    const float divisor = static_cast<float>(N + 1);
    return {2.0f, static_cast<float>(N - 1), divisor, divisor * kSmallGuard, first, first};
}

// SMA(X, N, M): A = M, B = N - M, D = N; its line starts one item after the input.
inline tagSMOOTHING SmaTerms(int N, int M, int first)
{
    const float n = static_cast<float>(N);
    const float m = static_cast<float>(M);
    return {m, n - m, n, n * kSmallGuard, first, first + 1};
}

inline float SmoothingStep(const tagSMOOTHING& s, float x, float previous)
{
    const float t = s.fA * x + s.fB * previous;
    return std::fabs(t) > s.fGuard ? t / s.fDivisor : 0.0f;
}

// The previous result is carried in a local: read back from out it would add a store's
// forwarding delay to every step of the chain.
template <typename X>
void RunSmoothing(const tagSMOOTHING& s, X x, float* out, int n)
{
    float previous = x[s.nFirst];
    out[s.nFirst] = previous;
    for (int k = s.nFirst + 1; k < n; ++k) {
        previous = SmoothingStep(s, x[k], previous);
        out[k] = previous;
    }
}

template <typename X, typename Y>
void RunSmoothingPair(const tagSMOOTHING& s, X x, float* out, const tagSMOOTHING& t, Y y, float* outY, int n)
{
    float previous = x[s.nFirst];
    float previousY = y[t.nFirst];
    out[s.nFirst] = previous;
    outY[t.nFirst] = previousY;
    const int both = std::max(s.nFirst, t.nFirst) + 1;
    for (int k = s.nFirst + 1; k < both && k < n; ++k) {
        previous = SmoothingStep(s, x[k], previous);
        out[k] = previous;
    }
    for (int k = t.nFirst + 1; k < both && k < n; ++k) {
        previousY = SmoothingStep(t, y[k], previousY);
        outY[k] = previousY;
    }
    for (int k = both; k < n; ++k) {
        previous = SmoothingStep(s, x[k], previous);
        previousY = SmoothingStep(t, y[k], previousY);
        out[k] = previous;
        outY[k] = previousY;
    }
}
