// The after-hours download list's place in the shell: the main frame's "盤後電傳" opens it; the
// frame's end releases it. The program keeps this object through the symbol below (this folder's
// CMakeLists.txt).
#include "app/WindowRegistry.h"
#include "datamanager/dialogs/DownloadDataDlg.h"
#include "res/DownloadDialogRes.h"

extern "C" const bool lanwisp_download_data_registration = [] {
    CWindowRegistry::RegisterCommand(ID_DOWNLOAD_DATA, {[](CWnd& frame) { CDownloadDataDlg::Open(&frame); }, {},
                                                        [] { CDownloadDataDlg::ReleaseInstance(); }});
    return true;
}();
