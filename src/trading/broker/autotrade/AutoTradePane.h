// CAutoTradePane: what the automatic-order executor asks of the order pane it runs in: the
// queue of waiting records, the pending mark the pane's order answers clear, the message bar,
// the error box, the alert sound, the order link of a slot, the order settings and the price
// arithmetic. The order pane implements it. User-interface thread only.
#pragma once

#include <deque>
#include <string>

#include "platform/base/Clock.h"
#include "alerts/AutoTradeOrder.h"

class CTrustOrderSettings;
class CTrustPrices;

// A waiting record with the time it first arrived; retried marks one a send could not take.
struct tagAUTOTRADE_QUEUED {
    tagAUTOTRADE_ORDER order;
    time32_t arrived = 0;
    bool retried = false;
};

// The texts of one order request, in the order link's order.
struct tagAUTOTRADE_SEND {
    std::string jysdm;
    std::string label;
    std::string bs;
    std::string openClose;
    std::string lots;
    std::string price;
    bool bConfirm = false;
    std::string remark;
};

class CAutoTradePane {
public:
    virtual ~CAutoTradePane() = default;

    virtual bool IsPaneVisible() const = 0;
    virtual void ShowPane() = 0;
    // Posts WM_AUTOTRADE_RUN to the pane.
    virtual void PostAutoTradeRun() = 0;
    virtual std::deque<tagAUTOTRADE_QUEUED>& GetAutoTradeQueue() = 0;
    // autoOrderPending set and autoOrderTradeId the entry's id.
    virtual void SetAutoOrderPending(int tradeId) = 0;
    // A line for the message bar; bShow shows and activates the bar.
    virtual void AddMessage(const std::string& text, bool bShow) = 0;
    // A modeless message box.
    virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;
    // Stops the sound playing and plays the file, the pane as the notification window.
    virtual void PlayAlertSound(const std::string& file) = 0;
    // The order of the slot's link (hedge "0", trading code " ", no stops): > 0 sent, 0 not
    // sent, -1 declined by the user.
    virtual int SendOrder(int nSlot, const tagAUTOTRADE_SEND& order) = 0;
    virtual const CTrustOrderSettings& GetOrderSettings() const = 0;
    virtual CTrustPrices& GetPrices() = 0;
};
