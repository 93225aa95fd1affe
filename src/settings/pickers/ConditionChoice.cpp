#include "settings/pickers/ConditionChoice.h"

#include <algorithm>

#include "formulas/Formula.h"
#include "foundation/NumberText.h"
#include "screening/ConditionOperand.h"

bool CConditionChoice::TakesLine(const CFormula& formula) const
{
    return !(m_nKindMode == kBackTestMode && formula.m_nType == FML_TRADESYSTEM);
}

bool CConditionChoice::Build(const tagCONDITION_CHOICE& choice, CCondition& out) const
{
    if (choice.pFormula == nullptr) {
        if (choice.pCombined == nullptr)
            return false;
        CCondition combined;
        combined.m_nKind = COND_COMBINED;
        combined.m_strText = choice.strCombined;
        combined.m_pCombined = choice.pCombined;
        combined.m_nPeriod = choice.nPeriod;
        out = combined;
        return true;
    }
    CFormula& formula = *choice.pFormula;
    CCondition made;
    made.SetFormula(&formula, choice.nPeriod);
    made.SetParams(std::min<int>(choice.nParamCount, formula.m_nParamCount), choice.aValues);
    CConditionParam& p = made.m_CondParam;
    p.m_nCompare = -1;
    if (!TakesLine(formula)) {
        p.m_nLine = 0;
        out = made;
        return true;
    }
    const int lines = static_cast<int>(formula.m_aResults.size());
    if (choice.nLine < 0 || choice.nLine >= lines)
        return false;
    p.m_nLine = choice.nLine;
    if (choice.nCompare >= 0) {
        p.m_nCompare = choice.nCompare;
        if (!ReadConditionOperand(choice.nFirstLine, choice.strFirst, choice.nCompare <= kLastLineFirstOperand, p.m_nLine,
                                  p.m_bFirstIsLine, p.m_fFirst))
            return false;
        if (CompareTakesTwo(choice.nCompare) &&
            !ReadConditionOperand(choice.nSecondLine, choice.strSecond, true, p.m_nLine, p.m_bSecondIsLine, p.m_fSecond))
            return false;
    }
    out = made;
    return true;
}

tagCONDITION_CHOICE CConditionChoice::FromCondition(const CCondition& condition)
{
    tagCONDITION_CHOICE choice;
    choice.pFormula = condition.m_nKind >= 0 && condition.m_nKind < FML_KIND_COUNT ? condition.m_pFormula : nullptr;
    choice.pCombined = condition.m_nKind == COND_COMBINED ? condition.m_pCombined : nullptr;
    if (choice.pCombined != nullptr)
        choice.strCombined = condition.m_strText;
    choice.nPeriod = condition.m_nPeriod;
    const CConditionParam& p = condition.m_CondParam;
    choice.nLine = p.m_nLine;
    choice.nCompare = p.m_nCompare;
    if (p.m_nCompare >= 0) {
        choice.nFirstLine = p.m_bFirstIsLine != 0 ? static_cast<int>(p.m_fFirst) : -1;
        choice.strFirst = p.m_bFirstIsLine != 0 ? std::string() : FormatFloatAuto(p.m_fFirst);
        choice.nSecondLine = p.m_bSecondIsLine != 0 ? static_cast<int>(p.m_fSecond) : -1;
        choice.strSecond = p.m_bSecondIsLine != 0 ? std::string() : FormatFloatAuto(p.m_fSecond);
    }
    choice.nParamCount = condition.m_nParamCount;
    std::copy(std::begin(condition.m_fParams), std::end(condition.m_fParams), choice.aValues);
    return choice;
}

bool CConditionChoice::IsComplete(const CCondition& condition)
{
    if (condition.m_nKind >= 0 && condition.m_nKind < FML_KIND_COUNT)
        return condition.m_pFormula != nullptr;
    return condition.m_nKind == COND_COMBINED && condition.m_pCombined != nullptr;
}

std::vector<std::string> CConditionChoice::LineTitles(const CFormula& formula)
{
    std::vector<std::string> titles;
    for (int i = 0; i < static_cast<int>(formula.m_aResults.size()); ++i)
        titles.push_back(formula.GetLineTitle(i));
    return titles;
}
