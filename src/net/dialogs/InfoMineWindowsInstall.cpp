#include "net/dialogs/InfoMineWindowsInstall.h"

#include <string>

#include "BaseObject/InfoBrowserEntry.h"
#include "app/AppPaths.h"
#include "chartview/InfoMineWindows.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "net/InfoMine.h"
#include "net/InfoMineManage.h"
#include "net/dialogs/InfoBrowserDlg.h"
#include "net/dialogs/InfoSetupDlg.h"
#include "quotedriver/STKDRV.h"
#include "settings/SystemOptions.h"

namespace {

constexpr const char* kMessageEntry = "information browser: messages";
// After the frame and the information-mine manager.
constexpr int kPlace = EStartupPlace::kMainFrame + 15;

bool RunSettings(CWnd& parent, std::string& root, std::string& root2)
{
    CInfoSetupDlg dlg(&parent);
    if (dlg.DoModal() != IDOK) return false;
    root = g_Options.InfoMine.strInfoDir;
    // The note folder stays the one the stores use.
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    const CInfoMineManage* manager = CProgramObject<CInfoMineManage>::Get();
    root2 = paths ? paths->MemoDir : manager ? manager->GetNoteRoot() : std::string();
    return true;
}

void ShowMessage(const tagINFO_MINE_MESSAGE& message)
{
    CInfoMine* pMine = CInfoMineManage::OpenShared(message.strLabel);
    if (pMine) pMine->SetText(message.strText);
    CInfoBrowserDlg::Instance().ShowMessage(message.stk, pMine, static_cast<int>(message.dwValue), message.strText);
    CInfoMineManage::ReleaseShared(pMine);
}

}  // namespace

void InstallInfoMineWindows()
{
    SetInfoBrowserEntry([](const StkHandle& stk) { CInfoBrowserDlg::Instance().ShowForStock(stk); });
    tagINFO_MINE_WINDOWS& windows = InfoMineWindows();
    windows.settings = RunSettings;
    windows.closeBrowser = [] {
        if (CInfoBrowserDlg* browser = CInfoBrowserDlg::GetInstance()) browser->DestroyModeless();
    };
    windows.refreshBrowser = [](CWnd& view, const StkHandle& stk, CInfoMine* pMine) {
        if (CInfoBrowserDlg* browser = CInfoBrowserDlg::GetInstance()) browser->RefreshForView(view, stk, pMine);
    };
    windows.openBrowser = [](CWnd& view, const StkHandle& stk, CInfoMine* pMine, int nItem) {
        CInfoBrowserDlg::Instance().ShowForView(view, stk, pMine, nItem);
    };
    if (CSTKDRV* link = CProgramObject<CSTKDRV>::Get())
        link->Entries().showInfoMineMessage.Join(kMessageEntry, kPlace, ShowMessage);
}

void RemoveInfoMineWindows()
{
    if (CSTKDRV* link = CProgramObject<CSTKDRV>::Get()) link->Entries().showInfoMineMessage.Leave(kMessageEntry);
    InfoMineWindows() = {};
    SetInfoBrowserEntry({});
    CInfoBrowserDlg::ReleaseInstance();
}

namespace {

bool JoinStartup()
{
    return AddStartupStep("information browser", kPlace, InstallInfoMineWindows, RemoveInfoMineWindows);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_info_mine_windows = JoinStartup();
