// CBlockAnaDlg: the modeless "板塊分析": five analyses on tabs over the blocks ticked in a tree
// of the store's classification types, shown in one owner-data list. The comparison analysis's
// rows are the block table of CBlockAnaManage with the user's formula columns, computed on
// demand and changed from the list menu; the other four are CBlockAnaModel's. Each analysis
// remembers its ticked tree items (the cross analysis one set for its rows, one for its
// columns). One object for the run (Open); its window reloads the columns when made and saves
// them when closed. User-interface thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "analysis/market/dialogs/BlockAnaModel.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/TreeCtrl.h"
#include "widgets/ModelessDialog.h"

class CBlockAnaManage;

class CBlockAnaDlg : public CModelessDialog {
public:
    enum EAnalysis : int { kCompare, kCross, kRelation, kHotSpot, kSample, kAnalyses };
    // Selection sets: one per analysis, then the cross analysis's columns.
    static constexpr int kCrossColumnSet = 5;
    static constexpr int kSets = 6;
    static constexpr int kMaxSetItems = 2000;
    static constexpr int kFormulaColumn = 2;  // the list column of definition 0
    static constexpr const char* kTooManyTicks = "最多只能選取%d個板塊或分類";
    static constexpr const char* kTooManyCrossBlocks = "交叉分析的行或列最多%d個板塊";

    explicit CBlockAnaDlg(CWnd* pParent);

    // The program's one, made on first use with the parent; without a window until Open.
    static CBlockAnaDlg& Get(CWnd* pParent);
    static CBlockAnaDlg* GetInstance();
    // Makes the window when there is none and shows it restored.
    static CBlockAnaDlg* Open(CWnd* pParent);
    static void ReleaseInstance();
    // The quote list's samples: the sample analysis on them, brought to the front when the
    // window is open already.
    void SetSamples(const StkArray& samples);
    void SetCurrentAnalysis(int analysis) { m_nCurAnalysis = analysis; }

    int GetCurrentAnalysis() const { return m_nCurAnalysis; }
    bool IsBusy() const { return m_bBusy; }
    CListCtrl& GetList() { return m_list; }
    CListCtrl& GetSampleList() { return m_samples; }
    CTreeCtrl& GetTree() { return m_tree; }
    CTabCtrl& GetTabs() { return m_tabs; }
    CBlockAnaModel& GetModel() { return m_model; }
    const std::vector<CStkBlock*>& GetTickedBlocks() const { return m_aTicked; }
    std::string CellText(int row, int column) const;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnClose();
    void OnSize(UINT nType, int cx, int cy);
    void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRadio(UINT nID);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListRClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSampleItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSampleDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCalculate();
    void OnAddButton();
    void OnAddColumn();
    void OnChangeColumn();
    void OnRemoveColumn();
    void OnUpdateColumn();
    void OnDistribution();
    void OnNewIndex();
    void OnBatchIndices();
    void OnCopy();
    void OnSaveBlock();
    void OnAddSample();
    void OnRemoveSample();

private:
    DECLARE_MESSAGE_MAP()

    CBlockAnaManage& Manage() const;
    void FillTree();
    int CurrentSet() const;
    void ReadTreeChecks();
    void RestoreTreeChecks();
    void RestoreTreeChecks(int set);
    // Ticks or unticks the item and its descendants from a click; false (nothing changed) when
    // the set would grow past its limit.
    bool ApplyTreeClick(HTREEITEM hItem, BOOL checked);
    void RebuildAnalysis();
    void UpdateListColumns();
    void SwitchAnalysis();
    void ShowControls();
    void BuildColumns();
    void BuildCompareColumns();
    void BuildCrossColumns();
    void BuildFixedColumns(const std::vector<std::pair<const char*, int>>& columns, int format, int firstRight);
    void RunCross();
    void RunRelation();
    void RunSampleAnalysis();
    void RunComputation(int first, int last);
    void StoreColumnWidths();
    int MeasureColumnWidth(const std::string& text);
    int HitTestHeader();
    int ColumnAtX(int x) const;
    int SelectedRow() const;
    std::vector<int> SelectedRows() const;
    CStkBlock* RowBlock(int row) const;
    void ShowBlock(CStkBlock* block);
    void OpenChart(const StkHandle& stk);
    void ShowSampleImages();
    template <class Visit>
    void ForEachTreeItem(Visit visit) const;

    CBlockAnaModel m_model;
    CTabCtrl m_tabs;
    CTreeCtrl m_tree;
    CListCtrl m_samples;
    CListCtrl m_list;
    int m_nCurAnalysis = kCompare;
    int m_nPrevAnalysis = kCompare;
    bool m_bBusy = false;
    bool m_bInitialising = false;
    bool m_bClosePending = false;  // a close that came during a computation
    int m_nClickedColumn = -1;
    int m_nRadio = 0;
    int m_nCrossRadio = 0;
    int m_nRelationRadio = 0;
    std::array<std::vector<HTREEITEM>, kSets> m_aSets;
    std::vector<CStkBlock*> m_aTicked;
};
