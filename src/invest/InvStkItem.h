// CInvStkItem: one holding (one security) of an investment account, rebuilt from the account's
// transactions, and its figures at the latest prices. Owned by the account's holdings
// (CInvStkArray).
#pragma once

#include <cstddef>

#include "BaseObject/StkArray.h"
#include "foundation/BaseObject.h"
#include "invest/InvestTypes.h"

// A holding record of an account file, version 259.
#pragma pack(push, 1)
struct tagINV_STK_RECORD {
    UINT nVersion;
    char szLabel[kInvestLabelBytes];
    float fCost;
    int nQuantity;
    float fBreakEven;
    float fProfit;
    LONGLONG timeFirstBuy;
    LONGLONG timeLastTrade;
    int nTrades;
    int nDirection;
};
#pragma pack(pop)
static_assert(sizeof(tagINV_STK_RECORD) == 62);
static_assert(offsetof(tagINV_STK_RECORD, fCost) == 22 && offsetof(tagINV_STK_RECORD, nQuantity) == 26
              && offsetof(tagINV_STK_RECORD, timeFirstBuy) == 38 && offsetof(tagINV_STK_RECORD, timeLastTrade) == 46
              && offsetof(tagINV_STK_RECORD, nTrades) == 54 && offsetof(tagINV_STK_RECORD, nDirection) == 58);

class CInvStkItem : public CBaseObject {
    DECLARE_SERIAL(CInvStkItem)
public:
    CInvStkItem() = default;
    explicit CInvStkItem(const StkHandle& stk) : m_stk(stk) {}
    ~CInvStkItem() override = default;

    // One record of any version 256 to 259; writes version 259 with the security's label.
    void Serialize(CArchive& ar) override;
    // Zeroes the figures the transactions build; the security, label and trade times stay.
    void Clear();
    // The price-dependent figures: last price, rise, market value, floating profit and, with
    // withHigh, the highest price since the first buy (or the last trade) and the drawdown.
    void Refresh(BOOL withHigh, BOOL fromLastTrade);

    StkHandle m_stk;
    char m_szLabel[kInvestLabelSize] = {};
    float m_fCost = 0;
    int m_nQuantity = 0;
    float m_fBreakEven = 0;
    float m_fProfit = 0;
    LONGLONG m_timeFirstBuy = 0;
    LONGLONG m_timeLastTrade = 0;
    int m_nTrades = 0;
    // Left by Refresh.
    float m_fLastPrice = 0;
    float m_fRisePercent = 0;
    float m_fMarketValue = 0;
    float m_fOpenProfit = 0;
    LONGLONG m_timeStart = 0;
    float m_fHighPrice = 0;  // lowest low for a short holding
    float m_fDrawdown = 0;
    int m_nDirection = kInvestLong;  // of the last transaction applied

private:
    void RefreshHigh(BOOL fromLastTrade);
};
