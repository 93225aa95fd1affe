// The web pages' place in the shell: "主站公告" (33148) shows the news folder's note.htm in the
// page dialog (the frame has found the file); the club member pages (157, 158) open their
// configured https pages and stay grey while none is set. The chat and information panes and
// the information-page list are kept for the run; the frame makes no window for either pane.
// The program keeps this object through the symbol below (this folder's CMakeLists.txt).
#include <memory>

#include "app/AppPaths.h"
#include "app/WindowRegistry.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "net/dialogs/HexunIEBar.h"
#include "net/dialogs/HtmlViewDlg.h"
#include "net/dialogs/InfoManager.h"
#include "net/dialogs/InfoWorkSpaceBar.h"
#include "net/dialogs/WebPageSettings.h"

namespace {

constexpr UINT ID_MASTER_NOTICE = 33148;
constexpr const char* kNoticeTitle = "主站公告";
constexpr const char* kNoticeFile = "note.htm";

struct tagCLUB_PAGE {
    UINT nCommand;
    const char* pszSetting;
    const char* pszTitle;
};
constexpr tagCLUB_PAGE kClubPages[] = {
    {157, CWebPageSettings::kClubUrl, "投資者俱樂部"},
    {158, CWebPageSettings::kVipClubUrl, "VIP投資者俱樂部"},
};

// What the frame holds of these windows for the run.
struct tagWEB_PAGE_OBJECTS {
    CHexunIEBar chatBar;
    CInfoWorkSpaceBar infoBar;
    CInfoManager infoManager;
};
std::unique_ptr<tagWEB_PAGE_OBJECTS> g_pObjects;

void ShowPage(CWnd& frame, const std::string& address, const char* pszTitle)
{
    CHtmlViewDlg dlg(address, &frame);
    dlg.SetTitle(pszTitle);
    dlg.DoModal();
}

void ShowMasterNotice(CWnd& frame)
{
    if (const CAppPaths* paths = CProgramObject<CAppPaths>::Get())
        ShowPage(frame, paths->NewsDir + kNoticeFile, kNoticeTitle);
}

void RegisterClubPage(const tagCLUB_PAGE& club)
{
    CWindowRegistry::RegisterCommand(
        club.nCommand,
        {[&club](CWnd& frame) {
             const std::string page = CWebPageSettings::HttpsPage(club.pszSetting);
             if (!page.empty()) ShowPage(frame, page, club.pszTitle);
         },
         [&club] { return !CWebPageSettings::HttpsPage(club.pszSetting).empty(); }, {}});
}

bool Register()
{
    CWindowRegistry::RegisterCommand(ID_MASTER_NOTICE, {ShowMasterNotice, {}, {}});
    for (const tagCLUB_PAGE& club : kClubPages) RegisterClubPage(club);
    // With the frame, like the frame's own members.
    return AddStartupStep(
        "web page panes", EStartupPlace::kMainFrame + 16, [] { g_pObjects = std::make_unique<tagWEB_PAGE_OBJECTS>(); },
        [] { g_pObjects.reset(); });
}

}  // namespace

extern "C" const bool lanwisp_web_pages_registration = Register();
