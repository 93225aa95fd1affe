// CStkMarketBase: what a security asks of its market (CStkMarket implements it): the market's
// code, order-book depth, configuration, trading hours and date, index security, category
// terms, and the history, tick and order-book services the market owns. Securities find their
// market by its index through the lookup the store installs; without one they have no market.
// The lookup may be read from any thread; the store installs it before securities exist.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Clock.h"

class CEntrust;
class CSplitCache;
class CStk;
class CStkHisData;
class MKTCFG_V6;
struct tagTRADE_TIME;

// The terms a category block gives the securities filed under it.
struct tagSTK_CATEGORY {
    int nKind = 8;      // class kind code: 0 INDEX .. 11 WARRANT
    int nUnit = 1;      // shares per lot
    int nDecimals = 2;  // price decimals
};

// A trade of the day: its time and price.
using StkTickPrice = std::pair<time32_t, float>;

class CStkMarketBase {
public:
    virtual ~CStkMarketBase() = default;

    // The two-letter market code ("TW", "OP", ...).
    virtual std::string GetMarketCode() const = 0;
    // Order-book levels the market publishes (1..5).
    virtual int GetEntrustDepth() const = 0;
    // The market configuration; empty for a market without a configuration file.
    virtual std::shared_ptr<MKTCFG_V6> GetConfig() const = 0;
    // The market's trading hours; its current-day start is the trading date.
    virtual tagTRADE_TIME* GetTradeTime() = 0;
    // The start of the market's trading day.
    virtual time32_t GetTradeDate() const = 0;
    // The market's main index security; empty when it has none.
    virtual std::shared_ptr<CStk> GetIndexStk() const = 0;
    // The terms of the category block under the key; false when there is none.
    virtual bool GetCategoryTerms(int categoryKey, tagSTK_CATEGORY& terms) const = 0;
    // The components of a custom index security, in order; empty for any other security.
    virtual std::vector<std::shared_ptr<CStk>> GetCustomIndexMembers(const CStk& stk) const = 0;

    // The last count stored bars of kind 3, 4 or 8 (count 0: all), times in UTC; null when none.
    virtual std::unique_ptr<CStkHisData> LoadStoredHisData(const std::shared_ptr<CStk>& stk, int kind,
                                                           int count) = 0;
    // The security's stored trades of the current trading day, oldest first.
    virtual std::vector<StkTickPrice> LoadDayTickPrices(const std::shared_ptr<CStk>& stk) = 0;
    // Fills the security's auxiliary daily series aligned to the day bars; 0 when nothing was filled.
    virtual int FillAuxDailySeries(const std::shared_ptr<CStk>& stk, const CStkHisData& dayBars) = 0;

    // History-off (definition value 25): its securities load no stored bars above 1-minute.
    virtual bool IsHistoryOff() const { return false; }
    // Intraday bars on clock slots (definition value 24).
    virtual bool HasClockAlignedBars() const { return false; }
    // The market's ex-rights cache; null for a market without one.
    virtual CSplitCache* GetSplitCache() { return nullptr; }
    // The security files must be written again.
    virtual void SetModified() {}
    // The history store's bar services, as CStkHisLink offers them; none by default.
    virtual std::unique_ptr<CStkHisData> BuildTickBars(const std::shared_ptr<CStk>& stk, int kind, int seconds);
    virtual bool QueryStoredRange(const std::shared_ptr<CStk>& /*stk*/, int /*kind*/, time32_t& /*first*/,
                                  time32_t& /*last*/)
    {
        return false;
    }
    virtual std::vector<std::pair<int, int>> FixMinuteBarTimes(const std::shared_ptr<CStk>& /*stk*/,
                                                               CStkHisData& /*bars*/)
    {
        return {};
    }
    virtual bool SaveStoredHisData(const std::shared_ptr<CStk>& /*stk*/, const CStkHisData& /*bars*/)
    {
        return false;
    }

    // A new order book with its record buffer (36-byte records, 72,000 bytes to start with).
    virtual std::shared_ptr<CEntrust> CreateEntrust() = 0;
    // A new trading day for a security's order book: one in use is emptied (records, summary)
    // and marked reset, and true returned; false for one not in use, which the caller frees.
    virtual bool ResetEntrust(CEntrust& entrust) = 0;
    // The same for the order book the market's index securities share.
    virtual void ResetMarketEntrust() = 0;
};

using StkMarketLookup = CStkMarketBase* (*)(int marketIndex);

// The store's lookup of a market by its index (null to remove it).
void SetStkMarketLookup(StkMarketLookup lookup);
// The market at the index; null without a lookup or for an index it does not know.
CStkMarketBase* FindStkMarket(int marketIndex);
