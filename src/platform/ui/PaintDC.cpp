/*
 * Ties a drawing context to one paint pass: the constructor takes the invalid region, opens the
 * backing image or a plain context, and has the background erased; the destructor closes the
 * context and then reports the end of drawing.
 */
#include "platform/ui/PaintDC.h"

#include <QRegion>

#include "platform/ui/Wnd.h"
#include "platform/ui/WndState.h"

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps{}, m_hWnd(pWnd->GetSafeHwnd())
{
    const QRegion clip = pWnd->TakeInvalidRegion(&m_ps);
    CWndState& state = pWnd->State();
    if (state.bSelfDrawn && state.pBacking) {
        m_pImage = state.pBacking;
        pWnd->DrawingStarted();
        CreateImageDC(m_pImage.get(), &clip);
    } else {
        CreateCompatibleDC(nullptr);
    }
    m_ps.hdc = GetSafeHdc();
    // A handler returns nonzero when it erased, so fErase stays set only when the background still
    // needs erasing.
    if (m_ps.fErase)
        m_ps.fErase = pWnd->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(m_ps.hdc), 0) == 0;
}

CPaintDC::~CPaintDC()
{
    // Drawing must be finished before the window copies the image. Without an image DrawingStarted
    // was never called, so DrawingEnded is skipped as well.
    DeleteDC();
    if (!m_pImage)
        return;
    // The window copies what was painted to the screen itself.
    if (CWnd* pWnd = CWnd::FromHandlePermanent(m_hWnd))
        pWnd->DrawingEnded(false);
}
