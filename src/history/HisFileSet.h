// The history file set of a market: the storage tables of every kind it keeps (opened into the
// market's map at start-up, committed every five seconds) beside its block files, and the three
// global tables. User-interface thread; the maps change only at start-up and shut-down.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace stg {
class CStorage;
}
class COldHisFiles;

using HisStorageMap = std::map<int, std::shared_ptr<stg::CStorage>>;

// What one market hands to the start-up open.
struct tagHIS_MARKET_SET {
    std::string strCode;
    std::string strDataFolder;    // the installation's DATA folder
    std::string strMarketFolder;  // from the configuration; relative names lie in the DATA folder
    bool bHasConfig = false;
    std::string strLastBuild;     // "Build" stamp of the previous run; empty on a first run
    // Called after "OP" opened its tables, to queue a compaction the last run left unfinished.
    std::function<void(const HisStorageMap&)> onOptionsOpened;
};

// The canonical form of folder (relative to dataFolder when not absolute); false with a message
// when it does not lie inside the DATA folder.
bool ResolveMarketFolder(const std::string& dataFolder, const std::string& folder, std::string* canonical);
// A build stamp below "180912", compared as a number (empty and non-numeric stamps included).
bool IsBuildBeforeQdbNames(const std::string& stamp);
// Renames every x.stg file of the folder to x.qdb where no x.qdb exists.
void RenameStgTables(const std::string& folder);

// Opens one kind into the map; false with "檔案打開或創建失敗:" when the file will not open.
bool OpenMarketStorage(HisStorageMap& map, const std::string& market, const std::string& folder, int kind);
// Kinds 50 (block folder), 51 and 52 (DATA folder) under the market code "00".
bool OpenGlobalStorage(HisStorageMap& map, int kind, const std::string& dataFolder, const std::string& blockFolder);
// The start-up open of one market: its block files (all of them without a configuration, else
// EXTDAY.HED; a missing one is made at its first write) and its tables. False ends the
// program's start-up.
bool OpenMarketHisSet(const tagHIS_MARKET_SET& market, HisStorageMap& map, COldHisFiles& oldFiles);
// Empty when the kind is not open.
std::shared_ptr<stg::CStorage> GetHisStorage(const HisStorageMap& map, int kind);
// Commits every table of the map, forced, in ascending kind order.
void CommitStorages(const HisStorageMap& map);
