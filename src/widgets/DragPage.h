// CDragPage: the mark that shows where a dragged tab will land: a small black triangle just
// above the tab's top edge, at the drag's x kept within the tab. The triangle is a window of its
// own (CDragMarkWnd), made at the first mark; tab 0 means no mark, and hiding the mark hides the
// window. User-interface thread only.
#pragma once

#include <memory>

#include "widgets/DragMarkWnd.h"
#include "widgets/DragPageTarget.h"

class CDragPage {
public:
    CDragPage();
    virtual ~CDragPage();
    CDragPage(const CDragPage&) = delete;
    CDragPage& operator=(const CDragPage&) = delete;

    // Where the drag stands, in the target's own terms.
    void SetPosition(int x, int y);
    void SetTab(int nTab);
    // Shows the mark at the target's tab, or hides it for tab 0 or a tab the target lacks.
    void Draw(const CDragPageTarget& target);

    // The mark's anchor (screen) for a tab's rectangle and the drag's x.
    static CPoint Anchor(const CRect& tab, int dragX);
    // Null until the first mark.
    CDragMarkWnd* GetMarkWnd() { return m_pMark.get(); }

private:
    void Hide();

    int m_x = 0;
    int m_y = 0;
    int m_nTab = 0;
    std::unique_ptr<CDragMarkWnd> m_pMark;
};
