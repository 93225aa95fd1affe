// The names the status bar gives a market and a data kind in its package-install text.
#pragma once

#include <string>

// "上市" for "TW" (any letter case), ...; an unknown code stands for itself.
std::string MarketCodeToName(const std::string& code);
// "日K線" for 4, ... (the low 8 bits of the kind count); "未知" for an unknown kind.
std::string DataKindToName(int kind);
