// The option calculator's place in the shell: the main frame's "期權小算盤" opens it, the frame's
// end deletes it (and so its window).
#include "app/WindowRegistry.h"
#include "options/dialogs/CalcOptionDlg.h"

namespace {

constexpr UINT ID_CALC_OPTION = 33311;  // "期權小算盤"

}  // namespace

extern "C" const bool lanwisp_calc_option_registration = [] {
    CWindowRegistry::RegisterCommand(ID_CALC_OPTION,
                                     {[](CWnd& frame) { CCalcOptionDlg::Open(&frame); }, {}, [] { CCalcOptionDlg::ReleaseInstance(); }, {}});
    return true;
}();
