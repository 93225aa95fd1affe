// The alert tests draw no pictures, but the trend lines they watch read the chart settings that
// the application context and the settings make in the program.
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
