#include "trading/orderlink/PlugBlocks.h"

#include <algorithm>
#include <cstring>

#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "platform/base/PathMap.h"

namespace {

constexpr int32_t kHostInfoKind = 61;
constexpr const char* kBuild = "230612";
constexpr const char* kProduct = "Lanwisp v5.2";
constexpr int32_t kPathCount = 2;
constexpr int32_t kDaySizeCode = 256;
constexpr int32_t kMin5SizeCode = 512;

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void CopyPluginText(char* field, size_t size, std::string_view text)
{
    std::memset(field, 0, size);
    if (size == 0) return;
    size_t length = std::min(text.size(), size - 1);
    if (length < text.size())
        while (length > 0 && IsContinuationByte(text[length])) --length;
    std::memcpy(field, text.data(), length);
}

std::string ReadPluginText(const char* field, size_t size)
{
    const void* end = std::memchr(field, 0, size);
    return std::string(field, end ? static_cast<const char*>(end) - field : size);
}

PLUG_HOSTINFO BuildPlugHostInfo()
{
    PLUG_HOSTINFO info {};
    info.nSize = sizeof info;
    info.nKind = kHostInfoKind;
    CopyPluginText(info.szBuild, sizeof info.szBuild, kBuild);
    CopyPluginText(info.szProduct, sizeof info.szProduct, kProduct);
    return info;
}

std::vector<char> BuildPlugMarkets(const CStkData* store)
{
    const int count = store ? std::max(store->GetMarketCount(), 0) : 0;
    std::vector<char> block(sizeof(PLUG_MARKETS) + count * sizeof(PLUG_MARKET) + 1, 0);
    const PLUG_MARKETS head {static_cast<int32_t>(block.size()), count};
    std::memcpy(block.data(), &head, sizeof head);
    for (int i = 0; i < count; ++i) {
        PLUG_MARKET entry {};
        if (const CStkMarket* market = store->GetMarket(i)) {
            CopyPluginText(entry.szCode, sizeof entry.szCode, market->GetMarketCode());
            CopyPluginText(entry.szName, sizeof entry.szName, market->GetName());
            CopyPluginText(entry.szF10Folder, sizeof entry.szF10Folder, market->GetF10Folder());
        }
        std::memcpy(block.data() + sizeof head + i * sizeof entry, &entry, sizeof entry);
    }
    return block;
}

PLUG_PATHS BuildPlugPaths(const std::string& infoFolder, const std::string& newsFolder)
{
    PLUG_PATHS paths {};
    paths.nSize = sizeof paths;
    paths.nCount = kPathCount;
    CopyPluginText(paths.szInfoFolder, sizeof paths.szInfoFolder, MapPath(infoFolder));
    CopyPluginText(paths.szNewsFolder, sizeof paths.szNewsFolder, MapPath(newsFolder));
    return paths;
}

PLUG_REQUEST BuildPlugRequest(const CStk& stk, int kind)
{
    PLUG_REQUEST request {};
    CopyPluginText(request.szLabel, sizeof request.szLabel, stk.GetStkLabel());
    const CStk::BarStats& stats = stk.GetBarStats();
    if (kind == 4) {
        request.nSizeCode = kDaySizeCode;
        request.nValues[0] = stats.nDayCount;
        request.nValues[2] = static_cast<int32_t>(stats.fDayVolume20);
        request.nValues[3] = static_cast<int32_t>(stats.fDayVolume200);
    } else {
        request.nSizeCode = kMin5SizeCode;
        request.nValues[1] = stats.nMin5Active50;
    }
    return request;
}
