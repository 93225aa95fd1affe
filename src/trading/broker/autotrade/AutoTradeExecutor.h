// CAutoTradeExecutor: turns the orders alerts and indicator signals ask for into at most two
// orders on the automatic-trading account (AlertClient of the order settings): it picks the
// contract, the price and the lots by the record's rules and margin limits, reports every
// refusal on the message bar and writes every outcome to the alert log of tc.db. It lives in
// the order pane, whose WM_AUTOTRADE_ORDER and WM_AUTOTRADE_RUN handlers (and timer 1) call it.
// One record per run. User-interface thread only.
#pragma once

#include <string>

#include "platform/base/Clock.h"
#include "platform/sys/WinMessages.h"
#include "trading/broker/autotrade/AutoTradePane.h"

class CKeepingInfo;
class CTrustAccount;
class CVarietyConfig;
class CVarietyInfo;

constexpr UINT WM_AUTOTRADE_RUN = WM_USER + 251;

class CAutoTradeExecutor {
public:
    // A record a send could not take is dropped once it waited this long.
    static constexpr time32_t kRetrySeconds = 30;

    explicit CAutoTradeExecutor(CAutoTradePane& pane) : m_pane(pane) {}

    // Copies the record (sharing its security) before it returns.
    void OnAutoTradeOrder(const tagAUTOTRADE_ORDER& order);
    void OnAutoTradeRun();

private:
    // What one run learnt of its record.
    struct tagRUN {
        tagAUTOTRADE_QUEUED queued;
        tagAUTOTRADE_ORDER& order() { return queued.order; }
        const tagAUTOTRADE_ORDER& order() const { return queued.order; }
        int slot = 0;
        std::string message;
        std::string code;
        std::string label;
        std::string jysdm;
        CTrustAccount* account = nullptr;
        const CVarietyConfig* config = nullptr;
        CKeepingInfo* position = nullptr;
        const CVarietyInfo* contract = nullptr;
        float last = 0;
        float price = 0;
    };

    // How a refusal reaches the message bar: shown, a line only, or not at all.
    enum class EReport { kShown, kLine, kLogOnly };
    struct tagREFUSAL {
        std::string text;  // empty: no refusal
        EReport report = EReport::kShown;
    };

    void Run(tagRUN& run);
    // The first check the record fails.
    tagREFUSAL Refusal(const tagRUN& run) const;
    bool FindPrice(tagRUN& run);
    bool DropStale(tagRUN& run);
    int OpeningLots(tagRUN& run);
    int ClosingLots(const tagRUN& run) const;
    void SendWhole(tagRUN& run, int lots);
    void SendSplit(tagRUN& run, int today, int rest);
    int Send(tagRUN& run, int lots, const char* openClose);
    void Requeue(const tagRUN& run);
    void RemoveTrade(int tradeId);
    // Appends the text to the message text, reports it and logs a row with nothing sent.
    void Refuse(tagRUN& run, const std::string& text, EReport report = EReport::kShown);
    void Log(const tagRUN& run, int lots, float price, int result, const std::string& comment);

    CAutoTradePane& m_pane;
};

// The local time "%m%d %H:%M:%S" that starts the order lines of the message bar.
std::string MessageBarTime();

// The order on the slot's link; 0 when the slot has none.
int SendOnOrderLink(int nSlot, const tagAUTOTRADE_SEND& order);
