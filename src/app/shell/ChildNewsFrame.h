// CChildNewsFrame: the child frame of the news (template 1739): the news folder view above the
// news view, a quarter of the frame's height and 20 pixels high. One at a time; Instance is the
// open one.
#pragma once

#include "app/shell/MyMDIChildWnd.h"
#include "app/shell/SingleInstance.h"
#include "platform/ui/SplitterWnd.h"

class CChildNewsFrame : public CMyMDIChildWnd, public CSingleInstance<CChildNewsFrame> {
    DECLARE_DYNCREATE(CChildNewsFrame)

public:
protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    void SizeFolderRow(int frameHeight);

    CSplitterWnd m_wndSplitter;
    bool m_bSplitterMade = false;
};
