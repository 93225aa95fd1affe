// A market of synthetic securities for the formula benchmarks: each security's day bars are one
// of a few random walks, served through the formula data provider the way the stores serve them.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "MedianRatioReporter.h"

#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "Wfl/FncDataProvider.h"

namespace bench {

// Builds repeatable random price histories and hands them out through the provider interface, so
// formula code can run without stores or a live feed. The market object generates its histories
// and securities once, at construction, and GetPeriodData then picks a history from the security's
// numeric code. The other provider overrides answer with empty, false, zero or null, or do
// nothing. RunMarketBenchmarks fills in the size options before it starts the benchmarks, so a
// market that depends on them has to be constructed after that point, for example inside a
// benchmark.
constexpr int kDistinctHistories = 64;  // the securities cycle through these walks

// Synthetic day bars: a random walk around 100 from a seed.
std::vector<tagHISDATA> RandomWalk(int count, unsigned seed)
{
    // One generator feeds both the price steps and the volumes, so adding, removing or reordering
    // a draw changes every later bar of the walk.
    std::mt19937 random(seed);
    std::normal_distribution<float> step(0.0f, 1.0f);
    std::vector<tagHISDATA> bars(static_cast<size_t>(count));
    float close = 100.0f;
    for (int i = 0; i < count; ++i) {
        tagHISDATA& bar = bars[static_cast<size_t>(i)];
        // Taken before close moves on, so each bar opens at the previous bar's close and the first
        // opens at 100.
        const float open = close;
        // The floor keeps prices positive: from 1.3 a step of -0.8 gives 1.0, not 0.5, and the
        // bar's low is then 0.5.
        close = std::max(1.0f, close + step(random));
        bar.time = 946684800 + i * 86400;
        bar.fOpen = open;
        bar.fClose = close;
        bar.fHigh = std::max(open, close) + 0.5f;
        bar.fLow = std::min(open, close) - 0.5f;
        bar.fVolume = 1000.0f + static_cast<float>(random() % 1000);
        bar.fAmount = bar.fVolume * close;
    }
    return bars;
}

// Securities with their day histories, served the way the stores serve them.
class CSyntheticMarket : public CFncDataProvider {
public:
    CSyntheticMarket(int stocks, int bars, int longBars)
    {
        // Seeds run from 1 to 64. Only these walks are stored however many securities there are,
        // so memory for day bars grows with the bar count, not the security count.
        for (unsigned seed = 0; seed < kDistinctHistories; ++seed)
            m_walks.push_back(RandomWalk(bars, seed + 1));
        m_long = RandomWalk(longBars, 12345);
        for (int i = 0; i < stocks; ++i) {
            auto stk = std::make_shared<CStk>();
            // The code must stay a plain number, because GetPeriodData parses it to choose the
            // walk.
            stk->SetCode(std::to_string(1000 + i));
            m_stocks.push_back(stk);
        }
    }

    // Entry i has code 1000 + i. The reference is valid only as long as the market lives.
    const std::vector<std::shared_ptr<CStk>>& Stocks() const { return m_stocks; }

    // Lookups find nothing, so callers take their securities from Stocks().
    std::shared_ptr<CStk> FindStk(const std::string&, bool) override { return nullptr; }
    std::shared_ptr<CStk> FindStkById(const std::string&) override { return nullptr; }
    std::string GetMarketName(const std::shared_ptr<CStk>&) override { return {}; }
    std::shared_ptr<CStk> FindStkByName(const std::string&) override { return nullptr; }
    bool GetBlockStocks(const std::string&, std::vector<std::shared_ptr<CStk>>&) override { return false; }
    std::vector<std::string> GetBlocksOf(const std::shared_ptr<CStk>&) override { return {}; }
    // Kind 8 of a security: its walk; any other kind (asked with the long history's security
    // index) the long history.
    std::unique_ptr<CStkHisData> GetPeriodData(const std::shared_ptr<CStk>& stk, int period, int, time32_t,
                                               int) override
    {
        // Code 1000 gives 1000 % 64 = 40, so the first security uses walk 40, the 25th (code 1024)
        // walk 0, and the 65th (code 1064) walk 40 again. Both branches name stored vectors, so
        // the reference binds without copying bars. The security is read only for kind 8.
        const std::vector<tagHISDATA>& bars =
            period == 8 ? m_walks[static_cast<size_t>(std::stoi(stk->GetCode()) % kDistinctHistories)] : m_long;
        // Every call fills a new object that the caller owns; nothing is cached here, so repeated
        // requests pay for the filling again.
        auto his = std::make_unique<CStkHisData>();
        his->Append(bars.data(), static_cast<int>(bars.size()));
        // The long history is labelled kind 8 too, whatever period was asked for.
        his->SetKind(8);
        return his;
    }
    time32_t GetLatestTickTime(const std::shared_ptr<CStk>&) override { return 0; }
    tagMINUTE_SESSION ExamineMinuteSession(const std::shared_ptr<CStk>&, int, int) override { return {}; }
    bool QueryOrderStatRange(const std::shared_ptr<CStk>&, tagSTORED_RANGE&) override { return false; }
    bool LoadOrderStats(const std::shared_ptr<CStk>&, int, std::vector<tagORDER_STAT>&) override { return false; }
    bool GetLiveOrderStats(const std::shared_ptr<CStk>&, std::vector<tagORDER_STAT>&) override { return false; }
    bool QueryTableRange(const std::shared_ptr<CStk>&, int, tagSTORED_RANGE&) override { return false; }
    bool LoadTableRecords(const std::shared_ptr<CStk>&, int, CHisDataBuf&) override { return false; }
    bool GetTableSchema(const std::string&, tagTABLE_SCHEMA&) override { return false; }
    bool HasMarket(const std::string&) override { return false; }
    bool QueryStoredTable(const std::string&, const std::string&, int, tagSTORED_RANGE&) override { return false; }
    bool LoadStoredTable(const std::string&, const std::string&, int, int, CHisDataBuf&,
                         std::vector<stg::struRECFLD>*) override
    {
        return false;
    }
    int GetKeyPeriod(const std::string&, const std::string&, int) override { return 0; }
    int GetNewestStoredDate(const std::string&, const std::string&, int) override { return 0; }
    // Requests are dropped, so no data arrives later as a result of one.
    void RequestStkData(const std::shared_ptr<CStk>&, int, int) override {}
    void RequestStkQuote(const std::shared_ptr<CStk>&) override {}
    void SendStkRequest(const std::shared_ptr<CStk>&) override {}
    void RequestMktExtHist(const std::shared_ptr<CStk>&, int) override {}
    void RequestMarketExtHist(const std::string&, const std::string&, int, const std::shared_ptr<CStk>&) override {}
    bool IsReceiving() override { return false; }
    bool IsReplaying() override { return false; }
    bool IsShownInChart(const std::shared_ptr<CStk>&) override { return false; }
    std::vector<time32_t> GetSettlementDays(const std::shared_ptr<CStk>&) override { return {}; }
    tagFNC_SETTINGS GetSettings() override { return {}; }

private:
    // Indexed by security code modulo kDistinctHistories, so it must hold exactly that many walks.
    std::vector<std::vector<tagHISDATA>> m_walks;
    std::vector<tagHISDATA> m_long;
    std::vector<std::shared_ptr<CStk>> m_stocks;
};

// Takes a command-line option "name=N" (name ends with "=") of the market's size.
inline bool TakeOption(const char* arg, const char* name, int& value)
{
    // The "=" is part of the compared prefix, so what follows it is the number: "--bars=500"
    // yields 500. Text that isn't a number yields 0, and value is left untouched when the prefix
    // differs.
    const size_t n = std::strlen(name);
    if (std::strncmp(arg, name, n) != 0)
        return false;
    value = std::atoi(arg + n);
    return true;
}

// A main's tail for a synthetic market whose size "--stocks=N" and "--bars=N" may set.
inline int RunMarketBenchmarks(int argc, char** argv, int& stocks, int& bars, const std::string& note)
{
    // Keeps the program name and every argument that isn't a size option, in order. When a size
    // option is repeated, the last one wins.
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i)
        if (!TakeOption(argv[i], "--stocks=", stocks) && !TakeOption(argv[i], "--bars=", bars))
            rest.push_back(argv[i]);
    return RunBenchmarksWithRatios(static_cast<int>(rest.size()), rest.data(), note);
}

}  // namespace bench
