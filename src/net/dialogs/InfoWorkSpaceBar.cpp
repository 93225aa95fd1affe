#include "net/dialogs/InfoWorkSpaceBar.h"

#include "platform/ui/UiMessageMap.h"
#include "platform/ui/WndStyles.h"

namespace {

constexpr UINT IDC_INFO_BAR_PAGE = 2;

}  // namespace

IMPLEMENT_DYNAMIC(CInfoWorkSpaceBar, CDockablePane)

BEGIN_MESSAGE_MAP(CInfoWorkSpaceBar, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

int CInfoWorkSpaceBar::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1) return -1;
    return m_browser.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, IDC_INFO_BAR_PAGE) ? 0 : -1;
}

void CInfoWorkSpaceBar::OnSize(UINT, int cx, int cy)
{
    Default();
    if (::IsWindow(m_browser.GetSafeHwnd())) m_browser.MoveWindow(0, 0, cx, cy);
}
