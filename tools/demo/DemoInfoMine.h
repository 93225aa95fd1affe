// The demo's information mine: a few dated information items of two securities in the
// installation's information folder ("StkInfo/<label>.lst" and ".dat"), on trading days just
// before the one the simulated market plays, so that the charts mark them and the information
// browser lists them at the first start.
#pragma once

#include <string>

// played: the trading day (yyyymmdd) the simulated market plays. False with the reason when the
// files cannot be written.
bool WriteDemoInfoMine(const std::string& infoFolder, int played, std::string& error);

// Whether the demo stores information items for the security's label (its quote-list row then
// carries the information marker).
bool HasDemoInfoItems(const std::string& label);
