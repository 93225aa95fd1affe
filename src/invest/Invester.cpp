/*
 * Sets up an account, names its files, keeps its transactions in time order and handles its
 * password. Inserting and updating take the accounts' lock once and share InsertInOrder, which
 * takes none because the mutex is not recursive. Neither rebuilds holdings or cash; Recalculate
 * does that afterwards.
 */
#include "invest/Invester.h"

#include "formulas/EncryptXOR.h"
#include "invest/InvestLock.h"
#include "invest/InvestPasswords.h"
#include "platform/base/Clock.h"

IMPLEMENT_SERIAL(CInvester, CBaseArray, 1)

CInvester::CInvester() { Init(); }

CInvester::CInvester(std::string name) : m_strName(std::move(name)) { Init(); }

CInvester::~CInvester() = default;

// Leaves the name, folder, transactions and holdings as they are.
void CInvester::Init()
{
    m_nCurrency = kInvestDefaultCurrency;
    m_nKind = kInvestStockAccount;
    m_fMarginRatio = 1;
    m_bHideClosed = 0;
    m_strRemark.clear();
    m_timeCreated = Time32Now();
    m_nPasswordHash = 0;
    m_fCash = 0;
    m_bLocked = m_bModified = m_bIndexStale = 0;
    m_fMarketValue = m_fTotalAssets = m_fOpenProfit = m_fHistProfit = m_fOpenRate = m_fHistRate = 0;
    m_fSoldCost = m_fNetDeposit = m_fHoldingCost = 0;
    m_nHeldCount = 0;
}

std::string CInvester::GetFilePath(const std::string& name, const char* ext) const
{
    return m_strFolder + name + "." + ext;
}

std::string CInvester::GetFilePath() const { return GetFilePath(m_strName, kExtIVS); }

std::string CInvester::GetMemoPath() const { return GetFilePath(m_strName, kExtIMM); }

int CInvester::InsertItem(CInvestItem* item)
{
    std::unique_lock lock(GetInvestLock());
    return InsertInOrder(item);
}

int CInvester::InsertInOrder(CInvestItem* item)
{
    // Passes equal times as well: with times 10, 20, 20 a new 20 goes to index 3.
    int index = 0;
    while (index < GetSize() && GetItem(index)->m_time <= item->m_time) ++index;
    return InsertAt(index, item);
}

int CInvester::UpdateItem(CInvestItem* item)
{
    std::unique_lock lock(GetInvestLock());
    // Taken out first, since its edited time may break the ascending order the search relies on.
    Remove(item);
    return InsertInOrder(item);
}

void CInvester::ClearTrades()
{
    std::unique_lock lock(GetInvestLock());
    // Going backwards keeps the indices still to visit valid after each deletion. Withdrawals go
    // too.
    for (int i = GetSize() - 1; i >= 0; --i)
        if (GetItem(i)->m_nType != kInvestDeposit) DeleteAt(i);
    m_holdings.DeleteAll();
}

std::string CInvester::GetCurrencyName() const
{
    return m_nCurrency >= 0 && m_nCurrency < kInvestCurrencyCount ? kInvestCurrencyNames[m_nCurrency] : "";
}

void CInvester::SetPassword(const std::string& password)
{
    if (password.empty()) {
        m_nPasswordHash = 0;
        // The verifier has to go with the hash, because Check prefers it and would still ask for
        // the old password.
        CInvestPasswords::Remove(m_strName);
        return;
    }
    m_nPasswordHash = CEncryptXOR::HashString(password);
    CInvestPasswords::Set(m_strName, password);
}

BOOL CInvester::CheckPassword(const std::string& password) const
{
    return CInvestPasswords::Check(m_strName, password, m_nPasswordHash);
}
