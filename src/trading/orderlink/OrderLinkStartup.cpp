// The trading data joins the program's start-up just after the conditional orders: its three
// account slots exist from then on, with the contract list tc.db kept from the last run, and
// the order links open on demand. The exit deletes it,
// which closes the links, then unloads the cipher module they loaded.
#include <memory>

#include "foundation/CipherDll.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "trading/orderlink/TrustData.h"

namespace {

std::unique_ptr<CInstalledObject<CTrustData>>& RunTrustData()
{
    static std::unique_ptr<CInstalledObject<CTrustData>> data;
    return data;
}

bool JoinStartup()
{
    return AddStartupStep(
        "order links", EStartupPlace::kStoreRunTime + 1,
        [] {
            RunTrustData() = std::make_unique<CInstalledObject<CTrustData>>();
            (**RunTrustData()).LoadVarieties();
        },
        [] {
            RunTrustData().reset();
            FreeCipherDll();
        });
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_order_links_startup = JoinStartup();
