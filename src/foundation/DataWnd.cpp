#include "foundation/DataWnd.h"

#include <optional>

#include "foundation/DebugOutput.h"
#include "foundation/Owner.h"

IMPLEMENT_DYNAMIC(CDataWnd, CMsgWnd)

BEGIN_MESSAGE_MAP(CDataWnd, CMsgWnd)
    ON_WM_TIMER()
    ON_MESSAGE(WM_DATAWND_DATA, OnUserData)
END_MESSAGE_MAP()

CDataWnd::~CDataWnd()
{
    Release();
}

BOOL CDataWnd::Initialize(UINT interval)
{
    try {
        if (IsInitialized())
            return TRUE;
        m_nInterval = interval;
        if (m_hWnd == nullptr && !CreateEx(0, nullptr, "DataWnd", 0, 0, 0, 0, 0, nullptr, 0))
            return FALSE;
        m_nTimerId = SetTimer(kTimerId, m_nInterval);
        m_hTarget.store(m_hWnd);
        m_bInitialized.store(1);
        return TRUE;
    } catch (...) {
        OutputDebugLine("error CDataWnd::Initialize.");
        return FALSE;
    }
}

void CDataWnd::Release()
{
    try {
        {
            COwner owner(m_lock);
            m_bInitialized.store(0);
            m_hTarget.store(nullptr);
            m_queue.clear();
        }
        if (m_nTimerId != 0 && m_hWnd != nullptr)
            KillTimer(m_nTimerId);
        m_nTimerId = 0;
        if (m_hWnd != nullptr)
            DestroyWindow();
    } catch (...) {
        OutputDebugLine("error CDataWnd::Release.");
    }
}

BOOL CDataWnd::SendData(int code, int length, const void* data)
{
    if (!IsInitialized() || !CDataEntry::IsValid(length, data))
        return FALSE;
    try {
        CDataEntry entry(code, length, data);
        HWND target = nullptr;
        {
            COwner owner(m_lock);
            // Checked again under the lock, so that nothing is queued behind Release's back.
            if (!IsInitialized())
                return FALSE;
            m_queue.push_back(std::move(entry));
            if (m_queue.size() == 1)
                target = m_hTarget.load();
        }
        if (target != nullptr)
            ::PostMessage(target, WM_DATAWND_DATA, 0, 0);
        return TRUE;
    } catch (...) {
        OutputDebugLine("error CDataWnd::SendData.");
        return FALSE;
    }
}

void CDataWnd::GetDataFromList()
{
    if (!IsInitialized())
        return;
    std::optional<CDataEntry> entry;
    {
        COwner owner(m_lock);
        if (m_queue.empty())
            return;  // the end of a chain of messages
        entry.emplace(std::move(m_queue.front()));
        m_queue.pop_front();
    }
    try {
        OnData(entry->Code(), entry->Length(), entry->Data());
    } catch (...) {
        OutputDebugLine("error CDataWnd::GetDataFromList");
    }
    entry.reset();
    // OnData may have released the window.
    if (m_hWnd != nullptr)
        PostMessage(WM_DATAWND_DATA);
}

LRESULT CDataWnd::OnUserData(WPARAM, LPARAM)
{
    try {
        GetDataFromList();
        return 1;
    } catch (...) {
        OutputDebugLine("error CWndThread::CThreadWnd::OnUserData.");
        return 0;
    }
}

void CDataWnd::OnTimer(UINT_PTR)
{
    if (m_hWnd == nullptr)
        return;
    KillTimer(kTimerId);
    m_nTimerId = 0;
    try {
        GetDataFromList();
        OnTimerTick();
    } catch (...) {
        OutputDebugLine("error CDataWnd::OnTimer.");
    }
    // Restarted only now, so that a slow tick never queues more ticks.
    if (m_hWnd != nullptr)
        m_nTimerId = SetTimer(kTimerId, m_nInterval);
}
