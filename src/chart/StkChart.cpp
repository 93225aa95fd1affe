/*
 * Runs the formulas of a security chart and turns their output lines into coloured, scaled series.
 * AddSeriesGroup registers a formula, and RecalcAll or RecalcGroup then borrows the shared runner
 * and passes it to RunGroup, which reads the bars of the linked chart rather than the chart's own.
 * RunGroup pairs output lines with the formula's declarations by position, and MakeSeries or
 * TakeDrawSeries supplies the object that paints each accepted line. If the runner is taken, the
 * old series stay and a pending flag is set. Series pointers can sit both in a group and in the
 * chart's flat list, so both are cleaned together.
 */
#include "chart/StkChart.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/DataArray.h"
#include "Wfl/FncRunner.h"
#include "chart/AddedCandlesItem.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/ChartOwner.h"
#include "chart/ChartRunner.h"
#include "chart/ColorBarSeries.h"
#include "chart/FncDrawSeries.h"
#include "chart/FormulaDisplay.h"
#include "chart/PointSeries.h"
#include "chart/StkMainChart.h"
#include "chart/VolumeSeries.h"
#include "foundation/CycleHelpers.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "formulas/FormulaResultItem.h"
#include "platform/gdi/GdiTypes.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

IMPLEMENT_DYNAMIC(CStkChart, CChartCtrl)

namespace {

// The declared output kinds (the formula's line styles).
enum : int {
    KIND_STICK = 2,        // sticks in the series colour
    KIND_COLOR_STICK = 3,  // sticks coloured by sign
    KIND_VOLUME = 4,       // volume bars of the chart's bars
    KIND_LINE_STICK = 5,   // sticks with their tops joined
    KIND_CROSS_DOT = 6,
    KIND_CIRCLE_DOT = 7,
    KIND_POINT_DOT = 8,
    KIND_DASH = 9,         // 9..12: dashed line styles
    KIND_DASH_DOT_DOT = 12,
};

bool IsMultipleKind(int kind)
{
    return kind >= 12 && kind <= 14;
}

}  // namespace

CStkChart::CStkChart(CChartOwner* pOwner) : CChartCtrl(pOwner)
{
    m_pYAxis = new CChartAxis;
    m_pYAxis->SetKind(AXIS_RIGHT);
    m_bGridH = FALSE;
    m_bGridV = TRUE;
    m_bHasXAxis = FALSE;
}

CStkChart::~CStkChart()
{
    // The flat list drops its pointers before the group clears its series, so it is not left
    // pointing at series that are gone. The other methods that clear a group keep the same order.
    for (auto& group : m_groups) {
        RemoveFromSeriesList(*group);
        group->ClearSeries();
    }
}

void CStkChart::SetMargins(int nTitleHeight, int nYAxisWidth, int nXAxisHeight, int nLabelInset)
{
    m_nTitleHeight = nTitleHeight;
    m_nYAxisWidth = nYAxisWidth;
    m_nXAxisHeight = nXAxisHeight;
    m_nLabelInset = nLabelInset;
}

void CStkChart::SetStock(std::shared_ptr<CStk> spStk)
{
    m_spStk = std::move(spStk);
}

void CStkChart::SetHisData(std::unique_ptr<CStkHisData> pHisData)
{
    m_pHisData = std::move(pHisData);
}

CStkHisData* CStkChart::LinkedHisData() const
{
    return m_pLinked ? m_pLinked->m_pHisData.get() : nullptr;
}

void CStkChart::RemoveFromSeriesList(const CSeriesGroup& group)
{
    // A series missing from the flat list is skipped: RunGroup fills the group's own list and
    // leaves the flat one to its callers. Nothing is freed here.
    for (const CChartSeries* pSeries : group.m_arrSeries) {
        const auto at = std::find(m_arrSeries.begin(), m_arrSeries.end(), pSeries);
        if (at != m_arrSeries.end())
            m_arrSeries.erase(at);
    }
}

void CStkChart::ClearGroupSeries(int i)
{
    // The index is not checked here; RemoveGroup checks it before calling.
    CSeriesGroup& group = *m_groups[static_cast<size_t>(i)];
    RemoveFromSeriesList(group);
    group.ClearSeries();
}

void CStkChart::RemoveGroup(int i)
{
    if (i < 0 || i >= static_cast<int>(m_groups.size()))
        return;
    ClearGroupSeries(i);
    m_groups.erase(m_groups.begin() + i);
}

int CStkChart::FindGroupOfSeries(const CChartSeries* pSeries) const
{
    for (size_t i = 0; i < m_groups.size(); ++i)
        if (m_groups[i]->HasSeries(pSeries))
            return static_cast<int>(i);
    return -1;
}

std::string CStkChart::GetFirstGroupName() const
{
    return m_groups.empty() ? std::string() : m_groups.front()->GetName();
}

void CStkChart::PassHisData(CStkHisData* pHisData)
{
    // With null the series keep the bars they have.
    if (!pHisData)
        return;
    for (auto& group : m_groups)
        for (CChartSeries* pSeries : group->m_arrSeries)
            pSeries->SetHisData(pHisData);
}

CSeriesGroup* CStkChart::AddSeriesGroup(CFormula* pFormula, const float* pParams)
{
    if (!pFormula)
        return nullptr;
    auto group = std::make_unique<CSeriesGroup>();
    group->m_pFormula = pFormula;
    // The count is capped at the size of the parameter array, which RunGroup later passes to the
    // runner together with this count.
    group->m_nParams = std::min<int>(pFormula->m_nParamCount, kMaxFormulaParams);
    group->SetAxis(m_pYAxis);
    group->SetParams(pParams);
    // The axis returns to automatic ticks before the new group gets its levels. On the main chart
    // a formula can be excluded from levels by KeepsLevelsOffMainChart.
    m_pYAxis->m_arrTicks.clear();
    m_pYAxis->m_bAutoTicks = TRUE;
    const std::vector<float> levels = GetFormulaLevels(*pFormula);
    if (!levels.empty() && (!m_bMain || !KeepsLevelsOffMainChart(*pFormula)))
        group->SetLevels(levels);
    m_groups.push_back(std::move(group));
    // The groups are held by pointer, so the returned address stays good when the vector grows,
    // until the group is removed.
    return m_groups.back().get();
}

// ---- automatic colours

void CStkChart::AssignAutoColor(CChartSeries* pSeries, BOOL bAuto, BOOL bSetAxes)
{
    // With bAuto off, neither the colour nor the automatic mark changes, and no palette entry is
    // used up.
    if (bAuto) {
        // 0 (black) and the "automatic" -1 both leave the colour to the chart.
        const bool chosen = static_cast<int>(pSeries->m_crColor) > 0;
        pSeries->m_bAutoColor = !chosen;
        if (!chosen) {
            pSeries->m_crColor = SeriesColor(m_nNextColor);
            // The palette wraps round: after entry kIndicatorLineColors - 1 comes entry 0 again.
            m_nNextColor = (m_nNextColor + 1) % kIndicatorLineColors;
        }
    }
    if (bSetAxes) {
        pSeries->SetXAxis(m_pXAxis);
        pSeries->SetYAxis(m_pYAxis);
    }
}

void CStkChart::AssignSeriesColors()
{
    int next = 0;
    for (auto& group : m_groups) {
        for (CChartSeries* pSeries : group->m_arrSeries) {
            // Series with a chosen colour use up no palette entry. For automatic, chosen,
            // automatic the result is entries 0, the chosen colour, 1, the same dealing as in
            // RecalcAll, which also starts at 0 and counts across groups.
            if (!pSeries->m_bAutoColor)
                continue;
            pSeries->m_crColor = SeriesColor(next);
            next = (next + 1) % kIndicatorLineColors;
        }
    }
}

// ---- scaling and recomputation

BOOL CStkChart::AutoScale(BOOL bApply)
{
    // The first group with a range decides. On a chart other than the main one, a first group
    // without a range gives the axis 0 to 10 and ends the search; the main chart goes on to the
    // next group. FALSE therefore means no groups, or a main chart where none has a range.
    for (auto& group : m_groups) {
        if (group->CalcMinMax()) {
            if (bApply)
                group->ApplyRange();
            return TRUE;
        }
        if (!m_bMain) {
            m_pYAxis->SetMinMax(0, 10.0, TRUE);
            return TRUE;
        }
    }
    return FALSE;
}

void CStkChart::RecalcAll()
{
    CChartRunner& runner = CChartRunner::Get();
    // Nothing has been touched yet when the runner is refused, so the chart can go on painting its
    // old series until a later call succeeds.
    if (!runner.Acquire()) {
        m_bRecalcPending = TRUE;
        return;
    }
    m_bRecalcPending = FALSE;
    // Flags and colours start afresh because every group is handled below; RunGroup then adds to
    // the flags and moves the colour on.
    m_nRunFlags = 0;
    m_nNextColor = 0;
    for (size_t i = 0; i < m_groups.size(); ++i) {
        // Groups are cleared one at a time, so drawing series held by later groups still count as
        // taken while an earlier group runs.
        ClearGroupSeries(static_cast<int>(i));
        // In drawing-only mode the groups stay but have no series, and clearing the error keeps an
        // old failure message off the plot.
        if (m_pOwner->IsDrawingOnly())
            m_groups[i]->m_nError = 0;
        else
            RunGroup(*m_groups[i], runner);
    }
    runner.Release();
}

void CStkChart::RecalcGroup(int i)
{
    CChartRunner& runner = CChartRunner::Get();
    if (!runner.Acquire()) {
        m_bRecalcPending = TRUE;
        return;
    }
    // The run flags and the next colour are not reset here, so the group's data kinds are added to
    // the earlier ones and its automatic colours continue the palette.
    RunGroup(*m_groups[static_cast<size_t>(i)], runner);
    runner.Release();
}

// Runs the group's formula over the linked chart's bars and turns its output lines into series.
void CStkChart::RunGroup(CSeriesGroup& group, CChartRunner& runner)
{
    group.m_nError = 0;
    CStkHisData* pHisData = LinkedHisData();
    // Without bars the group keeps its series. Past this point they are dropped before the run, so
    // a failing formula leaves an empty group with its error code for GetGroupMessage.
    if (!pHisData)
        return;
    RemoveFromSeriesList(group);
    group.ClearSeries();
    const CFormula* pFormula = group.m_pFormula;
    if (!pFormula)
        return;
    m_pYAxis->m_bNoGrid = HidesYGrid(*pFormula);
    tagCHART_RUN run;
    // m_pLinked cannot be null here, since LinkedHisData found bars through it.
    run.spStk = m_pLinked->m_spStk;
    run.pHisData = pHisData;
    const int kind = pHisData->GetKind();
    const int multiple = m_pLinked->m_nPeriodMul;
    // The multiplier counts for kinds 12 to 14 alone: with m_nPeriodMul 5, kind 12 passes 5 and
    // kind 11 passes 0.
    run.nContextValue = IsMultipleKind(kind) ? multiple : 0;
    run.strContextName = GetCycleName(kind, 1, 0, multiple);
    run.pFormula = pFormula;
    run.nParams = group.m_nParams;
    run.pParams = group.m_params;
    run.pOwner = m_pOwner;
    // The securities are looked up just for formulas that read them.
    if (ReadsOverlays(*pFormula))
        run.refs = ReferenceStocks(*pFormula);
    group.m_nError = runner.Run(run);
    group.m_nCrossMask = runner.GetCrossMask();
    m_nRunFlags |= runner.GetDataKinds();
    if (group.m_nError != 0)
        return;
    group.m_bExplain = FALSE;
    m_nDrawSeriesUsed = 0;
    for (int j = 0; j < runner.GetLineCount(); ++j) {
        const CFncResultItem& line = runner.GetLine(j);
        // Output line j belongs to declaration j. A line beyond the declarations gets null: a
        // value line is then skipped, while a drawing line still becomes a series.
        const CFormulaResultItem* pDecl =
            j < static_cast<int>(pFormula->m_aResults.size()) ? pFormula->m_aResults[static_cast<size_t>(j)].get() : nullptr;
        CChartSeries* pSeries = line.m_bDrawOutput ? TakeDrawSeries(runner.GetDrawItem(line), pDecl) : MakeValueSeries(line, pDecl);
        if (!pSeries)
            continue;
        const bool explain = pSeries->m_bDrawSeries && pSeries->m_bExplain;
        group.m_bExplain = group.m_bExplain || explain;
        const int colour = line.m_crColor >= 0 ? line.m_crColor : pDecl ? pDecl->m_crColor : -1;
        pSeries->m_crColor = colour > 0 ? static_cast<COLORREF>(colour) : explain ? ChartColor(CLR_CHART_TEXT) : 0;
        pSeries->m_bOwnScale = FALSE;
        if (pDecl) {
            // The declaration holds the decimals plus one: 3 gives 2, and 0 gives -1.
            pSeries->m_nDecimals = pDecl->m_nLineAttr2 - 1;
            pSeries->m_bOwnScale = pDecl->m_nDrawFlag != 0;
        }
        // A width from the line is taken as it is, a declared one is halved in whole numbers: 4
        // and 5 both give 2, while 0 and 1 leave the series' own width.
        if (line.m_nLineWidth > 0)
            pSeries->m_nPenWidth = line.m_nLineWidth;
        else if (pDecl && (pDecl->m_nLineWidth >= 2 || pDecl->m_nLineWidth < 0))
            pSeries->m_nPenWidth = pDecl->m_nLineWidth / 2;
        pSeries->m_nOutputIndex = j;
        group.m_arrSeries.push_back(pSeries);
        // The colour must be set before this call, which decides by it whether the series is
        // automatic.
        AssignAutoColor(pSeries, !explain, TRUE);
        if (pDecl)
            pSeries->SetName(pDecl->m_strName);
    }
}

std::vector<tagREF_STOCK> CStkChart::ReferenceStocks(const CFormula& formula) const
{
    std::vector<tagREF_STOCK> refs;
    auto bind = [&refs](std::shared_ptr<CStk> spStk, const CStkHisData* pBars, int nFirst) {
        // Entries past the last slot are dropped. The slot is the position in the list, so the
        // overlays bound first push the named securities back.
        if (refs.size() >= static_cast<size_t>(kRefStockSlots))
            return;
        tagREF_STOCK ref;
        ref.spStk = std::move(spStk);
        ref.pHisData = pBars;
        ref.nFirstValid = nFirst;
        ref.nSlot = static_cast<int>(refs.size());
        refs.push_back(std::move(ref));
    };
    // Overlays exist on a main chart alone; for another linked chart, or none, the cast gives
    // null. An overlay without bars still takes its slot, with -1 as first valid bar.
    if (const auto* pMain = dynamic_cast<const CStkMainChart*>(m_pLinked))
        for (const auto& item : pMain->m_added)
            bind(item->m_spStk, item->m_pHisData.get(), item->m_pHisData ? item->m_pSeries->m_nFirst : -1);
    CFncDataProvider* pData = CFncRunner::GetDefaultData();
    for (const std::string& label : MakeRunUnit(formula)->GetNamedSecurities()) {
        // An unknown label keeps its slot, so later ones stay DATAn of their place.
        std::shared_ptr<CStk> spStk = pData ? pData->FindStk(label, false) : nullptr;
        bind(std::move(spStk), nullptr, -1);
    }
    return refs;
}

CChartSeries* CStkChart::MakeValueSeries(const CFncResultItem& line, const CFormulaResultItem* pDecl) const
{
    // A line with no valid value gets no series, so it shows neither in the plot nor in the title.
    if (!line.m_pData || line.m_pData->GetFirstValid() < 0 || !pDecl)
        return nullptr;
    CChartSeries* pSeries = MakeSeries(*pDecl);
    pSeries->SetData(line.m_pData);
    return pSeries;
}

// The first drawing series of the chart that no group holds, or a new one.
CFncDrawSeries* CStkChart::TakeDrawSeries(const CFncDrawItem* pItem, const CFormulaResultItem* pDecl)
{
    if (!pItem)
        return nullptr;
    const auto held = [this](const CFncDrawSeries* pSeries) {
        return std::any_of(m_groups.begin(), m_groups.end(), [pSeries](const auto& group) { return group->HasSeries(pSeries); });
    };
    // A series counts as free until RunGroup puts it into the group, so that has to happen before
    // the next one is taken.
    const auto free = std::find_if_not(m_arrDrawSeries.begin(), m_arrDrawSeries.end(), held);
    CFncDrawSeries* pSeries = free != m_arrDrawSeries.end() ? *free : m_arrDrawSeries.emplace_back(new CFncDrawSeries);
    ++m_nDrawSeriesUsed;
    pSeries->SetDrawItem(pItem);
    pSeries->m_pHisData = LinkedHisData();
    // A pooled series may carry the colour of its last use.
    pSeries->m_crColor = 0;
    if (pDecl) {
        // The style is read as a signed byte: 254 becomes -2, and m_nStyle below then gets 2.
        const int kind = static_cast<std::int8_t>(pDecl->m_nLineStyle);
        pSeries->m_nShift = static_cast<std::uint8_t>(pDecl->m_nLineAttr);
        if (kind == KIND_POINT_DOT)
            pSeries->m_nPenStyle = PS_DOT;
        else if (kind >= KIND_DASH && kind <= KIND_DASH + 2)
            pSeries->m_nPenStyle = kind - 8;
        if (kind != KIND_POINT_DOT)
            pSeries->m_nStyle = std::abs(kind);
    }
    return pSeries;
}

CChartSeries* CStkChart::MakeSeries(const CFormulaResultItem& decl) const
{
    const int kind = static_cast<std::int8_t>(decl.m_nLineStyle);
    CChartSeries* pSeries = nullptr;
    switch (kind) {
    case KIND_STICK: pSeries = new CColorBarSeries(CColorBarSeries::kPlain); break;
    case KIND_COLOR_STICK: pSeries = new CColorBarSeries(CColorBarSeries::kBySign); break;
    case KIND_LINE_STICK: pSeries = new CColorBarSeries(CColorBarSeries::kJoined); break;
    case KIND_VOLUME: {
        auto* pVolume = new CVolumeSeries;
        pVolume->SetStock(m_pLinked->m_spStk);
        pVolume->SetHisData(LinkedHisData(), FALSE);
        pSeries = pVolume;
        break;
    }
    case KIND_CROSS_DOT: pSeries = new CPointSeries(PTR_PLUS); break;
    case KIND_CIRCLE_DOT: pSeries = new CPointSeries(PTR_CIRCLE); break;
    case KIND_POINT_DOT: pSeries = new CPointSeries(PTR_DOT); break;
    // Any other kind, negative ones included, is a plain line. Kinds 9 to 12 map to the GDI pen
    // styles 1 to 4, PS_DASH to PS_DASHDOTDOT.
    default:
        pSeries = new CChartSeries;
        if (kind >= KIND_DASH && kind <= KIND_DASH_DOT_DOT)
            pSeries->m_nPenStyle = kind - 8;
        break;
    }
    pSeries->m_nShift = static_cast<std::uint8_t>(decl.m_nLineAttr);
    return pSeries;
}
