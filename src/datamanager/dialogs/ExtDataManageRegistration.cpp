// The extended-data managers in the shell: the main frame's "擴展數據管理" opens the fixed
// items', "橫向統計管理" the horizontal statistics'. The program keeps this object through the
// symbol below (this folder's CMakeLists.txt).
#include "app/WindowRegistry.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/dialogs/ExtDataManageDlg.h"
#include "datamanager/dialogs/ExtDataProgramActions.h"

namespace {

constexpr UINT ID_EXT_DATA_MANAGE = 33095;   // "擴展數據管理"
constexpr UINT ID_STAT_DATA_MANAGE = 33096;  // "橫向統計管理"

void OpenManager(CWnd& frame, bool extended)
{
    CExtDataManageDlg dialog(GetExtDataManage(), extended, ProgramExtDataActions(&frame), &frame);
    dialog.DoModal();
}

}  // namespace

extern "C" const bool lanwisp_ext_data_manage_registration = [] {
    CWindowRegistry::RegisterCommand(ID_EXT_DATA_MANAGE, {[](CWnd& frame) { OpenManager(frame, true); }, {}, {}, {}});
    CWindowRegistry::RegisterCommand(ID_STAT_DATA_MANAGE, {[](CWnd& frame) { OpenManager(frame, false); }, {}, {}, {}});
    return true;
}();
