// The back-test evaluation window: the model shown, the tabs, the layout, copying, saving and
// the charts it opens.
#include "screening/backtest/dialogs/TradeTestEvaluateDlg.h"

#include <algorithm>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "app/WindowOpeners.h"
#include "chartview/StkChartView.h"
#include "foundation/SharedImages.h"
#include "foundation/ui/ClipboardText.h"
#include "foundation/ui/ListCtrlText.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/UiService.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/IconApi.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WinApp.h"
#include "res/BackTestDialogRes.h"
#include "screening/CombineCondition.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestTexts.h"

BEGIN_MESSAGE_MAP(CTradeTestEvaluateDlg, CModelessDialog)
    ON_WM_SIZE()
    ON_NOTIFY(TCN_SELCHANGE, IDC_EVL_TAB, OnSelChangeTab)
    ON_BN_CLICKED(IDC_EVL_COPY, OnCopy)
    ON_BN_CLICKED(IDC_EVL_SAVE_RESULTS, OnSaveResults)
    ON_COMMAND(ID_EVL_VIEW_CHART, OnViewChart)
    ON_COMMAND(ID_EVL_COPY_DATA, OnCopyData)
    ON_NOTIFY(NM_RCLICK, IDC_EVL_TRADES, OnTradesRClick)
    ON_NOTIFY(NM_DBLCLK, IDC_EVL_TRADES, OnTradesDblClk)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_EVL_TRADES, OnGetDispInfo)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_EVL_TRADES, OnCustomDraw)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_EVL_SECURITIES, OnStksItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_EVL_SECURITIES, OnStksDblClk)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_EVL_SECURITIES, OnStksColumnClick)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_EVL_SECURITIES, OnGetDispInfo)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_EVL_SECURITIES, OnCustomDraw)
END_MESSAGE_MAP()

namespace {

// The array position is the tab index, which ShowTab compares with kSummary, kTrades and the other
// constants, so the order here must match theirs.
constexpr const char* kTabNames[] = {"摘要", "報告", "明細", "收益", "分佈", "頻譜", "設定"};
constexpr const char* kTitle = "系統交易評價 - ";
constexpr const char* kCannotCopy = "不能複製";
constexpr int kScreenMargin = 20;
constexpr int kTop = 60;
constexpr int kListGap = 3;

}  // namespace

CTradeTestEvaluateDlg::CTradeTestEvaluateDlg(CWnd* pParent) : CModelessDialog(IDD_TRADETEST_EVALUATE, 0, pParent) {}

void CTradeTestEvaluateDlg::DoDataExchange(CDataExchange* pDX)
{
    CModelessDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EVL_COPY, m_btnCopy);
    DDX_Control(pDX, IDC_EVL_SAVE_RESULTS, m_btnSaveResults);
    DDX_Control(pDX, IDC_EVL_SAVE_PARAMS, m_btnSaveParams);
    DDX_Control(pDX, IDC_EVL_TAB, m_tab);
    DDX_Control(pDX, IDC_EVL_REPORT, m_report);
    DDX_Control(pDX, IDC_EVL_SECURITIES, m_listStks);
    DDX_Control(pDX, IDC_EVL_TRADES, m_listTrades);
}

// Runs inside CreateModeless, called from SetModel, when no evaluation is chosen yet. The ShowTab
// call at its end therefore returns at once, and the content appears later through ShowEvaluation.
BOOL CTradeTestEvaluateDlg::OnInitDialog()
{
    CModelessDialog::OnInitDialog();
    SetIcon(LoadIcon(AfxGetInstanceHandle(), IDI_TRADETEST_EVALUATE), TRUE);
    // The chart is attached here and not in DoDataExchange; it must be attached before Layout
    // moves it.
    m_chart.SubclassDlgItem(IDC_EVL_CHART, this);
    m_report.SetStatTables(GetSummaryStats(), GetReportStats());
    for (CListCtrl* list : {&m_listStks, &m_listTrades}) {
        if (CImageList* images = GetSharedSmallImages()) list->SetImageList(images, LVSIL_SMALL);
        list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    }
    InsertColumns();
    for (int t = 0; t < kTabCount; ++t) m_tab.InsertItem(t, kTabNames[t]);
    m_tab.SetCurSel(kSummary);
    m_listStks.ShowWindow(m_bSingleStk ? SW_HIDE : SW_SHOW);
    m_listStks.EnableWindow(!m_bSingleStk);
    CRect content;
    m_report.GetWindowRect(&content);
    ScreenToClient(&content);
    // The report's place in the dialog template becomes the shared area of report, chart and trade
    // list. Layout keeps its left and top edges and recomputes the other two.
    m_rcContent = content;
    ShowTab();
    return TRUE;
}

// Near the screen's top right corner. A hidden window has no frame yet, so this waits until
// the new window is shown.
void CTradeTestEvaluateDlg::PlaceOnScreen()
{
    CRect window;
    GetWindowRect(&window);
    // On a screen 1920 wide, a window 800 wide goes to x = 1920 - 800 - 20 = 1100 and y = 60.
    SetWindowPos(nullptr, GetSystemMetrics(SM_CXSCREEN) - window.Width() - kScreenMargin, kTop, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
}

void CTradeTestEvaluateDlg::InsertColumns()
{
    CRect client;
    m_listTrades.GetClientRect(&client);
    // The corrections below add up to zero, so the six columns take 6 * w. A client width of 618
    // gives w = 100 and columns of 100, 95, 110, 95, 90 and 110, together 600, with 18 left over.
    const int w = (client.Width() - 18) / 6;
    m_listTrades.InsertColumn(0, "時間", LVCFMT_LEFT, w);
    m_listTrades.InsertColumn(1, "品種", LVCFMT_LEFT, w - 5);
    m_listTrades.InsertColumn(2, "類型", LVCFMT_RIGHT, w + 10);
    m_listTrades.InsertColumn(3, "價格", LVCFMT_RIGHT, w - 5);
    m_listTrades.InsertColumn(4, "交易量", LVCFMT_RIGHT, w - 10);
    m_listTrades.InsertColumn(5, "收益", LVCFMT_RIGHT, w + 10);
    m_listStks.GetClientRect(&client);
    // The first column is 20 wider than the others: a client width of 638 gives s = 100 and a
    // total of 120 + 5 * 100 = 620.
    const int s = (client.Width() - 38) / 6;
    m_listStks.InsertColumn(0, "品種", LVCFMT_LEFT, s + 20);
    const char* const headings[] = {"利潤率", "年回報", "勝率", "成功率", "交易數"};
    for (int c = 0; c < 5; ++c) m_listStks.InsertColumn(c + 1, headings[c], LVCFMT_RIGHT, s);
}

// Points the window at a model it does not own, making the window if needed. The model must
// outlive its use here, since rows, trades and chart refer to it without copying.
void CTradeTestEvaluateDlg::SetModel(CTradeTestModel* model)
{
    m_pModel = model;
    // Cleared first so that the layout and tab calls on the way cannot draw an evaluation of the
    // previous model.
    m_pCurrentEvl = nullptr;
    const bool made = !::IsWindow(GetSafeHwnd());
    if (made && !CreateModeless(FALSE)) return;
    ShowWindow(SW_RESTORE);
    if (made) PlaceOnScreen();
    SetTitle();
    // With exactly one security the security list is hidden and its space goes to the content;
    // Layout must follow to apply this.
    m_bSingleStk = model && model->m_aStks.size() == 1 ? 1 : 0;
    Layout();
    FillSecurityRows();
    m_chart.SetModel(model);
    // Needed although selecting the first row also shows an evaluation: with a single security the
    // list has no rows, so no selection notice arrives.
    if (model && model->GetSize() > 0) ShowEvaluation(model->GetEvl(0));
}

// The condition described with the run's parameter values; the condition keeps its own.
void CTradeTestEvaluateDlg::SetTitle()
{
    if (!m_pModel) return;
    // A copy takes the run's values, so the model's condition is not changed by the description.
    CCondition described = m_pModel->m_Condition;
    std::copy(std::begin(m_pModel->m_fRunParams), std::end(m_pModel->m_fRunParams), std::begin(described.m_fParams));
    // The text is also stored in the model, so showing a model updates its condition text as well
    // as the title.
    m_pModel->m_strConditionText = described.GetDescription(1, 1);
    SetWindowText((kTitle + m_pModel->m_strConditionText).c_str());
}

void CTradeTestEvaluateDlg::FillSecurityRows()
{
    m_aEvlRows.clear();
    if (!m_bSingleStk && m_pModel)
        for (int i = 0; i < m_pModel->GetSize(); ++i) m_aEvlRows.push_back(m_pModel->GetEvl(i));
    // The list asks for its texts through LVN_GETDISPINFO, so it only needs the count; m_aEvlRows
    // must be filled before the list draws.
    m_listStks.SetItemCountEx(static_cast<int>(m_aEvlRows.size()), 0);
    // Selecting the first row makes the list send LVN_ITEMCHANGED, which leads through
    // OnStksItemChanged to ShowEvaluation.
    if (!m_aEvlRows.empty()) m_listStks.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_listStks.Invalidate();
}

// Results from a file go into the window's own model, which lives as long as this object. A failed
// load returns 0 without switching the window to it.
int CTradeTestEvaluateDlg::OpenResultFile(const std::string& path)
{
    if (!m_OwnModel.LoadResults(path)) return 0;
    SetModel(&m_OwnModel);
    return 1;
}

// Makes one evaluation current: collects its trades, hands them to list and chart, picks the
// overlay and refreshes the visible tab.
void CTradeTestEvaluateDlg::ShowEvaluation(CTradeTestEvl* evl)
{
    m_pCurrentEvl = evl;
    m_aShownTrades.clear();
    if (!m_pModel || !evl) return;
    for (const SYSTRADE_ITEM& trade : m_pModel->m_aTrades)
        if (!evl->m_pStk || trade.pStk == evl->m_pStk) m_aShownTrades.push_back(&trade);
    m_listTrades.SetItemCountEx(static_cast<int>(m_aShownTrades.size()), 0);
    m_listTrades.Invalidate();
    // The chart receives the address of m_aShownTrades, so the trades must be collected before
    // this call.
    m_chart.SetEvaluation(evl, m_pModel->m_tStartTime, m_pModel->m_tEndTime, &m_aShownTrades,
                          evl->GetFloat(EVL_INVESTMENT));
    StkHandle overlay = evl->m_pStk;
    // Without a security of its own, the evaluation is drawn against the index of the first
    // market, if there is one; otherwise the overlay stays empty.
    if (!overlay)
        if (const CStkData* store = GetStkData(); store && store->GetMarketCount() > 0 && store->GetMarket(0))
            overlay = store->GetMarket(0)->GetIndexStk();
    m_chart.SetOverlay(overlay);
    ShowTab();
}

// Exactly one of report, trade list and chart is visible for a known tab. Nothing happens until a
// model, an evaluation and the window all exist, so callers need not check.
void CTradeTestEvaluateDlg::ShowTab()
{
    if (!m_pModel || !m_pCurrentEvl || !::IsWindow(GetSafeHwnd())) return;
    const int tab = m_tab.GetCurSel();
    const bool report = tab == kSummary || tab == kReport || tab == kSettings;
    const bool chart = tab >= kProfit && tab <= kDistribution;
    m_report.ShowWindow(report ? SW_SHOW : SW_HIDE);
    m_listTrades.ShowWindow(tab == kTrades ? SW_SHOW : SW_HIDE);
    m_chart.ShowWindow(chart ? SW_SHOW : SW_HIDE);
    if (report) ShowReportText(tab);
    if (!chart) return;
    // Chart modes count from the profit tab, so kProfit gives mode 0 and the next tab mode 1. The
    // mode is set before the data is computed and drawn.
    m_chart.SetMode(tab - kProfit);
    m_chart.ComputeData();
    m_chart.ResetHover();
    m_chart.Invalidate(FALSE);
}

// The report control serves three tabs. Each sets its own tip mode and text, and the formatter
// returns the character ranges to mark; ShowTab has already checked the pointers used here.
void CTradeTestEvaluateDlg::ShowReportText(int tab)
{
    std::string text;
    std::vector<CHARRANGE> ranges;
    if (tab == kSummary) {
        m_report.m_nTipMode = 1;
        FormatSummaryText(*m_pModel, text, m_pCurrentEvl, ranges);
    } else if (tab == kReport) {
        m_report.m_nTipMode = 2;
        FormatReportText(*m_pModel, text, m_pCurrentEvl, ranges);
    } else {
        m_report.m_nTipMode = 0;
        FormatSettingsReport(*m_pModel, text, ranges);
    }
    m_report.SetWindowText(text.c_str());
    // The control has a fixed number of range slots, so ranges beyond kMaxRanges are dropped
    // rather than copied past its array. The text is set before the ranges are marked in it.
    m_report.m_nRangeCount = static_cast<int>(std::min<size_t>(ranges.size(), CRptEditCtrl::kMaxRanges));
    std::copy_n(ranges.begin(), m_report.m_nRangeCount, m_report.m_ranges);
    m_report.MarkRanges();
}

void CTradeTestEvaluateDlg::OnSize(UINT nType, int cx, int cy)
{
    CModelessDialog::OnSize(nType, cx, cy);
    Layout();
}

void CTradeTestEvaluateDlg::Layout()
{
    // WM_SIZE can arrive while the dialog is being created, before DoDataExchange has attached the
    // controls.
    if (!::IsWindow(GetSafeHwnd()) || !m_listStks.GetSafeHwnd()) return;
    CRect client, list;
    GetClientRect(&client);
    m_listStks.GetWindowRect(&list);
    ScreenToClient(&list);
    // The security list keeps its height and left edge and is moved to the bottom, so repeated
    // sizing does not shrink or stretch it vertically.
    const int height = list.Height();
    list.right = client.Width() - 1;
    list.bottom = client.Height() - 1;
    list.top = list.bottom - height;
    m_listStks.MoveWindow(&list);
    m_listStks.ShowWindow(m_bSingleStk ? SW_HIDE : SW_SHOW);
    m_listStks.EnableWindow(!m_bSingleStk);
    CRect content = m_rcContent;
    content.right = client.Width() - 1;
    // In a client area 600 high with a list 120 high, the list spans 479 to 599 and the content
    // ends at 476. With a single security the content reaches 599.
    content.bottom = m_bSingleStk ? client.Height() - 1 : list.top - kListGap;
    for (CWnd* wnd : {static_cast<CWnd*>(&m_chart), static_cast<CWnd*>(&m_report), static_cast<CWnd*>(&m_listTrades)})
        wnd->MoveWindow(&content);
    // The chart's data is computed again here, after its window has the new size.
    ShowTab();
}

void CTradeTestEvaluateDlg::OnSelChangeTab(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    ShowTab();
}

std::string CTradeTestEvaluateDlg::CopyText(int tab) const
{
    switch (tab) {
    case kSummary: {
        std::string text = m_report.GetWindowText();
        // The security table follows the summary after an empty line. With a single security the
        // list has no rows and only the summary is copied.
        if (m_listStks.GetItemCount() > 0) text += "\r\n\r\n" + ListCtrlToText(&m_listStks);
        return text;
    }
    case kReport:
    case kSettings: return m_report.GetWindowText();
    case kTrades: return ListCtrlToText(&m_listTrades);
    // Chart tabs have no text; OnCopy turns them away with a message before it gets here.
    default: return {};
    }
}

void CTradeTestEvaluateDlg::OnCopy()
{
    const int tab = m_tab.GetCurSel();
    if (tab >= kProfit && tab <= kDistribution) {
        AfxMessageBox(kCannotCopy);
        return;
    }
    CopyTextToClipboard(CopyText(tab));
}

// The menu command copies the trade list whichever tab is open, while OnCopy follows the current
// tab.
void CTradeTestEvaluateDlg::OnCopyData()
{
    if (m_listTrades.GetItemCount() > 0) CopyTextToClipboard(ListCtrlToText(&m_listTrades));
}

void CTradeTestEvaluateDlg::OnSaveResults()
{
    if (m_pModel && !m_pModel->m_aStks.empty()) m_pModel->SaveResults();
}

void CTradeTestEvaluateDlg::OnTradesRClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CPoint point;
    // The cursor position is in screen coordinates, as TrackPopupMenu expects, so it is passed on
    // unconverted.
    GetCursorPos(&point);
    ShowTradeMenu(point);
}

void CTradeTestEvaluateDlg::ShowTradeMenu(CPoint screenPoint)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_TRADETEST_EVALUATE_MENU)) return;
    if (CMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, this);
}

void CTradeTestEvaluateDlg::OnTradesDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    OnViewChart();
}

void CTradeTestEvaluateDlg::OnViewChart()
{
    const SYSTRADE_ITEM* trade = TradeOfRow(m_listTrades.GetNextItem(-1, LVNI_SELECTED));
    if (trade) OpenChart(trade->pStk, trade->tTime, TradeTypeName(trade->nType));
}

void CTradeTestEvaluateDlg::OnStksItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* change = reinterpret_cast<NMLISTVIEW*>(pNMHDR);
    // The list also reports rows losing their selection and other changes. Only a row that becomes
    // selected may switch the evaluation, or one click would refresh the window more than once.
    if ((change->uChanged & LVIF_STATE) == 0 || (change->uNewState & LVIS_SELECTED) == 0) return;
    const int row = m_listStks.GetNextItem(-1, LVNI_SELECTED);
    // The row indexes m_aEvlRows, which has the same order as the list on screen, so the bounds
    // are checked before use.
    if (row >= 0 && row < static_cast<int>(m_aEvlRows.size())) ShowEvaluation(m_aEvlRows[static_cast<size_t>(row)]);
}

void CTradeTestEvaluateDlg::OnStksDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // Time 0 opens the chart without a marked bar. An evaluation without a security opens nothing,
    // because OpenChart returns on an empty handle.
    if (const CTradeTestEvl* evl = EvlOfRow(m_listStks.GetNextItem(-1, LVNI_SELECTED))) OpenChart(evl->m_pStk, 0, "");
}

void CTradeTestEvaluateDlg::OnStksColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Fewer than two rows leave nothing to sort.
    if (m_aEvlRows.size() < 2) return;
    SortStkRows(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
    m_listStks.EnsureVisible(0, FALSE);
    // The number of rows is unchanged after sorting, so the list must be told to draw its texts
    // again.
    m_listStks.Invalidate();
}

// Opens a chart of the security in the tested period, adds the tested condition and, for a trade,
// marks the bar at its time.
void CTradeTestEvaluateDlg::OpenChart(const StkHandle& stk, time32_t time, const std::string& text)
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!stk || !openers || !m_pModel) return;
    tagCHART_REQUEST request;
    request.pStk = stk;
    request.nPeriod = m_pModel->m_Condition.m_nPeriod;
    auto* child = dynamic_cast<CMDIChildWnd*>(openers->OpenChartWindow(request));
    if (!child) return;  // the window limit said so
    if (auto* view = dynamic_cast<CStkChartView*>(child->GetActiveView())) {
        const CCondition& condition = m_pModel->m_Condition;
        if (condition.m_nKind == COND_COMBINED) {
            // A combined condition adds its own series to the chart. A single formula is applied
            // with the run's parameters, so the chart matches the tested values even where the
            // condition's own differ.
            if (condition.m_pCombined) view->AddExplSeries(*condition.m_pCombined);
        } else if (condition.m_pFormula) {
            view->ApplyFormula(condition.m_pFormula, nullptr, FALSE, FALSE, m_pModel->m_fRunParams, TRUE);
        }
        if (time > 0) view->MarkBarAtTime(time, text);
    }
    child->MDIActivate();
}
