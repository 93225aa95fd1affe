// The optimisation results page: binding, the run's rows, the views, the axes, sliders and
// measures, and the page's commands.
#include "screening/backtest/dialogs/TradeTestYhcsPage.h"

#include <algorithm>

#include "formulas/Formula.h"
#include "foundation/SystemHelpers.h"
#include "platform/sys/MessageMap.h"
#include "platform/sys/MsgBoxTypes.h"
#include "platform/ui/ButtonDefs.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/TabCtrlDefs.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "platform/ui/UiMessageMap.h"
#include "res/BackTestDialogRes.h"
#include "screening/backtest/TradeTestModel.h"
#include "screening/backtest/dialogs/ParamOptDlg.h"
#include "screening/backtest/dialogs/TradeTestPageHost.h"

BEGIN_MESSAGE_MAP(CTradeTestYhcsPage, CStackedPage)
    ON_NOTIFY(TCN_SELCHANGE, IDC_YHCS_TAB, OnSelChangeTab)
    ON_BN_CLICKED(IDC_YHCS_ZOOM, OnZoom)
    ON_BN_CLICKED(IDC_YHCS_REOPTIMISE, OnReoptimise)
    ON_BN_CLICKED(IDC_YHCS_SAVE, OnSave)
    ON_CBN_SELCHANGE(IDC_YHCS_X, OnXChange)
    ON_CBN_SELCHANGE(IDC_YHCS_Y, OnYChange)
    ON_BN_CLICKED(IDC_YHCS_Y_DIRECTION, OnYDirection)
    ON_WM_HSCROLL()
    ON_BN_DOUBLECLICKED(IDC_YHCS_CHART, OnChartDblClk)
    ON_NOTIFY(NM_DBLCLK, IDC_YHCS_LIST, OnListDblClk)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_YHCS_LIST, OnColumnClick)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_YHCS_LIST, OnGetDispInfo)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_YHCS_LIST, OnCustomDraw)
    ON_NOTIFY(NM_CLICK, IDC_YHCS_MEASURES, OnMeasuresClick)
END_MESSAGE_MAP()

namespace {

// The index is the measure's number throughout the page: tree item m, list column m + 1 and chart
// switch m all stand for the same measure.
constexpr const char* kMeasureNames[CParamOptChartCtrl::kMeasures] = {"利潤率", "年回報", "勝率", "成功率", "交易數"};

}  // namespace

// Hands the chart the page's own arrays: m_fParams to put the chosen combination in, and m_rows
// for the slider positions. OnHScroll relies on this, changing m_rows and then just asking for a
// rebuild.
CTradeTestYhcsPage::CTradeTestYhcsPage(CWnd* pParent) : CStackedPage(IDD_TRADETEST_YHCS, pParent)
{
    m_chart.SetOutput(m_fParams);
    m_chart.SetSliderRows(m_rows);
}

// Only ties the control members to their windows; no values pass through here. The slider ids are
// consecutive, one for each row.
void CTradeTestYhcsPage::DoDataExchange(CDataExchange* pDX)
{
    CStackedPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_YHCS_MEASURES, m_tree);
    for (int r = 0; r < CParamOptChartCtrl::kSliderRows; ++r) DDX_Control(pDX, IDC_YHCS_SLIDER + r, m_sliders[r]);
    DDX_Control(pDX, IDC_YHCS_TAB, m_tab);
    DDX_Control(pDX, IDC_YHCS_LIST, m_list);
    DDX_Control(pDX, IDC_YHCS_X, m_xList);
    DDX_Control(pDX, IDC_YHCS_Y, m_yList);
    DDX_Control(pDX, IDC_YHCS_ZOOM, m_btnZoom);
    DDX_Control(pDX, IDC_YHCS_REOPTIMISE, m_btnReoptimise);
    DDX_Control(pDX, IDC_YHCS_SAVE, m_btnSave);
}

BOOL CTradeTestYhcsPage::OnInitDialog()
{
    CStackedPage::OnInitDialog();
    m_chart.SubclassDlgItem(IDC_YHCS_CHART, this);
    // The handles are kept because ClickMeasure and OnMeasuresClick translate between tree items
    // and measure numbers through them.
    for (int m = 0; m < CParamOptChartCtrl::kMeasures; ++m) m_items[m] = m_tree.InsertItem(kMeasureNames[m]);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    CRect client;
    m_list.GetClientRect(&client);
    // The parameter column takes two of seven equal parts and each of the five measures one. A
    // client width of 716 gives parts of 100, so columns of 200 and five times 100, with 16 pixels
    // kept free.
    const int w = (client.Width() - 16) / 7;
    m_list.InsertColumn(0, LoadStringEx(IDS_YHCS_PARAMS).c_str(), LVCFMT_LEFT, 2 * w);
    for (int m = 0; m < CParamOptChartCtrl::kMeasures; ++m) m_list.InsertColumn(m + 1, kMeasureNames[m], LVCFMT_RIGHT, w);
    m_tab.InsertItem(0, LoadStringEx(IDS_YHCS_CHART_TAB).c_str());
    m_tab.InsertItem(1, LoadStringEx(IDS_YHCS_LIST_TAB).c_str());
    // UpdateView reads the view from the tab, so the tab needs its selection first.
    m_tab.SetCurSel(kChartView);
    UpdateView();
    return TRUE;
}

// Connects the page to a model, or detaches it with null. The axis lists must be built before the
// sliders, because BuildSliders leaves out the parameters selected there and uses the count of
// optimised ones. The chart has its model by then, as BuildSliders ends by drawing it.
void CTradeTestYhcsPage::Bind(CTradeTestModel* model)
{
    m_pModel = model;
    m_chart.SetModel(model);
    m_chart.SetResults(model ? &model->m_aOptimisationResults : nullptr);
    BuildAxisLists();
    BuildSliders();
}

// Turns a position in an axis list into the formula's parameter number. A position out of range,
// such as the -1 of a list without a selection, gives 0.
int CTradeTestYhcsPage::OptimisedParamAt(int index) const
{
    return m_pModel && index >= 0 && index < m_pModel->m_nOptimisedCount ? m_pModel->m_nOptimisedParams[index] : 0;
}

void CTradeTestYhcsPage::BuildAxisLists()
{
    m_nOptimised = 0;
    const CFormula* formula = m_pModel ? m_pModel->m_Condition.m_pFormula : nullptr;
    if (formula)
        for (int i = 0; i < formula->m_nParamCount && i < kParamValueSlots; ++i) m_nOptimised += m_pModel->m_bOptimiseFlags[i] ? 1 : 0;
    // Two axes are the starting choice as soon as two parameters are optimised; with fewer, the Y
    // controls are disabled.
    m_b2D = m_nOptimised > 1 ? 1 : 0;
    CheckDlgButton(IDC_YHCS_Y_DIRECTION, m_b2D ? BST_CHECKED : BST_UNCHECKED);
    m_yList.EnableWindow(m_nOptimised > 1);
    if (CWnd* check = GetDlgItem(IDC_YHCS_Y_DIRECTION)) check->EnableWindow(m_nOptimised > 1);
    m_xList.ResetContent();
    m_yList.ResetContent();
    if (!formula) return;
    // Entry k of both lists has to be optimised parameter k, since OptimisedParamAt turns a
    // selection back into a parameter by its position alone.
    for (int k = 0; k < m_pModel->m_nOptimisedCount; ++k) {
        const char* name = formula->m_strParamName[OptimisedParamAt(k)].c_str();
        m_xList.AddString(name);
        if (m_b2D) m_yList.AddString(name);
    }
    m_xList.SetCurSel(0);
    // X starts on the first parameter and Y on the second, so the axes differ.
    if (m_b2D) m_yList.SetCurSel(1);
}

std::string CTradeTestYhcsPage::SelectedName(const CComboBox& list) const
{
    std::string name;
    if (list.GetCurSel() >= 0) list.GetLBText(list.GetCurSel(), name);
    return name;
}

// Gives a slider to each optimised parameter that is not on an axis, as far as there are slider
// rows. Rows are cleared first, so one left over from the previous axes does not stay in use.
void CTradeTestYhcsPage::BuildSliders()
{
    for (int r = 0; r < CParamOptChartCtrl::kSliderRows; ++r) {
        m_rows[r] = tagOPT_SLIDER_ROW{};
        GetDlgItem(IDC_YHCS_SLIDER_LABEL + r)->ShowWindow(SW_HIDE);
        m_sliders[r].ShowWindow(SW_HIDE);
    }
    const CFormula* formula = m_pModel ? m_pModel->m_Condition.m_pFormula : nullptr;
    const std::string xName = SelectedName(m_xList);
    const std::string yName = m_b2D ? SelectedName(m_yList) : std::string();
    int row = 0;
    // Parameters remain only beyond those on the axes: with three optimised, two axes leave one
    // slider and a single axis leaves two.
    if (formula && m_nOptimised > (m_b2D ? 2 : 1))
        for (int k = 0; k < m_pModel->m_nOptimisedCount && row < CParamOptChartCtrl::kSliderRows; ++k) {
            const int param = OptimisedParamAt(k);
            const std::string& name = formula->m_strParamName[param];
            if (name == xName || name == yName) continue;
            const tagPARAM_RANGE& range = m_pModel->m_Ranges[param];
            SetDlgItemText(IDC_YHCS_SLIDER_LABEL + row, name.c_str());
            m_rows[row].nParam = param;
            m_rows[row].bInUse = 1;
            // A slider counts steps and not values; position 0 is the range's minimum.
            m_sliders[row].SetRange(0, m_pModel->GetStepCount(param));
            // The slider starts at the parameter's current value: with minimum 10, step 5 and
            // value 20 it stands at 2. A step of zero would divide by zero, so it gives position
            // 0.
            m_rows[row].nPos = range.fStep > 0 ? static_cast<int>((range.fValue - range.fMin) / range.fStep) : 0;
            m_sliders[row].SetPos(m_rows[row].nPos);
            ++row;
        }
    // Shows the sliders just put in use and redraws the chart with the new axes.
    UpdateView();
}

void CTradeTestYhcsPage::UpdateView()
{
    // Nothing can be shown before the page has its window.
    if (!GetSafeHwnd()) return;
    // Anything but the list tab counts as the chart view, including no selection at all.
    m_nView = m_tab.GetCurSel() == kListView ? kListView : kChartView;
    const bool chart = m_nView == kChartView;
    m_list.ShowWindow(chart ? SW_HIDE : SW_SHOW);
    m_chart.ShowWindow(chart ? SW_SHOW : SW_HIDE);
    for (int r = 0; r < CParamOptChartCtrl::kSliderRows; ++r) {
        // A slider and its label appear only in the chart view and only if their row is in use.
        const int show = chart && m_rows[r].bInUse ? SW_SHOW : SW_HIDE;
        GetDlgItem(IDC_YHCS_SLIDER_LABEL + r)->ShowWindow(show);
        m_sliders[r].ShowWindow(show);
    }
    for (int id : {IDC_YHCS_X_LABEL, IDC_YHCS_Y_DIRECTION, IDC_YHCS_X, IDC_YHCS_Y, IDC_YHCS_MEASURES, IDC_YHCS_ZOOM})
        GetDlgItem(id)->ShowWindow(chart ? SW_SHOW : SW_HIDE);
    // Switching to the list skips the chart's work; the chart is brought up to date when its tab
    // comes back.
    if (chart) ApplyAxes();
}

// Passes the page's axis choice to the chart. The number of dimensions and the axes must be set
// before BuildData, which prepares what is then drawn. With one axis the second argument is just
// 0.
void CTradeTestYhcsPage::ApplyAxes()
{
    if (!m_pModel) return;
    m_chart.SetTwoDimensional(m_b2D != 0);
    m_chart.SetAxes(OptimisedParamAt(m_xList.GetCurSel()), m_b2D ? OptimisedParamAt(m_yList.GetCurSel()) : 0);
    m_chart.BuildData();
    m_chart.Invalidate(FALSE);
}

// Applies the rule for ticking measures. With two axes exactly one measure is ticked. With one
// axis a click toggles its measure, so several may be ticked together, but never none.
void CTradeTestYhcsPage::ClickMeasure(int measure)
{
    if (measure < 0 || measure >= CParamOptChartCtrl::kMeasures) return;
    if (m_b2D) {
        for (int m = 0; m < CParamOptChartCtrl::kMeasures; ++m) m_tree.SetCheck(m_items[m], m == measure);
    } else {
        m_tree.SetCheck(m_items[measure], !m_tree.GetCheck(m_items[measure]));
        bool any = false;
        for (HTREEITEM item : m_items) any = any || m_tree.GetCheck(item);
        // Unticking the last one ticks the first measure instead; unticking the first when it
        // stands alone therefore leaves it ticked.
        if (!any) m_tree.SetCheck(m_items[0], TRUE);
    }
    StoreMeasures();
}

// Copies the ticks into the model and redraws, so every change of the ticks has to end here.
void CTradeTestYhcsPage::StoreMeasures()
{
    if (m_pModel)
        for (int m = 0; m < CParamOptChartCtrl::kMeasures; ++m) m_pModel->m_nChartMeasures[m] = m_tree.GetCheck(m_items[m]) ? 1 : 0;
    ApplyAxes();
}

// The tree does not tick its own boxes here: the page's rules do.
void CTradeTestYhcsPage::OnMeasuresClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    CPoint point;
    // The click notification carries no position, so the cursor's is taken and converted from
    // screen to tree coordinates.
    GetCursorPos(&point);
    m_tree.ScreenToClient(&point);
    UINT flags = 0;
    const HTREEITEM item = m_tree.HitTest(point, &flags);
    // Only a click on the box itself counts; one on the text is left to the tree. For a click on
    // the box, the result 1 keeps the tree from acting on it as well, which would flip the tick a
    // second time.
    if (!item || (flags & TVHT_ONITEMSTATEICON) == 0) return;
    *pResult = 1;
    // The position of the handle in m_items is the measure's number. A handle that is not found
    // gives an index past the last measure, which ClickMeasure ignores.
    ClickMeasure(static_cast<int>(std::find(std::begin(m_items), std::end(m_items), item) - std::begin(m_items)));
}

// Keeps the two axes on different parameters: the list the user changed stays and the other moves
// on by one, going round at the end. With three entries, a clash on entry 2 moves the other list
// to entry 0.
void CTradeTestYhcsPage::MoveOffSame(const CComboBox& changed, CComboBox& other)
{
    if (other.GetCount() > 0 && changed.GetCurSel() == other.GetCurSel())
        other.SetCurSel((other.GetCurSel() + 1) % other.GetCount());
}

void CTradeTestYhcsPage::OnXChange()
{
    // The clash is settled before BuildSliders reads both selections; otherwise the parameter that
    // leaves an axis would get no slider.
    if (m_b2D) MoveOffSame(m_xList, m_yList);
    BuildSliders();
    StoreMeasures();
}

void CTradeTestYhcsPage::OnYChange()
{
    if (m_b2D) MoveOffSame(m_yList, m_xList);
    BuildSliders();
    StoreMeasures();
}

void CTradeTestYhcsPage::OnYDirection()
{
    m_b2D = IsDlgButtonChecked(IDC_YHCS_Y_DIRECTION) ? 1 : 0;
    m_yList.EnableWindow(m_b2D);
    // An empty Y list takes over X's entries in the same order, so that a position means the same
    // parameter in both.
    if (m_b2D && m_yList.GetCount() == 0) {
        for (int k = 0; k < m_xList.GetCount(); ++k) {
            std::string name;
            m_xList.GetLBText(k, name);
            m_yList.AddString(name.c_str());
        }
        m_yList.SetCurSel(1);
    }
    BuildSliders();
    if (m_b2D) {
        // Two axes allow a single measure, so whatever was ticked before gives way to the first
        // one.
        for (int m = 0; m < CParamOptChartCtrl::kMeasures; ++m) m_tree.SetCheck(m_items[m], m == 0);
        MoveOffSame(m_xList, m_yList);
    }
    StoreMeasures();
}

// The arguments are not needed: each slider in use is compared with its stored position, which
// finds the one that moved.
void CTradeTestYhcsPage::OnHScroll(UINT, UINT, CScrollBar*)
{
    bool moved = false;
    for (int r = 0; r < CParamOptChartCtrl::kSliderRows; ++r)
        if (m_rows[r].bInUse && m_sliders[r].GetPos() != m_rows[r].nPos) {
            m_rows[r].nPos = m_sliders[r].GetPos();
            moved = true;
        }
    // Scroll messages also arrive without a change of position, and rebuilding the data for those
    // would be wasted.
    if (!moved) return;
    m_chart.BuildData();
    m_chart.Invalidate(FALSE);
}

void CTradeTestYhcsPage::OnSelChangeTab(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    UpdateView();
}

// Sets up one record for each combination, in the page's rows and in the model's results, with the
// parameters filled in and everything else zero. Record i is combination i in both. The list can
// thus show every combination before it is tested, and CellText leaves its measures blank while
// the trade count is zero.
void CTradeTestYhcsPage::PrepareRun()
{
    if (!m_pModel) return;
    const int count = m_pModel->GetCombinationCount();
    m_aResults.assign(static_cast<size_t>(count), SYSTRADE_EVL_ABS{});
    // The model's vector is refilled and not replaced, so the pointer that Bind gave the chart
    // stays good.
    m_pModel->m_aOptimisationResults.assign(static_cast<size_t>(count), SYSTRADE_EVL_ABS{});
    for (int i = 0; i < count; ++i) {
        m_pModel->GetCombinationValues(m_aResults[static_cast<size_t>(i)].fParams, i);
        std::copy(std::begin(m_aResults[static_cast<size_t>(i)].fParams), std::end(m_aResults[static_cast<size_t>(i)].fParams),
                  m_pModel->m_aOptimisationResults[static_cast<size_t>(i)].fParams);
    }
    m_list.SetItemCountEx(count, 0);
    m_list.Invalidate();
}

// Takes over the finished results and brings out the buttons that work on them. The zoom button
// belongs to the chart view alone.
void CTradeTestYhcsPage::ShowResults()
{
    m_btnZoom.ShowWindow(m_nView == kChartView ? SW_SHOW : SW_HIDE);
    m_btnReoptimise.ShowWindow(SW_SHOW);
    m_btnSave.ShowWindow(SW_SHOW);
    CheckDlgButton(IDC_YHCS_ZOOM, BST_UNCHECKED);
    m_chart.HideCursor();
    // The page works on a copy because SortRows reorders it; the chart keeps reading the model's
    // results in the run's order. A sort made earlier is dropped here.
    m_aResults = m_pModel ? m_pModel->m_aOptimisationResults : std::vector<SYSTRADE_EVL_ABS>{};
    m_list.SetItemCountEx(static_cast<int>(m_aResults.size()), 0);
    if (m_nView == kListView) m_list.Invalidate();
    // Makes sure that at least one measure is ticked, and stored in the model, before the chart is
    // drawn.
    ClickMeasure(0);
    UpdateView();
}

// Puts the chosen combination into m_fParams. In the chart view the chart does so itself, through
// the array it got in the constructor; in the list view the selected row supplies the values.
void CTradeTestYhcsPage::ChooseCombination()
{
    if (!m_pModel) return;
    if (m_nView == kChartView) {
        m_chart.GetSelectedParams();
        return;
    }
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    // Without a selected row the condition's present parameters are used, so m_fParams is filled
    // in any case. The row is looked up in m_aResults, which has the list's order even after a
    // sort.
    const float* values = row >= 0 && row < static_cast<int>(m_aResults.size()) ? m_aResults[static_cast<size_t>(row)].fParams
                                                                                   : m_pModel->m_Condition.m_fParams;
    std::copy(values, values + kParamValueSlots, m_fParams);
}

void CTradeTestYhcsPage::OnZoom()
{
    m_chart.SetZoomMode(IsDlgButtonChecked(IDC_YHCS_ZOOM) != 0);
}

// Ends zooming first, in the chart and on its button, and this holds even if the range dialog is
// then cancelled. A new optimisation starts only after OK and only if a wizard hosts the page.
void CTradeTestYhcsPage::OnReoptimise()
{
    m_chart.SetZoomMode(false);
    CheckDlgButton(IDC_YHCS_ZOOM, BST_UNCHECKED);
    if (!m_pModel) return;
    CParamOptDlg ranges(this);
    ranges.SetModel(m_pModel);
    if (ranges.DoModal() == IDOK && m_pWizard) m_pWizard->StartRun(FALSE);
}

void CTradeTestYhcsPage::OnSave()
{
    if (m_pModel) m_pModel->SaveOptimisation();
}

void CTradeTestYhcsPage::OnChartDblClk()
{
    // A double click starts the detail run; without a wizard it does nothing. The same goes for
    // the list.
    if (m_pWizard) m_pWizard->OnStart(1);
}

void CTradeTestYhcsPage::OnListDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_pWizard) m_pWizard->OnStart(1);
}
