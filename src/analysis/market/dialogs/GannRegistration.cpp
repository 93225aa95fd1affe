// The Gann chart's place in the shell: the frame's "江恩分析" opens the window, one for the run;
// the frame's end releases it. The program keeps this object through the symbol below (this
// folder's CMakeLists.txt).
#include "analysis/market/dialogs/GannDlg.h"
#include "app/WindowRegistry.h"
#include "res/GannRes.h"

extern "C" const bool lanwisp_gann_registration = [] {
    CWindowRegistry::RegisterCommand(ID_GANN_CHART, {[](CWnd& frame) { CGannDlg::Open(&frame); }, {},
                                                     CGannDlg::ReleaseInstance, {}});
    return true;
}();
