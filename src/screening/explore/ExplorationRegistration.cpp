// The screening window's place in the shell: the main frame's "條件選股" (F7) opens it; the
// frame's end releases it and its result window. The program keeps this object through the
// symbol below (this folder's CMakeLists.txt).
#include "app/WindowRegistry.h"
#include "screening/explore/ExplResultDlg.h"
#include "screening/explore/ExplorationDlg.h"

namespace {

constexpr UINT ID_EXPLORATION = 32793;  // "條件選股"

}  // namespace

extern "C" const bool lanwisp_exploration_registration = [] {
    CWindowRegistry::RegisterCommand(ID_EXPLORATION, {[](CWnd& frame) { CExplorationDlg::Open(&frame); }, {},
                                                      [] {
                                                          CExplorationDlg::ReleaseInstance();
                                                          CExplResultDlg::ReleaseInstance();
                                                      }, {}});
    return true;
}();
