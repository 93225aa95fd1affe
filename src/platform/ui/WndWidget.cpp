/*
 * Shows a window's backing image on screen and ends input events at this widget. It holds only the
 * window's handle and looks the CWnd up for each paint, so a window that is already gone paints
 * nothing.
 */
#include "platform/ui/WndWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "platform/ui/Wnd.h"
#include "platform/ui/WndState.h"

CWndWidget::CWndWidget(HWND hWnd, QWidget* parent) : QWidget(parent), m_hWnd(hWnd)
{
    // Qt then skips clearing the background before a paint, which avoids flicker because the image
    // covers the area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Without tracking, Qt reports moves only while a button is down.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void CWndWidget::paintEvent(QPaintEvent* event)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(m_hWnd);
    if (pWnd == nullptr)
        return;
    pWnd->PaintNow();
    // The window may have gone while it painted.
    pWnd = CWnd::FromHandlePermanent(m_hWnd);
    // The window's handlers run inside PaintNow, so the client widget is checked again as well.
    if (pWnd == nullptr || pWnd->GetClientWidget() != this)
        return;
    const QImage* image = pWnd->GetBackingImage();
    if (image == nullptr)
        return;
    QPainter painter(this);
    // The same rectangle serves as source and target, so image and client coordinates match and
    // nothing is scaled.
    for (const QRect& rect : event->region())
        painter.drawImage(rect, *image, rect);
}

void CWndWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }
void CWndWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void CWndWidget::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
void CWndWidget::mouseMoveEvent(QMouseEvent* event) { event->accept(); }
void CWndWidget::wheelEvent(QWheelEvent* event) { event->accept(); }
void CWndWidget::keyPressEvent(QKeyEvent* event) { event->accept(); }
void CWndWidget::keyReleaseEvent(QKeyEvent* event) { event->accept(); }

bool CWndWidget::focusNextPrevChild(bool)
{
    // Tab is a key like any other for a window; the dialogs move the focus themselves.
    return false;
}
