/*
 * Catches key presses, key releases and input-method events anywhere in the application and
 * re-sends those aimed at a disabled window to the innermost modal dialog. The target is the
 * dialog's focus widget, else the control whose handle the window property holds, else the dialog
 * window itself, with focus proxies followed to their end. The filter is attached to the
 * application object for this object's lifetime, so the application must exist before it is
 * constructed for anything to be redirected.
 */
#include "platform/ui/ModalKeyRedirect.h"

#include <QApplication>
#include <QWidget>

#include <memory>

#include "platform/ui/Dialog.h"

CModalKeyRedirect::CModalKeyRedirect()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

CModalKeyRedirect::~CModalKeyRedirect()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

namespace {

// The control the program focused last in the window while it is still there, else the window.
QWidget* AskedFocus(QWidget& outer)
{
    const auto hWnd = reinterpret_cast<HWND>(outer.property(kAskedFocusProperty).value<qulonglong>());
    CWnd* pAsked = hWnd != nullptr ? CWnd::FromHandlePermanent(hWnd) : nullptr;
    QWidget* asked = pAsked != nullptr ? pAsked->GetClientWidget() : nullptr;
    return asked != nullptr && asked->window() == &outer && asked->isEnabled() ? asked : &outer;
}

}  // namespace

bool CModalKeyRedirect::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::InputMethod)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window()->isEnabled())
        return false;
    CDialog* pModal = CDialog::GetInnermostModal();
    QWidget* outer = pModal != nullptr ? pModal->GetWidget() : nullptr;
    // The re-sent event passes this same filter again; without the last test a disabled dialog
    // would have its own keys redirected to itself without end.
    if (outer == nullptr || !outer->isVisible() || outer == widget->window())
        return false;
    QWidget* target = outer->focusWidget() != nullptr ? outer->focusWidget() : AskedFocus(*outer);
    // Until the dialog is active its focus is the control's outer widget, not the editor inside.
    while (target->focusProxy() != nullptr)
        target = target->focusProxy();
    // The sender still owns the original event, and sendEvent takes no ownership, so a clone is
    // delivered and freed here.
    const std::unique_ptr<QEvent> copy(event->clone());
    QApplication::sendEvent(target, copy.get());
    return true;
}
