// CCombineCondition: a stored combined screening condition, groups of conditions joined by AND or
// OR under a name. The condition tree (CConditionTree) owns it through a shared handle; windows
// that show it keep weak ones. The charts make one from a single formula (SetFormula) to show a
// formula's signals; the group editor and the condition file come with the screening windows.
#pragma once

#include <string>
#include <vector>

#include "screening/Condition.h"

class CFormula;

class CCombineCondition {
public:
    static constexpr const char* kNewName = "新組合條件";

    // Every group dropped; one group of one condition on the formula for the period: a trading
    // system tests any signal, screening and candle-pattern formulas compare nothing.
    void SetFormula(CFormula* pFormula, int nPeriodKind);
    // Condition 0 of group 0, or null.
    CCondition* GetFirstCondition();
    const CCondition* GetFirstCondition() const;

    std::string m_strName = kNewName;
    int m_bAnd = 1;  // 1: every group must hold; 0: any group
    int m_nKind = COND_NONE;  // of a condition made from a formula: its kind
    std::vector<std::vector<CCondition>> m_groups;
};
