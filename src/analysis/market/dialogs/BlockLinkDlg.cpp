/*
 * Builds the list that shows, for a set of securities, which blocks hold them and how many of the
 * set each block has. Open makes the window, hands over the securities and has the rows rebuilt,
 * and AddStockBlockRow appends one row at a time and raises the counts of earlier ones. The
 * records in m_rows stay in the order they were added while the list rows move when sorted, so
 * each list row carries its record's index as item data. Code that goes from a row to its security
 * or block must go through that index, never through the row number.
 */
#include "analysis/market/dialogs/BlockLinkDlg.h"

#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/StkType.h"
#include "app/AppMessages.h"
#include "app/WindowOpeners.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/res/ResString.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "quotelist/QuoteListMessages.h"
#include "res/IndexAnaRes.h"

BEGIN_MESSAGE_MAP(CBlockLinkDlg, CModelessDialog)
    ON_WM_SIZE()
    ON_BN_CLICKED(IDC_BLOCK_LINK_COPY, OnCopy)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_BLOCK_LINK_LIST, OnColumnClick)
    ON_NOTIFY(NM_DBLCLK, IDC_BLOCK_LINK_LIST, OnDblClk)
END_MESSAGE_MAP()

namespace {

constexpr const char* kHint = "雙擊股票分析圖形,雙擊板塊檢視列表,點擊表頭排序觀察聯動情況";

struct tagCOLUMN {
    const char* title;
    int format;
};
// Indexed by EColumn: a title moved here without moving its enumerator would head another column's
// texts.
constexpr tagCOLUMN kColumnDefs[CBlockLinkDlg::kColumns] = {
    {"品種代碼", LVCFMT_LEFT}, {"品種名稱", LVCFMT_LEFT}, {"漲幅", LVCFMT_RIGHT}, {"量比", LVCFMT_RIGHT},
    {"所屬板塊", LVCFMT_LEFT}, {"次數", LVCFMT_RIGHT}, {"比例(%)", LVCFMT_RIGHT}, {"股票數", LVCFMT_RIGHT},
};

// The widths add up to about 11 * w + 2. With a list 675 pixels wide InsertColumns gets w = (675 -
// 15) / 11 = 60, and the columns take 90 + 90 + 60 + 60 + 160 + 60 + 72 + 70 = 662.
int ColumnWidth(int column, int w)
{
    switch (column) {
    case CBlockLinkDlg::kColCode:
    case CBlockLinkDlg::kColName: return w * 3 / 2;
    case CBlockLinkDlg::kColBlock: return w * 3 - 20;
    case CBlockLinkDlg::kColShare: return w + 12;
    case CBlockLinkDlg::kColMembers: return w + 10;
    default: return w;
    }
}

// The cells are texts, so numbers need a numeric kind: compared as text, "10" would come before
// "9". The default serves the two whole-number columns, the count and the members.
int SortKind(int column)
{
    switch (column) {
    case CBlockLinkDlg::kColCode:
    case CBlockLinkDlg::kColName:
    case CBlockLinkDlg::kColBlock: return CSortListCtrl::SORT_TEXT;
    case CBlockLinkDlg::kColChange:
    case CBlockLinkDlg::kColVolumeRatio:
    case CBlockLinkDlg::kColShare: return CSortListCtrl::SORT_DECIMAL;
    default: return CSortListCtrl::SORT_INTEGER;
    }
}

// Three securities in a block of 40 give "7.5"; a block without members gives "0.0" instead of a
// division by zero.
std::string ShareText(int count, const CStkBlock& block)
{
    const int members = block.GetStkCount();
    return FormatStdString("%.1f", members > 0 ? count * 100.0 / members : 0.0);
}

// Returned by reference, so that Open can fill the one pointer and ReleaseInstance can empty it.
std::unique_ptr<CBlockLinkDlg>& Instance()
{
    static std::unique_ptr<CBlockLinkDlg> instance;
    return instance;
}

}  // namespace

CBlockLinkDlg::CBlockLinkDlg(CWnd* pParent) : CModelessDialog(IDD_BLOCK_LINK, 0, pParent) {}

// The parent counts only on the call that makes the object; later calls keep the first one. The
// window must exist before the rows are shown, because they are written straight into its list
// control.
CBlockLinkDlg* CBlockLinkDlg::Open(CWnd* pParent, const StkArray& stks)
{
    std::unique_ptr<CBlockLinkDlg>& instance = Instance();
    if (!instance) instance = std::make_unique<CBlockLinkDlg>(pParent);
    if (!instance->CreateModeless(FALSE)) return nullptr;
    instance->ShowWindow(SW_RESTORE);
    instance->SetStocks(stks);
    instance->ShowStockBlocks();
    return instance.get();
}

// Null before the first Open and again after ReleaseInstance.
CBlockLinkDlg* CBlockLinkDlg::GetInstance()
{
    return Instance().get();
}

// The window goes first, while the dialog object and its list member still exist; a later Open
// makes a new object.
void CBlockLinkDlg::ReleaseInstance()
{
    if (Instance()) Instance()->DestroyModeless();
    Instance().reset();
}

void CBlockLinkDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BLOCK_LINK_LIST, m_list);
}

BOOL CBlockLinkDlg::OnInitDialog()
{
    // The base call comes first: the list can be used only after DoDataExchange has tied m_list to
    // its control.
    CModelessDialog::OnInitDialog();
    SetIcon(LoadIcon(AfxGetInstanceHandle(), IDI_INDEX_ANA), TRUE);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    InsertColumns();
    return TRUE;
}

// Widths are set once from the list's size at this moment; OnSize later resizes the list but not
// its columns.
void CBlockLinkDlg::InsertColumns()
{
    CRect client;
    m_list.GetClientRect(&client);
    const int w = (client.Width() - 15) / 11;
    for (int c = 0; c < kColumns; ++c) m_list.InsertColumn(c, kColumnDefs[c].title, kColumnDefs[c].format, ColumnWidth(c, w));
}

void CBlockLinkDlg::ShowStockBlocks()
{
    // Both are emptied together, since item data left from old rows would index the wrong records.
    m_list.DeleteAllItems();
    m_rows.clear();
    SetWindowText(FormatStdString("所屬分類板塊 (%d支品種)", static_cast<int>(m_stks.size())).c_str());
    const CStkData* store = GetStkData();
    if (store) {
        // The custom node and every category node, not the markets' own nodes.
        const CStkType* custom = store->GetCustomType();
        // Without a custom node the walk starts one node before the first category. The start is
        // held at 0 or above, so a first category at index 0, which gives -1, still begins at node
        // 0.
        const int first = custom ? store->IndexOfType(custom) : store->GetFirstCategoryTypeIndex() - 1;
        for (const StkHandle& stk : m_stks)
            for (int t = std::max(first, 0); t < store->GetTypeCount(); ++t) {
                const CStkType* type = store->GetType(t);
                for (int b = 0; type && b < type->GetBlockCount(); ++b)
                    if (CStkBlock* block = type->GetBlock(b); block->FindStk(stk) >= 0) AddStockBlockRow(stk, block);
            }
    }
    // Comes after the rows are built, because the hint depends on whether there are any.
    ShowHint();
}

// The usage hint stands when there are rows or no securities at all. Securities that no searched
// block holds are named instead: one by its name, several by the first name and their number. The
// resource's format must take a string and then an int, in that order.
void CBlockLinkDlg::ShowHint()
{
    std::string hint = kHint;
    if (m_rows.empty() && !m_stks.empty())
        hint = m_stks.size() == 1 ? m_stks.front()->GetName()
                                  : FormatStdString(LoadResString(IDS_FIRST_AND_COUNT).c_str(),
                                                    m_stks.front()->GetName().c_str(), static_cast<int>(m_stks.size()));
    SetDlgItemText(IDC_BLOCK_LINK_HINT, hint.c_str());
}

// Keeps all rows of a block showing the same count, which is the number of those rows. When a
// third security of a 40-member block arrives, the two rows at 2 go to 3 and "7.5", and the new
// row starts with the same figures.
void CBlockLinkDlg::AddStockBlockRow(const StkHandle& stk, CStkBlock* block)
{
    int count = 1;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (GetRowBlock(row) != block) continue;
        // The running count is kept nowhere but in the cell's text, so that cell must hold a plain
        // whole number.
        const int raised = std::stoi(m_list.GetItemText(row, kColCount)) + 1;
        m_list.SetItemText(row, kColCount, std::to_string(raised).c_str());
        m_list.SetItemText(row, kColShare, ShareText(raised, *block).c_str());
        ++count;
    }
    const int row = m_list.InsertItem(m_list.GetItemCount(), stk->GetCode().c_str());
    // Set before the push, when the size is still the index the new record is about to get.
    m_list.SetItemData(row, m_rows.size());
    m_rows.push_back({stk, block});
    const std::string texts[kColumns] = {
        stk->GetCode(), stk->GetName(), FormatStdString("%.1f", static_cast<double>(stk->GetReport().fChangeRate)),
        stk->FormatFieldTo(17), block->GetName(), std::to_string(count), ShareText(count, *block),
        std::to_string(block->GetStkCount()),
    };
    // Starts at 1 because InsertItem has already set the code in column 0.
    for (int c = 1; c < kColumns; ++c) m_list.SetItemText(row, c, texts[c].c_str());
}

// Also gives null when the item data does not point into m_rows.
CStkBlock* CBlockLinkDlg::GetRowBlock(int row) const
{
    if (row < 0 || row >= m_list.GetItemCount()) return nullptr;
    const size_t index = m_list.GetItemData(row);
    return index < m_rows.size() ? m_rows[index].pBlock : nullptr;
}

// A new column sorts with order 1; clicking it again turns to 0, and a third click back to 1.
void CBlockLinkDlg::SortByColumn(int column)
{
    const bool descending = column == m_list.GetSortColumn() && m_list.GetSortOrder() == 1;
    m_list.SortItems(column, descending ? 0 : 1, SortKind(column));
}

void CBlockLinkDlg::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    SortByColumn(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
}

// Adds up the current widths until one passes x, so columns the user has dragged are respected.
// With widths of 90, 90 and 60, x = 100 is in column 1; right of the last column the result is -1.
int CBlockLinkDlg::ColumnAt(int x) const
{
    int right = 0;
    for (int c = 0; c < kColumns; ++c) {
        right += m_list.GetColumnWidth(c);
        if (right > x) return c;
    }
    return -1;
}

void CBlockLinkDlg::OnDblClk(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* note = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR);
    // A double click that hits no item falls back to the selected row.
    const int row = note->iItem >= 0 ? note->iItem : m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0 || row >= m_list.GetItemCount()) return;
    const int column = ColumnAt(note->ptAction.x);
    // Relies on the order of EColumn: everything from kColBlock on describes the block, everything
    // before it the security.
    if (column >= kColBlock)
        ShowBlockInQuoteList(row);
    else if (column >= 0)
        OpenChart(row);
}

void CBlockLinkDlg::ShowBlockInQuoteList(int row)
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!openers) return;
    const tagROW& data = m_rows[m_list.GetItemData(row)];
    if (CView* view = openers->FindQuoteListView()) {
        // The block travels as a bare pointer in a posted message, so it must still exist when the
        // view handles it. It is sent ahead of the security to be found in it.
        view->PostMessage(WM_SHOW_BLOCK, 0, reinterpret_cast<LPARAM>(data.pBlock));
        PostStkMessage(view->GetSafeHwnd(), WM_SYNC_STOCK, 0, data.pStk);
    }
    openers->ActivateQuoteList();
}

void CBlockLinkDlg::OpenChart(int row)
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!openers) return;
    tagCHART_REQUEST request;
    request.pStk = m_rows[m_list.GetItemData(row)].pStk;
    request.nPeriod = -1;
    openers->OpenChartWindow(request);
}

void CBlockLinkDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    // A size message can come before the list is attached.
    if (!m_list.GetSafeHwnd()) return;
    CRect rect;
    m_list.GetWindowRect(&rect);
    ScreenToClient(&rect);
    // Left and top stay, and the list grows to one pixel short of the client's right and bottom:
    // at left 7 and cx 500 it is 492 wide and ends at 499.
    m_list.MoveWindow(rect.left, rect.top, cx - 1 - rect.left, cy - 1 - rect.top);
}

void CBlockLinkDlg::OnCopy()
{
    // With no rows the clipboard keeps what it had.
    if (m_list.GetItemCount() > 0) CopyTextToClipboard(ListCtrlToText(&m_list));
}
