// CTradeTestEvaluateDlg: the modeless window "系統交易評價" that shows a back-test's result: the
// summary, the full report, the trades, three charts and the settings report, for all tested
// securities together or for one of them. It shows either a model it is given (the wizard's,
// which must outlive the showing and which no worker changes while it is shown: the wizard
// destroys the window before each run) or its own, loaded from a result file. The object lives
// for the program's run; closing destroys only its window. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "screening/backtest/TradeTestModel.h"
#include "screening/backtest/dialogs/EvlChartCtrl.h"
#include "widgets/ModelessDialog.h"
#include "widgets/MyButton.h"
#include "widgets/RptEditCtrl.h"

class CTradeTestEvaluateDlg : public CModelessDialog {
public:
    enum ETab { kSummary = 0, kReport, kTrades, kProfit, kReturns, kDistribution, kSettings, kTabCount };

    explicit CTradeTestEvaluateDlg(CWnd* pParent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Shows the model from its first evaluation on, making the window when it has none.
    void SetModel(CTradeTestModel* model);
    // 1 when the file loaded into the window's own model, which it then shows; 0 leaves the
    // window as it was (the model said why).
    int OpenResultFile(const std::string& path);
    void ShowEvaluation(CTradeTestEvl* evl);
    void ShowTab();
    void Layout();
    // The security's chart at the period of the model's condition, with the condition applied
    // and, for a time above 0, the bar of that time marked with the text.
    void OpenChart(const StkHandle& stk, time32_t time, const std::string& text);

    CTradeTestModel* GetModel() const { return m_pModel; }
    CTradeTestModel& GetOwnModel() { return m_OwnModel; }
    CTradeTestEvl* GetCurrentEvl() const { return m_pCurrentEvl; }
    bool IsSingleSecurity() const { return m_bSingleStk != 0; }
    const TradeList& GetShownTrades() const { return m_aShownTrades; }
    const std::vector<CTradeTestEvl*>& GetEvlRows() const { return m_aEvlRows; }
    CEvlChartCtrl& GetChart() { return m_chart; }
    CListCtrl& GetTradeList() { return m_listTrades; }
    CListCtrl& GetSecurityList() { return m_listStks; }
    CRptEditCtrl& GetReport() { return m_report; }
    CTabCtrl& GetTab() { return m_tab; }

    // The lists' cells, icons and colours (TradeTestEvaluateLists.cpp).
    std::string TradeCellText(int row, int column) const;
    int TradeRowIcon(int row) const;
    COLORREF TradeRowColour(int row) const;
    std::string StkCellText(int row, int column) const;
    int StkRowIcon(int row) const;
    COLORREF StkRowColour(int row) const;
    // Column 0: the model's order; 1..5: that measure, largest first, the combined row first and
    // the rows without trades last.
    void SortStkRows(int column);
    static const char* TradeTypeName(int type);

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnSelChangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCopy();
    void OnSaveResults();
    void OnViewChart();
    void OnCopyData();
    void OnTradesRClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTradesDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnStksItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnStksDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnStksColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    // The trade list's context menu at a screen point.
    virtual void ShowTradeMenu(CPoint screenPoint);

private:
    DECLARE_MESSAGE_MAP()

    void InsertColumns();
    void PlaceOnScreen();
    void FillSecurityRows();
    void SetTitle();
    void ShowReportText(int tab);
    std::string CopyText(int tab) const;
    const SYSTRADE_ITEM* TradeOfRow(int row) const;
    const CTradeTestEvl* EvlOfRow(int row) const;

    CEvlChartCtrl m_chart;
    CTradeTestModel* m_pModel = nullptr;
    CTradeTestEvl* m_pCurrentEvl = nullptr;
    int m_bSingleStk = 0;
    TradeList m_aShownTrades;
    std::vector<CTradeTestEvl*> m_aEvlRows;
    CTradeTestModel m_OwnModel;
    CMyButton m_btnCopy;
    CMyButton m_btnSaveResults;
    CMyButton m_btnSaveParams;
    CTabCtrl m_tab;
    CRptEditCtrl m_report;
    CListCtrl m_listStks;
    CListCtrl m_listTrades;
    CRect m_rcContent;  // the template's place of the content, in client coordinates
};
