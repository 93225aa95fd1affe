// The start of the chart paint benchmarks: the offscreen Qt platform, the built-in colour and font
// schemes the charts paint with, then the benchmarks with the measured one's ratio to its anchor.
#pragma once

#include <QGuiApplication>

#include "RatioReporter.h"
#include "app/GlobalSettings.h"
#include "foundation/ProgramObject.h"
#include "settings/ColorFontSchemes.h"
#include "settings/DisplayFonts.h"

inline int RunChartBenchmarks(int argc, char** argv, const char* measured, const char* anchor, const char* format)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CInstalledObject<CGlobalSettings> settings;
    g_ColorFontSchemes.SetBuiltIn();
    CreateDisplayFonts(g_ColorFontSchemes.GetFonts());
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter(measured, anchor, format);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
