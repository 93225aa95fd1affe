// The option chain's cells join the program at the main frame: made over the program's option
// data and the store, they follow every quote batch from then on; the exit leaves the frame's
// list and drops them.
#include <memory>
#include <string>

#include "BaseObject/StkData.h"
#include "app/FrameEntries.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "options/OptionsData.h"
#include "options/dialogs/OptionChainCalc.h"
#include "options/dialogs/OptionPricingModel.h"

namespace {

constexpr const char* kChainEntry = "options: chain values";

const COptionPricingModel kModel;
std::unique_ptr<COptionChainCalc> s_pChain;

StkHandle FindInStore(const std::string& label)
{
    const CStkData* store = GetStkData();
    return store ? store->FindStkById(label) : StkHandle();
}

void Start()
{
    const COptionsData* options = CProgramObject<COptionsData>::Get();
    tagFRAME_ENTRIES* entries = CProgramObject<tagFRAME_ENTRIES>::Get();
    if (!options || !entries) return;
    s_pChain = std::make_unique<COptionChainCalc>(*options, kModel, FindInStore);
    CProgramObject<COptionChainCalc>::Install(s_pChain.get());
    entries->refreshQuoteWindows.Join(kChainEntry, EStartupPlace::kMainFrame, [](const StkArray& changed) {
        if (COptionChainCalc* chain = CProgramObject<COptionChainCalc>::Get()) chain->OnQuotesChanged(changed);
    });
}

void Exit()
{
    if (tagFRAME_ENTRIES* entries = CProgramObject<tagFRAME_ENTRIES>::Get()) entries->refreshQuoteWindows.Leave(kChainEntry);
    CProgramObject<COptionChainCalc>::Remove(s_pChain.get());
    s_pChain.reset();
}

bool JoinStartup() { return AddStartupStep(kChainEntry, EStartupPlace::kMainFrame, Start, Exit); }

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_options_chain_startup = JoinStartup();
