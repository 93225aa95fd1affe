// CTcQuoteHook: the user-interface thread's side of the conditional-order engine. It hands the
// engine a copy of each quote of a contract's security in the batches the frame dispatches and the order
// number of each fill the accounts book, one notice each, none merged or dropped; before either
// it hands the contracts and the ready accounts anew when they changed since the last time. It
// also tells the order pane when its form's security is quoted. The engine and the trading data
// must outlive it; user-interface thread only.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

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
    // A contract by its quote label: its broker label and its security, the first of that code
    // in market order (null until the store has one).
    struct tagCONTRACT {
        std::string label;
        StkHandle stk;
    };

    void HandOverChanges();
    void RebuildContracts();
    // Whether the security is the contract's own, not one of the same code in a later market.
    bool IsContractSecurity(const std::string& quoteLabel, tagCONTRACT& contract, const StkHandle& stk);
    // The client id of each lowest slot holding it whose account is logged in on a link that
    // is up.
    std::set<std::string> ReadyClients() const;

    CThreadTradeCommand& m_engine;
    const CTrustData& m_data;
    std::unordered_map<std::string, tagCONTRACT> m_contracts;
    tagTC_TRADING_VIEW m_view;  // as last handed, unless m_bViewChanged
    bool m_bViewChanged = false;
    int m_nContractsVersion = -1;
    HWND m_hPane = nullptr;
    StkHandle m_formStk;
};
