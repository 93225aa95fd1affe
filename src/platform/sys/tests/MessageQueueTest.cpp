/*
 * Exercises posting, sending, peeking and quitting between threads. Windows that record what
 * reaches them are served by a CLoopThread, by a loop written out in the test, or by Qt's event
 * loop on the main thread. A typical test posts or sends from other threads, ends the loop and
 * joins its thread, and only then reads the recorded fields without a lock. Where a deadlock is
 * the thing under test, the wait runs in a future with a time limit.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "LoopThread.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/MsgWnd.h"
#include "platform/sys/SyncApi.h"

namespace {

constexpr UINT WM_TEST_DATA = WM_APP + 1;
constexpr UINT WM_TEST_PING = WM_APP + 2;
constexpr UINT WM_TEST_BLOCK = WM_APP + 3;

// Records (sender, sequence) of every WM_TEST_DATA; may destroy itself after a number of them.
class CRecordWnd : public CMsgWnd {
public:
    std::mutex mutex;
    // One list per sender, chosen by wParam % 8, so the size must stay in step with that modulus.
    std::vector<std::vector<LPARAM>> bySender = std::vector<std::vector<LPARAM>>(8);
    int received = 0;
    // The count is compared after it has been raised to at least 1, so -1 never matches and the
    // window stays.
    int destroyAfter = -1;
    std::atomic<int> afterDestroy{0};
    std::atomic<DWORD> handlerThread{0};
    HANDLE gate = nullptr;  // WM_TEST_BLOCK waits on it

protected:
    LRESULT OnData(WPARAM wParam, LPARAM lParam)
    {
        // Tested before anything else: a null handle here means a message was delivered after the
        // window had been destroyed.
        if (m_hWnd == nullptr)
            ++afterDestroy;
        handlerThread = ::GetCurrentThreadId();
        std::lock_guard lock(mutex);
        bySender[wParam % 8].push_back(lParam);
        // Destroys the window from inside its own handler with the mutex still held. The mutex is
        // not recursive, so nothing run by the destruction may lock it again.
        if (++received == destroyAfter)
            DestroyWindow();
        // Doubled so that a sender can tell a real answer from a default: 21 comes back as 42.
        return static_cast<LRESULT>(lParam) * 2;
    }
    // Holds the window's thread until the gate is set, which lets a test line up messages behind
    // this one before the window goes.
    LRESULT OnBlock(WPARAM, LPARAM)
    {
        ::WaitForSingleObject(gate, INFINITE);
        DestroyWindow();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecordWnd, CMsgWnd)
    ON_MESSAGE(WM_TEST_DATA, OnData)
    ON_MESSAGE(WM_TEST_BLOCK, OnBlock)
END_MESSAGE_MAP()

// Answers a ping with wParam + 1; with lParam > 0 it first pings the peer back (depth - 1).
class CPingWnd : public CMsgWnd {
public:
    HWND peer = nullptr;

protected:
    LRESULT OnPing(WPARAM wParam, LPARAM lParam)
    {
        // With depth 3, A pings B, B pings A with 2, A pings B with 1, and B pings A with 0, which
        // answers at once. Each thread must therefore serve incoming sends while waiting for its
        // own. A wrong answer at any depth turns into -1 all the way up.
        if (lParam > 0 && ::SendMessage(peer, WM_TEST_PING, wParam, lParam - 1) != LRESULT(wParam + 1))
            return -1;
        return static_cast<LRESULT>(wParam + 1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPingWnd, CMsgWnd)
    ON_MESSAGE(WM_TEST_PING, OnPing)
END_MESSAGE_MAP()

// Fails the test and ends the process when work does not finish within a generous limit, so a
// deadlock shows as a failure instead of a hung test run.
void FinishOrAbort(std::future<void>& done, const char* what)
{
    if (done.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << what << " did not finish: deadlock";
        // Leaves without running destructors: the future of a std::async task waits for that task
        // in its destructor and would hang on the very deadlock just reported.
        std::_Exit(1);
    }
}

}  // namespace

TEST(MessageQueue, PostedFromEightThreadsArriveInOrderPerSender)
{
    constexpr int kPerSender = 3000;
    CRecordWnd wnd;
    CLoopThread loop(wnd);
    std::vector<std::thread> senders;
    for (WPARAM s = 0; s < 8; ++s) {
        senders.emplace_back([&, s] {
            for (LPARAM i = 0; i < kPerSender; ++i)
                ASSERT_TRUE(::PostMessage(loop.Hwnd(), WM_TEST_DATA, s, i));
        });
    }
    // The senders are joined before the quit, so all 24000 messages are in the queue or already
    // handled by then.
    for (auto& t : senders)
        t.join();
    loop.Quit();  // after every posted message: quit comes when the queue is empty
    loop.Join();

    EXPECT_EQ(wnd.received, 8 * kPerSender);
    EXPECT_EQ(wnd.handlerThread.load(), loop.ThreadId());
    // Messages of different senders may mix in any way; only the order within one sender is
    // checked.
    for (const auto& seqs : wnd.bySender) {
        ASSERT_EQ(seqs.size(), size_t(kPerSender));
        for (int i = 0; i < kPerSender; ++i)
            ASSERT_EQ(seqs[i], i);
    }
}

TEST(MessageQueue, NothingReachesAWindowAfterItIsDestroyed)
{
    CRecordWnd wnd;
    wnd.destroyAfter = 500;
    CLoopThread loop(wnd);
    const HWND hWnd = loop.Hwnd();
    std::atomic<int> refused{0};
    std::vector<std::thread> senders;
    for (WPARAM s = 0; s < 8; ++s) {
        senders.emplace_back([&, s] {
            // The bound merely keeps the loop finite. A sender is expected to leave at its first
            // refused post, and the count of 8 below proves that each one did.
            for (LPARAM i = 0; i < 10'000'000; ++i) {
                if (!::PostMessage(hWnd, WM_TEST_DATA, s, i)) {
                    ++refused;
                    return;
                }
            }
        });
    }
    for (auto& t : senders)
        t.join();
    loop.Quit();
    loop.Join();

    EXPECT_EQ(refused.load(), 8);
    EXPECT_EQ(wnd.received, 500);
    EXPECT_EQ(wnd.afterDestroy.load(), 0);
    EXPECT_FALSE(::IsWindow(hWnd));
    // A send to a destroyed window gives 0, whereas the handler would have answered 2.
    EXPECT_EQ(::SendMessage(hWnd, WM_TEST_DATA, 0, 1), 0);
}

TEST(MessageQueue, QueuedMessagesAreDroppedWhenTheWindowGoes)
{
    CRecordWnd wnd;
    CEvent gate(FALSE, TRUE);
    // Set before the loop starts, because the handler reads it on the loop's thread.
    wnd.gate = gate;
    CLoopThread loop(wnd);
    ASSERT_TRUE(::PostMessage(loop.Hwnd(), WM_TEST_BLOCK, 0, 0));  // destroys after the gate
    for (LPARAM i = 0; i < 100; ++i)
        ASSERT_TRUE(::PostMessage(loop.Hwnd(), WM_TEST_DATA, 0, i));
    // Opened only after the 100 posts, so they are all waiting behind the blocking message when
    // the window is destroyed.
    gate.SetEvent();
    loop.Quit();
    loop.Join();
    EXPECT_EQ(wnd.received, 0);
}

TEST(MessageQueue, SendMessageAcrossThreadsReturnsTheResult)
{
    CRecordWnd wnd;
    CLoopThread loop(wnd);
    EXPECT_EQ(::SendMessage(loop.Hwnd(), WM_TEST_DATA, 0, 21), 42);
    EXPECT_EQ(wnd.handlerThread.load(), loop.ThreadId());
    EXPECT_NE(loop.ThreadId(), ::GetCurrentThreadId());
}

TEST(MessageQueue, SendMessageOnTheOwnThreadIsADirectCall)
{
    CRecordWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "Own", 0, 0, 0, 0, 0, nullptr, 0));
    // No loop runs on this thread, so the answer can come only from calling the handler directly.
    EXPECT_EQ(wnd.SendMessage(WM_TEST_DATA, 0, 5), 10);
    EXPECT_EQ(wnd.received, 1);
    EXPECT_TRUE(wnd.DestroyWindow());
}

TEST(MessageQueue, TwoThreadsSendingToEachOtherDoNotDeadlock)
{
    constexpr int kRounds = 300;
    CPingWnd a;
    CPingWnd b;
    CEvent ready[2] = {CEvent(FALSE, TRUE), CEvent(FALSE, TRUE)};
    CEvent done[2] = {CEvent(FALSE, TRUE), CEvent(FALSE, TRUE)};
    CEvent go(FALSE, TRUE);
    std::atomic<int> wrong{0};
    DWORD ids[2] = {0, 0};
    // Each thread creates its own window, reports ready and waits for the common start. It then
    // sends its 300 pings and keeps pumping, because the peer may not have finished.
    auto body = [&](int me, CPingWnd& own, CPingWnd& other) {
        ids[me] = ::GetCurrentThreadId();
        own.CreateEx(0, nullptr, "Ping", 0, 0, 0, 0, 0, nullptr, 0);
        ready[me].SetEvent();
        // The other window's handle is written by the other thread, so it may be read only after
        // both have reported ready.
        go.Lock();
        own.peer = other.m_hWnd;
        for (int i = 0; i < kRounds; ++i) {
            // The depth runs through 0, 1, 2, 3 as i grows, but the answer must be i + 1 at every
            // depth.
            if (::SendMessage(other.m_hWnd, WM_TEST_PING, i, i % 4) != i + 1)
                ++wrong;
        }
        done[me].SetEvent();
        MSG msg;  // keep answering the peer until told to stop
        while (::GetMessage(&msg, nullptr, 0, 0))
            ::DispatchMessage(&msg);
        own.DestroyWindow();
    };
    std::thread ta(body, 0, std::ref(a), std::ref(b));
    std::thread tb(body, 1, std::ref(b), std::ref(a));
    ready[0].Lock();
    ready[1].Lock();
    a.peer = b.m_hWnd;
    b.peer = a.m_hWnd;
    go.SetEvent();
    // WM_QUIT is posted only after both sides are done; a thread that stopped earlier would leave
    // its peer's pings unanswered.
    auto finished = std::async(std::launch::async, [&] {
        done[0].Lock();
        done[1].Lock();
    });
    FinishOrAbort(finished, "ping-pong");
    ::PostThreadMessage(ids[0], WM_QUIT, 0, 0);
    ::PostThreadMessage(ids[1], WM_QUIT, 0, 0);
    ta.join();
    tb.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(MessageQueue, SenderIsReleasedWhenTheTargetThreadEnds)
{
    CRecordWnd wnd;
    CEvent created(FALSE, TRUE);
    CEvent end(FALSE, TRUE);
    std::thread owner([&] {
        wnd.CreateEx(0, nullptr, "Owner", 0, 0, 0, 0, 0, nullptr, 0);
        created.SetEvent();
        end.Lock();  // never pumps: the thread ends with the message still waiting
    });
    created.Lock();
    const HWND hWnd = wnd.m_hWnd;
    // The send may arrive before or after the owner ends. Both ways it must return 0, not the 14
    // the handler would give.
    auto result = std::async(std::launch::async, [&] { return ::SendMessage(hWnd, WM_TEST_DATA, 0, 7); });
    end.SetEvent();
    owner.join();
    ASSERT_EQ(result.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(result.get(), 0);
    // Nobody called DestroyWindow: the window went with the thread that owned it.
    EXPECT_FALSE(::IsWindow(hWnd));
    EXPECT_EQ(wnd.received, 0);
}

TEST(MessageQueue, QuitPostedToAWindowEndsItsThreadsLoop)
{
    CRecordWnd wnd;
    CLoopThread loop(wnd);
    const HWND hWnd = loop.Hwnd();
    ASSERT_TRUE(::PostMessage(hWnd, WM_TEST_DATA, 0, 1));
    // A quit addressed to a window ends the loop of the thread that owns it, after the data
    // message posted before it has been handled.
    ASSERT_TRUE(::PostMessage(hWnd, WM_QUIT, 0, 0));
    auto joined = std::async(std::launch::async, [&] { loop.Join(); });
    FinishOrAbort(joined, "the window thread's loop");
    EXPECT_EQ(wnd.received, 1);
    EXPECT_FALSE(::IsWindow(hWnd));
}

TEST(MessageQueue, ThreadMessagesComeBeforeTheQuit)
{
    EXPECT_FALSE(::PostThreadMessage(0x7FFFFFF0, WM_USER, 0, 0));  // no such queue

    CEvent queued(FALSE, TRUE);
    DWORD threadId = 0;
    std::vector<UINT> got;
    int quitCode = -1;
    std::thread t([&] {
        MSG msg;
        ::PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // makes the queue
        threadId = ::GetCurrentThreadId();
        // Signalled only after the queue exists and threadId is written, because the main thread
        // then reads the id and posts to it.
        queued.SetEvent();
        while (::GetMessage(&msg, nullptr, 0, 0)) {
            EXPECT_EQ(msg.hwnd, nullptr);
            got.push_back(msg.message - WM_USER);
            if (msg.message == WM_USER + 9) {
                ::PostQuitMessage(5);
                ::PostMessage(nullptr, WM_USER + 10, 0, 0);  // still comes before the quit
            }
        }
        // GetMessage returned 0, so msg holds the quit message and its wParam is the code given to
        // PostQuitMessage.
        quitCode = static_cast<int>(msg.wParam);
    });
    queued.Lock();
    for (UINT m : {1u, 2u, 3u, 9u})
        ASSERT_TRUE(::PostThreadMessage(threadId, WM_USER + m, 0, 0));
    t.join();
    // 10 was posted after the quit was requested and still arrives, since the quit waits until the
    // queue is empty.
    EXPECT_EQ(got, (std::vector<UINT>{1, 2, 3, 9, 10}));
    EXPECT_EQ(quitCode, 5);
    EXPECT_FALSE(::PostThreadMessage(threadId, WM_USER, 0, 0));  // the queue ended with it
}

TEST(MessageQueue, PeekFiltersByWindowAndRange)
{
    CRecordWnd a;
    CRecordWnd b;
    ASSERT_TRUE(a.CreateEx(0, nullptr, "A", 0, 0, 0, 0, 0, nullptr, 0));
    ASSERT_TRUE(b.CreateEx(0, nullptr, "B", 0, 0, 0, 0, 0, nullptr, 0));
    ::PostMessage(a.m_hWnd, WM_USER + 1, 0, 0);
    ::PostMessage(b.m_hWnd, WM_USER + 2, 0, 0);
    ::PostMessage(nullptr, WM_USER + 3, 0, 0);
    MSG msg;
    // Skips the older message for A. A range of 0 to 0 means no filter by message number.
    ASSERT_TRUE(::PeekMessage(&msg, b.m_hWnd, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 2);
    // A window handle of -1 selects only messages posted to the thread itself, with no window.
    const HWND threadOnly = reinterpret_cast<HWND>(static_cast<INT_PTR>(-1));
    ASSERT_TRUE(::PeekMessage(&msg, threadOnly, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER + 3);
    EXPECT_FALSE(::PeekMessage(&msg, nullptr, WM_USER + 5, WM_USER + 9, PM_REMOVE));
    // Both ends of the range count, so WM_USER + 1 matches. PM_NOREMOVE leaves it in place for the
    // next call to take.
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, WM_USER, WM_USER + 1, PM_NOREMOVE));
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, a.m_hWnd);
    EXPECT_FALSE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    a.DestroyWindow();
    b.DestroyWindow();
}

TEST(MessageQueue, MainThreadWindowsAreServedByQtsLoop)
{
    CRecordWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "Main", 0, 0, 0, 0, 0, nullptr, 0));
    const HWND hWnd = wnd.m_hWnd;
    LRESULT sent = 0;
    std::thread other([&] {
        for (LPARAM i = 0; i < 100; ++i)
            ::PostMessage(hWnd, WM_TEST_DATA, 1, i);
        // Counts as the 101st message. It blocks this thread until the main loop has run the
        // handler, which answers 50 * 2.
        sent = ::SendMessage(hWnd, WM_TEST_DATA, 2, 50);
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        std::lock_guard lock(wnd.mutex);
        // 100 posts and one send. The timer fires on the main thread, in between the window's
        // messages.
        if (wnd.received == 101)
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);  // safety net only
    loop.exec();
    other.join();
    EXPECT_EQ(wnd.received, 101);
    EXPECT_EQ(sent, 100);
    EXPECT_EQ(wnd.handlerThread.load(), ::GetCurrentThreadId());
    EXPECT_TRUE(wnd.DestroyWindow());
}
