/*
 * Stores a comparison and builds its readable text. GetText checks the kind and formula, then
 * joins a head (period, formula and parameters), a tail (the line, signal, item or title) and, on
 * request, the comparison. The helpers for head and tail rely on that check, since they read the
 * formula without testing it again. An operand is either a number or the index of an output line,
 * as its flag says.
 */
#include "screening/ConditionParam.h"

#include "BaseObject/FinanceData.h"
#include "foundation/CycleHelpers.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "platform/base/Archive.h"
#include "platform/res/ResString.h"
#include "screening/ConditionKind.h"

IMPLEMENT_SERIAL(CConditionParam, CObject, 1)

// Like the condition, the comparison reads a formula's stored fields only.

namespace {

constexpr UINT IDS_UNNAMED_LINE = 64803;   // "第%d條指標線"
constexpr UINT IDS_COMPARE_FIRST = 64804;  // "大於%s" .. "保持%s週期後下破%s", by code
constexpr int kFinanceItems = kFinanceWords - 1;  // item n is word n + 1

// Entry i of an indicator's line list; a line beyond the list is described by its number.
std::string LineEntry(const CFormula* formula, int index)
{
    if (formula != nullptr && index >= 0 && index < static_cast<int>(formula->m_aResults.size())) {
        const std::string& name = formula->m_aResults[static_cast<size_t>(index)]->m_strName;
        if (!name.empty())
            return "指標線" + name;
    }
    return FormatStdString(LoadResString(IDS_UNNAMED_LINE).c_str(), index + 1);
}

std::string OperandText(const CFormula* formula, int isLine, float value)
{
    // A line operand keeps its index in the float, so 2.0 selects m_aResults[2].
    return isLine != 0 ? LineEntry(formula, static_cast<int>(value)) : FormatFloatAuto(value);
}

// The words of a trading system's signal line; empty for another name.
std::string SignalText(const std::string& lineName)
{
    static const char* const names[][2] = {{"ENTERLONG", "多頭買入"}, {"EXITLONG", "多頭賣出"},
                                           {"ENTERSHORT", "空頭買入"}, {"EXITSHORT", "空頭賣出"}};
    for (const auto& [name, text] : names)
        if (lineName == name)
            return text;
    return {};
}

}  // namespace

void CConditionParam::Copy(const CConditionParam* other)
{
    // A null source leaves the comparison as it is.
    if (other != nullptr)
        *this = *other;
}

void CConditionParam::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        // Both branches must list the fields in the same order, as the archive holds bare values
        // without names.
        ar << kVersion << m_nLine << m_nCompare << m_bFirstIsLine << m_fFirst << m_bSecondIsLine << m_fSecond;
    } else {
        UINT version = 0;
        ar >> version >> m_nLine >> m_nCompare >> m_bFirstIsLine >> m_fFirst >> m_bSecondIsLine >> m_fSecond;
    }
}

std::string CConditionParam::GetText(int kind, int period, const CFormula* formula, int paramCount,
                                     const float* params, int bWithCompare, int bWithTitle) const
{
    // A financial item passes without a formula; the four formula kinds need one because GetHead
    // and GetTail dereference it.
    if (kind != COND_FINANCE && (!IsFormulaCondition(kind) || formula == nullptr))
        return {};
    std::string text = GetHead(kind, period, formula, paramCount, params) + GetTail(kind, formula, bWithTitle);
    if (bWithCompare)
        text += GetCompareText(formula);
    return text;
}

std::string CConditionParam::GetHead(int kind, int period, const CFormula* formula, int paramCount,
                                     const float* params) const
{
    if (kind == COND_FINANCE)
        return "財務數據:";
    return "(" + GetCycleName(period, 1, 0, 0) + ")" + FormulaKindTitle(kind) + ":" + formula->m_strName +
           FormatFloatList(paramCount, params);
}

std::string CConditionParam::GetTail(int kind, const CFormula* formula, int bWithTitle) const
{
    switch (kind) {
    case FML_INDICATOR: return LineEntry(formula, m_nLine);
    case FML_TRADESYSTEM:
        // For a trading system 0 means any signal, so the lines count from 1: m_nLine 2 reads
        // m_aResults[1].
        if (m_nLine == 0)
            return "任意交易信號";
        // A selected line without a signal's name says nothing.
        if (m_nLine > 0 && m_nLine <= static_cast<int>(formula->m_aResults.size()))
            return SignalText(formula->m_aResults[static_cast<size_t>(m_nLine - 1)]->m_strName);
        return {};
    case COND_FINANCE:
        // Item 0 takes string kFinanceNameBase + 1, as word 0 of the finance record is no item; an
        // index outside the items gives no text.
        return m_nLine >= 0 && m_nLine < kFinanceItems
                   ? LoadResString(kFinanceNameBase + 1 + static_cast<UINT>(m_nLine))
                   : std::string();
    // The remaining formula kinds name no line; they show the formula's description instead, and
    // only here does bWithTitle matter.
    default:
        return bWithTitle && !formula->m_strDescription.empty() ? "(" + formula->m_strDescription + ")" : std::string();
    }
}

std::string CConditionParam::GetCompareText(const CFormula* formula) const
{
    // The code is added to a resource id below, so one outside the range would load an unrelated
    // string.
    if (m_nCompare < 0 || m_nCompare >= CMP_CODE_COUNT)
        return {};
    const std::string format = LoadResString(IDS_COMPARE_FIRST + static_cast<UINT>(m_nCompare));
    const std::string second = OperandText(formula, m_bSecondIsLine, m_fSecond);
    switch (m_nCompare) {
    case CMP_BETWEEN:
        return FormatStdString(format.c_str(), OperandText(formula, m_bFirstIsLine, m_fFirst).c_str(), second.c_str());
    case CMP_HOLD_BELOW_THEN_UP:
    case CMP_HOLD_ABOVE_THEN_DOWN:
        // The first operand counts bars here.
        return FormatStdString(format.c_str(), FormatFloatAuto(m_fFirst).c_str(), second.c_str());
    // These comparisons have one operand and their format one placeholder, so the second text goes
    // unused.
    default: return FormatStdString(format.c_str(), OperandText(formula, m_bFirstIsLine, m_fFirst).c_str());
    }
}
