// The order pane's lists: owner-data lists whose rows are the trading data's, and the
// trading-code combo.
#include <cstdio>
#include <span>

#include "BaseObject/Stk.h"
#include "BaseObject/StkReport.h"
#include "platform/sys/SingleLock.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/TrustPaneRes.h"
#include "trading/broker/pane/ListColumns.h"
#include "trading/broker/pane/ShortExchangeName.h"
#include "trading/broker/pane/TrustDlg.h"
#include "trading/orderlink/TcTexts.h"
#include "trading/orderlink/TradeCommandTable.h"
#include "trading/orderlink/TrustData.h"

namespace {

// The order of the entries is the contract with ContractText: the position of an entry here is the
// column number that method switches on. Inserting, dropping or moving a heading means renumbering
// its cases, or texts appear under the wrong headings. The position, command and fund tables are
// tied to PositionText, CommandText and FundText in the same way.
constexpr tagLIST_COLUMN kContractColumns[] = {
    {"合約號", 4}, {"交易所", 4}, {"合約名稱", 4}, {"每張", 4}, {"投機", 4}, {"保值", 4}, {"最後日期", 4},
    {"Lanwisp合約代碼", 6}};
constexpr tagLIST_COLUMN kPositionColumns[] = {
    {"交易所", 4}, {"合約", 4},   {"總買", 4},     {"今買", 4},     {"總賣", 4},       {"今賣", 4}, {"買均價", 4},
    {"賣均價", 4}, {"最新價", 4}, {"浮動盈虧", 4}, {"交易編碼", 4}, {"交易所代碼", 4}, {"投保", 4}};
constexpr tagLIST_COLUMN kCommandColumns[] = {
    {"合約", 2},       {"序號", 2},       {"類別", 2},     {"狀態", 2},   {"動作", 2},
    {"條件", 6},       {"關聯委託號", 5}, {"執行委託號", 5}, {"執行價格", 4}, {"交易所", 3}};
constexpr tagLIST_COLUMN kFundColumns[] = {
    {"可用資金", 4}, {"動態權益", 4}, {"持倉保證金", 4}, {"平倉盈虧", 4}, {"浮動盈虧", 4},
    {"動態風險", 4}, {"上日結存", 4}, {"盈利", 2},       {"虧損", 2},     {"買入保證金", 5},
    {"賣出保證金", 5}, {"買凍結", 4}, {"賣凍結", 4}};
constexpr tagLIST_COLUMN kOneKeyColumns[] = {{"合約", 2}, {"張數", 2}};
constexpr tagLIST_COLUMN kUserBoxColumns[] = {
    {"序號", 2}, {"合約", 2}, {"買賣", 2}, {"開平", 2},     {"投保", 2},
    {"張數", 2}, {"價格", 2}, {"交易編碼", 4}, {"止損價", 3}, {"止贏價", 3}};

// Rounds to the given number of decimals and keeps trailing zeros, so cells of one column line up:
// 1234.5 with 2 decimals gives "1234.50", with 0 decimals a whole number without a point. The
// buffer bounds the result at 63 characters; a longer number is cut.
std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

// The leading :: is needed because the member function hides the free function of the same name.
// Without it the compiler would look at the member, which takes no arguments.
void CTrustDlg::InsertListColumns()
{
    ::InsertListColumns(m_lstContracts, kContractColumns);
    ::InsertListColumns(m_lstPositions, kPositionColumns);
    ::InsertListColumns(m_lstCommands, kCommandColumns);
    ::InsertListColumns(m_lstFunds, kFundColumns);
    ::InsertListColumns(m_lstOneKey, kOneKeyColumns);
    ::InsertListColumns(m_lstUserBox, kUserBoxColumns);
}

// Maps a control id to its list member. An id without a case of its own gets the position list, so
// a wrong id is not reported to the caller.
CAdvListCtrl& CTrustDlg::GetList(int nID)
{
    switch (nID) {
    case IDC_TRUST_CONTRACTS:
        return m_lstContracts;
    case IDC_TRUST_COMMANDS:
        return m_lstCommands;
    case IDC_TRUST_FUNDS:
        return m_lstFunds;
    case IDC_TRUST_ONE_KEY_BOX:
        return m_lstOneKey;
    case IDC_TRUST_USER_BOX:
        return m_lstUserBox;
    default:
        return m_lstPositions;
    }
}

// Tells the list how many rows it has and copies no contract into it; the texts are fetched cell
// by cell through OnGetDispInfo. Before the list window exists the count is dropped, so it has to
// be set again once the window is there.
void CTrustDlg::SetVarietyCount(int nCount)
{
    if (m_lstContracts.GetSafeHwnd() != nullptr)
        m_lstContracts.SetItemCountEx(nCount);
}

// Answers the lists' requests for cell text. The id of the sending control picks the method that
// builds the text from the current data. FundText gets no row because it shows a single record,
// the funds of the current account.
void CTrustDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    const int row = info->item.iItem;
    const int column = info->item.iSubItem;
    std::string text;
    switch (pNMHDR->idFrom) {
    case IDC_TRUST_CONTRACTS:
        text = ContractText(row, column);
        break;
    case IDC_TRUST_POSITIONS:
        text = PositionText(row, column);
        break;
    case IDC_TRUST_COMMANDS:
        text = CommandText(row, column);
        break;
    default:
        text = FundText(column);
        break;
    }
    GiveCellText(*info, text);
}

std::string CTrustDlg::ContractText(int nRow, int nColumn) const
{
    const CTrustData* data = CProgramObject<CTrustData>::Get();
    // The row count of the list is set separately from the data, so a requested row may lie beyond
    // the contracts now held. Such a row gives an empty cell instead of an access past the end.
    if (data == nullptr || nRow < 0 || nRow >= static_cast<int>(data->GetContracts().size()))
        return {};
    const CVarietyInfo& contract = data->GetContracts()[static_cast<size_t>(nRow)];
    switch (nColumn) {
    case 0: return contract.Label;
    case 1: return contract.Jysmc;
    case 2: return contract.Name;
    case 3: return std::to_string(contract.Unit);
    case 4: return Fixed(contract.Touji, 2);
    case 5: return Fixed(contract.Baozhi, 2);
    case 6: return std::to_string(contract.LastDate);
    case 7: return contract.wispLabel;
    default: return {};
    }
}

std::string CTrustDlg::PositionText(int nRow, int nColumn) const
{
    const CTrustAccount* account = CurrentAccount();
    if (account == nullptr || nRow < 0 || nRow >= static_cast<int>(account->positions.size()))
        return {};
    const CKeepingInfo& position = *account->positions[static_cast<size_t>(nRow)];
    switch (nColumn) {
    case 0: return ShortExchangeName(position.Jysmc);
    case 1: return position.Label;
    case 2: return std::to_string(position.BuyPos);
    case 3: return std::to_string(position.TodayBuyPos);
    case 4: return std::to_string(position.SellPos);
    case 5: return std::to_string(position.TodaySellPos);
    case 6: return Fixed(position.BuyJunJia, 2);
    case 7: return Fixed(position.SellJunJia, 2);
    // The latest price comes from the live quote of the security behind the contract label. If no
    // such security is found, the price stored with the position, ZXJ, is shown instead.
    case 8: {
        const CTrustData* data = CProgramObject<CTrustData>::Get();
        const StkHandle stk = CTrustData::FindQuoteSecurity(data->GetQuoteLabel(position.Label));
        return Fixed(stk ? stk->CopyReport().fLast : position.ZXJ, 2);
    }
    case 9: return Fixed(position.DNL, 2);
    case 10: return position.Jybm;
    case 11: return position.Jysdm;
    case 12: return position.TouBaoName;
    default: return {};
    }
}

// Works on a copy of the row that GetRow fills in; a row the table refuses gives an empty cell.
// Column 4 joins the action text and the lots, so an action with wtsl 3 ends in "3張". The order
// price in column 8 is shown without decimals, unlike the amounts in the other lists.
std::string CTrustDlg::CommandText(int nRow, int nColumn)
{
    const CTradeCommandTable* table = CProgramObject<CTradeCommandTable>::Get();
    CTradeCommand command;
    if (table == nullptr || !table->GetRow(nRow, command))
        return {};
    switch (nColumn) {
    case 0: return command.label;
    case 1: return std::to_string(command.idx);
    case 2: return GetTcCommandText(command.command);
    case 3: return GetTcStateText(command.stat);
    case 4: return GetTcActionText(command.action) + std::to_string(command.wtsl) + "張";
    case 5: return GetTcConditionText(command.dynaIndex, command.cmpDirect, command.trigerPrice, command.sourceHtxh);
    case 6: return command.sourceHtxh;
    case 7: return command.execHtxh;
    case 8: return Fixed(command.wtjg, 0);
    case 9: return command.jysdm;
    default: return {};
    }
}

std::string CTrustDlg::FundText(int nColumn) const
{
    const CTrustAccount* account = CurrentAccount();
    if (account == nullptr)
        return {};
    const CFundInfo& f = account->funds;
    // The array follows the order of kFundColumns, thirteen values for thirteen headings, and the
    // column number is the index into it. The range check below returns an empty text for a column
    // outside 0 to 12.
    const double values[] = {f.Kys, f.Dnr, f.TotalBzj, f.PingCangYingKui, f.FuDongYingKui, f.Dnl, f.Ye,
                             f.Payoff, f.Lose, f.BuyBzj, f.SellBzj, f.BuyDongJie, f.SellDongJie};
    return nColumn >= 0 && nColumn < static_cast<int>(std::size(values)) ? Fixed(values[nColumn], 2) : std::string();
}

// Searches the table row by row for the command's idx. No table and no match both give 0, which is
// also the answer for a match in the first row, so the result alone does not prove that the
// command exists.
int CTrustDlg::FindCommandRow(int idx)
{
    const CTradeCommandTable* table = CProgramObject<CTradeCommandTable>::Get();
    if (table == nullptr)
        return 0;
    // Held for the whole search, so that rows cannot shift under the same lock between one GetRow
    // call and the next and make the returned number stale before the loop ends.
    CSingleLock lock(&table->GetLock(), TRUE);
    CTradeCommand command;
    for (int row = 0; table->GetRow(row, command); ++row)
        if (command.idx == idx)
            return row;
    return 0;
}

// Rebuilds the combo with the current account's codes for one exchange. The same exchange is
// skipped unless bForce is set, which OnAccountClicked does because another account has other
// codes for it.
void CTrustDlg::FillTradeCodes(const std::string& exchangeCode, bool bForce)
{
    if (exchangeCode == m_exchangeCode && !bForce)
        return;
    m_exchangeCode = exchangeCode;
    if (m_cbTradeCode.GetSafeHwnd() == nullptr)
        return;
    m_cbTradeCode.ResetContent();
    if (const CTrustAccount* account = CurrentAccount()) {
        for (const std::string& entry : account->tradeCodes) {
            // Entries have the form exchange:code and are split at the first colon. The whole part
            // before it must equal exchangeCode: for "AB", the entry "AB:123" adds "123", while
            // "ABC:123" and an entry without a colon are passed over.
            const size_t colon = entry.find(':');
            if (colon != std::string::npos && entry.compare(0, colon, exchangeCode) == 0)
                m_cbTradeCode.AddString(entry.substr(colon + 1).c_str());
        }
    }
    if (m_cbTradeCode.GetCount() > 0) {
        m_cbTradeCode.SetCurSel(0);
        m_cbTradeCode.EnableWindow(TRUE);
    }
    // With one code there is nothing to choose, so it stays selected but the combo is disabled;
    // two or more leave it enabled.
    if (m_cbTradeCode.GetCount() < 2)
        m_cbTradeCode.EnableWindow(FALSE);
    UpdateData(TRUE);
}
