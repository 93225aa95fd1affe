// What the status window takes from the windows it serves, installed by their owners: the alert
// set's records (alerts), the news search's results (the news window) and the openers of chart,
// company text and news windows (the shell). A source not installed gives nothing and an opener
// not installed does nothing. User-interface thread only.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

class CStk;
using StkHandle = std::shared_ptr<CStk>;

// A new alert record as the alert page shows it.
struct tagSTATUS_ALERT {
    time_t tTime = 0;
    std::string strName;       // the alert's name, or the record's own text without an alert
    StkHandle stk;
    std::string strOrderText;  // the order flags' text, empty without orders
};

struct tagSTATUS_SOURCES {
    std::function<int()> firedAlertCount;
    std::function<int()> newAlertCount;
    std::function<bool(int nRow, tagSTATUS_ALERT& alert)> newAlert;
    std::function<int()> searchResultCount;
    std::function<int()> searchedFileCount;
    std::function<std::string(int nRow)> searchResult;  // the path below the news folder
    std::function<void(int nRow)> showSearchResult;
    // nPeriod: the period kind of the chart, -1 for none named.
    std::function<void(const StkHandle& stk, int nPeriod)> openChart;
    std::function<void(const StkHandle& stk)> openCompanyText;
};

tagSTATUS_SOURCES& StatusSources();
