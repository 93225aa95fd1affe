// Painting of CStkDynaChart: frame, time labels, grids, data, overlays, past days and title.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <ctime>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarkTip.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeTime.h"
#include "BaseObject/ViewDay.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/ChartOwner.h"
#include "chart/ChartPaintTools.h"
#include "chart/IntradayMinutes.h"
#include "chart/StkDynaChart.h"
#include "chart/VolumeSeries.h"
#include "foundation/DrawHelpers.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "formulas/Formula.h"
#include "history/Entrust.h"
#include "history/PriceVolData.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Rgn.h"
#include "platform/res/ResString.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

namespace {

constexpr UINT kIntradayCaption = 63111;  // "即時"
constexpr UINT kOverlayTitle = 64848;     // "<疊加%s> "
constexpr UINT kPastDaysTitle = 64849;    // "%d日走勢 "
constexpr UINT kRecallDayTitle = 64850;   // "%m月%d日走勢"
constexpr const char* kReplayTitle = "即時走勢 ";
constexpr const char* kHiddenName = "品種名稱";
constexpr float kRowFactor = 1.8f;        // price rows are 1.8 title heights apart
constexpr int kMaxRows = 12;
// Bounds the loop over time marks, whatever the trading hours hold.
constexpr int kHalfHourMarks = 48;
constexpr COLORREF kMarketOrderColor = RGB(255, 0, 255);
constexpr UINT kRightMiddle = DT_RIGHT | DT_VCENTER;

// Treats zero and negative numbers as no value, which also guards the divisions that depend on it.
bool Above(float v)
{
    return v > FLT_MIN;
}

std::string TimeText(time32_t t, const char* format)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm))
        return std::string();
    char text[48];
    std::strftime(text, sizeof text, format, &tm);
    return text;
}

int ClockMinute(time32_t t)
{
    // A failed conversion gives 0, which DrawTimeLabels reads as a full hour and so leaves its
    // step unchanged.
    std::tm tm{};
    return LocalTime32(t, &tm) ? tm.tm_min : 0;
}

std::string PercentText(float v, float ref)
{
    if (ref <= 0)
        return std::string();
    // Decimals shrink as the number grows, to keep the label narrow: against a reference of 10, a
    // price of 10.5 gives 5.00%, 11 gives 10.0% and 25 gives 150%.
    const float p = (v - ref) / ref * 100;
    const float a = std::fabs(p);
    return FormatStdString(a < 10 ? "%.2f%%" : a < 100 ? "%.1f%%" : "%.0f%%", p);
}

int ChangeColor(float v)
{
    // Returns a colour entry, not a colour; callers pass it through ChartColor.
    return v > 0 ? CLR_LIST_RISE : v < 0 ? CLR_LIST_FALL : CLR_LIST_FLAT;
}

// A market order marks its best level with a price out of range.
bool IsMarketBid(float price)
{
    return price > 999990.0f && price < 1000001.0f;
}

bool IsMarketAsk(float price)
{
    return price < -999990.0f && price > -1000001.0f;
}

class CClipScope {
public:
    // With on false the stored pointer stays null, and the constructor and destructor both do
    // nothing.
    CClipScope(CDC* pDC, const CRect& rc, bool on) : m_pDC(on ? pDC : nullptr)
    {
        if (!m_pDC)
            return;
        m_rgn.CreateRectRgnIndirect(&rc);
        m_pDC->SelectClipRgn(&m_rgn);
    }
    ~CClipScope()
    {
        if (m_pDC)
            m_pDC->SelectClipRgn(nullptr);
    }
    // A copy would end the clipping early, when the first of the two is destroyed.
    CClipScope(const CClipScope&) = delete;
    CClipScope& operator=(const CClipScope&) = delete;

private:
    CDC* m_pDC;
    CRgn m_rgn;
};

}  // namespace

void CStkDynaChart::Label(CDC* pDC, const std::string& text, const CRect& box, UINT format, COLORREF colour)
{
    WriteChartText(pDC, text, box, format, colour, &m_labels);
}

std::string CStkDynaChart::PriceLabel(float v) const
{
    // Small prices get three or four decimals, since neighbouring grid lines could otherwise show
    // the same text.
    if (std::fabs(v) >= 10)
        return FormatPriceText(v, 10000, 1000);
    return FormatStdString(m_spStk && m_spStk->GetPriceDecimals() > 3 ? "%.4f" : "%.3f", v);
}

void CStkDynaChart::Draw(CDC* pDC)
{
    // The text writers append to these lists, so without clearing them a second paint would record
    // each text twice.
    m_labels.clear();
    m_title.clear();
    CChartPaintTools tools(pDC);
    pDC->SetBkMode(TRANSPARENT);
    pDC->FillSolidRect(&m_rcChart, ChartColor(CLR_CHART_BACK));
    DrawLogo(pDC);
    DrawRectFrame(pDC, m_rcChart.left, m_rcChart.top, m_rcChart.right, m_rcChart.bottom, FALSE);
    DrawStockMark(pDC, m_spStk, m_rcChart.left + 1, m_rcChart.top + 1);
    pDC->MoveTo(m_rcChart.left, m_rcXAxis.top);
    pDC->LineTo(m_rcChart.right, m_rcXAxis.top);
    pDC->MoveTo(m_rcYAxis.left, m_rcChart.top);
    pDC->LineTo(m_rcYAxis.left, m_rcChart.bottom);
    pDC->MoveTo(m_rcPlot.left, m_rcXAxis.top);
    pDC->LineTo(m_rcPlot.left, m_rcPlot.top);
    pDC->LineTo(m_rcPlot.right, m_rcPlot.top);
    Label(pDC, LoadResString(kIntradayCaption),
          CRect(m_rcXAxis.right + 1, m_rcXAxis.top + 1, m_rcChart.right - 1, m_rcXAxis.bottom), DT_CENTER | DT_VCENTER,
          ChartColor(CLR_CHART_TEXT));
    if (m_spStk)
        DrawTimeLabels(pDC);
    pDC->MoveTo(m_rcPlot.left, m_rcVolAxis.top);
    pDC->LineTo(m_rcPlot.right, m_rcVolAxis.top);
    // Outside mode 2 the middle of the price axis stands for the reference price; two lines one
    // pixel apart make it look heavier than the grid.
    if (m_nAxisMode != 2) {
        const int y = m_pYAxis->m_nPixStart + m_pYAxis->GetPixelSpan() / 2;
        for (const int dy : {0, 1}) {
            pDC->MoveTo(m_rcPlot.left, y + dy);
            pDC->LineTo(m_rcPlot.right, y + dy);
        }
    }
    // The row height is cut to a whole number: a title height of 16 gives 28, so 140 pixels hold 5
    // rows, made even as 4. A low area still gets one row, since the grids divide by k. The title
    // height must be at least 1.
    int k = m_rcVolAxis.Height() / static_cast<int>(kRowFactor * static_cast<float>(m_nTitleHeight));
    k = std::min(k, kMaxRows);
    if (k > 0 && k % 2 == 1)
        --k;
    k = std::max(k, 1);
    DrawPriceGrid(pDC, k);
    DrawVolumeGrid(pDC, k);
    if (m_nSubKind > 0)
        DrawSubGrid(pDC, k);
    // DrawData and the painters it calls use the bars and the security without checking them
    // again.
    if (m_pHisData && m_spStk)
        DrawData(pDC);
    if (m_bHighlight)
        DrawHighlight(pDC);
    DrawDrawings(pDC);
    // Comes after the data and the drawings so that its background fill covers whatever reached
    // into the title strip.
    DrawTitle(pDC);
    tools.SelectLinePen();
    DrawTitleBox(pDC);
}

void CStkDynaChart::DrawTimeLabels(CDC* pDC)
{
    const int T = TradeMinutes();
    const int top = m_rcXAxis.top + 1;
    const COLORREF text = ChartColor(CLR_AXIS_TEXT);
    // Writes at an exact position and returns the width, which callers use to keep labels apart;
    // it records the text itself because it bypasses Label.
    const auto textAt = [&](int x, const std::string& s) {
        const CSize size = pDC->GetTextExtent(s);
        pDC->SetTextColor(text);
        pDC->TextOut(x, top, s);
        m_labels.push_back({s, CRect(x, top, x + size.cx, top + size.cy), text});
        return static_cast<int>(size.cx);
    };
    int lastRight = 0;
    if (m_nPastDays > 0) {
        const double units = PastWidthUnits();
        double acc = 0.0;
        // Slots count backwards in time, so the highest shown slot is painted first, at the left
        // edge. The running position stays fractional and is cut to pixels per day, which keeps
        // rounding errors from adding up.
        for (int d = std::min(m_nPastDays, kMaxPastDays) - 1; d >= 0; --d) {
            const double w = m_rcXAxis.Width() * PastDayUnits(d) / units;
            const int x = m_rcXAxis.left + static_cast<int>(acc);
            const CStkHisData* pDay = GetPastDay(d);
            // A date is left out when the one before it reaches into this day's strip, as happens
            // with many narrow days.
            if (pDay && pDay->GetCount() > 0 && lastRight < x)
                lastRight = x + textAt(x, TimeText((*pDay)[0].time, "%m/%d")) + 2;
            acc += w;
            const int sx = m_rcXAxis.left + static_cast<int>(acc);
            pDC->MoveTo(sx, m_rcPlot.top);
            pDC->LineTo(sx, m_rcXAxis.top);
        }
    }
    const bool past = m_nPastDays > 0;
    // Beside earlier days today's label starts at its own strip and shows just the date, to match
    // theirs; alone it can start at the chart's edge and adds the opening time.
    const int x0 = past ? m_pXAxis->m_nPixStart : m_rcChart.left + 2;
    time32_t t = MinuteIndexToTime(*m_spStk, 0, GetViewDay().bRecall);
    lastRight = x0 + textAt(x0, TimeText(t, past ? "%m/%d" : "%m/%d,%H:%M"));
    const std::shared_ptr<tagTRADE_TIME> hours = m_spStk->GetTradeTime();
    const int segments = hours ? TradeSegmentCount(*hours) : 0;
    CPen solid(PS_SOLID, 1, ChartColor(CLR_AXIS_LINE));
    int m = 0;
    for (int k = 0; k < kHalfHourMarks && m <= T; ++k) {
        // Minute m is the end of bar m - 1, the counterpart of the index + 1 in TimeAtX.
        const int x = m_pXAxis->LinearValueToPixel(m - 1);
        if (k % 2 == 1) {
            if (!past)
                DrawDottedLine(pDC, x, m_rcPlot.top, m_rcVolAxis.bottom, 3, FALSE, ChartColor(CLR_AXIS_LINE));
        } else if (m < T - 5 && k > 0) {
            // The end of the first session and the start of the second share one place on the
            // axis. The label shows the later one: with sessions ending 11:30 and resuming 13:00
            // it reads 13:00.
            time32_t shown = t;
            if (segments > 1 && t == hours->tTimes[0][1])
                shown = hours->tTimes[1][0];
            const std::string label = TimeText(shown, "%H:%M");
            const int width = pDC->GetTextExtent(label).cx;
            // The label stands left of its line and needs more than 8 pixels after the last one;
            // lastRight moves only when a label was written.
            if (x - width > lastRight + 8) {
                textAt(x - 1 - width, label);
                lastRight = x;
            }
            if (!past) {
                pDC->MoveTo(x, m_rcPlot.top);
                pDC->LineTo(x, m_rcVolAxis.bottom);
            }
        }
        int next = m + 30;
        const int minute = ClockMinute(t);
        // Brings the marks onto clock half-hours: an opening at 9:15 shortens the first step to 15
        // minutes, giving 9:30, and from there the steps are 30 again.
        if (next >= 30 && minute != 0 && minute != 30)
            next -= minute < 30 ? minute : minute - 30;
        m = next;
        t = MinuteIndexToTime(*m_spStk, m, false);
    }
    const std::string closing = TimeText(MinuteIndexToTime(*m_spStk, T, false), "%H:%M");
    const int x = m_pXAxis->LinearValueToPixel(T);
    const int width = pDC->GetTextExtent(closing).cx;
    // The closing time is written if more than 5 pixels remain. Marks in the last 5 minutes were
    // skipped above to leave it room.
    if (x - 1 - width - lastRight > 5)
        textAt(x - 1 - width, closing);
}

void CStkDynaChart::DrawPriceGrid(CDC* pDC, int k)
{
    const int half = m_nTitleHeight / 2;
    const float ref = m_fRefPrice;
    const double step = m_pYAxis->GetRangeSize() / k;
    // The price area is about twice as high as the volume area, so half steps give it 2k rows of
    // similar height.
    const double h = step / 2;
    std::string previous;
    const auto line = [&](double v, int entry, bool dotted) {
        const int y = m_pYAxis->ValueToPixel(v);
        if (dotted) {
            DrawDottedLine(pDC, m_rcPlot.left, y, m_rcPlot.right, 3, TRUE, ChartColor(CLR_AXIS_LINE));
        } else {
            pDC->MoveTo(m_rcPlot.left, y);
            pDC->LineTo(m_rcPlot.right, y);
        }
        const std::string price = PriceLabel(static_cast<float>(v));
        // When two lines drawn in succession round to the same price, the second gets no price
        // text; its percentage is still written.
        if (price != previous)
            Label(pDC, price, CRect(m_rcChart.left, y - half, m_rcXAxis.left - 2, y + half), kRightMiddle, ChartColor(entry));
        previous = price;
        Label(pDC, PercentText(static_cast<float>(v), ref), CRect(m_rcXAxis.right, y - half, m_rcChart.right - 3, y + half),
              kRightMiddle, ChartColor(entry));
    };
    // This axis need not be centred on the reference price, so the rows count up from its minimum
    // and the colour follows from comparing with the reference. The reference gets a solid line if
    // it lies inside the range.
    if (m_nAxisMode == 2) {
        for (int e = 1; e <= 2 * k; ++e) {
            const double v = m_pYAxis->GetMin() + e * h;
            line(v, v > ref ? CLR_UP_BAR : CLR_DOWN_BAR, true);
        }
        if (ref > m_pYAxis->GetMin() && ref < m_pYAxis->GetMax()) {
            const int y = m_pYAxis->ValueToPixel(ref);
            pDC->MoveTo(m_rcPlot.left, y);
            pDC->LineTo(m_rcPlot.right, y);
        }
        return;
    }
    // Works outwards from the reference price in pairs. With a range of 90 to 110 around 100 and k
    // of 4, h is 2.5: lines at 102.5 and 97.5, up to 110 above but ending at 92.5 below, because
    // the lower edge borders the volume area.
    for (int e = 0; e <= k; ++e) {
        if (e == 0) {
            line(ref, CLR_CHART_TEXT, false);
            continue;
        }
        line(ref + e * h, CLR_UP_BAR, true);
        if (e < k)
            line(ref - e * h, CLR_DOWN_BAR, true);
    }
}

void CStkDynaChart::DrawVolumeGrid(CDC* pDC, int k)
{
    const int half = m_nTitleHeight / 2;
    const double max = m_pVolAxis->GetMax();
    const double step = max / k;
    const COLORREF axisText = ChartColor(CLR_AXIS_TEXT);
    const bool futures = m_spStk && m_spStk->IsFuturesLike();
    // Runs from the top down and leaves out the bottom, which gets a solid line without a label
    // after the loop.
    for (int e = 0; e < k; ++e) {
        const double v = max - e * step;
        const int y = m_pVolAxis->ValueToPixel(v);
        DrawDottedLine(pDC, m_rcPlot.left, y, m_rcPlot.right, 3, TRUE, ChartColor(CLR_AXIS_LINE));
        const std::string volume = FormatStdString("%.0f", v);
        Label(pDC, volume, CRect(m_rcXAxis.right, y - half, m_rcChart.right - 3, y + half), kRightMiddle, axisText);
        const CRect left(m_rcChart.left, y - half, m_rcXAxis.left - 2, y + half);
        if (m_bRatioShown) {
            // The ratio scale is split into the same k rows, so one dotted line serves both sides:
            // limits 3 and 1 with k of 4 give 3, 2.5, 2 and 1.5. Without a ratio line the left
            // side repeats the volume.
            const double r = m_pRatioAxis->GetMax() - e * (m_pRatioAxis->GetMax() - m_pRatioAxis->GetMin()) / k;
            Label(pDC, FormatStdString(futures ? "%.0f" : "%.2f", r), left, kRightMiddle, m_pRatioSeries->m_crColor);
        } else {
            Label(pDC, volume, left, kRightMiddle, axisText);
        }
    }
    pDC->MoveTo(m_rcPlot.left, m_rcVolAxis.bottom);
    pDC->LineTo(m_rcPlot.right, m_rcVolAxis.bottom);
    const auto caption = [&](const CRect& strip, const char* text, COLORREF colour) {
        Label(pDC, text, CRect(strip.left, strip.bottom - 2 - m_nTitleHeight, strip.right, strip.bottom - 2),
              DT_CENTER | DT_BOTTOM, colour);
    };
    caption(m_rcVolAxis, m_spStk && m_spStk->IsIndex() ? "成交額" : "成交量", axisText);
    if (m_bRatioShown)
        caption(m_rcRatioAxis, futures ? "持倉量" : "量比", m_pRatioSeries->m_crColor);
}

void CStkDynaChart::DrawSubGrid(CDC* pDC, int k)
{
    const COLORREF colour = SeriesColor(0);
    const double max = m_pSubAxis->GetMax();
    const double step = (max - m_pSubAxis->GetMin()) / k;
    for (int e = 0; e < k; ++e) {
        const double v = max - e * step;
        int y = m_pSubAxis->ValueToPixel(v);
        DrawDottedLine(pDC, m_rcPlot.left, y, m_rcPlot.right, 3, TRUE, ChartColor(CLR_AXIS_LINE));
        const double a = std::fabs(v);
        const std::string text = FormatStdString(a >= 100 ? "%.0f" : a >= 10 ? "%.1f" : "%.2f", v);
        // The text box hangs down from its line; the labels below the top one move up 4 pixels,
        // while the top one stays inside the area.
        if (e > 0)
            y -= 4;
        Label(pDC, text, CRect(m_rcChart.left, y, m_rcXAxis.left - 2, y + m_nTitleHeight), kRightMiddle, colour);
        Label(pDC, text, CRect(m_rcXAxis.right, y, m_rcChart.right - 3, y + m_nTitleHeight), kRightMiddle, colour);
    }
    // Statistics captions apply to an index or a futures-like security; others keep the ordinary
    // caption even with m_bExtStats set.
    const bool feed = m_bExtStats && m_spStk && (m_spStk->IsIndex() || m_spStk->IsFuturesLike());
    const bool futures = m_spStk && m_spStk->IsFuturesLike();
    const char* caption = m_nSubKind == 1 ? "量比" : m_spStk && m_spStk->IsIndex() ? "漲跌家數" : "每筆均量";
    if (feed)
        caption = m_nSubKind == 1 ? (futures ? "口數" : "張數") : (futures ? "口/筆" : "張/筆");
    const int end = m_pSubAxis->m_nPixEnd;
    Label(pDC, caption, CRect(m_rcChart.left, end - m_nTitleHeight, m_rcXAxis.left - 2, end), DT_CENTER | DT_BOTTOM, colour);
}

void CStkDynaChart::DrawSeriesScaled(CDC* pDC, CChartSeries* pSeries)
{
    // A series with its own scale borrows the shared axis: the limits are set to the series' range
    // for the drawing and put back afterwards, so the later series and labels still see the common
    // range.
    CChartAxis* pAxis = pSeries->m_bOwnScale ? pSeries->m_pYAxis : nullptr;
    const double min = pAxis ? pAxis->m_dMin : 0;
    const double max = pAxis ? pAxis->m_dMax : 0;
    if (pAxis)
        pAxis->SetMinMax(pSeries->m_fMin, pSeries->m_fMax, FALSE);
    pSeries->Draw(pDC);
    if (pAxis)
        pAxis->SetMinMax(min, max, FALSE);
}

void CStkDynaChart::DrawData(CDC* pDC)
{
    const bool recall = GetViewDay().bRecall;
    const int lineWidth = GetOptionInt(EOption::DefaultLineWidth);
    const CStkHisData& bars = *m_pHisData;
    const bool index = m_spStk->IsIndex();
    // A recalled day gets plain one-colour volume bars, scaled here in the same units as the
    // volume axis; bars of next to no volume are skipped.
    if (recall) {
        CPen second(PS_SOLID, lineWidth, SeriesColor(1));
        CPen* pOld = pDC->SelectObject(&second);
        for (int i = 0; i < bars.GetCount(); ++i) {
            const float v = index ? bars[i].fAmount / 10000 : bars[i].fVolume;
            if (v <= 0.01f)
                continue;
            const int x = m_pXAxis->LinearValueToPixel(i);
            pDC->MoveTo(x, m_pVolAxis->m_nPixEnd);
            // Pixel rows grow downwards, so the larger value is the lower point and a bar beyond
            // the axis maximum stops at the top of the volume area.
            pDC->LineTo(x, std::max(m_pVolAxis->ValueToPixel(v), m_pVolAxis->m_nPixStart));
        }
        pDC->SelectObject(pOld);
    } else {
        m_pVolSeries->Draw(pDC);
    }
    if (m_bRatioShown)
        m_pRatioSeries->Draw(pDC);
    const bool hideAvg = IsOptionOn(EOption::TodayNoAverage) || (m_nPastDays > 0 && IsOptionOn(EOption::MultiDayNoAverage));
    // A series without a visible range has nothing to draw and is passed over.
    const auto visible = [](const CChartSeries* p) { return p->m_nFirstVisible >= 0 && p->m_nLastVisible >= p->m_nFirstVisible; };
    // The average line is found by its name. A series of that name on the sub axis is still drawn,
    // because the options concern the price area.
    if (hideAvg) {
        for (CChartSeries* pSeries : m_arrSeries)
            if (visible(pSeries) && (pSeries->m_strName != "AVGPrice" || pSeries->m_pYAxis == m_pSubAxis))
                DrawSeriesScaled(pDC, pSeries);
        if (m_bOverlayShown && m_pOverlaySeries)
            m_pOverlaySeries->Draw(pDC);
    } else {
        // The oscillator holds one price-scaled value per bar. A length other than the bar count
        // means it doesn't match these bars, and indexing it by bar would be wrong.
        if (m_nAxisMode != 2 && IsMarketIndex() && static_cast<int>(m_indexOsc.size()) == bars.GetCount()) {
            CPen up(PS_SOLID, lineWidth, ChartColor(CLR_UP_BAR));
            CPen down(PS_SOLID, lineWidth, ChartColor(CLR_DOWN_BAR));
            CPen* pOld = pDC->SelectObject(&up);
            // Bars grow from the reference price: with a reference of 8000, a value of 8010 rises
            // from the line and 7990 hangs below it. They are drawn ahead of the series so that
            // the lines stay visible on top.
            const int y0 = m_pYAxis->ValueToPixel(m_fRefPrice);
            for (int i = 0; i < bars.GetCount(); ++i) {
                const float o = m_indexOsc[static_cast<size_t>(i)];
                if (o == m_fRefPrice)
                    continue;
                pDC->SelectObject(o > m_fRefPrice ? &up : &down);
                const int x = m_pXAxis->LinearValueToPixel(i);
                pDC->MoveTo(x, y0);
                pDC->LineTo(x, m_pYAxis->ValueToPixel(o));
            }
            pDC->SelectObject(pOld);
        }
        for (CChartSeries* pSeries : m_arrSeries)
            if (visible(pSeries))
                DrawSeriesScaled(pDC, pSeries);
    }
    {
        // Confines the book, the distribution and the price lines to the price area, since their
        // levels can lie outside the axis range. The block must end before DrawPastVolumes, which
        // paints in the volume area. Printing goes without clipping.
        CClipScope clip(pDC, m_rcPricePlot, !m_pOwner->IsPrinting());
        if (m_bPriceVolOverlay && m_pPriceVol && m_pPriceVol->GetCount() > 0)
            DrawPriceVolume(pDC);
        if (m_bBookOverlay)
            DrawBook(pDC);
        if (IsOptionOn(EOption::LatestPriceLine) && bars.GetCount() > 0) {
            CPen dotted(PS_DOT, 1, ChartColor(CLR_OHLC_BAR));
            CPen* pOld = pDC->SelectObject(&dotted);
            const int y = m_pYAxis->ValueToPixel(bars.Last().fClose);
            pDC->MoveTo(m_pXAxis->m_nPixStart, y);
            pDC->LineTo(m_pXAxis->m_nPixEnd, y);
            pDC->SelectObject(pOld);
        }
        m_pPriceSeries->m_crColor = SeriesColor(0);
        // Today's price line follows the sideways bars so that they don't hide it.
        m_pPriceSeries->Draw(pDC);
        DrawPastDays(pDC);
    }
    if (m_nPastDays > 0)
        DrawPastVolumes(pDC);
}

void CStkDynaChart::DrawPriceVolume(CDC* pDC)
{
    const CPriceVolData& levels = *m_pPriceVol;
    if (levels.GetMaxVolume() <= 0)
        return;
    // The largest level fills half the time axis: a span of 400 pixels and a largest volume of
    // 1000 give 0.2 pixels per unit.
    const float s = static_cast<float>(m_pXAxis->GetPixelSpan() / 2) / levels.GetMaxVolume();
    if (!Above(s))
        return;
    CPen buy(PS_SOLID, 2, ChartColor(CLR_LIST_RISE));
    CPen sell(PS_SOLID, 2, ChartColor(CLR_LIST_FALL));
    CPen* pOld = pDC->SelectObject(&buy);
    const int x0 = m_pXAxis->m_nPixStart;
    for (int i = 0; i < levels.GetCount(); ++i) {
        const tagPRICE_LEVEL& level = levels[i];
        const int y = m_pYAxis->ValueToPixel(level.fPrice);
        // The sell part starts where the buy part ends, or at the left edge without one. At 0.2
        // pixels per unit, a level of 600 with 200 bought draws 40 pixels for buying and goes on
        // to pixel 120 for the rest.
        int xb = x0;
        if (Above(level.fBuyVolume)) {
            xb = x0 + static_cast<int>(level.fBuyVolume * s);
            pDC->SelectObject(&buy);
            pDC->MoveTo(xb, y);
            pDC->LineTo(x0, y);
        }
        if (Above(level.fVolume - level.fBuyVolume)) {
            pDC->SelectObject(&sell);
            pDC->MoveTo(xb, y);
            pDC->LineTo(x0 + static_cast<int>(level.fVolume * s), y);
        }
    }
    pDC->SelectObject(pOld);
}

// The book's volumes as bars leftwards from the time axis's right end; a market order at the
// best level is its own magenta bar, the second level continuing to its left.
void CStkDynaChart::DrawBook(CDC* pDC)
{
    const tagSTK_REPORT& q = Quote();
    // Five is both the fallback without a market and the size of the arrays below.
    const int levels = std::min(m_pMarket ? m_pMarket->GetEntrustDepth() : 5, 5);
    const int shallow = std::min(levels, 3);
    struct tagSIDE {
        float price[5];
        float volume[5];
    };
    // The report keeps levels 1 to 3 and 4 to 5 in separate arrays; joining them lets the loops
    // use one index.
    const tagSIDE bid{{q.fBuyPrice[0], q.fBuyPrice[1], q.fBuyPrice[2], q.fBuyPrice45[0], q.fBuyPrice45[1]},
                      {q.fBuyVolume[0], q.fBuyVolume[1], q.fBuyVolume[2], q.fBuyVolume45[0], q.fBuyVolume45[1]}};
    const tagSIDE ask{{q.fSellPrice[0], q.fSellPrice[1], q.fSellPrice[2], q.fSellPrice45[0], q.fSellPrice45[1]},
                      {q.fSellVolume[0], q.fSellVolume[1], q.fSellVolume[2], q.fSellVolume45[0], q.fSellVolume45[1]}};
    const bool marketBid = IsMarketBid(bid.price[0]);
    const bool marketAsk = IsMarketAsk(ask.price[0]);
    float m = 0.0f;
    // A market order and the second level are drawn end to end, so their sum counts as one bar
    // when the longest is sought.
    if (marketBid)
        m = bid.volume[0] + bid.volume[1];
    if (marketAsk)
        m = std::max(m, ask.volume[0] + ask.volume[1]);
    for (int j = 0; j < levels; ++j)
        if (j < shallow || levels > 3)
            m = std::max({m, bid.volume[j], ask.volume[j]});
    if (m < 1)
        return;
    // The longest bar takes a quarter of the axis less 3 pixels: a span of 403 and a largest
    // volume of 500 give 100 pixels, or 0.2 per unit.
    const float s = static_cast<float>((m_pXAxis->GetPixelSpan() - 3) / 4) / m;
    if (!Above(s))
        return;
    CPen bidPen(PS_SOLID, 2, ChartColor(CLR_LIST_RISE));
    CPen askPen(PS_SOLID, 2, ChartColor(CLR_LIST_FALL));
    CPen marketPen(PS_SOLID, 2, kMarketOrderColor);
    CPen* pOld = pDC->SelectObject(&bidPen);
    const int xr = m_pXAxis->m_nPixEnd;
    int marketEnd[2] = {xr, xr};
    const auto bar = [&](const tagSIDE& side, int j, bool market, CPen& pen, int& end) {
        float price = side.price[j];
        // A market order's price is a marker far outside the axis, so its bar goes to the height
        // of the second level, or of the last price if that level is empty.
        if (market && j == 0)
            price = side.price[1] > 0 ? side.price[1] : q.fLast;
        const int y = m_pYAxis->ValueToPixel(price);
        const int x = static_cast<int>(static_cast<float>(xr) - side.volume[j] * s);
        if (market && j == 0) {
            pDC->SelectObject(&marketPen);
            pDC->MoveTo(xr, y);
            pDC->LineTo(x, y);
            end = x;
        } else if (market && j == 1) {
            pDC->SelectObject(&pen);
            pDC->MoveTo(end, y);
            // Here x - xr is the negative length of this bar, added to where the market bar
            // stopped. With xr at 400, 300 market units at 0.2 end at 340, and 100 units at the
            // second level continue to 320.
            pDC->LineTo(end + x - xr, y);
        } else {
            pDC->SelectObject(&pen);
            pDC->MoveTo(xr, y);
            pDC->LineTo(x, y);
        }
    };
    // Level 0 has to come before level 1, which reads the end position it leaves behind. Bid and
    // ask keep separate ends.
    for (int j = 0; j < levels; ++j) {
        bar(bid, j, marketBid, bidPen, marketEnd[0]);
        bar(ask, j, marketAsk, askPen, marketEnd[1]);
    }
    pDC->SelectObject(pOld);
}

void CStkDynaChart::DrawPastDays(CDC* pDC)
{
    if (m_nPastDays <= 0)
        return;
    const int lineWidth = GetOptionInt(EOption::DefaultLineWidth);
    CPen price(PS_SOLID, lineWidth, SeriesColor(0));
    CPen second(PS_SOLID, lineWidth, SeriesColor(1));
    CPen* pOld = pDC->SelectObject(&price);
    const bool hideAvg = IsOptionOn(EOption::MultiDayNoAverage);
    const double units = PastWidthUnits();
    double acc = 0.0;
    for (int d = std::min(m_nPastDays, kMaxPastDays) - 1; d >= 0; --d) {
        // A day's width is its share of the units that RecalcLayout used, so the last day ends
        // where today's axis begins.
        const double w = m_rcXAxis.Width() * PastDayUnits(d) / units;
        const CStkHisData* pDay = GetPastDay(d);
        if (pDay && pDay->GetCount() > 0) {
            const int n = pDay->GetCount();
            const double step = w / n;
            // Half a step puts each point in the middle of its slot: a day 240 pixels wide with
            // 120 bars has a step of 2 and starts 1 pixel in. TimeAtX uses the same offset to find
            // the bar under the mouse.
            const double x0 = std::trunc(m_rcXAxis.left + acc + step / 2);
            const auto xAt = [&](int i) { return static_cast<int>(x0 + i * step); };
            pDC->SelectObject(&price);
            pDC->MoveTo(xAt(0), m_pYAxis->ValueToPixel((*pDay)[0].fClose));
            for (int i = 1; i < n; ++i)
                pDC->LineTo(xAt(i), m_pYAxis->ValueToPixel((*pDay)[i].fClose));
            const std::vector<float>& avg = m_dayAvg[static_cast<size_t>(d)];
            // The average is indexed by bar, so it is drawn only if it has exactly one value per
            // bar.
            if (!hideAvg && static_cast<int>(avg.size()) == n) {
                pDC->SelectObject(&second);
                pDC->MoveTo(xAt(0), m_pYAxis->ValueToPixel(avg[0]));
                for (int i = 1; i < n; ++i)
                    pDC->LineTo(xAt(i), m_pYAxis->ValueToPixel(avg[static_cast<size_t>(i)]));
            }
        }
        // Advances for an empty day too, which leaves a gap of one trading day.
        acc += w;
    }
    pDC->SelectObject(pOld);
}

void CStkDynaChart::DrawPastVolumes(CDC* pDC)
{
    CPen up(PS_SOLID, 1, ChartColor(CLR_UP_BAR));
    CPen down(PS_SOLID, 1, ChartColor(CLR_DOWN_BAR));
    CPen second(PS_SOLID, GetOptionInt(EOption::DefaultLineWidth), SeriesColor(1));
    CPen* pOld = pDC->SelectObject(&second);
    const int colours = GetOptionInt(EOption::IntradayVolumeColors);
    const bool index = m_spStk->IsIndex();
    const double units = PastWidthUnits();
    double acc = 0.0;
    for (int d = std::min(m_nPastDays, kMaxPastDays) - 1; d >= 0; --d) {
        const double w = m_rcXAxis.Width() * PastDayUnits(d) / units;
        const CStkHisData* pDay = GetPastDay(d);
        const int n = pDay ? pDay->GetCount() : 0;
        const double step = n > 0 ? w / n : 0.0;
        const double x0 = std::trunc(m_rcXAxis.left + acc + step / 2);
        // Starts each day anew, so a flat first bar under the carry-over rule gets the rising
        // colour.
        CPen* pLast = &up;
        for (int i = 0; i < n; ++i) {
            const tagHISDATA& bar = (*pDay)[i];
            // The first bar has no earlier close within its day and is compared with its own open.
            const float before = i == 0 ? bar.fOpen : (*pDay)[i - 1].fClose;
            CPen* pPen = &second;
            if (colours > 0) {
                // A rise or fall against the close before picks the pen. An unchanged close takes
                // the second series colour with option value 2, and otherwise repeats the pen of
                // the bar before. Option value 0 skips this and uses one colour throughout.
                pPen = before < bar.fClose ? &up : before > bar.fClose ? &down : colours == 2 ? &second : pLast;
                pLast = pPen;
            }
            pDC->SelectObject(pPen);
            const int x = static_cast<int>(x0 + i * step);
            const float v = index ? bar.fAmount / 10000 : bar.fVolume;
            pDC->MoveTo(x, m_pVolAxis->m_nPixEnd);
            pDC->LineTo(x, std::max(m_pVolAxis->ValueToPixel(v), m_pVolAxis->m_nPixStart));
        }
        acc += w;
    }
    pDC->SelectObject(pOld);
}

void CStkDynaChart::DrawHighlight(CDC* pDC)
{
    const int hw = m_pPriceSeries->m_nHalfWidth;
    // Widened by half a bar and one pixel on both sides, so that the first and last selected bars
    // lie wholly inside, even when they are the same bar.
    const CRect rc(m_pXAxis->LinearValueToPixel(m_nHiFrom) - hw - 1, m_rcPlot.top,
                   m_pXAxis->LinearValueToPixel(m_nHiTo) + hw + 1, m_rcPlot.bottom);
    CPen pen(PS_SOLID, 1, ChartColor(CLR_HIGHLIGHT_BACK));
    CBrush brush(ChartColor(CLR_HIGHLIGHT_BACK));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    // XOR mixes the colour with what is already painted, so the curves still show through the
    // filled box. The mode applies to outline and fill alike and must be reset before anything
    // else is drawn.
    const int oldRop = pDC->SetROP2(R2_XORPEN);
    pDC->Rectangle(&rc);
    pDC->SetROP2(oldRop);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

// ---- title

std::string CStkDynaChart::SubTitleValue()
{
    // No sub series was built, or the index no longer fits the list; the title then shows its
    // label without a value.
    if (m_nSubFirstSeries < 0 || m_nSubFirstSeries >= static_cast<int>(m_arrSeries.size()))
        return std::string();
    const bool feedShown = m_bExtStats && (m_spStk->IsIndex() || m_spStk->IsFuturesLike());
    const std::string code = m_pMarket ? m_pMarket->GetMarketCode() : std::string();
    if (feedShown && (m_nSubKind == 1 || (m_nSubKind == 3 && code == "TW"))) {
        const tagFEED feed = GetFeed();
        if (feed.nCount <= 0)
            return std::string();
        const int b = std::clamp(m_nTitleBar, 0, m_pHisData->GetCount() - 1);
        // For one market code the bar's own time is looked up in the feed; for others the record
        // one past the bar number supplies the time, limited to the last record.
        time32_t t = code == "TF" ? (*m_pHisData)[b].time : feed.pRecords[std::min(b + 1, feed.nCount - 1)].time;
        // Records without a time are passed over backwards until one has a time or the first is
        // reached.
        for (int r = std::min(b + 1, feed.nCount - 1); t < 1 && r > 0; --r)
            t = feed.pRecords[r - 1].time;
        int used = feed.nCount - 1;
        // Takes the first record at or after that time, or the last one if none is that late. An
        // untimed result steps back by one.
        for (int r = 0; r < feed.nCount; ++r)
            if (feed.pRecords[r].time >= t) {
                used = r;
                break;
            }
        if (feed.pRecords[used].time == 0 && used > 0)
            --used;
        float v[7] = {};
        for (int f = 1; f <= 6; ++f)
            v[f] = feed.pRecords[used].fValue[f - 1];
        // Turns running totals into a rate: the record before is subtracted and the result divided
        // by the minutes between. A third field going from 600 to 900 in 3 minutes gives 100. A
        // gap of zero or less leaves the plain difference.
        if (feed.nCount > 1 && used > 0 && (m_spStk->IsFuturesLike() || b > 0)) {
            const tagENTRUST& before = feed.pRecords[used - 1];
            const int minutes = TimeToMinuteIndex(m_pMarket, feed.pRecords[used].time, false) -
                                TimeToMinuteIndex(m_pMarket, before.time, false);
            for (int f = 1; f <= 6; ++f) {
                v[f] -= before.fValue[f - 1];
                if (minutes > 0)
                    v[f] /= static_cast<float>(minutes);
            }
        }
        // Dividing both fields by the same minutes cancels out here, so the ratio doesn't depend
        // on the gap; a sixth field of zero gives 0.
        const double ratio = Above(v[6]) ? v[3] / v[6] : 0.0;
        return FormatDoubleDec(m_nSubKind == 1 ? v[3] : ratio, 2);
    }
    CChartSeries& series = *m_arrSeries[static_cast<size_t>(m_nSubFirstSeries)];
    // The title bar may lie beyond the last bar this series has, and its last value is then shown.
    const int b = std::min(m_nTitleBar, series.m_nLastVisible);
    return series.TitleText(b);
}

void CStkDynaChart::DrawTitle(CDC* pDC)
{
    if (!m_spStk)
        return;
    // What the title retakes changes before it paints, so that a second paint is the same.
    const bool recall = GetViewDay().bRecall;
    const std::string code = m_pMarket ? m_pMarket->GetMarketCode() : std::string();
    // Limits may have been zero when SetStock copied them, so they are fetched again until an
    // upper limit is present. A recalled day is left out because the report isn't that day's.
    if (!recall && !m_spStk->IsIndex() && !Above(m_fLimitUp)) {
        m_fLimitUp = m_spStk->GetReport().fLimitUp;
        m_fLimitDown = m_spStk->GetReport().fLimitDown;
    }
    if (m_bExtStats && code == "SF")
        m_bExtStats = FALSE;
    // A negative m_nTitleBar means no bar is chosen yet. The owner's cursor supplies one, and if
    // that is negative too the last bar is used.
    if (m_pHisData && m_pHisData->GetCount() > 0 && m_nTitleBar < 0)
        m_nTitleBar = code == "TF" ? m_pHisData->GetCount() - 1 : m_pOwner->GetIntradayCursor();
    if (m_pHisData && m_nTitleBar < 0)
        m_nTitleBar = m_pHisData->GetCount() - 1;

    pDC->FillSolidRect(&m_rcTitle, ChartColor(CLR_CHART_BACK));
    CRect box(m_rcTitle.left + 2, m_rcTitle.top + 1, m_rcTitle.right, m_rcTitle.bottom);
    // Writes an item and moves the left edge by its width, so the order of the calls is the order
    // on screen.
    const auto item = [&](const std::string& text, COLORREF colour) {
        box.left += WriteChartText(pDC, text, box, DT_LEFT | DT_TOP, colour, &m_title);
    };
    // The replay says so; its training form names no security.
    const std::string name = std::string(m_pOwner->IsTimeTunnelOn() ? kReplayTitle : "") +
                             (m_pOwner->HidesIdentity() ? std::string(kHiddenName) : m_spStk->GetName());
    WriteChartText(pDC, name, box, DT_LEFT | DT_TOP, ChartColor(CLR_STK_NAME), &m_title);
    box.left += pDC->GetTextExtent(name + " ").cx;
    if (!m_pHisData || m_pHisData->GetCount() == 0)
        return;
    const tagSTK_REPORT& q = Quote();
    if (m_bOverlayShown && m_spOverlayStk) {
        std::string text = LoadResString(kOverlayTitle);
        ReplaceAllStd(text, m_spOverlayStk->GetName(), "%s");
        item(text, SeriesColor(2));
    }
    // The number includes today, so 4 earlier days are announced as 5. This text takes the place
    // of the recalled date or the last price and its change.
    if (m_nPastDays > 0)
        item(FormatStdString(LoadResString(kPastDaysTitle).c_str(), m_nPastDays + 1), SeriesColor(0));
    else if (recall && !m_pOwner->HidesDates())
        item(TimeText(m_tTo, LoadResString(kRecallDayTitle).c_str()), SeriesColor(0));
    else
        item(m_spStk->FormatPrice(q.fLast, 0) + " " + (q.fChange >= 0 ? "+" : "") + m_spStk->FormatPrice(q.fChange, 0) + " ",
             ChartColor(ChangeColor(q.fChange)));
    const bool hideAvg = IsOptionOn(EOption::TodayNoAverage) || (m_nPastDays > 0 && IsOptionOn(EOption::MultiDayNoAverage));
    const std::string& stkName = m_spStk->GetName();
    // Under these market codes a name with this character after its first byte gets no average
    // item. The search starts at 1, so a name that begins with it doesn't count.
    const bool spot = (code == "TF" || code == "SF" || code == "tf" || code == "sf") &&
                      stkName.size() > 1 && stkName.find("現", 1) != std::string::npos;
    if (!hideAvg && !spot) {
        item("均價線:", SeriesColor(1));
        if (Above(m_fLastAvgPrice)) {
            const std::string format = m_spStk->GetPriceFormat();
            // An average seldom falls on a whole number, so a security quoted without decimals
            // still shows it with two.
            item(format == "%.0f" ? FormatStdString("%.2f", m_fLastAvgPrice) : m_spStk->FormatPrice(m_fLastAvgPrice, 0),
                 ChartColor(ChangeColor(static_cast<float>(m_nAvgTrend))));
        }
        box.left += 3;
    }
    if (!hideAvg && m_pFormula)
        item(m_pFormula->m_strName + " ", SeriesColor(0));
    if (!recall && !m_spStk->IsIndex()) {
        if (m_fLimitUp > 0)
            item("漲停:" + m_spStk->FormatPrice(m_fLimitUp, 0) + " ", ChartColor(CLR_UP_BAR));
        if (m_fLimitDown > 0)
            item("跌停:" + m_spStk->FormatPrice(m_fLimitDown, 0) + " ", ChartColor(CLR_DOWN_BAR));
        const float capital = m_spStk->GetCapital(true);
        // Converts from units of 10000 to units of 100000000: a capital of 250000 is shown as
        // 25.00.
        if (capital > 1)
            item(FormatStdString("資本額:%.2f億元 ", capital * 10000 / 100000000), ChartColor(CLR_LIST_FLAT));
    }
    if (m_nSubKind > 0 || m_bExtStats) {
        const bool index = m_spStk->IsIndex();
        const bool futures = m_spStk->IsFuturesLike();
        std::string label = "量比:";
        if (m_nSubKind == 3) {
            // The label has to match what SubTitleValue returns for the same mix of sub kind,
            // statistics flag and market. Some statistics cases leave it empty, and the value then
            // stands alone.
            if (IsMarketIndex())
                label = !m_bExtStats || code == "TW" ? "成交每筆均量:" : "";
            else if (m_bExtStats)
                label = index ? "" : "成交每筆均量:";
            else
                label = index ? "漲跌家數:" : "成交每筆均量:";
        } else if (m_bExtStats && (futures || IsMarketIndex())) {
            label = futures ? "成交口數:" : "成交張數:";
        }
        item(label + SubTitleValue(), SeriesColor(0));
        // For breadth the sub area holds three series in a row, the second rising and the third
        // falling issues. The bound makes sure both exist before they are read.
        if (index && !IsMarketIndex() && m_nSubKind == 3 && m_nSubFirstSeries >= 0 &&
            m_nSubFirstSeries + 2 < static_cast<int>(m_arrSeries.size())) {
            CChartSeries& up = *m_arrSeries[static_cast<size_t>(m_nSubFirstSeries + 1)];
            CChartSeries& down = *m_arrSeries[static_cast<size_t>(m_nSubFirstSeries + 2)];
            item("上漲:" + up.TitleText(m_nTitleBar), up.m_crColor);
            item("下跌:" + down.TitleText(m_nTitleBar), down.m_crColor);
        }
    }
}
