// The panel's full paint, its tab row and body, and the quote area with its title, quote rows
// and order book.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "BaseObject/RecallState.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarkTip.h"
#include "BaseObject/StkMarketBase.h"
#include "chart/ChartColors.h"
#include "chart/ChartOwner.h"
#include "chart/KMemDC.h"
#include "chartview/infopanel/QuoteDraw.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "chartview/infopanel/TabShapes.h"
#include "foundation/DrawHelpers.h"
#include "foundation/SharedImages.h"
#include "foundation/ui/PictureBox.h"
#include "history/StkTickData.h"
#include "history/TickQuote.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

namespace {

// Runs the panel's whole paint and draws the quote area. Paint empties m_arrTexts and the book
// rectangles, draws the tab row, then the quote area, the body and last the side area; the quote
// area must precede the body, since it builds the m_strHeader that the small chart pages print.
// PaintBody sets the clip and hands over to PaintPage, which picks the page's method and then adds
// the list bar and buttons. PaintQuoteArea fills a copy of the quote, so an earlier moment can be
// shown without altering the security, and m_tHeader carries that moment to the next paint.
constexpr UINT kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCenter = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr int kRelatedImage = 77;
constexpr int kIndexQuoteRows = 9;
constexpr int kIndexExtraRows = 6;
constexpr int kTrialGap = 4;  // between the title and the trial book's frames

// Gives an empty string when the time cannot be converted. The result must fit 31 characters plus
// the terminator; the longest format used here takes 19.
std::string TimeText(time32_t t, const char* format)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm))
        return std::string();
    char text[32];
    std::strftime(text, sizeof text, format, &tm);
    return text;
}


}  // namespace

// Hands m_arrTexts on with the text. Paint empties that list at the start, so text drawn for the
// panel should come through here or be given the same list.
void CStkInfoPanel::Text(CDC* pDC, const std::string& text, const CRect& box, UINT format, COLORREF colour)
{
    WriteChartText(pDC, text, box, format, colour, &m_arrTexts);
}

// Uses whichever pen the caller has selected. LineTo leaves the current position at the end point,
// and PaintQuoteArea relies on that to go straight on with the right edge after the top one.
void CStkInfoPanel::DrawLine(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// Names follow the owner's setting for hiding dates; a panel without an owner hides nothing.
bool CStkInfoPanel::HidesNames() const
{
    return m_pOwner && m_pOwner->HidesDates();
}

bool CStkInfoPanel::InRecall() const
{
    const CStkData* store = GetStkData();
    return store && store->GetRecallState().Get().ShowsRecalledDay();
}

// The reference points into the security, so m_spStk must be set, and a caller that wants to
// change fields has to copy the quote first.
const tagSTK_REPORT& CStkInfoPanel::QuoteInUse() const
{
    return InRecall() ? m_spStk->GetReport2() : m_spStk->GetReport();
}

// Holds the scroll position at the last full page and writes it back to the bar: 30 entries with a
// page of 12 turn position 25 into 18. A list shorter than its page gives 0.
int CStkInfoPanel::ClampPos(int count, int page)
{
    const int pos = std::max(0, std::min(m_listBar.GetPos(), count - page));
    m_listBar.SetPos(pos);
    return pos;
}

// bQuoteOnly leaves out the body on pages with a quote area. The cost and analysis pages have no
// such area here, so they are painted in full whatever the flag says. A null DC is ignored.
void CStkInfoPanel::Paint(CDC* pDC, BOOL bQuoteOnly)
{
    if (!pDC)
        return;
    m_arrTexts.clear();
    m_mmpRect.Reset();
    m_rcBook.SetRectEmpty();
    CFont* pOldFont = pDC->SelectObject(&QuoteFont());
    DrawTabRow(pDC);
    m_bQuotePainted = 0;
    if (m_nPage != PAGE_COST && m_nPage != PAGE_SPECIAL) {
        // On an earlier bar of an intraday or tick chart the view drew that bar's quote: a quote
        // update must not paint over it.
        const bool cursorQuote = m_host.IsCrossBeforeLastBar();
        if ((m_bExpanded && !m_rcQuote.IsRectEmpty()) || !HasListBar()) {
            // The flag is set even when the cursor's quote is left standing and nothing is drawn
            // here. In that case the body below is skipped as well.
            m_bQuotePainted = 1;
            if (!cursorQuote)
                PaintQuoteArea(pDC, m_tHeader, -1);
        }
        if (!bQuoteOnly && !cursorQuote)
            PaintBody(pDC);
    } else
        PaintBody(pDC);
    if (m_bSideShown)
        PaintSideArea(pDC);
    pDC->SelectObject(pOldFont);
}

void CStkInfoPanel::DrawTabRow(CDC* pDC)
{
    // An empty page list must stop here, because the tab width below is divided by the number of
    // pages.
    if (m_rcTabRow.Height() <= 1 || m_arrPages.empty())
        return;
    const int saved = pDC->SaveDC();
    if (!pDC->IsPrinting())
        pDC->IntersectClipRect(&m_rcTabRow);
    CKMemDC::Paint(pDC, [this](CDC* dc) {
        dc->FillSolidRect(&m_rcTabRow, ChartColor(CLR_CHART_BACK));
        CFont* pOldFont = dc->SelectObject(&ChartTextFont());
        const int count = static_cast<int>(m_arrPages.size());
        // The width is rounded down: 7 tabs in 100 pixels get 14 each, and the last 2 pixels keep
        // the background.
        const int width = m_rcTabRow.Width() / count;
        // A tab narrower than half its character shows no character at all.
        const bool texts = dc->GetTextExtent("細").cx < 2 * width;
        std::vector<tagTAB_SHAPE> tabs;
        // Stays at -1 when the page shown has no tab in the row.
        int current = -1;
        for (int i = 0; i < count; ++i) {
            const int kind = m_arrPages[static_cast<size_t>(i)];
            const int x = m_rcTabRow.left + i * width;
            tabs.push_back({CRect(x, m_rcTabRow.top, x + width, m_rcTabRow.bottom), PageLabel(kind)});
            if (kind == m_nPage)
                current = i;
        }
        DrawTabShapes(dc, tabs, current, texts, &m_arrTexts);
        CPen* pOldPen = dc->SelectObject(&m_penGrid);
        DrawLine(dc, m_rcTabRow.right - 1, m_rcTabRow.top, m_rcTabRow.right - 1, m_rcTabRow.bottom);
        dc->SelectObject(pOldPen);
        dc->SelectObject(pOldFont);
    });
    pDC->RestoreDC(saved);
}

void CStkInfoPanel::PaintBody(CDC* pDC)
{
    if (!m_spStk || m_rcList.IsRectEmpty())
        return;
    const int saved = pDC->SaveDC();
    if (!pDC->IsPrinting())
        pDC->IntersectClipRect(&PageArea());
    CKMemDC::Paint(pDC, [this](CDC* dc) { PaintPage(dc); });
    // Takes the clip rectangle off again; left in place, it would still limit the side area
    // painted next.
    pDC->RestoreDC(saved);
}

const CRect& CStkInfoPanel::PageArea() const
{
    // The cost and analysis pages stand level with the chart's prices: they take the quote
    // area's room too.
    return m_nPage == PAGE_COST || m_nPage == PAGE_SPECIAL ? m_rcBody : m_rcList;
}

void CStkInfoPanel::PaintPage(CDC* pDC)
{
    // The recall background is for pages up to PAGE_LEVELS; the pages after it keep the normal
    // background during a recall too.
    const bool recallBack = (InRecall() || (m_pOwner && m_pOwner->IsReplayOrRecall())) && m_nPage <= PAGE_LEVELS;
    pDC->FillSolidRect(&PageArea(), ChartColor(recallBack ? CLR_RECALL_BACK : CLR_CHART_BACK));
    CPen* pOldPen = pDC->SelectObject(&m_penGrid);
    CBrush back(ChartColor(CLR_CHART_BACK));
    CBrush* pOldBrush = pDC->SelectObject(&back);
    CFont* pOldFont = pDC->SelectObject(&QuoteFont());
    DrawLine(pDC, m_rcBody.right - 1, m_rcBody.top, m_rcBody.right - 1, m_rcBody.bottom);
    switch (m_nPage) {
    case PAGE_DETAIL: DrawDetailPage(pDC); break;
    case PAGE_PRICE_VOLUME: DrawPriceVolumePage(pDC); break;
    case PAGE_LEVELS: DrawLevelList(pDC); break;
    case PAGE_BROKER: DrawInOutPage(pDC); break;
    case PAGE_FINANCE: DrawFinancePage(pDC); break;
    case PAGE_NEWS: DrawInfoMinePage(pDC); break;
    case PAGE_COST: DrawCostPage(pDC); break;
    case PAGE_TREND:
    case PAGE_PERIOD:
    case PAGE_INDEX: DrawMiniChartPage(pDC); break;
    case PAGE_SPECIAL: DrawAnalysisPage(pDC); break;
    case PAGE_COMMENTARY: DrawCommentaryPage(pDC); break;
    case PAGE_FLOW:
        if (m_bHoldings)
            DrawHoldings(pDC);
        else
            DrawFlowStatistics(pDC);
        break;
    default: break;
    }
    if (m_nPage == PAGE_COST)
        DrawPageIcons(pDC);
    // The bar and the buttons wait until the page is drawn, because DrawDetailPage may move their
    // rectangles while it paints, and content drawn later would cover them.
    if (HasListBar() && !m_listBar.GetRect().IsRectEmpty())
        m_listBar.Draw(pDC);
    const bool hold = m_nPage <= PAGE_LEVELS || m_nPage == PAGE_FINANCE || m_nPage == PAGE_COMMENTARY;
    const bool expand = m_nPage == PAGE_DETAIL || (HasListBar() && m_nPage != PAGE_COMMENTARY && m_nPage != PAGE_BROKER);
    const CRect& H = m_rcHold;
    if (hold && !H.IsRectEmpty())
        DrawPictureBox(pDC, H.left, H.top, H.right, H.bottom, pDC->IsPrinting(), m_bHold, m_bExpanded);
    const CRect& E = m_rcExpand;
    if (expand && !E.IsRectEmpty())
        DrawPlusMinusBox(pDC, E.left, E.top, E.right, E.bottom, m_bExpanded, FALSE);
    pDC->SelectObject(pOldFont);
    // The background brush is local to this method, so the old brush goes back into the DC before
    // the local one is destroyed.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CStkInfoPanel::PaintSideArea(CDC* pDC)
{
    if (m_rcSide.IsRectEmpty())
        return;
    DrawLowerArea(pDC);
    CPen* pOldPen = pDC->SelectObject(&m_penGrid);
    DrawLine(pDC, m_rcSide.left, m_rcSide.top, m_rcSide.left, m_rcSide.bottom);
    pDC->SelectObject(pOldPen);
}

// A time above 0 asks for the quote as it stood then, and 0 asks for the quote in use. Paint
// passes the time kept in m_tHeader with -1 as the index, so a repaint stays at the moment shown
// before. The index goes to UpdateQuoteFromTicks as it is.
void CStkInfoPanel::PaintQuoteArea(CDC* pDC, int time, int tickIndex)
{
    if (!m_spStk || !pDC || m_rcQuote.IsRectEmpty())
        return;
    const CRect& Q = m_rcQuote;
    const int R = m_nRowHeight;
    const int L = m_pMarket ? m_pMarket->GetEntrustDepth() : 0;
    const int saved = pDC->SaveDC();
    if (!pDC->IsPrinting())
        pDC->IntersectClipRect(&Q);
    const CStkHisData* ticks = m_pTickHistory && m_pTickHistory->GetCount() > 0 ? m_pTickHistory : nullptr;
    // Without ticks, or past the last one, the time drops to 0: with ticks ending at 13:30:00, a
    // request for 13:31:00 shows the quote in use. When the time tunnel is on, a time below 1
    // becomes that of the last tick instead.
    if (!ticks)
        time = 0;
    else if (time < 1 && m_pOwner && m_pOwner->IsTimeTunnelOn())
        time = ticks->Last().time;
    else if (time > ticks->Last().time)
        time = 0;
    const bool recall = InRecall();
    const COLORREF back = ChartColor(recall || time > 0 ? CLR_RECALL_BACK : CLR_CHART_BACK);
    pDC->FillSolidRect(&Q, back);
    tagSTK_REPORT quote = QuoteInUse();
    if (time > 0) {
        const int used = UpdateQuoteFromTicks(*m_spStk, m_pTicks.get(), time, quote, false, tickIndex);
        // When the index returned lies within the ticks and that tick has a time, the title names
        // the tick's own time instead of the moment asked for.
        if (used >= 0 && used < m_pTicks->GetCount())
            time = m_pTicks->GetData()[used].time > 0 ? m_pTicks->GetData()[used].time : time;
    }
    m_tHeader = time;
    CPen* pOldPen = pDC->SelectObject(&m_penGrid);
    DrawLine(pDC, Q.left, Q.top, Q.right - 1, Q.top);
    pDC->LineTo(Q.right - 1, Q.bottom);
    pDC->SetBkMode(OPAQUE);
    pDC->SetBkColor(back);

    // Stays empty when the quote in use is shown outside a recall; the code, name and list
    // position are then drawn in its place.
    std::string title;
    if (time == 0 && recall)
        title = HidesNames() ? "品種名稱 yyyy/mm/dd" : m_spStk->GetName() + " " + TimeText(m_tRecallDate, "%Y/%m/%d");
    else if (time > 0)
        title = HidesNames() ? "yyyy/mm/dd HH:MM:SS" : TimeText(time, "%Y/%m/%d %H:%M:%S");
    char position[16];
    std::snprintf(position, sizeof position, "(%d)", m_host.GetListPosition() + 1);
    // Built even when a date title takes its place here, as DrawMiniChartLines prints it over the
    // small charts. The list position counts from 0, so the first entry reads (1).
    m_strHeader = HidesNames() ? std::string("品種代碼 品種名稱") + position
                               : m_spStk->GetCode() + " " + m_spStk->GetName() + position;
    if (m_spStk->GetMark() != 0)
        DrawStockMark(pDC, m_spStk, Q.left + 1, Q.top + 1);
    m_rcRelatedIcon.SetRectEmpty();
    if (m_host.GetRelatedCount() > 0) {
        if (CImageList* images = GetSharedSmallImages())
            images->Draw(pDC, kRelatedImage, CPoint(Q.right - 18, Q.top + 1), ILD_TRANSPARENT);
        m_rcRelatedIcon.SetRect(Q.right - 18, Q.top + 1, Q.right - 2, Q.top + 17);
    }
    const int width = pDC->GetTextExtent(title.empty() ? m_strHeader : title).cx;
    const int x = (Q.left + Q.right) / 2 - width / 2;
    if (title.empty())
        DrawTitleText(pDC, x, Q.top + 2);
    else
        Text(pDC, title, CRect(x, Q.top + 2, x + width, Q.top + 2 + R), kLeft, ChartColor(CLR_CHART_TEXT));
    int y = Q.top + 2 + R;
    DrawLine(pDC, Q.left, y, Q.right, y);

    tagQUOTE_DRAW draw{m_spStk, &quote, pDC, CRect(), back, 0, nullptr, &m_arrTexts};
    // At the crosshair's time the intraday chart's sub area has the figure of that minute.
    int subKind = 0;
    float subValue = 0.0f;
    if (time > 0 && m_host.GetSubAreaValue(subKind, subValue)) {
        char text[32];
        std::snprintf(text, sizeof text, "%0.2f", subValue);
        (subKind == 1 ? draw.strCrossRatio : draw.strCrossAverage) = text;
    }
    const bool indexLike = IsIndexLikeMarket();
    if (m_spStk->IsIndex() || indexLike) {
        draw.rc.SetRect(Q.left, y, Q.right, y + kIndexQuoteRows * R);
        DrawQuoteFields(draw);
        // The six further rows are for plain market indices; composite indices, those flagged as
        // spot and index-like markets end after the nine quote rows.
        if (m_spStk->IsIndex() && !m_spStk->IsCustomIndex() && !m_spStk->HasFlag(STK_FLAG_SPOT) && !indexLike) {
            draw.rc.SetRect(Q.left, y + kIndexQuoteRows * R, Q.right, y + (kIndexQuoteRows + kIndexExtraRows) * R);
            DrawOrderBook(draw);
        }
        DrawLine(pDC, Q.left, Q.top + R, Q.right, Q.top + R);
        DrawLine(pDC, Q.left, Q.top + 10 * R, Q.right, Q.top + 10 * R);
    } else {
        const bool noVolume = m_spStk->HasFlag(STK_FLAG_NO_VOLUME);
        const int rows = noVolume ? 4 : m_spStk->IsFuturesLike() ? 7 : 8;
        const bool trial = IsTrialMatching(quote);
        if (trial)
            y += kTrialGap;
        // With a depth of 5 the book takes 12 rows, or 14 during trial matching. A security
        // without volume has one row fewer outside trial matching, which makes 11.
        const int bookRows = trial ? 2 * L + 4 : 2 * L + 2 - (noVolume ? 1 : 0);
        // Trial matching puts the book on top whatever the option says, and so does an open side
        // area on its book tab.
        const bool bookFirst = trial || IsOptionOn(EOption::BookOnTop) || (m_bSideShown && m_nSideTab == SIDE_BOOK);
        // The two blocks trade places around y: with 8 quote rows first, the book starts at y + 8
        // * R; with a book of 12 rows first, the quote rows start at y + 12 * R. The dividing line
        // goes to the top of the lower block.
        const int bookTop = bookFirst ? y : y + rows * R;
        const int rowsTop = bookFirst ? y + bookRows * R : y;
        DrawLine(pDC, Q.left, bookFirst ? rowsTop : bookTop, Q.right, bookFirst ? rowsTop : bookTop);
        draw.rc.SetRect(Q.left, rowsTop, Q.right, rowsTop + rows * R);
        DrawQuoteFields(draw);
        draw.rc.SetRect(Q.left, bookTop, Q.right, bookTop + bookRows * R);
        // Set after DrawQuoteFields, so the quote rows run with a null slot pointer and the book
        // is the one given m_mmpRect.
        draw.pSlots = &m_mmpRect;
        if (trial)
            DrawTrialBook(draw);
        else
            DrawOrderBook(draw);
        // Leaves out the book's first row. For an index this line is not reached, and the
        // rectangle stays empty as Paint left it.
        m_rcBook.SetRect(Q.left, bookTop + R, Q.right, bookTop + bookRows * R);
    }
    DrawLine(pDC, Q.left, Q.bottom - 1, Q.right, Q.bottom - 1);
    pDC->SelectObject(pOldPen);
    // Undoes the opaque text background and its colour along with the clip, so later drawing does
    // not inherit them.
    pDC->RestoreDC(saved);
}

// One Text call takes one colour, so the title is drawn as three runs, each starting where the
// last one ended. Together they must spell the same text as m_strHeader, whose measured width the
// caller used to centre x.
void CStkInfoPanel::DrawTitleText(CDC* pDC, int x, int y)
{
    const bool hidden = HidesNames();
    const std::string code = (hidden ? std::string("品種代碼") : m_spStk->GetCode()) + " ";
    const std::string name = hidden ? std::string("品種名稱") : m_spStk->GetName();
    char position[16];
    std::snprintf(position, sizeof position, "(%d)", m_host.GetListPosition() + 1);
    const std::pair<std::string, int> runs[] = {{code, CLR_STK_CODE}, {name, CLR_STK_NAME}, {position, CLR_CHART_TEXT}};
    for (const auto& [text, entry] : runs) {
        const int w = pDC->GetTextExtent(text).cx;
        Text(pDC, text, CRect(x, y, x + w, y + m_nRowHeight), kLeft, ChartColor(entry));
        x += w;
    }
}
