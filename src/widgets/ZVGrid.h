// CZVGrid: a grid that is no window, drawn by a panel of the chart view into the view's context:
// a header of columns whose borders can be dragged, rows whose texts the owner gives through a
// callback, an optional check box (style bit 2) and image in the first column, and a drawn
// vertical scroll bar when the rows do not fit, all in the chart colours. The owner places it
// (SetRect), draws it from its painting (Draw) and hands it the left-button presses, double
// clicks, releases and mouse moves inside it; the grid redraws itself after scrolling, a check
// or a column drag, through an off-screen context over its own rectangle. While a border or the
// thumb is dragged the owner window holds the mouse capture. User-interface thread only; the
// owner window, and the image list handed over, must outlive the grid.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Object.h"
#include "platform/gdi/Font.h"
#include "widgets/GridHeader.h"
#include "widgets/MyScrollBar.h"

class CDC;
class CImageList;
class CWnd;

class CZVGrid : public CObject {
public:
    using PFN_TEXT = void (*)(int nRow, int nCol, std::string& text, void* pUserData);
    using PFN_CLICK = void (*)(int nRow, void* pUserData);
    using PFN_CHECK = void (*)(int nRow, BOOL bChecked, void* pUserData);

    static constexpr int STYLE_TALLER_ROWS = 0x1;  // one pixel more per row
    static constexpr int STYLE_CHECKS = 0x4;       // a check box in column 0
    static constexpr int kBarWidth = 13;

    explicit CZVGrid(CWnd* pOwner);
    ~CZVGrid() override;
    CZVGrid(const CZVGrid&) = delete;
    CZVGrid& operator=(const CZVGrid&) = delete;

    void SetUserData(void* pUserData) { m_pUserData = pUserData; }
    void SetTextCallback(PFN_TEXT pfn) { m_pfnText = pfn; }
    void SetClickCallback(PFN_CLICK pfn) { m_pfnClick = pfn; }
    void SetCheckCallback(PFN_CHECK pfn) { m_pfnCheck = pfn; }
    void SetStyle(int nStyle) { m_nStyle = nStyle; }
    // Images drawn in column 0 (image 0); the list is the owner's.
    void SetImageList(CImageList* pImageList);

    int InsertColumn(int nIndex, const std::string& caption, int nAlign, int nWidth);
    // Growing the rows clears every check.
    void SetRowCount(int nRows);
    int GetRowCount() const { return m_nRows; }
    // Lays the grid out; the row height is measured at the first call with the owner's window.
    void SetRect(int left, int top, int right, int bottom);

    void Draw(CDC* pDC);
    // The whole grid, or its rows only, into the owner's window.
    void Redraw();
    void RedrawRows();

    // nPart 0 the whole cell, 1 the image part, 2 the text part; FALSE for a row not shown.
    BOOL GetCellRect(int nRow, int nCol, int nPart, CRect& rect) const;
    BOOL GetCheck(int nRow) const;
    // 2 over a column border of the header or while one is dragged (the resize cursor), else 0.
    int GetCursorKind(POINT point) const;

    void OnLButtonDown(UINT nFlags, POINT point);
    void OnLButtonDblClk(UINT nFlags, POINT point);
    void OnLButtonUp(UINT nFlags, POINT point);
    void OnMouseMove(UINT nFlags, POINT point);

    const CRect& GetGridRect() const { return m_rcGrid; }
    const CRect& GetBodyRect() const { return m_rcBody; }
    const CGridHeader& GetHeader() const { return m_header; }
    int GetRowHeight() const { return m_nRowHeight; }
    int GetVisibleRows() const { return m_nVisibleRows; }
    bool IsScrollBarShown() const { return m_bBarShown; }
    CMyScrollBar& GetScrollBar() { return *m_pScrollBar; }

private:
    void MeasureRows();
    void DrawRows(CDC& dc);
    void DrawCell(CDC& dc, int nRow, int nCol);
    // What the grid paints through an off-screen context over rect of its owner's window.
    template <typename Paint>
    void PaintOwner(const CRect& rect, Paint paint);
    int RowAt(POINT point) const;
    void PressRow(POINT point);
    int ImageWidth() const;
    int CheckWidth() const;

    CWnd* m_pOwner;
    CRect m_rcGrid;
    CRect m_rcHeader;
    CRect m_rcBody;
    int m_nRows = 0;
    LOGFONT m_lfGrid{};
    CFont m_font;
    CGridHeader m_header;
    int m_nRowHeight = 0;
    std::vector<bool> m_checks;
    void* m_pUserData = nullptr;
    PFN_TEXT m_pfnText = nullptr;
    PFN_CLICK m_pfnClick = nullptr;
    PFN_CHECK m_pfnCheck = nullptr;
    int m_nStyle = 0;
    CSize m_sizeCheck{8, 8};
    CSize m_sizeImage{0, 0};
    std::unique_ptr<CMyScrollBar> m_pScrollBar;
    bool m_bBarShown = true;
    int m_nFirstVisible = 0;
    int m_nVisibleRows = 0;
    CImageList* m_pImages = nullptr;
};
