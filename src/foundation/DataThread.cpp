#include "foundation/DataThread.h"

#include "foundation/DebugOutput.h"
#include "foundation/Owner.h"

namespace {

constexpr UINT kExitCheckInterval = 1000;  // ms between the exit timer's checks

}  // namespace

CDataThread::CDataThread() = default;

CDataThread::~CDataThread()
{
    Stop(TRUE, 1500);
}

BOOL CDataThread::Start(DWORD timeout, int priority)
{
    m_dwTimeout = timeout;
    if (m_pThread != nullptr) {
        if (!m_bStopping && !HasEnded())
            return TRUE;
        Collect();  // a worker that is ending or has ended
    }
    {
        COwner owner(m_lock);
        m_queue.clear();
    }
    m_evData.ResetEvent();
    m_evStop.ResetEvent();
    CWinThread* pThread = AfxBeginThread(ThreadProc, this, priority, 0, CREATE_SUSPENDED);
    if (pThread == nullptr)
        return FALSE;
    pThread->m_bAutoDelete = FALSE;
    m_pThread = pThread;
    m_hThread = pThread->m_hThread;
    m_pThread->ResumeThread();
    return TRUE;
}

void CDataThread::Stop(BOOL wait, DWORD waitTime)
{
    if (m_pThread == nullptr)
        return;
    m_bStopping = true;
    m_evStop.SetEvent();
    m_pThread->RequestStop();
    {
        COwner owner(m_lock);
        m_queue.clear();
    }
    if (wait) {
        if (::WaitForSingleObject(m_hThread, waitTime) == WAIT_TIMEOUT)
            OutputDebugLine("error CDataThread::Stop. the worker is still busy; waiting for it.");
        Collect();
    } else if (!m_exitTimer.Start(kExitCheckInterval, kExitCheckInterval)) {
        OutputDebugLine("error CDataThread::Stop. no exit timer.");
    }
}

BOOL CDataThread::SendData(int code, int length, const void* data)
{
    if (!IsRunning() || !CDataEntry::IsValid(length, data))
        return FALSE;
    try {
        CDataEntry entry(code, length, data);
        COwner owner(m_lock);
        // Checked again under the lock: the worker clears the flag and the queue under it.
        if (!IsRunning())
            return FALSE;
        m_queue.push_back(std::move(entry));
    } catch (...) {
        return FALSE;
    }
    m_evData.SetEvent();
    return TRUE;
}

void CDataThread::CheckExit()
{
    if (m_pThread != nullptr && m_bStopping && HasEnded())
        Collect();
}

UINT CDataThread::ThreadProc(LPVOID pParam)
{
    static_cast<CDataThread*>(pParam)->Run();
    return 1;
}

void CDataThread::Run()
{
    OnThreadInit();
    m_bRunning.store(1);
    OnThreadStart();
    const HANDLE events[] = {m_evStop, m_evData};  // the stop event wins when both are set
    for (;;) {
        const DWORD result = ::WaitForMultipleObjects(2, events, FALSE, m_dwTimeout);
        if (result == WAIT_TIMEOUT) {
            OnIdle();
        } else if (result == WAIT_OBJECT_0 + 1) {
            HandOverQueued();
        } else {
            break;  // stopped, or the wait failed
        }
    }
    {
        COwner owner(m_lock);
        m_bRunning.store(0);
        m_queue.clear();
    }
    OnThreadExit();
}

void CDataThread::HandOverQueued()
{
    std::deque<CDataEntry> taken;
    {
        COwner owner(m_lock);
        taken.swap(m_queue);
    }
    for (const CDataEntry& entry : taken) {
        try {
            OnData(entry.Code(), entry.Length(), entry.Data());
        } catch (...) {
            OutputDebugLine("error CDataThread::OnData.");
        }
    }
}

void CDataThread::Collect()
{
    ::WaitForSingleObject(m_hThread, INFINITE);
    delete m_pThread;  // closes m_hThread
    m_pThread = nullptr;
    m_hThread = nullptr;
    m_bRunning.store(0);
    m_bStopping = false;
    m_exitTimer.Stop();
    OnStopped();
}

bool CDataThread::HasEnded() const
{
    return ::WaitForSingleObject(m_hThread, 0) == WAIT_OBJECT_0;
}
