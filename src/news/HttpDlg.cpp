/*
 * Turns the window's timer ticks into LoopProcess calls on the owner.
 */
#include "news/HttpDlg.h"

#include "news/VUzerurUdud.h"

BOOL CHttpDlg::Create()
{
    if (!CreateEx(0, "HttpDlg", "Dialog", 0, 0, 0, 0, 0, nullptr, 0)) return FALSE;
    return SetTimer(kTimerId, kIntervalMs) != 0 ? TRUE : FALSE;
}

LRESULT CHttpDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kTimerId) OnTimer(wParam);
    return CMsgWnd::WindowProc(message, wParam, lParam);
}

void CHttpDlg::OnTimer(UINT_PTR nIDEvent)
{
    KillTimer(nIDEvent);
    m_owner.LoopProcess();
    // The next interval counts from the return of LoopProcess, not from its start.
    SetTimer(nIDEvent, kIntervalMs);
}
