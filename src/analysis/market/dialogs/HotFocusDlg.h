// CHotFocusDlg: the modeless "熱點聚焦": the rankings with their counts, the stocks that pass
// every chosen ranking and the hot sectors of the top gainers (CHotFocus), the range of blocks,
// the stock list's chart, block and copy actions and the sector list's block in the quote list.
// One object for the run (Open), its window made when shown; the settings are the option
// store's "Hot_Focus". User-interface thread only.
#pragma once

#include <array>
#include <memory>

#include "analysis/market/HotFocus.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/ModelessDialog.h"

class CHotFocusDlg : public CModelessDialog {
public:
    explicit CHotFocusDlg(CWnd* pParent);

    // The program's one, made on first use with the parent, its window shown restored; null when
    // it cannot be made.
    static CHotFocusDlg* Open(CWnd* pParent);
    static CHotFocusDlg* GetInstance();
    static void ReleaseInstance();

    const CHotFocus& GetScan() const { return m_scan; }
    CListCtrl& GetStockList() { return m_listStocks; }
    CListCtrl& GetBlockList() { return m_listBlocks; }

    BOOL OnInitDialog() override;
    // Enter on a selected stock opens its real-time trend before the dialog takes the key.
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUpdate();
    void OnChangeRange();
    void OnAddFavourite();
    void OnCopy();
    void OnStockGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBlockGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnStockDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnStockRClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBlockDblClk(NMHDR* pNMHDR, LRESULT* pResult);

private:
    DECLARE_MESSAGE_MAP()

    void InsertColumns();
    void Scan();
    void ShowRangeText();
    int SelectedStockRow() const;
    void OpenChart(int row, int period);

    CHotFocus m_scan;
    std::array<int, CHotFocus::kRankings> m_bRanking{};
    CListCtrl m_listStocks;
    CListCtrl m_listBlocks;
};
