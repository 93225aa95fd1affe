// The window tests need a QApplication on the offscreen platform; the main thread's messages run
// in its event loop.
#include <QApplication>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "GalleryDialogRes.h"
#include "UiTestSupport.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    AddResourceModule(&uitest::DemoResources());
    AddDialogResources(uitest::GalleryDialogs());
    const int result = RUN_ALL_TESTS();
    // Widgets of destroyed windows are deleted by the event loop; let it do that before the end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
