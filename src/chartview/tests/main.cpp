// The chart view tests run views offscreen in a test frame, over the program's settings, fonts
// and a small formula library.
#include <gtest/gtest.h>

#include "platform/ui/UiApplication.h"

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
