// The display texts of conditional orders: kind, action, state and condition, as the order
// pane's lists, the command dialogs and the order history show them. Values outside a table
// give its "invalid" text. Stateless and thread-safe.
#pragma once

#include <string>

std::string GetTcCommandText(int command);
std::string GetTcActionText(int action);
std::string GetTcStateText(int stat);
// "當委託<sourceHtxh>成交後" for comparison 2; else the quote field, the comparison and the
// trigger price as a whole number run together ("最新價大於等於17501").
std::string GetTcConditionText(int dynaIndex, int cmpDirect, float trigerPrice, const std::string& sourceHtxh);
