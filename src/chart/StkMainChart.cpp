/*
 * Wires up the main chart, takes in its security and bars, and works out its layout, price scale
 * and overlays. SetHisData passes new bars on to the time axis, the candles, the overlays and the
 * marks. RecalcLayout gives the main y axis and the overlays' axes the same plot and insets, and
 * AutoScale merges candles, forecast, formula groups and overlays into one range. Overlays keep
 * axes of their own, which ScaleOverlays sets from that merged range. The series work through raw
 * pointers to the shared axes and the candles, so those have to outlive them.
 */
#include "chart/StkMainChart.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "analysis/stats/PredictItem.h"
#include "chart/AddedCandlesItem.h"
#include "chart/CandleSeries.h"
#include "chart/ChartColors.h"
#include "chart/ChartRangeLayer.h"
#include "chart/DateTimeAxis.h"
#include "chart/InfoMineSeries.h"
#include "chart/KPatternSeries.h"
#include "chart/SplitSeries.h"
#include "screening/ExplSeries.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

IMPLEMENT_DYNAMIC(CStkMainChart, CStkChart)

namespace {

// Half a price step of the security's decimals: what a flat range is widened by.
float HalfPriceStep(const std::shared_ptr<CStk>& spStk)
{
    // No security, or a negative decimal count, falls back to 2 decimals.
    const int decimals = spStk && spStk->GetPriceDecimals() >= 0 ? spStk->GetPriceDecimals() : 2;
    return static_cast<float>(std::pow(10.0, 1 - decimals) / 2.0);
}

}  // namespace

CStkMainChart::CStkMainChart(CChartOwner* pOwner) : CStkChart(pOwner), m_pCandles(std::make_unique<CCandleSeries>())
{
    m_bMain = TRUE;
    m_pLinked = this;
    m_bHasXAxis = TRUE;
    auto* pTimes = new CDateTimeAxis;
    pTimes->SetKind(AXIS_INDEX);
    pTimes->m_pOwnerChart = this;
    // The axis has to be in m_pXAxis before the series below are wired, because SetXAxis hands
    // each of them the pointer as it stands.
    m_pXAxis = pTimes;
    m_pYAxis->m_pMainChart = this;
    m_pCandles->SetXAxis(m_pXAxis);
    m_pCandles->SetYAxis(m_pYAxis);
    m_pCandles->m_pChart = this;
    m_pSplits = std::make_unique<CSplitSeries>();
    m_pSplits->SetXAxis(m_pXAxis);
    m_pSplits->m_pCandles = m_pCandles.get();
    m_pPatterns = std::make_unique<CKPatternSeries>();
    m_pPatterns->SetXAxis(m_pXAxis);
    m_pPatterns->SetYAxis(m_pYAxis);
    m_pPatterns->m_pCandles = m_pCandles.get();
    m_pInfoMine = std::make_unique<CInfoMineSeries>();
    m_pInfoMine->SetXAxis(m_pXAxis);
    m_pInfoMine->SetYAxis(m_pYAxis);
    m_pInfoMine->m_pCandles = m_pCandles.get();
    m_pInfoMine->m_pOwner = pOwner;
    // Takes 500,000 floats, about 2 MB, for each main chart.
    m_pBins.assign(kMaxBins, 0.0f);
    m_pYAxis->m_bCandlesOnly = IsOptionOn(EOption::AxisFollowsBars);
}

// The marks and overlays hold raw pointers to the candles or the axes, so they go before the
// candles, and the time axis goes last. Members not reset here, such as m_pPredict and
// m_pRangeFml, are destroyed after this body, when the time axis is already gone.
CStkMainChart::~CStkMainChart()
{
    m_pColorKGroup.reset();
    RemoveLayer(2);
    RemoveLayer(1);
    m_pSplits.reset();
    m_pPatterns.reset();
    m_pInfoMine.reset();
    m_added.clear();
    m_pCandles.reset();
    // The indicator charts of the window share it; they go first.
    delete m_pXAxis;
    m_pXAxis = nullptr;
}

CDateTimeAxis* CStkMainChart::GetTimeAxis() const
{
    // The cast is unchecked: it relies on the constructor having put a CDateTimeAxis in m_pXAxis.
    return static_cast<CDateTimeAxis*>(m_pXAxis);
}

void CStkMainChart::SetStock(std::shared_ptr<CStk> spStk)
{
    // The comparison has to come before the move below, which empties spStk. Setting the same
    // object again keeps the overlays.
    if (spStk != m_spStk && !IsOptionOn(EOption::KeepOverlays))
        RemoveAddedCandles();
    m_spStk = std::move(spStk);
    m_pCandles->SetStock(m_spStk);
    m_pCandles->SetName(m_spStk ? m_spStk->GetName() : std::string());
}

void CStkMainChart::SetHisData(std::unique_ptr<CStkHisData> pHisData)
{
    // This frees the former bars, to which the candles were given a raw pointer, so the candles
    // get the new one below before anything reads them.
    m_pHisData = std::move(pHisData);
    CDateTimeAxis* pTimes = GetTimeAxis();
    pTimes->MakeHisData().CopyFrom(m_pHisData.get());
    pTimes->LoadBarTimes();
    m_pCandles->SetHisData(m_pHisData.get());
    m_bMarkBar = FALSE;
    m_bHiPriceBox = FALSE;
    m_bPredictShown = FALSE;
    m_pPredict.reset();
    if (m_pHisData) {
        const int count = m_pHisData->GetCount();
        m_pCandles->m_nFirst = 0;
        // An empty history gives a last index of -1. A null history skips this block, and the
        // candles keep their former indexes.
        m_pCandles->m_nLast = count - 1;
        m_pCandles->m_nCount = count;
        if (!m_added.empty())
            ReloadOverlays();
    }
    RecalcSplits();
    if (m_bShowPatterns)
        m_pPatterns->FindPatterns();
    BuildTurns();
}

void CStkMainChart::RecalcSplits()
{
    if (m_bShowSplits)
        m_pSplits->MapSplitsToBars(m_spStk, m_pHisData.get(), m_nPeriodMul);
}

const CChartRangeLayer* CStkMainChart::GetShownRange() const
{
    return m_bShowRange ? m_pRangeFml.get() : nullptr;
}

// A null security leaves the former one in place, so a caller can renew the bars alone. The bars
// are lent: m_pHisData stays their owner.
void CStkMainChart::SetInfoMineStock(const std::shared_ptr<CStk>& spStk, BOOL bWithHistory)
{
    if (spStk)
        m_pInfoMine->SetStock(spStk);
    if (bWithHistory)
        m_pInfoMine->SetHisData(m_pHisData.get());
}

// ---- layout

int CStkMainChart::TitleLines() const
{
    return m_bOneLineTitle ? m_nTitleHeight : 2 * m_nTitleHeight;
}

void CStkMainChart::RecalcLayout()
{
    LayoutStrips();
    const CRect& rc = m_rcChart;
    const int a = TitleLines();
    // The top inset of the y axis is the same a + 5 as the plot's, so that prices map into the
    // plot and not under the title. With m_nTitleHeight 16 and two lines, a is 32: the plot starts
    // 37 below the chart's top and the title box ends at 31.
    m_rcPlot.SetRect(rc.left, rc.top + a + 5, rc.right - m_nYAxisWidth, rc.bottom - m_nXAxisHeight - 1);
    m_pYAxis->SetInsets(a + 5, m_nLabelInset + 3);
    m_pYAxis->RecalcPixelSpan();
    m_pYAxis->m_rcPlot = m_rcPlot;
    m_pXAxis->m_rcPlot = m_rcPlot;
    m_rcTitle.SetRect(rc.left + 1, rc.top + 1, rc.right - m_nYAxisWidth - 1, rc.top + a - 1);
    // Last, because SetOverlayAxis copies the m_rcPlot computed above.
    for (auto& item : m_added)
        SetOverlayAxis(*item);
}

void CStkMainChart::SetOverlayAxis(CAddedCandlesItem& item)
{
    CChartAxis& axis = *item.m_pAxis;
    axis.SetInsets(TitleLines() + 5, m_nLabelInset + 3);
    axis.SetRect(m_rcYAxis.left, m_rcYAxis.top, m_rcYAxis.right, m_rcYAxis.bottom);
    axis.m_rcPlot = m_rcPlot;
}

// ---- scaling

BOOL CStkMainChart::AutoScale(BOOL bApply)
{
    // The result tells whether the groups supplied a range, which is then read back from the y
    // axis below. This method itself returns TRUE on every path.
    BOOL groups = CStkChart::AutoScale(bApply);
    m_pCandles->CalcVisibleRange();
    if (!bApply || m_pCandles->m_nFirstVisible < 0)
        return TRUE;
    float lo = 0.0f;
    float hi = 0.0f;
    if (!m_pCandles->GetVisibleExtremes(&lo, &hi, FALSE))
        return TRUE;
    if (lo == hi) {
        lo -= HalfPriceStep(m_spStk);
        hi += HalfPriceStep(m_spStk);
    }
    // The forecast's first slot has index GetCount(), one past the last bar. With 100 bars it
    // widens the range only once the time axis reaches slot 100.
    if (m_pPredict && m_pHisData->GetCount() <= m_pXAxis->GetMax()) {
        lo = std::min(lo, m_fPredictLow);
        hi = std::max(hi, m_fPredictHigh);
    }
    if (groups && m_pYAxis->m_bCandlesOnly)
        groups = FALSE;
    // The groups' range is still on the axis here; SetMinMax below overwrites it.
    if (groups) {
        lo = std::min(lo, m_pYAxis->GetMin());
        hi = std::max(hi, m_pYAxis->GetMax());
    }
    // Large prices can swallow the small widening above: near 10,000,000 neighbouring floats lie 1
    // apart, so lo and hi may still be equal.
    if (hi - lo < FLT_MIN) {
        hi += 5.0f;
        lo -= 5.0f;
    }
    // May widen lo and hi to take in the overlays, so it has to run before the main axis gets its
    // range.
    ScaleOverlays(lo, hi);
    m_pYAxis->SetCoordType(m_pYAxis->m_nCoordType, m_pYAxis->m_nScale);
    if (m_pHisData->GetKind() == 2) {
        lo *= 0.999f;
        hi *= 1.001f;
    }
    // The fixed ends come after all widening, so they override whatever was computed for the main
    // axis.
    if (m_pYAxis->m_bFixedMax)
        hi = static_cast<float>(m_pYAxis->m_dFixedMax);
    if (m_pYAxis->m_bFixedMin)
        lo = static_cast<float>(m_pYAxis->m_dFixedMin);
    m_pYAxis->SetMinMax(lo, hi, TRUE);
    return TRUE;
}

// On the percentage type the overlays share the main range as ratios of their own first opens;
// on the others they share the prices.
void CStkMainChart::ScaleOverlays(float& lo, float& hi)
{
    if (m_added.empty())
        return;
    std::vector<CAddedCandlesItem*> visible;
    for (auto& item : m_added) {
        item->m_pSeries->CalcVisibleRange();
        if (item->m_pSeries->m_nFirstVisible >= 0 && item->m_pSeries->m_pHisData)
            visible.push_back(item.get());
    }
    const bool percent = m_pYAxis->m_nCoordType == AXIS_PERCENT;
    const float base = m_pCandles->m_fFirstOpen;
    // Say the main first open is 10 with prices 9 to 12, and an overlay's is 50 with 40 to 55. The
    // ratios 0.9 to 1.2 and 0.8 to 1.1 merge into 0.8 to 1.2, so the overlay's axis runs from 40
    // to 60 and the main one from 8 to 12.
    float rLo = percent ? lo / base : lo;
    float rHi = percent ? hi / base : hi;
    for (CAddedCandlesItem* pItem : visible) {
        float itemLo = 0.0f;
        float itemHi = 0.0f;
        pItem->m_pSeries->GetVisibleExtremes(&itemLo, &itemHi, FALSE);
        const float own = percent ? pItem->m_pSeries->m_fFirstOpen : 1.0f;
        rLo = std::min(rLo, itemLo / own);
        rHi = std::max(rHi, itemHi / own);
    }
    if (percent) {
        for (CAddedCandlesItem* pItem : visible) {
            const float own = pItem->m_pSeries->m_fFirstOpen;
            pItem->m_pAxis->SetCoordType(m_pYAxis->m_nCoordType, m_pYAxis->m_nScale);
            pItem->m_pAxis->SetMinMax(own * rLo, own * rHi, TRUE);
        }
    } else {
        for (auto& item : m_added) {
            item->m_pAxis->SetCoordType(m_pYAxis->m_nCoordType, m_pYAxis->m_nScale);
            item->m_pAxis->SetMinMax(rLo, rHi, TRUE);
        }
    }
    lo = percent ? base * rLo : rLo;
    hi = percent ? base * rHi : rHi;
}

void CStkMainChart::ScrollAxes(int nPixels, BOOL bMoveMin, BOOL bMoveBase)
{
    m_pYAxis->ScrollPixels(nPixels, bMoveMin, bMoveBase);
    for (auto& item : m_added) {
        const int type = item->m_pAxis->m_nCoordType;
        if (!bMoveMin || (type != AXIS_PERCENT && type != AXIS_GEOMETRIC))
            item->m_pAxis->ScrollPixels(nPixels, bMoveMin, bMoveBase);
    }
}

// ---- overlays

BOOL CStkMainChart::WeekendBars() const
{
    return GetTimeAxis()->m_nScale == 1 && m_nPeriod > 7;
}

void CStkMainChart::ToggleOverlay(const std::shared_ptr<CStk>& spStk)
{
    for (auto& item : m_added) {
        if (item->m_spStk == spStk) {
            // Erases from m_added, which invalidates this loop's iterator, so the method must
            // return at once.
            RemoveOverlay(item->m_pSeries.get());
            return;
        }
    }
    // Removing works without bars, but adding needs them: the overlay's history is loaded against
    // the main chart's.
    if (!m_pHisData || !spStk)
        return;
    auto item = std::make_unique<CAddedCandlesItem>(spStk);
    item->LoadHistory(m_pHisData.get(), m_pHisData->GetSplitFlags() & 1, WeekendBars());
    CChartAxis& axis = item->MakeAxis();
    axis.m_pMainChart = this;
    axis.m_bReversed = m_pYAxis->m_bReversed;
    axis.SetCoordType(m_pYAxis->m_nCoordType, m_pYAxis->m_nScale);
    SetOverlayAxis(*item);
    item->m_pSeries->SetXAxis(m_pXAxis);
    item->m_pSeries->SetYAxis(&axis);
    item->m_pSeries->m_pChart = this;
    item->m_pSeries->m_nStyle = m_pCandles->m_nStyle;
    // Taken before the push_back, so the size is the index the item will get, and the colour
    // matches what RecolorOverlays would give it.
    item->SetColor(SeriesColor(static_cast<int>(m_added.size()) % kIndicatorLineColors));
    m_added.push_back(std::move(item));
}

void CStkMainChart::RemoveOverlay(const CChartSeries* pCandles)
{
    const auto at = std::find_if(m_added.begin(), m_added.end(),
                                 [pCandles](const auto& item) { return item->m_pSeries.get() == pCandles; });
    if (at == m_added.end())
        return;
    // Destroys the item, so pCandles must not be used afterwards. Later overlays move up one place
    // and take the colours of their new positions.
    m_added.erase(at);
    RecolorOverlays();
}

void CStkMainChart::RecolorOverlays()
{
    for (size_t i = 0; i < m_added.size(); ++i)
        m_added[i]->SetColor(SeriesColor(static_cast<int>(i) % kIndicatorLineColors));
}

void CStkMainChart::ReloadOverlays()
{
    if (!m_pHisData)
        return;
    for (auto& item : m_added)
        item->LoadHistory(m_pHisData.get(), m_pHisData->GetSplitFlags() & 1, WeekendBars());
}

void CStkMainChart::RemoveAddedCandles()
{
    m_added.clear();
}

int CStkMainChart::SetCandleStyle(int nStyle)
{
    m_pCandles->m_nStyle = nStyle;
    for (auto& item : m_added)
        item->m_pSeries->m_nStyle = nStyle;
    return static_cast<int>(m_added.size());
}

// A spread's price is a difference and may be zero or negative, which has no logarithm. Draw then
// shows a message in place of the bars and the y axis.
BOOL CStkMainChart::IsRefused() const
{
    return m_spStk && (m_spStk->GetFlags() & STK_FLAG_SPREAD) && m_pYAxis->m_nScale == 1;
}
