/*
 * Opens a drawing context on a window's backing image and, in the destructor, closes the context
 * before telling the window that drawing has ended.
 */
#include "platform/ui/ClientDC.h"

#include "platform/ui/Wnd.h"
#include "platform/ui/WndState.h"

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->GetSafeHwnd() : nullptr)
{
    if (pWnd != nullptr && pWnd->State().bSelfDrawn && pWnd->State().pBacking) {
        // Sharing ownership keeps the image alive for this context even if the window takes
        // another one meanwhile.
        m_pImage = pWnd->State().pBacking;
        pWnd->DrawingStarted();
        CreateImageDC(m_pImage.get());
    } else {
        CreateCompatibleDC(nullptr);
    }
}

CClientDC::~CClientDC()
{
    DeleteDC();
    if (!m_pImage)
        return;
    // Looked up by handle, since the window may have been destroyed while the context was open.
    if (CWnd* pWnd = CWnd::FromHandlePermanent(m_hWnd))
        pWnd->DrawingEnded(true);
}
