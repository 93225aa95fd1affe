// CMDIFrameWndEx: the MDI frame with docking panes (its panes, toolbars and menu bar are those of CFrameWnd); the name the program's classes derive from.
#pragma once

#include "platform/ui/MDIFrameWnd.h"

class CMDIFrameWndEx : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWndEx)
};
