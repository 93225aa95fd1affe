// CTradeTestPctjPage: the wizard's stop page (template 253): the five close rules of the model's
// stop set with their close ratios, the stop price basis and the fill timing. User-interface
// thread only.
#pragma once

#include "screening/backtest/dialogs/TradeTestModelPage.h"
#include "widgets/StackedPage.h"

class CTradeTestPctjPage : public CStackedPage, public CTradeTestModelPage {
public:
    explicit CTradeTestPctjPage(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL ExchangeModel(BOOL bSave) override;

    int m_bPeriod = 0, m_bProfit = 0, m_bLoss = 0, m_bTrail = 0, m_bSideways = 0;
    int m_nPeriodBars = 20;
    float m_fProfit = 10, m_fLoss = 8.1f;
    int m_nTrailBars = 4;
    float m_fTrail = 8.1f;
    int m_nSidewaysBars = 20;
    float m_fSideways = 5.1f;
    UINT m_nRatios[5] = {100, 100, 100, 100, 100};  // period, profit, loss, trail, sideways
    int m_nPriceBasis = 1;
    int m_nFillTiming = 0;

private:
    void Show();
    // Writes what passes, in the rules' order; FALSE at the first rule refused.
    BOOL WriteRules();
};
