// CExplRunner: the formula runner a screening engine evaluates its conditions on, as its owner
// hands it in: on the user-interface thread the chart's display runner, on a screening worker
// the screening runner. A run binds the formula with its values over the security's bars.
#pragma once

#include <memory>

#include "platform/base/Clock.h"

class CDataArray;
class CFormula;
class CStk;
class CStkHisData;

class CExplRunner {
public:
    virtual ~CExplRunner() = default;

    // 0 or the run's error. With nBars above 0 only the nBars bars up to bar nLast are computed
    // (a runner may compute all of them: GetFirstBar says which bar output index 0 is).
    virtual int RunFormula(const CFormula& formula, int nParams, const float* pParams, const std::shared_ptr<CStk>& spStk,
                           const CStkHisData* pHisData) = 0;
    virtual int RunFormulaTail(const CFormula& formula, int nParams, const float* pParams,
                               const std::shared_ptr<CStk>& spStk, const CStkHisData* pHisData, int nLast, int nBars);
    // The bar of output index 0 in the last run.
    virtual int GetFirstBar() const { return 0; }
    virtual int GetOutputCount() const = 0;
    // Output i's values; null for a drawing or text output.
    virtual const CDataArray* GetOutput(int i) const = 0;
    // Whether a run of the formula reads bars (those that do not run without any).
    virtual bool ReadsBars(const CFormula& formula);
    // The security's bars of the period up to tEnd (0: the newest), adjusted as splitMode says;
    // null when it has none.
    virtual std::unique_ptr<CStkHisData> LoadBars(const std::shared_ptr<CStk>& spStk, int nPeriod, int nSplitMode,
                                                  time32_t tEnd);
};
