// The rows of the success-rate test's per-security list ("統計列表"): the text of each column and
// the row's colours, as the list asks for them on demand.
#pragma once

#include <string>

#include "platform/base/WinTypes.h"
#include "screening/ExplResults.h"

enum : int { kExplResultColumns = 9 };

// Columns 0 code, 1 name, 2..4 successes, failures, incomplete; 5..8 success rate, largest
// profit 1, average profit 1 and 2 only when a signal was measured; empty for another column.
std::string GetExplResultText(const tagEXPL_RESULT& entry, int column);
// Red when successes outnumber failures, green when failures do, else black.
COLORREF GetExplResultTextColour(const tagEXPL_RESULT& entry);
// Light yellow on odd rows, white on even ones.
COLORREF GetExplResultBackColour(int row);
