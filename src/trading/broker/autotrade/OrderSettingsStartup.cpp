// The order settings join the start-up once the settings are open: loading them gives the
// user's store every value it lacks, and the program's copy (CProgramObject<CTrustOrderSettings>)
// is what the order pane and its automatic orders read. The exit drops the copy; the store keeps
// what the settings sheet saved.
#include <memory>

#include "foundation/BCGPRegImpl.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "platform/sys/RegistryStore.h"
#include "trading/broker/autotrade/TrustOrderSettings.h"

namespace {

std::unique_ptr<CInstalledObject<CTrustOrderSettings>>& RunSettings()
{
    static std::unique_ptr<CInstalledObject<CTrustOrderSettings>> settings;
    return settings;
}

bool JoinStartup()
{
    // After the mail, text-message and usage steps of the settings place.
    return AddStartupStep(
        "broker: order settings", EStartupPlace::kSettings + 4,
        [] {
            RunSettings() = std::make_unique<CInstalledObject<CTrustOrderSettings>>();
            CBCGPRegImpl registry(CRegistryStore::CurrentUser());
            (*RunSettings())->Load(registry);
        },
        [] { RunSettings().reset(); });
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_broker_autotrade_startup = JoinStartup();
