/*
 * Turns an exit message into a remembered flag, ends the modal loops, and passes the request to
 * the frame or, while there is none, repeats the ending by timer.
 */
#include "app/shell/ExitSignalWnd.h"

#include "app/ShellMessages.h"
#include "platform/sys/TermSignalWatch.h"
#include "platform/ui/Dialog.h"

BEGIN_MESSAGE_MAP(CExitSignalWnd, CMsgWnd)
    ON_MESSAGE(WM_EXIT_REQUEST, OnExitRequest)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CExitSignalWnd::CExitSignalWnd() = default;

CExitSignalWnd::~CExitSignalWnd()
{
    // The signals act as before again before the window goes.
    m_pWatch.reset();
}

BOOL CExitSignalWnd::Create()
{
    if (!CreateEx(0, "", "exit signals", 0, 0, 0, 0, 0, nullptr, 0)) return FALSE;
    // Comes after CreateEx because the watch needs a valid window handle to post to.
    m_pWatch = std::make_unique<CTermSignalWatch>(m_hWnd, WM_EXIT_REQUEST);
    return TRUE;
}

void CExitSignalWnd::SetFrame(HWND frame)
{
    m_hFrame = frame;
    if (!IsExitRequested() || !m_hFrame) return;
    KillTimer(kEndDialogsTimer);
    ::PostMessage(m_hFrame, WM_EXIT_REQUEST, 0, 0);
}

bool CExitSignalWnd::IsExitRequested()
{
    MSG msg;
    // Start-up code can ask without running a message loop; PM_REMOVE keeps the same message from
    // being dispatched again later.
    if (!m_bRequested && ::PeekMessage(&msg, m_hWnd, WM_EXIT_REQUEST, WM_EXIT_REQUEST, PM_REMOVE))
        OnExitRequest(0, 0);
    return m_bRequested;
}

LRESULT CExitSignalWnd::OnExitRequest(WPARAM, LPARAM)
{
    m_bRequested = true;
    CDialog::EndModalLoops();
    if (m_hFrame) ::PostMessage(m_hFrame, WM_EXIT_REQUEST, 0, 0);
    else SetTimer(kEndDialogsTimer, kEndDialogsEvery);
    return 0;
}

void CExitSignalWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kEndDialogsTimer) CDialog::EndModalLoops();
}
