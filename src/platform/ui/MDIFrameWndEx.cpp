/*
 * Supplies the run-time class that lets CMDIFrameWndEx be created dynamically.
 */
#include "platform/ui/MDIFrameWndEx.h"

IMPLEMENT_DYNCREATE(CMDIFrameWndEx, CMDIFrameWnd)
