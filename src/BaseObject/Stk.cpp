/*
 * Keeps a security's identity, finance record, order book storage and bar caches, and derives its
 * label, kind and display code from the market it belongs to. The market is looked up by index at
 * each use instead of being stored, so the methods that need it also handle its absence. Data that
 * other threads read is copied or replaced under its own lock: the tick lock for quote and
 * finance, one lock for each bar cache and one for the extension map. CompareStkCode orders codes
 * for the lists of a market.
 */
#include "BaseObject/Stk.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cstring>
#include <ctime>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "foundation/MyCriticalSection.h"
#include "platform/base/CodePage.h"

IMPLEMENT_DYNAMIC(CStk, CObject)

CStk::CStk()
{
    // FLT_MIN, the smallest positive normal float, marks a slot without a value, so a computed 0
    // or negative value stays distinct from it.
    for (std::atomic<float>& value : m_sortValues) value.store(FLT_MIN, std::memory_order_relaxed);
    ResetQuote(false, false);
}

CStk::~CStk()
{
    FreeEntrust(true);
    ClearHisCache();
}

float CStk::GetSortValue(int slot) const
{
    if (slot < 0 || slot >= kStkSortSlots) return FLT_MIN;
    // Relaxed order is enough: each slot stands alone and nothing else is published through it.
    return m_sortValues[static_cast<size_t>(slot)].load(std::memory_order_relaxed);
}

void CStk::SetSortValue(int slot, float value)
{
    if (slot >= 0 && slot < kStkSortSlots) m_sortValues[static_cast<size_t>(slot)].store(value, std::memory_order_relaxed);
}

void CStk::SetCode(std::string_view code)
{
    m_strCode = CutToCp950Length(code, kStkCodeBytes);
}

void CStk::SetName(std::string_view name)
{
    m_strName = CutToCp950Length(name, kStkNameBytes);
}

void CStk::SetShortName(std::string_view shortName)
{
    m_strShortName = CutToCp950Length(shortName, kStkShortNameBytes);
}

CStkMarketBase* CStk::GetMarket() const
{
    return FindStkMarket(m_nMarket);
}

std::string CStk::GetStkLabel() const
{
    const CStkMarketBase* market = GetMarket();
    return (market ? market->GetMarketCode() : std::string()) + m_strCode;
}

bool CStk::GetCategoryTerms(tagSTK_CATEGORY& terms) const
{
    const CStkMarketBase* market = GetMarket();
    return market && market->GetCategoryTerms(m_nCategory, terms);
}

// The pointer leads into the market's configuration, which the caller does not own and must not
// outlive. The block position is checked against the configuration, since the binding is set
// independently of it.
const CMktBlockCfg* CStk::GetClassEntry() const
{
    const CStkMarketBase* market = GetMarket();
    const std::shared_ptr<MKTCFG_V6> config = market ? market->GetConfig() : nullptr;
    if (!m_pClass || !config) return nullptr;
    const int block = m_pClass->first;
    return block >= 0 && block < static_cast<int>(config->m_blocks.size()) ? &config->m_blocks[block] : nullptr;
}

const CMktClassCfg* CStk::GetClassInfo() const
{
    const CStkMarketBase* market = GetMarket();
    const std::shared_ptr<MKTCFG_V6> config = market ? market->GetConfig() : nullptr;
    return config && m_pClass ? config->GetClass(*m_pClass) : nullptr;
}

int CStk::GetKind() const
{
    if (m_pClass) {
        const CMktClassCfg* cls = GetClassInfo();
        // A binding without a class record gives the kind "other"; the category block is not asked
        // in its place.
        return cls ? cls->m_kind : STK_KIND_OTHER;
    }
    tagSTK_CATEGORY terms;
    // The result can be ignored, because the terms keep their defaults when there is no category
    // block.
    GetCategoryTerms(terms);
    return terms.nKind;
}

namespace {

constexpr const char* kTaviFeedFormat = "TAVI-GF";

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Feed-format codes: a code one character longer than its commodity writes that character as
// "00" + c; three longer ending in two digits moves its last three characters L1 L2 L3 to L2 L3 L1.
std::string FeedFormatCode(const std::string& code, const std::string& commo)
{
    const size_t n = code.size();
    // With commodity "ABC", the code "ABC1" becomes "ABC001".
    if (n == commo.size() + 1) return code.substr(0, n - 1) + "00" + code[n - 1];
    // With commodity "TXF", "TXFC24" becomes "TXF24C". The length test comes first and guarantees
    // that the three characters exist.
    if (n == commo.size() + 3 && IsDigit(code[n - 1]) && IsDigit(code[n - 2]))
        return code.substr(0, n - 3) + code[n - 2] + code[n - 1] + code[n - 3];
    return code;
}

// An option code root (3) + strike + month letter + year digit [+ "+"] as root + year digit +
// month letter + strike + "C"/"P" [+ "+"]; calls have the months "A".."L", puts "M".."X".
std::string OptionDisplayCode(const std::string& code)
{
    const bool plus = !code.empty() && code.back() == '+';
    const std::string body = plus ? code.substr(0, code.size() - 1) : code;
    // Six characters are the least that leave a strike: three of root, one of strike, month and
    // year. Codes that do not fit the pattern are returned unchanged.
    if (body.size() < 6) return code;
    const char year = body[body.size() - 1];
    const char month = body[body.size() - 2];
    const std::string strike = body.substr(3, body.size() - 5);
    if (!IsDigit(year) || month < 'A' || month > 'X' || !std::all_of(strike.begin(), strike.end(), IsDigit))
        return code;
    const bool put = month >= 'M';
    // Put months are moved onto the call letters, and the final letter tells the two apart:
    // "TXO18000O4" has month "O", the third put month, and becomes "TXO4C18000P".
    const char callMonth = put ? static_cast<char>(month - 'M' + 'A') : month;
    return body.substr(0, 3) + year + callMonth + strike + (put ? "P" : "C") + (plus ? "+" : "");
}

}  // namespace

std::string CStk::GetDisplayCode() const
{
    const CStkMarketBase* market = GetMarket();
    if (!market) return m_strCode;
    const std::shared_ptr<MKTCFG_V6> config = market->GetConfig();
    if (config && config->m_classify == kTaviFeedFormat) {
        // The feed format needs the block's prefix and commodity; without a block the code goes on
        // to the option test below.
        if (const CMktBlockCfg* block = GetClassEntry())
            return block->m_typeClassify + market->GetMarketCode() + FeedFormatCode(m_strCode, block->m_commo);
    }
    // Only a bound, futures-like option of market "OP" is rearranged; other codes are shown as
    // they are.
    if (IsFuturesLike() && m_pClass && GetKind() == STK_KIND_OPTION && market->GetMarketCode() == "OP")
        return OptionDisplayCode(m_strCode);
    return m_strCode;
}

tagSTK_REPORT CStk::CopyReport() const
{
    CMyCriticalSection guard(m_csTick);
    return m_report;
}

tagFINANCE_DATA CStk::CopyFinance() const
{
    CMyCriticalSection guard(m_csTick);
    return *m_pFinance;
}

void CStk::SetFinance(const tagFINANCE_DATA& finance)
{
    CMyCriticalSection guard(m_csTick);
    // The record is allocated once and overwritten by later calls. As this happens under the tick
    // lock, CopyFinance cannot see it half written.
    if (!m_pOwnFinance) m_pOwnFinance = std::make_unique<tagFINANCE_DATA>();
    *m_pOwnFinance = finance;
    m_pFinance = m_pOwnFinance.get();
}

float CStk::GetFinanceValue(int n) const
{
    n = std::clamp(n, 0, kFinanceWords - 1);
    CMyCriticalSection guard(m_csTick);
    // The qualifier selects the global function, which this member would otherwise hide.
    if (n > 0) return ::GetFinanceValue(*m_pFinance, n);
    std::tm tm{};
    // A time within the first day after 1970 counts as unset.
    if (m_pFinance->time <= 86400 || !LocalTime32(m_pFinance->time, &tm)) return 0;
    // March 2024 gives 202403, small enough for a float to hold exactly.
    return static_cast<float>((tm.tm_year + 1900) * 100 + tm.tm_mon + 1);
}

// Creates only what is missing, so repeated calls keep the existing book. Without a market the
// book stays null and the next call tries again.
void CStk::GetEntrust()
{
    if (!m_pEntrust)
        if (CStkMarketBase* market = GetMarket()) m_pEntrust = market->CreateEntrust();
    if (!m_pEntrustLatest) m_pEntrustLatest = std::make_unique<BYTE[]>(kEntrustRecordBytes);
}

void CStk::FreeEntrust(bool alsoLatestRecord)
{
    m_pEntrust.reset();
    if (alsoLatestRecord) m_pEntrustLatest.reset();
}

namespace {

std::shared_ptr<CStkHisData> CopyCached(CCriticalSection& lock, const std::shared_ptr<CStkHisData>& cache)
{
    std::shared_ptr<CStkHisData> cached;
    {
        CMyCriticalSection guard(lock);
        // The second handle keeps the array alive if ReplaceCached swaps it out during the copy,
        // so the lock is held only briefly.
        cached = cache;
    }
    // A cached array is never changed, only replaced, so the copy needs no lock.
    if (!cached) return nullptr;
    auto copy = std::make_shared<CStkHisData>(*cached);
    // An empty copy of a filled array is not passed on, as the caller would take it for a security
    // without bars.
    return copy->IsEmpty() && !cached->IsEmpty() ? nullptr : copy;
}

void ReplaceCached(CCriticalSection& lock, std::shared_ptr<CStkHisData>& cache, std::unique_ptr<CStkHisData> bars)
{
    // Takes the new bars before the lock and, after the swap, holds the old ones until the
    // function returns. Null bars empty the cache.
    std::shared_ptr<CStkHisData> replaced(std::move(bars));
    {
        CMyCriticalSection guard(lock);
        cache.swap(replaced);
    }
    // The old array goes outside the lock.
}

}  // namespace

std::shared_ptr<CStkHisData> CStk::GetDayHisData() const
{
    return CopyCached(m_csDay, m_pDayBars);
}

void CStk::SetDayHisData(std::unique_ptr<CStkHisData> bars)
{
    ReplaceCached(m_csDay, m_pDayBars, std::move(bars));
}

std::shared_ptr<CStkHisData> CStk::GetMin5HisData() const
{
    return CopyCached(m_csMin5, m_pMin5Bars);
}

void CStk::SetMin5HisData(std::unique_ptr<CStkHisData> bars)
{
    ReplaceCached(m_csMin5, m_pMin5Bars, std::move(bars));
}

// Empties the auxiliary series alone; the day and 5-minute bars stay cached.
void CStk::ClearHisCache()
{
    for (AuxSeries& series : m_aux) series = AuxSeries();
    m_bAuxFilled = 0;
}

int CStk::FillAuxCache(const CStkHisData* dayBars)
{
    if (m_bAuxFilled) return 0;
    ClearHisCache();
    // Returns without setting the filled mark, so a later call that has day bars can still fill
    // the series.
    if (!dayBars || dayBars->IsEmpty()) return 0;
    CStkMarketBase* market = GetMarket();
    // Null when no shared_ptr owns the security, and then the market is not asked.
    const std::shared_ptr<CStk> self = Handle();
    const int filled = market && self ? market->FillAuxDailySeries(self, *dayBars) : 0;
    // Set even when nothing was filled, so the market is not asked again until ClearHisCache
    // resets the mark.
    m_bAuxFilled = 1;
    return filled;
}

void CStk::CopyExtMap(ExtMap& out) const
{
    // The whole map is copied under the lock, so the caller can walk its copy while SetExtMap
    // replaces the original.
    CMyCriticalSection guard(m_csExt);
    out = m_extMap;
}

void CStk::SetExtMap(const ExtMap& map)
{
    CMyCriticalSection guard(m_csExt);
    m_extMap = map;
}

namespace {

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

int CompareBytes(std::string_view a, std::string_view b)
{
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

int CompareStkCode(std::string_view a, std::string_view b)
{
    const bool slashA = a.find('/') != std::string_view::npos;
    const bool slashB = b.find('/') != std::string_view::npos;
    // The slash outranks the plus: "2330" comes before "2330+", and both before "AB/C".
    if (slashA != slashB) return slashA ? 1 : -1;
    const bool plusA = !a.empty() && a.back() == '+';
    const bool plusB = !b.empty() && b.back() == '+';
    if (plusA != plusB) return plusA ? 1 : -1;
    // ASCII has the same bytes in UTF-8 and code page 950, so the conversion is needed only for
    // other texts, whose order may differ between the two.
    if (IsAscii(a) && IsAscii(b)) return CompareBytes(a, b);
    return CompareBytes(Utf8ToCp950(a), Utf8ToCp950(b));
}
