// The texts of the coded fields of orders, fills and positions. The "Of" forms take the code as
// the server's text (read as a number, so an empty text is code 0); a state text gives the
// text of its first letter. Stateless.
#pragma once

#include <string>

std::string GetOrderStateText(int state);
std::string GetBuySellText(int code);
std::string GetOpenCloseText(int code);
std::string GetHedgeText(int code);
std::string GetOrderStateTextOf(const std::string& state);
std::string GetBuySellTextOf(const std::string& code);
std::string GetOpenCloseTextOf(const std::string& code);
std::string GetHedgeTextOf(const std::string& code);
