// CSpListCtrl: the list control of every quote table: one row per security of its row source,
// one column per column id (the sub-item number). It draws its rows itself (stripes or grid
// lines, the selection and sort-column fill, changed fields fading back to the row colour, limit
// prices, the user's mark, the information marker) with the texts and colours its owner's
// callbacks give, owns the column manager, scrolls its columns sideways by taking non-fixed
// columns out of the visible order onto a stack, and sorts its rows by a column, keeping the
// selected securities selected. The row source must outlive the control. User-interface thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Pen.h"
#include "platform/base/Rect.h"
#include "quotelist/QuoteTableList.h"
#include "quotelist/SheetListCtrl.h"
#include "quotelist/SpListColumnManager.h"
#include "quotelist/SpListHeaderCtrl.h"

class CMenu;
class CPrintInfo;
class CScrollBar;
class CSpListRowSource;
class LXHDREX;

// Behaviour flags of a quote list.
enum : DWORD {
    SPLIST_FILL_CLIENT = 0x1,      // rows are filled out to the last client width
    SPLIST_VERT_LINES = 0x2,
    SPLIST_HORZ_LINES = 0x4,
    SPLIST_SORTABLE = 0x8,         // column clicks and the header menu sort
    SPLIST_CELL_FORMAT = 0x10,     // the owner is asked for cells' fonts and colours
    SPLIST_FORMAT_FIRST = 0x200,   // ... for the first column only
    SPLIST_FORMAT_SET = 0x400,     // ... for the columns of the format set
    SPLIST_ENTER_DBLCLK = 0x800,   // Enter tells the owner NM_DBLCLK
    SPLIST_BOTH_BARS = 0x2000,
};

// Print flags.
enum : DWORD {
    SPPRINT_CELL_COLORS = 0x1,  // the owner's text colours
    SPPRINT_CELL_FONTS = 0x2,   // the owner's bold, italic and underlined cells
    SPPRINT_TITLE = 0x4,
    SPPRINT_PAGE_NUMBER = 0x8,
    SPPRINT_DATE = 0x10,
};

// One text of a printed page where it goes.
struct tagPRINT_TEXT {
    std::string text;
    CRect rect;
    UINT format = 0;  // DT_ flags
};

// What a printed page shows: the column edges (x of each column's right side), the header and
// row lines, and the footer texts (title, page number, date, those the flags ask for).
struct tagLIST_PRINT_PAGE {
    int nFirstRow = 0;
    int nRowCount = 0;
    std::vector<int> columnRights;
    std::vector<tagPRINT_TEXT> footer;
};

class CSpListCtrl : public CSheetListCtrl, public CQuoteTableList {
    DECLARE_DYNAMIC(CSpListCtrl)

public:
    CSpListCtrl();
    ~CSpListCtrl() override;

    // Fills the text of (row, column position); the owner is given.
    using CellTextCallback = std::function<void(CWnd* owner, int row, int position, std::string& text)>;
    // Answers a cell's format (non-zero when answered); the parent is given.
    using CellFormatCallback = std::function<BOOL(CWnd* parent, LXHDREX& request)>;

    void SetRowSource(CSpListRowSource* source) { m_pRows = source; }
    void SetCellTextCallback(CellTextCallback callback) { m_cellText = std::move(callback); }
    void SetCellFormatCallback(CellFormatCallback callback) { m_cellFormat = std::move(callback); }
    // Bits by column id modulo 32: the columns asked for formats under SPLIST_FORMAT_SET.
    void SetFormatSet(DWORD set) { m_dwFormatSet = set; }
    void SetNotifyOwner(CWnd* owner) { m_pNotifyOwner = owner; }
    CWnd* GetNotifyOwner() const;
    // -1: the window's own id goes into requests and notifications.
    void SetCtrlIdOverride(int id) { m_nCtrlIdOverride = id; }

    // ---- look
    // Pen, fonts, brushes, colours and row height from the colour and font scheme.
    void ApplyColorScheme();
    DWORD GetListFlags() const { return m_dwFlags; }
    // With frame flags, SetWindowPos with them (no move, size or z-order), else a repaint.
    void ModifyListFlags(DWORD remove, DWORD add, UINT frameFlags);
    void ModifyExtendedStyle(DWORD remove, DWORD add, UINT frameFlags);
    void SetRowHeight(int height);
    int GetRowHeight() const { return m_nRowHeight; }
    COLORREF GetSelectionColor() const { return m_crSelection; }
    COLORREF GetBackColor(int which) const { return which == 1 ? m_crBack1 : m_crBack2; }
    // Step 0..4 from background 1 or 2 to the selection colour.
    COLORREF GetRampColor(int background, int step) const { return m_ramps[background == 2][step]; }
    void GetCellText(int row, int position, std::string& text);
    void InsertCallbackItem(int row, LPARAM data);
    void DeleteAllColumns();

    // ---- copying
    // The whole-table copy stops at the last whole row that fits.
    static constexpr size_t kCopyLimit = 2048000;
    // The captions of the first n columns (0, or more than there are: all), then every row's
    // cells, tab-separated, each line ended "\r\n"; an empty cell is five spaces.
    std::string BuildColumnsText(int columns, size_t limit = kCopyLimit);
    // To the clipboard, telling the user the outcome.
    BOOL CopyColumnsToClipboard(int columns);
    // The selected rows (none selected, or not asked: rows 0 to 9), cells tab-separated, rows
    // joined by "\n".
    std::string BuildRowsText(BOOL selectedOnly);
    // As Unicode text; FALSE for an empty text or a clipboard that would not take it.
    BOOL CopyToClipboard(BOOL selectedOnly);

    // ---- printing
    void SetPrintOptions(DWORD flags) { m_dwPrintFlags = flags; }
    void SetPrintTitle(const std::string& title) { m_strPrintTitle = title; }
    // Millimetres.
    void SetPrintMargins(int left, int top, int right, int bottom) { m_rcPrintMargins = CRect(left, top, right, bottom); }
    // The print fonts, the rows per page (at least 1) and the pages: at least one, and none
    // without a row.
    void BeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    void PrintPage(CDC* pDC, CPrintInfo* pInfo);
    void EndPrinting();
    int GetPrintRowsPerPage() const { return m_nPrintRowsPerPage; }
    // Where the current page's parts go, without drawing.
    tagLIST_PRINT_PAGE LayoutPrintPage(CDC& dc, const CPrintInfo& info);

    // ---- hit tests and selection
    // The row and column position under a client point; -1 when none.
    int HitTestCell(CPoint point, int* column);
    // Also the cell clipped to the client width; -1 right of the client area.
    int HitTestCellRect(CPoint point, CRect* cell, int* column);
    // Nothing for a column of 4 pixels or less.
    BOOL GetCellRect(int row, int position, CRect& rect);
    void UpdateVertScrollBar();
    StkHandle GetSelectedStock() const;
    // Null: the control's scratch array.
    void GetSelectedStocks(StkArray* stks);
    // Column 0 steps the security's mark; TRUE when handled.
    BOOL HandleDoubleClick();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    // Greys and checks the items of the header menu (menu 328) as the column id allows.
    void PrepareHeaderMenu(CMenu& menu, int columnId) const;
    // In report view: the list's header becomes the control's own.
    void SubclassHeader();
    CSpListHeaderCtrl& GetSpHeader() { return m_header; }

    // ---- columns
    // A fresh, empty manager in place of the old one.
    CSpListColumnManager* CreateColumnManager();
    CSpListColumnManager* GetColumnManager() const override { return m_pManager.get(); }
    // Applies the manager's columns to the list.
    void ResetColumns();
    // The manager takes the current order and widths back from the header.
    void SaveColumnLayout() override;
    int GetColumnCount() const;
    int GetColumnId(int position) const;
    void SetColumnIdAt(int position, int id);
    void InsertFixedColumn(int n, int id);
    void TrimFixedColumns() override;
    void RemoveFixedColumn(int position);
    BOOL EnsureColumnVisible(int position);
    // True when a shown column is a custom indicator column (that updates automatically).
    BOOL HasFormulaColumns(BOOL onlyAutomatic) const;

    // ---- sideways scrolling
    // n columns onto the stack (back: from it); nothing for n below 1.
    void ShiftColumns(int n, BOOL back);
    // Trims the fixed part to three and brings every scrolled-out column back.
    void ResetColumnScroll() override;
    int GetScrollableColumnCount() const;
    int GetTotalScrollableColumnCount() const;
    const std::vector<int>& GetScrolledOutColumns() const { return m_scrolledOut; }

    // ---- sorting
    // direction 1 ascending, 0 descending.
    void SortByColumn(int id, int direction, BOOL scrollToTop) override;
    void SortByColumnIndex(int position, int direction, BOOL scrollToTop);
    // Sorts again by the manager's sort column; FALSE when there is none.
    BOOL Resort(BOOL scrollToTop) override;
    int GetSortState(int* direction) const override;
    int GetSortColumnIndex() const { return m_header.GetSortPosition(); }
    void SetSortMark(int position, BOOL ascending);
    void ClearSortColumn() override;
    // The rows in their unsorted order; the quote table's control knows it.
    virtual void ClearSort() {}
    // ---- what the quote table asks
    int GetTopIndex() const override { return CListCtrl::GetTopIndex(); }
    int GetCountPerPage() const override { return CListCtrl::GetCountPerPage(); }
    void SetRowCount(int count) override { SetItemCountEx(count, LVSICF_NOINVALIDATEALL); }
    void RedrawRow(int row) override { RedrawItems(row, row); }
    void RedrawAllRows() override { Invalidate(TRUE); }
    void MakeRowVisible(int row) override { EnsureVisible(row, FALSE); }
    void ScrollRows(UINT code) override { PostMessage(WM_VSCROLL, code, 0); }
    int GetFirstSelectedRow() const override { return GetNextItem(-1, LVNI_SELECTED); }
    void DeselectAll() override;
    void SelectAndCenter(int row) override;
    void ApplyColumns() override;
    void SetHistoryMode(int mode) override;
    int GetHistoryMode() const { return m_nHistoryMode; }
    CSheetAlpha* GetSheets() override { return GetSheetsWnd(); }

    // A header item dragged from one position to before another.
    void OnHeaderColumnMoved(int from, int to);

    // The sort kind and its parameter of a column id; false for a column that sorts nothing.
    static bool GetColumnSortKind(int id, int* kind, int* index);

protected:
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnSize(UINT nType, int cx, int cy);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnKeyDownNotify(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    enum { FONT_NORMAL, FONT_UNDERLINE, FONT_BOLD, FONT_ITALIC };
    struct CellPaint;
    // DT_LEFT, DT_CENTER or DT_RIGHT of a list column's format.
    static UINT AlignOf(int format);
    StkArray* RowStks() const;
    int NotifyId() const;
    int GetColumnFormat(int position) const;
    bool WantsCellFormat(int position) const;
    bool WantsCellFormat(int position, int id) const;
    // The columns in display order as a row paints them: each question is a message to the list,
    // so a paint asks once for all its rows.
    struct tagPAINT_COLUMN {
        int width;
        int id;
        int format;
    };
    std::vector<tagPAINT_COLUMN> PaintColumns() const;
    std::vector<tagPAINT_COLUMN> m_paintColumns;  // while WM_PAINT draws the rows
    bool ApplyCellFormat(CDC& dc, LXHDREX& request);
    void DrawCell(CDC& dc, const CStk& stk, CellPaint& paint, int position, const CRect& cell);
    int LimitState(const CStk& stk, int id) const;
    void PaintOverRows();
    void ShowHeaderMenu();
    void OnHeaderMenuCommand(UINT id);
    void RemoveColumnAt(int position);
    BOOL RefuseHeaderChange(const NMHEADER& header) const;
    void RememberSelection();
    void RestoreSelection();
    void InvalidateScrollArea();
    void ThumbTrack(UINT nPos, CScrollBar* pScrollBar);
    void ScrollColumnsTo(int pos);

    CRect PrintArea(CDC& dc, const CRect& page) const;
    void PrintLine(CDC& dc, const CRect& line, const std::vector<int>& rights, int row);

    CSpListRowSource* m_pRows = nullptr;
    CSpListHeaderCtrl m_header;
    std::unique_ptr<CSpListColumnManager> m_pManager;
    std::vector<int> m_scrolledOut;  // the last scrolled out on top
    StkArray m_selection;            // scratch while re-sorting
    int m_nHistoryMode = 0;
    CellTextCallback m_cellText;
    CellFormatCallback m_cellFormat;
    DWORD m_dwFormatSet = 0;
    DWORD m_dwFlags = 0x5C1F;
    CWnd* m_pNotifyOwner = nullptr;
    int m_nCtrlIdOverride = -1;
    COLORREF m_crText = 0;
    COLORREF m_crSelection = 0;
    COLORREF m_crTextBk = 0;
    COLORREF m_crBack1 = 0;
    COLORREF m_crBack2 = 0;
    COLORREF m_ramps[2][5] = {};
    int m_nClientWidth = 0;
    int m_nRowHeight = 25;
    int m_nRowGap = 0;
    int m_nHeaderMenuColumn = -1;
    CPen m_gridPen;
    CFont m_fonts[4];  // normal, underlined, bold, italic
    CBrush m_backBrushes[2];
    CFont m_printFonts[4];  // as m_fonts
    int m_nPrintRowsPerPage = 1;
    CRect m_rcPrintMargins;
    DWORD m_dwPrintFlags = 0;
    std::string m_strPrintTitle = "股票報價表";
};
