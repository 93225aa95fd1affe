/*
 * Drives a CDataThread subclass from the test's thread and observes the worker through events,
 * atomics and a list guarded by a mutex. An entry goes in with SendData and comes out in OnData on
 * the worker, where it is recorded as "code:bytes". Starting, idling and both ways of stopping are
 * covered. When Stop does not wait, the stopped report needs this thread's event loop, so those
 * cases run it.
 */
#include "foundation/DataThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EventLoop.h"

namespace {

constexpr DWORD kSafetyNetMs = 10000;

// Records what the worker is handed; OnData can be held until released.
class CRecordingThread : public CDataThread {
public:
    // Stopping here, not in the base destructor, ends the worker while the overrides and the
    // members they use still exist.
    ~CRecordingThread() override { Stop(TRUE, 1500); }

    std::vector<std::string> Received()
    {
        std::lock_guard guard(m_mutex);
        return m_received;
    }

    CEvent m_started;
    CEvent m_received3;  // set when the third entry has been handed over
    CEvent m_holding;    // set when a held OnData has begun
    CEvent m_release;
    std::atomic<bool> m_hold{false};
    std::atomic<bool> m_heldCallDone{false};
    std::atomic<int> m_idle{0};
    std::atomic<int> m_stopped{0};
    std::atomic<DWORD> m_worker{0};

protected:
    void OnThreadStart() override
    {
        m_worker = GetCurrentThreadId();
        m_started.SetEvent();
    }
    void OnIdle() override { ++m_idle; }
    void OnStopped() override { ++m_stopped; }
    void OnData(int code, int length, const void* data) override
    {
        // The wait comes before m_mutex is taken, so Received() stays usable while a call is held.
        // It is limited in time, so a test that fails before releasing the worker does not hang
        // for good.
        if (m_hold) {
            m_holding.SetEvent();
            m_release.Lock(kSafetyNetMs);
            m_heldCallDone = true;
        }
        std::lock_guard guard(m_mutex);
        m_received.push_back(std::to_string(code) + ":" + std::string(static_cast<const char*>(data), length));
        if (m_received.size() == 3)
            m_received3.SetEvent();
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_received;
};

TEST(DataThread, HandsEntriesToTheWorkerInOrder)
{
    CRecordingThread thread;
    EXPECT_FALSE(thread.SendData(1, 1, "a")) << "not running yet";
    ASSERT_TRUE(thread.Start(INFINITE, THREAD_PRIORITY_NORMAL));
    ASSERT_TRUE(thread.m_started.Lock(kSafetyNetMs));
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_TRUE(thread.Start(INFINITE, THREAD_PRIORITY_NORMAL)) << "already running";

    EXPECT_TRUE(thread.SendData(1, 3, "one"));
    EXPECT_TRUE(thread.SendData(2, 0, nullptr));
    EXPECT_TRUE(thread.SendData(3, 5, "three"));
    // A negative length is refused, whereas length zero with null data above is a valid entry. The
    // refused one never counts towards the three that m_received3 waits for.
    EXPECT_FALSE(thread.SendData(4, -2, "x"));
    ASSERT_TRUE(thread.m_received3.Lock(kSafetyNetMs));
    EXPECT_EQ(thread.Received(), (std::vector<std::string>{"1:one", "2:", "3:three"}));
    EXPECT_NE(thread.m_worker.load(), GetCurrentThreadId());
    EXPECT_EQ(thread.m_idle, 0) << "no time-out without limit";
}

TEST(DataThread, IdlesOnEachTimeOut)
{
    CRecordingThread thread;
    ASSERT_TRUE(thread.Start(USER_TIMER_MINIMUM, THREAD_PRIORITY_BELOW_NORMAL));
    ASSERT_TRUE(RunEventLoopUntil([&] { return thread.m_idle >= 2; }));
}

TEST(DataThread, StopWithoutWaitReturnsAndReportsStoppedFromTheExitTimer)
{
    CRecordingThread thread;
    thread.Stop(FALSE, 0);  // nothing runs: nothing to report
    ASSERT_TRUE(thread.Start(INFINITE, THREAD_PRIORITY_NORMAL));
    ASSERT_TRUE(thread.m_started.Lock(kSafetyNetMs));
    thread.Stop(FALSE, 0);
    // The event loop has not run since Stop, so the timer had no chance to report yet and the
    // count must still be 0.
    EXPECT_EQ(thread.m_stopped, 0) << "reported by the exit timer, not by Stop";
    ASSERT_TRUE(RunEventLoopUntil([&] { return thread.m_stopped > 0; }));
    EXPECT_EQ(thread.m_stopped, 1);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_FALSE(thread.SendData(1, 1, "a"));

    // It starts again.
    ASSERT_TRUE(thread.Start(INFINITE, THREAD_PRIORITY_NORMAL));
    ASSERT_TRUE(thread.m_started.Lock(kSafetyNetMs));
    EXPECT_TRUE(thread.SendData(1, 1, "a"));
}

TEST(DataThread, StopWithWaitOutlastsABusyWorkerAndDropsWhatItDidNotTake)
{
    CRecordingThread thread;
    // Set before Start, so that the very first entry is already held.
    thread.m_hold = true;
    ASSERT_TRUE(thread.Start(INFINITE, THREAD_PRIORITY_NORMAL));
    ASSERT_TRUE(thread.m_started.Lock(kSafetyNetMs));
    ASSERT_TRUE(thread.SendData(1, 4, "held"));
    // Once OnData has begun, "held" is out of the queue. The next entry therefore stays queued
    // behind it, which makes the drop at the stop certain rather than a matter of timing.
    ASSERT_TRUE(thread.m_holding.Lock(kSafetyNetMs));
    ASSERT_TRUE(thread.SendData(2, 7, "dropped"));

    // The worker is let go only after the stop's own wait has run out.
    std::thread releaser([&] {
        Sleep(50);
        thread.m_release.SetEvent();
    });
    // The wait given here is shorter than the releaser's 50 ms sleep, so Stop can only pass the
    // check below by waiting on until the worker has really ended.
    thread.Stop(TRUE, USER_TIMER_MINIMUM);
    releaser.join();
    EXPECT_TRUE(thread.m_heldCallDone) << "Stop returned before the worker ended";
    // No event loop runs in this test, so with waiting the report comes from within Stop itself.
    EXPECT_EQ(thread.m_stopped, 1);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(thread.Received(), std::vector<std::string>{"1:held"});
}

}  // namespace
