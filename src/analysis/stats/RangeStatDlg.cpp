#include "analysis/stats/RangeStatDlg.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/StatsDialogRes.h"

namespace {

constexpr int kLabelWidth = 90;
constexpr int kDefaultDecimals = 2;

}  // namespace

CRangeStatDlg::CRangeStatDlg(CWnd* pParentWnd) : CDialog(IDD_RANGE_STAT, pParentWnd) {}

void CRangeStatDlg::SetBars(const StkHandle& stk, const CStkHisData& bars, int first, int last)
{
    m_stock = stk;
    m_bIntraday = false;
    m_nFirst = first;
    m_nLast = last;
    m_stat.Calc(bars, first, last);
    m_tFrom = m_stat.m_tFirst;
    m_tTo = m_stat.m_tLast;
}

void CRangeStatDlg::SetTicks(const StkHandle& stk, const CStkHisData& ticks, time32_t from, time32_t to)
{
    m_stock = stk;
    m_bIntraday = true;
    m_tFrom = from;
    m_tTo = to;
    m_stat.CalcTimes(ticks, from, to);
}

void CRangeStatDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RANGE_STAT_LIST, m_list);
}

BOOL CRangeStatDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_stock)
        SetWindowText(("區間統計-" + m_stock->GetName()).c_str());
    CRect client;
    m_list.GetClientRect(&client);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, "項目", LVCFMT_LEFT, kLabelWidth);
    m_list.InsertColumn(1, "數值", LVCFMT_RIGHT, client.Width() - kLabelWidth);
    const int decimals = m_stock ? m_stock->GetPriceDecimals() : kDefaultDecimals;
    int row = 0;
    for (const auto& [label, value] : m_stat.Rows(decimals, m_bIntraday)) {
        m_list.InsertItem(row, label.c_str());
        m_list.SetItemText(row, 1, value.c_str());
        ++row;
    }
    return TRUE;
}
