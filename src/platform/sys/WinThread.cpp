#include "platform/sys/WinThread.h"

#include <sys/resource.h>

#include <system_error>
#include <thread>

#include "platform/sys/MsgWnd.h"
#include "platform/sys/ThreadObject.h"
#include "platform/sys/ThreadQueue.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {

thread_local CWinThread* t_currentThread = nullptr;

// The nice value a priority hint asks for; 0 leaves the thread as it is.
int NiceFor(int nPriority)
{
    if (nPriority <= THREAD_PRIORITY_IDLE)
        return 19;
    if (nPriority <= THREAD_PRIORITY_LOWEST)
        return 10;
    if (nPriority <= THREAD_PRIORITY_BELOW_NORMAL)
        return 5;
    return 0;
}

bool ApplyPriority(DWORD threadId, int nPriority)
{
    const int nice = NiceFor(nPriority);
    return nice == 0 || ::setpriority(PRIO_PROCESS, static_cast<id_t>(threadId), nice) == 0;
}

}  // namespace

CWinThread::CWinThread() = default;

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam)
{
}

CWinThread::~CWinThread()
{
    if (m_hThread != nullptr)
        ::CloseHandle(m_hThread);
    if (t_currentThread == this)
        t_currentThread = nullptr;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT, void*)
{
    if (m_object)
        return FALSE;
    auto object = std::make_shared<CThreadObject>();
    // Held until this object is filled in, so that the thread never sees it half made.
    object->SetSuspended(true);
    try {
        std::thread(&CWinThread::ThreadMain, this, object).detach();
    } catch (const std::system_error&) {
        return FALSE;
    }
    m_nThreadID = object->WaitForThreadId();
    m_hThread = CHandleTable::Add(object);
    m_object = object;
    if ((dwCreateFlags & CREATE_SUSPENDED) == 0)
        object->Resume();
    return TRUE;
}

DWORD CWinThread::ResumeThread()
{
    return m_object && m_object->Resume() ? 1 : 0;
}

BOOL CWinThread::SetThreadPriority(int nPriority)
{
    m_nPriority = nPriority;
    if (m_nThreadID == 0)
        return TRUE;  // applied when the thread starts
    return ApplyPriority(m_nThreadID, nPriority) ? TRUE : FALSE;
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostThreadMessage(m_nThreadID, message, wParam, lParam);
}

void CWinThread::RequestStop()
{
    m_bStopRequested = true;
    if (auto queue = CThreadQueue::OfThread(m_nThreadID))
        queue->PostQuit(0);
}

void CWinThread::ThreadMain(CWinThread* pThis, std::shared_ptr<CThreadObject> object)
{
    t_currentThread = pThis;
    object->Started(GetCurrentThreadId());
    object->WaitUntilResumed();
    ApplyPriority(object->ThreadId(), pThis->m_nPriority);
    DWORD exitCode = 0;
    if (pThis->m_pfnThreadProc != nullptr)
        exitCode = pThis->m_pfnThreadProc(pThis->m_pThreadParams);
    else
        exitCode = static_cast<DWORD>(pThis->InitInstance() ? pThis->Run() : pThis->ExitInstance());
    CThreadQueue::EndCurrentThread();
    t_currentThread = nullptr;
    if (pThis->m_bAutoDelete)
        delete pThis;
    object->Finish(exitCode);
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

int CWinThread::Run()
{
    for (;;) {
        MSG peek;
        LONG idleCount = 0;
        while (!::PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(idleCount++)) {
        }
        if (!PumpMessage())
            return ExitInstance();
    }
}

int CWinThread::ExitInstance()
{
    return static_cast<int>(m_msgCur.wParam);
}

BOOL CWinThread::OnIdle(LONG)
{
    return FALSE;
}

BOOL CWinThread::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWinThread::PumpMessage()
{
    if (!::GetMessage(&m_msgCur, nullptr, 0, 0))
        return FALSE;
    DispatchForCurrentThread(m_msgCur);
    return TRUE;
}

void CWinThread::DispatchForCurrentThread(const MSG& msg)
{
    CWinThread* pThread = AfxGetThread();
    if (msg.hwnd == nullptr) {
        if (pThread != nullptr)
            pThread->DispatchThreadMessage(msg);
        return;
    }
    MSG copy = msg;
    if (pThread != nullptr && pThread->PreTranslateMessage(&copy))
        return;
    ::DispatchMessage(&copy);
}

void CWinThread::DispatchThreadMessage(const MSG& msg)
{
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(GetMessageMap(), msg.message, 0, 0);
    if (entry != nullptr)
        entry->pfn(this, msg.wParam, msg.lParam, 0, nullptr);
}

void CWinThread::AttachToCurrentThread()
{
    t_currentThread = this;
    m_nThreadID = GetCurrentThreadId();
}

namespace {

CWinThread* Start(CWinThread* pThread, int nPriority, DWORD dwCreateFlags)
{
    pThread->SetThreadPriority(nPriority);
    if (!pThread->CreateThread(dwCreateFlags)) {
        delete pThread;
        return nullptr;
    }
    return pThread;
}

}  // namespace

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT,
                           DWORD dwCreateFlags, void*)
{
    return Start(new CWinThread(pfnThreadProc, pParam), nPriority, dwCreateFlags);
}

CWinThread* AfxBeginThread(const CRuntimeClass* pThreadClass, int nPriority, UINT,
                           DWORD dwCreateFlags, void*)
{
    CObject* pObject = pThreadClass != nullptr ? pThreadClass->CreateObject() : nullptr;
    auto* pThread = dynamic_cast<CWinThread*>(pObject);
    if (pThread == nullptr) {
        delete pObject;
        return nullptr;
    }
    return Start(pThread, nPriority, dwCreateFlags);
}

CWinThread* AfxGetThread()
{
    return t_currentThread;
}

BOOL GetExitCodeThread(HANDLE hThread, DWORD* lpExitCode)
{
    auto object = std::dynamic_pointer_cast<CThreadObject>(CHandleTable::Find(hThread));
    if (!object || lpExitCode == nullptr)
        return FALSE;
    *lpExitCode = object->ExitCode();
    return TRUE;
}
