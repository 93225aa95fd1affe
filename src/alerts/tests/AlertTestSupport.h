// Helpers of the alert tests: a store with the market TW and its system blocks, the alert runner,
// a settable wall clock, formulas compiled from source and looked up by name, day bars with the
// closes a test gives, and a window that records the messages it receives.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/Stk.h"
#include "BaseObject/StkBlock.h"
#include "BaseObject/StkData.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "alerts/Alert.h"
#include "formulas/Formula.h"
#include "formulas/FormulaCompile.h"
#include "foundation/ProgramObject.h"
#include "foundation/tests/TestFolder.h"
#include "platform/base/Clock.h"
#include "platform/sys/MsgWnd.h"
#include "platform/sys/RecordingUiSink.h"
#include "platform/sys/UiService.h"

class CFncRunner;

// The alert runner of the program, installed while the object lives.
class CTestAlertRunner {
public:
    CTestAlertRunner();
    ~CTestAlertRunner();
    CTestAlertRunner(const CTestAlertRunner&) = delete;
    CTestAlertRunner& operator=(const CTestAlertRunner&) = delete;
    CFncRunner& Get() const;

private:
    struct tagINSTALLED;
    std::unique_ptr<tagINSTALLED> m_installed;
};

// Local time of the test zone (TZ=Asia/Taipei).
inline time32_t At(int year, int month, int day, int hour, int minute, int second = 0)
{
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return MkTime32(&tm);
}

// The wall clock of the process while the object lives.
class CTestClock {
public:
    explicit CTestClock(time32_t now) { Set(now); SetWallClockSource(&Now); }
    ~CTestClock() { SetWallClockSource(nullptr); }
    CTestClock(const CTestClock&) = delete;
    CTestClock& operator=(const CTestClock&) = delete;
    static void Set(time32_t now) { s_now = now; }

private:
    static LONGLONG Now() { return static_cast<LONGLONG>(s_now) * 1000; }
    static inline time32_t s_now = 0;
};

// Day bars of the closes, one trading day apart, the last on the given day.
inline std::unique_ptr<CStkHisData> DayBars(const std::vector<float>& closes, time32_t lastDay)
{
    const int n = static_cast<int>(closes.size());
    auto bars = std::make_unique<CStkHisData>(n, 8);
    for (int i = 0; i < n; ++i) {
        tagHISDATA& bar = (*bars)[i];
        bar.time = lastDay - (n - 1 - i) * 86400;
        bar.fOpen = bar.fHigh = bar.fLow = bar.fClose = closes[static_cast<size_t>(i)];
        bar.fVolume = 1000;
    }
    return bars;
}

// A window of the test thread that records what reaches it.
class CMessageLog : public CMsgWnd {
public:
    struct tagMESSAGE {
        UINT message;
        LPARAM lParam;
        bool operator==(const tagMESSAGE&) const = default;
    };
    CMessageLog() { CreateEx(0, "STATIC", "", 0, 0, 0, 0, 0, nullptr, 0); }
    ~CMessageLog() override { DestroyWindow(); }
    std::vector<tagMESSAGE> m_messages;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= WM_USER) m_messages.push_back({message, lParam});
        return CMsgWnd::WindowProc(message, wParam, lParam);
    }
};

class AlertTest : public ::testing::Test {
protected:
    AlertTest() : m_clock(At(2026, 3, 2, 10, 0))
    {
        GetRecordingUiSink().Clear();
        m_data.CreateSystemTypes();
        auto market = std::make_unique<CStkMarket>(m_data);
        market->SetCode("TW");
        m_data.AddMarket(std::move(market));
    }

    StkHandle AddStk(const std::string& code, float price = 10)
    {
        CStkMarket& market = *m_data.FindMarket("TW");
        auto stk = std::make_shared<CStk>();
        stk->SetCode(code);
        stk->SetName("名" + code);
        stk->SetMarketIndex(market.GetMarketIndex());
        m_data.InsertStk(stk, market);
        Quote(stk, price);
        return stk;
    }
    // A new quote now.
    void Quote(const StkHandle& stk, float price, float changePercent = 0)
    {
        stk->GetReport().fLast = price;
        stk->GetReport().fChangeRate = changePercent;
        stk->SetQuoteStamp(Time32Now());
        m_data.NoteRealtimeChange(Time32Now());
    }
    CStkBlock* SystemBlock(int i) const { return m_data.GetSystemType()->GetBlock(i); }

    // Compiles the source as a formula of the type (1 screening, 2 trading system, 0 indicator)
    // and makes the look-ups find it.
    void AddFormula(const std::string& name, int type, const std::string& source, std::vector<float> params = {})
    {
        CFormula formula;
        formula.m_strName = name;
        formula.m_nType = type;
        formula.m_strSource = source;
        formula.m_nParamCount = static_cast<WORD>(params.size());
        for (size_t i = 0; i < params.size(); ++i) {
            formula.m_strParamName[i] = "N" + std::to_string(i + 1);
            formula.m_aParam[i].fDefault = params[i];
            formula.m_aParam[i].fMin = 0;
            formula.m_aParam[i].fMax = 1000;
        }
        ASSERT_EQ(CompileFormula(formula, nullptr), 0) << source;
        m_units[{name, type}] = MakeRunUnit(formula);
    }
    tagALERT_LOOKUPS Lookups()
    {
        tagALERT_LOOKUPS lookups;
        lookups.findFormula = [this](const std::string& name, int type) -> std::shared_ptr<const CCompileUnit> {
            const auto found = m_units.find({name, type});
            return found != m_units.end() ? found->second : nullptr;
        };
        lookups.findCombined = [this](const std::string& name) -> std::shared_ptr<CCombineCondition> {
            const auto found = m_combined.find(name);
            return found != m_combined.end() ? found->second : nullptr;
        };
        return lookups;
    }

    // A condition of the kind over the securities, in the set.
    CAlertCondition& AddCondition(CAlert& alerts, int kind, const std::string& name, const StkArray& stocks,
                                  std::vector<float> values = {})
    {
        auto condition = std::make_shared<CAlertCondition>(kind, name);
        condition->m_nValueCount = static_cast<int>(values.size());
        for (size_t i = 0; i < values.size(); ++i)
            condition->m_fValues[i] = values[i];
        for (const StkHandle& stk : stocks)
            condition->AddStock(stk);
        CAlertCondition& added = *condition;
        alerts.InsertSorted(std::move(condition));
        return added;
    }
    CAlertCondition& AddFormulaCondition(CAlert& alerts, int kind, const std::string& formula, const StkArray& stocks)
    {
        CAlertCondition& condition = AddCondition(alerts, kind, formula, stocks);
        condition.m_strFormulaName = formula;
        EXPECT_TRUE(condition.Bind(Lookups()));
        return condition;
    }

    // Runs a pass of the fixture's set; how many records it added.
    int Pass()
    {
        const int before = m_alerts.GetRecords().GetSize();
        m_alerts.Check();
        return m_alerts.GetRecords().GetSize() - before;
    }
    static void Later(int seconds) { CTestClock::Set(Time32Now() + seconds); }

    CTestClock m_clock;
    CTestFolder m_dir;
    CStkData m_data;
    CTestAlertRunner m_runner;
    std::map<std::pair<std::string, int>, std::shared_ptr<const CCompileUnit>> m_units;
    std::map<std::string, std::shared_ptr<CCombineCondition>> m_combined;
    CAlert m_alerts;
};
