/*
 * Both readers hold the accounts' lock shared for the whole call, because the pointer found by
 * name could otherwise be renamed or deleted under them by the user-interface thread. An unknown
 * name and a locked account are told apart through found.
 */
#include "invest/InvestAccountsLink.h"

#include <algorithm>

#include "invest/InvestLock.h"
#include "invest/InvesterArray.h"

const CInvester* CInvestAccountsLink::FindOpen(const std::string& account, bool& found) const
{
    const CInvester* investor = m_accounts.FindByName(account);
    found = investor != nullptr;
    return investor && !investor->m_bLocked ? investor : nullptr;
}

bool CInvestAccountsLink::GetFreeMargin(const std::string& account, float& funds)
{
    std::shared_lock lock(GetInvestLock());
    bool found = false;
    const CInvester* investor = FindOpen(account, found);
    funds = investor ? investor->m_fCash : 0;
    // A locked account still gives true, with funds 0; only an unknown name gives false.
    return found;
}

bool CInvestAccountsLink::FillTradeSeries(const std::string& account, int kind, int tradeType, const std::string& code,
                                          const tagHISDATA* bars, int count, int cycle, float* out)
{
    std::shared_lock lock(GetInvestLock());
    bool found = false;
    if (const CInvester* investor = FindOpen(account, found))
        return investor->FillTradeSeries(kind, tradeType, out, count, bars, cycle, code);
    // Unknown and locked accounts both end here, with all count values set to 0.
    std::fill(out, out + count, 0.0f);
    return false;
}
