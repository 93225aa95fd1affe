// CInetStockdrvDlg: the window "網上行情接收系統" that makes the internet quote client act as the
// quote driver. It keeps the day's security list in a ticked tree, sweeps the quotes of the
// whole list again and again on the quote socket, walks the ticked securities for ticks,
// minute lines, bars or company texts on the request socket, takes the driver link's single
// requests, rebuilds lost connections and hands every converted block to the receiver window
// and message the driver link registered, with the driver interface's message codes. Closing
// and minimising only move it off the screen. User-interface thread only.
#pragma once

#include <array>

#include "net/InetStockItem.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/TreeCtrl.h"
#include "widgets/ModelessDialog.h"
#include "widgets/MyButton.h"

class CClientSocket;
class CDriverLinkHost;
struct tagInetListHead;

class CInetStockdrvDlg : public CModelessDialog {
public:
    static constexpr UINT kNotifyMessage = WM_USER + 100;
    static constexpr UINT kTrayMessage = WM_USER + 289;
    enum : UINT_PTR {
        kWatchTimer = 0,            // trading-time watch and the quote socket's silence
        kReplyTimer = 1,            // a supplement step's reply time-out
        kStepTimer = 2,             // the next work step
        kQuoteTimer = 4,            // the driver link's quote request
        kRequestReconnectTimer = 6,
        kQuoteReconnectTimer = 7,
    };
    static constexpr UINT kWatchMs = 5000;
    static constexpr UINT kReplyMs = 2000;
    static constexpr UINT kStepMs = 100;
    static constexpr UINT kQuoteMs = 2000;
    static constexpr UINT kReconnectMs = 2000;
    static constexpr DWORD kSilenceMs = 5000;
    static constexpr DWORD kPromptSpacingMs = 5000;
    static constexpr int kMaxReconnects = 5;
    static constexpr int kMaxSweepItems = 2000;
    static constexpr WORD kNoRequest = 0xFFFF;
    static constexpr WORD kQuoteSweepCode = 0x300;

    // The blocks go to hReceiverWnd as nReceiverMsg; pHost answers for the main frame (null: no
    // frame to ask).
    CInetStockdrvDlg(HWND hReceiverWnd, UINT nReceiverMsg, CDriverLinkHost* pHost);
    ~CInetStockdrvDlg() override;

    // The driver link's request: kind 0 a quote, 1 to 5 history or a company text. A count above
    // 0 or another kind is ignored, and so is everything while the request socket is not logged in.
    void RequestFromDriver(const tagInetStockItem& item, int nKind, int nCount);
    void CenterOnScreen();
    // Kept at its size at (-width, -height) and hidden.
    void HideOffScreen();
    // Kind 0 restarts the quote sweep; 1 to 5 start a supplement run over the ticked
    // securities, or end the run of that kind.
    void ToggleSupplement(int nKind);
    void SendQuoteBatch();
    void SupplementStep();
    // With a delay the socket's reconnect timer is set; without, it is replaced at once.
    void Reconnect(bool bQuote, UINT nDelay);

    int GetRunningKind() const { return m_nRunningKind; }
    BOOL IsSweepComplete() const { return m_bSweepComplete; }
    int GetTotal() const { return m_nTotal; }
    CTreeCtrl& GetTree() { return m_tree; }

    BOOL OnInitDialog() override;
    void OnCancel() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The window's timers; tests see them here.
    virtual void ArmTimer(UINT_PTR nIDEvent, UINT nElapse);
    virtual void DisarmTimer(UINT_PTR nIDEvent);

    void OnUpdateQuotes();
    void OnSupplement(UINT nID);
    void OnNews();
    void OnSwitchSource();
    void OnTreeClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTreeRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnTimer(UINT_PTR nIDEvent);
    void OnClose();
    LRESULT OnLoggedIn(WPARAM, LPARAM);
    LRESULT OnDataReady(WPARAM wParam, LPARAM lParam);
    LRESULT OnSocketFailed(WPARAM, LPARAM lParam);
    // The tray icon: a right click offers menu 323, a double click runs its first item; both
    // commands go to the main window.
    LRESULT OnTrayNotify(WPARAM, LPARAM lParam);
    void OnDestroy();

    DECLARE_MESSAGE_MAP()

private:
    void AddTrayIcon();
    void SendToMainWnd(UINT nCommand);
    void BuildTree(const tagInetListHead& head);
    void AddGroupRoot(const char* szMarket, int nGroup, int nFirst, int nCount);
    // The tree item after hItem in tree order (children first); null at the end.
    HTREEITEM NextTreeItem(HTREEITEM hItem) const;
    const tagInetStockItem* ItemOf(HTREEITEM hItem) const;
    int CountTicked() const;
    void EndSupplement();
    void SetSupplementControls(bool bRunning, int nKind);
    void SendKindRequest(int nKind, const tagInetStockItem& item);
    void SetRequestStatus(const tagInetStockItem& item, int nKind);
    // After a quote request of the driver link was interrupted: it goes out again.
    void ResumeDriverQuote();
    static WORD NewestQueuedCode();
    CClientSocket* LoggedInRequestSocket() const;

    void OnStepTimer();
    void OnQuoteTimer();
    void OnWatchTimer();
    void OnReconnectTimer(bool bQuote);
    void ReplaceSocket(bool bQuote);

    CMyButton m_btnUpdate;
    std::array<CMyButton, 5> m_btnSupplement;
    CMyButton m_btnNews;
    CMyButton m_btnSwitch;
    CTreeCtrl m_tree;
    CProgressCtrl m_progress;

    BOOL m_bPendingRequest = FALSE;
    WORD m_wLastRequestCode = kNoRequest;
    int m_nTotal = 0;
    int m_nInterfaceType = 0;
    BOOL m_bSweepComplete = FALSE;
    BOOL m_bOutsideTrading = FALSE;
    tagInetStockItem m_quoteItem = {};
    tagInetStockItem m_requestItem = {};
    int m_nRequestKind = 0;
    HTREEITEM m_hTreePos = nullptr;
    int m_nRunningKind = -1;
    int m_nBatchSize = 100;
    int m_nNextIndex = 0;
    int m_nShanghaiOffset = 0;
    std::array<tagInetStockItem, kMaxSweepItems> m_sweepItems = {};
    HWND m_hReceiverWnd;
    UINT m_nReceiverMsg;
    CDriverLinkHost* m_pHost;
    UINT m_nDayBars = 30;
    UINT m_nFiveMinuteBars = 960;
    BOOL m_bTrayIcon = FALSE;
};
