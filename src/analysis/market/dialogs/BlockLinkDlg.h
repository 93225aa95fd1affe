// CBlockLinkDlg: the modeless "所屬分類板塊": for the given securities, one row per security and
// block that holds it (the custom node and every category node), with how many of the given
// securities the block holds and their share of it; sortable by any column, so that blocks
// that move together show. A row knows its own block, so blocks of one name in two nodes count
// apart. A double click opens the row's chart (security columns) or shows its block in the
// quote list (block columns). One object for the run (Open), its window made when shown.
// User-interface thread only.
#pragma once

#include <memory>
#include <vector>

#include "BaseObject/StkArray.h"
#include "quotelist/SortListCtrl.h"
#include "widgets/ModelessDialog.h"

class CStkBlock;

class CBlockLinkDlg : public CModelessDialog {
public:
    enum EColumn : int {
        kColCode, kColName, kColChange, kColVolumeRatio, kColBlock, kColCount, kColShare, kColMembers, kColumns
    };

    explicit CBlockLinkDlg(CWnd* pParent);

    // The program's one (made on first use with the parent), its window shown restored, its
    // rows those of the securities; null when the window cannot be made.
    static CBlockLinkDlg* Open(CWnd* pParent, const StkArray& stks);
    static CBlockLinkDlg* GetInstance();
    static void ReleaseInstance();

    void SetStocks(const StkArray& stks) { m_stks = stks; }
    const StkArray& GetStocks() const { return m_stks; }
    void ShowStockBlocks();
    void AddStockBlockRow(const StkHandle& stk, CStkBlock* block);
    void SortByColumn(int column);
    CSortListCtrl& GetList() { return m_list; }
    // The block of a list row (rows move when sorted); null outside the list.
    CStkBlock* GetRowBlock(int row) const;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnCopy();
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    struct tagROW {
        StkHandle pStk;
        CStkBlock* pBlock;
    };

    void InsertColumns();
    void ShowHint();
    int ColumnAt(int x) const;
    void ShowBlockInQuoteList(int row);
    void OpenChart(int row);

    StkArray m_stks;
    std::vector<tagROW> m_rows;  // by the list rows' item data
    CSortListCtrl m_list;
};
