#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "WidgetTestSupport.h"
#include "platform/sys/Event.h"
#include "widgets/ThreadDialog.h"

namespace {

using wtest::IDD_TOOL;

constexpr UINT WM_WORK_DONE = WM_USER + 146;
constexpr DWORD kSafetyMs = 10000;

// A worker dialog whose test decides what its worker does; the worker itself shares only the gate
// and what the test hands it.
class CWorkDlg : public CThreadDialog {
public:
    CWorkDlg(UINT nNotifyMsg, CWnd* pParent) : CThreadDialog(IDD_TOOL, nNotifyMsg, pParent) {}
    using CThreadDialog::GetWorkerGate;
    using CThreadDialog::IsWorkerRunning;
    using CThreadDialog::SetStopWait;
    using CThreadDialog::StartWorker;
};

// What a test's worker reports, shared with it so that it outlives the dialog.
struct tagWORK_LOG {
    CEvent atGate{FALSE, TRUE};    // reached the gate held by the dialog
    CEvent release{FALSE, TRUE};   // the test lets a stubborn worker go on
    CEvent finished{FALSE, TRUE};  // about to end
    std::atomic<int> units{0};
    std::atomic<bool> sawStop{false};
};

}  // namespace

TEST(ThreadDialog, CancelStopsAWorkerHeldAtTheGate)
{
    wtest::CTestTemplates templates;
    wtest::CRecordingWnd owner(WM_WORK_DONE);
    CWorkDlg dlg(WM_WORK_DONE, &owner);
    ASSERT_TRUE(dlg.CreateModeless(TRUE));
    auto log = std::make_shared<tagWORK_LOG>();
    ASSERT_TRUE(dlg.StartWorker([log](CWorkerGate& gate) {
        while (gate.IsRunning()) {
            ++log->units;
            log->atGate.SetEvent();
            if (!gate.Pass()) break;
        }
        log->sawStop = !gate.IsRunning();
        log->finished.SetEvent();
    }));
    ASSERT_TRUE(log->atGate.Lock(kSafetyMs));
    dlg.GetWorkerGate()->Hold();  // as while the dialog asks whether to stop
    log->atGate.ResetEvent();
    // A worker that finds the gate held waits there until Cancel opens it.
    dlg.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(dlg.IsWorkerRunning());
    EXPECT_TRUE(log->finished.Lock(0));
    EXPECT_TRUE(log->sawStop);
    ::DispatchWaitingMessages();
    ASSERT_EQ(owner.received.size(), 1u);
    EXPECT_EQ(owner.received[0], 2u);
}

TEST(ThreadDialog, CancelAfterTheWorkerEndedLeavesItsShareAlone)
{
    wtest::CTestTemplates templates;
    CWorkDlg dlg(0, nullptr);
    ASSERT_TRUE(dlg.CreateModeless(TRUE));
    auto log = std::make_shared<tagWORK_LOG>();
    ASSERT_TRUE(dlg.StartWorker([log](CWorkerGate&) { ++log->units; }));
    ASSERT_TRUE(dlg.GetWorkerGate()->WaitEnded(kSafetyMs));
    EXPECT_FALSE(dlg.IsWorkerRunning());
    dlg.ShowWindow(SW_SHOW);
    dlg.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_TRUE(dlg.GetWorkerGate()->IsRunning());  // nobody stopped what had ended
    EXPECT_FALSE(dlg.IsWindowVisible());
    EXPECT_EQ(log->units, 1);
    // A new run starts on a gate of its own.
    EXPECT_TRUE(dlg.StartWorker([](CWorkerGate&) {}));
    EXPECT_TRUE(dlg.GetWorkerGate()->WaitEnded(kSafetyMs));
}

TEST(ThreadDialog, AWorkerThatOutlivesTheWaitKeepsWhatItSharesAfterTheDialogWent)
{
    wtest::CTestTemplates templates;
    auto log = std::make_shared<tagWORK_LOG>();
    {
        CWorkDlg dlg(0, nullptr);
        ASSERT_TRUE(dlg.CreateModeless(TRUE));
        dlg.SetStopWait(0);
        // A worker busy in a unit of work that does not look at the flag.
        ASSERT_TRUE(dlg.StartWorker([log](CWorkerGate& gate) {
            log->atGate.SetEvent();
            log->release.Lock(kSafetyMs);
            log->sawStop = !gate.Pass();
            log->finished.SetEvent();
        }));
        ASSERT_TRUE(log->atGate.Lock(kSafetyMs));
        EXPECT_FALSE(dlg.StartWorker([](CWorkerGate&) {}));  // one worker at a time
        // Destroying the dialog stops the worker, waits in vain and forgets it.
    }
    log->release.SetEvent();
    ASSERT_TRUE(log->finished.Lock(kSafetyMs));
    EXPECT_TRUE(log->sawStop);
}
