// CBatchOrder: the window of an order split into batches ("分批下單", template 499): the contract
// and order terms, the lots per batch, the interval between batches, the price rule and the
// sending progress. It sends nothing itself: it holds and checks the values, which the order pane
// reads and writes. The pane owns one, made modeless without a parent; every showing centres it
// on the screen's work area. User-interface thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Dialog.h"

class CBatchOrder : public CDialog {
public:
    static constexpr int kMaxLotsPerBatch = 99999;
    static constexpr int kMaxIntervalSeconds = 60;

    CBatchOrder();

    // Makes the hidden window.
    BOOL CreateModeless();

    std::string m_strExchange;
    std::string m_strContract;
    std::string m_strTotalLots;
    std::string m_strOpenClose;
    std::string m_strBuySell;
    std::string m_strPrice;
    std::string m_strHedge;
    std::string m_strTradeCode;
    std::string m_strSent;
    std::string m_strAccepted;
    std::string m_strNextIn;
    int m_nLotsPerBatch = 0;
    std::string m_strBatchCount;
    int m_nIntervalSeconds = 0;
    int m_nPriceRule = -1;  // 0 fixed, 1 best bid or ask, 2 last; -1 none chosen
    std::string m_strLog;
    // The owner's: OK with valid values starts the plan, "取消" stops it.
    std::function<void()> m_onStart;
    std::function<void()> m_onCancel;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(BOOL bShow, UINT nStatus);
    // The window stays up to show the progress.
    void OnOK() override;
    void OnCancel() override;

private:
    DECLARE_MESSAGE_MAP()
};
