// What the trading-system engine tests share: day bars from closes, a security holding them in a
// one-market store, trade items written by hand, and a series bound to bars over their whole
// range without fees.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/PeriodKind.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "formulas/TradeItem.h"
#include "formulas/TradeSystem.h"
#include "screening/tradesys/TradeSeries.h"

constexpr time32_t kDay0 = 1699977600;  // 2023/11/15 00:00 in Taipei
constexpr int kDay = 86400;

// Bars a day apart; a history too long for 32-bit day times (the long-history tests) steps by minutes.
inline std::vector<tagHISDATA> DayBars(const std::vector<float>& closes)
{
    constexpr size_t kLongHistory = 10000;
    const time32_t step = closes.size() > kLongHistory ? 60 : kDay;
    std::vector<tagHISDATA> bars;
    for (size_t i = 0; i < closes.size(); ++i) {
        tagHISDATA bar{};
        bar.time = kDay0 + static_cast<time32_t>(i) * step;
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = closes[i];
        bar.fVolume = 1;
        bars.push_back(bar);
    }
    return bars;
}

inline std::unique_ptr<CStkHisData> HisDataOf(const std::vector<float>& closes)
{
    const std::vector<tagHISDATA> bars = DayBars(closes);
    auto his = std::make_unique<CStkHisData>();
    his->Append(bars.data(), static_cast<int>(bars.size()));
    his->SetKind(PERIOD_DAY);
    return his;
}

// A closed trade (exit price -1: still open).
inline tagTRADE_ITEM Trade(int kind, int entry, float entryPrice, int exit, float exitPrice, int flags = 0)
{
    return tagTRADE_ITEM{kind, entry, kDay0 + entry * kDay, entryPrice, exit, kDay0 + exit * kDay, exitPrice, 0, flags};
}

inline tagTRADE_ITEM OpenTrade(int kind, int entry, float entryPrice)
{
    return tagTRADE_ITEM{kind, entry, kDay0 + entry * kDay, entryPrice, 0, 0, -1.0f, 0, 0};
}

// A market "TW" whose securities hold day bars.
class CDayMarket {
public:
    CDayMarket()
    {
        auto market = std::make_unique<CStkMarket>(m_store);
        market->SetCode("TW");
        m_market = m_store.AddMarket(std::move(market));
    }

    std::shared_ptr<CStk> Add(const std::string& code, const std::string& name, const std::vector<float>& closes)
    {
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        stk->SetName(name);
        stk->SetMarketIndex(m_market->GetMarketIndex());
        m_store.InsertStk(stk, *m_market);
        if (!closes.empty())
            stk->SetDayHisData(HisDataOf(closes));
        return stk;
    }

private:
    CStkData m_store;
    CStkMarket* m_market = nullptr;
};

// A series over all of the bars, charging no fees, as the options say otherwise.
class CSeriesOnBars {
public:
    explicit CSeriesOnBars(const std::vector<float>& closes, tagTRADE_OPTIONS options = {})
    {
        m_series.OwnHisData(HisDataOf(closes));
        m_series.SetOptions(options);
        m_series.SetPeriod(kDay0, kDay0 + static_cast<time32_t>(closes.size() - 1) * kDay);
    }

    CTradeSeries& Measure(std::vector<tagTRADE_ITEM> trades)
    {
        m_series.SetTrades(std::move(trades));
        m_series.ComputeSummary();
        return m_series;
    }

    CTradeSeries m_series;
};

inline tagTRADE_OPTIONS Options(int openTradeMode, int profitMethod = PROFIT_COMPOUND, float buyFee = 0, float sellFee = 0)
{
    tagTRADE_OPTIONS options;
    options.nOpenTradeMode = openTradeMode;
    options.nProfitMethod = profitMethod;
    options.fBuyFeePercent = buyFee;
    options.fSellFeePercent = sellFee;
    return options;
}
