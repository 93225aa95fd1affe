// CStkChartBrowse: the browse grid that replaces a chart view's charts in browse mode: rows x
// columns of small price/volume cells (CStkBrowseChart) showing the securities of the paging list
// side by side (layout 0), one security in several periods (1), over its last days (2) or as a
// panorama of periods and panel pages (3). It lays the cells out, pages, selects, takes the
// browse-mode keys, asks the driver for a page's data in one batch and repaints the cells of
// changed securities once per flush. Its host (the chart view) owns it. User-interface thread.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "BaseObject/StkArray.h"
#include "chart/BrowseGridLink.h"
#include "formulas/Formula.h"
#include "platform/base/Rect.h"
#include "platform/base/WinTypes.h"

class CBrowseGridHost;
class CDC;
class CStkBrowseChart;

class CStkChartBrowse : public CBrowseGridLink {
public:
    enum : int { LAYOUT_STOCKS = 0, LAYOUT_PERIODS, LAYOUT_DAYS, LAYOUT_PANORAMA };
    static constexpr int kMaxPageCells = 25;
    static constexpr int kPeriodCellLimit = 13;
    static constexpr int kDefaultBars = 60;
    static constexpr int kMinBars = 5;
    static constexpr int kMaxBars = 500;

    // pList: the host's paging list, which outlives the grid.
    CStkChartBrowse(CBrowseGridHost& host, const StkArray* pList);
    ~CStkChartBrowse() override;
    CStkChartBrowse(const CStkChartBrowse&) = delete;
    CStkChartBrowse& operator=(const CStkChartBrowse&) = delete;

    // ---- CBrowseGridLink
    CFormula* GetFormula() const override { return m_pFormula; }
    const float* GetParams() const override { return m_fParams; }

    // The host's text metrics, handed to every cell.
    void SetMetrics(int nTitleHeight, int nAxisWidth, int nTimeAxisHeight, int nLabelInset);
    void SetRect(const CRect& rc);
    // Rebuilds the grid around entry nIndex of the paging list.
    void BuildPage(int nIndex);
    void FillPage(int nStart);
    void SetLayout(int nLayout);
    // The layout the next BuildPage uses, nothing rebuilt.
    void ChooseLayout(int nLayout) { m_nLayout = nLayout; }
    // The grid's period kind (m_nPeriodKind) goes to the cells it concerns.
    void SetPeriod();
    void SetCoordType(int nType);
    // The same formula again switches it off. The caller rebuilds or recalculates.
    void SetFormula(CFormula* pFormula, const float* pParams);
    // nIndex -1 in layout 0: the selected cell takes the security.
    void PlaceStock(const StkHandle& stk, int nIndex);
    // A security the user chose by typing: its bars asked for, then the selected cell takes it.
    void PlaceChosenStock(const StkHandle& stk);
    // bDefer queues the security for FlushUpdates; bAll reloads every cell whatever stk is.
    void UpdateStock(const StkHandle& stk, BOOL bDefer, BOOL bAll);
    void QueueUpdate(const StkHandle& stk);
    void FlushUpdates();
    void NextPage();
    void PrevPage();
    // FALSE when the count was at its end already.
    BOOL ChangeBarCount(BOOL bMore);
    // Bars shown across each K-line cell (a layout's stored count), held to 5..500.
    void SetBarsPerCell(int nBars);
    void RecalcAll();
    // The cell under pt (always 0 in layout 2), -1 for none.
    int HitTest(CPoint pt) const;
    void Select(int nCell);
    void OnKey(UINT nChar, BOOL bCtrl);
    void RedrawAll(CDC* pDC, BOOL bSmallFont);

    int GetLayout() const { return m_nLayout; }
    int GetCellCount() const { return m_nCellCount; }
    int GetCellsInUse() const { return m_nInUse; }
    int GetSelected() const { return m_nSelected; }
    int GetPageStart() const { return m_nPageStart; }
    int GetCurrentIndex() const { return m_nIndex; }
    int GetBarsPerCell() const { return m_nBarsPerCell; }
    int GetCoordType() const { return m_nCoordType; }
    int GetColumns() const { return m_nCols; }
    // The cells that show bars: layout 3's K-line cells, else every cell in use.
    int GetKLineCells() const;
    CStkBrowseChart* GetCell(int i) const;
    // How often a cell was painted (the flush repaints only the changed ones).
    int GetPaintCount(int i) const;
    std::size_t GetPendingCount() const { return m_pending.size(); }
    // The paging-list position a cell stands for (layout 0: its own, else the current one).
    int CellListIndex(int nCell) const;
    // The period a cell opens into (layout 0: nCurrent, the view's own).
    int CellPeriod(int nCell, int nCurrent) const;

    int m_nPeriodKind = 8;
    BOOL m_bAdjust = TRUE;

private:
    void LayoutCells();
    void PrepareCells();
    void BuildPeriods();
    void BuildPanorama();
    void BuildDays();
    void BuildStocks();
    void RequestPage();
    void RequestOneStock(const StkHandle& stk);
    int Wrap(int nPos) const;
    int ListSize() const;
    StkHandle ListAt(int nPos) const;
    void Repaint(const std::vector<int>& cells);
    void RepaintAll();
    void PaintCell(CDC* pDC, int i);
    void DrawSelection(CDC* pDC, int i, BOOL bSelected);
    void ReloadCell(int i);
    BOOL ShowsStock(const StkHandle& stk) const;
    // Reloads the cells that show stk (every cell with bAll) and adds them to changed.
    void ReloadCellsOf(const StkHandle& stk, BOOL bAll, std::vector<int>& changed);

    CBrowseGridHost& m_host;
    const StkArray* m_pList;
    CRect m_rcGrid;
    CFormula* m_pFormula = nullptr;
    float m_fParams[kMaxFormulaParams] = {};
    int m_nLayout = LAYOUT_STOCKS;
    int m_nTitleHeight = 18;
    int m_nAxisWidth = 40;
    int m_nTimeAxisHeight = 16;
    int m_nLabelInset = 12;
    int m_nCoordType = 0;
    std::vector<std::unique_ptr<CStkBrowseChart>> m_cells;
    std::vector<int> m_paints;
    std::set<StkHandle> m_pending;
    int m_nCellCount = 0;
    int m_nInUse = 0;
    int m_nIndex = 0;
    int m_nSelected = 0;
    int m_nPageStart = 0;
    int m_nCellWidth = 0;
    int m_nCellHeight = 0;
    int m_nRows = 3;
    int m_nCols = 3;
    int m_nBarsPerCell = kDefaultBars;
};
