// The quote field list: the index layout of nine items, else the stock, contract or kind-6
// layout two items to a row with the buy/sell bar of outer and inner volume.
#include <cstdio>
#include <span>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkMarket.h"
#include "chart/ChartColors.h"
#include "chartview/infopanel/QuoteCells.h"
#include "platform/gdi/DC.h"
#include "settings/ColorEntries.h"
#include "settings/DisplayFonts.h"

namespace {

struct tagFIELD_ITEM {
    const char* szLabel;
    int nField;
};

constexpr int kFieldVolume = 8, kFieldHigh = 5, kFieldLow = 6, kFieldTicks = 51;
constexpr int kFieldInner = 22, kFieldOuter = 23;
constexpr int kKindSix = 6;

constexpr tagFIELD_ITEM kNineItems[] = {{"最新", 7}, {"漲跌", 12}, {"漲幅", 14}, {"總額", 10}, {"總張", 8},
                                        {"前收", 3}, {"今開", 4},  {"最高", 5},  {"最低", 6}};
// Order matters here: neighbours share a row, and the outer volume (23) comes before the inner
// (22) because DrawPairedItems lays the bar pieces from left to right as it meets them.
constexpr tagFIELD_ITEM kStockItems[] = {{"前收", 3},  {"漲跌", 12}, {"今開", 4},  {"漲幅", 14}, {"最高", 5},  {"振幅", 13},
                                         {"最低", 6},  {"總額", 10}, {"均價", 11}, {"總張", 8},  {"量比", 17}, {"換手", 37},
                                         {"分筆", 51}, {"均量", 52}, {"外盤", 23}, {"內盤", 22}};
constexpr tagFIELD_ITEM kContractItems[] = {{"前收", 3},  {"漲跌", 12}, {"今開", 4},  {"漲幅", 14}, {"最高", 5},
                                            {"振幅", 13}, {"最低", 6},  {"持倉", 10}, {"結算", 11}, {"總張", 8},
                                            {"分筆", 51}, {"增倉", 37}, {"買成筆", 23}, {"賣成筆", 22}};
constexpr tagFIELD_ITEM kKindSixItems[] = {{"前收", 3}, {"漲跌", 12}, {"今開", 4}, {"漲幅", 14},
                                           {"最高", 5}, {"振幅", 13}, {"最低", 6}, {"均價", 11}};

COLORREF Colour(int entry) { return ChartColor(entry); }

// The market lays every security's quote out like an index's.
bool MarketUsesIndexLayout(const CStk& stk)
{
    const CStkMarketBase* market = stk.GetMarket();
    // A security without a market, or a market without a configuration, keeps the layout of its
    // own kind.
    const std::shared_ptr<MKTCFG_V6> config = market ? market->GetConfig() : nullptr;
    return config && config->m_custom != 0;
}

bool MarketIsTavi(const CStk& stk)
{
    const auto* market = dynamic_cast<const CStkMarket*>(stk.GetMarket());
    return market && market->IsTaviFormat();
}

void DrawNineItems(const tagQUOTE_DRAW& a)
{
    const CStk& stk = *a.stk;
    const CRect& rc = a.rc;
    const int R = rc.Height() / (a.bTwoColumn ? 4 : 9);
    const int mid = (rc.left + rc.right) / 2;
    CQuoteCells cells(a, rc, R);
    int y = rc.top;
    for (int i = 0; i < 9; ++i) {
        const tagFIELD_ITEM& item = kNineItems[i];
        CRect cell(rc.left + 3, y, rc.right - 5, y + R);
        if (a.bTwoColumn)
            cell = i % 2 == 0 ? CRect(rc.left + 3, y, mid - 40, y + R) : CRect(mid + 40, y, rc.right - 5, y + R);
        // In one column each item ends its row; in two, only the right-hand item (odd i) does, so
        // its neighbour on the left shares the same y.
        if (!a.bTwoColumn || i % 2 == 1)
            y += R;
        const bool holdings = item.nField == kFieldVolume && stk.HasFlag(STK_FLAG_FORMULA_INDEX);
        cells.Label(holdings ? "總持倉量" : item.szLabel, cell, Colour(CLR_LABEL_TEXT), a.crBack);
        cells.Value(stk.FormatFieldTo(item.nField, a.pQuote), cell, stk.GetFieldColor(item.nField, a.pQuote), a.crBack);
        a.pDC->SetTextColor(Colour(CLR_CHART_TEXT));
    }
}

constexpr int kFieldVolumeRatio = 17, kFieldAverageVolume = 52;

std::string PairedValue(const tagQUOTE_DRAW& a, int field)
{
    const CStk& stk = *a.stk;
    const tagSTK_REPORT& q = *a.pQuote;
    // The crosshair's texts come first, and an empty one falls through to the quote's own figure.
    if (field == kFieldVolumeRatio && !a.strCrossRatio.empty())
        return a.strCrossRatio;
    if (field == kFieldAverageVolume && !a.strCrossAverage.empty())
        return a.strCrossAverage;
    if (field == kFieldTicks) {
        char text[32];
        std::snprintf(text, sizeof text, "%.0f", q.fTickCount);
        return text;
    }
    // A contract's feed that counts volume but no outer and inner trades has none to show.
    if (stk.IsFuturesLike() && (field == kFieldInner || field == kFieldOuter) && q.fInnerVolume == 0.0f &&
        q.fOuterVolume == 0.0f && q.fVolume > 0.0f)
        return "---";
    return stk.FormatFieldTo(field, &q);
}

void DrawPairedItems(const tagQUOTE_DRAW& a, std::span<const tagFIELD_ITEM> items)
{
    const CStk& stk = *a.stk;
    const tagSTK_REPORT& q = *a.pQuote;
    const CRect& rc = a.rc;
    const bool contract = stk.IsFuturesLike();
    // The divisors equal the rows of the item tables: 4 for eight items, 7 for fourteen, 8 for
    // sixteen. Growing a table means changing its divisor, and barRow with it, or the rows run out
    // of the rectangle.
    const int R = rc.Height() / (stk.HasFlag(STK_FLAG_NO_VOLUME) ? 4 : contract ? 7 : 8);
    const int barRow = contract ? 6 : 7;
    // The 2-pixel bar straddles the upper edge of the last row: one pixel above it and one inside.
    const int barY = rc.top + R * barRow - 1;
    const float total = q.fOuterVolume + q.fInnerVolume;
    // Recall is recognised by the background colour alone, so a caller passing that colour for
    // another purpose also gets the plain, unstriped look.
    const bool recall = a.crBack == Colour(CLR_RECALL_BACK);
    const bool plain = a.pDC->IsPrinting() || recall;
    const int rows = static_cast<int>(items.size()) / 2;
    CQuoteCells cells(a, rc, R);
    if (recall) {
        cells.Fill(rc, a.crBack);
        cells.HLine(rc.top);
    } else if (!plain) {
        // Stripes go behind the odd rows, such as 1, 3 and 5 of eight, but not behind the last.
        // The choice of back in the item loop follows the same rule; if the two differed, the
        // opaque texts would stand in boxes of another colour.
        for (int row = 1; row <= rows - 2; row += 2)
            cells.Fill(cells.InnerRow(row, 1), Colour(CLR_LIST_BACK2));
    }
    // Without volume the bar has no shares to show, so a plain line marks its place.
    if (total < 1.0f && !MarketIsTavi(stk))
        cells.HLine(rc.top + R * barRow);
    int x = rc.left + 1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const tagFIELD_ITEM& item = items[static_cast<size_t>(i)];
        const int row = i / 2;
        const COLORREF back = row % 2 == 1 && row != rows - 1 && !plain ? Colour(CLR_LIST_BACK2) : a.crBack;
        const CRect cell = cells.Cell(i);
        cells.Label(item.szLabel, cell, Colour(CLR_LABEL_TEXT), back);
        const bool limits = item.nField == kFieldHigh || item.nField == kFieldLow;
        cells.FieldValue(item.nField, PairedValue(a, item.nField), cell, back, limits);
        if (total >= 1.0f && (item.nField == kFieldOuter || item.nField == kFieldInner)) {
            const float v = GetReportFloat(q, item.nField);
            // Shares are cut from the width less 3: one pixel of margin at each end and one
            // between the pieces. With a width of 203, outer 300 and inner 100, the first piece is
            // 150 long from left + 1, the second 50 long from left + 152.
            const int length = static_cast<int>(v / total * static_cast<float>(rc.Width() - 3));
            FillBarPiece(a.pDC, x, x + length, barY, Colour(item.nField == kFieldOuter ? CLR_LIST_RISE : CLR_LIST_FALL));
            x += length + 1;
        }
    }
}

}  // namespace

void DrawQuoteFields(const tagQUOTE_DRAW& a)
{
    // The painters below dereference these without checking, so this guard is their precondition.
    if (!a.stk || !a.pQuote || !a.pDC || a.rc.IsRectEmpty())
        return;
    const CStk& stk = *a.stk;
    CFont* pOldFont = a.pDC->SelectObject(&QuoteFont());
    const int oldMode = a.pDC->SetBkMode(OPAQUE);
    // The index layout is tested first, so it also takes contracts in compact mode and securities
    // of any kind on a market configured that way. Kind 6 comes next and wins over the contract
    // layout.
    if (stk.IsIndex() || (a.bTwoColumn && stk.IsFuturesLike()) || MarketUsesIndexLayout(stk))
        DrawNineItems(a);
    else if (stk.GetKind() == kKindSix)
        DrawPairedItems(a, kKindSixItems);
    else if (stk.IsFuturesLike())
        DrawPairedItems(a, kContractItems);
    else
        DrawPairedItems(a, kStockItems);
    a.pDC->SetBkMode(oldMode);
    a.pDC->SelectObject(pOldFont);
}
