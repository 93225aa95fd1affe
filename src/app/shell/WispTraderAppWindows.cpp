// The application's document templates and its document windows.
#include "BaseObject/StkData.h"
#include "BaseObject/dialogs/StkDoc.h"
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
#include "quotedriver/STKDRV.h"
#include "res/FrameRes.h"

// Fills m_templates from a table, one template per window kind, each pairing the shared CStkDoc
// class with its own frame. The view classes are looked up at this call, so a view has to be
// registered before it to be found.
void CWispTraderApp::RegisterTemplates()
{
    struct tagTEMPLATE {
        UINT id;
        const CRuntimeClass* frame;
        EViewSlot view;
        // Names the tagDOC_TEMPLATES field that receives the row's template, so the loop below can
        // fill all of them alike.
        CMultiDocTemplate* tagDOC_TEMPLATES::*slot;
    };
    // In the order the windows' menus are looked for: list, chart, company text, book, news, board.
    const tagTEMPLATE templates[] = {
        {IDR_LIST_TEMPLATE, RUNTIME_CLASS(CChildListFrame), EViewSlot::quoteList, &tagDOC_TEMPLATES::pList},
        {IDR_CHART_TEMPLATE, RUNTIME_CLASS(CChildChartFrame), EViewSlot::chart, &tagDOC_TEMPLATES::pChart},
        {IDR_STKTXT_TEMPLATE, RUNTIME_CLASS(CChildStkTxtFrame), EViewSlot::stkTxt, &tagDOC_TEMPLATES::pStkTxt},
        {IDR_INVEST_TEMPLATE, RUNTIME_CLASS(CChildInvestFrame), EViewSlot::investView, &tagDOC_TEMPLATES::pInvest},
        {IDR_NEWS_TEMPLATE, RUNTIME_CLASS(CChildNewsFrame), EViewSlot::news, &tagDOC_TEMPLATES::pNews},
        {IDR_OPTIONS_TEMPLATE, RUNTIME_CLASS(CChildOptionFrame), EViewSlot::options, &tagDOC_TEMPLATES::pOptions},
    };
    for (const tagTEMPLATE& t : templates) {
        auto* docTemplate = new CMultiDocTemplate(t.id, RUNTIME_CLASS(CStkDoc), t.frame, CWindowRegistry::FindView(t.view));
        // The application's template list owns the template from here on; m_templates keeps plain
        // pointers that must not be deleted.
        AddDocTemplate(docTemplate);
        if (t.slot) m_templates.*t.slot = docTemplate;
    }
}

void CWispTraderApp::OpenDocWindows()
{
    // The market data, the main frame and the shared document are dereferenced here, so they must
    // exist by now.
    m_pWindows = std::make_unique<CDocWindows>(*GetStkData(), GetStkDrv(), *GetMainFrame(), *m_pDoc, m_templates,
                                               m_pCore.get());
    // Only a plain pointer is installed while m_pWindows keeps the ownership. Callers of
    // CWindowOpeners::Get(), such as the status window's openers, reach the windows through it.
    CWindowOpeners::Install(m_pWindows.get());
    // The function reads m_pWindows when the core calls it, not now, so the windows must still
    // exist at that moment.
    m_pCore->SetLayoutRestore([this] { m_pWindows->RestoreLastLayout(); });
}

BOOL CWispTraderApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // Before OpenDocWindows has run there are no windows and the command goes straight to the base
    // class. TRUE ends the routing, so a command taken here never reaches the application's
    // message map.
    if (m_pWindows && m_pWindows->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    return CWinAppEx::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
