// The formula columns' wait dialog on its built-in template: what its close box, Escape and
// Cancel do to a running worker, and the worker's messages passed on to the owner.
#include "quotelist/CalcWaitDlg.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "platform/ui/UiPump.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndStyles.h"
#include "quotelist/QuoteListMessages.h"
#include "res/WidgetDialogRes.h"
#include "widgets/WorkerGate.h"

namespace {

// Stands in for the window that owns the dialog. It notes the two worker messages in order of
// arrival and still hands them to the base class.
class COwner : public CWnd {
public:
    COwner() { CreateEx(0, nullptr, "owner", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CALC_DONE || message == WM_CALC_PROGRESS) received.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> received;
};

class CalcWaitDlgTest : public ::testing::Test {
protected:
    // A worker that goes on until its running flag is cleared.
    void StartSpinning()
    {
        tagCALC_JOB job;
        job.stocks.resize(3);
        // The lambda copies the shared pointer, so the flag it sets at the end stays alive for as
        // long as the worker holds it, even past the fixture.
        ASSERT_TRUE(m_dialog.StartCalc(job, [ended = m_ended](const tagCALC_JOB&, CWorkerGate& gate) {
            while (gate.IsRunning()) std::this_thread::yield();
            *ended = true;
            return 0;
        }));
        ASSERT_TRUE(m_dialog.HasWindow());
    }
    // Polls with a deadline of thirty seconds, so a worker that ignores its stop fails the test
    // instead of hanging it. The answer is the worker's own flag, which is set only after its loop
    // was left.
    bool WaitEnded()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (m_dialog.IsCalcRunning() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
        return *m_ended;
    }

    COwner m_owner;
    // Declared after the owner, so it is destroyed first, while its parent window still exists.
    CCalcWaitDlg m_dialog{IDD_CALC_WAIT, 0, &m_owner};
    std::shared_ptr<std::atomic<bool>> m_ended = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace

TEST_F(CalcWaitDlgTest, EscapeIsSwallowedAndTheCloseBoxStopsTheWorkerButStaysOpen)
{
    StartSpinning();
    MSG escape{};
    escape.hwnd = m_dialog.GetSafeHwnd();
    escape.message = WM_KEYDOWN;
    escape.wParam = VK_ESCAPE;
    // The message is handed over directly and never queued. A true result means that the dialog
    // has dealt with the key and it goes no further.
    EXPECT_TRUE(m_dialog.PreTranslateMessage(&escape));
    EXPECT_TRUE(m_dialog.IsCalcRunning());
    m_dialog.SendMessage(WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitEnded());
    EXPECT_TRUE(m_dialog.HasWindow());
    m_dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);  // Cancel closes it
    EXPECT_FALSE(m_dialog.HasWindow());
}

TEST_F(CalcWaitDlgTest, TheWorkersMessagesArePassedOnToTheOwner)
{
    StartSpinning();
    m_dialog.SendMessage(WM_CALC_PROGRESS, 0, 0);
    m_dialog.SendMessage(WM_CALC_DONE, 0, 0);
    // Gives messages that were posted on, rather than sent, several rounds to reach the owner
    // before the comparison.
    for (int i = 0; i < 5; ++i) PumpUiEvents();
    EXPECT_EQ(m_owner.received, (std::vector<UINT>{WM_CALC_PROGRESS, WM_CALC_DONE}));
    // The spinning worker does not end by itself, so the test has to stop it before the fixture
    // goes away.
    m_dialog.RequestStop();
    EXPECT_TRUE(WaitEnded());
}
