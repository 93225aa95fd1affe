// CTreeView: a view that is one tree control filling its client area. The tree takes the
// tree-view style bits (TVS_*) of the view's own style, so a derived view sets them in
// PreCreateWindow; its notifications reach the view as WM_NOTIFY from the child kTreeId, which
// derived views map with ON_NOTIFY. User-interface thread only.
#pragma once

#include "platform/ui/TreeCtrl.h"
#include "platform/ui/View.h"

class CTreeView : public CView {
    DECLARE_DYNAMIC(CTreeView)
public:
    static constexpr UINT kTreeId = 1;

    CTreeView();
    ~CTreeView() override;

    CTreeCtrl& GetTreeCtrl() { return m_tree; }
    const CTreeCtrl& GetTreeCtrl() const { return m_tree; }

    void OnDraw(CDC* pDC) override;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    CTreeCtrl m_tree;
};
