/*
 * Shows the model's text in a rich edit control and places the selection or the start of the text
 * in view. It takes text, caption and selection from the CNewsText passed in and keeps no copy of
 * the positions.
 */
#include "news/NewsView.h"

#include "news/NewsDirView.h"
#include "news/NewsText.h"
#include "platform/sys/MessageMap.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiMessageMap.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/ScrollDefs.h"

IMPLEMENT_DYNCREATE(CNewsView, CTxtView)

BEGIN_MESSAGE_MAP(CNewsView, CTxtView)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CNewsView* CNewsView::s_pView = nullptr;

CNewsView::CNewsView()
{
    m_bPlainText = TRUE;
    m_strTitle = CNewsText::kTitle;
    s_pView = this;
}

CNewsView::~CNewsView()
{
    // A view created later may have taken the pointer over; it is cleared only while it is still
    // this one.
    if (s_pView == this) s_pView = nullptr;
}

void CNewsView::OnInitialUpdate()
{
    CTxtView::OnInitialUpdate();
    SetFrameCaption(m_strTitle);
    // The folder view may have opened its first file before this view's first update.
    if (const CNewsDirView* folders = CNewsDirView::Get()) {
        if (!folders->GetModel().GetText().GetCurrentFile().empty()) ShowText(folders->GetModel().GetText());
    }
}

void CNewsView::ShowText(const CNewsText& text)
{
    CRichEditCtrl& edit = GetRichEditCtrl();
    // Redrawing stays off while text, options and marks change, so the steps between are not
    // painted; the Invalidate at the end paints the result once.
    SetRedraw(FALSE);
    SetShownText(text.GetDisplayText());
    ApplyOptions(FALSE);
    HighlightStockNames();
    SetFrameCaption(text.GetCaption());
    if (text.HasSelection()) {
        ShowSelection(text);
    } else {
        edit.SetSel(0, 0);
        // Posted, so the scroll to the top is handled after this method has returned and redrawing
        // is on again.
        edit.PostMessage(WM_VSCROLL, SB_TOP, 0);
    }
    SetRedraw(TRUE);
    Invalidate();
}

void CNewsView::ShowSelection(const CNewsText& text)
{
    long start = 0, end = 0;
    text.GetSelection(start, end);
    GetRichEditCtrl().SetSel(start, end);
}


// The two page keys scroll the text by a page of lines, negative for up, and do not reach Default;
// other keys do.
void CNewsView::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_NEXT || nChar == VK_PRIOR)
        GetRichEditCtrl().LineScroll(nChar == VK_NEXT ? PageLines() : -PageLines());
    else
        Default();
}
