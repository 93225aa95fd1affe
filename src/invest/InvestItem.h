// CInvestItem: one transaction of an investment account (cash in or out, a buy or sell, a
// dividend, bonus or rights shares) and the figures the account's rebuild leaves on it. Owned by
// its account (CInvester), which keeps its transactions in time order.
#pragma once

#include <cstddef>
#include <string>

#include "BaseObject/StkArray.h"
#include "foundation/BaseObject.h"
#include "invest/InvestTypes.h"

// The fixed part of a transaction record of an account file, version 259; types 2 and above
// are followed by the 18-byte label.
#pragma pack(push, 1)
struct tagINVEST_ITEM_RECORD {
    UINT nVersion;
    int nType;
    LONGLONG time;  // seconds since 1970-01-01 UTC
    int nDirection;
    float fPrice;
    float fQuantity;
    float fAmount;
    float fFee;
    float fExtra;
};
#pragma pack(pop)
static_assert(sizeof(tagINVEST_ITEM_RECORD) == 40);
static_assert(offsetof(tagINVEST_ITEM_RECORD, nType) == 4 && offsetof(tagINVEST_ITEM_RECORD, time) == 8
              && offsetof(tagINVEST_ITEM_RECORD, nDirection) == 16 && offsetof(tagINVEST_ITEM_RECORD, fPrice) == 20
              && offsetof(tagINVEST_ITEM_RECORD, fExtra) == 36);

class CInvestItem : public CBaseObject {
    DECLARE_SERIAL(CInvestItem)
public:
    CInvestItem() = default;
    ~CInvestItem() override = default;

    // One record of any version 256 to 259; writes version 259. The security is looked up by
    // the label read.
    void Serialize(CArchive& ar) override;

    // The security and its label; none clears both.
    void SetStk(const StkHandle& stk);
    std::string GetLabel() const;
    // Deposits and withdrawals move cash only.
    bool IsCashFlow() const { return m_nType == kInvestDeposit || m_nType == kInvestWithdraw; }
    // The number that says how the transaction moves the account: the quantity of a buy, sell
    // or bonus, the whole dividend, the rights shares, the cash amount of a deposit or withdrawal.
    float GetKeyNumber() const;

    int m_nType = kInvestDeposit;
    LONGLONG m_time = 0;
    int m_nDirection = kInvestLong;
    StkHandle m_stk;
    char m_szLabel[kInvestLabelSize] = {};
    // By type: 2, 3 price, quantity, trade total, fee; 4 the dividend in price; 5 the bonus
    // shares in quantity; 6 the rights price in amount and the rights shares in fee.
    float m_fPrice = 0;
    float m_fQuantity = 0;
    float m_fAmount = 0;
    float m_fFee = 0;
    float m_fExtra = 0;  // kept as loaded, 0 for new transactions
    // Left by the rebuild.
    float m_fCashAfter = 0;
    int m_nHoldingAfter = 0;
    float m_fBreakEvenAfter = 0;
    float m_fProfit = 0;  // of a sell, net of its fee
};
