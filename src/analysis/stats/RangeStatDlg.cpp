/*
 * Shows a stretch's statistics in a two-column list and offers its bars as a search template.
 * SetBars or SetTicks has to run before the dialog opens, because OnInitDialog fills the list from
 * m_stat once. The template handler is shared by the dialogs of this class; it, a security and
 * copied bars are needed both to enable the button and to act on it.
 */
#include "analysis/stats/RangeStatDlg.h"

#include <utility>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/StatsDialogRes.h"

namespace {

constexpr int kLabelWidth = 90;
constexpr int kDefaultDecimals = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CRangeStatDlg, CDialog)
    ON_BN_CLICKED(IDC_RANGE_STAT_TEMPLATE, OnMakeTemplate)
END_MESSAGE_MAP()

CRangeStatDlg::CRangeStatDlg(CWnd* pParentWnd) : CDialog(IDD_RANGE_STAT, pParentWnd), m_pChartView(pParentWnd) {}

CRangeStatDlg::TemplateHandler& CRangeStatDlg::Handler()
{
    // Built on first use, so a handler can be installed even while other static objects are being
    // set up.
    static TemplateHandler handler;
    return handler;
}

CRangeStatDlg::TemplateHandler CRangeStatDlg::SetTemplateHandler(TemplateHandler handler)
{
    // The previous handler goes back to the caller, who can restore it later.
    return std::exchange(Handler(), std::move(handler));
}

void CRangeStatDlg::SetBars(const StkHandle& stk, const CStkHisData& bars, int first, int last)
{
    m_stock = stk;
    m_bIntraday = false;
    m_nFirst = first;
    m_nLast = last;
    m_stat.Calc(bars, first, last);
    // Dropped first, so indices outside the array leave no bars from an earlier call. Calc cuts
    // such a range to fit, but the template bars are not copied for it.
    m_rangeBars.CopyFrom(nullptr);
    if (first >= 0 && first <= last && last < bars.GetCount())
        m_rangeBars.CopyFrom(&bars, first, last);
    m_tFrom = m_stat.m_tFirst;
    m_tTo = m_stat.m_tLast;
}

void CRangeStatDlg::SetTicks(const StkHandle& stk, const CStkHisData& ticks, time32_t from, time32_t to)
{
    m_stock = stk;
    m_bIntraday = true;
    // Without bars the template button stays disabled in intraday mode.
    m_rangeBars.CopyFrom(nullptr);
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
    // The base call runs DoDataExchange, which attaches m_list; the list cannot be used before it.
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
        // The row has to exist before the text of its second column can be set.
        m_list.InsertItem(row, label.c_str());
        m_list.SetItemText(row, 1, value.c_str());
        ++row;
    }
    if (CWnd* button = GetDlgItem(IDC_RANGE_STAT_TEMPLATE))
        button->EnableWindow(Handler() && m_stock && m_rangeBars.GetCount() > 0);
    return TRUE;
}

void CRangeStatDlg::OnMakeTemplate()
{
    if (!Handler() || !m_stock || m_rangeBars.GetCount() == 0)
        return;
    // The handler may post to the frame and show a window: take a copy of it first.
    const TemplateHandler handler = Handler();
    // The handler receives the dialog's own members, so the dialog is closed after it returns.
    handler(m_pChartView, m_stock, m_rangeBars, m_rangeBars[0].time, m_rangeBars[m_rangeBars.GetCount() - 1].time);
    EndDialog(IDOK);
}
