// CSpListHeaderCtrl: the header of every quote list control, which the list takes over from its
// report view. It keeps the sort column's position and direction, the ascending set (bits by
// header position) and the no-mark and fixed-width sets (bits by column id modulo 32) that the
// list and its column manager read and write. User-interface thread only.
#pragma once

#include "platform/ui/HeaderCtrl.h"

class CSpListHeaderCtrl : public CHeaderCtrl {
    DECLARE_DYNAMIC(CSpListHeaderCtrl)

public:
    CSpListHeaderCtrl() = default;

    // Stores both and repaints; the ascending set holds the position exactly when direction is
    // 1. Returns the previous position.
    int SetSortColumn(int position, int direction);
    int GetSortPosition() const { return m_nSortPosition; }
    void SetSortPosition(int position) { m_nSortPosition = position; }
    int GetSortDirection() const { return m_nSortDirection; }
    void SetSortDirection(int direction) { m_nSortDirection = direction; }
    bool IsAscending(int position) const;
    // The ascending set becomes that one bit, or empty.
    void SetAscendingBit(int position, bool ascending);
    // The bits a column record's flags give: sortable into the ascending set, no-mark and
    // fixed-width into theirs. Bits of earlier columns stay.
    void AddColumnFlags(int id, int flags);
    DWORD GetAscendingSet() const { return m_dwAscending; }
    DWORD GetNoMarkSet() const { return m_dwNoMark; }
    DWORD GetFixedWidthSet() const { return m_dwFixedWidth; }

private:
    DWORD m_dwAscending = 0;
    DWORD m_dwNoMark = 0;
    DWORD m_dwFixedWidth = 0;
    int m_nSortPosition = -1;
    int m_nSortDirection = 0;
};
