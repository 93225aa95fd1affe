// The demo's news: two days (the day the simulated market plays and the day before) of a few
// announcements under two sources, the brokers' "券商" and the listed market's "上市", laid out
// as the news window reads them ("News/<yyyymmdd>/<source>/<file>", code page 950 text).
#pragma once

#include <string>

// played: the trading day (yyyymmdd) the simulated market plays. False with the reason when a
// file cannot be written.
bool WriteDemoNews(const std::string& newsFolder, int played, std::string& error);
