// The self-defined data sets join the program's start-up with the user stores: the definitions
// of the SelfData folder are loaded, and the set keeps the quote driver's "Sys_" series through
// the driver link's entries. The exit leaves the link and drops the sets.
#include <mutex>
#include <vector>

#include "app/AppPaths.h"
#include "datamanager/SelfDataManage.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "quotedriver/STKDRV.h"

namespace {

constexpr const char* kStepName = "user stores: self-defined data";

std::vector<tagESTDATA> ToRecords(const std::vector<tagSELF_DATA_POINT>& points)
{
    std::vector<tagESTDATA> records;
    records.reserve(points.size());
    for (const tagSELF_DATA_POINT& point : points) records.push_back({point.time, point.value});
    return records;
}

void JoinDriverLink(tagDRV_LINK_ENTRIES& e)
{
    constexpr int kPlace = EStartupPlace::kUserStoreSelfData;
    e.findSelfData.Join(kStepName, kPlace, [](const std::string& name, const StkHandle& stk, time32_t& lastPoint) {
        return GetSelfDataManage().FindSystemSeries(name, stk, lastPoint);
    });
    e.addSelfData.Join(kStepName, kPlace, [](const std::string& name, const std::string& description, const StkHandle&) {
        return GetSelfDataManage().AddSystemSeries(name, description);
    });
    e.saveSelfData.Join(kStepName, kPlace, [] { return GetSelfDataManage().Save(); });
    e.storeSelfData.Join(kStepName, kPlace,
                         [](const std::string& name, const StkHandle& stk, const std::vector<tagSELF_DATA_POINT>& points) {
                             GetSelfDataManage().StoreSystemSeries(name, stk, ToRecords(points));
                         });
}

void LeaveDriverLink(tagDRV_LINK_ENTRIES& e)
{
    e.findSelfData.Leave(kStepName);
    e.addSelfData.Leave(kStepName);
    e.saveSelfData.Leave(kStepName);
    e.storeSelfData.Leave(kStepName);
}

void LoadSelfDataDefs()
{
    CSelfDataManage& sets = GetSelfDataManage();
    if (const CAppPaths* paths = CProgramObject<CAppPaths>::Get())
        sets.SetFolder(paths->SelfDataDir);
    sets.Load();
    if (CSTKDRV* driver = CProgramObject<CSTKDRV>::Get())
        JoinDriverLink(driver->Entries());
}

// The definitions were saved when they changed; the values go with the store's securities.
void DropSelfDataDefs()
{
    if (CSTKDRV* driver = CProgramObject<CSTKDRV>::Get())
        LeaveDriverLink(driver->Entries());
    CSelfDataManage& sets = GetSelfDataManage();
    std::lock_guard<std::recursive_mutex> guard(sets.Lock());
    sets.DeleteAll();
}

bool JoinStartup()
{
    return AddStartupStep(kStepName, EStartupPlace::kUserStoreSelfData, LoadSelfDataDefs, DropSelfDataDefs);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_self_data_startup = JoinStartup();
