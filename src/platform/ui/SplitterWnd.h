// CSplitterWnd: a static splitter: a grid of panes (views) in rows and columns with bars
// between them the user can drag. Each row and column has an ideal and a minimum size; the last
// row and column take what is left. Pane (row, col) has the id AFX_IDW_PANE_FIRST + row * 16 +
// col. Usually a member of its frame.
#pragma once

#include <vector>

#include "platform/ui/AfxIds.h"
#include "platform/ui/Wnd.h"

class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)

public:
    BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                      UINT nID = AFX_IDW_PANE_FIRST);
    virtual BOOL CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);

    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetColumnCount() const { return static_cast<int>(m_cols.size()); }
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return static_cast<int>(AFX_IDW_PANE_FIRST) + row * 16 + col; }
    virtual void RecalcLayout();

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    DECLARE_MESSAGE_MAP()

private:
    struct tagROWCOL {
        int nIdealSize = 0;
        int nMinSize = 0;
        int nCurSize = 0;
    };

    static void Distribute(std::vector<tagROWCOL>& parts, int total);
    // The row / column whose bar below / right of it holds the point; -1 when none.
    int BarHit(const std::vector<tagROWCOL>& parts, int pos) const;

    std::vector<tagROWCOL> m_rows;
    std::vector<tagROWCOL> m_cols;
    int m_nDragRow = -1;
    int m_nDragCol = -1;
};
