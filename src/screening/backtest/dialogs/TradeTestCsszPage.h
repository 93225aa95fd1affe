// CTradeTestCsszPage: the wizard's settings report page (template 256): the model's settings as a
// report, the optimisation set-up and the default settings file. User-interface thread only.
#pragma once

#include "screening/backtest/dialogs/TradeTestModelPage.h"
#include "widgets/RptEditCtrl.h"
#include "widgets/StackedPage.h"

class CTradeTestCsszPage : public CStackedPage, public CTradeTestModelPage {
public:
    explicit CTradeTestCsszPage(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* pDX) override;
    // Saving always succeeds; showing rebuilds the report.
    BOOL ExchangeModel(BOOL bSave) override;
    CRptEditCtrl& GetReport() { return m_report; }

    void OnOptimise();
    void OnSaveDefault();

private:
    DECLARE_MESSAGE_MAP()

    // The model's ranges from its formula before the first optimisation set-up.
    void PrepareRanges();

    CRptEditCtrl m_report;
};
