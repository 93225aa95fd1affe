// The demo's company texts: a short company profile record (data kind 23) and the latest
// financial report (the market's "finance.qdb") of every simulated stock, so that the company
// text window's "基本資料" and "財務分析" pages have something to show at the first start.
// The figures are made up, in proportion to each stock's price.
#pragma once

#include <string>

// played: the trading day (yyyymmdd) the simulated market plays; the report is of the
// quarter before it. False with the reason when a table cannot be opened or written.
bool WriteDemoCompanyTexts(const std::string& dataFolder, int played, std::string& error);
