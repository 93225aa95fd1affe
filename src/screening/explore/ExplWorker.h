// The screening and series workers: a whole market screened, or the signals of a success-rate
// test measured, on up to kMaxExplThreads threads. The run takes the shared tool runner's busy
// mark for its whole length (a run that finds it held ends at once with kWorkBusy) and sets
// BatchCalcRunning meanwhile. The securities are split over the threads, each with its own
// interpreter and engine; results come back in security order, so a run gives the list a
// one-thread run gives. Each thread stops when the gate's running flag is cleared, waits at the
// gate after each security while it is held, and the run ends after error 109. The window gets
// WM_WORK_PROGRESS (wParam securities done, lParam selected) after each security and
// WM_WORK_DONE (wParam kWorkDone, kWorkStopped or kWorkBusy with the work's run tag as its
// high word; lParam selected) at the end.
#pragma once

#include <memory>

#include "platform/base/WinTypes.h"
#include "platform/sys/WndHandle.h"
#include "screening/explore/FncExplRunner.h"

class CExplFml;
class CExplSeries;
class CFncRunner;
class CWorkerGate;

constexpr int kMaxExplThreads = 8;
enum : int { kWorkDone = 0, kWorkStopped = 1, kWorkBusy = 2 };

struct tagEXPL_WORK {
    std::shared_ptr<CWorkerGate> spGate;
    HWND hWnd = nullptr;
    CFncRunner* pRunner = nullptr;  // the shared runner: its services serve every thread
    CFncExplRunner::Units units;
    int nThreads = 1;
    WORD nRunTag = 0;  // WM_WORK_DONE's high word of wParam: which of its runs the window hears end
};

// The work for the engine as the program runs it: the tool runner, the units of the engine's
// condition, as many threads as cores (at most kMaxExplThreads); the engine takes the screening
// ex-rights option and, when it follows a replay, the replay's time. User-interface thread.
tagEXPL_WORK MakeExplWork(CExplFml& engine, std::shared_ptr<CWorkerGate> spGate, HWND hWnd);

// The engine's securities (CExpl::m_stocks) screened into its results. Worker thread; returns
// the code it posted.
int RunExplWork(CExplFml& engine, const tagEXPL_WORK& work);
// Every entry of the engine's list (CExplSeries::m_pEntries) measured; the buckets are the
// sum of the threads'. Worker thread.
int RunSeriesWork(CExplSeries& engine, const tagEXPL_WORK& work);
