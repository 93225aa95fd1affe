// The broker's side joins the program's start-up with the user stores: the fee table the
// investment book costs its trades with is read from System\Fee.dat, and the stock-order route
// is made (its library is loaded by the first order); the exit destroys both.
#include <memory>

#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "trading/broker/Commission.h"
#include "trading/broker/TwTrustAdpter.h"

namespace {

struct tagBROKER_OBJECTS {
    CInstalledObject<CCommission> fees;
    CInstalledObject<CTwTrustAdpter> trust;
};

std::unique_ptr<tagBROKER_OBJECTS>& RunObjects()
{
    static std::unique_ptr<tagBROKER_OBJECTS> objects;
    return objects;
}

bool JoinStartup()
{
    // Before the accounts, which cost their trades with the table.
    return AddStartupStep(
        "user stores: fees", EStartupPlace::kUserStoreAccounts - 5,
        [] {
            RunObjects() = std::make_unique<tagBROKER_OBJECTS>();
            RunObjects()->fees->SetFolder(CProgramObject<CAppPaths>::Get()->SystemDir);
            RunObjects()->fees->Load();
        },
        [] { RunObjects().reset(); });
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_broker_startup = JoinStartup();
