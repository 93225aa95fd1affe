// CExplRunner: the formula runner a screening engine evaluates its conditions on, as its owner
// hands it in: on the user-interface thread the chart's display runner, on a screening worker
// the screening runner. A run binds the formula with its values over the security's bars.
#pragma once

#include <memory>

class CDataArray;
class CFormula;
class CStk;
class CStkHisData;

class CExplRunner {
public:
    virtual ~CExplRunner() = default;

    // 0 or the run's error.
    virtual int RunFormula(const CFormula& formula, int nParams, const float* pParams, const std::shared_ptr<CStk>& spStk,
                           const CStkHisData* pHisData) = 0;
    virtual int GetOutputCount() const = 0;
    // Output i's values; null for a drawing or text output.
    virtual const CDataArray* GetOutput(int i) const = 0;
};
