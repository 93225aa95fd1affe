#include "app/shell/ChildNewsFrame.h"

#include "BaseObject/KeyboardWizard.h"
#include "app/WindowRegistry.h"
#include "platform/ui/TextKeys.h"
#include "platform/ui/VirtualKeys.h"

IMPLEMENT_DYNCREATE(CChildNewsFrame, CMyMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildNewsFrame, CMyMDIChildWnd)
    ON_WM_SIZE()
    ON_WM_CHAR()
END_MESSAGE_MAP()

namespace {

// The digit a key-down types, the keypad's as the main keyboard's; 0 for any other key.
UINT TypedDigit(UINT vk)
{
    if (vk >= '0' && vk <= '9') return vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return '0' + (vk - VK_NUMPAD0);
    return 0;
}

}  // namespace

BOOL CChildNewsFrame::PreTranslateMessage(MSG* pMsg)
{
    const UINT digit = pMsg->message == WM_KEYDOWN ? TypedDigit(static_cast<UINT>(pMsg->wParam)) : 0;
    if (digit == 0 || IsTextFieldKey(*pMsg)) return CMyMDIChildWnd::PreTranslateMessage(pMsg);
    tagKBD_WIZARD_CHOICE choice;
    KeyboardWizardOnChar(*this, digit, LOWORD(pMsg->lParam), HIWORD(pMsg->lParam), KBD_MAIN_COMMAND, TRUE, choice);
    return TRUE;
}

void CChildNewsFrame::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    tagKBD_WIZARD_CHOICE choice;
    if (!KeyboardWizardOnChar(*this, nChar, nRepCnt, nFlags, KBD_MAIN_COMMAND, TRUE, choice))
        Default();
}

BOOL CChildNewsFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext)
{
    const CRuntimeClass* folders = CWindowRegistry::FindView(EViewSlot::newsDir);
    const CRuntimeClass* news = CWindowRegistry::FindView(EViewSlot::news);
    if (!folders || !news || !m_wndSplitter.CreateStatic(this, 2, 1)) return FALSE;
    if (!m_wndSplitter.CreateView(0, 0, folders, CSize(lpcs->cx, lpcs->cy / 4), pContext) ||
        !m_wndSplitter.CreateView(1, 0, news, CSize(lpcs->cx, lpcs->cy), pContext)) {
        m_wndSplitter.DestroyWindow();
        return FALSE;
    }
    m_bSplitterMade = true;
    CRect window;
    GetWindowRect(&window);
    SizeFolderRow(window.Height());
    return TRUE;
}

void CChildNewsFrame::SizeFolderRow(int frameHeight)
{
    m_wndSplitter.SetRowInfo(0, frameHeight / 4 + 20, 10);
    m_wndSplitter.RecalcLayout();
}

void CChildNewsFrame::OnSize(UINT nType, int cx, int cy)
{
    // The frame's layout gives the splitter the new client size first; the rows then fit in it.
    CMyMDIChildWnd::OnSize(nType, cx, cy);
    if (m_bSplitterMade) {
        CRect window;
        GetWindowRect(&window);
        SizeFolderRow(window.Height());
    }
}
