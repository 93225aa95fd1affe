// CFrameDriverHost: the program around the driver link, as the main frame answers it: the
// settings and folders the link reads, the frame's window, the securities the views show, the
// data packets handed on to the frame core, the batch and single notices sent or posted to it
// and what the V6 handlers ask of the windows and the option data. Start-up installs it with
// CSTKDRV::SetHost and SetV6Host for the run; the core and the store must outlive that.
// User-interface thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/DriverHostEntries.h"
#include "quotedriver/DriverLinkHost.h"
#include "quotedriver/StkDrvV6Host.h"

class CMainFrameCore;
class CStkData;

class CFrameDriverHost : public CDriverLinkHost, public CStkDrvV6Host {
public:
    // While it lives its entries are the program's (CProgramObject) for the subsystems to join.
    CFrameDriverHost(CMainFrameCore& frame, CStkData& store);
    ~CFrameDriverHost() override;
    CFrameDriverHost(const CFrameDriverHost&) = delete;
    CFrameDriverHost& operator=(const CFrameDriverHost&) = delete;

    tagDRIVER_HOST_ENTRIES& Entries() { return m_entries; }
    // Start-up found the last run's unclean-exit marker; the hello tells the driver.
    void SetUncleanExit(bool unclean) { m_bUncleanExit = unclean; }

    // CDriverLinkHost
    int GetDriverMode() override;
    std::string GetInstallDir() override;
    tagDRV_HELLO_INFO GetHelloInfo() override;
    bool IsRequestOptionOn(int kind) override;
    bool IsBarSupplementOn(bool dayBars) override;
    HWND GetMainWnd() override;
    void CollectShownStocks(StkSet& shown, StkSet& used) override;
    void CollectChartedStocks(StkLabelMap& charted) override;
    void NotifyPluginsOfRequest(const StkHandle& stk, int kind, int value) override;
    void RefreshHistoryViews(const StkHandle& stk) override;
    void NotifyChartViews(const StkHandle& stk) override;
    void OnDriverNotify(const tagDRV_PACKET& packet) override;
    void OnReceiveRestart() override;
    void OnStkReset(const StkHandle& stk) override;
    void OnQuoteLogout() override;
    void OnPackagePacket(int type, const BYTE* body, int length) override;
    void OnBackfill(const BYTE* body, int length) override;
    void OnDownloadDone(const std::string& market) override;
    void CollectShownHistory(bool afterClose, tagSHOWN_HISTORY& needs) override;
    std::string GetMarketName(const std::string& code) override;
    std::string GetDataKindName(int kind) override;
    std::string GetShownStatus(int which) override;
    bool IsBoardStk(const StkHandle& stk) override;
    DWORD GetFailPromptTick() override;
    bool IsFailPromptOpen() override;
    int GetFailPromptChoice() override;
    void StartReceiving() override;

    // CStkDrvV6Host
    bool IsHighlightChangesOn() override;
    void SendStkChanges(const StkArray& changed) override;
    void PostStkChange(int dataCode, const StkHandle& stk) override;
    void RefreshChartViews() override;
    void OnStksAdded(const std::vector<std::string>& labels) override;
    void OnOptionMarketChanged() override;
    void ReloadOptionRates(const std::string& path) override;
    void ReloadOptionPrevVolume() override;

private:
    CMainFrameCore& m_frame;
    CStkData& m_store;
    tagDRIVER_HOST_ENTRIES m_entries;
    bool m_bUncleanExit = false;
};
