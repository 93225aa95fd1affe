#include "app/shell/ChildListFrame.h"

#include "platform/ui/Menu.h"
#include "platform/ui/MenuDefs.h"
#include "platform/ui/WndStyles.h"

IMPLEMENT_DYNCREATE(CChildListFrame, CMyMDIChildWnd)

void CChildListFrame::ActivateFrame(int)
{
    GetSystemMenu(FALSE)->EnableMenuItem(SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    CMyMDIChildWnd::ActivateFrame(SW_SHOWMAXIMIZED);
}
