#include "trading/orderlink/TcQuoteHook.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkTickets.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TcQuote.h"
#include "trading/orderlink/ThreadTradeCommand.h"
#include "trading/orderlink/TrustData.h"

CTcQuoteHook::CTcQuoteHook(CThreadTradeCommand& engine, const CTrustData& data) : m_engine(engine), m_data(data) {}

void CTcQuoteHook::OnQuotesChanged(const StkArray& changed)
{
    HandOverChanges();
    for (const StkHandle& stk : changed) {
        if (!stk)
            continue;
        if (m_view.contractOf.count(stk->GetCode()) != 0)
            m_engine.PostQuote(tagTC_QUOTE::Of(stk));
        if (stk == m_formStk && m_hPane != nullptr)
            PostStkMessage(m_hPane, WM_STK_DATA_CHANGED, 0, stk);
    }
}

void CTcQuoteHook::OnFill(const std::string& htxh)
{
    HandOverChanges();
    m_engine.PostFill(htxh);
}

void CTcQuoteHook::HandOverChanges()
{
    std::set<std::string> ready = ReadyClients();
    const bool contractsChanged = m_data.GetContractsVersion() != m_nContractsVersion;
    if (!contractsChanged && ready == m_view.readyClients && m_hPane == m_view.hPane)
        return;
    if (contractsChanged)
        RebuildContracts();
    m_view.readyClients = std::move(ready);
    m_view.hPane = m_hPane;
    m_engine.PostTradingView(m_view);
}

void CTcQuoteHook::RebuildContracts()
{
    m_nContractsVersion = m_data.GetContractsVersion();
    m_view.contractOf.clear();
    m_view.securityOf.clear();
    // Of equal quote labels the list holds the one filed last first, as the lookups answer.
    for (const CVarietyInfo& contract : m_data.GetContracts()) {
        m_view.contractOf.emplace(contract.wispLabel, contract.Label);
        m_view.securityOf.emplace(contract.Label, CTrustData::FindQuoteSecurity(contract.wispLabel));
    }
}

std::set<std::string> CTcQuoteHook::ReadyClients() const
{
    std::set<std::string> ready;
    for (int slot = 0; slot < CTrustData::kAccountCount; ++slot) {
        const CTrustAccount* account = m_data.GetAccount(slot);
        if (account->clientID.empty() || m_data.FindAccountIndex(account->clientID) != slot)
            continue;
        const COrderSocket* link = GetOrderLink(slot);
        if (account->loggedIn && link != nullptr && link->IsConnected())
            ready.insert(account->clientID);
    }
    return ready;
}
