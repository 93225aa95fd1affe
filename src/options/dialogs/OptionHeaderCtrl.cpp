/*
 * Subclasses an existing header window and sets its font, which stays a member because the window
 * only borrows the font handle.
 */
#include "options/dialogs/OptionHeaderCtrl.h"

#include "platform/base/CodePage.h"

IMPLEMENT_DYNAMIC(COptionHeaderCtrl, CHeaderCtrl)

BOOL COptionHeaderCtrl::TakeOver(HWND hWnd)
{
    if (hWnd == nullptr || GetSafeHwnd() != nullptr || !SubclassWindow(hWnd)) return FALSE;
    LOGFONT lf{};
    lf.lfHeight = -kFontHeight;
    WriteCp950Field(lf.lfFaceName, kFaceName);
    m_font.CreateFontIndirect(&lf);
    SetFont(&m_font);
    return TRUE;
}
