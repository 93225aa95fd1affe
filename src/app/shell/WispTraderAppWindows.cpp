// The application's document templates, window openers and broadcasts.
#include "BaseObject/Stk.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkTickets.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/ShellMessages.h"
#include "app/WindowRegistry.h"
#include "app/shell/ChildChartFrame.h"
#include "app/shell/ChildInvestFrame.h"
#include "app/shell/ChildListFrame.h"
#include "app/shell/ChildNewsFrame.h"
#include "app/shell/ChildOptionFrame.h"
#include "app/shell/ChildStkTxtFrame.h"
#include "app/shell/MainFrame.h"
#include "app/shell/MainFrameCore.h"
#include "app/shell/WispTraderApp.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/View.h"
#include "res/FrameRes.h"

void CWispTraderApp::RegisterTemplates()
{
    struct tagTEMPLATE {
        UINT id;
        const CRuntimeClass* frame;
        EViewSlot view;
    };
    // In the order the windows' menus are looked for: list, chart, company text, book, news, board.
    const tagTEMPLATE templates[] = {
        {IDR_LIST_TEMPLATE, RUNTIME_CLASS(CChildListFrame), EViewSlot::quoteList},
        {IDR_CHART_TEMPLATE, RUNTIME_CLASS(CChildChartFrame), EViewSlot::chart},
        {IDR_STKTXT_TEMPLATE, RUNTIME_CLASS(CChildStkTxtFrame), EViewSlot::stkTxt},
        {IDR_INVEST_TEMPLATE, RUNTIME_CLASS(CChildInvestFrame), EViewSlot::investView},
        {IDR_NEWS_TEMPLATE, RUNTIME_CLASS(CChildNewsFrame), EViewSlot::news},
        {IDR_OPTIONS_TEMPLATE, RUNTIME_CLASS(CChildOptionFrame), EViewSlot::options},
    };
    for (const tagTEMPLATE& t : templates) {
        auto* docTemplate = new CMultiDocTemplate(t.id, RUNTIME_CLASS(CStkDoc), t.frame, CWindowRegistry::FindView(t.view));
        AddDocTemplate(docTemplate);
        if (t.id == IDR_LIST_TEMPLATE) m_pListTemplate = docTemplate;
    }
}

void CWispTraderApp::OnOpenQuoteList()
{
    OpenQuoteList();
}

CChildListFrame* CWispTraderApp::OpenQuoteList()
{
    // Without the quote list's view nothing is made: the workspace stays empty.
    if (!m_pListTemplate || !m_pDoc || !CWindowRegistry::FindView(EViewSlot::quoteList)) return nullptr;
    CMainFrame* main = GetMainFrame();
    if (main) main->SetRedraw(FALSE);
    auto* frame = dynamic_cast<CChildListFrame*>(m_pListTemplate->CreateNewFrame(m_pDoc.get(), nullptr));
    if (frame) m_pListTemplate->InitialUpdateFrame(frame, m_pDoc.get(), TRUE);
    if (main) {
        main->SetRedraw(TRUE);
        main->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    return frame;
}

void CWispTraderApp::ActivateQuoteList()
{
    CChildListFrame* frame = CChildListFrame::Instance();
    if (!frame) {
        OpenQuoteList();
        return;
    }
    if (frame->IsIconic()) frame->ShowWindow(SW_RESTORE);
    ActivateChildFrame(frame);
}

void CWispTraderApp::ActivateChildFrame(CWnd* pFrame)
{
    auto* child = dynamic_cast<CMDIChildWnd*>(pFrame);
    CMainFrame* main = GetMainFrame();
    if (!child || !main) return;
    main->SetRedraw(FALSE);
    child->MDIActivate();
    main->SetRedraw(TRUE);
    main->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CWispTraderApp::BroadcastReload(bool formulasChanged, const StkHandle& stk)
{
    if (m_pCore && m_pCore->Entries().notifyPlugins) m_pCore->Entries().notifyPlugins(kChangeQuotes);
    if (!m_pDoc) return;
    m_pDoc->ForEachView([&](CView& view, CStkViewBase& role) {
        if (dynamic_cast<CStkChartViewBase*>(&role))
            PostStkMessage(view.GetSafeHwnd(), formulasChanged ? WM_FORMULAS_CHANGED : WM_STK_RELOAD, 0, stk);
        else if (role.GetStkViewRole() == EStkViewRole::optionsBoard)
            view.SendMessage(WM_STK_DATA_CHANGED, 0, 0);
    });
}

void CWispTraderApp::BroadcastListReload()
{
    if (m_pCore && m_pCore->Entries().notifyPlugins) m_pCore->Entries().notifyPlugins(kChangeQuotes);
    if (!m_pDoc) return;
    m_pDoc->ForEachView([](CView& view, CStkViewBase& role) {
        if (role.GetStkViewRole() == EStkViewRole::quoteList) view.PostMessage(WM_STK_RELOAD, 0, 0);
    });
}
