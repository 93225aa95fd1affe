/*
 * Lays out and fills a chart with a price pane above a volume pane for one security, showing
 * either the trading day by the minute or bars of a longer period. SetStock binds the security,
 * then SetPeriodKind loads the bars and passes them to SetHisData, which sets the visible window
 * and both scales. SetHisData also drops the extra lines, so Recalc has to follow to add the
 * average price or the moving averages. The flag m_bIntraday decides between the two styles in
 * layout, scaling and lines. The chart owns the bars, and the price and volume series hold plain
 * pointers to them.
 */
#include "chart/StkPVChart.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/ViewDay.h"
#include "Wfl/FncCalc.h"
#include "Wfl/FncIds.h"
#include "Wfl/SeriesNumKernel.h"
#include "chart/ChartColors.h"
#include "chart/DateTimeAxis.h"
#include "chart/FncDrawSeries.h"
#include "chart/QuoteRange.h"
#include "chart/VolumeSeries.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

IMPLEMENT_DYNAMIC(CStkPVChart, CStkChart)

namespace {

constexpr int kKindFx = 6;          // a ±5 % range; the intraday reference is the first open
constexpr float kRefJump = 0.15f;   // a first open this far off the previous close replaces it
constexpr int kAvgColor = 1;        // series colour of the average-price line
constexpr int kMaPeriods[] = {5, 10, 20};

// FLT_MIN is the smallest normal positive float, so zero, negative and vanishingly small values
// all count as nothing.
bool Above(float v)
{
    return v > FLT_MIN;
}

}  // namespace

// The x axis and the volume axis are created for this chart and deleted in its destructor. The
// price axis m_pYAxis already exists at this point and is just set up, on the right like the
// volume axis. Both series share the x axis, which keeps bars and volumes aligned.
CStkPVChart::CStkPVChart(CChartOwner* pOwner)
    : CStkChart(pOwner), m_pVolAxis(new CChartAxis), m_pPriceSeries(std::make_unique<CCandleSeries>()),
      m_pVolSeries(std::make_unique<CVolumeSeries>())
{
    m_pLinked = this;
    auto* pTimes = new CDateTimeAxis;
    pTimes->SetKind(AXIS_INDEX);
    pTimes->m_pOwnerChart = this;
    m_pXAxis = pTimes;
    m_nTitleHeight = 18;
    m_nYAxisWidth = 40;
    for (CChartAxis* pAxis : {m_pYAxis, m_pVolAxis}) {
        pAxis->SetKind(AXIS_RIGHT);
        pAxis->SetInsets(1, 1);
    }
    m_pPriceSeries->SetXAxis(m_pXAxis);
    m_pPriceSeries->SetYAxis(m_pYAxis);
    m_pPriceSeries->m_crColor = SeriesColor(0);
    m_pVolSeries->SetXAxis(m_pXAxis);
    m_pVolSeries->SetYAxis(m_pVolAxis);
    m_pVolSeries->m_crColor = SeriesColor(1);
    m_pVolSeries->m_bDirectionColors = FALSE;
}

// The series go first because they hold pointers to the axes deleted after them. Setting m_pXAxis
// to null leaves no stale pointer behind for the base class.
CStkPVChart::~CStkPVChart()
{
    ClearSeriesList();
    m_pPriceSeries.reset();
    m_pVolSeries.reset();
    delete m_pVolAxis;
    delete m_pXAxis;
    m_pXAxis = nullptr;
}

// The result is at least 1, so the axis end TradeMinutes() - 1 cannot become negative, even
// without a security.
int CStkPVChart::TradeMinutes() const
{
    return m_spStk ? std::max(m_spStk->GetTradeMinutes(), 1) : 1;
}

// Picks the quote that fits the day being viewed: GetReport2 while a past day is recalled,
// GetReport otherwise. m_spStk must be set, and the reference leads into the security.
const tagSTK_REPORT& CStkPVChart::Quote() const
{
    return GetViewDay().bRecall ? m_spStk->GetReport2() : m_spStk->GetReport();
}

// ---- layout

void CStkPVChart::SetChartRect(const CRect& rc)
{
    SetRect(rc.left, rc.top, rc.right, rc.bottom);
}

// Divides the chart from the bottom up: x axis, volume pane, then the price pane in what is left.
// The order matters, since each rectangle is computed from the one before.
void CStkPVChart::RecalcLayout()
{
    const CRect rc = m_rcChart;
    // Top and bottom are equal, so the x axis takes no height here; it serves to set the
    // horizontal extent of both panes.
    m_rcXAxis.SetRect(rc.left, rc.bottom, rc.right - m_nYAxisWidth, rc.bottom);
    m_pXAxis->SetRect(m_rcXAxis.left, m_rcXAxis.top, m_rcXAxis.right, m_rcXAxis.bottom);
    const int v = m_bIntraday ? (rc.Height() - m_nTitleHeight - m_nXAxisHeight) / 3 : rc.Height() / 4;
    m_rcVolAxis.SetRect(rc.right - m_nYAxisWidth, rc.bottom - v, rc.right, rc.bottom - 1);
    m_pVolAxis->SetRect(m_rcVolAxis.left, m_rcVolAxis.top, m_rcVolAxis.right, m_rcVolAxis.bottom);
    const int c = m_bHasTitle ? m_nTitleHeight : m_nLabelInset;
    // With a chart from 0 to 400, a volume pane of 100 and a title of 18, d is 281 and the price
    // pane runs from 19 to 299.
    const int d = rc.Height() - v - m_rcXAxis.Height() - 1 - c;
    m_rcYAxis.SetRect(rc.right - m_nYAxisWidth, m_rcVolAxis.top - d, rc.right, m_rcVolAxis.top - 1);
    m_pYAxis->SetRect(m_rcYAxis.left, m_rcYAxis.top, m_rcYAxis.right, m_rcYAxis.bottom);
    m_rcPlot.SetRect(m_rcXAxis.left, m_rcYAxis.top, m_rcXAxis.right, m_rcYAxis.bottom);
}

// ---- binding

void CStkPVChart::SetStock(std::shared_ptr<CStk> spStk)
{
    // Binding a security loads no bars; that is left to SetPeriodKind.
    m_spStk = std::move(spStk);
    if (m_spStk)
        m_pMarket = m_spStk->GetMarket();
    m_pPriceSeries->SetStock(m_spStk);
    m_pVolSeries->SetStock(m_spStk);
    // The axis covers the whole session, not just the minutes traded so far: 240 trading minutes
    // give 0 to 239.
    if (m_nPeriodKind == PERIOD_TREND && m_spStk)
        m_pXAxis->SetMinMax(0, TradeMinutes() - 1, FALSE);
}

// Chooses the period and loads its bars. In history mode the requested kind is replaced by the
// recalled day's minute line, five-minute bars or daily bars. Without a security the chart is
// reset with no bars.
void CStkPVChart::SetPeriodKind(int nKind)
{
    if (nKind == -3) {
        m_nPeriodKind = -3;
        m_pHisData.reset();
        // The series borrow the bars that were just freed, so they must be detached. The tick bars
        // built next are kept in m_pHisData and are not handed to the series here.
        m_pPriceSeries->SetHisData(nullptr);
        m_pVolSeries->SetHisData(nullptr, FALSE);
        if (m_spStk && m_pMarket)
            m_pHisData = m_pMarket->BuildTickBars(m_spStk, PERIOD_TICK, 0);
        return;
    }
    // Both the current and the requested kind must be at least 1, so after a switch to -3 this
    // method ignores ordinary period kinds.
    if (m_nPeriodKind < 1 || nKind < 1)
        return;
    m_nPeriodKind = nKind;
    std::unique_ptr<CStkHisData> bars;
    if (m_spStk) {
        const tagVIEW_DAY day = GetViewDay();
        if (m_bHistoryMode && m_bHistoryIntraday) {
            m_nPeriodKind = PERIOD_TREND;
            m_bIntraday = TRUE;
            if (day.bRecall) {
                bars = m_spStk->GetPeriodData(PERIOD_TREND, 0, 1);
            } else {
                // The switch to five-minute bars happens only if they load. Otherwise the chart
                // stays an intraday one without data.
                bars = m_spStk->GetPeriodData(PERIOD_MIN5, 0, m_bAdjust, m_tTo, m_tFrom, true);
                if (bars) {
                    m_nPeriodKind = PERIOD_MIN5;
                    m_bIntraday = FALSE;
                }
            }
        } else if (m_bHistoryMode) {
            m_nPeriodKind = PERIOD_DAY;
            m_bIntraday = FALSE;
            bars = m_spStk->GetPeriodData(PERIOD_DAY, 0, m_bAdjust, m_tTo, m_tFrom, true);
        } else {
            m_bIntraday = nKind == PERIOD_TREND;
            bars = nKind <= PERIOD_MIN1 ? m_spStk->GetPeriodData(nKind, 0, 1)
                                        : m_spStk->GetPeriodData(nKind, 0, m_bAdjust, 0, 0, true);
            if (day.bRecall)
                m_tTo = day.tRecall;
        }
        // History mode fits the window to the loaded bars plus one free slot: 60 bars give 61, and
        // 3 bars give 6. As the count is then above the number of bars, SetHisData starts the
        // window at 0 and shows them all.
        if (m_bIntraday)
            m_pXAxis->SetMinMax(0, TradeMinutes() - 1, FALSE);
        else if (m_bHistoryMode && bars)
            m_nBarsShown = std::max(bars->GetCount(), 5) + 1;
    }
    SetHisData(std::move(bars));
}

void CStkPVChart::SetWindow(int lo, int hi, BOOL bTicks)
{
    m_pXAxis->SetMinMax(lo, hi, bTicks);
}

void CStkPVChart::SetHisData(std::unique_ptr<CStkHisData> pHisData)
{
    if (pHisData.get() != m_pHisData.get())
        m_pHisData = std::move(pHisData);
    // A neutral reference holds until CalcPriceRange finds a real one; without a security it stays
    // at 10.
    m_fRefPrice = 10.0f;
    m_bRangeValid = FALSE;
    // The extra lines were computed from the previous bars and no longer match.
    ClearSeriesList();
    CStkHisData* pBars = m_pHisData.get();
    const int n = pBars ? pBars->GetCount() : 0;
    // Loaded bars decide the style by their own kind. Without bars the flag keeps the value set by
    // the caller.
    if (pBars)
        m_bIntraday = pBars->GetKind() == PERIOD_TREND;
    int lo = 0;
    if (m_bIntraday) {
        SetWindow(0, m_spStk ? TradeMinutes() - 1 : 1, FALSE);
    } else if (n >= m_nBarsShown) {
        // The window ends one slot after the last bar. With 100 bars and 61 slots it runs from 40
        // to 100, while the last bar is 99.
        lo = n - m_nBarsShown + 1;
        SetWindow(lo, n, TRUE);
    } else {
        SetWindow(0, m_nBarsShown - 1, TRUE);
    }
    m_pPriceSeries->SetHisData(pBars);
    m_pVolSeries->SetHisData(pBars, FALSE);
    m_pPriceSeries->SetVisibleRange(lo, n - 1);
    m_pVolSeries->SetVisibleRange(lo, n - 1);
    CalcPriceRange(TRUE);
    m_pVolAxis->SetMinMax(0, 10, TRUE);
    if (!pBars) {
        m_pVolSeries->FreeData();
        return;
    }
    // For an index on the minute chart the lower pane shows turnover in units of ten thousand
    // instead of volume.
    const bool amounts = m_bIntraday && m_spStk && m_spStk->IsIndex();
    std::vector<float> volumes(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        volumes[static_cast<size_t>(i)] = amounts ? (*pBars)[i].fAmount / 10000 : (*pBars)[i].fVolume;
    m_pVolSeries->SetValues(std::move(volumes), 0, n - 1);
    // CalcVolumeRange relies on the visible range, so it is set before that call.
    m_pVolSeries->SetVisibleRange(lo, n - 1);
    CalcVolumeRange();
}

// ---- ranges

void CStkPVChart::CalcVolumeRange()
{
    if (!m_pHisData)
        return;
    float max = 0.0f;
    // The minute chart scales from bar 0 to the last visible bar and never below 10, so tiny early
    // volumes do not fill the pane.
    if (m_bIntraday) {
        max = 10.0f;
        for (int i = 0; i <= m_pVolSeries->m_nLastVisible && m_pVolSeries->HasValues(); ++i)
            if (Above(m_pVolSeries->Value(i)))
                max = std::max(max, m_pVolSeries->Value(i));
    } else {
        float min = 0.0f;
        if (!m_pVolSeries->GetMinMax(min, max))
            max = 0.0f;
    }
    // A window without any volume still needs an axis of some height.
    if (!Above(max))
        max = 10.0f;
    m_pVolAxis->SetMinMax(0, max, !m_bIntraday);
}

// Finds a reference for a spread. The open counts once there was a trade; before that the middle
// of the best bid and ask, then whichever side has an order, and last the middle of the quote
// range. Needs a security.
void CStkPVChart::RefFromSpread(float& lo, float& hi, float& ref) const
{
    const tagSTK_REPORT& q = Quote();
    QuoteRange(q, m_spStk->GetPriceDecimals(), lo, hi);
    if (q.fVolume > 0)
        ref = q.fOpen;
    else if (q.fBuyVolume[0] > 0 && q.fSellVolume[0] > 0)
        ref = (q.fBuyPrice[0] + q.fSellPrice[0]) / 2;
    else if (q.fBuyVolume[0] > 0)
        ref = q.fBuyPrice[0];
    else if (q.fSellVolume[0] > 0)
        ref = q.fSellPrice[0];
    else
        ref = (lo + hi) / 2;
    // The range becomes symmetric around the reference by taking the larger distance: 1 to 5 with
    // a reference of 2 turns into -1 to 5.
    const float m = std::max(hi - ref, ref - lo);
    lo = ref - m;
    hi = ref + m;
}

// Tries the previous close or the stored reference, then today's open, then the last daily close,
// and settles for 10. The daily bars are loaded only if the earlier prices are missing. The result
// is positive, which matters because CalcPriceRange divides by it.
float CStkPVChart::RefFromQuote(BOOL bRefFromQuote) const
{
    const tagSTK_REPORT& q = Quote();
    float ref = bRefFromQuote ? q.fPrevClose : m_fRefPrice;
    if (ref <= 0)
        ref = q.fOpen;
    if (ref <= 0) {
        const std::unique_ptr<CStkHisData> days = m_spStk->LoadHisData(PERIOD_DAY, 1);
        if (days && days->GetCount() > 0)
            ref = days->Last().fClose;
    }
    return ref <= 0 ? 10.0f : ref;
}

// Sets the price axis and m_fRefPrice. It starts from a default range around the reference and
// replaces it with the visible extremes if there are bars. A minute chart stays symmetric around
// the reference, except in axis mode 2, which follows the extremes alone.
void CStkPVChart::CalcPriceRange(BOOL bRefFromQuote)
{
    if (!m_spStk)
        return;
    const bool fx = m_spStk->GetKind() == kKindFx;
    float lo = 0.0f;
    float hi = 0.0f;
    float ref = 0.0f;
    if (m_spStk->HasFlag(STK_FLAG_SPREAD)) {
        RefFromSpread(lo, hi, ref);
    } else {
        ref = RefFromQuote(bRefFromQuote);
        // A reference of 20 gives 18 to 22, or 19 to 21 for kKindFx.
        lo = ref * (fx ? 0.95f : 0.9f);
        hi = ref * (fx ? 1.05f : 1.1f);
    }
    m_fRefPrice = ref;
    if (m_pHisData) {
        float low = lo;
        float high = hi;
        if (m_bIntraday) {
            m_pPriceSeries->GetVisibleExtremes(&low, &high, TRUE);
            if (m_nAxisMode == 2) {
                // A flat line would leave the axis without height, so it gets 1 on each side.
                if (high - low < 0.00001f) {
                    high += 1;
                    low -= 1;
                }
            } else {
                const float open = m_pHisData->GetCount() > 0 ? (*m_pHisData)[0].fOpen : ref;
                // With a previous close of 10 and a first open of 12 the gap is 0.2, above
                // kRefJump, so 12 becomes the reference for this chart.
                if (fx || std::fabs(open - ref) / ref > kRefJump)
                    m_fRefPrice = ref = open;
                // The option gives the smallest half range in thousandths of the reference. With a
                // reference of 50, extremes of 49.8 and 51 and an option of 10, the candidates are
                // 1, 0.2 and 0.5, so the axis runs from 49 to 51.
                const float m = std::max({high - ref, ref - low, ref * GetOptionValue(EOption::IntradayAxisMinimum) / 1000});
                low = ref - m;
                high = ref + m;
            }
        } else {
            m_pPriceSeries->GetVisibleExtremes(&low, &high, FALSE);
        }
        // If the extremes coincide, the default range from above stays in use.
        if (low != high) {
            lo = low;
            hi = high;
        }
        // These fields keep the range without the margins that are added next for the axis.
        m_fRangeLow = lo;
        m_fRangeHigh = hi;
        if (!m_bIntraday) {
            // Bar charts get some space at both ends. The lower margin is taken from the already
            // widened range: 10 to 12 becomes 9.895 to 12.1.
            hi = hi + (hi - lo) / 20;
            lo = lo - (hi - lo) / 20;
        }
        m_bRangeValid = TRUE;
    }
    m_pYAxis->SetMinMax(lo, hi, !m_bIntraday);
}

// ---- extra lines

void CStkPVChart::ClearSeriesList()
{
    // The chart deletes only the lines it made itself. Series that belong to a group or carry
    // m_bDrawSeries are just taken off the list, so the groups must still be in place when this
    // runs.
    for (CChartSeries* pSeries : m_arrSeries)
        if (!pSeries->m_bDrawSeries && FindGroupOfSeries(pSeries) < 0)
            delete pSeries;
    m_arrSeries.clear();
}

void CStkPVChart::RemoveGroups()
{
    // Each call must shorten m_groups, or the loop would not end.
    while (!m_groups.empty())
        RemoveGroup(0);
}

// Puts a group's series on the drawing list without taking them over; ClearSeriesList recognises
// them by their group. A group whose run failed adds nothing.
void CStkPVChart::ListGroupSeries(const CSeriesGroup& group)
{
    if (group.m_nError != 0)
        return;
    const int s0 = static_cast<int>(m_pXAxis->GetMin());
    for (CChartSeries* pSeries : group.m_arrSeries) {
        m_arrSeries.push_back(pSeries);
        // A line cannot start before its first valid value: with a window from 40 and a first
        // value at 60 it is shown from 60.
        pSeries->SetVisibleRange(std::max(s0, pSeries->m_nFirst), pSeries->m_nLast);
        float min = 0.0f;
        float max = 0.0f;
        if (pSeries->m_bOwnScale)
            pSeries->GetMinMax(min, max);
    }
}

// Makes a line that belongs to the chart and lives until the next ClearSeriesList. The values are
// moved in, and first is the index of the first valid one.
void CStkPVChart::AddLineSeries(std::vector<float> values, int first, const char* name)
{
    const int n = static_cast<int>(values.size());
    auto* pSeries = new CChartSeries;
    pSeries->SetName(name);
    m_arrSeries.push_back(pSeries);
    AssignAutoColor(pSeries, TRUE, TRUE);
    pSeries->SetValues(std::move(values), first, n - 1);
    pSeries->SetVisibleRange(std::max(first, static_cast<int>(m_pXAxis->GetMin())), n - 1);
}

// Replaces the extra lines with those of the current style, the average price or the moving
// averages. Without bars both axes get placeholder scales, with prices from 9 to 11 around the
// reference of 10.
void CStkPVChart::Recalc()
{
    ClearSeriesList();
    m_fLastAvgPrice = 0.0f;
    if (!m_pHisData) {
        m_pYAxis->SetMinMax(9, 11, TRUE);
        m_pVolAxis->SetMinMax(0, 10, TRUE);
        m_fRefPrice = 10.0f;
        return;
    }
    if (m_bIntraday)
        CalcAvgPrice();
    else
        CalcMovingAverages();
}

// The day's volume-weighted average; amounts count when the quote's amount per volume lies in
// the day's range at a unit factor of 1, 100 or 1000.
void CStkPVChart::CalcAvgPrice()
{
    float f = 1.0f;
    bool check = false;
    if (m_spStk && m_spStk->GetKind() != 0) {
        const tagSTK_REPORT& q = Quote();
        if (q.fAmount > 0 && q.fVolume > 0) {
            const auto inDay = [&q](float r) { return q.fLow - 0.01f <= r && r <= q.fHigh + 0.01f; };
            float r = q.fAmount / q.fVolume;
            // The loop tests whether volume is counted in single units, hundreds or thousands. An
            // amount of 2000000 at a volume of 1000 gives 2000, far outside a day of 19 to 21;
            // divided by 100 it is 20, so f becomes 100. If no factor fits, check stays false and
            // f is not used.
            for (const float factor : {1.0f, 100.0f, 1000.0f}) {
                if (factor == 100.0f)
                    r /= 100;
                else if (factor == 1000.0f)
                    r /= 10;
                if (inDay(r)) {
                    f = factor;
                    check = true;
                    break;
                }
                f = factor;
            }
        }
    }
    const CStkHisData& bars = *m_pHisData;
    const int n = bars.GetCount();
    std::vector<float> avg(static_cast<size_t>(n));
    double volume = 0.0;
    double amount = 0.0;
    int first = 0;
    for (int i = 0; i < n; ++i) {
        const tagHISDATA& bar = bars[i];
        if (Above(bar.fVolume)) {
            // Without a confirmed factor, or for a bar without an amount, the close times the
            // volume stands in for the amount.
            if (check && bar.fAmount > 0) {
                volume += bar.fVolume * f;
                amount += bar.fAmount;
            } else {
                volume += bar.fVolume;
                amount += bar.fClose * bar.fVolume;
            }
            avg[static_cast<size_t>(i)] = static_cast<float>(amount / volume);
        } else {
            // Counts the bars before the first trade, so that the line starts where there is a
            // real average.
            if (!Above(static_cast<float>(volume)))
                ++first;
            // A bar without volume repeats the average before it; bar 0 has none and takes its
            // open.
            avg[static_cast<size_t>(i)] = i == 0 ? bar.fOpen : avg[static_cast<size_t>(i - 1)];
        }
    }
    if (n > 0)
        m_fLastAvgPrice = avg.back();
    if (n >= 2) {
        const float before = avg[static_cast<size_t>(n - 2)];
        m_nAvgTrend = m_fLastAvgPrice > before ? 1 : m_fLastAvgPrice < before ? -1 : 0;
    }
    // If nothing has traded, first equals n and is cut to the last bar; with no bars at all it is
    // 0.
    AddLineSeries(std::move(avg), std::min(first, std::max(n - 1, 0)), "AVGPrice");
    // This replaces the automatic colour and relies on AddLineSeries having put the new line at
    // the end of the list.
    m_arrSeries.back()->m_crColor = SeriesColor(kAvgColor);
}

// Runs the shared moving-average kernel over the closes once per period in kMaPeriods and adds a
// line for each usable result.
void CStkPVChart::CalcMovingAverages()
{
    const CStkHisData& bars = *m_pHisData;
    const int n = bars.GetCount();
    std::vector<float> closes(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        closes[static_cast<size_t>(i)] = bars[i].fClose;
    // Restarting the colour sequence gives each average the same colour after every recalculation.
    m_nNextColor = 0;
    for (const int period : kMaPeriods) {
        std::vector<float> out(static_cast<size_t>(n));
        const float days = static_cast<float>(period);
        tagFNC_CALC calc;
        calc.nBarCount = n;
        calc.nFirst = 0;
        calc.pX = closes.data();
        calc.pY = &days;
        calc.pOut = out.data();
        calc.nFuncId = FNC_MA;
        // The kernel returns the index of the first valid average, and a negative value means
        // there is no line to add. It is not called for an empty series.
        const int first = n > 0 ? CalcSeriesNumKernel(&calc) : -1;
        if (first >= 0)
            AddLineSeries(std::move(out), first, "");
    }
}

// Changes the zoom without loading data again. It returns TRUE if the window changed; for bar
// kinds the count is remembered even when it returns FALSE for lack of bars, and SetHisData uses
// it later.
BOOL CStkPVChart::SetBarsShown(int n)
{
    if (m_nPeriodKind <= 1)
        return FALSE;
    m_nBarsShown = n;
    if (!m_pHisData || m_bIntraday)
        return FALSE;
    const int c = m_pHisData->GetCount();
    // Uses the same window as SetHisData: 100 bars with n at 61 show 40 to 100, and 30 bars show 0
    // to 60 with the right part empty.
    const int lo = c < n ? 0 : c - n + 1;
    SetWindow(lo, c < n ? n - 1 : c, TRUE);
    m_pPriceSeries->SetVisibleRange(lo, c - 1);
    // The price scale reads the visible extremes, so the price series must have its new range
    // before this call.
    CalcPriceRange(TRUE);
    m_pVolSeries->SetVisibleRange(lo, c - 1);
    float min = 0.0f;
    float max = 0.0f;
    if (!m_pVolSeries->GetMinMax(min, max) || !Above(max))
        max = 10.0f;
    m_pVolAxis->SetMinMax(0, max, TRUE);
    // The extra lines keep their values and are just cut to the new window, none of them starting
    // before its first valid value.
    for (CChartSeries* pSeries : m_arrSeries) {
        pSeries->SetVisibleRange(std::max(lo, pSeries->m_nFirst), pSeries->m_nLast);
        if (pSeries->m_bOwnScale)
            pSeries->GetMinMax(min, max);
    }
    return TRUE;
}
