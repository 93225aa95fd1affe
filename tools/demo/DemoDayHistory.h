// The demo's day history: a year of the simulated market's day bars before the day it plays,
// stored in each market's day table as the driver's answers store them, so that screening,
// back-tests and custom indices find history at the first start, before any chart has asked.
#pragma once

#include <string>

// played: the trading day (yyyymmdd) the simulated market plays. False with the reason when a
// table cannot be opened or written.
bool WriteDemoDayHistory(const std::string& dataFolder, int played, std::string& error);
