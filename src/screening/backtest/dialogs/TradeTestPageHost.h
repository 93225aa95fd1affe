// CTradeTestPageHost: what the back-test wizard's pages ask of the wizard that hosts them: a new
// run (every page saved first), and the Start of a detail run with the combination the
// optimisation page chose. User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"

class CTradeTestPageHost {
public:
    virtual ~CTradeTestPageHost() = default;
    // bDetails FALSE: an optimisation run over the model's ranges.
    virtual void StartRun(BOOL bDetails) = 0;
    // nDetail 1: one run with the page's parameter buffer, then the evaluation window.
    virtual void OnStart(int nDetail) = 0;
};
