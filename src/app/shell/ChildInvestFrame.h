// CChildInvestFrame: the child frame of the investment book (template 1776): the account view
// above, the account tree beside the memo below, and the book's toolbar when its resource
// exists, and above the panes the book's caption bar (the class registered for
// EViewSlot::investCaption, id kCaptionBarId) when there is one. Command 35103 shows or hides the
// lower panel. One at a time; Instance is the open one.
#pragma once

#include <memory>

#include "app/shell/MyMDIChildWnd.h"
#include "app/shell/SingleInstance.h"
#include "platform/ui/MFCToolBar.h"
#include "platform/ui/SplitterWnd.h"

class CChildInvestFrame : public CMyMDIChildWnd, public CSingleInstance<CChildInvestFrame> {
    DECLARE_DYNCREATE(CChildInvestFrame)

public:
    // The book's panes find the frame through CInvestVar while it exists.
    CChildInvestFrame();
    ~CChildInvestFrame() override;

    static constexpr UINT kToolbarId = 35101;
    static constexpr UINT kToolbarResource = 275;
    static constexpr UINT kPanelCommand = 35103;
    static constexpr UINT kCaptionBarId = 35105;
    static constexpr int kCaptionBarHeight = 22;

    bool IsLowerPanelShown() const { return m_bLowerShown; }
    CWnd* GetCaptionBar() const { return m_pCaptionBar.get(); }

    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void OnSize(UINT nType, int cx, int cy);
    void OnTogglePanel();

    DECLARE_MESSAGE_MAP()

private:
    void SizePanels();
    void CreateCaptionBar();

    CSplitterWnd m_wndOuter;
    CSplitterWnd m_wndInner;
    CMFCToolBar m_wndToolBar;
    std::unique_ptr<CWnd> m_pCaptionBar;
    bool m_bSplittersMade = false;
    bool m_bLowerShown = true;
};
