// CListView: a view that is one list control filling its client area. The list takes the
// list-view style bits (LVS_*) of the view's own style, so a derived view sets them in
// PreCreateWindow; its notifications reach the view as WM_NOTIFY from the child kListId, which
// derived views map with ON_NOTIFY. User-interface thread only.
#pragma once

#include "platform/ui/ListCtrl.h"
#include "platform/ui/View.h"

class CListView : public CView {
    DECLARE_DYNAMIC(CListView)
public:
    static constexpr UINT kListId = 1;

    CListView();
    ~CListView() override;

    CListCtrl& GetListCtrl() { return m_list; }
    const CListCtrl& GetListCtrl() const { return m_list; }

    void OnDraw(CDC* pDC) override;

protected:
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    DECLARE_MESSAGE_MAP()

private:
    CListCtrl m_list;
};
