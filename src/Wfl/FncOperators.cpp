#include "Wfl/FncOperators.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Wfl/FncInstr.h"
#include "Wfl/FncValues.h"
#include "platform/base/CodePage.h"

namespace {

constexpr float kMinDivisor = 0.000001f;

// Calls fn with the element function of the operator, so that loops pick it once.
template <typename Fn>
void WithOperator(int code, Fn&& fn)
{
    switch (code) {
    case OP_ADD: fn([](float a, float b) { return a + b; }); break;
    case OP_SUB: fn([](float a, float b) { return FloatEquals(a, b) ? 0.0f : a - b; }); break;
    case OP_MUL: fn([](float a, float b) { return a * b; }); break;
    case OP_DIV: fn([](float a, float b) { return std::fabs(b) <= kMinDivisor ? 0.0f : a / b; }); break;
    case OP_EQ: fn([](float a, float b) { return FloatEquals(a, b) ? 1.0f : 0.0f; }); break;
    case OP_NE: fn([](float a, float b) { return FloatEquals(a, b) ? 0.0f : 1.0f; }); break;
    case OP_GT: fn([](float a, float b) { return !FloatEquals(a, b) && a > b ? 1.0f : 0.0f; }); break;
    case OP_GE: fn([](float a, float b) { return FloatEquals(a, b) || a > b ? 1.0f : 0.0f; }); break;
    case OP_LT: fn([](float a, float b) { return !FloatEquals(a, b) && a < b ? 1.0f : 0.0f; }); break;
    case OP_LE: fn([](float a, float b) { return FloatEquals(a, b) || a < b ? 1.0f : 0.0f; }); break;
    case OP_AND: fn([](float a, float b) { return IsTrueValue(a) && IsTrueValue(b) ? 1.0f : 0.0f; }); break;
    case OP_OR: fn([](float a, float b) { return IsTrueValue(a) || IsTrueValue(b) ? 1.0f : 0.0f; }); break;
    default: break;
    }
}

// Items first..end-1 of out become a op b, where a or b is one number (given as its address).
enum class Side { Series, Left, Right };

void Combine(int code, float* out, const float* a, const float* b, Side number, int first, int end)
{
    WithOperator(code, [&](auto op) {
        if (number == Side::Right) {
            const float y = *b;
            for (int i = first; i < end; ++i)
                out[i] = op(a[i], y);
        } else if (number == Side::Left) {
            const float x = *a;
            for (int i = first; i < end; ++i)
                out[i] = op(x, b[i]);
        } else {
            for (int i = first; i < end; ++i)
                out[i] = op(a[i], b[i]);
        }
    });
}

int UsableEnd(const CDataArray& series, int barCount)
{
    return series.GetData() != nullptr ? std::min(series.GetSize(), barCount) : 0;
}

bool IsValidSeries(const tagSTACK_SLOT& slot)
{
    return slot.pSeries != nullptr && slot.pSeries->GetFirstValid() >= 0 && slot.pSeries->GetData() != nullptr;
}

void MakeInvalidSeries(tagSTACK_SLOT& slot)
{
    if (slot.pSeries == nullptr)
        slot.pSeries = std::make_unique<CDataArray>();
    slot.pSeries->SetFirstValid(-1);
    slot.nKind = VT_SERIES;
}

void SeriesWithNumber(int code, tagSTACK_SLOT& left, const tagSTACK_SLOT& right, int barCount)
{
    if (!IsValidSeries(left)) {
        if (code == OP_OR) {
            left.nKind = VT_NUMBER;
            left.fValue = right.fValue;
        }
        return;
    }
    CDataArray& s = *left.pSeries;
    Combine(code, s.GetData(), s.GetData(), &right.fValue, Side::Right, s.GetFirstValid(), UsableEnd(s, barCount));
}

void NumberWithSeries(int code, tagSTACK_SLOT& left, tagSTACK_SLOT& right, int barCount)
{
    if (!IsValidSeries(right)) {
        if (code != OP_OR)
            MakeInvalidSeries(left);
        return;
    }
    CDataArray& s = *right.pSeries;
    Combine(code, s.GetData(), &left.fValue, s.GetData(), Side::Left, s.GetFirstValid(), UsableEnd(s, barCount));
    std::swap(left.pSeries, right.pSeries);
    left.nKind = VT_SERIES;
}

void SeriesWithSeries(int code, tagSTACK_SLOT& left, tagSTACK_SLOT& right, int barCount)
{
    const bool leftValid = IsValidSeries(left);
    const bool rightValid = IsValidSeries(right);
    if (!leftValid || !rightValid) {
        if (code != OP_OR)
            MakeInvalidSeries(left);
        else if (!leftValid && rightValid)
            std::swap(left.pSeries, right.pSeries);
        return;
    }
    CDataArray& a = *left.pSeries;
    const CDataArray& b = *right.pSeries;
    const int fa = a.GetFirstValid();
    const int fb = b.GetFirstValid();
    const int first = std::max(fa, fb);
    const int end = std::min(UsableEnd(a, barCount), UsableEnd(b, barCount));
    if (first >= end) {
        a.SetFirstValid(-1);
        return;
    }
    Combine(code, a.GetData(), a.GetData(), b.GetData(), Side::Series, first, end);
    a.SetFirstValid(first);
    if (code != OP_OR || fa == fb)
        return;
    // OR reaches back to the smaller first valid index with the truncated values of the one
    // operand that is valid there.
    const CDataArray& earlier = fa < fb ? a : b;
    for (int i = std::min(fa, fb); i < first; ++i)
        a[i] = std::trunc(earlier[i]);
    a.SetFirstValid(std::min(fa, fb));
}

// Texts compare by their stored (code page 950) bytes, as every text order of the program does.
void TextWithText(int code, tagSTACK_SLOT& left, const tagSTACK_SLOT& right)
{
    switch (code) {
    case OP_ADD:
        left.strText += right.strText;
        return;
    case OP_SUB:
        if (right.strText.empty())
            return;
        for (size_t at = left.strText.find(right.strText); at != std::string::npos;
             at = left.strText.find(right.strText, at))
            left.strText.erase(at, right.strText.size());
        return;
    case OP_EQ: case OP_NE: case OP_GT: case OP_GE: case OP_LT: case OP_LE: {
        const int order = Utf8ToCp950(left.strText).compare(Utf8ToCp950(right.strText));
        const bool holds = code == OP_EQ ? order == 0 : code == OP_NE ? order != 0 : code == OP_GT ? order > 0
                         : code == OP_GE ? order >= 0 : code == OP_LT ? order < 0 : order <= 0;
        left.fValue = holds ? 1.0f : 0.0f;
        left.nKind = VT_NUMBER;
        return;
    }
    default:
        return;
    }
}

}  // namespace

void CalcOperator(int code, tagSTACK_SLOT& left, tagSTACK_SLOT& right, int barCount)
{
    const int l = left.nKind;
    const int r = right.nKind;
    if (l == VT_NUMBER && r == VT_NUMBER) {
        const float a = left.fValue;
        const float b = right.fValue;
        WithOperator(code, [&](auto op) { left.fValue = op(a, b); });
    } else if (l == VT_SERIES && r == VT_NUMBER)
        SeriesWithNumber(code, left, right, barCount);
    else if (l == VT_NUMBER && r == VT_SERIES)
        NumberWithSeries(code, left, right, barCount);
    else if (l == VT_SERIES && r == VT_SERIES)
        SeriesWithSeries(code, left, right, barCount);
    else if (l == VT_TEXT && r == VT_TEXT)
        TextWithText(code, left, right);
}
