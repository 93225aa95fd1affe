// The order book and the trial-matching book of the quote area: the levels around the last
// price, the balance bar of their volumes, and the price rows recorded for the double click.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarket.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/MmpRect.h"
#include "chartview/infopanel/QuoteCells.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"

namespace {

constexpr int kFieldLast = 7, kFieldCurVolume = 9, kFieldRatio = 15, kFieldDiff = 16;
constexpr int kFieldTrialTime = 56, kFieldTrialPrice = 57, kFieldTrialVolume = 58;
constexpr int kFieldBestBid = 28, kFieldBestAsk = 34;
constexpr const char* kLevelDigits[] = {"１", "２", "３", "４", "５"};
constexpr UINT kCenter = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

COLORREF Colour(int entry) { return ChartColor(entry); }

// The clamp keeps the depth within the five entries of kLevelDigits and of the level loops.
// Without a market it is 0, and the row counts derived from it (2n + 2 and 2n + 4) still stay
// above zero as divisors.
int BookDepth(const CStk& stk)
{
    const CStkMarketBase* market = stk.GetMarket();
    return std::clamp(market ? market->GetEntrustDepth() : 0, 0, 5);
}

// Adds both sides over the levels that are drawn, so that the pieces of the balance bar are shares
// of one common total.
float BookVolumeTotal(const tagSTK_REPORT& q, int levels)
{
    float total = 0.0f;
    for (int k = 0; k < levels; ++k)
        total += GetReportFloat(q, kBidVolumeField[k]) + GetReportFloat(q, kAskVolumeField[k]);
    return total;
}

bool IsVolumeField(int field)
{
    if (field == kFieldCurVolume)
        return true;
    for (int k = 0; k < 5; ++k)
        if (field == kBidVolumeField[k] || field == kAskVolumeField[k])
            return true;
    return false;
}

// Hong Kong books count shares: thousands and millions are shortened ("12.5K", "12K", "999").
std::string ShortVolume(float v)
{
    const char* suffix = "";
    // Both limits are strict: exactly 1000 stays "1000", while 1500 becomes "1.5K". The suffix is
    // chosen before rounding, so 999999 becomes 999.999 and prints as "1000K".
    if (v > 1000000.0f) {
        v /= 1000000.0f;
        suffix = "M";
    } else if (v > 1000.0f) {
        v /= 1000.0f;
        suffix = "K";
    }
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%0.2f", static_cast<double>(v));
    std::string text = buffer;
    // At most the two decimals and the point are removed, so zeros of the whole part survive: 100
    // goes from "100.00" to "100", and 0 from "0.00" to "0".
    if (text.size() > 1 && text.back() == '0') {
        text.pop_back();
        if (text.back() == '0') {
            text.pop_back();
            if (!text.empty() && text.back() == '.')
                text.pop_back();
        }
    }
    return text + suffix;
}

// A market order at the best level is sent at a price no book can hold.
bool IsMarketOrderPrice(int field, float v)
{
    // The sign must fit the side: -999999 or -1000000 counts for the ask, 999999 or 1000000 for
    // the bid. A range is tested because the value is a float.
    if (field == kFieldBestAsk)
        return v > -1000001.0f && v < -999990.0f;
    if (field == kFieldBestBid)
        return v > 999990.0f && v < 1000001.0f;
    return false;
}

// One book: its cells, the balance bar running leftwards from the right edge, the hit slots.
class CBookRows {
public:
    // shortVolumes: the market's volumes are shares; marketOrders: best levels may be market orders.
    CBookRows(const tagQUOTE_DRAW& a, const CRect& area, int rowHeight, int levels, bool shortVolumes,
              bool marketOrders)
        : m_cells(a, area, rowHeight), m_total(BookVolumeTotal(*a.pQuote, levels)),
          m_x(area.right - 2), m_bShort(shortVolumes), m_bMarketOrders(marketOrders)
    {
    }

    const CQuoteCells& Cells() const { return m_cells; }
    float Total() const { return m_total; }

    // Gives the text of a field for this book. The two special cases look at the raw number first;
    // whatever they don't take is formatted by the security itself.
    std::string Text(int field) const
    {
        const tagSTK_REPORT& q = *m_cells.m_a.pQuote;
        const float v = GetReportFloat(q, field);
        if (m_bShort && IsVolumeField(field))
            return ShortVolume(v);
        if (m_bMarketOrders && IsMarketOrderPrice(field, v))
            return "市價";
        return m_cells.m_a.stk->FormatFieldTo(field, &q);
    }

    // A level's price item (label "賣k" or "買k") and its volume item; the row's slot and bar piece.
    void Level(int row, bool bid, int level, COLORREF back)
    {
        const tagQUOTE_DRAW& a = m_cells.m_a;
        // Levels count from 1, the field tables from 0.
        const int priceField = bid ? kBidPriceField[level - 1] : kAskPriceField[level - 1];
        const int volumeField = bid ? kBidVolumeField[level - 1] : kAskVolumeField[level - 1];
        const CRect left = m_cells.Cell(2 * row), right = m_cells.Cell(2 * row + 1);
        m_cells.Label(std::string(bid ? "買" : "賣") + kLevelDigits[level - 1], left, Colour(CLR_LABEL_TEXT), back);
        m_cells.FieldValue(priceField, Text(priceField), left, back, true);
        m_cells.Value(Text(volumeField), right, a.stk->GetFieldColor(volumeField, a.pQuote), back);
        // The slot spans the whole row, so a double click on the volume finds the price as well as
        // one on the price itself.
        const CRect slot(m_cells.m_area.left, m_cells.RowTop(row), m_cells.m_area.right, m_cells.RowTop(row + 1));
        // Asks are recorded at positive offsets and bids at negative ones: the second bid is -2.
        // CMmpRect uses the same numbering.
        if (a.pSlots)
            a.pSlots->SetRow(bid ? -level : level, slot, GetReportFloat(*a.pQuote, priceField));
        // This test also keeps the division below away from a zero total.
        if (m_total > 1.0f) {
            const float v = GetReportFloat(*a.pQuote, volumeField);
            // With an area 208 pixels wide and a total of 200, a volume of 50 gets 50 / 200 * 200
            // = 50 pixels.
            const int length = static_cast<int>(std::lround(v / m_total * static_cast<float>(m_cells.m_area.Width() - 8)));
            FillBarPiece(a.pDC, m_x - length, m_x, m_cells.RowTop(1) - 1, Colour(bid ? CLR_UP_BAR : CLR_DOWN_BAR));
            // The next piece starts one pixel further left. The bar thus follows the order of the
            // Level calls, and both books call it from the deepest ask to the best, then from the
            // best bid to the deepest.
            m_x -= length + 1;
        }
    }

    // The last price (its label in the name colour) and the last trade's volume, with the slot.
    void LastRow(const CRect& left, const CRect& right, const CRect& slot, COLORREF back) const
    {
        const tagQUOTE_DRAW& a = m_cells.m_a;
        m_cells.Label("最新", left, Colour(CLR_STK_NAME), back);
        m_cells.FieldValue(kFieldLast, Text(kFieldLast), left, back, false);
        m_cells.Label("現張", right, Colour(CLR_LABEL_TEXT), back);
        m_cells.Value(Text(kFieldCurVolume), right, a.stk->GetFieldColor(kFieldCurVolume, a.pQuote), back);
        // The caller passes the slot because the trial book's last row is wider than its cell
        // area. Offset 0 is kept for this row.
        if (a.pSlots)
            a.pSlots->SetRow(0, slot, a.pQuote->fLast);
    }

private:
    CQuoteCells m_cells;
    // Volume of all drawn levels on both sides, fixed at construction.
    float m_total;
    // Right end of the next bar piece; each Level call that draws one moves it left.
    int m_x;
    bool m_bShort;
    bool m_bMarketOrders;
};

// Two markets have a fixed title and others show their own name. The title is empty when the
// security's market is not a CStkMarket.
std::string IndexTitle(const CStk& stk)
{
    const auto* market = dynamic_cast<const CStkMarket*>(stk.GetMarket());
    const std::string code = market ? market->GetMarketCode() : std::string();
    if (code == "TW")
        return "集中市場股票統計";
    if (code == "TO")
        return "上櫃市場股票統計";
    return market ? market->GetName() : std::string();
}

void DrawIndexStatistics(const tagQUOTE_DRAW& a)
{
    const CStk& stk = *a.stk;
    const CRect& rc = a.rc;
    // Six rows: the title in row 0 and the five figures below it, hence the i + 1 in the loop.
    const int R = rc.Height() / 6;
    CQuoteCells cells(a, rc, R);
    a.pDC->SetBkColor(a.crBack);
    WriteChartText(a.pDC, IndexTitle(stk), CRect(rc.left + 3, rc.top, rc.right - 5, rc.top + R), kCenter,
                   Colour(CLR_CHART_TEXT), a.pTexts);
    const std::pair<const char*, int> rows[] = {
        {"五檔委買", 18}, {"五檔委賣", 19}, {"五檔委比", kFieldRatio}, {"漲停家數", 26}, {"跌停家數", 32}};
    for (int i = 0; i < 5; ++i) {
        const auto& [label, field] = rows[i];
        const CRect cell(rc.left + 3, cells.RowTop(i + 1), rc.right - 5, cells.RowTop(i + 2));
        std::string text = stk.FormatFieldTo(field, a.pQuote);
        // The two counts skip the security's own format: they print as whole numbers, and a
        // negative value shows "-", so 0 and "no figure" look different.
        if (field == 26 || field == 32) {
            const float v = GetReportFloat(*a.pQuote, field);
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(v));
            text = v < 0.0f ? "-" : buffer;
        }
        cells.Label(label, cell, Colour(CLR_LABEL_TEXT), a.crBack);
        cells.Value(text, cell, stk.GetFieldColor(field, a.pQuote), a.crBack);
        a.pDC->SetTextColor(Colour(CLR_CHART_TEXT));
    }
}

// The short form for a security flagged as having no volume: ask, last and bid price in three
// equal rows. It records nothing in pSlots, and neither does the index table; only the books with
// levels do.
void DrawThreeRows(const tagQUOTE_DRAW& a)
{
    const CStk& stk = *a.stk;
    const int R = a.rc.Height() / 3;
    CQuoteCells cells(a, a.rc, R);
    const std::pair<const char*, int> rows[] = {{"賣價", kFieldBestAsk}, {"最新", kFieldLast}, {"買價", kFieldBestBid}};
    for (int i = 0; i < 3; ++i) {
        const auto& [label, field] = rows[i];
        cells.Label(label, cells.Cell(2 * i), Colour(field == kFieldLast ? CLR_STK_NAME : CLR_LABEL_TEXT), a.crBack);
        cells.Value(stk.FormatFieldTo(field, a.pQuote), cells.Cell(2 * i + 1), stk.GetFieldColor(field, a.pQuote),
                    a.crBack);
        cells.HLine(cells.RowTop(i + 1) - 1);
    }
}

// Row 0 holds ratio and difference, rows 1 to n the asks with the deepest on top, row n + 1 the
// last trade, and rows n + 2 to 2n + 1 the bids. With n = 5 that is 12 rows, 20 pixels each in an
// area 240 high. With n = 0 only the header and the last trade remain.
void DrawLevels(const tagQUOTE_DRAW& a)
{
    const CStk& stk = *a.stk;
    const int n = BookDepth(stk);
    const int R = a.rc.Height() / (2 * n + 2);
    const auto* market = dynamic_cast<const CStkMarket*>(stk.GetMarket());
    CBookRows book(a, a.rc, R, n, market && market->GetMarketCode() == "HK", true);
    const CQuoteCells& cells = book.Cells();
    // On paper and on the recall background the stripes are dropped and the rows take the caller's
    // background colour.
    const bool plain = a.pDC->IsPrinting() || a.crBack == Colour(CLR_RECALL_BACK);
    // Every other level row is striped, counted from the deepest ask and from the best bid.
    auto striped = [n](int row) {
        // With n = 5 the striped rows are 2 and 4 among the asks and 8 and 10 among the bids; the
        // last-trade row 6 is never striped.
        const int e = row - 1;
        return (row >= 1 && row <= n && e % 2 == 1) || (row >= n + 2 && (e - n - 1) % 2 == 1);
    };
    // The fills come before any text, since a later fill would cover it.
    for (int row = 1; row <= 2 * n + 1; ++row)
        if (striped(row))
            cells.Fill(cells.InnerRow(row, 1), plain ? a.crBack : Colour(CLR_LIST_BACK2));
    // Texts are drawn opaque, so each must be given the colour its row was filled with, or it
    // would stand in a box of another colour.
    auto back = [&](int row) { return striped(row) && !plain ? Colour(CLR_LIST_BACK2) : a.crBack; };
    // Level draws no bar for such a total; a line closes the header row instead.
    if (book.Total() < 1.0f)
        cells.HLine(a.rc.top + R);
    cells.Label("委比", cells.Cell(0), Colour(CLR_LABEL_TEXT), a.crBack);
    cells.Value(book.Text(kFieldRatio), cells.Cell(0), stk.GetFieldColor(kFieldRatio, a.pQuote), a.crBack);
    cells.Label("委差", cells.Cell(1), Colour(CLR_LABEL_TEXT), a.crBack);
    cells.Value(book.Text(kFieldDiff), cells.Cell(1), stk.GetFieldColor(kFieldDiff, a.pQuote), a.crBack);
    // Level 5 of 5 lands in row 1 and level 1 in row 5, next to the last trade.
    for (int level = n; level >= 1; --level)
        book.Level(n - level + 1, false, level, back(n - level + 1));
    const int last = n + 1;
    const CRect slot(a.rc.left, cells.RowTop(last), a.rc.right, cells.RowTop(last + 1));
    book.LastRow(cells.Cell(2 * last), cells.Cell(2 * last + 1), slot, a.crBack);
    cells.HLine(cells.RowTop(last));
    cells.HLine(cells.RowTop(last + 1));
    // The bids mirror the asks: with n = 5, level 1 is row 7 and level 5 is row 11.
    for (int level = 1; level <= n; ++level)
        book.Level(n + 1 + level, true, level, back(n + 1 + level));
}

}  // namespace

// Chooses the form of the book by the kind of security. Nothing is painted for a missing security,
// quote or context, an empty rectangle or a custom index. The context gets its font and background
// mode back at the end.
void DrawOrderBook(const tagQUOTE_DRAW& a)
{
    if (!a.stk || !a.pQuote || !a.pDC || a.rc.IsRectEmpty() || a.stk->IsCustomIndex())
        return;
    CFont* pOldFont = a.pDC->SelectObject(&QuoteFont());
    const int oldMode = a.pDC->SetBkMode(OPAQUE);
    // The index test comes first, so an index that also carries the no-volume flag still gets its
    // statistics.
    if (a.stk->IsIndex())
        DrawIndexStatistics(a);
    else if (a.stk->HasFlag(STK_FLAG_NO_VOLUME))
        DrawThreeRows(a);
    else
        DrawLevels(a);
    a.pDC->SetBkMode(oldMode);
    a.pDC->SelectObject(pOldFont);
}

// Paints the trial-matching book: header, asks, trial row and bids, then an empty row and the last
// trade. It has two rows more than the plain order book, 14 with n = 5, so an area 280 high gives
// rows of 20. The checks and the restoring of the context are those of DrawOrderBook.
void DrawTrialBook(const tagQUOTE_DRAW& a)
{
    if (!a.stk || !a.pQuote || !a.pDC || a.rc.IsRectEmpty() || a.stk->IsCustomIndex())
        return;
    CFont* pOldFont = a.pDC->SelectObject(&QuoteFont());
    const int oldMode = a.pDC->SetBkMode(OPAQUE);
    const CStk& stk = *a.stk;
    const int n = BookDepth(stk);
    const int R = a.rc.Height() / (2 * n + 4);
    // The levels sit four pixels in on each side, which leaves room for the three nested frames.
    const CRect area(a.rc.left + 4, a.rc.top, a.rc.right - 4, a.rc.bottom);
    // Both special forms are off here: volumes and prices go through the security's own format in
    // every market.
    CBookRows book(a, area, R, n, false, false);
    const CQuoteCells& cells = book.Cells();
    // With n = 5 these are rows 6, 12 and 13.
    const int trial = n + 1, empty = 2 * n + 2, last = 2 * n + 3;
    CRect inner = area;
    inner.DeflateRect(1, 1);
    // The fills go from large to small: the whole area first, then the header, the trial row and
    // the tail over it. In another order the large one would wipe out the others.
    cells.Fill(inner, Colour(CLR_RECALL_BACK));
    cells.Fill(cells.InnerRow(0, 1), Colour(CLR_HIGHLIGHT_BACK));
    cells.Fill(cells.InnerRow(trial, 1), Colour(CLR_LIST_BACK2));
    CRect tail(area.left, cells.RowTop(empty), area.right, area.bottom);
    tail.DeflateRect(1, 1);
    cells.Fill(tail, a.crBack);
    // Three nested dotted frames mark the figures above the last trade as provisional.
    CRect frame(a.rc.left, a.rc.top - 3, a.rc.right, a.rc.bottom - (2 * R - 6));
    // DrawFocusRect inverts pixels, so the frames must follow the fills, and drawing them again on
    // the same pixels would erase them. Each pass is one pixel smaller on every side.
    for (int i = 0; i < 3; ++i, frame.DeflateRect(1, 1))
        a.pDC->DrawFocusRect(&frame);
    if (book.Total() < 1.0f)
        cells.HLine(area.top + R);
    const COLORREF head = Colour(CLR_HIGHLIGHT_BACK);
    cells.Label("試撮價量", cells.Cell(0), Colour(CLR_INFO_TEXT), head);
    cells.Value(book.Text(kFieldTrialTime), cells.Cell(1), Colour(CLR_INFO_TEXT), head);
    const COLORREF levelBack = Colour(CLR_RECALL_BACK);
    for (int level = n; level >= 1; --level)
        book.Level(n - level + 1, false, level, levelBack);
    const COLORREF trialBack = Colour(CLR_LIST_BACK2);
    // The trial row is not recorded in pSlots; offset 0 belongs to the last trade below.
    cells.Label("試撮", cells.Cell(2 * trial), Colour(CLR_LABEL_TEXT), trialBack);
    cells.FieldValue(kFieldTrialPrice, book.Text(kFieldTrialPrice), cells.Cell(2 * trial), trialBack, false);
    cells.Label("量", cells.Cell(2 * trial + 1), Colour(CLR_LABEL_TEXT), trialBack);
    cells.Value(book.Text(kFieldTrialVolume), cells.Cell(2 * trial + 1),
                stk.GetFieldColor(kFieldTrialVolume, a.pQuote), trialBack);
    cells.HLine(cells.RowTop(trial));
    cells.HLine(cells.RowTop(trial + 1));
    for (int level = 1; level <= n; ++level)
        book.Level(n + 1 + level, true, level, levelBack);
    // The last trade is final: it runs over the full width, outside the frames.
    CRect left = cells.Cell(2 * last), right = cells.Cell(2 * last + 1);
    // Undoes the inset of the area, so the row reaches both edges of the caller's rectangle.
    left.left -= 4;
    right.right += 4;
    const CRect slot(a.rc.left, cells.RowTop(last), a.rc.right, cells.RowTop(last + 1));
    book.LastRow(left, right, slot, a.crBack);
    // The ends are given explicitly because the cells know only the narrower area.
    cells.HLine(cells.RowTop(last), a.rc.left, a.rc.right);
    cells.HLine(cells.RowTop(last + 1), a.rc.left, a.rc.right);
    a.pDC->SetBkMode(oldMode);
    a.pDC->SelectObject(pOldFont);
}
