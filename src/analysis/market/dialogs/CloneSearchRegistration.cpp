// The similarity search's place in the shell: the main frame's "形態分析(&T)" (menu and toolbox)
// opens its dialog, one for the run; the frame's end releases it. The range statistics' button
// makes its templates. The program keeps this object
// through the symbol below (this folder's CMakeLists.txt).
#include "analysis/market/dialogs/CloneSearchDlg.h"
#include "analysis/stats/RangeStatDlg.h"
#include "app/WindowRegistry.h"
#include "res/CloneSearchRes.h"

extern "C" const bool lanwisp_clone_search_registration = [] {
    CWindowRegistry::RegisterCommand(ID_CLONE_SEARCH, {[](CWnd& frame) { CCloneSearchDlg::Open(&frame); }, {},
                                                       CCloneSearchDlg::ReleaseInstance});
    CRangeStatDlg::SetTemplateHandler(&CCloneSearchDlg::TakeRangeTemplate);
    return true;
}();
