// CConditionChoice: what the formula-and-condition page's controls hold, turned into a condition
// (CCondition) and back: the formula or combined condition, its period, the output line, the
// parameter values and, where the page compares, the comparison with its operands. The page's
// kind mode decides what is asked: 16 (the back-test's trading condition) gives a trading system
// signal line 0, and the pickers ask no comparison. No windows: the page is a thin layer over it.
#pragma once

#include <string>
#include <vector>

#include "screening/Condition.h"

class CCombineCondition;
class CFormula;

struct tagCONDITION_CHOICE {
    CFormula* pFormula = nullptr;
    CCombineCondition* pCombined = nullptr;
    std::string strCombined;   // the combined condition's name
    int nPeriod = 8;
    int nLine = -1;            // the chosen output line; -1 none
    int nCompare = -1;         // -1 compares nothing
    int nFirstLine = -1;       // an operand's chosen line; -1 the typed number
    std::string strFirst;
    int nSecondLine = -1;
    std::string strSecond;
    int nParamCount = 0;
    float aValues[kParamValueSlots] = {};
};

class CConditionChoice {
public:
    static constexpr int kBackTestMode = 16;

    explicit CConditionChoice(int kindMode = 0) : m_nKindMode(kindMode) {}

    int GetKindMode() const { return m_nKindMode; }
    // A trading system in the back-test's mode is taken by its signals: it has no line to choose.
    bool TakesLine(const CFormula& formula) const;

    // The condition of the choice; false, out unchanged, when the choice gives none that can be
    // used: nothing chosen, no output line, or an operand that may not stand where it stands.
    bool Build(const tagCONDITION_CHOICE& choice, CCondition& out) const;
    // The choice that shows the condition.
    static tagCONDITION_CHOICE FromCondition(const CCondition& condition);
    // A formula kind with its formula, or a combined condition with its object.
    static bool IsComplete(const CCondition& condition);
    // The titles of the formula's output lines, as the line list shows them.
    static std::vector<std::string> LineTitles(const CFormula& formula);

private:
    int m_nKindMode;
};
