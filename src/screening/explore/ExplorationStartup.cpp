// The screening window joins the program's start-up once the windows can be opened: from then
// on the formula tree and the charts reach it through their hooks; the exit takes them back.
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "screening/explore/ExplorationHooks.h"

namespace {

bool JoinStartup()
{
    return AddStartupStep("screening: the screening window's hooks", EStartupPlace::kDocument + 15,
                          JoinExplorationHooks, LeaveExplorationHooks);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_exploration_startup = JoinStartup();
