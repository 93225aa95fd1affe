// CSTKDRV: the tick back-fill of a market (packets 53 to 57): its position, the driver's polls,
// the back-filled ticks into the securities' quotes and the tick store, and the frame's watch.
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "BaseObject/PriceToFraction.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkMessages.h"
#include "BaseObject/StkReloadBroadcast.h"
#include "foundation/DebugOutput.h"
#include "foundation/MyCriticalSection.h"
#include "history/Timestamp.h"
#include "platform/base/CodePage.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvData.h"
#include "storage/ChangeStamp.h"

namespace {

// A position the driver repeats for longer than this is passed by one second; a watch this
// old polls the driver again.
constexpr time32_t kBackfillWatchSeconds = 10;
// Only the last half hour of an entry reaches the recent-minute prices.
constexpr time32_t kMinutePriceWindow = 1800;
constexpr std::size_t kMaxChangedStks = 8000;

int SecondsOfDay(int hhmmss)
{
    return hhmmss / 10000 * 3600 + hhmmss / 100 % 100 * 60 + hhmmss % 100;
}

// The last year whose every second a time32_t holds.
constexpr int kLastBackfillYear = 2037;

// A tick whose date is no calendar day of 1970 to 2037 or whose time is no time of day comes from a
// damaged packet; its local time would not fit a time32_t.
bool IsSoundBackfillTick(const BYTE* tick)
{
    const auto date = ReadWire<std::int32_t>(tick + offsetof(tagDRV_BACKFILL_TICK, nDate));
    const auto time = ReadWire<std::int32_t>(tick + offsetof(tagDRV_BACKFILL_TICK, nTime));
    const TradeDate day = DateFromYmd(date);
    const int year = static_cast<int>(day.year());
    return day.ok() && year >= 1970 && year <= kLastBackfillYear && time >= 0 && time / 10000 < 24 &&
           time / 100 % 100 < 60 && time % 100 < 60;
}

bool AreSoundBackfillTicks(const BYTE* records, int count)
{
    for (int i = 0; i < count; ++i)
        if (!IsSoundBackfillTick(records + sizeof(tagDRV_BACKFILL_TICK) * static_cast<std::size_t>(i)))
            return false;
    return true;
}

// The position one second later, across midnight and month ends.
void MoveOnOneSecond(int& date, int& time)
{
    using namespace std::chrono;
    const time32_t t = TimestampToTime(MakeTimestamp(date, time)) + 1;
    const sys_seconds at {seconds(t)};
    const sys_days day = floor<days>(at);
    date = YmdFromDate(year_month_day(day));
    const auto second = (at - day).count();
    time = static_cast<int>(second / 3600 * 10000 + second / 60 % 60 * 100 + second % 60);
}

// The stored form of a back-filled tick, written into a zeroed record: an index keeps its counts
// and totals where a stock keeps its side and best prices. The fields are copied from the
// packet's bytes as they stand.
void FillStoredTick(stg::struTICK& tick, const BYTE* in, int format, bool index, LONGLONG stamp)
{
    auto* out = reinterpret_cast<BYTE*>(&tick);
    tick.key = stamp;
    tick.format = static_cast<BYTE>(format);
    std::memcpy(out + offsetof(stg::struTICK, price), in + offsetof(tagDRV_BACKFILL_TICK, nPrice), 4);
    tick.volume = static_cast<ULONGLONG>(static_cast<LONGLONG>(ReadWire<std::int32_t>(in + offsetof(tagDRV_BACKFILL_TICK, nVolume))));
    const BYTE* words = in + offsetof(tagDRV_BACKFILL_TICK, nWords);
    std::memcpy(out + offsetof(stg::struTICK, amount), words, 8);
    BYTE* book = out + offsetof(stg::struTICK, ask);
    if (index) {
        std::memcpy(book, words + 8, 2);
        std::memcpy(book + 2, words + 12, 2);
        std::memcpy(book + 8, words + 16, 16);
    } else {
        out[offsetof(stg::struTICK, side)] = in[offsetof(tagDRV_BACKFILL_TICK, nFlags)];
        std::memcpy(book, words + 8, 4);
        std::memcpy(out + offsetof(stg::struTICK, bid), words + 12, 4);
    }
}

double VolumeOf(const stg::struTICK& tick)
{
    return static_cast<double>(static_cast<LONGLONG>(tick.volume));
}

}  // namespace

template <class Record>
CDriverMarket* CSTKDRV::ReadMarketRecord(const BYTE* body, int length, Record& record) const
{
    if (length < static_cast<int>(sizeof(Record)))
        return nullptr;
    record = ReadWire<Record>(body);
    return FindPackageMarket(ReadCp950Field(record.szMarket));
}

void CSTKDRV::SendBackfill(int command, const std::string& market, int date, int time)
{
    tagDRV_BACKFILL_POS body {};
    WriteCp950Field(body.szMarket, market);
    body.nDate = date;
    body.nTime = time;
    std::vector<BYTE> bytes;
    AppendWire(bytes, body);
    CStkDrvData& data = GetStkDrvData();
    if (command == DRV_CMD_BACKFILL_POLL)
        data.SendBackfillPoll(bytes.data(), static_cast<int>(bytes.size()));
    else
        data.SendBackfillFrom(bytes.data(), static_cast<int>(bytes.size()));
}

void CSTKDRV::OnBackfillRestart(const BYTE* body, int length)
{
    CDriverMarket* market = length >= 3 ? FindPackageMarket(ReadCp950Field(reinterpret_cast<const char*>(body), 3)) : nullptr;
    if (market == nullptr)
        return;
    market->FeedState().bBackfilling = 0;
    SendBackfill(DRV_CMD_BACKFILL_POLL, market->GetCode(), 0, 0);
}

void CSTKDRV::OnBackfillPosition(const BYTE* body, int length)
{
    tagDRV_BACKFILL_POS report {};
    CDriverMarket* market = ReadMarketRecord(body, length, report);
    if (market == nullptr)
        return;
    tagDRV_FEED_STATE& state = market->FeedState();
    const time32_t now = Time32Now();
    if (state.bBackfilling) {
        if (state.tBackfillWatch == 0) {
            state.nBackfillDate = report.nDate;
            state.nBackfillTime = report.nTime;
            state.tBackfillWatch = now;
        } else if (report.nDate == state.nBackfillDate && report.nTime == state.nBackfillTime &&
                   now - state.tBackfillWatch > kBackfillWatchSeconds) {
            // The driver is stuck on this second: go past it.
            state.tBackfillWatch = 0;
            MoveOnOneSecond(state.nBackfillDate, state.nBackfillTime);
        }
        return;
    }
    state.nDriverDate = report.nDate;
    state.nDriverTime = report.nTime;
    if (state.nBackfillDate > report.nDate ||
        (state.nBackfillDate == report.nDate && SecondsOfDay(state.nBackfillTime) - SecondsOfDay(report.nTime) > 1)) {
        state.nBackfillDate = 0;
        state.nBackfillTime = 0;
    }
    SendBackfill(DRV_CMD_BACKFILL_FROM, market->GetCode(), state.nBackfillDate, state.nBackfillTime);
}

void CSTKDRV::OnBackfillNewer(const BYTE* body, int length)
{
    tagDRV_BACKFILL_POS offer {};
    CDriverMarket* market = ReadMarketRecord(body, length, offer);
    if (market == nullptr)
        return;
    tagDRV_FEED_STATE& state = market->FeedState();
    if (offer.nDate > state.nBackfillDate ||
        (offer.nDate == state.nBackfillDate && offer.nTime / 100 > state.nBackfillTime / 100)) {
        state.bBackfilling = 0;
        SendBackfill(DRV_CMD_BACKFILL_FROM, market->GetCode(), offer.nDate, offer.nTime);
    }
}

void CSTKDRV::OnBackfillCheck(const BYTE* body, int length)
{
    tagDRV_BACKFILL_CHECK check {};
    CDriverMarket* market = ReadMarketRecord(body, length, check);
    if (market == nullptr)
        return;
    if (check.nDate == 0 && check.nTime == 0) {
        // The driver starts the market's day over.
        market->ReloadStkFiles();
        GetStkDrvData().DropBackfill(market->GetCode());
        BroadcastStkReload({EStkReload::listReload});
        return;
    }
    const StkHandle stk = market->FindStk(ReadCp950Field(check.szCode));
    if (!stk || stk->CopyReport().fTickCount < static_cast<float>(check.nCount)) {
        tagDRV_FEED_STATE& state = market->FeedState();
        state.nBackfillDate = 0;
        state.nBackfillTime = 0;
    }
}

void CSTKDRV::CheckBackfillWatch(time32_t now)
{
    if (m_pStore == nullptr)
        return;
    for (const CDriverStore::tagMARKET_ROW& row : m_pStore->GetMarketRows()) {
        CDriverMarket* market = m_pStore->FindDriverMarket(row.strCode);
        if (market == nullptr)
            continue;
        const tagDRV_FEED_STATE& state = market->FeedState();
        if (state.bBackfilling && state.tBackfillWatch != 0 && now - state.tBackfillWatch > kBackfillWatchSeconds)
            SendBackfill(DRV_CMD_BACKFILL_POLL, market->GetCode(), 0, 0);
    }
}

void CSTKDRV::OnTickBackfill(const BYTE* body, int length)
{
    constexpr int kHeadBytes = sizeof(tagDRV_BACKFILL_HEAD);
    tagDRV_BACKFILL_HEAD head {};
    CDriverMarket* market = ReadMarketRecord(body, length, head);
    if (market == nullptr)
        return;
    tagDRV_FEED_STATE& state = market->FeedState();
    if (head.nProgress == kDrvBackfillPosition) {
        if (length < kHeadBytes + 8)
            return;
        const auto position = ReadWire<std::int64_t>(body + kHeadBytes);
        state.bBackfilling = 1;
        state.nBackfillDate = static_cast<int>(position / 10000);
        state.nBackfillTime = static_cast<int>(position % 10000 * 100);
        state.tBackfillWatch = Time32Now();
        return;
    }
    const bool done = head.nProgress >= kDrvBackfillDone;
    if (head.nProgress == kDrvBackfillDone) {
        state.bBackfilling = 1;
        state.tBackfillWatch = 0;
        SendBackfill(DRV_CMD_BACKFILL_POLL, market->GetCode(), 0, 0);
    }
    if (m_pHost) {
        const std::string percentage = done ? std::string("100%")
                                            : std::to_string(head.nProgress / 10) + "." +
                                                  std::to_string(head.nProgress % 10) + "%";
        ShowStatus(1, "【TICK回補 -> " + m_pHost->GetMarketName(market->GetCode()) + " " + percentage + "】",
                   head.nProgress == kDrvBackfillDone);
    }

    std::size_t end = static_cast<std::size_t>(length);
    if (head.nLength < 0 || static_cast<std::size_t>(head.nLength) > end - kHeadBytes)
        OutputDebugLine("Driver tick back-fill of " + market->GetCode() + ": an area of " +
                        std::to_string(head.nLength) + " bytes in " + std::to_string(length - kHeadBytes));
    else
        end = kHeadBytes + static_cast<std::size_t>(head.nLength);
    StkArray changed;
    for (std::size_t at = kHeadBytes; at + 4 <= end;) {
        const auto entryBytes = ReadWire<std::int32_t>(body + at);
        if (entryBytes < static_cast<std::int32_t>(kDrvBackfillCodeBytes) ||
            static_cast<std::size_t>(entryBytes) > end - at - 4) {
            OutputDebugLine("Driver tick back-fill of " + market->GetCode() + ": an entry of " +
                            std::to_string(entryBytes) + " bytes runs past its area; the rest is dropped");
            break;
        }
        const BYTE* entry = body + at + 4;
        at += 4 + static_cast<std::size_t>(entryBytes);
        const StkHandle stk = market->FindStk(ReadCp950Field(reinterpret_cast<const char*>(entry), kDrvBackfillCodeBytes));
        const int count = static_cast<int>((static_cast<std::size_t>(entryBytes) - kDrvBackfillCodeBytes) /
                                           sizeof(tagDRV_BACKFILL_TICK));
        if (!stk || count <= 0)
            continue;
        if (AreSoundBackfillTicks(entry + kDrvBackfillCodeBytes, count))
            ApplyBackfillEntry(*market, stk, entry + kDrvBackfillCodeBytes, count, changed);
        else
            OutputDebugLine("Driver tick back-fill of " + market->GetCode() + ": an entry of " + stk->GetCode() +
                            " with a tick outside any day is left out");
    }
    if (!changed.empty())
        SendChanges(changed);
}

void CSTKDRV::ApplyBackfillEntry(CDriverMarket& market, const StkHandle& stk, const BYTE* records, int count,
                                 StkArray& changed)
{
    auto tickAt = [records](int i) { return records + sizeof(tagDRV_BACKFILL_TICK) * static_cast<std::size_t>(i); };
    auto dateOf = [](const BYTE* tick) { return ReadWire<std::int32_t>(tick + offsetof(tagDRV_BACKFILL_TICK, nDate)); };
    auto timeOf = [](const BYTE* tick) { return ReadWire<std::int32_t>(tick + offsetof(tagDRV_BACKFILL_TICK, nTime)); };
    // Ticks before the session's previous close belong to another trading day.
    if (MakeTimestamp(dateOf(records), timeOf(records)) < market.GetBackfillCutoff(stk))
        return;
    const int decimals = market.GetPriceDecimals(*stk);
    const int scale = stk->GetPriceScale();
    const int format = scale == kPriceFormatCallerDecimals ? decimals : scale;
    const bool index = market.GetStkKind(*stk) == STK_KIND_INDEX;
    // The records are made in place, zeroed, in the block the tick store is handed.
    auto block = std::make_shared<std::vector<stg::struTICK>>(static_cast<std::size_t>(count));
    stg::struTICK* stored = block->data();
    // Stamps and local times from each date's midnight: the calendar is asked once a date.
    int midnightDate = 0;
    LONGLONG midnightStamp = 0;
    time32_t midnight = 0;
    std::vector<time32_t> times(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const BYTE* tick = tickAt(i);
        const int date = dateOf(tick);
        if (date != midnightDate) {
            midnightDate = date;
            midnightStamp = MakeTimestamp(date, 0);
            midnight = MakeTime(date, 0);
        }
        const int second = SecondsOfDay(timeOf(tick));
        FillStoredTick(stored[i], tick, format, index, midnightStamp + second * static_cast<LONGLONG>(stg::kMicrosecondsPerSecond));
        times[static_cast<std::size_t>(i)] = midnight + second;
    }
    // The record keeps a minute's last price: only that tick of each minute is fed.
    const time32_t lastTime = times.back();
    for (std::size_t i = 0; i < times.size(); ++i) {
        const time32_t t = times[i];
        if (t > lastTime - kMinutePriceWindow && (i + 1 == times.size() || times[i + 1] / 60 != t / 60))
            stk->AddMinutePrice(t, PriceToFraction(stored[i].price, scale, decimals));
    }

    tagSTK_REPORT& r = stk->GetReport();
    const double lastVolume = VolumeOf(stored[count - 1]);
    if (count >= 2) {
        // A current volume the live feed set for a later trade stays.
        const bool liveVolume = r.fCurVolume != 0 && r.fCurVolume != r.fVolume && lastVolume != r.fVolume;
        if (!liveVolume)
            r.fCurVolume = static_cast<float>(lastVolume - VolumeOf(stored[count - 2]));
    } else if (r.fCurVolume == 0) {
        r.fCurVolume = static_cast<float>(lastVolume);
    }
    if (changed.size() < kMaxChangedStks)
        changed.push_back(stk);
    r.fRiseSpeed = market.GetSpeedOfChange(stk, market.GetLatestQuoteTime());

    // The ticks the live feed already holds are not stored twice.
    const time32_t lastTick = market.GetLastTickTime(stk);
    double firstLive = -1;
    {
        CMyCriticalSection guard(stk->GetTickLock());
        if (!stk->GetTickSummary().empty())
            firstLive = VolumeOf(stk->GetTickSummary().front());
    }
    const double quoteVolume = r.fVolume;
    int kept = 0;
    for (; kept < count; ++kept) {
        const stg::struTICK& tick = stored[kept];
        const double volume = VolumeOf(tick);
        const bool reached = (volume != 0 && volume >= quoteVolume) ||
                             (volume == 0 && quoteVolume == 0 && TimestampToTime(tick.key) > lastTick);
        if (reached && firstLive >= 0 && volume >= firstLive)
            break;
    }
    if (kept == 0)
        return;
    block->resize(static_cast<std::size_t>(kept));
    market.QueueTicks(stk, std::move(block));
    if (m_pHost && m_pHost->IsBoardStk(stk)) {
        market.ReloadTradeDirection(stk);
        if (HWND wnd = m_pHost->GetMainWnd())
            ::PostMessage(wnd, WM_FRAME_STATUS, 0, 0);
    }
}
