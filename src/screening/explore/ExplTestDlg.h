// CExplTestDlg: the success-rate test window ("選股成功率測試", modeless, one kept by the
// screening window). Every bar at which the condition holds is a signal; the engine measures
// on a worker, per security, whether the price reached the target profit within the holding
// bars, and the window shows the report, the per-security list and the distribution chart on
// three tabs. The engine and the entries are shared with the worker, so a worker left to end
// after the window went touches nothing freed; the window reads them only after WM_WORK_DONE.
// User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "screening/CombineCondition.h"
#include "screening/ExplSeries.h"
#include "screening/explore/ExplChartCtrl.h"
#include "widgets/ThreadDialog.h"

class CTradeDetailDlg;

class CExplTestDlg : public CThreadDialog {
public:
    enum ETab { kReportTab = 0, kListTab = 1, kChartTab = 2 };

    explicit CExplTestDlg(CWnd* pParent = nullptr);
    ~CExplTestDlg() override;

    void SetCondition(const CCombineCondition& condition);
    void SetStocks(const StkArray& stocks);

    BOOL IsRunning() const { return m_bRunning; }
    BOOL IsDragging() const { return m_bDragging; }
    const std::string& GetReportText() const { return m_strReport; }
    const std::vector<tagEXPL_RESULT>& GetEntries() const { return m_spRun->entries; }
    const CExplSeries& GetEngine() const { return m_spRun->engine; }
    std::string GetCopyText() const;
    CListCtrl& GetList() { return m_list; }
    CTabCtrl& GetTab() { return m_tab; }
    CExplChartCtrl& GetChart() { return m_chart; }
    // Null until 個股明細列表 made it.
    CTradeDetailDlg* GetDetailDlg() const { return m_spDetailDlg.get(); }
    void ShowTab(int tab);

    BOOL OnInitDialog() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTest();
    void OnCopy();
    void OnDetails();
    void OnSelChangeTab(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    // A row dragged out of the window and let go charts its security, as a double-click does.
    void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    // Capture taken away (another window, a system key) ends the drag without a chart.
    void OnCaptureChanged(CWnd* pWnd);
    LRESULT OnWorkProgress(WPARAM wParam, LPARAM lParam);
    LRESULT OnWorkDone(WPARAM wParam, LPARAM lParam);
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    // What the worker shares with the window.
    struct tagRUN {
        CExplSeries engine;
        std::vector<tagEXPL_RESULT> entries;
    };

    void InitList();
    void FillChoices();
    // The controls into the engine's settings; FALSE (told) when a value is refused.
    BOOL ReadSettings();
    // The holding bars, target, direction, entry point, settlement and target unit into an engine.
    void ApplyMeasuring(CExplSeries& engine) const;
    void SetRunningControls(BOOL bRunning);
    void ShowResults();
    // The security's chart on the measured bars, marked with the test's signals and zoomed to
    // its period.
    void OpenChart(const StkHandle& stk);
    int MeasuredPeriod() const;
    StkHandle RowStock(int row) const;
    // Whether a screen point lies on this window or one of its controls.
    bool IsOverThis(CPoint screen) const;

    CCombineCondition m_condition;
    std::shared_ptr<tagRUN> m_spRun;
    std::vector<std::string> m_targetUnits;
    int m_nHoldBars = 20;
    int m_nDirection = 0;
    float m_fTargetProfit = 10;
    int m_nSettlementDays = 1;
    std::string m_strReport = "\t(點擊[測試]按鈕開始進行計算)";
    BOOL m_bRunning = FALSE;
    WORD m_nRunTag = 0;
    CTabCtrl m_tab;
    CListCtrl m_list;
    CExplChartCtrl m_chart;
    std::unique_ptr<CTradeDetailDlg> m_spDetailDlg;
    StkHandle m_spDragStk;
    BOOL m_bDragging = FALSE;
};
