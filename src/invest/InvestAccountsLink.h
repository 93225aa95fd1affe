// CInvestAccountsLink: the accounts of a collection as the formula functions IVSBS, IVSPRICE,
// IVSVOL and FREEMARGIN read them: the trades and the cash of an account found by name. A
// password-protected account that has not been opened in this run gives them nothing. The
// collection must outlive the link. Thread-safe: reads under the accounts' lock (InvestLock.h).
#pragma once

#include "Wfl/InvestAccounts.h"

class CInvester;
class CInvesterArray;

class CInvestAccountsLink : public CInvestAccounts {
public:
    explicit CInvestAccountsLink(const CInvesterArray& accounts) : m_accounts(accounts) {}

    // The cash; 0 for a locked account.
    bool GetFreeMargin(const std::string& account, float& funds) override;
    bool FillTradeSeries(const std::string& account, int kind, int tradeType, const std::string& code,
                         const tagHISDATA* bars, int count, int cycle, float* out) override;

private:
    const CInvester* FindOpen(const std::string& account, bool& found) const;

    const CInvesterArray& m_accounts;
};
