// The storage kinds of the history file set: each kind's file name, storage class, registry
// table and fields, which markets open it, and how long it keeps data. Constant tables.
#pragma once

#include <string>
#include <vector>

#include "platform/base/WinTypes.h"

struct tagHIS_STORAGE_KIND {
    int nKind;
    const char* pszFile;   // in the market folder (global kinds: see pszFolder)
    bool bRaw;             // a raw storage, else a time-series one
    const char* pszTable;  // registry name, or null
    const char* const* pFields;
    int nFieldCount;
};

constexpr int kKindMin1 = 2, kKindMin5 = 3, kKindDay = 4, kKindEntrust = 7, kKindStkBasic = 23;
constexpr int kKindBlockStore = 50, kKindTwEcon = 51, kKindUsEcon = 52;

// Null for a kind the file set does not open.
const tagHIS_STORAGE_KIND* FindHisStorageKind(int kind);
// Days (of the page writer's units) a kind keeps: 1 ticks, 130 one-minute, 650 five-minute,
// order book 20 in "OP" else 130, every other kind 0 (no limit).
int GetHisKeepDays(unsigned kind, const char* market);
// The kinds a market with a configuration opens after its bar kinds and EXTDAY.HED, in order.
std::vector<int> GetMarketTableKinds(const std::string& market);
