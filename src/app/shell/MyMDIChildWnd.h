// CMyMDIChildWnd: the base of every document child frame: the caption comes and goes with the
// narrow window mode (WM_NARROW_MODE), and its placement goes into a window layout item. While
// the active child is maximised, the other children are resized with their redrawing off.
// User-interface thread only; the frame deletes itself when its window goes.
#pragma once

#include "platform/ui/MDIChildWndEx.h"

class CLayoutItem;

class CMyMDIChildWnd : public CMDIChildWndEx {
    DECLARE_DYNCREATE(CMyMDIChildWnd)

public:
    // The frame's placement, show command 3 while it is maximised.
    virtual void SaveLayoutItem(CLayoutItem& item);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    LRESULT OnNarrowMode(WPARAM, LPARAM narrow);

    DECLARE_MESSAGE_MAP()

private:
    WINDOWPLACEMENT m_placement{};
};
