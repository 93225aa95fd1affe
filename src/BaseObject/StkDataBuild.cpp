// CStkData: building the markets, their types and category blocks from the market definition
// rows and the configuration files "System\cfg\mkt_<code>.xml".
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "app/MarketInfo.h"
#include "foundation/TextHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"

namespace {

// Same format as a market row's block list, so MakeRowBlock reads it too: the first entry gives
// unit 100, parameter 0, 2 decimals and index kind 13.
constexpr const char* kCustomIndexBlocks = "板塊指數,100,0,2,13;投資指數,100,0,2,12";
constexpr int kCustomIndexFirstKind = 13;
constexpr int kCustomIndexOtherKind = 12;
constexpr size_t kMaxMarketNameBytes = 39;
constexpr int kMaxDecimals = 5;
constexpr int kMaxPositionKind = 4;
// Both are fractions, while the row's text gives percentages.
constexpr float kMinShRatio = 0.01f;
constexpr float kShRatio = 0.1f;
constexpr size_t kMaxConfigBytes = 64u << 20;

bool IsShOrSz(const std::string& code)
{
    return code == "SH" || code == "SZ";
}

// The whole configuration file, or nothing when it cannot be read.
bool ReadConfigFile(const std::string& path, std::string& text)
{
    // An empty file counts as read and returns true with empty text. One above 64 MiB, a short
    // read or a file exception returns false, which sends the caller to the row instead.
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return false;
    try {
        const ULONGLONG length = file.GetLength();
        if (length > kMaxConfigBytes) return false;
        text.resize(static_cast<size_t>(length));
        return text.empty() || file.Read(text.data(), static_cast<UINT>(text.size())) == text.size();
    } catch (const CFileException&) {
        return false;
    }
}

// Code, name and short name of a row, as a market takes them.
void TakeRowNames(CStkMarket& market, const tagMARKET_INFO& row)
{
    // A code of the wrong length or a name above 39 bytes is ignored, and the market keeps the
    // value it had. That matters on the second call, after the configuration has changed the row.
    if (row.strCode.size() == kMarketCodeLength) market.SetCode(row.strCode);
    if (Cp950Length(row.strName) <= kMaxMarketNameBytes) market.SetName(row.strName);
    market.SetShortName(row.strShortName);
    market.SetMainIndexCode(row.strMainIndex);
}

// One block of "name,unit,parameter,decimals,indexKind,ratio1,ratio2"; items left out keep the
// block's defaults.
std::unique_ptr<CStkBlock> MakeRowBlock(const std::vector<std::string>& items, int kind, int position,
                                        const std::string& marketCode)
{
    // Item 0 is read without a check, so the caller must pass at least one; the later ones are
    // optional.
    auto block = std::make_unique<CStkBlock>(items[0], kind);
    auto item = [&items](size_t i) -> const std::string* { return i < items.size() ? &items[i] : nullptr; };
    // Text that is not a number reads as 0, which the lower bound turns into 1.
    if (item(1)) block->m_nIndexUnit = std::max(std::atoi(item(1)->c_str()), 1);
    if (item(2)) block->m_nIndexParam = std::atoi(item(2)->c_str());
    if (item(3)) {
        const int decimals = std::atoi(item(3)->c_str());
        // Decimals outside 0 to 5 become 2.
        block->m_nIndexDecimals = decimals >= 0 && decimals <= kMaxDecimals ? decimals : 2;
    }
    // A given kind takes precedence. Without one, only SH and SZ derive it from the position, up
    // to 4: their third block, at position 2, gets kind 2.
    if (item(4))
        block->m_nIndexKind = std::atoi(item(4)->c_str());
    else if (IsShOrSz(marketCode) && position <= kMaxPositionKind)
        block->m_nIndexKind = position;
    if (item(5)) block->m_fUpperRatio = std::max(static_cast<float>(std::atof(item(5)->c_str()) / 100), 0.0f);
    if (item(6)) block->m_fLowerRatio = std::max(static_cast<float>(std::atof(item(6)->c_str()) / 100), 0.0f);
    // Runs after both ratios are read, to replace values that are absent or too small. "5" gives
    // 0.05 and stays; "0.5" gives 0.005, below 0.01, and becomes 0.1.
    if (IsShOrSz(marketCode) && block->m_nIndexKind >= 1 && block->m_nIndexKind <= 3) {
        if (block->m_fUpperRatio < kMinShRatio) block->m_fUpperRatio = kShRatio;
        if (block->m_fLowerRatio < kMinShRatio) block->m_fLowerRatio = kShRatio;
    }
    // Ten to the power of the decimals, so 2 gives 100. Rounding protects against a power that
    // comes out just under the whole number.
    block->m_nIndexScale = static_cast<int>(std::lround(std::pow(10.0, block->m_nIndexDecimals)));
    return block;
}

}  // namespace

// The last row is the custom index market and is not part of m_nMarketCount. With 6 rows and 2
// other markets the count is 5, index 5 is the custom index market, the other markets start at
// index 3, and the result is 6.
int CStkData::BuildMarkets(std::vector<tagMARKET_INFO>& rows, int otherMarketCount)
{
    if (rows.empty()) return 0;
    m_nMarketCount = static_cast<int>(rows.size()) - 1;
    m_nOtherMarketCount = otherMarketCount;
    // The count must be set before this loop, because BuildMarketFromRow recognises the custom
    // index market by comparing its index with it.
    for (int r = 0; r <= m_nMarketCount; ++r) BuildMarketFromRow(rows[r], r);
    const int firstOther = m_nMarketCount - m_nOtherMarketCount;
    if (m_nOtherMarketCount > 0)
        if (const CStkType* type = GetType(firstOther)) m_pFirstOtherMarketBlock = type->GetBlock(0);
    return m_nMarketCount + 1;
}

void CStkData::BuildMarketFromRow(tagMARKET_INFO& row, int index)
{
    const bool customIndexMarket = index == m_nMarketCount;
    auto built = std::make_unique<CStkMarket>(*this);
    // The reference stays usable after the pointer is moved into AddMarket, since the market
    // object itself does not move.
    CStkMarket& market = *built;
    TakeRowNames(market, row);
    tagTRADE_TIME& hours = *market.GetTradeTime();
    hours.nTimeZone = row.nTimeZone;
    hours.nSegments = std::clamp<LONG>(row.nSessionCount, 0, kMaxTradeSegments);
    for (int i = 0; i < kMaxTradeSegments; ++i) {
        hours.wHhmm[i][0] = static_cast<WORD>(row.nOpenTime[i] & 0xFFFF);
        hours.wHhmm[i][1] = static_cast<WORD>(row.nCloseTime[i] & 0xFFFF);
    }
    market.UpdateTradeTime(false);
    market.m_nDefinitionValue = row.nSplitMinsByHour;
    // A depth outside 1 to 5 becomes 3.
    market.m_nDepth = row.nBidCallNum >= 1 && row.nBidCallNum <= 5 ? row.nBidCallNum : 3;
    market.m_nMaxCodeLength = row.nLabelLen < 1 ? kDefaultMaxCodeLength : row.nLabelLen;
    market.m_nSecondLimit = row.nNameLen < 1 ? kDefaultMaxCodeLength : row.nNameLen;
    SplitString(row.strForbiden, market.m_excludedMasks, ";");
    // Splitting can leave empty pieces, for example after a trailing ";", and these are dropped so
    // that they never act as masks.
    std::erase(market.m_excludedMasks, std::string());
    market.m_nDataType = row.nDataType;
    const std::string* texts[kMarketTextCount] = {&row.strDayDataPath, &row.strF10TxtPath, &row.strF10TxtPath2,
                                                  &row.strF10TxtPath3, &row.strF10TxtName1, &row.strF10TxtName2,
                                                  &row.strF10TxtName3};
    for (int i = 0; i < kMarketTextCount; ++i) market.m_texts[i] = *texts[i];
    AddMarket(std::move(built));
    if (customIndexMarket) m_pCustomIndexMarket = &market;

    std::string text;
    const std::string path = m_strInstallFolder + "\\System\\cfg\\mkt_" + market.GetMarketCode() + ".xml";
    // Being able to read the file decides the route, not whether it parses: even after a failed
    // load the type is built from the configuration, and the row's block list and masks stay
    // unused.
    if (ReadConfigFile(path, text)) {
        auto config = std::make_shared<MKTCFG_V6>();
        market.SetConfig(config);
        // A file that does not parse leaves the record empty and the row as it was.
        if (config->Load(text)) {
            config->CopyToMarketInfo(row);
            // The copy may have changed the row, so its names are taken again. The name is then
            // set once more from the configuration, cut to 39 bytes, because TakeRowNames would
            // ignore a longer one.
            TakeRowNames(market, row);
            market.SetName(CutToCp950Length(config->m_name, kMaxMarketNameBytes));
            market.SetShortName(config->m_shortName);
            market.m_nDepth = config->m_depth;
        }
        BuildTypeFromConfig(market, customIndexMarket);
    } else {
        BuildTypeFromRow(market, row, customIndexMarket);
    }
    CStkType* type = market.GetType();
    // The remembered block is found by name, so the type must already have its blocks. A name that
    // no longer exists leaves the current block as it is.
    if (index < static_cast<int>(m_rememberedBlocks.size()) && !m_rememberedBlocks[index].empty())
        if (CStkBlock* current = type->FindBlock(m_rememberedBlocks[index], false)) type->SetCurrentBlock(current);
}

void CStkData::BuildTypeFromConfig(CStkMarket& market, bool customIndexMarket)
{
    const int kind = customIndexMarket ? STK_TYPE_CUSTOM_INDEX : STK_TYPE_MARKET;
    CStkType* type = AddType(std::make_unique<CStkType>(market.GetName(), kind));
    market.SetType(type);
    MKTCFG_V6& config = *market.GetConfig();
    // Blocks are appended in the order of the returned positions, and ClassifyStk later looks them
    // up by number through the position map.
    for (const int position : config.MakeCategoryBlocks()) {
        auto block = std::make_unique<CStkBlock>(config.m_blocks[position].m_name, kind);
        // The same kind for each block here; ClassifyStk takes a security's kind from its class,
        // not from the block.
        block->m_nIndexKind = STK_KIND_STOCK;
        block->m_nIndexUnit = 1;
        block->m_nIndexParam = 0;
        block->m_nIndexDecimals = 2;
        block->m_nIndexScale = 100;
        block->SetSerial(NextMarketBlockSerial());
        type->AppendBlock(std::move(block));
    }
}

void CStkData::BuildTypeFromRow(CStkMarket& market, const tagMARKET_INFO& row, bool customIndexMarket)
{
    const int kind = customIndexMarket ? STK_TYPE_CUSTOM_INDEX : STK_TYPE_MARKET;
    CStkType* type = AddType(std::make_unique<CStkType>(market.GetName(), kind));
    market.SetType(type);
    std::vector<std::string> entries, items;
    SplitString(customIndexMarket ? std::string(kCustomIndexBlocks) : row.strSubType, entries, ";");
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        SplitString(entry, items, ",");
        // The count before appending is the new block's position. Empty entries are skipped
        // without using up a number, so in "A;;B" block B has position 1.
        const int position = type->GetBlockCount();
        const int blockKind = customIndexMarket ? (position == 0 ? STK_TYPE_CUSTOM_INDEX : STK_TYPE_CUSTOM_INDEX_OTHER)
                                                : kind;
        auto block = MakeRowBlock(items, blockKind, position, market.GetMarketCode());
        if (customIndexMarket) block->m_nIndexKind = position == 0 ? kCustomIndexFirstKind : kCustomIndexOtherKind;
        block->SetSerial(NextMarketBlockSerial());
        type->AppendBlock(std::move(block));
    }
    // Must follow the loop, since the category numbers are checked against the finished block
    // count.
    ReadCategoryMasks(market, row.strTypeMask, customIndexMarket);
}

void CStkData::ReadCategoryMasks(CStkMarket& market, const std::string& text, bool customIndexMarket)
{
    std::vector<std::string> entries, items;
    SplitString(text, entries, ";");
    const int blocks = market.GetType()->GetBlockCount();
    for (const std::string& entry : entries) {
        if (entry.empty()) continue;
        SplitString(entry, items, ",");
        const int given = items.size() > 1 ? std::atoi(items[1].c_str()) : 0;
        // Mask and block number are pushed together, which keeps the two vectors parallel for
        // ClassifyStkByCategory. An absent, negative or too large number falls back to block 0:
        // with 3 blocks, 5 becomes 0.
        market.m_categoryMasks.push_back(items[0]);
        market.m_categoryBlocks.push_back(given < 0 || given >= blocks ? 0 : given);
        // Tests the number as given, before the fallback: 0 fills slot 0 and 2 fills slot 1, even
        // if the type has fewer than three blocks. A later entry with the same number replaces the
        // earlier mask.
        if (customIndexMarket && (given == 0 || given == 2)) m_customIndexMasks[given == 2] = items[0];
    }
}
