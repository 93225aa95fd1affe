// CStatusInfoDlg: the status window, a small resizable topmost tool window with the pages "行情"
// (quote events), "預警" (fired alerts), "尋找" (news search results) and "日誌" (the log), chosen
// by tabs at its bottom; each page shows one virtual list and puts its counters into the caption.
// One object serves the whole run (the main frame makes it with itself as parent); its window is
// made on demand, keeps its size, place and page between openings (only the first is centred),
// and minimised it folds into the assistant sprite, whose click reopens it. The data come from
// StatusRecords.h and StatusSources.h. User-interface thread only, except PostUpdateAlertPage.
#pragma once

#include <atomic>

#include "platform/ui/ListCtrl.h"
#include "platform/ui/TabCtrl.h"
#include "widgets/ModelessDialog.h"
#include "widgets/status/TransparentWnd.h"

// Posted to the window: refresh the alert page.
constexpr UINT WM_STATUS_ALERTS_CHANGED = WM_APP + 0x183;

class CStatusInfoDlg : public CModelessDialog {
public:
    enum : int { kQuotePage = 0, kAlertPage = 1, kSearchPage = 2, kLogPage = 3, kPageCount = 4 };
    static constexpr int kSpriteWidth = 35;
    static constexpr int kSpriteHeight = 31;

    explicit CStatusInfoDlg(CWnd* pParent);

    // Opens the window on the page, making it when there is none.
    void ShowPage(int nPage);
    void RefreshPage(int nPage);
    // For every packet from the driver: the quote counters in the caption, with bCaptionOnly FALSE
    // the event list too; only while the quote page is shown.
    void UpdateQuoteCount(BOOL bCaptionOnly);
    void UpdateAlertPage();
    // From any thread (the alert engine's worker): the alert page's refresh, posted to the window.
    void PostUpdateAlertPage();
    void UpdateSearchPage();
    void UpdateLogPage();
    int GetCurrentPage() const { return m_nPage; }
    // The remembered window rectangle (screen coordinates), reused at each opening.
    CRect GetRememberedRect() const;
    CTransparentWnd& GetSprite() { return m_sprite; }
    // The sprite moved: the window will reopen with its bottom-right corner on the sprite's.
    void OnSpriteMoved(int nRight, int nBottom);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnDestroy();
    LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
    LRESULT OnAlertsChanged(WPARAM wParam, LPARAM lParam);

private:
    DECLARE_MESSAGE_MAP()

    bool IsShowing(int nPage) const;
    void SetListCount(int n);
    std::string RowText(int nRow) const;
    void OpenQuoteEvent(int nRow);
    void FoldIntoSprite();
    void CentreOnScreen();

    BOOL m_bFirstShow = TRUE;
    BOOL m_bReady = FALSE;
    int m_nPage = kQuotePage;
    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    CTransparentWnd m_sprite;
    CTabCtrl m_tab;
    CListCtrl m_list;
    std::atomic<HWND> m_hWndPost{nullptr};
};
