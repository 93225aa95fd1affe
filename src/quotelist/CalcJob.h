// tagCALC_JOB: what a formula-column worker of the quote list computes, filled by the view on
// the user-interface thread and handed to the worker as its own copy: the formula's run unit and
// parameter values, period and output line, the securities (shared handles), the windows it
// posts to and the slot and date. The worker touches no window; it only posts to these.
#pragma once

#include <memory>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"
#include "platform/sys/WndHandle.h"
#include "screening/ParamValues.h"

class CCompileUnit;
class CCustomIndexBase;

struct tagCALC_JOB {
    std::shared_ptr<const CCompileUnit> spUnit;  // null for the custom-index job
    int nParamCount = 0;
    float fParams[kParamValueSlots] = {};
    int nPeriod = 8;
    int nLine = 0;
    StkArray stocks;     // to compute, in order
    // The custom-index job: the indices of the securities, in step with them, found on the
    // user-interface thread; the list keeps them in the store while the job runs.
    std::vector<CCustomIndexBase*> indices;
    StkArray resetStks;  // every security of the store: the slot starts without values
    HWND hView = nullptr;  // WM_STK_DATA_CHANGED and WM_CALC_DONE
    HWND hWait = nullptr;  // WM_CALC_PROGRESS, passed on to the view
    int nSlot = -1;        // indicator-sort slot 0..7; -1 the custom-index job
    time32_t tDate = 0;    // 0 the latest data, else the end of the history period
};
