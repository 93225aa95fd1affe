// CNestedListCtrl: a virtual report list whose rows form groups: a group row with a plus or minus
// box and, while the group is open, a nested table introduced by a header row that repeats the
// nested columns' captions and marks their sort column. It holds no row data: it asks its parent
// for each row's structure with WM_NOTIFY records of its own (NMNESTEDLIST, sent and answered in
// place), passes the parent's texts on, draws every row itself, and asks the parent to open or
// close a group or to sort a nested table. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/gdi/Brush.h"
#include "platform/gdi/ImageList.h"
#include "platform/gdi/Pen.h"
#include "platform/ui/ListCtrl.h"

// The record of the list's own notifications. kind, group and item answer a row query; state,
// clickable, sort column and direction a group query.
struct NMNESTEDLIST {
    NMHDR hdr;
    int nKind;           // -2 nested header row, -1 group row, else the row's place in its group's table
    int nGroup;
    int nItem;           // the parent's own number of the row, handed back with its text requests
    int nColumn;         // sort request: the nested column clicked
    int nRow;            // the list row
    int nState;          // 1: the box shows a plus (the group is closed)
    int nClickable;      // nonzero: the box takes clicks
    int nSortColumn;
    int nSortDirection;  // 0 ascending, 1 descending
};

constexpr UINT NLN_SORT = 0;         // sort the group's table by nColumn in nSortDirection
constexpr UINT NLN_ROWQUERY = 1;     // what is row nRow
constexpr UINT NLN_GROUPQUERY = 2;   // how is group nGroup shown
constexpr UINT NLN_GROUPSTATE = 3;   // put group nGroup's box into nState

class CNestedListCtrl : public CListCtrl {
public:
    static constexpr int kIndent = 16;
    static constexpr int kNestedHeader = -2;
    static constexpr int kGroupRow = -1;

    CNestedListCtrl();

    int InsertColumn(int nCol, const LVCOLUMN* pColumn);
    int InsertColumn(int nCol, const LVCOLUMN* pColumn, const std::string& nestedCaption);
    int InsertColumn(int nCol, LPCTSTR lpszHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1, int nSubItem = -1);
    int InsertColumn(int nCol, LPCTSTR lpszHeading, const std::string& nestedCaption, int nFormat, int nWidth,
                     int nSubItem);

    int GetRowGroup(int nRow);
    // The box column's width for a group row, 0 for others.
    int GetRowIndent(int nRow);
    void DrawFocusCell(CDC* pDC, int nRow, int nCol);
    // The plus/minus box of a group row whose bounds are rowBounds.
    static CRect BoxRect(const CRect& rowBounds);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnLButtonDown(UINT nFlags, CPoint point);

private:
    DECLARE_MESSAGE_MAP()

    NMNESTEDLIST Ask(UINT nCode, NMNESTEDLIST record);
    NMNESTEDLIST RowQuery(int nRow);
    NMNESTEDLIST GroupQuery(int nGroup);
    void NoteCaption(int nCol, const std::string& caption);
    BOOL OnGetDispInfo(NMLVDISPINFO* pInfo);
    void OnColumnClick(int nCol);
    void PressNestedHeader(int nRow, int nCol, const NMNESTEDLIST& row, const NMNESTEDLIST& group);
    void DrawBox(CDC& dc, const CRect& bounds, int nState);
    void DrawCells(CDC& dc, int nRow, const CRect& bounds, const NMNESTEDLIST& row, const NMNESTEDLIST& group);

    CImageList m_images;
    CBrush m_boxBrush;
    CPen m_boxPen;
    std::vector<std::string> m_nestedCaptions;

    static int s_nSortColumn;
    static int s_nSortDirection;
};
