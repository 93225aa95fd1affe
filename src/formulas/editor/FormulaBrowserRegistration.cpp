// The formula browser's place in the shell: the main frame's "公式瀏覽器" opens it; the frame's end
// releases it and the indicator distribution window, both modeless and one per run. The program
// keeps this object through the symbol below (this folder's CMakeLists.txt).
#include "app/WindowRegistry.h"
#include "formulas/editor/FmlHxtjDlg.h"
#include "formulas/editor/TranFmlDlg.h"

namespace {

constexpr UINT ID_FORMULA_BROWSER = 33014;  // "公式瀏覽器"

}  // namespace

extern "C" const bool lanwisp_formula_browser_registration = [] {
    CWindowRegistry::RegisterCommand(ID_FORMULA_BROWSER, {[](CWnd& frame) { CTranFmlDlg::Open(&frame); }, {}, [] {
                                                              CTranFmlDlg::ReleaseInstance();
                                                              CFmlHxtjDlg::ReleaseInstance();
                                                          }});
    return true;
}();
