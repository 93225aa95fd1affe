// tagSTK_ID: the key of a security: the two-letter market code (not terminated) followed by
// the security's code (code page 950, NUL-terminated). Its text form, the label, is the two
// joined ("TW" and "2330" give "TW2330").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/WinTypes.h"

#pragma pack(push, 1)
struct tagSTK_ID {
    char szMarket[2];
    char szCode[20];
};
#pragma pack(pop)
static_assert(sizeof(tagSTK_ID) == 22);
static_assert(offsetof(tagSTK_ID, szMarket) == 0 && offsetof(tagSTK_ID, szCode) == 2);

// The market code read as one 16-bit value (first byte low), as the first two key bytes are.
constexpr WORD MakeMarketWord(char first, char second)
{
    return static_cast<WORD>(static_cast<BYTE>(first) | static_cast<BYTE>(second) << 8);
}
WORD GetMarketWord(const tagSTK_ID& id);

// The key of a market code (its first two bytes) and a code (cut to 19 bytes of 950 form).
tagSTK_ID MakeStkId(std::string_view market, std::string_view code);
std::string GetStkMarket(const tagSTK_ID& id);
std::string GetStkCode(const tagSTK_ID& id);
// Market code and code joined, in UTF-8.
std::string GetStkLabel(const tagSTK_ID& id);
