// CTradeTestJyffPage: the wizard's trading condition (template 251): an indicator, screening or
// trading-system formula on the formula-and-condition page in the back-test's mode. It tells the
// wizard whether Start may be used (WM_ENABLE_START) and marks formulas that look at future
// data. User-interface thread only.
#pragma once

#include "screening/backtest/dialogs/TradeTestModelPage.h"
#include "settings/pickers/SeleFormulaDlg.h"

class CTradeTestJyffPage : public CSeleFormulaDlg, public CTradeTestModelPage {
public:
    explicit CTradeTestJyffPage(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    BOOL ExchangeModel(BOOL bSave) override;
    void UpdateStartButton();

protected:
    LRESULT OnFormulaSelected(WPARAM wParam, LPARAM lParam);
    void OnSelChangeSignal();
    void OnParamGuide();

private:
    DECLARE_MESSAGE_MAP()

    void ShowFutureMark();
};
