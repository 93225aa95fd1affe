// CSortedStkListCtrl: one list of the ranking window: its own copy of a block's quoted
// securities, ranked by one kind (0..12, see RankingField) in one order, one text line a row
// (rank, name, price or code, the ranked value) coloured by the sign of the move. The window
// that owns it answers the window-wide switches; a list without an owner only ranks.
// User-interface thread only: the sorts read the securities' quotes without their locks.
#pragma once

#include <string>

#include "BaseObject/StkArray.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/MyTipWnd.h"

class CSortedListsDlg;
class CStkBlock;

class CSortedStkListCtrl : public CListCtrl {
public:
    static constexpr UINT kMenuId = 279;

    CSortedStkListCtrl() = default;

    void SetOwner(CSortedListsDlg* pOwner, int nLabelId);
    int GetLabelId() const { return m_nLabelId; }
    // Copies the block's quoted securities and sets the row count; LoadStocks only copies.
    void SetStocks(CStkBlock* pBlock);
    void LoadStocks(CStkBlock* pBlock);
    const StkArray& GetStocks() const { return m_aStks; }

    // A kind outside 0..12 becomes the list's default kind (its index in the window).
    void SetKind(int nKind) { m_nDataType = nKind; }
    void SetAscending(bool bAscending) { m_bSortAsc = bAscending; }
    int GetKind() const { return m_nDataType; }
    bool IsAscending() const { return m_bSortAsc; }
    // Stores the kind, takes its default order and sorts.
    void SetSortKind(int nKind, bool bKeepSelection);
    // With bKeepSelection the selected security stays selected, the list repaints and its label
    // shows the caption and the order.
    void Sort(bool bAscending, bool bKeepSelection);
    // Selects, focuses and scrolls to the security; false when the list does not hold it.
    bool SelectStock(const StkHandle& stk);
    StkHandle GetSelectedStock() const;
    // Tips beside the pointer; made once the list has its window.
    void CreateTip();

    // What a row shows and its colours.
    std::string RowText(int nRow) const;
    COLORREF RowTextColor(int nRow) const;
    COLORREF RowBackColor(int nRow) const;

    static bool DefaultAscending(int nKind) { return nKind == 1 || nKind == 12; }
    // The label caption of a kind; kinds 11 and 12 carry the rise-speed period.
    static std::string KindCaption(int nKind);
    // A name over 8 code page 950 bytes: its first 6 and "…"; padded on the left to 8 bytes.
    static std::string ShortName(const std::string& name);

protected:
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnKindCommand(UINT nID);
    void OnAscending();
    void OnDescending();
    void OnSyncLock();
    void OnShowCode();
    void OnRefresh();

private:
    DECLARE_MESSAGE_MAP()

    const StkHandle* RowStk(int nRow) const;
    std::string ValueText(const CStk& stk) const;
    void CheckMenu(CMenu& menu) const;

    CSortedListsDlg* m_pOwner = nullptr;
    int m_nLabelId = 0;
    CStkBlock* m_pBlock = nullptr;
    StkArray m_aStks;
    int m_nCount = 0;
    int m_nDataType = 0;
    bool m_bSortAsc = false;
    CMyTipWnd m_tip;
};
