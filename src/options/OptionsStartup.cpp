// The option data joins the program's start-up: before the store its board list of rates.xml
// and the previous day's volumes are read (the data itself is the application's, made at the
// same place before this step), the rates with the user stores, and from the main frame on
// each quote batch brings the contracts' totals. The exit leaves the frame's list.
#include <string>

#include "app/AppPaths.h"
#include "app/FrameEntries.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "options/OptionFiles.h"
#include "options/OptionsData.h"

namespace {

constexpr const char* kTotalsEntry = "options: contract totals";

std::string DataFile(const char* name)
{
    const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
    return paths ? paths->DataDir + name : std::string(name);
}

void LoadListsAndVolumes()
{
    if (COptionsData* options = CProgramObject<COptionsData>::Get()) {
        options->LoadOptionListSettings(DataFile(kOptionRatesFile));
        options->LoadOptionPrevVolume(DataFile(kOptionPrevVolumeFile));
    }
}

void LoadRates()
{
    if (COptionsData* options = CProgramObject<COptionsData>::Get()) options->LoadOptionRates(DataFile(kOptionRatesFile));
}

void JoinQuoteBatches()
{
    if (tagFRAME_ENTRIES* entries = CProgramObject<tagFRAME_ENTRIES>::Get())
        entries->refreshQuoteWindows.Join(kTotalsEntry, EStartupPlace::kMainFrame, [](const StkArray& changed) {
            if (COptionsData* options = CProgramObject<COptionsData>::Get()) options->UpdateTotals(changed);
        });
}

void LeaveQuoteBatches()
{
    if (tagFRAME_ENTRIES* entries = CProgramObject<tagFRAME_ENTRIES>::Get()) entries->refreshQuoteWindows.Leave(kTotalsEntry);
}

bool JoinStartup()
{
    return AddStartupStep("options: list settings and previous volumes", EStartupPlace::kOptionData, LoadListsAndVolumes) &&
           AddStartupStep("user stores: option rates", EStartupPlace::kUserStoreOptionRates, LoadRates) &&
           AddStartupStep(kTotalsEntry, EStartupPlace::kMainFrame, JoinQuoteBatches, LeaveQuoteBatches);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_options_startup = JoinStartup();
