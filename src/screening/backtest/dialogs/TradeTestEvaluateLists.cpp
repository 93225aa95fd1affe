// The evaluation window's two lists: their cells, icons and colours on demand, and the order of
// the security list.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "BaseObject/Stk.h"
#include "foundation/StdStringHelpers.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "res/BackTestDialogRes.h"
#include "res/BackTestPictures.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/dialogs/TradeTestEvaluateDlg.h"

namespace {

// Gains are drawn in red and losses in green, as is usual on East Asian markets. Blue is kept for
// the combined row of the security list.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Icons of the shared small image list; securities take the ticker's stock icon.
constexpr int kOpenIcon = kTradeOpenCell, kWinIcon = kTradeWinCell, kLossIcon = kTradeLossCell;
constexpr int kEvenIcon = kTradeEvenCell, kAllIcon = kAllSecuritiesCell, kStkIcon = 0;
// The security list's columns 1..5.
constexpr int kStkColumnMeasures[] = {EVL_NET_PROFIT_RATE, EVL_ANNUAL_RETURN, EVL_WIN_RATE, EVL_SUCCESS_RATE, EVL_TRADES};

// The trade type is the index here: eight long types, then the eight short ones in the same order.
// A name inserted in the middle would shift the names of the types after it.
constexpr const char* kTypeNames[] = {
    "多頭建倉", "多頭平倉", "多頭強制平倉", "多頭目標週期", "多頭止損平倉", "多頭目標利潤", "多頭回落平倉", "多頭橫盤平倉",
    "空頭建倉", "空頭平倉", "空頭強制平倉", "空頭目標週期", "空頭止損平倉", "空頭目標利潤", "空頭回落平倉", "空頭橫盤平倉",
};

bool IsOpening(int type)
{
    // Both sides have an entry type of their own. TradeCellText leaves the profit of an entry
    // empty and TradeRowIcon gives it the opening icon whatever its profit field holds.
    return type == kTradeOpen || type == kTradeShortSide;
}

COLORREF ColourOf(double value)
{
    return value > 0 ? kRed : value < 0 ? kGreen : kBlack;
}

std::string TradeDate(time32_t t)
{
    // 5 March 2024 becomes "24/03/05" in local time. When the conversion fails the text stays
    // empty, so the cell is blank.
    std::tm tm{};
    char text[16] = "";
    if (LocalTime32(t, &tm)) std::strftime(text, sizeof text, "%y/%m/%d", &tm);
    return text;
}

bool HasTrades(const CTradeTestEvl& evl)
{
    return evl.GetInt(EVL_TRADES) > 0;
}

}  // namespace

const char* CTradeTestEvaluateDlg::TradeTypeName(int type)
{
    return type >= 0 && type < static_cast<int>(std::size(kTypeNames)) ? kTypeNames[type] : "";
}

const SYSTRADE_ITEM* CTradeTestEvaluateDlg::TradeOfRow(int row) const
{
    // Rows outside the shown trades give null, which the cell, icon and colour methods turn into
    // an empty text, the opening icon and black.
    return row >= 0 && row < static_cast<int>(m_aShownTrades.size()) ? m_aShownTrades[static_cast<size_t>(row)] : nullptr;
}

const CTradeTestEvl* CTradeTestEvaluateDlg::EvlOfRow(int row) const
{
    return row >= 0 && row < static_cast<int>(m_aEvlRows.size()) ? m_aEvlRows[static_cast<size_t>(row)] : nullptr;
}

std::string CTradeTestEvaluateDlg::TradeCellText(int row, int column) const
{
    const SYSTRADE_ITEM* trade = TradeOfRow(row);
    if (!trade) return {};
    switch (column) {
    case 0: return TradeDate(trade->tTime);
    case 1: return trade->pStk ? trade->pStk->GetName() : std::string();
    case 2: return TradeTypeName(trade->nType);
    case 3: {
        // Prices use the security's own number of decimals, or two when the trade has no security:
        // 12.5 then shows as "12.50".
        const int decimals = trade->pStk ? trade->pStk->GetPriceDecimals() : 2;
        return FormatStdString("%.*f", decimals, static_cast<double>(trade->fPrice));
    }
    case 4: return FormatStdString("%.0f", static_cast<double>(trade->fQuantity));
    case 5: return IsOpening(trade->nType) ? std::string() : FormatStdString("%.2f", static_cast<double>(trade->fProfit));
    default: return {};
    }
}

int CTradeTestEvaluateDlg::TradeRowIcon(int row) const
{
    const SYSTRADE_ITEM* trade = TradeOfRow(row);
    if (!trade || IsOpening(trade->nType)) return kOpenIcon;
    return trade->fProfit > 0 ? kWinIcon : trade->fProfit < 0 ? kLossIcon : kEvenIcon;
}

COLORREF CTradeTestEvaluateDlg::TradeRowColour(int row) const
{
    const SYSTRADE_ITEM* trade = TradeOfRow(row);
    return trade ? ColourOf(trade->fProfit) : kBlack;
}

std::string CTradeTestEvaluateDlg::StkCellText(int row, int column) const
{
    const CTradeTestEvl* evl = EvlOfRow(row);
    if (!evl || column < 0 || column > 5) return {};
    // An evaluation without a security is the combined one. The name comes before the test for
    // trades, so a security that never traded still has a named row with its other cells empty.
    if (column == 0) return evl->m_pStk ? evl->m_pStk->GetName() : "全部綜合";
    if (!HasTrades(*evl)) return {};
    // Column 0 is the name, so the measures start one lower: column 2 reads entry 1, the annual
    // return, and a value of 12.5 shows as "12.50%". Only the trade count is a plain number.
    const int measure = kStkColumnMeasures[column - 1];
    if (measure == EVL_TRADES) return FormatStdString("%d", evl->GetInt(measure));
    return FormatStdString("%.2f%%", evl->GetValue(measure));
}

int CTradeTestEvaluateDlg::StkRowIcon(int row) const
{
    const CTradeTestEvl* evl = EvlOfRow(row);
    return evl && !evl->m_pStk ? kAllIcon : kStkIcon;
}

COLORREF CTradeTestEvaluateDlg::StkRowColour(int row) const
{
    const CTradeTestEvl* evl = EvlOfRow(row);
    if (!evl) return kBlack;
    // Securities are coloured by their net profit rate whichever column the list is sorted by.
    return evl->m_pStk ? ColourOf(evl->GetValue(EVL_NET_PROFIT_RATE)) : kBlue;
}

void CTradeTestEvaluateDlg::SortStkRows(int column)
{
    // With a single security the rows stay as they are. Otherwise they are rebuilt from the model
    // before each sort, so an earlier sort has no influence and column 0 needs no comparison at
    // all.
    if (!m_pModel || m_bSingleStk) return;
    m_aEvlRows.clear();
    for (int i = 0; i < m_pModel->GetSize(); ++i) m_aEvlRows.push_back(m_pModel->GetEvl(i));
    if (column < 1 || column > 5) return;
    const int measure = kStkColumnMeasures[column - 1];
    // The combined row first, then by the measure, the rows without trades last.
    auto rank = [](const CTradeTestEvl* e) { return !e->m_pStk ? 0 : HasTrades(*e) ? 1 : 2; };
    // The sort is stable, so equal values and rows without trades keep the model's order. Given
    // the combined row, A at 5%, B without trades and C at 12%, the result is combined, C, A, B.
    // The measure is compared only between two rows of rank 1; rows of rank 0 or 2 count as equal
    // among themselves.
    std::stable_sort(m_aEvlRows.begin(), m_aEvlRows.end(), [&](const CTradeTestEvl* a, const CTradeTestEvl* b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return rank(a) == 1 && a->GetValue(measure) > b->GetValue(measure);
    });
}

void CTradeTestEvaluateDlg::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Both lists send their requests here and are told apart by control id. The mask says which
    // parts are wanted, and a request may ask for text, image or both.
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    const bool trades = pNMHDR->idFrom == static_cast<UINT_PTR>(IDC_EVL_TRADES);
    if ((item.mask & LVIF_TEXT) != 0 && item.pszText != nullptr && item.cchTextMax > 0) {
        const std::string text = trades ? TradeCellText(item.iItem, item.iSubItem) : StkCellText(item.iItem, item.iSubItem);
        // The buffer belongs to the list control, so the text is copied into it and cut to its
        // size, including the closing zero.
        std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", text.c_str());
    }
    if ((item.mask & LVIF_IMAGE) != 0 && item.iSubItem == 0)
        item.iImage = trades ? TradeRowIcon(item.iItem) : StkRowIcon(item.iItem);
}

void CTradeTestEvaluateDlg::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // Item notifications come only if they are asked for at the start of the paint cycle. Without
    // this answer the row colours below would never be set.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return;
    const int row = static_cast<int>(draw->nmcd.dwItemSpec);
    draw->clrText = pNMHDR->idFrom == static_cast<UINT_PTR>(IDC_EVL_TRADES) ? TradeRowColour(row) : StkRowColour(row);
}
