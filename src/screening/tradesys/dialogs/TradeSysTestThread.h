// TradeSysTestThread: the trading-system test window's worker. It claims the tool runner, runs
// every series of each selected test in order, picks each test's best series and hands the test
// to the window; the window's gate stops it between series and holds it between tests while the
// window asks whether to stop. The tests are shared with the window, so a worker left to end
// after the window went touches nothing freed.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/sys/WndHandle.h"

class CFncRunner;
class CTradeSysTest;
class CWorkerGate;

// How a run ended (the low word of WM_WORK_DONE's wParam; the high word is the run's tag).
enum : int { kTestRunDone = 0, kTestRunStopped = 1, kTestRunBusy = 2, kTestRunFailed = 3 };

struct tagTRADESYS_TEST_WORK {
    std::vector<std::shared_ptr<CTradeSysTest>> tests;  // in row order
    int nTotal = 0;                                     // series of the selected tests
    CFncRunner* pRunner = nullptr;
    // Hears WM_WORK_PROGRESS (wParam the series done, the run's tag from bit 32 on; lParam a
    // finished test or 0) and WM_WORK_DONE.
    HWND hWnd = nullptr;
    WORD nRunTag = 0;
    std::shared_ptr<std::atomic<bool>> spEnded;  // set when the worker lets the tests go
};

// Runs on the worker's thread; returns how the run ended. The count of series done reaches the
// window at most once a second and with every finished test.
int TradeSysTestThread(const tagTRADESYS_TEST_WORK& work, CWorkerGate& gate);
