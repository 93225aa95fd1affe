// The evaluation chart's data: the closing trades' returns and days, the cumulative profit, the
// buckets, the overlay's closes, the hover and the legend click.
#include "screening/backtest/dialogs/EvlChartCtrl.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ctime>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/UiMessageMap.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestMeasures.h"
#include "screening/backtest/TradeTestRecords.h"
#include "screening/backtest/dialogs/LineChartClass.h"
#include "settings/pickers/SeleStkDlg.h"

BEGIN_MESSAGE_MAP(CEvlChartCtrl, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

constexpr time32_t kDay = 86400;

// Every type other than these two counts as closing, so a new type that opens a position has to be
// added here or its profit enters the chart.
bool IsClosing(const SYSTRADE_ITEM& trade)
{
    return trade.nType != kTradeOpen && trade.nType != kTradeShortSide;
}

int YearOf(time32_t t)
{
    std::tm tm{};
    return LocalTime32(t, &tm) ? tm.tm_year + 1900 : 1970;
}

// Local midnight of 1 January: the month stays 0, the day must be 1 because 0 would mean the day
// before, and -1 lets the library work out daylight saving.
time32_t FirstOfYear(int year)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mday = 1;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

// Below the smallest positive float a range would divide by nothing.
float AtLeastTiny(float v)
{
    return v < FLT_MIN ? 0.001f : v;
}

}  // namespace

CEvlChartCtrl::CEvlChartCtrl()
{
    RegisterLineChartClass();
}

// Keeps the pointers, not copies, so the evaluation and the trade list must outlive their use
// here. Clearing m_bDataReady makes the next ComputeData rebuild everything derived from them.
void CEvlChartCtrl::SetEvaluation(const CTradeTestEvl* evl, time32_t start, time32_t end, const TradeList* trades,
                                  float capital)
{
    m_pEvl = evl;
    m_tStart = start;
    m_tEnd = end;
    m_pTrades = trades;
    m_fCapital = capital;
    m_bDataReady = 0;
}

// Reads m_tStart and m_tEnd, so SetEvaluation has to come first. The old overlay is cleared before
// the early returns, so a security without bars leaves no stale closes.
void CEvlChartCtrl::SetOverlay(const StkHandle& stk)
{
    m_aOverlayCloses.clear();
    m_pOverlay = stk;
    m_nOverlayOffset = 0;
    m_fOverlayLow = m_fOverlayHigh = 0;
    if (!stk) return;
    std::unique_ptr<CStkHisData> bars = stk->GetPeriodData(PERIOD_DAY, 0, 0, m_tEnd, m_tStart);
    if (!bars || bars->GetCount() <= 0) return;
    // Days from the period's start to the first bar: a first bar three days in gives 3, one before
    // the start gives 0.
    m_nOverlayOffset = std::max(0, ((*bars)[0].time - m_tStart) / kDay);
    m_aOverlayCloses.reserve(static_cast<size_t>(bars->GetCount()));
    for (int i = 0; i < bars->GetCount(); ++i) m_aOverlayCloses.push_back((*bars)[i].fClose);
    const auto [low, high] = std::minmax_element(m_aOverlayCloses.begin(), m_aOverlayCloses.end());
    m_fOverlayLow = *low;
    m_fOverlayHigh = *high;
}

// Does its work once per SetEvaluation. The order matters: m_nDays sizes the daily array and
// bounds the day index in CollectClosingTrades, whose largest return then sets the bucket range.
void CEvlChartCtrl::ComputeData()
{
    if (m_bDataReady) return;
    m_bDataReady = 1;
    // A period that ends before it starts still has its first day.
    m_nDays = std::max(1, (m_tEnd - m_tStart) / kDay + 1);
    m_fMaxReturn = m_fMaxProfit = m_fMaxCumPercent = m_fMaxCumProfit = 0;
    m_nMaxBucketCount = 10;
    m_nFirstYear = YearOf(m_tStart);
    m_nLastYear = std::max(m_nFirstYear, YearOf(m_tEnd));
    m_nYears = m_nLastYear - m_nFirstYear + 1;
    CollectClosingTrades();
    if (m_nClosingTrades > 0) {
        m_fMaxReturn = AtLeastTiny(m_fMaxReturn);
        MakeCumulative();
        FillBuckets();
    } else {
        // Without closing trades the scales still need non-zero divisors, and the twenty empty
        // buckets agree with a half range of 10.
        m_fMaxReturn = m_fMaxProfit = m_fMaxCumPercent = m_fMaxCumProfit = 0.001f;
        m_nHalfBuckets = 10;
        m_aBuckets.assign(20, 0);
    }
}

// The closing trades are counted in the list itself, so that no evaluation whose count
// disagrees with its trades (a damaged file) can make the arrays too short.
void CEvlChartCtrl::CollectClosingTrades()
{
    m_aReturns.clear();
    m_aTradeDays.clear();
    m_aDailyProfit.assign(static_cast<size_t>(m_nDays), 0.0f);
    if (m_pTrades)
        for (const SYSTRADE_ITEM* trade : *m_pTrades) {
            if (!trade || !IsClosing(*trade)) continue;
            // A trade outside the period is booked on its first or last day, which keeps the index
            // inside m_aDailyProfit.
            const int day = std::clamp((trade->tTime - m_tStart) / kDay, 0, m_nDays - 1);
            // The absolute quantity keeps the amount positive at a positive price, so the return
            // takes the sign of the profit: a profit of 100 on 100 units at 20 is 100 / 2000 * 100
            // = 5 percent.
            const float invested = std::fabs(trade->fQuantity) * trade->fPrice;
            // A trade without price or quantity has no return to show.
            const float ret = invested != 0 ? trade->fProfit / invested * 100 : 0.0f;
            m_fMaxProfit = std::max(m_fMaxProfit, std::fabs(trade->fProfit));
            m_fMaxReturn = std::max(m_fMaxReturn, std::fabs(ret));
            m_aDailyProfit[static_cast<size_t>(day)] += trade->fProfit;
            // The two arrays run in parallel, one entry per closing trade; ComputeHover relies on
            // equal indexes.
            m_aReturns.push_back(ret);
            m_aTradeDays.push_back(day);
        }
    m_nClosingTrades = static_cast<int>(m_aReturns.size());
}

// Replaces the daily profits by their running sum in place: 5, 0, -2 becomes 5, 5, 3. It must run
// once after each CollectClosingTrades, since a second pass would add up sums.
void CEvlChartCtrl::MakeCumulative()
{
    float sum = 0;
    for (float& day : m_aDailyProfit) {
        sum += day;
        day = sum;
        m_fMaxCumProfit = std::max(m_fMaxCumProfit, std::fabs(sum));
        if (m_fCapital != 0) m_fMaxCumPercent = std::max(m_fMaxCumPercent, std::fabs(sum / m_fCapital));
    }
    m_fMaxCumPercent = AtLeastTiny(m_fMaxCumPercent * 100);
    m_fMaxCumProfit = AtLeastTiny(m_fMaxCumProfit);
    m_fMaxProfit = AtLeastTiny(m_fMaxProfit);
}

void CEvlChartCtrl::FillBuckets()
{
    // Rounds up to a ten above the largest return: 23.4 gives 30, hence 60 one-percent buckets
    // from -30 to 29. Exactly 20 also gives 30.
    m_nHalfBuckets = static_cast<int>(m_fMaxReturn / 10 + 1) * 10;
    m_aBuckets.assign(static_cast<size_t>(2 * m_nHalfBuckets), 0);
    for (float ret : m_aReturns) {
        // The cast cuts towards zero, so with a half range of 30 a return of -3.7 lands in bucket
        // 27, and 0.5 and -0.5 share bucket 30.
        const int bucket = std::clamp(static_cast<int>(ret) + m_nHalfBuckets, 0, 2 * m_nHalfBuckets - 1);
        ++m_aBuckets[static_cast<size_t>(bucket)];
    }
    const int largest = *std::max_element(m_aBuckets.begin(), m_aBuckets.end());
    // The axis top is a multiple of ten above the fullest bucket: 7 gives 10, and 10 gives 20.
    m_nMaxBucketCount = largest / 10 * 10 + 10;
}

// The margins hold the axis labels: at least the design's, more where the window's font is
// larger than the one they were made for (the date labels below and right of the plot, the
// value labels left of it, the information line and the top value label above it).
void CEvlChartCtrl::Layout()
{
    GetClientRect(&m_rcClient);
    CClientDC dc(this);
    // Text is measured in the parent's font, and the old font is selected back before the device
    // context goes.
    CFont* oldFont = GetParent() && GetParent()->GetFont() ? dc.SelectObject(GetParent()->GetFont()) : nullptr;
    const CSize date = dc.GetTextExtent("0000/00/00");
    const CSize value = dc.GetTextExtent("+00.0%");
    if (oldFont) dc.SelectObject(oldFont);
    const int left = std::max(55, static_cast<int>(value.cx) + 4);
    // A date height of 16 gives 3 + 24 = 27, which replaces the minimum of 25.
    const int top = std::max(25, 3 + static_cast<int>(date.cy) * 3 / 2);
    const int right = std::max(65, static_cast<int>(date.cx) + 1);
    const int bottom = std::max(15, static_cast<int>(date.cy) + 3);
    m_rcPlot = CRect(m_rcClient.left + left, m_rcClient.top + top, m_rcClient.right - right, m_rcClient.bottom - bottom);
    // A window smaller than its margins would turn the plot inside out; it keeps two pixels each
    // way instead.
    if (m_rcPlot.right <= m_rcClient.left + left + 1) m_rcPlot.right = m_rcClient.left + left + 2;
    if (m_rcPlot.bottom <= m_rcClient.top + top + 1) m_rcPlot.bottom = m_rcClient.top + top + 2;
}

void CEvlChartCtrl::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Layout();
}

// Negative for the first year when the period starts later in it, so callers must clamp the
// result.
int CEvlChartCtrl::DayOfYearStart(int year) const
{
    return (FirstOfYear(year) - m_tStart) / kDay;
}

void CEvlChartCtrl::OnMouseMove(UINT, CPoint point)
{
    m_nHoverIndex = -1;
    if (m_rcPlot.PtInRect(point) && m_fXScale > FLT_MIN) {
        int index = static_cast<int>((point.x - m_nXOrigin) / m_fXScale);
        // In the distribution the index is rounded down to a group of ten buckets, 37 becoming 30.
        // In the other modes it is a day first and then the year's position from m_nFirstYear.
        if (m_nMode == kDistribution) {
            index = index / 10 * 10;
        } else {
            m_nHoverYear = std::clamp(YearOf(m_tStart + index * kDay), m_nFirstYear, m_nLastYear);
            index = m_nHoverYear - m_nFirstYear;
        }
        m_nHoverIndex = index;
    }
    if (m_nHoverIndex >= 0) ComputeHover();
    CClientDC dc(this);
    PaintInfoLine(dc);
}

// The meaning of m_nHover follows the mode: trades in the bucket group; trades, gains and losses
// of the year; or the assets at the year's start and end. PaintInfoLine runs after it and must
// read the slots by the same mode.
void CEvlChartCtrl::ComputeHover()
{
    m_nHover[0] = m_nHover[1] = m_nHover[2] = 0;
    if (m_nMode == kDistribution) {
        const int end = std::min(m_nHoverIndex + 10, static_cast<int>(m_aBuckets.size()));
        for (int b = m_nHoverIndex; b < end; ++b) m_nHover[0] += m_aBuckets[static_cast<size_t>(b)];
        // Here m_nHoverYear holds no year but the group's lower return in percent: index 40 with a
        // half range of 30 gives 10.
        m_nHoverYear = m_nHoverIndex - m_nHalfBuckets;
        return;
    }
    // The year covers the days from "from" up to but not including "to", cut to the period, so
    // neighbouring years share no trade.
    const int from = std::max(0, DayOfYearStart(m_nHoverYear));
    const int to = std::min(m_nDays, DayOfYearStart(m_nHoverYear + 1));
    if (m_nMode == kTradeReturns) {
        for (size_t i = 0; i < m_aReturns.size(); ++i) {
            if (m_aTradeDays[i] < from || m_aTradeDays[i] >= to) continue;
            ++m_nHover[0];
            m_nHover[1] += m_aReturns[i] > 0 ? 1 : 0;
            m_nHover[2] += m_aReturns[i] < 0 ? 1 : 0;
        }
        return;
    }
    if (m_aDailyProfit.empty()) return;
    // Relies on MakeCumulative having turned the array into running sums: a capital of 100000 and
    // a sum of 2500 give 102500. The checks on from and to keep both indexes inside the array.
    m_nHover[0] = static_cast<int>(m_fCapital + (from < m_nDays ? m_aDailyProfit[static_cast<size_t>(from)] : 0));
    if (to >= 1) m_nHover[1] = static_cast<int>(m_fCapital + m_aDailyProfit[static_cast<size_t>(to - 1)]);
}

void CEvlChartCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    StkHandle stk;
    // The tests run left to right, so the picker opens only for a click inside a drawn legend, and
    // cancelling it keeps the present overlay.
    if (!m_rcLegend.IsRectEmpty() && m_rcLegend.PtInRect(point) && PickOverlay(stk) && stk) {
        SetOverlay(stk);
        Invalidate(FALSE);
    }
    CWnd::OnLButtonDown(nFlags, point);
}

bool CEvlChartCtrl::PickOverlay(StkHandle& stk)
{
    CSeleStkDlg picker(CSeleStkDlg::kOne, this);
    if (picker.DoModal() != IDOK) return false;
    stk = picker.GetSelectedStock();
    return static_cast<bool>(stk);
}
