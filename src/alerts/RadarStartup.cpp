// The movement radar joins the program's start-up after the other user stores: the two rule
// sets take their option sections, the market set becomes the store's block radar link, both
// load their hit files (the market set's first) and the radar joins the driver link's quote
// batches. The exit leaves the link, saves both files in the same order and destroys the sets.
#include <memory>

#include "alerts/RadarArray.h"
#include "alerts/RadarBatchSteps.h"
#include "alerts/RadarMini.h"
#include "app/AppPaths.h"
#include "foundation/ProgramObject.h"
#include "foundation/StartupPlace.h"
#include "foundation/StartupSteps.h"
#include "quotedriver/STKDRV.h"
#include "settings/SystemOptions.h"

namespace {

constexpr const char* kStepName = "user stores: radar hits";

struct tagRADAR_OBJECTS {
    explicit tagRADAR_OBJECTS(const std::string& userFolder)
        : market(CRadarArray::kMarketList, g_Options.MarketRadar, userFolder),
          watch(CRadarArray::kWatchList, g_Options.WatchRadar, userFolder),
          tracker(g_Options.MarketRadar),
          steps(*market, *watch, *tracker)
    {
    }

    CInstalledObject<CRadarArray, CRadarArray::kMarketList> market;
    CInstalledObject<CRadarArray, CRadarArray::kWatchList> watch;
    CInstalledObject<CRadarMini> tracker;
    CInstalledObject<CRadarBatchSteps> steps;
};

std::unique_ptr<tagRADAR_OBJECTS>& RunObjects()
{
    static std::unique_ptr<tagRADAR_OBJECTS> objects;
    return objects;
}

void Start()
{
    RunObjects() = std::make_unique<tagRADAR_OBJECTS>(CProgramObject<CAppPaths>::Get()->UserDir);
    tagRADAR_OBJECTS& radar = *RunObjects();
    SetBlockRadarLink(&*radar.market);
    radar.market->Load();
    radar.watch->Load();
    if (CSTKDRV* driver = CProgramObject<CSTKDRV>::Get())
        radar.steps->JoinLink(driver->Entries(), kStepName, EStartupPlace::kUserStoreRadar);
}

void Exit()
{
    std::unique_ptr<tagRADAR_OBJECTS>& radar = RunObjects();
    if (!radar)
        return;
    if (CSTKDRV* driver = CProgramObject<CSTKDRV>::Get())
        CRadarBatchSteps::LeaveLink(driver->Entries(), kStepName);
    radar->market->Save();
    radar->watch->Save();
    if (GetBlockRadarLink() == &*radar->market)
        SetBlockRadarLink(nullptr);
    radar.reset();
}

bool JoinStartup()
{
    return AddStartupStep(kStepName, EStartupPlace::kUserStoreRadar, Start, Exit);
}

}  // namespace

// Nothing calls into this file: the library's link option keeps it.
extern "C" const bool lanwisp_radar_startup = JoinStartup();
