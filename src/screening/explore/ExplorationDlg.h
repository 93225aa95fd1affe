// CExplorationDlg: the screening window (dialog 296, "條件選股"). The user composes a condition on
// its page (or joins several into the window's own combined condition), chooses the securities
// and dates, and screens them on a worker thread (RunExplWork) into the output block, which the
// quote list then shows. Stop holds the worker at the gate while it asks; a run the busy tool
// runner refused returns to idle with a message. The engine and the gate are shared with the
// worker, so one left to end after the window went touches nothing freed. One object per run
// (Get). User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "formulas/Formula.h"
#include "screening/CombineCondition.h"
#include "screening/explore/ExplWorker.h"
#include "widgets/StackedDialog.h"

class CExplFml;
class CExplFmlPage;
class CPattern;
class CStkBlock;

class CExplorationDlg : public CStackedDialog {
public:
    explicit CExplorationDlg(CWnd* pParent = nullptr);
    ~CExplorationDlg() override;

    // The program's window; null before Open made it.
    static CExplorationDlg* Get();
    // Makes the window when needed, shows and restores it.
    static CExplorationDlg* Open(CWnd* pParent);
    static void ReleaseInstance();

    // The formula (a clone named into the group "臨時" when bCopy) on the day period.
    void SetTempFormula(CFormula* pFormula, BOOL bCopy);
    void SetCombined(const CCombineCondition& condition);
    void SetPattern(CPattern* pattern);
    // Of a scope-1 condition: it becomes the condition to run; its blocks the blocks to screen.
    void SetCondition(const CCombineCondition& condition);

    // The automatic blocks' update: the queued blocks run last first, each with its own
    // condition, range and append mode into itself, 500 ms apart.
    void QueueAutoBlock(CStkBlock* block);
    void RunAutoBlocks();
    BOOL IsAutoRunning() const { return m_bAutoRun; }

    BOOL IsRunning() const { return m_bRunning; }
    CStkBlock* GetOutputBlock() const { return m_pOutputBlock; }
    const std::vector<CStkBlock*>& GetBlocks() const { return m_blocks; }
    const CCombineCondition& GetListCondition() const { return m_listCondition; }
    const std::string& GetProgressText() const { return m_strProgress; }

    // Null until the page is made.
    CExplFmlPage* GetPage() const;

    BOOL OnInitDialog() override;
    void OnCancel() override;

protected:
    CStackedPage* CreatePage(UINT nPageID) override;
    BOOL OnPageChanged(UINT nPageID, BOOL bActivated) override;

    void OnStart();
    void OnAdvanced();
    void OnQuoteListCheck();
    void OnHistoryCheck();
    void OnListAdd();
    void OnListRemove();
    void OnListSave();
    void OnAndOr();
    void OnChangeRange();
    void OnPickBlock();
    void OnSetAuto();
    void OnCancelAuto();
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnEnableStart(WPARAM wParam, LPARAM lParam);
    LRESULT OnWorkProgress(WPARAM wParam, LPARAM lParam);
    LRESULT OnWorkDone(WPARAM wParam, LPARAM lParam);
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    // The list condition or the page's condition into the condition to run (65004 when neither).
    BOOL SettleCondition();
    void StartRun();
    // Runs the condition to run as it stands; FALSE when no run started.
    BOOL RunCondition(time32_t tStart, time32_t tEnd, BOOL history);
    tagEXPL_WORK MakeRunWork(CExplFml& engine);
    // FALSE when the output block had to become the default block (the user sees the switch) or
    // is no user's block.
    BOOL KeepOutputBlock();
    void EndAutoRun();
    void StopRun();
    void SetRunningControls(BOOL bRunning);
    void CheckOutputBlock();
    void SetOutputBlock(CStkBlock* block);
    StkArray CollectStocks() const;
    void ShowRangeText();
    void ShowProgressText(const char* head, int selected);
    void StoreResults(const CExplFml& engine);
    void ShowPatternResults(const CExplFml& engine);
    std::string ResultNote() const;
    void ShowCaption();
    void EnableAutoButtons();

    CCombineCondition m_condition;      // the condition to run
    CCombineCondition m_listCondition;  // the window's own, one group
    std::vector<CStkBlock*> m_blocks;   // the blocks to screen
    CStkBlock* m_pOutputBlock = nullptr;
    std::string m_strOutputName;
    std::shared_ptr<CExplFml> m_spEngine;
    std::unique_ptr<CFormula> m_spTempFormula;
    std::string m_strProgress;
    int m_nCandidates = 0;
    BOOL m_bRunning = FALSE;
    BOOL m_bStopped = FALSE;
    BOOL m_bExpanded = TRUE;
    int m_nFullHeight = 0;
    std::vector<CStkBlock*> m_autoBlocks;  // pending, the last runs first
    BOOL m_bAutoRun = FALSE;
    WORD m_nRunTag = 0;  // of the latest run
    BOOL m_bHandedIn = FALSE;  // the condition to run came from outside, after the page's last choice
};
