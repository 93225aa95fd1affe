/*
 * Filters each batch of changed securities down to those of known contracts and posts their quotes
 * to the engine; fills go on by order number. Both entry points call HandOverChanges first, so a
 * new view is posted ahead of the notices that depend on it. The contract maps are rebuilt when
 * the data's version number moves, while the ready clients are worked out at each call and
 * compared with the last view.
 */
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
        // The lookup goes by code alone, and one code can exist in several markets, so the second
        // test lets through just the contract's own security.
        const auto contract = m_contracts.find(stk->GetCode());
        if (contract != m_contracts.end() && IsContractSecurity(contract->first, contract->second, stk))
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
    if (!contractsChanged && !m_bViewChanged && ready == m_view.readyClients && m_hPane == m_view.hPane)
        return;
    m_bViewChanged = false;
    if (contractsChanged)
        RebuildContracts();
    m_view.readyClients = std::move(ready);
    m_view.hPane = m_hPane;
    m_engine.PostTradingView(m_view);
}

void CTcQuoteHook::RebuildContracts()
{
    m_nContractsVersion = m_data.GetContractsVersion();
    m_contracts.clear();
    m_view.contractOf.clear();
    m_view.securityOf.clear();
    // Of equal quote labels the list holds the one filed last first, as the lookups answer.
    for (const CVarietyInfo& contract : m_data.GetContracts()) {
        const StkHandle stk = CTrustData::FindQuoteSecurity(contract.wispLabel);
        m_view.securityOf.emplace(contract.Label, stk);
        // The first contract of a quote label wins. contractOf is filled only when that insertion
        // succeeded, so both maps name the same contract; securityOf goes by broker label and so
        // also holds the contracts that lost.
        if (m_contracts.emplace(contract.wispLabel, tagCONTRACT{contract.Label, stk}).second)
            m_view.contractOf.emplace(contract.wispLabel, contract.Label);
    }
}

bool CTcQuoteHook::IsContractSecurity(const std::string& quoteLabel, tagCONTRACT& contract, const StkHandle& stk)
{
    // A security still null is looked up again at each quote of its code; once found it is kept
    // until the next rebuild.
    if (!contract.stk) {
        // The store got the contract's security after the view was made: the engine learns it
        // before the next notice.
        contract.stk = CTrustData::FindQuoteSecurity(quoteLabel);
        if (contract.stk) {
            m_view.securityOf[contract.label] = contract.stk;
            m_bViewChanged = true;
        }
    }
    return contract.stk == stk;
}

std::set<std::string> CTcQuoteHook::ReadyClients() const
{
    std::set<std::string> ready;
    for (int slot = 0; slot < CTrustData::kAccountCount; ++slot) {
        const CTrustAccount* account = m_data.GetAccount(slot);
        // An id held by two slots counts through the slot FindAccountIndex names, so a login in
        // the other slot alone does not make the client ready.
        if (account->clientID.empty() || m_data.FindAccountIndex(account->clientID) != slot)
            continue;
        const COrderSocket* link = GetOrderLink(slot);
        if (account->loggedIn && link != nullptr && link->IsConnected())
            ready.insert(account->clientID);
    }
    return ready;
}
