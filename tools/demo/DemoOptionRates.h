// The demo's option settings: DATA\rates.xml as the driver writes it for the day it plays, so
// that the first start, which reads the options board's list before the driver runs, finds it as
// an installation that has run before does.
#pragma once

#include <string>

// played: the trading day (yyyymmdd) the simulated market plays. False with the reason when the
// file cannot be written.
bool WriteDemoOptionRates(const std::string& dataFolder, int played, std::string& error);
