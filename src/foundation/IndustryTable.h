// The industries of the company text: 50 two-digit codes with their names, in code order.
// Constant data, read from any thread.
#pragma once

#include <string>
#include <string_view>

struct tagINDUSTRY_ENTRY {
    const char* pszCode;  // two digits
    const char* pszName;  // at most 40 bytes in code page 950
};

constexpr int kIndustryCount = 50;

extern const tagINDUSTRY_ENTRY kIndustryTable[kIndustryCount];

// The industry's name; null for a code that is not in the table (07, 13 and 60 are not).
const char* FindIndustryName(std::string_view code);
// The company text's line "產業類別：<name>" and a blank line; empty for an unknown code.
std::string FormatIndustryLine(std::string_view code);
