/*
 * Passes the data model's requests on to the history functions and stores, turning missing pieces
 * into neutral answers: null, false, 0, an empty list or no action. Requests about a security's
 * ticks go through TickStoreOf to the tick store held by its market, while those for a whole
 * market ask that market directly. The shared state is the tick writer, which is stopped around
 * deletions, and the process-wide purge thread and close-of-day entry, which are set at start and
 * taken away at the end.
 */
#include "history/HisStoreLink.h"

#include <algorithm>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/ViewDay.h"
#include "history/HisBarStore.h"
#include "history/HisStoreStartup.h"
#include "history/MarketDayClose.h"
#include "history/MarketStorage.h"
#include "history/RecallTicks.h"
#include "history/StkExtData.h"
#include "history/StoragePurgeThread.h"
#include "history/StkTickData.h"
#include "history/TickBars.h"
#include "history/TickStore.h"
#include "history/TickWriter.h"
#include "history/TradingDays.h"

std::unique_ptr<CStkHisData> CHisStoreLink::LoadStoredHisData(const StkHandle& stk, int kind, int count)
{
    // The leading :: is needed: the member hides the free function of the same name, and without
    // it the method would call itself.
    return stk ? ::LoadStoredHisData(stk, kind, count) : nullptr;
}

std::vector<StkTickPrice> CHisStoreLink::LoadDayTickPrices(const StkHandle& stk)
{
    CTickStore* store = stk ? TickStoreOf(*stk) : nullptr;
    if (!store) return {};
    CStkTickData ticks(0);
    int incremental = 0;
    store->LoadTicks(stk, ticks, incremental, 0);
    std::vector<StkTickPrice> prices;
    prices.reserve(ticks.GetCount());
    for (int i = 0; i < ticks.GetCount(); ++i) {
        const time32_t time = ticks[i].time;  // copies: the packed fields cannot be bound
        const float price = ticks[i].fPrice;
        prices.emplace_back(time, price);
    }
    return prices;
}

int CHisStoreLink::FillAuxDailySeries(const StkHandle& stk, const CStkHisData& dayBars)
{
    return stk ? LoadExtDataForBars(*stk, dayBars) : 0;
}

bool CHisStoreLink::SaveStoredHisData(const StkHandle& stk, const CStkHisData& bars)
{
    // The kind comes from the bars themselves, and a save that writes nothing counts as false.
    return stk && SaveStkHisData(*stk, bars.GetKind(), bars) > 0;
}

std::unique_ptr<CStkHisData> CHisStoreLink::BuildTickBars(const StkHandle& stk, int kind, int seconds)
{
    if (!stk) return nullptr;
    CStkTickData ticks(0);
    // A recalled day is the other day of the trading hours, with the recalled quote.
    const bool recall = GetViewDay().bRecall;
    // The flag is read once and given to both calls, so loading and conversion agree on the day
    // even if the view day changes in between.
    LoadStkTicks(stk, ticks, recall);
    std::unique_ptr<CStkHisData> bars = TicksToHisData(*stk, &ticks, kind, recall, nullptr, false, seconds);
    // Empty bars become null, so callers have one case to test. The move is required, because the
    // conditional would otherwise try to copy a unique_ptr.
    return bars && !bars->IsEmpty() ? std::move(bars) : nullptr;
}

std::vector<std::pair<int, int>> CHisStoreLink::FixMinuteBarTimes(const StkHandle& stk, CStkHisData& bars)
{
    if (!stk || (bars.GetKind() != PERIOD_MIN1 && bars.GetKind() != PERIOD_MIN5)) return {};
    // One entry per bar. The max matters because a negative count cast to size_t would ask for an
    // enormous list.
    TradingDayList days(static_cast<size_t>(std::max(bars.GetCount(), 0)));
    AssignTradingDays(*stk, &bars, days);
    return days;
}

void CHisStoreLink::OpenTickStore(CStkMarket& market)
{
    auto store = std::make_shared<CTickStore>(market, m_writer);
    // The market gets the store before Open runs, so anything that asks the market for it during
    // the opening finds this one.
    market.SetTickStore(store);
    store->Open();
}

void CHisStoreLink::DropStkTicks(const StkHandle& stk)
{
    CTickStore* store = stk ? TickStoreOf(*stk) : nullptr;
    if (!store) return;
    // The writer may be between reading and writing this security's ticks.
    const bool running = !m_writer.IsStopped();
    m_writer.Stop();
    store->DeleteStkTicks(stk);
    // A writer that the caller had already stopped stays stopped.
    if (running) m_writer.Start();
}

bool CHisStoreLink::AppendTick(const StkHandle& stk, const stg::struTICK& tick)
{
    CTickStore* store = stk ? TickStoreOf(*stk) : nullptr;
    return store && store->AppendTick(stk, tick);
}

bool CHisStoreLink::OpenGlobalTables(CStkData& store)
{
    return OpenGlobalHisTables(store);
}

void CHisStoreLink::StartPurgeThread(CStkData& store)
{
    SetPurgeThread(std::make_shared<CStoragePurgeThread>(store.GetInstallFolder() + "\\System\\" + kOptionListFile));
}

void CHisStoreLink::StopPurgeThread()
{
    // The local shared_ptr keeps the object alive through Stop, even if the global pointer is
    // replaced meanwhile. Stop comes before the pointer is cleared, so the thread is told to end
    // while it can still be reached.
    if (const std::shared_ptr<CStoragePurgeThread> purge = GetPurgeThread())
        purge->Stop();
    SetPurgeThread(nullptr);
}

bool CHisStoreLink::OpenAllHisFiles(CStkData& store, const std::string& lastBuild)
{
    if (!OpenAllMarketStorages(store, lastBuild))
        return false;
    // Installed after the storages are open, so a failed start leaves no entry behind. The lambda
    // captures nothing and so does not depend on this link's lifetime.
    SetCloseOfDayEntry([](CStkMarket& market, time32_t tradeDate, const tagCLOSE_SAVE& save) {
        return CloseMarketDay(market, tradeDate, save) > 0;
    });
    // A market whose security files did not load has no tick store yet.
    for (int i = 0; i < store.GetMarketArraySize(); ++i)
        if (CStkMarket* market = store.GetMarket(i); !market->GetTickStore())
            OpenTickStore(*market);
    return true;
}

void CHisStoreLink::CloseAllHisFiles(CStkData& store)
{
    // Removed first, so that no new close of day is started through the entry while the files are
    // being closed.
    SetCloseOfDayEntry({});
    ::CloseAllHisFiles(store);
}

void CHisStoreLink::ResetMarketsRealtime(CStkData& store, int which)
{
    // Just the value 1 sets the flag; any other value of which passes false.
    CloseAllRecallFiles(store, which == 1);
}

void CHisStoreLink::OpenRecallFiles(CStkData& store, int day)
{
    OpenAllRecallFiles(store, day);
}

void CHisStoreLink::StopTickWriter()
{
    m_writer.Stop();
}

void CHisStoreLink::StartTickWriter()
{
    m_writer.Start();
}

void CHisStoreLink::ShutdownTickWriter()
{
    m_writer.Shutdown();
}

void CHisStoreLink::MoveTickStoreDate(CStkMarket& market, int tradeDate)
{
    // A market without a tick store is skipped silently, here and in the two methods below.
    if (const std::shared_ptr<CTickStore>& store = market.GetTickStore())
        store->OpenDay(tradeDate);
}

void CHisStoreLink::ClearStkTicks(CStkMarket& market, const StkArray& stks)
{
    if (const std::shared_ptr<CTickStore>& store = market.GetTickStore())
        store->ClearStks(stks);
}

void CHisStoreLink::ResetTickStore(CStkMarket& market)
{
    if (const std::shared_ptr<CTickStore>& store = market.GetTickStore())
        store->ResetAll();
}

CTickStore* CHisStoreLink::TickStoreOf(const CStk& stk)
{
    CStkMarket* market = GetStkMarketOf(stk);
    // The market keeps ownership, so the pointer is for immediate use and must not be stored.
    return market ? market->GetTickStore().get() : nullptr;
}
