// The side area's two pages: the book levels beyond the market's depth over the day's ticks, and
// the broker queue with the cells a double click resolves against.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "foundation/DrawHelpers.h"
#include "foundation/StdStringHelpers.h"
#include "history/PriceVolData.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "chart/KMemDC.h"
#include "platform/base/Clock.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"

namespace {

constexpr UINT kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCenter = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr float kMarketOrder = 999990.0f;  // book prices beyond it stand for a market order
constexpr int kExtendedLevels = 10;
// Indexed by the level number itself, 1 to 10; entry 0 is a filler.
const char* const kLevelDigits[] = {"", "１", "２", "３", "４", "５", "６", "７", "８", "９", "十"};

COLORREF Against(float v, float x)
{
    return ChartColor(v > x ? CLR_LIST_RISE : v < x ? CLR_LIST_FALL : CLR_LIST_FLAT);
}

// Compares the time of day only; ticks of different dates would count as equal.
bool SameSecond(const std::tm& a, const std::tm& b)
{
    return a.tm_hour == b.tm_hour && a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

std::tm TimeOf(time32_t t)
{
    std::tm tm{};
    LocalTime32(t, &tm);
    return tm;
}

}  // namespace

void CStkInfoPanel::DrawLowerArea(CDC* pDC)
{
    if (!m_spStk || m_rcSide.IsRectEmpty())
        return;
    // Undoes the clipping at the end, so what is painted after the side area is not cut to it.
    const int saved = pDC->SaveDC();
    if (!pDC->IsPrinting())
        pDC->IntersectClipRect(&m_rcSide);
    CKMemDC::Paint(pDC, [this](CDC* dc) {
        const CRect& A = m_rcSide;
        dc->SetBkMode(TRANSPARENT);
        CBrush back(ChartColor(CLR_CHART_BACK));
        CPen* pOldPen = dc->SelectObject(&m_penGrid);
        CBrush* pOldBrush = dc->SelectObject(&back);
        CFont* pOldFont = dc->SelectObject(&QuoteFont());
        // The rectangle reaches one row below the area, so on screen its bottom edge falls outside
        // the clip and is not seen.
        dc->Rectangle(A.left, A.top, A.right, A.bottom + m_nRowHeight);
        if (m_nSideTab == SIDE_BOOK) {
            // The order matters: DrawExtendedBook sets m_rcExtBlock, and DrawTickList starts right
            // below it.
            DrawExtendedBook(dc);
            DrawTickList(dc);
        } else
            DrawBrokerQueue(dc);
        if (!m_sideBar.GetRect().IsRectEmpty())
            m_sideBar.Draw(dc);
        // The old objects go back in before back is destroyed at the end of the lambda; GDI must
        // not delete a brush that is still selected.
        dc->SelectObject(pOldFont);
        dc->SelectObject(pOldBrush);
        dc->SelectObject(pOldPen);
    });
    pDC->RestoreDC(saved);
}

// Shows the levels from a + 1 to 10, where a is the depth the market's own book already covers.
// Sell levels are stacked upward and buy levels downward from a middle row, so the best prices lie
// nearest to it.
void CStkInfoPanel::DrawExtendedBook(CDC* pDC)
{
    const CRect& A = m_rcSide;
    const int lh = m_nRowHeight;
    const int a = m_pMarket ? m_pMarket->GetEntrustDepth() : 0;
    if (a > kExtendedLevels - 1) {
        // No block: the tick list starts under the two heading rows.
        m_rcExtBlock.SetRect(A.left + 1, A.top + 2 * lh + 2, A.right - 1, A.top + 2 * lh + 1);
        return;
    }
    const int m = kExtendedLevels - a;
    // Two heading rows, m sell rows, the middle row and m buy rows make 23 - 2a. For a depth of 5
    // that is 2 + 5 + 1 + 5 = 13.
    m_rcExtBlock.SetRect(A.left + 1, A.top + 2 * lh + 2, A.right - 1, A.top + (23 - 2 * a) * lh + 1);
    if (m_bExtendedBook)
        pDC->FillSolidRect(&m_rcExtBlock, ChartColor(CLR_RECALL_BACK));
    for (int r = 1; r <= 2; ++r)
        DrawLine(pDC, A.left, A.top + 2 + r * lh, A.right, A.top + 2 + r * lh);
    Text(pDC, m_bExtendedBook ? "擴展買賣盤" : "6-10檔買賣盤", CRect(A.left, A.top + 2, A.right, A.top + 2 + lh), kCenter,
         ChartColor(CLR_LABEL_TEXT));
    const int f = A.top + 2 + 2 * lh + m * lh;
    for (const int y : {f, f + lh, f + lh + m * lh})
        DrawLine(pDC, A.left, y, A.right, y);
    const CPriceVolData& ladder = *m_pLevels;
    const int count = ladder.GetCount();
    // The ladder holds the sell levels first and the buy levels after them; boundary is the first
    // item whose whole share is negative, or count if there is none.
    int boundary = 0;
    while (boundary < count && static_cast<int>(ladder[boundary].fShare) >= 0)
        ++boundary;
    const float prevClose = QuoteInUse().fPrevClose;
    for (int p = 0; p < m; ++p) {
        for (const bool bid : {false, true}) {
            const int top = bid ? f + lh + p * lh : f - (p + 1) * lh;
            // Skips the a levels nearest to the boundary on either side. With boundary 12 and a
            // depth of 5, the first buy cell takes item 17 and the first sell cell item 6, the
            // sixth level of each.
            const int item = bid ? boundary + a + p : boundary - (a + p) - 1;
            const CRect cell(A.left + 3, top, A.right - 3, top + lh);
            Text(pDC, std::string(bid ? "買" : "賣") + kLevelDigits[a + p + 1], cell, kLeft, ChartColor(CLR_LABEL_TEXT));
            // The level's label is already drawn, so a ladder that is too short leaves a labelled
            // but empty row.
            if (!m_bExtendedBook || item < 0 || item >= count)
                continue;
            const tagPRICE_LEVEL& level = ladder[item];
            if (level.fVolume > 0.0f)
                Text(pDC, FormatStdString(level.fVolume < 1.0f ? "%.2f" : "%.0f", static_cast<double>(level.fVolume)), cell, kRight,
                     ChartColor(bid ? CLR_LIST_RISE : CLR_LIST_FALL));
            const CRect price(cell.left, top, (A.left + A.right) / 2 + 20, top + lh);
            // A market order can stand only in the first cell of a side here: beyond +999990 for
            // buying, below -999990 for selling. Other prices of zero or less are left blank.
            if (p == 0 && bid && level.fPrice > kMarketOrder)
                Text(pDC, "市價", price, kRight, Against(level.fPrice, prevClose));
            else if (p == 0 && !bid && level.fPrice < -kMarketOrder)
                Text(pDC, "市價", price, kRight, ChartColor(CLR_LIST_FLAT));
            else if (level.fPrice > 0.0f)
                Text(pDC, m_spStk->FormatPrice(level.fPrice, 0), price, kRight, Against(level.fPrice, prevClose));
        }
    }
}

// Lists ticks from the side bar's position down, with time, price, arrow and volume. Within one
// second only the first tick shows the time; those after it show their running number.
void CStkInfoPanel::DrawTickList(CDC* pDC)
{
    const CStkHisData* ticks = m_pTickHistory;
    const int n = ticks ? ticks->GetCount() : 0;
    if (n == 0)
        return;
    const CRect& block = m_rcExtBlock;
    m_rcTickList.SetRect(block.left, block.bottom + 1, block.right, m_rcSide.bottom - 1);
    const CRect& T = m_rcTickList;
    const int lh = std::max(1, m_nRowHeight);
    // The position may lie past the end when the history has become shorter; the clamp keeps the
    // index valid, and n is at least 1 here.
    const int first = std::clamp(m_sideBar.GetPos(), 0, n - 1);
    const int rows = std::min(n - first, T.Height() / lh);
    const CSize extent = pDC->GetTextExtent("99:99:99");
    const int x0 = T.left + 3;
    const int c = (T.left + T.right + extent.cx - 13) / 2;
    const float prevClose = QuoteInUse().fPrevClose;
    const COLORREF grid = ChartColor(CLR_AXIS_LINE);
    std::tm last = TimeOf((*ticks)[first].time);
    // Counts back over ticks scrolled off above, so numbering does not depend on the position:
    // with three earlier ticks in the same second the top row counts as 4 and the next shows 5.
    // The top row itself shows the time.
    int running = 1;
    for (int i = first - 1; i >= 0 && SameSecond(TimeOf((*ticks)[i].time), last); --i)
        ++running;
    COLORREF arrowColour = 0;
    for (int r = 0; r < rows; ++r) {
        const int i = first + r;
        const int y = T.top + r * lh;
        const tagHISDATA& tick = (*ticks)[i];
        const std::tm tm = TimeOf(tick.time);
        const CRect timeCell(x0, y, x0 + extent.cx, y + extent.cy);
        if (r > 0 && SameSecond(tm, last)) {
            Text(pDC, FormatStdString("%d", ++running), timeCell, kRight, ChartColor(CLR_STK_NAME));
        } else {
            if (r > 0) {
                running = 1;
                // A line separates the seconds, with a different dot setting, 3 instead of 8,
                // where the minute changes.
                DrawDottedLine(pDC, T.left, y - 2, T.right - 13, tm.tm_min == last.tm_min ? 8 : 3, TRUE, grid);
            }
            char text[16];
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
            Text(pDC, text, timeCell, kRight, ChartColor(CLR_CHART_TEXT));
        }
        last = tm;
        const COLORREF priceColour = Against(tick.fClose, prevClose);
        Text(pDC, m_spStk->FormatPrice(tick.fClose, 0), CRect(x0, y, c, y + extent.cy), kRight, priceColour);
        // Taken from the history, not from the row above, so the top row also gets its true
        // direction. The very first tick is compared with the previous close.
        const float before = i > 0 ? (*ticks)[i - 1].fClose : prevClose;
        if (r == 0)
            arrowColour = priceColour;
        const CRect third(c - 2, y, T.right - 15, y + extent.cy);
        if (tick.fClose != before) {
            arrowColour = Against(tick.fClose, before);
            Text(pDC, tick.fClose > before ? "↑" : "↓", third, kLeft, arrowColour);
        }
        Text(pDC, FormatStdString("%.0f", static_cast<double>(tick.fVolume)), third, kRight, Against(tick.fClose, before));
    }
}

// Lays out the buy queue on the left and the sell queue on the right, each with its step marks and
// brokers, and records where every visible broker was drawn.
void CStkInfoPanel::DrawBrokerQueue(CDC* pDC)
{
    const CRect& A = m_rcSide;
    const int lh = std::max(1, m_nRowHeight);
    const int mid = (A.left + A.right) / 2;
    DrawLine(pDC, A.left, A.top + lh + 2, A.right, A.top + lh + 2);
    const tagSTK_REPORT& quote = QuoteInUse();
    struct tagHEADING {
        const char* label;
        int field;
        float price;
        CRect cell;
    };
    const tagHEADING headings[] = {
        {"經紀買盤", 28, quote.fBuyPrice[0], CRect(A.left + 3, A.top + 2, mid - 2, A.top + lh + 2)},
        {"經紀賣盤", 34, quote.fSellPrice[0], CRect(mid + 3, A.top + 2, A.right - 2, A.top + lh + 2)}};
    for (const tagHEADING& h : headings) {
        const std::string price = m_spStk->FormatFieldTo(h.field, &quote);
        // The label gives way to the price: it is left out if both do not fit into the half with
        // more than 2 to spare.
        if (pDC->GetTextExtent(std::string(h.label) + price).cx + 2 < h.cell.Width())
            Text(pDC, h.label, h.cell, kLeft, ChartColor(CLR_LABEL_TEXT));
        Text(pDC, price, h.cell, kRight, ChartColor(quote.fPrevClose <= h.price ? CLR_LIST_RISE : CLR_LIST_FALL));
    }
    const int y0 = A.top + lh + 4;
    const int capacity = CalcSideListPage();
    m_sideBar.SetPage(capacity);
    const int scroll = m_sideBar.GetPos();
    const int wn = pDC->GetTextExtent("0000 - 經紀商").cx;
    // For another kind of market, or none, this is null, and the brokers appear by number alone.
    const auto* market = dynamic_cast<const CStkMarket*>(m_pMarket);
    CStk::ExtMap queue;
    m_spStk->CopyExtMap(queue);
    struct tagSIDE {
        const char* sign;
        int x;
        COLORREF colour;
        // The step whose mark is due next on this side; nextRow counts the side's rows from the
        // top of the queue, including those scrolled off.
        int nextStep = 1;
        int nextRow = 0;
    };
    tagSIDE buy{"-", A.left + 2, ChartColor(CLR_LIST_RISE)};
    tagSIDE sell{"+", mid + 2, ChartColor(CLR_LIST_FALL)};
    BrokerCells cells;
    // The cell of a side's next row; empty when it is scrolled off or past the capacity.
    auto nextCell = [&](tagSIDE& side) {
        // The row is counted before the test, so hidden rows still take their place: with a scroll
        // of 3, row index 5 is drawn as the third visible one. A row equal to capacity is let
        // through and may be cut off at the bottom.
        const int r = side.nextRow++ - scroll;
        if (r < 0 || r > capacity)
            return CRect();
        return CRect(side.x, y0 + r * lh, side.x + (A.right - A.left - 4) / 2 - 2, y0 + (r + 1) * lh);
    };
    for (const auto& [key, entry] : queue) {
        // Keys beginning with A are the sell side and those with B the buy side; the first key of
        // another kind ends the loop.
        if (key.empty() || (key[0] != 'A' && key[0] != 'B'))
            break;
        tagSIDE& side = key[0] == 'A' ? sell : buy;
        // Steps without an entry of their own get their marks too: if the first entry of the buy
        // side has step 2, "-1s" and "-2s" come before its brokers.
        for (int i = side.nextStep; i <= entry.nStep; ++i) {
            const CRect cell = nextCell(side);
            if (!cell.IsRectEmpty())
                Text(pDC, std::string(side.sign) + std::to_string(i) + "s", cell, kLeft, ChartColor(CLR_STK_NAME));
        }
        side.nextStep = entry.nStep + 1;
        for (const int broker : entry.brokers) {
            const CRect cell = nextCell(side);
            if (cell.IsRectEmpty())
                continue;
            cells.emplace(broker, cell);
            // The highlight is filled before the text, which it would otherwise cover.
            if (cell.PtInRect(m_ptLastMouse))
                pDC->FillSolidRect(&cell, ChartColor(CLR_RECALL_BACK));
            std::string text = FormatStdString("%04d", broker);
            // The name is added where the column has room for the sample text. An unknown broker
            // keeps the dash with nothing after it.
            if (cell.Width() >= wn && market) {
                const auto& names = market->GetBrokerNames();
                const auto found = names.find(broker);
                text += " - " + (found != names.end() ? found->second : std::string());
            }
            Text(pDC, text, cell, kLeft, side.colour);
        }
    }
    // Replaces the cells of the previous paint, so that a double click is resolved against what is
    // now on the screen.
    SetBrokerQueue(std::move(cells));
}
