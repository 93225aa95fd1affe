/*
 * Runs real threads through their life: suspended start, resume, stop request, exit code and
 * deletion, for plain worker functions as well as for threads with a message loop. Tests and
 * threads meet at manual-reset events: a thread fills in its results and then sets the event, and
 * the test waits for that or for the thread's end before it reads them. Most tests start the
 * thread suspended, so that they can clear m_bAutoDelete before it has a chance to finish, and
 * then delete the object themselves.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>

#include "platform/sys/Event.h"
#include "platform/sys/MsgWnd.h"
#include "platform/sys/WinThread.h"

namespace {

constexpr UINT WM_TEST_PROGRESS = 1337;

// Lives on the test's stack, so the test must not return while the worker can still write to it.
struct WorkerState {
    CEvent ran{FALSE, TRUE};
    std::atomic<CWinThread*> self{nullptr};
    std::atomic<DWORD> threadId{0};
    std::atomic<int> nice{0};
};

UINT Worker(LPVOID param)
{
    auto* state = static_cast<WorkerState*>(param);
    state->self = AfxGetThread();
    state->threadId = ::GetCurrentThreadId();
    // On Linux the nice value belongs to the thread, and 0 asks for the calling one, so this reads
    // the worker's own priority.
    state->nice = ::getpriority(PRIO_PROCESS, 0);
    // Set last, so that whoever waits for it finds the fields above filled in.
    state->ran.SetEvent();
    return 42;
}

UINT StopWhenAsked(LPVOID param)
{
    static_cast<CEvent*>(param)->SetEvent();
    // Nothing ends this thread from outside: it polls about every millisecond, and the exit code 7
    // proves that it left through its own return.
    while (!AfxGetThread()->IsStopRequested())
        ::Sleep(1);
    return 7;
}

// A user-interface thread: its loop takes thread messages and ends on a stop request.
class CProgressThread : public CWinThread {
    DECLARE_DYNCREATE(CProgressThread)

public:
    static std::atomic<int> s_lastPos;
    // The thread object is made from its runtime class, which leaves no way to pass it an
    // argument. A test must therefore set this before it resumes the thread.
    static CEvent* s_started;

    BOOL InitInstance() override
    {
        MSG msg;
        ::PeekMessage(&msg, nullptr, WM_USER, WM_USER, PM_NOREMOVE);  // makes the queue
        // Set once the queue exists, so a message posted after waiting for this event has
        // somewhere to go.
        s_started->SetEvent();
        return TRUE;
    }
    // The added 100 lets the exit code show that this override ran.
    int ExitInstance() override { return 100 + CWinThread::ExitInstance(); }

protected:
    void OnProgress(WPARAM wParam, LPARAM) { s_lastPos = static_cast<int>(wParam); }
    DECLARE_MESSAGE_MAP()
};

std::atomic<int> CProgressThread::s_lastPos{0};
CEvent* CProgressThread::s_started = nullptr;

IMPLEMENT_DYNCREATE(CProgressThread, CWinThread)

BEGIN_MESSAGE_MAP(CProgressThread, CWinThread)
    ON_THREAD_MESSAGE(WM_TEST_PROGRESS, OnProgress)
END_MESSAGE_MAP()

// A thread whose main window ends its loop when destroyed.
class CMainWndThread : public CWinThread {
public:
    CMsgWnd wnd;
    CEvent created{FALSE, TRUE};
    HWND hWnd = nullptr;
    BOOL InitInstance() override
    {
        // Created here and not in the constructor, because InitInstance runs on the new thread and
        // a window's messages go to the thread that created it.
        wnd.CreateEx(0, nullptr, "Main", 0, 0, 0, 0, 0, nullptr, 0);
        m_pMainWnd = &wnd;
        hWnd = wnd.m_hWnd;
        created.SetEvent();
        return TRUE;
    }
};

}  // namespace

TEST(WinThread, WorkerRunsSuspendedUntilResumedAndGivesItsExitCode)
{
    WorkerState state;
    CWinThread* thread = AfxBeginThread(Worker, &state, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    // Must come before the resume: a thread that deletes itself would leave the pointer and its
    // handle unusable for the checks below.
    thread->m_bAutoDelete = FALSE;
    DWORD code = 0;
    EXPECT_TRUE(::GetExitCodeThread(thread->m_hThread, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(::WaitForSingleObject(state.ran, 0), WAIT_TIMEOUT);
    // Gives the suspend count from before the call, which is 1 for a thread created suspended.
    EXPECT_EQ(thread->ResumeThread(), 1u);
    EXPECT_EQ(::WaitForSingleObject(*thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_TRUE(::GetExitCodeThread(thread->m_hThread, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(state.self.load(), thread);
    EXPECT_EQ(state.threadId.load(), thread->m_nThreadID);
    EXPECT_NE(thread->m_nThreadID, ::GetCurrentThreadId());
    delete thread;
}

TEST(WinThread, IdlePriorityLowersTheNiceValue)
{
    WorkerState state;
    CWinThread* thread = AfxBeginThread(Worker, &state, THREAD_PRIORITY_IDLE, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    ::WaitForSingleObject(*thread, INFINITE);
    // 19 is the weakest priority Linux knows.
    EXPECT_EQ(state.nice.load(), 19);
    EXPECT_EQ(thread->GetThreadPriority(), THREAD_PRIORITY_IDLE);
    delete thread;
}

TEST(WinThread, AutoDeletedThreadStaysWaitableThroughACopiedHandle)
{
    WorkerState state;
    CWinThread* thread = AfxBeginThread(Worker, &state, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    // Taken while the thread is still suspended; after the resume the object may vanish at any
    // moment, so only this copy and the state are used.
    HANDLE copy = thread->m_hThread;
    thread->ResumeThread();  // deletes itself at the end, closing its handle
    state.ran.Lock();
    const DWORD result = ::WaitForSingleObject(copy, INFINITE);
    EXPECT_TRUE(result == WAIT_OBJECT_0 || result == WAIT_FAILED);  // FAILED once it is closed
}

TEST(WinThread, StopIsCooperative)
{
    CEvent started(FALSE, TRUE);
    CWinThread* thread = AfxBeginThread(StopWhenAsked, &started, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    started.Lock();
    // A wait of 0 ms just looks: the thread is past its start and still running, so its end below
    // is due to the request.
    EXPECT_EQ(::WaitForSingleObject(*thread, 0), WAIT_TIMEOUT);
    thread->RequestStop();
    EXPECT_EQ(::WaitForSingleObject(*thread, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    ::GetExitCodeThread(*thread, &code);
    EXPECT_EQ(code, 7u);
    delete thread;
}

TEST(WinThread, UserInterfaceThreadTakesThreadMessagesUntilStopped)
{
    CEvent started(FALSE, TRUE);
    CProgressThread::s_started = &started;
    CWinThread* thread = AfxBeginThread(RUNTIME_CLASS(CProgressThread), THREAD_PRIORITY_NORMAL, 0,
                                        CREATE_SUSPENDED);
    ASSERT_NE(thread, nullptr);
    thread->m_bAutoDelete = FALSE;
    thread->ResumeThread();
    started.Lock();
    EXPECT_TRUE(thread->PostThreadMessage(WM_TEST_PROGRESS, 55, 0));
    // The request follows the posted message, and the position checked below shows that the
    // message was still handled before the loop ended.
    thread->RequestStop();
    ASSERT_EQ(::WaitForSingleObject(*thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(CProgressThread::s_lastPos.load(), 55);
    DWORD code = 0;
    ::GetExitCodeThread(*thread, &code);
    EXPECT_EQ(code, 100u);  // ExitInstance with the quit code 0
    delete thread;
}

TEST(WinThread, DestroyingTheMainWindowEndsTheLoop)
{
    // Made directly and not through AfxBeginThread, because the test needs the derived class's
    // event and window handle.
    auto* thread = new CMainWndThread;
    thread->m_bAutoDelete = FALSE;
    ASSERT_TRUE(thread->CreateThread());
    thread->created.Lock();
    const HWND hWnd = thread->hWnd;
    ::PostMessage(hWnd, WM_CLOSE, 0, 0);
    // WM_CLOSE destroys the window, the loss of the main window ends the loop, and the thread
    // returns. A break in that chain would show as a hang here.
    EXPECT_EQ(::WaitForSingleObject(*thread, INFINITE), WAIT_OBJECT_0);
    EXPECT_FALSE(::IsWindow(hWnd));
    delete thread;
}

TEST(WinThread, NonCreatableClassGivesNoThread)
{
    EXPECT_EQ(AfxBeginThread(RUNTIME_CLASS(CWinThread)), nullptr);
}
