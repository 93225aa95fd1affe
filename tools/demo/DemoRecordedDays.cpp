/*
 * Records the trading days before the played one as .QRT files, one for each market and day.
 * WriteDemoRecordedDays steps back through the calendar and calls WriteDay, which takes the ticks
 * of each security of that market from the feed, converts them with TickOf and hands them to the
 * writer with a quote from CloseQuote. The days share one CSimMarket built on the default seed.
 */
#include "DemoRecordedDays.h"

#include <cstring>
#include <vector>

#include "BaseObject/StkReport.h"
#include "DriverOptions.h"
#include "SimCalendar.h"
#include "SimFeed.h"
#include "SimMarket.h"
#include "history/OldTickFileWriter.h"
#include "history/StkTickData.h"

namespace {

constexpr int kRecordedDays = 2;
constexpr std::uint8_t kBuyStatus = 2;

float Price(std::int64_t cents)
{
    // Dividing by 100.0 keeps the cents: 12345 becomes 123.45, where an integer division would
    // give 123.
    return static_cast<float>(cents / 100.0);
}

// A driver tick as the program keeps it in memory.
tagTICKDATA TickOf(const tagV6_TICK& v6, bool index)
{
    tagTICKDATA tick{};
    tick.time = static_cast<time32_t>(CSimCalendar::UtcOf(v6.nDate, v6.nTime));
    tick.fPrice = Price(v6.nPrice);
    tick.fVolume = static_cast<float>(v6.nVolume);
    tick.fAmount = static_cast<float>(v6.nAmount);
    if (index) {
        tick.fBidVolume[0] = static_cast<float>(v6.nBidTotal);
        tick.fBidVolume[1] = static_cast<float>(v6.nAskTotal);
        // An index carries counts in the ask and bid fields, stored as two adjacent WORDs with the
        // ask count first; the early return keeps them from being converted as prices below.
        const WORD counts[2] = {static_cast<WORD>(v6.nAsk), static_cast<WORD>(v6.nBid)};
        std::memcpy(reinterpret_cast<BYTE*>(&tick) + kIndexAdvanceOffset, counts, sizeof counts);
        return tick;
    }
    tick.fAskPrice[0] = Price(v6.nAsk);
    tick.fBidPrice[0] = Price(v6.nBid);
    tick.nSide = v6.nStatus == kBuyStatus ? 2 : 1;
    return tick;
}

// The quote at the day's close: its first 172 bytes go beside the ticks.
tagSTK_REPORT CloseQuote(const CSimMarket& market, int sec, int day, const std::vector<tagTICKDATA>& ticks)
{
    const tagSIM_BAR bar = market.DayBar(sec, day);
    tagSTK_REPORT quote{};
    // ticks must not be empty, since back() needs an element; WriteDay skips a security without
    // ticks before it calls.
    quote.time = ticks.back().time;
    quote.fPrevClose = Price(market.PrevClose(sec, day));
    quote.fOpen = Price(bar.nOpen);
    quote.fHigh = Price(bar.nHigh);
    quote.fLow = Price(bar.nLow);
    quote.fLast = Price(bar.nClose);
    quote.fVolume = ticks.back().fVolume;
    quote.fAmount = ticks.back().fAmount;
    return quote;
}

bool WriteDay(const CSimMarket& market, const std::string& dataFolder, const char* code, int day, std::string& error)
{
    const CSimFeed feed(market);
    const std::string path = dataFolder + code + "/" + std::to_string(day) + ".QRT";
    // The count covers the securities of all markets, so it is an upper limit for those added to
    // this file.
    COldTickFileWriter writer(path, market.Count());
    bool written = writer.Begin();
    for (int sec = 0; written && sec < market.Count(); ++sec) {
        const tagSIM_SECURITY& security = market.Security(sec);
        if (std::strcmp(security.market, code) != 0) continue;
        const tagSIM_TIME close{day, CSimCalendar::SecondsOf(CSimMarket::CloseTime(security)), false};
        std::vector<tagTICKDATA> ticks;
        for (const tagV6_TICK& v6 : feed.Ticks(sec, close)) ticks.push_back(TickOf(v6, security.kind == SIM_INDEX));
        if (ticks.empty()) continue;
        const tagSTK_REPORT quote = CloseQuote(market, sec, day, ticks);
        written = writer.Add(security.code, reinterpret_cast<const BYTE*>(&quote), ticks.data(),
                             static_cast<int>(ticks.size()));
    }
    // Commit runs only when Begin and every Add succeeded.
    if (written && writer.Commit()) return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace

bool WriteDemoRecordedDays(const std::string& dataFolder, int played, std::string& error)
{
    const CSimMarket market(kDefaultSimSeed);
    int day = played;
    for (int n = 0; n < kRecordedDays; ++n) {
        // Stepping back before writing leaves the played day itself out.
        day = CSimCalendar::PreviousTradingDay(day);
        for (const char* code : GetSimMarkets())
            if (!WriteDay(market, dataFolder, code, day, error)) return false;
    }
    return true;
}
