// CFncDataProvider: what a formula run needs from outside the engine and the security itself:
// the market data store and its blocks, period building, the history and tick stores, the
// driver link, the options calendar, the chart views and the option store. The program installs one implementation at start-up
// (CFncRunner::SetDefaultServices); it must outlive every run and may be called from any thread
// that runs formulas, so implementations take their own locks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Wfl/OrderStat.h"
#include "platform/base/Clock.h"
#include "platform/script/ScriptTypes.h"

class CHisDataBuf;
class CStk;
class CStkHisData;
struct tagTABLE_SCHEMA;
namespace stg {
struct struRECFLD;
}

// The option-store values a run reads (never writes).
struct tagFNC_SETTINGS {
    int nBatchMinuteBars = 0;       // minute bars of a reference in batch mode (0: all)
    int nOrderStatDays = 20;        // days of order statistics kept (0: all; negative: 20)
    bool bOrderStatWhileReceiving = false;  // the day limit applies only while quotes arrive
    int nMin1Groups = 0;            // groups of 1-minute data for chart indicators (0: all)
    int nMin5Groups = 0;            // groups of 5-minute data
    bool bDllShiftTimes = false;    // formula DLLs see bar times shifted forward by the time zone
    int nScriptTimeLimitMs = kDefaultScriptTimeLimitMs;  // how long one script block may run
};

// What the stored minute bars of a security without trading hours of its own tell about its
// session.
struct tagMINUTE_SESSION {
    bool bCrossesMidnight = false;
    int nCloseSeconds = 0;          // the closing time of day (seconds) when it crosses midnight
    bool bStartsInEvening = false;
};

// The 16-byte key of a stored range; it changes whenever the stored data changes.
struct tagSTORED_RANGE {
    std::uint32_t dwWord[4] = {};
    bool operator==(const tagSTORED_RANGE&) const = default;
};

class CFncDataProvider {
public:
    virtual ~CFncDataProvider() = default;

    // The market data store. The security with that label (market code and code), falling back
    // to the id look-up when allowId is set; empty when none.
    virtual std::shared_ptr<CStk> FindStk(const std::string& label, bool allowId) = 0;
    // By security id (market code and code; an index-future code with a dot is retried without).
    virtual std::shared_ptr<CStk> FindStkById(const std::string& id) = 0;
    // The name of the security's market; empty without one.
    virtual std::string GetMarketName(const std::shared_ptr<CStk>& stk) = 0;
    // The security whose name is exactly that (the first in the store's order); empty when none.
    virtual std::shared_ptr<CStk> FindStkByName(const std::string& name) = 0;
    // The members of the block of that name (any classification tree); false without the block.
    virtual bool GetBlockStocks(const std::string& block, std::vector<std::shared_ptr<CStk>>& members) = 0;
    // The names of the blocks holding the security, in the store's order of trees and blocks,
    // the store's leading trees skipped.
    virtual std::vector<std::string> GetBlocksOf(const std::shared_ptr<CStk>& stk) = 0;

    // Period building: a new history of the security of period kind 1..14 (15: multi-day history
    // in season mode) with at most count bars (0: all) up to endTime (0: the newest), adjusted
    // for ex-rights as splitFlags says (0: raw); null when there is none.
    virtual std::unique_ptr<CStkHisData> GetPeriodData(const std::shared_ptr<CStk>& stk, int period,
                                                       int splitFlags, time32_t endTime, int count) = 0;

    // The tick store: the time of the security's latest tick; 0 when unknown.
    virtual time32_t GetLatestTickTime(const std::shared_ptr<CStk>& stk) = 0;
    // The history store: how the stored 1-minute (kind 3) or 5-minute (kind 4) bars of a security
    // without trading hours of its own lie (at most `groups` groups, 0: all).
    virtual tagMINUTE_SESSION ExamineMinuteSession(const std::shared_ptr<CStk>& stk, int kind, int groups) = 0;
    // The history store: the key of the stored order statistics (data kind 7) of the security;
    // false when none are stored.
    virtual bool QueryOrderStatRange(const std::shared_ptr<CStk>& stk, tagSTORED_RANGE& key) = 0;
    // The stored order statistics, oldest first, at most limit records (0: all); false when none.
    virtual bool LoadOrderStats(const std::shared_ptr<CStk>& stk, int limit, std::vector<tagORDER_STAT>& out) = 0;
    // The live order statistics of the session (the security's own buffer, else its market's
    // when it is the market's index); false when there are none.
    virtual bool GetLiveOrderStats(const std::shared_ptr<CStk>& stk, std::vector<tagORDER_STAT>& out) = 0;
    // The history store's daily tables (file kind 8 margin trading .. 11 main-force holdings):
    // the key of the security's stored range (false when nothing is stored), and the records
    // decoded into out (false when none).
    virtual bool QueryTableRange(const std::shared_ptr<CStk>& stk, int kind, tagSTORED_RANGE& key) = 0;
    virtual bool LoadTableRecords(const std::shared_ptr<CStk>& stk, int kind, CHisDataBuf& out) = 0;
    // The history store's tables by name: the schema of that table (name in upper case); false
    // when it is not registered.
    virtual bool GetTableSchema(const std::string& name, tagTABLE_SCHEMA& schema) = 0;
    // Whether the store has the market of that code.
    virtual bool HasMarket(const std::string& market) = 0;
    // A stored table of a market (its code; empty for the market-wide tables of kinds 50 to 52)
    // under a key (a security's code, a series name): the key of the stored range (false when
    // nothing is stored), the records decoded into out (at most limit, 0: all; false when none)
    // with the table's field records where it has them, the stored period of the key in days
    // (0 without one) and the date of the newest record as yyyymmdd (0 when nothing is stored).
    virtual bool QueryStoredTable(const std::string& market, const std::string& key, int kind,
                                  tagSTORED_RANGE& range) = 0;
    virtual bool LoadStoredTable(const std::string& market, const std::string& key, int kind, int limit,
                                 CHisDataBuf& out, std::vector<stg::struRECFLD>* fields) = 0;
    virtual int GetKeyPeriod(const std::string& market, const std::string& key, int kind) = 0;
    virtual int GetNewestStoredDate(const std::string& market, const std::string& key, int kind) = 0;

    // The driver link: queue a data request of the request kind or code with a count or flag,
    // a quote request, and the request for the security's real-time data.
    virtual void RequestStkData(const std::shared_ptr<CStk>& stk, int kind, int count) = 0;
    virtual void RequestStkQuote(const std::shared_ptr<CStk>& stk) = 0;
    virtual void SendStkRequest(const std::shared_ptr<CStk>& stk) = 0;
    // The security's market extension history of the request code (52 .. 55 the daily tables).
    virtual void RequestMktExtHist(const std::shared_ptr<CStk>& stk, int code) = 0;
    // The extension history of a key of a market (empty: the market-wide tables) that is no
    // security of its own, asked with the current security.
    virtual void RequestMarketExtHist(const std::string& market, const std::string& key, int code,
                                      const std::shared_ptr<CStk>& current) = 0;
    // Whether quotes are being received from the driver.
    virtual bool IsReceiving() = 0;
    // Whether the history replay runs (bars after its time are hidden).
    virtual bool IsReplaying() = 0;

    // Whether some chart view of the shared document shows the security.
    virtual bool IsShownInChart(const std::shared_ptr<CStk>& stk) = 0;

    // The options calendar: the security's settlement times, ascending; empty when it has none.
    virtual std::vector<time32_t> GetSettlementDays(const std::shared_ptr<CStk>& stk) = 0;

    virtual tagFNC_SETTINGS GetSettings() = 0;
};
