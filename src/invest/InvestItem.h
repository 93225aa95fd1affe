// CInvestItem: one record of an investment account: what happened, when, to which security,
// its numbers and the cash balance after it. Owned by its account (CInvester).
#pragma once

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"

class CInvestItem {
public:
    enum EKind { kDeposit, kWithdrawal, kBuy, kSell, kDividend, kBonusShares, kRightsShares };
    // The numbers: price, share quantity, amount, rights shares (the fifth is the fee).
    enum { kPrice = 0, kQuantity = 1, kAmount = 2, kRights = 3, kFee = 4, kNumberCount = 5 };

    // The number that tells how the record moves the account: the share quantity of a buy,
    // sell or bonus, the dividend's first number, the rights shares, the amount of cash moved.
    float GetKeyNumber() const;
    // Deposits and withdrawals move cash only.
    bool IsCashFlow() const { return m_nKind == kDeposit || m_nKind == kWithdrawal; }

    int m_nKind = kDeposit;
    time32_t m_tTime = 0;
    StkHandle m_pStk;  // none for deposits, withdrawals and dividends
    float m_fNumber[kNumberCount] = {0, 0, 0, 0, 0};
    float m_fCash = 0;  // the balance after the record
};
