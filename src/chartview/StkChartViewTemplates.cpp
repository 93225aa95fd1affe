// Indicator templates on the view: their formulas reach the charts through ApplyFormula; the
// user's own charts are kept as the default template while a bound one replaces them.
#include <algorithm>

#include "BaseObject/Stk.h"
#include "chart/CandleSeries.h"
#include "chart/DateTimeAxis.h"
#include "chart/SeriesGroup.h"
#include "chart/StkMainChart.h"
#include "chartview/ChartFormulaCommands.h"
#include "chartview/ChartViewDefaults.h"
#include "chartview/StkChartView.h"
#include "formulas/FmlParams.h"
#include "formulas/FormulaKind.h"
#include "formulas/FormulaTree.h"
#include "formulas/IndiTmplArray.h"
#include "foundation/ProgramObject.h"
#include "foundation/SimpleLog.h"
#include "platform/sys/CmdUI.h"
#include "platform/sys/UiService.h"
#include "settings/InputDlg.h"
#include "settings/OptionSlots.h"

namespace {

constexpr const char* kTemplateNameTitle = "指標模組名稱";
constexpr const char* kTemplateNamePrompt = "請輸入指標模組名稱:";
constexpr const char* kNewTemplateName = "新模組";
constexpr const char* kOverwriteQuestion = "已存在同名模組,是否覆蓋?";
// The template's display settings in their stored order.
enum : int { SET_SCALE = 0, SET_COORD, SET_DAY_AXIS, SET_CALENDAR, SET_CANDLES };
// The command groups of the template list.
enum : int { TMPL_APPLY = 0, TMPL_BIND_STOCK, TMPL_BIND_TYPE, TMPL_BIND_PERIOD };

// Null when the program holds no template list, so callers test it first.
CIndiTmplArray* Templates() { return CProgramObject<CIndiTmplArray>::Get(); }

// An item a damaged or hand-made file can hold but no chart can take.
bool IsItemUsable(const CIndiTmplItem& item, int chartCount)
{
    // The parameter count may equal kParamValueSlots but the chart number must stay below
    // chartCount. Both bounds matter because they later become array indexes, into m_fValues and
    // into m_charts.
    if (item.m_nPane >= 0 && item.m_nPane < chartCount && item.m_nCount >= 0 && item.m_nCount <= kParamValueSlots)
        return true;
    if (CSimpleLog* log = CProgramObject<CSimpleLog>::Get()) {
        log->Lock();
        log->Error("template item %s skipped: chart %d, %d parameters", item.m_strName.c_str(), item.m_nPane,
                   item.m_nCount);
    }
    return false;
}

// A formula that gained or lost parameters since the template was saved starts from its defaults.
void ResetChangedItem(CIndiTmplItem& item)
{
    // The item's formula must not be null here; ApplyIndiTemplate checks that first. With 3 values
    // saved and a formula that now takes 5, all five come from the defaults and the saved three
    // are dropped, since they may no longer line up.
    const CFormula& formula = *item.m_pFormula;
    if (formula.m_nParamCount == item.m_nCount)
        return;
    item.m_nCount = std::min<int>(formula.m_nParamCount, kParamValueSlots);
    for (int i = 0; i < item.m_nCount; ++i)
        item.m_fValues[i] = formula.m_aParam[i].fDefault;
    item.m_bReset = true;
}

// The formula must not be null, but the group may be: without one there are no live values, so the
// formula's defaults are stored. The count is held to kParamValueSlots, the most that
// ResetChangedItem and ApplyIndiTemplate accept.
void AddItem(CIndiTmpl& tmpl, int pane, CFormula* formula, const CSeriesGroup* group)
{
    auto* item = new CIndiTmplItem;
    item->m_nPane = pane;
    item->m_pFormula = formula;
    item->m_strName = formula->m_strName;
    item->m_nType = formula->m_nType;
    item->m_nCount = std::clamp<int>(group ? group->m_nParams : formula->m_nParamCount, 0, kParamValueSlots);
    for (int i = 0; i < item->m_nCount; ++i)
        item->m_fValues[i] = group ? group->m_params[i] : formula->m_aParam[i].fDefault;
    tmpl.Add(item);
}

}  // namespace

void CStkChartView::SetChartCount(int nCount)
{
    nCount = std::clamp(nCount, 1, kMaxCharts);
    while (static_cast<int>(m_charts.size()) > nCount) {
        // Both pointers are moved off the last chart before it is deleted, or they would be left
        // pointing at freed memory.
        if (m_pCurChart == m_charts.back())
            m_pCurChart = nullptr;
        if (m_pDrawChart == m_charts.back())
            m_pDrawChart = m_pMainChart;
        delete m_charts.back();
        m_charts.pop_back();
    }
    while (static_cast<int>(m_charts.size()) < nCount) {
        CStkChart* pChart = MakeSubChart(std::string());
        // Without this break a chart that cannot be made would keep the loop running for ever. The
        // view may thus end with fewer charts than asked for.
        if (!pChart)
            break;
        m_charts.push_back(pChart);
    }
    // If chart 4 was active and three charts remain, the active index becomes 2.
    m_nActiveChart = std::min(m_nActiveChart, static_cast<int>(m_charts.size()) - 1);
    ApplyChartRatios();
}

void CStkChartView::SaveIndiTemplate(CIndiTmpl& tmpl) const
{
    // The display settings come from the shared defaults, not from the charts;
    // ApplyTemplateSettings writes them back to the same place.
    const CChartViewDefaults& defaults = CChartViewDefaults::Get();
    tmpl.m_nSettings[SET_SCALE] = defaults.nScale;
    tmpl.m_nSettings[SET_COORD] = defaults.nCoordType;
    tmpl.m_nSettings[SET_DAY_AXIS] = defaults.nDayAxis;
    tmpl.m_nSettings[SET_CALENDAR] = defaults.nCalendar;
    tmpl.m_nSettings[SET_CANDLES] = defaults.nCandleStyle;
    const int count = std::clamp(static_cast<int>(m_charts.size()), 1, kMaxCharts);
    tmpl.m_nPaneCount = count;
    // An overwritten template still has its old items; without this the new ones would be added to
    // them.
    tmpl.DeleteAll();
    // A single chart has no height row. The null is never read, because the loop below does not
    // run when count is 1.
    const float* heights = count > 1 ? CChartViewDefaults::HeightRow(count) : nullptr;
    tmpl.m_fWeights[0] = 1.0f;
    for (int i = 1; i < count; ++i)
        tmpl.m_fWeights[i] = heights[i];
    if (m_pMainChart) {
        // Indexed by layer number, so the order must match the one GetLayerFormula uses. These
        // items are stored under chart 0, ahead of the items taken from the charts' groups.
        const CSeriesGroup* layers[] = {m_pMainChart->m_pExplGroup.get(), m_pMainChart->m_pTradeGroup.get(),
                                        m_pMainChart->m_pColorKGroup.get()};
        for (int layer = 0; layer < LAYER_COUNT; ++layer)
            if (CFormula* pFormula = GetLayerFormula(layer))
                AddItem(tmpl, 0, pFormula, layers[layer]);
    }
    for (int i = 0; i < count; ++i)
        for (const auto& group : m_charts[static_cast<size_t>(i)]->m_groups)
            if (group->m_pFormula)
                AddItem(tmpl, i, group->m_pFormula, group.get());
}

// Needs a main chart, which ApplyIndiTemplate has checked. The template's settings become the
// shared defaults first and are then passed to the main chart's axes and candles.
void CStkChartView::ApplyTemplateSettings(const CIndiTmpl& tmpl)
{
    CChartViewDefaults& defaults = CChartViewDefaults::Get();
    defaults.nScale = tmpl.m_nSettings[SET_SCALE];
    defaults.nCoordType = tmpl.m_nSettings[SET_COORD];
    defaults.nDayAxis = tmpl.m_nSettings[SET_DAY_AXIS];
    defaults.nCalendar = tmpl.m_nSettings[SET_CALENDAR];
    defaults.nCandleStyle = tmpl.m_nSettings[SET_CANDLES];
    if (CDateTimeAxis* pTime = m_pMainChart->GetTimeAxis()) {
        // The names cross here: the calendar setting goes into the time axis's coordinate type and
        // the day-axis setting into its scale. The defaults' own nCoordType and nScale go to the Y
        // axis.
        pTime->m_nCoordType = defaults.nCalendar;
        pTime->m_nScale = defaults.nDayAxis;
    }
    m_pMainChart->m_pYAxis->SetCoordType(defaults.nCoordType, defaults.nScale);
    m_pMainChart->SetCandleStyle(defaults.nCandleStyle);
    const int count = std::clamp(tmpl.m_nPaneCount, 1, kMaxCharts);
    // The row is filled before SetChartCount, which ends by applying the chart ratios. A weight of
    // zero or less would give a chart no height, so 1, 0.5, 0 is stored as 1, 0.5, 1.
    if (count > 1) {
        float* row = CChartViewDefaults::HeightRow(count);
        row[0] = 1.0f;
        for (int i = 1; i < count; ++i)
            row[i] = tmpl.m_fWeights[i] > 0.0f ? tmpl.m_fWeights[i] : 1.0f;
    }
    m_bMaxChart = FALSE;
    SetChartCount(count);
}

// With bOnlyIfNew the template is skipped if it was the last one applied; addresses are compared,
// not contents. The reload at the end runs in every case, even for a null template.
void CStkChartView::ApplyIndiTemplate(CIndiTmpl* pTmpl, BOOL bOnlyIfNew)
{
    if (pTmpl && !(bOnlyIfNew && pTmpl == m_pIndiTmpl) && m_pMainChart) {
        // Comes first because it settles how many charts there are to empty and fill.
        ApplyTemplateSettings(*pTmpl);
        // Every chart starts empty, so a chart's several items all stay.
        for (CStkChart* pChart : m_charts)
            while (!pChart->m_groups.empty())
                pChart->RemoveGroup(0);
        for (int layer = FML_EXPLORATION; layer <= FML_CANDLESFORM; ++layer)
            m_pMainChart->RemoveLayer(layer);
        // The selected series may have belonged to a group just removed.
        m_pSelSeries = nullptr;
        // Counted from the charts that exist, since SetChartCount can stop short of the template's
        // number.
        const int chartCount = static_cast<int>(m_charts.size());
        for (int i = 0; i < pTmpl->GetSize(); ++i) {
            CIndiTmplItem& item = *pTmpl->GetItem(i);
            if (!item.m_pFormula || !IsItemUsable(item, chartCount))
                continue;
            // This changes the template's own item, so the reset values stay in it after it has
            // been applied.
            ResetChangedItem(item);
            CStkChart* pChart = m_charts[static_cast<size_t>(item.m_nPane)];
            // The fourth argument is false while the chart has no groups and true once it has one,
            // so a second item joins the first. An item with no parameters passes null in place of
            // values.
            ApplyFormula(item.m_pFormula, pChart, FALSE, !pChart->m_groups.empty(),
                         item.m_nCount > 0 ? item.m_fValues : nullptr, FALSE);
        }
        m_pIndiTmpl = pTmpl;
        DropUnusedTempFormulas();
    }
    OnStkReload(0, 0);
}

// The user's charts are saved only on the step from them to a bound template. Going from bound
// template A straight to B skips the save; otherwise A's charts would overwrite the user's own.
void CStkChartView::TakeBoundTemplate(CIndiTmpl* pTmpl)
{
    // The one default object: the last-applied comparison never meets a freed address.
    if (!m_bPeriodTemplate) {
        if (!m_pDefaultTmpl)
            m_pDefaultTmpl = std::make_unique<CIndiTmpl>();
        SaveIndiTemplate(*m_pDefaultTmpl);
    }
    m_bPeriodTemplate = TRUE;
    ApplyIndiTemplate(pTmpl, TRUE);
}

void CStkChartView::RestoreDefaultTemplate()
{
    // Cleared so that the next bound template saves the user's charts afresh. If the default was
    // already the last one applied, ApplyIndiTemplate only reloads and later changes to the charts
    // survive.
    m_bPeriodTemplate = FALSE;
    if (m_pDefaultTmpl)
        ApplyIndiTemplate(m_pDefaultTmpl.get(), TRUE);
}

void CStkChartView::ApplySavedParams()
{
    const CFmlParams* params = CProgramObject<CFmlParams>::Get();
    if (!params || !IsOptionOn(EOption::AutoRememberParams))
        return;
    // Covers the formulas in the charts' groups, with the values kept for the current period; the
    // main chart's separate layers are not visited.
    for (CStkChart* pChart : m_charts)
        for (const auto& group : pChart->m_groups)
            if (group->m_pFormula)
                group->SetParams(params->GetParamValues(group->m_pFormula, m_nPeriod));
}

void CStkChartView::OnSaveTemplate()
{
    CIndiTmplArray* templates = Templates();
    if (!templates)
        return;
    CInputDlg input(FALSE, this);
    input.SetTitle(kTemplateNameTitle);
    input.SetPrompt(kTemplateNamePrompt);
    input.SetText(kNewTemplateName);
    input.SetNameCheck(true);
    if (input.DoModal() != IDOK)
        return;
    CIndiTmpl* pTmpl = templates->FindByName(input.GetText());
    if (pTmpl && AfxMessageBox(kOverwriteQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // An existing template is refilled in place, so pointers to it, such as m_pIndiTmpl, stay
    // valid.
    if (!pTmpl)
        pTmpl = templates->NewTemplate(input.GetText());
    if (!pTmpl)
        return;
    SaveIndiTemplate(*pTmpl);
    // The list outlives the view's own copies of formulas: its items name the library's.
    const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
    // The match is by name and type. An item without one gets a null formula, which
    // ApplyIndiTemplate passes over.
    for (int i = 0; i < pTmpl->GetSize(); ++i)
        if (CIndiTmplItem& item = *pTmpl->GetItem(i); !library || !library->Contains(item.m_pFormula))
            item.m_pFormula = library ? library->FindFormula(item.m_strName, item.m_nType) : nullptr;
    pTmpl->SaveFile();
}

void CStkChartView::OnTemplateCommand(UINT nID)
{
    CIndiTmplArray* templates = Templates();
    // The remainder picks the template and the quotient the command: an offset of two spans plus 3
    // means template 3 and TMPL_BIND_TYPE.
    const int index = static_cast<int>((nID - ID_TEMPLATE_FIRST) % kTemplateMenuGroupSpan);
    const int group = static_cast<int>((nID - ID_TEMPLATE_FIRST) / kTemplateMenuGroupSpan);
    CIndiTmpl* pTmpl = templates && index < templates->GetSize() ? templates->GetTemplate(index) : nullptr;
    if (!pTmpl)
        return;
    if (group == TMPL_APPLY) {
        // FALSE makes choosing the same template again rebuild the charts, which undoes changes
        // made since.
        ApplyIndiTemplate(pTmpl, FALSE);
        return;
    }
    // Binding to a security or its kind needs one on view. Without it control reaches the final
    // else, and automatic binding is not switched on.
    if (group == TMPL_BIND_STOCK && m_stock)
        templates->BindStock(*m_stock, *pTmpl);
    else if (group == TMPL_BIND_TYPE && m_stock)
        templates->BindType(m_stock->GetKind(), *pTmpl);
    else if (group == TMPL_BIND_PERIOD)
        templates->BindPeriod(m_nPeriod, *pTmpl);
    else
        return;
    templates->Bindings().bAutoBind = 1;
    TakeBoundTemplate(pTmpl);
}

void CStkChartView::OnAutoBindTemplate()
{
    // Only the switch changes; the charts keep what they show.
    if (CIndiTmplArray* templates = Templates())
        templates->Bindings().bAutoBind = templates->Bindings().bAutoBind ? 0 : 1;
}

void CStkChartView::OnUpdateAutoBindTemplate(CCmdUI* pCmdUI)
{
    const CIndiTmplArray* templates = Templates();
    pCmdUI->Enable(templates != nullptr);
    pCmdUI->SetCheck(templates && templates->Bindings().bAutoBind ? 1 : 0);
}
