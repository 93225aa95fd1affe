// Where a window's child lies in the window's client area, as dialogs lay out and size
// themselves around their controls. User-interface thread only.
#pragma once

#include "platform/base/Rect.h"

class CWnd;

// The child nID's window rectangle in parent's client coordinates; empty without such a child.
CRect ChildRect(const CWnd& parent, int nID);
