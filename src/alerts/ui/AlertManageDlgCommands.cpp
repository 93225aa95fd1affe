// The alert manager's commands: the conditions' buttons and check boxes, the checks, closing,
// and the fired-alert list's menu.
#include <algorithm>
#include <ctime>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "alerts/Alert.h"
#include "alerts/AlertCondition.h"
#include "alerts/AlertRecord.h"
#include "alerts/ui/AlertEditors.h"
#include "alerts/ui/AlertManageDlg.h"
#include "drawing/DrawObject.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/ProgramObject.h"
#include "foundation/SystemHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "platform/base/Clock.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "res/AlertRes.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"
#include "settings/pickers/SeleStkBlkDlg.h"

namespace {

// The search starts before row 0, so the top row counts too. With nothing selected it returns -1,
// which callers hand straight to RowCondition or GetRecord before testing the pointer they get
// back.
int FirstSelected(const CListCtrl& list)
{
    return list.GetNextItem(-1, LVNI_SELECTED);
}

}  // namespace

// The base handling is not called, so cancelling hides the window instead of ending the dialog,
// and the check cycle it owns stays alive.
void CAlertManageDlg::OnCancel()
{
    OnCloseWindow();
}

void CAlertManageDlg::OnCloseWindow()
{
    if (m_alerts.m_bModified) m_alerts.Save();
    ShowWindow(SW_HIDE);
}

void CAlertManageDlg::OnStartStop()
{
    m_core.OnStartStop();
}

void CAlertManageDlg::OnAnalysis()
{
    // An empty entry makes the button do nothing.
    if (const auto& open = GetAlertEditors().openAnalysis) open(this);
}

void CAlertManageDlg::OnContinuous()
{
    // Pulls the check box into m_bContinuous first; without it the previous state would be stored
    // in the set.
    UpdateData(TRUE);
    m_alerts.m_bContinuous = m_bContinuous;
    m_alerts.m_bModified = 1;
}

void CAlertManageDlg::OnAutoStart()
{
    UpdateData(TRUE);
    // This switch is a system option, not part of the alert set, so it is saved at once and
    // m_bModified stays as it is. StartMonitor reads it at the next start.
    SetOptionValue(EOption::AlertsAtStartup, static_cast<float>(m_bAutoStart));
    SaveSystemOptions();
}

void CAlertManageDlg::OnShowHideConditions()
{
    // Flips between 0 and 1. While it is 1, quote batches no longer ask for repaints of the fired
    // list.
    m_bConditionsHidden = !m_bConditionsHidden;
    LayoutConditionPane();
}

// ---- conditions

void CAlertManageDlg::OnAddCondition()
{
    const auto& edit = GetAlertEditors().editCondition;
    if (!edit) return;
    // The editor fills a condition that is not yet in the set, so cancelling just drops it and a
    // running pass cannot meet a half-filled one.
    auto condition = std::make_shared<CAlertCondition>();
    if (!edit(this, *condition, true)) return;
    m_core.AddCondition(std::move(condition));
    m_alerts.m_bModified = 1;
}

void CAlertManageDlg::OnModifyCondition()
{
    CAlertCondition* condition = RowCondition(FirstSelected(m_conditions));
    if (condition == nullptr) return;
    const tagALERT_EDITORS& editors = GetAlertEditors();
    // A trend-line row does not open its own condition: whichever such row is selected, the dialog
    // edits the one line template held by the set.
    if (condition->m_nKind == ALERT_TREND_LINE) {
        if (!editors.editLineSettings) return;
        // The pass reads the template: the dialog edits a copy, taken over at the pass's end.
        auto copy = std::make_shared<CAlertCondition>();
        copy->Copy(m_alerts.GetLineTemplate());
        if (!editors.editLineSettings(this, *copy)) return;
        // Captured by value, the shared pointer keeps the edited copy alive after this function
        // returns, in case the change has to wait for the pass.
        m_core.Change([this, copy] { m_alerts.GetLineTemplate().Copy(*copy); });
    } else {
        if (!editors.editCondition) return;
        // Cancelling leaves the condition in the set untouched. The core receives the old pointer
        // to know which condition is meant, and the finished copy with it.
        auto copy = std::make_unique<CAlertCondition>();
        copy->Copy(*condition);
        if (!editors.editCondition(this, *copy, false)) return;
        m_core.ModifyCondition(condition, std::move(copy));
        m_conditions.Invalidate();
    }
    m_alerts.m_bModified = 1;
}

void CAlertManageDlg::OnRemoveCondition()
{
    CAlertCondition* condition = RowCondition(FirstSelected(m_conditions));
    // The null test comes first, so the question is not asked when no row is selected.
    if (condition == nullptr || AfxMessageBox(LoadStringEx(IDS_ALERT_REMOVE_CONDITION), MB_YESNO) != IDYES) return;
    if (condition->m_nKind == ALERT_TREND_LINE) {
        // A line's alert is kept with the drawings, so this branch marks those modified rather
        // than the alert set. It needs the condition's line and therefore runs before the core
        // removes the condition.
        RemoveTrendLineRow(*condition);
    } else {
        m_alerts.m_bModified = 1;
    }
    m_core.RemoveCondition(condition);
}

// The line keeps no alert any more; the drawings are saved with it.
void CAlertManageDlg::RemoveTrendLineRow(CAlertCondition& condition)
{
    CStkDrawObjects* drawings = CProgramObject<CStkDrawObjects>::Get();
    if (condition.m_pLine == nullptr || drawings == nullptr) return;
    condition.m_pLine->m_fParams[0] = 0;
    drawings->m_bModified = 1;
    // The count cannot fall below zero: 3 becomes 2, and 0 stays 0.
    drawings->m_nTrendAlerts = std::max(drawings->m_nTrendAlerts - 1, 0);
}

void CAlertManageDlg::OnConditionClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* click = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    UINT flags = 0;
    const int row = m_conditions.HitTest(click->ptAction, &flags);
    CAlertCondition* condition = RowCondition(row);
    // A click beside the rows gives no condition, and a click on a row but outside its check box
    // lacks the state-icon flag; both leave the condition alone.
    if (condition == nullptr || (flags & LVHT_ONITEMSTATEICON) == 0) return;
    // The list has turned the box already.
    const bool enabled = m_conditions.GetCheck(row) != FALSE;
    m_core.Change([condition, enabled] {
        // The flags are read when the change is applied, not when the box is clicked, so other
        // bits altered in between survive. The box is the inverse of the flag: ticked clears
        // ALERT_FLAG_DISABLED, unticked sets it.
        const UINT flags = condition->GetFlags();
        condition->SetFlags(enabled ? flags & ~ALERT_FLAG_DISABLED : flags | ALERT_FLAG_DISABLED);
    });
    m_conditions.Update(row);
    m_alerts.m_bModified = 1;
    *pResult = 1;
}

void CAlertManageDlg::OnConditionDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    OnModifyCondition();
}

// ---- fired alerts

void CAlertManageDlg::OnRecordDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    OnViewChart();
}

void CAlertManageDlg::OnRecordRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CMenu menu;
    if (!menu.LoadMenu(IDR_ALERT_RECORD_MENU)) return;
    CPoint point;
    // TrackPopupMenu expects screen coordinates, which GetCursorPos delivers. The chosen command
    // comes to this window.
    GetCursorPos(&point);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CAlertManageDlg::OnViewChart()
{
    const CAlertRecord* record = m_records.GetRecord(FirstSelected(m_records));
    // With several rows selected the first one decides. A record without a security opens nothing.
    if (record && record->m_spStk && m_entries.openChart) m_entries.openChart(record->m_spStk);
}

void CAlertManageDlg::OnAddToBlock()
{
    if (m_records.GetSelectedCount() == 0) return;
    CSeleStkBlkDlg picker(this);
    if (picker.DoModal() != IDOK) return;
    CStkBlock* block = picker.GetSelectedBlock();
    if (block == nullptr) return;
    // GetNextSelectedItem also moves pos on, so it must be called exactly once per round. The
    // block is saved once, after the last security is in.
    POSITION pos = m_records.GetFirstSelectedItemPosition();
    while (pos)
        if (const CAlertRecord* record = m_records.GetRecord(m_records.GetNextSelectedItem(pos)); record && record->m_spStk)
            block->AddStk(record->m_spStk, true);
    block->SaveAndRefresh();
}

// The record leaves the set and every list that points to it.
void CAlertManageDlg::RemoveRecord(CAlertRecord* record)
{
    // The link to the condition is weak, as a record can outlive it; then there is no count left
    // to lower.
    if (auto condition = record->m_wpCondition.lock())
        condition->m_nRecordCount = std::max(condition->m_nRecordCount - 1, 0);
    // m_newRecords holds plain pointers that the status window's source follows, so the pointer
    // must leave before the record is deleted.
    std::erase(m_alerts.m_newRecords, record);
    m_alerts.GetRecords().Delete(record);
}

void CAlertManageDlg::OnRemoveRecords()
{
    bool removed = false;
    // Deleting a row moves the later ones up, so each round searches again from the top. With rows
    // 2 and 4 selected, row 2 goes first and the old row 4 is then found as row 3. The loop ends
    // at -1.
    for (int row = FirstSelected(m_records); row >= 0; row = FirstSelected(m_records)) {
        if (CAlertRecord* record = m_records.GetRecord(row)) RemoveRecord(record);
        m_records.DeleteItem(row);
        removed = true;
    }
    if (removed) {
        m_alerts.m_bModified = 1;
        AlertPageChanged(false);
    }
    UpdateCountText();
    m_records.Invalidate();
    m_conditions.Invalidate();
}

void CAlertManageDlg::OnClearRecords()
{
    if (AfxMessageBox("是否真的移除所有預警記錄?", MB_YESNO) == IDYES) {
        CAlertRecordArray& records = m_alerts.GetRecords();
        // The counts are reset while the records still exist, since the conditions are reached
        // through them.
        for (int i = 0; i < records.GetSize(); ++i)
            if (auto condition = records.GetRecord(i)->m_wpCondition.lock()) condition->m_nRecordCount = 0;
        m_alerts.m_newRecords.clear();
        // The rows lead to records, so they are emptied before the records themselves go.
        m_records.DeleteAllItems();
        records.DeleteAll();
        m_alerts.m_bModified = 1;
    }
    AlertPageChanged(false);
    UpdateCountText();
    m_records.Invalidate();
    m_conditions.Invalidate();
}

std::string CAlertManageDlg::RecordsCopyText() const
{
    std::tm local{};
    LocalTime32(Time32Now(), &local);
    char stamp[128] = {};
    std::strftime(stamp, sizeof stamp, LoadStringEx(IDS_ALERT_COPY_TIME).c_str(), &local);
    std::string text = stamp;
    text += "\r\n";
    text += CAlertRecordListCtrl::kTextHeader;
    // Walking the rows rather than the set makes the text follow the order on screen.
    for (int row = 0; row < m_records.GetItemCount(); ++row)
        if (const CAlertRecord* record = m_records.GetRecord(row)) text += record->GetText();
    return text;
}

void CAlertManageDlg::OnCopyRecords()
{
    CopyTextToClipboard(RecordsCopyText());
}
