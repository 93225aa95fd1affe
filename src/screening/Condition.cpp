/*
 * Fills a condition from a formula or a pattern, names it for display, finds its object again
 * after loading and moves its record to and from an archive. The kind decides almost every path:
 * it selects which of the three borrowed pointers counts, how the texts are built and which fields
 * the record holds. A loaded condition has its name and values but no fresh pointer, so Bind must
 * run before code that needs the formula, pattern or combined condition.
 */
#include "screening/Condition.h"

#include <algorithm>
#include <cstring>

#include "analysis/stats/Pattern.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "formulas/Formula.h"
#include "formulas/FormulaKind.h"
#include "platform/base/Archive.h"
#include "platform/res/ResString.h"
#include "screening/ConditionLookups.h"

IMPLEMENT_SERIAL(CCondition, CBaseObject, 1)

// The condition reads a formula's stored fields only and calls none of its functions, so the
// screening records stay below the formula library.

namespace {

constexpr UINT IDS_PATTERN_SHORT_NAME = 64801;   // "模式匹配_%s"
constexpr UINT IDS_PATTERN_DESCRIPTION = 64802;  // "模式匹配:%s, 匹配度:%.0f%%"

}  // namespace

void CCondition::Copy(const CCondition& other)
{
    // Besides saving work, this keeps memcpy from copying the parameter array onto itself, which
    // the language leaves undefined.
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
    // With a null formula only the pointer and the period change; kind, name and parameter values
    // stay those of the earlier setting.
    if (formula == nullptr)
        return;
    m_nKind = formula->m_nType;
    m_strText = formula->m_strName;
    // The count is cut to the slots of m_fParams, so the loop below can't write past the array;
    // further parameters of the formula are dropped.
    m_nParamCount = std::min<int>(formula->m_nParamCount, kParamValueSlots);
    for (int i = 0; i < m_nParamCount; ++i)
        m_fParams[i] = formula->m_aParam[i].fDefault;
}

void CCondition::SetPattern(CPattern* pattern)
{
    m_nKind = COND_PATTERN;
    m_pPattern = pattern;
    if (pattern == nullptr)
        return;
    m_strText = pattern->m_strName;
    // The first value lands in m_fParams[0], where GetDescription reads the match degree.
    SetParams(CPattern::kValueCount, pattern->m_fValues);
}

void CCondition::SetParams(int count, const float* values)
{
    // A negative count becomes 0 and a large one the array's size, so values needs to hold only
    // the clamped number of floats.
    m_nParamCount = std::clamp(count, 0, kParamValueSlots);
    std::copy(values, values + m_nParamCount, m_fParams);
}

std::string CCondition::GetLineName(bool nameIfEmpty) const
{
    if (m_pFormula == nullptr)
        return {};
    const int line = m_CondParam.m_nLine;
    std::string name;
    // With three output lines, m_nLine 2 gives the name of the last one, while 3 or -1 leaves the
    // name empty for the fallback below.
    if (line >= 0 && line < static_cast<int>(m_pFormula->m_aResults.size()))
        name = m_pFormula->m_aResults[static_cast<size_t>(line)]->m_strName;
    return name.empty() && nameIfEmpty ? m_pFormula->m_strName : name;
}

std::string CCondition::GetShortName() const
{
    switch (m_nKind) {
    case COND_COMBINED: return "組合條件_" + m_strText;
    case COND_PATTERN: return FormatStdString(LoadResString(IDS_PATTERN_SHORT_NAME).c_str(), m_strText.c_str());
    default:
        if (!IsFormulaCondition(m_nKind) || m_pFormula == nullptr)
            return {};
        return std::string(FormulaKindTitle(m_nKind)) + "_" + m_pFormula->m_strName +
               FormatFloatList(m_nParamCount, m_fParams);
    }
}

std::string CCondition::GetDescription(int bWithCompare, int bWithTitle) const
{
    switch (m_nKind) {
    case COND_COMBINED: return m_strText;
    case COND_PATTERN:
        return FormatStdString(LoadResString(IDS_PATTERN_DESCRIPTION).c_str(), m_strText.c_str(),
                               static_cast<double>(m_fParams[0]));
    default:
        return m_CondParam.GetText(m_nKind, m_nPeriod, m_pFormula, m_nParamCount, m_fParams, bWithCompare,
                                   bWithTitle);
    }
}

bool CCondition::Bind(const tagCONDITION_LOOKUPS& lookups)
{
    if (IsFormulaCondition(m_nKind)) {
        // An empty std::function throws when called, so each look-up is tested first. The pointer
        // is overwritten even when nothing is found, so no earlier object stays bound.
        m_pFormula = !m_strText.empty() && lookups.findFormula ? lookups.findFormula(m_strText, m_nKind) : nullptr;
        return m_pFormula != nullptr;
    }
    switch (m_nKind) {
    case COND_PATTERN:
        m_pPattern = lookups.findPattern ? lookups.findPattern(m_strText) : nullptr;
        return m_pPattern != nullptr;
    case COND_COMBINED:
        m_pCombined = lookups.findCombined ? lookups.findCombined(m_strText) : nullptr;
        return m_pCombined != nullptr;
    default: return true;
    }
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
    // The record of a negative kind ends here; LoadRecord returns at the same point, and the two
    // must stay in step field by field.
    if (m_nKind < 0)
        return;
    if (IsFormulaCondition(m_nKind)) {
        if (m_pFormula != nullptr) {
            ar << m_pFormula->m_strName;
            WriteParamValues(ar, m_nParamCount, m_fParams);
        } else {
            // An empty name stands for the absent formula and no value count follows it;
            // LoadRecord skips the count on seeing the empty name.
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
    // Nothing more belongs to this record, so the name and comparison are reset rather than left
    // over from the object's earlier use.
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
        // Records up to version 0x100 carry no count for these kinds, and reading one would take
        // bytes of the comparison. Only a pattern has values after its count.
        int count = 0;
        ar >> count;
        m_nParamCount = m_nKind == COND_PATTERN ? ReadParamValues(ar, count, m_fParams)
                                                : std::clamp(count, 0, kParamValueSlots);
    }
    m_CondParam.Serialize(ar);
}
