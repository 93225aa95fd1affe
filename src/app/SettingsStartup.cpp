#include "app/SettingsStartup.h"

#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "app/MarketInfos.h"
#include "app/MarketSettings.h"
#include "app/MarketTables.h"
#include "foundation/BCGPRegImpl.h"
#include "foundation/FileHelpers.h"
#include "foundation/ProgramObject.h"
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
    CAppPaths& paths = *CProgramObject<CAppPaths>::Get();
    CMarketInfos& markets = *CProgramObject<CMarketInfos>::Get();
    CGlobalSettings& settings = *CProgramObject<CGlobalSettings>::Get();
    paths.BuildInstallPaths(appDir);
    InitMarketTables(markets);
    settings.ResetOptionTables();
    CBCGPRegImpl registry(store);
    CMarketSettings marketSettings(paths, markets, registry);
    settings.LoadSystemKeys(registry, marketSettings, appDir);
    settings.LoadSettings(registry);
    paths.CreateMarketDataFolders(markets.Infos.data(), markets.MarketCount + 1);
}

void SaveGlobalSettings(CRegistryStore& store)
{
    const CGlobalSettings& settings = *CProgramObject<CGlobalSettings>::Get();
    CBCGPRegImpl registry(store);
    settings.SaveOptionValues(registry);
    settings.SaveChartPrintSettings(registry);
    settings.SaveSettings(registry);
    store.Flush();
}

void SaveMarketSettings(CRegistryStore& store)
{
    CBCGPRegImpl registry(store);
    CMarketSettings(*CProgramObject<CAppPaths>::Get(), *CProgramObject<CMarketInfos>::Get(), registry)
        .SaveMarketDefinitions();
    store.Flush();
}
