// The demo's recorded days: the simulated market's two trading days before the one it plays,
// kept as the close of day keeps a day (one dated quote file a market, "DATA/<market>/
// YYYYMMDD.QRT"), so that history recall has days to show from the first start.
#pragma once

#include <string>

// played: the trading day (yyyymmdd) the simulated market plays. False with the reason when a
// file cannot be written.
bool WriteDemoRecordedDays(const std::string& dataFolder, int played, std::string& error);
