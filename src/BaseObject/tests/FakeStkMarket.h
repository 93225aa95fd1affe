// A market for the security tests: every answer is a field the test sets. Installs itself as
// market 0 of the lookup while it lives.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/MktCfgV6.h"
#include "BaseObject/Stk.h"
#include "BaseObject/StkHisData.h"
#include "BaseObject/StkMarketBase.h"
#include "BaseObject/TradeTime.h"

// One instance at a time is assumed: a second one would take over Current(), and the first to be
// destroyed would clear the lookup for both.
class CFakeStkMarket : public CStkMarketBase {
public:
    CFakeStkMarket()
    {
        // The pointer is set before the lookup is installed, so index 0 never resolves to null in
        // between; the destructor undoes both in the opposite order. The lambda captures nothing
        // and reaches the market through Current().
        Current() = this;
        SetStkMarketLookup([](int index) -> CStkMarketBase* { return index == 0 ? Current() : nullptr; });
    }
    ~CFakeStkMarket() override
    {
        SetStkMarketLookup(nullptr);
        Current() = nullptr;
    }
    // The object's own address is registered in Current(), so a copy would clear the registration
    // when it is destroyed.
    CFakeStkMarket(const CFakeStkMarket&) = delete;
    CFakeStkMarket& operator=(const CFakeStkMarket&) = delete;

    std::string GetMarketCode() const override { return code; }
    int GetEntrustDepth() const override { return depth; }
    std::shared_ptr<MKTCFG_V6> GetConfig() const override { return config; }
    tagTRADE_TIME* GetTradeTime() override { return &tradeTime; }
    time32_t GetTradeDate() const override { return tradeDate; }
    std::shared_ptr<CStk> GetIndexStk() const override { return indexStk; }
    bool GetCategoryTerms(int key, tagSTK_CATEGORY& terms) const override
    {
        const auto found = categories.find(key);
        // An unknown key leaves terms untouched.
        if (found == categories.end()) return false;
        terms = found->second;
        return true;
    }
    std::vector<std::shared_ptr<CStk>> GetCustomIndexMembers(const CStk& stk) const override
    {
        const auto found = customMembers.find(stk.GetCode());
        return found == customMembers.end() ? std::vector<std::shared_ptr<CStk>>() : found->second;
    }
    std::unique_ptr<CStkHisData> LoadStoredHisData(const std::shared_ptr<CStk>&, int kind, int count) override
    {
        // Counted before the search, so attempts that find nothing count as loads too.
        ++loads;
        const auto found = storedBars.find(kind);
        if (found == storedBars.end() || found->second.empty()) return nullptr;
        const std::vector<tagHISDATA>& bars = found->second;
        // A positive count below the stored number takes the newest bars: with 4 stored and a
        // count of 3, copying starts at the second. Zero, a negative or a larger count gives the
        // whole list.
        const int n = count > 0 && count < static_cast<int>(bars.size()) ? count : static_cast<int>(bars.size());
        auto result = std::make_unique<CStkHisData>();
        result->Append(bars.data() + bars.size() - n, n);
        return result;
    }
    std::vector<StkTickPrice> LoadDayTickPrices(const std::shared_ptr<CStk>&) override { return ticks; }
    int FillAuxDailySeries(const std::shared_ptr<CStk>& stk, const CStkHisData&) override
    {
        // Only notes which security was asked for; the series itself is not filled, though 1 is
        // returned.
        auxFilledFor = stk;
        return 1;
    }
    bool IsHistoryOff() const override { return historyOff; }
    bool HasClockAlignedBars() const override { return clockAligned; }
    std::unique_ptr<CStkHisData> BuildTickBars(const std::shared_ptr<CStk>&, int kind, int) override
    {
        const auto found = tickBars.find(kind);
        if (found == tickBars.end() || found->second.empty()) return nullptr;
        auto result = std::make_unique<CStkHisData>();
        result->Append(found->second.data(), static_cast<int>(found->second.size()));
        // The array was built without a kind, so the requested one is set here.
        result->SetKind(kind);
        return result;
    }
    std::shared_ptr<CEntrust> CreateEntrust() override { return nullptr; }
    bool ResetEntrust(CEntrust&) override { return false; }
    void ResetMarketEntrust() override { ++marketEntrustResets; }

    std::string code = "TW";
    int depth = 5;
    std::shared_ptr<MKTCFG_V6> config;
    tagTRADE_TIME tradeTime{};
    time32_t tradeDate = 0;
    std::shared_ptr<CStk> indexStk;
    std::map<int, tagSTK_CATEGORY> categories;
    std::map<std::string, std::vector<std::shared_ptr<CStk>>> customMembers;
    // Bars by period kind, oldest first, because LoadStoredHisData takes its newest bars from the
    // end.
    std::map<int, std::vector<tagHISDATA>> storedBars;
    std::map<int, std::vector<tagHISDATA>> tickBars;  // bars the ticks of the day give, by kind
    bool historyOff = false;
    bool clockAligned = false;
    std::vector<StkTickPrice> ticks;
    // A shared handle: it keeps the security alive until the field is reset or the market goes.
    std::shared_ptr<CStk> auxFilledFor;
    int loads = 0;
    int marketEntrustResets = 0;

private:
    // The static lives inside a function, so the header needs no separate definition. Returning a
    // reference lets the constructor and destructor assign to it.
    static CFakeStkMarket*& Current()
    {
        static CFakeStkMarket* current = nullptr;
        return current;
    }
};

// A bar of the test fixtures.
inline tagHISDATA MakeBar(time32_t t, float open, float high, float low, float close, float volume, float amount)
{
    // Zeroed first, so fields without a parameter have a known value.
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
