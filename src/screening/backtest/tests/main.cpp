// The back-test tests need the Qt application (offscreen) for the save dialog; message boxes go to
// the recording sink.
#include <gtest/gtest.h>

#include "platform/ui/UiApplication.h"

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
