// CSpListCtrl: sideways scrolling by whole columns behind the fixed ones.
#include <algorithm>
#include <cstdlib>

#include "platform/ui/ScrollBar.h"
#include "platform/ui/ScrollDefs.h"
#include "platform/sys/WinMessages.h"
#include "quotelist/SpListCtrl.h"

namespace {

constexpr int kPageColumns = 4;

}  // namespace

// Moves up to n columns between the manager's order, right behind the fixed ones, and
// m_scrolledOut, a stack whose back is the column hidden last. With two fixed columns and the
// order A B C D E, a forward shift by 2 leaves A B E and stacks C D; a back shift by 2 restores A
// B C D E.
void CSpListCtrl::ShiftColumns(int n, BOOL back)
{
    if (n < 1 || !m_pManager) return;
    m_pManager->ReadFromHeader(*this);
    std::vector<int>& order = m_pManager->Order();
    const auto fixed = static_cast<std::ptrdiff_t>(std::min<size_t>(m_pManager->GetFixedCount(), order.size()));
    if (back) {
        // Capped at the number of hidden columns, so the pops below cannot run past an empty
        // stack.
        n = std::min<int>(n, static_cast<int>(m_scrolledOut.size()));
        order.insert(order.begin() + fixed, static_cast<size_t>(n), 0);
        // Filled from right to left because the back of the stack belongs furthest right.
        for (std::ptrdiff_t at = fixed + n - 1; at >= fixed; --at) {
            order[static_cast<size_t>(at)] = m_scrolledOut.back();
            m_scrolledOut.pop_back();
        }
    } else {
        n = std::min<int>(n, static_cast<int>(order.size() - static_cast<size_t>(fixed)));
        m_scrolledOut.insert(m_scrolledOut.end(), order.begin() + fixed, order.begin() + fixed + n);
        order.erase(order.begin() + fixed, order.begin() + fixed + n);
    }
    m_pManager->ApplyToList(*this);
    InvalidateScrollArea();
}

void CSpListCtrl::InvalidateScrollArea()
{
    CRect area;
    GetClientRect(&area);
    const int fixed = std::min(m_pManager->GetFixedCount(), GetColumnCount());
    for (int i = 0; i < fixed; ++i) area.left += GetColumnWidth(i);
    CRect last;
    // With rows present the repaint stops at the last row's bottom; an empty list is repainted
    // down to the client edge.
    if (GetItemCount() > 0 && GetItemRect(GetItemCount() - 1, &last, LVIR_BOUNDS)) area.bottom = std::min(area.bottom, last.bottom);
    InvalidateRect(&area, TRUE);
}

void CSpListCtrl::ResetColumnScroll()
{
    if (!m_pManager) return;
    // The list must lose the pinned columns first: shifting reads the header back.
    const int fixed = m_pManager->GetFixedCount();
    TrimFixedColumns();
    if (fixed != m_pManager->GetFixedCount()) m_pManager->ApplyToList(*this);
    ShiftColumns(static_cast<int>(m_scrolledOut.size()), TRUE);
    SetColumnScrollPos(0);
}

int CSpListCtrl::GetScrollableColumnCount() const
{
    return GetColumnCount() - (m_pManager ? m_pManager->GetFixedCount() : 0);
}

// Hidden columns are missing from the list's own count, so they are added back: 10 columns in the
// list, 3 of them fixed, and 2 hidden give 7 + 2 = 9.
int CSpListCtrl::GetTotalScrollableColumnCount() const
{
    return GetScrollableColumnCount() + static_cast<int>(m_scrolledOut.size());
}

void CSpListCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    const int pos = GetColumnScrollPos();
    const int limit = GetColumnScrollMax();
    switch (nSBCode) {
    case SB_LINELEFT:
        if (pos >= 1) ScrollColumnsTo(pos - 1);
        break;
    case SB_LINERIGHT:
        if (pos < limit) ScrollColumnsTo(pos + 1);
        break;
    case SB_PAGELEFT:
        if (pos >= 1) ScrollColumnsTo(std::max(pos - kPageColumns, 0));
        break;
    case SB_PAGERIGHT:
        if (pos < limit) ScrollColumnsTo(std::min(pos + kPageColumns, limit));
        break;
    case SB_THUMBTRACK: ThumbTrack(nPos, pScrollBar); break;
    case SB_LEFT:
        if (pos > 0) {
            ShiftColumns(static_cast<int>(m_scrolledOut.size()), TRUE);
            SetColumnScrollPos(0);
        }
        break;
    default: break;
    }
}

// The old position must be read before it is overwritten, as distance and direction come from the
// difference: going from 5 to 2 shifts three columns back.
void CSpListCtrl::ScrollColumnsTo(int pos)
{
    const int from = GetColumnScrollPos();
    SetColumnScrollPos(pos);
    ShiftColumns(std::abs(pos - from), pos < from);
}

// One line step per column between the bar's position and the thumb's, each moving the bar.
void CSpListCtrl::ThumbTrack(UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar == nullptr) return;
    // Counted once, before the loop starts moving the bar. SendMessage returns after the step has
    // been handled, so columns and bar advance together; a bar at 2 with the thumb at 5 gives
    // three SB_LINERIGHT.
    const int steps = static_cast<int>(nPos) - pScrollBar->GetScrollPos();
    const UINT code = steps >= 0 ? SB_LINERIGHT : SB_LINELEFT;
    for (int i = 0; i < std::abs(steps); ++i) {
        SendMessage(WM_HSCROLL, MAKEWPARAM(code, 1), reinterpret_cast<LPARAM>(pScrollBar->GetSafeHwnd()));
        pScrollBar->SetScrollPos(pScrollBar->GetScrollPos() + (steps >= 0 ? 1 : -1), TRUE);
    }
}
