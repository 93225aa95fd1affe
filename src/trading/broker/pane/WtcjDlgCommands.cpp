// The orders-and-fills pane's commands: cancelling and changing orders through the order pane,
// cancelling every working order, asking the day's orders again, the views and the layouts.
#include <cstdlib>
#include <span>

#include "app/WindowRegistry.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/Clock.h"
#include "platform/ui/ControlBar.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/VirtualKeys.h"
#include "res/WtcjPaneRes.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/broker/pane/WtcjDlg.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustTexts.h"

namespace {

// Turns clicks, double clicks and keys in the pane into order requests, and switches the pane
// between two lists and one. Cancelling or changing a single order runs from the selection through
// LoadSelectedOrder, which filters by the current view, to the order pane. Refreshing and
// cancelling everything bypass that pane and use the account's link once LiveLink has checked it.
// Handlers that depend on the view call UpdateData(TRUE) first, because the view numbers lag
// behind the buttons until then. A layout change runs from OnRDblClkList through OnSize to
// DockAgain, guided by m_nLayout and m_savedRect.
struct tagTOOL_PLACE {
    int id;
    int left;
    int right;
};

// Left to right, top 2, bottom 25.
constexpr tagTOOL_PLACE kOrderRow[] = {{IDC_WTCJ_ORDERS_ALL, 30, 75},  {IDC_WTCJ_ORDERS_WORKING, 77, 122},
                                       {IDC_WTCJ_ORDERS_DONE, 124, 184}, {IDC_WTCJ_CANCEL, 194, 274},
                                       {IDC_WTCJ_CHANGE, 276, 356},     {IDC_WTCJ_CANCEL_ALL, 358, 438},
                                       {IDC_WTCJ_REFRESH, 440, 520}};
constexpr tagTOOL_PLACE kFillRow[] = {
    {IDC_WTCJ_FILLS_ALL, 30, 75}, {IDC_WTCJ_FILLS_BY_ORDER, 77, 207}, {IDC_WTCJ_FILLS_BY_PRICE, 209, 309}};

// Lots are held as text; strtol stops at the first character that is no digit, so empty text
// counts as 0 lots and "3.0" as 3.
int LotsOf(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

// A zero byte would put a NUL into the request, so it goes out as "0"; '1' stays "1".
std::string Letter(char c)
{
    return std::string(1, c == '\0' ? '0' : c);
}

std::span<const tagTOOL_PLACE> ToolRow(int nLayout)
{
    return nLayout == CWtcjDlg::kLayoutOrders ? std::span<const tagTOOL_PLACE>(kOrderRow) : kFillRow;
}

std::string Today()
{
    return std::to_string(TimeToDateInt(Time32Now(), 1));
}

bool IsCancellableState(int state)
{
    return state == 'a' || state == 'p' || state == 'n';
}

}  // namespace

const CWtInfo* CWtcjDlg::SelectedOrder() const
{
    // Without a list window or a selection the row is -1, so both cases take the same way through
    // OrderAt.
    const int row = m_lstOrders.GetSafeHwnd() != nullptr ? m_lstOrders.GetNextItem(-1, LVNI_SELECTED) : -1;
    return OrderAt(row);
}

CTrustDlg* CWtcjDlg::OrderPane()
{
    return dynamic_cast<CTrustDlg*>(CWindowRegistry::GetMadeFramePane(EFramePane::orders));
}

// Null tells the caller to do nothing; a refusal that needs explaining has already shown its box.
// Callers copy the order before passing it on, so the order pane does not depend on the account's
// list staying unchanged during the call.
const CWtInfo* CWtcjDlg::LoadSelectedOrder()
{
    UpdateData(TRUE);
    const CWtInfo* order = SelectedOrder();
    switch (m_nOrderView) {
    case kOrdersAll:
        if (order == nullptr)
            return nullptr;
        // The lots are compared as text: "5" ordered and "5" filled is complete, while "5" and "3"
        // goes on to the state check.
        if (order->Wtsl == order->Cjsl) {
            AfxMessageBox("委託已經全部成交", MB_OK | MB_ICONWARNING);
            return nullptr;
        }
        if (!IsCancellableState(order->Stat)) {
            AfxMessageBox("本委託不可撤,委託當前狀態為:" + GetOrderStateText(order->Stat),
                          MB_OK | MB_ICONWARNING);
            return nullptr;
        }
        break;
    case kOrdersWorking:
        if (order == nullptr) {
            AfxMessageBox("系統錯誤,下標越界", MB_OK | MB_ICONERROR);
            return nullptr;
        }
        break;
    default:
        AfxMessageBox("請選擇未成交的委託進行撤單", MB_OK | MB_ICONWARNING);
        return nullptr;
    }
    return order;
}

void CWtcjDlg::OnCancelOrder()
{
    CTrustDlg* pane = OrderPane();
    if (const CWtInfo* order = pane != nullptr ? LoadSelectedOrder() : nullptr)
        pane->CancelOrder(CWtInfo(*order));
}

void CWtcjDlg::OnChangeOrder()
{
    CTrustDlg* pane = OrderPane();
    if (const CWtInfo* order = pane != nullptr ? LoadSelectedOrder() : nullptr)
        pane->LoadOrderForChange(CWtInfo(*order));
}

void CWtcjDlg::OnDblClkOrders(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    UpdateData(TRUE);
    // A filled order (or any finished one) is the order pane's to show; the rest are cancelled.
    const CWtInfo* order = nullptr;
    if (m_nOrderView == kOrdersAll) {
        order = SelectedOrder();
        // One filled lot is enough for the form: 5 ordered with 3 filled is loaded, while 0 filled
        // becomes null and falls through to OnCancelOrder.
        if (order != nullptr && LotsOf(order->Cjsl) <= 0)
            order = nullptr;
    } else if (m_nOrderView == kOrdersDone) {
        order = SelectedOrder();
    }
    CTrustDlg* pane = OrderPane();
    if (order != nullptr && pane != nullptr)
        pane->LoadOrderIntoForm(CWtInfo(*order));
    else if (order == nullptr)
        OnCancelOrder();
}

void CWtcjDlg::OnDblClkFills(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const int row = m_lstFills.GetNextItem(-1, LVNI_SELECTED);
    const CCjInfo* fill = FillAt(row);
    if (CTrustDlg* pane = OrderPane(); pane != nullptr && fill != nullptr)
        pane->LoadFillIntoForm(CCjInfo(*fill));
}

COrderSocket* CWtcjDlg::LiveLink() const
{
    return CheckOrderLink(m_nAccount, true) != 0 ? GetOrderLink(m_nAccount) : nullptr;
}

void CWtcjDlg::OnUpdateOrders()
{
    if (COrderSocket* link = LiveLink())
        link->QueryOrders(Today(), Today());
}

void CWtcjDlg::OnCancelAll()
{
    COrderSocket* link = LiveLink();
    const CTrustAccount* account = Account();
    if (link == nullptr || account == nullptr)
        return;
    // Copies: the answers may rearrange the account's lists while the cancels go out.
    std::vector<CWtInfo> working;
    // Takes the working orders whatever the view or the selection. An order of 5 lots with 3
    // filled is sent with 5 as its lots and 2 as the remainder.
    for (const CWtInfo* order : account->workingOrders)
        working.push_back(*order);
    for (const CWtInfo& order : working)
        link->CancelOrder({order.Jysdm, order.Label, Letter(order.BS), Letter(order.OpenClose), "0", order.Wtsl,
                           order.Wtjg, order.Htxh, std::to_string(LotsOf(order.Wtsl) - LotsOf(order.Cjsl)),
                           order.SysNo, order.XW},
                          false);
}

void CWtcjDlg::OnClosePane()
{
    ShowPane(FALSE, FALSE, FALSE);
}

void CWtcjDlg::OnOrderView(UINT)
{
    // Kept before UpdateData overwrites it, so that clicking the view already chosen does not
    // refresh the list.
    const int before = m_nOrderView;
    UpdateData(TRUE);
    if (m_nOrderView != before)
        RefreshOrderList();
}

void CWtcjDlg::OnFillView(UINT)
{
    const int before = m_nFillView;
    UpdateData(TRUE);
    if (m_nFillView != before)
        RefreshFillList();
}

// ---- Layouts

void CWtcjDlg::ShowToolRow(int nLayout)
{
    for (const tagTOOL_PLACE& place : ToolRow(nLayout))
        if (CWnd* item = GetItem(place.id))
            item->ShowWindow(SW_SHOW);
    if (CWnd* close = GetItem(IDC_WTCJ_CLOSE))
        close->ShowWindow(SW_SHOW);
}

void CWtcjDlg::PlaceToolRow(int nLayout, int cx)
{
    for (const tagTOOL_PLACE& place : ToolRow(nLayout))
        if (CWnd* item = GetItem(place.id))
            item->MoveWindow(place.left, 2, place.right - place.left, 23);
    // The button follows the right edge with a margin of 2: at cx 600 it spans 582 to 598.
    if (CWnd* close = GetItem(IDC_WTCJ_CLOSE))
        close->MoveWindow(cx - 18, 3, 16, 16);
}

void CWtcjDlg::OnRDblClkList(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    CRect client;
    GetClientRect(&client);
    if (m_nLayout == kLayoutBoth) {
        // Must be taken before the layout changes, since DockAgain gives this height back when
        // both lists return.
        GetWindowRect(&m_savedRect);
        const bool orders = pNMHDR->idFrom == IDC_WTCJ_ORDERS;
        m_nLayout = orders ? kLayoutOrders : kLayoutFills;
        ShowToolRow(m_nLayout);
        (orders ? m_lstFills : m_lstOrders).ShowWindow(SW_HIDE);
    } else {
        HideToolRows();
        m_lstOrders.ShowWindow(SW_SHOW);
        m_lstFills.ShowWindow(SW_SHOW);
        m_nLayout = kLayoutBoth;
    }
    OnSize(0, client.Width(), client.Height());
    DockAgain();
    Invalidate();
}

void CWtcjDlg::DockAgain()
{
    CRect client;
    GetClientRect(&client);
    // With both lists, a saved height of 0 means that none was taken yet, and the height is left
    // alone. A single list only makes the pane taller, never shorter.
    if (m_nLayout == kLayoutBoth) {
        DockToFrameWindow(CBRS_ALIGN_BOTTOM);
        if (m_savedRect.Height() > 0)
            SetPaneHeight(m_savedRect.Height());
    } else if (client.Height() < kSingleListHeight) {
        DockToFrameWindow(CBRS_ALIGN_BOTTOM);
        SetPaneHeight(kSingleListHeight);
    }
}

bool CWtcjDlg::InSplitter(CPoint point) const
{
    CRect client;
    GetClientRect(&client);
    // A band of five pixels around the middle: at width 800 it covers x 398 to 402.
    return m_nLayout == kLayoutBoth && point.x >= client.Width() / 2 - 2 && point.x <= client.Width() / 2 + 2;
}

BOOL CWtcjDlg::PreTranslateBodyMessage(MSG* pMsg)
{
    // Stands before the window test, so F5 also works while a list inside the pane has the focus.
    // TRUE ends the message here.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F5) {
        OnUpdateOrders();
        return TRUE;
    }
    if (pMsg->hwnd != GetBody().GetSafeHwnd())
        return FALSE;
    // Going through short keeps the sign of coordinates left of or above the body, which would
    // otherwise turn into large positive numbers.
    const CPoint point(static_cast<short>(LOWORD(pMsg->lParam)), static_cast<short>(HIWORD(pMsg->lParam)));
    if (pMsg->message == WM_MOUSEMOVE) {
        m_nSplitterHover = InSplitter(point) ? 1 : 0;
        if (m_nSplitterHover != 0)
            SetCursor(LoadCursor(nullptr, IDC_SIZEWE));
    } else if (pMsg->message == WM_LBUTTONUP && InSplitter(point))
        OnClosePane();
    return FALSE;
}
