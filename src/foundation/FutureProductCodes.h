// The futures and options product codes of the futures exchange, by product number: positions
// 0 to 29 are products 1 to 30, positions 30 to 112 products 101 to 183. Position 0 is the
// product "A". Constant data, read from any thread.
#pragma once

#include <string_view>

constexpr int kFutureProductCodeCount = 113;

extern const char* const kFutureProductCodes[kFutureProductCodeCount];

// The product number of the position (1..30, 101..183).
constexpr int FutureProductNumberAt(int position)
{
    return position < 30 ? position + 1 : position + 71;
}

// The product number of a code; an empty code is "A" (1). A code listed twice keeps its first
// position ("EXF" is 5, not 102). -1 when the code is not listed.
int GetFutureProductNumber(std::string_view code);
