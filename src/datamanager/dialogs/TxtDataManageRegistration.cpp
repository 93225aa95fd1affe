// The text data sources' manager in the program: the company text view's "F10數據採集(&L)" and
// the frame's command open it, the frame's end deletes it (and so its window). The program
// keeps this object through the symbol below (this folder's CMakeLists.txt).
#include "app/AppPaths.h"
#include "app/WindowRegistry.h"
#include "datamanager/TxtDataManage.h"
#include "datamanager/TxtDataManageEntry.h"
#include "datamanager/dialogs/TxtDataManageDlg.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/WinApp.h"
#include "res/NewsRes.h"

namespace {

void OpenManager(CWnd& frame)
{
    if (const CAppPaths* paths = CProgramObject<CAppPaths>::Get()) GetTxtDataManage().SetFolder(paths->UserDir);
    CTxtDataManageDlg::Open(&frame);
}

bool Register()
{
    CWindowRegistry::RegisterCommand(ID_STKTXT_DATA_GATHERING,
                                     {OpenManager, {}, [] { CTxtDataManageDlg::ReleaseInstance(); }, {}});
    SetTxtDataManageOpener([] {
        if (CWnd* frame = AfxGetMainWnd()) OpenManager(*frame);
    });
    return true;
}

}  // namespace

extern "C" const bool lanwisp_txt_data_manage_registration = Register();
