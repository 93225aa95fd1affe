#include "platform/ui/UiApplication.h"

#include <QApplication>

CUiApplication::CUiApplication(int& argc, char** argv)
{
    if (QCoreApplication::instance() == nullptr)
        m_pApp = std::make_unique<QApplication>(argc, argv);
}

CUiApplication::~CUiApplication()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
