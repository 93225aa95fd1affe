/*
 * Holds one atomic pointer, null until a book is installed and never deleted here.
 */
#include "Wfl/InvestAccounts.h"

#include <atomic>

namespace {

std::atomic<CInvestAccounts*> g_pAccounts{nullptr};

}  // namespace

void SetInvestAccounts(CInvestAccounts* accounts)
{
    g_pAccounts.store(accounts);
}

CInvestAccounts* GetInvestAccounts()
{
    return g_pAccounts.load();
}
