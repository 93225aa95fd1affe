// CMarketEditDlg: the modal editor of one market row of the definition table: identity, lengths,
// time zone, order-book depth, index and exclusion codes, the category texts and up to six
// trading sessions (a grid edited cell by cell). OK checks the row and writes it into the
// table, moved to the position entered; nothing leaves the table before the manager saves it.
// A market without sessions edits only its whole-hour switch. User-interface thread only.
#pragma once

#include <string>

#include "app/MarketInfos.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListCtrl.h"
#include "widgets/MyButton.h"

class CMarketEditDlg : public CDialog {
public:
    static constexpr int kSessionRows = 6;

    // The table's market rows (the custom index market's last row stays where it is).
    CMarketEditDlg(CMarketInfos& markets, int row, CWnd* pParentWnd = nullptr);

    const std::string& GetSubType() const { return m_strSubType; }
    // The sessions grid and the cell editor opened on a cell (ended by losing the focus).
    CListCtrl& GetSessions() { return m_sessions; }
    CListCtrl& GetCategories() { return m_categories; }
    void BeginCellEdit(int nRow, int nCol);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnAddCategory();
    void OnRemoveCategory();
    void OnModifyCategory();
    void OnCategoryDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSessionDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCellEditKillFocus();

private:
    DECLARE_MESSAGE_MAP()

    void SetUpLists();
    void FillSessions();
    void FillCategories();
    void HideSessionControls();
    // Edits the category at the position in the category editor; true on OK.
    bool EditCategory(int index, bool isNew);
    void EndCellEdit();
    // The sessions of the grid from the top, up to the first row without open and close times;
    // false when even the first has none.
    bool ReadSessions(tagMARKET_INFO& info) const;
    void MoveRow(int target);

    CMarketInfos& m_markets;
    int m_nRow;
    tagMARKET_INFO m_info;
    int m_nIndex;
    std::string m_strSubType;
    BOOL m_bSplitByHour = FALSE;
    CListCtrl m_sessions;
    CListCtrl m_categories;
    CEdit m_cellEdit;
    int m_nEditRow = -1;
    int m_nEditCol = -1;
    CMyButton m_btnOK;
    CMyButton m_btnCancel;
};
