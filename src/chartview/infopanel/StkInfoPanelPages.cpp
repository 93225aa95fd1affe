// The list pages the panel paints itself: the detail page (ticks; a market index's breadth
// table and its market's other indices; a composite index's members), the holdings, the
// price/volume distribution and the price levels.
#include <algorithm>
#include <cstdio>
#include <string>

#include "BaseObject/CustomIndexBase.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "chart/ChartColors.h"
#include "chart/TickList.h"
#include "chartview/infopanel/StkInfoPanel.h"
#include "datamanager/HoldStks.h"
#include "history/PriceVolData.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/SystemOptions.h"

namespace {

// Paints the scrolling list pages row by row into m_rcList. The lists share a pattern: take the
// count, limit the scroll position, then draw rows downward at the row height until the page is
// full. The detail page first decides which list suits the security; for a market index it draws
// the breadth table, whose bottom edge places the list below it, and then sets the rectangles of
// the list bar and the two buttons. PaintPage draws those controls after the page, so positions
// set here take effect in the same paint.
constexpr UINT kLeft = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr UINT kRight = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr size_t kCategoryNameBytes = 6;
constexpr size_t kCategoryCutBytes = 4;
constexpr size_t kIndexNameBytes = 8;
constexpr int kCustomKindPlain1 = 6;
constexpr int kCustomKindPlain2 = 7;

// The rise and fall colours need a strict difference; equal values, or a NaN on either side, end
// up flat.
COLORREF Against(float v, float x)
{
    return ChartColor(v > x ? CLR_LIST_RISE : v < x ? CLR_LIST_FALL : CLR_LIST_FLAT);
}

// The format must hold exactly one conversion, for a double. Output beyond 63 characters is cut
// off by snprintf.
std::string Format(const char* format, double v)
{
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// Volumes below 1 keep two decimals: 0.25 prints as 0.25, where the whole-number format would give
// 0, while 12.6 prints as 13.
std::string VolumeText(float v)
{
    return Format(v < 1.0f ? "%.2f" : "%.0f", v);
}

// A long category name loses its leading bytes (the market's common prefix), whole characters.
std::string CategoryLabel(const std::string& name)
{
    // A name of four double-byte characters measures 8 bytes, which is over the limit of 6, so it
    // loses 4 bytes and keeps its last two characters.
    if (Cp950Length(name) <= kCategoryNameBytes)
        return name;
    const std::string prefix = CutToCp950Length(name, kCategoryCutBytes);
    return name.substr(prefix.size());
}

// The cast gives null for a null pointer as well as for another kind of market, so callers must
// test the result before they read blocks from it.
CStkType* MarketType(CStkMarketBase* pMarket)
{
    CStkMarket* market = dynamic_cast<CStkMarket*>(pMarket);
    return market ? market->GetType() : nullptr;
}

// Indexed by level number, with a blank for 0 and the last entry at 10; check the number against
// 10 before using it here.
const char* const kFullWidthDigits[] = {"", "１", "２", "３", "４", "５", "６", "７", "８", "９", "十"};

}  // namespace

// Reads m_spStk without a check and relies on PaintBody, which returns early when there is no
// security. A composite index's members are tried first, then a market index's table, then the
// plain tick list.
void CStkInfoPanel::DrawDetailPage(CDC* pDC)
{
    const CRect& A = m_rcList;
    const int n = m_pTickHistory ? m_pTickHistory->GetCount() : 0;
    if (m_spStk->IsCustomIndex()) {
        const CStkData* store = GetStkData();
        const CCustomIndexBase* index = store ? store->FindCustomIndex(m_spStk) : nullptr;
        // A composite index of kind 6 or 7, or one the store does not find, goes on to the cases
        // below instead of listing members.
        if (index && index->m_nDefinitionKind != kCustomKindPlain1 && index->m_nDefinitionKind != kCustomKindPlain2) {
            DrawCustomIndexMembers(pDC);
            return;
        }
    }
    if (IsMarketIndex()) {
        // The table has to be drawn first: it sets m_nIndexListTop, from which the room for the
        // lower list is worked out.
        DrawBreadthTable(pDC);
        const int t = m_nIndexListTop - 3;
        // With 100 pixels left and rows of 16, r is 6. The lower limit of 1 keeps a row height of
        // 0 from causing a division by zero.
        const int r = (A.bottom - m_nIndexListTop) / std::max(1, m_nRowHeight);
        if (r < 1)
            return;
        if (g_Options.Display.fOtherIndices == 1.0f) {
            DrawOtherIndices(pDC, r);
            // Both buttons are 13 pixels high and stacked at the right edge; the list bar takes
            // the rest of that column down to the bottom.
            m_rcExpand.SetRect(A.right - kButton, t + 2, A.right, t + 15);
            m_rcHold.SetRect(A.right - kButton, t + 15, A.right, t + 28);
            m_listBar.SetRect(CRect(A.right - kButton, t + 28, A.right, A.bottom));
        } else if (n > 0) {
            m_listBar.SetRange(n);
            m_listBar.SetPage(r);
            const int pos = ClampPos(n, r);
            ::DrawTickList(m_spStk, m_pTickHistory, pos, r, pDC, CRect(A.left, t, A.right, A.bottom), m_nRowHeight,
                         &m_arrTexts);
            m_listBar.SetRect(CRect(A.right - kButton, t + 25, A.right, A.bottom));
            m_rcHold.SetRect(A.right - kButton, t + 12, A.right, t + 25);
            m_rcExpand.SetRect(A.right - kButton, t - 1, A.right, t + 12);
        }
        return;
    }
    if (n <= 0)
        return;
    m_listBar.SetRange(n);
    const int page = m_listBar.GetPage();
    const int pos = ClampPos(n, page);
    ::DrawTickList(m_spStk, m_pTickHistory, pos, std::min(page, n - pos), pDC, A, m_nRowHeight, &m_arrTexts);
}

// Draws a header row and then one row for each block of the market's type. Without a type the
// header stands alone, but m_nIndexListTop is still set, so the caller can place its list.
void CStkInfoPanel::DrawBreadthTable(CDC* pDC)
{
    const CRect& A = m_rcList;
    const int R = m_nRowHeight;
    const int c = A.Width() / 5;
    // A cell ends one pixel short of the next column. Column widths are rounded down: an area of
    // 203 gives five columns of 40 and leaves 3 pixels over at the right.
    auto cell = [&](int i, int top) { return CRect(A.left + i * c, top, A.left + (i + 1) * c - 1, top + R); };
    const char* const heads[] = {"分類", "漲", "跌", "平", "空"};
    for (int i = 0; i < 5; ++i)
        Text(pDC, heads[i], cell(i, A.top), kRight, ChartColor(CLR_LABEL_TEXT));
    int y = A.top + R;
    const CStkType* type = MarketType(m_pMarket);
    for (int b = 0; type && b < type->GetBlockCount(); ++b, y += R) {
        const CStkBlock* block = type->GetBlock(b);
        const CStkBlock::Stats& stats = block->GetStats();
        const WORD counts[] = {stats.wRise, stats.wFall, stats.wUnchanged, stats.wUntraded};
        const int entries[] = {CLR_LIST_RISE, CLR_LIST_FALL, CLR_LIST_FLAT, CLR_DATA_TEXT};
        Text(pDC, CategoryLabel(block->GetName()), cell(0, y), kRight, ChartColor(CLR_DATA_TEXT));
        // Block 0 prints its four counts in the neutral data colour; the later blocks colour them
        // by rise, fall, flat and untraded.
        for (int i = 0; i < 4; ++i)
            Text(pDC, std::to_string(counts[i]), cell(i + 1, y), kRight,
                 ChartColor(b == 0 ? CLR_DATA_TEXT : entries[i]));
    }
    DrawLine(pDC, A.left, A.top + R, A.right, A.top + R);
    DrawLine(pDC, A.left, y, A.right, y);
    DrawLine(pDC, A.left + c + 1, A.top, A.left + c + 1, y);
    m_nIndexListTop = y + 3;
}

// Looks in the category block of the shown security and leaves out that security itself. An index
// without a last price above zero is left out too, so the list can grow as quotes arrive.
std::vector<StkHandle> CStkInfoPanel::OtherIndices() const
{
    std::vector<StkHandle> list;
    const CStkType* type = MarketType(m_pMarket);
    const CStkBlock* block = type && m_spStk ? type->GetBlock(m_spStk->GetCategoryKey()) : nullptr;
    for (const StkHandle& stk : block ? block->GetStks() : StkArray())
        if (stk && stk->IsIndex() && stk != m_spStk && stk->GetReport().fLast > 0.0f)
            list.push_back(stk);
    return list;
}

void CStkInfoPanel::DrawOtherIndices(CDC* pDC, int rows)
{
    const CRect& A = m_rcList;
    const std::vector<StkHandle> list = OtherIndices();
    m_listBar.SetPage(rows);
    const int pos = std::max(0, std::min(m_listBar.GetPos(), m_nIndexListCount - rows));
    const int w8 = pDC->GetTextExtent("8").cx;
    // c1 is the right edge of the price column, five digit widths past the middle. If it lies
    // outside the area, a row shows the name alone.
    const int c1 = (A.left + A.right) / 2 + 5 * w8;
    int y = m_nIndexListTop;
    for (int k = 1; k <= static_cast<int>(list.size()); ++k) {
        // k counts from 1, so position 2 with 3 rows draws entries 3, 4 and 5.
        if (k <= pos || k > pos + rows)
            continue;
        const StkHandle& stk = list[static_cast<size_t>(k - 1)];
        const tagSTK_REPORT& q = stk->GetReport();
        const COLORREF colour = ChartColor(q.fChange > 0 ? CLR_LIST_RISE : q.fChange < 0 ? CLR_LIST_FALL : CLR_DATA_TEXT);
        const CRect row(A.left + 3, y, A.right, y + m_nRowHeight);
        Text(pDC, CutToCp950Length(stk->GetName(), kIndexNameBytes), row, kLeft, colour);
        if (c1 < A.right) {
            Text(pDC, Format("%8.2f", q.fLast), CRect(A.left, y, c1, y + m_nRowHeight), kRight, colour);
            char change[64];
            // With more than ten digit widths free the change in points is added: a rate of 1.25
            // and a change of 12.5 give "+1.25%( 12.50)". Otherwise the rate stands alone.
            if (c1 + 10 * w8 < A.right - kButton)
                std::snprintf(change, sizeof change, "%+4.2f%%(%6.2f)", q.fChangeRate, q.fChange);
            else
                std::snprintf(change, sizeof change, "%+4.2f%%", q.fChangeRate);
            Text(pDC, change, CRect(c1 + 3, y, A.right - kButton, y + m_nRowHeight), kRight, colour);
        }
        y += m_nRowHeight;
    }
    m_nIndexListCount = static_cast<int>(list.size());
    m_listBar.SetRange(m_nIndexListCount);
    m_listBar.SetPos(pos);
}

void CStkInfoPanel::DrawCustomIndexMembers(CDC* pDC)
{
    const CStkData* store = GetStkData();
    const CCustomIndexBase* index = store ? store->FindCustomIndex(m_spStk) : nullptr;
    if (!index)
        return;
    const std::vector<std::pair<StkHandle, float>> members = index->GetWeightedMembers();
    const int count = static_cast<int>(members.size());
    if (count == 0)
        return;
    const char* format = index->m_bModeFlag ? "%.3f %6.2f%%" : "%.4f %6.2f%%";
    const CRect& A = m_rcList;
    const int xl = A.left + 8, xm = xl + A.Width() / 2, xr = A.right - 15;
    const int page = m_listBar.GetPage();
    const int pos = ClampPos(count, page);
    int y = A.top + 3;
    for (int i = pos; i < std::min(count, pos + page); ++i) {
        const auto& [stk, weight] = members[static_cast<size_t>(i)];
        // A member without a handle uses up no row, since y moves on only after drawing; the rows
        // below close the gap.
        if (!stk)
            continue;
        Text(pDC, stk->GetName(), CRect(xl, y, xm, y + m_nRowHeight), kLeft, ChartColor(CLR_STK_NAME));
        char text[64];
        std::snprintf(text, sizeof text, format, weight, stk->GetReport().fChangeRate);
        // Weight and change rate share one text, and its colour follows the sign of the weight,
        // not that of the price change.
        Text(pDC, text, CRect(xl, y, xr, y + m_nRowHeight), kRight, Against(weight, 0.0f));
        y += m_nRowHeight;
    }
}

void CStkInfoPanel::DrawHoldings(CDC* pDC)
{
    // A holdings list that is absent and one that is empty are treated alike: nothing is drawn.
    if (!m_pHoldings || m_pHoldings->GetCount() == 0)
        return;
    const CRect& A = m_rcList;
    const int count = m_pHoldings->GetCount();
    const int xl = A.left + 8, xm = xl + A.Width() / 2, xr = A.right - 15;
    const int page = m_listBar.GetPage();
    const int pos = ClampPos(count, page);
    int y = A.top + 3;
    for (int i = pos; i < std::min(count, pos + page); ++i) {
        const CHoldStkItem& item = m_pHoldings->GetItem(i);
        if (!item.m_pStk)
            continue;
        Text(pDC, item.m_pStk->GetName(), CRect(xl, y, xm, y + m_nRowHeight), kLeft, ChartColor(CLR_STK_NAME));
        Text(pDC, Format("%.0f", item.m_fQuantity), CRect(xm, y, xr, y + m_nRowHeight), kRight, ChartColor(CLR_DATA_TEXT));
        y += m_nRowHeight;
    }
}

void CStkInfoPanel::DrawPriceVolumePage(CDC* pDC)
{
    if (m_bHoldings)
        DrawHoldings(pDC);
    const int count = m_pPriceVol->GetCount();
    if (count == 0)
        return;
    const CRect& A = m_rcList;
    // Unlike ClampPos, this lets the position run to the last entry and does not write it back to
    // the bar. With 30 entries, a page of 12 and position 25, five rows are shown.
    const int pos = std::max(0, std::min(m_listBar.GetPos(), count - 1));
    const int shown = std::min(m_listBar.GetPage(), count - pos);
    const CSize eight = pDC->GetTextExtent("8");
    float total = 0.0f, top = 0.0f;
    for (int i = pos; i < pos + shown; ++i) {
        total = std::max(total, (*m_pPriceVol)[i].fBuyVolume);
        top = std::max(top, (*m_pPriceVol)[i].fPrice);
    }
    const int volumeChars = static_cast<int>(Format("%.0f", total).size());
    int d = 0;
    // Counts the digits before the decimal point. A top price of 123.45 is divided down to 12.345,
    // 1.2345 and 0.12345, so d is 3; with two decimals the pattern measured is 888.88.
    for (float p = top; p > 1.0f; p /= 10.0f)
        ++d;
    d = std::max(1, d);
    std::string pattern = std::string("88888888").substr(0, static_cast<size_t>(std::min(d, 8)));
    const int decimals = m_spStk->GetPriceDecimals();
    if (decimals > 0)
        pattern += std::string(".8888888").substr(0, static_cast<size_t>(std::min(decimals + 1, 8)));
    const int pw = std::max(pDC->GetTextExtent(pattern).cx, 5 * eight.cx);
    const float prevClose = m_spStk->GetReport().fPrevClose;
    int y = A.top + 3;
    for (int i = pos; i < pos + shown; ++i, y += m_nRowHeight) {
        const tagPRICE_LEVEL& level = (*m_pPriceVol)[i];
        const CRect price(A.left + 3, y, A.left + 3 + pw, y + eight.cy + 1);
        const CRect volume(price.right + eight.cx, y, price.right + eight.cx + eight.cx * volumeChars, y + eight.cy + 1);
        const CRect bar(volume.right + eight.cx, y, A.right - 18, y + eight.cy + 1);
        const COLORREF colour = Against(level.fPrice, prevClose);
        Text(pDC, m_spStk->FormatPrice(level.fPrice, 0), price, kRight, colour);
        Text(pDC, VolumeText(level.fVolume), volume, kRight, colour);
        // In a narrow panel the bar's left edge passes its right edge; the row then keeps its
        // price and volume and does without the bar.
        if (bar.IsRectEmpty())
            continue;
        CPen pen(PS_SOLID, 1, colour);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(bar.left, bar.top - 1);
        pDC->LineTo(bar.right, bar.top - 1);
        pDC->LineTo(bar.right, bar.bottom - 1);
        pDC->LineTo(bar.left, bar.bottom - 1);
        pDC->LineTo(bar.left, bar.top - 1);
        // The pen is local to this pass of the loop, so it has to be out of the DC before it is
        // destroyed.
        pDC->SelectObject(pOldPen);
        // The share is a percentage: a bar 200 pixels wide with a share of 25 is filled for 50
        // pixels.
        const int filled = static_cast<int>(static_cast<float>(bar.Width()) * level.fShare / 100.0f);
        pDC->FillSolidRect(bar.left, bar.top - 1, filled, bar.Height(), colour);
        Text(pDC, Format("%.2f%%", level.fShare), bar, kRight, colour);
    }
}

void CStkInfoPanel::DrawLevelList(CDC* pDC)
{
    const int count = m_pLevels->GetCount();
    if (count == 0)
        return;
    const CRect& A = m_rcList;
    const int pos = std::max(0, std::min(m_listBar.GetPos(), count - 1));
    const int shown = std::min(m_listBar.GetPage(), count - pos);
    // The first and last levels stand for the whole list when the price width is chosen, with six
    // characters as the minimum. The label box adds three digits to that, because the level number
    // sits at its left and the price at its right.
    const int n = std::max({6, static_cast<int>(m_spStk->FormatPrice((*m_pLevels)[0].fPrice, 0).size()),
                            static_cast<int>(m_spStk->FormatPrice((*m_pLevels)[count - 1].fPrice, 0).size())});
    const CSize eight = pDC->GetTextExtent("8");
    CBrush falling(ChartColor(CLR_LIST_FALL));
    CBrush rising(ChartColor(CLR_LIST_RISE));
    CBrush* pOldBrush = pDC->SelectObject(&falling);
    const int x0 = A.left + 2;
    const int depth = m_pMarket ? m_pMarket->GetEntrustDepth() : 0;
    const float largest = m_pLevels->GetMaxVolume();
    int y = A.top + 3;
    for (int i = pos; i < pos + shown; ++i, y += m_nRowHeight) {
        const tagPRICE_LEVEL& record = (*m_pLevels)[i];
        // On this page fShare carries a signed level number instead of a percentage: the sign
        // picks the colour, the size picks the digit. The test against 10 further down keeps the
        // lookup inside the digit table.
        const int l = static_cast<int>(record.fShare);
        const int a = std::abs(l);
        if (l < 0)
            pDC->SelectObject(&rising);
        // Levels beyond the market's entrust depth print in the neutral colour: with a depth of 5,
        // level 6 does. Without a market the depth is 0, so level 1 already does.
        const COLORREF colour = ChartColor(a > depth ? CLR_DATA_TEXT : l < 0 ? CLR_LIST_RISE : CLR_LIST_FALL);
        const CRect label(x0, y, x0 + (n + 3) * eight.cx, y + m_nRowHeight);
        const CRect volume(label.right, y, label.right + 7 * eight.cx, y + m_nRowHeight);
        Text(pDC, a <= 10 ? kFullWidthDigits[a] : "  ", label, kLeft, colour);
        Text(pDC, m_spStk->FormatPrice(record.fPrice, 0), label, kRight, colour);
        Text(pDC, Format(record.fVolume < 1.0f ? "%.2f" : "%.0f", record.fVolume), volume, kRight, colour);
        const int g = volume.right + eight.cx;
        const int b = (A.right - g - 15) * 4 / 5;
        if (b > 3 && largest > 0.0f) {
            // The largest volume gets the full length b. With b at 80, a volume of 50 against a
            // largest of 200 gives 20 pixels, and a very small volume still gets 1.
            const int m = std::max(1, static_cast<int>(static_cast<float>(b) * record.fVolume / largest));
            pDC->Rectangle(g, y + 3, g + m, y + eight.cy + 3);
        }
    }
    // Both brushes are locals, so the old one must be selected again before they are destroyed.
    pDC->SelectObject(pOldBrush);
}
