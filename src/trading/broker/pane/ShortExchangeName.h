// The short exchange names the order lists show: "上交", "大商", "鄭商" for the names that hold
// "上海", "大連", "鄭州", in that order of precedence; any other name as it is.
#pragma once

#include <string>

std::string ShortExchangeName(const std::string& name);
