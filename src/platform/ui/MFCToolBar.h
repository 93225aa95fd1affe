// CMFCToolBar: a toolbar of the docking kind; the name the program's classes derive from.
#pragma once

#include "platform/ui/ToolBar.h"

class CMFCToolBar : public CToolBar {
    DECLARE_DYNCREATE(CMFCToolBar)
};
