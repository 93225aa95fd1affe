// CSTKDRV: V6 real-time quotes (kind 5) and order books (kind 12) into the securities' quote
// records, their ticks and the change list.
#include <algorithm>
#include <cfloat>
#include <cstring>
#include <vector>

#include "BaseObject/PriceToFraction.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "foundation/MyCriticalSection.h"
#include "history/Timestamp.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"

namespace {

constexpr std::uint8_t kStatusBuy = 0x02;     // the trade was at the ask
// Compared as a whole value, whereas kStatusBuy is tested as a bit. 3 has the buy bit set too, so
// ApplyTrade rules it out before a direction is worked out.
constexpr std::uint8_t kStatusNoTick = 3;
constexpr int kHighlightCount = 4;
// The top bit of an eight-bit history of directions; ApplyNewTrade shifts the older ones down.
constexpr int kDirectionUp = 128;

// Highlight bits: bit k marks quote field k.
constexpr int kMarkHigh = 1 << 5, kMarkLow = 1 << 6, kMarkLast = 1 << 7, kMarkVolume = 1 << 8;
constexpr int kMarkCurVolume = 1 << 9, kMarkAmount = 1 << 10, kMarkChange = 1 << 12, kMarkAmplitude = 1 << 13;
constexpr int kMarkChangeRate = 1 << 14, kMarkVolumeRatio = 1 << 17;

bool IsFuturesKind(int kind)
{
    return kind == STK_KIND_FUTURE || kind == STK_KIND_OPTION;
}

// One quote record as the decoder reads it: the security's conversion and the record's bytes.
struct tagQUOTE_INPUT {
    const BYTE* bytes;
    int nFormat;
    int nDecimals;

    template <class T>
    T At(std::size_t offset) const { return ReadWire<T>(bytes + offset); }
    // Prices travel as whole numbers and mean nothing without the security's format and decimals,
    // which is why both are kept beside the bytes.
    float Price(std::size_t offset) const { return PriceToFraction(At<std::int32_t>(offset), nFormat, nDecimals); }
};

void FillLevels(tagSTK_REPORT& r, const tagQUOTE_INPUT& in, std::size_t asks, std::size_t bids)
{
    // A level is a price followed four bytes later by its volume. The offsets of the two sides are
    // passed in because quotes and order books place them differently.
    for (int i = 0; i < 5; ++i) {
        const std::size_t ask = asks + sizeof(tagV6_LEVEL) * i;
        const std::size_t bid = bids + sizeof(tagV6_LEVEL) * i;
        SetReportFloat(r, kAskPriceField[i], in.Price(ask));
        SetReportFloat(r, kAskVolumeField[i], static_cast<float>(in.At<std::int32_t>(ask + 4)));
        SetReportFloat(r, kBidPriceField[i], in.Price(bid));
        SetReportFloat(r, kBidVolumeField[i], static_cast<float>(in.At<std::int32_t>(bid + 4)));
    }
}

// Bid and ask totals from the levels (4 and 5 only where the market publishes them).
void CalcBookTotals(tagSTK_REPORT& r, int depth)
{
    // A depth of 3 or less adds up three levels, anything above it five.
    const int levels = depth > 3 ? 5 : 3;
    float bids = 0;
    float asks = 0;
    for (int i = 0; i < levels; ++i) {
        bids += GetReportFloat(r, kBidVolumeField[i]);
        asks += GetReportFloat(r, kAskVolumeField[i]);
    }
    r.fBestBid = r.fBuyPrice[0];
    r.fBestAsk = r.fSellPrice[0];
    r.fBidVolumeSum = bids;
    r.fAskVolumeSum = asks;
    r.fBidAskDiff = bids - asks;
    // The ratio runs from -100 to 100 for volumes that are not negative: bids of 300 against asks
    // of 100 give 200 / 400 * 100 = 50. An empty book gives 0 instead of a division by zero.
    r.fBidAskRatio = bids + asks > FLT_MIN ? r.fBidAskDiff / (bids + asks) * 100 : 0;
}

// The direction of a new trade: 128 a buy at the ask, 0 a sell at the bid.
int TradeDirection(const CStk& stk, int kind, const tagSTK_REPORT& old, const tagSTK_REPORT& r,
                   std::int32_t volume, std::uint8_t status)
{
    // The sender's own buy bit is preferred, but it is used only for a security that has volume
    // and is not an index. The others are judged by price in the steps below.
    if (!stk.HasFlag(STK_FLAG_NO_VOLUME) && r.fVolume != 0 && kind != STK_KIND_INDEX)
        return (status & kStatusBuy) ? kDirectionUp : 0;
    // A last price equal to the best ask or bid decides only if that level has volume, so an empty
    // level with a price of 0 does not match by chance.
    if (r.fLast == r.fSellPrice[0] && r.fSellVolume[0] > 0)
        return kDirectionUp;
    if (r.fLast == r.fBuyPrice[0] && r.fBuyVolume[0] > 0)
        return 0;
    // Then the price before decides: higher is a buy, lower a sell, and an equal price repeats the
    // latest direction. This needs an earlier trade, or an earlier price where the record has no
    // volume.
    if (old.fVolume > 0 || (volume == 0 && old.fLast != 0)) {
        if (r.fLast > old.fLast)
            return kDirectionUp;
        if (r.fLast < old.fLast)
            return 0;
        return static_cast<int>(old.fDirection) & kDirectionUp;
    }
    // With nothing earlier to compare, the previous close serves; a price equal to it counts as a
    // buy.
    return r.fLast >= r.fPrevClose ? kDirectionUp : 0;
}

void StoreReport(CStk& stk, const tagSTK_REPORT& r)
{
    // The whole record is replaced under the tick lock, so that another holder of the lock does
    // not meet a half-written one.
    CMyCriticalSection guard(stk.GetTickLock());
    stk.GetReport() = r;
}

// One quote record on its way into a security.
struct tagQUOTE_STEP {
    CSTKDRV& drv;
    CDriverMarket& market;
    const StkHandle& stk;
    tagQUOTE_INPUT in;
    // Stays as the security held it before this record, for the comparisons that find a trade, a
    // price change or a highlight. The next member is the working copy, which is filled step by
    // step and then stored.
    tagSTK_REPORT old;
    tagSTK_REPORT r;
    int nKind;
    bool bHighlight;
    int nFlags = 0;
    bool bPriceChanged = false;
    bool bNewTrade = false;
    int nDirection = 0;  // of a new trade
    time32_t tQuote = 0;
    time32_t tTrade = 0;
};

std::int32_t Int32At(const tagQUOTE_STEP& q, std::size_t offset)
{
    return q.in.At<std::int32_t>(offset);
}

// The stored tick of a new trade: the index's tick carries the market figures in its book area.
stg::struTICK MakeQuoteTick(tagQUOTE_STEP& q, bool marketIndex)
{
    // Zeroed first, so the book area of an index other than the market's own index stays empty.
    stg::struTICK tick {};
    tick.key = MakeTimestamp(Int32At(q, offsetof(tagV6_REPORT, nTradeDate)), Int32At(q, offsetof(tagV6_REPORT, nTradeTime)));
    // Where the format says that the caller supplies the decimals, the tick keeps that number of
    // decimals instead, since its price is stored unconverted and must be readable later.
    tick.format = static_cast<BYTE>(q.in.nFormat == kPriceFormatCallerDecimals ? q.in.nDecimals : q.in.nFormat);
    tick.price = Int32At(q, offsetof(tagV6_REPORT, nLast));
    tick.volume = static_cast<ULONGLONG>(static_cast<LONGLONG>(Int32At(q, offsetof(tagV6_REPORT, nVolume))));
    // Futures and options keep the open interest in this field, so a reader must know the
    // security's kind before taking it as money.
    tick.amount = IsFuturesKind(q.nKind)
                      ? static_cast<ULONGLONG>(static_cast<LONGLONG>(Int32At(q, offsetof(tagV6_REPORT, nOpenInterest))))
                      : q.in.At<ULONGLONG>(offsetof(tagV6_REPORT, nAmount));
    tick.side = q.in.bytes[offsetof(tagV6_REPORT, nStatus)];
    auto* book = reinterpret_cast<BYTE*>(&tick) + offsetof(stg::struTICK, ask);
    if (!q.stk->IsIndex()) {
        // Copies asks and bids in one block, which relies on the bids following the asks directly
        // in both layouts.
        std::memcpy(book, q.in.bytes + offsetof(tagV6_REPORT, asks), sizeof(tagV6_REPORT::asks) + sizeof(tagV6_REPORT::bids));
    } else if (marketIndex) {
        std::memcpy(book, q.in.bytes + kV6IndexRisingOffset, 2);
        std::memcpy(book + 2, q.in.bytes + kV6IndexFallingOffset, 2);
        std::memcpy(book + 8, q.in.bytes + kV6IndexAskTotalOffset, 8);
        std::memcpy(book + 16, q.in.bytes + kV6IndexBidTotalOffset, 8);
        // The totals go into the working record too, so this function has to run before the report
        // is stored.
        q.r.fBidVolumeSum = static_cast<float>(q.in.At<std::int64_t>(kV6IndexBidTotalOffset));
        q.r.fAskVolumeSum = static_cast<float>(q.in.At<std::int64_t>(kV6IndexAskTotalOffset));
    }
    return tick;
}

// A new trade: direction, the stored tick, the back-fill watch, the security's tick direction,
// the recent-minute prices and the session's first minute.
void ApplyNewTrade(tagQUOTE_STEP& q, bool marketIndex)
{
    CStk& stk = *q.stk;
    tagSTK_REPORT& r = q.r;
    const std::int32_t volume = Int32At(q, offsetof(tagV6_REPORT, nVolume));
    const int dir = TradeDirection(stk, q.nKind, q.old, r, volume, q.in.bytes[offsetof(tagV6_REPORT, nStatus)]);
    q.nDirection = dir;
    // Keeps the latest directions as bits, the newest on top: after one buy (128) another buy
    // gives 64 + 128 = 192, while a sell gives 64.
    r.fDirection = static_cast<float>((static_cast<int>(q.old.fDirection) >> 1) | dir);
    const stg::struTICK tick = MakeQuoteTick(q, marketIndex);
    // The tick store counts an added tick in the security's own record: it must find this quote
    // there, and what it counts must not be overwritten by the copy afterwards.
    StoreReport(stk, r);
    if (q.market.ApplyTickQuote(q.stk, tick)) {
        r = stk.CopyReport();
        // The traded volume is the rise since the held quote: 1200 before and 1205 now give 5. It
        // is set after the copy is taken back, which would otherwise replace it.
        r.fCurVolume = r.fVolume - q.old.fVolume;
    }
    tagDRV_FEED_STATE& state = q.market.FeedState();
    if (state.bBackfilling) {
        state.tBackfillWatch = Time32Now();
        state.nBackfillDate = Int32At(q, offsetof(tagV6_REPORT, nTradeDate));
        state.nBackfillTime = Int32At(q, offsetof(tagV6_REPORT, nTradeTime));
    }
    // 1 is a rise, -1 a fall and 2 an unchanged price; 0 means there was no earlier price or
    // volume to compare with.
    int move = 0;
    if (q.old.fLast > 0 || q.old.fVolume > 0)
        move = q.old.fLast < r.fLast ? 1 : q.old.fLast > r.fLast ? -1 : 2;
    stk.SetLastMove(move);
    stk.AddMinutePrice(q.tTrade, r.fLast);
    r.fRiseSpeed = q.market.GetSpeedOfChange(q.stk, 0);
    const LONGLONG openStamp = MakeTimestamp(Int32At(q, offsetof(tagV6_REPORT, nTradeDate)),
                                             Int32At(q, offsetof(tagV6_REPORT, nQuoteTime)));
    if (q.market.TakePreOpenEntrust(q.stk, openStamp))
        q.drv.SendStkRequest(q.stk);
}

// The trade part of a record: last price, volume, amount or open interest, inner and outer
// volume, reference price; whether it is a new trade and whether the price changed.
void ApplyTrade(tagQUOTE_STEP& q)
{
    CStk& stk = *q.stk;
    tagSTK_REPORT& r = q.r;
    q.tTrade = MakeTime(Int32At(q, offsetof(tagV6_REPORT, nTradeDate)), Int32At(q, offsetof(tagV6_REPORT, nTradeTime)));
    if (q.tTrade > q.tQuote)
        q.tQuote = q.tTrade;
    r.fLast = q.in.Price(offsetof(tagV6_REPORT, nLast));
    r.fVolume = static_cast<float>(Int32At(q, offsetof(tagV6_REPORT, nVolume)));
    // While the held count is 0 it is taken from the day's stored ticks, so counting goes on from
    // what is already there.
    if (q.old.fTickCount == 0)
        r.fTickCount = static_cast<float>(q.market.CountDayTicks(q.stk));
    const bool futures = IsFuturesKind(q.nKind);
    if (futures) {
        const std::int32_t openInterest = Int32At(q, offsetof(tagV6_REPORT, nOpenInterest));
        // The open interest is set against fTotalValue: 1050 against 1000 gives a change of 50.
        // Without a positive figure the amount falls back to fTotalValue and the change keeps its
        // held value.
        if (openInterest > 0) {
            r.fAmount = static_cast<float>(openInterest);
            r.fTurnover = r.fAmount - r.fTotalValue;
        } else {
            r.fAmount = r.fTotalValue;
        }
    } else {
        r.fAmount = static_cast<float>(q.in.At<std::int64_t>(offsetof(tagV6_REPORT, nAmount)));
    }
    const bool extraPair = stk.HasFlag(STK_FLAG_FUTURES);
    r.fOuterVolume = static_cast<float>(Int32At(q, extraPair ? offsetof(tagV6_REPORT, nOuter2) : offsetof(tagV6_REPORT, nOuter)));
    r.fInnerVolume = static_cast<float>(Int32At(q, extraPair ? offsetof(tagV6_REPORT, nInner2) : offsetof(tagV6_REPORT, nInner)));
    if (futures) {
        r.fAvgPrice = q.in.Price(offsetof(tagV6_REPORT, nReference));
        stk.SetHasAvgPrice(Int32At(q, offsetof(tagV6_REPORT, nReference)) != 0 ? 1 : 0);
    }
    if (q.bHighlight) {
        // Compares the highs and lows as the record sent them, because ApplyChange widens them by
        // the last price only later.
        if (q.old.fHigh < r.fHigh)
            q.nFlags |= kMarkHigh | kMarkAmplitude;
        if (q.old.fLow > r.fLow)
            q.nFlags |= kMarkLow | kMarkAmplitude;
    }
    const std::uint8_t status = q.in.bytes[offsetof(tagV6_REPORT, nStatus)];
    // Volume that grew is a trade, so 100 to 105 counts and a repeated 100 does not. Where both
    // volumes are 0, a different last price counts instead.
    q.bNewTrade = q.old.fVolume < r.fVolume || (q.old.fVolume == 0 && r.fVolume == 0 && q.old.fLast != r.fLast);
    // An index may stand still in price and volume, so with status 0 a time different from its
    // latest tick is enough.
    if (!q.bNewTrade && q.nKind == STK_KIND_INDEX && status == 0)
        q.bNewTrade = q.market.GetLastTickTime(q.stk) != q.tTrade;
    // Comes last, since it overrides both tests above.
    if (status == kStatusNoTick)
        q.bNewTrade = false;
    // For futures and options a changed average price counts as a price change even when the last
    // price is the same.
    q.bPriceChanged = q.old.fLast != r.fLast || (futures && q.old.fAvgPrice != r.fAvgPrice);
    r.fMinutes = q.market.GetTradeMinuteIndex(stk, q.tTrade);
}

// A new trade or price: market flags, highlight, the trade itself, day high and low.
void ApplyChange(tagQUOTE_STEP& q, bool marketIndex)
{
    tagDRV_FEED_STATE& state = q.market.FeedState();
    q.market.SetDataChanged();
    state.bChangeFlag1 = false;
    state.bChangeFlag2 = true;
    q.drv.m_bListUpToDate = 0;
    q.drv.m_bIndicesUpToDate = 0;
    if (q.bHighlight && q.bPriceChanged)
        q.nFlags |= kMarkLast | kMarkChange | kMarkChangeRate;
    if (q.bHighlight && q.bNewTrade)
        q.nFlags |= kMarkVolume | kMarkCurVolume | kMarkAmount | kMarkVolumeRatio;
    // Runs before the high and low are adjusted, since it may replace the working record with the
    // security's own copy.
    if (q.bNewTrade)
        ApplyNewTrade(q, marketIndex);
    tagSTK_REPORT& r = q.r;
    if (r.fLast > r.fHigh)
        r.fHigh = r.fLast;
    // A low of 0 means none is known yet, so the first price becomes the low.
    if (r.fLast < r.fLow || r.fLow == 0)
        r.fLow = r.fLast;
}

// A price change without a trade keeps the direction of the latest trade, whose volume the
// record still shows.
tagDRV_RADAR_TICK MakeRadarTick(const tagQUOTE_STEP& q)
{
    const CStk& stk = *q.stk;
    // The previous values come from the held record, not from the security, which already has the
    // new quote when this is called.
    return {.stk = q.stk,
            .time = q.tTrade,
            .prevTickTime = stk.GetRadarScanTime(),
            .prevLast = q.old.fLast,
            .prevBid1 = q.old.fBuyPrice[0],
            .prevAsk1 = q.old.fSellPrice[0],
            .prevHigh = q.old.fHigh,
            .prevLow = q.old.fLow,
            .prevVolume = q.old.fVolume,
            .nDirection = q.bNewTrade ? q.nDirection : static_cast<int>(stk.GetReport().fDirection) & kDirectionUp};
}

}  // namespace

// The security whose quote record the record changed, else empty; an updated market index also
// goes to indices.
StkHandle CSTKDRV::ApplyQuoteV6(const BYTE* record, std::vector<std::pair<CDriverMarket*, StkHandle>>& indices)
{
    tagV6_TARGET target;
    // A record with a quote date of 0 is dropped, as is one whose market has no V6 configuration
    // or whose security is unknown.
    if (!FindV6Target(record, offsetof(tagV6_REPORT, szCode), sizeof(tagV6_REPORT::szCode), true, target) ||
        ReadWire<std::int32_t>(record + offsetof(tagV6_REPORT, nQuoteDate)) == 0)
        return nullptr;
    CDriverMarket& market = *target.pMarket;
    CStk& stk = *target.stk;
    const std::int32_t volume = ReadWire<std::int32_t>(record + offsetof(tagV6_REPORT, nVolume));
    const tagSTK_REPORT current = stk.CopyReport();
    // The day's volume cannot shrink: with 500 held, a record of 480 is late and is dropped. A
    // volume of 0 does not take part in this test.
    if (volume > 0 && current.fVolume > volume)
        return nullptr;  // an older quote than the one held
    // Both copies start as the held report, so a field that the record does not fill keeps its
    // value.
    tagQUOTE_STEP q {*this, market, target.stk, {record, stk.GetPriceScale(), market.GetPriceDecimals(stk)},
                     current, current, market.GetStkKind(stk), IsHighlightOn()};
    tagSTK_REPORT& r = q.r;
    q.tQuote = MakeTime(q.in.At<std::int32_t>(offsetof(tagV6_REPORT, nQuoteDate)),
                        q.in.At<std::int32_t>(offsetof(tagV6_REPORT, nQuoteTime)));
    // The quote time does not go back; an earlier time in the record gives way to the held one.
    if (r.tickTime > q.tQuote)
        q.tQuote = r.tickTime;
    if (m_tLatestQuote < q.tQuote)
        m_tLatestQuote = q.tQuote;
    market.RaiseLatestQuoteTime(q.tQuote);
    if (market.IsTaviFormat())
        market.RaiseSessionQuoteTime(stk, q.tQuote);
    r.fOpen = q.in.Price(offsetof(tagV6_REPORT, nOpen));
    r.fHigh = q.in.Price(offsetof(tagV6_REPORT, nHigh));
    r.fLow = q.in.Price(offsetof(tagV6_REPORT, nLow));
    const bool marketIndex = market.GetIndexStk() == target.stk;
    // The market's own index carries order totals in place of price levels, so its levels are not
    // read. It is also noted for the statistics that OnQuotesV6 works out after the last record.
    if (marketIndex) {
        r.fBidVolumeSum = static_cast<float>(q.in.At<std::int64_t>(kV6IndexBidTotalOffset));
        r.fAskVolumeSum = static_cast<float>(q.in.At<std::int64_t>(kV6IndexAskTotalOffset));
        market.FeedState().bIndexUpdated = true;
        indices.emplace_back(&market, target.stk);
    } else {
        FillLevels(r, q.in, offsetof(tagV6_REPORT, asks), offsetof(tagV6_REPORT, bids));
    }
    // What OnOrderBookV6 put into these three fields lasts only until the security's next quote.
    r.nBookTime = 0;
    r.fBookPrice = 0;
    r.fBookVolume = 0;
    // Without a trade date the last price and volume stay as held, and only the quote time, open,
    // high, low and book figures are taken over.
    if (q.in.At<std::int32_t>(offsetof(tagV6_REPORT, nTradeDate)) > 0)
        ApplyTrade(q);
    if (r.fLast != 0) {
        m_nLastChangeSign = r.fLast > r.fPrevClose ? 1 : r.fLast < r.fPrevClose ? -1 : 0;
        m_szLastChangeName = stk.GetName();
    }
    r.tickTime = q.tQuote;
    const bool changed = q.bPriceChanged || q.bNewTrade;
    if (changed)
        ApplyChange(q, marketIndex);
    else if (!stk.IsIndex())
        CalcBookTotals(r, market.GetEntrustDepth());
    // Stores the result again after ApplyNewTrade's earlier store, because the high and low may
    // have moved since then. It must come before CalcDynaDataEx, which works on the security
    // itself.
    StoreReport(stk, r);
    if (changed) {
        stk.CalcDynaDataEx();
        if (q.nFlags != 0)
            stk.SetHighlight(q.nFlags, kHighlightCount);
        // The radar follows a market's ticks once they are whole: after its back-fill.
        if (market.FeedState().bBackfilling && !m_entries.radarTick.IsEmpty())
            m_entries.radarTick.Each(MakeRadarTick(q));
        stk.SetRadarScanTime(q.tTrade);
    }
    const tagSTK_REPORT now = stk.CopyReport();
    // The whole record is compared, times included, so a later quote time alone makes the security
    // count as changed.
    if (std::memcmp(&now, &q.old, sizeof now) == 0)
        return nullptr;
    market.SetDataChanged();
    return target.stk;
}

void CSTKDRV::OnQuotesV6(int count, const BYTE* data, int bytes)
{
    const int records = RecordsHeld(count, bytes, 0, sizeof(tagV6_REPORT));
    m_entries.radarBatchStart.Each();
    StkArray changed;
    std::vector<std::pair<CDriverMarket*, StkHandle>> indices;
    for (int i = 0; i < records; ++i) {
        // A security stands once, where it first changed.
        StkHandle stk = ApplyQuoteV6(data + sizeof(tagV6_REPORT) * static_cast<std::size_t>(i), indices);
        // Returns of null are skipped, and a security quoted three times in the packet is listed
        // once, keeping the order of first changes.
        if (stk && std::find(changed.begin(), changed.end(), stk) == changed.end())
            changed.push_back(std::move(stk));
    }
    // Waits until the loop has applied the whole packet, so the figures are not worked out halfway
    // through it, and comes before SendChanges so that the windows find them in place.
    for (const auto& [market, stk] : indices) {
        tagSTK_REPORT r = stk->CopyReport();
        market->CalcMarketStats(r);
        CMyCriticalSection guard(stk->GetTickLock());
        stk->GetReport() = r;
    }
    SendChanges(changed);
    if (!m_entries.radarBatchEnd.IsEmpty())
        m_entries.radarBatchEnd.Each(m_pHost ? m_pHost->GetMainWnd() : m_hMainWnd);
}

void CSTKDRV::OnOrderBookV6(int count, const BYTE* data, int bytes)
{
    tagV6_TARGET target;
    // Only the first record of the packet is used, so one whole record is enough.
    if (RecordsHeld(count, bytes, 0, sizeof(tagV6_ORDERBOOK)) < 1 ||
        !FindV6Target(data, offsetof(tagV6_ORDERBOOK, szCode), sizeof(tagV6_ORDERBOOK::szCode), true, target))
        return;
    CStk& stk = *target.stk;
    const tagQUOTE_INPUT in {data, stk.GetPriceScale(), target.pMarket->GetPriceDecimals(stk)};
    {
        // The record is changed in place under the lock, and the block ends before SendChanges, so
        // the lock taken here is not held while the windows handle the notice.
        CMyCriticalSection guard(stk.GetTickLock());
        tagSTK_REPORT& r = stk.GetReport();
        r.nBookTime = in.At<std::int32_t>(offsetof(tagV6_ORDERBOOK, nTime));
        r.fBookPrice = in.Price(offsetof(tagV6_ORDERBOOK, nPrice));
        r.fBookVolume = static_cast<float>(in.At<std::int32_t>(offsetof(tagV6_ORDERBOOK, nVolume)));
        FillLevels(r, in, offsetof(tagV6_ORDERBOOK, asks), offsetof(tagV6_ORDERBOOK, bids));
    }
    SendChanges({target.stk});
}
