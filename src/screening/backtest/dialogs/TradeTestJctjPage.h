// CTradeTestJctjPage: the wizard's rules page (template 252): the test period, the forced close
// at the end, the money put into each entry and what repeated signals do. User-interface thread
// only.
#pragma once

#include "platform/ui/DateTimeCtrl.h"
#include "screening/backtest/dialogs/TradeTestModelPage.h"
#include "widgets/StackedPage.h"

class CTradeTestJctjPage : public CStackedPage, public CTradeTestModelPage {
public:
    explicit CTradeTestJctjPage(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL ExchangeModel(BOOL bSave) override;
    // Label 1935: the model's condition with its comparison and formula description.
    void ShowConditionText();
    // The wizard fills the end-close, money and repeat lists once.
    void FillLists();

    int m_nEndCloseMode = 0;
    int m_nMoneyMode = 0;
    UINT m_nMoneyValue = 30;
    UINT m_nMaxShare = 100;
    int m_nRepeatMode = 0;
    UINT m_nRepeatPercent = 50;
    int m_bIgnoreRepeats = 0;
    UINT m_nRepeatBars = 10;

protected:
    void OnSelChangeMoney();
    void OnSelChangeRepeat();
    void OnIgnoreRepeats();

private:
    DECLARE_MESSAGE_MAP()

    CDateTimeCtrl m_start;
    CDateTimeCtrl m_end;
};
