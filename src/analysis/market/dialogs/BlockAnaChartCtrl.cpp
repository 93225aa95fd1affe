/*
 * Draws two histograms of one column's values against a shared vertical axis and moves an
 * inverting line to the value of a chosen security. Painting measures the labels to find the plot
 * rectangle, draws frame, axes and histograms into it, and puts the line back last. SelectStock
 * draws straight on the window outside painting, so it relies on the plot rectangle the last paint
 * left, or works it out itself before the first one. A value becomes a bin in BinOf and a pixel
 * row in BinRow; histograms and line both go through BinRow, which keeps them aligned.
 */
#include "analysis/market/dialogs/BlockAnaChartCtrl.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "analysis/market/dialogs/BlockAnaManage.h"
#include "chart/KMemDC.h"
#include "foundation/DrawHelpers.h"
#include "foundation/ProgramObject.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/SysColor.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/ClientDC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiMessageMap.h"

BEGIN_MESSAGE_MAP(CBlockAnaChartCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

constexpr int kLabelGap = 6;   // between the widest value label and the plot
constexpr int kLabelEnd = 3;   // right end of a value label left of the plot
constexpr int kDotStep = 4;
constexpr int kValueSteps = 10;
constexpr int kCountSteps = 4;
constexpr COLORREF kBlack = 0x000000;

// The bin of a value, 0 to 99; every value is in bin 0 when the values do not spread.
int BinOf(const tagBLKANA_DISTRIBUTION& d, float value)
{
    // With fMin 10 and fStep 0.5, the value 12.3 gives 4.6 and so bin 4. A value a full 100 steps
    // above fMin would give 100, which the clamp puts into bin 99. The test also keeps a zero step
    // out of the division.
    if (d.fStep <= 0) return 0;
    return std::clamp(static_cast<int>((value - d.fMin) / d.fStep), 0, kBlockAnaBins - 1);
}

std::string CountText(const char* format, double count)
{
    char text[32];
    std::snprintf(text, sizeof text, format, count);
    return text;
}

// Selects the parent's font into the context for as long as it lives.
void SelectParentFont(CDC& dc, const CWnd& wnd)
{
    // Without a parent, or with a parent that has no font, the context keeps the font it has. Both
    // callers bracket this with SaveDC and RestoreDC.
    if (CWnd* parent = wnd.GetParent(); parent && parent->GetFont()) dc.SelectObject(parent->GetFont());
}

}  // namespace

// Counts bands upwards from the middle of the lowest one. With top 20 and bottom 222 a band is 2
// rows high, so bin 0 lies on row 221 and bin 99 on 221 - 198 = 23.
int CBlockAnaChartCtrl::BinRow(int bin) const
{
    const float band = static_cast<float>(m_rcPlot.bottom - m_rcPlot.top) / kBandCount;
    const int row = static_cast<int>(static_cast<float>(static_cast<int>(static_cast<float>(m_rcPlot.bottom) - band / 2)) -
                                     static_cast<float>(bin) * band);
    // In a plot of fewer than about 70 rows the top bins' rows would fall above it.
    return std::max(row, m_rcPlot.top);
}

void CBlockAnaChartCtrl::SelectStock(int index)
{
    const CBlockAnaManage* manage = CProgramObject<CBlockAnaManage>::Get();
    if (!manage || index < 0 || index >= static_cast<int>(manage->GetBlockStocks().size())) return;
    if (m_rcClient.IsRectEmpty()) {
        CClientDC dc(this);
        CalcPlotRect(dc, *manage);
    }
    // This has to come before m_nMarker changes, because that field is the only record of the row
    // the old line is on.
    if (m_nMarker > 0) DrawMarker();  // away from the old value
    const float value = manage->GetBlockStocks()[static_cast<size_t>(index)]->fValues[static_cast<size_t>(manage->m_nCurColumn)];
    if (value == kBlockAnaNoValue) {
        // The old line is already gone here; -1 tells the next call and Paint that there is none
        // to remove or redraw.
        m_nMarker = -1;
        return;
    }
    m_nMarker = BinRow(BinOf(manage->GetDistribution(), value));
    DrawMarker();
}

// A second call takes the line away only if m_nMarker and m_rcPlot are the same as in the first.
void CBlockAnaChartCtrl::DrawMarker()
{
    CClientDC dc(this);
    DrawXorLine(&dc, m_rcPlot.left, m_nMarker, m_rcPlot.right, m_nMarker, kMarkerColor, PS_SOLID, kMarkerWidth);
}

void CBlockAnaChartCtrl::OnPaint()
{
    CPaintDC dc(this);
    CKMemDC::Paint(&dc, [this](CDC* pDC) { Paint(*pDC); });
}

BOOL CBlockAnaChartCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;  // painting covers the whole area
}

void CBlockAnaChartCtrl::CalcPlotRect(CDC& dc, const CBlockAnaManage& manage)
{
    GetClientRect(&m_rcClient);
    const int saved = dc.SaveDC();
    SelectParentFont(dc, *this);
    const tagBLKANA_DISTRIBUTION& d = manage.GetDistribution();
    std::string largest, smallest;
    manage.FormatValue(largest, manage.m_nCurColumn, d.fMax);
    manage.FormatValue(smallest, manage.m_nCurColumn, d.fMin);
    const CSize large = dc.GetTextExtent(largest), small = dc.GetTextExtent(smallest);
    // One text row is kept free above and below the plot for the count labels. With labels 40 and
    // 28 wide, 12 high, and a client area of 300 by 200, the plot runs from (46, 12) to (300,
    // 188).
    const int h = small.cy;
    m_rcPlot = CRect(m_rcClient.left + std::max(large.cx, small.cx) + kLabelGap, m_rcClient.top + h, m_rcClient.right,
                     m_rcClient.bottom - h);
    dc.RestoreDC(saved);
}

void CBlockAnaChartCtrl::Paint(CDC& dc)
{
    const CBlockAnaManage* manage = CProgramObject<CBlockAnaManage>::Get();
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    if (!manage) return;
    CalcPlotRect(dc, *manage);
    const int saved = dc.SaveDC();
    SelectParentFont(dc, *this);
    CPen black(PS_SOLID, 1, kBlack);
    dc.SelectObject(&black);
    dc.SelectStockObject(WHITE_BRUSH);
    dc.SetBkMode(TRANSPARENT);
    dc.Rectangle(&m_rcPlot);
    PaintValueAxis(dc, *manage);
    const tagBLKANA_DISTRIBUTION& d = manage->GetDistribution();
    // A peak of 0 counts as 1, so an empty distribution gets an axis from 0.25 to 1.00;
    // PaintHistograms applies the same floor before it divides by the peaks.
    PaintCountAxis(dc, std::max(d.nBlockPeak, 1), std::max(d.nAllPeak, 1));
    PaintHistograms(dc, *manage);
    dc.RestoreDC(saved);
    // The background fill has wiped out the line, so one drawing brings it back. It must stay the
    // last step, since it inverts the finished picture.
    if (m_nMarker > 0) DrawXorLine(&dc, m_rcPlot.left, m_nMarker, m_rcPlot.right, m_nMarker, kMarkerColor, PS_SOLID, kMarkerWidth);
}

void CBlockAnaChartCtrl::PaintValueAxis(CDC& dc, const CBlockAnaManage& manage)
{
    const tagBLKANA_DISTRIBUTION& d = manage.GetDistribution();
    // Whole rows are used, so the rest of the division stays above the top label: a plot 202 rows
    // high gives steps of 20 and the last label 2 rows below the top edge.
    const int step = m_rcPlot.Height() / kValueSteps;
    for (int t = 0; t <= kValueSteps; ++t) {
        const int y = m_rcPlot.bottom - t * step;
        if (t > 0 && t < kValueSteps) DrawDottedLine(&dc, m_rcPlot.left, y, m_rcPlot.right, kDotStep, TRUE, kBlack);
        std::string label;
        // Ten labels of ten bins each span the 100 bins: with fMin 10 and fStep 0.5, label 3 reads
        // 10 + 0.5 * 10 * 3 = 25.
        manage.FormatValue(label, manage.m_nCurColumn, d.fMin + d.fStep * kValueSteps * static_cast<float>(t));
        const CSize size = dc.GetTextExtent(label);
        dc.TextOut(m_rcPlot.left - kLabelEnd - size.cx, y - size.cy / 2, label);
    }
    const int h = dc.GetTextExtent("板塊").cy;
    dc.TextOut(m_rcPlot.left, m_rcPlot.top - h, "板塊");
    dc.TextOut(m_rcPlot.left, m_rcPlot.bottom, "總");
}

void CBlockAnaChartCtrl::PaintCountAxis(CDC& dc, int blockPeak, int allPeak)
{
    const int step = m_rcPlot.Width() / kCountSteps;
    const COLORREF oldText = dc.GetTextColor();
    for (int u = 1; u <= kCountSteps; ++u) {
        const int x = m_rcPlot.left + u * step;
        if (u != kCountSteps) DrawDottedLine(&dc, x, m_rcPlot.top, m_rcPlot.bottom, kDotStep, FALSE, kBlue);
        const auto label = [&](int peak, COLORREF colour, int y) {
            // The division is done in floating point, so a peak of 10 is labelled 2.5, 5, 7.5 and
            // 10.
            const double count = peak - (kCountSteps - u) * peak / static_cast<double>(kCountSteps);
            const CSize measured = dc.GetTextExtent(CountText("%.0f", count));
            dc.SetTextColor(colour);
            dc.TextOut(x - measured.cx, y, CountText("%.2f", count));
        };
        label(blockPeak, kRed, m_rcPlot.top - dc.GetTextExtent("0").cy);
        label(allPeak, kBlue, m_rcPlot.bottom);
    }
    dc.SetTextColor(oldText);
}

void CBlockAnaChartCtrl::PaintHistograms(CDC& dc, const CBlockAnaManage& manage)
{
    const tagBLKANA_DISTRIBUTION& d = manage.GetDistribution();
    const int width = m_rcPlot.Width();
    const int allPeak = std::max(d.nAllPeak, 1), blockPeak = std::max(d.nBlockPeak, 1);
    std::array<POINT, kBlockAnaBins + 2> profile{};
    // The two left corners come first, then the bins from bottom to top; closing the polygon joins
    // bin 99 back to the top left corner.
    profile[0] = {m_rcPlot.left, m_rcPlot.top};
    profile[1] = {m_rcPlot.left, m_rcPlot.bottom};
    for (int b = 0; b < kBlockAnaBins; ++b)
        profile[static_cast<size_t>(b) + 2] = {m_rcPlot.left + d.nAll[static_cast<size_t>(b)] * width / allPeak, BinRow(b)};
    CPen blue(PS_SOLID, 1, kBlue), red(PS_SOLID, 1, kRed);
    CBrush yellow(kYellow);
    dc.SelectObject(&blue);
    dc.SelectObject(&yellow);
    dc.SetPolyFillMode(WINDING);
    dc.Polygon(profile.data(), static_cast<int>(profile.size()));
    dc.SelectObject(&red);
    for (int b = 0; b < kBlockAnaBins; ++b) {
        // Multiplying before the integer division keeps the fraction: 30 of a peak of 60 in a
        // width of 200 ends 100 pixels from the left. An empty bin starts and ends on the same
        // point and draws nothing.
        dc.MoveTo(m_rcPlot.left + d.nBlock[static_cast<size_t>(b)] * width / blockPeak, BinRow(b));
        dc.LineTo(m_rcPlot.left, BinRow(b));
    }
}
