// The self-defined data's dialogs in the program: a set's ImportText finds the import dialog as
// the program's CSelfDataImporter, and the main frame's "自定義數據管理" opens the manager. The
// program keeps this object through the symbol below (this folder's CMakeLists.txt).
#include "app/WindowRegistry.h"
#include "datamanager/SelfDataImporter.h"
#include "datamanager/SelfDataManage.h"
#include "datamanager/dialogs/SelfDataImportDlg.h"
#include "datamanager/dialogs/SelfDataManageDlg.h"

namespace {

constexpr UINT ID_SELF_DATA_MANAGE = 33211;  // "自定義數據管理"

class CSelfDataImportDialog : public CSelfDataImporter {
public:
    bool Import(const std::string& path, CSelfDataDefine& set) override
    {
        CSelfDataImportDlg dialog(path, set);
        return dialog.DoModal() == IDOK;
    }
};

CSelfDataImportDialog g_SelfDataImportDialog;

void OpenManager(CWnd& frame)
{
    CSelfDataManageDlg dialog(GetSelfDataManage(), &frame);
    dialog.DoModal();
}

}  // namespace

extern "C" const bool lanwisp_self_data_import_registration = [] {
    CProgramObject<CSelfDataImporter>::Install(&g_SelfDataImportDialog);
    CWindowRegistry::RegisterCommand(ID_SELF_DATA_MANAGE, {OpenManager, {}, {}, {}});
    return true;
}();
