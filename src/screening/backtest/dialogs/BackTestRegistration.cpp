// The back-test wizard's place in the shell: "程式化交易測評" (Ctrl+F7) opens the wizard, "開啟測評檔案"
// opens a saved result (the evaluation window) or optimisation (the wizard's results page); the
// frame's end releases both windows. The program keeps this object through the symbol below
// (this folder's CMakeLists.txt).
#include "screening/backtest/dialogs/BackTestRegistration.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/AppPaths.h"
#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "platform/ui/CommonDialogDefs.h"
#include "platform/ui/FileDialog.h"
#include "screening/backtest/dialogs/TradeTestDlg.h"
#include "screening/backtest/dialogs/TradeTestEvaluateDlg.h"

namespace {

constexpr UINT ID_BACKTEST_WIZARD = 32987;
constexpr UINT ID_OPEN_BACKTEST_RESULTS = 32988;
constexpr const char* kResultFilter = "系統交易評測檔案(*.TTR)|*.TTR|系統優化檔案(*.TTO)|*.TTO||";

// The name's last three characters in upper case: files copied between systems change case.
std::string ExtensionOf(const std::string& path)
{
    std::string ext = path.size() >= 3 ? path.substr(path.size() - 3) : std::string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return ext;
}

}  // namespace

void OpenBackTestFile(CWnd& frame, const std::string& path)
{
    const std::string ext = ExtensionOf(path);
    if (ext == "TTR") {
        CTradeTestDlg::Evaluation().OpenResultFile(path);
    } else if (ext == "TTO") {
        if (CTradeTestDlg::Get() == nullptr) CTradeTestDlg::Open(&frame);
        if (CTradeTestDlg* wizard = CTradeTestDlg::Get()) wizard->OpenOptimisationFile(path);
    }
}

namespace {

void OnOpenBackTestResults(CWnd& frame)
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    const std::string start = (paths != nullptr ? paths->TradeTestDir : std::string()) + "*.TTR;*.TTO";
    CFileDialog dialog(TRUE, "TTR", start.c_str(), OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                       kResultFilter, &frame);
    if (dialog.DoModal() == IDOK) OpenBackTestFile(frame, dialog.GetPathName());
}

}  // namespace

extern "C" const bool lanwisp_backtest_registration = [] {
    CWindowRegistry::RegisterCommand(ID_BACKTEST_WIZARD, {[](CWnd& frame) { CTradeTestDlg::Open(&frame); }, {},
                                                          [] { CTradeTestDlg::ReleaseInstance(); }, {}});
    CWindowRegistry::RegisterCommand(ID_OPEN_BACKTEST_RESULTS, {OnOpenBackTestResults, {}, {}, {}});
    return true;
}();
