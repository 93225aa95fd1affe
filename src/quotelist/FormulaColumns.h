// CFormulaColumns: the quote list's formula columns. Indicator-sort columns 200..207 hold one
// condition each (slot s for column 200 + s); the worker (IndicatorSortWorker, under the wait
// dialog) computes a slot for the shown block's quoted securities, and the finished column is
// captioned with the output line's name, pinned after the first three plus s and sorted
// descending; slot 0 is recomputed on timer 2 after new quotes. Custom columns 220..249 are the
// indicator report's, computed at once by the report, and those with automatic update on timer
// 5. The header menu's commands arrive here from the view. Timers 2 and 5 are the table's
// window timers. The busy flag is the shared runner's. User-interface thread only.
#pragma once

#include <memory>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "platform/base/WinTypes.h"
#include "screening/Condition.h"

class CCalcWaitDlg;
class CFormula;
class CFncRunner;
class CQuoteTable;
class CSpListCtrl;
class CStkIndiReport;
class CWnd;

class CFormulaColumns {
public:
    static constexpr int kSortSlots = 8;
    static constexpr int kMinRefreshSeconds = 10;

    CFormulaColumns(CWnd& view, CSpListCtrl& list, CQuoteTable& table);
    ~CFormulaColumns();

    bool ChooseCondition(int index, bool custom);
    bool StartCalc(int index, bool custom);
    // Recalculates the custom indices of the securities on the worker behind the wait dialog;
    // false while another computation runs.
    bool StartIndexCalc(const StkArray& indexStks);
    // While its wait dialog is up the indices of that job must stay in the store.
    bool IsIndexCalcRunning() const;
    void RefreshCustomCaptions();
    // Clears the running flag; true when no formula computation runs.
    bool RequestCalcStop();

    const CCondition* GetCondition(int slot) const;
    // The formula the next new indicator-sort column's picker opens on (the formula tree's
    // "指標排序" sets it).
    void SetLastFormula(CFormula* formula) { m_pLastFormula = formula; }
    CFormula* GetLastFormula() const { return m_pLastFormula; }
    CCalcWaitDlg& GetWaitDlg() { return *m_pWait; }
    time32_t GetLastSortRun() const { return m_tLastSortRun; }
    // Whether the shared runner is held by any formula worker.
    static bool IsRunnerBusy();

    // ---- the commands and messages the view hands on
    void OnNewSortColumn();
    void OnOtherIndicator(int p);
    void OnUpdateIndicator(int p);
    void OnUpdateAllCustom();
    void OnRemoveColumn(int p);
    void OnAutoUpdateSettings();
    void OnAutoUpdate(int p);
    void OnCalcDone(WPARAM wParam);
    void OnCalcProgress(LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    // Timer 5 runs while a shown formula column updates itself and a refresh period is set.
    void UpdateCustomTimer();

private:
    bool IsCustomMode(bool custom) const;
    bool StartSortCalc(int slot);
    bool ComputeCustom(int k);
    void SetCaption(int id, const std::string& caption);
    void ComputeShownCustom(bool onlyAutomatic);
    UINT RefreshPeriod() const;
    void SetRefreshPeriod(UINT seconds);
    time32_t CalcDate() const;

    CWnd& m_view;
    CSpListCtrl& m_list;
    CQuoteTable& m_table;
    std::unique_ptr<CCondition> m_conditions[kSortSlots];
    CFormula* m_pLastFormula = nullptr;
    int m_nClickedColumn = -1;
    int m_nCustomInHand = -1;
    time32_t m_tLastSortRun = 0;
    // The latest quote time when slot 0 last ran: timer 2 compares quote times with quote times,
    // so a replay or a market clock apart from the computer's still recomputes after new quotes.
    time32_t m_tSortRunQuotes = 0;
    std::unique_ptr<CCalcWaitDlg> m_pWait;
    // What the running job works on, as the worker's copy has it.
    StkArray m_jobStks;
    std::string m_strJobLine;
    int m_nJobSlot = -1;
    bool m_bIndexJob = false;  // the custom-index job runs
};
