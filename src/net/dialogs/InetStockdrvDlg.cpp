// CInetStockdrvDlg: the window, its controls and the security tree; the requests are in
// InetStockdrvRequests.cpp, the timers and reconnects in InetStockdrvTimers.cpp.
#include "net/dialogs/InetStockdrvDlg.h"

#include <cstring>
#include <string>

#include "foundation/ProgramObject.h"
#include "net/GetHqData.h"
#include "net/InetMessages.h"
#include "net/dialogs/InetConnectSheet.h"
#include "net/dialogs/InetConnections.h"
#include "net/dialogs/InetDataServer.h"
#include "platform/base/CodePage.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/CursorApi.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/ShellNotifyIcon.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"
#include "quotedriver/DriverLinkHost.h"
#include "res/InetDialogRes.h"

namespace {

// The order is that of the groups in the server's list head; AddGroupRoot uses the same number for
// both.
constexpr const char* kGroupNames[] = {"指數", "A股", "B股", "其它"};
constexpr int kGroups = 4;
constexpr UINT kSysMinimize = 0xF020;
constexpr UINT kSysClose = 0xF060;
constexpr UINT kProgramIcon = 124;
constexpr UINT kTrayIconId = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CInetStockdrvDlg, CModelessDialog)
    ON_BN_CLICKED(IDC_INET_UPDATE_QUOTES, OnUpdateQuotes)
    ON_COMMAND_RANGE(IDC_INET_UPDATE_QUOTES + 1, IDC_INET_UPDATE_QUOTES + 5, OnSupplement)
    ON_BN_CLICKED(IDC_INET_NEWS, OnNews)
    ON_BN_CLICKED(IDC_INET_SWITCH_SOURCE, OnSwitchSource)
    ON_NOTIFY(NM_CLICK, IDC_INET_STOCK_TREE, OnTreeClick)
    ON_NOTIFY(NM_RCLICK, IDC_INET_STOCK_TREE, OnTreeRightClick)
    ON_WM_SETCURSOR()
    ON_WM_TIMER()
    ON_WM_CLOSE()
    ON_MESSAGE(WM_INET_LOGGED_IN, OnLoggedIn)
    ON_MESSAGE(WM_INET_DATA_READY, OnDataReady)
    ON_MESSAGE(WM_QUOTE_SERVER_FAILED, OnSocketFailed)
    ON_MESSAGE(WM_INET_SEND_FAILED, OnSocketFailed)
    ON_MESSAGE(WM_INET_SOCKET_CLOSED, OnSocketFailed)
    ON_MESSAGE(kTrayMessage, OnTrayNotify)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CInetStockdrvDlg::CInetStockdrvDlg(HWND hReceiverWnd, UINT nReceiverMsg, CDriverLinkHost* pHost)
    : CModelessDialog(IDD_INET_RECEIVER, kNotifyMessage, nullptr),
      m_hReceiverWnd(hReceiverWnd),
      m_nReceiverMsg(nReceiverMsg),
      m_pHost(pHost)
{
    // The counters live in the shared connections object and outlast a receiver, so a new one
    // starts them at zero.
    TheInetConnections().nRequestReconnects = 0;
    TheInetConnections().nQuoteReconnects = 0;
}

CInetStockdrvDlg::~CInetStockdrvDlg()
{
    // Cleared just when it is still this window, so that a receiver registered since then stays.
    // The comparison needs m_hWnd and so comes before DestroyModeless.
    if (TheHqData().GetReceiverWnd() == m_hWnd)
        TheHqData().SetReceiverWnd(nullptr);
    TheHqData().SetWritableHandler({});
    // The window is destroyed here and not left to the base destructor: messages still reach this
    // class's handlers now, so OnDestroy can remove the tray icon.
    DestroyModeless();
}

void CInetStockdrvDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INET_UPDATE_QUOTES, m_btnUpdate);
    // Button i has the id IDC_INET_UPDATE_QUOTES + 1 + i, the run of ids that the command range in
    // the message map sends to OnSupplement.
    for (int i = 0; i < static_cast<int>(m_btnSupplement.size()); ++i)
        DDX_Control(pDX, IDC_INET_UPDATE_QUOTES + 1 + i, m_btnSupplement[static_cast<std::size_t>(i)]);
    DDX_Control(pDX, IDC_INET_NEWS, m_btnNews);
    DDX_Control(pDX, IDC_INET_SWITCH_SOURCE, m_btnSwitch);
    DDX_Control(pDX, IDC_INET_STOCK_TREE, m_tree);
    DDX_Control(pDX, IDC_INET_PROGRESS, m_progress);
    DDX_Text(pDX, IDC_INET_DAY_BARS, m_nDayBars);
    // The limits work both ways of the exchange: day bars 2 to 5000, five-minute bars 48 to 9600.
    DDV_MinMaxUInt(pDX, m_nDayBars, 2, 5000);
    DDX_Text(pDX, IDC_INET_FIVE_MINUTE_BARS, m_nFiveMinuteBars);
    DDV_MinMaxUInt(pDX, m_nFiveMinuteBars, 48, 9600);
}

BOOL CInetStockdrvDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    m_progress.SetStep(1);
    TheHqData().SetReceiverWnd(m_hWnd);
    // A write notice shows the link works again: its reconnects start over.
    TheHqData().SetWritableHandler([](const CClientSocket& socket) {
        // The socket's writer tells which of the two counters to clear, so a working quote
        // connection does not reset the count of a failing request connection.
        TheInetConnections().Reconnects(socket.GetWriter().IsQuoteConnection() != FALSE) = 0;
    });
    const HICON icon = ::LoadIcon(nullptr, kProgramIcon);
    SetIcon(icon, TRUE);
    AddTrayIcon();
    return TRUE;
}

// Shows the window's caption as the icon's tip, cut to the size of the tip field. The window
// handle and kTrayIconId together name the icon, and OnDestroy has to give the same pair to delete
// it.
void CInetStockdrvDlg::AddTrayIcon()
{
    NOTIFYICONDATA data;
    data.hWnd = m_hWnd;
    data.uID = kTrayIconId;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = kTrayMessage;
    data.hIcon = ::LoadIcon(nullptr, kProgramIcon);
    std::string caption;
    GetWindowText(caption);
    std::strncpy(data.szTip, caption.c_str(), sizeof data.szTip - 1);
    m_bTrayIcon = Shell_NotifyIcon(NIM_ADD, &data);
}

void CInetStockdrvDlg::OnDestroy()
{
    // Set from the result of NIM_ADD, so an icon that was not added is not deleted.
    if (m_bTrayIcon) {
        NOTIFYICONDATA data;
        data.hWnd = m_hWnd;
        data.uID = kTrayIconId;
        Shell_NotifyIcon(NIM_DELETE, &data);
        m_bTrayIcon = FALSE;
    }
    Default();
}

// The shell passes the mouse message in lParam. The menu is a local object and its popup belongs
// to it, so both last for this one call; other mouse messages load it and do nothing more.
LRESULT CInetStockdrvDlg::OnTrayNotify(WPARAM, LPARAM lParam)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_INET_TRAY_MENU) || menu.GetSubMenu(0) == nullptr)
        return 0;
    CMenu& popup = *menu.GetSubMenu(0);
    if (static_cast<UINT>(lParam) == WM_LBUTTONDBLCLK) {
        // A double click stands for the first entry of the popup.
        SendToMainWnd(popup.GetMenuItemID(0));
    } else if (static_cast<UINT>(lParam) == WM_RBUTTONUP) {
        CPoint point;
        ::GetCursorPos(&point);
        // TPM_RETURNCMD makes the call return the chosen id instead of sending it to this window.
        // Closing the menu without a choice gives 0, which SendToMainWnd drops.
        SendToMainWnd(popup.TrackPopupMenu(TPM_RETURNCMD, point.x, point.y, this));
    }
    return 0;
}

void CInetStockdrvDlg::SendToMainWnd(UINT nCommand)
{
    HWND main = m_pHost ? m_pHost->GetMainWnd() : nullptr;
    // Posted, so the tray handler returns before the main window acts on the command.
    if (nCommand != 0 && main != nullptr)
        ::PostMessage(main, WM_COMMAND, nCommand, 0);
}

// Window managers keep windows on the screen: hidden as well.
void CInetStockdrvDlg::HideOffScreen()
{
    CRect rect;
    GetWindowRect(&rect);
    // A window of 400 by 300 moves to -400, -300, which puts its lower right corner at 0, 0. The
    // size stays, so CenterOnScreen can bring it back as it was.
    MoveWindow(-rect.Width(), -rect.Height(), rect.Width(), rect.Height());
    ShowWindow(SW_HIDE);
}

void CInetStockdrvDlg::CenterOnScreen()
{
    CRect rect;
    GetWindowRect(&rect);
    // On a screen 1920 wide a window of 400 gets x = 760.
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - rect.Width()) / 2;
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - rect.Height()) / 2;
    MoveWindow(x, y, rect.Width(), rect.Height());
}

// Escape and Cancel: off the screen, the main frame takes the focus again.
void CInetStockdrvDlg::OnCancel()
{
    // The window is hidden and not destroyed, so it goes on receiving socket messages and timers.
    HideOffScreen();
    if (CWnd* main = CWnd::FromHandle(m_pHost ? m_pHost->GetMainWnd() : nullptr))
        main->SetFocus();
}

void CInetStockdrvDlg::OnClose()
{
    HideOffScreen();
}

LRESULT CInetStockdrvDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // System commands end here: minimise and close hide the window, and the others, such as
    // maximise, have no effect.
    if (message != WM_SYSCOMMAND)
        return CModelessDialog::WindowProc(message, wParam, lParam);
    // Windows uses the low four bits of the command itself: 0xF063 must be masked to 0xF060 to be
    // known as close.
    const UINT command = static_cast<UINT>(wParam) & 0xFFF0;
    if (command == kSysMinimize || command == kSysClose)
        HideOffScreen();
    return 0;
}

void CInetStockdrvDlg::ArmTimer(UINT_PTR nIDEvent, UINT nElapse)
{
    SetTimer(nIDEvent, nElapse, nullptr);
}

void CInetStockdrvDlg::DisarmTimer(UINT_PTR nIDEvent)
{
    KillTimer(nIDEvent);
}

void CInetStockdrvDlg::OnSwitchSource()
{
    CInetDataServer* server = CProgramObject<CInetDataServer>::Get();
    if (server == nullptr)
        return;
    // A local copy of the host's mode, passed to the sheet by reference; it has to outlive the
    // sheet and so is declared before it.
    int nStockDrvType = m_pHost ? m_pHost->GetDriverMode() : 0;
    CInetConnectSheet sheet("行情接收系統", *server, nStockDrvType, this);
    // Set before DoModal, so the page has it when it is first shown.
    sheet.m_pageOption.m_bFromReceiver = TRUE;
    if (sheet.DoModal() == IDOK && m_pHost)
        m_pHost->StartReceiving();
}

// The tree has ticked the box by now: its children follow it.
void CInetStockdrvDlg::OnTreeClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CPoint point;
    ::GetCursorPos(&point);
    m_tree.ScreenToClient(&point);
    UINT flags = 0;
    const HTREEITEM hItem = m_tree.HitTest(point, &flags);
    // A click on the label or beside an item leaves the ticks of its children alone.
    if (hItem == nullptr || (flags & TVHT_ONITEMSTATEICON) == 0)
        return;
    const BOOL checked = m_tree.GetCheck(hItem);
    // One level is enough: securities hang directly under their group's root, and for a security
    // the loop does not run.
    for (HTREEITEM child = m_tree.GetChildItem(hItem); child != nullptr; child = m_tree.GetNextSiblingItem(child))
        m_tree.SetCheck(child, checked);
}

void CInetStockdrvDlg::OnTreeRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CPoint point;
    ::GetCursorPos(&point);
    m_tree.ScreenToClient(&point);
    UINT flags = 0;
    const HTREEITEM hItem = m_tree.HitTest(point, &flags);
    // A right click does not by itself move a tree control's selection, so it is moved here, for a
    // hit on the label alone.
    if (hItem != nullptr && (flags & TVHT_ONITEMLABEL) != 0)
        m_tree.SelectItem(hItem);
}

BOOL CInetStockdrvDlg::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd == &m_tree) {
        CPoint point;
        ::GetCursorPos(&point);
        m_tree.ScreenToClient(&point);
        UINT flags = 0;
        if (m_tree.HitTest(point, &flags) != nullptr && (flags & TVHT_ONITEMSTATEICON) != 0) {
            ::SetCursor(::LoadCursor(nullptr, IDC_INET_CHECK_CURSOR));
            // TRUE ends the handling; passing the message on would let the default put its own
            // cursor back.
            return TRUE;
        }
    }
    return CModelessDialog::OnSetCursor(pWnd, nHitTest, message);
}

// Starts the quote sweep afresh after a login: the tree is emptied and rebuilt with everything
// ticked, so earlier ticks are lost. Without a request socket or a list head it stays empty and
// the total stays 0.
LRESULT CInetStockdrvDlg::OnLoggedIn(WPARAM, LPARAM)
{
    m_tree.SetRedraw(FALSE);
    m_tree.DeleteAllItems();
    m_tree.SetRedraw(TRUE);
    // Must be zero before BuildTree, which adds up the group counts in it.
    m_nTotal = 0;
    m_nNextIndex = 0;
    m_bSweepComplete = FALSE;
    CGetHqData& data = TheHqData();
    if (TheInetConnections().pRequestSocket)
        if (const tagInetListHead* head = data.GetListHead())
            BuildTree(*head);
    m_nInterfaceType = CurrentInetServer().login.nInterfaceType;
    data.SetAmountsFromServer(m_nInterfaceType != 0);
    // Needs the total from BuildTree. For interface type 0 a batch is 100 securities; for the
    // others it is the whole list, and that batch is sent at once.
    m_nBatchSize = m_nInterfaceType != 0 ? m_nTotal : 100;
    if (m_nInterfaceType != 0)
        SendQuoteBatch();
    return 0;
}

// Both markets share one record list, Shenzhen first, while the head counts positions within a
// market. With Shenzhen groups of 10, 500, 50 and 40 the offset is 600, so a Shanghai group with
// wFirst 20 starts at record 620.
void CInetStockdrvDlg::BuildTree(const tagInetListHead& head)
{
    m_nShanghaiOffset = 0;
    for (const tagInetGroup& group : head.sz.groups)
        m_nShanghaiOffset += group.wCount;
    for (int g = 0; g < kGroups; ++g)
        AddGroupRoot("深圳", g, head.sz.groups[g].wFirst, head.sz.groups[g].wCount);
    for (int g = 0; g < kGroups; ++g)
        AddGroupRoot("上海", g, m_nShanghaiOffset + head.sh.groups[g].wFirst, head.sh.groups[g].wCount);
}

// Item data: a security's list index + 1; 0 for a root.
void CInetStockdrvDlg::AddGroupRoot(const char* szMarket, int nGroup, int nFirst, int nCount)
{
    // Adds the count the head promises, even when fewer records are there; the loop below stops at
    // the end of the records.
    m_nTotal += nCount;
    const HTREEITEM root = m_tree.InsertItem((std::string(szMarket) + kGroupNames[nGroup]).c_str());
    m_tree.SetItemData(root, 0);
    m_tree.SetCheck(root, TRUE);
    const CGetHqData& data = TheHqData();
    const tagInetListRecord* records = data.GetListRecords();
    for (int i = nFirst; i < nFirst + nCount && i < data.GetListCount(); ++i) {
        const tagInetListRecord& r = records[i];
        // The code fills its field without a closing zero, so its length is given.
        const std::string label = std::string(r.item.szCode, sizeof r.item.szCode) + " " +
                                  ReadCp950Field(r.szName, sizeof r.szName) + " " +
                                  ReadCp950Field(r.szShortText, sizeof r.szShortText);
        const HTREEITEM child = m_tree.InsertItem(label.c_str(), root);
        m_tree.SetItemData(child, static_cast<DWORD_PTR>(i) + 1);
        m_tree.SetCheck(child, TRUE);
    }
}

// Walks the tree from top to bottom without recursion: null gives the first root, then come an
// item's children, then its next sibling. After the last security of a group the climb to the
// parent finds the next group's root; after the last group the result is null.
HTREEITEM CInetStockdrvDlg::NextTreeItem(HTREEITEM hItem) const
{
    if (hItem == nullptr)
        return m_tree.GetRootItem();
    if (HTREEITEM child = m_tree.GetChildItem(hItem))
        return child;
    for (HTREEITEM at = hItem; at != nullptr; at = m_tree.GetParentItem(at))
        if (HTREEITEM next = m_tree.GetNextSiblingItem(at))
            return next;
    return nullptr;
}

const tagInetStockItem* CInetStockdrvDlg::ItemOf(HTREEITEM hItem) const
{
    const auto data = m_tree.GetItemData(hItem);
    const CGetHqData& hq = TheHqData();
    // The tree can be older than the record list, so an index beyond the present list gives null,
    // as a root does.
    if (data == 0 || static_cast<int>(data) > hq.GetListCount())
        return nullptr;
    // Takes back the 1 added in AddGroupRoot: item data 1 is record 0. The pointer goes into the
    // list itself and must not be kept past a new list.
    return &hq.GetListRecords()[data - 1].item;
}

int CInetStockdrvDlg::CountTicked() const
{
    int count = 0;
    // The root of an empty group has no children and would pass for a security by that test alone;
    // ItemOf gives null for it and keeps it out of the count.
    for (HTREEITEM h = NextTreeItem(nullptr); h != nullptr; h = NextTreeItem(h))
        if (!m_tree.ItemHasChildren(h) && ItemOf(h) != nullptr && m_tree.GetCheck(h))
            ++count;
    return count;
}
