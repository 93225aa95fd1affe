// The optimisation results page's list: its cells and colours on demand and its order.
#include <algorithm>
#include <cstdio>

#include "formulas/Formula.h"
#include "foundation/NumberText.h"
#include "foundation/StdStringHelpers.h"
#include "platform/ui/CommCtrlDefs.h"
#include "platform/ui/ListCtrlDefs.h"
#include "screening/backtest/TradeTestModel.h"
#include "screening/backtest/dialogs/TradeTestYhcsPage.h"

// Column 0 holds the parameter values and columns 1 to 5 the five measures. A bad row, or a page
// without a model, gives an empty cell.
std::string CTradeTestYhcsPage::CellText(int row, int column) const
{
    if (row < 0 || row >= static_cast<int>(m_aResults.size()) || !m_pModel) return {};
    const SYSTRADE_EVL_ABS& record = m_aResults[static_cast<size_t>(row)];
    if (column == 0) {
        const CFormula* formula = m_pModel->m_Condition.m_pFormula;
        return FormatFloatList(formula ? formula->m_nParamCount : 0, record.fParams);
    }
    // A combination without trades has no measures to show, but its parameters above are still
    // listed.
    if (record.nTrades <= 0 || column < 1 || column > 5) return {};
    if (column == 5) return FormatStdString("%d", record.nTrades);
    // Columns 1 to 4 are measures 0 to 3, shown with two decimals and a percent sign; the trade
    // count in column 5 is a plain number.
    return FormatStdString("%.2f%%", static_cast<double>(CParamOptChartCtrl::MeasureOf(record, column - 1)));
}

// Red marks a profit and green a loss; zero and rows out of range are black.
COLORREF CTradeTestYhcsPage::RowColour(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_aResults.size())) return RGB(0, 0, 0);
    const float rate = m_aResults[static_cast<size_t>(row)].fNetProfitRate;
    return rate > 0 ? RGB(255, 0, 0) : rate < 0 ? RGB(0, 128, 0) : RGB(0, 0, 0);
}

void CTradeTestYhcsPage::SortRows(int column)
{
    if (!m_pModel) return;
    // Each sort starts from the model's order, so sorts do not build on one another, and clicking
    // column 0 simply restores the run's order.
    m_aResults = m_pModel->m_aOptimisationResults;
    if (column < 1 || column > 5) return;
    const int measure = column - 1;
    std::stable_sort(m_aResults.begin(), m_aResults.end(), [measure](const SYSTRADE_EVL_ABS& a, const SYSTRADE_EVL_ABS& b) {
        const bool tradedA = a.nTrades > 0, tradedB = b.nTrades > 0;
        // Combinations with trades come before those without. Two without trades compare as equal,
        // and the stable sort keeps them in the run's order.
        if (tradedA != tradedB) return tradedA;
        // Greater comes first, so the best value is on top.
        return tradedA && CParamOptChartCtrl::MeasureOf(a, measure) > CParamOptChartCtrl::MeasureOf(b, measure);
    });
}

void CTradeTestYhcsPage::OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_aResults.size() < 2) return;
    SortRows(reinterpret_cast<NMLISTVIEW*>(pNMHDR)->iSubItem);
    m_list.EnsureVisible(0, FALSE);
    m_list.Invalidate();
}

void CTradeTestYhcsPage::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    LVITEM& item = reinterpret_cast<NMLVDISPINFO*>(pNMHDR)->item;
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
    std::snprintf(item.pszText, static_cast<size_t>(item.cchTextMax), "%s", CellText(item.iItem, item.iSubItem).c_str());
}

void CTradeTestYhcsPage::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // The list asks for colours row by row only if this first stage requests it.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
        return;
    }
    if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) draw->clrText = RowColour(static_cast<int>(draw->nmcd.dwItemSpec));
}
