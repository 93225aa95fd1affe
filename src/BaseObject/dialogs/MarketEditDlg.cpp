/*
 * Edits a working copy of one market row and writes it to the table only when OK passes its
 * checks. Plain fields travel through the data exchange, while the category text and the sessions
 * grid are kept apart and joined to the copy in OnOK. The category list is redrawn from its text
 * after each change, so a list row number is also the item's position in that text. A changed
 * position moves the row last, once its contents are stored.
 */
#include "BaseObject/dialogs/MarketEditDlg.h"

#include <algorithm>
#include <cstdlib>

#include "BaseObject/dialogs/MarketCategories.h"
#include "BaseObject/dialogs/MarketSubTypeDlg.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/EditDefs.h"
#include "res/MarketDialogRes.h"
#include "res/WidgetPictures.h"

BEGIN_MESSAGE_MAP(CMarketEditDlg, CDialog)
    ON_BN_CLICKED(IDC_MARKET_ADD, OnAddCategory)
    ON_BN_CLICKED(IDC_MARKET_REMOVE, OnRemoveCategory)
    ON_BN_CLICKED(IDC_MARKET_MODIFY, OnModifyCategory)
    ON_NOTIFY(NM_DBLCLK, IDC_MKT_CATEGORIES, OnCategoryDblClk)
    ON_NOTIFY(NM_DBLCLK, IDC_MKT_SESSIONS, OnSessionDblClk)
    ON_EN_KILLFOCUS(IDC_MKT_CELL_EDIT, OnCellEditKillFocus)
END_MESSAGE_MAP()

namespace {

// Upper limit of the position field only; MoveRow lowers the target further to the markets
// present.
constexpr int kMaxPosition = 29;
// Counted in code page 950, where a Chinese character takes two bytes, so one such character or
// two Latin letters fit.
constexpr size_t kCodeBytes = 2;
constexpr int kShortNameBytes = 8;

// What a market without sessions does not edit.
constexpr int kSessionControls[] = {IDC_MKT_SESSIONS, IDC_MKT_CATEGORIES, IDC_MARKET_ADD, IDC_MARKET_REMOVE,
                                    IDC_MARKET_MODIFY, IDC_MKT_LABEL_LEN, IDC_MKT_NAME_LEN, IDC_MKT_MAIN_INDEX,
                                    IDC_MKT_FORBIDEN, IDC_MKT_TIME_ZONE, IDC_MKT_TYPE_MASK, IDC_MKT_DEPTH};

// Gives -1 when nothing is selected.
int SelectedRow(const CListCtrl& list)
{
    return list.GetNextItem(-1, LVNI_SELECTED);
}

}  // namespace

// The row must exist, as at() throws otherwise. The category text and the whole-hour switch are
// initialised from m_info, so m_info has to stay declared before them.
CMarketEditDlg::CMarketEditDlg(CMarketInfos& markets, int row, CWnd* pParentWnd)
    : CDialog(IDD_MARKET_EDIT, pParentWnd), m_markets(markets), m_nRow(row),
      m_info(markets.Infos.at(static_cast<size_t>(row))), m_nIndex(row), m_strSubType(m_info.strSubType),
      m_bSplitByHour(m_info.nSplitMinsByHour != 0 ? TRUE : FALSE)
{
}

BOOL CMarketEditDlg::OnInitDialog()
{
    // The lists are bound to their controls in here, so columns and rows can only be set up
    // afterwards.
    const BOOL result = CDialog::OnInitDialog();
    m_btnOK.SetImage(IDB_BUTTON_OK);
    m_btnCancel.SetImage(IDB_BUTTON_CANCEL);
    SetUpLists();
    if (m_info.nSessionCount == 0) HideSessionControls();
    FillSessions();
    FillCategories();
    return result;
}

void CMarketEditDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_MKT_SESSIONS, m_sessions);
    DDX_Control(pDX, IDC_MKT_CATEGORIES, m_categories);
    DDX_Check(pDX, IDC_MKT_SPLIT_BY_HOUR, m_bSplitByHour);
    // Everything below is neither filled, read nor range-checked for a market without sessions, so
    // its unused fields cannot block OK.
    if (m_info.nSessionCount == 0) return;
    DDX_Text(pDX, IDC_MKT_INDEX, m_nIndex);
    DDV_MinMaxInt(pDX, m_nIndex, 0, kMaxPosition);
    DDX_Text(pDX, IDC_MKT_CODE, m_info.strCode);
    DDX_Text(pDX, IDC_MKT_NAME, m_info.strName);
    DDX_Text(pDX, IDC_MKT_SHORT_NAME, m_info.strShortName);
    DDV_MaxChars(pDX, m_info.strShortName, kShortNameBytes);
    DDX_Text(pDX, IDC_MKT_LABEL_LEN, m_info.nLabelLen);
    DDV_MinMaxLong(pDX, m_info.nLabelLen, 0, 20);
    DDX_Text(pDX, IDC_MKT_NAME_LEN, m_info.nNameLen);
    DDV_MinMaxLong(pDX, m_info.nNameLen, 0, 19);
    DDX_Text(pDX, IDC_MKT_TIME_ZONE, m_info.nTimeZone);
    DDV_MinMaxLong(pDX, m_info.nTimeZone, -12, 12);
    DDX_Text(pDX, IDC_MKT_DEPTH, m_info.nBidCallNum);
    DDV_MinMaxLong(pDX, m_info.nBidCallNum, 1, 5);
    DDX_Text(pDX, IDC_MKT_MAIN_INDEX, m_info.strMainIndex);
    DDX_Text(pDX, IDC_MKT_FORBIDEN, m_info.strForbiden);
    DDX_Text(pDX, IDC_MKT_TYPE_MASK, m_info.strTypeMask);
}

void CMarketEditDlg::SetUpLists()
{
    for (CListCtrl* list : {&m_sessions, &m_categories}) list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect rc;
    m_sessions.GetClientRect(&rc);
    m_sessions.InsertColumn(0, "開盤", LVCFMT_RIGHT, rc.Width() / 2);
    m_sessions.InsertColumn(1, "收盤", LVCFMT_RIGHT, rc.Width() / 2);
    m_categories.GetClientRect(&rc);
    // The width less 20 is cut into six shares, split 1, 3 and 2. At 320 a share is 50 and the
    // columns are 54, 150 and 100 wide, leaving 16 spare.
    const int unit = (rc.Width() - 20) / 6;
    m_categories.InsertColumn(0, "序號", LVCFMT_RIGHT, unit + 4);
    m_categories.InsertColumn(1, "名稱", LVCFMT_LEFT, unit * 3);
    m_categories.InsertColumn(2, "券種", LVCFMT_LEFT, unit * 2);
}

void CMarketEditDlg::HideSessionControls()
{
    for (const int id : kSessionControls) {
        if (CWnd* item = GetDlgItem(id)) {
            item->ShowWindow(SW_HIDE);
            item->EnableWindow(FALSE);
        }
    }
    // The identity fields stay visible but take no input.
    for (const int id : {IDC_MKT_INDEX, IDC_MKT_CODE, IDC_MKT_SHORT_NAME, IDC_MKT_NAME})
        if (CWnd* item = GetDlgItem(id)) item->EnableWindow(FALSE);
}

void CMarketEditDlg::FillSessions()
{
    m_sessions.DeleteAllItems();
    // The clamp keeps a count outside 0..6 from indexing past the time arrays. Unused rows show 0,
    // which ReadSessions takes as the end of the sessions.
    const int sessions = std::clamp(static_cast<int>(m_info.nSessionCount), 0, kSessionRows);
    for (int i = 0; i < kSessionRows; ++i) {
        const bool used = i < sessions;
        m_sessions.InsertItem(i, used ? FormatStdString("%d", LOWORD(m_info.nOpenTime[i])).c_str() : "0");
        m_sessions.SetItemText(i, 1, used ? FormatStdString("%d", LOWORD(m_info.nCloseTime[i])).c_str() : "0");
    }
}

void CMarketEditDlg::FillCategories()
{
    m_categories.DeleteAllItems();
    const std::vector<std::string> items = SplitCategories(m_strSubType);
    for (size_t i = 0; i < items.size(); ++i) {
        const std::vector<std::string> f = CategoryFields(items[i]);
        const int row = m_categories.InsertItem(static_cast<int>(i), FormatStdString("%d", static_cast<int>(i)).c_str());
        m_categories.SetItemText(row, 1, f.empty() ? "" : f[0].c_str());
        // The kind is the fifth field, so an item with fewer fields shows a blank kind instead of
        // reading past its end.
        m_categories.SetItemText(row, 2, f.size() > 4 ? MarketKindName(std::atoi(f[4].c_str())) : "");
    }
}

// ---- the sessions grid

void CMarketEditDlg::OnSessionDblClk(NMHDR* pNMHDR, LRESULT* pResult)
{
    // A double click beside the cells can carry -1 as its item; BeginCellEdit turns that away.
    const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    BeginCellEdit(activate->iItem, activate->iSubItem);
    *pResult = 0;
}

void CMarketEditDlg::BeginCellEdit(int nRow, int nCol)
{
    // Stores the text of a cell still being edited and frees the single edit control before it is
    // created again.
    EndCellEdit();
    if (nRow < 0 || nRow >= m_sessions.GetItemCount() || nCol < 0 || nCol > 1) return;
    CRect cell;
    if (!m_sessions.GetSubItemRect(nRow, nCol, LVIR_BOUNDS, cell)) return;
    // The cell rectangle is relative to the list, but the edit is a child of the dialog, so it
    // goes through screen coordinates.
    m_sessions.ClientToScreen(&cell);
    ScreenToClient(&cell);
    if (!m_cellEdit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_NUMBER, cell, this, IDC_MKT_CELL_EDIT))
        return;
    m_cellEdit.SetFont(GetFont());
    m_cellEdit.SetWindowText(m_sessions.GetItemText(nRow, nCol).c_str());
    m_cellEdit.SetFocus();
    // Set last: until the row is known, EndCellEdit returns at once, so focus changes during the
    // set-up write nothing to the grid.
    m_nEditRow = nRow;
    m_nEditCol = nCol;
}

void CMarketEditDlg::OnCellEditKillFocus()
{
    EndCellEdit();
}

void CMarketEditDlg::EndCellEdit()
{
    if (m_nEditRow < 0 || !m_cellEdit.GetSafeHwnd()) return;
    const int row = m_nEditRow;
    // Cleared before the window is destroyed, since destroying a focused edit can send another
    // focus loss; the nested call then finds no row and returns.
    m_nEditRow = -1;
    const std::string text = m_cellEdit.GetWindowText();
    // Passing through a number normalises the text: "0930" becomes "930" and an empty cell becomes
    // "0".
    m_sessions.SetItemText(row, m_nEditCol, FormatStdString("%d", std::atoi(text.c_str())).c_str());
    m_cellEdit.DestroyWindow();
}

// Rows are taken from the top until one has an open or close below 1. With 900/1200, 1300/0 and
// 1500/1600 only the first counts, as the second ends the scan.
bool CMarketEditDlg::ReadSessions(tagMARKET_INFO& info) const
{
    info.nSessionCount = 0;
    for (int i = 0; i < kSessionRows && i < m_sessions.GetItemCount(); ++i) {
        const int open = std::atoi(m_sessions.GetItemText(i, 0).c_str());
        const int close = std::atoi(m_sessions.GetItemText(i, 1).c_str());
        if (open < 1 || close < 1) break;
        info.nOpenTime[i] = open;
        info.nCloseTime[i] = close;
        ++info.nSessionCount;
    }
    return info.nSessionCount > 0;
}

// ---- the categories

bool CMarketEditDlg::EditCategory(int index, bool isNew)
{
    CMarketSubTypeDlg dlg(this);
    dlg.SetSubType(m_strSubType, index, isNew);
    if (dlg.DoModal() != IDOK) return false;
    // Only the working text changes here; the table receives it in OnOK. The refill also renumbers
    // the rows.
    m_strSubType = dlg.GetSubType();
    FillCategories();
    return true;
}

void CMarketEditDlg::OnAddCategory()
{
    // The item count is the position just after the last category.
    if (EditCategory(m_categories.GetItemCount(), true)) AfxMessageBox(LoadStringEx(IDS_MARKET_ADD_MASK));
}

void CMarketEditDlg::OnModifyCategory()
{
    const int row = SelectedRow(m_categories);
    if (row >= 0 && EditCategory(row, false)) AfxMessageBox(LoadStringEx(IDS_MARKET_INDEX_MASK));
}

void CMarketEditDlg::OnCategoryDblClk(NMHDR*, LRESULT* pResult)
{
    OnModifyCategory();
    *pResult = 0;
}

void CMarketEditDlg::OnRemoveCategory()
{
    const int row = SelectedRow(m_categories);
    if (row < 0 || AfxMessageBox(LoadStringEx(IDS_CONFIRM_REMOVE), MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // The text is split, shortened and joined again: removing row 1 of "A;B;C;" leaves A and C.
    std::vector<std::string> items = SplitCategories(m_strSubType);
    if (row < static_cast<int>(items.size())) items.erase(items.begin() + row);
    m_strSubType = JoinCategories(items);
    FillCategories();
    AfxMessageBox(LoadStringEx(IDS_MARKET_REMOVE_MASK));
}

// ---- OK

void CMarketEditDlg::OnOK()
{
    // The checks below read the grid, not the open edit, so a number still being typed must reach
    // its cell first.
    EndCellEdit();
    if (!UpdateData(TRUE)) return;
    tagMARKET_INFO& row = m_markets.Infos[static_cast<size_t>(m_nRow)];
    // Only the switch is copied, leaving the rest of the table row untouched.
    if (m_info.nSessionCount == 0) {
        row.nSplitMinsByHour = m_bSplitByHour ? 1 : 0;
        EndDialog(IDOK);
        return;
    }
    UINT refusal = 0;
    // The first failing check picks the message, and the dialog stays open with the table
    // unchanged.
    if (Cp950Length(m_info.strCode) != kCodeBytes) refusal = IDS_MARKET_CODE_LENGTH;
    else if (SplitCategories(m_strSubType).empty()) refusal = IDS_MARKET_NO_CATEGORY;
    else if (m_info.strName.empty() || m_info.strShortName.empty() || m_info.strTypeMask.empty()) refusal = IDS_MARKET_EMPTY_NAMES;
    // A first session without hours would leave the market without trading time.
    else if (!ReadSessions(m_info)) refusal = IDS_MARKET_NO_SESSION;
    if (refusal != 0) {
        AfxMessageBox(LoadStringEx(refusal));
        return;
    }
    m_info.strSubType = m_strSubType;
    m_info.nSplitMinsByHour = m_bSplitByHour ? 1 : 0;
    m_info.nDataType = 0;
    // The row must be stored before MoveRow, which moves the table's own entry. Afterwards this
    // reference may denote another market, because erasing and inserting shift the elements.
    row = m_info;
    if (m_nIndex != m_nRow) MoveRow(m_nIndex);
    EndDialog(IDOK);
}

void CMarketEditDlg::MoveRow(int target)
{
    // The custom index market keeps the last row.
    std::vector<tagMARKET_INFO>& rows = m_markets.Infos;
    const int markets = std::min(m_markets.MarketCount, static_cast<int>(rows.size()));
    if (m_nRow >= markets) return;
    // The target counts positions after the row has been taken out, so the row ends exactly there.
    // With 5 markets, moving row 1 to 3 puts it at 3, and a target of 29 becomes 4, still ahead of
    // the custom index market.
    const int to = std::min(target, markets - 1);
    tagMARKET_INFO moved = std::move(rows[static_cast<size_t>(m_nRow)]);
    rows.erase(rows.begin() + m_nRow);
    rows.insert(rows.begin() + to, std::move(moved));
    m_nRow = to;
}
