// The tests need a Qt application object (the packet window runs on the main thread's loop) and
// the driver link's objects, made as the application context makes them.
#include <gtest/gtest.h>

#include "foundation/ProgramObject.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvComm.h"
#include "quotedriver/StkDrvData.h"

// After the link's headers: Qt's keyword macros ("slots") would rewrite their names.
#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CInstalledObject<CSTKDRV> link;
    CInstalledObject<CStkDrvData> packetWindow;
    CInstalledObject<CStkDrvComm> channel;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
