/*
 * Lets waiting Qt events, then the thread's waiting messages, through, but only on the thread that
 * owns the application object.
 */
#include "platform/ui/UiPump.h"

#include <QCoreApplication>
#include <QThread>

#include "platform/sys/MessageApi.h"

bool PumpUiEvents()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || QThread::currentThread() != app->thread())
        return false;
    // Handlers run inside this call, so the caller's state may have changed when it returns.
    QCoreApplication::processEvents();
    ::DispatchWaitingMessages();
    return true;
}
