// The block analysis's one manager lives from the window openers' step to its exit, so that its
// tables let go of their securities before the store goes. Its column list is read when the
// block-analysis window opens and written when it closes, never here.
#include <memory>

#include "analysis/market/dialogs/BlockAnaManage.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"

namespace {

std::unique_ptr<CInstalledObject<CBlockAnaManage>>& Manager()
{
    static std::unique_ptr<CInstalledObject<CBlockAnaManage>> manager;
    return manager;
}

void Start() { Manager() = std::make_unique<CInstalledObject<CBlockAnaManage>>(); }

void Exit() { Manager().reset(); }

bool JoinStartup()
{
    return AddStartupStep("block analysis: columns and tables", EStartupPlace::kDocument + 20, Start, Exit);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_block_analysis_startup = JoinStartup();
