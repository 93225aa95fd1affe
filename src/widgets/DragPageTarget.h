// CDragPageTarget: what a tab strip tells the drag mark (CDragPage) that marks a place on it: the
// screen rectangle of a tab and where, on the screen, the drag stands.
#pragma once

#include "platform/base/Rect.h"

class CDragPageTarget {
public:
    virtual ~CDragPageTarget() = default;
    // The tab's rectangle in screen co-ordinates; empty when there is no such tab.
    virtual CRect GetDragItemRect(int nTab) const = 0;
    // The x in screen co-ordinates of the drag position the mark was given (SetPosition).
    virtual int GetDragX(CPoint position) const = 0;
};
