// The start-up and exit steps of the settings that this folder owns, on the program's objects
// that the application context made (CAppPaths, CMarketInfos, CGlobalSettings). User-interface
// thread only; the store must stay open from OpenSettingsStore until the last save.
#pragma once

#include <string>

class CRegistryStore;

// Creates the installation's User folder and opens the registry store there; false (with the
// store's error) when it cannot be opened or was damaged and set aside.
bool OpenSettingsStore(const std::string& appDir, CRegistryStore& store);
// Paths, market tables, default options, the registry values and the market definitions, then
// the markets' data folders.
void InitGlobalSettings(const std::string& appDir, CRegistryStore& store);
// The options, the print settings and the chart and list settings; flushes the store.
void SaveGlobalSettings(CRegistryStore& store);
// The market definition table (and NumOtherMarkets) written to the store and, when it exists,
// the XML mirror User\userMarket.xml (through a temporary file and a rename); flushes the store.
void SaveMarketSettings(CRegistryStore& store);
