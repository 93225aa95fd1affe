/*
 * Measures one chart layer's trading system over a range of bars and shows the resulting trades in
 * a modal list. ShowForChart builds the series on its own stack, runs it and stays in DoModal
 * until the window closes, so the series outlives the dialog that refers to it. The list is given
 * just a row count; its texts and colours are answered on demand from the series' trades through
 * OnGetDispInfo and OnCustomDraw. SetRange has to come before DoModal, because OnInitDialog writes
 * the period into the controls once.
 */
#include "screening/tradesys/dialogs/TradeSysProfitDlg.h"

#include <cstdio>
#include <memory>

#include "BaseObject/StkHisData.h"
#include "Wfl/FncRunner.h"
#include "Wfl/ValueType.h"
#include "chart/SeriesGroup.h"
#include "formulas/TradeSystem.h"
#include "foundation/ProgramObject.h"
#include "foundation/StdStringHelpers.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/TradeSysDialogRes.h"
#include "screening/tradesys/TradeDate.h"
#include "screening/tradesys/TradeDetailList.h"
#include "screening/tradesys/TradeOptions.h"
#include "screening/tradesys/TradeSeries.h"
#include "screening/tradesys/dialogs/TradeReportDlg.h"

namespace {

constexpr UINT IDS_DATE = 62402;
constexpr UINT IDS_BAR_COUNT = 64956;
constexpr int kDayPeriod = 8;

// Gives null for a row outside the trades and for a series without any, so callers test the
// pointer alone. GetRowCount() - 1 on an empty series is -1 and ends here as null.
const tagTRADE_ITEM* TradeAt(const CTradeSeries& series, int row)
{
    const auto& trades = series.m_pTrades;
    return trades && row >= 0 && row < static_cast<int>(trades->size()) ? &(*trades)[static_cast<size_t>(row)] : nullptr;
}

std::string DatePrice(time32_t t, float price)
{
    return FormatTradeDate(t, "%y/%m/%d") + FormatStdString("(%.2f)", price);
}

}  // namespace

BEGIN_MESSAGE_MAP(CTradeSysProfitDlg, CDialog)
    ON_BN_CLICKED(IDC_TSP_REPORT, OnReport)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TSP_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_TSP_LIST, OnCustomDraw)
END_MESSAGE_MAP()

CTradeSysProfitDlg::CTradeSysProfitDlg(CTradeSeries& series, CWnd* pParent)
    : CDialog(IDD_TRADESYS_PROFIT, pParent), m_series(series)
{
}

void CTradeSysProfitDlg::ShowForChart(CWnd& view, const StkHandle& stk, const CStkHisData& bars, int first, int last,
                                      const CSeriesGroup& layer)
{
    auto* system = dynamic_cast<CTradeSystem*>(layer.m_pFormula);
    const CFncRunner* tool = CProgramObject<CFncRunner, kToolRunner>::Get();
    // Both ends belong to the range: first 10 with last 10 is a valid single bar, while last equal
    // to GetCount() is refused silently.
    if (!system || !tool || first < 0 || last < first || last >= bars.GetCount()) return;
    // A runner of its own: the chart's layer is measured whatever job holds the shared one.
    CFncRunner runner(1);
    // The shared runner lends its data provider and formulas, so it has to exist although it does
    // not run this series.
    runner.SetServices(tool->GetDataProvider(), tool->Formulas());
    CTradeSeries series;
    series.SetStock(stk);
    series.SetFormula(system);
    series.SetOptions(ReadTradeOptions());
    series.SetParams(layer.m_nParams, layer.m_params);
    // Copies all the bars, not just the range, so the series works on data of its own; SetPeriod
    // then marks the range by the times of its end bars.
    series.OwnHisData(std::make_unique<CStkHisData>(bars));
    series.SetPeriod(bars[first].time, bars[last].time);
    series.Run(runner);
    CTradeSysProfitDlg dlg(series, &view);
    // Both ends count: bars 10 to 14 give 14 - 10 + 1 = 5.
    dlg.SetRange(bars[first].time, bars[last].time, last - first + 1);
    dlg.DoModal();
}

void CTradeSysProfitDlg::SetRange(time32_t tBegin, time32_t tEnd, int nBars)
{
    m_tBegin = tBegin;
    m_tEnd = tEnd;
    m_nBars = nBars;
}

void CTradeSysProfitDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TSP_LIST, m_list);
}

BOOL CTradeSysProfitDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* box = static_cast<CComboBox*>(GetDlgItem(IDC_TSP_SYSTEM)); box && m_series.m_pFormula) {
        box->AddString((m_series.m_pFormula->m_strName + " - " + m_series.m_pFormula->m_strDescription).c_str());
        box->SetCurSel(0);
    }
    RECT client{};
    m_list.GetClientRect(&client);
    // Cuts the width less 20 into 13 parts, shared 1, 4, 4, 2 and 2; the 5 pixels added to the
    // first column come off the profit column. A width of 410 gives w = 30 and columns of 35, 120,
    // 120, 55 and 60.
    const int w = (client.right - client.left - 20) / 13;
    m_list.InsertColumn(0, "類型", LVCFMT_LEFT, w + 5);
    m_list.InsertColumn(1, "買入日期(價格)", LVCFMT_RIGHT, 4 * w);
    m_list.InsertColumn(2, "賣出日期(價格)", LVCFMT_RIGHT, 4 * w);
    m_list.InsertColumn(3, "收益率", LVCFMT_RIGHT, 2 * w - 5);
    m_list.InsertColumn(4, "賣出原因", LVCFMT_RIGHT, 2 * w);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    m_list.SetItemCount(GetRowCount());
    const std::string date = LoadStringEx(IDS_DATE);
    SetDlgItemText(IDC_TSP_PERIOD, (FormatTradeDate(m_tBegin, date.c_str()) + " -- " + FormatTradeDate(m_tEnd, date.c_str()) +
                                    FormatStdString(LoadStringEx(IDS_BAR_COUNT).c_str(), m_nBars))
                                       .c_str());
    SetDlgItemText(IDC_TSP_TRADES, FormatStdString("%d", GetRowCount()).c_str());
    std::string profit = FormatStdString("%.2f%%", m_series.m_fTotalProfit);
    const tagTRADE_ITEM* lastTrade = TradeAt(m_series, GetRowCount() - 1);
    // The flags must equal 0x8000 exactly; a further bit set beside it keeps the note away, as
    // does any open-trade mode but halving.
    if (lastTrade && lastTrade->nExitFlags == 0x8000 && m_series.m_options.nOpenTradeMode == OPEN_TRADE_HALVE)
        profit += " 最後一組測試未完成, 該組收益減半";
    SetDlgItemText(IDC_TSP_PROFIT, profit.c_str());
    return TRUE;
}

int CTradeSysProfitDlg::GetRowCount() const
{
    return m_series.m_pTrades ? static_cast<int>(m_series.m_pTrades->size()) : 0;
}

std::string CTradeSysProfitDlg::GetCellText(int row, int column) const
{
    const tagTRADE_ITEM* t = TradeAt(m_series, row);
    if (!t) return {};
    if (column == 0) return t->nKind == TRADE_LONG ? "多頭" : t->nKind == TRADE_SHORT ? "空頭" : "";
    if (column == 1) return DatePrice(t->tEntry, t->fEntryPrice);
    // Without an exit price the columns from 2 on stay blank; type and entry have already returned
    // above.
    if (t->fExitPrice <= kNoValue) return {};
    switch (column) {
    case 2: return DatePrice(t->tExit, t->fExitPrice);
    case 3: return FormatStdString("%.2f%%", t->fProfit);
    case 4: return CTradeDetailList::ExitReasonText(t->nExitFlags);
    default: return {};
    }
}

COLORREF CTradeSysProfitDlg::GetRowColour(int row) const
{
    // Gains are red and losses green. A profit within 0.001 of zero, and a row without a trade,
    // stay black.
    const tagTRADE_ITEM* t = TradeAt(m_series, row);
    if (t && t->fProfit > 0.001f) return RGB(255, 0, 0);
    if (t && t->fProfit < -0.001f) return RGB(0, 128, 0);
    return RGB(0, 0, 0);
}

std::string CTradeSysProfitDlg::GetItemText(int id) const
{
    char text[512] = {};
    GetDlgItemText(id, text, sizeof text);
    return text;
}

void CTradeSysProfitDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT*)
{
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    // The same notification can ask for images or state, so anything but text with a buffer is
    // left alone. The copy below is cut to the buffer and stays terminated.
    if ((item.mask & LVIF_TEXT) == 0 || !item.pszText) return;
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", GetCellText(item.iItem, item.iSubItem).c_str());
}

void CTradeSysProfitDlg::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // The list announces single rows only after its own prepaint stage is answered with
    // CDRF_NOTIFYITEMDRAW; without that no row would get its colour.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT)
        *pResult = CDRF_NOTIFYITEMDRAW;
    else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
        draw->clrText = GetRowColour(static_cast<int>(draw->nmcd.dwItemSpec));
}

void CTradeSysProfitDlg::OnReport()
{
    CTradeReportDlg dlg(this);
    // Built anew on each click from the finished run, with the same period kind whatever the chart
    // shows.
    dlg.m_strText = m_series.GetReport(kDayPeriod);
    dlg.DoModal();
}
