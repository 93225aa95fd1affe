/*
 * Shows an account's past fills, fund movements, command log and alert log in four virtual lists,
 * one per tab. A list is told only its row count; Windows then asks for cells through
 * LVN_GETDISPINFO and CellText reads them from the account at that moment, so new data must be
 * followed by the matching Show call. OnQuery reads the fields, checks the link and the range,
 * then serves the current tab: the two logs are read through CTCManager at once, while fills and
 * funds can be asked of the order socket and are shown later through ShowHistoryFills and
 * ShowFundFlow.
 */
#include "trading/broker/pane/TrustHis.h"

#include <cstdio>
#include <cstdlib>

#include "foundation/ProgramObject.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/base/Clock.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "res/BrokerDialogRes.h"
#include "trading/broker/pane/ListColumns.h"
#include "trading/orderlink/AutoTradeLog.h"
#include "trading/orderlink/MonthSet.h"
#include "trading/orderlink/OrderLink.h"
#include "trading/orderlink/OrderSocket.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TcHis.h"
#include "trading/orderlink/TcTexts.h"
#include "trading/orderlink/TrustAccount.h"
#include "trading/orderlink/TrustData.h"
#include "trading/orderlink/TrustMessages.h"

namespace {

constexpr std::time_t kDay = 24 * 3600;

// The position in this table is the column number FillText switches on, so a column added or moved
// here needs the same change there. The tables below pair in the same way with FundText,
// CommandLogText and AlertLogText.
constexpr tagLIST_COLUMN kFillColumns[] = {
    {"日期", 4}, {"合約", 3}, {"買賣", 2}, {"開平", 2}, {"成交價格", 4},
    {"成交張數", 4}, {"手續費", 3}, {"其他費用", 4}, {"合同號", 3}};
constexpr tagLIST_COLUMN kFundColumns[] = {{"日期", 6}, {"流水號", 3}, {"出金", 3}, {"入金", 3}, {"摘要", 2}};
constexpr tagLIST_COLUMN kCommandColumns[] = {
    {"發生時間", 6}, {"序號", 2}, {"狀態", 2}, {"備註", 5}, {"合約", 2}, {"類別", 2},
    {"動作", 2}, {"條件", 6}, {"關聯委託號", 5}, {"執行委託號", 5}, {"執行價格", 4}, {"交易所", 3}};
constexpr tagLIST_COLUMN kAlertColumns[] = {
    {"發送", 2},     {"發生時間", 6},   {"交易所", 3},     {"合約", 2},         {"動作", 5},
    {"委託數量", 6}, {"指定價格", 4},   {"最終價格", 4},   {"開倉模式", 3},     {"開倉口數", 3},
    {"開倉資金量", 3}, {"開倉資金比例", 3}, {"開倉權益比例", 3}, {"平倉模式", 2}, {"平倉比例", 2},
    {"平倉口數", 2}, {"單品種限制", 2}, {"總持倉限制", 2}, {"備註", 5}};
constexpr const char* kTabNames[] = {"查歷史成交", "查出入金", "查指令記錄", "預警記錄"};

// Rounds to the given number of decimals: 15250.5 with 2 gives "15250.50". Text longer than 63
// characters is cut by snprintf, not written past the buffer.
std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string StampText(time32_t stamp)
{
    // localtime_r needs the address of a time_t, so the 32-bit stamp is widened into a local
    // first.
    const std::time_t when = stamp;
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// A negative value is shown as its 32-bit unsigned equivalent: -1 reads 4294967295.
std::string Unsigned(int value)
{
    return std::to_string(static_cast<unsigned>(value));
}

// 23:00:00 of a "YYYYMMDD" day on the local calendar; -1 for a text that is no such day.
std::time_t DayAt23(const std::string& day)
{
    // With exactly eight digits ensured here, the atoi calls below cannot meet a sign, a blank or
    // a short field. An empty text fails on its length.
    if (day.size() != 8 || day.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    std::tm local{};
    // tm counts years from 1900 and months from zero: "20240315" becomes year 124, month 2, day
    // 15.
    local.tm_year = std::atoi(day.substr(0, 4).c_str()) - 1900;
    local.tm_mon = std::atoi(day.substr(4, 2).c_str()) - 1;
    local.tm_mday = std::atoi(day.substr(6, 2).c_str());
    local.tm_hour = 23;
    // A negative value lets mktime find out whether daylight saving applies on that day; zero
    // would claim that it does not.
    local.tm_isdst = -1;
    // mktime rewrites the fields it is given, so the typed month and day are kept for comparison.
    // "20230231" goes in as month 1, day 31 and comes out as month 2, day 3, so it is refused.
    const int month = local.tm_mon, mday = local.tm_mday;
    const std::time_t when = std::mktime(&local);
    // mktime carries 31 February into March: such a day is none.
    return when == -1 || local.tm_mon != month || local.tm_mday != mday ? -1 : when;
}

std::time_t Now()
{
    return static_cast<std::time_t>(Time32Now());
}

std::string FillText(const CCjInfo& fill, int nColumn)
{
    switch (nColumn) {
    case 0: return fill.Day;
    case 1: return fill.Label;
    case 2: return fill.BSName;
    case 3: return fill.OpenCloseName;
    case 4: return fill.Cjjg;
    case 5: return fill.Cjsl;
    case 6: return fill.SXF;
    case 7: return fill.JYF;
    case 8: return fill.Htxh;
    default: return {};
    }
}

std::string FundText(const CFundFlowInfo& flow, int nColumn)
{
    switch (nColumn) {
    case 0: return flow.Date;
    case 1: return flow.No;
    case 2: return flow.Out;
    case 3: return flow.In;
    case 4: return flow.Comment;
    default: return {};
    }
}

std::string CommandLogText(const CTcHis& log, int nColumn)
{
    switch (nColumn) {
    case 0: return StampText(log.timeStamp);
    case 1: return std::to_string(log.idx);
    case 2: return GetTcStateText(log.stat);
    case 3: return log.comment;
    case 4: return log.label;
    case 5: return GetTcCommandText(log.command);
    case 6: return GetTcActionText(log.action) + std::to_string(log.wtsl) + "張";
    case 7: return GetTcConditionText(log.dynaIndex, log.cmpDirect, log.trigerPrice, log.sourceHtxh);
    case 8: return log.sourceHtxh;
    case 9: return log.execHtxh;
    case 10: return Fixed(log.wtjg, 0);
    case 11: return log.jysdm;
    default: return {};
    }
}

// A mode outside the table gives an empty cell, not a read past the array; GetExitModeText does
// the same.
std::string GetEnterModeText(int enterType)
{
    constexpr const char* kTexts[] = {"開固定口", "固定資金", "可用資金%", "動態權益%"};
    return enterType >= 0 && enterType < 4 ? kTexts[enterType] : "";
}

std::string GetExitModeText(int exitType)
{
    constexpr const char* kTexts[] = {"全部平倉", "平%", "平固定口"};
    return exitType >= 0 && exitType < 3 ? kTexts[exitType] : "";
}

std::string AlertLogText(const tagAUTOTRADE_LOG& log, int nColumn)
{
    switch (nColumn) {
    case 0: return log.isSended != 0 ? "是" : "否";
    case 1: return StampText(log.timeStamp);
    case 2: return log.jysdm;
    case 3: return log.label;
    // Zero means buy and open, and any other value sell and close: bs 0 with openClose 1 reads
    // "買平".
    case 4: return std::string(log.bs == 0 ? "買" : "賣") + (log.openClose == 0 ? "開" : "平");
    case 5: return log.wtsl;
    case 6: return Fixed(log.optionWtjg, 2);
    case 7: return log.actualWtjg;
    case 8: return GetEnterModeText(log.enterType);
    case 9: return Unsigned(log.enterFixedVol);
    case 10: return Unsigned(log.enterFixedMoney);
    case 11: return Unsigned(log.enterAvailableRatio);
    case 12: return Unsigned(log.enterTotalRatio);
    case 13: return GetExitModeText(log.exitType);
    case 14: return Unsigned(log.exitRatio);
    case 15: return Unsigned(log.exitFixedVol);
    case 16: return Unsigned(log.maxOPI);
    case 17: return Unsigned(log.maxOPITotal);
    case 18: return log.comment;
    default: return {};
    }
}

// The list can ask for a row by a count set before the vector shrank, so the index is checked
// against the present size; null then becomes an empty cell in CellText.
template <typename Row>
const Row* RowAt(const std::vector<Row>& rows, int nRow)
{
    return nRow >= 0 && nRow < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(nRow)] : nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTrustHis, CDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_NOTIFY(TCN_SELCHANGE, IDC_HIS_TAB, OnSelchangeTab)
    ON_BN_CLICKED(IDC_HIS_QUERY, OnQuery)
    ON_CBN_SELCHANGE(IDC_HIS_CONTRACT, OnSelchangeContract)
    ON_BN_CLICKED(IDC_HIS_COPY, OnCopyData)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_HIS_FILLS, OnGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_HIS_FUNDS, OnGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_HIS_COMMANDS, OnGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_HIS_ALERTS, OnGetDispInfo)
    ON_MESSAGE(WM_TRUST_SYSMSG, OnTrustSysMsg)
END_MESSAGE_MAP()

CTrustHis::CTrustHis() : CDialog(IDD_TRUST_HISTORY, nullptr) {}

// Sets only the members, which reach the controls when the dialog opens. For "20240331" the first
// day becomes "20240301". A date DayAt23 refuses leaves both days equal to the given text, and
// TakeRange deals with it at the next query.
void CTrustHis::SetServerDate(const std::string& date)
{
    m_strSystemDate = "系統日期:" + date;
    m_strFirstDay = m_strLastDay = date;
    if (const std::time_t last = DayAt23(date); m_strSystemDate.size() > 7 && last != -1)
        m_strFirstDay = DayText(last - kMaxServerDays * kDay);
}

void CTrustHis::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HIS_CONTRACT, m_cbContract);
    DDX_Control(pDX, IDC_HIS_TAB, m_tab);
    DDX_Control(pDX, IDC_HIS_FILLS, m_lstFills);
    DDX_Control(pDX, IDC_HIS_FUNDS, m_lstFunds);
    DDX_Control(pDX, IDC_HIS_COMMANDS, m_lstCommands);
    // OnSize tests this list's handle to learn whether the controls are attached, so it has to
    // stay the last DDX_Control here.
    DDX_Control(pDX, IDC_HIS_ALERTS, m_lstAlerts);
    DDX_Text(pDX, IDC_HIS_FIRST_DAY, m_strFirstDay);
    DDX_Text(pDX, IDC_HIS_LAST_DAY, m_strLastDay);
    DDX_Text(pDX, IDC_HIS_SYSTEM_DATE, m_strSystemDate);
    DDX_Radio(pDX, IDC_HIS_DETAIL, m_nFillView);
}

BOOL CTrustHis::OnInitDialog()
{
    // The base call runs the data exchange that attaches the controls, so it must come before
    // anything that touches the tab or the lists.
    CDialog::OnInitDialog();
    // The tab index has to equal the ETab value, since GetCurSel is compared directly with those
    // constants; kTabNames is in the same order.
    for (int i = 0; i < 4; ++i)
        m_tab.InsertItem(i, kTabNames[i]);
    InsertColumns();
    ShowTab(kTabFills);
    SetIcon(LoadIcon(AfxGetInstanceHandle(), IDI_TRUST_HISTORY), TRUE);
    CRect client;
    GetClientRect(&client);
    // A WM_SIZE that came before the lists were attached moved nothing, so the layout is run once
    // by hand.
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    // The log of the last 30 days of this computer's clock, whatever the days hold.
    const std::time_t now = Now();
    CTrustAccount* account = Account();
    if (CTCManager* manager = CProgramObject<CTCManager>::Get(); manager != nullptr && account != nullptr)
        manager->QueryHistory(account->tcLogs, DayText(now - kMaxServerDays * kDay), DayText(now),
                              account->companyID, account->clientID);
    // Runs even when the query above was skipped; the list then shows whatever tcLogs already
    // holds, or no rows without an account.
    ShowCommandLog();
    return TRUE;
}

void CTrustHis::InsertColumns()
{
    ::InsertListColumns(m_lstFills, kFillColumns);
    ::InsertListColumns(m_lstFunds, kFundColumns);
    ::InsertListColumns(m_lstCommands, kCommandColumns);
    ::InsertListColumns(m_lstAlerts, kAlertColumns);
    for (int tab = 0; tab < 4; ++tab) {
        CAdvListCtrl& list = GetList(tab);
        list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
        // The stored settings are loaded after the columns have been inserted, and OnDestroy saves
        // them from these same lists.
        list.LoadColumnSettings();
    }
}

// A value that is no known tab, such as the -1 of GetCurSel without a selection, falls to the
// fills list, so the callers always get a valid reference.
CAdvListCtrl& CTrustHis::GetList(int nTab)
{
    switch (nTab) {
    case kTabFunds: return m_lstFunds;
    case kTabCommands: return m_lstCommands;
    case kTabAlerts: return m_lstAlerts;
    default: return m_lstFills;
    }
}

void CTrustHis::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_lstAlerts.GetSafeHwnd() == nullptr)
        return;
    m_tab.MoveWindow(0, 38, cx, 21);
    if (CWnd* close = GetDlgItem(IDOK))
        close->MoveWindow(cx - 90, cy - 30, 80, 25);
    // The fills list starts 20 pixels lower than the others to leave room for the detail and
    // merged buttons, which ShowTab shows on that tab only. With cy at 600 it runs from 85 to 565,
    // and the close button from 570 to 595.
    m_lstFills.MoveWindow(0, 85, cx, cy - 85 - 35);
    for (CAdvListCtrl* list : {&m_lstFunds, &m_lstCommands, &m_lstAlerts})
        list->MoveWindow(0, 65, cx, cy - 65 - 35);
}

void CTrustHis::OnDestroy()
{
    // Saved before the base handler runs, while the child lists still have their windows:
    // WM_DESTROY reaches the parent before its children are destroyed.
    for (int tab = 0; tab < 4; ++tab)
        GetList(tab).SaveColumnSettings();
    CDialog::OnDestroy();
}

void CTrustHis::OnSelchangeTab(NMHDR*, LRESULT* pResult)
{
    ShowTab(m_tab.GetCurSel());
    if (pResult != nullptr)
        *pResult = 0;
}

void CTrustHis::ShowTab(int nTab)
{
    for (int tab = 0; tab < 4; ++tab)
        GetList(tab).ShowWindow(tab == nTab ? SW_SHOW : SW_HIDE);
    for (int id : {IDC_HIS_DETAIL, IDC_HIS_MERGED})
        if (CWnd* radio = GetDlgItem(id))
            radio->ShowWindow(nTab == kTabFills ? SW_SHOW : SW_HIDE);
}

// Looked up afresh on each call instead of being kept, so a slot set by SetAccount takes effect at
// once and no pointer outlives the account. Null without trading data.
CTrustAccount* CTrustHis::Account() const
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    return data != nullptr ? data->GetAccount(m_nAccount) : nullptr;
}

bool CTrustHis::TakeRange(std::time_t& first, std::time_t& last)
{
    const std::time_t now = Now();
    if (m_strLastDay.empty())
        m_strLastDay = DayText(now);
    // A blank first day is counted back from today, not from the typed last day.
    if (m_strFirstDay.empty())
        m_strFirstDay = DayText(now - kMaxServerDays * kDay);
    first = DayAt23(m_strFirstDay);
    last = DayAt23(m_strLastDay);
    if (first == -1 || last == -1) {
        MessageBox(kHisBadDay, kHisCaption, MB_OK);
        return false;
    }
    // Equal days pass and make a span of zero, a query for that single day.
    if (last < first) {
        MessageBox(kHisLastBeforeFirst, kHisCaption, MB_OK);
        return false;
    }
    // The server knows no day after today; the span still counts to the typed day.
    if (last > now) {
        // Today's own date also comes here until 23:00, because DayAt23 puts it at that hour; it
        // is then replaced by the same day. The new text is written straight to its control, as no
        // data exchange follows.
        m_strLastDay = DayText(now);
        SetDlgItemText(IDC_HIS_LAST_DAY, m_strLastDay.c_str());
    }
    return true;
}

void CTrustHis::OnQuery()
{
    // The edits and the detail or merged choice reach the members only here, so this must come
    // before TakeRange and the tab handlers, which work on the members.
    if (!UpdateData(TRUE))
        return;
    const int tab = m_tab.GetCurSel();
    // Asked before the tab is looked at, so the logs, too, are queried only when the check returns
    // 1.
    if (CheckOrderLink(m_nAccount, true) != 1)
        return;
    std::time_t first = 0, last = 0;
    if (!TakeRange(first, last))
        return;
    // Half a day is added so that a clock change inside the range does not cost a day. Thirty days
    // less one hour are 2588400 seconds: plain division gives 29, with the 43200 added it gives
    // 30.
    const int span = static_cast<int>((last - first + kDay / 2) / kDay);
    CTrustAccount* account = Account();
    CTCManager* manager = CProgramObject<CTCManager>::Get();
    switch (tab) {
    case kTabFills:
        QueryFills(span);
        break;
    case kTabFunds:
        QueryFunds();
        break;
    case kTabCommands:
        if (manager != nullptr && account != nullptr)
            manager->QueryHistory(account->tcLogs, m_strFirstDay, m_strLastDay, account->companyID,
                                  account->clientID);
        ShowCommandLog();
        break;
    case kTabAlerts:
        if (manager != nullptr && account != nullptr) {
            // The old rows go first, so rows of an earlier range cannot stay among the new ones.
            // ShowAlertLog then brings the list's count into line with the vector.
            account->alertLogs.clear();
            manager->LoadAlertLog(account->alertLogs, m_strFirstDay, m_strLastDay);
        }
        ShowAlertLog();
        break;
    default:
        break;
    }
}

// Shows what is stored locally first and asks the server only when IsHistoryFetched says the range
// is not complete. The server's answer comes back through ShowHistoryFills, which drops it if the
// days have changed meanwhile.
void CTrustHis::QueryFills(int nSpanDays)
{
    CTrustAccount* account = Account();
    if (account == nullptr)
        return;
    account->LoadHistoryFills(m_strFirstDay, m_strLastDay, "");
    ShowHistoryFills(m_strFirstDay, m_strLastDay);
    FillContractCombo();
    if (account->IsHistoryFetched(m_strFirstDay, m_strLastDay))
        return;
    // The limit holds for the server request alone: a longer range still shows its stored fills,
    // which were put in the list above. A span of exactly 30 days is sent.
    if (nSpanDays > kMaxServerDays) {
        MessageBox(kHisRangeTooLong, kHisCaption, MB_OK);
        return;
    }
    account->hisCatchUp = false;
    if (COrderSocket* link = GetOrderLink(m_nAccount))
        link->QueryHistory(m_strFirstDay, m_strLastDay);
}

// Nothing is redrawn here; the list keeps its old rows until ShowFundFlow is called with the
// answer.
void CTrustHis::QueryFunds()
{
    if (COrderSocket* link = GetOrderLink(m_nAccount))
        link->QueryFundFlow(m_strFirstDay, m_strLastDay);
}

std::string CTrustHis::ChosenContract() const
{
    if (m_cbContract.GetSafeHwnd() == nullptr)
        return {};
    const int chosen = m_cbContract.GetCurSel();
    // Entry 0 is "所有", which FillContractCombo adds first, and -1 means no selection; both mean no
    // contract filter.
    if (chosen <= 0)
        return {};
    std::string text;
    m_cbContract.GetLBText(chosen, text);
    return text;
}

// Picks which set of fills the list shows: -1 for those FilterHistoryFills selected, else 0 for
// detail or 1 for merged. The row count and CellText must use the same kind, or rows would be read
// from another set than the one counted.
int CTrustHis::ShownFillKind() const
{
    return !ChosenContract().empty() ? -1 : m_nFillView;
}

void CTrustHis::ShowHistoryFills(const std::string& from, const std::string& to)
{
    // An answer to another range than the dialog's belongs to an earlier query.
    if (from != m_strFirstDay || to != m_strLastDay)
        return;
    const CTrustAccount* account = Account();
    SetRowCount(m_lstFills, account != nullptr ? account->GetHistoryFillCount(ShownFillKind()) : 0);
}

void CTrustHis::ShowFundFlow()
{
    const CTrustAccount* account = Account();
    SetRowCount(m_lstFunds, account != nullptr ? static_cast<int>(account->fundFlows.size()) : 0);
}

void CTrustHis::ShowCommandLog()
{
    const CTrustAccount* account = Account();
    SetRowCount(m_lstCommands, account != nullptr ? static_cast<int>(account->tcLogs.size()) : 0);
}

void CTrustHis::ShowAlertLog()
{
    const CTrustAccount* account = Account();
    SetRowCount(m_lstAlerts, account != nullptr ? static_cast<int>(account->alertLogs.size()) : 0);
}

// Sets the count of a virtual list, redraws the rows, whose content may have changed under an
// equal count, and scrolls to the last one. Nothing happens without a window, as the object
// outlives its dialog and can be called while it is closed.
void CTrustHis::SetRowCount(CAdvListCtrl& list, int nCount)
{
    if (list.GetSafeHwnd() == nullptr)
        return;
    list.SetItemCountEx(nCount);
    // An empty list is left out because its last row would be -1.
    if (nCount > 0) {
        list.RedrawItems(0, nCount - 1);
        list.EnsureVisible(nCount - 1, FALSE);
    }
}

void CTrustHis::FillContractCombo()
{
    m_cbContract.ResetContent();
    m_cbContract.AddString(kAllContracts);
    if (const CTrustAccount* account = Account())
        for (const std::string& label : account->hisLabels)
            m_cbContract.AddString(label.c_str());
}

void CTrustHis::OnSelchangeContract()
{
    const std::string contract = ChosenContract();
    // "所有" needs no filtering, since ShownFillKind then returns the detail or merged view itself.
    if (CTrustAccount* account = Account(); account != nullptr && !contract.empty())
        account->FilterHistoryFills(contract, m_nFillView == 1);
    ShowHistoryFills(m_strFirstDay, m_strLastDay);
}

void CTrustHis::OnCopyData()
{
    std::string text;
    ListCtrlToTextEx(&GetList(m_tab.GetCurSel()), text);
    CopyTextToClipboard(text);
}

void CTrustHis::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    // The four lists share this handler; the control id in the header tells CellText which data
    // the row number belongs to.
    GiveCellText(*info, CellText(static_cast<int>(pNMHDR->idFrom), info->item.iItem, info->item.iSubItem));
}

std::string CTrustHis::CellText(int nList, int nRow, int nColumn) const
{
    const CTrustAccount* account = Account();
    if (account == nullptr)
        return {};
    switch (nList) {
    case IDC_HIS_FILLS: {
        const CCjInfo* fill = account->GetHistoryFill(nRow, ShownFillKind());
        return fill != nullptr ? FillText(*fill, nColumn) : std::string();
    }
    case IDC_HIS_FUNDS: {
        const CFundFlowInfo* flow = RowAt(account->fundFlows, nRow);
        return flow != nullptr ? FundText(*flow, nColumn) : std::string();
    }
    case IDC_HIS_COMMANDS: {
        const CTcHis* log = RowAt(account->tcLogs, nRow);
        return log != nullptr ? CommandLogText(*log, nColumn) : std::string();
    }
    // Only the four list ids are routed here by the message map, so what is left is the alert
    // list.
    default: {
        const tagAUTOTRADE_LOG* log = RowAt(account->alertLogs, nRow);
        return log != nullptr ? AlertLogText(*log, nColumn) : std::string();
    }
    }
}

// The text is kept in a member and the box is opened from a posted message, so the caller returns
// at once and is not held inside a modal box. Without a window the text is stored but not shown.
void CTrustHis::PostSysMsg(const std::string& text)
{
    m_strSysMsg = text;
    if (GetSafeHwnd() != nullptr)
        PostMessage(WM_TRUST_SYSMSG);
}

LRESULT CTrustHis::OnTrustSysMsg(WPARAM, LPARAM)
{
    MessageBox(m_strSysMsg.c_str(), kHisCaption, MB_OK);
    return 0;
}
