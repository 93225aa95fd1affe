#include "Wfl/FncOperators.h"

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <string>
#include <utility>

#include "Wfl/FncInstr.h"
#include "Wfl/FncValues.h"
#include "Wfl/OperatorItems.h"
#include "Wfl/SeriesItems.h"
#include "platform/base/CodePage.h"

namespace {

// Items first..end-1 of out become a op b; either side may be strided items or one number.
template <typename A, typename B>
void CombineItems(int code, float* out, A a, B b, int first, int end)
{
    WithOperator(code, [&](auto op) {
        for (int i = first; i < end; ++i)
            out[i] = op(a[i], b[i]);
    });
}

// A valid series operand as the loops read it: a slot's own series or its view.
struct tagOPERAND {
    const float* p;
    int stride;
    int first;
    int end;
};

int UsableEnd(const CDataArray& series, int barCount)
{
    return series.GetData() != nullptr ? std::min(series.GetSize(), barCount) : 0;
}

bool IsValidSeries(const tagSTACK_SLOT& slot)
{
    return slot.pView != nullptr
           || (slot.pSeries != nullptr && slot.pSeries->GetFirstValid() >= 0 && slot.pSeries->GetData() != nullptr);
}

tagOPERAND OperandOf(const tagSTACK_SLOT& slot, int barCount)
{
    if (slot.pView != nullptr)
        return {slot.pView, slot.nViewStride, slot.nViewFirst, barCount};
    const CDataArray& s = *slot.pSeries;
    return {s.GetData(), 1, s.GetFirstValid(), UsableEnd(s, barCount)};
}

// The slot's own series sized for a result in place of its view; null when it cannot be had.
float* OwnResult(tagSTACK_SLOT& slot, int barCount)
{
    if (slot.pSeries == nullptr)
        slot.pSeries = std::make_unique<CDataArray>();
    slot.pSeries->SetSize(barCount, -1);
    slot.pView = nullptr;
    return slot.pSeries->GetData();
}

void CombineSeries(int code, float* out, const tagOPERAND& a, const tagOPERAND& b, int first, int end)
{
    WithStridedItems(a.p, a.stride, [&](auto ia) {
        WithStridedItems(b.p, b.stride, [&](auto ib) { CombineItems(code, out, ia, ib, first, end); });
    });
}

void MakeInvalidSeries(tagSTACK_SLOT& slot)
{
    if (slot.pSeries == nullptr)
        slot.pSeries = std::make_unique<CDataArray>();
    slot.pSeries->SetFirstValid(-1);
    slot.pView = nullptr;
    slot.nKind = VT_SERIES;
}

// The left slot takes the right one's series, own or viewed.
void TakeSeries(tagSTACK_SLOT& left, tagSTACK_SLOT& right)
{
    std::swap(left.pSeries, right.pSeries);
    std::swap(left.pView, right.pView);
    std::swap(left.nViewStride, right.nViewStride);
    std::swap(left.nViewFirst, right.nViewFirst);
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
    const tagOPERAND a = OperandOf(left, barCount);
    float* out = left.pView != nullptr ? OwnResult(left, barCount) : left.pSeries->GetData();
    if (out == nullptr)
        return;
    WithStridedItems(a.p, a.stride, [&](auto ia) { CombineItems(code, out, ia, CNumberItems{right.fValue}, a.first, a.end); });
    left.pSeries->SetFirstValid(a.first);
}

void NumberWithSeries(int code, tagSTACK_SLOT& left, tagSTACK_SLOT& right, int barCount)
{
    if (!IsValidSeries(right)) {
        if (code != OP_OR)
            MakeInvalidSeries(left);
        return;
    }
    const tagOPERAND b = OperandOf(right, barCount);
    const CNumberItems x{left.fValue};
    if (right.pView != nullptr) {
        float* out = OwnResult(left, barCount);
        if (out == nullptr)
            return;
        WithStridedItems(b.p, b.stride, [&](auto ib) { CombineItems(code, out, x, ib, b.first, b.end); });
        left.pSeries->SetFirstValid(b.first);
    } else {
        float* out = right.pSeries->GetData();
        CombineItems(code, out, x, TStridedItems<1>{out}, b.first, b.end);
        std::swap(left.pSeries, right.pSeries);
    }
    left.nKind = VT_SERIES;
}

// Where a result of two series goes: the left slot's own series in place, else (a view on the
// left) the right one's own series of the same size, swapped over, else a fresh own series.
float* SeriesResult(tagSTACK_SLOT& left, tagSTACK_SLOT& right, int barCount)
{
    if (left.pView == nullptr)
        return left.pSeries->GetData();
    if (right.pView == nullptr && right.pSeries->GetSize() == barCount) {
        std::swap(left.pSeries, right.pSeries);
        left.pView = nullptr;
        return left.pSeries->GetData();
    }
    return OwnResult(left, barCount);
}

void SeriesWithSeries(int code, tagSTACK_SLOT& left, tagSTACK_SLOT& right, int barCount)
{
    const bool leftValid = IsValidSeries(left);
    const bool rightValid = IsValidSeries(right);
    if (!leftValid || !rightValid) {
        if (code != OP_OR)
            MakeInvalidSeries(left);
        else if (!leftValid && rightValid)
            TakeSeries(left, right);
        return;
    }
    const tagOPERAND a = OperandOf(left, barCount);
    const tagOPERAND b = OperandOf(right, barCount);
    const int first = std::max(a.first, b.first);
    const int end = std::min(a.end, b.end);
    float* out = SeriesResult(left, right, barCount);
    if (out == nullptr)
        return;
    CDataArray& result = *left.pSeries;
    if (first >= end) {
        result.SetFirstValid(-1);
        return;
    }
    CombineSeries(code, out, a, b, first, end);
    result.SetFirstValid(first);
    if (code != OP_OR || a.first == b.first)
        return;
    // OR reaches back to the smaller first valid index with the truncated values of the one
    // operand that is valid there.
    const tagOPERAND& earlier = a.first < b.first ? a : b;
    for (int i = earlier.first; i < first; ++i)
        out[i] = std::trunc(earlier.p[static_cast<std::ptrdiff_t>(i) * earlier.stride]);
    result.SetFirstValid(earlier.first);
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
