// PLUG_AUTOTRADE: the one manager of the conversation with the order client, the outside
// program that places orders on its own. It starts and watches the client, owns the strategy
// links that feed it the values of chart formula lines, answers its price questions and tells
// it the contract months, time zone, trading hours and the user's right level. The start-up
// step makes it and installs it for the run (CProgramObject); while none is installed the chart
// views' calls do nothing. Everything runs on the user-interface thread: the channel's process
// thread only queues what the client sends (CPluginData). The host must outlive its use.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/sys/CriticalSection.h"
#include "quotedriver/DriverLinkEntries.h"
#include "trading/orderlink/PlugStrategy.h"

class CAutoTradeHost;
class COrderClientMessage;
class CPluginComm;
class CPluginData;
class CProcess;
class CStk;
class CWnd;

class PLUG_AUTOTRADE {
public:
    // The access right whose value is the user's right level.
    static constexpr int kRightId = 55;
    // The client under the installation folder, and how long it is given to join the channel.
    static constexpr const char* kClientPath = "Plugins/OrderPlugin/client";
    static constexpr DWORD kClientStartWaitMs = 1000;
    static constexpr const char* kNotLoggedInText = "您尚未登錄行情伺服器或無此權限";
    // Shown when a link's texts do not fit their fields; the link is kept with its texts cut.
    static constexpr const char* kTooLongText = "11111";
    static constexpr const char* kMonthLetters = "FGHJKMNQUVXZ";

    PLUG_AUTOTRADE();
    virtual ~PLUG_AUTOTRADE();
    PLUG_AUTOTRADE(const PLUG_AUTOTRADE&) = delete;
    PLUG_AUTOTRADE& operator=(const PLUG_AUTOTRADE&) = delete;

    static PLUG_AUTOTRADE* GetInstance();
    // The chart view recalculated its formulas: its strategy lines' values to the links.
    static void SendChartPositions(const CWnd* pChartView);

    void SetHost(CAutoTradeHost* host) { m_pHost = host; }
    CPluginComm& GetChannel() { return *m_pChannel; }

    // Command 240 and the price double click: starts the client, or shows it (show flag) or
    // hands it the text. 0 when it was running already, else -1.
    int StartOrderClient(int show, const std::string& text);
    int RunOrderClient(int show, const std::string& text);
    // Joins the program's process table in the plug-in slot; true when the channel is up.
    bool OpenChannel();
    // 1 when the channel is open and the text was queued for the client, else 0.
    int Send(const std::string& text, int code);
    // The quote panel's price of a security (by label) for the client's ticket: the
    // StartOrderClient result, -1 also for a label of no security.
    int SendPriceToOrderClient(const std::string& label, float price);
    void OnClientMessage(const std::string& text);

    // The driver's contract months (0: not reported): the next CurMonth message.
    int SendCurMonth(const ContractMonths& months);
    void CloseAllStrategyConn();
    // The 10 s retry of values whose acknowledgement did not come.
    void ResendPending();
    // The 3 s check that the client still runs.
    void WatchClient();
    // The frame's one-second check while no quote login holds.
    void CheckQuoteLoss(time32_t now);
    void Shutdown();
    void RecheckRight();
    void SetLogOption(int option) { m_nLogOption = option; }
    int GetLogOption() const { return m_nLogOption; }

    int GetNearMonth() const { return m_nNearMonth; }
    void SetNearMonth(int month) { m_nNearMonth = month; }
    const std::string& GetMonthMessage() const { return m_strMonthMessage; }
    bool IsRunning() const { return m_bRunning != 0; }
    bool IsChannelOpen() const { return m_bChannelOpen != 0; }
    bool IsLoggedIn() const { return m_bLogin != 0; }
    int GetRightLevel() const { return m_nRightLevel; }
    DWORD GetClientPid() const;
    // The links, in the order they were made (under the list lock: copies of their state).
    struct tagLINK_STATE {
        int nId;
        std::string strStockLabel;
        std::string strFormulaName;
        std::string strPosName;
        DWORD dwFormulaId;
        int bActive;
        int bReady;
        int nLastSent;
        std::vector<PLUG_POSVAL> values;
    };
    std::vector<tagLINK_STATE> GetLinks();

    // The label of the other form of a near or next month contract ("FITX1" and "FITX" with
    // the month's letter); empty for any other label.
    std::string MapMonthLabel(const std::string& label) const;
    // The dated contract a continuous one ("...0") trades as; empty for any other security.
    StkHandle ResolveContinuous(const StkHandle& stk) const;
    static std::string FormatPrice(const CStk& stk, float price);

protected:
    virtual void OnChartPositions(const CWnd* pChartView);

private:
    void OnLookStrategyConn(const COrderClientMessage& message);
    void OnPriceQuestion(const COrderClientMessage& message, bool autolist);
    void DelStrategyConn(int id, const std::string& oper);
    void ReSendPosVal(int id, int posId);
    void SendPosVal(PLUG_STRATEGY& link, PLUG_POSVAL& value);
    void SendFirstNew(PLUG_STRATEGY& link);
    void AddLink(std::unique_ptr<PLUG_STRATEGY> link);
    PLUG_STRATEGY* FindLink(int id);
    void ClearLinks();
    bool ViewShowsLabel(const StkHandle& stk, const std::string& label) const;
    void SendStartSequence();
    void SendTradeTime();
    void SendLoginReply();
    int CheckRight();
    bool StartClientProcess();
    bool HasOutput(const std::string& source, const std::string& name) const;

    CAutoTradeHost* m_pHost = nullptr;
    std::unique_ptr<CPluginData> m_pData;     // made before the channel, destroyed after it
    std::unique_ptr<CPluginComm> m_pChannel;
    std::unique_ptr<CProcess> m_client;  // the client we started last

    int m_bLogin = 0;
    int m_nLinkTimeout = -1;
    time32_t m_tQuoteLoss = -1;
    int m_nNearMonth = -1;
    std::vector<std::unique_ptr<PLUG_STRATEGY>> m_links;
    CCriticalSection m_listLock;
    int m_bChannelOpen = 0;
    std::string m_strMonthMessage;
    int m_nLogOption = 0;
    time32_t m_tClientStart = 0;
    int m_nRightLevel = 0;
    int m_bRunning = 0;
    const int m_nTimeZone;  // of the computer, at the program's start
};
