// CMDIChildWndEx: an MDI child frame of the docking kind; the name the program's classes derive from.
#pragma once

#include "platform/ui/MDIChildWnd.h"

class CMDIChildWndEx : public CMDIChildWnd {
    DECLARE_DYNCREATE(CMDIChildWndEx)
};
