// The program-wide values of the news window: the current news folder (the full
// path of the newest day folder, set when the news window opens) and the pending news source,
// which the keyboard wizard sets before it opens the news window and the window applies once.
// User-interface thread only.
#pragma once

#include <string>

// The pending news source: 0 none, 3 the brokers' news, k the market at position k - 1 of the
// market store's list.
constexpr int kBrokerNewsSource = 3;

const std::string& GetCurrentNewsFolder();
void SetCurrentNewsFolder(const std::string& folder);

int GetPendingNewsSource();
void SetPendingNewsSource(int source);
// The name of the source folders of a pending source: "券商" for the brokers, "上交所" and
// "深交所" for the markets coded "SH" and "SZ", another market's name; empty when the source
// names no market.
std::string NewsSourceName(int source);
