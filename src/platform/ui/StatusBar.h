// CStatusBar: the frame's status bar, a self-drawn row of panes (indicator id, text, text
// colour, image, width, style and an optional progress bar). Panes are sized from the string of
// their indicator id; the stretching pane takes what the others leave. OnDrawPane draws one pane
// and may be replaced. Double clicks on a pane can be reported to the frame as the command of the
// pane's id. Panes follow their update handlers on idle (SetText, Enable).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ControlBar.h"

constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_POPOUT = 0x0200;
constexpr UINT SBPS_OWNERDRAW = 0x1000;
constexpr UINT SBPS_DISABLED = 0x04000000;
constexpr UINT SBPS_STRETCH = 0x08000000;

struct tagSTATUSPANE {
    UINT nID = 0;
    UINT nStyle = SBPS_NORMAL;
    int cxText = 0;  // the width of the pane's contents
    std::string strText;
    COLORREF clrText = CLR_DEFAULT;
    HICON hImage = nullptr;
    int cxImage = 0;
    long nTotal = 0;  // a progress bar while above 0
    long nCurr = 0;
    BOOL bProgressText = FALSE;
    COLORREF clrBar = CLR_DEFAULT;
    COLORREF clrBarDest = CLR_DEFAULT;
    COLORREF clrProgressText = CLR_DEFAULT;
};

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)

public:
    CStatusBar();
    ~CStatusBar() override;

    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    using CWnd::CreateEx;  // the window-level forms stay callable beside the bar's own
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = 0, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                  UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id; ID_SEPARATOR as the first id gives a stretching pane without border.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

    int GetCount() const;
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    std::string GetPaneText(int nIndex) const;
    void GetPaneText(int nIndex, std::string& rString) const { rString = GetPaneText(nIndex); }
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    void SetPaneIcon(int nIndex, HICON hIcon, BOOL bUpdate = TRUE);
    HICON GetPaneIcon(int nIndex) const;
    // CLR_DEFAULT: the system's text colour.
    void SetPaneTextColor(int nIndex, COLORREF clrText = CLR_DEFAULT, BOOL bUpdate = TRUE);
    COLORREF GetPaneTextColor(int nIndex) const;
    void SetPaneWidth(int nIndex, int cx);
    int GetPaneWidth(int nIndex) const;
    // nTotal -1 removes the bar.
    void EnablePaneProgressBar(int nIndex, long nTotal = 100, BOOL bDisplayText = FALSE,
                               COLORREF clrBar = CLR_DEFAULT, COLORREF clrBarDest = CLR_DEFAULT,
                               COLORREF clrProgressText = CLR_DEFAULT);
    void SetPaneProgress(int nIndex, long nCurr, BOOL bUpdate = TRUE);
    // Double clicks on a pane post WM_COMMAND with the pane's id to the frame.
    void EnablePaneDoubleClick(BOOL bEnable = TRUE);
    void InvalidatePaneContent(int nIndex);
    const tagSTATUSPANE* GetPane(int nIndex) const;
    // The height the bar takes.
    int GetBarHeight() const { return m_cyBar; }

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent) override;
    // Draws pane nIndex into rect (the pane's area, its border included).
    virtual void OnDrawPane(CDC* pDC, int nIndex, const CRect& rect);
    // The panes' rectangles for the current width.
    std::vector<CRect> LayoutPanes() const;

    void OnPaint();
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnShowWindow(BOOL bShow, UINT nStatus);

    DECLARE_MESSAGE_MAP()

    std::vector<tagSTATUSPANE> m_panes;
    // The width of text in the panes' font.
    int TextWidth(const std::string& text);

private:

    BOOL m_bDoubleClick = FALSE;
    int m_cyBar = 22;
};
