/*
 * Registers a child frame class whose behaviour is entirely inherited.
 */
#include "platform/ui/MDIChildWndEx.h"

IMPLEMENT_DYNCREATE(CMDIChildWndEx, CMDIChildWnd)
