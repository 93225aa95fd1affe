// Fakes of what a formula run reaches outside the engine: markets (installed in the market
// look-up while they live), the data provider with its stores and driver requests, and a
// formula library of compiled units. Every answer is a field the test sets.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeTime.h"
#include "Wfl/FncDataProvider.h"
#include "Wfl/FncParser.h"
#include "Wfl/FormulaLookup.h"
#include "history/HisDataBuf.h"

namespace wfltest {

// Stands for one market. The answers a test can steer come from the public fields at the bottom;
// the rest are fixed: depth 5, date 0, and empty, null or false for stored history, ticks, index
// members and entrusts, so nothing is ever loaded through a market.
class CFakeMarket : public CStkMarketBase {
public:
    explicit CFakeMarket(std::string marketCode) : code(std::move(marketCode)) {}

    std::string GetMarketCode() const override { return code; }
    int GetEntrustDepth() const override { return 5; }
    std::shared_ptr<MKTCFG_V6> GetConfig() const override { return config; }
    // Hands out the address of the member, so times a test sets later are seen through a pointer
    // taken earlier; the pointer is good for as long as the market lives.
    tagTRADE_TIME* GetTradeTime() override { return &tradeTime; }
    time32_t GetTradeDate() const override { return 0; }
    // Null when no index was set or when its last owner has let go of it, because the market holds
    // the security only weakly.
    std::shared_ptr<CStk> GetIndexStk() const override { return indexStk.lock(); }
    // The category number is ignored: whatever category is asked for gets the same terms, and the
    // call succeeds even when the test has set none.
    bool GetCategoryTerms(int, tagSTK_CATEGORY& terms) const override
    {
        terms = category;
        return true;
    }
    std::vector<std::shared_ptr<CStk>> GetCustomIndexMembers(const CStk&) const override { return {}; }
    std::unique_ptr<CStkHisData> LoadStoredHisData(const std::shared_ptr<CStk>&, int, int) override { return nullptr; }
    std::vector<StkTickPrice> LoadDayTickPrices(const std::shared_ptr<CStk>&) override { return {}; }
    int FillAuxDailySeries(const std::shared_ptr<CStk>&, const CStkHisData&) override { return 0; }
    std::shared_ptr<CEntrust> CreateEntrust() override { return nullptr; }
    bool ResetEntrust(CEntrust&) override { return false; }
    void ResetMarketEntrust() override {}

    std::string code;
    std::shared_ptr<MKTCFG_V6> config;
    tagTRADE_TIME tradeTime{};
    std::weak_ptr<CStk> indexStk;
    tagSTK_CATEGORY category;
};

// The markets of a test, by market index; installed in the securities' market look-up.
class CFakeMarkets {
public:
    // The look-up lambda captures nothing and finds its object through Current(), so only one
    // CFakeMarkets may live at a time: a second would take over the look-up, and the end of either
    // would remove it for both.
    CFakeMarkets()
    {
        Current() = this;
        SetStkMarketLookup([](int index) -> CStkMarketBase* {
            CFakeMarkets* markets = Current();
            // With two markets, indexes 0 and 1 answer, while -1 and 2 give null. A null Current()
            // is tested first because the size is read through it.
            if (markets == nullptr || index < 0 || index >= static_cast<int>(markets->m_markets.size()))
                return nullptr;
            return markets->m_markets[static_cast<size_t>(index)].get();
        });
    }
    ~CFakeMarkets()
    {
        // The look-up goes first and the pointer after it, the reverse of the constructor, so an
        // installed look-up does not outlive the object it reads.
        SetStkMarketLookup(nullptr);
        Current() = nullptr;
    }
    // Current() holds this object's address, which a copy would not share; the copy's destructor
    // would also uninstall the look-up of the original.
    CFakeMarkets(const CFakeMarkets&) = delete;
    CFakeMarkets& operator=(const CFakeMarkets&) = delete;

    // The market's index (created on first use).
    int IndexOf(const std::string& code)
    {
        // Markets are only appended, so an index stays valid for the life of the object: the first
        // code asked for gets 0, the next new one 1, and a repeated code its old index.
        for (size_t i = 0; i < m_markets.size(); ++i)
            if (m_markets[i]->code == code)
                return static_cast<int>(i);
        // Each market is a heap object of its own, so pointers given by the look-up and references
        // from Get() stay good when the vector grows.
        m_markets.push_back(std::make_unique<CFakeMarket>(code));
        return static_cast<int>(m_markets.size()) - 1;
    }
    // Goes through IndexOf(), so asking for an unknown code adds that market instead of failing.
    CFakeMarket& Get(const std::string& code) { return *m_markets[static_cast<size_t>(IndexOf(code))]; }

private:
    // Returns a reference to the static pointer, so constructor and destructor can assign through
    // the call. A static inside the function needs no definition outside this header.
    static CFakeMarkets*& Current()
    {
        static CFakeMarkets* current = nullptr;
        return current;
    }
    std::vector<std::unique_ptr<CFakeMarket>> m_markets;
};

// One data request as it was made. RequestStkData() logs its kind and count; RequestMktExtHist()
// puts its code in nKind and 0 in nCount.
struct tagREQUEST_LOG {
    std::string strLabel;
    int nKind;
    int nCount;
};

// Answers from maps and fields and logs what was asked. The counters and request lists only grow,
// so a test that wants the requests of one run has to compare before and after or clear them
// itself.
class CFakeDataProvider : public CFncDataProvider {
public:
    std::shared_ptr<CStk> FindStk(const std::string& label, bool allowId) override
    {
        // Counts calls of FindStk() alone, found or not; a direct call of FindStkById() leaves the
        // counter as it is.
        ++lookups;
        const auto found = securities.find(label);
        if (found != securities.end())
            return found->second;
        // The label wins over the id. The ids are a map of their own, which AddStock() does not
        // fill, so a test that looks up by id has to enter the security in byId.
        return allowId ? FindStkById(label) : nullptr;
    }
    std::shared_ptr<CStk> FindStkById(const std::string& id) override
    {
        const auto found = byId.find(id);
        return found != byId.end() ? found->second : nullptr;
    }
    std::string GetMarketName(const std::shared_ptr<CStk>& stk) override
    {
        // For market code TW the name is "TW market"; a security without a market gets an empty
        // name.
        return stk->GetMarket() != nullptr ? stk->GetMarket()->GetMarketCode() + " market" : std::string();
    }
    std::shared_ptr<CStk> FindStkByName(const std::string& name) override
    {
        // The map is walked in label order, so of two securities with the same name the one with
        // the lower label is returned.
        for (const auto& [label, stk] : securities)
            if (stk->GetName() == name)
                return stk;
        return nullptr;
    }
    bool GetBlockStocks(const std::string& block, std::vector<std::shared_ptr<CStk>>& members) override
    {
        const auto found = blocks.find(block);
        // An unknown block gives false and leaves the caller's list untouched; a known block
        // without members gives true and an empty list.
        if (found == blocks.end())
            return false;
        members = found->second;
        return true;
    }
    std::vector<std::string> GetBlocksOf(const std::shared_ptr<CStk>& stk) override
    {
        std::vector<std::string> names;
        for (const auto& [name, members] : blocks)
            if (std::find(members.begin(), members.end(), stk) != members.end())
                names.push_back(name);
        return names;
    }
    std::unique_ptr<CStkHisData> GetPeriodData(const std::shared_ptr<CStk>& stk, int period, int, time32_t endTime,
                                               int count) override
    {
        // Logged before the search, so a period without stored history shows up in the list too.
        periodsAsked.push_back(period);
        const auto found = histories.find({stk->GetStkLabel(), period});
        // No stored history gives null, which differs from a history whose bars all lie after
        // endTime: that one comes back as an object with no bars.
        if (found == histories.end())
            return nullptr;
        const std::vector<tagHISDATA>& bars = found->second;
        int end = static_cast<int>(bars.size());
        // Cuts from the back, so the stored bars have to be in ascending time. A bar exactly at
        // endTime stays, and an endTime of 0 means no limit.
        while (endTime != 0 && end > 0 && bars[static_cast<size_t>(end - 1)].time > endTime)
            --end;
        // The newest bars are kept: with 100 bars left and a count of 30, begin is 70 and bars 70
        // .. 99 are copied to 0 .. 29. A count of 0, or one not below the number left, takes them
        // all.
        const int begin = count > 0 && count < end ? end - count : 0;
        auto his = std::make_unique<CStkHisData>(end - begin, period);
        for (int i = begin; i < end; ++i)
            (*his)[i - begin] = bars[static_cast<size_t>(i)];
        return his;
    }
    time32_t GetLatestTickTime(const std::shared_ptr<CStk>&) override { return latestTick; }
    tagMINUTE_SESSION ExamineMinuteSession(const std::shared_ptr<CStk>&, int, int) override { return minuteSession; }
    bool QueryOrderStatRange(const std::shared_ptr<CStk>&, tagSTORED_RANGE& key) override
    {
        // The key is written even when the result is false, so a test can set a range without any
        // stored statistics.
        key = storedRange;
        return !storedStats.empty();
    }
    bool LoadOrderStats(const std::shared_ptr<CStk>&, int limit, std::vector<tagORDER_STAT>& out) override
    {
        ++statLoads;
        // A positive limit keeps the newest entries: of 5 stored, a limit of 2 gives the last two
        // and a limit of 9 all five. A limit of 0 or less means no limit.
        const size_t n = limit > 0 ? std::min(storedStats.size(), static_cast<size_t>(limit)) : storedStats.size();
        out.assign(storedStats.end() - static_cast<std::ptrdiff_t>(n), storedStats.end());
        return !out.empty();
    }
    bool GetLiveOrderStats(const std::shared_ptr<CStk>&, std::vector<tagORDER_STAT>& out) override
    {
        out = liveStats;
        return !out.empty();
    }
    bool QueryTableRange(const std::shared_ptr<CStk>& stk, int kind, tagSTORED_RANGE& key) override
    {
        const auto found = tables.find({stk->GetStkLabel(), kind});
        if (found == tables.end())
            return false;
        key = found->second.key;
        return true;
    }
    bool LoadTableRecords(const std::shared_ptr<CStk>& stk, int kind, CHisDataBuf& out) override
    {
        // Counted before the search, so attempts on a table that does not exist are included.
        // QueryTableRange() does not touch this counter, which keeps range checks and loads apart.
        ++tableLoads;
        const auto found = tables.find({stk->GetStkLabel(), kind});
        if (found == tables.end())
            return false;
        // The table's records pointer must be set, since it is followed without a test; a table
        // with an empty buffer is found but still reports false.
        out.Copy(*found->second.records);
        return out.GetCount() > 0;
    }
    void RequestStkData(const std::shared_ptr<CStk>& stk, int kind, int count) override
    {
        dataRequests.push_back({stk->GetStkLabel(), kind, count});
    }
    void RequestStkQuote(const std::shared_ptr<CStk>& stk) override { quoteRequests.push_back(stk->GetStkLabel()); }
    void SendStkRequest(const std::shared_ptr<CStk>& stk) override { sendRequests.push_back(stk->GetStkLabel()); }
    void RequestMktExtHist(const std::shared_ptr<CStk>& stk, int code) override
    {
        dataRequests.push_back({stk->GetStkLabel(), code, 0});
    }
    bool IsReceiving() override { return receiving; }
    bool IsReplaying() override { return replaying; }
    bool IsShownInChart(const std::shared_ptr<CStk>&) override { return shownInChart; }
    std::vector<time32_t> GetSettlementDays(const std::shared_ptr<CStk>&) override { return settlementDays; }
    tagFNC_SETTINGS GetSettings() override { return settings; }

    // Files the security under its own label; a second one with the same label replaces the first.
    void AddStock(const std::shared_ptr<CStk>& stk) { securities[stk->GetStkLabel()] = stk; }

    // A stored daily table: its range key and records.
    struct tagTABLE {
        tagSTORED_RANGE key;
        std::shared_ptr<CHisDataBuf> records;
    };

    std::map<std::string, std::shared_ptr<CStk>> securities;
    std::map<std::string, std::shared_ptr<CStk>> byId;
    // Bars by security label and period, oldest first, as GetPeriodData() relies on that order.
    std::map<std::pair<std::string, int>, std::vector<tagHISDATA>> histories;
    time32_t latestTick = 0;
    tagMINUTE_SESSION minuteSession;
    tagSTORED_RANGE storedRange;
    std::vector<tagORDER_STAT> storedStats;
    std::vector<tagORDER_STAT> liveStats;
    bool receiving = true;
    bool replaying = false;
    bool shownInChart = true;
    tagFNC_SETTINGS settings;
    std::vector<tagREQUEST_LOG> dataRequests;
    std::vector<std::string> quoteRequests;
    std::vector<std::string> sendRequests;
    std::vector<int> periodsAsked;
    std::map<std::string, std::vector<std::shared_ptr<CStk>>> blocks;
    // Tables by security label and kind; QueryTableRange() and LoadTableRecords() use the same
    // key.
    std::map<std::pair<std::string, int>, tagTABLE> tables;
    std::vector<time32_t> settlementDays;
    int tableLoads = 0;
    int lookups = 0;
    int statLoads = 0;
};

// A library of compiled formulas for the compiler and for references.
class CTestLibrary : public CFormulaLookup {
public:
    // Compiles and keeps the formula; returns the compile error.
    int Add(const std::string& name, int kind, const std::string& source, int* params = nullptr)
    {
        // Compiles first and stores after, so while a formula compiles, its own name still finds
        // the earlier unit or nothing. Formulas it refers to have to be added before it.
        auto unit = std::make_shared<CCompileUnit>();
        unit->m_nType = kind;
        unit->m_strName = name;
        unit->m_strSource = source;
        CFncParser parser;
        parser.SetFormulaLookup(this);
        parser.SetSource(unit.get());
        const int error = parser.Compile();
        // Stored even when the compile failed, so Get() can reach the unit. Adding the same name
        // and kind again puts a new unit in place; holders of the old pointer keep the old one.
        m_Units[{name, kind}] = unit;
        if (params != nullptr)
            *params = unit->m_nParamCount;
        return error;
    }
    int FindFormulaParamCount(const std::string& name, int kind) const override
    {
        const auto found = m_Units.find({name, kind});
        // -1 means no such formula, which keeps it apart from a formula with 0 parameters.
        return found != m_Units.end() ? found->second->m_nParamCount : -1;
    }
    std::shared_ptr<const CCompileUnit> FindRunUnit(const std::string& name, int kind) const override
    {
        // Counts every look-up made for a run, found or not; the counter is mutable because the
        // interface method is const. Get() bypasses it, so a test can fetch units without
        // disturbing the count.
        ++m_nRunLookups;
        const auto found = m_Units.find({name, kind});
        return found != m_Units.end() ? found->second : nullptr;
    }
    // at() throws std::out_of_range for a formula that was never added, so a misspelt name ends
    // the test at once.
    std::shared_ptr<CCompileUnit> Get(const std::string& name, int kind) const { return m_Units.at({name, kind}); }
    int RunLookups() const { return m_nRunLookups; }

private:
    std::map<std::pair<std::string, int>, std::shared_ptr<CCompileUnit>> m_Units;
    mutable int m_nRunLookups = 0;
};

}  // namespace wfltest
