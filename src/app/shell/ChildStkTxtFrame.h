// CChildStkTxtFrame: the child frame of the company text (template 1777): a 25-pixel tab strip
// above the text view, both of the views the company text registered. One at a time; Instance
// is the open one.
#pragma once

#include "app/shell/MyMDIChildWnd.h"
#include "app/shell/SingleInstance.h"
#include "platform/ui/SplitterWnd.h"

class CChildStkTxtFrame : public CMyMDIChildWnd, public CSingleInstance<CChildStkTxtFrame> {
    DECLARE_DYNCREATE(CChildStkTxtFrame)

public:
    static constexpr int kTabHeight = 25;


protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    CSplitterWnd m_wndSplitter;
    bool m_bSplitterMade = false;
};
