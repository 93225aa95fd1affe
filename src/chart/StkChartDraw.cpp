// Layout and painting of CStkChart.
#include "BaseObject/StkHisData.h"
#include "chart/CandleSeries.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chart/ChartLogo.h"
#include "chart/ChartOwner.h"
#include "chart/ChartPaintTools.h"
#include "chart/ChartRangeLayer.h"
#include "chart/StkChart.h"
#include "chart/StkMainChart.h"
#include "foundation/DrawHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "formulas/Formula.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DC.h"
#include "platform/res/ResString.h"
#include "settings/ColorEntries.h"
#include "settings/OptionSlots.h"

namespace {

constexpr UINT kFormulaFailed = 64842;   // "%s指標"
constexpr UINT kFirstFormulaError = 64100;  // + the error code
constexpr const char* kFormulaRemoved = "指標已從系統中移除";

}  // namespace

// Cuts the chart rectangle into strips and hands them to the axes, which need the new rectangles
// before anything is painted. For a chart of 0, 0, 400, 300 with title 20, y axis 50 and time axis
// 15, the plot is 0, 20, 350, 284, the y axis 350, 0, 400, 285 and the time axis 0, 285, 350, 299.
// Without a time axis the plot ends at 299 and the y axis at 300.
void CStkChart::LayoutStrips()
{
    const CRect& rc = m_rcChart;
    const int h = m_nTitleHeight;
    const int w = m_nYAxisWidth;
    const int x = m_nXAxisHeight;
    if (m_bHasXAxis) {
        m_rcPlot.SetRect(rc.left, rc.top + h, rc.right - w, rc.bottom - x - 1);
        m_rcYAxis.SetRect(rc.right - w, rc.top, rc.right, rc.bottom - x);
        m_rcXAxis.SetRect(rc.left, rc.bottom - x, rc.right - w, rc.bottom - 1);
        if (m_pXAxis) {
            m_pXAxis->SetRect(m_rcXAxis.left, m_rcXAxis.top, m_rcXAxis.right, m_rcXAxis.bottom);
            m_pXAxis->m_rcPlot = m_rcPlot;
        }
    } else {
        m_rcPlot.SetRect(rc.left, rc.top + h, rc.right - w, rc.bottom - 1);
        m_rcYAxis.SetRect(rc.right - w, rc.top, rc.right, rc.bottom);
    }
    // The y-axis strip starts at the chart's top, not the plot's, so its inset has to include the
    // title height: 22 for a title of 20.
    m_pYAxis->SetInsets(h + 2, m_nLabelInset);
    m_pYAxis->SetRect(m_rcYAxis.left, m_rcYAxis.top, m_rcYAxis.right, m_rcYAxis.bottom);
    m_pYAxis->m_rcPlot = m_rcPlot;
    m_rcTitle.SetRect(rc.left + 1, rc.top + 1, rc.right - w - 1, rc.top + h - 1);
}

void CStkChart::RecalcLayout()
{
    LayoutStrips();
}

std::string CStkChart::GetGroupMessage() const
{
    // A main chart may stand without formulas, so an empty group list gives a message on other
    // charts alone.
    if (m_groups.empty())
        return m_bMain ? std::string() : kFormulaRemoved;
    // The first group speaks for the chart; an error in a later group gives no message.
    const CSeriesGroup& first = *m_groups.front();
    if (!first.m_pFormula)
        return kFormulaRemoved;
    if (first.m_nError == 0)
        return {};
    std::string text = LoadResString(kFormulaFailed);
    ReplaceAllStd(text, first.m_pFormula->m_strName, "%s");
    return text + LoadResString(kFirstFormulaError + first.m_nError);
}

void CStkChart::DrawMessage(CDC* pDC, const std::string& text, const CRect& area, UINT format)
{
    pDC->SetTextColor(ChartColor(CLR_CHART_TEXT));
    // Format 0 means one line centred on the area by its measured size: a text 100 wide around x
    // 200 starts at 150. With other formats DrawText gets a copy, as it may change the rectangle.
    if (format != 0) {
        CRect rc = area;
        pDC->DrawText(text, &rc, format);
        return;
    }
    const CSize size = pDC->GetTextExtent(text);
    const CPoint centre = area.CenterPoint();
    pDC->TextOut(centre.x - size.cx / 2, centre.y - size.cy / 2, text);
}

void CStkChart::DrawGroups(CDC* pDC)
{
    const std::string message = GetGroupMessage();
    // A message replaces the series of all groups, including those that ran well.
    if (!message.empty()) {
        DrawMessage(pDC, message, m_rcPlot, 0);
        return;
    }
    if (m_rcPlot.Height() <= 0)
        return;
    for (auto& group : m_groups)
        group->DrawSeries(pDC);
}

void CStkChart::DrawDrawings(CDC* pDC)
{
    if (m_pDrawLayer && m_rcPlot.Height() > 0)
        m_pDrawLayer->Paint(pDC, *this);
}

// The linked main chart's range boxes, when they show on every chart.
void CStkChart::DrawLinkedRange(CDC* pDC)
{
    // The cast gives null both without a linked chart and for one that is not a main chart, so a
    // single test covers the two cases.
    const auto* pMain = dynamic_cast<const CStkMainChart*>(m_pLinked);
    const CChartRangeLayer* pRange = pMain ? pMain->GetShownRange() : nullptr;
    if (pRange && pRange->GetMode() == CChartRangeLayer::kModeEveryChart && m_pXAxis)
        pRange->Draw(pDC, m_rcPlot, m_pXAxis);
}

// The main chart's candles behind this chart's series, on axes over the plot.
void CStkChart::DrawLinkedCandles(CDC* pDC)
{
    const auto* pMain = dynamic_cast<const CStkMainChart*>(m_pLinked);
    CStkHisData* pHisData = LinkedHisData();
    if (!pMain || !pHisData)
        return;
    const CCandleSeries& linked = *pMain->m_pCandles;
    // The main chart's candles are tied to its own plot, so temporary axes are built over this
    // one. The time axis copies the insets and range of m_pXAxis, which must be set, to put the
    // candles on the same bars as the series.
    CChartAxis times;
    times.SetKind(AXIS_INDEX);
    times.SetInsets(m_pXAxis->m_nInsetStart, m_pXAxis->m_nInsetEnd);
    times.SetRect(m_rcPlot.left, m_rcPlot.top, m_rcPlot.right, m_rcPlot.bottom);
    times.SetMinMax(m_pXAxis->GetMin(), m_pXAxis->GetMax(), TRUE);
    CChartAxis prices;
    prices.SetKind(AXIS_RIGHT);
    prices.m_bReversed = m_pYAxis->m_bReversed;
    prices.SetInsets(m_pYAxis->m_nInsetStart, m_pYAxis->m_nInsetEnd);
    prices.SetRect(m_rcPlot.left, m_rcPlot.top, m_rcPlot.right, m_rcPlot.bottom);
    // The price range is that of the main chart's visible candles, so this chart's own scale has
    // no effect on them.
    prices.SetMinMax(linked.m_fVisLow, linked.m_fVisHigh, TRUE);
    // The series points at the two local axes, so it must not outlive this call.
    CCandleSeries candles;
    candles.SetXAxis(&times);
    candles.SetYAxis(&prices);
    candles.SetHisData(pHisData);
    candles.SetStock(linked.m_spStk ? linked.m_spStk : m_spStk);
    candles.SetVisibleRange(linked.m_nFirstVisible, linked.m_nLastVisible);
    candles.Draw(pDC);
}

void CStkChart::DrawSelectionFrame(CDC* pDC)
{
    // An unselected chart gets the frame in the background colour, which lets SetSelected wipe it
    // without repainting the chart.
    CPen pen(PS_SOLID, 1, ChartColor(m_bSelected ? CLR_AXIS_LINE : CLR_CHART_BACK));
    CPen* pOldPen = pDC->SelectObject(&pen);
    DrawRectFrame(pDC, m_rcYAxis.left + 1, m_rcChart.top + 1, m_rcYAxis.right - 2, m_rcChart.bottom - 2, FALSE);
    // The old pen goes back before the local one is destroyed; a GDI object must not be deleted
    // while selected.
    pDC->SelectObject(pOldPen);
}

void CStkChart::SetSelected(CDC* pDC, BOOL bSelected)
{
    m_bSelected = bSelected;
    DrawSelectionFrame(pDC);
}

void CStkChart::Draw(CDC* pDC)
{
    if (m_pOwner->IsBrowseMode() || m_rcChart.Height() < 1)
        return;
    CChartPaintTools tools(pDC);
    // Later steps paint over earlier ones, so the order is the layering: background, range boxes,
    // grid, linked candles, series, drawings, then axis, title and border.
    pDC->FillSolidRect(&m_rcChart, ChartColor(CLR_CHART_BACK));
    pDC->MoveTo(m_rcYAxis.left, m_rcChart.top);
    pDC->LineTo(m_rcYAxis.left, m_rcChart.bottom);
    DrawLinkedRange(pDC);
    if (m_bGridH || m_bGridV)
        m_pYAxis->Draw(pDC, m_bHideYLabels, TRUE);
    if (m_bShowCloseBox)
        DrawPlusMinusBox(pDC, m_rcYAxis.right - 11, m_rcYAxis.top + 2, m_rcYAxis.right - 2, m_rcYAxis.top + 11, FALSE,
                         TRUE);
    if (IsOptionOn(EOption::GridLinesV) && m_pXAxis) {
        for (int i = 0; i < m_pXAxis->m_nGridCount; ++i)
            DrawDottedLine(pDC, m_pXAxis->m_arrGridX[i], m_rcPlot.top, m_rcPlot.bottom, 4, FALSE,
                           ChartColor(CLR_AXIS_LINE));
    }
    if (m_bOverlayCandles)
        DrawLinkedCandles(pDC);
    DrawGroups(pDC);
    DrawDrawings(pDC);
    tools.SelectLinePen();
    // The y axis is painted a second time after the series and drawings, so this pass lies on top
    // of them.
    m_pYAxis->Draw(pDC, m_bHideYLabels, FALSE);
    if (m_bSelected)
        DrawSelectionFrame(pDC);
    // The title fills its strip with the background first, which covers anything the series
    // painted there.
    DrawTitle(pDC);
    DrawRectFrame(pDC, m_rcChart.left, m_rcChart.top, m_rcChart.right, m_rcChart.bottom, FALSE);
}

void CStkChart::DrawLogo(CDC* pDC)
{
    const CBitmap* pLogo = GetChartLogo();
    BITMAP info{};
    if (!pLogo || !pLogo->GetBitmap(&info))
        return;
    CDC memDC;
    memDC.CreateCompatibleDC(pDC);
    // A bitmap can be selected into one device context at a time, so it is released again below
    // before memDC goes.
    CBitmap* pOld = memDC.SelectObject(const_cast<CBitmap*>(pLogo));
    // The logo's right edge meets the y-axis strip: with the strip at 350 and a logo 40 wide it
    // starts at 310.
    pDC->BitBlt(m_rcYAxis.left - info.bmWidth, m_rcPlot.top + 1, info.bmWidth, info.bmHeight, &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOld);
}

// The small box at the right end of the title strip.
void CStkChart::DrawTitleBox(CDC* pDC)
{
    // The box is 13 by 11 pixels, placed from the right of the y-axis strip: with that at 400 it
    // spans 372 to 385. The two lines below run 5 pixels inside its right and bottom edges.
    m_rcBox.SetRect(m_rcYAxis.right - 28, m_rcChart.top + 1, m_rcYAxis.right - 15, m_rcChart.top + 12);
    pDC->Rectangle(&m_rcBox);
    pDC->MoveTo(m_rcBox.right - 5, m_rcBox.top);
    pDC->LineTo(m_rcBox.right - 5, m_rcBox.bottom);
    pDC->MoveTo(m_rcBox.left, m_rcBox.bottom - 5);
    pDC->LineTo(m_rcBox.right - 5, m_rcBox.bottom - 5);
}
