// CPluginHost: what the trade plug-in manager asks of the program above it: the main frame, the
// command line, the security of the active chart window and the request sizes of the options.
// The program installs its one host for the run (SetPluginHost); tests install their own.
#pragma once

#include <string>

#include "platform/sys/WndHandle.h"

class CStkData;

class CPluginHost {
public:
    virtual ~CPluginHost() = default;

    virtual HWND GetMainFrame() = 0;
    virtual CStkData* GetStore() = 0;
    virtual std::string GetCommandLine() = 0;
    // Empty while the active child window shows no chart.
    virtual std::string GetActiveChartLabel() = 0;
    // How much a data request of the kind asks for; 0: the plug-ins are not told.
    virtual int GetRequestSize(int kind) = 0;
};
