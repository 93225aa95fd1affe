// CProgramPluginHost: the running program as the trade plug-in manager sees it: the main window,
// the market store, the command line, the security of the active chart window and the request
// sizes of the option store ([TradePlugins]). User-interface thread, but GetRequestSize, which
// the driver link's threads ask (it reads an int the option sheet writes).
#pragma once

#include "trading/orderlink/PluginHost.h"

class CProgramPluginHost : public CPluginHost {
public:
    HWND GetMainFrame() override;
    CStkData* GetStore() override;
    std::string GetCommandLine() override;
    std::string GetActiveChartLabel() override;
    int GetRequestSize(int kind) override;
};
