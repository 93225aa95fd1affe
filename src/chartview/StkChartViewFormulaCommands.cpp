// The commands that choose a formula for the view (common and special indicators, the chooser,
// trade signals) and those that act on the selected formula (signals, parameters, edit, export,
// usage text, common mark, the windows of other tools).
#include <algorithm>
#include <iterator>

#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "analysis/stats/SpecIndis.h"
#include "app/WindowOpeners.h"
#include "chart/DateTimeAxis.h"
#include "chart/SeriesGroup.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartFormulaCommands.h"
#include "chartview/ChartFormulaEntries.h"
#include "chartview/ChartViewMessages.h"
#include "chartview/StkChartView.h"
#include "formulas/FmlParams.h"
#include "formulas/FmlTreeWnd.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaLibrary.h"
#include "formulas/FormulaTree.h"
#include "formulas/Indicator.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/UiService.h"
#include "platform/ui/WinApp.h"
#include "screening/CombineCondition.h"
#include "settings/OptionSlots.h"
#include "settings/SetIndiParamsDlg.h"
#include "settings/pickers/SeleFmlDlg.h"

namespace {

// Turns menu choices into formulas on the charts. One group of handlers picks a formula, from the
// library's hot list, the special indicators or the modal chooser, and passes it to ApplyFormula
// or AddExplSeries. The other group acts on a formula already shown, found either through the
// selection, by GetSelectedGroup and GetSelectedFormula, or as the first group of the draw chart,
// by DrawChartFormula. Resolving the selected formula uses up the series selection, so the group
// must be fetched first where both are needed. Editing, export, usage and screening go through
// hooks that may be unset.
constexpr const char* kNoSpecialIndicator = "公式系統中無該指標";
constexpr int kChooseIndicators = 32;  // the chooser's tree of indicators only
constexpr int kChooseSignals = 2;      // every formula kind and the combined conditions

CFormulaTree* Library() { return CProgramObject<CFormulaTree>::Get(); }

const tagFMLTREE_HOOKS& TreeHooks() { return CFmlTreeWnd::GetHooks(); }

// The chooser run modally over the tree; null on Cancel.
std::unique_ptr<CSeleFmlDlg> RunChooser(CWnd* parent, int treeType)
{
    // The whole dialog is returned, not just the formula, because the condition and its parameter
    // values live inside it.
    auto chooser = std::make_unique<CSeleFmlDlg>(parent);
    chooser->SetKindFilter(treeType, 0);
    if (chooser->DoModal() != IDOK)
        return nullptr;
    return chooser;
}

}  // namespace

// Kind 0 means a series or chart is selected; kinds 2 and 3 stand for the main chart's trade and
// colour groups. Other kinds have no group and give null. For kind 0 the index found is also left
// in m_nParamGroup.
CSeriesGroup* CStkChartView::GetSelectedGroup()
{
    if (m_nSelKind == 0 && m_pDrawChart) {
        auto& groups = m_pDrawChart->m_groups;
        if (m_pSelSeries) {
            // A selected series must be found in one of the groups. If none has it the answer is
            // null, with no fallback to the first group.
            for (size_t i = 0; i < groups.size(); ++i)
                if (groups[i]->HasSeries(m_pSelSeries)) {
                    m_nParamGroup = static_cast<int>(i);
                    return groups[i].get();
                }
            return nullptr;
        }
        // With a chart current but no series selected, the first group stands for the chart.
        if (m_nCurChart >= 0 && !groups.empty()) {
            m_nParamGroup = 0;
            return groups[0].get();
        }
        return nullptr;
    }
    if (!m_pMainChart)
        return nullptr;
    switch (m_nSelKind) {
    case 2: return m_pMainChart->m_pTradeGroup.get();
    case 3: return m_pMainChart->m_pColorKGroup.get();
    default: return nullptr;
    }
}

// Clears m_pSelSeries whatever the outcome, so a second call can give a different answer: the
// first group's formula in place of the selected series' one.
CFormula* CStkChartView::GetSelectedFormula()
{
    CFormula* pFormula = nullptr;
    if (m_nSelKind == 0) {
        if (m_pSelSeries || m_nCurChart >= 0)
            if (const CSeriesGroup* pGroup = GetSelectedGroup())
                pFormula = pGroup->m_pFormula;
    } else if (m_nSelKind >= 1 && m_nSelKind <= LAYER_COUNT) {
        // Layer kinds count from one and layers from zero: kind 2 asks for layer 1.
        pFormula = GetLayerFormula(m_nSelKind - 1);
    }
    m_pSelSeries = nullptr;
    return pFormula;
}

// Common and special indicators go onto an empty main chart as they are; otherwise ApplyFormula
// decides (the special ones never into the chart clicked last).
CStkChart* CStkChartView::ChosenFormulaChart(const CFormula& formula, BOOL bClickedChart) const
{
    if (IsMainChartIndicator(&formula) && m_pMainChart && m_pMainChart->m_groups.empty())
        return m_pMainChart;
    return bClickedChart ? m_pCurChart : nullptr;
}

void CStkChartView::OnCommonFormula(UINT nID)
{
    const CFormulaTree* library = Library();
    // The subtraction is unsigned, so an id below the first wraps to a huge index and fails the
    // size check. The third id gives index 2.
    const size_t i = nID - ID_COMMON_FORMULA_FIRST;
    if (!library || i >= library->m_aHot.size())
        return;
    CFormula* pFormula = library->m_aHot[i];
    // The selection is dropped before ApplyFormula can change the series it points to.
    m_pSelSeries = nullptr;
    ApplyFormula(pFormula, ChosenFormulaChart(*pFormula, TRUE), FALSE, FALSE, nullptr, TRUE);
}

void CStkChartView::OnSpecialIndicator(UINT nID)
{
    const CSpecIndis* specials = CProgramObject<CSpecIndis>::Get();
    CFormula* pFormula = specials ? specials->GetAt(static_cast<int>(nID - ID_SPECIAL_INDI_FIRST)) : nullptr;
    const CFormulaTree* library = Library();
    // The special list hands out a pointer, so it is used only if the library still contains that
    // formula.
    if (!pFormula || !library || !library->Contains(pFormula)) {
        AfxMessageBox(kNoSpecialIndicator, MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_pSelSeries = nullptr;
    ApplyFormula(pFormula, ChosenFormulaChart(*pFormula, FALSE), FALSE, FALSE, nullptr, TRUE);
}

void CStkChartView::OnChooseIndicator()
{
    // Browse and intraday modes have no use for the chooser here; the same command opens the index
    // chart for them.
    if (m_bBrowse || m_bDyna) {
        OpenIndexChart();
        return;
    }
    TakeDownCross();
    const auto chooser = RunChooser(this, kChooseIndicators);
    CFormula* pFormula = chooser ? chooser->GetSelectedFormula() : nullptr;
    if (!pFormula)
        return;
    // values points into the chooser, so the chooser has to live until ApplyFormula returns. A
    // formula that is not for the main chart goes to the active chart below it; with chart 0 or
    // none active, nothing is applied.
    const float* values = chooser->GetCondition().m_fParams;
    // No chart named: a main-chart indicator chosen again is taken away.
    if (IsMainChartIndicator(pFormula))
        ApplyFormula(pFormula, nullptr, FALSE, FALSE, values, TRUE);
    else if (m_nActiveChart > 0 && m_nActiveChart < static_cast<int>(m_charts.size()))
        ApplyFormula(pFormula, m_charts[static_cast<size_t>(m_nActiveChart)], FALSE, FALSE, values, TRUE);
}

// "大盤指數\tF4" of the browse and intraday modes: the first market's index in a chart window.
void CStkChartView::OpenIndexChart()
{
    // Every link may be absent: the data, a first market, its index security and the opener. The
    // command then does nothing.
    const CStkData* data = GetStkData();
    const CStkMarket* market = data && data->GetMarketCount() > 0 ? data->GetMarket(0) : nullptr;
    CWindowOpeners* openers = CWindowOpeners::Get();
    if (!market || !market->GetIndexStk() || !openers)
        return;
    tagCHART_REQUEST request;
    request.pStk = market->GetIndexStk();
    openers->OpenChartWindow(request);
}

void CStkChartView::OnShowTradeSignals()
{
    const auto chooser = RunChooser(this, kChooseSignals);
    if (!chooser)
        return;
    const CCondition& chosen = chooser->GetCondition();
    CFormula* pFormula = chooser->GetSelectedFormula();
    // The choice decides the route. Trade systems and candle forms are applied as formulas; a
    // combined condition is added as it is; any other formula is wrapped below as a combination
    // holding one condition, so that AddExplSeries serves both.
    if (pFormula && (pFormula->m_nType == FML_TRADESYSTEM || pFormula->m_nType == FML_CANDLESFORM)) {
        ApplyFormula(pFormula, nullptr, FALSE, FALSE, chosen.m_fParams, TRUE);
    } else if (chosen.m_pCombined) {
        AddExplSeries(*chosen.m_pCombined);
    } else if (pFormula) {
        CCombineCondition conditions;
        conditions.m_strName = pFormula->m_strName;
        conditions.m_nKind = chosen.m_nKind;
        conditions.AddCondition(new CCondition(chosen), 0);
        AddExplSeries(conditions);
    }
}

// The browse grid takes no formula until it lands: ApplyFormula refuses in browse mode.
void CStkChartView::OnSetBrowseFormula()
{
    // The chooser is held in a local for the whole call because the parameter array passed on
    // belongs to it.
    const auto chooser = RunChooser(this, kChooseIndicators);
    if (chooser && chooser->GetSelectedFormula())
        ApplyFormula(chooser->GetSelectedFormula(), nullptr, FALSE, FALSE, chooser->GetCondition().m_fParams, TRUE);
}

void CStkChartView::OnRemoveSignals()
{
    if (!m_pMainChart)
        return;
    // The loop counts through the formula kinds, so it relies on the kinds from exploration to
    // candle form being consecutive.
    for (int layer = FML_EXPLORATION; layer <= FML_CANDLESFORM; ++layer)
        m_pMainChart->RemoveLayer(layer);
    m_pSelSeries = nullptr;
    if (GetSafeHwnd())
        PaintChart(m_pMainChart, nullptr);
    SaveChartLayout();
    // Temporary formulas are dropped last, after the layers that could still use them are gone.
    DropUnusedTempFormulas();
}

void CStkChartView::OnAdjustParams()
{
    CSeriesGroup* pGroup = GetSelectedGroup();
    if (!pGroup || !pGroup->m_pFormula)
        return;
    TakeDownCross();
    CFormula* pFormula = pGroup->m_pFormula;
    float before[kMaxFormulaParams];
    // The old values are copied because the dialog's preview can change the group while it is
    // open; Cancel sends this copy back.
    std::copy(std::begin(pGroup->m_params), std::end(pGroup->m_params), before);
    CSetIndiParamsDlg dialog(this);
    dialog.SetFormula(pFormula, before);
    const INT_PTR answer = dialog.DoModal();
    // A formula without parameters has nothing to restore or record, whichever way the dialog
    // closed.
    if (pFormula->m_nParamCount <= 0)
        return;
    if (answer != IDOK) {
        // The array lives on this stack frame. SendMessage returns only after the message is
        // handled, so the pointer stays valid; posting it would not.
        SendMessage(WM_SET_GROUP_PARAMS, reinterpret_cast<WPARAM>(pGroup), reinterpret_cast<LPARAM>(before));
        return;
    }
    // The preview took only values within their ranges; OK's values are checked ones.
    SendMessage(WM_SET_GROUP_PARAMS, reinterpret_cast<WPARAM>(pGroup), reinterpret_cast<LPARAM>(dialog.GetValues()));
    // Values are remembered per formula and period, and only on OK with the option switched on.
    if (IsOptionOn(EOption::AutoRememberParams))
        if (CFmlParams* params = CProgramObject<CFmlParams>::Get())
            params->RecordValues(pFormula, m_nPeriod, dialog.GetValues());
    OnStkReload(0, 0);
}

void CStkChartView::OnEditFormula()
{
    CFormula* pFormula = GetSelectedFormula();
    if (pFormula && TreeHooks().edit)
        TreeHooks().edit(*pFormula, this);
}

void CStkChartView::OnExportFormula()
{
    const CFormula* pFormula = GetSelectedFormula();
    if (!pFormula || !TreeHooks().exportDialog)
        return;
    // The export works on a temporary tree holding a clone, so the library's own formula is not
    // placed in a second tree.
    CFormulaTree selection;
    if (!selection.AddFormula(CloneFormula(pFormula), pFormula->m_nType, FALSE))
        return;
    TreeHooks().exportDialog(selection, BareFileName(pFormula->m_strName), TRUE, FML_VIEW_GROUPS, this);
}

// Looks only at the draw chart's first group. Unlike GetSelectedFormula it ignores the selected
// series and leaves that selection alone.
CFormula* CStkChartView::DrawChartFormula() const
{
    if (!m_pDrawChart || m_pDrawChart->m_groups.empty())
        return nullptr;
    return m_pDrawChart->m_groups[0]->m_pFormula;
}

void CStkChartView::OnFormulaUsage()
{
    if (const CFormula* pFormula = DrawChartFormula(); pFormula && TreeHooks().showUsage)
        TreeHooks().showUsage(*pFormula, this);
}

void CStkChartView::OnMakeCommonFormula()
{
    CFormula* pFormula = DrawChartFormula();
    CFormulaTree* library = Library();
    if (!pFormula || !library)
        return;
    // A toggle: a formula already marked loses the mark. The tree is reloaded and the charts
    // redrawn afterwards, so both see the new state.
    library->SetHot(pFormula, !pFormula->m_bHot, TRUE);
    if (CFmlTreeWnd* tree = CFmlTreeWnd::GetMainTree())
        tree->Reload();
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_REDRAW_CHARTS, 0, 0);
}

void CStkChartView::OnSignalPrice()
{
    const auto& entry = GetChartFormulaEntries().signalPrice;
    // The group comes before the formula, because GetSelectedFormula clears the series that
    // GetSelectedGroup searches for. Swapped, the parameters could come from the first group
    // instead.
    CSeriesGroup* pGroup = GetSelectedGroup();
    CFormula* pFormula = GetSelectedFormula();
    // At least two bars are required. A layer without a group passes on null parameters.
    if (!entry || !pFormula || !m_pHisData || m_pHisData->GetCount() < 2)
        return;
    entry(m_stock, *m_pHisData, *pFormula, pGroup ? pGroup->m_params : nullptr);
}

void CStkChartView::OnScreenWithFormula()
{
    if (CFormula* pFormula = DrawChartFormula(); pFormula && TreeHooks().screening)
        TreeHooks().screening(pFormula, nullptr, nullptr);
}

void CStkChartView::OnUpdateFormulaCommand(CCmdUI* pCmdUI)
{
    const BOOL kline = !m_bBrowse && !m_bDyna;
    const tagFMLTREE_HOOKS& hooks = TreeHooks();
    const tagCHART_FORMULA_ENTRIES& entries = GetChartFormulaEntries();
    // Commands not listed below stay enabled. The listed ones depend on the mode, the period or
    // whether their hook has been set.
    BOOL enable = TRUE;
    switch (pCmdUI->m_nID) {
    case ID_CHOOSE_INDICATOR: enable = m_nPeriod != 1; break;
    case ID_SHOW_TRADE_SIGNALS: enable = kline; break;
    case ID_SET_BROWSE_FORMULA: enable = m_bBrowse; break;
    case ID_REMOVE_SIGNALS: enable = kline && HasFormulaLayer(); break;
    case ID_EDIT_FORMULA: enable = hooks.edit != nullptr; break;
    case ID_EXPORT_FORMULA: enable = hooks.exportDialog != nullptr; break;
    case ID_FORMULA_USAGE: enable = hooks.showUsage != nullptr; break;
    case ID_SCREEN_WITH_FORMULA: enable = hooks.screening != nullptr; break;
    case ID_SIGNAL_PRICE: enable = entries.signalPrice != nullptr; break;
    default: break;
    }
    pCmdUI->Enable(enable);
}

BOOL CStkChartView::HasFormulaLayer() const
{
    // The exploration layer also counts when it has only m_pExpl and no formula, as a combined
    // condition may leave it.
    for (int layer = 0; layer < LAYER_COUNT; ++layer)
        if (GetLayerFormula(layer) || (layer == LAYER_EXPLORATION && m_pMainChart && m_pMainChart->m_pExpl))
            return TRUE;
    return FALSE;
}

// Called before a modal dialog opens, so that the cross is not left on the charts beneath it.
void CStkChartView::TakeDownCross()
{
    if (GetSafeHwnd())
        EraseCross(nullptr);
}
