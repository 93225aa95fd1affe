/*
 * Shows one CCorrAna model in two modes chosen by the tab: a column of values per formula against
 * a base security, or a matrix of the securities against each other. The list is virtual:
 * RebuildView makes its columns and OnGetDispInfo fetches each cell from the model. OnCalc copies
 * the settings into the model, and RunCalc computes on the interface thread while clicks still
 * arrive, so handlers that change the model first test IsRunning. Closing the window during a run
 * leaves the model's release to RunCalc. Changes are marked in m_bChanged and saved when the model
 * is released.
 */
#include "analysis/market/dialogs/CorrAnaDlg.h"

#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "analysis/market/CorrAna.h"
#include "analysis/market/CorrValue.h"
#include "analysis/market/dialogs/CorrSaveTblDlg.h"
#include "app/WindowOpeners.h"
#include "formulas/Formula.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/res/ResString.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "res/CorrAnaRes.h"
#include "screening/Condition.h"
#include "settings/pickers/SeleFmlDlg.h"
#include "settings/pickers/SeleStkBlkDlg.h"
#include "settings/pickers/SeleStkDlg.h"
#include "settings/pickers/SetStksDlg.h"

BEGIN_MESSAGE_MAP(CCorrAnaDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_CORR_CALC, OnCalc)
    ON_BN_CLICKED(IDC_CORR_STKS, OnStks)
    ON_BN_CLICKED(IDC_CORR_BASE, OnBase)
    ON_BN_CLICKED(IDC_CORR_COPY, OnCopy)
    ON_BN_CLICKED(IDC_CORR_COLUMN, OnColumnButton)
    ON_BN_CLICKED(IDC_CORR_SAVE_TBL, OnSaveTbl)
    ON_BN_CLICKED(IDC_CORR_USE_DATE, OnUseDate)
    ON_COMMAND(ID_CORR_SET_COLUMN, OnSetColumn)
    ON_COMMAND(ID_CORR_NEW_COLUMN, OnNewColumn)
    ON_COMMAND(ID_CORR_REMOVE_COLUMN, OnRemoveColumn)
    ON_COMMAND(ID_CORR_ADD_TO_BLOCK, OnAddToBlock)
    ON_NOTIFY(TCN_SELCHANGING, IDC_CORR_TAB, OnSelChangingTab)
    ON_NOTIFY(TCN_SELCHANGE, IDC_CORR_TAB, OnSelChangeTab)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_CORR_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_CORR_LIST, OnColumnClick)
    ON_NOTIFY(NM_DBLCLK, IDC_CORR_LIST, OnDblClk)
    ON_NOTIFY(NM_RCLICK, IDC_CORR_LIST, OnRClick)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr int kIndicatorKinds = 2048;
constexpr int kFirstColumnWidth = 75;
constexpr int kValueWidth = 75;
constexpr int kCrossWidth = 60;
constexpr int kListMargin = 2;
// The period box offers one minute (3) to month (10).
constexpr WORD kExcludedPeriods = static_cast<WORD>(~((1u << 11) - (1u << 3)));
// The model's buttons, disabled while a computation runs.
constexpr int kModelButtons[] = {IDC_CORR_STKS, IDC_CORR_BASE, IDC_CORR_COPY, IDC_CORR_COLUMN, IDC_CORR_SAVE_TBL};

// Hands out the owning pointer by reference, because ReleaseInstance must be able to give up
// ownership without deleting the object.
std::unique_ptr<CCorrAnaDlg>& Instance()
{
    static std::unique_ptr<CCorrAnaDlg> instance;
    return instance;
}

SYSTEMTIME DayOf(int year, int month, int day)
{
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(year);
    st.wMonth = static_cast<WORD>(month);
    st.wDay = static_cast<WORD>(day);
    return st;
}

void PutText(LVITEM& item, const std::string& text)
{
    // Writes only when text is asked for and a buffer is given; a longer text is cut to the buffer
    // and still ended with a zero.
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText && item.cchTextMax > 0)
        std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
}

std::string FormulaName(const CCondition& condition)
{
    // A condition without a formula gives an empty title instead of following a null pointer.
    return condition.m_pFormula ? condition.m_pFormula->GetDisplayName() : std::string();
}

}  // namespace

CCorrAnaDlg::CCorrAnaDlg(CWnd* pOwner) : CModelessDialog(IDD_CORR_ANA, 0, pOwner) {}

// Defined here because destroying m_pModel needs the complete CCorrAna type.
CCorrAnaDlg::~CCorrAnaDlg() = default;

CCorrAnaDlg* CCorrAnaDlg::Open(CWnd* pOwner, const StkHandle& stk)
{
    std::unique_ptr<CCorrAnaDlg>& instance = Instance();
    if (!instance)
        instance = std::make_unique<CCorrAnaDlg>(pOwner);
    // Set before the window is made, since OnInitDialog takes this security as the model's base.
    instance->SetStk(stk);
    if (!instance->CreateModeless(FALSE))
        return nullptr;
    instance->ShowWindow(SW_RESTORE);
    return instance.get();
}

CCorrAnaDlg* CCorrAnaDlg::GetInstance()
{
    return Instance().get();
}

void CCorrAnaDlg::ReleaseInstance()
{
    std::unique_ptr<CCorrAnaDlg>& instance = Instance();
    if (!instance)
        return;
    // Runs OnDestroy, which sets m_bReleaseAfterRun if a computation is active; the flag can
    // therefore be read only after this call.
    instance->DestroyModeless();
    // A computation still on the stack holds the object: it goes when the program does.
    if (instance->m_bReleaseAfterRun)
        instance.release();
    // After release() the pointer is already null and this does nothing; otherwise the object is
    // deleted here.
    instance.reset();
}

void CCorrAnaDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CORR_TAB, m_tab);
    DDX_Control(pDX, IDC_CORR_PERIOD, m_period);
    DDX_Control(pDX, IDC_CORR_DATE, m_date);
    DDX_Control(pDX, IDC_CORR_LIST, m_list);
    DDX_Control(pDX, IDC_CORR_PROGRESS, m_progress);
    DDX_Check(pDX, IDC_CORR_EXRIGHTS, m_bExRights);
    DDX_Check(pDX, IDC_CORR_USE_DATE, m_bUseDate);
    if (!pDX->m_bSaveAndValidate) {
        // With no date known the picker keeps the one it shows.
        if (m_tDate > 0)
            m_date.SetTime(static_cast<long long>(m_tDate));
        return;
    }
    long long date = 0;
    m_date.GetTime(date);
    m_tDate = static_cast<time32_t>(date);
}

BOOL CCorrAnaDlg::OnInitDialog()
{
    // The model is loaded once per release. If the window is reopened before an interrupted
    // computation has returned, the model is still here and is kept.
    if (!m_pModel) {
        m_pModel = std::make_unique<CCorrAna>();
        m_pModel->Load();
    }
    m_bChanged = 0;
    // Cancels a release still pending from the previous window, so RunCalc does not take the model
    // from under this one.
    m_bReleaseAfterRun = false;
    // A security given to Open replaces the base that was loaded with the model.
    if (m_spStk)
        m_pModel->m_spBaseStk = m_spStk;
    // Copied before the base call, whose data exchange puts these members into the controls.
    m_bExRights = m_pModel->m_bExRights;
    m_bUseDate = m_pModel->m_bUseDate;
    m_tDate = m_pModel->m_tDate;
    CModelessDialog::OnInitDialog();
    SetIcon(LoadIcon(AfxGetInstanceHandle(), IDI_CORR_ANA), TRUE);
    // Both ends fit a 32-bit time, which runs out on 19 January 2038, so the cast in
    // DoDataExchange loses nothing.
    const SYSTEMTIME range[2] = {DayOf(1970, 1, 2), DayOf(2038, 1, 1)};
    m_date.SetRange(&range[0], &range[1]);
    // A set bit leaves a period out. 2^11 - 2^3 = 2040 = 0x7F8 has bits 3 to 10 set; inverted and
    // cut to 16 bits it is 0xF807, which excludes 0 to 2 and 11 to 15.
    m_period.FillMasked(kExcludedPeriods);
    m_period.SetCurPeriod(CComboBoxPeriod::kDay);
    // The mode values serve as tab positions, which lets OnSelChangeTab compare GetCurSel with
    // them directly.
    m_tab.InsertItem(CORR_COLUMNS, "相關計算");
    m_tab.InsertItem(CORR_CROSS, "交叉分析");
    m_tab.SetCurSel(m_nMode = CORR_COLUMNS);
    m_list.SetImageList(GetSharedSmallImages(), LVSIL_SMALL);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_date.EnableWindow(m_bUseDate);
    // Needs the mode, the model and the bound list, so it comes after all of them; UpdateEnable
    // then sets the buttons to match the run state.
    RebuildView();
    UpdateEnable();
    return TRUE;
}

bool CCorrAnaDlg::IsRunning() const
{
    // Also answers for a dialog whose model has been released, which counts as not running.
    return m_pModel && m_pModel->m_bRunning;
}

// --- the view of the mode ----------------------------------------------------------------

void CCorrAnaDlg::UpdateTitle()
{
    std::string title;
    if (m_nMode == CORR_CROSS) {
        title = "相關性交叉分析";
        if (m_pModel->m_CrossCond.m_pFormula)
            title += " - " + m_pModel->m_CrossCond.GetDescription(0, 1);
    } else {
        title = "相關性計算分析";
        if (const StkHandle& base = m_pModel->m_spBaseStk)
            title += " - " + base->GetName() + " " + base->GetCode();
    }
    SetWindowText(title.c_str());
}

void CCorrAnaDlg::RebuildView()
{
    UpdateTitle();
    if (CWnd* base = GetDlgItem(IDC_CORR_BASE))
        base->ShowWindow(m_nMode == CORR_COLUMNS ? SW_SHOW : SW_HIDE);
    SetDlgItemText(IDC_CORR_COLUMN, m_nMode == CORR_CROSS ? "選擇指標" : "新增欄目");
    // Painting is held back until the columns and the row count agree again.
    m_list.SetRedraw(FALSE);
    // Column 0 is deleted until the call fails, which happens when no column is left.
    while (m_list.DeleteColumn(0)) {
    }
    // Must come before SetItemCount below: InsertCrossColumns may shorten m_aStks, and the row
    // count is taken from it.
    if (m_nMode == CORR_CROSS)
        InsertCrossColumns();
    else
        InsertValueColumns();
    // Old results belong to the former columns, so none may be shown under the new ones until the
    // next computation.
    m_pModel->m_bHasResult = 0;
    m_pModel->m_nMatrixCols = 0;
    m_list.SetItemCount(static_cast<int>(m_pModel->m_aStks.size()));
    m_list.SetRedraw(TRUE);
    m_list.Invalidate();
}

void CCorrAnaDlg::InsertCrossColumns()
{
    m_list.InsertColumn(0, "D2↓D1→", LVCFMT_LEFT, kFirstColumnWidth);
    StkArray& stks = m_pModel->m_aStks;
    // The matrix needs a column per security, so a longer list is really shortened, not just shown
    // in part. The change is marked and is saved with the model; going back to the other tab does
    // not restore the securities.
    if (stks.size() > static_cast<size_t>(kMaxCrossStks)) {
        AfxMessageBox(LoadResString(IDS_CORR_TOO_MANY));
        stks.resize(static_cast<size_t>(kMaxCrossStks));
        m_bChanged = 1;
    }
    for (size_t j = 0; j < stks.size(); ++j)
        m_list.InsertColumn(static_cast<int>(j) + 1, stks[j] ? stks[j]->GetName().c_str() : "", LVCFMT_LEFT,
                            kCrossWidth);
}

void CCorrAnaDlg::InsertValueColumns()
{
    m_list.InsertColumn(0, "DATA2", LVCFMT_LEFT, kFirstColumnWidth);
    // List column j + 1 shows m_aColumns[j], as column 0 holds the security. The handlers below
    // rely on this offset: column 3 of the list is formula 2 of the model.
    for (size_t j = 0; j < m_pModel->m_aColumns.size(); ++j)
        m_list.InsertColumn(static_cast<int>(j) + 1, FormulaName(*m_pModel->m_aColumns[j]).c_str(), LVCFMT_RIGHT,
                            kValueWidth);
}

void CCorrAnaDlg::UpdateEnable()
{
    const bool running = IsRunning();
    // The compute button is not in this list, because during a run it is the way to stop.
    for (const int id : kModelButtons)
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(!running);
    m_progress.ShowWindow(running ? SW_SHOW : SW_HIDE);
    SetDlgItemText(IDC_CORR_CALC, running ? "停止" : "計算");
}

// --- the list ------------------------------------------------------------------------------

StkHandle CCorrAnaDlg::RowStk(int row) const
{
    // GetNextItem gives -1 when no row is selected; that becomes an empty handle here.
    if (row < 0)
        return {};
    // With a result the rows may have been sorted, so the security must come from the model's row
    // and not from the same place in m_aStks. Without one the list follows m_aStks.
    if (m_pModel->m_bHasResult)
        return row < m_pModel->GetRowCount() ? m_pModel->GetRow(row).spStk : StkHandle();
    const StkArray& stks = m_pModel->m_aStks;
    return row < static_cast<int>(stks.size()) ? stks[static_cast<size_t>(row)] : StkHandle();
}

void CCorrAnaDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    // Every row uses the first picture of the shared image list.
    if ((item.mask & LVIF_IMAGE) != 0)
        item.iImage = 0;
    if (item.iSubItem == 0) {
        const StkHandle stk = RowStk(item.iItem);
        PutText(item, stk ? stk->GetName() : std::string());
        return;
    }
    // The list has as many rows as there are securities, which may be more than the result has;
    // cells beyond the result stay blank.
    const bool shown = m_pModel->m_bHasResult && item.iItem < m_pModel->GetRowCount();
    // Sub-item 1 is value 0: the cell in list column 2 asks for value 1 of its row.
    const float value = shown ? m_pModel->GetValue(m_pModel->GetRow(item.iItem), item.iSubItem - 1) : kCorrNoValue;
    PutText(item, HasCorrValue(value) ? FormatStdString("%.4f", value) : std::string());
}

void CCorrAnaDlg::OnColumnClick(NMHDR* pNMHDR, LRESULT*)
{
    const int column = reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem;
    if (IsRunning() || !m_pModel->m_bHasResult)
        return;
    // The name column has no value to sort by, so a click on it builds the rows anew from the
    // model. The other columns sort by value index column - 1, which needs at least two rows to
    // have an effect.
    if (column == 0)
        m_pModel->BuildRows(m_nMode);
    else if (column > 0 && m_pModel->GetRowCount() >= 2)
        m_pModel->SortRows(column - 1);
    m_list.Invalidate();
}

void CCorrAnaDlg::OnDblClk(NMHDR*, LRESULT*)
{
    // Uses the selected row, not the clicked point, so a double click with nothing selected opens
    // no chart.
    const StkHandle stk = RowStk(m_list.GetNextItem(-1, LVNI_SELECTED));
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!stk || !openers)
        return;
    tagCHART_REQUEST request;
    request.pStk = stk;
    openers->OpenChartWindow(request);
}

int CCorrAnaDlg::ColumnAtCursor()
{
    CPoint cursor;
    ::GetCursorPos(&cursor);
    CHeaderCtrl* header = m_list.GetHeaderCtrl();
    if (!header)
        return -1;
    // Converted by the header and not by the list, since the rectangles below are in the header's
    // coordinates.
    header->ScreenToClient(&cursor);
    for (int i = 0; i < header->GetItemCount(); ++i) {
        CRect rect;
        // Only x is compared, because the click normally lies in the rows under the header. Both
        // edges count, so a shared edge goes to the left column: with columns at 0 to 75 and 75 to
        // 150, x = 75 gives 0 and x = 100 gives 1.
        if (header->GetItemRect(i, &rect) && cursor.x >= rect.left && cursor.x <= rect.right)
            return i;
    }
    return -1;
}

void CCorrAnaDlg::OnRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // In the matrix the columns are the securities themselves, so the column commands have no
    // meaning there.
    if (m_nMode == CORR_CROSS)
        return;
    // Remembered for the menu's command handlers, which cannot ask the cursor again once it has
    // moved to the menu.
    m_nClickedColumn = ColumnAtCursor();
    CMenu menu;
    if (!menu.LoadMenu(IDR_CORR_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    // Column 0 is the security and -1 is the space beside the columns; neither can be set or
    // removed. Adding stays possible, and OnNewColumn then appends.
    if (m_nClickedColumn <= 0) {
        popup->EnableMenuItem(ID_CORR_SET_COLUMN, MF_BYCOMMAND | MF_GRAYED);
        popup->EnableMenuItem(ID_CORR_REMOVE_COLUMN, MF_BYCOMMAND | MF_GRAYED);
    }
    CPoint cursor;
    ::GetCursorPos(&cursor);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
}

void CCorrAnaDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    // The first size messages can arrive before the data exchange has bound the list.
    if (!m_list.GetSafeHwnd())
        return;
    CRect rect;
    m_list.GetWindowRect(&rect);
    ScreenToClient(&rect);
    // The top left corner stays and the list grows to the margin: with cx = 600 and left = 10 the
    // width is 600 - 2 - 10 = 588, so the right edge lies at 598.
    m_list.MoveWindow(rect.left, rect.top, cx - kListMargin - rect.left, cy - kListMargin - rect.top);
}

// --- computing -----------------------------------------------------------------------------

bool CCorrAnaDlg::CheckCanCalc()
{
    // The first missing thing decides the message, and only one message is shown. Each mode checks
    // only its own indicator or columns; both need securities.
    UINT refusal = 0;
    if (m_pModel->m_aStks.empty())
        refusal = IDS_CORR_NO_STKS;
    else if (m_nMode == CORR_CROSS && !m_pModel->m_CrossCond.m_pFormula)
        refusal = IDS_CORR_NO_CROSS;
    else if (m_nMode == CORR_COLUMNS && m_pModel->m_aColumns.empty())
        refusal = IDS_CORR_NO_COLUMNS;
    if (refusal != 0)
        AfxMessageBox(LoadResString(refusal));
    return refusal == 0;
}

void CCorrAnaDlg::OnCalc()
{
    // The button was pressed during a run, as "停止". Only the flag is cleared: the interrupted
    // RunCalc is still on the stack and does its own finishing when the model returns.
    if (IsRunning()) {
        m_pModel->m_bRunning = 0;
        UpdateEnable();
        return;
    }
    if (!UpdateData(TRUE))
        return;
    if (!CheckCanCalc())
        return;
    // The model takes the settings only here, so changes made in the controls have no effect until
    // the next computation.
    m_pModel->m_nPeriod = m_period.GetCurPeriod();
    m_pModel->m_bExRights = m_bExRights;
    m_pModel->m_bUseDate = m_bUseDate;
    m_pModel->m_tDate = m_tDate;
    RunCalc();
}

void CCorrAnaDlg::RunCalc()
{
    CCorrAna* model = m_pModel.get();
    model->m_bRunning = 1;
    UpdateEnable();
    const int done = m_nMode == CORR_CROSS ? model->CalcCross(&m_progress) : model->CalcColumns(&m_progress);
    // A run that returns 0 leaves no result, even if the model has already set its flag, so the
    // cells stay blank.
    model->m_bHasResult = done && model->m_bHasResult;
    model->m_bRunning = 0;
    // The window was closed during the run, and OnDestroy left the model to this place. After
    // releasing it the method must return, since neither the model nor the controls can be used
    // any more.
    if (m_bReleaseAfterRun) {
        ReleaseModel();
        return;
    }
    UpdateEnable();
    m_list.SetItemCount(static_cast<int>(model->m_aStks.size()));
    m_list.Invalidate();
}

void CCorrAnaDlg::OnUseDate()
{
    // Reads the check box into m_bUseDate first; the next line depends on the new value.
    UpdateData(TRUE);
    m_date.EnableWindow(m_bUseDate);
}

// A nonzero result makes the tab control refuse the change, so the mode stays fixed during a run.
void CCorrAnaDlg::OnSelChangingTab(NMHDR*, LRESULT* pResult)
{
    *pResult = IsRunning() ? 1 : 0;
}

void CCorrAnaDlg::OnSelChangeTab(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // Should the tab have changed during a run after all, it is set back to the mode being
    // computed.
    if (IsRunning()) {
        m_tab.SetCurSel(m_nMode);
        return;
    }
    m_nMode = m_tab.GetCurSel() == CORR_CROSS ? CORR_CROSS : CORR_COLUMNS;
    RebuildView();
}

// --- columns and the cross indicator -------------------------------------------------------

bool CCorrAnaDlg::PickCondition(const CCondition* pStart, CCondition& chosen)
{
    CSeleFmlDlg picker(this);
    picker.SetKindFilter(kIndicatorKinds, 0);
    // The present condition only preselects the picker; without a formula the picker starts empty.
    if (pStart && pStart->m_pFormula)
        picker.SetCondition(*pStart);
    // OK without a formula counts as cancelled. "chosen" is written only on success, so callers
    // can leave their condition untouched on false.
    if (picker.DoModal() != IDOK || !picker.GetCondition().m_pFormula)
        return false;
    chosen = picker.GetCondition();
    return true;
}

void CCorrAnaDlg::InsertValueColumn(int nColumn, const CCondition& condition)
{
    m_list.InsertColumn(nColumn, FormulaName(condition).c_str(), LVCFMT_RIGHT, kValueWidth);
}

void CCorrAnaDlg::OnColumnButton()
{
    if (IsRunning())
        return;
    if (m_nMode == CORR_COLUMNS) {
        // Forgets the column of an earlier right click, which would otherwise decide where the new
        // one goes; -1 makes OnNewColumn append.
        m_nClickedColumn = -1;
        OnNewColumn();
        return;
    }
    CCondition chosen;
    if (!PickCondition(&m_pModel->m_CrossCond, chosen))
        return;
    m_pModel->m_CrossCond = chosen;
    // The matrix was computed with the former indicator.
    m_pModel->m_nMatrixCols = 0;
    UpdateTitle();
    m_bChanged = 1;
    m_list.Invalidate();
}

void CCorrAnaDlg::OnNewColumn()
{
    CCondition chosen;
    if (IsRunning() || m_nMode != CORR_COLUMNS || !PickCondition(nullptr, chosen))
        return;
    auto& columns = m_pModel->m_aColumns;
    // Accepts 1 to size + 1 and turns everything else into an append. With three columns, -1, 0
    // and 5 all become 4, so "at" is 3, the end; a click on column 2 gives 1, and the new column
    // goes in front of the clicked one.
    if (m_nClickedColumn <= 0 || m_nClickedColumn > static_cast<int>(columns.size()) + 1)
        m_nClickedColumn = static_cast<int>(columns.size()) + 1;
    const int at = m_nClickedColumn - 1;
    columns.insert(columns.begin() + at, std::make_unique<CCondition>(chosen));
    m_pModel->ClearColumn(at, 0);
    // Inserted at the same place as in the model, one further because of the security column, so
    // titles and values stay paired.
    InsertValueColumn(m_nClickedColumn, chosen);
    m_list.Invalidate();
    m_bChanged = 1;
}

void CCorrAnaDlg::OnSetColumn()
{
    auto& columns = m_pModel->m_aColumns;
    const int column = m_nClickedColumn - 1;
    if (IsRunning() || column < 0 || column >= static_cast<int>(columns.size()))
        return;
    CCondition& current = *columns[static_cast<size_t>(column)];
    CCondition chosen;
    if (!PickCondition(&current, chosen))
        return;
    // The values in this column came from the former condition. They go only after a new one has
    // been chosen, so cancelling the picker keeps them.
    m_pModel->ClearColumn(column, CORR_BLANK_COLUMN);
    // Compared before the assignment below makes the two equal. The title shows the formula's name
    // alone, so other changes to the condition leave it as it is.
    const bool renamed = chosen.m_pFormula != current.m_pFormula;
    current = chosen;
    if (renamed) {
        const std::string title = FormulaName(chosen);
        LVCOLUMN lvc{};
        lvc.mask = LVCF_TEXT;
        // Setting a column only reads the text; the cast is there because the structure's member
        // is not const.
        lvc.pszText = const_cast<char*>(title.c_str());
        m_list.SetColumn(m_nClickedColumn, &lvc);
    }
    m_list.Invalidate();
    m_bChanged = 1;
}

void CCorrAnaDlg::OnRemoveColumn()
{
    auto& columns = m_pModel->m_aColumns;
    const int column = m_nClickedColumn - 1;
    if (IsRunning() || column < 0 || column >= static_cast<int>(columns.size()))
        return;
    const std::string ask = FormatStdString(LoadResString(IDS_CORR_REMOVE_ASK).c_str(),
                                            FormulaName(*columns[static_cast<size_t>(column)]).c_str());
    if (AfxMessageBox(ask, MB_YESNO) == IDYES) {
        // Model and list each lose the same column, at index "column" and "column + 1"; removing
        // only one would shift all later titles against their values.
        columns.erase(columns.begin() + column);
        m_pModel->ClearColumn(column, 2);
        m_list.DeleteColumn(m_nClickedColumn);
        m_list.Invalidate();
    }
    m_bChanged = 1;
}

// --- securities ----------------------------------------------------------------------------

void CCorrAnaDlg::OnStks()
{
    if (IsRunning())
        return;
    // The editor works on a copy, so cancelling leaves the model's securities as they were.
    StkArray edited;
    FilterQuotedStks(edited, m_pModel->m_aStks);
    CSetStksDlg editor(this);
    editor.SetStks(&edited);
    if (editor.DoModal() != IDOK)
        return;
    // Filtered a second time, because the editor may have added securities that the first pass
    // never saw.
    StkArray quoted;
    FilterQuotedStks(quoted, edited);
    m_pModel->m_aStks = quoted;
    m_pModel->m_bHasResult = 0;
    m_pModel->m_nMatrixCols = 0;
    m_bChanged = 1;
    // In the matrix the columns are the securities, so a new row count would not be enough; the
    // columns are made again too.
    RebuildView();
}

void CCorrAnaDlg::OnBase()
{
    if (IsRunning())
        return;
    CSeleStkDlg picker(CSeleStkDlg::kOne, this);
    // OK with nothing picked keeps the present base.
    if (picker.DoModal() != IDOK || !picker.GetSelectedStock())
        return;
    m_pModel->m_nMatrixCols = 0;
    m_pModel->m_spBaseStk = picker.GetSelectedStock();
    UpdateTitle();
    m_bChanged = 1;
}

void CCorrAnaDlg::OnCopy()
{
    // Without a result the list holds only names, and the clipboard is left as it is.
    if (m_list.GetItemCount() > 0 && m_pModel->m_bHasResult)
        CopyTextToClipboard(ListCtrlToText(&m_list));
}

void CCorrAnaDlg::OnAddToBlock()
{
    if (IsRunning() || m_list.GetSelectedCount() == 0)
        return;
    CSeleStkBlkDlg picker(this);
    if (picker.DoModal() != IDOK)
        return;
    CStkBlock* block = picker.GetSelectedBlock();
    if (!block)
        return;
    // Goes through RowStk, so the right securities are added after the list has been sorted. Each
    // search starts after the last found row and ends with -1.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        if (const StkHandle stk = RowStk(row))
            block->AddStk(stk, true);
    // The confirmation appears only if the block was saved.
    if (block->SaveAndRefresh())
        AfxMessageBox(FormatStdString(LoadResString(IDS_CORR_ADDED).c_str(), block->GetName().c_str()));
}

void CCorrAnaDlg::OnSaveTbl()
{
    if (IsRunning())
        return;
    if (!m_pModel->m_bHasResult) {
        AfxMessageBox(LoadResString(IDS_CORR_NO_RESULT));
        return;
    }
    // The dialog gets the model by reference; it is modal, so the reference is used only during
    // DoModal.
    CCorrSaveTblDlg dialog(*m_pModel, m_nMode, this);
    dialog.DoModal();
}

// --- closing -------------------------------------------------------------------------------

void CCorrAnaDlg::ReleaseModel()
{
    m_bReleaseAfterRun = false;
    // Saving has to come before the reset, and is skipped when nothing was changed. With the model
    // gone, OnInitDialog loads it afresh for the next window.
    if (m_bChanged)
        m_pModel->Save();
    m_bChanged = 0;
    m_pModel.reset();
}

void CCorrAnaDlg::OnDestroy()
{
    // The computation is further down the stack and still uses the model. It is asked to stop, and
    // RunCalc releases the model after it returns; with no run active the release happens at once.
    if (IsRunning()) {
        m_pModel->m_bRunning = 0;
        m_bReleaseAfterRun = true;
    } else if (m_pModel) {
        ReleaseModel();
    }
    Default();
}
