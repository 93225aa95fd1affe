// CStkMarket: construction, what a security asks of its market, trading date, cached trading
// days, the name table, the market statistics and the market order book.
#include "BaseObject/StkMarket.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

#include "BaseObject/CustomIndexBase.h"
#include "BaseObject/MktCfgV6.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkHisLink.h"
#include "BaseObject/StkType.h"
#include "BaseObject/TradeDayTime.h"
#include "BaseObject/TradeHours.h"
#include "BaseObject/TradeSession.h"
#include "foundation/TextHelpers.h"
#include "platform/base/CodePage.h"
#include "platform/base/File.h"

IMPLEMENT_DYNAMIC(CStkMarket, CObject)

namespace {

constexpr int kEntrustInitialBytes = 72000;
constexpr const char* kTaviFeedFormat = "TAVI-GF";
// Five days in seconds, compared with differences of time values in PurgeOldTradeDays.
constexpr time32_t kOldTradeDayLimit = 120 * 3600;
constexpr float kLimitTolerance = 0.001f;
constexpr float kChangeTolerance = 0.00001f;

}  // namespace

// Starts with two segments and today's trading day, so the trade times hold a day before
// SetTradeDate is first called.
CStkMarket::CStkMarket(CStkData& store) : m_store(store), m_financeLoader(*this)
{
    m_tradeTime.nSegments = 2;
    m_tradeTime.tDayStart = MakeTradeDayTime(Time32Now(), nullptr, kNoZoneShift);
}

CStkMarket::~CStkMarket()
{
    ReleaseEntrusts(true);
}

// The outputs are written only when the block exists; on false the caller's terms are unchanged.
bool CStkMarket::GetCategoryTerms(int categoryKey, tagSTK_CATEGORY& terms) const
{
    const CStkBlock* block = m_pType ? m_pType->GetBlock(categoryKey) : nullptr;
    if (!block) return false;
    terms.nKind = block->m_nIndexKind;
    terms.nUnit = block->m_nIndexUnit;
    terms.nDecimals = block->m_nIndexDecimals;
    return true;
}

std::vector<std::shared_ptr<CStk>> CStkMarket::GetCustomIndexMembers(const CStk& stk) const
{
    for (int i = 0; i < m_store.GetCustomIndexCount(); ++i) {
        const CCustomIndexBase* index = m_store.GetCustomIndex(i);
        // Matched by object address, not by code, so a different object with the same key finds no
        // members.
        if (index->m_pStk.get() == &stk) return index->GetMembers();
    }
    return {};
}

std::unique_ptr<CStkHisData> CStkMarket::LoadStoredHisData(const std::shared_ptr<CStk>& stk, int kind, int count)
{
    // The link is read once into a local, so the null test and the call use the same pointer even
    // if another thread replaces the link in between. The forwarding methods below do the same.
    CStkHisLink* link = GetStkHisLink();
    return link ? link->LoadStoredHisData(stk, kind, count) : nullptr;
}

std::unique_ptr<CStkHisData> CStkMarket::BuildTickBars(const std::shared_ptr<CStk>& stk, int kind, int seconds)
{
    CStkHisLink* link = GetStkHisLink();
    return link ? link->BuildTickBars(stk, kind, seconds) : nullptr;
}

bool CStkMarket::QueryStoredRange(const std::shared_ptr<CStk>& stk, int kind, time32_t& first, time32_t& last)
{
    CStkHisLink* link = GetStkHisLink();
    // Without a link the result is false and neither time is written.
    return link && link->QueryStoredRange(stk, kind, first, last);
}

std::vector<std::pair<int, int>> CStkMarket::FixMinuteBarTimes(const std::shared_ptr<CStk>& stk, CStkHisData& bars)
{
    CStkHisLink* link = GetStkHisLink();
    return link ? link->FixMinuteBarTimes(stk, bars) : std::vector<std::pair<int, int>>();
}

bool CStkMarket::SaveStoredHisData(const std::shared_ptr<CStk>& stk, const CStkHisData& bars)
{
    CStkHisLink* link = GetStkHisLink();
    return link && link->SaveStoredHisData(stk, bars);
}

std::vector<StkTickPrice> CStkMarket::LoadDayTickPrices(const std::shared_ptr<CStk>& stk)
{
    CStkHisLink* link = GetStkHisLink();
    return link ? link->LoadDayTickPrices(stk) : std::vector<StkTickPrice>();
}

int CStkMarket::FillAuxDailySeries(const std::shared_ptr<CStk>& stk, const CStkHisData& dayBars)
{
    CStkHisLink* link = GetStkHisLink();
    return link ? link->FillAuxDailySeries(stk, dayBars) : 0;
}

std::shared_ptr<CEntrust> CStkMarket::CreateEntrust()
{
    CStkHisLink* link = GetStkHisLink();
    return link ? link->CreateEntrust(static_cast<int>(kEntrustRecordBytes), kEntrustInitialBytes) : nullptr;
}

bool CStkMarket::ResetEntrust(CEntrust& entrust)
{
    CStkHisLink* link = GetStkHisLink();
    return link && link->ResetEntrust(entrust);
}

void CStkMarket::ResetMarketEntrust()
{
    // The book is emptied in place rather than replaced, so holders of the shared pointer keep
    // seeing the market's current book.
    if (m_pEntrust) ResetEntrust(*m_pEntrust);
    if (m_pEntrustRecord) std::memset(m_pEntrustRecord.get(), 0, kEntrustRecordBytes);
}

bool CStkMarket::IsTaviFormat() const
{
    return m_pConfig && m_pConfig->m_classify == kTaviFeedFormat;
}

bool CStkMarket::IsExcludedCode(const std::string& code) const
{
    for (const std::string& mask : m_excludedMasks)
        if (MatchTypeMask(mask, code)) return true;
    return false;
}

std::string CStkMarket::GetCfgString(int key) const
{
    // A lookup with find leaves the table unchanged for an unknown key, which then reads as an
    // empty string.
    const auto found = m_codeTable.find(key);
    return found == m_codeTable.end() ? std::string() : found->second;
}

void CStkMarket::SetCfgString(int key, const std::string& value)
{
    m_codeTable[key] = value;
}

bool CStkMarket::SetTradeDate(time32_t t)
{
    std::tm tm{};
    // Tested before anything is changed: a time that can't be converted leaves the current trading
    // date as it was.
    if (!LocalTime32(t, &tm)) return false;
    m_tradeTime.tDayStart = MakeTradeDayTime(t, &m_tradeTime, kNoZoneShift);
    // Must follow the new day start, from which the segment times are calculated.
    UpdateTradeTime(false);
    return true;
}

void CStkMarket::UpdateTradeTime(bool otherDay)
{
    if (otherDay) {
        m_tradeTime.tOtherDayStart = m_store.GetStartTime();
        CalcTradeTimes(m_tradeTime, m_tradeTime.tOtherDayStart, TRUE, 0);
    } else {
        CalcTradeTimes(m_tradeTime, m_tradeTime.tDayStart, FALSE, 0);
    }
}

bool CStkMarket::IsBeforeDayClose() const
{
    // The global qualifier is needed because the member of the same name hides the free function.
    return ::IsBeforeDayClose(m_tradeTime, Time32Now());
}

int CStkMarket::GetCurrentTradeMinute() const
{
    return ::GetCurrentTradeMinute(m_tradeTime);
}

void CStkMarket::PurgeUnusedTradeDays()
{
    if (!m_pConfig || !m_pConfig->m_static) return;
    // Session id and trading date of each session a security still holds, the same pair that keys
    // the cached days. They are gathered before the cache lock is taken, which keeps the locked
    // part to the erasing.
    std::set<std::pair<BYTE, int>> used;
    for (const StkHandle& stk : m_stks)
        if (const std::shared_ptr<CTradeSession> session = stk->GetTradeSession())
            used.emplace(session->m_id, session->m_tradeDate);
    std::lock_guard guard(GetTradeDayCacheLock());
    for (auto it = m_pConfig->m_tradeDays.begin(); it != m_pConfig->m_tradeDays.end();) {
        if (used.count(it->first)) {
            ++it;
            continue;
        }
        // erase returns the next entry, so the loop advances only in the branch that keeps one.
        it = m_pConfig->m_tradeDays.erase(it);
        m_bFilesChanged = true;
    }
}

void CStkMarket::PurgeOldTradeDays(int yyyymmdd)
{
    if (!m_pConfig) return;
    const time32_t day = MakeTime(yyyymmdd, 0);
    std::lock_guard guard(GetTradeDayCacheLock());
    for (auto it = m_pConfig->m_tradeDays.begin(); it != m_pConfig->m_tradeDays.end();) {
        // Seen from the 10th, the 5th lies exactly 120 hours back and stays, while the 4th goes.
        // Days later than the given one give a negative difference and stay too.
        if (day - MakeTime(it->first.second, 0) <= kOldTradeDayLimit) {
            ++it;
            continue;
        }
        it = m_pConfig->m_tradeDays.erase(it);
        m_bFilesChanged = true;
    }
}

int CStkMarket::ExportNameTable(const std::string& path) const
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return 0;
    std::string text = "ZV Name Table\r\n" + m_strCode + "\r\n";
    int lines = 0;
    for (int b = 0; m_pType && b < m_pType->GetBlockCount(); ++b) {
        // A security listed in several blocks is written once for each. The two heading lines are
        // not part of the returned count.
        for (const StkHandle& stk : m_pType->GetBlock(b)->GetStks()) {
            text += stk->GetCode() + "\t" + stk->GetName() + "\r\n";
            ++lines;
        }
    }
    const std::string bytes = Utf8ToCp950(text);
    try {
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
    } catch (const CFileException&) {
        // Abort closes the file without throwing again. The result is 0 even if part of the text
        // was already written.
        file.Abort();
        return 0;
    }
    return lines;
}

bool CStkMarket::IsCustom() const
{
    // A market without a configuration counts as custom.
    return !m_pConfig || m_pConfig->m_custom != 0;
}

bool CStkMarket::AcceptsCode(std::string_view code) const
{
    // A code ends up in file names and in the driver's key fields.
    const auto plain = [](char c) { return static_cast<unsigned char>(c) > ' ' && c != '\x7f'; };
    // The length limit applies to the code page 950 form, not to the UTF-8 bytes. The unsigned
    // cast above matters for non-ASCII codes, whose bytes could otherwise compare as negative and
    // be refused.
    return !code.empty() && Cp950Length(code) <= static_cast<size_t>(m_nMaxCodeLength)
           && std::all_of(code.begin(), code.end(), plain) && code.find("..") == std::string_view::npos;
}

// Counts each block's securities by price change and stores the block's figures even when report
// is null. The report receives the counts of the block at index 1 alone, or zeros when there is no
// such block.
void CStkMarket::CalcMarketStats(tagSTK_REPORT* report)
{
    // Rises, limit-up rises, unchanged, untraded, falls, limit-down falls of the second block.
    int totals[6] = {};
    for (int b = 0; m_pType && b < m_pType->GetBlockCount(); ++b) {
        CStkBlock* block = m_pType->GetBlock(b);
        int counts[6] = {};
        for (const StkHandle& stk : block->GetStks()) {
            // A copy, so that the comparisons for one security all use the same set of values.
            const tagSTK_REPORT r = stk->CopyReport();
            if (r.fChange > kChangeTolerance) {
                ++counts[0];
                // Limit-up rises are also in the count of rises. The first test skips securities
                // without a limit price; with a limit of 110, a last price of 109.9995 still
                // counts as at the limit.
                if (r.fLimitUp >= kLimitTolerance && r.fLast > r.fLimitUp - kLimitTolerance) ++counts[1];
            } else if (r.fChange < -kChangeTolerance) {
                ++counts[4];
                // A last price of zero is not taken for limit-down, although it lies below any
                // positive limit.
                if (r.fLast >= kLimitTolerance && r.fLast < r.fLimitDown + kLimitTolerance) ++counts[5];
            } else {
                // Without a change, a last price above zero means unchanged and none means
                // untraded.
                ++counts[r.fLast > FLT_MIN ? 2 : 3];
            }
        }
        CStkBlock::Stats& stats = block->GetStats();
        stats.wRise = static_cast<WORD>(counts[0]);
        stats.wFall = static_cast<WORD>(counts[4]);
        stats.wUnchanged = static_cast<WORD>(counts[2]);
        stats.wUntraded = static_cast<WORD>(counts[3]);
        if (b == 1) std::copy(counts, counts + 6, totals);
    }
    if (!report) return;
    // With either side empty, the difference and ratio already in the report stay. Sums of 300 bid
    // and 100 ask give a difference of 200 and a ratio of 50.
    if (report->fBidVolumeSum > FLT_MIN && report->fAskVolumeSum > FLT_MIN) {
        const float sum = report->fBidVolumeSum + report->fAskVolumeSum;
        report->fBidAskDiff = report->fBidVolumeSum - report->fAskVolumeSum;
        report->fBidAskRatio = sum > FLT_MIN ? report->fBidAskDiff / sum * 100 : 0;
    }
    // In this report the volume slots carry counts: rises, limit-up rises and unchanged on the buy
    // side, falls, limit-down falls and untraded on the sell side.
    report->fBuyVolume[0] = static_cast<float>(totals[0]);
    report->fBuyVolume[1] = static_cast<float>(totals[1]);
    report->fBuyVolume[2] = static_cast<float>(totals[2]);
    report->fSellVolume[0] = static_cast<float>(totals[4]);
    report->fSellVolume[1] = static_cast<float>(totals[5]);
    report->fSellVolume[2] = static_cast<float>(totals[3]);
}

void CStkMarket::InitEntrusts()
{
    // Safe to repeat: an existing book or record is kept. Without a link the book stays null, and
    // a later call tries again.
    if (!m_pEntrust) m_pEntrust = CreateEntrust();
    if (!m_pEntrustRecord) m_pEntrustRecord = std::make_unique<BYTE[]>(kEntrustRecordBytes);
}

void CStkMarket::ReleaseEntrusts(bool freeRecord)
{
    // Gives up only the market's share; the book lives on while another holder has it.
    m_pEntrust.reset();
    if (freeRecord) m_pEntrustRecord.reset();
}

std::string CStkMarket::GetFilePath(const std::string& name) const
{
    // No separator is added after the data folder, so that path has to end with one.
    return m_store.GetDataFolder() + m_strCode + "\\" + name;
}

void CStkMarket::RaiseLatestQuoteTime(time32_t t)
{
    // The time only moves forward. The store is told the market's latest time even when t is
    // older.
    if (t > m_nLatestQuoteTime) m_nLatestQuoteTime = t;
    m_store.RaiseLatestQuoteTime(m_nLatestQuoteTime);
}

void CStkMarket::OpenTickStore()
{
    if (CStkHisLink* link = GetStkHisLink()) link->OpenTickStore(*this);
}
