#include "app/FncDataLink.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkInfo.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "Wfl/FncRunner.h"
#include "Wfl/PredVol.h"
#include "Wfl/PublishedValues.h"
#include "Wfl/TwoSeriesKernel.h"
#include "history/Entrust.h"
#include "history/HisBarOptions.h"
#include "history/HisDataBuf.h"
#include "history/MarketStorage.h"
#include "history/StkStreamDecode.h"
#include "history/TableSchemas.h"
#include "history/TickStore.h"
#include "options/SettlementDays.h"
#include "platform/sys/SyncApi.h"
#include "quotedriver/STKDRV.h"
#include "storage/ChangeStamp.h"
#include "storage/TSStorage.h"

namespace {

constexpr int kOrderStatKind = 7;
constexpr int kSeasonPeriod = 15;
constexpr int kSeasonLength = -1;       // multi-day bars by quarters
constexpr int kStoreMin1Kind = 2;       // the engine names one-minute history by its store kind
constexpr int kDriverMin1Request = 10;
constexpr int kMorningSeconds = 7 * 3600;
constexpr int kEveningSeconds = 18 * 3600;

std::unique_ptr<CFncDataLink>& Installed()
{
    static std::unique_ptr<CFncDataLink> link;
    return link;
}

// A stored range of the history store as the engine compares it.
bool RangeOf(ULONGLONG last, ULONGLONG stamp, tagSTORED_RANGE& key)
{
    key.dwWord[0] = static_cast<std::uint32_t>(last);
    key.dwWord[1] = static_cast<std::uint32_t>(last >> 32);
    key.dwWord[2] = static_cast<std::uint32_t>(stamp);
    key.dwWord[3] = static_cast<std::uint32_t>(stamp >> 32);
    return last != 0 || stamp != 0;
}

bool StoredRange(const CStk& stk, int kind, tagSTORED_RANGE& key)
{
    ULONGLONG last = 0;
    ULONGLONG stamp = 0;
    QueryStkStorageOfStk(stk, kind, &last, &stamp);
    return RangeOf(last, stamp, key);
}

// The calendar date (yyyymmdd) of a stored record key: the wall clock as microseconds.
int DateOfStoredKey(ULONGLONG key)
{
    if (key < stg::kEpochStamp)
        return 0;
    const auto wall = std::chrono::seconds(static_cast<long long>((key - stg::kEpochStamp) / stg::kMicrosecondsPerSecond));
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(wall))};
    return static_cast<int>(day.year()) * 10000 + static_cast<int>(static_cast<unsigned>(day.month())) * 100
           + static_cast<int>(static_cast<unsigned>(day.day()));
}

bool DecodeTable(const CStk& stk, int kind, int limit, std::unique_ptr<CHisDataBuf>& buffer)
{
    CStkMarket* market = GetStkMarketOf(stk);
    return market != nullptr && DecodeStkStream(market, stk.GetCode(), kind, buffer, limit, nullptr) > 0;
}

void CopyStats(const BYTE* records, int count, std::vector<tagORDER_STAT>& out)
{
    out.resize(static_cast<size_t>(std::max(count, 0)));
    if (count > 0)
        std::memcpy(out.data(), records, out.size() * sizeof(tagORDER_STAT));
}

int ClockOf(time32_t t)
{
    std::tm tm{};
    return LocalTime32(t, &tm) ? tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec : 0;
}

}  // namespace

static_assert(sizeof(tagORDER_STAT) == sizeof(tagENTRUST));

CFncDataLink::CFncDataLink(CStkData& store) : m_store(store), m_driver(store) {}

CFncDataLink& CFncDataLink::Install(CStkData& store, const CFormulaLookup* formulas)
{
    Uninstall();
    Installed() = std::make_unique<CFncDataLink>(store);
    CFncDataLink& link = *Installed();
    link.m_driver.Start();
    SetFormulaUiThread(GetCurrentThreadId());
    SetOpenMinutesService([](CStk& stk, int date, int time, int period) { return stk.GetBarMinutes(date, time, period); });
    CFncRunner::SetDefaultServices(&link, formulas);
    SetVolumePredictor(&PredictVolumeShare);
    SetHisSavedHook(&DropVolumeProfile);
    return link;
}

void CFncDataLink::Uninstall()
{
    if (Installed() == nullptr)
        return;
    CFncRunner::SetDefaultServices(nullptr, nullptr);
    SetOpenMinutesService(nullptr);
    SetVolumePredictor(nullptr);
    SetHisSavedHook({});
    Installed().reset();
}

CFncDataLink* CFncDataLink::GetInstalled()
{
    return Installed().get();
}

void CFncDataLink::SetSettings(const tagFNC_SETTINGS& settings)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_settings = settings;
}

tagFNC_SETTINGS CFncDataLink::GetSettings()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_settings;
}

// --- the market data store -----------------------------------------------------------------

std::shared_ptr<CStk> CFncDataLink::FindStk(const std::string& label, bool allowId)
{
    return m_store.FindStk(label, allowId);
}

std::shared_ptr<CStk> CFncDataLink::FindStkById(const std::string& id)
{
    return m_store.FindStkById(id);
}

std::string CFncDataLink::GetMarketName(const std::shared_ptr<CStk>& stk)
{
    const CStkMarket* market = m_store.GetMarket(stk->GetMarketIndex());
    return market != nullptr ? market->GetName() : std::string();
}

std::shared_ptr<CStk> CFncDataLink::FindStkByName(const std::string& name)
{
    return m_store.FindStkByName(name, nullptr);
}

bool CFncDataLink::GetBlockStocks(const std::string& block, std::vector<std::shared_ptr<CStk>>& members)
{
    const CStkBlock* found = m_store.FindBlockByName(block);
    if (found == nullptr)
        return false;
    members = found->GetStks();
    return true;
}

std::vector<std::string> CFncDataLink::GetBlocksOf(const std::shared_ptr<CStk>& stk)
{
    std::vector<std::string> names;
    for (int t = m_store.GetFirstCategoryTypeIndex(); t < m_store.GetTypeCount(); ++t) {
        const CStkType* type = m_store.GetType(t);
        for (int b = 0; type != nullptr && b < type->GetBlockCount(); ++b) {
            const CStkBlock* block = type->GetBlock(b);
            if (block != nullptr && block->FindStk(stk) >= 0)
                names.push_back(block->GetName());
        }
    }
    return names;
}

// --- period building and the history and tick stores ---------------------------------------

std::unique_ptr<CStkHisData> CFncDataLink::GetPeriodData(const std::shared_ptr<CStk>& stk, int period, int splitFlags,
                                                         time32_t endTime, int count)
{
    const bool season = period == kSeasonPeriod;
    const int mode = (splitFlags & 1) != 0 ? 1 : 0;
    return stk->GetPeriodData(season ? PERIOD_MULTI_DAY : period, count, mode, endTime, 0, false, false, false,
                              season ? kSeasonLength : 0);
}

time32_t CFncDataLink::GetLatestTickTime(const std::shared_ptr<CStk>& stk)
{
    const CStkMarket* market = GetStkMarketOf(*stk);
    const std::shared_ptr<CTickStore> ticks = market != nullptr ? market->GetTickStore() : nullptr;
    return ticks != nullptr ? ticks->GetLastTickTime(stk) : 0;
}

// A session over midnight has bars after 18:00 and before 07:00; an evening session only the
// former.
tagMINUTE_SESSION CFncDataLink::ExamineMinuteSession(const std::shared_ptr<CStk>& stk, int kind, int groups)
{
    tagMINUTE_SESSION how;
    const std::unique_ptr<CStkHisData> bars = stk->LoadHisData(kind, groups);
    bool evening = false;
    bool morning = false;
    for (int i = 0; bars != nullptr && i < bars->GetCount(); ++i) {
        const int clock = ClockOf((*bars)[i].time);
        evening = evening || clock >= kEveningSeconds;
        if (clock > 0 && clock < kMorningSeconds) {
            morning = true;
            how.nCloseSeconds = std::max(how.nCloseSeconds, clock);
        }
    }
    how.bCrossesMidnight = evening && morning;
    how.bStartsInEvening = evening && !morning;
    if (!how.bCrossesMidnight)
        how.nCloseSeconds = 0;
    return how;
}

bool CFncDataLink::QueryOrderStatRange(const std::shared_ptr<CStk>& stk, tagSTORED_RANGE& key)
{
    return StoredRange(*stk, kOrderStatKind, key);
}

bool CFncDataLink::LoadOrderStats(const std::shared_ptr<CStk>& stk, int limit, std::vector<tagORDER_STAT>& out)
{
    std::unique_ptr<CHisDataBuf> buffer;
    if (!DecodeTable(*stk, kOrderStatKind, limit, buffer) || buffer->GetRecordSize() != static_cast<int>(sizeof(tagORDER_STAT)))
        return false;
    CopyStats(buffer->GetData(), buffer->GetCount(), out);
    return !out.empty();
}

bool CFncDataLink::GetLiveOrderStats(const std::shared_ptr<CStk>& stk, std::vector<tagORDER_STAT>& out)
{
    std::shared_ptr<CEntrust> book = stk->GetEntrustObject();
    const CStkMarket* market = GetStkMarketOf(*stk);
    if ((book == nullptr || book->GetCount() == 0) && market != nullptr && market->GetIndexStk() == stk)
        book = market->GetMarketEntrust();
    if (book == nullptr || book->GetRecords() == nullptr)
        return false;
    CopyStats(book->GetRecords(), book->GetCount(), out);
    return !out.empty();
}

bool CFncDataLink::QueryTableRange(const std::shared_ptr<CStk>& stk, int kind, tagSTORED_RANGE& key)
{
    return StoredRange(*stk, kind, key);
}

bool CFncDataLink::LoadTableRecords(const std::shared_ptr<CStk>& stk, int kind, CHisDataBuf& out)
{
    std::unique_ptr<CHisDataBuf> buffer;
    if (!DecodeTable(*stk, kind, 0, buffer))
        return false;
    out.Copy(*buffer);
    return out.GetCount() > 0;
}

bool CFncDataLink::GetTableSchema(const std::string& name, tagTABLE_SCHEMA& schema)
{
    const auto found = g_TableSchemas.find(name);
    if (found == g_TableSchemas.end())
        return false;
    schema = found->second;
    return true;
}

bool CFncDataLink::HasMarket(const std::string& market)
{
    return MarketOf(market) != nullptr;
}

CStkMarket* CFncDataLink::MarketOf(const std::string& market) const
{
    return market.empty() ? nullptr : m_store.FindMarket(market);
}

bool CFncDataLink::QueryStoredTable(const std::string& market, const std::string& key, int kind,
                                    tagSTORED_RANGE& range)
{
    ULONGLONG last = 0;
    ULONGLONG stamp = 0;
    QueryStkStorage(MarketOf(market), key, kind, &last, &stamp);
    return RangeOf(last, stamp, range);
}

bool CFncDataLink::LoadStoredTable(const std::string& market, const std::string& key, int kind, int limit,
                                   CHisDataBuf& out, std::vector<stg::struRECFLD>* fields)
{
    std::unique_ptr<CHisDataBuf> buffer;
    if (DecodeStkStream(MarketOf(market), key, kind, buffer, limit, fields) <= 0)
        return false;
    out.Copy(*buffer);
    return out.GetCount() > 0;
}

int CFncDataLink::GetKeyPeriod(const std::string& market, const std::string& key, int kind)
{
    const std::shared_ptr<stg::CStorage> table = GetMarketStorage(MarketOf(market), kind);
    auto* series = dynamic_cast<stg::CTSStorage*>(table.get());
    return series != nullptr ? series->GetKeyPeriod(key) : 0;
}

int CFncDataLink::GetNewestStoredDate(const std::string& market, const std::string& key, int kind)
{
    ULONGLONG last = 0;
    ULONGLONG stamp = 0;
    QueryStkStorage(MarketOf(market), key, kind, &last, &stamp);
    return DateOfStoredKey(last);
}

// --- the driver link ---------------------------------------------------------------------------

void CFncDataLink::RequestStkData(const std::shared_ptr<CStk>& stk, int kind, int)
{
    m_driver.Request(CFncDriverQueue::Kind::Data, stk->GetStkLabel(), kind == kStoreMin1Kind ? kDriverMin1Request : kind);
}

void CFncDataLink::RequestStkQuote(const std::shared_ptr<CStk>& stk)
{
    m_driver.Request(CFncDriverQueue::Kind::Quote, stk->GetStkLabel(), 0);
}

void CFncDataLink::SendStkRequest(const std::shared_ptr<CStk>& stk)
{
    m_driver.Request(CFncDriverQueue::Kind::Realtime, stk->GetStkLabel(), 0);
}

void CFncDataLink::RequestMktExtHist(const std::shared_ptr<CStk>& stk, int code)
{
    m_driver.Request(CFncDriverQueue::Kind::ExtHistory, stk->GetStkLabel(), code);
}

void CFncDataLink::RequestMarketExtHist(const std::string& market, const std::string& key, int code,
                                        const std::shared_ptr<CStk>& current)
{
    m_driver.RequestMarket(market, key, code, current != nullptr ? current->GetStkLabel() : std::string());
}

bool CFncDataLink::IsReceiving()
{
    return GetStkDrv().m_bReceiving != 0;
}

bool CFncDataLink::IsReplaying()
{
    return m_store.GetRecallState().Get().bReplay;
}

// No chart view exists in this program yet.
bool CFncDataLink::IsShownInChart(const std::shared_ptr<CStk>&)
{
    return false;
}

std::vector<time32_t> CFncDataLink::GetSettlementDays(const std::shared_ptr<CStk>& stk)
{
    return BuildSettlementDays(*stk);
}
