// CStkListView: the quote-list window "數據列表", the view of the quote-list document template. It
// holds the quote list control (child 1701, filling the view) with its sheet tabs and hands the
// list to a CQuoteTable, which knows the blocks, rows, quote batches and column sets; the view
// turns the shell's messages into the table's calls, paints the cells through CQuoteTableCells,
// takes its columns from the saved window layout "default.lyt" and follows colour and font
// changes. The subsystem registers it for the quote list's slot of the window registry, so the
// shell opens it at start-up. User-interface thread only.
#pragma once

#include <memory>

#include "BaseObject/dialogs/StkViewBase.h"
#include "quotelist/QuoteTableCells.h"
#include "quotelist/StkListCtrl.h"
#include "platform/ui/TreeCtrlDefs.h"
#include "widgets/MyView.h"

class CCmdUI;
class CFormulaColumns;
class CQuoteTable;
class CStkTreeWnd;

class CStkListView : public CMyView, public CStkViewBase {
    DECLARE_DYNCREATE(CStkListView)

public:
    static constexpr int kListId = 1701;

    CStkListView();
    ~CStkListView() override;

    CStkListCtrl& GetListCtrl() { return m_list; }
    bool IsDragging() const { return m_bDragging; }
    // Null before the window is made.
    CQuoteTable* GetTable() const { return m_pTable.get(); }
    CFormulaColumns* GetFormulaColumns() const { return m_pFormulas.get(); }
    // Asked by the main frame before it closes: stops a running formula worker after the
    // security in hand; true when no formula computation runs.
    bool RequestCalcStop();

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

    // Printing hands the page to the list: the title, page number and date under the rows.
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    EStkViewRole GetStkViewRole() const override { return EStkViewRole::quoteList; }
    void SetHistoryRange(bool on, time32_t start, time32_t end) override;
    void SetHistoryPeriod(time32_t from, time32_t to, int dayCount, bool useTicks) override;
    void CollectStks(StkSet& shown, StkSet& used) const override;
    // The window layout: the column sets, the one shown and the block; the columns are read with
    // the basic set shown, which is left for the set the window had.
    void SaveLayoutFields(CLayoutItem& item) const override;
    void ApplyLayoutFields(const CLayoutItem& item) override;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnDestroy();

    LRESULT OnQuoteUpdate(WPARAM wParam, LPARAM lParam);
    LRESULT OnSyncStock(WPARAM wParam, LPARAM lParam);
    LRESULT OnApplyOptions(WPARAM wParam, LPARAM lParam);
    // The formula columns' header-menu commands (wParam the clicked column) and worker reports.
    LRESULT OnRemoveColumn(WPARAM wParam, LPARAM lParam);
    LRESULT OnOtherIndicator(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateIndicator(WPARAM wParam, LPARAM lParam);
    LRESULT OnUpdateAllCustom(WPARAM wParam, LPARAM lParam);
    LRESULT OnAutoUpdateSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnAutoUpdate(WPARAM wParam, LPARAM lParam);
    LRESULT OnCalcDone(WPARAM wParam, LPARAM lParam);
    LRESULT OnCalcProgress(WPARAM wParam, LPARAM lParam);
    void OnIndicatorSort();
    void OnUpdateIndicatorSort(CCmdUI* pCmdUI);
    void OnLoadIndiReport();
    void OnSaveIndiReport();
    void OnUpdateIndiReportFile(CCmdUI* pCmdUI);
    void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    // The view's menu commands on the selected rows.
    void OnOpenNewWindow();
    void OnCompanyPage();
    void OnNextBlock();
    void OnBlockLinks();
    void OnPageBlockLinks();
    void OnAllBlockLinks();
    void OnHistoryPeriod();
    void OnBackToLive();
    void OnAutoPage();
    void OnUpdateAutoPage(CCmdUI* pCmdUI);
    void OnForwardToList(UINT nID);
    void OnColumnSet(UINT nID);
    // 33110..33115, the quick rankings of the list's rows; WM_SHOW_RANKING any ranking by number.
    void OnQuickRanking(UINT nID);
    LRESULT OnShowRanking(WPARAM wParam, LPARAM lParam);
    void OnNextColumnSet();
    void OnColumnSetup();
    void OnIndexChart();
    void OnMultiChart();
    // The table's handlers, reached through the view's message map.
    LRESULT OnSheetBlockSelect(WPARAM wParam, LPARAM lParam);
    LRESULT OnStkDataChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnShowBlock(WPARAM wParam, LPARAM lParam);
    LRESULT OnStkReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnListReload(WPARAM wParam, LPARAM lParam);
    LRESULT OnListTick(WPARAM wParam, LPARAM lParam);
    LRESULT OnListFlashStep(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    void LoadSavedColumns();
    // Dragged rows released over a chart view, over the list itself or over a block tree.
    bool DropOnChart(CPoint screen, bool overlay);
    bool DropInList(CPoint screen);
    void DropOnTree(CPoint screen);
    void ReorderRows(int target);
    void ClearTreeHighlight();
    void ShowBlockLinks(bool sortByLinks);
    void ShowTitle(const std::string& title);

    CStkListCtrl m_list;
    std::unique_ptr<CQuoteTable> m_pTable;  // before the list goes
    std::unique_ptr<CQuoteTableCells> m_pCells;
    std::unique_ptr<CFormulaColumns> m_pFormulas;  // before the table goes
    bool m_bDragging = false;
    bool m_bAutoPage = false;
    int m_nDragRow = -1;
    CStkTreeWnd* m_pTreeUnder = nullptr;  // the block tree under the cursor at the last move
    CStkTreeWnd* m_pDropTree = nullptr;   // the block tree last found under it
    HTREEITEM m_hDropItem = nullptr;
    HTREEITEM m_hHighlighted = nullptr;
};
