// The start of the chart paint benchmarks: the offscreen Qt platform, the built-in colour and font
// schemes the charts paint with, then the benchmarks with the medians and ratios of their runs.
#pragma once

#include <QGuiApplication>

#include "MedianRatioReporter.h"
#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"

inline int RunChartBenchmarks(int argc, char** argv, const std::string& note)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CInstalledObject<CGlobalSettings> settings;
    g_ColorFontSchemes.SetBuiltIn();
    CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
    return bench::RunBenchmarksWithRatios(argc, argv, note);
}
