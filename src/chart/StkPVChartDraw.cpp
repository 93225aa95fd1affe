// Painting of CStkPVChart: frame, grid and labels, series and the title line in one call.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ctime>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarkTip.h"
#include "BaseObject/ViewDay.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/ChartOwner.h"
#include "chart/ChartPaintTools.h"
#include "chart/KMemDC.h"
#include "chart/StkPVChart.h"
#include "chart/TickList.h"
#include "chart/VolumeSeries.h"
#include "foundation/CycleHelpers.h"
#include "foundation/DrawHelpers.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Rgn.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

namespace {

constexpr int kSmallLabelPoints = 40;  // tenths of a point
// DrawSeriesList compares this with a series' m_strName to hide the average line, so the series
// must be added under exactly this name for the option to work.
constexpr const char* kAvgName = "AVGPrice";
constexpr UINT kTitleFormat = DT_LEFT | DT_VCENTER;

// False for zero, negative and denormal values, so it serves both as the guard before dividing by
// a price and as the test that a figure is worth showing.
bool Above(float v)
{
    return v > FLT_MIN;
}

// The figures of the title line.
struct tagTITLE_FIGURES {
    // DrawTitle fills this struct from the quote with a positional list, so the order of the
    // fields is part of the contract: a field moved or inserted here puts figures under the wrong
    // label without a compile error.
    float change = 0;      // amount
    float changeRate = 0;  // percent
    float price = 0;
    float interest = 0;    // turnover, or a contract's open-interest change
    float volume = 0;
    float ratio = 0;
    float current = 0;     // current volume
    float high = 0;
    float low = 0;
};

}  // namespace

// Empties the recorded texts first, so GetPriceLabels and GetTitleParts describe this paint alone.
// A printer or a memory DC passed in is painted directly, since a second buffer would gain nothing
// there; for other DCs a CKMemDC is put in between.
void CStkPVChart::DrawChart(CDC* pDC, BOOL bSmallLabels)
{
    m_labels.clear();
    m_title.clear();
    if (m_pOwner->IsPrinting() || dynamic_cast<CKMemDC*>(pDC)) {
        PaintChart(pDC, bSmallLabels);
        return;
    }
    CRgn clip;
    clip.CreateRectRgnIndirect(&m_rcChart);
    // The clip to the chart's rectangle is in force only while mem is constructed. The next call
    // but one removes it again, which leaves pDC without a clip region.
    pDC->SelectClipRgn(&clip);
    CKMemDC mem(pDC);
    pDC->SelectClipRgn(nullptr);
    PaintChart(&mem, bSmallLabels);
}

// Later steps paint over earlier ones: background, recall tint, stock mark and frames, grid, axis
// texts, series, title. Without a security only the background and the outer frame appear. The
// background colour found on entry is put back at the end.
void CStkPVChart::PaintChart(CDC* pDC, BOOL bSmallLabels)
{
    CChartPaintTools tools(pDC);
    const COLORREF oldBack = pDC->GetBkColor();
    pDC->FillSolidRect(&m_rcChart, ChartColor(CLR_CHART_BACK));
    DrawRectFrame(pDC, m_rcChart.left, m_rcChart.top, m_rcChart.right, m_rcChart.bottom, FALSE);
    if (m_spStk) {
        if (m_nPeriodKind < 1) {
            DrawPanelPage(pDC);
        } else {
            pDC->SetBkColor(ChartColor(CLR_CHART_BACK));
            pDC->SetBkMode(OPAQUE);
            // Set by DrawPriceGrid when the price area is too low for one grid step. The volume
            // figure, the period name, the series and the title are then all left out.
            BOOL stop = FALSE;
            // Day recall tints only the kinds from 1 up to PERIOD_MIN1, while history mode tints
            // whatever kind is shown. The fill has to come before the mark, the frames and the
            // grid, because it would cover them.
            const bool recall = GetViewDay().bRecall && m_nPeriodKind <= PERIOD_MIN1;
            if (m_bHistoryMode || recall) {
                const CRect past(m_rcPlot.left, m_rcPlot.top, m_rcPlot.right, m_rcVolAxis.bottom);
                pDC->FillSolidRect(&past, ChartColor(CLR_RECALL_BACK));
            }
            DrawStockMark(pDC, m_spStk, m_rcXAxis.left + 1, m_rcYAxis.top + 1);
            DrawRectFrame(pDC, m_rcXAxis.left, m_rcYAxis.top, m_rcXAxis.right, m_rcVolAxis.bottom, FALSE);
            pDC->MoveTo(m_rcXAxis.left, m_rcVolAxis.top);
            pDC->LineTo(m_rcXAxis.right, m_rcVolAxis.top);
            // The intraday grid needs no bars, as it is built from the trading minutes and the
            // reference price. The other grid is skipped until bars are loaded.
            if (m_bIntraday)
                DrawIntradayGrid(pDC);
            else if (m_pHisData)
                DrawPriceGrid(pDC, bSmallLabels, stop);
            if (!stop) {
                const float max = m_pVolAxis->GetMax();
                // The top of the volume axis is written divided by ten to the power k, to fit the
                // narrow axis column. With k = 2 a maximum of 1234500 appears as 12345; the power
                // itself is not written here.
                const int k = GetPowerOfTenDigits(max, 5);
                const std::string volume = FormatStdString("%.0f", max / std::pow(10.0f, static_cast<float>(k)));
                pDC->SetTextColor(ChartColor(CLR_AXIS_TEXT));
                pDC->TextOut(m_rcChart.right - m_nYAxisWidth, m_rcVolAxis.top + 2, volume);
                const CRect period(m_rcChart.right - m_nYAxisWidth + 2, m_rcChart.bottom - m_nTitleHeight,
                                   m_rcChart.right - 1, m_rcChart.bottom - 1);
                WriteChartText(pDC, GetCycleName(m_nPeriodKind, TRUE, FALSE, 0), period, DT_LEFT, ChartColor(CLR_CHART_TEXT),
                               nullptr);
                if (m_pHisData)
                    DrawSeriesList(pDC);
                if (m_nIndex > -2)
                    DrawTitle(pDC);
            }
        }
    }
    pDC->SetBkColor(oldBack);
}

void CStkPVChart::DrawPanelPage(CDC* pDC)
{
    pDC->SetBkMode(TRANSPARENT);
    CFont* pOld = pDC->SelectObject(&QuoteFont());
    // Periods -1 and -2 are the panel's statistics and auction pages: their frame for now.
    if (m_nPeriodKind == -3 && m_pHisData && m_pHisData->GetCount() > 0) {
        // The row height is measured after QuoteFont is selected, because the rows are written in
        // that font.
        const int h = pDC->GetTextExtent("漢").cy + 2;
        // Shows the latest ticks that fit. With a height of 200, h = 18 and 50 ticks, rows is 11
        // and the list starts at tick 39. In a chart lower than one row, rows is 0 and
        // DrawTickList draws nothing.
        const int rows = std::min(m_rcChart.Height() / h, m_pHisData->GetCount());
        DrawTickList(m_spStk, m_pHisData.get(), m_pHisData->GetCount() - rows, rows, pDC, m_rcChart, h, &m_labels);
    }
    pDC->SelectObject(pOld);
}

// From 10 upwards the common price format is used, below that the security's own. It reads m_spStk
// unchecked, so call it only with a security set, as PaintChart ensures.
std::string CStkPVChart::LabelText(float v) const
{
    return v >= 10 ? FormatPriceText(v, 1000, 100) : m_spStk->FormatPrice(v, 0);
}

// Writes the label in the axis column and records its text, rectangle and colour for
// GetPriceLabels. The size comes from the font selected at the time, so the caller selects its
// font first.
void CStkPVChart::AddLabel(CDC* pDC, float v, int y, COLORREF colour)
{
    const std::string text = LabelText(v);
    const CSize size = pDC->GetTextExtent(text);
    const int x = m_rcChart.right - m_nYAxisWidth + 2;
    pDC->SetTextColor(colour);
    pDC->TextOut(x, y, text);
    m_labels.push_back({text, CRect(x, y, x + size.cx, y + size.cy), colour});
}

void CStkPVChart::DrawIntradayGrid(CDC* pDC)
{
    const COLORREF grid = ChartColor(CLR_AXIS_LINE);
    // Rounds up to whole hours, and the loop stops before the last one, so no line falls on the
    // closing edge. 240 minutes give 4 hours and lines at 60, 120 and 180; 270 minutes give 5 and
    // a further line at 240.
    const int hours = (TradeMinutes() + 59) / 60;
    for (int h = 1; h < hours; ++h)
        DrawDottedLine(pDC, m_pXAxis->LinearValueToPixel(60 * h), m_rcYAxis.top, m_rcVolAxis.bottom, 3, FALSE, grid);
    const int gap = std::max(m_nTitleHeight + 5, 5);
    // n is the number of steps on each side of the reference price. A span of 200 pixels with a
    // gap of 20 gives n = 5; a range size of 2 then gives a step of 0.2, with lines at 0.2 to 1.0
    // from the reference. With n = 0 the division is avoided and only the reference line is drawn.
    const int n = m_pYAxis->GetPixelSpan() / gap / 2;
    const float step = n < 1 ? 0.0f : m_pYAxis->GetRangeSize() / static_cast<float>(n) / 2;
    for (int i = 1; i <= n; ++i) {
        for (const int sign : {1, -1}) {
            // The outermost line on the lower side is left out; its counterpart on the upper side
            // is drawn.
            if (i == n && sign < 0)
                continue;
            const float v = m_fRefPrice + static_cast<float>(sign * i) * step;
            const int y = m_pYAxis->ValueToPixel(v);
            DrawDottedLine(pDC, m_rcXAxis.left, y, m_rcXAxis.right, 3, TRUE, grid);
            AddLabel(pDC, v, y - 2, ChartColor(sign > 0 ? CLR_UP_BAR : CLR_DOWN_BAR));
        }
    }
    const int y = m_pYAxis->ValueToPixel(m_fRefPrice);
    pDC->MoveTo(m_rcPlot.left, y);
    pDC->LineTo(m_rcPlot.right, y);
    const std::string text = FormatPriceText(m_fRefPrice, 1000, 100);
    const int x = m_rcChart.right - m_nYAxisWidth + 2;
    pDC->SetTextColor(ChartColor(CLR_CHART_TEXT));
    pDC->TextOut(x, y - 2, text);
    const CSize size = pDC->GetTextExtent(text);
    m_labels.push_back({text, CRect(x, y - 2, x + size.cx, y - 2 + size.cy), ChartColor(CLR_CHART_TEXT)});
}

// Fills the price axis' m_arrTicks by its coordinate type, then draws a dotted line and a label
// for each tick. The ticks stay in the axis afterwards. bStop is only ever set to TRUE here, so
// the caller starts it at FALSE.
void CStkPVChart::DrawPriceGrid(CDC* pDC, BOOL bSmallLabels, BOOL& bStop)
{
    const float lo = m_fRangeLow;
    const float hi = m_fRangeHigh;
    const float r = hi - lo;
    std::vector<double>& ticks = m_pYAxis->m_arrTicks;
    ticks.clear();
    if (m_pYAxis->m_nCoordType == AXIS_GOLDEN) {
        for (const float f : CChartAxis::kGolden)
            ticks.push_back(hi - r * f);
    } else if (m_pYAxis->m_nCoordType == AXIS_EQUAL) {
        // The added 0.1 keeps an option stored as 3.9999 from being cut to 3. Four divisions of a
        // range from 10 to 12 give 12, 11.5, 11, 10.5 and 10; zero divisions give no ticks, and
        // the n > 0 test prevents the division by zero.
        const int n = static_cast<int>(GetOptionValue(EOption::AxisDivisions) + 0.1f);
        for (int k = 0; k <= n && n > 0; ++k)
            ticks.push_back(hi - static_cast<float>(k) * r / static_cast<float>(n));
    } else {
        // As many steps as fit at title height plus 5 pixels each, counted from the low upwards. A
        // span of 100 with a title height of 15 gives n = 5 and six ticks, both ends included.
        const int n = m_pYAxis->GetPixelSpan() / std::max(m_nTitleHeight + 5, 5);
        if (n < 1) {
            bStop = TRUE;
            return;
        }
        for (int i = 0; i <= n; ++i)
            ticks.push_back(lo + static_cast<float>(i) * r / static_cast<float>(n));
    }
    CFont small;
    CFont* pOld = nullptr;
    // If the font can't be created, the labels keep the current font and pOld stays null.
    if (bSmallLabels && small.CreatePointFont(kSmallLabelPoints, "Arial", pDC))
        pOld = pDC->SelectObject(&small);
    const COLORREF colour = ChartColor(CLR_AXIS_TEXT);
    for (const double v : ticks) {
        const int y = m_pYAxis->ValueToPixel(v);
        DrawDottedLine(pDC, m_rcXAxis.left, y, m_rcXAxis.right, 3, TRUE, ChartColor(CLR_AXIS_LINE));
        // Measured in the selected font, to centre the label on its line.
        const int half = pDC->GetTextExtent(LabelText(static_cast<float>(v))).cy / 2;
        AddLabel(pDC, static_cast<float>(v), y - half, colour);
    }
    // The local font must leave the DC before it is destroyed at the end of this function.
    if (pOld)
        pDC->SelectObject(pOld);
}

// The price series goes first, so that averages and other lines lie over it. Needs the bars, which
// PaintChart checks before the call.
void CStkPVChart::DrawSeriesList(CDC* pDC)
{
    m_pPriceSeries->Draw(pDC);
    const bool hideAvg = IsOptionOn(EOption::TodayNoAverage);
    for (CChartSeries* pSeries : m_arrSeries) {
        // A negative first index or an empty span means that the series has nothing in the window.
        if (pSeries->m_nFirstVisible < 0 || pSeries->m_nLastVisible < pSeries->m_nFirstVisible)
            continue;
        if (hideAvg && pSeries->m_strName == kAvgName)
            continue;
        CChartAxis* pAxis = pSeries->m_bOwnScale ? pSeries->m_pYAxis : nullptr;
        const double min = pAxis ? pAxis->m_dMin : 0;
        const double max = pAxis ? pAxis->m_dMax : 0;
        // A series with its own scale borrows the shared axis: its range is set for this one Draw
        // and the saved range is put back after it. Without that, the next series on the axis
        // would be drawn at the wrong height.
        if (pAxis)
            pAxis->SetMinMax(pSeries->m_fMin, pSeries->m_fMax, FALSE);
        pSeries->Draw(pDC);
        if (pAxis)
            pAxis->SetMinMax(min, max, FALSE);
    }
    m_pVolSeries->Draw(pDC);
}

// Each part is written at t.left, which then moves on by the width WriteChartText returns, so the
// order of the calls is the order on screen. The opaque background colour makes the highlight show
// behind the text.
void CStkPVChart::DrawTitle(CDC* pDC)
{
    CRect t(m_rcChart.left + 1, m_rcChart.top + 2, m_rcChart.right - 1, m_rcChart.top + m_nTitleHeight);
    pDC->SetBkMode(OPAQUE);
    pDC->SetBkColor(ChartColor(m_bHighlightTitle ? CLR_HIGHLIGHT_BACK : CLR_CHART_BACK));
    const auto part = [&](const std::string& text, int entry) {
        t.left += WriteChartText(pDC, text, t, kTitleFormat, ChartColor(entry), &m_title);
    };
    const auto partIn = [&](const std::string& text, COLORREF colour) {
        t.left += WriteChartText(pDC, text, t, kTitleFormat, colour, &m_title);
    };
    part(m_spStk->GetName(), CLR_STK_NAME);
    const std::string suffix = m_nIndex >= 0 ? FormatStdString("(%d)", m_nIndex + 1) : std::string();
    const CStkHisData* pBars = m_pHisData.get();
    // Without bars, or in history mode, the title ends after the name, the number and, in history
    // mode, the day.
    if (!pBars || pBars->GetCount() == 0 || m_bHistoryMode) {
        std::string text = suffix;
        std::tm tm{};
        if (m_bHistoryMode && m_tDay > 0 && LocalTime32(m_tDay, &tm)) {
            char day[32];
            std::strftime(day, sizeof day, " %Y/%m/%d", &tm);
            text += day;
        }
        part(text, CLR_CHART_TEXT);
        return;
    }
    const tagSTK_REPORT& q = Quote();
    const int n = pBars->GetCount();
    // The base of the change is the quote's previous close. For bars of kind PERIOD_MIN1 and up it
    // is the close of the bar before the last, if there is one: closes of 10 and 10.5 give a
    // change of 0.5 and a rate of 5 percent.
    float p = q.fPrevClose;
    if (pBars->GetKind() >= PERIOD_MIN1 && n >= 2)
        p = (*pBars)[n - 2].fClose;
    tagTITLE_FIGURES f;
    if (m_nPeriodKind == PERIOD_TREND) {
        f = {q.fChange, q.fChangeRate, q.fLast, q.fTurnover, q.fVolume, q.fVolumeRatio, q.fCurVolume, q.fHigh, q.fLow};
    } else {
        const tagHISDATA& last = pBars->Last();
        f.price = last.fClose;
        f.change = last.fClose - p;
        f.changeRate = Above(p) ? (last.fClose - p) / p * 100 : 0;
        f.volume = f.current = last.fVolume;
        f.high = last.fHigh;
        f.low = last.fLow;
        // For futures-like securities fAmount carries the open interest, so the difference of the
        // last two bars is its change, and 0 with a single bar. For others the test on the capital
        // keeps a missing figure from being a divisor.
        if (m_spStk->IsFuturesLike()) {
            f.interest = n >= 2 ? last.fAmount - (*pBars)[n - 2].fAmount : 0;
        } else {
            const float recent = m_spStk->GetCapital(false);
            f.interest = recent > 1 ? last.fVolume / recent : 0;
        }
    }
    part(suffix, CLR_CHART_TEXT);
    const int decimals = m_spStk->GetPriceDecimals();
    // The small band around zero keeps rounding noise, such as a rate of 0.00005, in the neutral
    // colour.
    const int rate = f.changeRate > 0.0001f ? CLR_LIST_RISE : f.changeRate < -0.0001f ? CLR_LIST_FALL : CLR_CHART_TEXT;
    const std::string change = m_bChangeAmount ? FormatStdString(" 漲%.2f", f.change) : FormatStdString(" 漲%.1f%%", f.changeRate);
    partIn(change + FormatStdString(" 價%.*f", decimals, f.price), ChartColor(rate));
    // The high-low title takes precedence over the contract's signed interest change, and turnover
    // is what remains for other securities.
    if (m_spStk->IsFuturesLike() && !m_bHighLowTitle)
        part(FormatStdString(" 倉%+.0f", f.interest), CLR_CHART_TEXT);
    else if (m_bHighLowTitle)
        part(FormatStdString(" 高%.2f", f.high), CLR_CHART_TEXT);
    else
        part(FormatStdString(" 換%.1f%%", f.interest), CLR_CHART_TEXT);
    const bool intraday = m_nPeriodKind == PERIOD_TREND;
    // The volume ratio and the current volume are shown here only on the trend kind and when
    // positive; otherwise the part falls back to the plain volume or to the low.
    if (!m_bChangeAmount)
        part(intraday && Above(f.ratio) ? FormatStdString(" 量比%.1f", f.ratio) : FormatStdString(" 量%.0f", f.volume),
             CLR_CHART_TEXT);
    else
        part(intraday && Above(f.current) && !m_bHighLowTitle ? FormatStdString(" 現張%.0f", f.current)
                                                              : FormatStdString(" 低%.2f", f.low),
             CLR_CHART_TEXT);
    if (m_bHighLowTitle)
        part(FormatStdString(" 現%.0f", f.current), CLR_CHART_TEXT);
}
