// CMDIChildWnd: a document's child frame inside the MDI frame (a QMdiSubWindow holding a
// frame body with the view). It takes its menu and accelerators from its document template and
// hands them to the main frame while it is active. Deletes itself after its window is destroyed.
#pragma once

#include <memory>

#include "platform/ui/FrameWnd.h"

class CMenu;

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd)

public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;

    // pParentWnd: the MDI frame (null: the application's main window).
    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr) override;
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CMDIFrameWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);

    CMDIFrameWnd* GetMDIFrame() const;
    void MDIActivate();
    void MDIDestroy();
    void MDIMaximize();
    void MDIRestore();
    // Shows and activates the frame; a new child comes up maximised when the active one is.
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    HMENU m_hMenuShared = nullptr;  // the template's menu, shown by the main frame

    // The frame's system menu (restore, move, size, minimise, maximise, close), made on first
    // use; bRevert makes it afresh. A greyed close entry takes the frame's close button away
    // once the frame is activated next.
    CMenu* GetSystemMenu(BOOL bRevert);

protected:
    void CreateWidgets(const CREATESTRUCT& cs, QWidget* pParent) override;
    void PlaceCreated(const CREATESTRUCT& cs) override;
    void OnStyleChanged(DWORD dwOldStyle, DWORD dwNewStyle) override;
    void OnTextChanged() override;

    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);

    DECLARE_MESSAGE_MAP()

private:
    // The system menu's close entry decides whether the frame has a close button.
    void ApplySystemMenu();

    std::unique_ptr<CMenu> m_pSystemMenu;
};
