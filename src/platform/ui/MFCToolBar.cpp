/*
 * Supplies the run-time class that lets CMFCToolBar be created dynamically.
 */
#include "platform/ui/MFCToolBar.h"

IMPLEMENT_DYNCREATE(CMFCToolBar, CToolBar)
