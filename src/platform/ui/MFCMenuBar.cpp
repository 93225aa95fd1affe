/*
 * Presents the QMenuBar of the frame's main window as a control bar instead of making a widget. It
 * keeps no menu itself: reading and changing the menu both go to the docking frame.
 */
#include "platform/ui/MFCMenuBar.h"

#include <QMainWindow>
#include <QMenuBar>

#include "platform/ui/FrameWnd.h"
#include "platform/ui/WndState.h"

IMPLEMENT_DYNAMIC(CMFCMenuBar, CControlBar)

BOOL CMFCMenuBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CMFCMenuBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID)
{
    // CreateWidgets casts the same parent again and uses the result without a null test, so this
    // check must come before CreateBar.
    if (dynamic_cast<CFrameWnd*>(pParentWnd) == nullptr)
        return FALSE;
    return CreateBar(pParentWnd, dwStyle, nID);
}

void CMFCMenuBar::CreateWidgets(const CREATESTRUCT& cs, QWidget*)
{
    CWndState& s = State();
    auto* pFrame = dynamic_cast<CFrameWnd*>(FromHandle(cs.hwndParent));
    QMenuBar* bar = pFrame->GetMainWindowWidget()->menuBar();
    s.pOuter = bar;
    s.pClient = bar;
    s.bSelfDrawn = false;
}

HMENU CMFCMenuBar::GetHMenu() const
{
    CFrameWnd* pFrame = GetDockingFrame();
    CMenu* pMenu = pFrame != nullptr ? pFrame->GetMenu() : nullptr;
    return pMenu != nullptr ? pMenu->GetSafeHmenu() : nullptr;
}

void CMFCMenuBar::CreateFromMenu(HMENU hMenu, BOOL bDefaultMenu, BOOL)
{
    CFrameWnd* pFrame = GetDockingFrame();
    if (pFrame == nullptr)
        return;
    if (bDefaultMenu)
        pFrame->m_hMenuDefault = hMenu;
    // The frame is given the menu whether or not it also became its default.
    pFrame->SetMenu(CMenu::FromHandle(hMenu));
}

void CMFCMenuBar::SetHeight(int cyHeight)
{
    if (QWidget* bar = GetWidget())
        bar->setMinimumHeight(cyHeight);
}
