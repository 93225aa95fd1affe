// CStkHisLink: what the market data model asks of the history and tick store, which builds on
// it: order books (CEntrust, the history store's class, seen here only through these calls),
// stored bars, the day's trades, the auxiliary daily series and a market's tick store. The
// history store installs one implementation for the run; without one the markets have no order
// books and no stored history. Its calls may come from any thread that reads securities, except
// the store's start-up, shut-down and resets, which belong to the user-interface thread.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BaseObject/StkArray.h"
#include "BaseObject/StkMarketBase.h"
#include "platform/base/WinTypes.h"

class CEntrust;
class CStkData;
class CStkHisData;
class CStkMarket;
namespace stg {
struct struTICK;
}

class CStkHisLink {
public:
    virtual ~CStkHisLink() = default;

    // A new order book whose record buffer holds recordBytes-byte records, initialBytes to start.
    virtual std::shared_ptr<CEntrust> CreateEntrust(int recordBytes, int initialBytes) = 0;
    // A new trading day for an order book: one in use is emptied and marked reset (true); false
    // for one not in use.
    virtual bool ResetEntrust(CEntrust& entrust) = 0;
    // The records of the book's buffer (36 bytes each) and whether it changed since it was made.
    virtual int GetEntrustCount(const CEntrust& entrust) const = 0;
    virtual const BYTE* GetEntrustRecords(const CEntrust& entrust) const = 0;
    virtual bool IsEntrustChanged(const CEntrust& entrust) const = 0;
    // Replaces the buffer's records by count records; false when the room could not be had.
    virtual bool SetEntrustRecords(CEntrust& entrust, const BYTE* records, int count) = 0;
    // What the driver link keeps in a book: the 40-byte snapshot of the driver's latest current
    // entry (null when the book keeps none), the mark of records from before the session's
    // open, and the changed mark that tells the windows to redraw.
    virtual BYTE* GetEntrustSnapshot(CEntrust& /*entrust*/) { return nullptr; }
    virtual bool IsEntrustPreOpen(const CEntrust& /*entrust*/) const { return false; }
    virtual void SetEntrustPreOpen(CEntrust& /*entrust*/, bool /*preOpen*/) {}
    virtual void SetEntrustChanged(CEntrust& /*entrust*/) {}

    // As CStkMarketBase asks them (times in UTC; null or empty when none).
    virtual std::unique_ptr<CStkHisData> LoadStoredHisData(const StkHandle& stk, int kind, int count) = 0;
    virtual std::vector<StkTickPrice> LoadDayTickPrices(const StkHandle& stk) = 0;
    virtual int FillAuxDailySeries(const StkHandle& stk, const CStkHisData& dayBars) = 0;

    // Bars of kind 1 (trend), 2 (one per tick), 3, 4 (one- and five-minute) or 14 (seconds a bar,
    // 0 or less: the multi-second option) built from the security's ticks of the trading day;
    // null without ticks.
    virtual std::unique_ptr<CStkHisData> BuildTickBars(const StkHandle& stk, int kind, int seconds);
    // The first and last time (UTC) of the security's stored bars of kind 3 or 4; false without any.
    virtual bool QueryStoredRange(const StkHandle& /*stk*/, int /*kind*/, time32_t& /*first*/, time32_t& /*last*/)
    {
        return false;
    }
    // Aligns 1- or 5-minute bars to the trading sessions; one pair per bar whose first value
    // changes where a new trading segment begins (empty when the segments are unknown).
    virtual std::vector<std::pair<int, int>> FixMinuteBarTimes(const StkHandle& /*stk*/, CStkHisData& /*bars*/)
    {
        return {};
    }
    // Stores bars of kind 3 or above (times in UTC) under the security's key; false when not stored.
    virtual bool SaveStoredHisData(const StkHandle& /*stk*/, const CStkHisData& /*bars*/) { return false; }

    // Opens the market's tick files once its securities are loaded.
    virtual void OpenTickStore(CStkMarket& market) = 0;
    // Drops the security's cached ticks, with the tick writer stopped meanwhile.
    virtual void DropStkTicks(const StkHandle& stk) = 0;
    // Appends a driver tick (a 110-byte stored tick record) to the security's pending ticks in
    // its market's tick store; true when it was taken.
    virtual bool AppendTick(const StkHandle& /*stk*/, const stg::struTICK& /*tick*/) { return false; }

    // The store's start-up and shut-down: the tables of kinds 50 to 52 into the store's map (false
    // when one would not open), the storage purge thread, every market's block files and tables
    // once its securities are loaded, with a tick store for a market that has none yet (false ends
    // the start-up; lastBuild: the previous run's build stamp), and their closing; the history-recall files of every market, of which `which` 1 is
    // the one recall reads.
    virtual bool OpenGlobalTables(CStkData& /*store*/) { return true; }
    virtual void StartPurgeThread(CStkData& /*store*/) {}
    virtual void StopPurgeThread() {}
    virtual bool OpenAllHisFiles(CStkData& /*store*/, const std::string& /*lastBuild*/) { return true; }
    virtual void CloseAllHisFiles(CStkData& /*store*/) {}
    virtual void ResetMarketsRealtime(CStkData& /*store*/, int /*which*/) {}
    // Every market's recall file opened for the day history recall moved to (yyyymmdd), on the
    // user-interface thread; the recalled day's ticks are read from them.
    virtual void OpenRecallFiles(CStkData& /*store*/, int /*day*/) {}
    // The tick writer: Stop returns once it has ended; Start runs it again when the program has
    // enabled it; Shutdown stops it and writes every market's changed security files and tick
    // side files.
    virtual void StopTickWriter() {}
    virtual void StartTickWriter() {}
    virtual void ShutdownTickWriter() {}
    // A market's tick store while the writer is stopped: a session moved to a trading date
    // (yyyymmdd), the ticks of some securities dropped, every tick of the market dropped.
    virtual void MoveTickStoreDate(CStkMarket& /*market*/, int /*tradeDate*/) {}
    virtual void ClearStkTicks(CStkMarket& /*market*/, const StkArray& /*stks*/) {}
    virtual void ResetTickStore(CStkMarket& /*market*/) {}
};

// Installs the link (not owned; null removes it) and returns the one installed before.
CStkHisLink* SetStkHisLink(CStkHisLink* link);
CStkHisLink* GetStkHisLink();
