// CStkData: creating, classifying and removing securities.
#include <algorithm>
#include <cstring>

#include "BaseObject/MarketFileRecords.h"
#include "BaseObject/MktCfgV6.h"
#include "BaseObject/OptionListLink.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "BaseObject/TradeSession.h"
#include "foundation/PinyinInitials.h"
#include "foundation/TextHelpers.h"
#include "foundation/TimeHelpers.h"
#include "platform/base/CodePage.h"

namespace {

// Names a user gives have fewer than 20 bytes; those read back from the files may fill their field.
constexpr size_t kMaxAddNameBytes = 19;
// Not an index. AddToSystemBlock tests for it before it asks for a block, so a kind without a
// system block passes through harmlessly.
constexpr int kNoSystemBlock = -1;
// System blocks that collect securities by kind.
constexpr int kIndexBlock = kIndexSystemBlock, kStockBlock = 7, kFundBlock = 8, kOtherBlock = 9, kOptionBlock = 10,
              kFuturesBlock = 11;
constexpr float kTransientPrevClose = 10.0f;

// The defaults mean no flag and no system block, so the {} returned for an unhandled kind changes
// nothing on the security.
struct KindEffect {
    int flags = 0;
    int systemBlock = kNoSystemBlock;
};

// Securities classified by code masks. Bonds and warrants go into no system block.
KindEffect CategoryKindEffect(int kind)
{
    // An option carries the futures flag as well, so that flag alone does not tell the two apart;
    // only the system block differs, 10 against 11.
    switch (kind) {
    case STK_KIND_INDEX: return {STK_FLAG_INDEX, kIndexBlock};
    case STK_KIND_FUND: return {0, kFundBlock};
    case STK_KIND_STOCK: return {0, kStockBlock};
    case STK_KIND_FX: return {STK_FLAG_NO_VOLUME, kNoSystemBlock};
    case STK_KIND_FUTURE: return {STK_FLAG_FUTURES, kFuturesBlock};
    case STK_KIND_OTHER: return {0, kOtherBlock};
    case STK_KIND_OPTION: return {STK_FLAG_FUTURES, kOptionBlock};
    default: return {};
    }
}

// Securities classified by the market configuration.
KindEffect ClassKindEffect(int kind, const std::string& market, const std::string& code)
{
    // Only index, future and spot depend on the market or the code here; other kinds share the
    // mask rules through the default branch. An index of market "ID" has no volume and stays out
    // of the index block. A future with '/' in its code gets the futures and spread flags together
    // and still goes into block 11.
    switch (kind) {
    case STK_KIND_INDEX:
        if (market == "ID") return {STK_FLAG_INDEX | STK_FLAG_NO_VOLUME, kNoSystemBlock};
        return {STK_FLAG_INDEX, kIndexBlock};
    case STK_KIND_FUTURE:
        return {STK_FLAG_FUTURES | (code.find('/') != std::string::npos ? STK_FLAG_SPREAD : 0), kFuturesBlock};
    case STK_KIND_SPOT:
        return {STK_FLAG_NO_VOLUME | STK_FLAG_SPOT | (market == "TF" || market == "SF" ? STK_FLAG_INDEX : 0),
                kNoSystemBlock};
    default: return CategoryKindEffect(kind);
    }
}

std::string PinyinOf(const std::string& name)
{
    // Zero-filled, so the result is an empty string if nothing is written into the buffer.
    char initials[kPinyinCodeSize] = {};
    GetPinyinInitials(name.c_str(), initials);
    return initials;
}

int TodayYmd()
{
    return TimeToDateInt(Time32Now(), 1);
}

// The close of the session's last trading period after the midnight of its trading date (the
// last list lies on that date), crossing midnight as the session's build does.
TimeOfDay LastCloseOffset(const CTradeSession& session)
{
    if (session.m_lists.empty()) return TimeOfDay{0};
    TimeOfDay dayOffset{0};
    TimeOfDay previousClose{0};
    TimeOfDay end{0};
    // The day offset is set, not summed, and stays set for later periods. With 21:00-23:00
    // followed by 09:00-15:00, the second open lies before the previous close, so the end is 15:00
    // plus one day, 39:00. A single period 15:00-05:00 has its open after its close and ends at
    // 29:00.
    for (const auto& [open, close] : session.m_lists.back().definitions) {
        if (previousClose >= open || open >= close) dayOffset = kOneDay;
        end = close + dayOffset;
        previousClose = close;
    }
    return end;
}

}  // namespace

// Does nothing until CreateSystemTypes has set the system type, and skips a block number that the
// type does not have.
void CStkData::AddToSystemBlock(const StkHandle& stk, int block)
{
    if (block == kNoSystemBlock || !m_pSystemType) return;
    if (CStkBlock* target = m_pSystemType->GetBlock(block)) target->AddStk(stk, true);
}

// The step both classifiers share. The category key is stored even if the market has no type or no
// such block, while block membership needs both. The security whose code equals the main index
// code becomes the market's index security, a reference that RemoveStk has to clear again.
void CStkData::FileStkInCategory(const StkHandle& stk, CStkMarket& market, int category)
{
    stk->SetCategoryKey(category);
    if (CStkBlock* block = market.GetType() ? market.GetType()->GetBlock(category) : nullptr) block->AddStk(stk, true);
    if (stk->GetCode() == market.GetMainIndexCode()) market.SetIndexStk(stk);
}

int CStkData::ClassifyStkByCategory(const StkHandle& stk, CStkMarket& market)
{
    // The first matching mask wins, so the order of the masks in the market row decides between
    // overlapping ones. The two vectors are parallel: entry i of one belongs to entry i of the
    // other.
    for (size_t i = 0; i < market.m_categoryMasks.size() && i < market.m_categoryBlocks.size(); ++i) {
        if (!MatchTypeMask(market.m_categoryMasks[i], stk->GetCode())) continue;
        const int category = market.m_categoryBlocks[i];
        FileStkInCategory(stk, market, category);
        const CStkBlock* block = market.GetType() ? market.GetType()->GetBlock(category) : nullptr;
        // The kind comes from the block, not from the mask. Without a block the security counts as
        // "other" and lands in system block 9.
        const KindEffect effect = CategoryKindEffect(block ? block->m_nIndexKind : STK_KIND_OTHER);
        stk->AddFlags(effect.flags);
        AddToSystemBlock(stk, effect.systemBlock);
        return category;
    }
    return -1;
}

// Needs a class binding set beforehand and a configuration on the market. Both -1 exits come
// before the first change, so a refused security is in no block and has no new flags. The local
// shared pointer keeps the configuration alive while the class pointer is in use.
int CStkData::ClassifyStk(const StkHandle& stk, CStkMarket& market)
{
    const std::shared_ptr<MKTCFG_V6> config = market.GetConfig();
    const auto& binding = stk->GetClassBinding();
    if (!config || !binding) return -1;
    const auto position = config->m_positionMap.find(binding->first);
    if (position == config->m_positionMap.end()) return -1;
    FileStkInCategory(stk, market, position->second);
    const CMktClassCfg* cls = config->GetClass(*binding);
    const int kind = cls ? cls->m_kind : STK_KIND_OTHER;
    const KindEffect effect = ClassKindEffect(kind, market.GetMarketCode(), stk->GetCode());
    stk->AddFlags(effect.flags);
    AddToSystemBlock(stk, effect.systemBlock);
    // Options also go into the option list, which RemoveStk undoes by testing the same kind.
    if (kind == STK_KIND_OPTION)
        if (COptionListLink* options = GetOptionListLink()) options->AddStk(stk);
    return position->second;
}

// Sets flags only and files the security nowhere, which suits one that is never inserted. The
// kinds left to the default branch have no flags in ClassKindEffect either, so 0 is returned for
// them with nothing changed.
int CStkData::SetStkKindFlags(const StkHandle& stk)
{
    if (!stk || !stk->GetClassBinding()) return -1;
    const CStkMarket* market = GetMarket(stk->GetMarketIndex());
    const CMktClassCfg* cls = stk->GetClassInfo();
    switch (const int kind = cls ? cls->m_kind : STK_KIND_OTHER) {
    case STK_KIND_INDEX:
    case STK_KIND_FX:
    case STK_KIND_FUTURE:
    case STK_KIND_SPOT:
    case STK_KIND_OPTION:
        stk->AddFlags(ClassKindEffect(kind, market ? market->GetMarketCode() : std::string(), stk->GetCode()).flags);
        break;
    default: break;
    }
    return 0;
}

StkHandle CStkData::AddStk(CStkMarket* market, std::string_view code, std::string_view name,
                           std::string_view shortName)
{
    return AddStkWithin(market, code, name, shortName, kMaxAddNameBytes);
}

// Lengths are counted in code page 950 bytes, not in the bytes of the string passed in. The
// limits, the market's capacity and the excluded codes are checked before an object is made.
StkHandle CStkData::AddStkWithin(CStkMarket* market, std::string_view code, std::string_view name,
                                 std::string_view shortName, size_t nameBytes)
{
    // A longer code would be cut when saved and could come back as another security's.
    if (!market || Cp950Length(code) > std::min<size_t>(market->m_nMaxCodeLength, kSymbolCodeBytes)
        || Cp950Length(name) > nameBytes || market->GetStkCount() >= kMaxMarketStks
        || market->IsExcludedCode(std::string(code)))
        return nullptr;
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    stk->SetName(name);
    stk->SetMarketIndex(market->GetMarketIndex());
    // The masks are matched against the code, so it must be set by now. A security without a match
    // has joined no block yet and can simply be dropped; insertion into the lists waits until a
    // category is found.
    if (ClassifyStkByCategory(stk, *market) < 0) return nullptr;
    stk->SetShortName(shortName.empty() ? PinyinOf(stk->GetName()) : std::string(shortName));
    InsertStk(stk, *market);
    market->SetFilesChanged();
    return stk;
}

StkHandle CStkData::AddStkEx(CStkMarket* market, std::string_view code, std::string_view name,
                             std::string_view blockText, std::string_view shortName)
{
    return AddStkExWithin(market, code, name, blockText, shortName, kMaxAddNameBytes);
}

StkHandle CStkData::AddStoredStk(CStkMarket* market, std::string_view code, std::string_view name,
                                 std::string_view blockText, std::string_view shortName)
{
    return AddStkExWithin(market, code, name, blockText, shortName, kSymbolNameBytes);
}

// Three outcomes: a market without configuration uses the masks, an empty block text yields a
// transient security, and any other text yields a classified and inserted one. The name limit is
// passed on to the mask route.
StkHandle CStkData::AddStkExWithin(CStkMarket* market, std::string_view code, std::string_view name,
                                   std::string_view blockText, std::string_view shortName, size_t nameBytes)
{
    if (!market) return nullptr;
    const std::shared_ptr<MKTCFG_V6> config = market->GetConfig();
    if (!config) return AddStkWithin(market, code, name, shortName, nameBytes);
    // The code limit applies to securities that will be listed; a transient one is exempt because
    // it is not inserted.
    if (!blockText.empty() && Cp950Length(code) > kSymbolCodeBytes) return nullptr;
    auto stk = std::make_shared<CStk>();
    stk->SetCode(code);
    stk->SetName(name);
    stk->SetMarketIndex(market->GetMarketIndex());
    const ClassBinding binding = config->FindClass(stk->GetCode(), std::string(blockText));
    if (binding.first < 0) return nullptr;
    stk->SetClassBinding(std::make_shared<ClassBinding>(binding));

    // InsertStk is not reached in this branch, so neither the store nor the market lists the
    // result, and the returned handle is what keeps it alive.
    if (blockText.empty()) {
        // A transient security, for a look at a code that the market does not list.
        SetStkKindFlags(stk);
        const int today = TodayYmd();
        const std::shared_ptr<CTradeSession> session = stk->GetTradeSession(today);
        tagSTK_REPORT& report = stk->GetReport();
        report.fMinutes = 1.0f;
        if (!session) return stk;
        if (!config->m_static) report.fPrevClose = kTransientPrevClose;
        report.time = MakeTime(config->m_static ? today : session->m_tradeDate, 0);
        // The time is the midnight of the date and the tick time adds the last close to it, so a
        // close at 29:00 falls at 05:00 on the following calendar day.
        report.tickTime = report.time + static_cast<time32_t>(LastCloseOffset(*session).count());
        return stk;
    }
    if (ClassifyStk(stk, *market) < 0) return nullptr;
    stk->SetShortName(shortName.empty() ? PinyinOf(stk->GetName()) : std::string(shortName));
    InsertStk(stk, *market);
    market->m_nNoConfig = 0;
    // A session that follows the date takes the hours of the quote's date.
    if (!config->m_static) stk->GetTradeSession();
    return stk;
}

// The first argument goes in as a market index and comes out as 1 if a security was created,
// otherwise 0. It is copied and cleared at once so that early exits report 0 too; a caller that
// loops must set the index again before each call.
StkHandle CStkData::GetOrAddStk(int& marketIndexAdded, std::string_view code, std::string_view name, bool keepName)
{
    const int index = marketIndexAdded;
    marketIndexAdded = 0;
    // The upper bound leaves out the custom index market, which BuildMarkets puts at index
    // m_nMarketCount.
    CStkMarket* market = index >= 0 && index < m_nMarketCount ? GetMarket(index) : nullptr;
    if (!market) return nullptr;
    // Tested before the lookup, so such a code yields null even if it is listed: "000001" is
    // refused in SH, "000100" is not.
    if (market->GetMarketCode() == "SH" && code.substr(0, 4) == "0000") return nullptr;
    StkHandle stk = FindStkInMarket(code, market);
    if (!stk) {
        stk = AddStk(market, code, name, {});
        if (stk) marketIndexAdded = 1;
        return stk;
    }
    // The short name is derived from the name, so both change together.
    if (!keepName && stk->GetName() != name) {
        stk->SetName(name);
        stk->SetShortName(PinyinOf(stk->GetName()));
    }
    return stk;
}

void CStkData::RemoveStk(const StkHandle& stk)
{
    if (!stk) return;
    // This list keeps an owner, so the object survives after the arrays and blocks have let go of
    // it.
    m_removedStks.push_back(stk);
    RemoveStkFromArray(m_stks, stk);
    CStkMarket* market = GetMarket(stk->GetMarketIndex());
    if (market) RemoveStkFromArray(market->GetStks(), stk);
    // A security can be in several blocks at once, such as its category block and a system block,
    // so all types are searched.
    for (const auto& type : m_types)
        for (int b = 0; b < type->GetBlockCount(); ++b)
            if (type->GetBlock(b)->FindStk(stk) >= 0) type->GetBlock(b)->RemoveStk(stk);
    if (stk->GetKind() == STK_KIND_OPTION)
        if (COptionListLink* options = GetOptionListLink()) options->RemoveStk(stk);
    if (!market) return;
    if (market->GetIndexStk() == stk) market->SetIndexStk(nullptr);
    market->SetFilesChanged();
}

// Moves a security to another class of its market. The class and its position are looked up before
// anything is touched, so a false result leaves the security in its old block. Markets without
// configuration are refused, since classes exist only there. Only the binding, the category key
// and the market block change here.
bool CStkData::ReclassifyStk(const StkHandle& stk, std::string_view blockText)
{
    CStkMarket* market = stk ? GetMarket(stk->GetMarketIndex()) : nullptr;
    const std::shared_ptr<MKTCFG_V6> config = market ? market->GetConfig() : nullptr;
    if (!config) return false;
    const ClassBinding binding = config->FindClass(stk->GetCode(), std::string(blockText));
    if (binding.first < 0) return false;
    const auto position = config->m_positionMap.find(binding.first);
    if (position == config->m_positionMap.end()) return false;
    CStkType* type = market->GetType();
    // Must run before the category key is overwritten, because the old key is what finds the old
    // block.
    if (CStkBlock* current = type ? type->GetBlock(stk->GetCategoryKey()) : nullptr) current->RemoveStk(stk);
    stk->SetClassBinding(std::make_shared<ClassBinding>(binding));
    stk->SetCategoryKey(position->second);
    if (CStkBlock* target = type ? type->GetBlock(position->second) : nullptr) target->AddStk(stk, true);
    return true;
}
