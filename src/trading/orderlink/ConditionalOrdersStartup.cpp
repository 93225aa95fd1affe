// The conditional orders join the program's start-up with the store's run-time services: the
// command table the order pane shows and the manager that fills it are made, tc.db is opened
// (made or brought up to date at every start) and the order defaults of the contracts are
// read; the exit destroys them, the manager first.
#include <memory>

#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "trading/orderlink/TCManager.h"
#include "trading/orderlink/TradeCommandTable.h"

namespace {

struct tagORDER_OBJECTS {
    CInstalledObject<CTradeCommandTable> table;
    CInstalledObject<CTCManager> manager{*table};  // the table outlives it
};

std::unique_ptr<tagORDER_OBJECTS>& RunObjects()
{
    static std::unique_ptr<tagORDER_OBJECTS> objects;
    return objects;
}

bool JoinStartup()
{
    return AddStartupStep(
        "conditional orders", EStartupPlace::kStoreRunTime,
        [] {
            RunObjects() = std::make_unique<tagORDER_OBJECTS>();
            RunObjects()->manager->OpenDatabase();
            RunObjects()->manager->InitVarietyConfigs();
        },
        [] { RunObjects().reset(); });
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_conditional_orders_startup = JoinStartup();
