// BackTestWorker: the back-test's worker thread procedure. It takes the shared screening and
// back-test runner (CProgramObject<CFncRunner, kToolRunner>) with TryAcquire, so no second
// test worker starts while it runs, marks BatchCalcRunning() meanwhile, runs the model once or
// once per parameter combination (each result of an optimisation becomes one of the model's
// optimisation results), and ends with WM_WORK_DONE to the wizard carrying the reason. It
// passes the gate once per combination and stops after the current security when the gate's
// running flag is cleared. The wizard leaves the model alone until WM_WORK_DONE.
#pragma once

#include <memory>

#include "platform/sys/WndHandle.h"

class CCompileUnit;
class CTradeTestModel;
class CWorkerGate;

// The run request the wizard builds on its own thread.
struct tagTRADETEST_RUN {
    CTradeTestModel* pModel = nullptr;
    // The condition's formula as the runner takes it (MakeRunUnit on the formula's thread).
    std::shared_ptr<const CCompileUnit> spUnit;
    int bOptimise = 0;
    HWND hWnd = nullptr;       // gets WM_WORK_DONE
    HWND hProgress = nullptr;  // the wizard's progress bar: one step per security run
};

// wParam of WM_WORK_DONE.
enum EBackTestEnd : int {
    kBackTestDone = 0,
    kBackTestBusy = 1,       // another test holds the runner
    kBackTestNoFormula = 2,
    kBackTestNoHistory = 3,  // the formula reads no bars: message 65125
};

// The worker's procedure; returns the reason it ended with.
int BackTestWorker(const tagTRADETEST_RUN& run, CWorkerGate& gate);
