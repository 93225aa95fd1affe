#include "app/SettingsStartup.h"

#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "app/MarketInfos.h"
#include "app/MarketSettings.h"
#include "app/MarketTables.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/FileHelpers.h"
#include "platform/base/PathMap.h"
#include "platform/sys/RegistryStore.h"

bool OpenSettingsStore(const std::string& appDir, CRegistryStore& store)
{
    const std::string userDir = appDir + "\\User";
    EnsureDirExists(userDir, 0);
    return store.Open(MapPath(userDir));
}

void InitGlobalSettings(const std::string& appDir, CRegistryStore& store)
{
    g_AppPaths.BuildInstallPaths(appDir);
    InitMarketTables();
    g_GlobalSettings.ResetOptionTables();
    CBCGPRegImpl registry(store);
    CMarketSettings markets(g_AppPaths, registry);
    g_GlobalSettings.LoadSystemKeys(registry, markets, appDir);
    g_GlobalSettings.LoadSettings(registry);
    g_AppPaths.CreateMarketDataFolders(MarketInfos.data(), MarketCount + 1);
}

void SaveGlobalSettings(CRegistryStore& store)
{
    CBCGPRegImpl registry(store);
    g_GlobalSettings.SaveOptionValues(registry);
    g_GlobalSettings.SaveChartPrintSettings(registry);
    g_GlobalSettings.SaveSettings(registry);
    store.Flush();
}
