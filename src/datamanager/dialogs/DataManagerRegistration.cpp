// The data manager's place in the shell: the main frame's "自定義指數和市場" (Ctrl+D, and the
// toolbox's "數據管理") opens its sheet. The program keeps this object through the symbol below
// (this folder's CMakeLists.txt).
#include "app/WindowRegistry.h"
#include "datamanager/dialogs/DataManager.h"

namespace {

constexpr UINT ID_DATA_MANAGER = 32789;  // "自定義指數和市場"

}  // namespace

extern "C" const bool lanwisp_data_manager_registration = [] {
    CWindowRegistry::RegisterCommand(ID_DATA_MANAGER, {[](CWnd& frame) { CDataManager::Open(&frame); }, {}, {}, {}});
    return true;
}();
