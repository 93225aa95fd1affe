// CChildChartFrame: the child frame of a chart window (template 145), one per chart view. The
// chart data window follows the active chart window.
#pragma once

#include "app/shell/MyMDIChildWnd.h"

class CChildChartFrame : public CMyMDIChildWnd {
    DECLARE_DYNCREATE(CChildChartFrame)

protected:
    void OnMDIActivate(BOOL bActivate, CWnd* pActivateWnd, CWnd* pDeactivateWnd);

    DECLARE_MESSAGE_MAP()
};
