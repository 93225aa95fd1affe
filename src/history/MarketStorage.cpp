/*
 * Finds the storage, files and lock behind a market or security; the global map and the lock are
 * function statics, created on first use and common to all callers.
 */
#include "history/MarketStorage.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkMarket.h"
#include "history/HisStorageKinds.h"
#include "storage/Storage.h"

HisStorageMap& GetGlobalHisStorages()
{
    static HisStorageMap map;
    return map;
}

std::shared_ptr<stg::CStorage> GetMarketStorage(CStkMarket* market, int kind)
{
    // These three kinds use the global map even when a market is given; a null market does too.
    const bool global = !market || kind == kKindBlockStore || kind == kKindTwEcon || kind == kKindUsEcon;
    std::shared_ptr<stg::CStorage> storage = GetHisStorage(global ? GetGlobalHisStorages() : market->GetStorages(), kind);
    return storage && storage->IsOpen() ? storage : nullptr;
}

CStkMarket* GetStkMarketOf(const CStk& stk)
{
    return dynamic_cast<CStkMarket*>(stk.GetMarket());
}

CHisMarketFiles* GetHisFilesOf(const CStk& stk)
{
    CStkMarket* market = GetStkMarketOf(stk);
    return market ? market->GetHisFiles().get() : nullptr;
}

std::mutex& GetHisBarLock()
{
    static std::mutex lock;
    return lock;
}
