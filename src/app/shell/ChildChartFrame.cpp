#include "app/shell/ChildChartFrame.h"

#include "datamanager/DataViewPop.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/View.h"

IMPLEMENT_DYNCREATE(CChildChartFrame, CMyMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildChartFrame, CMyMDIChildWnd)
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

void CChildChartFrame::OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd)
{
    CMyMDIChildWnd::OnMDIActivate(bActivate, pActivateWnd, pDeactivateWnd);
    CDataViewPop::FrameActivated(GetActiveView(), bActivate != FALSE);
}
