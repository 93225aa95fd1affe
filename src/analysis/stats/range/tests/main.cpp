// The range-state tests paint into memory contexts and run the range dialog offscreen; message
// boxes go to the recording sink.
#include <gtest/gtest.h>

#include "chart/tests/ChartTestSupport.h"
#include "platform/ui/UiApplication.h"

int main(int argc, char** argv)
{
    CUiApplication app(argc, argv, true);
    InstallChartTestSettings();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
