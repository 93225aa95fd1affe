// CChildListFrame: the child frame of the quote list (template 161): always maximised, and its
// system menu's Close entry is grey, so the list stays while the program runs. One at a time;
// Instance is the open one, null when none is.
#pragma once

#include "app/shell/MyMDIChildWnd.h"
#include "app/shell/SingleInstance.h"

class CChildListFrame : public CMyMDIChildWnd, public CSingleInstance<CChildListFrame> {
    DECLARE_DYNCREATE(CChildListFrame)

public:
    void ActivateFrame(int nCmdShow = -1) override;
};
