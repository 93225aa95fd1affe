// Where the history store finds a market's tables and block files: the market's storage map,
// the process-wide map of the market-independent tables (kinds 50 to 52, market "00"), and the
// market of a security. The maps change only at start-up and shut-down.
#pragma once

#include <memory>
#include <mutex>

#include "history/HisFileSet.h"

class CHisMarketFiles;
class CStk;
class CStkMarket;

// The tables under market "00": filled by OpenGlobalStorage at start-up, emptied at shut-down.
HisStorageMap& GetGlobalHisStorages();
// The open table of the kind: the global one for kinds 50 to 52 or a null market, else the
// market's; empty when it is missing or closed.
std::shared_ptr<stg::CStorage> GetMarketStorage(CStkMarket* market, int kind);
// Null when the security has no market in the store.
CStkMarket* GetStkMarketOf(const CStk& stk);
// Null when the market has no block files.
CHisMarketFiles* GetHisFilesOf(const CStk& stk);
// Serialises the loads and saves of bars and daily records, so that no load reads an entry
// while a save rewrites it. Nothing that waits for another thread runs while it is held.
std::mutex& GetHisBarLock();
