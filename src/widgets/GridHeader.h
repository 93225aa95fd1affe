// CGridHeader: the header of the information grid: its columns side by side from the header's
// left edge, their captions in the header font, and the drag of a column's right border.
// Part of CZVGrid; user-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Rect.h"
#include "platform/gdi/Font.h"

class CDC;

struct tagLIST_HEADER {
    std::string strCaption;
    int nAlign = 0;  // 0 left, 1 right, 2 centre
    int nWidth = 0;  // pixels
    CRect rect;      // in the header, from the layout
};
using LIST_HEADER = tagLIST_HEADER;

// The DrawText alignment of a column's alignment (any other value is right).
UINT GridAlignFormat(int nAlign);

class CGridHeader {
public:
    static constexpr int kMinWidth = 10;

    // The header font: the grid font at 0.8 of its height.
    void CreateFont(const LOGFONT& gridFont);
    void SetRect(const CRect& rect);
    const CRect& GetRect() const { return m_rect; }

    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    const LIST_HEADER& GetColumn(int nCol) const { return m_columns[static_cast<size_t>(nCol)]; }
    // A width below 1 takes the width of the column before, 100 when there is none; the index is
    // kept within the columns. Returns the index used.
    int InsertColumn(int nIndex, const std::string& caption, int nAlign, int nWidth);
    // Places the columns after nFrom (every column when it is negative).
    void Layout(int nFrom);

    // The column whose right border lies within 2 pixels of point, -1 when none.
    int BorderAt(POINT point) const;
    bool BeginDrag(POINT point);
    bool IsDragging() const { return m_bDragging; }
    void EndDrag() { m_bDragging = false; }
    // The dragged border to x, keeping nMinWidth (at least kMinWidth); TRUE when the width changed.
    BOOL DragTo(int x, int nMinWidth);
    int GetDragColumn() const { return m_nDragColumn; }

    void Draw(CDC& dc, COLORREF crBack, COLORREF crText);

private:
    CRect m_rect;
    std::vector<LIST_HEADER> m_columns;
    CFont m_font;
    bool m_bDragging = false;
    int m_nDragColumn = -1;
};
