// Screening joins the program's start-up with the user stores: after the formula library and
// the patterns, the User folder's condition files fill the program's condition tree, each
// condition bound to the formula or pattern it names.
#include "ProgramLookups.h"
#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "screening/ConditionTree.h"

namespace {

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
