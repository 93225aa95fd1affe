#include "screening/Condition.h"

#include <algorithm>
#include <cstring>

#include "foundation/CycleHelpers.h"
#include "foundation/NumberText.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "platform/base/Archive.h"

IMPLEMENT_SERIAL(CCondition, CBaseObject, 1)

// The condition reads a formula's stored fields only and calls none of its functions, so the
// screening records stay below the formula library.

namespace {

bool IsFormulaCondition(int kind) { return kind >= 0 && kind <= 3; }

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

void CCondition::Copy(const CCondition& other)
{
    if (&other == this)
        return;
    m_nKind = other.m_nKind;
    m_strText = other.m_strText;
    m_pFormula = other.m_pFormula;
    m_pPattern = other.m_pPattern;
    m_pCombined = other.m_pCombined;
    m_nPeriod = other.m_nPeriod;
    m_nParamCount = other.m_nParamCount;
    std::memcpy(m_fParams, other.m_fParams, sizeof m_fParams);
    m_CondParam.Copy(&other.m_CondParam);
}

void CCondition::SetFormula(CFormula* formula, int period)
{
    m_pFormula = formula;
    m_nPeriod = period;
    if (formula == nullptr)
        return;
    m_nKind = formula->m_nType;
    m_strText = formula->m_strName;
    m_nParamCount = std::min<int>(formula->m_nParamCount, kParamValueSlots);
    for (int i = 0; i < m_nParamCount; ++i)
        m_fParams[i] = formula->m_aParam[i].fDefault;
}

void CCondition::SetParams(int count, const float* values)
{
    m_nParamCount = std::clamp(count, 0, kParamValueSlots);
    std::copy(values, values + m_nParamCount, m_fParams);
}

std::string CCondition::GetLineName(bool nameIfEmpty) const
{
    if (m_pFormula == nullptr)
        return {};
    const int line = m_CondParam.m_nLine;
    std::string name;
    if (line >= 0 && line < static_cast<int>(m_pFormula->m_aResults.size()))
        name = m_pFormula->m_aResults[static_cast<size_t>(line)]->m_strName;
    return name.empty() && nameIfEmpty ? m_pFormula->m_strName : name;
}

std::string CCondition::GetDescription(int /*bWithCompare*/, int bWithTitle) const
{
    if (m_nKind == COND_COMBINED)
        return m_strText;
    if (!IsFormulaCondition(m_nKind) || m_pFormula == nullptr)
        return {};
    std::string text = "(" + GetCycleName(m_nPeriod, 1, 0, 0) + ")" + FormulaKindTitle(m_nKind) + ":" +
                       m_pFormula->m_strName + FormatFloatList(m_nParamCount, m_fParams);
    const int line = m_CondParam.m_nLine;
    switch (m_nKind) {
    case FML_INDICATOR: {
        const std::string name = GetLineName(false);
        text += name.empty() ? "第" + std::to_string(line + 1) + "條指標線" : "指標線" + name;
        break;
    }
    case FML_TRADESYSTEM:
        if (line == 0)
            text += "任意交易信號";
        else if (line > 0 && line <= static_cast<int>(m_pFormula->m_aResults.size()))
            text += SignalText(m_pFormula->m_aResults[static_cast<size_t>(line - 1)]->m_strName);
        break;
    default:
        if (bWithTitle && !m_pFormula->m_strDescription.empty())
            text += "(" + m_pFormula->m_strDescription + ")";
        break;
    }
    return text;
}

void CCondition::Serialize(CArchive& ar)
{
    CBaseObject::Serialize(ar);
    if (ar.IsStoring())
        StoreRecord(ar);
    else
        LoadRecord(ar);
}

void CCondition::StoreRecord(CArchive& ar)
{
    ar << kVersion << m_nPeriod << m_nKind;
    if (m_nKind < 0)
        return;
    if (IsFormulaCondition(m_nKind)) {
        if (m_pFormula != nullptr) {
            ar << m_pFormula->m_strName;
            WriteParamValues(ar, m_nParamCount, m_fParams);
        } else {
            ar << std::string();
        }
    } else {
        ar << m_strText;
        if (m_nKind == COND_PATTERN)
            WriteParamValues(ar, m_nParamCount, m_fParams);
        else
            ar << m_nParamCount;
    }
    m_CondParam.Serialize(ar);
}

void CCondition::LoadRecord(CArchive& ar)
{
    UINT version = 0;
    ar >> version >> m_nPeriod >> m_nKind;
    m_nParamCount = 0;
    if (m_nKind < 0) {
        m_strText.clear();
        m_CondParam = CConditionParam();
        return;
    }
    ar >> m_strText;
    if (IsFormulaCondition(m_nKind)) {
        if (!m_strText.empty())
            m_nParamCount = ReadCountedParamValues(ar, m_fParams);
    } else if (version > 0x100) {
        int count = 0;
        ar >> count;
        m_nParamCount = m_nKind == COND_PATTERN ? ReadParamValues(ar, count, m_fParams)
                                                : std::clamp(count, 0, kParamValueSlots);
    }
    m_CondParam.Serialize(ar);
}
