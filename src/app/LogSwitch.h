// The diagnostic log's switch in "WispTrader_log.ini" beside the program: the first line holds
// items "name=value" separated by ";", and the item named "log" (in any case) gives the log's
// level, non-zero switching it on. Stateless and thread-safe.
#pragma once

#include <string>

// False when the file cannot be read; level is then left as it is. A line without the item
// reads as level 0.
bool ReadLogSwitch(const std::string& path, int& level);
