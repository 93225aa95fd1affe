/*
 * Supplies the run-time class that lets CMFCStatusBar be created dynamically.
 */
#include "platform/ui/MFCStatusBar.h"

IMPLEMENT_DYNCREATE(CMFCStatusBar, CStatusBar)
