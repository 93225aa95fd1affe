// Painting of CStkMainChart.
#include <algorithm>
#include <cstdlib>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarkTip.h"
#include "chart/AddedCandlesItem.h"
#include "chart/CandleSeries.h"
#include "chart/ChartColors.h"
#include "chart/ChartDataLink.h"
#include "chart/ChartOwner.h"
#include "chart/ChartPaintTools.h"
#include "chart/ChartRangeLayer.h"
#include "chart/DateTimeAxis.h"
#include "chart/FormulaDisplay.h"
#include "chart/InfoMineSeries.h"
#include "chart/KPatternSeries.h"
#include "chart/MineIcon.h"
#include "chart/SplitSeries.h"
#include "analysis/stats/PredictItem.h"
#include "chart/StkMainChart.h"
#include "foundation/CycleHelpers.h"
#include "foundation/DrawHelpers.h"
#include "foundation/SharedImages.h"
#include "platform/base/Clock.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"
#include "quotedriver/StorePeriodKind.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"
#include "settings/SystemOptions.h"

namespace {

constexpr int kMarkImage = 76;       // of the shared image list: the marked bar
constexpr int kMineSwitchImage = 61;  // the information-mine switch
constexpr int kRequestSeconds = 301;  // the same request goes out again after this
// Shares the request-time map with the keys 2, 3 and 4 of the table below. Being negative, it
// cannot collide with them, and it also marks the row that asks for no stored data.
constexpr int kQuoteKey = -2;
constexpr const char* kLogRefusal = "主圖當前為對數坐標，不支持價差商品";

// The driver request of a stored period kind: its type and the key its time is kept under.
struct tagSTORED_REQUEST {
    int nStored;
    int nType;  // -1: the quote only
    int nKey;
};
// For example, stored kind 3 sends request type 10 and keeps its time under key 2, while stored
// kind 2 asks for the quote alone.
constexpr tagSTORED_REQUEST kStoredRequests[] = {{3, 10, 2}, {4, 3, 3}, {8, 4, 4}, {2, -1, kQuoteKey}};

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

}  // namespace

// The candles give way only when the first group's formula replaces them. An overlay brings them
// back, since it is there to be compared with them, and so does period 3 on a chart of today's
// minutes. Later groups are not asked.
BOOL CStkMainChart::CandlesShown() const
{
    return !m_added.empty() || m_groups.empty() || !m_groups.front()->m_pFormula ||
           !ReplacesCandles(*m_groups.front()->m_pFormula) || (m_pOwner->IsTodayMinutes() && m_nPeriod == 3);
}

// Paints from back to front. Both axes are drawn twice, first beneath the bars and again above
// them with the last argument FALSE, so that the bars do not cover the second pass. The title
// comes last. A refused chart keeps its frame, time axis and title but gets no bars, marks or y
// axis.
void CStkMainChart::Draw(CDC* pDC)
{
    if (m_pOwner->IsBrowseMode())
        return;
    const BOOL refuse = IsRefused();
    CChartPaintTools tools(pDC);
    pDC->FillSolidRect(&m_rcChart, ChartColor(CLR_CHART_BACK));
    DrawLogo(pDC);
    Line(pDC, m_rcChart.left, m_rcXAxis.top, m_rcChart.right, m_rcXAxis.top);
    m_pXAxis->Draw(pDC, FALSE, TRUE);
    tools.SelectLinePen();
    Line(pDC, m_rcYAxis.left, m_rcChart.top, m_rcYAxis.left, m_rcChart.bottom);
    if ((m_bGridH || m_bGridV) && !refuse)
        m_pYAxis->Draw(pDC, m_bHideYLabels, TRUE);
    if (m_bShowStockId && m_spStk)
        DrawStockMark(pDC, m_spStk, m_rcPlot.left + 1, m_rcPlot.top + 1);
    // Emptied on each paint that gets this far, so a mark no longer shown leaves no old circle
    // behind; DrawMarkedBar fills it again.
    m_rcMark.SetRectEmpty();
    if (m_pHisData && !refuse) {
        const BOOL candles = CandlesShown();
        if (candles) {
            // Has to come first: the range, the forecast and the replay separator are placed with
            // m_nHalfWidth.
            m_pCandles->CalcBarWidth();
            // The highlight, the mark's circle and the price box are filled shapes, so they go
            // under the candles; drawn later they would hide them.
            DrawRangeMarks(pDC);
            DrawMarkedBar(pDC);
            DrawRangeBoxes(pDC);
            DrawForecast(pDC);
            DrawOverlays(pDC);
            m_pCandles->Draw(pDC);
            DrawLatestPriceLine(pDC);
        }
        const std::string message = GetGroupMessage();
        // A message suppresses the series of all groups, but the marks and drawings below still
        // appear, with the message over them.
        if (message.empty() && m_rcPlot.Height() > 0) {
            for (auto& group : m_groups)
                group->DrawSeries(pDC);
        }
        DrawMarks(pDC);
        DrawDrawings(pDC);
        if (!message.empty()) {
            const CRect topLeft(m_rcPlot.left + 2, m_rcPlot.top + 2, m_rcPlot.right, m_rcPlot.bottom);
            DrawMessage(pDC, message, topLeft, DT_LEFT | DT_TOP | DT_SINGLELINE);
        }
        tools.SelectLinePen();
        if (m_nAccumMode > ACCUM_OFF)
            DrawAccumulation(pDC);
        if ((candles && m_pCandles->m_nStyle == CANDLE_STICKS) || m_pCandles->m_nStyle == CANDLE_OHLC)
            DrawPriceLabels(pDC);
        DrawReplaySeparator(pDC);
    }
    if (refuse) {
        pDC->SetTextColor(ChartColor(CLR_AXIS_TEXT));
        CRect plot = m_rcPlot;
        pDC->DrawText(kLogRefusal, &plot, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }
    tools.SelectLinePen();
    pDC->SetTextColor(ChartColor(CLR_CHART_TEXT));
    Line(pDC, m_rcChart.left, m_rcXAxis.top, m_rcChart.right, m_rcXAxis.top);
    m_pXAxis->Draw(pDC, FALSE, FALSE);
    tools.SelectLinePen();
    if (!refuse)
        m_pYAxis->Draw(pDC, m_bHideYLabels, FALSE);
    DrawPeriodBox(pDC);
    DrawRectFrame(pDC, m_rcChart.left, m_rcChart.top, m_rcChart.right, m_rcChart.bottom, FALSE);
    if (m_bSelected)
        DrawSelectionFrame(pDC);
    DrawTitle(pDC);
    DrawTitleBox(pDC);
}

// Needs m_pHisData, which Draw checks before calling. Of the trade and screening layers only the
// first series is drawn, and its visible range is refreshed just before, since scrolling may have
// changed it.
void CStkMainChart::DrawMarks(CDC* pDC)
{
    for (CSeriesGroup* pLayer : {m_pTradeGroup.get(), m_pExplGroup.get()}) {
        if (pLayer && !pLayer->m_arrSeries.empty()) {
            pLayer->m_arrSeries.front()->CalcVisibleRange();
            pLayer->m_arrSeries.front()->Draw(pDC);
        }
    }
    const auto splits = m_spStk ? m_spStk->GetSplits() : nullptr;
    if (m_pSplits->HasValues() && (m_pHisData->GetSplitFlags() & 1) && splits && !splits->empty()) {
        m_pSplits->CalcVisibleRange();
        m_pSplits->Draw(pDC);
    }
    m_pInfoMine->Draw(pDC);
    if (m_bShowPatterns && m_pPatterns->HasValues()) {
        m_pPatterns->CalcVisibleRange();
        m_pPatterns->Draw(pDC);
    }
}

void CStkMainChart::DrawRangeBoxes(CDC* pDC)
{
    const CChartRangeLayer* pRange = GetShownRange();
    if (pRange && pRange->GetMode() != CChartRangeLayer::kModeNotMain)
        pRange->Draw(pDC, m_rcPlot, m_pXAxis);
}

// The highlighted range and the box over its prices.
void CStkMainChart::DrawRangeMarks(CDC* pDC)
{
    if (!m_bHighlight && !m_bHiPriceBox)
        return;
    // Bar positions are centres, so the pad takes in the whole body of both end bars. With centres
    // at 100 and 140 and a half width of 3, the rectangle runs from 96 to 144.
    const int pad = m_pCandles->m_nHalfWidth + 1;
    const int left = m_pXAxis->LinearValueToPixel(m_nHiFrom) - pad;
    const int right = m_pXAxis->LinearValueToPixel(m_nHiTo) + pad;
    CPen highlight(PS_SOLID, 1, ChartColor(CLR_HIGHLIGHT_BACK));
    CPen frame(PS_SOLID, 1, ChartColor(CLR_AXIS_LINE));
    CBrush fill(ChartColor(CLR_HIGHLIGHT_BACK));
    CPen* pOldPen = pDC->SelectObject(&highlight);
    CBrush* pOldBrush = pDC->SelectObject(&fill);
    if (m_bHighlight)
        pDC->Rectangle(left, m_rcPlot.top, right, m_rcPlot.bottom);
    if (m_bHiPriceBox) {
        float lo = 0.0f;
        float hi = 0.0f;
        m_pHisData->GetMinMax(lo, hi, m_nHiFrom, m_nHiTo, false);
        // pOldPen still holds the pen from before the first SelectObject, so one restore at the
        // end is enough.
        pDC->SelectObject(&frame);
        pDC->Rectangle(left, m_pYAxis->ValueToPixel(hi), right, m_pYAxis->ValueToPixel(lo));
    }
    // The local pens and brush are deleted on return, and GDI objects must not be deleted while
    // selected into a DC.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CStkMainChart::DrawMarkedBar(CDC* pDC)
{
    if (!m_bMarkBar || m_pHisData->IsEmpty())
        return;
    // Written back to the member, so the start of the highlighted range moves with the mark when
    // the history has become shorter.
    m_nHiFrom = std::min(m_nHiFrom, m_pHisData->GetCount() - 1);
    const tagHISDATA& bar = (*m_pHisData)[m_nHiFrom];
    const int x = m_pXAxis->LinearValueToPixel(m_nHiFrom);
    const int yH = m_pYAxis->ValueToPixel(bar.fHigh);
    const int yL = m_pYAxis->ValueToPixel(bar.fLow);
    const int yc = (yH + yL) / 2;
    const int half = std::abs(yL - yH) / 2;
    // The circle spans the bar but never has a radius under 30. With the high at pixel 100 and the
    // low at 120, the centre is 110 and the circle runs from 80 to 140.
    const int r = half > 29 ? half : 30;
    m_rcMark.SetRect(x - r, yc - r, x + r, yc + r);
    CBrush fill(ChartColor(CLR_HIGHLIGHT_BACK));
    CBrush* pOldBrush = pDC->SelectObject(&fill);
    pDC->Ellipse(&m_rcMark);
    pDC->SelectObject(pOldBrush);
    // The larger y is the lower edge on screen, whichever of high and low is there; on a reversed
    // axis it is the high.
    const int below = std::max(yH, yL);
    if (CImageList* pImages = GetSharedSmallImages())
        pImages->Draw(pDC, kMarkImage, CPoint(x - 8, below), ILD_TRANSPARENT);
    if (!m_strMark.empty()) {
        pDC->SetTextColor(ChartColor(CLR_CHART_TEXT));
        const CSize size = pDC->GetTextExtent(m_strMark);
        // The text clears both the 16 pixels kept for the icon and the circle. For a bar from 100
        // to 120 it starts at max(136, 140) = 140; for one from 100 to 300 the icon decides, and
        // it starts at 316.
        pDC->TextOut(x - size.cx / 2, std::max(below + 16, yc + r), m_strMark);
    }
}

// The forecast's band over the slots after the last bar.
void CStkMainChart::DrawForecast(CDC* pDC)
{
    if (!m_bPredictShown || !m_pPredict || m_pXAxis->m_bReversed)
        return;
    const int count = m_pHisData->GetCount();
    const int half = m_pCandles->m_nHalfWidth;
    // With 100 bars and m_nDays of 5 the band covers slots 100 to 104, widened by half a bar at
    // both ends.
    const CRect band(m_pXAxis->LinearValueToPixel(count) - half, m_pYAxis->ValueToPixel(m_fPredictHigh),
                     m_pXAxis->LinearValueToPixel(count + m_pPredict->m_nDays - 1) + half,
                     m_pYAxis->ValueToPixel(m_fPredictLow));
    m_pPredict->Draw(pDC, band);
}

void CStkMainChart::DrawOverlays(CDC* pDC)
{
    for (auto& item : m_added) {
        // Runs on every paint; only the time check inside keeps repaints from flooding the driver.
        RequestOverlayData(item->m_spStk);
        item->m_pSeries->CalcVisibleRange();
        item->m_pSeries->Draw(pDC);
    }
}

// Asks the driver for an overlay's stored data and quote, at most once a key in 301 seconds; the
// times live with the security, so every chart showing it shares them.
void CStkMainChart::RequestOverlayData(const std::shared_ptr<CStk>& spStk)
{
    // A trend chart's overlay draws from the quote it already follows.
    if (m_pHisData->GetKind() == PERIOD_TREND)
        return;
    // The main chart's bars decide what is asked for, since the overlay is shown in the same
    // period. A kind without a row in the table sends nothing.
    const int stored = GetStorePeriodKind(m_pHisData->GetKind());
    const auto request = std::find_if(std::begin(kStoredRequests), std::end(kStoredRequests),
                                      [stored](const tagSTORED_REQUEST& r) { return r.nStored == stored; });
    if (request == std::end(kStoredRequests))
        return;
    std::map<int, time32_t>& times = spStk->GetRequestTimes();
    const time32_t now = Time32Now();
    const auto last = times.find(request->nKey);
    // A request sent at second 1000 holds back the next one through 1300; from 1301 on it goes out
    // again.
    if (last != times.end() && now - last->second < kRequestSeconds)
        return;
    // Stamped before sending and whatever the outcome, so a request that gets no answer also waits
    // its full time.
    times[request->nKey] = now;
    CChartDataLink& link = CChartDataLink::Get();
    if (request->nKey >= 0) {
        link.RequestStoredData(spStk, request->nType, m_spStk);
        // The quote goes out along with the stored data, so its time is stamped too, and a chart
        // that needs the quote alone does not ask again straight away. A recent quote does not
        // hold back stored data, which has its own key.
        times[kQuoteKey] = now;
    }
    link.RequestQuote(spStk, m_spStk);
}

void CStkMainChart::DrawLatestPriceLine(CDC* pDC)
{
    if (!IsOptionOn(EOption::LatestPriceLine) || m_pHisData->IsEmpty())
        return;
    // Takes the last bar of the whole history, even when it is scrolled out of view. A close
    // outside the axis draws nothing, so the line cannot run through the title or the time axis.
    const int y = m_pYAxis->ValueToPixel(m_pHisData->Last().fClose);
    if (y < m_pYAxis->m_nPixStart || y > m_pYAxis->m_nPixEnd)
        return;
    CPen dots(PS_DOT, 1, ChartColor(CLR_OHLC_BAR));
    CPen* pOldPen = pDC->SelectObject(&dots);
    Line(pDC, m_pXAxis->m_nPixStart, y, m_pXAxis->m_nPixEnd, y);
    pDC->SelectObject(pOldPen);
}

void CStkMainChart::DrawPriceLabels(CDC* pDC)
{
    // With two swing points or fewer, the labels of the visible extremes are drawn instead.
    if (IsOptionOn(EOption::SwingPoints) && m_turns.size() > 2)
        DrawTurns(pDC);
    else
        m_pCandles->DrawExtremeLabels(pDC);
}

void CStkMainChart::DrawReplaySeparator(CDC* pDC)
{
    if (m_nTrainSplit <= 0)
        return;
    // With 250 bars and m_nTrainSplit of 20 the separator stands before bar 230. The minimum of 1
    // leaves at least one bar to its left when the split is longer than the history.
    int split = std::max(m_pHisData->GetCount() - m_nTrainSplit, 1);
    // Longer bars fold several simulated days into one: the separator stands before the first bar
    // that reaches the first simulated day.
    const int kind = m_pHisData->GetKind();
    const std::vector<tagHISDATA>* pSimulated = m_spStk ? &m_spStk->GetSimulatedBars() : nullptr;
    if (kind > PERIOD_DAY && kind != PERIOD_MULTI_MIN && kind != PERIOD_MULTI_SEC && pSimulated &&
        !pSimulated->empty()) {
        const time32_t first = pSimulated->front().time;
        // Counting back by days starts too early on longer bars, so the search only moves forward.
        // With 60 week bars and 20 simulated days that fill the last 4, it starts at 40 and stops
        // at 56. The bound keeps the index valid and ends at the last bar if none reaches the
        // first day.
        while (split < m_pHisData->GetCount() - 1 && (*m_pHisData)[split].time < first)
            ++split;
    }
    // One pixel beyond the bar's half width, so the line falls beside the bar and not through it.
    const int x = m_pXAxis->LinearValueToPixel(split) - (m_pCandles->m_nHalfWidth + 1);
    CPen pen(PS_DASHDOT, 1, ChartColor(CLR_AXIS_LINE));
    CPen* pOldPen = pDC->SelectObject(&pen);
    Line(pDC, x, m_pYAxis->m_nPixStart, x, m_pYAxis->m_nPixEnd);
    pDC->SelectObject(pOldPen);
}

// The period's name in the corner under the y axis; the information-mine switch on day bars.
void CStkMainChart::DrawPeriodBox(CDC* pDC)
{
    CRect box(m_rcYAxis.left + 1, m_rcXAxis.top + 1, m_rcChart.right - 1, m_rcXAxis.bottom);
    // Clears the corner first, because the time axis has already been drawn.
    pDC->FillSolidRect(&box, ChartColor(CLR_CHART_BACK));
    Line(pDC, box.left - 1, m_rcYAxis.top, box.left - 1, box.bottom);
    box.top += 1;
    pDC->SetTextColor(ChartColor(CLR_CHART_TEXT));
    pDC->DrawText(GetCycleName(m_nPeriod, 1, 0, m_nPeriodMul), &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    if (!m_pHisData || m_pHisData->GetKind() != 8)
        return;
    // The y is the top of the drawing surface, not m_rcChart.top. The icon takes its place when
    // MINE_SHOW is set, the shared image otherwise, and nothing is drawn if the image list is
    // missing.
    const CPoint at(m_pYAxis->GetRect().left, 0);
    if (g_Options.InfoMine.nShowOption & MINE_SHOW)
        DrawMineIcon(pDC, FALSE, at, SeriesColor(4));
    else if (CImageList* pImages = GetSharedSmallImages())
        pImages->Draw(pDC, kMineSwitchImage, at, ILD_TRANSPARENT);
}

