/*
 * Converts the child's screen rectangle to client coordinates; CRect's default serves otherwise.
 */
#include "foundation/ui/ChildRect.h"

#include "platform/ui/Wnd.h"

CRect ChildRect(const CWnd& parent, int nID)
{
    CRect rc;
    if (CWnd* child = parent.GetDlgItem(nID)) {
        child->GetWindowRect(&rc);
        parent.ScreenToClient(&rc);
    }
    return rc;
}
