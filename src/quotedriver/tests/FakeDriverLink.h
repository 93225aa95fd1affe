// Stand-ins for the program around the driver link in the tests: a market store of a few
// securities with key ranges, request times and order-book marks, and a host that records what
// the link hands it and answers with set values. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "BaseObject/Stk.h"
#include "platform/sys/MsgWnd.h"
#include "quotedriver/DriverLinkHost.h"
#include "quotedriver/DriverStore.h"

// Tests fill the public members to set the answers and read the counters to see what the link did.
// Securities come in through Add alone, which keeps the two private maps in step.
class CFakeDriverStore : public CDriverStore {
public:
    // Makes the security of market and code (and its market) known to the store.
    StkHandle Add(const std::string& market, const std::string& code);
    // The label is the market directly followed by the code; an unknown one gives null.
    StkHandle Stk(const std::string& label) const;

    std::vector<tagMARKET_ROW> GetMarketRows() override { return m_rows; }
    StkHandle FindStkById(const std::string& label) override { return Stk(label); }
    std::string GetMarketCode(const CStk& stk) override;
    // One date serves all securities; the argument is ignored.
    int GetQuoteDate(const CStk&) override { return m_nQuoteDate; }
    std::string GetIndexCode(const std::string& market) override;
    bool HasStorage(const std::string& market, int fileKind) override;
    // Gives 0 and 0 for a range not in m_ranges. It does not look at m_storages, so a test that
    // needs both has to fill both.
    void GetKeyRange(const std::string& market, const std::string& code, int fileKind, LONGLONG& first,
                     LONGLONG& last) override;
    int GetLastDayBarDate(const CStk&) override { return m_nLastDayBarDate; }
    bool GetRequestTime(const CStk& stk, int key, time32_t& when) override;
    void SetRequestTime(CStk& stk, int key, time32_t when) override { m_requestTimes[{&stk, key}] = when; }
    // Sets the times to zero but keeps the entries, so GetRequestTime afterwards returns true with
    // time 0, not false as for a key that was never set. Entries of other securities are
    // untouched.
    void ClearRequestTimes(CStk& stk) override
    {
        for (auto& entry : m_requestTimes)
            if (entry.first.first == &stk) entry.second = 0;
    }
    // Asking about a security for the first time enters it as not requested.
    bool IsEntrustRequested(CStk& stk) override { return m_entrustRequested[&stk]; }
    void SetEntrustRequested(CStk& stk) override { m_entrustRequested[&stk] = true; }
    void ResetEntrustRequest(CStk& stk) override;
    // Just counts the call: the requested marks stay as they are, unlike with ResetEntrustRequest,
    // which clears the security's mark.
    void ResetEntrustState(CStk&) override { ++m_nEntrustStateResets; }
    void OfferRealtimeRestart() override { ++m_nRealtimeOffers; }
    // Hands out the pointer a test has entered, or null for an unknown code.
    CDriverMarket* FindDriverMarket(const std::string& code) override
    {
        const auto it = m_driverMarkets.find(code);
        return it == m_driverMarkets.end() ? nullptr : it->second;
    }
    // The caller shares ownership of the storage; a file kind without one gives null.
    std::shared_ptr<stg::CStorage> GetSharedStorage(int fileKind) override
    {
        const auto it = m_sharedStorages.find(fileKind);
        return it == m_sharedStorages.end() ? nullptr : it->second;
    }

    std::vector<tagMARKET_ROW> m_rows;
    std::map<std::string, std::string> m_indexCodes;
    // Key ranges by market, code and file kind; a market listed in m_storages has those kinds.
    std::map<std::string, std::vector<int>> m_storages;
    // The key is market, code and file kind in that order; the value is the first and the last
    // key.
    std::map<std::tuple<std::string, std::string, int>, std::pair<LONGLONG, LONGLONG>> m_ranges;
    // Keyed by the security's address and the request key, so two securities with the same request
    // key do not disturb each other.
    std::map<std::pair<const CStk*, int>, time32_t> m_requestTimes;
    std::map<const CStk*, bool> m_entrustRequested;
    int m_nEntrustResets = 0;
    int m_nEntrustStateResets = 0;
    // By default the quotes are of 15 March 2024 and the last day bar of the 14th, so the bars end
    // one day before the quotes.
    int m_nQuoteDate = 20240315;
    int m_nLastDayBarDate = 20240314;
    int m_nRealtimeOffers = 0;
    // Not owned: the test keeps the markets alive for as long as the link may ask for them.
    std::map<std::string, CDriverMarket*> m_driverMarkets;
    std::map<int, std::shared_ptr<stg::CStorage>> m_sharedStorages;

private:
    // Holds the securities by label and thereby keeps the addresses used as keys in the other maps
    // valid.
    std::map<std::string, StkHandle> m_stocks;
    std::map<const CStk*, std::string> m_markets;
};

// A window of the main thread that records the WM_COMMAND ids posted to it, and the status
// texts the link had when it told the frame (WM_FRAME_STATUS).
class CCommandWnd : public CMsgWnd {
public:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The whole wParam is kept, so an entry equals a plain command id only when the high word is
    // zero. TRUE marks the command as handled.
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        m_commands.push_back(static_cast<UINT>(wParam));
        return TRUE;
    }
    std::vector<UINT> m_commands;
    std::vector<std::pair<int, std::string>> m_statuses;
    // How often each application message (WM_USER and above) came, sent or posted.
    std::map<UINT, int> m_appMessages;
};

// Getters answer from public members that a test may change at any time, and notifications are
// appended to lists or counted. Nothing is reset between calls, so a test that wants to see only
// later events has to clear the member itself.
class CFakeDriverHost : public CDriverLinkHost {
public:
    // One packet as the link handed it over, with its own copies of the bytes.
    struct tagHANDED {
        int nType;
        DWORD dwMessageCode;
        std::vector<BYTE> header;
        std::vector<BYTE> records;
        std::uint32_t dwPointerField;  // what the header's pointer field carried
    };

    CFakeDriverHost();
    ~CFakeDriverHost() override;

    int GetDriverMode() override { return m_nDriverMode; }
    std::string GetInstallDir() override { return m_strInstallDir; }
    tagDRV_HELLO_INFO GetHelloInfo() override { return m_hello; }
    // The count is tested first so that asking does not create an entry; an option that was not
    // set is off.
    bool IsRequestOptionOn(int kind) override { return m_options.count(kind) != 0 && m_options[kind]; }
    bool IsBarSupplementOn(bool dayBars) override { return dayBars ? m_bDaySupplement : m_bMinuteSupplement; }
    // Lets a test play a program without a main window: the link gets null although the window
    // itself still exists.
    HWND GetMainWnd() override { return m_bHasMainWnd ? m_wnd.m_hWnd : nullptr; }
    void CollectShownStocks(StkSet& shown, StkSet& used) override;
    void CollectChartedStocks(StkLabelMap& charted) override { charted = m_charted; }
    // Records the kind alone; the security and the last argument are dropped.
    void NotifyPluginsOfRequest(const StkHandle&, int kind, int) override { m_pluginKinds.push_back(kind); }
    void OnDriverNotify(const tagDRV_PACKET& packet) override;
    void OnReceiveRestart() override { ++m_nRestarts; }
    void OnStkReset(const StkHandle& stk) override { m_resets.push_back(stk); }
    void OnQuoteLogout() override { ++m_nLogouts; }
    void OnPackagePacket(int type, const BYTE* body, int length) override;
    void OnBackfill(const BYTE* body, int length) override;
    void RefreshHistoryViews(const StkHandle& stk) override { m_historyRefreshes.push_back(stk); }
    void NotifyChartViews(const StkHandle& stk) override { m_chartNotices.push_back(stk); }
    void ClearMin1ReloadMarks(const StkHandle& stk) override { m_min1Cleared.push_back(stk); }
    void OnDownloadDone(const std::string& market) override { m_downloadsDone.push_back(market); }
    CStkBlock* GetShownBlock() override { return m_pShownBlock; }
    // Chooses between two prepared sets, so a test can tell which of the two the link asked for.
    void CollectShownHistory(bool afterClose, tagSHOWN_HISTORY& needs) override
    {
        needs = afterClose ? m_afterClose : m_history;
    }
    std::string GetShownStatus(int which) override { return m_shownStatus[which]; }
    // Without a set name the code itself is returned, so every market has the same name once
    // m_strMarketName is filled.
    std::string GetMarketName(const std::string& code) override { return m_strMarketName.empty() ? code : m_strMarketName; }
    bool IsBoardStk(const StkHandle& stk) override { return m_board.count(stk) != 0; }
    void ReloadFormulaTree() override { ++m_nFormulaTreeReloads; }
    DWORD GetFailPromptTick() override { return m_nFailPromptTick; }
    bool IsFailPromptOpen() override { return m_bFailPromptOpen; }
    int GetFailPromptChoice() override { return m_nFailPromptChoice; }
    void StartReceiving() override { ++m_nStartReceivings; }

    // The data packets handed on with a V6 kind or first-generation code.
    int CountHanded(int type, int kindOrCode) const;
    const tagHANDED* LastHanded(int type, int kindOrCode) const;

    int m_nDriverMode = 0;
    std::string m_strInstallDir;
    tagDRV_HELLO_INFO m_hello;
    std::map<int, bool> m_options;
    // Both supplements start switched on, whereas the options above start off.
    bool m_bDaySupplement = true;
    bool m_bMinuteSupplement = true;
    bool m_bHasMainWnd = true;
    CCommandWnd m_wnd;
    StkSet m_shown;
    StkSet m_used;
    StkLabelMap m_charted;
    std::vector<int> m_pluginKinds;
    // In the order of arrival, which LastHanded depends on.
    std::vector<tagHANDED> m_handed;
    int m_nRestarts = 0;
    // Recorded handles share ownership, so a security in one of these lists lives on even if the
    // store drops it.
    std::vector<StkHandle> m_resets;
    int m_nLogouts = 0;
    std::vector<std::pair<int, std::vector<BYTE>>> m_packages;
    std::vector<std::vector<BYTE>> m_backfills;
    std::vector<StkHandle> m_historyRefreshes;
    std::vector<StkHandle> m_chartNotices;
    std::vector<StkHandle> m_min1Cleared;
    std::vector<std::string> m_downloadsDone;
    // Borrowed, not owned; null stands for no shown block.
    CStkBlock* m_pShownBlock = nullptr;
    int m_nFormulaTreeReloads = 0;
    tagSHOWN_HISTORY m_history;
    tagSHOWN_HISTORY m_afterClose;
    std::map<int, std::string> m_shownStatus;
    std::string m_strMarketName;
    StkSet m_board;
    DWORD m_nFailPromptTick = 0;
    bool m_bFailPromptOpen = false;
    int m_nFailPromptChoice = 1;
    int m_nStartReceivings = 0;
};
