// The stored-record viewer and the chart data window in the program: the frame's "數據瀏覽器"
// (and "指標橫向分佈" where no chart view takes it) opens the viewer; the data window is made,
// hidden and without a parent, once the main frame exists, and goes before it. The program keeps
// this object through the symbol below (this folder's CMakeLists.txt).
#include <memory>

#include "app/WindowRegistry.h"
#include "datamanager/dialogs/DataViewPopDlg.h"
#include "datamanager/dialogs/DataViewerDlg.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"

namespace {

constexpr UINT ID_DATA_VIEWER = 33207;             // "數據瀏覽器(&V)"
constexpr UINT ID_INDICATOR_DISTRIBUTION = 33206;  // "指標橫向分佈", when no chart view takes it
constexpr const char* kStepName = "data window";
constexpr int kPlace = EStartupPlace::kMainFrame + 10;

std::unique_ptr<CDataViewPopDlg>& DataWindow()
{
    static std::unique_ptr<CDataViewPopDlg> window;
    return window;
}

void MakeDataWindow()
{
    DataWindow() = std::make_unique<CDataViewPopDlg>();
    DataWindow()->CreateHidden();
    CProgramObject<CDataViewPop>::Install(DataWindow().get());
}

void DropDataWindow()
{
    CProgramObject<CDataViewPop>::Remove(DataWindow().get());
    DataWindow().reset();
}

tagREGISTERED_COMMAND ViewerCommand()
{
    return {[](CWnd& frame) { CDataViewerDlg::Open(&frame); }, {}, [] { CDataViewerDlg::ReleaseInstance(); }, {}};
}

}  // namespace

extern "C" const bool lanwisp_data_view_registration = [] {
    CWindowRegistry::RegisterCommand(ID_DATA_VIEWER, ViewerCommand());
    CWindowRegistry::RegisterCommand(ID_INDICATOR_DISTRIBUTION, ViewerCommand());
    return AddStartupStep(kStepName, kPlace, MakeDataWindow, DropDataWindow);
}();
