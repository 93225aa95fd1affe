// CTradeSystemTestDlg: the trading-system test window (dialog 179, modeless, one at a time). In
// best-parameter mode (made without a security) one system is swept over its parameter
// combinations on every listed security, a row per security, and the averages give the best
// combination; in best-system mode (made with a security) each ticked system of the library is
// swept on that security, a row per system. A worker runs the tests with progress and stop; the
// rows are sorted by their best value; a double-click opens the row's day chart with the best
// parameters, and "詳細報告" shows every combination. The tests are shared with the worker.
// User-interface thread only.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/Label.h"
#include "widgets/ThreadDialog.h"

class CTradeSysTest;
class CTradeSystem;

class CTradeSystemTestDlg : public CThreadDialog {
public:
    CTradeSystemTestDlg(CWnd* pOwner, StkHandle stk);
    ~CTradeSystemTestDlg() override;

    // The one window: a request stops and closes the previous one first, then shows a new one.
    static CTradeSystemTestDlg* Open(CWnd* pOwner, StkHandle stk);
    static CTradeSystemTestDlg* Get();
    static void ReleaseInstance();

    // The test dates, shared by every window.
    void SetMode(time32_t tStart, time32_t tEnd);
    // Best parameters: a row for the security unless it has one.
    void AddStock(const StkHandle& stk);

    bool IsBestSystemMode() const { return m_stk != nullptr; }
    BOOL IsRunning() const { return m_bRunning; }
    int GetTestTotal() const { return m_nTestTotal; }
    int GetRowCount() const;
    CTradeSysTest* GetRowTest(int row) const;
    const CTradeSysTest* GetAverageTest() const { return m_spAverage.get(); }
    std::string GetStatusText() const { return m_strStatus; }
    std::string GetRowText(int row, int column) const;
    CListCtrl& GetList() { return m_list; }

    BOOL OnInitDialog() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSelChangeSystem();
    void OnAdd();
    void OnRemove();
    void OnUsage();
    void OnEditFormula();
    void OnStart();
    void OnReport();
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnWorkProgress(WPARAM wParam, LPARAM lParam);
    LRESULT OnWorkDone(WPARAM wParam, LPARAM lParam);
    void OnClose();
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    void InitControls();
    void FillSystems();
    void FillSystemRows();
    void InsertRow(std::shared_ptr<CTradeSysTest> test);
    void ShowCounts();
    void SetStatus(const std::string& text);
    void SetRunningControls(BOOL bRunning);
    bool PrepareTest();
    bool PrepareRow(int row, int criterion, time32_t tStart, time32_t tEnd);
    void StartRun();
    void AskStop();
    void ShowResults();
    void SortRows();
    int FindRow(const CTradeSysTest* test) const;
    CTradeSystem* ChosenSystem() const;
    // The first selected row's test when its results are ready, else null.
    CTradeSysTest* ReadyRowTest(int row) const;
    void OpenChart(int row);

    StkHandle m_stk;  // empty in best-parameter mode
    CTradeSystem* m_pFormula = nullptr;
    int m_nPeriodKind = 8;
    std::vector<std::shared_ptr<CTradeSysTest>> m_tests;  // the rows' item data point into them
    std::unique_ptr<CTradeSysTest> m_spAverage;
    // The last run's worker has ended: the tests are the window's alone again.
    std::shared_ptr<std::atomic<bool>> m_spRunEnded;
    BOOL m_bRunning = FALSE;
    BOOL m_bStopped = FALSE;
    WORD m_nRunTag = 0;
    int m_nTestTotal = 0;
    int m_nStocks = 0;
    int m_nCombos = 0;
    time32_t m_tEnd = 0;  // the end of the last run's end day
    std::string m_strStatus;
    CLabel m_status;
    CListCtrl m_list;
};
