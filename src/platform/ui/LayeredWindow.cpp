/*
 * Maps the Win32 layered-window calls onto the window opacity of the Qt widget behind a handle;
 * both calls resolve the handle through the same lookup and change nothing when it yields null.
 */
#include "platform/ui/LayeredWindow.h"

#include <QWidget>

#include <cmath>

#include "platform/ui/Wnd.h"
#include "platform/ui/WndState.h"

namespace {

QWidget* LayeredWidget(HWND hWnd)
{
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    if (pWnd == nullptr || (pWnd->GetExStyle() & WS_EX_LAYERED) == 0) return nullptr;
    QWidget* outer = pWnd->State().pOuter;
    return outer != nullptr && outer->isWindow() ? outer : nullptr;
}

}  // namespace

BOOL SetLayeredWindowAttributes(HWND hWnd, COLORREF, BYTE bAlpha, DWORD dwFlags)
{
    QWidget* outer = LayeredWidget(hWnd);
    if (outer == nullptr || (dwFlags & LWA_COLORKEY) != 0) return FALSE;
    if ((dwFlags & LWA_ALPHA) != 0) outer->setWindowOpacity(bAlpha / 255.0);
    return TRUE;
}

BOOL GetLayeredWindowAttributes(HWND hWnd, COLORREF* pcrKey, BYTE* pbAlpha, DWORD* pdwFlags)
{
    QWidget* outer = LayeredWidget(hWnd);
    if (outer == nullptr) return FALSE;
    if (pcrKey) *pcrKey = 0;
    // Rounded, because the fraction need not scale back exactly: 128 is set as about 0.50196 and
    // has to come back as 128, not 127.
    if (pbAlpha) *pbAlpha = static_cast<BYTE>(std::lround(outer->windowOpacity() * 255.0));
    if (pdwFlags) *pdwFlags = LWA_ALPHA;
    return TRUE;
}
