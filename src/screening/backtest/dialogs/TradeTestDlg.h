// CTradeTestDlg: the back-test wizard: six setting pages over one model, steps by tabs and
// back/next, settings files, a run or an optimisation on a worker, and then the evaluation
// window or the optimisation results page. One object per program run; closing destroys only
// the window. The model is shared with the worker, so it stays alive while a stopped worker
// still ends. User-interface thread only.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/ui/TabCtrl.h"
#include "screening/backtest/dialogs/TradeTestPageHost.h"
#include "widgets/StackedDialog.h"

class CTradeTestCsszPage;
class CTradeTestEvaluateDlg;
class CTradeTestJctjPage;
class CTradeTestJyffPage;
class CTradeTestJyfsPage;
class CTradeTestModel;
class CTradeTestModelPage;
class CTradeTestPctjPage;
class CTradeTestScmxPage;
class CTradeTestYhcsPage;

class CTradeTestDlg : public CStackedDialog, public CTradeTestPageHost {
public:
    static constexpr int kResultsStep = 6;
    static constexpr int kReportStep = 5;

    explicit CTradeTestDlg(CWnd* pParent);
    ~CTradeTestDlg() override;

    // The program's wizard; Open makes the object and its window when needed and restores it.
    static CTradeTestDlg* Get();
    static CTradeTestDlg* Open(CWnd* pParent);
    static void ReleaseInstance();
    // The evaluation window of the program run, made on first use.
    static CTradeTestEvaluateDlg& Evaluation();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

    BOOL ExchangeAllPages(BOOL bSave);
    BOOL ValidateStep();
    void GoToStep(int step);
    void StartRun(BOOL bDetails) override;
    void OnStart(int nDetail) override;
    BOOL RequestStop();
    void ShowRunning(BOOL on);
    void ShowEvaluation();
    // 1 when the file opened and its results show on step 6.
    int OpenOptimisationFile(const std::string& path);
    // The files behind "存檔" and "調入" without their dialogs.
    int SaveModelTo(const std::string& path);
    int LoadModelFrom(const std::string& path);

    CTradeTestModel& GetModel() { return *m_spModel; }
    int GetStep() const { return m_nStep; }
    BOOL IsOptimisingRun() const { return m_bOptimisingRun; }
    const std::string& GetModelPath() const { return m_strModelPath; }
    CTabCtrl& GetTab() { return m_tab; }
    CTradeTestJyffPage* GetJyffPage() const { return m_pJyff; }
    CTradeTestJctjPage* GetJctjPage() const { return m_pJctj; }
    CTradeTestJyfsPage* GetJyfsPage() const { return m_pJyfs; }
    CTradeTestPctjPage* GetPctjPage() const { return m_pPctj; }
    CTradeTestScmxPage* GetScmxPage() const { return m_pScmx; }
    CTradeTestCsszPage* GetCsszPage() const { return m_pCssz; }
    CTradeTestYhcsPage* GetYhcsPage() const { return m_pYhcs; }
    // From the start of a run until its end was reported or the user stopped it.
    BOOL IsRunning() const { return m_bRunning; }
    // True until the last worker's end was handled and its thread is gone.
    bool IsLastRunPending() const { return m_bAwaitingEnd || (m_spRunEnded && !m_spRunEnded->load()); }

    void OnPrevStep();
    void OnNextStep();
    void OnStartClicked();
    void OnSaveModel();
    void OnLoadModel();

protected:
    CStackedPage* CreatePage(UINT nPageID) override;
    BOOL OnPageChanged(UINT nPageID, BOOL bActivated) override;
    void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnEnableStart(WPARAM wParam, LPARAM lParam);
    LRESULT OnWorkDone(WPARAM wParam, LPARAM lParam);
    LRESULT OnWorkProgress(WPARAM wParam, LPARAM lParam);
    void OnClose();

private:
    DECLARE_MESSAGE_MAP()

    CTradeTestModelPage* SettingPage(int step) const;
    void ShowResultsLook(BOOL on);
    void ReportEnd(int reason);

    std::shared_ptr<CTradeTestModel> m_spModel;
    std::string m_strModelPath;
    CTradeTestJyffPage* m_pJyff = nullptr;
    CTradeTestJctjPage* m_pJctj = nullptr;
    CTradeTestJyfsPage* m_pJyfs = nullptr;
    CTradeTestPctjPage* m_pPctj = nullptr;
    CTradeTestScmxPage* m_pScmx = nullptr;
    CTradeTestCsszPage* m_pCssz = nullptr;
    CTradeTestYhcsPage* m_pYhcs = nullptr;
    CTabCtrl m_tab;
    int m_nStep = 0;
    BOOL m_bOptimisingRun = FALSE;
    BOOL m_bDefaultLoaded = FALSE;
    BOOL m_bRunning = FALSE;
    BOOL m_bAwaitingEnd = FALSE;
    std::shared_ptr<std::atomic<bool>> m_spRunEnded;
};
