// CRadarDlg: the small window listing one radar set's hits, newest at the bottom, with the
// radar's everyday commands in its context menu (start and stop, clear, copy, add to a block,
// the options, the movement analysis). Two objects serve the whole run, the market radar's
// ("異動雷達") and the watch-list radar's ("火眼監盤"); the window is made on demand and
// destroyed when closed, while the set keeps its geometry and column widths. While pinned, new
// hits do not scroll the list. User-interface thread only.
#pragma once

#include <string>

#include "platform/ui/ListCtrl.h"
#include "widgets/ModelessDialog.h"

class CRadarArray;

class CRadarDlg : public CModelessDialog {
public:
    // The set is the program's market (0) or watch-list (1) set.
    CRadarDlg(CWnd* pParent, int nListKind);

    // The count, the scroll (unless pinned) and the caption follow the set.
    void Refresh();
    // The quote driver link's count of the last batch's new hits.
    void SetNewHits(int nNewHits) { m_nNewHits = nNewHits; }
    // Makes the window when there is none and shows it restored. The user's opening activates it;
    // a pop-up the batch announced does not, so typing elsewhere goes on.
    void Open();
    // The next Open is a batch's pop-up for new hits.
    void ExpectPopUp() { ++m_nPopUpsDue; }

    int GetListKind() const { return m_nListKind; }
    CRadarArray* GetSet() const { return m_pSet; }
    CListCtrl& GetList() { return m_list; }
    std::string CellText(int nRow, int nCol) const;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnDestroy();
    void OnAddToBlock();
    void OnCopy();
    void OnClear();
    void OnRemoveOld();
    void OnShowCode();
    void OnAnalyse();
    void OnSettings();
    void OnOptionTab();
    void OnAutoRun();
    void OnStartStop();

private:
    DECLARE_MESSAGE_MAP()

    void PlaceFirstTime();
    void InsertColumns();
    void OpenChartOfRow(int nRow) const;
    void PostToMain(UINT nCommand) const;

    int m_nListKind;
    int m_nNewHits = 0;
    int m_nPopUpsDue = 0;
    int m_bFirstShow = 1;
    int m_bInitialised = 0;
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    CRadarArray* m_pSet;
    CListCtrl m_list;
};
