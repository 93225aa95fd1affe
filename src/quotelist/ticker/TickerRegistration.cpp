// The ticker's place in the shell: the main frame's "跑馬燈(&H)" toggles the window (checked while
// it is shown), a double-clicked security opens its chart through the window openers, and the
// frame's end deletes the window. The program keeps this object through the symbol below (this
// folder's CMakeLists.txt).
#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "quotelist/ticker/ScrollWnd.h"
#include "res/TickerRes.h"

namespace {

bool RegisterTicker()
{
    CWindowRegistry::RegisterCommand(
        ID_VIEW_TICKER, {[](CWnd& frame) { CScrollWnd::Instance(&frame).Toggle(); }, {},
                         [] { CScrollWnd::ReleaseInstance(); },
                         [] {
                             const CScrollWnd* wnd = CScrollWnd::GetInstance();
                             return wnd && wnd->IsShown();
                         }});
    CScrollCtrl::SetChartOpener([](const StkHandle& stk) {
        if (CWindowOpeners* openers = CWindowOpeners::Get()) {
            tagCHART_REQUEST request;
            request.pStk = stk;
            openers->OpenChartWindow(request);
        }
    });
    return true;
}

}  // namespace

extern "C" const bool lanwisp_ticker_registration = RegisterTicker();
