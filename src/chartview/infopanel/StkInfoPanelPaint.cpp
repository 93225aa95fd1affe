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
#include "chartview/infopanel/StkInfoPanel.h"
#include "foundation/SharedImages.h"
#include "history/StkTickData.h"
#include "history/TickQuote.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/ImageList.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"
#include "settings/OptionSlots.h"

namespace {

constexpr UINT kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kCenter = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
constexpr int kRelatedImage = 77;
constexpr int kIndexQuoteRows = 9;
constexpr int kIndexExtraRows = 6;

COLORREF Against(float v, float x)
{
    return ChartColor(v > x ? CLR_LIST_RISE : v < x ? CLR_LIST_FALL : CLR_LIST_FLAT);
}

std::string TimeText(time32_t t, const char* format)
{
    std::tm tm{};
    if (!LocalTime32(t, &tm))
        return std::string();
    char text[32];
    std::strftime(text, sizeof text, format, &tm);
    return text;
}

// One quote row: its label and the quote field it shows.
struct tagQUOTE_ROW {
    const char* szLabel;
    int nField;
};

constexpr int kFieldLast = 7, kFieldChange = 12, kFieldRate = 14, kFieldVolume = 8, kFieldCurVolume = 9;
constexpr int kFieldOpen = 4, kFieldHigh = 5, kFieldLow = 6, kFieldPrevClose = 3, kFieldAmount = 10;
constexpr int kFieldAmplitude = 13, kFieldAvgPrice = 11;

const tagQUOTE_ROW kStockRows[] = {{"成交", kFieldLast},       {"漲跌", kFieldChange}, {"幅度", kFieldRate},
                                   {"總量", kFieldVolume},     {"單量", kFieldCurVolume}, {"開盤", kFieldOpen},
                                   {"最高", kFieldHigh},       {"最低", kFieldLow},    {"昨收", kFieldPrevClose}};
const tagQUOTE_ROW kIndexRows[] = {{"指數", kFieldLast}, {"漲跌", kFieldChange}, {"幅度", kFieldRate},
                                   {"開盤", kFieldOpen}, {"最高", kFieldHigh},   {"最低", kFieldLow},
                                   {"昨收", kFieldPrevClose}, {"振幅", kFieldAmplitude}, {"金額", kFieldAmount}};
const tagQUOTE_ROW kFuturesRows[] = {{"成交", kFieldLast}, {"漲跌", kFieldChange}, {"幅度", kFieldRate},
                                     {"總量", kFieldVolume}, {"均價", kFieldAvgPrice}, {"未平倉", kFieldAmount},
                                     {"昨收", kFieldPrevClose}};

// The five book levels of a quote record, best first.
float BookPrice(const tagSTK_REPORT& q, bool bid, int level)
{
    if (level < 3)
        return bid ? q.fBuyPrice[level] : q.fSellPrice[level];
    return bid ? q.fBuyPrice45[level - 3] : q.fSellPrice45[level - 3];
}

float BookVolume(const tagSTK_REPORT& q, bool bid, int level)
{
    if (level < 3)
        return bid ? q.fBuyVolume[level] : q.fSellVolume[level];
    return bid ? q.fBuyVolume45[level - 3] : q.fSellVolume45[level - 3];
}

const char* const kLevelNames[] = {"一", "二", "三", "四", "五"};

}  // namespace

void CStkInfoPanel::Text(CDC* pDC, const std::string& text, const CRect& box, UINT format, COLORREF colour)
{
    WriteChartText(pDC, text, box, format, colour, &m_arrTexts);
}

void CStkInfoPanel::DrawLine(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

bool CStkInfoPanel::HidesNames() const
{
    return m_pOwner && m_pOwner->HidesDates();
}

bool CStkInfoPanel::InRecall() const
{
    const CStkData* store = GetStkData();
    return store && store->GetRecallState().Get().ShowsRecalledDay();
}

const tagSTK_REPORT& CStkInfoPanel::QuoteInUse() const
{
    return InRecall() ? m_spStk->GetReport2() : m_spStk->GetReport();
}

int CStkInfoPanel::ClampPos(int count, int page)
{
    const int pos = std::max(0, std::min(m_listBar.GetPos(), count - page));
    m_listBar.SetPos(pos);
    return pos;
}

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
        if ((m_bExpanded && !m_rcQuote.IsRectEmpty()) || !HasListBar()) {
            PaintQuoteArea(pDC, m_tHeader, -1);
            m_bQuotePainted = 1;
        }
        if (!bQuoteOnly)
            PaintBody(pDC);
    } else
        PaintBody(pDC);
    if (m_bSideShown)
        PaintSideArea(pDC);
    pDC->SelectObject(pOldFont);
}

void CStkInfoPanel::DrawTabRow(CDC* pDC)
{
    if (m_rcTabRow.IsRectEmpty() || m_arrPages.empty())
        return;
    pDC->FillSolidRect(&m_rcTabRow, ChartColor(CLR_CHART_BACK));
    CPen* pOldPen = pDC->SelectObject(&m_penGrid);
    DrawLine(pDC, m_rcTabRow.left, m_rcTabRow.top, m_rcTabRow.right, m_rcTabRow.top);
    const int count = static_cast<int>(m_arrPages.size());
    const int width = std::max(1, m_rcTabRow.Width() / count);
    for (int i = 0; i < count; ++i) {
        const int kind = m_arrPages[static_cast<size_t>(i)];
        const CRect tab(m_rcTabRow.left + i * width, m_rcTabRow.top + 1, m_rcTabRow.left + (i + 1) * width,
                        m_rcTabRow.bottom);
        const bool current = kind == m_nPage;
        if (current)
            pDC->FillSolidRect(&tab, ChartColor(CLR_HIGHLIGHT_BACK));
        Text(pDC, PageLabel(kind), tab, kCenter, ChartColor(current ? CLR_STK_CODE : CLR_CHART_TEXT));
        DrawLine(pDC, tab.right - 1, tab.top, tab.right - 1, tab.bottom);
    }
    pDC->SelectObject(pOldPen);
}

void CStkInfoPanel::PaintBody(CDC* pDC)
{
    if (!m_spStk || m_rcBody.IsRectEmpty())
        return;
    const bool recallBack = (InRecall() || (m_pOwner && m_pOwner->IsReplayOrRecall())) && m_nPage <= PAGE_LEVELS;
    pDC->FillSolidRect(&m_rcList, ChartColor(recallBack ? CLR_RECALL_BACK : CLR_CHART_BACK));
    CPen* pOldPen = pDC->SelectObject(&m_penGrid);
    DrawLine(pDC, m_rcBody.right - 1, m_rcBody.top, m_rcBody.right - 1, m_rcBody.bottom);
    switch (m_nPage) {
    case PAGE_DETAIL: DrawDetailPage(pDC); break;
    case PAGE_PRICE_VOLUME: DrawPriceVolumePage(pDC); break;
    case PAGE_LEVELS: DrawLevelList(pDC); break;
    case PAGE_FLOW:
        if (m_bHoldings)
            DrawHoldings(pDC);
        else
            DrawFlowStatistics(pDC);
        break;
    default: break;
    }
    if (HasListBar() && !m_listBar.GetRect().IsRectEmpty())
        m_listBar.Draw(pDC);
    const bool hold = m_nPage <= PAGE_LEVELS || m_nPage == PAGE_FINANCE || m_nPage == PAGE_COMMENTARY;
    const bool expand = m_nPage == PAGE_DETAIL || (HasListBar() && m_nPage != PAGE_COMMENTARY && m_nPage != PAGE_BROKER);
    if (hold && !m_rcHold.IsRectEmpty()) {
        pDC->FillSolidRect(&m_rcHold, ChartColor(m_bHold ? CLR_HIGHLIGHT_BACK : CLR_CHART_BACK));
        Text(pDC, "H", m_rcHold, kCenter, ChartColor(CLR_CHART_TEXT));
    }
    if (expand && !m_rcExpand.IsRectEmpty())
        Text(pDC, m_bExpanded ? "-" : "+", m_rcExpand, kCenter, ChartColor(CLR_CHART_TEXT));
    pDC->SelectObject(pOldPen);
}

void CStkInfoPanel::PaintSideArea(CDC* pDC)
{
    if (m_rcSide.IsRectEmpty())
        return;
    pDC->FillSolidRect(&m_rcSide, ChartColor(CLR_CHART_BACK));
    CPen* pOldPen = pDC->SelectObject(&m_penGrid);
    DrawLine(pDC, m_rcSide.left, m_rcSide.top, m_rcSide.left, m_rcSide.bottom);
    pDC->SelectObject(pOldPen);
    if (m_nSideTab == SIDE_BOOK) {
        const CRect title(m_rcSide.left + 2, m_rcSide.top + 2, m_rcSide.right - 2, m_rcSide.top + 2 + m_nRowHeight);
        Text(pDC, "6-10檔買賣盤", title, kCenter, ChartColor(CLR_LABEL_TEXT));
    }
    if (!m_sideBar.GetRect().IsRectEmpty())
        m_sideBar.Draw(pDC);
}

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
        if (used >= 0 && used < m_pTicks->GetCount())
            time = m_pTicks->GetData()[used].time > 0 ? m_pTicks->GetData()[used].time : time;
    }
    m_tHeader = time;
    CPen* pOldPen = pDC->SelectObject(&m_penGrid);
    DrawLine(pDC, Q.left, Q.top, Q.right - 1, Q.top);
    pDC->LineTo(Q.right - 1, Q.bottom);
    pDC->SetBkMode(OPAQUE);
    pDC->SetBkColor(back);

    std::string title;
    if (time == 0 && recall)
        title = HidesNames() ? "品種名稱 yyyy/mm/dd" : m_spStk->GetName() + " " + TimeText(m_tRecallDate, "%Y/%m/%d");
    else if (time > 0)
        title = HidesNames() ? "yyyy/mm/dd HH:MM:SS" : TimeText(time, "%Y/%m/%d %H:%M:%S");
    char position[16];
    std::snprintf(position, sizeof position, "(%d)", m_host.GetListPosition() + 1);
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

    const bool indexLike = IsIndexLikeMarket();
    if (m_spStk->IsIndex() || indexLike) {
        DrawQuoteRows(pDC, quote, CRect(Q.left, y, Q.right, y + kIndexQuoteRows * R), kIndexQuoteRows);
        if (m_spStk->IsIndex() && !m_spStk->IsCustomIndex() && !m_spStk->HasFlag(STK_FLAG_SPOT) && !indexLike)
            DrawBook(pDC, quote, CRect(Q.left, y + kIndexQuoteRows * R, Q.right, y + (kIndexQuoteRows + kIndexExtraRows) * R),
                     nullptr);
        DrawLine(pDC, Q.left, Q.top + R, Q.right, Q.top + R);
        DrawLine(pDC, Q.left, Q.top + 10 * R, Q.right, Q.top + 10 * R);
    } else {
        const bool noVolume = m_spStk->HasFlag(STK_FLAG_NO_VOLUME);
        const int rows = noVolume ? 4 : m_spStk->IsFuturesLike() ? 7 : 8;
        const int bookRows = 2 * L + 2 - (noVolume ? 1 : 0);
        const bool bookFirst = IsOptionOn(EOption::BookOnTop) || (m_bSideShown && m_nSideTab == SIDE_BOOK);
        const int bookTop = bookFirst ? y : y + rows * R;
        const int rowsTop = bookFirst ? y + bookRows * R : y;
        DrawLine(pDC, Q.left, bookFirst ? rowsTop : bookTop, Q.right, bookFirst ? rowsTop : bookTop);
        DrawQuoteRows(pDC, quote, CRect(Q.left, rowsTop, Q.right, rowsTop + rows * R), rows);
        DrawBook(pDC, quote, CRect(Q.left, bookTop, Q.right, bookTop + bookRows * R), &m_mmpRect);
        m_rcBook.SetRect(Q.left, bookTop + R, Q.right, bookTop + bookRows * R);
    }
    DrawLine(pDC, Q.left, Q.bottom - 1, Q.right, Q.bottom - 1);
    pDC->SelectObject(pOldPen);
    pDC->RestoreDC(saved);
}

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

void CStkInfoPanel::DrawQuoteRows(CDC* pDC, const tagSTK_REPORT& quote, const CRect& rc, int rows)
{
    const tagQUOTE_ROW* table = kStockRows;
    if (m_spStk->IsIndex() || IsIndexLikeMarket())
        table = kIndexRows;
    else if (m_spStk->IsFuturesLike())
        table = kFuturesRows;
    const int R = m_nRowHeight;
    for (int i = 0; i < rows; ++i) {
        const CRect row(rc.left + 3, rc.top + i * R, rc.right - 3, rc.top + (i + 1) * R);
        const tagQUOTE_ROW& r = table[i];
        Text(pDC, r.szLabel, row, kLeft, ChartColor(CLR_LABEL_TEXT));
        const float* words = reinterpret_cast<const float*>(&quote);
        const float v = words[r.nField];
        COLORREF colour = ChartColor(CLR_DATA_TEXT);
        if (r.nField == kFieldChange || r.nField == kFieldRate)
            colour = Against(v, 0.0f);
        else if (r.nField != kFieldVolume && r.nField != kFieldCurVolume && r.nField != kFieldAmount &&
                 r.nField != kFieldAmplitude)
            colour = Against(v, quote.fPrevClose);
        Text(pDC, m_spStk->FormatField(r.nField, &quote), row, kRight, colour);
    }
}

void CStkInfoPanel::DrawBook(CDC* pDC, const tagSTK_REPORT& quote, const CRect& rc, CMmpRect* pTable)
{
    const int R = m_nRowHeight;
    const int x0 = rc.left + 3, x1 = rc.right - 3;
    const int xm = (rc.left + rc.right) / 2;
    if (!pTable) {
        // A plain market index: its members' breadth and the market's order totals.
        const std::pair<const char*, float> rows[] = {
            {"上漲家數", quote.fBuyVolume[0]}, {"下跌家數", quote.fSellVolume[0]}, {"平盤家數", quote.fBuyVolume[2]},
            {"未成交", quote.fSellVolume[2]},  {"委買總量", quote.fBidVolumeSum}, {"委賣總量", quote.fAskVolumeSum}};
        for (int i = 0; i < 6; ++i) {
            const CRect row(x0, rc.top + i * R, x1, rc.top + (i + 1) * R);
            Text(pDC, rows[i].first, row, kLeft, ChartColor(CLR_LABEL_TEXT));
            char text[32];
            std::snprintf(text, sizeof text, "%.0f", rows[i].second);
            Text(pDC, text, row, kRight, ChartColor(i == 0 ? CLR_LIST_RISE : i == 1 ? CLR_LIST_FALL : CLR_DATA_TEXT));
        }
        return;
    }
    const int L = std::clamp(m_pMarket ? m_pMarket->GetEntrustDepth() : 0, 0, 5);
    const CRect head(x0, rc.top, x1, rc.top + R);
    Text(pDC, "價格", CRect(x0, head.top, xm, head.bottom), kRight, ChartColor(CLR_LABEL_TEXT));
    Text(pDC, "張數", head, kRight, ChartColor(CLR_LABEL_TEXT));
    // Asks from the deepest down to the best, then the bids from the best; the offsets run +L .. -L.
    for (int i = 0; i < 2 * L; ++i) {
        const bool bid = i >= L;
        const int level = bid ? i - L : L - 1 - i;
        const int offset = bid ? -(level + 1) : level + 1;
        const CRect row(rc.left, rc.top + (i + 1) * R, rc.right, rc.top + (i + 2) * R);
        const float price = BookPrice(quote, bid, level);
        pTable->SetRow(offset, row, price);
        const CRect text(x0, row.top, x1, row.bottom);
        Text(pDC, std::string(bid ? "買" : "賣") + kLevelNames[level], text, kLeft, ChartColor(CLR_LABEL_TEXT));
        if (price > 0.0f)
            Text(pDC, m_spStk->FormatPrice(price, 0), CRect(x0, row.top, xm, row.bottom), kRight,
                 Against(price, quote.fPrevClose));
        char volume[32];
        std::snprintf(volume, sizeof volume, "%.0f", BookVolume(quote, bid, level));
        Text(pDC, volume, text, kRight, ChartColor(CLR_DATA_TEXT));
    }
}
