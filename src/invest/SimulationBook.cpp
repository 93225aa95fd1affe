/*
 * Puts replay trades into one account and reads that account's figures back. Open must come first:
 * until it has found the account, GetCash gives 0, GetHolding gives nothing, changes are dropped
 * and Save fails. AddTrade and RemoveTrades both end in Changed, which rebuilds holdings and cash,
 * so the figures are up to date straight after. The modified flag stays set until Save has written
 * the file.
 */
#include "invest/SimulationBook.h"

#include "invest/InvesterArray.h"
#include "invest/TradeFee.h"

bool CSimulationBook::Open()
{
    m_pAccount = m_accounts.GetSimulationAccount();
    return m_pAccount != nullptr;
}

double CSimulationBook::GetCash() const { return m_pAccount ? m_pAccount->m_fCash : 0; }

double CSimulationBook::GetFee(const StkHandle& stk, int volume, float price, int type)
{
    return CalcTradeFee(stk, price, volume, type);
}

void CSimulationBook::AddTrade(const tagSIMULATION_TRADE& trade)
{
    if (m_pAccount == nullptr) return;
    auto* item = new CInvestItem;
    item->m_nType = trade.nType;
    item->m_nDirection = trade.nDirection;
    item->m_time = trade.time;
    item->SetStk(trade.stk);
    item->m_fPrice = trade.fPrice;
    item->m_fQuantity = static_cast<float>(trade.nVolume);
    item->m_fAmount = static_cast<float>(trade.fAmount);
    item->m_fFee = static_cast<float>(trade.fFee);
    // The item passes to the account's list; its profit and break-even are filled in by the
    // rebuild that follows.
    m_pAccount->InsertItem(item);
    Changed();
}

std::optional<tagSIMULATION_HOLDING> CSimulationBook::GetHolding(const StkHandle& stk) const
{
    const CInvStkItem* holding = m_pAccount ? m_pAccount->FindHolding(stk) : nullptr;
    if (holding == nullptr) return std::nullopt;
    return tagSIMULATION_HOLDING{holding->m_nQuantity, holding->m_fCost, holding->m_fProfit};
}

void CSimulationBook::RemoveTrades()
{
    if (m_pAccount == nullptr) return;
    m_pAccount->ClearTrades();
    Changed();
}

bool CSimulationBook::IsChanged() const { return m_pAccount && m_pAccount->m_bModified; }

bool CSimulationBook::Save()
{
    if (m_pAccount == nullptr || !m_pAccount->Save()) return false;
    m_pAccount->m_bModified = FALSE;
    return true;
}

// Needs an open account; both callers have tested the pointer.
void CSimulationBook::Changed()
{
    m_pAccount->Recalculate();
    m_pAccount->m_bModified = TRUE;
    m_pAccount->m_bIndexStale = TRUE;
}
