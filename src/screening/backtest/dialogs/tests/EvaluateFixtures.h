// What the evaluation window's tests share: the back-test installation (market TW with its index
// "TW1000", securities TW2330, TW1101 and SZ000001, the formula MACD) and hand-made models: three
// securities (2330 with two round trips, 1101 with one short, 000001 without trades) or 2330 alone.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "BaseObject/StkMarket.h"
#include "foundation/TimeHelpers.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestModel.h"
#include "screening/backtest/tests/BackTestFixtures.h"

inline time32_t Day(int yyyymmdd)
{
    return DateIntToTime(yyyymmdd, 1);
}

// A closing trade's fields; an opening one has no profit.
inline SYSTRADE_ITEM Trade(const StkHandle& stk, int date, int type, float price, float quantity, float profit = 0)
{
    SYSTRADE_ITEM t;
    t.tTime = Day(date) + 9 * 3600;
    t.nType = static_cast<std::int16_t>(type);
    t.fPrice = price;
    t.fQuantity = quantity;
    t.fProfit = profit;
    t.pStk = stk;
    return t;
}

class CEvaluateBed {
public:
    CEvaluateBed()
    {
        CStkData& store = *GetStkData();
        CStkMarket* tw = store.FindMarket("TW");
        store.AddStk(tw, "1000", "加權指數", {});
        tw->SetIndexStk(install.Stk("TW1000"));
        model.m_Condition.SetFormula(install.Macd(), 8);
        const float run[] = {5, 20, 7};
        std::copy(std::begin(run), std::end(run), model.m_fRunParams);
        model.m_tStartTime = Day(20240102);
        model.m_tEndTime = Day(20240628);
    }

    StkHandle Stk(const char* label) { return install.Stk(label); }
    // Evaluations: the combined one (with two or more securities), then one per security.
    CTradeTestEvl* AddEvl(const StkHandle& stk, int trades, float profitRate)
    {
        auto* evl = new CTradeTestEvl;
        evl->m_pStk = stk;
        evl->SetInt(EVL_TRADES, trades);
        evl->SetFloat(EVL_NET_PROFIT_RATE, profitRate);
        evl->SetFloat(EVL_ANNUAL_RETURN, profitRate * 2);
        evl->SetFloat(EVL_WIN_RATE, 50);
        evl->SetFloat(EVL_SUCCESS_RATE, 25);
        evl->SetFloat(EVL_INVESTMENT, 100000);
        model.Add(evl);
        return evl;
    }
    void MakeThreeSecurities()
    {
        model.m_aStks = {Stk("TW2330"), Stk("TW1101"), Stk("SZ000001")};
        AddEvl(nullptr, 3, 2);
        AddEvl(Stk("TW2330"), 2, 1);
        AddEvl(Stk("TW1101"), 1, 3);
        AddEvl(Stk("SZ000001"), 0, 50);  // no trades: its rate counts for nothing
        model.m_aTrades = {
            Trade(Stk("TW2330"), 20240105, kTradeOpen, 100, 10),
            Trade(Stk("TW1101"), 20240110, kTradeShortSide, 40, 20),
            Trade(Stk("TW2330"), 20240201, kTradeClose, 110, -10, 100),
            Trade(Stk("TW1101"), 20240301, kTradeShortSide + kTradeLossStop, 42.5f, -20, -50),
            Trade(Stk("TW2330"), 20240401, kTradeOpen, 105, 10),
            Trade(Stk("TW2330"), 20240628, kTradeForcedClose, 105, -10, 0),
        };
        NumberSecurities();
    }
    // Each trade's place in the security list, as a run books it.
    void NumberSecurities()
    {
        for (SYSTRADE_ITEM& t : model.m_aTrades)
            t.nSecurityIndex = static_cast<std::int16_t>(
                std::find(model.m_aStks.begin(), model.m_aStks.end(), t.pStk) - model.m_aStks.begin());
    }
    void MakeOneSecurity()
    {
        model.m_aStks = {Stk("TW2330")};
        AddEvl(Stk("TW2330"), 1, 1);
        model.m_aTrades = {Trade(Stk("TW2330"), 20240105, kTradeOpen, 100, 10),
                           Trade(Stk("TW2330"), 20240201, kTradeClose, 110, -10, 100)};
    }

    CBackTestInstall install;
    CTradeTestModel model;
};
