// CChildChartFrame: the child frame of a chart window (template 145), one per chart view.
#pragma once

#include "app/shell/MyMDIChildWnd.h"

class CChildChartFrame : public CMyMDIChildWnd {
    DECLARE_DYNCREATE(CChildChartFrame)
};
