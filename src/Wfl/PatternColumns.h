// The pattern library as CORRTPL reads it: one column of a named pattern's bars. The program
// installs the source at start-up, before any formula runs; without one CORRTPL has no value.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Column 0 open, 1 high, 2 low, 3 close, 4 volume or 5 amount of the named pattern's bars,
// oldest first; false when the library holds no pattern of that name.
using PatternColumnSource = std::function<bool(const std::string& name, int column, std::vector<float>& values)>;
void SetPatternColumnSource(PatternColumnSource source);
bool GetPatternColumn(const std::string& name, int column, std::vector<float>& values);
bool HasPatternColumnSource();
