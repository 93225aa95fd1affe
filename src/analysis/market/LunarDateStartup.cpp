// The lunar day table joins the program's start-up beside the pattern folder: lunar.dat is read
// (or rebuilt) and installed for the formula engine, the chart date axis and the lunar
// multi-day bars; the exit takes it away again. Nothing is stored at exit: the file is a cache.
#include "analysis/market/LunarDateInfo.h"
#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"

namespace {

void Start()
{
    if (const CAppPaths* paths = CProgramObject<CAppPaths>::Get()) g_LunarDateInfo.Load(paths->SystemDir);
    g_LunarDateInfo.Install();
}

bool JoinStartup()
{
    return AddStartupStep("lunar calendar: day table", EStartupPlace::kUserStorePatterns + 1, Start,
                          CLunarDateInfo::Uninstall);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_lunar_date_startup = JoinStartup();
