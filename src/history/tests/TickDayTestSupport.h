// Security "TW2330" trading 09:00-13:30 (its class's session in the market configuration, or
// the market's hours without one) on 2024-03-05, with ticks built in memory and the wall
// clock fixed after the close.
#pragma once

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "BaseObject/SessionTime.h"
#include "TickTestSupport.h"
#include "foundation/tests/FixedClock.h"
#include "history/StkTickData.h"

inline const char* kStockDayConfig = R"(<?xml version="1.0" encoding="utf-8"?>
<root>
  <version>6.0.3</version>
  <general label="TW" shortname="市" name="上市" main_index="" static="0" depth="5"/>
  <openclose_list>
    <openclose id="1" trade_t0="9:00-13:30" clearjob="8:00" closejob="14:00" timezone="8"/>
  </openclose_list>
  <group_list><group id="1" name="股票"/></group_list>
  <block_list>
    <block id="1" name="股票" commo="ST" sector="1" group="1">
      <class regex="23.+" id="1" name="股票" type="股票" openclose="1"/>
    </block>
  </block_list>
</root>
)";

// The time of day hhmmss on the trading day (or on another date).
inline time32_t At(int hhmmss, int date = kTickDate)
{
    return MakeTime(date, hhmmss);
}

// A trade of a stock at t with the day's cumulative volume after it.
inline tagTICKDATA Trade(time32_t t, float price, float volume, SHORT side = 0)
{
    tagTICKDATA tick{};
    tick.time = t;
    tick.fPrice = price;
    tick.fVolume = volume;
    tick.fAmount = price * volume * 1000;
    tick.nSide = side;
    return tick;
}

inline void SetTicks(CStkTickData& ticks, const std::vector<tagTICKDATA>& list)
{
    ASSERT_GE(ticks.Grow(static_cast<int>(list.size())), 0);
    if (!list.empty()) std::memcpy(ticks.GetData(), list.data(), list.size() * sizeof(tagTICKDATA));
    ticks.SetCount(static_cast<int>(list.size()));
}

// The market takes the configuration, and the security its class 1 with that class's hours (as
// the market's load does).
inline void ConfigureMarket(CStkMarket& market, CStk& stk, const char* xml)
{
    auto config = std::make_shared<MKTCFG_V6>();
    EXPECT_TRUE(config->Load(xml));
    market.SetConfig(config);
    stk.SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
    EXPECT_NE(stk.GetTradeSession(), nullptr);
}

// The market's own hours, for securities without a class.
inline void SetMarketHours(CStkMarket& market, int openHhmm, int closeHhmm, time32_t day)
{
    tagTRADE_TIME& hours = *market.GetTradeTime();
    hours.nTimeZone = 8;
    hours.nSegments = 1;
    hours.wHhmm[0][0] = static_cast<WORD>(openHhmm);
    hours.wHhmm[0][1] = static_cast<WORD>(closeHhmm);
    market.SetTradeDate(day);
}

class TickDayTest : public TickStoreTest {
protected:
    // configured: the class's session; else the market's hours.
    explicit TickDayTest(bool configured = true)
    {
        SetNow(140000);
        if (configured) ConfigureMarket(*m_market, *m_stk, kStockDayConfig);
        else SetMarketHours(*m_market, 900, 1330, kTickDay);
    }

    void SetNow(int hhmmss) { m_clock.SetLocal(2024, 3, 5, hhmmss / 10000, hhmmss / 100 % 100, hhmmss % 100); }
    // Buyer-initiated trades of 10 lots of the security on a date (hhmmss, price in hundredths) as
    // the driver hands them over, the quote's time following.
    void TradeOn(const StkHandle& stk, int date, const std::vector<std::pair<int, LONG>>& trades)
    {
        ULONGLONG volume = 0;
        for (const auto& [hhmmss, price] : trades) {
            volume += 10;
            stk->GetReport().time = At(hhmmss, date);
            ASSERT_TRUE(Append(stk, MakeTick(At(hhmmss, date), price, volume, 2)));
        }
    }

    CFixedClock m_clock;
};
