/*
 * Runs the order pane: sets up its controls, moves values between form and members, and hands work
 * to the trading data, the order links and the automatic-order executor. OnCreate makes what the
 * window needs at once and posts WM_PANE_INIT; OnInitPane then binds the controls and registers
 * the pane with its outside callers, and OnDestroy takes those registrations back. The chosen
 * account slot is shared state that SetCurAccount passes on to the trading data and the
 * orders-and-fills pane. Automatic orders arrive as messages, go through m_executor and come back
 * to SendOrder, whose slot SetAutoOrderPending uses next.
 */
#include "trading/broker/pane/TrustDlg.h"

#include <algorithm>

#include <pugixml.hpp>

#include "alerts/AutoTradeOrderPane.h"
#include "app/AppIni.h"
#include "app/MsgBar.h"
#include "BaseObject/StkMessages.h"
#include "app/shell/ShowMyMsgBox.h"
#include "app/WindowRegistry.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "foundation/SetAsideFile.h"
#include "platform/base/File.h"
#include "platform/base/PathMap.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/RegistryStore.h"
#include "platform/sys/Shell.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "res/FrameRes.h"
#include "res/TrustPaneRes.h"
#include "res/WidgetDialogRes.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"
#include "trading/broker/pane/PaneVisibility.h"
#include "trading/broker/pane/WtcjDlg.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TcQuoteHook.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustMessages.h"

IMPLEMENT_DYNAMIC(CTrustDlg, CPaneDialog)

namespace {

// The radios are recoloured together with their group box, since each paints its own background
// and would otherwise keep the old colour inside it.
void ColorGroup(CMyBox& box, std::initializer_list<CColorRadio*> radios, COLORREF crBack)
{
    box.SetBkColor(crBack);
    box.Invalidate();
    for (CColorRadio* radio : radios) {
        radio->SetBkColor(crBack);
        radio->Invalidate();
    }
}

}  // namespace

// The contracts, positions, commands and funds lists share OnGetDispInfo, while each box list has
// a handler of its own. The account range covers the three consecutive ids that
// CreateAccountButtons gives out, so a change in the number of buttons has to be made in both
// places.
BEGIN_MESSAGE_MAP(CTrustDlg, CPaneDialog)
    ON_WM_CREATE()
    ON_MESSAGE(WM_PANE_INIT, OnInitPane)
    ON_WM_TIMER()
    ON_MESSAGE(WM_SIZING, OnSizing)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_TRUST_LINK_CLOSED, OnLinkClosed)
    ON_MESSAGE(WM_TRUST_FUTURES_TAB, OnShowFuturesTab)
    ON_MESSAGE(WM_TRUST_RELOGIN, OnTrustRelogin)
    ON_MESSAGE(WM_AUTOTRADE_ORDER, OnAutoTradeOrder)
    ON_MESSAGE(WM_AUTOTRADE_RUN, OnAutoTradeRun)
    ON_MESSAGE(WM_TRUST_LOTS, OnTrustLots)
    ON_MESSAGE(WM_TC_TRIGGERED, OnTcTriggered)
    ON_MESSAGE(WM_TC_LIST_CHANGED, OnTcListChanged)
    ON_NOTIFY(TCN_SELCHANGE, IDC_TRUST_KIND_TAB, OnSelchangeKindTab)
    ON_NOTIFY(NM_DBLCLK, IDC_TRUST_POSITIONS, OnPositionDblClk)
    ON_NOTIFY(NM_RCLICK, IDC_TRUST_COMMANDS, OnCommandRClick)
    ON_BN_CLICKED(IDC_TRUST_SEND, OnSend)
    ON_BN_CLICKED(IDC_TRUST_MARKET, OnMarketPrice)
    ON_BN_CLICKED(IDC_TRUST_COND_ADD, OnAddCommand)
    ON_COMMAND(ID_TRUST_COMMAND_REMOVE, OnCommandRemove)
    ON_COMMAND(ID_TRUST_COMMAND_ACTIVATE, OnCommandActivate)
    ON_COMMAND(ID_TRUST_COMMAND_PAUSE, OnCommandPause)
    ON_COMMAND(ID_TRUST_LOG_OFF, OnLogOff)
    ON_COMMAND(ID_TRUST_COMMAND_MODIFY, OnModifyCommand)
    ON_COMMAND(ID_TRUST_ONE_KEY_REMOVE, OnRemoveChecked)
    ON_COMMAND(ID_TRUST_ADD_STOPS, OnAddStopCommands)
    ON_COMMAND(ID_TRUST_POSITION_CHART, OnPositionChart)
    ON_BN_CLICKED(IDC_TRUST_PRE_ORDER, OnPreOrder)
    ON_BN_CLICKED(IDC_TRUST_BOX_SEND_CHECKED, OnSendChecked)
    ON_BN_CLICKED(IDC_TRUST_BOX_SEND_BOX, OnSendBox)
    ON_BN_CLICKED(IDC_TRUST_BOX_REMOVE_CHECKED, OnRemoveChecked)
    ON_BN_CLICKED(IDC_TRUST_BOX_CLEAR, OnClearBox)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TRUST_USER_BOX, OnBoxGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TRUST_ONE_KEY_BOX, OnOneKeyGetDispInfo)
    ON_NOTIFY(NM_CLICK, IDC_TRUST_USER_BOX, OnBoxClick)
    ON_NOTIFY(NM_RCLICK, IDC_TRUST_ONE_KEY_BOX, OnOneKeyRClick)
    ON_NOTIFY(NM_RCLICK, IDC_TRUST_POSITIONS, OnPositionRClick)
    ON_NOTIFY(TCN_SELCHANGE, IDC_TRUST_BOX_TAB, OnSelchangeBoxTab)
    ON_WM_CONTEXTMENU()
    ON_BN_CLICKED(IDC_TRUST_REFRESH, OnRefresh)
    ON_BN_CLICKED(IDC_TRUST_SPLIT, OnSplitOrder)
    ON_BN_CLICKED(IDC_TRUST_HISTORY, OnHistory)
    ON_NOTIFY(NM_DBLCLK, IDC_TRUST_CONTRACTS, OnDblclkContract)
    ON_MESSAGE(WM_TRUST_STATEMENT, OnTrustStatement)
    ON_MESSAGE(WM_TRUST_STATEMENT_TEXT, OnShowStatement)
    ON_MESSAGE(WM_STK_DATA_CHANGED, OnStkDataChanged)
    ON_BN_CLICKED(IDC_TRUST_BUY, OnSideChanged)
    ON_BN_CLICKED(IDC_TRUST_SELL, OnSideChanged)
    ON_BN_CLICKED(IDC_TRUST_OPEN, OnOpenCloseChanged)
    ON_BN_CLICKED(IDC_TRUST_CLOSE, OnOpenCloseChanged)
    ON_BN_CLICKED(IDC_TRUST_CLOSE_TODAY, OnOpenCloseChanged)
    ON_BN_CLICKED(IDC_TRUST_REVERSE, OnReverseCheck)
    ON_EN_SETFOCUS(IDC_TRUST_CODE, OnCodeSetFocus)
    ON_EN_KILLFOCUS(IDC_TRUST_CODE, OnCodeKillFocus)
    ON_EN_UPDATE(IDC_TRUST_CODE, OnCodeUpdate)
    ON_EN_KILLFOCUS(IDC_TRUST_PRICE, OnPriceKillFocus)
    ON_EN_CHANGE(IDC_TRUST_ORDER_NO, OnOrderNumberChange)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TRUST_CONTRACTS, OnGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TRUST_POSITIONS, OnGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TRUST_COMMANDS, OnGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TRUST_FUNDS, OnGetDispInfo)
    ON_BN_CLICKED(IDC_TRUST_COLLAPSE, OnToggleCollapse)
    ON_BN_CLICKED(IDC_TRUST_REPORTS, OnReports)
    ON_BN_CLICKED(IDC_TRUST_SETTINGS, OnSettings)
    ON_BN_CLICKED(IDC_TRUST_FORUM, OnForum)
    ON_BN_CLICKED(IDC_TRUST_PRICE_MENU, OnPriceMenu)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_TRUST_ACCOUNT_FIRST, IDC_TRUST_ACCOUNT_FIRST + 2, OnAccountClicked)
    ON_UPDATE_COMMAND_UI_RANGE(0, 0xFFFF, OnUpdateCommands)
END_MESSAGE_MAP()

CTrustDlg::CTrustDlg() : m_nScreenWidth(GetSystemMetrics(SM_CXFULLSCREEN)) {}

CTrustDlg::~CTrustDlg() = default;

BOOL CTrustDlg::CreatePane(CWnd* pFrame)
{
    // The pane starts at its collapsed height and keeps what the frame gives it; shown unless
    // the user hid it before the last close.
    const DWORD style = WS_CHILD | (LoadPaneShown(ID_TRUST_PANE_BAR, true) ? WS_VISIBLE : 0) | CBRS_BOTTOM |
                        CBRS_HIDE_INPLACE | WS_CAPTION;
    return Create(kTrustPaneCaption, pFrame, CSize(kMinSize.cx, kCollapsedHeight), IDD_TRUST_PANE, style,
                  ID_TRUST_PANE_BAR);
}

int CTrustDlg::OnCreate(LPCREATESTRUCT)
{
    // The order matters: the base handler runs first, and the tooltip has to exist before
    // CreateAccountButtons adds tools to it. Returning -1 makes the creation of the window fail.
    if (Default() == -1 || !m_toolTip.Create(this) || !CreateAccountButtons())
        return -1;
    // Posted, not called, so that the set-up runs from the message queue after this handler has
    // returned.
    PostMessage(WM_PANE_INIT);
    m_toolTip.Activate(TRUE);
    // These three timers start with the window; the refresh timer waits for OnInitPane, which
    // first reads its period.
    SetTimer(TIMER_TRUST_QUEUE, kQueueMs, nullptr);
    SetTimer(TIMER_TRUST_WATCHDOG, kWatchdogMs, nullptr);
    SetTimer(TIMER_TRUST_ACCOUNT, kAccountMs, nullptr);
    return m_msgBox.Create(IDD_MYMSGBOX, this) ? 0 : -1;
}

bool CTrustDlg::CreateAccountButtons()
{
    const HICON hIcon = LoadIcon(nullptr, IDI_TRUST_ACCOUNT);
    for (int i = 0; i < 3; ++i) {
        auto button = std::make_unique<CButton>();
        // WS_GROUP on the first button alone puts all three in one radio group, so that checking
        // one account clears the others.
        const DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | BS_PUSHLIKE | BS_ICON | (i == 0 ? WS_GROUP : 0);
        if (!button->Create("", style, CRect(0, 0, 17, 17), &GetBody(), static_cast<UINT>(IDC_TRUST_ACCOUNT_FIRST + i)))
            return false;
        button->SetIcon(hIcon);
        m_toolTip.AddTool(button.get(), "未登入");
        // A button is stored once it has been created; on a failure the local pointer destroys it
        // and OnCreate gives up, so a living pane has all three.
        m_accountButtons[static_cast<size_t>(i)] = std::move(button);
    }
    return true;
}

LRESULT CTrustDlg::OnInitPane(WPARAM, LPARAM)
{
    // A second WM_PANE_INIT changes nothing; running the set-up again would add another link
    // listener and insert the tabs and hedge entries twice.
    if (m_bInitialised)
        return 1;
    m_bInitialised = true;
    // Binds the control members used below and puts the starting values into the form, so it comes
    // before the first use of a list, radio or tab.
    UpdateData(FALSE);
    LoadRefreshPeriod();
    m_balloon.Create(this);
    AddToolTips();
    // Needs the period that LoadRefreshPeriod has just set.
    SetTimer(TIMER_TRUST_REFRESH, m_nRefreshMs, nullptr);
    m_stClient.SetColors(RGB(0, 0, 0), kCloseColor);
    m_stClient.Invalidate();
    m_batchOrder.CreateModeless();
    // Both callbacks hold this pane's pointer; the batch dialog is a member, so it does not
    // outlive the pane.
    m_batchOrder.m_onStart = [this] { StartBatches(); };
    m_batchOrder.m_onCancel = [this] { StopBatches("取消"); };
    if (CTrustData* data = CProgramObject<CTrustData>::Get()) {
        // The login dialog already registered is passed back in, so this call adds the pane and
        // m_trustHis without displacing it.
        data->SetObservers(this, data->GetLoginDialog(), &m_trustHis);
        SetVarietyCount(static_cast<int>(data->GetContracts().size()));
    }
    if (CTcQuoteHook* hook = CProgramObject<CTcQuoteHook>::Get())
        hook->SetPane(GetSafeHwnd());
    // A function is registered instead of a handle, so whoever asks gets the window's handle as it
    // is at that moment.
    SetAutoTradeOrderPane([this] { return GetSafeHwnd(); });
    for (CAdvListCtrl* list : {&m_lstContracts, &m_lstPositions, &m_lstCommands, &m_lstFunds})
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    // The two box lists also get check boxes, which the commands for checked orders work on.
    for (CAdvListCtrl* list : {&m_lstOneKey, &m_lstUserBox})
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP | LVS_EX_CHECKBOXES);
    InsertKindTabs();
    m_boxTabs.Init({}, {});
    FollowOneKeyAccount();
    PlaceTopRow();
    ShowItems({IDC_TRUST_DISCLAIMER, IDC_TRUST_BOX_IMPORT}, false);
    // A drop ends the follow-ups of its own slot, and stops the batch plan if the plan sends on
    // that slot: with a plan on slot 1, losing slot 0 leaves it running. ShowLinkState hears of
    // each change, connected or not. The returned id is what OnDestroy needs to remove the
    // listener.
    m_nLinkListener = AddLinkStateListener([this](bool bConnected, int nSlot) {
        if (!bConnected && nSlot >= 0)
            EndFollowUps(nSlot);
        if (!bConnected && m_batchPlan.bActive && nSlot == m_batchPlan.slot)
            StopBatches("連線中斷");
        ShowLinkState(bConnected, nSlot);
    });
    // The listener is in place before the connection is tried, so a state change reported during
    // the attempt is not missed.
    ShowLinkState(ConnectCurrentLink(), -1);
    if (CWnd* priceMenu = GetItem(IDC_TRUST_PRICE_MENU))
        priceMenu->SetWindowText("");
    // The assignment inside the call keeps m_nCollapseIcon equal to the icon on the button.
    m_btnCollapse.SetIcon(LoadIcon(nullptr, m_nCollapseIcon = IDI_TRUST_EXPAND));
    InsertListColumns();
    LoadAccountCombos();
    OnSelchangeKindTab(nullptr, nullptr);
    CRect client;
    GetClientRect(&client);
    // Called by hand with the present client size, because the set-up itself brings no WM_SIZE and
    // the controls would stay where the template put them.
    OnSize(0, client.Width(), client.Height());
    PlaceStatusRow();
    // The order of the entries is the meaning of m_hedgeIndex, which DDX_CBIndex exchanges: 0 is
    // 投機, 1 is 保值.
    m_cbHedge.ResetContent();
    m_cbHedge.AddString("投機");
    m_cbHedge.AddString("保值");
    m_cbHedge.SetCurSel(0);
    m_cbTradeCode.EnableWindow(FALSE);
    for (CColorRadio* radio : {&m_rdOpen, &m_rdClose, &m_rdCloseToday, &m_rdBuy, &m_rdSell})
        radio->SetTextColor(RGB(0, 0, 0));
    // The form starts on buy and open ("開" checked by the first exchange).
    SetSideColors();
    // Comes after InsertListColumns, which makes the columns these settings apply to.
    for (CAdvListCtrl* list : {&m_lstContracts, &m_lstPositions, &m_lstCommands, &m_lstFunds, &m_lstOneKey, &m_lstUserBox})
        list->LoadColumnSettings();
    // The funds list is a single row, which is why RedrawFunds redraws item 0 alone.
    m_lstFunds.SetItemCount(1);
    return 1;
}

void CTrustDlg::AddToolTips()
{
    m_toolTip.AddTool(GetItem(IDC_TRUST_COND_REST), "不同於直接下至交易所的掛單，在本地掛單無需擔心掛單數量出現在買賣盤中");
    m_toolTip.AddTool(GetItem(IDC_TRUST_REPORTS), "提示:滑鼠右鍵雙擊委託或成交可以令委託或成交最大化");
    m_toolTip.AddTool(GetItem(IDC_TRUST_PRE_ORDER), "添加委託至下單匣");
    // Names what a click will do, not the present state; SetCollapsed changes it together with the
    // icon.
    m_toolTip.AddTool(&m_btnCollapse, "展開");
    m_toolTip.AddTool(&m_linkIcon, "網絡斷開");
}

std::string CTrustDlg::TipText(const CWnd& tool) const
{
    std::string text;
    m_toolTip.GetText(text, &tool);
    return text;
}

int CTrustDlg::ConnectCurrentLink() const
{
    // With no server chosen yet there is nothing to connect to: the login dialog chooses one.
    const CTrustAccount* account = CurrentAccount();
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    const CTrustAccount* first = data != nullptr ? data->GetAccount(0) : nullptr;
    // An address in the current account or in slot 0 is enough. With slot 2 current and empty, a
    // server entered for slot 0 still allows the connection.
    const bool bHasServer = (account != nullptr && !account->addr.empty()) || (first != nullptr && !first->addr.empty());
    // The comparison reduces the link's answer to 1 or 0, which the caller passes on as a
    // connected flag.
    return CheckOrderLink(m_curAccount, bHasServer) != 0;
}

void CTrustDlg::LoadRefreshPeriod()
{
    CTrustOrderSettings settings;
    CBCGPRegImpl registry(CRegistryStore::CurrentUser());
    settings.Load(registry);
    // A stored interval below the minimum is raised to it, so a small or negative value can't
    // become a flood of timer messages or a huge unsigned period.
    m_nRefreshMs = static_cast<UINT>(std::max(settings.RefreshInterval, CTrustOrderSettings::kMinRefreshInterval));
}

void CTrustDlg::LoadAccountCombos()
{
    // System\accounts.xml: /accounts/item with type, account and name; type 0 is a stock account.
    m_cbStockAccounts.ResetContent();
    // Both lists are emptied before the file is read, so a missing or damaged file leaves them
    // empty instead of showing old accounts.
    m_cbFuturesAccounts.ResetContent();
    pugi::xml_document doc;
    const std::string path = MapPath(GetAppDir()) + "/System/" + kAccountsFile;
    // A file that parses but has no root element is treated like one that does not load.
    if (!doc.load_file(path.c_str()) || !doc.document_element()) {
        // One that is there and does not read is told once and kept aside.
        if (CFile::Exists(path))
            SetAsideDamagedFile(path, "交易帳號清單");
        return;
    }
    for (pugi::xml_node item : doc.child("accounts").children("item")) {
        // A missing child reads as empty text; account 123 with name A gives "123 A".
        const std::string text = std::string(item.child_value("account")) + " " + item.child_value("name");
        // An item with no type reads as -1 and so lands in the futures list; 0 alone selects the
        // stock list.
        CComboBox& combo = item.child("type").text().as_int(-1) == 0 ? m_cbStockAccounts : m_cbFuturesAccounts;
        combo.AddString(text.c_str());
    }
    for (CComboBox* combo : {&m_cbStockAccounts, &m_cbFuturesAccounts})
        if (combo->GetCount() > 0)
            combo->SetCurSel(0);
}

void CTrustDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_TRUST_KIND_TAB, m_tabKind);
    DDX_Control(pDX, IDC_TRUST_BOX_TAB, m_tabBox);
    DDX_Control(pDX, IDC_TRUST_CONTRACTS, m_lstContracts);
    DDX_Control(pDX, IDC_TRUST_POSITIONS, m_lstPositions);
    DDX_Control(pDX, IDC_TRUST_COMMANDS, m_lstCommands);
    DDX_Control(pDX, IDC_TRUST_FUNDS, m_lstFunds);
    DDX_Control(pDX, IDC_TRUST_ONE_KEY_BOX, m_lstOneKey);
    DDX_Control(pDX, IDC_TRUST_USER_BOX, m_lstUserBox);
    DDX_Control(pDX, IDC_TRUST_TRADE_CODE, m_cbTradeCode);
    DDX_Control(pDX, IDC_TRUST_HEDGE, m_cbHedge);
    DDX_Control(pDX, IDC_TRUST_STOCK_ACCOUNTS, m_cbStockAccounts);
    DDX_Control(pDX, IDC_TRUST_FUTURES_ACCOUNTS, m_cbFuturesAccounts);
    DDX_Control(pDX, IDC_TRUST_LINK_ICON, m_linkIcon);
    DDX_Control(pDX, IDC_TRUST_COLLAPSE, m_btnCollapse);
    DDX_Control(pDX, IDC_TRUST_CLIENT, m_stClient);
    DDX_Control(pDX, IDC_TRUST_OPEN, m_rdOpen);
    DDX_Control(pDX, IDC_TRUST_CLOSE, m_rdClose);
    DDX_Control(pDX, IDC_TRUST_CLOSE_TODAY, m_rdCloseToday);
    DDX_Control(pDX, IDC_TRUST_BUY, m_rdBuy);
    DDX_Control(pDX, IDC_TRUST_SELL, m_rdSell);
    DDX_Control(pDX, IDC_TRUST_OPEN_CLOSE_GROUP, m_boxOpenClose);
    DDX_Control(pDX, IDC_TRUST_SIDE_GROUP, m_boxSide);
    DDX_Control(pDX, IDC_TRUST_STOP_GROUP, m_boxStop);
    DDX_Control(pDX, IDC_TRUST_REVERSE_GROUP, m_boxReverse);
    // DDX_Radio counts from the first button of the group: 0 is that button, and -1 means that
    // none is checked.
    DDX_Radio(pDX, IDC_TRUST_STOCK_CASH, m_stockKind);
    DDX_Radio(pDX, IDC_TRUST_ROD, m_timeInForce);
    DDX_Radio(pDX, IDC_TRUST_COND_REST, m_condKind);
    DDX_Text(pDX, IDC_TRUST_PRICE, m_price);
    DDX_Text(pDX, IDC_TRUST_STOP_PRICE, m_stopPrice);
    DDX_Text(pDX, IDC_TRUST_PROFIT_PRICE, m_profitPrice);
    DDX_Text(pDX, IDC_TRUST_LOTS, m_lots);
    DDX_Text(pDX, IDC_TRUST_REVERSE_LOTS, m_reverseLots);
    DDX_Text(pDX, IDC_TRUST_COND_TEXT, m_condText);
    DDX_CBString(pDX, IDC_TRUST_TRADE_CODE, m_tradeCode);
    DDX_CBIndex(pDX, IDC_TRUST_HEDGE, m_hedgeIndex);
    // When a field has failed, the side, open/close and account are left as they were, so a
    // rejected form does not switch the account.
    if (pDX->Failed())
        return;
    ExchangeSides(pDX->m_bSaveAndValidate != FALSE);
    ExchangeAccount(pDX->m_bSaveAndValidate != FALSE);
}

// Exchanges the side and open/close radios by hand. m_openClose is the position in kOpenClose: 0
// open, 1 close, 2 close today, and -1 when none is checked.
void CTrustDlg::ExchangeSides(bool bSave)
{
    CDialog& body = GetBody();
    constexpr std::array<int, 3> kOpenClose{IDC_TRUST_OPEN, IDC_TRUST_CLOSE, IDC_TRUST_CLOSE_TODAY};
    if (!bSave) {
        body.CheckRadioButton(IDC_TRUST_BUY, IDC_TRUST_SELL, m_sellFlag == 0 ? IDC_TRUST_BUY : IDC_TRUST_SELL);
        // Each button is set separately, so that -1 clears all three.
        for (size_t i = 0; i < kOpenClose.size(); ++i)
            body.CheckDlgButton(kOpenClose[i], static_cast<int>(i) == m_openClose ? BST_CHECKED : BST_UNCHECKED);
        return;
    }
    // Whatever is not buy reads as sell, so the flag is 0 or 1 after saving.
    m_sellFlag = body.IsDlgButtonChecked(IDC_TRUST_BUY) == BST_CHECKED ? 0 : 1;
    m_openClose = -1;
    // The loop ends at the first checked button, and with none checked m_openClose stays at -1.
    for (size_t i = 0; i < kOpenClose.size() && m_openClose < 0; ++i)
        if (body.IsDlgButtonChecked(kOpenClose[i]) == BST_CHECKED)
            m_openClose = static_cast<int>(i);
    // Colours follow a read of the form; writing to it does not repaint them, so OnInitPane calls
    // SetSideColors itself.
    SetSideColors();
}

void CTrustDlg::SetSideColors()
{
    ColorGroup(m_boxSide, {&m_rdBuy, &m_rdSell}, m_sellFlag == 0 ? kBuyOpenColor : kSellColor);
    constexpr std::array<COLORREF, 3> kOpenCloseColors{kBuyOpenColor, kCloseColor, kSellColor};
    // With -1 the group keeps its last colour, and the table is not indexed out of range. Open
    // shares the buy colour and close today the sell colour.
    if (m_openClose >= 0)
        ColorGroup(m_boxOpenClose, {&m_rdOpen, &m_rdClose, &m_rdCloseToday},
                   kOpenCloseColors[static_cast<size_t>(m_openClose)]);
}

void CTrustDlg::ExchangeAccount(bool bSave)
{
    // The buttons are made in code, not by the dialog template, so an exchange that runs before
    // OnCreate has made them leaves the slot alone. Testing the first is enough, as the window is
    // not created without all three.
    if (!m_accountButtons[0])
        return;
    if (bSave) {
        for (int i = 0; i < 3; ++i) {
            if (m_accountButtons[static_cast<size_t>(i)]->GetCheck() != BST_CHECKED)
                continue;
            SetCurAccount(i);
            return;
        }
        // With no button checked, the current slot stays.
        return;
    }
    // A slot outside 0 to 2 becomes 0 through SetCurAccount, so that the trading data and the
    // other pane hear of the change too.
    if (m_curAccount < 0 || m_curAccount > 2)
        SetCurAccount(0);
    for (int i = 0; i < 3; ++i)
        m_accountButtons[static_cast<size_t>(i)]->SetCheck(i == m_curAccount ? BST_CHECKED : BST_UNCHECKED);
}

void CTrustDlg::SetCurAccount(int nSlot)
{
    // The trading data and the orders-and-fills pane follow the chosen slot.
    m_curAccount = nSlot;
    // Either receiver may be absent; the pane's own slot is set regardless.
    if (CTrustData* data = CProgramObject<CTrustData>::Get())
        data->m_nCurAccount = nSlot;
    if (CWtcjDlg* orders = CProgramObject<CWtcjDlg>::Get())
        orders->SetAccountSlot(nSlot);
}

void CTrustDlg::OnDestroy()
{
    // The style bit is the pane's own state. IsWindowVisible would also be false when a parent
    // window is hidden, and would save a shown pane as hidden.
    SavePaneShown(ID_TRUST_PANE_BAR, (GetStyle() & WS_VISIBLE) != 0);
    // The listener holds this pane's pointer, so it has to go before the pane does.
    RemoveLinkStateListener(m_nLinkListener);
    m_nLinkListener = 0;
    // Child windows still exist while WM_DESTROY is handled, so their columns can be read here;
    // the handle test passes over a list that was not bound.
    for (CAdvListCtrl* list : {&m_lstContracts, &m_lstPositions, &m_lstCommands, &m_lstFunds, &m_lstOneKey, &m_lstUserBox})
        if (list->GetSafeHwnd() != nullptr)
            list->SaveColumnSettings();
    // The observers are cleared if they still point to this pane, so another pane registered since
    // then is left in place. The login dialog stays registered.
    if (CTrustData* data = CProgramObject<CTrustData>::Get(); data != nullptr && data->GetPane() == this)
        data->SetObservers(nullptr, data->GetLoginDialog(), nullptr);
    if (CTcQuoteHook* hook = CProgramObject<CTcQuoteHook>::Get())
        hook->SetPane(nullptr);
    // An empty function takes back the one set in OnInitPane, which captured this pane.
    SetAutoTradeOrderPane({});
    m_wave.Close();
    if (m_balloon.GetSafeHwnd() != nullptr)
        m_balloon.DestroyWindow();
    // The base class handles the message last, after the pane has finished with its windows.
    Default();
}

LRESULT CTrustDlg::OnSizing(WPARAM wParam, LPARAM lParam)
{
    // The dragged edge moves out until the pane is 800 by 100.
    auto* rect = reinterpret_cast<RECT*>(lParam);
    if (rect != nullptr) {
        const bool bLeft = wParam == WMSZ_LEFT || wParam == WMSZ_TOPLEFT || wParam == WMSZ_BOTTOMLEFT;
        const bool bTop = wParam == WMSZ_TOP || wParam == WMSZ_TOPLEFT || wParam == WMSZ_TOPRIGHT;
        // The edge opposite the dragged one stays put. Dragging the left edge to 300 with the
        // right at 1000 leaves 700, so left goes back to 200.
        if (rect->right - rect->left < kMinSize.cx)
            (bLeft ? rect->left = rect->right - kMinSize.cx : rect->right = rect->left + kMinSize.cx);
        if (rect->bottom - rect->top < kMinSize.cy)
            (bTop ? rect->top = rect->bottom - kMinSize.cy : rect->bottom = rect->top + kMinSize.cy);
    }
    // Passes on the same message, so the base class sees the corrected rectangle.
    return Default();
}

void CTrustDlg::SetCollapsed(bool bCollapsed)
{
    m_collapsed = bCollapsed ? 1 : 0;
    SetPaneHeight(bCollapsed ? kCollapsedHeight : kExpandedHeight);
    m_nCollapseIcon = bCollapsed ? IDI_TRUST_EXPAND : IDI_TRUST_FOLD;
    m_toolTip.UpdateTipText(bCollapsed ? "展開" : "折疊", &m_btnCollapse);
    m_btnCollapse.SetIcon(LoadIcon(nullptr, m_nCollapseIcon));
    // Collapsing hides the box and condition controls for each form, but expanding brings them
    // back for the futures form alone; other kinds stay without them.
    if (bCollapsed) {
        HideBoxControls();
        HideCondControls();
    } else if (GetCurKind() == kKindFutures) {
        ShowBoxControls();
        ShowCondControls();
    }
    // The frame lays out again once the new height and the controls are settled, so that its
    // neighbours take up or give way to the change.
    if (CFrameWnd* frame = GetDockingFrame())
        frame->RecalcLayout();
}

void CTrustDlg::OnToggleCollapse()
{
    SetCollapsed(m_collapsed == 0);
}

void CTrustDlg::OnReports()
{
    CDockablePane* orders = CWindowRegistry::GetMadeFramePane(EFramePane::ordersAndFills);
    if (orders == nullptr)
        return;
    // Decided by what is on the screen, not by the last m_reportsShown, since the pane can be
    // shown or closed by other means.
    m_reportsShown = orders->IsWindowVisible() ? 0 : 1;
    orders->ShowPane(m_reportsShown, FALSE, TRUE);
    // Docking is asked for when showing; a pane being hidden keeps its place.
    if (m_reportsShown != 0)
        orders->DockToFrameWindow(CBRS_ALIGN_BOTTOM);
}

void CTrustDlg::OnForum()
{
    // Only a web page opens from the setting's address.
    const std::string url = GetAppIniString(kForumSection, kForumKey);
    if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0)
        ShellExecute(nullptr, "open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void CTrustDlg::OnPriceMenu()
{
    // The tools menu; its commands take the frame's routing.
    CMenu menu;
    CWnd* button = GetItem(IDC_TRUST_PRICE_MENU);
    if (button == nullptr || !menu.LoadMenu(IDR_TOOLS_MENU))
        return;
    CRect rect;
    button->GetWindowRect(&rect);
    // The menu opens at the button's lower left corner. GetWindowRect gives screen coordinates,
    // which TrackPopupMenu expects, and the call returns before the local menu is destroyed.
    if (CMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, rect.left, rect.bottom, this);
}

LRESULT CTrustDlg::OnLinkClosed(WPARAM wParam, LPARAM)
{
    // The display shows the current account's link, so a closed link of another slot does not
    // change it here.
    if (static_cast<int>(wParam) == m_curAccount)
        ShowLinkState(false, -1);
    return 0;
}

LRESULT CTrustDlg::OnShowFuturesTab(WPARAM, LPARAM)
{
    if (GetCurKind() != kKindFutures) {
        m_tabKind.SetCurSel(FindTabOfKind(kKindFutures));
        // SetCurSel sends no TCN_SELCHANGE, so the handler is called by hand; without it the tab
        // would change but the form below would not.
        OnSelchangeKindTab(nullptr, nullptr);
    }
    return 0;
}

LRESULT CTrustDlg::OnTrustRelogin(WPARAM wParam, LPARAM)
{
    ReloginOrderLink(static_cast<int>(wParam));
    return 0;
}

void CTrustDlg::OnUpdateCommands(CCmdUI* pCmdUI)
{
    // The range in the message map takes in each command id, which keeps the framework from
    // greying commands it finds no handler for.
    pCmdUI->Enable(TRUE);
}

// Looked up anew at each call from m_curAccount; null when there is no trading data, so callers
// have to check.
CTrustAccount* CTrustDlg::CurrentAccount() const
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    return data != nullptr ? data->GetAccount(m_curAccount) : nullptr;
}

// ---- CTrustPaneObserver

bool CTrustDlg::IsPaneVisible() const
{
    // Unlike the style bit saved in OnDestroy, this is false while a parent window is hidden.
    return GetSafeHwnd() != nullptr && IsWindowVisible();
}

// Posting lets the caller finish first; OnTrustRelogin takes the slot from wParam later.
void CTrustDlg::PostTrustRelogin(int nSlot)
{
    PostMessage(WM_TRUST_RELOGIN, static_cast<WPARAM>(nSlot));
}

void CTrustDlg::SetPositionCount(int nCount)
{
    // The list holds just a count and asks for the texts through OnGetDispInfo. The handle test
    // covers a call that comes before the controls are bound.
    if (m_lstPositions.GetSafeHwnd() != nullptr)
        m_lstPositions.SetItemCountEx(nCount);
}

void CTrustDlg::RedrawPositions(int nFirst, int nLast)
{
    if (m_lstPositions.GetSafeHwnd() != nullptr)
        m_lstPositions.RedrawItems(nFirst, nLast);
}

void CTrustDlg::RedrawFunds()
{
    if (m_lstFunds.GetSafeHwnd() != nullptr)
        m_lstFunds.RedrawItems(0, 0);
}

void CTrustDlg::SetAvailableText(const std::string& text)
{
    if (CWnd* label = GetItem(IDC_TRUST_AVAILABLE))
        label->SetWindowText(text.c_str());
}

void CTrustDlg::SetCaption(const std::string& text)
{
    SetWindowText(text.c_str());
}

void CTrustDlg::FillTradeCodes()
{
    FillTradeCodes(m_exchangeCode, true);
}

// ---- CAutoTradePane

LRESULT CTrustDlg::OnAutoTradeOrder(WPARAM, LPARAM lParam)
{
    // lParam points to the sender's own structure, so the message has to be sent, not posted: the
    // order must live until this handler returns.
    if (lParam != 0)
        m_executor.OnAutoTradeOrder(*reinterpret_cast<const tagAUTOTRADE_ORDER*>(lParam));
    return 0;
}

LRESULT CTrustDlg::OnAutoTradeRun(WPARAM, LPARAM)
{
    m_executor.OnAutoTradeRun();
    return 0;
}

void CTrustDlg::ShowPane()
{
    // The last argument leaves the pane inactive, so an automatic order that brings it up does not
    // take the input away from the user's window.
    ShowPane(TRUE, FALSE, FALSE);
}

void CTrustDlg::PostAutoTradeRun()
{
    PostMessage(WM_AUTOTRADE_RUN);
}

// Works on the slot that SendOrder stored, so it has to follow that send directly. After a failed
// send the slot is -1 and no follow-up is made.
void CTrustDlg::SetAutoOrderPending(int tradeId)
{
    // The executor names the entry right after its send went out.
    if (m_autoOrderSlot >= 0)
        AddFollowUp(m_autoOrderSlot).autoTradeId = tradeId;
}

void CTrustDlg::AddMessage(const std::string& text, bool)
{
    // The frame's bar shows itself with every line it gets.
    CMsgBar::Report(text);
}

void CTrustDlg::ShowErrorBox(const std::string& caption, const std::string& text)
{
    ShowMyMsgBox(caption, text, this);
}

void CTrustDlg::PlayAlertSound(const std::string& file)
{
    // One sound at a time: a new alert ends the one still playing.
    m_wave.Close();
    m_wave.Play(this, file.c_str());
}

int CTrustDlg::SendOrder(int nSlot, const tagAUTOTRADE_SEND& order)
{
    const int result = SendOnOrderLink(nSlot, order);
    // A positive result means that the order went out. Otherwise the slot is reset to -1, so that
    // the next entry id is not tied to an earlier order.
    m_autoOrderSlot = result > 0 ? nSlot : -1;
    return result;
}

const CTrustOrderSettings& CTrustDlg::GetOrderSettings() const
{
    // Static, because the function returns a reference that has to stay valid after the call when
    // no settings object exists.
    static const CTrustOrderSettings defaults;
    const CTrustOrderSettings* settings = CProgramObject<CTrustOrderSettings>::Get();
    return settings != nullptr ? *settings : defaults;
}

void CTrustDlg::PostTrustStatement(int nSlot)
{
    // Posted like the relogin, so OnTrustStatement runs from the message loop and not inside the
    // caller.
    PostMessage(WM_TRUST_STATEMENT, static_cast<WPARAM>(nSlot));
}
