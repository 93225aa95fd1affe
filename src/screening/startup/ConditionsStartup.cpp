// Screening joins the program's start-up with the user stores: after the formula library and
// the patterns, the User folder's condition files fill the program's condition tree, each
// condition bound to the formula or pattern it names.
#include "analysis/stats/PatternTree.h"
#include "app/AppPaths.h"
#include "formulas/FormulaTree.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "screening/ConditionTree.h"

namespace {

tagCONDITION_LOOKUPS ProgramLookups()
{
    tagCONDITION_LOOKUPS lookups;
    lookups.findFormula = [](const std::string& name, int type) -> CFormula* {
        const CFormulaTree* library = CProgramObject<CFormulaTree>::Get();
        return library != nullptr ? library->FindFormula(name, type) : nullptr;
    };
    lookups.findPattern = [](const std::string& name) -> CPattern* {
        const CPatternTree* patterns = CProgramObject<CPatternTree>::Get();
        return patterns != nullptr ? patterns->FindByName(name).get() : nullptr;
    };
    return lookups;
}

bool JoinStartup()
{
    return AddStartupStep("user stores: conditions", EStartupPlace::kUserStoreConditions, [] {
        CConditionTree* conditions = CProgramObject<CConditionTree>::Get();
        const CAppPaths* paths = CProgramObject<CAppPaths>::Get();
        if (conditions != nullptr && paths != nullptr)
            conditions->Load(paths->UserDir, ProgramLookups());
    });
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_screening_startup = JoinStartup();
