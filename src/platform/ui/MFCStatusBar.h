// CMFCStatusBar: a status bar with per-pane images, colours and progress (all in CStatusBar); the name the program's classes derive from.
#pragma once

#include "platform/ui/StatusBar.h"

class CMFCStatusBar : public CStatusBar {
    DECLARE_DYNCREATE(CMFCStatusBar)
};
