// The previous day's option volumes, "OP\prevol.txt" of the data folder (docs/formats/
// option-rates.md): one "code volume" line a contract. Pure functions.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The volumes by contract code; a line that is not "code volume" (or names a code again) is
// skipped and its number (from 1) listed in badLines. False when no line could be used.
bool ReadPrevVolumes(std::string_view bytes, std::map<std::string, double>& volumes, std::vector<int>& badLines);
