/*
 * Builds security keys and reads them back, converting the code between text and its code page 950
 * field.
 */
#include "BaseObject/StkId.h"

#include <algorithm>
#include <cstring>

#include "platform/base/CodePage.h"

WORD GetMarketWord(const tagSTK_ID& id)
{
    return MakeMarketWord(id.szMarket[0], id.szMarket[1]);
}

tagSTK_ID MakeStkId(std::string_view market, std::string_view code)
{
    // Zeroed first, so a market code shorter than two bytes is padded with NULs, where
    // GetStkMarket stops reading.
    tagSTK_ID id{};
    std::memcpy(id.szMarket, market.data(), market.size() < 2 ? market.size() : 2);
    WriteCp950Field(id.szCode, code);
    return id;
}

std::string GetStkMarket(const tagSTK_ID& id)
{
    return std::string(id.szMarket, std::find(id.szMarket, id.szMarket + 2, '\0'));
}

std::string GetStkCode(const tagSTK_ID& id)
{
    return ReadCp950Field(id.szCode);
}

std::string GetStkLabel(const tagSTK_ID& id)
{
    return GetStkMarket(id) + GetStkCode(id);
}
