#include "settings/StkDataStartup.h"

#include "BaseObject/StkData.h"
#include "app/AppPaths.h"
#include "app/GlobalSettings.h"
#include "app/MarketInfos.h"
#include "foundation/ProgramObject.h"
#include "settings/OptionHandOver.h"

bool StartStkData(CStkData& store)
{
    const CAppPaths& paths = *CProgramObject<CAppPaths>::Get();
    CGlobalSettings& settings = *CProgramObject<CGlobalSettings>::Get();
    CMarketInfos& markets = *CProgramObject<CMarketInfos>::Get();
    store.SetFolders(paths.DataDir, paths.StkBlockDir, paths.AppDir);
    ApplySystemOptions();
    store.m_rememberedBlocks = settings.MarketDefaultStkBlks;
    return store.Start(markets.Infos, markets.NumOtherMarkets, settings.PreviousBuild);
}

void ReleaseStkData(CStkData& store)
{
    store.Release();
    CProgramObject<CGlobalSettings>::Get()->MarketDefaultStkBlks = store.m_rememberedBlocks;
}
