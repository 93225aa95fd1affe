/*
 * Runs the selected tests series by series on the worker's thread and reports to the window by
 * posted messages. The runner is claimed before any test is touched; its state is reset and the
 * batch flag cleared while the claim still holds. It is released before the end is posted, so a
 * window that hears of the end can claim it again. Both exits post the end code first and mark the
 * gate ended last.
 */
#include "screening/tradesys/dialogs/TradeSysTestThread.h"

#include "Wfl/FncRunner.h"
#include "Wfl/RunErrors.h"
#include "platform/base/Clock.h"
#include "platform/sys/MessageApi.h"
#include "screening/BatchCalc.h"
#include "screening/ScreeningMessages.h"
#include "screening/tradesys/TradeSysTest.h"
#include "widgets/WorkerGate.h"

namespace {

static_assert(sizeof(WPARAM) >= 8, "the progress carries the run's tag above the count");

void PostProgress(const tagTRADESYS_TEST_WORK& work, int done, const CTradeSysTest* test)
{
    // Run tag 3 with 250 series done travels as 0x3000000FA.
    if (work.hWnd)
        ::PostMessage(work.hWnd, WM_WORK_PROGRESS, static_cast<WPARAM>(done) | static_cast<WPARAM>(work.nRunTag) << 32,
                      reinterpret_cast<LPARAM>(test));
}

void PostDone(const tagTRADESYS_TEST_WORK& work, int code)
{
    if (work.spEnded) work.spEnded->store(true);
    if (work.hWnd) ::PostMessage(work.hWnd, WM_WORK_DONE, MAKEWPARAM(code, work.nRunTag), 0);
}

// Every series of the test while the gate runs; false when a run failed for want of its script host.
bool RunSeries(const tagTRADESYS_TEST_WORK& work, CTradeSysTest& test, CWorkerGate& gate, int& done, time32_t& shown)
{
    for (int i = 0; i < test.GetSeriesCount() && gate.IsRunning(); ++i) {
        CTradeSeries& series = *test.GetSeries(i);
        series.Run(*work.pRunner);
        if (series.m_nRunResult == RUN_ERR_NO_SCRIPT) return false;
        ++done;
        // The clock counts whole seconds, and both references carry over from test to test, so
        // short tests do not add timed posts.
        if (const time32_t now = Time32Now(); now - shown > 0) {
            shown = now;
            PostProgress(work, done, nullptr);
        }
    }
    return true;
}

}  // namespace

int TradeSysTestThread(const tagTRADESYS_TEST_WORK& work, CWorkerGate& gate)
{
    if (!work.pRunner || !work.pRunner->TryAcquire()) {
        PostDone(work, kTestRunBusy);
        gate.MarkEnded();
        return kTestRunBusy;
    }
    BatchCalcRunning() = true;
    int done = 0;
    time32_t shown = Time32Now();
    int code = kTestRunDone;
    for (const std::shared_ptr<CTradeSysTest>& test : work.tests) {
        if (!test->m_bSelected) continue;
        if (!RunSeries(work, *test, gate, done, shown)) {
            code = kTestRunFailed;
            break;
        }
        // RunSeries also returns true when the gate stopped it midway, so the gate is asked again
        // before a partly run test could be passed on as finished.
        if (!gate.IsRunning() || !gate.Pass()) {
            code = kTestRunStopped;
            break;
        }
        test->FindBest();  // the window marks it ready when it hears of it
        PostProgress(work, done, test.get());
    }
    work.pRunner->ResetCode();
    work.pRunner->ResetRunState();
    BatchCalcRunning() = false;
    work.pRunner->Release();
    PostDone(work, code);
    gate.MarkEnded();
    return code;
}
