// The pattern templates join the program's start-up among the user stores: the set is made and
// read from the template folder, and the formula engine's TPLDATACOUNT and CORRTPL read it from
// then on; the exit takes the source away before the set goes. Templates are saved one by one
// when the user saves them, never at exit.
#include <memory>

#include "analysis/market/CloneSearch.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"

namespace {

std::unique_ptr<CInstalledObject<CCloneSearch>>& RunSet()
{
    static std::unique_ptr<CInstalledObject<CCloneSearch>> set;
    return set;
}

void Start()
{
    RunSet() = std::make_unique<CInstalledObject<CCloneSearch>>();
    (*RunSet())->LoadAll();
    (*RunSet())->ServeFormulas();
}

void Exit()
{
    CCloneSearch::StopServingFormulas();
    RunSet().reset();
}

bool JoinStartup()
{
    return AddStartupStep("similarity search: templates", EStartupPlace::kUserStoreSimilarity, Start, Exit);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_clone_search_startup = JoinStartup();
