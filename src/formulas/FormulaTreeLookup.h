// CFormulaTreeLookup: the engine's view of a formula library: parameter counts for the
// compiler and runnable copies for the runner's references. The tree is not owned and must
// outlive the lookup; calls read the tree, so nothing may change it while formulas run.
#pragma once

#include "Wfl/FormulaLookup.h"

class CFormulaTree;

class CFormulaTreeLookup : public CFormulaLookup {
public:
    explicit CFormulaTreeLookup(const CFormulaTree* tree) : m_pTree(tree) {}

    int FindFormulaParamCount(const std::string& name, int kind) const override;
    std::shared_ptr<const CCompileUnit> FindRunUnit(const std::string& name, int kind) const override;

private:
    const CFormulaTree* m_pTree;
};
