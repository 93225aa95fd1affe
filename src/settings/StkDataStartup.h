// The store's start-up and shut-down on the program's settings: the shell's one call for each.
// Start hands the loaded options to the securities, the custom periods and the history store,
// then starts the store on the installation's folders and market definitions; Release releases
// it and keeps each market's current block for the settings to save. User-interface thread;
// the settings must have loaded (InitGlobalSettings, LoadSystemOptions).
#pragma once

class CStkData;

// CStkData::Start's result.
bool StartStkData(CStkData& store);
void ReleaseStkData(CStkData& store);
