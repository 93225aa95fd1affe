/*
 * Finds the formula in the tree anew on each call; a null tree answers like an unknown name.
 */
#include "formulas/FormulaTreeLookup.h"

#include "formulas/FormulaCompile.h"
#include "formulas/FormulaTree.h"

int CFormulaTreeLookup::FindFormulaParamCount(const std::string& name, int kind) const
{
    const CFormula* formula = m_pTree != nullptr ? m_pTree->FindFormula(name, kind) : nullptr;
    // -1 means not found, so 0 can mean a formula without parameters.
    return formula != nullptr ? formula->m_nParamCount : -1;
}

std::shared_ptr<const CCompileUnit> CFormulaTreeLookup::FindRunUnit(const std::string& name, int kind) const
{
    const CFormula* formula = m_pTree != nullptr ? m_pTree->FindFormula(name, kind) : nullptr;
    return formula != nullptr ? MakeRunUnit(*formula) : nullptr;
}
