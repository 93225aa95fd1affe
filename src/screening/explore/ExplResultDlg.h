// CExplResultDlg: the screening result window (dialog 1537, "選股結果"): the securities a pattern
// screening selected, with their match degree, at the right edge of the screen. Selecting a row
// opens the security's chart in the screened period with the matched bars highlighted; the
// selected rows can be added to a block. One window for the program (Open). User-interface
// thread only.
#pragma once

#include <vector>

#include "platform/ui/ListCtrl.h"
#include "screening/Expl.h"
#include "widgets/ModelessDialog.h"

class CExplResultDlg : public CModelessDialog {
public:
    explicit CExplResultDlg(CWnd* pParent = nullptr);

    static CExplResultDlg* Get();
    // Makes the window when needed, in pattern mode or not, on a copy of the results, and
    // shows it restored.
    static CExplResultDlg* Open(CWnd* pParent, BOOL bPatternMode, int nPeriod,
                                const std::vector<tagSTK_EXPL_VALUE>& results);
    static void ReleaseInstance();

    void SetResults(const std::vector<tagSTK_EXPL_VALUE>& results);
    const std::vector<tagSTK_EXPL_VALUE>& GetResults() const { return m_results; }
    std::string GetCellText(int row, int column) const;
    CListCtrl& GetList() { return m_list; }

    BOOL OnInitDialog() override;

    int m_nPatternMode = 0;
    int m_nPeriod = 8;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnAddToBlock();
    void OnSize(UINT nType, int cx, int cy);

private:
    DECLARE_MESSAGE_MAP()

    void ShowChart(const tagSTK_EXPL_VALUE& result) const;
    void Refresh();

    std::vector<tagSTK_EXPL_VALUE> m_results;
    CListCtrl m_list;
};
