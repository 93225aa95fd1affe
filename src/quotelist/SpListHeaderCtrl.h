// CSpListHeaderCtrl: the header of every quote list control, which the list takes over from its
// report view. It keeps the sort column's position and direction, the ascending set (bits by
// header position) and the no-mark and fixed-width sets (bits by column id modulo 32) that the
// list and its column manager read and write; draws the sort column (and every item while one
// is dragged) in the chart colours with its sort mark; turns a click into the list's sort cycle
// and lets a column be dragged to another place. User-interface thread only.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/HeaderCtrl.h"

class CSpListHeaderCtrl : public CHeaderCtrl {
    DECLARE_DYNAMIC(CSpListHeaderCtrl)

public:
    // The dragged column's position and the position it is dropped before.
    using ReorderCallback = std::function<void(int from, int to)>;
    static constexpr int kDragThreshold = 10;  // pixels a press moves before it drags

    CSpListHeaderCtrl() = default;

    // Stores both and repaints; the ascending set holds the position exactly when direction is
    // 1. Returns the previous position.
    int SetSortColumn(int position, int direction);
    int GetSortPosition() const { return m_nSortPosition; }
    // The sort column's item is drawn by the header.
    void SetSortPosition(int position);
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
    void SetReorderCallback(ReorderCallback callback) { m_reorder = std::move(callback); }
    void EnableDrag(bool enable) { m_bDragEnabled = enable; }
    bool IsDragging() const { return m_bDragging; }
    // False within half a cursor's width of the right edge of a fixed-width column.
    bool IsOutsideLockedDivider(int x) const;
    void BeginDragImage(int position);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    int ColumnIdAt(int position) const;
    void SetOwnerDrawn(int position);
    void StartDrag();
    void DragTo(CPoint point);
    void EndDrag();
    void ClickSort(int position);
    void DrawDropMarker(int position);

    DWORD m_dwAscending = 0;
    DWORD m_dwNoMark = 0;
    DWORD m_dwFixedWidth = 0;
    int m_nSortPosition = -1;
    int m_nSortDirection = 0;
    bool m_bDragEnabled = true;
    bool m_bPressed = false;
    bool m_bDragging = false;
    std::vector<int> m_savedWidths;
    int m_nPressedItem = -1;
    int m_nDropPosition = -1;
    CRect m_markerRect{0, 0, 0, 0};
    ReorderCallback m_reorder;
    CSize m_dragSize{0, 0};
    CRect m_dragRect{0, 0, 0, 0};
    CPoint m_downPoint{0, 0};
};
