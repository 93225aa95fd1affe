#include "screening/ConditionEval.h"

#include <algorithm>
#include <cmath>

#include "BaseObject/Stk.h"
#include "Wfl/DataArray.h"
#include "screening/ConditionParam.h"

namespace {

constexpr double kEqualTolerance = 0.00001;
constexpr double kCrossTolerance = 1e-6;  // codes 6 and 7
constexpr float kLineIndexRounding = 0.1f;

// One operand: a number, or a series read bar by bar.
struct tagOPERAND {
    const CDataArray* pSeries = nullptr;
    float fValue = 0;

    float At(int i) const { return pSeries != nullptr ? (*pSeries)[i] : fValue; }
};

bool IsUsable(const CDataArray* series)
{
    return series != nullptr && series->GetData() != nullptr && series->GetFirstValid() >= 0;
}

// False when a line operand names no numeric output with a valid value.
bool ResolveOperand(int isLine, float value, int nOutputs, const CDataArray* const* pOutputs, tagOPERAND& operand)
{
    operand = {};
    if (isLine == 0) {
        operand.fValue = value;
        return true;
    }
    const int index = static_cast<int>(value + kLineIndexRounding);
    if (pOutputs == nullptr || index < 0 || index >= nOutputs || !IsUsable(pOutputs[index]))
        return false;
    operand.pSeries = pOutputs[index];
    return true;
}

// One comparison over one line: its operands and the bars at which it can be tested at all.
class CLineTest {
public:
    // False when the line or an operand cannot be read, or for an unknown code.
    bool Prepare(const CConditionParam& comparison, const CDataArray* pLine, int nOutputs,
                 const CDataArray* const* pOutputs)
    {
        m_nCode = comparison.m_nCompare;
        if (!IsUsable(pLine) || m_nCode < 0 || m_nCode >= CMP_CODE_COUNT)
            return false;
        m_pLine = pLine;
        const bool counts = m_nCode == CMP_HOLD_BELOW_THEN_UP || m_nCode == CMP_HOLD_ABOVE_THEN_DOWN;
        // Codes 6 and 7 count bars with the first operand and cross the second.
        if (counts)
            m_nHeld = std::max(0, static_cast<int>(comparison.m_fFirst));
        else if (!ResolveOperand(comparison.m_bFirstIsLine, comparison.m_fFirst, nOutputs, pOutputs, m_first))
            return false;
        if ((counts || m_nCode == CMP_BETWEEN) &&
            !ResolveOperand(comparison.m_bSecondIsLine, comparison.m_fSecond, nOutputs, pOutputs, m_second))
            return false;
        const int lead = counts ? m_nHeld : (m_nCode == CMP_CROSS_UP || m_nCode == CMP_CROSS_DOWN ? 1 : 0);
        m_nFirstBar = pLine->GetFirstValid() + lead;
        m_nLastBar = pLine->GetSize() - 1;
        Narrow(m_first, lead);
        Narrow(m_second, lead);
        return true;
    }

    bool CanTest(int i) const { return i >= m_nFirstBar && i <= m_nLastBar; }
    int FirstBar() const { return m_nFirstBar; }
    int LastBar() const { return m_nLastBar; }

    bool Holds(int i) const
    {
        const float l = Line(i);
        switch (m_nCode) {
        case CMP_ABOVE: return l > m_first.At(i);
        case CMP_BELOW: return l < m_first.At(i);
        case CMP_EQUAL: return std::fabs(l - m_first.At(i)) < kEqualTolerance;
        case CMP_BETWEEN: return m_first.At(i) <= l && l <= m_second.At(i);
        case CMP_CROSS_UP: return Line(i - 1) < m_first.At(i - 1) && l >= m_first.At(i);
        case CMP_CROSS_DOWN: return Line(i - 1) > m_first.At(i - 1) && l <= m_first.At(i);
        case CMP_HOLD_BELOW_THEN_UP: return HeldBelow(i) && l >= m_second.At(i) - kCrossTolerance;
        case CMP_HOLD_ABOVE_THEN_DOWN: return HeldAbove(i) && l <= m_second.At(i) + kCrossTolerance;
        default: return false;
        }
    }

private:
    float Line(int i) const { return (*m_pLine)[i]; }

    // A series operand raises the first bar to its own first valid one and cuts the last.
    void Narrow(const tagOPERAND& operand, int lead)
    {
        if (operand.pSeries == nullptr)
            return;
        m_nFirstBar = std::max(m_nFirstBar, operand.pSeries->GetFirstValid() + lead);
        m_nLastBar = std::min(m_nLastBar, operand.pSeries->GetSize() - 1);
    }

    bool HeldBelow(int i) const
    {
        for (int k = i - m_nHeld; k < i; ++k)
            if (!(Line(k) < m_second.At(k)))
                return false;
        return true;
    }

    bool HeldAbove(int i) const
    {
        for (int k = i - m_nHeld; k < i; ++k)
            if (!(Line(k) > m_second.At(k)))
                return false;
        return true;
    }

    int m_nCode = CMP_NONE;
    const CDataArray* m_pLine = nullptr;
    tagOPERAND m_first;
    tagOPERAND m_second;
    int m_nHeld = 0;  // bars before the cross, codes 6 and 7
    int m_nFirstBar = 0;
    int m_nLastBar = -1;
};

}  // namespace

void EvalLineCondition(const CConditionParam& comparison, int* pMarks, const CDataArray* pLine, int first, int last,
                       int nOutputs, const CDataArray* const* pOutputs, int windowFrom, int windowTo)
{
    CLineTest test;
    if (pMarks == nullptr || !test.Prepare(comparison, pLine, nOutputs, pOutputs))
        return;
    if (windowTo < 1) {
        const int end = std::min(last, test.LastBar());
        for (int i = std::max(first, test.FirstBar()); i <= end; ++i)
            pMarks[i] = test.Holds(i) ? 1 : 0;
        return;
    }
    // Each bar of the window is tested itself: one before the comparison can be tested holds
    // nothing.
    const int valid = pLine->GetFirstValid();
    const int end = std::min(last, pLine->GetSize() - 1);
    for (int i = std::max({first, valid + windowFrom, 0}); i <= end; ++i) {
        for (int j = std::max(i - windowTo, valid); j <= i - windowFrom; ++j) {
            if (test.CanTest(j) && test.Holds(j)) {
                pMarks[i] = 1;
                break;
            }
        }
    }
}

int EvalFinanceCondition(const CConditionParam& comparison, float value)
{
    const float first = comparison.m_fFirst;
    switch (comparison.m_nCompare) {
    case CMP_ABOVE: return value > first ? 1 : 0;
    case CMP_BELOW: return value < first ? 1 : 0;
    case CMP_EQUAL: return std::fabs(value - first) < kEqualTolerance ? 1 : 0;
    case CMP_BETWEEN: return first < value && value < comparison.m_fSecond ? 1 : 0;
    default: return 0;
    }
}

float GetConditionFinanceValue(const CConditionParam& comparison, const CStk* stk)
{
    return stk != nullptr ? stk->GetFinanceValue(comparison.m_nLine + 1) : 0.0f;
}
