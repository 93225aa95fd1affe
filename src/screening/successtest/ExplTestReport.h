// The success-rate test's statistics report ("統計報告"): the counts, success rate and profit
// averages over the test's entries, one per security, as the report box shows and copies them.
#pragma once

#include <string>
#include <vector>

#include "screening/ExplResults.h"

std::string BuildExplTestReport(const std::vector<tagEXPL_RESULT>& entries);
