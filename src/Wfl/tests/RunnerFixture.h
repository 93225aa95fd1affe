// A runner over a synthetic history: 100 day bars of "TW2330" (weekdays from 2024-01-02),
// with the fake markets, provider and library installed as the runner's services.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/ClockText.h"
#include "BaseObject/SessionTime.h"
#include "BaseObject/TradeSession.h"
#include "BaseObject/StkHisData.h"
#include "FakeDataProvider.h"
#include "Wfl/FncRunner.h"
#include "Wfl/RequestThrottle.h"
#include "foundation/ProgramObject.h"

namespace wfltest {

inline tagHISDATA MakeBar(time32_t t, float open, float high, float low, float close, float volume, float amount = 0)
{
    tagHISDATA bar{};
    bar.time = t;
    bar.fOpen = open;
    bar.fHigh = high;
    bar.fLow = low;
    bar.fClose = close;
    bar.fVolume = volume;
    bar.fAmount = amount;
    return bar;
}

// count day bars on weekdays from the date, at local midnight; bar i closes at 100 + i / 2.
inline std::vector<tagHISDATA> MakeDayBars(int count, int firstYmd = 20240102)
{
    std::vector<tagHISDATA> bars;
    TradeDate day = DateFromYmd(firstYmd);
    while (static_cast<int>(bars.size()) < count) {
        const std::chrono::weekday wd{std::chrono::sys_days(day)};
        if (wd != std::chrono::Saturday && wd != std::chrono::Sunday) {
            const int i = static_cast<int>(bars.size());
            const float close = 100.0f + 0.5f * static_cast<float>(i);
            const float open = close - static_cast<float>(i % 3 - 1);
            bars.push_back(MakeBar(MakeTime(YmdFromDate(day), 0), open, std::max(open, close) + 1,
                                   std::min(open, close) - 1, close, 1000.0f + 10.0f * static_cast<float>(i), 0));
        }
        day = TradeDate(std::chrono::sys_days(day) + std::chrono::days(1));
    }
    return bars;
}

inline std::unique_ptr<CStkHisData> MakeHisData(const std::vector<tagHISDATA>& bars, int period)
{
    auto his = std::make_unique<CStkHisData>(static_cast<int>(bars.size()), period);
    for (size_t i = 0; i < bars.size(); ++i)
        (*his)[static_cast<int>(i)] = bars[i];
    return his;
}

class CRunnerTest : public ::testing::Test {
protected:
    CRunnerTest()
    {
        stk = NewStock("TW", "2330", "台積電");
        bars = MakeDayBars(100);
        his = MakeHisData(bars, 8);
        runner.SetServices(&data, &library);
        runner.SetStock(stk);
        runner.SetHisData(his.get());
    }

    std::shared_ptr<CStk> NewStock(const std::string& market, const std::string& code, const std::string& name)
    {
        auto s = std::make_shared<CStk>();
        s->SetMarketIndex(markets.IndexOf(market));
        s->SetCode(code);
        s->SetName(name);
        data.AddStock(s);
        return s;
    }

    // A security of the market bound to the market's one session: lists of "h:m-h:m" (a night
    // list first when there are two) for the trading date, the night opening on firstDate.
    std::shared_ptr<CStk> NewSessionStock(const std::string& market, const std::string& code,
                                          const std::vector<std::string>& lists, int firstDate, int tradeDate)
    {
        CFakeMarket& m = markets.Get(market);
        m.config = std::make_shared<MKTCFG_V6>();
        m.config->m_static = 1;
        CTradeSession session;
        session.m_id = 1;
        for (const std::string& range : lists) {
            CTradeSession::SessionList list;
            list.definitions.push_back(ParseClockRange(range));
            session.m_lists.push_back(list);
        }
        session.m_firstDate = firstDate;
        session.m_tradeDate = tradeDate;
        m.config->m_sessions = {session};
        CMktBlockCfg block;
        CMktClassCfg cls;
        cls.m_id = 1;
        cls.m_sessionId = 1;
        cls.m_specialSessionId = 0;
        block.m_classes.push_back(cls);
        m.config->m_blocks.push_back(block);
        std::shared_ptr<CStk> s = NewStock(market, code, code);
        s->SetClassBinding(std::make_shared<std::pair<int, int>>(0, 1));
        return s;
    }

    // Compiles the source as formula "TEST" of the kind, binds it and runs; the run error.
    int Run(const std::string& source, int kind = 0)
    {
        EXPECT_EQ(library.Add("TEST", kind, source), 0) << source;
        runner.SetFormula(library.Get("TEST", kind));
        return runner.Run();
    }

    const CDataArray& Line(int i) const { return *runner.GetResult(i).m_pData; }

    // A formula of hand-written code without parameters and lines.
    static std::shared_ptr<CCompileUnit> CodeUnit(std::vector<tagFNC_INSTR> code)
    {
        auto unit = std::make_shared<CCompileUnit>();
        unit->m_strName = "CODE";
        unit->m_aCode = std::move(code);
        return unit;
    }

    CFakeMarkets markets;
    CFakeDataProvider data;
    CTestLibrary library;
    std::shared_ptr<CStk> stk;
    std::vector<tagHISDATA> bars;
    std::unique_ptr<CStkHisData> his;
    CFncRunner runner;
    // The program's throttle and engine runner, as the application context makes them.
    CInstalledObject<CRequestThrottle> throttle;
    CInstalledObject<CFncRunner, kEngineRunner> engineRunner{0};
};

inline tagFNC_INSTR Instr(std::int32_t code, std::uint32_t operand = 0)
{
    return tagFNC_INSTR{code, operand};
}

inline tagFNC_INSTR PushNum(float value)
{
    tagFNC_INSTR in{OP_PUSHNUM, 0};
    in.SetFloat(value);
    return in;
}

}  // namespace wfltest
