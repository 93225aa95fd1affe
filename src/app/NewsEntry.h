// Showing one item of the news window: the news subsystem installs the entry, which opens or
// activates the news window, shows the folder (a path as the program writes it) and selects the
// item of that title. Without an entry nothing opens. User-interface thread only.
#pragma once

#include <functional>
#include <string>

using NewsItemEntry = std::function<void(const std::string& folder, const std::string& title)>;

void SetNewsItemEntry(NewsItemEntry entry);
// False without an entry.
bool ShowNewsItem(const std::string& folder, const std::string& title);
