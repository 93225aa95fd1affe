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
    if (outer == nullptr || !outer->isVisible() || outer == widget->window())
        return false;
    QWidget* target = outer->focusWidget() != nullptr ? outer->focusWidget() : outer;
    // Until the dialog is active its focus is the control's outer widget, not the editor inside.
    while (target->focusProxy() != nullptr)
        target = target->focusProxy();
    const std::unique_ptr<QEvent> copy(event->clone());
    QApplication::sendEvent(target, copy.get());
    return true;
}
