// CNewsView: the news window's lower pane, the text of the file chosen in the folder view above
// it, with the security names marked and the search's occurrence selected; the window's caption
// names the file. The folder view's model holds the text; this view shows it. While it exists,
// Get() is the view. User-interface thread only.
#pragma once

#include "datamanager/TxtView.h"

class CNewsText;

class CNewsView : public CTxtView {
    DECLARE_DYNCREATE(CNewsView)

public:
    CNewsView();
    ~CNewsView() override;

    static CNewsView* Get() { return s_pView; }

    void OnInitialUpdate() override;
    // A file was loaded (or the text emptied): shown from its selection, or from its start.
    void ShowText(const CNewsText& text);
    // Another occurrence in the text shown.
    void ShowSelection(const CNewsText& text);

protected:
    // Page Up and Page Down, also posted by the folder view while the tree or list has the focus.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()

private:
    static CNewsView* s_pView;
};
