/*
 * Makes a QApplication only when the process has none; the platform variable is set first because
 * Qt reads it during construction.
 */
#include "platform/ui/UiApplication.h"

#include <QApplication>

CUiApplication::CUiApplication(int& argc, char** argv, bool offscreen)
{
    if (QCoreApplication::instance() != nullptr)
        return;
    if (offscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    m_pApp = std::make_unique<QApplication>(argc, argv);
}

CUiApplication::~CUiApplication()
{
    // Must run here: m_pApp is destroyed after this body.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
