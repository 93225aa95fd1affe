#include "app/shell/ChildChartFrame.h"

IMPLEMENT_DYNCREATE(CChildChartFrame, CMyMDIChildWnd)
