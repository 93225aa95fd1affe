// CListCtrl: the list view in report form, drawn by the layer: columns in a header (widths,
// alignment, drag to reorder with LVS_EX_HEADERDRAGDROP), rows with texts per column, images of
// an image list, check boxes (LVS_EX_CHECKBOXES), grid lines, full-row selection, and single or
// multiple selection with focus. Texts and images may come from the owner (LPSTR_TEXTCALLBACK,
// I_IMAGECALLBACK), and with LVS_OWNERDATA the list holds no rows at all, only their count and
// states: LVN_GETDISPINFO is asked for the rows being painted, never for others, so lists of
// hundreds of thousands of rows scroll freely. Rows may be painted by the program, whole
// (LVS_OWNERDRAWFIXED: DrawItem or the parent's WM_DRAWITEM, row height from WM_MEASUREITEM) or
// in part (NM_CUSTOMDRAW with the item and sub-item stages, colours and fonts). It sends the
// LVN_ and NM_ notifications of the Windows list (item changes, clicks, double clicks, keys,
// column clicks, drags). Members go through the LVM_* messages, so program classes may take
// them first. The other views (icons, list) are shown as the report. User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Point.h"
#include "platform/gdi/ImageList.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/ListCtrlDefs.h"
#include "platform/ui/OwnerDrawDefs.h"
#include "platform/ui/UiTypes.h"
#include "platform/ui/Wnd.h"

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)

public:
    CListCtrl();
    ~CListCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // ---- columns
    int InsertColumn(int nCol, const LVCOLUMN* pColumn);
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const;
    BOOL SetColumn(int nCol, const LVCOLUMN* pColumn);
    int GetColumnWidth(int nCol) const;
    // LVSCW_AUTOSIZE fits the widest text, LVSCW_AUTOSIZE_USEHEADER also the title.
    BOOL SetColumnWidth(int nCol, int cx);
    BOOL GetColumnOrderArray(LPINT piArray, int iCount = -1) const;
    BOOL SetColumnOrderArray(int iCount, LPINT piArray);
    CHeaderCtrl* GetHeaderCtrl() const;

    // ---- rows
    int GetItemCount() const;
    // Owner data: the number of rows (dwFlags LVSICF_NOINVALIDATEALL, LVSICF_NOSCROLL).
    void SetItemCount(int nItems);
    BOOL SetItemCountEx(int iCount, DWORD dwFlags = LVSICF_NOINVALIDATEALL);
    int InsertItem(const LVITEM* pItem);
    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    int InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage, LPARAM lParam);
    // A row whose every column's text comes through LVN_GETDISPINFO; the index.
    int InsertCallbackRow(int nItem, int nImage, LPARAM lParam);
    // Answers an LVN_GETDISPINFO text request with the text, cut to the buffer it gave.
    static void PutDispText(NMLVDISPINFO& info, const std::string& text);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    BOOL GetItem(LVITEM* pItem) const;
    BOOL SetItem(const LVITEM* pItem);
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState, UINT nStateMask,
                 LPARAM lParam);
    std::string GetItemText(int nItem, int nSubItem) const;
    int GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    UINT GetItemState(int nItem, UINT nMask) const;
    // nItem -1: every row.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    BOOL SetItemState(int nItem, LVITEM* pItem);
    BOOL GetCheck(int nItem) const;
    BOOL SetCheck(int nItem, BOOL fCheck = TRUE);
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int iIndex);
    int FindItem(LVFINDINFO* pFindInfo, int nStart = -1) const;
    // Orders the rows by their item data; the comparison sees the rows' lParam values.
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);

    // ---- geometry and scrolling
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const;
    int HitTest(LVHITTESTINFO* pHitTestInfo) const;
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int SubItemHitTest(LVHITTESTINFO* pInfo);
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    BOOL Scroll(CSize size);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL RedrawItems(int nFirst, int nLast);
    BOOL Update(int nItem);

    // ---- look
    COLORREF GetBkColor() const;
    BOOL SetBkColor(COLORREF cr);
    COLORREF GetTextColor() const;
    BOOL SetTextColor(COLORREF cr);
    COLORREF GetTextBkColor() const;
    BOOL SetTextBkColor(COLORREF cr);
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    // The list stays the caller's (LVSIL_NORMAL, LVSIL_SMALL, LVSIL_STATE).
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;

    // Paints an owner-drawn row (LVS_OWNERDRAWFIXED); the default draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // Platform side: the header's items changed (width, order) or one was clicked.
    void HeaderChanged();
    void HeaderClicked(int nItem);
    void TakeContents(const CListCtrl& from);

private:
    struct Row {
        std::vector<std::string> texts;  // by sub-item
        std::vector<bool> callback;      // texts the owner supplies
        int iImage = 0;
        UINT state = 0;
        LPARAM lParam = 0;
        int iIndent = 0;
    };
    struct Column {
        int fmt = LVCFMT_LEFT;
        int iSubItem = 0;
        int iImage = -1;
    };
    struct Press {
        int nRow = -1;
        CPoint pt{0, 0};
        bool bRight = false;
        bool bDragged = false;
    };

    bool IsVirtual() const;
    int Count() const;
    UINT StateOf(int nRow) const;
    bool ChangeState(int nRow, UINT nState, UINT nMask);
    void ChangeAllStates(UINT nState, UINT nMask, int nExcept);
    void SetFocusRow(int nRow);
    void SelectRow(int nRow, bool bCtrl, bool bShift);
    LRESULT NotifyList(UINT nCode, int nItem, int nSubItem, UINT uNew, UINT uOld, UINT uChanged, CPoint pt);
    // NM_CLICK, NM_DBLCLK, LVN_ITEMACTIVATE... for the cell under pt; the row (-1 for none).
    int NotifyActivate(UINT nCode, CPoint pt);

    int HeaderHeight() const;
    int RowHeight() const;
    int RowsPerPage() const;
    int TotalWidth() const;
    CRect RowBounds(int nRow) const;
    // The span of a column (by index), in client coordinates.
    bool ColumnSpan(int nCol, int* pLeft, int* pRight) const;
    int ColumnOfSubItem(int nSubItem) const;
    void Layout();
    void SetTop(int nTop);
    void MeasureRows();

    std::string CellText(int nRow, int nSubItem) const;
    int CellImage(int nRow) const;
    void Paint();
    void PaintRow(CDC& dc, int nRow, LRESULT prePaint);
    // crSelBack CLR_NONE: the row is not shown selected.
    void PaintCell(CDC& dc, int nRow, int nCol, const CRect& cell, COLORREF crText, COLORREF crBack, COLORREF crSelText,
                   COLORREF crSelBack);
    void PaintCheck(CDC& dc, int nRow, const CRect& box);
    // Check boxes (LVS_EX_CHECKBOXES) or the owner's state images (a state image list).
    bool HasStateImages() const;
    UINT StateImageOf(int nRow) const;
    void AskCacheHint();

    void OnButtonDown(CPoint pt, UINT nFlags, bool bRight);
    void OnButtonUp(CPoint pt, bool bRight);
    void OnMoved(CPoint pt);
    void OnKey(UINT vk);
    void OnScroll(int nBar, UINT nCode);
    void ScrollTo(int nRow);
    CHeaderCtrl* Header() const;

    std::vector<Row> m_rows;
    std::vector<UINT> m_virtualStates;
    std::vector<Column> m_columns;
    CHeaderCtrl m_header;
    DWORD m_dwExStyle = 0;
    COLORREF m_crBk;
    COLORREF m_crText;
    COLORREF m_crTextBk;
    CImageList* m_pImages[3] = {nullptr, nullptr, nullptr};
    int m_nTop = 0;
    int m_xScroll = 0;
    int m_nFocus = -1;
    int m_nMark = -1;
    int m_cyOwnerRow = 0;
    Press m_press;
    int m_nHintFrom = -1;
    int m_nHintTo = -1;
    bool m_bInLayout = false;
};
