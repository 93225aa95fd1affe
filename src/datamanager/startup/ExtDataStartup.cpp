// The extended-data set joins the program's start-up with the user stores: the definitions of
// the User folder are loaded, the history store lays the per-security slots on day bars by
// their no-data rules, and the formula functions read the set. The exit takes both back.
#include <memory>

#include "Wfl/UserDataSource.h"
#include "app/AppPaths.h"
#include "app/MarketTables.h"
#include "datamanager/ExtDataManage.h"
#include "datamanager/ExtDataUserSource.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "history/StkExtData.h"

namespace {

std::unique_ptr<CExtDataUserSource>& Source()
{
    static std::unique_ptr<CExtDataUserSource> source;
    return source;
}

void LoadExtDataDefs()
{
    CExtDataManage& set = GetExtDataManage();
    CExtDataManage::SetZoneHours(g_nTimeZoneHours);
    if (const CAppPaths* paths = CProgramObject<CAppPaths>::Get())
        set.SetFolder(paths->UserDir);
    set.Load();
    set.PublishRules();
    Source() = std::make_unique<CExtDataUserSource>(set);
    SetUserDataSource(Source().get());
}

void DropExtDataDefs()
{
    SetUserDataSource(nullptr);
    Source().reset();
    SetExtDataRules({});
}

bool JoinStartup()
{
    return AddStartupStep("user stores: extended data", EStartupPlace::kUserStoreExtData, LoadExtDataDefs,
                          DropExtDataDefs);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_ext_data_startup = JoinStartup();
