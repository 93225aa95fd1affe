// The self-defined data's import dialog in the program: a set's ImportText finds it as the
// program's CSelfDataImporter. The program keeps this object through the symbol below (this
// folder's CMakeLists.txt).
#include "datamanager/SelfDataImporter.h"
#include "datamanager/dialogs/SelfDataImportDlg.h"

namespace {

class CSelfDataImportDialog : public CSelfDataImporter {
public:
    bool Import(const std::string& path, CSelfDataDefine& set) override
    {
        CSelfDataImportDlg dialog(path, set);
        return dialog.DoModal() == IDOK;
    }
};

CSelfDataImportDialog g_SelfDataImportDialog;

}  // namespace

extern "C" const bool lanwisp_self_data_import_registration = [] {
    CProgramObject<CSelfDataImporter>::Install(&g_SelfDataImportDialog);
    return true;
}();
