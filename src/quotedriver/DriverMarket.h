// CDriverMarket: one market of the store as the V6 decoders see it: its securities and
// configuration, the change flags and tick back-fill state the decoders keep on it, its tick
// store, its storage tables and the order book the quote decoder looks at when a session opens.
// The store hands them out (CDriverStore::FindDriverMarket) and keeps each for the run; the
// securities' price-format code is CStk::GetPriceScale (-1: none). User-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BaseObject/MarketFeedState.h"
#include "platform/base/Clock.h"
#include "quotedriver/DriverLinkHost.h"
#include "storage/compress/StgRecords.h"

struct tagSTK_REPORT;
namespace stg {
class CStorage;
}

class CDriverMarket {
public:
    virtual ~CDriverMarket() = default;

    virtual std::string GetCode() const = 0;
    virtual bool HasV6Config() const = 0;
    virtual bool IsTaviFormat() const = 0;
    virtual tagDRV_FEED_STATE& FeedState() = 0;
    // The market's data changed (its security files are due), and its finance records.
    virtual void SetDataChanged() = 0;
    virtual void SetFinanceChanged() = 0;

    // Securities: by code (binary search of the market's sorted array), the market's index
    // security (empty when it has none), and what the market's classes say of a security.
    virtual StkHandle FindStk(const std::string& code) = 0;
    virtual StkHandle GetIndexStk() = 0;
    virtual int GetStkKind(const CStk& stk) = 0;
    virtual int GetPriceDecimals(const CStk& stk) = 0;
    virtual int GetEntrustDepth() = 0;
    // The code the market's configuration gives a security index (empty for an index it does
    // not know), and the longest code of the market's securities.
    virtual std::string GetCfgString(int index) = 0;
    virtual int GetMaxCodeLength() = 0;

    // Quote times: the market's latest, and (markets of format "TAVI-GF") the latest of the
    // security's session for the day of its quote.
    virtual time32_t GetLatestQuoteTime() = 0;
    virtual void RaiseLatestQuoteTime(time32_t t) = 0;
    virtual void RaiseSessionQuoteTime(CStk& stk, time32_t t) = 0;
    // The minute of the security's trading sessions at a time (1 at the open).
    virtual float GetTradeMinuteIndex(CStk& stk, time32_t t) = 0;
    // The market-wide counts and totals into the quote record of the market's index.
    virtual void CalcMarketStats(tagSTK_REPORT& report) = 0;

    // The tick store: ticks held for the security's trading day, the time of its latest tick,
    // the real-time append of one trade (true when it was added), a batch queued for the writer,
    // the trade-direction history of a batch (bit 7 the latest) and the speed of change at a time
    // (0: at the latest trade).
    virtual int CountDayTicks(const StkHandle& stk) = 0;
    virtual time32_t GetLastTickTime(const StkHandle& stk) = 0;
    virtual bool ApplyTickQuote(const StkHandle& stk, const stg::struTICK& tick) = 0;
    virtual void QueueTicks(const StkHandle& stk, std::shared_ptr<std::vector<stg::struTICK>> ticks) = 0;
    virtual int TradeDirectionBits(const StkHandle& stk, const std::vector<stg::struTICK>& ticks) = 0;
    virtual float GetSpeedOfChange(const StkHandle& stk, time32_t at) = 0;

    // A trade at the session's open (stamp: the trade date with the quote time) while the order
    // statistics still hold only their pre-open records: clears their pre-open mark and 40-byte
    // snapshot and returns true, so that the statistics are asked for again.
    virtual bool TakePreOpenEntrust(const StkHandle& stk, LONGLONG stamp) = 0;

    // Tick back-fill: every security of the market; the stamp before which a back-filled entry
    // of the security is refused (0: none); its ticks reloaded from the tick store with its
    // trade-direction history; the market's security files read again, the tick writer
    // stopped meanwhile.
    virtual std::vector<StkHandle> GetAllStks() = 0;
    virtual LONGLONG GetBackfillCutoff(const StkHandle& stk) = 0;
    virtual void ReloadTradeDirection(const StkHandle& stk) = 0;
    virtual void ReloadStkFiles() = 0;
    // The end of the security's last trading session on the local day of now; -1 without one.
    virtual time32_t GetSessionCloseTime(const StkHandle& stk, time32_t now) = 0;

    // The market's open storage table of a file kind; empty when it has none.
    virtual std::shared_ptr<stg::CStorage> GetStorage(int fileKind) = 0;
    // The folder of the market's company texts ("<code>.txt") on disk.
    virtual std::string GetCompanyTextFolder() = 0;
};
