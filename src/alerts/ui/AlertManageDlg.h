// CAlertManageDlg: the alert manager, the one window through which the user manages alerts while
// the program runs: the conditions of the alert set with their check boxes, the fired alerts
// (CAlertRecordListCtrl), the monitoring switch and the continuous and start-up checks. It owns
// the check cycle (CAlertManageCore: timer, worker, parked changes) and what a fired alert does
// (CAlertReactions). The window is made hidden once the frame exists and lives for the run;
// closing only hides it (saving the set when it changed). User-interface thread only.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "BaseObject/StkArray.h"
#include "alerts/AlertManageCore.h"
#include "alerts/AlertReactions.h"
#include "alerts/ui/AlertRecordListCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/MyButton.h"

class CAlert;
class CAlertCondition;
class CAlertRecord;

// What the window tells the program around it; empty entries do nothing.
struct tagALERT_WINDOW_ENTRIES {
    std::function<void(bool on)> monitorChanged;          // the frame's indicator
    std::function<void(bool popUp)> alertPageChanged;     // the status window's alert page
    std::function<void()> postAlertPage;                  // the same from the pass's worker
    std::function<void()> outputBlockChanged;             // the quote list reloads
    std::function<void(const StkHandle& stk)> openChart;
};

class CAlertManageDlg : public CDialog {
public:
    static constexpr int kConditionImage = 21;
    static constexpr int kCheckingImage = 58;

    CAlertManageDlg(CWnd* pParent, CAlert& alerts, std::string userFolder, tagALERT_WINDOW_ENTRIES entries,
                    tagALERT_REACTION_ENTRIES reactions);
    ~CAlertManageDlg() override;

    // The window, hidden; FALSE when it cannot be made.
    BOOL CreateHidden();
    // Shows the window restored, making it when there is none.
    void Open();
    void ToggleMonitor() { m_core.ToggleMonitor(); }

    CAlertManageCore& GetCore() { return m_core; }
    CAlertReactions& GetReactions() { return m_reactions; }
    CListCtrl& GetConditionList() { return m_conditions; }
    CAlertRecordListCtrl& GetRecordList() { return m_records; }
    bool AreConditionsHidden() const { return m_bConditionsHidden != 0; }
    // The quote batches: the securities of the fired-alert rows on screen.
    void UpdateVisibleRows(std::set<StkHandle>& visible) const;
    // The frame's periodic refresh; false while the conditions are hidden (asked again later).
    bool RepaintRecordList();
    std::string ConditionCellText(int row, int column) const;
    // The copy text of the fired alerts, headed by the time.
    std::string RecordsCopyText() const;

    BOOL OnInitDialog() override;
    void OnCancel() override;

    // The window's commands (public for the frame's and the tests' drive).
    void OnAddCondition();
    void OnModifyCondition();
    void OnRemoveCondition();
    void OnStartStop();
    void OnShowHideConditions();
    void OnContinuous();
    void OnAutoStart();
    void OnCloseWindow();
    void OnAnalysis();
    void OnViewChart();
    void OnAddToBlock();
    void OnRemoveRecords();
    void OnClearRecords();
    void OnCopyRecords();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnConditionDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnConditionCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnConditionClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnConditionDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRecordDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRecordRClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnSize(UINT nType, int cx, int cy);
    // Also when the window goes with its owner: the pass stops first.
    void OnDestroy();
    void OnUpdateEditorButtons();

private:
    DECLARE_MESSAGE_MAP()

    tagALERT_MANAGE_ENTRIES CoreEntries();
    void SetupConditionColumns();
    void AddConditionRow(CAlertCondition& condition);
    void DeleteConditionRow(const CAlertCondition* condition);
    int FindConditionRow(const CAlertCondition* condition) const;
    CAlertCondition* RowCondition(int row) const;
    void OnChecking(CAlertCondition* condition);
    void ShowFiredRecord(CAlertRecord& record, bool popUp);
    void SyncFollowedBlocks();
    void RegisterTrendLines();
    void RemoveTrendLineRow(CAlertCondition& condition);
    void RefillRecordList();
    void UpdateTitle();
    void UpdateCountText();
    void UpdateMonitorButton();
    void LayoutConditionPane();
    void AlertPageChanged(bool popUp) const;
    void RemoveRecord(CAlertRecord* record);

    CAlert& m_alerts;
    tagALERT_WINDOW_ENTRIES m_entries;
    CAlertManageCore m_core;
    CAlertReactions m_reactions;
    CListCtrl m_conditions;
    CAlertRecordListCtrl m_records;
    // The window's own buttons ("移除條件" stays a plain one): add, modify, start/stop, close, analysis.
    CMyButton m_buttons[5];
    CAlertCondition* m_pHighlighted = nullptr;
    int m_bConditionsHidden = 0;
    int m_bContinuous = 0;
    int m_bAutoStart = 0;
    int m_nShownRecordsTop = 0;  // the fired list's top edge with the conditions shown
};
