// Order confirmations are dialogs and the order links run on the main thread's event loop: the
// Qt application (offscreen) for the tests; message boxes go to the recording sink.
#include <gtest/gtest.h>

#include "platform/ui/UiApplication.h"

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
