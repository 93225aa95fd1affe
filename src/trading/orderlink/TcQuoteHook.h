// CTcQuoteHook: the user-interface thread's side of the conditional-order engine. It hands the
// engine a copy of each quote of a contract in the batches the frame dispatches and the order
// number of each fill the accounts book, one notice each, none merged or dropped; before either
// it hands the contracts and the ready accounts anew when they changed since the last time. It
// also tells the order pane when its form's security is quoted. The engine and the trading data
// must outlive it; user-interface thread only.
#pragma once

#include <set>
#include <string>

#include "BaseObject/StkArray.h"
#include "platform/sys/WndHandle.h"
#include "trading/orderlink/TcTradingView.h"

class CThreadTradeCommand;
class CTrustData;

class CTcQuoteHook {
public:
    CTcQuoteHook(CThreadTradeCommand& engine, const CTrustData& data);
    CTcQuoteHook(const CTcQuoteHook&) = delete;
    CTcQuoteHook& operator=(const CTcQuoteHook&) = delete;

    void OnQuotesChanged(const StkArray& changed);
    void OnFill(const std::string& htxh);

    // The order pane's window, which the engine tells of what it fires from the next notice on
    // (null: none), and the security its order form shows.
    void SetPane(HWND hPane) { m_hPane = hPane; }
    void SetFormSecurity(StkHandle stk) { m_formStk = std::move(stk); }

private:
    void HandOverChanges();
    void RebuildContracts();
    // The client id of each lowest slot holding it whose account is logged in on a link that
    // is up.
    std::set<std::string> ReadyClients() const;

    CThreadTradeCommand& m_engine;
    const CTrustData& m_data;
    tagTC_TRADING_VIEW m_view;  // as last handed
    int m_nContractsVersion = -1;
    HWND m_hPane = nullptr;
    StkHandle m_formStk;
};
