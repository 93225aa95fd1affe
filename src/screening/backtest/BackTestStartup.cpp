// The back-test joins the program's start-up with the store's run-time services: its position
// store for the orders of formulas lives from there to the exit.
#include <memory>

#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "screening/backtest/TradeTestDB.h"

namespace {

std::unique_ptr<CInstalledObject<CTradeTestDB>>& PositionStore()
{
    static std::unique_ptr<CInstalledObject<CTradeTestDB>> store;
    return store;
}

bool JoinStartup()
{
    return AddStartupStep(
        "back-test: contract position store", EStartupPlace::kStoreRunTime + 10,
        [] { PositionStore() = std::make_unique<CInstalledObject<CTradeTestDB>>(); },
        [] { PositionStore().reset(); });
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_backtest_startup = JoinStartup();
