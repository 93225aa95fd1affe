// What the security-list, order-statistics and daily-quote tests share: a store over a
// temporary installation with four configured markets ("TW" by class code, "OP" options, "SM"
// static, "TV" by class number), order-statistics books with their snapshot and marks in
// memory, a V6 host that records what it is told, and the driver link wired to them. Main
// thread only.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/SessionTime.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "FakeDriverLink.h"
#include "QuoteTestSupport.h"
#include "platform/base/CodePage.h"
#include "quotedriver/DriverPackets.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDrvOrderStat.h"

// Also records the added securities and the option data's reloads.
class CListTestHost : public CQuoteTestV6Host {
public:
    CListTestHost() { m_bHighlight = false; }
    void OnStksAdded(const std::vector<std::string>& labels) override { m_added.push_back(labels); }
    void OnOptionMarketChanged() override { ++m_nOptionNotices; }
    void ReloadOptionRates(const std::string& path) override { m_rates.push_back(path); }
    void ReloadOptionPrevVolume() override { ++m_nPrevVolumeReloads; }

    std::vector<std::vector<std::string>> m_added;
    int m_nOptionNotices = 0;
    std::vector<std::string> m_rates;
    int m_nPrevVolumeReloads = 0;
};

// Order-statistics books whose snapshot and marks the link keeps beside them.
class CEntrustTestLink : public CTestHisLink {
public:
    BYTE* GetEntrustSnapshot(CEntrust& book) override { return m_snapshots[&book].data(); }
    bool IsEntrustPreOpen(const CEntrust& book) const override
    {
        const auto found = m_preOpen.find(&book);
        return found != m_preOpen.end() && found->second;
    }
    void SetEntrustPreOpen(CEntrust& book, bool preOpen) override { m_preOpen[&book] = preOpen; }
    void SetEntrustChanged(CEntrust& book) override { ++m_changes[&book]; }

    std::map<const CEntrust*, std::array<BYTE, sizeof(tagV6_ENTRUST_STAT)>> m_snapshots;
    std::map<const CEntrust*, bool> m_preOpen;
    std::map<const CEntrust*, int> m_changes;
};

class CStkDrvListTest : public ::testing::Test {
protected:
    CStkDrvListTest();

    CStkMarket& Market(const std::string& code) { return m_store->Market(code); }
    StkHandle Find(const std::string& label) { return (*m_store)->FindStkById(label); }
    // A list record with trade date, session open and no values.
    static tagV6_STK_INFO Info(const std::string& market, const std::string& code, const std::string& name,
                               const std::string& classText, int tradeDate, int openDate = 0, int openTime = 90000);
    void SendList(const std::vector<tagV6_STK_INFO>& records, int count = -1);
    // The books of the security (its market's for an index).
    std::vector<BYTE> Records(const StkHandle& stk);
    std::vector<tagENTRUST_MINUTE> Minutes(const StkHandle& stk);

    // The store starts on the day before the lists' dates.
    CFixedClock m_clock{MakeTime(20240503, 120000)};
    CTempInstall m_install;
    std::unique_ptr<CTestStore> m_store;
    CEntrustTestLink m_link;
    CFakeDriverStore m_driverStore;
    CFakeDriverHost m_host;
    CListTestHost m_v6;
    CSTKDRV m_drv;
};
