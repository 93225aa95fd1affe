// The list's columns, cell texts, caption lines and copy text.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ctime>

#include "BaseObject/Stk.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "invest/InvesterArray.h"
#include "invest/dialogs/InvestView.h"
#include "platform/base/Clock.h"
#include "platform/res/ResString.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/InvestDialogRes.h"
#include "settings/SystemOptions.h"

namespace {

struct tagINVEST_COLUMN {
    const char* title;
    int width;  // default, in pixels
    int format;
};

constexpr int kUnit = 10;
constexpr int L = LVCFMT_LEFT;
constexpr int R = LVCFMT_RIGHT;
constexpr int kMinStoredWidth = 5;
constexpr int kMaxStoredWidth = 500;

constexpr tagINVEST_COLUMN kAccountColumns[] = {
    {"帳戶名", 80, L}, {"創建時間", 80, R}, {"幣種", 60, R}, {"備註", 400, L}};
constexpr tagINVEST_COLUMN kModeColumns[3][CInvestView::kColumns] = {
    {{"品種名稱", 8 * kUnit, L}, {"最新價", 6 * kUnit, R}, {"持倉成本", 8 * kUnit, R}, {"持倉量", 6 * kUnit, R},
     {"當前市值", 8 * kUnit, R}, {"平衡價", 6 * kUnit, R}, {"歷史盈虧", 8 * kUnit, R}, {"浮動盈虧", 14 * kUnit, R}},
    {{"時間", 8 * kUnit, L}, {"歷史交易", 10 * kUnit, L}, {"成交價", 6 * kUnit, R}, {"成交量", 6 * kUnit, R},
     {"成交額", 8 * kUnit, R}, {"費用", 6 * kUnit, R}, {"本次盈虧(盈利率)", 14 * kUnit, R}, {"現金餘額", 8 * kUnit, R}},
    {{"時間", 8 * kUnit, L}, {"操作", 6 * kUnit, R}, {"成交價", 6 * kUnit, R}, {"成交量", 6 * kUnit, R},
     {"成交額", 8 * kUnit, R}, {"費用", 6 * kUnit, R}, {"本次盈虧(盈利率)", 14 * kUnit, R}, {"持倉量", 6 * kUnit, R}},
};

// Row images of a transaction by type; a sell's depends on its profit.
constexpr int kItemImages[kInvestTypeCount] = {42, 43, 44, 10, 42, 44, 44};
constexpr int kProfitImage = 8;
constexpr int kLossImage = 9;
constexpr int kEvenImage = 10;

constexpr const char* kEmptyCopyCell = "     ";

// + 0.0: no fee (a negated 0) reads 0.00, not -0.00.
std::string Money(double value) { return FormatStdString("%.2f", value + 0.0); }
std::string Price(double value) { return FormatStdString("%.3f", value); }
std::string Count(double value) { return FormatStdString("%.0f", value); }

std::string TimeText(LONGLONG t)
{
    std::tm tm{};
    if (!LocalTime32(static_cast<time32_t>(t), &tm)) return {};
    char text[32] = {};
    std::strftime(text, sizeof text, "%y-%m-%d %H:%M:%S", &tm);
    return text;
}

int (&StoredWidths(int mode))[CInvestView::kColumns] { return g_Options.InvestView.nColWidth[mode - 1]; }

}  // namespace

void CInvestView::InsertColumns(int mode)
{
    CListCtrl& list = GetListCtrl();
    std::fill(std::begin(m_bDefaultWidth), std::end(m_bDefaultWidth), mode == kAccounts);
    if (mode == kAccounts) {
        for (int i = 0; i < 4; ++i)
            list.InsertColumn(i, kAccountColumns[i].title, kAccountColumns[i].format, kAccountColumns[i].width);
        return;
    }
    const int (&stored)[kColumns] = StoredWidths(mode);
    for (int i = 0; i < kColumns; ++i) {
        const tagINVEST_COLUMN& column = kModeColumns[mode - 1][i];
        const bool kept = stored[i] > kMinStoredWidth && stored[i] < kMaxStoredWidth;
        m_bDefaultWidth[i] = !kept;
        list.InsertColumn(i, column.title, column.format, kept ? stored[i] : column.width);
    }
}

// When a mode's columns are put up, a default width narrower than the texts of its rows grows to
// hold them: times and prices are wider at the program's font than the defaults allow. A width
// the user left stays, and so does one dragged while the mode is shown.
void CInvestView::FitDefaultColumns()
{
    CListCtrl& list = GetListCtrl();
    for (int i = 0; i < list.GetHeaderCtrl()->GetItemCount(); ++i) {
        if (i >= kColumns || !m_bDefaultWidth[i]) continue;
        const int width = list.GetColumnWidth(i);
        list.SetColumnWidth(i, LVSCW_AUTOSIZE_USEHEADER);
        if (list.GetColumnWidth(i) < width) list.SetColumnWidth(i, width);
    }
}

void CInvestView::StoreColumnWidths()
{
    int (&stored)[kColumns] = StoredWidths(m_nMode);
    for (int i = 0; i < kColumns; ++i) stored[i] = GetListCtrl().GetColumnWidth(i);
}

int CInvestView::ItemImage(const CInvestItem& item) const
{
    if (item.m_nType == kInvestSell)
        return item.m_fProfit > 0 ? kProfitImage : item.m_fProfit < 0 ? kLossImage : kEvenImage;
    return item.m_nType >= 0 && item.m_nType < kInvestTypeCount ? kItemImages[item.m_nType] : kEvenImage;
}

std::string CInvestView::GetCellText(int row, int column) const
{
    if (row < 0 || row >= GetListCtrl().GetItemCount() || column < 0 || column >= kColumns) return {};
    const DWORD_PTR data = GetListCtrl().GetItemData(row);
    if (data == 0) return {};
    switch (m_nMode) {
    case kAccounts: return AccountCell(*reinterpret_cast<const CInvester*>(data), column);
    case kHoldings: return HoldingCell(*reinterpret_cast<CInvStkItem*>(data), column);
    default: return ItemCell(*reinterpret_cast<const CInvestItem*>(data), column, m_nMode == kStkTrades);
    }
}

std::string CInvestView::AccountCell(const CInvester& account, int column) const
{
    switch (column) {
    case 0: return account.m_strName;
    case 1: return TimeText(account.m_timeCreated);
    case 2: return account.GetCurrencyName();
    case 3: return account.m_strRemark;
    default: return {};
    }
}

std::string CInvestView::HoldingCell(CInvStkItem& holding, int column) const
{
    if (!holding.m_stk) return {};
    holding.m_fLastPrice = holding.m_stk->GetCurPrice();
    const double last = holding.m_fLastPrice;
    switch (column) {
    case 0: return holding.m_stk->GetName() + "-" + holding.m_stk->GetCode();
    case 1: return Price(last);
    case 2: return Price(holding.m_fCost);
    case 3: return FormatStdString("%d", holding.m_nQuantity);
    case 4: return Money(holding.m_nQuantity * last);
    case 5: return Price(holding.m_fBreakEven);
    case 6: return Money(holding.m_fProfit);
    case 7: {
        const double gap = last - holding.m_fBreakEven;
        const double floating = holding.m_nQuantity * gap;
        const double rate =
            holding.m_fCost > FLT_MIN && std::fabs(floating) > FLT_MIN ? gap / holding.m_fCost * 100 : 0;
        return FormatStdString("%.2f(%.1f%%)", floating, rate);
    }
    default: return {};
    }
}

std::string CInvestView::OperationText(const CInvestItem& item, bool withName) const
{
    std::string text;
    const bool trade = item.m_nType == kInvestBuy || item.m_nType == kInvestSell;
    if (trade && m_pAccount && m_pAccount->m_nKind == kInvestFuturesAccount) {
        text = std::string(item.m_nType == kInvestBuy ? "開" : "平") + (item.m_nDirection == kInvestShort ? "空" : "多") + "倉";
    } else if (item.m_nType >= 0 && item.m_nType < kInvestTypeCount) {
        text = kInvestTypeNames[item.m_nType];
    }
    if (withName && item.m_nType >= kInvestBuy) text += item.m_stk ? item.m_stk->GetName() : item.GetLabel();
    return text;
}

std::string CInvestView::ItemCell(const CInvestItem& item, int column, bool stkTrades) const
{
    const int type = item.m_nType;
    const bool trade = type == kInvestBuy || type == kInvestSell;
    switch (column) {
    case 0: return TimeText(item.m_time);
    case 1: return OperationText(item, !stkTrades);
    case 2: return trade ? Price(item.m_fPrice) : type == kInvestRights ? Price(item.m_fAmount) : std::string();
    case 3:
        if (trade || type == kInvestBonus) return Count(item.m_fQuantity);
        return type == kInvestRights ? Count(item.m_fFee) : std::string();
    case 4:
        if (type == kInvestDividend) return Money(item.m_fPrice);
        if (type == kInvestRights) return Money(double{item.m_fAmount} * item.m_fFee);
        return type == kInvestBonus ? std::string() : Money(item.m_fAmount);
    case 5: return trade ? Money(-double{item.m_fFee}) : std::string();
    case 6: {
        if (type != kInvestSell || item.m_fProfit == item.m_fAmount) return {};
        double rate = item.m_fProfit / (double{item.m_fAmount} - item.m_fProfit) * 100;
        if (m_pAccount && m_pAccount->m_fMarginRatio > FLT_MIN) rate /= m_pAccount->m_fMarginRatio;
        return FormatStdString(stkTrades ? "%.2f(%.2f%%)" : "%.2f(%.1f%%)", double{item.m_fProfit}, rate);
    }
    case 7: return stkTrades ? FormatStdString("%d", item.m_nHoldingAfter) : Money(item.m_fCashAfter);
    default: return {};
    }
}

std::string CInvestView::SummaryCaption() const
{
    CInvester& a = *m_pAccount;
    a.Summarize();
    return FormatStdString(LoadResString(IDS_INV_SUMMARY).c_str(), Money(a.m_fMarketValue).c_str(),
                           Money(a.m_fCash).c_str(), Money(a.m_fTotalAssets).c_str(), Money(a.m_fOpenProfit).c_str(),
                           double{a.m_fOpenRate}, Money(a.m_fHistProfit).c_str(), double{a.m_fHistRate},
                           Money(double{a.m_fOpenProfit} + a.m_fHistProfit).c_str());
}

// A security the account never traded shows zeros; no holding is added for it.
std::string CInvestView::StkTradesCaption() const
{
    if (!m_curStk) return {};
    CInvStkItem none(m_curStk);
    CInvStkItem* holding = m_pAccount->FindHolding(m_curStk);
    if (holding) holding->Refresh(FALSE, TRUE);
    else holding = &none;
    return FormatStdString(LoadResString(IDS_INV_STK_SUMMARY).c_str(), m_curStk->GetName().c_str(),
                           Price(holding->m_fLastPrice).c_str(), double{holding->m_fBreakEven}, holding->m_nQuantity,
                           Money(holding->m_fMarketValue).c_str(), Money(holding->m_fOpenProfit).c_str(),
                           Money(holding->m_fProfit).c_str(),
                           Money(double{holding->m_fOpenProfit} + holding->m_fProfit).c_str());
}

std::string CInvestView::BuildCopyText() const
{
    const int table = m_nMode == kHoldings ? 0 : m_nMode == kLedger ? 1 : 2;
    std::string text = "\r\n";
    for (const tagINVEST_COLUMN& column : kModeColumns[table]) text.append(column.title).append("\t");
    text += "\r\n";
    for (int row = 0; row < GetListCtrl().GetItemCount(); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::string cell = GetCellText(row, column);
            text.append(cell.empty() ? kEmptyCopyCell : cell).append("\t");
        }
        text += "\r\n";
    }
    return text;
}
