// The demo maker reads the system options, which need the Qt application (offscreen).
#include <gtest/gtest.h>

#include "platform/ui/UiApplication.h"

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
