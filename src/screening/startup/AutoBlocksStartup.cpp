// Screening joins the market store's lists before the store starts: once its blocks are loaded
// the automatic blocks take their conditions from their files, and a block's file follows the
// block when it is renamed or deleted.
#include "BaseObject/StkData.h"
#include "ProgramLookups.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "screening/ExplCndBlkFile.h"

namespace {

constexpr const char* kEntry = "screening: auto-block conditions";

bool JoinStartup()
{
    return AddStartupStep(
        "market store: auto-block conditions", EStartupPlace::kMarketStore - 1,
        [] {
            if (CStkData* store = GetStkData())
                CExplCndBlkFile(ProgramLookups()).Join(*store, kEntry, EStartupPlace::kMarketStore);
        },
        [] {
            if (CStkData* store = GetStkData())
                CExplCndBlkFile::Leave(*store, kEntry);
        });
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_auto_blocks_startup = JoinStartup();
