// CSpecialCharDlg: the symbol picker "選擇符號": ninety symbols painted in a grid of 9 rows and 10
// columns below the title "雙擊選取符號", in the chart look (background, grid and drawing colours of
// the chart colour table, the chart font). A double-click on a cell picks its symbol; any
// double-click ends the dialog with IDOK, with an empty symbol when it missed the grid.
// User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/CtrlMessageMap.h"
#include "platform/ui/Dialog.h"

class CSpecialCharDlg : public CDialog {
public:
    static constexpr int kRows = 9;
    static constexpr int kColumns = 10;

    // Where the grid stands in a client area: the cell size and the grid's top-left corner; the
    // title row lies above it.
    struct tagGRID {
        int nCell;
        int nLeft;
        int nTop;
    };

    explicit CSpecialCharDlg(CWnd* pParentWnd = nullptr);

    // After IDOK.
    const std::string& GetSymbol() const { return m_strSymbol; }

    static tagGRID GridOf(const CRect& client);
    // The symbol of a cell: two bytes of the code page 950 table, as text.
    static std::string Symbol(int row, int column);
    // The table as the program stores it: 180 bytes of code page 950.
    static const std::string& SymbolTable();

protected:
    void OnPaint();
    void OnLButtonDblClk(UINT nFlags, CPoint point);

private:
    DECLARE_MESSAGE_MAP()

    tagGRID ClientGrid() const;
    static void DrawGrid(CDC& dc, const tagGRID& grid);
    static void DrawSymbols(CDC& dc, const tagGRID& grid);

    std::string m_strSymbol;
};
