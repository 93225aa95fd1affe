// The hot sectors' place in the shell: the frame's "熱點聚焦" opens the window, one for the run;
// the frame's end releases it. The program keeps this object through the symbol below (this
// folder's CMakeLists.txt).
#include "analysis/market/dialogs/HotFocusDlg.h"
#include "app/WindowRegistry.h"
#include "res/HotFocusRes.h"

extern "C" const bool lanwisp_hot_focus_registration = [] {
    CWindowRegistry::RegisterCommand(ID_HOT_FOCUS, {[](CWnd& frame) { CHotFocusDlg::Open(&frame); }, {},
                                                    CHotFocusDlg::ReleaseInstance});
    return true;
}();
