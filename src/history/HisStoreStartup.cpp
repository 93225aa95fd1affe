/*
 * Opens and closes the history files for the whole data store: the global tables, each market's
 * block files and tables, and the estimated-day file. A failing global table does not stop the
 * others, while a failing market ends the opening at once. Each market owns its file set and
 * storage map, which is how CloseAllHisFiles finds what to close, even after an opening that
 * stopped halfway.
 */
#include "history/HisStoreStartup.h"

#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "history/EstDayFile.h"
#include "history/HisFileSet.h"
#include "history/HisMarketFiles.h"
#include "history/HisStorageKinds.h"
#include "history/MarketStorage.h"
#include "history/StoragePurgeThread.h"

namespace {

constexpr int kGlobalKinds[] = {kKindBlockStore, kKindTwEcon, kKindUsEcon};
// The option market's kinds a compaction may have left unfinished, the last one waking the worker.
constexpr int kResumedPurgeKinds[] = {kKindDay, kKindMin5, kKindMin1, kKindEntrust};

void ResumeOptionPurge(const HisStorageMap&)
{
    // The purge thread has to be set before this is called; without one, nothing is resumed.
    const std::shared_ptr<CStoragePurgeThread> purge = GetPurgeThread();
    if (!purge || !purge->HasUnfinishedCompaction(kOptionPurgeMarket))
        return;
    // The flag is true just for the fourth request, kKindEntrust, so the worker wakes once with
    // all four queued.
    for (size_t i = 0; i < std::size(kResumedPurgeKinds); ++i)
        purge->AddRequest(kOptionPurgeMarket, kResumedPurgeKinds[i], i + 1 == std::size(kResumedPurgeKinds));
}

tagHIS_MARKET_SET MarketSetOf(const CStkData& store, const CStkMarket& market, const std::string& lastBuild)
{
    // Rows made without a folder keep the market's files in the data folder's folder of its code.
    const std::string& folder = market.m_texts[0];
    // The values are matched to the members by position, so their order must follow the
    // structure's declaration.
    return {market.GetMarketCode(), store.GetDataFolder(), folder.empty() ? market.GetMarketCode() : folder,
            market.GetConfig() != nullptr, lastBuild, ResumeOptionPurge};
}

}  // namespace

bool OpenGlobalHisTables(CStkData& store)
{
    bool opened = true;
    for (int kind : kGlobalKinds) {
        if (!OpenGlobalStorage(GetGlobalHisStorages(), kind, store.GetDataFolder(), store.GetBlockFolder())) {
            opened = false;
            // Skips the map entry, so a kind that failed is not entered in the store's map.
            continue;
        }
        store.GetStorageMap()[kind] = GetHisStorage(GetGlobalHisStorages(), kind);
    }
    return opened;
}

bool OpenAllMarketStorages(CStkData& store, const std::string& lastBuild)
{
    for (int i = 0; i < store.GetMarketArraySize(); ++i) {
        CStkMarket& market = *store.GetMarket(i);
        auto files = std::make_shared<CHisMarketFiles>(market, store.GetDataFolder() + market.GetMarketCode());
        // Set before the opening, so that the market already owns files that were opened when a
        // later step fails.
        market.SetHisFiles(files);
        if (!OpenMarketHisSet(MarketSetOf(store, market, lastBuild), market.GetStorages(), files->Files()))
            return false;
    }
    // The estimated-day file reports its own trouble; the start-up goes on without it.
    GetEstDayFile().OpenIfPresent(store.GetDataFolder());
    return true;
}

void CloseAllHisFiles(CStkData& store)
{
    for (int i = 0; i < store.GetMarketArraySize(); ++i) {
        CStkMarket& market = *store.GetMarket(i);
        // Null for markets that an opening stopped early never reached.
        if (CHisMarketFiles* files = market.GetHisFiles().get()) {
            if (market.GetConfig())
                files->Files().Close(COldHisFiles::kExtDayFile, false);
            else
                files->Files().CloseAll();
        }
        market.GetStorages().clear();
    }
    GetEstDayFile().Close();
    GetGlobalHisStorages().clear();
}
