#include "quotedriver/StkDrvList.h"

#include <cstdlib>

#include "BaseObject/FinanceData.h"
#include "BaseObject/FinanceLoader.h"
#include "BaseObject/MktCfgV6.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/TradeSession.h"
#include "foundation/DebugOutput.h"
#include "foundation/MyCriticalSection.h"
#include "history/StoragePurgeThread.h"
#include "history/TickStore.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverProtocol.h"
#include "BaseObject/PriceToFraction.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvShared.h"
#include "quotedriver/StkDrvV6Host.h"

namespace {

constexpr const char* kOptionMarket = "OP";
// The option market's history file kinds purged after its contracts changed, in this order.
constexpr int kOptionPurgeKinds[] = {4, 3, 2, 7};

int ClassNumber(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

bool SetField(float& field, float value)
{
    if (field == value) return false;
    field = value;
    return true;
}

// Whether the record names a class other than the security's: by number for a class entry
// filed under its id, else by its commodity code.
bool IsOtherClass(const CStk& stk, const std::string& classText)
{
    const CMktBlockCfg* entry = stk.GetClassEntry();
    if (!entry) return true;
    if (entry->m_commo.empty()) return entry->m_id != ClassNumber(classText);
    return entry->m_commo != classText;
}

void RaiseTradeDate(CStkMarket& market, time32_t day)
{
    if (day > market.GetTradeDate()) market.SetTradeDate(day);
}

}  // namespace

// One record as read from the packet.
struct CStkDrvList::Record {
    tagV6_STK_INFO info;
    std::string market;
    std::string classText;
    std::string name;
    std::string code;
    time32_t tradeDay = 0;
    bool tavi = false;
};

void CStkDrvList::MarketEntry::Announce(const StkHandle& stk)
{
    if (seen.insert(stk.get()).second) stks.push_back(stk);
}

void CStkDrvList::Apply(const BYTE* data, int count)
{
    for (int i = 0; i < count; ++i)
        ApplyRecord(ReadWire<tagV6_STK_INFO>(data + static_cast<std::size_t>(i) * sizeof(tagV6_STK_INFO)));
    FinishMarkets();
    FinishStore();
}

void CStkDrvList::ApplyRecord(const tagV6_STK_INFO& info)
{
    if (info.nTradeDate == 0) return;
    if (!IsDriverDate(info.nTradeDate)) {
        OutputDebugLine("security list: a record of trade date " + std::to_string(info.nTradeDate) + " is skipped");
        return;
    }
    Record r{info, ReadCp950Field(info.szMarket), ReadCp950Field(info.szClass), ReadCp950Field(info.szName),
             ReadCp950Field(info.szCode)};
    MarketEntry& entry = m_entries[r.market];
    if (entry.stks.empty()) entry.bSessionChanged = entry.bAdded = false;
    CStkMarket* market = r.market.size() == kMarketCodeLength ? m_store.FindMarket(r.market) : nullptr;
    if (!market || !market->GetConfig() || r.code.empty()) return;
    entry.pMarket = market;
    r.tradeDay = MakeTime(info.nTradeDate, 0);
    r.tavi = market->IsTaviFormat();

    bool added = false;
    bool changed = false;
    StkHandle stk = m_store.FindStkInMarket(r.code, market);
    if (!stk) {
        stk = CreateStk(*market, entry, r);
        if (!stk) return;
        added = true;
    } else {
        changed = UpdateIdentity(stk, r);
    }
    if (const auto& binding = stk->GetClassBinding()) entry.classes.insert(*binding);
    const bool staticMarket = market->GetConfig()->m_static != 0;
    if (!staticMarket) changed = UpdateSession(stk, *market, entry, r) || changed;
    // A market of static sessions begins its new trading day with the first record of the day.
    if (staticMarket && r.tradeDay > market->GetTradeDate()) {
        market->ResetTradingDay();
        RaiseTradeDate(*market, r.tradeDay);
    }
    if (UpdateTradeDay(*stk, staticMarket, r)) {
        if (staticMarket) RaiseTradeDate(*market, r.tradeDay);
        changed = true;
    }
    stk->SetPriceScale(r.tavi && (info.nFlags & V6_INFO_FORMAT) ? info.nFormat : kPriceFormatCallerDecimals);
    changed = UpdatePrices(*stk, r) || changed;
    if (changed) market->SetFilesChanged();
    if (changed || added) entry.Announce(stk);
    if (added) m_addedLabels.push_back(stk->GetStkLabel());
}

StkHandle CStkDrvList::CreateStk(CStkMarket& market, MarketEntry& entry, const Record& r)
{
    const std::string classText = r.tavi ? market.GetCfgString(ClassNumber(r.classText)) : r.classText;
    StkHandle stk = AddListedStk(m_store, market, r.code, r.name, classText);
    if (!stk) return nullptr;
    if (r.tavi) stk->GetTradeSession(r.info.nTradeDate, r.info.nOpenTime);
    {
        CMyCriticalSection guard(stk->GetTickLock());
        stk->GetReport().time = r.tradeDay;
    }
    CFinanceLoader& loader = market.GetFinanceLoader();
    const std::shared_ptr<const tagFINANCE_DATA> finance = loader.Lookup(stk->GetCode());
    if (finance && finance.get() != &kEmptyFinanceData) {
        stk->SetFinance(*finance);
        loader.Remove(stk->GetCode());
        loader.SetFinanceChanged(true);
    }
    if (r.market == kOptionMarket) m_bOptionsAdded = true;
    entry.bAdded = true;
    market.SetFilesChanged();
    return stk;
}

bool CStkDrvList::UpdateIdentity(const StkHandle& stk, const Record& r)
{
    bool changed = false;
    // The store keeps names cut to their stored length: compare with the cut form.
    const std::string name = CutToCp950Length(r.name, kStkNameBytes);
    if (stk->GetName() != name) {
        stk->SetName(name);
        stk->SetShortName(ShortNameOf(stk->GetName()));
        changed = true;
    }
    if (r.tavi || !IsOtherClass(*stk, r.classText)) return changed;
    if (m_store.ReclassifyStk(stk, r.classText)) return true;
    OutputDebugLine("security list: " + stk->GetStkLabel() + " keeps its class, the store refuses class \"" +
                    r.classText + "\"");
    return changed;
}

// Sessions follow the dates the driver announces; a session opening later on an earlier day
// than the record says is the night part of a two-day session already applied.
bool CStkDrvList::UpdateSession(const StkHandle& stk, CStkMarket& market, MarketEntry& entry, const Record& r)
{
    // A record without a whole session open leaves the session as it is.
    if (!IsDriverDate(r.info.nOpenDate) || !IsDriverTime(r.info.nOpenTime)) return false;
    const std::shared_ptr<CTradeSession> session = stk->GetTradeSession(r.info.nTradeDate, r.info.nOpenTime);
    if (!session) return false;
    if (session->m_firstDate == r.info.nOpenDate && session->m_stamp == r.info.nOpenTime) {
        if (session->m_tradeDate == r.info.nTradeDate) return false;
        MoveSession(*session, market, r);
        return true;
    }
    const bool appliedNightPart = session->IsTwoSegment() && session->m_tradeDate == r.info.nTradeDate &&
                                  session->m_firstDate < r.info.nOpenDate && session->m_stamp > r.info.nOpenTime;
    if (!appliedNightPart) ApplySession(*session, market, entry, r);
    return false;
}

namespace {

// Whether the security trades in the session on the record's day; points it at the session.
bool UsesSession(CStk& stk, const CTradeSession& session, int tradeDate, int openTime)
{
    const CMktClassCfg* cls = stk.GetClassInfo();
    if (!cls || cls->GetSessionId(tradeDate) != session.m_id) return false;
    return stk.GetTradeSession(tradeDate, openTime).get() == &session;
}

}  // namespace

void CStkDrvList::MoveSession(CTradeSession& session, CStkMarket& market, const Record& r)
{
    const int oldDate = session.m_tradeDate;
    session.Build(session.m_firstDate, session.m_stamp, r.info.nTradeDate);
    RaiseTradeDate(market, MakeTime(session.m_tradeDate, 0));
    for (const StkHandle& other : StkArray(market.GetStks())) {
        if (!UsesSession(*other, session, r.info.nTradeDate, r.info.nOpenTime)) continue;
        CMyCriticalSection guard(other->GetTickLock());
        other->GetReport().time = r.tradeDay;
    }
    if (const std::shared_ptr<CTickStore>& ticks = market.GetTickStore())
        ticks->OnTradeDateMoved(session.m_id, r.info.nTradeDate, oldDate);
}

void CStkDrvList::ApplySession(CTradeSession& session, CStkMarket& market, MarketEntry& entry, const Record& r)
{
    // The market resets the session's securities for the new date; the files follow at the end.
    market.ResetSession(session, r.info.nOpenDate, r.info.nOpenTime, r.info.nTradeDate, false);
    for (const StkHandle& other : market.GetResetStks()) entry.Announce(other);
    entry.bSessionChanged = true;
    RaiseTradeDate(market, MakeTime(session.m_tradeDate, 0));
}

bool CStkDrvList::UpdateTradeDay(CStk& stk, bool staticMarket, const Record& r)
{
    CMyCriticalSection guard(stk.GetTickLock());
    tagSTK_REPORT& quote = stk.GetReport();
    if (quote.time == r.tradeDay) return false;
    if (staticMarket) {
        quote.tickTime = 0;
        quote.fPrevClose = quote.fOpen = quote.fHigh = quote.fLow = quote.fLast = 0;
        quote.fVolume = quote.fAmount = 0;
    }
    quote.time = r.tradeDay;
    return true;
}

bool CStkDrvList::UpdatePrices(CStk& stk, const Record& r)
{
    const tagV6_STK_INFO& info = r.info;
    const int format = stk.GetPriceScale();
    const int decimals = stk.GetPriceDecimals();
    auto price = [format, decimals](std::int32_t raw) { return PriceToFraction(raw, format, decimals); };
    CMyCriticalSection guard(stk.GetTickLock());
    tagSTK_REPORT& quote = stk.GetReport();
    bool changed = false;
    if (info.nFlags & V6_INFO_PREV_CLOSE) changed = SetField(quote.fPrevClose, price(info.nPrevClose)) || changed;
    if (info.nFlags & V6_INFO_LIMIT_UP) changed = SetField(quote.fLimitUp, price(info.nLimitUp)) || changed;
    if (info.nFlags & V6_INFO_LIMIT_DOWN) changed = SetField(quote.fLimitDown, price(info.nLimitDown)) || changed;
    if (info.nFlags & V6_INFO_AVG_VOLUME)
        changed = SetField(quote.fAvgVolume5, static_cast<float>(info.nFormat)) || changed;
    if (info.nFlags & V6_INFO_PREV_OPEN_INT) {
        changed = SetField(quote.fTotalValue, static_cast<float>(info.nPrevOpenInt)) || changed;
        if (quote.fAmount == 0) changed = SetField(quote.fAmount, quote.fTotalValue) || changed;
    }
    return changed;
}

void CStkDrvList::FinishMarkets()
{
    for (auto& [code, entry] : m_entries) {
        if (!entry.pMarket || !entry.bSessionChanged) continue;
        int removed = 0;
        if (!entry.pMarket->WriteStkFiles(&removed, entry.classes.empty() ? nullptr : &entry.classes))
            OutputDebugLine("security list: the security files of market " + code + " cannot be written");
        entry.pMarket->WriteEntrustCache();
        if (const std::shared_ptr<CTickStore>& ticks = entry.pMarket->GetTickStore()) ticks->OnSessionChanged();
        if (code == kOptionMarket && removed >= 1) m_bOptionFilesChanged = true;
    }
}

void CStkDrvList::FinishStore()
{
    if (!m_addedLabels.empty()) {
        m_store.ResolveBlockStks();
        m_store.LoadTickLabels();
        m_host.OnStksAdded(m_addedLabels);
    }
    const auto options = m_entries.find(kOptionMarket);
    if (options != m_entries.end() && (options->second.bSessionChanged || m_bOptionsAdded || m_bOptionFilesChanged))
        m_host.OnOptionMarketChanged();

    StkArray changed;
    for (const auto& [code, entry] : m_entries)
        for (const StkHandle& stk : entry.stks)
            if (stk->GetReport().time != 0) changed.push_back(stk);
    if (!changed.empty()) m_host.SendStkChanges(changed);
    m_store.ClearRemovedStks();

    const std::shared_ptr<CStoragePurgeThread> purge = m_bOptionFilesChanged ? GetPurgeThread() : nullptr;
    if (!purge) return;
    for (size_t i = 0; i < std::size(kOptionPurgeKinds); ++i)
        purge->AddRequest(kOptionMarket, kOptionPurgeKinds[i], i + 1 == std::size(kOptionPurgeKinds));
}

void CSTKDRV::OnStkListV6(int count, const BYTE* data, int nBytes)
{
    CStkData* store = GetStkData();
    if (!store || !m_pV6Host) return;
    const int records = RecordsHeld(count, nBytes, 0, sizeof(tagV6_STK_INFO));
    if (records < 1) {
        // A list that lists nothing must never empty a market.
        OutputDebugLine("security list: an empty list is refused, no security changes");
        return;
    }
    CStkDrvList(*store, *m_pV6Host).Apply(data, records);
}
