// Data management joins the market store's lists before the store starts: the store makes the
// custom index of every CBK file of its block folder through CCustomIndex.
#include "BaseObject/StkData.h"
#include "datamanager/CustomIndex.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"

namespace {

constexpr const char* kEntry = "data manager: custom indices";

bool JoinStartup()
{
    // Before the other joiners of the store (kMarketStore - 1), so the step list keeps one order.
    return AddStartupStep(
        "market store: custom indices", EStartupPlace::kMarketStore - 2,
        [] {
            if (CStkData* store = GetStkData())
                store->Steps().loadCustomIndex.Join(kEntry, EStartupPlace::kMarketStore, CCustomIndex::LoadFromTitle);
        },
        [] {
            if (CStkData* store = GetStkData()) store->Steps().loadCustomIndex.Leave(kEntry);
        });
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_custom_index_startup = JoinStartup();
