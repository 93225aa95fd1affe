// CStkDrvList: applies one security-list packet (V6 kinds 3 and 4) to the market data store:
// creates securities the store does not know, renames and reclassifies the others, moves the
// markets' sessions to the trade dates the list announces and copies the day's reference prices;
// then saves the markets whose sessions changed and tells the program what changed. One object
// per packet, on the user-interface thread; the store and the host must outlive it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "BaseObject/StkArray.h"
#include "platform/base/Clock.h"
#include "quotedriver/DriverPackets.h"

class CStk;
class CStkData;
class CStkDrvV6Host;
class CStkMarket;
class CTradeSession;

class CStkDrvList {
public:
    CStkDrvList(CStkData& store, CStkDrvV6Host& host) : m_store(store), m_host(host) {}
    CStkDrvList(const CStkDrvList&) = delete;
    CStkDrvList& operator=(const CStkDrvList&) = delete;

    // count records of tagV6_STK_INFO at data (unaligned); every one must lie in the packet.
    void Apply(const BYTE* data, int count);

private:
    // What one market's records did in this packet.
    struct MarketEntry {
        CStkMarket* pMarket = nullptr;
        bool bSessionChanged = false;
        bool bAdded = false;
        StkArray stks;                                  // to announce, each once
        std::unordered_set<const CStk*> seen;
        std::set<std::pair<int, int>> classes;          // class bindings of the securities met
        void Announce(const StkHandle& stk);
    };
    struct Record;

    void ApplyRecord(const tagV6_STK_INFO& info);
    StkHandle CreateStk(CStkMarket& market, MarketEntry& entry, const Record& r);
    bool UpdateIdentity(const StkHandle& stk, const Record& r);
    bool UpdateSession(const StkHandle& stk, CStkMarket& market, MarketEntry& entry, const Record& r);
    void MoveSession(CTradeSession& session, CStkMarket& market, const Record& r);
    void ApplySession(CTradeSession& session, CStkMarket& market, MarketEntry& entry, const Record& r);
    bool UpdateTradeDay(CStk& stk, bool staticMarket, const Record& r);
    bool UpdatePrices(CStk& stk, const Record& r);
    void FinishMarkets();
    void FinishStore();

    CStkData& m_store;
    CStkDrvV6Host& m_host;
    std::map<std::string, MarketEntry> m_entries;   // by market code, in code order
    std::vector<std::string> m_addedLabels;
    bool m_bOptionsAdded = false;
    bool m_bOptionFilesChanged = false;
};
