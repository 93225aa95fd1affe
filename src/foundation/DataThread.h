// CDataThread: a worker thread that waits on its events and hands entries queued with SendData
// (any thread) to OnData on the worker, in arrival order. Start, Stop and destruction are never
// called at the same time; a Stop without wait needs a message loop on its thread (the exit
// timer's).
// The worker is asked to stop and joined, never killed: a derived class calls Stop in its own
// destructor, before its members go (the base's Stop is only the last safety net).
#pragma once

#include <atomic>
#include <deque>

#include "foundation/DataEntry.h"
#include "foundation/Timer.h"
#include "platform/sys/CriticalSection.h"
#include "platform/sys/Event.h"
#include "platform/sys/WinThread.h"

class CDataThread {
public:
    CDataThread();
    virtual ~CDataThread();
    CDataThread(const CDataThread&) = delete;
    CDataThread& operator=(const CDataThread&) = delete;

    // Starts the worker, which waits up to timeout ms (INFINITE: no limit) for data before it
    // calls OnIdle. TRUE also when it runs already; FALSE when no thread can be made.
    BOOL Start(DWORD timeout, int priority);
    // Asks the worker to stop and frees the entries it has not taken yet. With wait, returns
    // once the worker has ended (reporting on the debugger output when that takes longer than
    // waitTime ms); without wait, returns at once and the exit timer on this thread notices the
    // end within about a second. OnStopped follows the end either way.
    void Stop(BOOL wait, DWORD waitTime);
    // Any thread: queues a copy of the bytes (data may be null when length is 0). FALSE when the
    // worker does not run, when the length is negative or the data missing, or without memory.
    BOOL SendData(int code, int length, const void* data);
    BOOL IsRunning() const { return m_bRunning.load() != 0 ? TRUE : FALSE; }
    // Finishes a stop once the worker has ended.
    void CheckExit();

protected:
    // On the worker: before the running flag is set, after it, and after the loop.
    virtual void OnThreadInit() {}
    virtual void OnThreadStart() {}
    virtual void OnThreadExit() {}
    // On the controlling thread, once the worker is gone.
    virtual void OnStopped() {}
    // On the worker, each time the wait for data times out.
    virtual void OnIdle() {}
    // On the worker, once per entry, outside the queue lock; data (length bytes and a zero
    // byte) is valid only during the call.
    virtual void OnData(int /*code*/, int /*length*/, const void* /*data*/) {}

private:
    // Calls its thread's CheckExit on every tick.
    class CExitTimer : public CTimer {
    public:
        explicit CExitTimer(CDataThread& thread) : m_thread(thread) {}

    protected:
        void OnTick() override { m_thread.CheckExit(); }

    private:
        CDataThread& m_thread;
    };

    static UINT ThreadProc(LPVOID pParam);
    void Run();
    void HandOverQueued();
    // Waits for the ended worker, forgets it and calls OnStopped.
    void Collect();
    bool HasEnded() const;

    CEvent m_evData;
    CEvent m_evStop;
    CCriticalSection m_lock;
    std::deque<CDataEntry> m_queue;
    CWinThread* m_pThread = nullptr;  // owned; null while no worker exists
    HANDLE m_hThread = nullptr;
    std::atomic<LONG> m_bRunning{0};
    std::atomic<DWORD> m_dwTimeout{INFINITE};  // read by the worker at each wait
    bool m_bStopping = false;  // a stop is under way
    CExitTimer m_exitTimer{*this};
};
