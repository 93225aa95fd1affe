/*
 * Keeps a window handle, a level and a switch, and carries them over to the window in Enable. The
 * constructors only store values, since SetLevel reaches the window only while the switch is on.
 */
#include "widgets/AlphaBlend.h"

#include "platform/ui/LayeredWindow.h"
#include "platform/ui/Wnd.h"

CAlphaBlend::CAlphaBlend(HWND hWnd, int nLevel)
{
    SetWindow(hWnd);
    SetLevel(nLevel);
}

CAlphaBlend::CAlphaBlend(CWnd* pWnd, int nLevel)
{
    SetWindow(pWnd);
    SetLevel(nLevel);
}

BOOL CAlphaBlend::SetWindow(HWND hWnd)
{
    if (!::IsWindow(hWnd)) return FALSE;
    m_hWnd = hWnd;
    return TRUE;
}

BOOL CAlphaBlend::SetWindow(CWnd* pWnd)
{
    return pWnd ? SetWindow(pWnd->GetSafeHwnd()) : FALSE;
}

BOOL CAlphaBlend::SetLevel(int nLevel)
{
    if (nLevel < 0 || nLevel > kMaxLevel) return FALSE;
    m_nLevel = nLevel;
    if (m_bEnabled) Enable(TRUE);
    return TRUE;
}

void CAlphaBlend::Enable(BOOL bEnable)
{
    CWnd* pWnd = CWnd::FromHandle(m_hWnd);
    if (pWnd && bEnable) {
        // The layered style has to come first, because SetLayeredWindowAttributes fails on a
        // window without it. Level 200 gives an alpha of 140.
        pWnd->ModifyStyleEx(0, WS_EX_LAYERED);
        ::SetLayeredWindowAttributes(m_hWnd, 0, BYTE(m_nLevel * 70 / 100), LWA_ALPHA);
    } else if (pWnd) {
        pWnd->ModifyStyleEx(WS_EX_LAYERED, 0);
        pWnd->Invalidate(TRUE);
    }
    m_bEnabled = bEnable;
}

BOOL CAlphaBlend::Apply(HWND hWnd, int nLevel, BOOL bEnable)
{
    if (!SetWindow(hWnd) || !SetLevel(nLevel)) return FALSE;
    Enable(bEnable);
    return TRUE;
}
