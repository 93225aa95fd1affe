// A market's configuration file (cfg\mkt_<code>.xml): read, its category blocks made and its
// classes and sessions looked up as the store does.
#include <string>

#include "app/MarketInfo.h"
#include "BaseObject/MktCfgV6.h"
#include "FuzzEntries.h"

int FuzzMarketConfig(const std::uint8_t* data, std::size_t size)
{
    MKTCFG_V6 config;
    if (!config.Load(std::string(reinterpret_cast<const char*>(data), size))) return 0;
    const std::vector<int> categories = config.MakeCategoryBlocks();
    for (int position : categories)
        FuzzCheck(position >= 0 && position < static_cast<int>(config.m_blocks.size()), "a category block outside the blocks");
    for (const char* code : {"2330", "0050", "TXF", "TXO17000L4", ""}) {
        const ClassBinding binding = config.FindClass(code, "");
        if (binding != kNoClass) FuzzCheck(config.GetClass(binding) != nullptr, "a class found cannot be had");
    }
    for (BYTE id : config.m_sessionIds) config.FindSession(id);
    tagMARKET_INFO row{};
    config.CopyToMarketInfo(row);
    ForgetUiCalls();
    return 0;
}
