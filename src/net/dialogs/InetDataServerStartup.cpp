// The internet quote client's server list joins the start-up just after the settings: the
// program's one list lives for the whole run and is read from the installation folder.
#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "net/dialogs/InetDataServer.h"
#include "platform/sys/RegistryStore.h"

namespace {

CInstalledObject<CInetDataServer> g_InetDataServer(CRegistryStore::CurrentUser());

bool JoinStartup()
{
    return AddStartupStep("internet quotes: server list", EStartupPlace::kSettings + 10, [] {
        // A missing or unreadable file leaves the list empty: the client then has no server.
        if (const CAppPaths* paths = CProgramObject<CAppPaths>::Get()) {
            g_InetDataServer->SetInstallFolder(paths->AppDir);
            g_InetDataServer->Load();
        }
    });
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_inet_servers_startup = JoinStartup();
