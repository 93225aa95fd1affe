// CChildNewsFrame: the child frame of the news (template 1739): the news folder view above the
// news view, a quarter of the frame's height and 20 pixels high. Digits typed in it (the main
// keyboard's and the keypad's) open the keyboard wizard on its command rows, which act by
// themselves; a text field keeps its own. One at a time; Instance is the open one.
#pragma once

#include "app/shell/MyMDIChildWnd.h"
#include "app/shell/SingleInstance.h"
#include "platform/ui/SplitterWnd.h"

class CChildNewsFrame : public CMyMDIChildWnd, public CSingleInstance<CChildNewsFrame> {
    DECLARE_DYNCREATE(CChildNewsFrame)

public:
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void OnSize(UINT nType, int cx, int cy);
    // The wizard opens on the character 0 it posts here.
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()

private:
    void SizeFolderRow(int frameHeight);

    CSplitterWnd m_wndSplitter;
    bool m_bSplitterMade = false;
};
