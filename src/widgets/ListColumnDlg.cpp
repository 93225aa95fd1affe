/*
 * Moves entries between two list boxes, which are themselves the only store: the caption is the
 * row's text and the column id its item data. OnInitDialog has the derived dialog fill them, and
 * the buttons and double clicks then lead to MoveSelected or MoveApplied. Each of these takes a
 * row out and inserts it elsewhere with its id, then brings the buttons into line with the new
 * selection.
 */
#include "widgets/ListColumnDlg.h"

#include <algorithm>
#include <functional>

#include "platform/ui/CtrlMessageMap.h"
#include "res/WidgetDialogRes.h"

BEGIN_MESSAGE_MAP(CListColumnDlg, COkCancelDlg)
    ON_BN_CLICKED(IDC_COLUMN_ADD, OnAdd)
    ON_BN_CLICKED(IDC_COLUMN_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_COLUMN_UP, OnUp)
    ON_BN_CLICKED(IDC_COLUMN_DOWN, OnDown)
    ON_LBN_DBLCLK(IDC_COLUMN_AVAILABLE, OnAdd)
    ON_LBN_DBLCLK(IDC_COLUMN_APPLIED, OnRemove)
    ON_LBN_SELCHANGE(IDC_COLUMN_AVAILABLE, OnAvailableSelChange)
    ON_LBN_SELCHANGE(IDC_COLUMN_APPLIED, OnAppliedSelChange)
END_MESSAGE_MAP()

CListColumnDlg::CListColumnDlg(CWnd* pParentWnd) : COkCancelDlg(IDD_LIST_COLUMN, pParentWnd) {}

void CListColumnDlg::DoDataExchange(CDataExchange* pDX)
{
    COkCancelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COLUMN_AVAILABLE, m_listAvailable);
    DDX_Control(pDX, IDC_COLUMN_APPLIED, m_listApplied);
}

BOOL CListColumnDlg::OnInitDialog()
{
    const BOOL result = COkCancelDlg::OnInitDialog();
    // The list boxes are attached during the base call, through DoDataExchange, so filling them
    // has to come after it.
    FillLists();
    OnAvailableSelChange();
    OnAppliedSelChange();
    return result;
}

void CListColumnDlg::AddAvailable(const std::string& caption, int id)
{
    // The id goes to the row AddString returns, which in a sorted list box need not be the last.
    m_listAvailable.SetItemData(m_listAvailable.AddString(caption.c_str()), static_cast<DWORD_PTR>(id));
}

void CListColumnDlg::AddApplied(const std::string& caption, int id)
{
    m_listApplied.SetItemData(m_listApplied.AddString(caption.c_str()), static_cast<DWORD_PTR>(id));
}

std::vector<int> CListColumnDlg::IdsOf(const CListBox& list)
{
    std::vector<int> ids;
    for (int i = 0; i < list.GetCount(); ++i) ids.push_back(static_cast<int>(list.GetItemData(i)));
    return ids;
}

std::vector<int> CListColumnDlg::SelectedRows(const CListBox& list)
{
    // GetSelCount gives -1 for a single-selection list box; the max turns that into no rows.
    std::vector<int> rows(static_cast<size_t>(std::max(list.GetSelCount(), 0)));
    if (!rows.empty()) list.GetSelItems(static_cast<int>(rows.size()), rows.data());
    return rows;
}

void CListColumnDlg::Select(CListBox& list, const std::vector<int>& rows)
{
    for (int i = 0; i < list.GetCount(); ++i) list.SetSel(i, std::find(rows.begin(), rows.end(), i) != rows.end());
}

void CListColumnDlg::SelectAvailable(const std::vector<int>& rows)
{
    Select(m_listAvailable, rows);
    // In Win32 a selection set by the program sends no LBN_SELCHANGE, so the buttons are updated
    // by hand.
    OnAvailableSelChange();
}

void CListColumnDlg::SelectApplied(const std::vector<int>& rows)
{
    Select(m_listApplied, rows);
    OnAppliedSelChange();
}

void CListColumnDlg::MoveSelected(CListBox& from, CListBox& to)
{
    std::vector<int> rows = SelectedRows(from);
    // Working from the bottom up keeps the remaining indexes right: deleting row 1 before row 3
    // would shift row 3 to 2.
    std::sort(rows.begin(), rows.end(), std::greater<>());
    for (int row : rows) {
        std::string caption;
        // Caption and id must be read before the row is deleted, since the list holds the only
        // copy.
        from.GetText(row, caption);
        const int id = static_cast<int>(from.GetItemData(row));
        from.DeleteString(static_cast<UINT>(row));
        // The search stops at the first greater id, even where the user has reordered the list: id
        // 4 put into 1, 5, 3 gives 1, 4, 5, 3. An equal id stays ahead of the new one.
        int at = 0;
        while (at < to.GetCount() && static_cast<int>(to.GetItemData(at)) <= id) ++at;
        to.SetItemData(to.InsertString(at, caption.c_str()), static_cast<DWORD_PTR>(id));
    }
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(TRUE);
    // The moved rows took their selection with them, so both sets of buttons need a fresh look.
    OnAvailableSelChange();
    OnAppliedSelChange();
}

void CListColumnDlg::OnAdd()
{
    MoveSelected(m_listAvailable, m_listApplied);
}

void CListColumnDlg::OnRemove()
{
    MoveSelected(m_listApplied, m_listAvailable);
}

void CListColumnDlg::OnUp()
{
    MoveApplied(-1);
}

void CListColumnDlg::OnDown()
{
    MoveApplied(1);
}

// Only one selected entry moves, and not past the ends.
void CListColumnDlg::MoveApplied(int step)
{
    const std::vector<int> rows = SelectedRows(m_listApplied);
    if (rows.size() != 1) return;
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(TRUE);
    const int row = rows.front();
    const int target = row + step;
    if (target < 0 || target >= m_listApplied.GetCount()) return;
    std::string caption;
    m_listApplied.GetText(row, caption);
    const DWORD_PTR id = m_listApplied.GetItemData(row);
    m_listApplied.DeleteString(static_cast<UINT>(row));
    // The target index holds for the shortened list in both directions: B moved down in A, B, C
    // leaves A, C, and inserting at 2 gives A, C, B.
    m_listApplied.SetItemData(m_listApplied.InsertString(target, caption.c_str()), id);
    // The inserted row starts unselected; selecting it lets the user press the same button again.
    SelectApplied({target});
}

void CListColumnDlg::OnAvailableSelChange()
{
    if (CWnd* add = GetDlgItem(IDC_COLUMN_ADD)) add->EnableWindow(m_listAvailable.GetCount() > 0 && m_listAvailable.GetSelCount() > 0);
}

void CListColumnDlg::OnAppliedSelChange()
{
    const std::vector<int> rows = SelectedRows(m_listApplied);
    const bool one = rows.size() == 1;
    const auto enable = [this](int id, bool on) {
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(on);
    };
    enable(IDC_COLUMN_REMOVE, !rows.empty());
    // Moving needs exactly one selected row with a neighbour on that side, the same limits
    // MoveApplied checks.
    enable(IDC_COLUMN_DOWN, one && rows.front() < m_listApplied.GetCount() - 1);
    enable(IDC_COLUMN_UP, one && rows.front() > 0);
}
