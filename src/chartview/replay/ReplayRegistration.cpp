// The replay's place in the shell: the main frame's command 32962 opens and closes the replay
// window on the shared document, and the frame's end releases it. The program keeps this
// object through the symbol below (this folder's CMakeLists.txt).
#include "BaseObject/StkData.h"
#include "BaseObject/dialogs/StkDoc.h"
#include "app/WindowOpeners.h"
#include "app/WindowRegistry.h"
#include "chartview/replay/TimeTunnelDlg.h"
#include "platform/ui/View.h"
#include "res/ReplayDialogRes.h"

namespace {

// The shared document: the quote list's, which lasts as long as the main window.
CStkDoc* SharedDocument()
{
    CWindowOpeners* openers = CWindowOpeners::Get();
    CView* list = openers ? openers->FindQuoteListView() : nullptr;
    return list ? dynamic_cast<CStkDoc*>(list->GetDocument()) : nullptr;
}

// The window on the shared document; nothing before the quote list and the store exist.
void ToggleReplay(CWnd& frame)
{
    CStkDoc* doc = SharedDocument();
    CStkData* store = GetStkData();
    if (doc && store) CTimeTunnelDlg::Toggle(frame, *doc, *store);
}

bool RegisterReplay()
{
    CWindowRegistry::RegisterCommand(ID_TIME_TUNNEL, {ToggleReplay, [] { return SharedDocument() && GetStkData(); },
                                                      [] { CTimeTunnelDlg::ReleaseInstance(); }});
    return true;
}

}  // namespace

extern "C" const bool lanwisp_replay_registration = RegisterReplay();
