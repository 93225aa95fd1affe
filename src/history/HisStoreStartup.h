// The history store's part of the market data store's start-up and shut-down: the global tables,
// every market's block files and tables with the estimated-day file, and their closing.
// User-interface thread; the store must outlive what was opened for it.
#pragma once

#include <string>

class CStkData;

// Kinds 50, 51 and 52 into the global map, shared with the store's map; false when one did not
// open (the message has been shown, the others are open).
bool OpenGlobalHisTables(CStkData& store);
// For every market in the store's order: its block files (set in the market) and its tables, as
// OpenMarketHisSet opens them; the first market that fails ends it with false. Then ESTDAY.HES,
// whatever its open gives.
bool OpenAllMarketStorages(CStkData& store, const std::string& lastBuild);
// The block files (EXTDAY.HED and the tables of a market with a configuration, else files 0 to
// 7; the entry offsets stay), ESTDAY.HES and the global map.
void CloseAllHisFiles(CStkData& store);
