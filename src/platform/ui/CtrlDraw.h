// Pieces the layer's self-drawn controls share: the font a control draws with and the check box
// of lists and trees. User-interface thread only.
#pragma once

#include "platform/base/Rect.h"

class CDC;
class CFont;
class CWnd;

// The control's font, the stock GUI font when it has none.
CFont* AfxControlFont(const CWnd* pWnd);
// A check box in box (13 x 13 pixels), ticked or not.
void AfxDrawCheckBox(CDC& dc, const CRect& box, bool bChecked);
