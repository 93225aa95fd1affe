/*
 * Turns a security's one-minute bars into the axis ranges, rectangles and time lookups of an
 * intraday chart. SetStock binds the security, SetHisData takes the day's bars and has Recalc
 * rebuild the layers, and RecalcRange sets the price and volume axes, widens them for earlier days
 * and then lays out the rectangles; later steps build on the earlier ones. Earlier days are loaded
 * on first need as one joined run of bars and cut into per-day copies, the newest in slot 0.
 * Layout and TimeAtX divide the time strip by the same per-day units and must change together.
 */
#include "chart/StkDynaChart.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ctime>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeTime.h"
#include "BaseObject/ViewDay.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/ChartOwner.h"
#include "chart/DateTimeAxis.h"
#include "chart/IntradayMinutes.h"
#include "chart/VolumeSeries.h"
#include "settings/OptionSlots.h"

IMPLEMENT_DYNAMIC(CStkDynaChart, CStkPVChart)

namespace {

constexpr int kKeptDaysFallback = 160;  // "1分鐘數據" below 1: the days a full store keeps

// Shared by all instances: the chart whose SetHisData ran last decides it from the axis-mode
// option.
BOOL g_bFixedPercent = FALSE;

// The days of one-minute bars kept, minus today: the most earlier days the chart can show.
int PastDayLimit()
{
    // A setting of 5 gives 4. A setting of 0 gives 159, and then kMaxPastDays is the cap that
    // StepDay meets first.
    const int kept = GetOptionInt(EOption::Min1DaysKept);
    return (kept < 1 ? kKeptDaysFallback : kept) - 1;
}

// The day's volume-weighted average of the closes; a bar's open while nothing has traded.
std::vector<float> DayAverage(const CStkHisData& bars)
{
    // Entry i covers bars 0 to i: closes 10 and 12 with volumes 100 and 300 give 10, then 4600 /
    // 400 = 11.5.
    std::vector<float> avg(static_cast<size_t>(bars.GetCount()));
    double amount = 0.0;
    double volume = 0.0;
    for (int i = 0; i < bars.GetCount(); ++i) {
        amount += static_cast<double>(bars[i].fClose) * bars[i].fVolume;
        volume += bars[i].fVolume;
        avg[static_cast<size_t>(i)] = volume > FLT_MIN ? static_cast<float>(amount / volume) : bars[i].fOpen;
    }
    return avg;
}

}  // namespace

BOOL CStkDynaChart::IsFixedPercent()
{
    return g_bFixedPercent;
}

void CStkDynaChart::SetFixedPercent(BOOL bOn)
{
    g_bFixedPercent = bOn;
}

CStkDynaChart::CStkDynaChart(CChartOwner* pOwner)
    : CStkPVChart(pOwner), m_pRatioAxis(new CChartAxis), m_pSubAxis(new CChartAxis),
      m_pRatioSeries(std::make_unique<CChartSeries>())
{
    m_nPeriodKind = PERIOD_TREND;
    m_bIntraday = TRUE;
    m_bIntradayChart = TRUE;
    m_bMain = TRUE;
    m_pPriceSeries->m_bTrendLine = TRUE;
    m_pVolSeries->m_bTrendLine = TRUE;
    m_pXAxis->m_bOneBarInset = TRUE;
    m_pRatioAxis->SetKind(AXIS_LEFT);
    m_pRatioAxis->SetInsets(1, 1);
    m_pSubAxis->SetKind(AXIS_RIGHT);
    m_pSubAxis->SetInsets(1, 1);
    m_pRatioSeries->SetXAxis(m_pXAxis);
    m_pRatioSeries->SetYAxis(m_pRatioAxis);
    m_pRatioSeries->m_crColor = SeriesColor(0);
    m_bBookOverlay = GetOptionInt(EOption::OverlayBook) != 0;
    m_bPriceVolOverlay = GetOptionInt(EOption::OverlayPriceVolume) != 0;
}

CStkDynaChart::~CStkDynaChart()
{
    // Series go before the axes deleted below, so that m_pRatioSeries never holds a pointer to a
    // deleted m_pRatioAxis.
    ClearSeriesList();
    m_pRatioSeries.reset();
    delete m_pRatioAxis;
    delete m_pSubAxis;
}

bool CStkDynaChart::IsMarketIndex() const
{
    // Compares the object itself, so an index other than the one GetIndexStk returns gives false.
    return m_spStk && m_pMarket && m_pMarket->GetIndexStk() == m_spStk;
}

// ---- binding and recalculation

void CStkDynaChart::SetStock(std::shared_ptr<CStk> spStk)
{
    CStkPVChart::SetStock(std::move(spStk));
    // An index leaves the previous limits in place; DrawTitle shows none for an index. Limits that
    // are still zero here are fetched again by DrawTitle.
    if (m_spStk && !m_spStk->IsIndex()) {
        m_fLimitUp = m_spStk->GetReport().fLimitUp;
        m_fLimitDown = m_spStk->GetReport().fLimitDown;
    }
    if (!IsOptionOn(EOption::KeepOverlays) && m_bOverlay && m_pMarket) {
        const std::shared_ptr<CStk> index = m_pMarket->GetIndexStk();
        if (index && m_spOverlayStk != index)
            m_spOverlayStk = index;
    }
    // An empty m_pPastHis is the signal for ApplyPastRange to load again; LoadPastDays then
    // replaces the per-day copies as well.
    m_pPastHis.reset();
}

void CStkDynaChart::SetHisData(std::unique_ptr<CStkHisData> pHisData)
{
    // Mode 1 fixes the price axis to a percentage; mode 2 drops the symmetry around m_fRefPrice
    // that ApplyPastRange otherwise restores.
    m_nAxisMode = GetOptionInt(EOption::IntradayAxisMode);
    SetFixedPercent(m_nAxisMode == 1);
    CStkPVChart::SetHisData(std::move(pHisData));
    CalcRatioLine();
    Recalc();
    if (m_spStk && IsFixedPercent())
        SetFixedPercentRange();
    if (m_spStk && m_nPastDays > 0)
        RecalcRange(FALSE);
}

// The time axis keeps a copy of the day's bars.
void CStkDynaChart::RefreshTimeAxis()
{
    auto* pTimes = static_cast<CDateTimeAxis*>(m_pXAxis);
    // Recalc calls this before it checks for bars, so the source pointer can be null here.
    pTimes->MakeHisData().CopyFrom(m_pHisData.get());
}

void CStkDynaChart::Recalc()
{
    RefreshTimeAxis();
    if (!m_pHisData) {
        m_pSubAxis->SetMinMax(0, 10, TRUE);
        return;
    }
    // Both refer to entries of the series list, so they are cleared before the layers are built
    // anew.
    m_nSubFirstSeries = -1;
    m_pOverlaySeries = nullptr;
    CStkPVChart::Recalc();
    if (IsMarketIndex())
        CalcIndexOscillator();
    CalcOverlayLine();
    if (m_nSubKind > 0)
        BuildSubArea();
    RunFormula();
}

// ---- ranges

void CStkDynaChart::SetFixedPercentRange()
{
    if (!m_spStk)
        return;
    const float ref = Quote().fPrevClose;
    // With an option value of 10 and a previous close of 50 the axis runs from 45 to 55. A valid
    // data range reaching above 55 replaces both ends, and m_fRefPrice then keeps its earlier
    // value.
    const float p = GetOptionValue(EOption::IntradayAxisPercent) / 100;
    float lo = (1 - p) * ref;
    float hi = (1 + p) * ref;
    if (m_bRangeValid && m_fRangeHigh > hi) {
        lo = m_fRangeLow;
        hi = m_fRangeHigh;
    } else {
        m_fRefPrice = ref;
    }
    m_pYAxis->SetMinMax(lo, hi, !m_bIntraday);
}

void CStkDynaChart::Refresh()
{
    if (m_spStk && IsFixedPercent())
        SetFixedPercentRange();
    else
        CalcPriceRange(TRUE);
}

int CStkDynaChart::PastDayUnits(int d) const
{
    const CStkHisData* pDay = m_dayHis[static_cast<size_t>(d)].get();
    // A missing or empty day takes the width of a full trading day, which keeps its place in the
    // strip.
    return pDay && pDay->GetCount() > 0 ? pDay->GetCount() : TradeMinutes();
}

int CStkDynaChart::PastWidthUnits() const
{
    // With 240 trading minutes and two earlier days of 240 and 120 bars the strip has 600 units.
    int w = TradeMinutes();
    for (int d = 0; d < std::min(m_nPastDays, kMaxPastDays); ++d)
        w += PastDayUnits(d);
    return w;
}

// Prices and volumes of the shown earlier days join today's.
void CStkDynaChart::ApplyPastRange()
{
    if (!m_pPastHis)
        LoadPastDays();
    int shown = 0;
    for (int d = 0; d < std::min(m_nPastDays, kMaxPastDays); ++d)
        shown += m_dayHis[static_cast<size_t>(d)] ? m_dayHis[static_cast<size_t>(d)]->GetCount() : 0;
    const int m = m_pPastHis ? m_pPastHis->GetCount() : 0;
    if (m <= 0)
        return;
    // The shown days are the newest, so they sit at the tail: 1200 stored bars with 480 shown
    // start at 720. This relies on LoadPastDays having cut today's bars off the end.
    const int first = std::max(0, m - shown);
    const bool today = m_pHisData && m_pHisData->GetCount() > 0;
    const bool index = m_spStk && m_spStk->IsIndex();
    if (!IsFixedPercent()) {
        float lo = 0.0f;
        float hi = 0.0f;
        m_pPastHis->GetMinMax(lo, hi, first, m - 1, true);
        if (today) {
            lo = std::min(lo, m_pYAxis->GetMin());
            hi = std::max(hi, m_pYAxis->GetMax());
        }
        // The larger distance from the reference price goes to both sides: reference 100 with a
        // range of 97 to 102 becomes 97 to 103.
        if (m_nAxisMode != 2) {
            const float d = std::max(hi - m_fRefPrice, m_fRefPrice - lo);
            lo = m_fRefPrice - d;
            hi = m_fRefPrice + d;
        }
        m_pYAxis->SetMinMax(lo, hi, !m_bIntraday);
    }
    float volume = today ? m_pVolAxis->GetMax() : 0.0f;
    for (int i = first; i < m; ++i) {
        const tagHISDATA& bar = (*m_pPastHis)[i];
        // An index is measured by amount in units of 10000, as in the painting code; the floor of
        // 10 below keeps the axis from collapsing on days without volume.
        volume = std::max(volume, std::trunc(index ? bar.fAmount / 10000 : bar.fVolume));
    }
    m_pVolAxis->SetMinMax(0, std::max(volume, 10.0f), !m_bIntraday);
}

void CStkDynaChart::RecalcRange(BOOL bRedraw)
{
    if (m_pHisData) {
        Refresh();
        if (m_bOverlayShown && !IsFixedPercent())
            m_pYAxis->SetMinMax(m_fOverlayMin, m_fOverlayMax, !m_bIntraday);
    }
    CalcVolumeRange();
    // Must follow the price and volume ranges, whose axis limits it reads as today's share, and
    // precede RecalcLayout, because loading the days settles their widths.
    if (m_nPastDays > 0)
        ApplyPastRange();
    RecalcLayout();
    if (bRedraw)
        m_pOwner->RepaintCharts();
}

void CStkDynaChart::StepDay(BOOL bBack)
{
    if (bBack) {
        if (m_nPastDays >= PastDayLimit() || m_nPastDays >= kMaxPastDays)
            return;
        ++m_nPastDays;
    } else {
        if (m_nPastDays == 0)
            return;
        --m_nPastDays;
    }
    RecalcRange(TRUE);
}

void CStkDynaChart::LoadPastDays()
{
    m_pPastHis.reset();
    for (int d = 0; d < kMaxPastDays; ++d) {
        m_dayHis[static_cast<size_t>(d)].reset();
        m_dayAvg[static_cast<size_t>(d)].clear();
    }
    if (!m_spStk || !m_pMarket)
        return;
    m_pPastHis = m_pMarket->LoadStoredHisData(m_spStk, PERIOD_MIN1, 0);
    if (!m_pPastHis || m_pPastHis->GetCount() == 0)
        return;
    if (m_pOwner->IsRightsAdjusted())
        m_spStk->ApplyExRights(*m_pPastHis, 1);
    const int n = m_pPastHis->GetCount();
    std::vector<std::pair<int, int>> days = m_pMarket->FixMinuteBarTimes(m_spStk, *m_pPastHis);
    // Padded to one entry per bar so that the grouping below can index it by bar number.
    days.resize(static_cast<size_t>(n), std::pair<int, int>(0, 0));
    const std::shared_ptr<CStk> spStk = m_spStk;
    const std::shared_ptr<CTradeSession> session = spStk->HasClassBinding() ? spStk->GetTradeSession() : nullptr;
    const std::shared_ptr<tagTRADE_TIME> hours = session ? spStk->GetTradeTime() : nullptr;
    const time32_t todayOpen = hours ? hours->tTimes[0][0] : 0;
    int skipped = 0;
    int d = 0;
    // Walks from the newest bar backwards, one run of equal day keys at a time, so slot 0 gets the
    // latest earlier day.
    for (int last = n - 1; last >= 0 && d < kMaxPastDays;) {
        int first = last;
        while (first > 0 && days[static_cast<size_t>(first - 1)].first == days[static_cast<size_t>(last)].first)
            --first;
        // Bars from today's opening on belong to m_pHisData; they are counted here and cut from
        // the tail after the loop.
        if (hours && (*m_pPastHis)[last].time >= todayOpen) {
            skipped += last - first + 1;
        } else {
            auto day = std::make_unique<CStkHisData>();
            day->CopyFrom(m_pPastHis.get(), first, last);
            m_dayAvg[static_cast<size_t>(d)] = DayAverage(*day);
            m_dayHis[static_cast<size_t>(d)] = std::move(day);
            ++d;
        }
        last = first - 1;
    }
    m_pPastHis->SetCount(n - skipped);
    tagSTK_REPORT& quote = m_spStk->GetReport();
    // Without trading hours a missing previous close is taken from the last stored bar. It is
    // written into the security's own report, and the price range is then taken again since it
    // depends on that value.
    if (!hours && quote.fPrevClose == 0 && m_pPastHis->GetCount() > 0) {
        quote.fPrevClose = m_pPastHis->Last().fClose;
        Refresh();
        if (m_bOverlayShown && !IsFixedPercent())
            m_pYAxis->SetMinMax(m_fOverlayMin, m_fOverlayMax, !m_bIntraday);
    }
}

// ---- layout

void CStkDynaChart::RecalcLayout()
{
    const CRect rc = m_rcChart;
    const int w = m_nYAxisWidth;
    // The price area gets two shares, the volume area and the sub area one each. With 360 pixels
    // to divide, a share is 90 with a sub area and 120 without; the volume area absorbs the
    // rounding remainder.
    const int k = m_nSubKind > 0 ? 4 : 3;
    const int u = (rc.Height() - m_nTitleHeight - m_nXAxisHeight) / k;
    const int sub = m_nSubKind > 0 ? u : 0;
    m_rcXAxis.SetRect(rc.left + w, rc.bottom - m_nXAxisHeight, rc.right - w, rc.bottom - 1);
    m_rcTitle.SetRect(m_rcXAxis.left, rc.top + 1, m_rcXAxis.right, rc.top + m_nTitleHeight);
    m_rcYAxis.SetRect(rc.right - w, m_rcTitle.bottom + 1, rc.right, m_rcTitle.bottom + 2 * u);
    m_rcSubAxis.SetRect(rc.right - w, m_rcXAxis.top - sub, rc.right, m_rcXAxis.top - 1);
    const int volBottom = m_nSubKind > 0 ? m_rcSubAxis.top : m_rcXAxis.top;
    m_rcVolAxis.SetRect(rc.right - w, m_rcYAxis.bottom + 1, rc.right, volBottom);
    m_rcRatioAxis.SetRect(rc.left, m_rcYAxis.bottom + 1, rc.left + w, volBottom);
    int timeLeft = m_rcXAxis.left;
    if (m_nPastDays > 0) {
        const int units = PastWidthUnits();
        // Today keeps the right part: 240 of 600 units on a 600-pixel strip start 360 pixels in.
        // The wider type keeps the product from overflowing.
        timeLeft += static_cast<int>(static_cast<long long>(m_rcXAxis.Width()) * (units - TradeMinutes()) / units);
    }
    m_pXAxis->SetRect(timeLeft, m_rcXAxis.top, m_rcXAxis.right, m_rcXAxis.bottom);
    m_pYAxis->SetRect(m_rcYAxis.left, m_rcYAxis.top, m_rcYAxis.right, m_rcYAxis.bottom);
    m_pVolAxis->SetRect(m_rcVolAxis.left, m_rcVolAxis.top, m_rcVolAxis.right, m_rcVolAxis.bottom);
    m_pRatioAxis->SetRect(m_rcRatioAxis.left, m_rcRatioAxis.top, m_rcRatioAxis.right, m_rcRatioAxis.bottom);
    m_pSubAxis->SetRect(m_rcSubAxis.left, m_rcSubAxis.top, m_rcSubAxis.right, m_rcSubAxis.bottom);
    m_rcPlot.SetRect(m_rcXAxis.left, m_rcYAxis.top, m_rcXAxis.right, m_rcYAxis.bottom);
    m_rcPricePlot = m_rcPlot;
    m_rcVolPlot.SetRect(m_rcXAxis.left, m_rcVolAxis.top, m_rcXAxis.right, m_rcVolAxis.bottom);
}

time32_t CStkDynaChart::TimeAtX(int x, int* pIndex)
{
    const int width = m_rcXAxis.Width();
    const int units = PastWidthUnits();
    const int T = TradeMinutes();
    int index = 0;
    const CStkHisData* pHit = nullptr;
    if (m_nPastDays > 0 && x < m_pXAxis->GetRect().left) {
        const double past = static_cast<double>(width) * (units - T) / units;
        // Width already passed by newer days. The search runs right to left and stops at the first
        // day whose first bar lies at or left of x.
        double newer = 0.0;
        double left = 0.0;
        double step = 1.0;
        for (int d = 0; d < std::min(m_nPastDays, kMaxPastDays); ++d) {
            const int n = PastDayUnits(d);
            const double w = static_cast<double>(width) * n / units;
            step = w / n;
            left = m_rcXAxis.left + (past - newer - w) + step / 2;
            newer += w;
            if (static_cast<int>(left) <= x) {
                pHit = m_dayHis[static_cast<size_t>(d)].get();
                break;
            }
        }
        index = static_cast<int>((x - static_cast<int>(left)) / step);
        // A hit on a stored bar returns that bar's own time. An empty day, or an x left of the
        // oldest bar, falls through to the clock calculation below.
        if (pHit && index >= 0 && index < pHit->GetCount()) {
            *pIndex = index;
            return (*pHit)[index].time;
        }
    } else {
        index = m_pXAxis->PixelToIndex(x);
    }
    *pIndex = index;
    int hour = 0;
    int minute = 0;
    if (m_spStk)
        MinuteIndexToHourMinute(*m_spStk, index + 1, &hour, &minute, false);
    const tagVIEW_DAY view = GetViewDay();
    // The calculated time needs a date: the recalled day if there is one, else the market's trade
    // date. Without a market it is 0.
    const time32_t day = view.bRecall ? view.tRecall : m_pMarket ? m_pMarket->GetTradeDate() : 0;
    std::tm tm{};
    if (!LocalTime32(day, &tm))
        return 0;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = 0;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}
