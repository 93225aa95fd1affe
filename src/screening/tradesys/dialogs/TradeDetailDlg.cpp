#include "screening/tradesys/dialogs/TradeDetailDlg.h"

#include <cstdio>
#include <ctime>

#include "app/WindowOpeners.h"
#include "BaseObject/PeriodKind.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/base/Clock.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/TradeSysDialogRes.h"

namespace {

struct tagCOLUMN {
    const char* name;
    int nFormat;
    int nExtra;  // added to the column unit w
};

// w = list width / 8 - 3; the first column is list width / 8 + 1.
constexpr tagCOLUMN kTradeColumns[CTradeDetailList::kColumns] = {
    {"品種名稱", LVCFMT_LEFT, 0},   {"交易類型", LVCFMT_LEFT, -4},  {"買入日期", LVCFMT_RIGHT, 8},
    {"買入價格", LVCFMT_RIGHT, -4}, {"賣出日期", LVCFMT_RIGHT, 8},  {"賣出價格", LVCFMT_RIGHT, -4},
    {"賣出原因", LVCFMT_RIGHT, -4}, {"收益率", LVCFMT_RIGHT, -4},
};

int DateNumber(int t)
{
    std::tm tm{};
    return LocalTime32(t, &tm) ? (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday : 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTradeDetailDlg, CModelessDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TRADE_DETAIL_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_DBLCLK, IDC_TRADE_DETAIL_LIST, OnDblClk)
    ON_BN_CLICKED(IDC_TRADE_DETAIL_COPY, OnCopy)
END_MESSAGE_MAP()

CTradeDetailDlg::CTradeDetailDlg(CWnd* pParent) : CModelessDialog(IDD_TRADE_DETAIL, 0, pParent) {}

void CTradeDetailDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRADE_DETAIL_LIST, m_list);
}

BOOL CTradeDetailDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    RECT client{};
    m_list.GetClientRect(&client);
    const int width = client.right - client.left;
    const int w = width / 8 - 3;
    for (int i = 0; i < CTradeDetailList::kColumns; ++i) {
        const tagCOLUMN& c = kTradeColumns[i];
        m_list.InsertColumn(i, c.name, c.nFormat, i == 0 ? width / 8 + 1 : w + c.nExtra);
    }
    Refresh();
    return TRUE;
}

void CTradeDetailDlg::Refresh()
{
    m_rows.Refresh(m_nOpenTradeMode);
    if (!::IsWindow(m_list.GetSafeHwnd()))
        return;
    m_list.SetItemCount(m_rows.GetRowCount());
    m_list.Invalidate();
    SetDlgItemText(IDC_TRADE_DETAIL_SUMMARY, m_rows.GetSummary().c_str());
}

std::string CTradeDetailDlg::GetCopyText() const
{
    return m_rows.GetSummary() + "\r\n" + ListCtrlToText(&m_list);
}

void CTradeDetailDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) != 0)
        std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s",
                      m_rows.GetText(item.iItem, item.iSubItem).c_str());
}

void CTradeDetailDlg::OnDblClk(NMHDR* pNMHDR, LRESULT*)
{
    const auto* notice = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    std::shared_ptr<CStk> stk;
    int entry = 0;
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!openers || !m_rows.GetChartTarget(notice->iItem, stk, entry))
        return;
    tagCHART_REQUEST request;
    request.pStk = stk;
    request.nPeriod = PERIOD_DAY;
    request.nMarkDate = DateNumber(entry);
    openers->OpenChartWindow(std::move(request));
}

void CTradeDetailDlg::OnCopy()
{
    CopyTextToClipboard(GetCopyText());
}
