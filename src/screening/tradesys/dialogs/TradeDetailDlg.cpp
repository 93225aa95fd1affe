/*
 * Shows one of two record sets through the same virtual list: trades from m_rows, or success-rate
 * signals from m_details. Refresh takes the summary from the active source, rebuilds the columns
 * and gives the list its row count; the list then asks for cells through OnGetDispInfo and for row
 * colours through OnCustomDraw. These two handlers go through GetText, GetImage and GetTextColour,
 * which branch on m_bSignalMode, so the handlers need not know the mode. A double-click turns a
 * row into a day-chart request marked at its entry date.
 */
#include "screening/tradesys/dialogs/TradeDetailDlg.h"

#include <cstdio>
#include <ctime>

#include "app/WindowOpeners.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "foundation/SharedImages.h"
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

constexpr const char* kSignalColumns[CTradeDetailList::kColumns] = {
    "信號日期", "介入日期", "介入價格", "最高利潤", "期末利潤", "最高價格", "最低價格", "期末價格",
};

// Packs a time into one decimal number, year first: 5 March 2024 becomes 2024 * 10000 + 3 * 100 +
// 5 = 20240305. A time that cannot be converted gives 0.
int DateNumber(int t)
{
    std::tm tm{};
    return LocalTime32(t, &tm) ? (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday : 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CTradeDetailDlg, CModelessDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TRADE_DETAIL_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_DBLCLK, IDC_TRADE_DETAIL_LIST, OnDblClk)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_TRADE_DETAIL_LIST, OnCustomDraw)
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
    if (CImageList* images = GetSharedSmallImages()) m_list.SetImageList(images, LVSIL_SMALL);
    Refresh();
    return TRUE;
}

void CTradeDetailDlg::InsertColumns()
{
    // Deleting column 0 until the call fails empties the header, so repeated refreshes do not pile
    // up columns and a switch of mode changes the titles.
    while (m_list.DeleteColumn(0)) {}
    RECT client{};
    m_list.GetClientRect(&client);
    const int width = client.right - client.left;
    // For a client width of 800, w is 97: signal columns are 97 wide, while trade columns get 101
    // for the name, 93 where nExtra is -4 and 105 where it is 8.
    const int w = width / 8 - 3;
    for (int i = 0; i < CTradeDetailList::kColumns; ++i) {
        if (m_bSignalMode) {
            m_list.InsertColumn(i, kSignalColumns[i], LVCFMT_RIGHT, w);
            continue;
        }
        const tagCOLUMN& c = kTradeColumns[i];
        m_list.InsertColumn(i, c.name, c.nFormat, i == 0 ? width / 8 + 1 : w + c.nExtra);
    }
}

void CTradeDetailDlg::Refresh()
{
    if (m_bSignalMode) {
        m_strSummary = CTradeDetailList::SignalSummary(m_entry.spStk ? m_entry.spStk->GetName() : std::string(), m_entry);
    } else {
        m_rows.Refresh(m_nOpenTradeMode);
        m_strSummary = m_rows.GetSummary();
    }
    // Refresh may run before the window exists; the summary is then kept in m_strSummary, and
    // OnInitDialog calls Refresh again to fill the controls.
    if (!::IsWindow(m_list.GetSafeHwnd()))
        return;
    if (m_bSignalMode) SetWindowText("選股成功率詳情");
    InsertColumns();
    // The list holds no texts of its own, so a count is enough; Invalidate makes it ask for the
    // texts again even when the count is unchanged.
    m_list.SetItemCount(GetRowCount());
    m_list.Invalidate();
    SetDlgItemText(IDC_TRADE_DETAIL_SUMMARY, m_strSummary.c_str());
}

int CTradeDetailDlg::GetRowCount() const
{
    return m_bSignalMode ? static_cast<int>(m_details.size()) : m_rows.GetRowCount();
}

std::string CTradeDetailDlg::GetText(int row, int column) const
{
    if (!m_bSignalMode) return m_rows.GetText(row, column);
    if (row < 0 || row >= GetRowCount()) return {};
    return CTradeDetailList::SignalText(m_details[static_cast<size_t>(row)], column);
}

int CTradeDetailDlg::GetImage(int row) const
{
    if (!m_bSignalMode) return m_rows.GetImage(row);
    if (row < 0 || row >= GetRowCount()) return CTradeDetailList::kImageNeither;
    return CTradeDetailList::SignalImage(m_details[static_cast<size_t>(row)]);
}

COLORREF CTradeDetailDlg::GetTextColour(int row) const
{
    return m_bSignalMode ? CTradeDetailList::ImageColour(GetImage(row)) : m_rows.GetTextColour(row);
}

std::string CTradeDetailDlg::GetCopyText() const
{
    return m_strSummary + "\r\n" + ListCtrlToText(&m_list);
}

void CTradeDetailDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    // The text goes into the buffer that the list supplies, cut to cchTextMax including the
    // terminating zero.
    if ((item.mask & LVIF_TEXT) != 0)
        std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s",
                      GetText(item.iItem, item.iSubItem).c_str());
    if ((item.mask & LVIF_IMAGE) != 0)
        item.iImage = GetImage(item.iItem);
}

void CTradeDetailDlg::OnDblClk(NMHDR* pNMHDR, LRESULT*)
{
    const auto* notice = reinterpret_cast<const NMITEMACTIVATE*>(pNMHDR);
    std::shared_ptr<CStk> stk;
    int entry = 0;
    CWindowOpeners* openers = CWindowOpeners::Get();
    // A double-click beside the rows arrives with iItem -1, so the row is checked before m_details
    // is indexed.
    if (m_bSignalMode && notice->iItem >= 0 && notice->iItem < GetRowCount()) {
        stk = m_entry.spStk;
        entry = m_details[static_cast<size_t>(notice->iItem)].tEntry;
    } else if (!m_bSignalMode) {
        m_rows.GetChartTarget(notice->iItem, stk, entry);
    }
    if (!openers || !stk || entry <= 0)
        return;
    tagCHART_REQUEST request;
    request.pStk = stk;
    request.nPeriod = PERIOD_DAY;
    request.nMarkDate = DateNumber(entry);
    openers->OpenChartWindow(std::move(request));
}

void CTradeDetailDlg::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // The item stage is sent only if the answer to CDDS_PREPAINT asks for it; without
    // CDRF_NOTIFYITEMDRAW the row colours would not be set.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
        *pResult = CDRF_NOTIFYITEMDRAW;
    else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
        draw->clrText = GetTextColour(static_cast<int>(draw->nmcd.dwItemSpec));
}

void CTradeDetailDlg::OnCopy()
{
    CopyTextToClipboard(GetCopyText());
}
