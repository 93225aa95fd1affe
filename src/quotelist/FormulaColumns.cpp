/*
 * Takes a formula column from the menu command to the finished list column. A command turns a list
 * position into a sort slot or a report column, ChooseCondition stores the picked condition there,
 * and StartCalc either computes the report column at once or packs a job for the worker. The job's
 * slot, securities and line name stay in members until the worker's posted messages come back
 * through OnCalcProgress and OnCalcDone. The wait dialog's window marks a job under way and blocks
 * a second one; menu commands also give way while the shared runner is busy.
 */
#include "quotelist/FormulaColumns.h"

#include <algorithm>
#include <iterator>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "Wfl/FncRunner.h"
#include "foundation/ProgramObject.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "formulas/IndiRefreshSettingDlg.h"
#include "formulas/StkIndiReport.h"
#include "platform/ui/AfxIds.h"
#include "quotelist/CalcWaitDlg.h"
#include "quotelist/EvalFormulaForStock.h"
#include "quotelist/CustomIndexWorker.h"
#include "quotelist/IndicatorSortWorker.h"
#include "quotelist/QuoteColumnTable.h"
#include "quotelist/QuoteTable.h"
#include "quotelist/SpListCtrl.h"
#include "res/WidgetDialogRes.h"
#include "settings/OptionSlots.h"
#include "settings/pickers/SeleFmlDlg.h"

namespace {

constexpr int kIndicatorKinds = 64;

CStkIndiReport* Report() { return CProgramObject<CStkIndiReport>::Get(); }
CFncRunner* SharedRunner() { return CProgramObject<CFncRunner, kToolRunner>::Get(); }

bool IsUsable(const CCondition& condition)
{
    const CFormula* formula = condition.m_pFormula;
    const int line = condition.m_CondParam.m_nLine;
    return formula != nullptr && line >= 0 && line < static_cast<int>(formula->m_aResults.size());
}

bool IsCustomId(int id) { return IsInRange(id, kColFirstCustom, kColLastCustom); }

}  // namespace

CFormulaColumns::CFormulaColumns(CWnd& view, CSpListCtrl& list, CQuoteTable& table)
    : m_view(view), m_list(list), m_table(table), m_pWait(std::make_unique<CCalcWaitDlg>(IDD_CALC_WAIT, 0, &view))
{
}

// Defined here because the header only forward-declares CCalcWaitDlg, and unique_ptr needs the
// complete type to delete it.
CFormulaColumns::~CFormulaColumns() = default;

bool CFormulaColumns::IsRunnerBusy()
{
    const CFncRunner* runner = SharedRunner();
    return runner != nullptr && runner->IsBusy();
}

const CCondition* CFormulaColumns::GetCondition(int slot) const
{
    return slot >= 0 && slot < kSortSlots ? m_conditions[slot].get() : nullptr;
}

// In the custom column set an index means a report column even when the caller asked for a sort
// slot.
bool CFormulaColumns::IsCustomMode(bool custom) const
{
    return custom || m_table.GetColumnSet() == kCustomColumnSet;
}

// 0 stands for the latest data; a table showing a history period gives that period's end instead.
time32_t CFormulaColumns::CalcDate() const
{
    return m_table.IsHistoryPeriod() ? m_table.GetPeriodEnd() : 0;
}

// Lets the user pick a condition and stores it in the report column or the sort slot without
// computing anything. False when a job's dialog is up, the index has no place, the picker is
// cancelled or the chosen line does not exist; the stored condition is then unchanged.
bool CFormulaColumns::ChooseCondition(int index, bool custom)
{
    if (m_pWait->HasWindow()) return false;
    CSeleFmlDlg picker(&m_view);
    picker.SetKindFilter(kIndicatorKinds, 0);
    CStkIndiReport* report = Report();
    const bool toReport = IsCustomMode(custom);
    if (toReport) {
        // Within the custom set the column recorded by OnOtherIndicator takes precedence over the
        // index passed in.
        if (m_nCustomInHand >= 0 && m_table.GetColumnSet() == kCustomColumnSet && custom) index = m_nCustomInHand;
        CStkIndiDefine* item = report != nullptr ? report->GetColumn(index) : nullptr;
        if (item == nullptr) return false;
        picker.ShowDisplayChoices(item->m_nDecimals, item->m_bSignColor);
        if (item->m_Condition.m_pFormula != nullptr) picker.SetCondition(item->m_Condition);
    } else if (index < 0 || index >= kSortSlots) {
        return false;
    } else if (m_conditions[index]) {
        picker.SetCondition(*m_conditions[index]);
    } else if (m_pLastFormula != nullptr) {
        CCondition last;
        last.SetFormula(m_pLastFormula, 8);
        picker.SetCondition(last);
    }
    if (picker.DoModal() != IDOK) return false;
    const CCondition& chosen = picker.GetCondition();
    // Remembered before the line is checked, so the next empty slot opens on this formula even if
    // the choice is turned down below.
    if (chosen.m_pFormula != nullptr) m_pLastFormula = chosen.m_pFormula;
    if (!IsUsable(chosen)) return false;
    if (toReport) {
        CStkIndiDefine& item = *report->GetColumn(index);
        item.m_nDecimals = picker.m_nDecimals;
        item.m_bSignColor = picker.m_bSignColor;
        item.m_Condition = chosen;
        item.m_strTitle = chosen.GetLineName(true);
        SetCaption(kColFirstCustom + index, item.m_strTitle);
        // -1 means that the command came from no particular column. The place is then counted from
        // the first scrolling column: with 3 fixed columns, index 2 gives position 5.
        if (m_nClickedColumn == -1) m_nClickedColumn = index + m_list.GetColumnManager()->GetFixedCount();
        m_list.SetColumnIdAt(m_nClickedColumn, kColFirstCustom + index);
    } else if (m_conditions[index]) {
        *m_conditions[index] = chosen;
    } else {
        m_conditions[index] = std::make_unique<CCondition>(chosen);
    }
    return true;
}

// Custom columns are finished on return, whereas a sort slot has only had its job started and
// OnCalcDone completes it. For slot 0 the refresh timer is stopped first and set again only when
// the start did not fail.
bool CFormulaColumns::StartCalc(int index, bool custom)
{
    if (m_pWait->HasWindow()) return false;
    if (custom) return ComputeCustom(index);
    if (index < 0 || index >= kSortSlots) return false;
    if (index == 0) m_table.KillTimer(CQuoteTable::TIMER_SORT_REFRESH);
    // An empty slot is no failure: no job starts, but the call goes on and returns true.
    if (m_conditions[index] && !StartSortCalc(index)) return false;
    if (index == 0) {
        m_tLastSortRun = Time32Now();
        const CStkData* store = GetStkData();
        // Quotes that arrive later, even while the job runs, have a newer time than this mark, and
        // OnTimer then computes again.
        m_tSortRunQuotes = store != nullptr ? store->GetLatestQuoteTime() : 0;
        // The option is in minutes and the timer in milliseconds, so 5 gives 300000; 0 or less
        // leaves the timer off.
        if (const int minutes = GetOptionInt(EOption::IndicatorSortMinutes); minutes > 0)
            m_table.SetTimer(CQuoteTable::TIMER_SORT_REFRESH, static_cast<UINT>(minutes) * 60000);
    }
    return true;
}

// Packs what the worker needs into a job, so that it does not read the slot's condition while it
// runs. The slot must hold a condition, which StartCalc checks.
bool CFormulaColumns::StartSortCalc(int slot)
{
    const CCondition& condition = *m_conditions[slot];
    CFncRunner* runner = SharedRunner();
    if (!IsUsable(condition) || runner == nullptr) return false;
    tagCALC_JOB job;
    job.spUnit = MakeRunUnit(*condition.m_pFormula);
    job.nParamCount = condition.m_nParamCount;
    std::copy(std::begin(condition.m_fParams), std::end(condition.m_fParams), job.fParams);
    job.nPeriod = condition.m_nPeriod;
    job.nLine = condition.m_CondParam.m_nLine;
    // Securities without a quote time are not computed. They are still among resetStks, so the
    // worker clears their old value and they end without one.
    for (const StkHandle& stk : m_table.GetRowStks())
        if (stk && stk->GetReport().time != 0) job.stocks.push_back(stk);
    if (const CStkData* store = GetStkData()) job.resetStks = store->GetAllStks();
    job.hView = m_view.GetSafeHwnd();
    job.nSlot = slot;
    job.tDate = CalcDate();
    // Copied before the job is moved away, in the same order, because progress messages carry just
    // a position in this list.
    m_jobStks = job.stocks;
    m_strJobLine = condition.GetLineName(true);
    m_nJobSlot = slot;
    return m_pWait->StartCalc(std::move(job), [runner](const tagCALC_JOB& work, CWorkerGate& gate) {
               return IndicatorSortWorker(work, gate, *runner);
           }) != FALSE;
}

// The indices are looked up here, on the calling thread, and lie parallel to the securities: entry
// i of one belongs to entry i of the other.
bool CFormulaColumns::StartIndexCalc(const StkArray& indexStks)
{
    if (m_pWait->HasWindow() || indexStks.empty()) return false;
    CStkData* store = GetStkData();
    if (store == nullptr) return false;
    tagCALC_JOB job;
    job.stocks = indexStks;
    for (const StkHandle& stk : indexStks) job.indices.push_back(store->FindCustomIndex(stk));
    job.hView = m_view.GetSafeHwnd();
    m_jobStks = indexStks;
    // Without a slot OnCalcDone closes the dialog but pins and sorts nothing.
    m_nJobSlot = -1;
    m_bIndexJob = m_pWait->StartCalc(std::move(job), CustomIndexWorker) != FALSE;
    return m_bIndexJob;
}

bool CFormulaColumns::IsIndexCalcRunning() const
{
    return m_bIndexJob && m_pWait->HasWindow();
}

// Runs on the calling thread over the securities now in the rows. A result of 0 from the report
// counts as failure and leaves the list unpainted.
bool CFormulaColumns::ComputeCustom(int k)
{
    CStkIndiReport* report = Report();
    if (report == nullptr || CalcReportColumn(*report, k, &m_table.GetRowStks(), CalcDate()) == 0) return false;
    m_list.Invalidate(FALSE);
    return true;
}

// Changes the column's record; an id without a record is passed over.
void CFormulaColumns::SetCaption(int id, const std::string& caption)
{
    CSpListColumnManager* manager = m_list.GetColumnManager();
    if (CSpListColumnManager::CStkColumn* record = manager != nullptr ? manager->FindRecord(id) : nullptr)
        record->caption = caption;
}

void CFormulaColumns::RefreshCustomCaptions()
{
    for (int k = 0; k <= kColLastCustom - kColFirstCustom; ++k) SetCaption(kColFirstCustom + k, GetCustomColumnCaption(k));
}

// Stopping is a request: the sort worker finishes the security in hand before it releases the
// runner, so the answer may still be false right after the call.
bool CFormulaColumns::RequestCalcStop()
{
    m_pWait->RequestStop();
    return !IsRunnerBusy();
}

void CFormulaColumns::OnNewSortColumn()
{
    if (IsRunnerBusy()) return;
    m_nClickedColumn = -1;
    // The new column takes the slot after those already pinned. With 5 fixed columns that is slot
    // 2; with 11 the result 8 is cut to 7, and the last slot is used again.
    const int slot = std::min(m_list.GetColumnManager()->GetFixedCount() - kFixedColumns, kSortSlots - 1);
    if (ChooseCondition(slot, false)) StartCalc(slot, false);
}

// The position p is a slot once the three leading columns are taken off, so p = 4 is slot 1. A
// custom column is found by its id instead, as its position says nothing about its place in the
// report.
void CFormulaColumns::OnOtherIndicator(int p)
{
    if (IsRunnerBusy()) return;
    m_nClickedColumn = p;
    const int id = m_list.GetColumnId(p);
    if (!IsCustomId(id)) {
        if (ChooseCondition(p - kFixedColumns, false)) StartCalc(p - kFixedColumns, false);
        return;
    }
    m_nCustomInHand = id - kColFirstCustom;
    // The order matters: the list is sorted again only after new values exist, and only if it is
    // sorted by this column.
    if (ChooseCondition(m_nCustomInHand, true) && StartCalc(m_nCustomInHand, true)
        && m_list.GetColumnManager()->GetSortColumnId() == id)
        m_list.Resort(FALSE);
}

void CFormulaColumns::OnUpdateIndicator(int p)
{
    if (IsRunnerBusy()) return;
    const int id = m_list.GetColumnId(p);
    if (!IsCustomId(id)) {
        StartCalc(p - kFixedColumns, false);
    } else if (StartCalc(id - kColFirstCustom, true) && m_list.GetColumnManager()->GetSortColumnId() == id) {
        m_list.Resort(FALSE);
    }
}

void CFormulaColumns::OnUpdateAllCustom()
{
    if (!IsRunnerBusy()) ComputeShownCustom(false);
}

// Left to right over the shown custom columns.
void CFormulaColumns::ComputeShownCustom(bool onlyAutomatic)
{
    const CStkIndiReport* report = Report();
    for (int p = 0; p < m_list.GetColumnCount(); ++p) {
        const int id = m_list.GetColumnId(p);
        if (!IsCustomId(id)) continue;
        const CStkIndiDefine* item = report != nullptr ? report->GetColumn(id - kColFirstCustom) : nullptr;
        // A timer run skips columns without a definition or without automatic update; the menu
        // command takes all the shown ones.
        if (onlyAutomatic && (item == nullptr || item->m_bAutoUpdate == 0)) continue;
        // The result is ignored so that one column that fails does not keep the later ones from
        // being computed.
        StartCalc(id - kColFirstCustom, true);
    }
}

void CFormulaColumns::OnRemoveColumn(int p)
{
    if (IsRunnerBusy()) return;
    m_nClickedColumn = p;
    const int id = m_list.GetColumnId(p);
    if (!IsCustomId(id)) {
        const int s = p - kFixedColumns;
        if (s < 0 || s >= kSortSlots - 1) return;
        // Later conditions move down to keep slot and position in step: removing slot 2 moves
        // slots 3 to 7 into 2 to 6 and empties slot 7.
        for (int i = s; i < kSortSlots - 1; ++i) m_conditions[i] = std::move(m_conditions[i + 1]);
        m_conditions[kSortSlots - 1].reset();
        if (s == 0) m_table.KillTimer(CQuoteTable::TIMER_SORT_REFRESH);
        return;
    }
    // In the custom set the column leaves the report itself, so the captions are read anew and the
    // set is loaded again. Elsewhere the report keeps its definition and only the timer is
    // reconsidered.
    if (m_table.GetColumnSet() == kCustomColumnSet) {
        if (CStkIndiReport* report = Report()) report->RemoveColumn(id - kColFirstCustom);
        RefreshCustomCaptions();
        m_table.SwitchColumnSet(kCustomColumnSet);
        return;
    }
    UpdateCustomTimer();
}

// A missing report and a negative interval both read as 0, which means no automatic refresh.
UINT CFormulaColumns::RefreshPeriod() const
{
    const CStkIndiReport* report = Report();
    return report != nullptr && report->m_nRefreshInterval > 0 ? static_cast<UINT>(report->m_nRefreshInterval) : 0;
}

// 0 stays 0 and switches the refresh off, while 1 to 9 seconds are raised to 10.
void CFormulaColumns::SetRefreshPeriod(UINT seconds)
{
    if (seconds != 0 && seconds < kMinRefreshSeconds) seconds = kMinRefreshSeconds;
    if (CStkIndiReport* report = Report()) report->m_nRefreshInterval = static_cast<int>(seconds);
}

// Timer 5 runs while a shown custom column updates by itself and a period is set.
void CFormulaColumns::UpdateCustomTimer()
{
    if (m_list.HasFormulaColumns(TRUE) && RefreshPeriod() != 0)
        m_table.SetTimer(CQuoteTable::TIMER_CUSTOM_REFRESH, RefreshPeriod() * 1000);
    else
        m_table.KillTimer(CQuoteTable::TIMER_CUSTOM_REFRESH);
}

void CFormulaColumns::OnAutoUpdateSettings()
{
    if (IsRunnerBusy()) return;
    CIndiRefreshSettingDlg dialog(&m_view);
    dialog.m_nInterval = RefreshPeriod();
    if (dialog.DoModal() != IDOK) return;
    m_table.KillTimer(CQuoteTable::TIMER_CUSTOM_REFRESH);
    SetRefreshPeriod(dialog.m_nInterval);
    // The period is read back rather than taken from the dialog, so an entry of 4 sets the timer
    // to 10000 milliseconds.
    if (RefreshPeriod() != 0) m_table.SetTimer(CQuoteTable::TIMER_CUSTOM_REFRESH, RefreshPeriod() * 1000);
}

void CFormulaColumns::OnAutoUpdate(int p)
{
    if (IsRunnerBusy()) return;
    const int id = m_list.GetColumnId(p);
    CStkIndiReport* report = Report();
    CStkIndiDefine* item = IsCustomId(id) && report != nullptr ? report->GetColumn(id - kColFirstCustom) : nullptr;
    if (item == nullptr) return;
    item->m_bAutoUpdate = item->m_bAutoUpdate != 0 ? 0 : 1;
    if (m_table.GetColumnSet() != kCustomColumnSet && m_list.HasFormulaColumns(TRUE) && RefreshPeriod() != 0)
        m_table.SetTimer(CQuoteTable::TIMER_CUSTOM_REFRESH, RefreshPeriod() * 1000);
}

// The slot's column is pinned after the first three plus the slot (its old place dropped first;
// with eight pinned the last one goes) and the list sorts by it, descending.
void CFormulaColumns::OnCalcDone(WPARAM wParam)
{
    // The window goes first, since StartCalc turns down new work while it exists.
    m_pWait->DestroyModeless();
    m_bIndexJob = false;
    // Read before the member is cleared; the rest of the method works on this copy.
    const int slot = m_nJobSlot;
    m_nJobSlot = -1;
    if (wParam != 0 || slot < 0) return;  // the runner was busy, or the custom-index job
    CSpListColumnManager& manager = *m_list.GetColumnManager();
    const int id = kColFirstSortValue + slot;
    const int pinned = manager.GetFixedCount() - kFixedColumns;
    int at = -1;
    // Searches the pinned columns only; the search ends at the first match, and at stays -1 when
    // the column was not pinned yet.
    for (int p = kFixedColumns; p < manager.GetFixedCount() && at < 0; ++p)
        if (m_list.GetColumnId(p) == id) at = p;
    if (at >= 0)
        m_list.RemoveFixedColumn(at);
    else if (pinned >= kSortSlots)
        m_list.RemoveFixedColumn(manager.GetFixedCount() - 1);
    // Counted after the removal above, so the place cannot lie beyond the pinned columns. Slot 5
    // with two columns still pinned gives n = 2, list position 5.
    const int n = std::min(slot, manager.GetFixedCount() - kFixedColumns);
    // The name kept at the start of the job goes into the record before the column is inserted and
    // the records are applied to the list.
    SetCaption(id, m_strJobLine);
    m_list.InsertFixedColumn(n, id);
    manager.ApplyToList(m_list);
    m_list.SortByColumnIndex(n + kFixedColumns, 0, TRUE);
    m_list.Invalidate(FALSE);
}

void CFormulaColumns::OnCalcProgress(LPARAM lParam)
{
    // Posted messages can arrive late, so the position is checked against the list now held.
    if (lParam < 0 || static_cast<size_t>(lParam) >= m_jobStks.size()) return;
    m_table.OnStkDataChanged(0, reinterpret_cast<LPARAM>(m_jobStks[static_cast<size_t>(lParam)].get()));
}

void CFormulaColumns::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == CQuoteTable::TIMER_SORT_REFRESH) {
        if (GetOptionInt(EOption::IndicatorSortMinutes) <= 0) {  // the period was switched off
            m_table.KillTimer(CQuoteTable::TIMER_SORT_REFRESH);
            return;
        }
        const CStkData* store = GetStkData();
        // Without newer quotes nothing is computed and the timer keeps running for the next check.
        if (store != nullptr && m_tSortRunQuotes < store->GetLatestQuoteTime()) {
            StartCalc(0, false);
        }
    } else if (nIDEvent == CQuoteTable::TIMER_CUSTOM_REFRESH) {
        // Stopped during the computation and set again afterwards, so the period counts from the
        // end of one refresh to the next, however long it takes.
        m_table.KillTimer(CQuoteTable::TIMER_CUSTOM_REFRESH);
        if (RefreshPeriod() == 0) return;
        ComputeShownCustom(true);
        if (RefreshPeriod() != 0) m_table.SetTimer(CQuoteTable::TIMER_CUSTOM_REFRESH, RefreshPeriod() * 1000);
    }
}
