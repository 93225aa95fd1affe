#include "alerts/ui/RadarListCtrl.h"

#include <cmath>
#include <iterator>

#include "BaseObject/Stk.h"
#include "foundation/StdStringHelpers.h"
#include "platform/gdi/DC.h"
#include "platform/ui/WndStyles.h"
#include "settings/ColorEntries.h"
#include "widgets/ChartLook.h"

namespace {

constexpr UINT kCellText = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
constexpr COLORREF kSealFrame = RGB(255, 255, 0);

COLORREF SignColor(float change)
{
    return ChartLookColor(change > 0 ? CLR_LIST_RISE : change < 0 ? CLR_LIST_FALL : CLR_LIST_FLAT);
}

}  // namespace

void CRadarListCtrl::Bind(int nListKind, const CRadarMini::ItemList* pItems, const StkArray* pStks)
{
    m_nListKind = nListKind;
    m_pItems = pItems;
    m_pStks = pStks;
}

int CRadarListCtrl::SourceSize() const
{
    if (m_nListKind < kFirstIndexKind) return m_pItems ? static_cast<int>(m_pItems->size()) : 0;
    return m_pStks ? static_cast<int>(m_pStks->size()) : 0;
}

const CRadarItem* CRadarListCtrl::TrackerItem(int nRow) const
{
    if (!m_pItems || nRow < 0 || nRow >= static_cast<int>(m_pItems->size())) return nullptr;
    return std::next(m_pItems->begin(), nRow)->get();
}

StkHandle CRadarListCtrl::RowStk(int nRow) const
{
    if (m_nListKind < kFirstIndexKind) {
        const CRadarItem* item = TrackerItem(nRow);
        return item ? item->m_pStk : StkHandle();
    }
    if (!m_pStks || nRow < 0 || nRow >= static_cast<int>(m_pStks->size())) return {};
    return (*m_pStks)[static_cast<size_t>(nRow)];
}

std::string CRadarListCtrl::PriceText(const CStk& stk) const
{
    const std::string format = FormatStdString("%%8.%df", stk.GetPriceDecimals());
    return FormatStdString(format.c_str(), stk.GetReport().fLast);
}

std::string CRadarListCtrl::ValueText(int nRow, const CStk& stk) const
{
    if (m_nListKind >= kFirstIndexKind) return FormatStdString("%8.2f%%", stk.GetReport().fChangeRate);
    if (m_nListKind == CRadarMini::kVolumeList) {
        const CRadarItem* item = TrackerItem(nRow);
        return FormatStdString("%8.0f", item ? item->m_fValue : 0.0f);
    }
    return FormatStdString("%8.0f", stk.GetReport().fCurVolume);
}

std::string CRadarListCtrl::RowText(int nRow) const
{
    const StkHandle stk = RowStk(nRow);
    if (!stk) return {};
    return FormatStdString("%6s %8s", stk->GetCode().c_str(), stk->GetName().c_str()) + PriceText(*stk)
           + ValueText(nRow, *stk);
}

void CRadarListCtrl::SetRowHeight(int nHeight)
{
    m_nRowHeight = nHeight;
    // A moved window measures its rows again.
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void CRadarListCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (m_nRowHeight > 0) lpMeasureItemStruct->itemHeight = static_cast<UINT>(m_nRowHeight);
}

// At the limit-up or -down the price cell is filled; sealed with orders at one price only on the
// side that holds it, it gets a yellow frame.
void CRadarListCtrl::DrawPriceCell(CDC& dc, const CRect& cell, const CStk& stk) const
{
    const tagSTK_REPORT& r = stk.GetReport();
    const float e = static_cast<float>(std::pow(10.0, -(stk.GetPriceDecimals() + 1)));
    const bool up = r.fLimitUp >= e && r.fLast > r.fLimitUp - e;
    const bool down = !up && r.fLast >= e && r.fLast < r.fLimitDown + e;
    if (!up && !down) return;
    const COLORREF rise = ChartLookColor(CLR_LIST_RISE);
    const COLORREF fall = ChartLookColor(CLR_LIST_FALL);
    const bool bidSealed = r.fBuyVolume[0] > 0 && r.fBuyVolume[1] == 0 && r.fSellVolume[0] == 0;
    const bool askSealed = !bidSealed && r.fSellVolume[0] > 0 && r.fSellVolume[1] == 0 && r.fBuyVolume[0] == 0;
    if (bidSealed || askSealed) {
        dc.FillSolidRect(&cell, kSealFrame);
        CRect inside = cell;
        inside.DeflateRect(1, 1);
        dc.FillSolidRect(&inside, bidSealed ? rise : fall);
    } else {
        dc.FillSolidRect(&cell, up ? rise : fall);
    }
    dc.SetTextColor(RGB(0, 0, 0));
}

void CRadarListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const int row = static_cast<int>(lpDrawItemStruct->itemID);
    const StkHandle stk = RowStk(row);
    CDC dc;
    dc.Attach(lpDrawItemStruct->hDC);
    const CRect rowRect = lpDrawItemStruct->rcItem;
    const bool selected = (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    dc.FillSolidRect(&rowRect, selected ? ChartLookColor(CLR_HIGHLIGHT_BACK)
                                        : ChartLookColor(row % 2 == 0 ? CLR_LIST_BACK1 : CLR_LIST_BACK2));
    if (stk) {
        dc.SetBkMode(TRANSPARENT);
        const COLORREF text = SignColor(stk->GetReport().fChangeRate);
        dc.SetTextColor(text);
        int left = rowRect.left;
        CRect cells[4];
        for (int c = 0; c < 4; ++c) {
            cells[c] = CRect(left, rowRect.top, left + GetColumnWidth(c), rowRect.bottom);
            left = cells[c].right;
        }
        cells[3].left = cells[2].right - 10;
        cells[3].right += 10;
        dc.DrawText(stk->GetCode().c_str(), -1, &cells[0], kCellText);
        dc.DrawText(stk->GetName().c_str(), -1, &cells[1], kCellText);
        dc.DrawText(ValueText(row, *stk).c_str(), -1, &cells[3], kCellText);
        DrawPriceCell(dc, cells[2], *stk);
        dc.DrawText(PriceText(*stk).c_str(), -1, &cells[2], kCellText);
        dc.SetTextColor(text);
    }
    dc.Detach();
}
