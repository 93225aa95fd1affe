// CChildOptionFrame: the child frame of an options board (template 433): it erases no
// background, passes the option rates' reload on to its board, refreshes the board's price
// pane when the driver added securities, and adds the board's column sets to a layout item.
#pragma once

#include "app/shell/MyMDIChildWnd.h"

class COptionsBoardBase;

class CChildOptionFrame : public CMyMDIChildWnd {
    DECLARE_DYNCREATE(CChildOptionFrame)

public:
    // The board view and its price pane, set by the view when it is made.
    void SetBoard(CWnd* pView, CWnd* pPricePane)
    {
        m_pBoardView = pView;
        m_pPricePane = pPricePane;
    }
    void SaveLayoutItem(CLayoutItem& item) override;

protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnOptionRatesLoaded(WPARAM wParam, LPARAM lParam);
    LRESULT OnStkAdded(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    CWnd* m_pBoardView = nullptr;
    CWnd* m_pPricePane = nullptr;
};
