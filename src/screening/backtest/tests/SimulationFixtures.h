// Scripted day bars and signals for the back-test's bar loop: a model with fees off, odd lots
// allowed and a small capital, its current result bound to the bars, and the trades it books
// read back as (type, bar, time offset, price, quantity).
#pragma once

#include <functional>
#include <vector>

#include "BackTestFixtures.h"
#include "BaseObject/PeriodKind.h"
#include "BaseObject/StkHisData.h"
#include "screening/backtest/TradeTestEvl.h"
#include "screening/backtest/TradeTestModel.h"

constexpr time32_t kSimDay0 = 1700000000;
constexpr int kSimDay = 86400;

struct tagSIM_BAR {
    float o, h, l, c;
};

// A bar of one price.
inline tagSIM_BAR Flat(float price) { return {price, price, price, price}; }

struct tagBOOKED {
    int type;
    int bar;
    int offset;  // seconds added to keep the trade times unique
    float price;
    float quantity;

    bool operator==(const tagBOOKED&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const tagBOOKED& t)
{
    return os << "{type " << t.type << ", bar " << t.bar << "+" << t.offset << ", " << t.price << " x " << t.quantity
              << "}";
}

class CSimulationBench {
public:
    CSimulationBench()
    {
        m_model.m_fBuyFeePercent = m_model.m_fSellFeePercent = 0;
        m_model.m_bAllowOddLots = 1;
        m_model.m_nCapital = 1000;
        m_model.m_nLongEntryPrice = m_model.m_nLongExitPrice = 4;
        m_model.m_nShortEntryPrice = m_model.m_nShortExitPrice = 4;
        m_model.m_bOneWay = 0;
        m_model.m_Condition.m_nKind = COND_TRADESYSTEM;
        m_model.m_aStks = {m_install.Stk("SZ000001")};
    }

    // Runs bars 0..last (the last bar of the bars unless given) with one signal word per bar.
    void Run(const std::vector<tagSIM_BAR>& bars, const std::vector<int>& signals, int last = -1)
    {
        m_bars.SetSize(static_cast<int>(bars.size()), false);
        m_bars.SetCount(static_cast<int>(bars.size()));
        m_bars.SetKind(PERIOD_DAY);
        for (int i = 0; i < m_bars.GetCount(); ++i) {
            tagHISDATA& b = m_bars[i];
            b = tagHISDATA{};
            b.time = kSimDay0 + i * kSimDay;
            b.fOpen = bars[static_cast<size_t>(i)].o;
            b.fHigh = bars[static_cast<size_t>(i)].h;
            b.fLow = bars[static_cast<size_t>(i)].l;
            b.fClose = bars[static_cast<size_t>(i)].c;
        }
        if (last < 0) last = m_bars.GetCount() - 1;
        m_signals = signals;
        m_signals.resize(bars.size());
        m_model.PrepareRun();
        m_result = m_model.GetEvl(0);
        m_result->m_pHisData = &m_bars;
        m_result->m_nStartIndex = 0;
        m_result->m_nEndIndex = last;
        m_model.m_pCurrent = m_result;
        m_model.m_fFunds = static_cast<float>(m_model.m_nCapital);
        m_model.Simulate(m_signals.data(), 0, last, m_model.m_Condition.m_nKind == COND_TRADESYSTEM);
    }

    std::vector<tagBOOKED> Booked() const
    {
        std::vector<tagBOOKED> out;
        for (const SYSTRADE_ITEM& t : m_model.m_aTrades) {
            const int bar = (t.tTime - kSimDay0) / kSimDay;
            out.push_back({t.nType, bar, (t.tTime - kSimDay0) % kSimDay, t.fPrice, t.fQuantity});
        }
        return out;
    }

    CBackTestInstall m_install;
    CTradeTestModel m_model;
    CStkHisData m_bars;
    std::vector<int> m_signals;
    CTradeTestEvl* m_result = nullptr;
};
