// The simulated market's securities and quotes through the driver link into a store of the tests,
// as the program's driver would send them: each batch notice the link gives is handed to
// OnBatch. Quote-list tests that need live quotes derive from it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BaseObject/StkBlock.h"
#include "BaseObject/StkMarket.h"
#include "BaseObject/StkType.h"
#include "BaseObject/tests/MarketTestSupport.h"
#include "DriverPacketWriter.h"
#include "SimFeed.h"
#include "SimMarket.h"
#include "SimSecurities.h"
#include "app/MarketInfos.h"
#include "foundation/ProgramObject.h"
#include "quotedriver/STKDRV.h"
#include "quotedriver/StkDataDriverStore.h"
#include "quotedriver/tests/FakeDriverLink.h"
#include "quotedriver/tests/QuoteTestSupport.h"

class CQuoteFeedFixture : public ::testing::Test {
protected:
    static constexpr DWORD kQuoteMessage = 0x3F001236;
    static constexpr std::uint64_t kSeed = 20240102;
    static constexpr int kDate = 20240102;
    static constexpr int kTenOClock = 10 * 3600;

    // Hands each batch notice on, and keeps it.
    class CBatchHost : public CQuoteTestV6Host {
    public:
        explicit CBatchHost(CQuoteFeedFixture& fixture) : m_fixture(fixture) {}
        void SendStkChanges(const StkArray& changed) override
        {
            CQuoteTestV6Host::SendStkChanges(changed);
            m_fixture.OnBatch(changed);
        }

    private:
        CQuoteFeedFixture& m_fixture;
    };

    void SetUp() override
    {
        // The listed market of the simulation: its index (class "0") and its stocks ("1").
        install.WriteConfig("TW", MakeConfigXml(R"(label="TW" name="上市" static="0")", {"9:00-13:30"},
                                                {{"0", ".+", "指數", 1}, {"1", ".+", "股票", 1}}));
        std::filesystem::create_directories(install.DataFolder() + "TW");
        store = std::make_unique<CTestStore>(install, std::vector<tagMARKET_INFO>{MakeMarketRow("TW", "上市", "", ""),
                                                                                  MakeMarketRow("UI", "板塊指數", "", "I@##,1;@@##,0")});
        definitions.Infos = store->Rows();
        driverStore = std::make_unique<CStkDataDriverStore>(**store, definitions);
        host.m_strInstallDir = install.Path();
        host.m_options = {{1, true}};
        drv->SetHost(&host);
        drv->SetStore(driverStore.get());
        drv->SetV6Host(&v6);
        for (const char* market : GetSimMarkets()) {
            std::vector<tagV6_STK_INFO> list;
            for (int sec = 0; sec < sim.Count(); ++sec)
                if (std::string(market) == sim.Security(sec).market) list.push_back(feed.StkInfo(sec, kDate));
            Dispatch(CDriverPacketWriter::V6Records(V6_STK_LIST, list));
        }
    }
    void TearDown() override
    {
        drv->SetHost(nullptr);
        drv->SetStore(nullptr);
        drv->SetV6Host(nullptr);
    }
    virtual void OnBatch(const StkArray& changed) = 0;

    void Dispatch(const PacketBytes& bytes)
    {
        constexpr size_t kType = sizeof(std::int32_t);
        const tagDRV_PACKET packet{DRV_PKT_V6_QUOTE, kQuoteMessage, bytes.data() + kType, static_cast<int>(bytes.size() - kType),
                                   bytes.data() + kType + sizeof(tagV6_DATA),
                                   static_cast<int>(bytes.size() - kType - sizeof(tagV6_DATA))};
        drv->OnDriverDataV6(kQuoteMessage, packet);
    }
    void SendQuotesAt(int clock)
    {
        for (const char* market : GetSimMarkets())
            Dispatch(CDriverPacketWriter::V6Records(V6_QUOTES, feed.Reports(market, tagSIM_TIME{kDate, clock, true})));
    }
    // The block of the listed stocks, the largest of the first market's blocks.
    CStkBlock* StockBlock()
    {
        CStkType* node = (*store)->GetType(0);
        CStkBlock* largest = nullptr;
        for (int b = 0; b < node->GetBlockCount(); ++b)
            if (largest == nullptr || node->GetBlock(b)->GetStkCount() > largest->GetStkCount()) largest = node->GetBlock(b);
        return largest;
    }
    // The changes of the batches since the last look.
    StkArray TakeChanged()
    {
        StkArray changed;
        for (const StkArray& batch : v6.m_sent) changed.insert(changed.end(), batch.begin(), batch.end());
        v6.m_sent.clear();
        return changed;
    }

    CTempInstall install;
    std::unique_ptr<CTestStore> store;
    CMarketInfos definitions;
    std::unique_ptr<CStkDataDriverStore> driverStore;
    CInstalledObject<CSTKDRV> drv;
    CFakeDriverHost host;
    CBatchHost v6{*this};
    CSimMarket sim{kSeed};
    CSimFeed feed{sim};
};
