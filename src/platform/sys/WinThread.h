// A thread of the program: a worker that runs a function, or a user-interface thread that runs
// InitInstance, a message loop (Run) and ExitInstance. Threads are never killed: RequestStop
// asks a thread to end (it posts WM_QUIT to a loop and sets a flag a worker checks), and the
// owner waits on m_hThread. With m_bAutoDelete (the default) the thread deletes this object when
// it ends; otherwise the owner deletes it after the wait.
#pragma once

#include <atomic>
#include <memory>

#include "platform/sys/CmdTarget.h"
#include "platform/sys/MessageApi.h"
#include "platform/sys/SyncApi.h"

class CMsgWnd;
class CThreadObject;

using AFX_THREADPROC = UINT (*)(LPVOID pParam);

constexpr int THREAD_PRIORITY_IDLE = -15;
constexpr int THREAD_PRIORITY_LOWEST = -2;
constexpr int THREAD_PRIORITY_BELOW_NORMAL = -1;
constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_ABOVE_NORMAL = 1;
constexpr int THREAD_PRIORITY_HIGHEST = 2;
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;

constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr DWORD STILL_ACTIVE = 0x00000103;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)

public:
    // A user-interface thread; derived classes override InitInstance (and ExitInstance).
    CWinThread();
    // A worker that runs pfnThreadProc(pParam); its result is the exit code.
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    ~CWinThread() override;

    // Starts the thread (held until ResumeThread with CREATE_SUSPENDED). The stack size and
    // security attributes are ignored. FALSE when no thread could be made or one runs already.
    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0,
                      void* lpSecurityAttrs = nullptr);
    // Releases a suspended thread; returns the suspend count before the call (1 or 0).
    DWORD ResumeThread();

    // Priorities below normal lower the thread's nice value; normal and above leave it as it is
    // (raising needs privileges the program does not ask for).
    int GetThreadPriority() const { return m_nPriority; }
    BOOL SetThreadPriority(int nPriority);

    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Any thread: asks the thread to end.
    void RequestStop();
    BOOL IsStopRequested() const { return m_bStopRequested.load() ? TRUE : FALSE; }

    virtual BOOL InitInstance();
    // The message loop: idle work while the queue is empty, then one message at a time, until
    // WM_QUIT; returns ExitInstance().
    virtual int Run();
    // The exit code: the code of the WM_QUIT that ended the loop.
    virtual int ExitInstance();
    // TRUE to be called again before the next message.
    virtual BOOL OnIdle(LONG lCount);
    // TRUE when the message was handled and must not be dispatched.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Retrieves and dispatches one message; FALSE on WM_QUIT.
    virtual BOOL PumpMessage();

    // Dispatches a retrieved message on the calling thread: thread messages to the thread's
    // ON_THREAD_MESSAGE entries, window messages through PreTranslateMessage to the window.
    static void DispatchForCurrentThread(const MSG& msg);

    operator HANDLE() const { return m_hThread; }

    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    BOOL m_bAutoDelete = TRUE;
    CMsgWnd* m_pMainWnd = nullptr;  // destroying it ends the thread's loop
    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;

protected:
    // Makes this object the calling thread's own (the application object on the main thread).
    void AttachToCurrentThread();

    MSG m_msgCur{};

private:
    static void ThreadMain(CWinThread* pThis, std::shared_ptr<CThreadObject> object);
    void DispatchThreadMessage(const MSG& msg);

    std::shared_ptr<CThreadObject> m_object;
    int m_nPriority = THREAD_PRIORITY_NORMAL;
    std::atomic<bool> m_bStopRequested{false};
};

// Starts a worker thread running pfnThreadProc(pParam). Null when it could not be started.
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam,
                           int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                           DWORD dwCreateFlags = 0, void* lpSecurityAttrs = nullptr);
// Starts a user-interface thread of a dynamically creatable CWinThread class.
CWinThread* AfxBeginThread(const CRuntimeClass* pThreadClass,
                           int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                           DWORD dwCreateFlags = 0, void* lpSecurityAttrs = nullptr);
// The calling thread's CWinThread, or null for a thread started otherwise.
CWinThread* AfxGetThread();

// STILL_ACTIVE while the thread runs, then its exit code. FALSE for a handle that is not a
// thread's.
BOOL GetExitCodeThread(HANDLE hThread, DWORD* lpExitCode);
