// CDriverStore: what the driver link needs of the market data store: the markets for the
// hello, securities by label, the quote dates, storages and key ranges that requests carry, the
// per-security request times and the order-book request marks. The store implements it and
// outlives the link's use. Called on the user-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "quotedriver/DriverLinkHost.h"

class CDriverMarket;
namespace stg {
class CStorage;
}

class CDriverStore {
public:
    // One market of the hello's market table, in store order.
    struct tagMARKET_ROW {
        std::string strCode;   // two letters
        std::string strName;
        std::string strTypes;  // the market's security-type definition text
    };

    virtual ~CDriverStore() = default;

    virtual std::vector<tagMARKET_ROW> GetMarketRows() = 0;
    // The security of a label (market letters followed by the code); null when unknown.
    virtual StkHandle FindStkById(const std::string& label) = 0;
    // The two-letter code of the security's market; empty without one.
    virtual std::string GetMarketCode(const CStk& stk) = 0;
    // The quote date (yyyymmdd) of the security's market.
    virtual int GetQuoteDate(const CStk& stk) = 0;
    // The code of the market's index security; empty without one.
    virtual std::string GetIndexCode(const std::string& market) = 0;
    // Whether the market has a storage of the file kind, and the key range of a code there: its
    // last record key and its change stamp (both 0 without storage or records).
    virtual bool HasStorage(const std::string& market, int fileKind) = 0;
    virtual void GetKeyRange(const std::string& market, const std::string& code, int fileKind,
                             LONGLONG& first, LONGLONG& last) = 0;
    // The date of the security's last stored day bar (0 without one).
    virtual int GetLastDayBarDate(const CStk& stk) = 0;

    // The security's request time under a key (history file kind, -2 ticks, -3 order statistics).
    virtual bool GetRequestTime(const CStk& stk, int key, time32_t& when) = 0;
    virtual void SetRequestTime(CStk& stk, int key, time32_t when) = 0;
    // Every request time of the security becomes 0 (the keys stay).
    virtual void ClearRequestTimes(CStk& stk) = 0;
    // The mark of the security's order-book object (the market's shared one for an index
    // security), made when missing; Reset also zeroes its 40-byte state.
    virtual bool IsEntrustRequested(CStk& stk) = 0;
    virtual void SetEntrustRequested(CStk& stk) = 0;
    virtual void ResetEntrustRequest(CStk& stk) = 0;
    // A market reset: the order-book object's pre-open mark cleared and its 40-byte state zeroed.
    virtual void ResetEntrustState(CStk& stk) = 0;

    // The V6 decoders' view of the market of a two-letter code; null when the store has none.
    virtual CDriverMarket* FindDriverMarket(const std::string&) { return nullptr; }
    // The storage tables that belong to no market (file kinds 51 and 52); empty when not open.
    virtual std::shared_ptr<stg::CStorage> GetSharedStorage(int) { return nullptr; }

    // Connecting in a mode other than 0: when the first market's quote date is not today, ask
    // whether to start every market's real-time data afresh, and do so on yes.
    virtual void OfferRealtimeRestart() = 0;
};
