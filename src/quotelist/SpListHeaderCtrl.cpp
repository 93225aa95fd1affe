#include "quotelist/SpListHeaderCtrl.h"

#include "quotelist/QuoteColumnIds.h"

IMPLEMENT_DYNAMIC(CSpListHeaderCtrl, CHeaderCtrl)

int CSpListHeaderCtrl::SetSortColumn(int position, int direction)
{
    const int previous = m_nSortPosition;
    m_nSortPosition = position;
    m_nSortDirection = direction;
    SetAscendingBit(position, direction == 1);
    if (GetSafeHwnd() != nullptr) Invalidate();
    return previous;
}

bool CSpListHeaderCtrl::IsAscending(int position) const
{
    return position >= 0 && (m_dwAscending & ColumnBit(position)) != 0;
}

void CSpListHeaderCtrl::SetAscendingBit(int position, bool ascending)
{
    m_dwAscending = ascending && position >= 0 ? ColumnBit(position) : 0;
}

void CSpListHeaderCtrl::AddColumnFlags(int id, int flags)
{
    if ((flags & kColFlagSortable) != 0) m_dwAscending |= ColumnBit(id);
    if ((flags & kColFlagNoSortMark) != 0) m_dwNoMark |= ColumnBit(id);
    if ((flags & kColFlagFixedWidth) != 0) m_dwFixedWidth |= ColumnBit(id);
}
