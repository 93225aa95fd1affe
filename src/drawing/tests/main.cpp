// The drawing tests paint selection handles (offscreen Qt) and read the chart colours, options
// and use counts that the application context and the settings make in the program.
#include <QApplication>
#include <gtest/gtest.h>

#include "chart/tests/ChartTestSupport.h"

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallChartTestSettings();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
