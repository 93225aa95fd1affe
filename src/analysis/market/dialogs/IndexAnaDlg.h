// CIndexAnaDlg: the modeless "大盤指數分析": one tab per index definition of CIndexAna, the
// constituents' contributions in an owner-data list, the two header lines, a refresh by hand or
// by timer 1, the investment amount, and the list menu that adds, changes and removes
// definitions, shows the blocks of the chosen constituents and copies the list. The window
// reads IDXANA.IAD when made and writes it when destroyed. The sort column, the last sorted
// column and the sort state are kept for the run, across windows. One object for the run
// (Open). User-interface thread only.
#pragma once

#include <memory>
#include <string>

#include "analysis/market/IndexAna.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "widgets/ModelessDialog.h"

class CIndexAnaDlg : public CModelessDialog {
public:
    static constexpr UINT_PTR kUpdateTimer = 1;
    enum EColumn : int {
        kColName, kColContribution, kColChange, kColVolumeRatio, kColWeight, kColShare, kColPointsPerUnit,
        kColUnitsPerPoint, kColInvestShares, kColumns
    };

    explicit CIndexAnaDlg(CWnd* pParent);

    // The program's one, made on first use with the parent, its window shown restored; null
    // when it cannot be made.
    static CIndexAnaDlg* Open(CWnd* pParent);
    static CIndexAnaDlg* GetInstance();
    static void ReleaseInstance();
    // The run's sort values back to their first state.
    static void ResetSort();

    CIndexAna& GetAna() { return m_ana; }
    CListCtrl& GetList() { return m_list; }
    CTabCtrl& GetTabs() { return m_tabs; }
    // The text of a list cell; empty outside the current rows.
    std::string CellText(int row, int column);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnUpdate();
    void OnAutoClick();
    void OnIntervalKillFocus();
    void OnWeightChange();
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnRClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnAdd();
    void OnChange();
    void OnRemove();
    void OnBlockLinks();
    void OnCopy();

private:
    DECLARE_MESSAGE_MAP()

    void InsertColumns();
    void ShowCurrent();
    void ShowLines();
    void SortRows();
    // Timer 1 at the interval when automatic update is on and the interval is valid.
    void StartTimer();
    std::string TabTitle(int index) const;
    StkArray SelectedStocks();

    CIndexAna m_ana;
    CListCtrl m_list;
    CTabCtrl m_tabs;
    CComboBox m_weight;
    std::string m_strInterval;  // the interval's text last taken
    int m_nShownTab = -1;
};
