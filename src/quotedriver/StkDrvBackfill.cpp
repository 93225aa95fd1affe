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
bool IsSoundBackfillDate(int date)
{
    const TradeDate day = DateFromYmd(date);
    const int year = static_cast<int>(day.year());
    return day.ok() && year >= 1970 && year <= kLastBackfillYear;
}

// The second of the day of an hhmmss time, or -1 for no time of day. Unsigned: the compiler's
// divisions by the constants need no sign corrections.
int SoundSecondOfDay(int hhmmss)
{
    if (hhmmss < 0) return -1;
    const auto t = static_cast<unsigned>(hhmmss);
    const unsigned hours = t / 10000, minutes = t / 100 % 100, seconds = t % 100;
    return hours < 24 && minutes < 60 && seconds < 60 ? static_cast<int>(hours * 3600 + minutes * 60 + seconds) : -1;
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

// The stored form of a back-filled tick, written into a cleared record: an index keeps its counts
// and totals where a stock keeps its side and best prices. The fields are copied from the
// packet's bytes as they stand.
void FillStoredTick(stg::struTICK& tick, const BYTE* in, int format, bool index, LONGLONG stamp)
{
    const BYTE* words = in + offsetof(tagDRV_BACKFILL_TICK, nWords);
    const auto word = [words](std::size_t at) { return ReadWire<std::int32_t>(words + at); };
    tick.key = stamp;
    tick.format = static_cast<BYTE>(format);
    tick.price = ReadWire<std::int32_t>(in + offsetof(tagDRV_BACKFILL_TICK, nPrice));
    tick.volume = static_cast<ULONGLONG>(static_cast<LONGLONG>(ReadWire<std::int32_t>(in + offsetof(tagDRV_BACKFILL_TICK, nVolume))));
    tick.amount = ReadWire<ULONGLONG>(words);
    if (index) {
        // The low halves of words 2 and 3, then words 4 to 7 as they stand.
        const DWORD halves = (static_cast<DWORD>(word(8)) & 0xFFFF) | (static_cast<DWORD>(word(12)) << 16);
        tick.ask[0].price = static_cast<LONG>(halves);
        tick.ask[1] = {word(16), word(20)};
        tick.ask[2] = {word(24), word(28)};
    } else {
        tick.side = in[offsetof(tagDRV_BACKFILL_TICK, nFlags)];
        tick.ask[0].price = word(8);
        tick.bid[0].price = word(12);
    }
}

double VolumeOf(const stg::struTICK& tick)
{
    return static_cast<double>(static_cast<LONGLONG>(tick.volume));
}

}  // namespace

struct CSTKDRV::tagBACKFILL_PASS {
    int nSoundDate = 0;  // the last date found to be a calendar day
    // The stamp and the local time of a date's midnight: the calendar is asked once a date.
    int nMidnightDate = 0;
    LONGLONG llMidnightStamp = 0;
    time32_t tMidnight = 0;
    std::vector<time32_t> times;

    // The second of the day of a tick, its date's midnight made current; -1 when the tick lies
    // outside any day.
    int ReadSecond(const BYTE* tick)
    {
        const auto date = ReadWire<std::int32_t>(tick + offsetof(tagDRV_BACKFILL_TICK, nDate));
        const int second = SoundSecondOfDay(ReadWire<std::int32_t>(tick + offsetof(tagDRV_BACKFILL_TICK, nTime)));
        if (second < 0 || (date != nSoundDate && !IsSoundBackfillDate(date)))
            return -1;
        nSoundDate = date;
        MoveToDate(date);
        return second;
    }
    // Whether every tick of an entry lies inside a day.
    bool AreSound(const BYTE* records, int count)
    {
        for (int i = 0; i < count; ++i)
            if (ReadSecond(records + sizeof(tagDRV_BACKFILL_TICK) * static_cast<std::size_t>(i)) < 0)
                return false;
        return true;
    }
    void MoveToDate(int date)
    {
        if (date == nMidnightDate)
            return;
        nMidnightDate = date;
        llMidnightStamp = MakeTimestamp(date, 0);
        tMidnight = MakeTime(date, 0);
    }
};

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
    tagBACKFILL_PASS pass;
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
        if (!ApplyBackfillEntry(*market, stk, entry + kDrvBackfillCodeBytes, count, pass, changed))
            OutputDebugLine("Driver tick back-fill of " + market->GetCode() + ": an entry of " + stk->GetCode() +
                            " with a tick outside any day is left out");
    }
    if (!changed.empty())
        SendChanges(changed);
}

bool CSTKDRV::ApplyBackfillEntry(CDriverMarket& market, const StkHandle& stk, const BYTE* records, int count,
                                 tagBACKFILL_PASS& pass, StkArray& changed)
{
    auto tickAt = [records](int i) { return records + sizeof(tagDRV_BACKFILL_TICK) * static_cast<std::size_t>(i); };
    constexpr auto kMicroseconds = static_cast<LONGLONG>(stg::kMicrosecondsPerSecond);
    // Ticks before the session's previous close belong to another trading day (when they all lie
    // inside a day: an entry with one that does not is left out whatever its first tick).
    const int first = pass.ReadSecond(records);
    if (first < 0)
        return false;
    if (pass.llMidnightStamp + first * kMicroseconds < market.GetBackfillCutoff(stk))
        return pass.AreSound(records, count);
    const int decimals = market.GetPriceDecimals(*stk);
    const int scale = stk->GetPriceScale();
    const int format = scale == kPriceFormatCallerDecimals ? decimals : scale;
    const bool index = market.GetStkKind(*stk) == STK_KIND_INDEX;
    // The records are made one by one in the block the tick store is handed, each cleared and filled
    // while it is in the cache: a block cleared whole first would pass over its memory twice. A
    // record is cleared as a copy of a cleared one, which the compiler makes of a few wide moves.
    // The packet is read once: a tick outside any day drops the block before anything else is done.
    static constexpr stg::struTICK kCleared {};
    auto block = std::make_shared<std::vector<stg::struTICK>>();
    block->reserve(static_cast<std::size_t>(count));
    pass.times.resize(static_cast<std::size_t>(count));
    const std::vector<time32_t>& times = pass.times;
    for (int i = 0; i < count; ++i) {
        const BYTE* tick = tickAt(i);
        const int second = i == 0 ? first : pass.ReadSecond(tick);
        if (second < 0)
            return false;
        block->push_back(kCleared);
        FillStoredTick(block->back(), tick, format, index, pass.llMidnightStamp + second * kMicroseconds);
        pass.times[static_cast<std::size_t>(i)] = pass.tMidnight + second;
    }
    const stg::struTICK* stored = block->data();
    // The record keeps a minute's last price: only that tick of each minute is fed.
    const time32_t lastTime = times.back();
    time32_t minute = times.front() / 60;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const time32_t t = times[i];
        const time32_t nextMinute = i + 1 == times.size() ? minute + 1 : times[i + 1] / 60;
        if (t > lastTime - kMinutePriceWindow && nextMinute != minute)
            stk->AddMinutePrice(t, PriceToFraction(stored[i].price, scale, decimals));
        minute = nextMinute;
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

    // The ticks the live feed already holds are not stored twice; without live ticks every
    // back-filled one is kept.
    double firstLive = -1;
    {
        CMyCriticalSection guard(stk->GetTickLock());
        if (!stk->GetTickSummary().empty())
            firstLive = VolumeOf(stk->GetTickSummary().front());
    }
    const time32_t lastTick = firstLive < 0 ? 0 : market.GetLastTickTime(stk);
    const double quoteVolume = r.fVolume;
    int kept = firstLive < 0 ? count : 0;
    for (; kept < count; ++kept) {
        const stg::struTICK& tick = stored[kept];
        const double volume = VolumeOf(tick);
        const bool reached = (volume != 0 && volume >= quoteVolume) ||
                             (volume == 0 && quoteVolume == 0 && TimestampToTime(tick.key) > lastTick);
        if (reached && firstLive >= 0 && volume >= firstLive)
            break;
    }
    if (kept == 0)
        return true;
    block->resize(static_cast<std::size_t>(kept));
    market.QueueTicks(stk, std::move(block));
    if (m_pHost && m_pHost->IsBoardStk(stk)) {
        market.ReloadTradeDirection(stk);
        if (HWND wnd = m_pHost->GetMainWnd())
            ::PostMessage(wnd, WM_FRAME_STATUS, 0, 0);
    }
    return true;
}
