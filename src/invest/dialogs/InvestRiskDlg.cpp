/*
 * Shows an account's summary above a list of its open positions. The list rows hold no text, only
 * the address of a holding; the control asks for each cell through LVN_GETDISPINFO and GetCellText
 * formats it from the holding's current figures. Switching the radio buttons therefore only
 * recalculates the holdings and repaints, without refilling the list. The holdings must stay where
 * they are in memory as long as the dialog is open.
 */
#include "invest/dialogs/InvestRiskDlg.h"

#include <ctime>

#include "BaseObject/Stk.h"
#include "foundation/SharedImages.h"
#include "foundation/StdStringHelpers.h"
#include "invest/Invester.h"
#include "platform/base/Clock.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "res/InvestDialogRes.h"

BEGIN_MESSAGE_MAP(CInvestRiskDlg, CDialog)
    ON_BN_CLICKED(IDC_RISK_FROM_LAST, OnModeChanged)
    ON_BN_CLICKED(IDC_RISK_FROM_FIRST, OnModeChanged)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_RISK_LIST, OnGetDispInfo)
END_MESSAGE_MAP()

namespace {

struct tagRISK_COLUMN {
    const char* title;
    int format;
    int widthChange;  // to the column unit
};

// The width changes add up to zero, so the columns together keep the width shared out by
// ColumnWidth.
constexpr tagRISK_COLUMN kRiskColumns[CInvestRiskDlg::kColumns] = {
    {"持倉股票", LVCFMT_LEFT, -20},    {"交易時間", LVCFMT_LEFT, -20},      {"市值(比重)", LVCFMT_RIGHT, 20},
    {"浮動盈虧", LVCFMT_RIGHT, -20}, {"最新價(漲幅)", LVCFMT_RIGHT, 20}, {"最高價(跌幅)", LVCFMT_RIGHT, 20},
};

constexpr int kHoldingImage = 0;

// Two decimals, right-aligned in 13 characters: 1234.5 becomes "1234.50" with six spaces before
// it. Longer numbers are not cut, they only push the rest of the line.
std::string Field(double value) { return FormatStdString("%13s", FormatStdString("%.2f", value).c_str()); }

// A time that LocalTime32 cannot convert gives an empty cell.
std::string DateText(LONGLONG t)
{
    std::tm tm{};
    if (!LocalTime32(static_cast<time32_t>(t), &tm)) return {};
    char text[16] = {};
    std::strftime(text, sizeof text, "%y/%m/%d", &tm);
    return text;
}

}  // namespace

CInvestRiskDlg::CInvestRiskDlg(CWnd* pParent) : CDialog(IDD_INVEST_RISK, pParent) {}

CInvestRiskDlg::~CInvestRiskDlg() = default;

void CInvestRiskDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDCANCEL, m_btnClose);
    DDX_Control(pDX, IDC_RISK_LIST, m_list);
    DDX_Radio(pDX, IDC_RISK_FROM_LAST, m_nMode);
}

int CInvestRiskDlg::ColumnWidth(int clientWidth, int column)
{
    // A client width of 625 leaves 600, or 100 per column; with the changes the columns get 80,
    // 80, 120, 80, 120 and 120. The integer division can leave up to five pixels unused.
    return (clientWidth - kListMargin) / kColumns + kRiskColumns[column].widthChange;
}

std::string CInvestRiskDlg::SummaryText(const CInvester& account)
{
    // The cast makes the addition run in double, so the total is not rounded to float first.
    const double total = static_cast<double>(account.m_fOpenProfit) + account.m_fHistProfit;
    return "當前股票市值: " + Field(account.m_fMarketValue) + "  現金餘額: " + Field(account.m_fCash) +
           "\r\n股票現金合計: " + Field(account.m_fTotalAssets) + "  浮動盈虧: " + Field(account.m_fOpenProfit) +
           "\r\n歷史盈虧:     " + Field(account.m_fHistProfit) + "  總盈虧:   " + Field(total);
}

BOOL CInvestRiskDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    if (CImageList* images = GetSharedSmallImages()) m_list.SetImageList(images, LVSIL_SMALL);
    InsertColumns();
    if (!m_pAccount) return TRUE;
    // Must come before SummaryText, which only reads the totals stored in the account.
    m_pAccount->Summarize();
    SetDlgItemText(IDC_RISK_SUMMARY, SummaryText(*m_pAccount).c_str());
    for (int i = 0; i < m_pAccount->m_holdings.GetSize(); ++i) {
        CInvStkItem* holding = m_pAccount->m_holdings.GetItem(i);
        // Closed positions have no row, so a row number is not an index into m_holdings.
        if (holding->m_nQuantity <= 0) continue;
        m_list.InsertCallbackRow(m_list.GetItemCount(), kHoldingImage, reinterpret_cast<LPARAM>(holding));
    }
    // Brings the holdings in line with the preselected radio button before the first paint.
    OnModeChanged();
    return TRUE;
}

void CInvestRiskDlg::InsertColumns()
{
    CRect client;
    GetClientRect(&client);
    for (int column = 0; column < kColumns; ++column)
        m_list.InsertColumn(column, kRiskColumns[column].title, kRiskColumns[column].format,
                            ColumnWidth(client.Width(), column));
}

void CInvestRiskDlg::OnModeChanged()
{
    // Fetches the clicked radio button into m_nMode, which the next line depends on.
    UpdateData(TRUE);
    if (m_pAccount) m_pAccount->RefreshHoldings(m_nMode == kFromLastTrade ? TRUE : FALSE);
    m_list.Invalidate();
}

std::string CInvestRiskDlg::GetCellText(const CInvStkItem& h, int column) const
{
    const double total = m_pAccount ? m_pAccount->m_fTotalAssets : 0;
    switch (column) {
    case 0: return h.m_stk ? h.m_stk->GetName() : std::string();
    case 1: return DateText(h.m_timeStart);
    // The share is taken of total assets, cash included: 25000 out of 100000 reads "25000(25.0%)".
    // A total of zero gives 0.0% instead of a division by zero.
    case 2: return FormatStdString("%.0f(%.1f%%)", h.m_fMarketValue, total != 0 ? h.m_fMarketValue / total * 100 : 0.0);
    // + 0.0: a short position without profit reads 0.00, not -0.00.
    case 3: return FormatStdString("%.2f", h.m_fOpenProfit + 0.0);
    case 4: return FormatStdString("%.3f(%.1f%%)", h.m_fLastPrice, h.m_fRisePercent);
    // The minus sign belongs to the format: a drawdown of 8 reads "(-8.0%)".
    case 5: return FormatStdString("%.3f(-%.1f%%)", h.m_fHighPrice, h.m_fDrawdown);
    default: return {};
    }
}

void CInvestRiskDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    *pResult = 0;
    const auto* holding = reinterpret_cast<const CInvStkItem*>(info->item.lParam);
    // Falls back to the data stored with the row when the notification brings no lParam.
    if (!holding) holding = reinterpret_cast<const CInvStkItem*>(m_list.GetItemData(info->item.iItem));
    if (holding) CListCtrl::PutDispText(*info, GetCellText(*holding, info->item.iSubItem));
}
