// CFncExplRunner: a screening engine's runner over a formula interpreter (CFncRunner) for a
// worker thread. The formulas' run units are made on the user-interface thread beforehand
// (Prepare), as a library formula may be compiled only there; a run binds the unit, the values,
// the security and its bars, and bars come from the interpreter's data provider.
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "screening/ExplRunner.h"

class CCombineCondition;
class CCompileUnit;
class CFncRunner;

class CFncExplRunner : public CExplRunner {
public:
    using Units = std::map<const CFormula*, std::shared_ptr<const CCompileUnit>>;

    CFncExplRunner(CFncRunner& runner, Units units) : m_runner(runner), m_units(std::move(units)) {}

    // The run units of every formula of the condition. User-interface thread.
    static Units MakeUnits(const CCombineCondition& condition);

    int RunFormula(const CFormula& formula, int nParams, const float* pParams, const std::shared_ptr<CStk>& spStk,
                   const CStkHisData* pHisData) override;
    int RunFormulaTail(const CFormula& formula, int nParams, const float* pParams, const std::shared_ptr<CStk>& spStk,
                       const CStkHisData* pHisData, int nLast, int nBars) override;
    int GetFirstBar() const override { return m_nFirstBar; }
    int GetOutputCount() const override;
    const CDataArray* GetOutput(int i) const override;
    bool ReadsBars(const CFormula& formula) override;
    std::unique_ptr<CStkHisData> LoadBars(const std::shared_ptr<CStk>& spStk, int nPeriod, int nSplitMode,
                                          time32_t tEnd) override;

private:
    // False (error 108 for the run) when the formula was not prepared.
    bool Bind(const CFormula& formula, int nParams, const float* pParams, const std::shared_ptr<CStk>& spStk);

    CFncRunner& m_runner;
    Units m_units;
    std::map<const CFormula*, bool> m_readsBars;
    int m_nFirstBar = 0;
};
