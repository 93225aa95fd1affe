// CCorrTblDlg: the modeless "相關表": one correlation table, the base security first and each
// related security below with its saved value, its latest price and its change; a double click
// opens the row's chart, or overlays the row on the base security's chart (and removes it again).
// The window keeps its own copy of the table: the chart view's, or that of a security the user
// picks. One object for the run (Open). User-interface thread only.
#pragma once

#include <memory>

#include "BaseObject/StkArray.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/ModelessDialog.h"

class CCorrTbl;

class CCorrTblDlg : public CModelessDialog {
public:
    explicit CCorrTblDlg(CWnd* pOwner);
    ~CCorrTblDlg() override;

    // The program's one, made on first use, showing a copy of the table, its window made when
    // missing and shown restored; null when it cannot be made.
    static CCorrTblDlg* Open(CWnd* pOwner, const CCorrTbl& table);
    static CCorrTblDlg* GetInstance();
    static void ReleaseInstance();

    // A copy of the table replaces the one shown.
    void SetTable(const CCorrTbl& table);
    const CCorrTbl* GetTable() const { return m_pTable.get(); }
    CListCtrl& GetList() { return m_list; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnChooseStk();
    void OnOverlay();
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDestroy();

private:
    DECLARE_MESSAGE_MAP()

    void FillList();
    StkHandle RowStk(int row) const;
    void MoveToScreenEdge();

    std::unique_ptr<CCorrTbl> m_pTable;
    int m_bOverlay = 0;
    CListCtrl m_list;
};
