/*
 * Repeats a callback through single-shot use of a window timer: Start sets the first, and OnTimer
 * kills it, runs OnTick and sets the next from m_nInterval.
 */
#include "foundation/Timer.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTimer, CMsgWnd)

BEGIN_MESSAGE_MAP(CTimer, CMsgWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CTimer::~CTimer()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CTimer::Start(UINT interval, UINT firstDelay)
{
    if (m_hWnd == nullptr && !CreateEx(0, nullptr, "TimerWnd", 0, 0, 0, 0, 0, nullptr, 0))
        return FALSE;
    // Start on a running timer keeps the pending delay and changes only the later interval.
    if (m_nTimerId == 0)
        m_nTimerId = SetTimer(kTimerId, std::max(interval, firstDelay));
    m_nInterval = interval;
    return TRUE;
}

void CTimer::Stop()
{
    if (m_nTimerId != 0 && m_hWnd != nullptr)
        KillTimer(m_nTimerId);
    // The zero tells OnTimer not to set another timer after a Stop inside OnTick.
    m_nTimerId = 0;
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CTimer::OnTimer(UINT_PTR)
{
    if (m_hWnd == nullptr)
        return;
    KillTimer(kTimerId);
    OnTick();
    // OnTick may have stopped the timer or destroyed the window.
    if (m_hWnd != nullptr && m_nTimerId != 0)
        m_nTimerId = SetTimer(kTimerId, m_nInterval);
}
