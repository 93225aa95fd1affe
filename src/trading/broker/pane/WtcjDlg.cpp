/*
 * Shows the orders and fills of one account slot side by side in a docked pane. Creation only
 * posts WM_PANE_INIT; its handler attaches the lists, adds their columns and registers the pane
 * with CTrustData, and until then sizing and refreshing do nothing. The lists hold no copies: a
 * refresh sets the row count, and OnGetDispInfo fetches the text from the account by row, counted
 * back from the end of its vectors. Cancelling or changing an order is handed to the order pane.
 */
#include "trading/broker/pane/WtcjDlg.h"

#include <cstdlib>


#include "app/WindowRegistry.h"
#include "trading/broker/pane/TrustDlg.h"

#include "foundation/ProgramObject.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"
#include "res/WtcjPaneRes.h"
#include "trading/broker/pane/ListColumns.h"
#include "trading/broker/pane/PaneVisibility.h"
#include "trading/broker/pane/ShortExchangeName.h"
#include "trading/orderlink/TrustData.h"

IMPLEMENT_DYNAMIC(CWtcjDlg, CPaneDialog)

namespace {

// The position here is the column number OrderText switches on, and that of the next table the one
// FillText uses; a table and its switch must change together.
constexpr tagLIST_COLUMN kOrderColumns[] = {
    {"委託號", 3},     {"合約", 3},     {"委託狀態", 3.5}, {"買賣", 2},     {"開平", 2},
    {"委託價格", 3.5}, {"委託張數", 3.5}, {"成交張數", 3.5}, {"成交均價", 3.5}, {"交易編碼", 3.5},
    {"交易所", 3},     {"系統號", 3},   {"委託時間", 4},   {"申報時間", 4},   {"撤單時間", 4}};
constexpr tagLIST_COLUMN kFillColumns[] = {
    {"委託號", 3},   {"合約", 3},     {"買賣", 2}, {"開平", 2},   {"成交價格", 4}, {"成交張數", 4},
    {"成交時間", 4}, {"交易編碼", 4}, {"交易所", 3}, {"系統號", 3}, {"成交號", 3}};

// Controls that HideToolRows takes off the screen, leaving the client area to the two lists.
constexpr int kToolRowIds[] = {IDC_WTCJ_ORDERS_ALL, IDC_WTCJ_ORDERS_WORKING, IDC_WTCJ_ORDERS_DONE,
                               IDC_WTCJ_FILLS_ALL,  IDC_WTCJ_FILLS_BY_ORDER, IDC_WTCJ_FILLS_BY_PRICE,
                               IDC_WTCJ_REFRESH,    IDC_WTCJ_CANCEL_ALL,     IDC_WTCJ_CLOSE,
                               IDC_WTCJ_CANCEL,     IDC_WTCJ_CHANGE,         IDC_WTCJ_ORDERS_TITLE,
                               IDC_WTCJ_FILLS_TITLE};

}  // namespace

BEGIN_MESSAGE_MAP(CWtcjDlg, CPaneDialog)
    ON_WM_CREATE()
    ON_MESSAGE(WM_PANE_INIT, OnInitPane)
    ON_MESSAGE(WM_WTCJ_SHOW, OnShowPaneWindow)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_NOTIFY(LVN_GETDISPINFO, IDC_WTCJ_ORDERS, OnGetDispInfo)
    ON_NOTIFY(NM_DBLCLK, IDC_WTCJ_ORDERS, OnDblClkOrders)
    ON_BN_CLICKED(IDC_WTCJ_CANCEL, OnCancelOrder)
    ON_BN_CLICKED(IDC_WTCJ_CHANGE, OnChangeOrder)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_WTCJ_FILLS, OnGetDispInfo)
END_MESSAGE_MAP()

CWtcjDlg::~CWtcjDlg() = default;

BOOL CWtcjDlg::CreatePane(CWnd* pFrame)
{
    // Out of sight until "回報" shows it, unless it showed at the last close.
    const DWORD style = WS_CHILD | (LoadPaneShown(ID_WTCJ_PANE_BAR, false) ? WS_VISIBLE : 0) | CBRS_BOTTOM |
                        CBRS_HIDE_INPLACE | WS_CAPTION;
    if (!Create(kWtcjPaneCaption, pFrame, CSize(800, kDefaultHeight), IDD_WTCJ_PANE, style, ID_WTCJ_PANE_BAR))
        return FALSE;
    // Beside the order pane it would come up squeezed to nothing when first shown.
    SetMinimumPaneSize(CSize(kMinWidth, 0));
    return TRUE;
}

int CWtcjDlg::OnCreate(LPCREATESTRUCT)
{
    // Default lets the window finish its own creation first; -1 is passed on, which makes Windows
    // abandon the window.
    if (Default() == -1)
        return -1;
    // Posted, not called, so that initialisation runs from the message loop after creation has
    // returned.
    PostMessage(WM_PANE_INIT);
    return 0;
}

LRESULT CWtcjDlg::OnInitPane(WPARAM, LPARAM)
{
    // A second WM_PANE_INIT must not insert the columns again.
    if (m_bInitialised)
        return 1;
    m_bInitialised = true;
    // This runs DoDataExchange, which attaches both lists; the lines below need their windows.
    UpdateData(FALSE);
    for (CAdvListCtrl* list : {&m_lstOrders, &m_lstFills})
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    InsertListColumns(m_lstOrders, kOrderColumns);
    InsertListColumns(m_lstFills, kFillColumns);
    m_lstOrders.LoadColumnSettings();
    m_lstFills.LoadColumnSettings();
    HideToolRows();
    CRect client;
    GetClientRect(&client);
    // Sizes received before the lists were attached were ignored by OnSize, so the layout is done
    // here with the present client area.
    OnSize(0, client.Width(), client.Height());
    if (CTrustData* data = CProgramObject<CTrustData>::Get())
        data->SetOrdersPane(this);
    // Orders and fills may have arrived before the pane was registered, so both lists are filled
    // once from what the account holds now.
    RefreshOrderList();
    RefreshFillList();
    return 1;
}

void CWtcjDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_WTCJ_ORDERS, m_lstOrders);
    DDX_Control(pDX, IDC_WTCJ_FILLS, m_lstFills);
}

void CWtcjDlg::HideToolRows()
{
    for (int id : kToolRowIds)
        if (CWnd* item = GetItem(id))
            item->ShowWindow(SW_HIDE);
}

LRESULT CWtcjDlg::OnShowPaneWindow(WPARAM, LPARAM)
{
    ShowWindow(SW_SHOW);
    return 0;
}

void CWtcjDlg::OnSize(UINT, int cx, int cy)
{
    if (m_lstOrders.GetSafeHwnd() == nullptr || m_lstFills.GetSafeHwnd() == nullptr)
        return;
    // Side by side, a 5-pixel band between them.
    m_lstOrders.MoveWindow(0, 2, cx / 2 - 3, cy - 2);
    m_lstFills.MoveWindow(cx / 2 + 2, 2, cx / 2, cy - 2);
}

void CWtcjDlg::OnDestroy()
{
    // Reads the pane's own style bit. IsWindowVisible would also be false when only a parent is
    // hidden, and the pane would then be remembered as closed.
    SavePaneShown(ID_WTCJ_PANE_BAR, (GetStyle() & WS_VISIBLE) != 0);
    // The registration is cleared only if it still points to this pane, so another pane that took
    // its place keeps it.
    if (CTrustData* data = CProgramObject<CTrustData>::Get(); data != nullptr && data->GetOrdersPane() == this)
        data->SetOrdersPane(nullptr);
    for (CAdvListCtrl* list : {&m_lstOrders, &m_lstFills})
        if (list->GetSafeHwnd() != nullptr)
            list->SaveColumnSettings();
    Default();
}

CTrustAccount* CWtcjDlg::Account() const
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    return data != nullptr ? data->GetAccount(m_nAccount) : nullptr;
}

int CWtcjDlg::OrderCount() const
{
    const CTrustAccount* account = Account();
    return account != nullptr ? static_cast<int>(account->orders.size()) : 0;
}

int CWtcjDlg::FillCount() const
{
    const CTrustAccount* account = Account();
    return account != nullptr ? static_cast<int>(account->fills.size()) : 0;
}

// Rows run against the vector, so its last element is at the top: with 5 orders, row 0 is index 4
// and row 4 is index 0. The count is 0 without an account, so Account() is not null once the row
// test has passed. The pointer returned still belongs to the account.
const CWtInfo* CWtcjDlg::OrderAt(int nRow) const
{
    const int count = OrderCount();
    return nRow >= 0 && nRow < count ? Account()->orders[static_cast<size_t>(count - 1 - nRow)].get() : nullptr;
}

// Same reversed order as OrderAt: with 3 fills, row 0 is index 2.
const CCjInfo* CWtcjDlg::FillAt(int nRow) const
{
    const int count = FillCount();
    return nRow >= 0 && nRow < count ? Account()->fills[static_cast<size_t>(count - 1 - nRow)].get() : nullptr;
}

void CWtcjDlg::Refresh(CAdvListCtrl& list, int nCount)
{
    if (list.GetSafeHwnd() == nullptr)
        return;
    list.SetItemCountEx(nCount);
    if (nCount > 0) {
        list.RedrawItems(0, nCount - 1);
        // Scrolls to the top, where the reversed order puts the last element of the vector.
        list.EnsureVisible(0, FALSE);
    }
}

void CWtcjDlg::RefreshOrderList()
{
    Refresh(m_lstOrders, OrderCount());
}

void CWtcjDlg::RefreshFillList()
{
    Refresh(m_lstFills, FillCount());
}

void CWtcjDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    // Stays empty for a row the account no longer has, so a late request gives a blank cell.
    std::string text;
    if (pNMHDR->idFrom == IDC_WTCJ_ORDERS) {
        if (const CWtInfo* order = OrderAt(info->item.iItem))
            text = OrderText(*order, info->item.iSubItem);
    } else if (const CCjInfo* fill = FillAt(info->item.iItem)) {
        text = FillText(*fill, info->item.iSubItem);
    }
    GiveCellText(*info, text);
}

std::string CWtcjDlg::OrderText(const CWtInfo& order, int nColumn)
{
    switch (nColumn) {
    case 0: return order.Htxh;
    case 1: return order.Label;
    case 2: return order.StatName;
    case 3: return order.BSName;
    case 4: return order.OpenCloseName;
    case 5: return order.Wtjg;
    case 6: return order.Wtsl;
    case 7: return order.Cjsl;
    case 8: return order.Cjjg;
    case 9: return order.Jybm;
    case 10: return ShortExchangeName(order.Jysmc);
    case 11: return order.SysNo;
    case 12: return order.WtTime;
    case 13: return order.SendTime;
    case 14: return order.DelTime;
    default: return {};
    }
}

std::string CWtcjDlg::FillText(const CCjInfo& fill, int nColumn)
{
    switch (nColumn) {
    case 0: return fill.Htxh;
    case 1: return fill.Label;
    case 2: return fill.BSName;
    case 3: return fill.OpenCloseName;
    case 4: return fill.Cjjg;
    case 5: return fill.Cjsl;
    case 6: return fill.CjTime;
    case 7: return fill.Jybm;
    case 8: return fill.Jysdm;
    case 9: return fill.SysNo;
    case 10: return fill.CjNo;
    default: return {};
    }
}

// The search starts before row 0 and takes the first selected row. Null means no list window, no
// selection, or a row beyond the present orders.
const CWtInfo* CWtcjDlg::SelectedOrder() const
{
    const int row = m_lstOrders.GetSafeHwnd() != nullptr ? m_lstOrders.GetNextItem(-1, LVNI_SELECTED) : -1;
    return row >= 0 ? OrderAt(row) : nullptr;
}

// The cast gives null both when the frame has made no order pane and when the pane is of another
// type.
CTrustDlg* CWtcjDlg::OrderPane()
{
    return dynamic_cast<CTrustDlg*>(CWindowRegistry::GetMadeFramePane(EFramePane::orders));
}

// Reached from the button and from a double click. Without a selected order or an order pane it
// does nothing.
void CWtcjDlg::OnCancelOrder()
{
    const CWtInfo* order = SelectedOrder();
    if (CTrustDlg* pane = OrderPane(); pane != nullptr && order != nullptr)
        pane->CancelOrder(*order);
}

void CWtcjDlg::OnChangeOrder()
{
    const CWtInfo* order = SelectedOrder();
    if (CTrustDlg* pane = OrderPane(); pane != nullptr && order != nullptr)
        pane->LoadOrderForChange(*order);
}

void CWtcjDlg::OnDblClkOrders(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // An order without fills is cancelled from here; a filled one is the order pane's to show.
    const CWtInfo* order = SelectedOrder();
    // The filled quantity is text, and strtol reads an empty or non-numeric one as 0. So "" and
    // "0" lead to a cancel, while "3" does nothing here.
    if (order != nullptr && std::strtol(order->Cjsl.c_str(), nullptr, 10) <= 0)
        OnCancelOrder();
}
