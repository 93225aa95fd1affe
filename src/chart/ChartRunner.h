// CChartRunner: what a chart needs of the display formula runner: take it, bind a formula over a
// security's bars and run it, read its output lines, let it go. The program's is the display
// runner (CDisplayRunner, over the chart runner of the formula engine); tests install their own.
// User-interface thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Wfl/FncResultItem.h"
#include "Wfl/FncRunner.h"

class CFormula;
class CStk;
class CStkHisData;

// One run a chart asks for.
struct tagCHART_RUN {
    std::shared_ptr<CStk> spStk;
    const CStkHisData* pHisData = nullptr;
    int nContextValue = 0;              // the period multiple of the multiple kinds
    std::string strContextName;         // the period's name
    const CFormula* pFormula = nullptr;
    int nParams = 0;
    const float* pParams = nullptr;
    // DATA2 .. DATA10 in slot order: a reference without aligned bars (pHisData null) gets the
    // bars of its security laid on the run's bars, or none.
    std::vector<tagREF_STOCK> refs;
    // The window whose published values SYSPARAM reads: the chart owner, which publishes them
    // under this same pointer.
    const void* pOwner = nullptr;
};

class CChartRunner {
public:
    virtual ~CChartRunner() = default;

    // False while the runner is busy (a run started from inside a run): nothing may be run.
    virtual bool Acquire() = 0;
    // Binds and runs in chart mode; 0 or the run error. The lines stay until Release.
    virtual int Run(const tagCHART_RUN& run) = 0;
    virtual int GetLineCount() const = 0;
    virtual const CFncResultItem& GetLine(int i) const = 0;
    // The drawing record of a drawing line; null when it has none.
    virtual const CFncDrawItem* GetDrawItem(const CFncResultItem& line) const = 0;
    // Clears the runner's code and frees it.
    virtual void Release() = 0;
    // Clears the runner's code, keeping it taken (after a formula-layer run).
    virtual void ResetCode() {}
    // Bit n - 1: the last run read SYSPARAM(n).
    virtual int GetCrossMask() const { return 0; }
    // Bit k: the last run read data of kind k besides its bars (Wfl/FncDataKinds.h).
    virtual int GetDataKinds() const = 0;

    // The one installed (CProgramObject<CChartRunner>), else the program's display runner.
    static CChartRunner& Get();
};
