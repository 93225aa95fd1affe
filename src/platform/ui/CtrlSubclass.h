// Subclassing a control: a program object takes over a window the layer made (a dialog's
// control, a list's header, a custom control of a template). The window is made again as the
// program object's own, with the same id, place, style, text, font, tab order and contents
// (items of lists and combo boxes, a header's items, a check), and the old window goes; its old
// object stays, without a window, with whoever owned it. The program class's WM_CREATE runs.
// User-interface thread only.
#pragma once

#include "platform/sys/WndHandle.h"

class CWnd;

// FALSE when hWnd is no window of this thread, pNew already has one, or the new window was
// refused.
BOOL AfxTakeOverWindow(CWnd* pNew, HWND hWnd);
// Makes CWnd::SubclassWindow use AfxTakeOverWindow; the control classes call it when made.
void AfxInstallTakeOver();
