// CTradeTestJyfsPage: the wizard's trading-mode page (template 258): direction, fees, stock or
// futures profit and the entry and exit price rules. The slippage and contract fields have no
// visible controls; their values only pass between the model and the page. User-interface
// thread only.
#pragma once

#include "screening/backtest/dialogs/TradeTestModelPage.h"
#include "widgets/StackedPage.h"

class CTradeTestJyfsPage : public CStackedPage, public CTradeTestModelPage {
public:
    explicit CTradeTestJyfsPage(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL ExchangeModel(BOOL bSave) override;

    int m_nWay = 0;     // 0 one-way, 1 two-way
    int m_nSide = 0;    // 0 long, 1 short
    int m_nFeeKind = 0;
    float m_fBuyFee = 0;
    float m_fSellFee = 0;
    float m_fFeePerLot = 10;
    UINT m_nUnitsPerLot = 5;
    int m_nProfitKind = 0;  // 0 stock, 1 futures
    float m_fMargin = 100;
    int m_bCloseOnNegative = 1;
    int m_bOddLots = 0;
    int m_nPrices[4] = {4, 4, 4, 4};
    UINT m_nPointValue = 100;
    UINT m_nContractValue = 10000;
    int m_nSlippageKind = 1;
    float m_fSlippageFixed = 0;
    float m_fSlippagePercent = 0;

protected:
    void OnDirection();
    void OnSide();
    void OnFeeKind();
    void OnProfitKind();

private:
    DECLARE_MESSAGE_MAP()
};
