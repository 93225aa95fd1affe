// The alert manager's window: making it, its two lists, the title and count texts, and what the
// check cycle reports.
#include "alerts/ui/AlertManageDlg.h"

#include <cstdio>
#include <iterator>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "alerts/Alert.h"
#include "alerts/AlertCondition.h"
#include "alerts/AlertRecord.h"
#include "alerts/AlertTrade.h"
#include "alerts/ui/AlertEditors.h"
#include "drawing/StkDrawObjects.h"
#include "foundation/ProgramObject.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"
#include "res/AlertRes.h"
#include "settings/OptionSlots.h"

BEGIN_MESSAGE_MAP(CAlertManageDlg, CDialog)
    ON_BN_CLICKED(IDC_ALERT_ADD, OnAddCondition)
    ON_BN_CLICKED(IDC_ALERT_MODIFY, OnModifyCondition)
    ON_BN_CLICKED(IDC_ALERT_REMOVE, OnRemoveCondition)
    ON_BN_CLICKED(IDC_ALERT_START_STOP, OnStartStop)
    ON_BN_CLICKED(IDC_ALERT_ANALYSIS, OnAnalysis)
    ON_BN_CLICKED(IDC_ALERT_SHOW_HIDE, OnShowHideConditions)
    ON_BN_CLICKED(IDC_ALERT_CONTINUOUS, OnContinuous)
    ON_BN_CLICKED(IDC_ALERT_AUTO_START, OnAutoStart)
    ON_BN_CLICKED(IDC_ALERT_CLOSE, OnCloseWindow)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_ALERT_CONDITIONS, OnConditionDispInfo)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_ALERT_CONDITIONS, OnConditionCustomDraw)
    ON_NOTIFY(NM_CLICK, IDC_ALERT_CONDITIONS, OnConditionClick)
    ON_NOTIFY(NM_DBLCLK, IDC_ALERT_CONDITIONS, OnConditionDblClk)
    ON_NOTIFY(NM_DBLCLK, IDC_ALERT_RECORDS, OnRecordDblClk)
    ON_NOTIFY(NM_RCLICK, IDC_ALERT_RECORDS, OnRecordRClick)
    ON_COMMAND(ID_ALERT_VIEW_CHART, OnViewChart)
    ON_COMMAND(ID_ALERT_ADD_TO_BLOCK, OnAddToBlock)
    ON_COMMAND(ID_ALERT_REMOVE_RECORDS, OnRemoveRecords)
    ON_COMMAND(ID_ALERT_CLEAR_RECORDS, OnClearRecords)
    ON_COMMAND(ID_ALERT_COPY_RECORDS, OnCopyRecords)
    ON_WM_SHOWWINDOW()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr int kConditionColumns = 5;
constexpr int kCheckBoxRoom = 40;
constexpr int kPaneGap = 23;  // between the condition list and the fired alerts
const char* const kConditionTitles[] = {"預警條件", "預警類型", "監控品種", "預警數", "交易"};

}  // namespace

// The callbacks from CoreEntries capture this while the object is still being built, so they must
// not be called before construction ends. The reactions' show entry is replaced here whatever the
// caller put in it, which routes fired alerts to ShowFiredRecord.
CAlertManageDlg::CAlertManageDlg(CWnd* pParent, CAlert& alerts, std::string userFolder,
                                 tagALERT_WINDOW_ENTRIES entries, tagALERT_REACTION_ENTRIES reactions)
    : CDialog(IDD_ALERT_MANAGE, pParent),
      m_alerts(alerts),
      m_entries(std::move(entries)),
      m_core(alerts, CoreEntries()),
      m_reactions(alerts, std::move(userFolder), [&] {
          reactions.show = [this](CAlertRecord& record, bool popUp) { ShowFiredRecord(record, popUp); };
          return std::move(reactions);
      }())
{
}

// The window is destroyed here, while the object is still a CAlertManageDlg, so that OnDestroy and
// the members it uses are available. OnDestroy normally takes the core window along; the second
// test covers a core that was created when the dialog itself was not.
CAlertManageDlg::~CAlertManageDlg()
{
    if (::IsWindow(GetSafeHwnd())) DestroyWindow();
    if (::IsWindow(m_core.GetSafeHwnd())) m_core.DestroyWindow();
}

// Connects the check cycle to this window. A fired alert goes to m_reactions first and returns
// through its show entry to ShowFiredRecord. The callbacks may come without a dialog window, so
// the row and text methods test for one.
tagALERT_MANAGE_ENTRIES CAlertManageDlg::CoreEntries()
{
    tagALERT_MANAGE_ENTRIES entries;
    entries.conditionAdded = [this](CAlertCondition& condition) { AddConditionRow(condition); };
    entries.conditionRemoved = [this](const CAlertCondition* condition) { DeleteConditionRow(condition); };
    entries.checking = [this](CAlertCondition* condition) { OnChecking(condition); };
    entries.fired = [this](CAlertRecord& record) { m_reactions.OnAlertFired(record); };
    entries.recordsChanged = [this] { RefillRecordList(); };
    entries.conditionsChanged = [this] {
        if (m_conditions.GetSafeHwnd()) m_conditions.Invalidate();
    };
    entries.monitorChanged = [this](bool on) {
        UpdateTitle();
        UpdateMonitorButton();
        if (m_entries.monitorChanged) m_entries.monitorChanged(on);
    };
    entries.outputBlockChanged = [this] {
        if (m_entries.outputBlockChanged) m_entries.outputBlockChanged();
    };
    return entries;
}

// Can be called repeatedly: an existing window is kept. The core comes first because OnInitDialog
// already uses its pass parameters and its Change. If the dialog then fails, the core stays and
// the next call reuses it.
BOOL CAlertManageDlg::CreateHidden()
{
    if (::IsWindow(GetSafeHwnd())) return TRUE;
    if (!::IsWindow(m_core.GetSafeHwnd()) && !m_core.Create()) return FALSE;
    if (!Create(IDD_ALERT_MANAGE, m_pParentWnd)) return FALSE;
    ShowWindow(SW_HIDE);
    return TRUE;
}

void CAlertManageDlg::Open()
{
    if (!CreateHidden()) return;
    ShowWindow(SW_RESTORE);
    SetForegroundWindow();
    if (CWnd* startStop = GetDlgItem(IDC_ALERT_START_STOP)) GotoDlgCtrl(startStop);
}

void CAlertManageDlg::OnDestroy()
{
    // The pass first: it reads the set and reports to the rows.
    if (::IsWindow(m_core.GetSafeHwnd())) m_core.DestroyWindow();
    // The rows go with the window. A pointer left here would make the next window's first
    // OnChecking look for a row to restore that was never marked.
    m_pHighlighted = nullptr;
    CDialog::OnDestroy();
}

void CAlertManageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ALERT_CONDITIONS, m_conditions);
    DDX_Control(pDX, IDC_ALERT_RECORDS, m_records);
    const int buttons[] = {IDC_ALERT_ADD, IDC_ALERT_MODIFY, IDC_ALERT_START_STOP, IDC_ALERT_CLOSE, IDC_ALERT_ANALYSIS};
    for (size_t i = 0; i < std::size(buttons); ++i) DDX_Control(pDX, buttons[i], m_buttons[i]);
    DDX_Check(pDX, IDC_ALERT_CONTINUOUS, m_bContinuous);
    DDX_Check(pDX, IDC_ALERT_AUTO_START, m_bAutoStart);
}

BOOL CAlertManageDlg::OnInitDialog()
{
    // Both checks must be set before CDialog::OnInitDialog, whose data exchange copies them to the
    // buttons. That call also attaches the two lists that the steps below fill.
    m_bContinuous = m_alerts.m_bContinuous;
    m_bAutoStart = IsOptionOn(EOption::AlertsAtStartup) ? 1 : 0;
    CDialog::OnInitDialog();
    tagALERT_PASS_PARAM& param = m_core.PassParam();
    param.hMainFrame = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    param.updateAlertPage = m_entries.postAlertPage;
    SetupConditionColumns();
    SyncFollowedBlocks();
    m_conditions.SetRedraw(FALSE);
    for (int i = 0; i < m_alerts.GetSize(); ++i)
        AddConditionRow(*m_alerts.GetCondition(i));
    RegisterTrendLines();
    m_conditions.SetRedraw(TRUE);
    m_records.SetupColumns();
    RefillRecordList();
    CRect conditions;
    m_conditions.GetWindowRect(&conditions);
    ScreenToClient(&conditions);
    // Remembered once, in client coordinates, as the top of the fired alerts while the conditions
    // are shown. A condition list that ends at 180 gives 203.
    m_nShownRecordsTop = conditions.bottom + kPaneGap;
    UpdateTitle();
    UpdateCountText();
    UpdateMonitorButton();
    OnUpdateEditorButtons();
    // The owner-drawn button loses the template's default style: Enter switches monitoring.
    SetDefID(IDC_ALERT_START_STOP);
    // Shown or hidden, the fired alerts start where the pane's rule puts them.
    LayoutConditionPane();
    return TRUE;
}

void CAlertManageDlg::SetupConditionColumns()
{
    m_conditions.SetExtendedStyle(LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
    if (CImageList* images = GetSharedSmallImages()) m_conditions.SetImageList(images, LVSIL_SMALL);
    CRect client;
    m_conditions.GetClientRect(&client);
    // The five widths add up to 5a + 20. For a client width of 540, a is 100 and the columns are
    // 220, 100, 87, 75 and 38, together 520, which leaves 20 pixels free.
    const int a = (client.Width() - kCheckBoxRoom) / 5;
    const int widths[kConditionColumns] = {2 * a + 20, a, a - 13, a - 25, 38};
    for (int c = 0; c < kConditionColumns; ++c)
        m_conditions.InsertColumn(c, kConditionTitles[c], c == 0 ? LVCFMT_LEFT : LVCFMT_RIGHT, widths[c]);
}

// The trend-line alerts come from the drawings: registered once, when the set holds none yet.
void CAlertManageDlg::RegisterTrendLines()
{
    CStkDrawObjects* drawings = CProgramObject<CStkDrawObjects>::Get();
    if (drawings != nullptr && m_alerts.GetTrendLineAlertCount() == 0) drawings->RegisterTrendLineAlerts(&m_alerts);
}

// Block re-reads change what a pass reads: they wait for its end like the other changes.
void CAlertManageDlg::SyncFollowedBlocks()
{
    // The change may run after this method has returned, so the lambda captures nothing but this
    // and walks the set as it is by then.
    m_core.Change([this] {
        for (int i = 0; i < m_alerts.GetSize(); ++i)
            if (CAlertCondition* condition = m_alerts.GetCondition(i); condition->m_bFollowBlock && condition->m_pBlock)
                condition->SyncWithBlock(*condition->m_pBlock);
        // The number of watched securities may differ now. The cell texts are asked for at
        // painting, so a repaint is enough.
        if (m_conditions.GetSafeHwnd()) m_conditions.Invalidate();
    });
}

void CAlertManageDlg::OnUpdateEditorButtons()
{
    // An empty callback compares equal to nullptr and greys its button. Modify serves ordinary
    // conditions and line settings, so one of the two editors is enough to enable it.
    const tagALERT_EDITORS& editors = GetAlertEditors();
    if (CWnd* add = GetDlgItem(IDC_ALERT_ADD)) add->EnableWindow(editors.editCondition != nullptr);
    if (CWnd* modify = GetDlgItem(IDC_ALERT_MODIFY))
        modify->EnableWindow(editors.editCondition != nullptr || editors.editLineSettings != nullptr);
    if (CWnd* analysis = GetDlgItem(IDC_ALERT_ANALYSIS)) analysis->EnableWindow(editors.openAnalysis != nullptr);
}

// ---- rows

void CAlertManageDlg::AddConditionRow(CAlertCondition& condition)
{
    // Before the window exists there is nothing to add: OnInitDialog makes a row for each
    // condition in the set later.
    if (!m_conditions.GetSafeHwnd()) return;
    // The row stores the condition's bare address and no text. LPSTR_TEXTCALLBACK makes the list
    // ask OnConditionDispInfo at painting, so a changed condition needs just Invalidate. The row
    // must be deleted when its condition goes.
    const int row = m_conditions.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, m_conditions.GetItemCount(),
                                            LPSTR_TEXTCALLBACK, 0, 0, kConditionImage,
                                            reinterpret_cast<LPARAM>(&condition));
    for (int column = 1; column < kConditionColumns; ++column) m_conditions.SetItemText(row, column, LPSTR_TEXTCALLBACK);
    // Unlike the texts, the check is a state kept by the row, so a repaint does not refresh it
    // after the flag changes.
    m_conditions.SetCheck(row, condition.HasFlag(ALERT_FLAG_DISABLED) ? FALSE : TRUE);
}

// Searches by address and never reads through the given pointer. Null matches no row, since rows
// are made from references, and gives -1 like an unknown condition.
int CAlertManageDlg::FindConditionRow(const CAlertCondition* condition) const
{
    for (int row = 0; row < m_conditions.GetItemCount(); ++row)
        if (RowCondition(row) == condition) return row;
    return -1;
}

void CAlertManageDlg::DeleteConditionRow(const CAlertCondition* condition)
{
    if (!m_conditions.GetSafeHwnd()) return;
    // Cleared even if no row is found, so that OnChecking does not later match a new condition
    // that happens to get the same address.
    if (m_pHighlighted == condition) m_pHighlighted = nullptr;
    if (const int row = FindConditionRow(condition); row >= 0) m_conditions.DeleteItem(row);
}

CAlertCondition* CAlertManageDlg::RowCondition(int row) const
{
    return row >= 0 && row < m_conditions.GetItemCount() ? reinterpret_cast<CAlertCondition*>(m_conditions.GetItemData(row))
                                                         : nullptr;
}

std::string CAlertManageDlg::ConditionCellText(int row, int column) const
{
    const CAlertCondition* condition = RowCondition(row);
    if (condition == nullptr) return {};
    switch (column) {
    case 0: return condition->m_strName;
    // The string ids must be consecutive in the order of m_nKind: kind 3 reads
    // IDS_ALERT_KIND_FIRST + 3.
    case 1: return LoadStringEx(IDS_ALERT_KIND_FIRST + static_cast<UINT>(condition->m_nKind));
    case 2:
        // A single security is shown by name; none, several, or one entry with an empty handle
        // shows the count.
        if (condition->GetSize() == 1 && condition->GetStk(0)->m_spStk) return condition->GetStk(0)->m_spStk->GetName();
        return FormatStdString(LoadStringEx(IDS_ALERT_STOCK_COUNT).c_str(), condition->GetSize());
    case 3: return std::to_string(condition->m_nRecordCount);
    case 4: return condition->m_pTrade && condition->m_pTrade->m_bEnabled ? "√" : "";
    default: return {};
    }
}

void CAlertManageDlg::OnConditionDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    // The list owns the buffer and gives its size. snprintf cuts a longer text and still ends it
    // with a zero.
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s",
                  ConditionCellText(item.iItem, item.iSubItem).c_str());
}

void CAlertManageDlg::OnConditionCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // The list sends the per-item stage just for a paint cycle answered with CDRF_NOTIFYITEMDRAW;
    // without this answer the colours below would never be set.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return;
    const CAlertCondition* condition = RowCondition(static_cast<int>(draw->nmcd.dwItemSpec));
    if (condition == nullptr) return;
    // Set at the item stage, the colour holds for the whole row: grey for a disabled condition,
    // red for the others.
    draw->clrText = condition->HasFlag(ALERT_FLAG_DISABLED) ? RGB(128, 128, 128) : RGB(255, 0, 0);
}

// Moves the checking image from the last condition to the given one. The old row is restored
// first, so at most one row carries the mark; null restores it and marks nothing.
void CAlertManageDlg::OnChecking(CAlertCondition* condition)
{
    if (!m_conditions.GetSafeHwnd()) return;
    if (const int row = FindConditionRow(m_pHighlighted); m_pHighlighted && row >= 0)
        m_conditions.SetItem(row, 0, LVIF_IMAGE, nullptr, kConditionImage, 0, 0, 0);
    m_pHighlighted = condition;
    if (const int row = FindConditionRow(condition); condition && row >= 0)
        m_conditions.SetItem(row, 0, LVIF_IMAGE, nullptr, kCheckingImage, 0, 0, 0);
}

void CAlertManageDlg::RefillRecordList()
{
    if (!m_records.GetSafeHwnd()) return;
    m_records.SetRedraw(FALSE);
    // The rows refer to records of the set, so the list is rebuilt from the start after a change
    // instead of being matched row by row. Redraw is off meanwhile to avoid painting each step.
    m_records.DeleteAllItems();
    const CAlertRecordArray& records = m_alerts.GetRecords();
    for (int i = 0; i < records.GetSize(); ++i)
        m_records.AddRecord(records.GetRecord(i));
    m_records.SetRedraw(TRUE);
    m_records.Invalidate();
}

void CAlertManageDlg::ShowFiredRecord(CAlertRecord& record, bool popUp)
{
    // Without a window the row is skipped but the page change is still reported; OnInitDialog
    // lists the record when the window is made.
    if (m_records.GetSafeHwnd()) {
        m_records.AddRecord(&record);
        m_records.EnsureVisible(m_records.GetItemCount() - 1, FALSE);
        UpdateCountText();
        // UpdateTitle reads the last row, so it has to follow AddRecord to name the alert that
        // just fired.
        UpdateTitle();
        // Repaints the number of alerts per condition, which the cells fetch from the conditions
        // while painting.
        m_conditions.Invalidate();
    }
    AlertPageChanged(popUp);
}

void CAlertManageDlg::AlertPageChanged(bool popUp) const
{
    if (m_entries.alertPageChanged) m_entries.alertPageChanged(popUp);
}

void CAlertManageDlg::UpdateCountText()
{
    if (::IsWindow(GetSafeHwnd()))
        SetDlgItemText(IDC_ALERT_COUNT, FormatStdString(LoadStringEx(IDS_ALERT_COUNT).c_str(), m_records.GetItemCount()).c_str());
}

void CAlertManageDlg::UpdateTitle()
{
    if (!::IsWindow(GetSafeHwnd())) return;
    std::string last;
    // The last row is taken as the latest alert. With an empty list the index is -1, and the code
    // relies on GetRecord giving null for it; the title then has no alert text.
    if (const CAlertRecord* record = m_records.GetRecord(m_records.GetItemCount() - 1); record && record->m_spStk)
        last = FormatStdString("%s %s %s", record->m_spStk->GetCode().c_str(), record->m_spStk->GetName().c_str(),
                               record->m_strConditionName.c_str());
    // The resource text must take two strings: the monitoring state, then the last alert, which
    // may be empty.
    SetWindowText(FormatStdString(LoadStringEx(IDS_ALERT_TITLE).c_str(), m_alerts.IsEnabled() ? "執行" : "停止",
                                  last.c_str()).c_str());
}

void CAlertManageDlg::UpdateMonitorButton()
{
    if (::IsWindow(GetSafeHwnd())) SetDlgItemText(IDC_ALERT_START_STOP, m_alerts.IsEnabled() ? "停止預警" : "啟動預警");
}

// ---- layout and the quote batches

void CAlertManageDlg::LayoutConditionPane()
{
    // Shows or hides the condition list with its buttons and moves just the top edge of the fired
    // alerts. A hidden window keeps its rectangle, so the condition list still gives the position:
    // with the list from 30 to 180, the top is 30 when hidden and 203 when shown.
    const bool hidden = m_bConditionsHidden != 0;
    SetDlgItemText(IDC_ALERT_SHOW_HIDE, hidden ? "顯示條件" : "隱藏條件");
    for (const int id : {IDC_ALERT_CONDITIONS, IDC_ALERT_ADD, IDC_ALERT_MODIFY, IDC_ALERT_REMOVE, IDC_ALERT_CONTINUOUS})
        if (CWnd* control = GetDlgItem(id)) control->ShowWindow(hidden ? SW_HIDE : SW_SHOW);
    CRect conditions;
    m_conditions.GetWindowRect(&conditions);
    ScreenToClient(&conditions);
    CRect records;
    m_records.GetWindowRect(&records);
    ScreenToClient(&records);
    records.top = hidden ? conditions.top : m_nShownRecordsTop;
    m_records.MoveWindow(&records);
}

void CAlertManageDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    // WM_SIZE can arrive during creation, before data exchange has attached the list.
    if (!m_records.GetSafeHwnd()) return;
    CRect records;
    m_records.GetWindowRect(&records);
    ScreenToClient(&records);
    // The right and bottom edges follow the window, one pixel inside; left and top stay where
    // LayoutConditionPane put them.
    records.right = cx - 1;
    records.bottom = cy - 1;
    m_records.MoveWindow(&records);
}

void CAlertManageDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    // Followed blocks and installed editors may have changed while the window was hidden, so both
    // are read again at each showing.
    if (!bShow) return;
    SyncFollowedBlocks();
    OnUpdateEditorButtons();
}

void CAlertManageDlg::UpdateVisibleRows(std::set<StkHandle>& visible) const
{
    if (m_records.GetSafeHwnd()) m_records.UpdateVisibleRows(visible);
}

bool CAlertManageDlg::RepaintRecordList()
{
    // With the conditions hidden nothing is repainted and the caller gets false. Otherwise the
    // result is true, even if the list has no window yet.
    if (m_bConditionsHidden) return false;
    if (m_records.GetSafeHwnd()) m_records.Invalidate();
    return true;
}
