// The twelve operators of the language as element functions of two floats (WithOperator), and
// the items of an operator on two series or numbers read as one series (TOperatorItems), so that
// a kernel can take the operator into its own pass.
#pragma once

#include <cmath>

#include "Wfl/FncInstr.h"
#include "Wfl/FncValues.h"

// Calls fn with the element function of the operator, so that loops pick it once.
template <typename Fn>
void WithOperator(int code, Fn&& fn)
{
    constexpr float kMinDivisor = 0.000001f;
    switch (code) {
    case OP_ADD: fn([](float a, float b) { return a + b; }); break;
    case OP_SUB: fn([](float a, float b) { return FloatEquals(a, b) ? 0.0f : a - b; }); break;
    case OP_MUL: fn([](float a, float b) { return a * b; }); break;
    case OP_DIV: fn([](float a, float b) { return std::fabs(b) <= kMinDivisor ? 0.0f : a / b; }); break;
    // Comparisons combine their two tests without a branch: over prices they hold at random.
    case OP_EQ: fn([](float a, float b) { return static_cast<float>(FloatEquals(a, b)); }); break;
    case OP_NE: fn([](float a, float b) { return static_cast<float>(!FloatEquals(a, b)); }); break;
    case OP_GT: fn([](float a, float b) { return static_cast<float>(!FloatEquals(a, b) & (a > b)); }); break;
    case OP_GE: fn([](float a, float b) { return static_cast<float>(FloatEquals(a, b) | (a > b)); }); break;
    case OP_LT: fn([](float a, float b) { return static_cast<float>(!FloatEquals(a, b) & (a < b)); }); break;
    case OP_LE: fn([](float a, float b) { return static_cast<float>(FloatEquals(a, b) | (a < b)); }); break;
    case OP_AND: fn([](float a, float b) { return IsTrueValue(a) && IsTrueValue(b) ? 1.0f : 0.0f; }); break;
    case OP_OR: fn([](float a, float b) { return IsTrueValue(a) || IsTrueValue(b) ? 1.0f : 0.0f; }); break;
    default: break;
    }
}

template <typename A, typename B, typename Op>
struct TOperatorItems {
    A a;
    B b;
    Op op;
    float operator[](int k) const { return op(a[k], b[k]); }
};

// One operand of an operator taken into a kernel's pass: series items (stride 1 or a bar
// field's) or a number.
struct tagOPERAND_ITEMS {
    const float* p = nullptr;  // null: the number
    int stride = 1;
    float number = 0;
};
