// The chart tests paint text (offscreen Qt) and read the program's options and chart fonts, which
// the application context and the settings make in the program.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "chart/tests/ChartTestSupport.h"

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InstallChartTestSettings();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
