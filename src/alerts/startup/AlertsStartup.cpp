// Alerts join the program's start-up with the user stores: after the condition tree, Alert.alt
// of the User folder fills the program's alert set, each condition bound to the formula of the
// library or the combined condition of the tree it names; the main frame's close saves the set
// when it changed.
#include "alerts/Alert.h"
#include "app/AppPaths.h"
#include "app/FrameEntries.h"
#include "formulas/FormulaTree.h"
#include "formulas/FormulaTreeLookup.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "screening/ConditionTree.h"

namespace {

constexpr const char* kSaveEntry = "alerts: save the alert set";

tagALERT_LOOKUPS ProgramLookups()
{
    tagALERT_LOOKUPS lookups;
    lookups.findFormula = [](const std::string& name, int type) {
        return CFormulaTreeLookup(CProgramObject<CFormulaTree>::Get()).FindRunUnit(name, type);
    };
    lookups.findCombined = [](const std::string& name) -> std::shared_ptr<CCombineCondition> {
        const CConditionTree* tree = CProgramObject<CConditionTree>::Get();
        for (int i = 0; tree != nullptr && i < tree->GetSize(); ++i)
            if (auto condition = tree->GetAt(i); condition && condition->m_strName == name) return condition;
        return nullptr;
    };
    return lookups;
}

void SaveIfModified()
{
    if (CAlert* alerts = CProgramObject<CAlert>::Get(); alerts != nullptr && alerts->m_bModified) alerts->Save();
}

bool JoinStartup()
{
    const bool load = AddStartupStep("user stores: alerts", EStartupPlace::kUserStoreAlerts, [] {
        CAlert* alerts = CProgramObject<CAlert>::Get();
        const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
        if (alerts != nullptr && paths != nullptr) alerts->Load(paths->UserDir, ProgramLookups());
    });
    // The frame's entries exist from the frame on.
    const bool save = AddStartupStep("alerts: save at the close", EStartupPlace::kMainFrame + 10, [] {
        if (tagFRAME_ENTRIES* entries = CProgramObject<tagFRAME_ENTRIES>::Get())
            entries->saveModifiedStores.Join(kSaveEntry, EStartupPlace::kUserStoreAlerts, SaveIfModified);
    }, [] {
        if (tagFRAME_ENTRIES* entries = CProgramObject<tagFRAME_ENTRIES>::Get()) entries->saveModifiedStores.Leave(kSaveEntry);
    });
    return load && save;
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_alerts_startup = JoinStartup();
