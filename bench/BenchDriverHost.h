// The program around the driver link in the benchmarks: every request option and bar supplement
// is on, there is no window and nothing is shown or handed on.
#pragma once

#include <string>

#include "quotedriver/DriverLinkHost.h"

class CBenchDriverHost : public CDriverLinkHost {
public:
    int GetDriverMode() override { return 0; }
    std::string GetInstallDir() override { return {}; }
    tagDRV_HELLO_INFO GetHelloInfo() override { return {}; }
    bool IsRequestOptionOn(int) override { return true; }
    bool IsBarSupplementOn(bool) override { return true; }
    HWND GetMainWnd() override { return nullptr; }
    void CollectShownStocks(StkSet&, StkSet&) override {}
    void CollectChartedStocks(StkLabelMap&) override {}
    void NotifyPluginsOfRequest(const StkHandle&, int, int) override {}
    void OnDriverNotify(const tagDRV_PACKET&) override {}
    void OnReceiveRestart() override {}
    void OnStkReset(const StkHandle&) override {}
    void OnQuoteLogout() override {}
    void OnPackagePacket(int, const BYTE*, int) override {}
    void OnBackfill(const BYTE*, int) override {}
};
