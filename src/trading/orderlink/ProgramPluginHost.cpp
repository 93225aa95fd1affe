/*
 * Answers the plug-in manager from the running program's state: window and chart questions start
 * at the main window and end in null or empty text at the first link that is absent, while request
 * sizes come straight from g_Options.
 */
#include "trading/orderlink/ProgramPluginHost.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/dialogs/StkChartViewBase.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "settings/SystemOptions.h"

HWND CProgramPluginHost::GetMainFrame()
{
    CWnd* frame = AfxGetMainWnd();
    return frame ? frame->GetSafeHwnd() : nullptr;
}

CStkData* CProgramPluginHost::GetStore()
{
    return GetStkData();
}

std::string CProgramPluginHost::GetCommandLine()
{
    CWinApp* app = AfxGetApp();
    return app && app->m_lpCmdLine ? app->m_lpCmdLine : "";
}

std::string CProgramPluginHost::GetActiveChartLabel()
{
    auto* frame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
    auto* view = child ? dynamic_cast<CStkChartViewBase*>(child->GetActiveView()) : nullptr;
    const StkHandle stk = view ? view->GetViewStk() : nullptr;
    return stk ? stk->GetStkLabel() : std::string();
}

int CProgramPluginHost::GetRequestSize(int kind)
{
    // Kinds share settings: 1 and 2 read nRealtime, 3 and 10 read nMin5. An unlisted kind such as
    // 7 gives 1, so a caller testing for 0 does not take it as switched off.
    const tagTRADE_PLUGIN_OPTIONS& o = g_Options.TradePlugins;
    switch (kind) {
    case 1:
    case 2: return o.nRealtime;
    case 4: return o.nDay;
    case 3:
    case 10: return o.nMin5;
    case 5: return o.nCompany;
    case 6: return o.nNews;
    default: return 1;
    }
}
