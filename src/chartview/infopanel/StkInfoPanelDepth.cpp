// Page 9 on other charts than the cost distribution's: the book depth at each price of a trend
// chart, and the opening and closing volume at each price of a derivative's tick chart, both level
// with the main chart's price axis.
#include <algorithm>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarketBase.h"
#include "chart/ChartAxis.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "foundation/StdStringHelpers.h"
#include "history/PriceVolData.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"

namespace {

constexpr UINT kLeftLine = DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP;
constexpr UINT kRightLine = DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOCLIP;

}  // namespace

// Draws one horizontal line per price level, starting at the left edge, with its length in
// proportion to the level's volume.
void CStkInfoPanel::DrawDepthByPrice(CDC* pDC)
{
    const CPriceVolData& ladder = *m_pLevels;
    const CChartAxis* prices = m_host.GetMainPriceAxis();
    // An empty book has no scale: nothing to draw rather than a division by zero.
    if (ladder.GetCount() == 0 || ladder.GetMaxVolume() <= 0.0f || !prices)
        return;
    const CRect& P = m_rcBody;
    // The largest volume takes the page width less 3: at a width of 203 and a maximum of 500, a
    // volume of 250 is 100 pixels long.
    const float scale = static_cast<float>(P.Width() - 3) / ladder.GetMaxVolume();
    const int x0 = P.left + 1;
    // Without a market the depth is 0, and all levels get the thin neutral pen.
    const int n = m_pMarket ? m_pMarket->GetEntrustDepth() : 0;
    CPen ask(PS_SOLID, 2, ChartColor(CLR_LIST_FALL));
    CPen bid(PS_SOLID, 2, ChartColor(CLR_LIST_RISE));
    CPen other(PS_SOLID, 1, ChartColor(CLR_LIST_FLAT));
    // The loop selects pens local to this function, so the pen found here is put back before they
    // are destroyed.
    CPen* pOldPen = pDC->GetCurrentPen();
    for (int i = 0; i < ladder.GetCount(); ++i) {
        const tagPRICE_LEVEL& level = ladder[i];
        // fShare serves as a signed place in the book: with a depth of 5, 1 to 5 use the ask pen,
        // -1 to -5 the bid pen, and 0 or anything beyond the neutral one.
        const int d = static_cast<int>(level.fShare);
        pDC->SelectObject(d >= 1 && d <= n ? &ask : d <= -1 && d >= -n ? &bid : &other);
        const int y = prices->ValueToPixel(level.fPrice);
        DrawLine(pDC, x0, y, x0 + static_cast<int>(level.fVolume * scale), y);
    }
    pDC->SelectObject(pOldPen);
}

// Draws opening volume to the left of a middle line and closing volume to the right, with the
// figures at the page's edges.
void CStkInfoPanel::DrawOpenCloseByPrice(CDC* pDC)
{
    const CPriceVolData& ladder = *m_pPositions;
    const CChartAxis* prices = m_host.GetMainPriceAxis();
    // Both sides share the larger bound, so equal volumes have equal lengths. A bound below 1
    // counts as no volume and also keeps zero out of the division.
    const float top = std::max(ladder.GetFirstBound(), ladder.GetSecondBound());
    if (ladder.GetCount() == 0 || top < 1.0f || !prices)
        return;
    const CRect& P = m_rcBody;
    const int mid = (P.left + P.right) / 2;
    // Half the width less 3 belongs to the bound: a width of 206 and a bound of 50 give 2 pixels
    // per unit, so a volume of 20 reaches 40 pixels from the middle.
    const float scale = static_cast<float>(P.Width() / 2 - 3) / top;
    CFont* pOldFont = pDC->SelectObject(&ChartTextFont());
    pDC->SetBkMode(TRANSPARENT);
    const COLORREF open = ChartColor(CLR_LIST_RISE);
    const COLORREF close = ChartColor(CLR_LIST_FALL);
    const CSize label = pDC->GetTextExtent("平倉");
    const int labelY = P.bottom - label.cy - 2;
    Text(pDC, "開倉", CRect(P.left + 3, labelY, P.right, labelY + label.cy), kLeftLine, open);
    Text(pDC, "平倉", CRect(P.left, labelY, P.right - 3, labelY + label.cy), kRightLine, close);
    CPen flat(PS_SOLID, 1, ChartColor(CLR_LIST_FLAT));
    CPen openPen(PS_SOLID, 2, open);
    CPen closePen(PS_SOLID, 2, close);
    CPen* pOldPen = pDC->SelectObject(&flat);
    // Spans the first to the last level; the count test above guarantees that both exist.
    DrawLine(pDC, mid, prices->ValueToPixel(ladder[0].fPrice), mid,
             prices->ValueToPixel(ladder[ladder.GetCount() - 1].fPrice));
    const int th = label.cy;
    for (int i = 0; i < ladder.GetCount(); ++i) {
        const tagPRICE_LEVEL& level = ladder[i];
        const int y = prices->ValueToPixel(level.fPrice);
        pDC->SelectObject(&openPen);
        // In this ladder fVolume is the opening side and fBuyVolume the closing side.
        DrawLine(pDC, mid, y, mid - static_cast<int>(level.fVolume * scale), y);
        // The figure stands on its line, its box ending at y.
        Text(pDC, FormatStdString("%.0f", level.fVolume), CRect(P.left + 2, y - th, P.right, y), kLeftLine, open);
        pDC->SelectObject(&closePen);
        DrawLine(pDC, mid, y, mid + static_cast<int>(level.fBuyVolume * scale), y);
        Text(pDC, FormatStdString("%.0f", level.fBuyVolume), CRect(P.left, y - th, P.right - 2, y), kRightLine, close);
    }
    DrawCursorLine(pDC);
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldFont);
}

// The same choice as the page's preparation makes of what to compute.
void CStkInfoPanel::DrawCostPage(CDC* pDC)
{
    // The intraday view wins over the period. The security is looked at only for a tick chart
    // outside that view, and then it must be set.
    const int period = m_host.GetPeriodKind();
    if (m_host.IsIntradayShown())
        DrawDepthByPrice(pDC);
    else if (period == kTickPeriod && m_spStk->IsFuturesLike())
        DrawOpenCloseByPrice(pDC);
    else
        DrawCostDistribution(pDC);
}
