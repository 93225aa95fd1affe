// The program's looks of bars, docked panes and tool buttons, as styles of the Qt application:
// 0 the platform's own style, 1 a flat light style (CFlatLookStyle), 2 the gradient style
// (CFunnyStyle). User-interface thread only.
#pragma once

#include "platform/base/WinTypes.h"
#include "platform/base/Rect.h"

class CDC;
class CWnd;

// A number outside 0 to 2 only beeps; otherwise the look takes over and the main window and
// everything in it is drawn again.
void ApplyVisualLook(int nLook);
int GetVisualLook();
// Fills the background of a docked pane's client area (rect, client coordinates) as the look
// paints its bars: the button face, the flat look's bar colour or the frame-wide gradient.
void FillBarBackground(CDC& dc, CWnd& pane, const CRect& rect);
